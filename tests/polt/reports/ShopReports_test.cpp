// The daily work report, the shop units' status and the management items over small fixtures: the day's target
// from its week, a shipper credited once, a job with two records counted once, due-day deliveries on time.
#include "polt/reports/Performance.h"
#include "polt/reports/ShopReports.h"
#include "polt/scheduling/ShopFloor.h"
#include "tests/polt/reports/ReportsFixture.h"

namespace polt::reports::test {
namespace {

class ShopReportsTest : public ReportsTest {
 protected:
  // Two weeks of January 2026, the year written as ROC 115: days 1 to 3 with a daily target of
  // 5000 and days 4 to 10 with 10000. A report for 5 January therefore has to pick the second row.
  void weeks() {
    db->execute(QStringLiteral("INSERT INTO U_Week (Yearm, Monthm, Weekm, SDay, EDay, WorkDays, WeekQu, DayQu) VALUES "
                               "(115, '01', 1, 1, 3, 3, 15000, 5000), (115, '01', 2, 4, 10, 6, 60000, 10000)"));
  }
};

// Keeps the rows whose column 8 begins with 合計 and joins their figures (column 2) to their time
// (column 9), one line an employee. A test can so compare the sums without depending on the number
// of detail rows before them.
QString totals(const std::vector<WorkReportRow>& rows) {
  QStringList texts;
  for (const WorkReportRow& r : rows)
    if (r[8].startsWith(QStringLiteral("合計"))) texts << r[2] + QLatin1Char('|') + r[9];
  return texts.join(QLatin1Char('\n'));
}

TEST_F(ShopReportsTest, DailyReportComparesOneDayWithItsWeeksTargetAndCreditsAShipperOnce) {
  weeks();
  user(QStringLiteral("A1"), QStringLiteral("甲"), 20000);
  user(QStringLiteral("A2"), QStringLiteral("乙"), 30000);
  // Job 1 is worth 100 x 100 = 10,000 and goes whole to A1 as its shipper, so his 50 pieces on it
  // below bring time but no further amount.
  job(1, 100, 100, 1150110, QStringLiteral("2026-01-05 14:00:00"), QStringLiteral("A1"));
  job(2, 20, 10, 1150315);
  work(1, 7, QStringLiteral("A1"), 50, 3725, QStringLiteral("2026-01-05 10:00:00"), QStringLiteral("2026-01-05 09:00:00"));
  // Started the evening before but ended at 00:30, so it belongs to the day of its end and brings
  // 10 x 20 = 200.
  work(2, 3, QStringLiteral("A1"), 10, 60, QStringLiteral("2026-01-05 00:30:00"), QStringLiteral("2026-01-04 23:00:00"));
  // Without an end the record gives no row, no amount and no time.
  work(2, 4, QStringLiteral("A1"), 10, 60, QString());
  const QStringList employees{QStringLiteral("A1 甲"), QStringLiteral("A2 乙")};
  const auto day = dailyWorkReport(*db, employees, QDate(2026, 1, 5), QDate(2026, 1, 5));
  // For A1 a heading, the delivery, two ended records and the total; for A2, who did nothing,
  // still a heading and a total.
  ASSERT_EQ(day.size(), 7u);
  EXPECT_EQ(day[0][0], QStringLiteral("A1 甲"));
  EXPECT_EQ(day[1][6], QStringLiteral("出貨_8"));
  EXPECT_EQ(day[1][4], QStringLiteral("01/10"));
  EXPECT_EQ(day[1][7], QStringLiteral("01/05\r14:00"));
  EXPECT_EQ(day[2][6], QStringLiteral("沖孔_3"));
  EXPECT_EQ(day[2][3], QStringLiteral("10"));
  EXPECT_EQ(day[3][6], QStringLiteral("組立_7"));
  EXPECT_EQ(day[3][9], QStringLiteral("1時\r2分"));
  // 10,000 + 200 against the second week's 10,000 a day is 102.00%. The difference is target less
  // output, hence -200. The time is 3725 + 60 = 3785 s, shown as 1 hour 3 minutes with the last 5
  // s dropped.
  EXPECT_EQ(totals(day), QStringLiteral("單日金額 = 10,200 / 10,000  差異 = -200\r達  成  率 = 102.00%     考績 = 15.0|1時\r3分\n"
                                        "單日金額 = 0 / 10,000  差異 = 10,000\r達  成  率 = 0.00%     考績 = 0.0|0時\r0分"));
  const auto month = dailyWorkReport(*db, employees, QDate(2026, 1, 1), QDate(2026, 1, 31));
  // Over the month the target is the worker's own 20,000 from CUser instead of a week's figure:
  // 10,200 / 20,000 = 51.00%.
  EXPECT_EQ(totals(month).section(QLatin1Char('\n'), 0, 0),
            QStringLiteral("當月累積 = 10,200 / 20,000  差異 = 9,800\r達  成  率 = 51.00%|1時\r3分"));
}

TEST_F(ShopReportsTest, DailyReportTextsOfDatesAndTimes) {
  // Seconds are cut off, not rounded: 3725 s is 1 h 2 min 5 s, and 59 s is still no minute.
  EXPECT_EQ(hoursMinutesText(3725), QStringLiteral("1時\r2分"));
  EXPECT_EQ(hoursMinutesText(59), QStringLiteral("0時\r0分"));
  EXPECT_EQ(dueMonthDay(1130315), QStringLiteral("03/15"));
  // Month and day are the last four digits, so a two-digit ROC year reads like a three-digit one.
  // NULL leaves the slash alone.
  EXPECT_EQ(dueMonthDay(940315), QStringLiteral("03/15"));
  EXPECT_EQ(dueMonthDay(QVariant()), QStringLiteral("/"));
  EXPECT_EQ(employeeIdOf(QStringLiteral("A1 甲")), QStringLiteral("A1"));
}

TEST_F(ShopReportsTest, UnitStatusCountsEachJobOnceAtItsUnit) {
  weeks();
  // Due one day before the day of the report, which makes job 1 late. Job 2 is due on that day
  // itself and is not late.
  queue(1, QStringLiteral("11111111"), 10, 5, 1150104);
  queue(2, QStringLiteral("11111111"), 20, 3, 1150105);
  queue(3, QStringLiteral("10010000"), 5, 1, 1150101);
  job(2, 3, 20);
  job(3, 1, 5);
  // Two records of 10 pieces each on the same job and process. Job 2 must then stand open once at
  // unit 2 with 20 pieces and 20 x 3 = 60, not once for each record, and unit 1's output of the
  // day is 60.
  work(2, 1, QStringLiteral("W1"), 10, 0, QStringLiteral("2026-01-05 11:00:00"), QStringLiteral("2026-01-05 08:00:00"));
  work(2, 1, QStringLiteral("W2"), 10, 0, QStringLiteral("2026-01-05 12:00:00"), QStringLiteral("2026-01-05 08:30:00"));
  work(3, 1, QStringLiteral("W1"), 5, 0, QStringLiteral("2026-01-02 09:00:00"), QStringLiteral("2026-01-02 08:00:00"));
  // Still running, on a job that has no queue row: it adds nothing to unit 1's open figures but
  // gives its staff and latest texts.
  work(4, 1, QStringLiteral("W3"), 0, 0, QString(), QStringLiteral("2026-01-05 09:00:00"));
  const UnitStatus s = unitStatus(*db, QDate(2026, 1, 5));
  // n is the process number counted from 1, while units is indexed from 0.
  auto line = [&](int n) {
    const UnitFigures& u = s.units[size_t(n - 1)];
    return QStringLiteral("%1 %2 %3 %4 %5").arg(u.openJobs).arg(u.openQuantity).arg(u.openAmount).arg(u.lateJobs).arg(u.dayOutput);
  };
  EXPECT_EQ(line(1), QStringLiteral("1 10 50 1 60"));
  EXPECT_EQ(line(2), QStringLiteral("1 20 60 0 0"));
  EXPECT_EQ(line(4), QStringLiteral("0 0 0 0 0"));
  EXPECT_EQ(s.target, 10000);
  EXPECT_EQ(s.units[0].staff, QStringLiteral("W3_4\r01/05 09:00"));
  EXPECT_EQ(s.units[0].latest, QStringLiteral("4_W3"));
  // With no records at the unit, latest keeps just the separator between job and worker, whereas
  // staff is empty.
  EXPECT_EQ(s.units[1].latest, QStringLiteral("_"));
  EXPECT_TRUE(s.units[1].staff.isEmpty());
}

TEST_F(ShopReportsTest, ManagementItemsCountADeliveryOnItsDueDayOnTime) {
  // The jobs are worth 1000, 2000, 500, 100 and 700. Jobs 1 to 3 are delivered a day early, on the
  // due day and a day late, and job 4 not at all. Job 5 was due in December and is delivered on
  // the afternoon of 31 January.
  db->executeScript(QStringLiteral(
      "INSERT INTO Mark (SNum, OrderNum, ListAcc, PicKy, Amount, MarkQ, DvrNo, DvrDate, OrderDate) VALUES "
      "(1, '11501001', 1, '新', 100, 10, 'D1', '2026-01-14 10:00:00', 1150115),"
      "(2, '11501002', 1, '舊', 100, 20, 'D2', '2026-01-15 15:00:00', 1150115),"
      "(3, '11501003', 1, '設', 50, 10, 'D3', '2026-01-16 09:00:00', 1150115),"
      "(4, '11501004', 1, '新', 10, 10, '', NULL, 1150120),"
      "(5, '11412001', 12, '新', 7, 100, 'D5', '2026-01-31 15:00:00', 1141231);"
      "INSERT INTO U_Month (Yearm, Monthm, HmDays, WorkDays, MonthQu) VALUES (115, '1', 4, 27, 4000);"));
  const auto plan = monthPlanFigures(*db, QDate(2026, 1, 1));
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->hmDays + plan->workDays, 31);
  const ManagementFigures f = managementFigures(*db, QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 1, 1), plan->monthQu);
  // Jobs 1 to 4 make 3600 against the plan's 4000, so -400 and 90.00%; job 5 is not among them.
  // The shares split the four by PicKy: 新 has jobs 1 and 4, worth 1100.
  EXPECT_EQ(QStringList(f.sales.begin(), f.sales.end()).join(QLatin1Char('|')),
            QStringLiteral("3600|-400|90.00%|4|2 (50.00%) = 1100|1 (25.00%) = 2000|1 (25.00%) = 500"));
  // Of those 3600, 3500 was delivered: -100 and 97.22%. The last figure also takes in job 5's 700,
  // which makes 4200 and shows that the end date counts beyond its midnight.
  EXPECT_EQ(QStringList(f.control.begin(), f.control.end()).join(QLatin1Char('|')), QStringLiteral("3500|-100|97.22%|4200"));
  // Four jobs are due in January: two on time (1000 + 2000), one late (500) and one undelivered
  // (100).
  EXPECT_EQ(QStringList(f.punctuality.begin(), f.punctuality.end()).join(QLatin1Char('|')),
            QStringLiteral("4|2 (50.00%)|3000|1 (25.00%)|500|1 (25.00%)|100"));
  // A month with neither jobs nor a target gives blanks and bare zeros, without a percentage,
  // since there is nothing to divide by.
  const ManagementFigures none = managementFigures(*db, QDate(2026, 3, 1), QDate(2026, 3, 31), QDate(2026, 3, 1), 0);
  EXPECT_EQ(QStringList(none.sales.begin(), none.sales.end()).join(QLatin1Char('|')), QStringLiteral("|||0|0 = 0|0 = 0|0 = 0"));
  EXPECT_EQ(none.control[0], QString());
  EXPECT_EQ(none.punctuality[1], QStringLiteral("0"));
  EXPECT_FALSE(monthPlanFigures(*db, QDate(2026, 3, 1)).has_value());
}

