// Staff performance by month and year and delivery-date accuracy over a small fixture: fractions, empty periods,
// due-day deliveries and jobs with two records.
#include "polt/reports/Performance.h"
#include "tests/polt/reports/ReportsFixture.h"

namespace polt::reports::test {
namespace {

class PerformanceTest : public ReportsTest {};

QString monthlyLines(const std::vector<StaffMonthRow>& rows) {
  QStringList lines;
  for (const StaffMonthRow& r : rows) lines << r.id + QLatin1Char('|') + r.name + QLatin1Char('|') + r.amount + QLatin1Char('|') + r.hours;
  return lines.join(QLatin1Char('\n'));
}

TEST_F(PerformanceTest, MonthlyCreditsEachRecordItsQuantityTimesTheAmountForOneItem) {
  user(QStringLiteral("A1"), QStringLiteral("甲"));
  user(QStringLiteral("A2"), QStringLiteral("乙"));
  user(QStringLiteral("A3"), QString());
  user(QStringLiteral("A4"), QStringLiteral("丁"));
  job(1, 100, 100);
  job(2, 125, 100, 1130520, QStringLiteral("2024-05-20 10:00:00"), QStringLiteral("A2"));
  job(3, 33.335, 10);
  // Two processes of one job by one worker: credited twice, once per record; ended on the last day at 15:00.
  work(1, 3, QStringLiteral("A1"), 30, 6000, QStringLiteral("2024-05-31 15:00:00"));
  work(1, 4, QStringLiteral("A1"), 30, 6000, QStringLiteral("2024-05-01 00:00:00"));
  // Outside the period or still running: nowhere.
  work(1, 5, QStringLiteral("A1"), 50, 3600, QStringLiteral("2024-04-30 23:59:59"));
  work(1, 6, QStringLiteral("A2"), 10, 60, QString());
  work(1, 6, QStringLiteral("A2"), 10, 60, QStringLiteral("2024-06-01 00:10:00"));
  work(3, 2, QStringLiteral("A4"), 1, 45, QStringLiteral("2024-05-10 09:00:00"));
  const auto rows = monthlyPerformance(*db, QDate(2024, 5, 1), QDate(2024, 5, 31));
  EXPECT_EQ(monthlyLines(rows), QStringLiteral("A1|甲|6,000.00|3H20M\n"
                                               "A2|乙|出貨:12,500.00|0\n"
                                               "A3|||0\n"
                                               "A4|丁|33.34|0H1M"));
}

TEST_F(PerformanceTest, WorkingTimeRoundsMinutesHalfToEven) {
  const std::pair<double, const char*> cases[] = {{12000, "3H20M"}, {45, "0H1M"}, {30, "0H0M"}, {90, "0H2M"}, {150, "0H2M"}, {3600, "1H0M"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SecToHMText(seconds), QString::fromUtf8(text)) << seconds;
}

TEST_F(PerformanceTest, AnnualTotalIsTheExactSumOfTheMonthsRoundedOnce) {
  user(QStringLiteral("A1"), QStringLiteral("甲"));
  user(QStringLiteral("A2"), QStringLiteral("乙"));
  job(1, 0.5, 10);
  work(1, 1, QStringLiteral("A1"), 1, 0, QStringLiteral("2024-01-10 10:00:00"));
  work(1, 2, QStringLiteral("A1"), 1, 0, QStringLiteral("2024-02-10 10:00:00"));
  work(1, 3, QStringLiteral("A1"), 1000, 0, QStringLiteral("2024-12-31 23:30:00"));
  work(1, 4, QStringLiteral("A1"), 1000, 0, QStringLiteral("2025-01-01 00:10:00"));
  const auto rows = annualPerformance(*db, 2024);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].months[0], QStringLiteral("1"));
  EXPECT_EQ(rows[0].months[1], QStringLiteral("1"));
  EXPECT_EQ(rows[0].months[11], QStringLiteral("500"));
  // 0.5 + 0.5 + 500: rounding the running total each month would have dropped both halves.
  EXPECT_EQ(rows[0].total, QStringLiteral("501"));
  for (const QString& m : rows[1].months) EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(rows[1].total, QStringLiteral("0"));
}

TEST_F(PerformanceTest, AccuracyCountsADeliveryOnItsDueDayOnTime) {
  job(10, 1, 10, 1130515, QStringLiteral("2024-05-15 23:50:00"));
  job(11, 1, 20, 1130515, QStringLiteral("2024-05-16 00:05:00"));
  job(12, 1, 30, 1130531);
  job(13, 1, 50, 1130601, QStringLiteral("2024-05-02 08:00:00"));
  job(14, 1, 40, 1130501, QStringLiteral("2024-05-08 08:00:00"));
  const Accuracy strict = deliveryAccuracy(*db, QDate(2024, 5, 1), QDate(2024, 5, 31), false);
  QStringList order;
  for (const AccuracyRow& r : strict.rows) order << r.serial;
  EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("12,14,10,11"));
  EXPECT_EQ(strict.rows[2].delivered, QStringLiteral("113/05/15\r23:50:00"));
  EXPECT_EQ(strict.rows[0].delivered, QString());
  EXPECT_EQ(strict.totalJobs, 4);
  EXPECT_EQ(strict.hitJobs, 1);
  EXPECT_EQ(*Accuracy::rateText(strict.hitJobs, strict.totalJobs), QStringLiteral("25.00%"));
  EXPECT_EQ(*Accuracy::rateText(strict.hitQuantity, strict.totalQuantity), QStringLiteral("10.00%"));
  const Accuracy any = deliveryAccuracy(*db, QDate(2024, 5, 1), QDate(2024, 5, 31), true);
  EXPECT_EQ(any.hitJobs, 3);
  EXPECT_EQ(*Accuracy::rateText(any.hitQuantity, any.totalQuantity), QStringLiteral("70.00%"));
  EXPECT_EQ(*Accuracy::rateText(2, 3), QStringLiteral("66.67%"));
}

