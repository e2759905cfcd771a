// The scheduling grid's rows: the progress cells and work times, the cells of a job, the abnormality marks and the
// query that chooses the jobs.
#include "platform/services/Services.h"
#include "polt/core/PoltSettings.h"
#include "polt/scheduling/JobActions.h"
#include "polt/scheduling/JobGrid.h"
#include "polt/scheduling/JobQuery.h"
#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt {
namespace {


// Hours are split off before the rest is rounded to minutes, so 3599 s reads 60' and not 1:0'.
// 3700 s leaves 100 s, which rounds to 2 minutes. Exactly 30 s rounds down and 31 s up, minutes
// are not padded, and hours run on past 24.
TEST(FormatWorkSecondsTest, WritesHoursAndMinutesWithTheLeftoverSecondsRounded) {
  const std::pair<qint64, const char*> cases[] = {
      {0, "0"},        {20, "0'"},      {30, "0'"},     {31, "1'"},       {1800, "30'"},
      {3700, "1:2'"},  {3659, "1:1'"},  {3599, "60'"},  {25200, "7:0'"},  {90000, "25:0'"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatWorkSeconds(seconds), QString::fromUtf8(text)) << seconds;
}

// Halves round away from zero: 12.5 shows $13. A minus sign stands after the dollar sign, and a
// NULL amount leaves the dollar sign alone, unlike 0, which shows $0.
TEST(DeliveryCellTest, TheAmountShowsWholeAndGrouped) {
  const std::pair<double, const char*> cases[] = {{12.6, "$13"},       {12.5, "$13"}, {1500, "$1,500"},
                                                  {1234567.5, "$1,234,568"}, {0, "$0"},   {-2.4, "$-2"}};
  for (const auto& [amount, shown] : cases) {
    const QString cell = deliveryCellText(QStringLiteral("A1"), QString(), QString(), amount);
    // The amount is the third line of the cell, the lines being split at character 13. It is
    // checked twice because withAmount rewrites that line in a finished cell and must give the
    // same text as building the cell anew.
    EXPECT_EQ(cell.section(QChar(13), 2), QString::fromUtf8(shown)) << amount;
    EXPECT_EQ(withAmount(cell, amount).section(QChar(13), 2), QString::fromUtf8(shown)) << amount;
  }
  EXPECT_EQ(deliveryCellText(QStringLiteral("A1"), QString(), QString(), QVariant()).section(QChar(13), 2), "$");
}

TEST(ProcessCellTest, ShowsWhoWorkedWhenAndTheEstimateForEveryState) {
  const History none;
  const History other{true, 10, 6000};  // 600 s a piece over all processes of the latest other job
  // One state of a process: its records, the job's quantity, the history to compare with and the
  // whole cell text. The name is printed when the case fails.
  struct Case {
    const char* name;
    std::vector<ProcessRecord> records;
    qint64 quantity;
    History history;
    QString expected;
  };
  // The estimate is seconds per piece times the job's quantity. In "finished", 12600 s for 10
  // pieces is 1260 s each, so 20 pieces take 25200 s or 7:0'; the history's 600 s each gives 12000
  // s or 3:20'. Names follow the order of the records, but the times are the earliest start and
  // the latest end, so with two workers A1 stands beside B2's start. Three records add up to 2400
  // s for 10 pieces, hence 40'. With no pieces there is no estimate, as that would divide by zero.
  const Case cases[] = {
      {"not started", {}, 20, other, QString()},
      {"running, nothing reported", {{"A1", "2024-03-03 08:05:00", "", 0, 0}}, 20, none,
       "A1-03/03 08:05" + CR + "__-" + CR},
      {"running after a pause with pieces", {{"A1", "2024-03-03 10:00:00", "", 5, 3000}}, 20, other,
       "A1-03/03 10:00" + CR + "__-" + CR + "3:20'-3:20'"},
      {"paused with no pieces", {{"A1", "2024-03-03 08:05:00", "2024-03-03 09:00:00", 0, 3300}}, 20, none,
       "A1-03/03 08:05" + CR + "__-03/03 09:00" + CR},
      {"finished", {{"A1", "2024-03-03 08:05:00", "2024-03-03 11:35:00", 10, 12600}}, 20, other,
       "A1-03/03 08:05" + CR + "__-03/03 11:35" + CR + "7:0'-3:20'"},
      {"two workers, the second started first",
       {{"A1", "2024-03-10 08:00:00", "2024-03-10 12:00:00", 5, 3600}, {"B2", "2024-03-09 08:00:00", "", 5, 3600}},
       20, none, "A1-03/09 08:00" + CR + "B2-03/10 12:00" + CR + "4:0'"},
      {"three records: the third counts but is not named",
       {{"A1", "2024-03-10 08:00:00", "", 2, 600}, {"B2", "2024-03-10 09:00:00", "", 2, 600},
        {"C3", "2024-03-10 07:00:00", "2024-03-11 07:00:00", 6, 1200}},
       10, none, "A1-03/10 07:00" + CR + "B2-03/11 07:00" + CR + "40'"},
      {"history job with no pieces gives no suffix", {{"A1", "2024-03-03 08:05:00", "", 0, 0}}, 20, {true, 0, 500},
       "A1-03/03 08:05" + CR + "__-" + CR},
  };
  for (const Case& c : cases) EXPECT_EQ(processCellText(c.records, c.quantity, c.history), c.expected) << c.name;
}

class JobGridTest : public test::SchedulingTest {};

// Job 7 has nearly every field filled, job 8 lacks the name, the due date and the delivery date,
// so the second row shows what a cell looks like when a part is missing.
TEST_F(JobGridTest, ARowShowsTheJobAsTheGridLaysItOut) {
  Job j{7};
  j.picKy = QStringLiteral("舊圖");
  j.orderDate = 950307;
  j.planStart = 1000307;
  j.flow = QStringLiteral("00111110");
  j.amount = 1500;
  addJob(j, true);
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A11301', ListAcc = 3, DvrDate = '2024-01-12 14:05:00' "
                                 "WHERE SNum = 7"));
  addJob({8, QStringLiteral("O2"), QStringLiteral("2"), QStringLiteral("P2"), QString()});
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A11302', DvrUser = 'B2', OrderDate = NULL WHERE SNum = 8"));
  const auto rows = readJobRows(*open(), {});
  ASSERT_EQ(rows.size(), 2u);
  const auto& c = rows[0].cells;
  // The mark comes from the job's own flag, as no queue row was added for job 7.
  EXPECT_TRUE(rows[0].queued);
  EXPECT_FALSE(rows[1].queued);
  EXPECT_EQ(c[0], "7");
  EXPECT_EQ(c[1], "O1" + CR + "1");
  EXPECT_EQ(c[3], "P1" + CR + "名稱 (舊圖)");
  EXPECT_EQ(c[4], "10");
  EXPECT_EQ(c[5], "03");
  // The last four digits are month and day and the rest is the year, so 950307 and 1000307 both
  // split rightly.
  EXPECT_EQ(c[6], "95" + CR + "03" + CR + "07");
  EXPECT_EQ(c[7], "100" + CR + "03" + CR + "07");
  // Without a DvrUser blanks stand where job 8 shows "-B2". The stored 2024 appears as ROC year
  // 113.
  EXPECT_EQ(c[15], "A11301   " + CR + "113/01/12 14:05" + CR + "$1,500");
  EXPECT_EQ(c[16], "0011" + CR + "1110");
  EXPECT_EQ(rows[1].cells[3], "P2");
  // A NULL date keeps its two line breaks, so the cell still has three lines.
  EXPECT_EQ(rows[1].cells[6], CR + CR);
  EXPECT_EQ(rows[1].cells[15].section(CR, 0, 0), "A11302-B2");
}

