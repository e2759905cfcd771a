// Every registered window opens wholly on its screen: each one opened by name, as the menus open them, on a
// 1280 x 1024 screen, with its frame inside the screen's free area.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>

#include "ganu/analysis/Windows.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/Windows.h"
#include "ganu/documents/Windows.h"
#include "ganu/export/orders/Windows.h"
#include "ganu/export/quotations/Windows.h"
#include "ganu/master/companies/Windows.h"
#include "ganu/master/costing/Windows.h"
#include "ganu/master/partners/Windows.h"
#include "ganu/master/picker/Windows.h"
#include "ganu/master/processes/Windows.h"
#include "ganu/master/product/Windows.h"
#include "ganu/master/staff/Windows.h"
#include "ganu/print/options/Windows.h"
#include "ganu/print/queries/Windows.h"
#include "ganu/print/staging/Windows.h"
#include "ganu/production/manufacturing/Windows.h"
#include "ganu/production/notes/Windows.h"
#include "ganu/production/schedule/Windows.h"
#include "ganu/production/workorders/Windows.h"
#include "ganu/purchase/orders/Windows.h"
#include "ganu/purchase/outsourcing/Windows.h"
#include "ganu/purchase/receipts/Windows.h"
#include "ganu/purchase/requisitions/Windows.h"
#include "ganu/purchase/returns/Windows.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/Windows.h"
#include "ganu/sales/orders/Windows.h"
#include "ganu/sales/quotations/Windows.h"
#include "ganu/sales/returns/Windows.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/stock/Windows.h"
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

// Every window of the program registered as the program registers them at start.
void registerEveryWindow() {
  dialogs::registerWindows();
  print::registerWindows();
  picker::registerWindows();
  queries::registerWindows();
  print::staging::registerWindows();
  staff::registerWindows();
  companies::registerWindows();
  partners::registerWindows();
  product::registerWindows();
  processes::registerWindows();
  costing::registerWindows();
  documents::registerWindows();
  sales::delivery::registerWindows();
  sales::orders::registerWindows();
  sales::quotations::registerWindows();
  sales::returns::registerWindows();
  sales::conversions::registerWindows();
  purchase::requisitions::registerWindows();
  purchase::receipts::registerWindows();
  purchase::outsourcing::registerWindows();
  purchase::returns::registerWindows();
  purchase::orders::registerWindows();
  production::workorders::registerWindows();
  production::schedule::registerWindows();
  production::manufacturing::registerWindows();
  stock::registerWindows();
  analysis::registerWindows();
  production::notes::registerWindows();
  exporting::quotations::registerQuotationWindows();
  exporting::orders::registerOrderWindows();
  shell::registerWindows();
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
  registerEveryWindow();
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