TEST_F(ShopReportsTest, ReportsThatCountTheSameThingAgree) {
  // A delivery on its due day is on time in the accuracy and in the management items alike.
  db->executeScript(QStringLiteral(
      "INSERT INTO Mark (SNum, OrderNum, ListAcc, Amount, MarkQ, DvrNo, DvrDate, OrderDate) VALUES "
      "(1, '11501001', 1, 10, 5, 'D1', '2026-01-15 23:50:00', 1150115),"
      "(2, '11501002', 1, 10, 5, 'D2', '2026-01-16 00:05:00', 1150115);"));
  // The deliveries lie ten minutes before and five minutes after the midnight that ends the due
  // day. Both reports have to compare dates: by the moment, 23:50 would already be past a due day
  // taken as 00:00.
  const Accuracy accuracy = deliveryAccuracy(*db, QDate(2026, 1, 1), QDate(2026, 1, 31), false);
  const ManagementFigures items = managementFigures(*db, QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 1, 1), 0);
  EXPECT_EQ(accuracy.hitJobs, 1);
  EXPECT_EQ(items.punctuality[1], QStringLiteral("1 (50.00%)"));
  // The same work records credit the same amount in the monthly performance and the daily work report.
  user(QStringLiteral("A1"), QStringLiteral("甲"), 1000);
  // 3 x 10 = 30 and 2.5 x 10 = 25 make the 55 expected of both reports. The jobs have no DvrUser,
  // so no delivery credit comes on top, and the second record ends in the very last second of the
  // range, which must still count.
  work(1, 3, QStringLiteral("A1"), 3, 60, QStringLiteral("2026-01-05 09:00:00"));
  work(2, 4, QStringLiteral("A1"), 2.5, 60, QStringLiteral("2026-01-31 23:59:59"));
  const auto monthly = monthlyPerformance(*db, QDate(2026, 1, 1), QDate(2026, 1, 31));
  const auto daily = dailyWorkReport(*db, {QStringLiteral("A1 甲")}, QDate(2026, 1, 1), QDate(2026, 1, 31));
  EXPECT_EQ(monthly[0].amount, QStringLiteral("55.00"));
  EXPECT_TRUE(daily.back()[2].startsWith(QStringLiteral("當月累積 = 55 / 1,000"))) << daily.back()[2].toStdString();
}