// Jobs 1 and 2 share the fixture's default product and job 3 has its own, so just the first two
// can serve each other as history.
TEST_F(JobGridTest, ProcessCellsCarryTheLatestOtherJobOfTheProductAsHistory) {
  addJob({1});
  addJob({2});
  addJob({3, QStringLiteral("O3"), QStringLiteral("1"), QStringLiteral("P9")});
  addRecord(1, 3, QStringLiteral("A1"), QStringLiteral("2024-01-02 08:00:00"), QStringLiteral("2024-01-02 09:00:00"),
            false, 10, 3600);
  addRecord(1, 4, QStringLiteral("A1"), QStringLiteral("2024-01-02 09:00:00"), QStringLiteral("2024-01-02 10:00:00"),
            false, 10, 3600);
  addRecord(2, 3, QStringLiteral("B2"), QStringLiteral("2024-01-03 08:00:00"));
  addRecord(3, 3, QStringLiteral("C3"), QStringLiteral("2024-01-03 08:00:00"));
  const auto rows = readJobRows(*open(), {});
  // Job 2's history is job 1 (all its processes: 20 pieces in 7200 s, 10 pieces take 1 hour); job 1's is job 2,
  // whose records report no pieces; job 3's product was never made before.
  EXPECT_EQ(rows[1].cells[10], "B2-01/03 08:00" + CR + "__-" + CR + "-1:0'");
  // Job 1's own rate is 3600 s for 10 pieces, so its 10 take 1:0'. Nothing follows it, because job
  // 2 has no pieces to give a rate.
  EXPECT_EQ(rows[0].cells[10], "A1-01/02 08:00" + CR + "__-01/02 09:00" + CR + "1:0'");
  EXPECT_EQ(rows[2].cells[10], "C3-01/03 08:00" + CR + "__-" + CR);
  // Process p is in cell 7 + p: cell 8 is process 1, which has no record here, and cell 10 is
  // process 3.
  EXPECT_EQ(rows[0].cells[8], QString());
  // The single-job reader gives the same texts.
  EXPECT_EQ(ProcessCellText(*open(), 2, 3, 10, QStringLiteral("P1")), rows[1].cells[10]);
  EXPECT_EQ(ProcessCellText(*open(), 1, 4, 10, QStringLiteral("P1")), rows[0].cells[11]);
}

