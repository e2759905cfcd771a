// Windows by name: the one loaded instance, and a dialog run by name through its property protocol; whatever
// opens by name comes up whole on its screen, where it placed itself when it did.
#include "ganu/core/WindowRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/widgets/WindowPlacement.h"
#include "platform/services/Twips.h"

namespace ganu {
namespace {

// A dialog that answers with twice the number it was given, as a picker answers through its properties.
class DoublingDialog : public QDialog {
 public:
  int exec() override {
    setProperty("Answer", property("Given").toInt() * 2);
    return Accepted;
  }
};

TEST(WindowRegistryTest, ADialogRunByNameTakesItsPropertiesAndIsReadAfterItCloses) {
  registerWindow(QStringLiteral("frmDoubling"), [] { return new DoublingDialog; });
  registerWindow(QStringLiteral("frmPlain"), [] { return new QWidget; });
  const std::unique_ptr<QWidget> answered = runDialogByName(QStringLiteral("frmDoubling"), {{"Given", 21}});
  ASSERT_NE(answered, nullptr);
  EXPECT_EQ(answered->property("Answer").toInt(), 42);
  // A window of a subsystem not in the program, or one that is no dialog, gives nothing to read.
  EXPECT_EQ(runDialogByName(QStringLiteral("frmMissing")), nullptr);
  EXPECT_EQ(runDialogByName(QStringLiteral("frmPlain")), nullptr);

  // The one instance: a second load finds the first until it is closed.
  QWidget* first = loadWindow(QStringLiteral("frmPlain"));
  EXPECT_EQ(loadWindow(QStringLiteral("frmPlain")), first);
  EXPECT_EQ(loadedWindow(QStringLiteral("frmPlain")), first);
  delete first;
  EXPECT_EQ(loadedWindow(QStringLiteral("frmPlain")), nullptr);
  unregisterWindow(QStringLiteral("frmDoubling"));
  unregisterWindow(QStringLiteral("frmPlain"));
}

QRect registryFreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Low on the screen, as a desktop cascades a window below the ones open there.
void putLowOnScreen(QWidget* w) {
  w->resize(400, 200);
  w->move(registryFreeArea().left() + 40, registryFreeArea().bottom() - 100);
}

bool lyingWholeOnScreen(const QWidget* w) { return registryFreeArea().contains(w->frameGeometry()); }

TEST(WindowRegistryTest, AWindowOrDialogOpenedByNameComesUpWholeOnItsScreen) {
  registerWindow(QStringLiteral("frmLow"), [] {
    auto* w = new QWidget(nullptr, Qt::Window);
    putLowOnScreen(w);
    return w;
  });
  QPointer<QWidget> w = loadWindow(QStringLiteral("frmLow"));
  w->show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return lyingWholeOnScreen(w); }, 2000)) << w->frameGeometry().bottom();
  // Grown while shown (a list shown below), it stays whole.
  w->resize(400, 320);
  EXPECT_TRUE(QTest::qWaitFor([&] { return lyingWholeOnScreen(w); }, 2000)) << w->frameGeometry().bottom();
  delete w.data();

  bool dialogWhole = false;
  registerWindow(QStringLiteral("frmLowDialog"), [&dialogWhole] {
    auto* d = new QDialog;
    QTimer::singleShot(0, d, [d, &dialogWhole] {
      putLowOnScreen(d);
      dialogWhole = QTest::qWaitFor([&] { return lyingWholeOnScreen(d); }, 2000);
      d->accept();
    });
    return d;
  });
  EXPECT_NE(runDialogByName(QStringLiteral("frmLowDialog")), nullptr);
  EXPECT_TRUE(dialogWhole);
  unregisterWindow(QStringLiteral("frmLow"));
  unregisterWindow(QStringLiteral("frmLowDialog"));
}

// A window that places itself keeps its place when it opens by name: centred over the window it was opened from,
// or, wider than the screen, centred from 80 twips inside the screen's left edge.
TEST(WindowRegistryTest, AWindowThatPlacesItselfOpensByNameWhereItPlacedItself) {
  const QRect area = registryFreeArea();
  QWidget owner;
  owner.resize(500, 300);
  platform::placeWindow(&owner, area.topLeft() + QPoint(100, 100));
  owner.show();
  QApplication::processEvents();
  registerWindow(QStringLiteral("frmOverOwner"), [&owner] {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->resize(200, 100);
    platform::centreOver(w, &owner);
    return w;
  });
  registerWindow(QStringLiteral("frmWide"), [area] {
    auto* w = new QWidget(nullptr, Qt::Window);
    w->resize(area.width() + 100, 200);
    platform::CenterForm(w);
    return w;
  });
  QPointer<QWidget> over = loadWindow(QStringLiteral("frmOverOwner"));
  over->show();
  const auto centred = [&] {
    const QPoint offset = over->frameGeometry().center() - owner.frameGeometry().center();
    return std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1;
  };
  EXPECT_TRUE(QTest::qWaitFor(centred, 2000));
  QTest::qWait(200);  // any later move has had its time
  EXPECT_TRUE(centred()) << over->frameGeometry().x() << "," << over->frameGeometry().y();
  delete over.data();

  QPointer<QWidget> wide = loadWindow(QStringLiteral("frmWide"));
  wide->show();
  const int left = area.left() + platform::twipsToPx(wide.data(), 80);
  EXPECT_TRUE(QTest::qWaitFor([&] { return wide->frameGeometry().left() == left; }, 2000));
  QTest::qWait(200);
  EXPECT_EQ(wide->frameGeometry().left(), left);
  delete wide.data();
  unregisterWindow(QStringLiteral("frmOverOwner"));
  unregisterWindow(QStringLiteral("frmWide"));
}

}  // namespace
}  // namespace ganu