TEST_F(ShopReportsTest, EveryReportCreditsAWorkerOneFigure) {
  weeks();
  user(QStringLiteral("A1"), QStringLiteral("甲"), 1000);
  user(QStringLiteral("B2"), QStringLiteral("乙"), 1000);
  job(1, 10, 5);
  job(2, 20, 10, 1150120, QStringLiteral("2026-01-20 16:00:00"), QStringLiteral("A1"));
  work(1, 3, QStringLiteral("A1"), 5, 600, QStringLiteral("2026-01-20 10:00:00"));
  // A1 worked on the job he delivered: the delivery counts it whole, his record on it not again.
  work(2, 3, QStringLiteral("A1"), 3, 600, QStringLiteral("2026-01-20 11:00:00"));
  // B2 was still on job 2 when it was finished and stopped with it: time, no pieces.
  work(2, 4, QStringLiteral("B2"), 0, 1200, QStringLiteral("2026-01-20 12:00:00"));
  const auto monthly = monthlyPerformance(*db, QDate(2026, 1, 1), QDate(2026, 1, 31));
  const auto annual = annualPerformance(*db, 2026);
  const auto daily = dailyWorkReport(*db, {QStringLiteral("A1 甲"), QStringLiteral("B2 乙")}, QDate(2026, 1, 1),
                                     QDate(2026, 1, 31));
  // The moment asked for lies after all the work above, so the month's figure must hold the whole
  // 250.
  const WorkerOutput terminal = workerOutput(*db, QStringLiteral("A1"), QDateTime(QDate(2026, 1, 25), QTime(9, 0)));
  // The delivery's 200 and 5 x 10 = 50 on job 1 make 250; his 3 pieces on job 2 counted again
  // would make 310. The reports differ in how they write the figure, not in its value.
  EXPECT_EQ(monthly[0].amount, QStringLiteral("250.00"));
  EXPECT_EQ(annual[0].months[0], QStringLiteral("250"));
  EXPECT_EQ(terminal.month, 250);
  EXPECT_TRUE(totals(daily).startsWith(QStringLiteral("當月累積 = 250 / 1,000"))) << totals(daily).toStdString();
  // 1200 s is 20 minutes: time is reported even where no amount is earned.
  EXPECT_EQ(monthly[1].amount + QLatin1Char('|') + monthly[1].hours, QStringLiteral("0.00|0H20M"));
  EXPECT_EQ(annual[1].months[0], QStringLiteral("0"));
  EXPECT_TRUE(totals(daily).section(QLatin1Char('\n'), 1, 1).startsWith(QStringLiteral("當月累積 = 0 / 1,000")));
}