TEST_F(JobGridTest, AbnormalityMarksSetOnAJobOutliveTheNextFill) {
  addJob({1});
  addJob({2, QStringLiteral("O2"), QStringLiteral("5")});
  // A report finds its job by order number and mark number with a blank between them, here O2 and
  // 5.
  addReport(QStringLiteral("R1"), QStringLiteral("O2 5"), QStringLiteral("P1"), QStringLiteral("0000000000011"));
  auto rows = readJobRows(*open(), {});
  EXPECT_EQ(rows[0].abnormal, "00000000");
  EXPECT_EQ(rows[1].abnormal, "00000011");  // 組立 and delivery red
  saveAbnormalFlags(*open(), 1, QStringLiteral("00001000"), QStringLiteral("焊道"));
  // The report on job 2 still stands, so the next fill must prefer the saved marks over those it
  // would take from the report.
  saveAbnormalFlags(*open(), 2, QStringLiteral("00000001"), QString());
  rows = readJobRows(*open(), {});
  EXPECT_EQ(rows[0].abnormal, "00001000");
  EXPECT_EQ(rows[1].abnormal, "00000001");
  EXPECT_EQ(readAbnormalFlags(*open(), 1)->note, "焊道");
  // One row a job, although the grid was filled twice and the marks were saved in between.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM AbNormal")).toInt(), 2);
}

TEST_F(JobGridTest, AStoredStatementTextIsNeverRunAndListsTheWholeTable) {
  addJob({1});
  addJob({2});
  // None of these texts is a stored query, so each reads as the default one, which lists every
  // job. Both jobs are still there after the last text, which holds a DELETE.
  for (const QString& stored : {QStringLiteral("Mark"), QStringLiteral("Select * From Mark Where SNum = 2"),
                                QStringLiteral("SELECT * FROM Mark; DELETE FROM Mark")}) {
    rememberPoltSetting(QStringLiteral("MRPSQL"), stored);
    EXPECT_EQ(storedJobQuery(), JobQuery{}) << stored.toStdString();
    EXPECT_EQ(readJobRows(*open(), storedJobQuery()).size(), 2u);
  }
}

// The three jobs carry a quote and a percent sign in their values, which would change the meaning
// of a statement if they were pasted into it.
TEST_F(JobGridTest, ConditionsAreBoundAsValuesAndTheStoredQueryListsTheSameJobsInTheSameOrder) {
  addJob({1, QStringLiteral("O'1"), QStringLiteral("1"), QStringLiteral("P-100")});
  addJob({2, QStringLiteral("O2"), QStringLiteral("1"), QStringLiteral("P-200")});
  addJob({3, QStringLiteral("O3"), QStringLiteral("1"), QStringLiteral("X%1")});
  const auto numbers = [&](const JobQuery& q) {
    QStringList out;
    for (const JobRow& r : readJobRows(*open(), q)) out << QString::number(r.sNum);
    return out.join(QLatin1Char(','));
  };
  JobQuery q;
  // The quote has to match job 1 literally, and % has to be found as a character: as a wildcard it
  // would match all three jobs, not just X%1.
  q.conditions = {{QStringLiteral("OrderNum"), QStringLiteral("="), QStringLiteral("O'1"), {}},
                  {QStringLiteral("PrtNum"), QStringLiteral("contains"), QStringLiteral("%"), {}}};
  q.joinWithOr = true;
  q.sortColumn = QStringLiteral("SNum DESC; DROP TABLE Mark");  // no column: the stored order
  EXPECT_EQ(numbers(q), "1,3");
  q.sortColumn = QStringLiteral("PrtNum");
  // The column is not a known one, so the condition falls away. Had it been kept, OR would have
  // brought in job 2.
  q.conditions.push_back({QStringLiteral("1=1 OR SNum"), QStringLiteral("="), QStringLiteral("2"), {}});  // dropped
  EXPECT_EQ(numbers(q), "1,3");
  storeJobQuery(q);
  // Compared with q as it now stands, so columns, operators, values, the OR and the sorting must
  // all survive being stored.
  EXPECT_EQ(storedJobQuery(), q);
  EXPECT_EQ(numbers(storedJobQuery()), "1,3");
  JobQuery range;
  range.conditions = {{QStringLiteral("SNum"), QStringLiteral("between"), QStringLiteral("2"), QStringLiteral("3")}};
  // The range gives jobs 2 and 3, and the start value then leaves out what comes before 3.
  range.startColumn = QStringLiteral("SNum");
  range.startValue = QStringLiteral("3");
  EXPECT_EQ(numbers(range), "3");
  // The search ignores case: p- finds P-100 and P-200.
  EXPECT_EQ(numbers(JobQuery::productSearch(QStringLiteral("p-"), QString(), false)), "1,2");
  // All rows are still there, so the text after the semicolon in the sort column never ran.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark")).toInt(), 3);
}

}  // namespace
}  // namespace polt
