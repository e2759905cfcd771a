// Windows are placed by their frame and kept whole on the free area of their screen.
#include "platform/widgets/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QProxyStyle>
#include <QTest>
#include <functional>
#include <QScreen>
#include <QWidget>

#include "platform/services/Twips.h"

namespace platform {
namespace {

QRect freeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A window shown once, so that its frame is the window system's.
struct ShownWindow {
  explicit ShownWindow(QSize size) {
    window.resize(size);
    window.show();
    QApplication::processEvents();
  }
  QRect frame() {
    QApplication::processEvents();
    return window.frameGeometry();
  }
  QWidget window;
};

TEST(WindowPlacementTest, TheFrameGoesWhereAskedAndStaysWholeOnTheScreen) {
  const QRect area = freeArea();
  ShownWindow shown(QSize(400, 300));
  const QSize frame = shown.frame().size();
  ASSERT_GT(frame.height(), 300);  // the platform draws a frame
  const struct {
    QPoint asked;
    QPoint placed;
  } cases[] = {
      {area.topLeft() + QPoint(12, 1), area.topLeft() + QPoint(12, 1)},   // the title bar stays on the screen
      {QPoint(-50, -30), area.topLeft()},                                  // before the top-left corner
      {area.bottomRight(), area.bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1)},
      {QPoint(area.left() + 100, area.bottom() - 10), QPoint(area.left() + 100, area.bottom() + 1 - frame.height())},
  };
  for (const auto& c : cases) {
    placeWindow(&shown.window, c.asked);
    EXPECT_EQ(shown.frame().topLeft(), c.placed) << c.asked.x() << "," << c.asked.y();
    EXPECT_TRUE(area.contains(shown.frame()));
  }
}

TEST(WindowPlacementTest, AWindowPlacedBeforeItIsShownHasItsFrameThere) {
  const QRect area = freeArea();
  const QPoint asked = area.topLeft() + QPoint(12, 1);
  for (bool created : {false, true}) {
    QWidget window;
    window.resize(300, 200);
    if (created) window.winId();  // exists on the window system, not yet shown: its frame is not known yet
    placeWindow(&window, asked);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.frameGeometry().topLeft(), asked) << created;
    EXPECT_GT(window.geometry().top(), asked.y()) << created;  // the client area below the title bar
  }
}

// A style whose title bar and border are thinner than the window system's frame: the frame estimated before a
// window is shown is smaller than the one it gets, as under a desktop with a tall title bar.
class ThinFrameStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_TitleBarHeight || metric == PM_MdiSubWindowFrameWidth) return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

TEST(WindowPlacementTest, AWindowPlacedBeforeItIsShownEndsWhollyOnTheScreenOnceFramed) {
  const QRect area = freeArea();
  ThinFrameStyle style;
  const std::vector<std::function<void(QWidget*)>> placements = {
      [&](QWidget* w) { placeWindow(w, area.bottomRight()); },  // to the corner: the bottom at the screen's edge
      [](QWidget* w) { CenterForm(w); },
      [&](QWidget* w) { centreAcross(w, area.bottom()); },
  };
  for (size_t i = 0; i < placements.size(); ++i) {
    QWidget window;
    window.setStyle(&style);
    window.resize(400, area.height() - 4);  // the real frame, two pixels each side, just fits
    placements[i](&window);
    window.show();
    for (int tries = 0; tries < 10 && !area.contains(window.frameGeometry()); ++tries) QTest::qWait(20);
    EXPECT_TRUE(area.contains(window.frameGeometry())) << i << ": " << window.frameGeometry().bottom();
  }
}

// A window that places itself when it is shown, as the record windows do.
class PlacedOnShow : public QWidget {
 public:
  explicit PlacedOnShow(QPoint asked) : asked_(asked) { resize(300, 200); }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    placeWindow(this, asked_);
  }

 private:
  QPoint asked_;
};

TEST(WindowPlacementTest, AWindowPlacedFromItsShowEventHasItsFrameThere) {
  const QRect area = freeArea();
  for (const QPoint asked : {area.topLeft() + QPoint(12, 1), QPoint(area.right(), area.top() - 40)}) {
    PlacedOnShow window(asked);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry())) << asked.x() << "," << asked.y();
    EXPECT_EQ(window.frameGeometry().top(), area.top() + (asked.y() > area.top() ? 1 : 0));
  }
}

TEST(WindowPlacementTest, AWindowLargerThanTheScreenStartsAtItsTopLeft) {
  const QRect area = freeArea();
  ShownWindow shown(area.size() + QSize(100, 100));
  placeWindow(&shown.window, area.center());
  EXPECT_EQ(shown.frame().topLeft(), area.topLeft());
}

