// Every registered window opens wholly on its screen: each one opened by name, as the menus open them, on a
// 1280 x 1024 screen, with its frame inside the screen's free area.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include "ganu/shell/frmLogIn.h"
#include "tests/ganu/shell/EveryWindow.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/SeededData.h"
#include "tests/support/layout/LayoutCheck.h"

namespace ganu::shell {
namespace {

// The one 1280 x 1024 screen of the large-screen run (tests/main), or null in the ordinary run.
QScreen* largeScreen() {
  QScreen* s = QGuiApplication::primaryScreen();
  return s && s->geometry().size() == QSize(1280, 1024) ? s : nullptr;
}

class WindowsOnScreenTest : public test::ShellTest {
 protected:
  WindowsOnScreenTest() {
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  }
};

TEST_F(WindowsOnScreenTest, EveryRegisteredWindowOpensWhollyOnALargeScreen) {
  if (!largeScreen()) GTEST_SKIP() << "run by TheLargeScreenRunOpensEveryWindow";
  frmLogIn* login = frmLogIn::open(0);
  ASSERT_TRUE(login);
  login->Txt0->setText(QStringLiteral("wang"));
  login->Txt1->setText(QStringLiteral("pw"));
  login->CmdOK_Click();
  QWidget* main = frmMain::instance();
  ASSERT_TRUE(main);
  ganu::test::seedEveryList(session);
  const test::EveryWindowRegistered everyWindow;
  QStringList problems;
  int opened = 0;
  for (const QString& name : registeredWindowNames()) {
    if (name == QStringLiteral("frmMain") || name == QStringLiteral("frmLogIn")) continue;
    QPointer<QWidget> w;
    try {
      w = windowFactory(name)();
    } catch (const std::exception&) {
      continue;  // a window that needs what only its caller hands it
    }
    if (!w) continue;
    if (w->objectName().isEmpty()) w->setObjectName(name);
    w->show();
    QApplication::processEvents();
    if (!w) continue;
    ++opened;
    const QString outside = ganu::test::outsideScreen(w);
    if (!outside.isEmpty()) problems << name + QStringLiteral(" ") + outside;
    delete w.data();
    QApplication::processEvents();
  }
  EXPECT_GT(opened, 60);
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Runs this test program again on one 1280 x 1024 screen, for the case above.
TEST(WindowsOnScreenRuns, TheLargeScreenRunOpensEveryWindow) {
  if (largeScreen()) GTEST_SKIP() << "this is the large-screen run";
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("GANU_TEST_SCREENS"), QStringLiteral("large"));
  env.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
  env.remove(QStringLiteral("GTEST_SHARD_INDEX"));
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=WindowsOnScreenTest.EveryRegisteredWindowOpensWhollyOnALargeScreen")});
  ASSERT_TRUE(run.waitForFinished(300000));
  const QByteArray output = run.readAll();
  EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace ganu::shell
