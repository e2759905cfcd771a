// The queue editor and the delivery screen filled as on a working day: every cell's lines fit their rows and
// columns. With GANU_SCREENSHOTS set, their pictures are saved there (docs/ holds them).
#include <QApplication>

#include "platform/grid/FlexGrid.h"
#include "polt/queue/frmDVR.h"
#include "polt/queue/frmMRP_Work.h"
#include "tests/polt/queue/QueueFixture.h"
#include "tests/support/layout/LayoutCheck.h"

namespace polt::queue {
namespace {

class FilledQueueWindowsTest : public test::QueueTest {
 protected:
  // Events are processed after show() so that the layout is settled before texts are measured and
  // the picture is taken. Clipped texts are only collected here; the test asserts on them at the
  // end, so one run reports both windows.
  void check(QWidget* window, const QString& shot) {
    window->show();
    QApplication::processEvents();
    for (const QString& f : ganu::test::clippedTexts(window)) problems << f;
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty()) window->grab().save(folder + QLatin1Char('/') + shot + QStringLiteral(".png"));
  }
  QStringList problems;
};

TEST_F(FilledQueueWindowsTest, AWorkingDaysQueueAndDeliveryListShowEveryCellWhole) {
  const char* products[] = {"BK-2201", "SH-1034", "BK-2201", "FR-0090", "SH-1034", "CV-7781", "BK-2205", "FR-0091"};
  // The bound must match the eight entries of products, which is read at n - 1. Job 1 becomes
  // S1130101, with 10 pieces at 125.
  for (qint32 n = 1; n <= 8; ++n) {
    Job j{n, QStringLiteral("S11301%1").arg(n, 2, 10, QLatin1Char('0')), QString::number(n),
          QString::fromLatin1(products[n - 1]), QStringLiteral("不銹鋼機架 %1 型").arg(n)};
    j.quantity = 10 * n;
    j.amount = 125 * n;
    j.orderDate = 1130120 + n;
    addJob(j, true);
    addQueueRow(j, n);
  }
  // The records give statuses of different shapes: jobs 1 and 4 finished, job 2 still running, job
  // 3 paused, and jobs 5 to 8 without any.
  addRecord(1, 7, QStringLiteral("AB"), stored(at(12, 8)), stored(at(12, 16)));
  addRecord(2, 5, QStringLiteral("CD"), stored(at(15, 8, 20)));
  addRecord(3, 5, QStringLiteral("EF"), stored(at(14, 9)), stored(at(14, 11)), true);
  addRecord(4, 3, QStringLiteral("AB"), stored(at(13, 8)), stored(at(13, 10)));
  // Week 3 of year 113 contains 15 January 2024. Everything is stored before the windows are
  // loaded.
  open()->executeScript(QStringLiteral(
      "UPDATE Mark SET DvrNo = 'A11301' WHERE SNum IN (1, 2, 4);"
      "UPDATE Mark SET DvrNo = 'A11302' WHERE SNum = 5;"
      "INSERT INTO U_Week (Yearm, Weekm, DayQu) VALUES (113, 3, 60000);"
      "UPDATE Umwork SET A2 = 2, A6 = 4"));
  frmMRP_Work editor;
  editor.Form_Load();
  // The size is set before check(), since whether a text is clipped depends on it.
  editor.resize(1150, 760);
  check(&editor, QStringLiteral("polt-work-queue"));
  frmDVR delivery;
  delivery.Form_Load();
  delivery.resize(1100, 500);
  check(&delivery, QStringLiteral("polt-delivery"));
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace polt::queue