// A1 made 3 of job 2's 10 pieces (20 each) in November and delivered the job in December, then reported 2 more on it
// after the delivery; in December he also made 5 pieces of job 1 (10 each). November credits his 60, December the
// rest of job 2's 200 and job 1's 50: every view of the two months credits job 2 once, 250 in all.
TEST_F(ShopReportsTest, AJobDeliveredInALaterMonthIsCreditedOnceAcrossTheMonths) {
  user(QStringLiteral("A1"), QStringLiteral("甲"), 1000);
  job(1, 10, 5);
  job(2, 20, 10, 1141130, QStringLiteral("2025-12-05 16:00:00"), QStringLiteral("A1"));
  work(2, 3, QStringLiteral("A1"), 3, 600, QStringLiteral("2025-11-20 10:00:00"));
  // Counting these pieces, reported after the delivery, would add 40 to December.
  work(2, 5, QStringLiteral("A1"), 2, 600, QStringLiteral("2025-12-10 10:00:00"));
  work(1, 3, QStringLiteral("A1"), 5, 600, QStringLiteral("2025-12-11 10:00:00"));
  EXPECT_EQ(monthlyPerformance(*db, QDate(2025, 11, 1), QDate(2025, 11, 30))[0].amount, QStringLiteral("60.00"));
  // The 60 credited in November comes off job 2's 200: 140 + 50 = 190. Crediting the delivery
  // whole would give 250 here and 310 over the two months.
  EXPECT_EQ(monthlyPerformance(*db, QDate(2025, 12, 1), QDate(2025, 12, 31))[0].amount, QStringLiteral("190.00"));
  // This range holds both the November record and the delivery, so nothing credited earlier has to
  // come off: 200 + 50.
  EXPECT_EQ(monthlyPerformance(*db, QDate(2025, 1, 1), QDate(2025, 12, 31))[0].amount, QStringLiteral("250.00"));
  const StaffYearRow year = annualPerformance(*db, 2025)[0];
  // months is indexed from 0, so 10 and 11 are November and December, and the total has to equal
  // their sum.
  EXPECT_EQ(year.months[10] + QLatin1Char('|') + year.months[11] + QLatin1Char('|') + year.total, QStringLiteral("60|190|250"));
  EXPECT_EQ(workerOutput(*db, QStringLiteral("A1"), QDateTime(QDate(2025, 12, 20), QTime(9, 0))).month, 190);
  const auto daily = dailyWorkReport(*db, {QStringLiteral("A1 甲")}, QDate(2025, 12, 1), QDate(2025, 12, 31));
  EXPECT_TRUE(totals(daily).startsWith(QStringLiteral("當月累積 = 190 / 1,000"))) << totals(daily).toStdString();
}

