// The schedule and the terminal filled as on a working day: every cell's lines fit their rows and columns.
#include <QApplication>

#include "platform/grid/FlexGrid.h"
#include "polt/scheduling/frmDel.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmMRP_AbNor.h"
#include "polt/scheduling/frmMRP_Dvr.h"
#include "polt/scheduling/frmMRP_SQL.h"
#include "polt/scheduling/frmMRP_SQLQ.h"
#include "polt/scheduling/frmSwork.h"
#include "polt/scheduling/frmWorkChang.h"
#include "polt/scheduling/frmWork.h"
#include "tests/polt/scheduling/SchedulingFixture.h"
#include "tests/support/layout/LayoutCheck.h"

namespace polt::scheduling {
namespace {

class FilledWindowsTest : public test::SchedulingTest {
 protected:
  // Shows the window, lets Qt work off the pending events so that the layout is settled, and only
  // then looks for clipped texts. They are gathered instead of failing at the first, so one run
  // lists them all. A picture is saved only when GANU_SCREENSHOTS names a folder and shot is not
  // empty.
  void check(QWidget* window, const QString& shot) {
    window->show();
    QApplication::processEvents();
    for (const QString& f : ganu::test::clippedTexts(window)) problems << f;
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty() && !shot.isEmpty()) window->grab().save(folder + QLatin1Char('/') + shot + QStringLiteral(".png"));
  }
  // Grows with each check, so it is cleared between two groups of windows; otherwise the first
  // group's texts would be reported again.
  QStringList problems;
};

TEST_F(FilledWindowsTest, AWorkingDaysScheduleAndTerminalShowEveryCellWhole) {
  addUser(QStringLiteral("AB"), QStringLiteral("甲"), QString(), 0);
  // Read at n - 1, one entry a job, so a longer loop needs a longer list.
  const char* products[] = {"BK-2201", "SH-1034", "BK-2201", "FR-0090", "SH-1034", "CV-7781"};
  for (qint32 n = 1; n <= 6; ++n) {
    Job j{n, QStringLiteral("S11301%1").arg(n, 2, 10, QLatin1Char('0')), QString::number(n),
          QString::fromLatin1(products[n - 1]), QStringLiteral("不銹鋼機架 %1 型").arg(n)};
    j.quantity = 10 * n;
    j.picKy = n % 2 ? QStringLiteral("新圖") : QStringLiteral("舊圖");
    j.amount = 1250 * n;
    // Jobs 1 to 4 get both the queued flag and a queue row at position n, 5 and 6 neither.
    addJob(j, n <= 4);
    if (n <= 4) addQueueRow(j, n);
  }
  for (qint32 n = 1; n <= 3; ++n) {
    // The seconds match the moments: 08:00 to 09:30 is 5400 s. Process 3 gets two workers a job,
    // one of them without an end.
    addRecord(n, 1, QStringLiteral("AB"), stored(at(8, 8)), stored(at(8, 9, 30)), false, 10 * n, 5400);
    addRecord(n, 2, QStringLiteral("CD"), stored(at(9, 8)), stored(at(9, 11)), false, 10 * n, 10800);
    addRecord(n, 3, QStringLiteral("AB"), stored(at(10, 8)), QString(), false, 0, 0);
    addRecord(n, 3, QStringLiteral("EF"), stored(at(10, 9)), stored(at(10, 12)), true, 5, 10800);
  }
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A11301', DvrUser = 'GH', DvrDate = '2024-01-12 16:20:00' "
                                 "WHERE SNum = 1"));
  // An UPDATE adds no row, so this and the next statement fill something only if the prepared
  // database already holds the rows.
  open()->execute(QStringLiteral("UPDATE Umwork SET A6 = 2"));
  open()->execute(QStringLiteral("UPDATE SAn SET MTxt = '本週六全廠停電，請提早完成塗裝工程' WHERE Num = 1"));
  addReport(QStringLiteral("R1"), QStringLiteral("S1130102 2"), QStringLiteral("SH-1034"), QStringLiteral("0000000000100"));

  frmMRP schedule;
  // Sized before loading and checking, because whether a text is cut depends on the room it gets.
  schedule.resize(1000, 700);
  schedule.Form_Load();
  check(&schedule, QStringLiteral("polt-schedule"));
  frmWork terminal;
  terminal.resize(1000, 600);
  terminal.Form_Load();
  terminal.RunWorkCode(QStringLiteral("AB3/"));
  // The ticks are called directly, so the test need not wait for a real timer.
  for (int i = 0; i < 30; ++i) terminal.Timer1_Timer();
  check(&terminal, QStringLiteral("polt-shop-floor"));
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

  // The dialogs of both windows, with what they show for a job.
  problems.clear();
  const QString label = QStringLiteral("製程流水號:2  發料單號:2   產品編號/名稱:\nSH-1034  不銹鋼機架 2 型 (舊圖)");
  frmDel del(QStringLiteral("確定刪除發料流水號 : 1 到 6 的製程嗎?"));
  check(&del, QString());
  frmSwork flow(2, QStringLiteral("11111111"), 2500, label);
  check(&flow, QString());
  // Takes the grid of schedule, which therefore has to outlive it; as locals the two are destroyed
  // in reverse order.
  frmMRP_Dvr delivery(schedule.MSHFlexGrid1, 1, label);
  check(&delivery, QString());
  frmMRP_AbNor marks(2, QStringLiteral("00000100"));
  check(&marks, QString());
  frmMRP_SQL query;
  check(&query, QString());
  frmMRP_SQLQ quick;
  check(&quick, QString());
  frmWorkChang entry({QStringLiteral("AB"), 3, 3, QStringLiteral("AB,")}, QStringLiteral("A"), 10, 5,
                     QStringLiteral("BK-2201") + CR + QStringLiteral("不銹鋼機架 1 型"), 1);
  check(&entry, QString());
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace polt::scheduling
