// A window opened over the panel lies wholly on the panel's screen, title bar and borders included, wherever the
// panel stands.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "polt/shell/Placement.h"

namespace polt::shell {
namespace {

TEST(PlacementTest, AWindowOpenedOverItsOwnerLiesWhollyOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  owner.resize(300, 100);
  owner.show();
  QApplication::processEvents();
  const QMargins frame(owner.geometry().left() - owner.frameGeometry().left(),
                       owner.geometry().top() - owner.frameGeometry().top(),
                       owner.frameGeometry().right() - owner.geometry().right(),
                       owner.frameGeometry().bottom() - owner.geometry().bottom());
  // The owner at the screen's corners and middle; windows up to as tall as the screen holds with their frames.
  const QPoint owners[] = {area.topLeft(), area.bottomRight() - QPoint(300, 100), area.center()};
  const int heights[] = {200, area.height() - frame.top() - frame.bottom()};
  for (const QPoint at : owners) {
    owner.move(at);
    QApplication::processEvents();
    for (const int height : heights) {
      SCOPED_TRACE(QStringLiteral("owner at %1,%2, height %3").arg(at.x()).arg(at.y()).arg(height).toStdString());
      QWidget window;
      window.resize(500, height);
      centreOnOwner(&window, &owner);
      window.show();
      for (int tries = 0; tries < 10 && !area.contains(window.frameGeometry()); ++tries) QTest::qWait(20);
      EXPECT_TRUE(area.contains(window.frameGeometry()))
          << window.frameGeometry().top() << ".." << window.frameGeometry().bottom();
    }
  }
}

}  // namespace
}  // namespace polt::shell