TEST_F(ShopReportsTest, AWorkerStoppedByTheJobsFinishIsNoLongerAtWork) {
  // The route has process 3 alone, whose unit is units[2].
  queue(7, QStringLiteral("00100000"), 10, 5, 1150110);
  job(7, 5, 10);
  const auto at = [](int hour) { return QDateTime(QDate(2026, 1, 5), QTime(hour, 0)); };
  startWork(*db, 7, 3, QStringLiteral("AB"), at(8));
  startWork(*db, 7, 3, QStringLiteral("CD"), at(9));
  EXPECT_TRUE(unitStatus(*db, QDate(2026, 1, 5)).units[2].staff.contains(QStringLiteral("CD_7")));
  // AB reports all 10 pieces and finishes the job. That has to end CD's running record too, or CD
  // would remain in the unit's staff.
  stopWork(*db, 7, 3, QStringLiteral("AB"), at(10), 10, true);
  EXPECT_TRUE(unitStatus(*db, QDate(2026, 1, 5)).units[2].staff.isEmpty());
}

TEST_F(ShopReportsTest, PurchasesAddUpAsTyped) {
  // Digit groups and blanks read as typed; a box that holds no finite number counts nothing.
  const std::array<QString, 7> amounts{QStringLiteral("1,200"), QString(), QStringLiteral("abc"), QStringLiteral("300"),
                                       QStringLiteral(" 1 00"), QStringLiteral("1e400"), QStringLiteral("5件")};
  // 1200 + 300 + 100 = 1600. The comma and the inner blanks drop out, the empty box, abc and 5件
  // add nothing, and 1e400, beyond the range of a double, must not turn the sum into infinity.
  EXPECT_EQ(purchaseTotal(amounts), QStringLiteral("1600"));
  const PurchaseFigures p = purchaseFigures(QStringLiteral(" 1 0"), amounts, QStringLiteral("3500"));
  // 10 percent of 3500 is 350; 1600 / 3500 is 45.71 percent, and 1600 - 350 leaves the difference
  // of 1250.
  EXPECT_EQ(p.target, QStringLiteral("350.00"));
  EXPECT_EQ(p.ratio, QStringLiteral("45.71"));
  EXPECT_EQ(p.difference, QStringLiteral("1250"));
  // With the last figure empty there is nothing to divide by, so the ratio stays empty.
  EXPECT_EQ(purchaseFigures(QStringLiteral("10"), amounts, QString()).ratio, QString());
}

}  // namespace
}  // namespace polt::reports::test