TEST_F(PerformanceTest, AccuracyOfAnEmptyPeriodHasNoRateAndLargeQuantitiesAddWhole) {
  EXPECT_FALSE(Accuracy::rateText(0, 0).has_value());
  const Accuracy none = deliveryAccuracy(*db, QDate(2024, 5, 1), QDate(2024, 5, 31), false);
  EXPECT_TRUE(none.rows.empty());
  job(20, 1, 3000000000.0, 1130510, QStringLiteral("2024-05-09 08:00:00"));
  job(21, 1, 3000000000.0, 1130510);
  const Accuracy big = deliveryAccuracy(*db, QDate(2024, 5, 1), QDate(2024, 5, 31), false);
  EXPECT_EQ(big.totalQuantity, 6000000000.0);
  EXPECT_EQ(big.hitQuantity, 3000000000.0);
}

TEST_F(PerformanceTest, MonthTextsStepAcrossTheYear) {
  EXPECT_EQ(monthText(QDate(2024, 4, 1)), QStringLiteral("民國 113/04"));
  EXPECT_EQ(monthTextToDate(QStringLiteral("民國 113/01")).addMonths(-1), QDate(2023, 12, 1));
  EXPECT_EQ(monthText(QDate(2023, 12, 1)), QStringLiteral("民國 112/12"));
  EXPECT_EQ(yearTextToRoc(yearText(113)), 113);
  EXPECT_EQ(periodCaption(QDate(2024, 4, 1), QDate(2024, 4, 30)), QStringLiteral("統計期間：113/04/01 ~ 113/04/30"));
  EXPECT_EQ(previousMonth(QDate(2026, 3, 17)), std::make_pair(QDate(2026, 2, 1), QDate(2026, 2, 28)));
}

}  // namespace
}  // namespace polt::reports::test