TEST(WindowPlacementTest, CenterFormCentresTheFrameOrKeepsEightyTwipsFromAnEdgeItOverhangs) {
  const QRect area = freeArea();
  {
    ShownWindow shown(QSize(200, 100));
    CenterForm(&shown.window);
    const QRect frame = shown.frame();
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
  }
  {
    ShownWindow wide(QSize(area.width() + 100, 100));
    CenterForm(&wide.window);
    EXPECT_EQ(wide.frame().left(), area.left() + twipsToPx(&wide.window, 80));
    EXPECT_LE(std::abs(wide.frame().center().y() - area.center().y()), 1);
  }
  {
    // Before it is shown the frame is estimated; once shown the whole frame lies on the screen.
    QWidget window;
    window.resize(area.width() - 20, area.height() - 40);
    CenterForm(&window);
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(window.frameGeometry()));
  }
}

// A window kept whole on its screen comes up whole wherever it was put, stays whole when it grows while shown,
// and is left where it is while it lies whole there.
TEST(WindowPlacementTest, AWindowKeptOnItsScreenComesUpAndStaysWhole) {
  const QRect area = freeArea();
  QWidget window;
  window.resize(400, 200);
  keepWholeOnScreen(&window);
  keepWholeOnScreen(&window);  // once is enough; a second call adds nothing
  window.move(area.left() + 40, area.bottom() - 100);  // as a desktop cascades it
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 2000))
      << window.frameGeometry().bottom();
  EXPECT_EQ(window.frameGeometry().bottom(), area.bottom());

  window.resize(400, 300);  // a list or a frame shown below
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(window.frameGeometry()); }, 2000))
      << window.frameGeometry().bottom();

  const QPoint whole = area.topLeft() + QPoint(30, 20);
  placeWindow(&window, whole);
  QApplication::processEvents();
  window.resize(400, 200);
  window.hide();
  window.show();
  QApplication::processEvents();
  EXPECT_EQ(window.frameGeometry().topLeft(), whole);
}

// A window opened over another lies centred over it by its real frame, and whole on the screen when the other
// lies at the screen's edge.
TEST(WindowPlacementTest, AWindowCentredOverItsOwnerIsCentredByItsRealFrame) {
  const QRect area = freeArea();
  ShownWindow owner(QSize(500, 300));
  placeWindow(&owner.window, area.topLeft() + QPoint(100, 100));
  QApplication::processEvents();
  QWidget window;
  window.resize(200, 100);
  centreOver(&window, &owner.window);
  window.show();
  QApplication::processEvents();
  const QPoint offset = window.frameGeometry().center() - owner.frame().center();
  EXPECT_LE(std::abs(offset.x()), 1) << offset.x();
  EXPECT_LE(std::abs(offset.y()), 1) << offset.y();

  placeWindow(&owner.window, area.bottomRight());
  QApplication::processEvents();
  QWidget tall;
  tall.resize(300, 500);
  centreOver(&tall, &owner.window);
  tall.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(tall.frameGeometry()); }, 2000));
}

// --- Two screens: the first 1024 x 768, the second 1280 x 1024 to its right ---------------------------------------

QScreen* secondScreen() {
  const QList<QScreen*> screens = QGuiApplication::screens();
  return screens.size() >= 2 ? screens.at(1) : nullptr;
}

TEST(WindowPlacementOnTwoScreens, AWindowStaysOnTheScreenItBelongsTo) {
  QScreen* second = secondScreen();
  if (!second) GTEST_SKIP() << "run by TwoScreenCasesRunOnTwoScreens";
  const QRect area = second->availableGeometry();

  // A place kept on the second screen stays there, moved only as far as the frame needs.
  ShownWindow kept(QSize(400, 300));
  placeWindow(&kept.window, area.topLeft() + QPoint(area.width() - 100, 50));
  EXPECT_TRUE(area.contains(kept.frame()));
  EXPECT_EQ(kept.frame().right(), area.right());

  // A window of another one opens on its owner's screen.
  QWidget owner;
  owner.setScreen(second);
  owner.resize(300, 200);
  placeWindow(&owner, area.topLeft() + QPoint(100, 100));
  owner.show();
  QApplication::processEvents();
  ASSERT_EQ(owner.screen(), second);
  QWidget dialog(&owner, Qt::Window);
  dialog.resize(200, 100);
  CenterForm(&dialog);
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(area.contains(dialog.frameGeometry()));
  // Centred by the frame estimated before the window was shown: within a few pixels of the middle.
  EXPECT_LE(std::abs(dialog.frameGeometry().center().x() - area.center().x()), 4);

  // A window of its own opens where the user works: on the screen of the active window.
  owner.activateWindow();
  QApplication::processEvents();
  if (QApplication::activeWindow() == &owner) {
    QWidget next;
    next.resize(200, 100);
    CenterForm(&next);
    next.show();
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(next.frameGeometry()));
  }
}

// Runs this test program again with two screens, for the cases above.
TEST(WindowPlacementTest, TwoScreenCasesRunOnTwoScreens) {
  if (secondScreen()) GTEST_SKIP() << "this is the two-screen run";
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("GANU_TEST_SCREENS"), QStringLiteral("2"));
  // The second run is one whole run, whichever share of this program's tests the first one runs.
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WindowPlacementOnTwoScreens.*")});
  ASSERT_TRUE(run.waitForFinished(60000));
  const QByteArray output = run.readAll();
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace platform
