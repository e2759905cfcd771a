// The work queue's operations on the stored tables: what each writes, the faults they no longer have, a failure at
// every write, and the invariants after a long random run from two workstations.
#include <QRandomGenerator>
#include <set>

#include "polt/queue/WorkQueue.h"
#include "tests/polt/queue/QueueFixture.h"

namespace polt::queue {
namespace {

class WorkQueueTest : public test::QueueTest {};

TEST_F(WorkQueueTest, TheStatusTellsTheNewestProcessOfTheJobAsStored) {
  queueJobs(6);
  // Job 1 finished process 3 and then started 4, so its status comes from 4, which is still
  // running. Job 2 is paused through the last argument.
  addRecord(1, 3, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"), QStringLiteral("2024-01-10 09:00:00"));
  addRecord(1, 4, QStringLiteral("07"), QStringLiteral("2024-01-15 10:30:00"));
  addRecord(2, 3, QStringLiteral("05"), QStringLiteral("2024-01-12 08:00:00"), QStringLiteral("2024-01-12 09:00:00"), true);
  addRecord(3, 2, QStringLiteral("05"), QStringLiteral("2024-01-11 07:05:00"), QStringLiteral("2024-01-11 09:00:00"));
  addRecord(4, 7, QStringLiteral("05"), QStringLiteral("2024-01-11 07:05:00"), QStringLiteral("2024-01-11 09:00:00"));
  // Job 4 finished process 7, but its delivery date outranks the records: the status becomes stage
  // 8 with the delivery's date and user.
  open()->execute(QStringLiteral("UPDATE Mark SET DvrDate = '2024-01-20 16:00:00', DvrUser = '07', DvrNo = 'A11301' WHERE SNum = 4"));
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A11302' WHERE SNum = 1"));
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A11303' WHERE SNum = 5"));
  auto c = open();
  EXPECT_EQ(jobStatus(*c, 1), "4折床加工中：07" + CR + "01/15 10:30" + CR + "出貨單:A11302");
  EXPECT_EQ(jobStatus(*c, 2), "3沖孔暫停_0501/12");
  // A finished process shows its start, 07:05, not its end at 09:00.
  EXPECT_EQ(jobStatus(*c, 3), "2程式完成_05 01/11 07:05");
  EXPECT_EQ(jobStatus(*c, 4), "8出貨01/20：07" + CR + "出貨單:A11301");
  // Without records there is no status, even with a delivery number.
  EXPECT_EQ(jobStatus(*c, 5), "");
  // The leading digit of the status is the stage; a text that does not start with one counts as
  // stage 0.
  EXPECT_EQ(StageOfStatus(jobStatus(*c, 1)), 4);
  EXPECT_EQ(StageOfStatus(QStringLiteral("x")), 0);
  // Six-digit and seven-digit dates both work because month and day are the last four digits. A
  // null date leaves just the slash.
  EXPECT_EQ(rocMonthDay(990305), "03/05");
  EXPECT_EQ(rocMonthDay(1120305), "03/05");
  EXPECT_EQ(rocMonthDay(QVariant()), "/");
}

TEST_F(WorkQueueTest, LinesCarryValuesRunningTotalsPerStageAndTheLowestPointMark) {
  queueJobs(4);
  // Jobs 1 and 2 stand at stage 4, job 3 at stage 5, and job 4 has no record and so stage 0. Their
  // values are 1000, 2000, 3000 and 4000: amount 100 x k times quantity 10.
  for (qint32 k : {1, 2}) addRecord(k, 4, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
  addRecord(3, 5, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
  Points points{};
  // Points are indexed by process and hold a queue position, with 0 for none. Both 7 and 8 point
  // at position 2, and the line can carry only one mark, so the lower process wins.
  points[8] = 2;
  points[7] = 2;
  auto c = open();
  const std::vector<QueueLine> lines = queueLines(*c, readQueue(*c), points);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].value, 1000);
  EXPECT_EQ(lines[1].runningTotal, 3000);  // the second job of stage 4 adds to the first
  EXPECT_EQ(lines[2].runningTotal, 3000);  // stage 5 starts again
  EXPECT_EQ(lines[3].runningTotal, 4000);
  EXPECT_EQ(lines[1].mark, 7);
  EXPECT_EQ(lines[0].mark, 0);
}

TEST_F(WorkQueueTest, MovesPassThePlacesPositionsToTheJobsAndRefuseAtTheEnds) {
  queueJobs(5);
  auto c = open();
  // Job 5 takes position 1 and every job it passes moves down by one.
  EXPECT_EQ(moveJob(*c, 5, Move::Top), MoveOutcome::Moved);
  EXPECT_EQ(queueText(), "5:1 1:2 2:3 3:4 4:5");
  EXPECT_EQ(moveJob(*c, 5, Move::Up), MoveOutcome::AtTop);
  EXPECT_EQ(moveJob(*c, 4, Move::Down), MoveOutcome::AtEnd);
  EXPECT_EQ(moveJob(*c, 4, Move::End), MoveOutcome::AtEnd);
  EXPECT_EQ(moveJob(*c, 1, Move::End), MoveOutcome::Moved);
  EXPECT_EQ(queueText(), "5:1 2:2 3:3 4:4 1:5");
  // Job 9 was never queued, which is told apart from a refusal at either end.
  EXPECT_EQ(moveJob(*c, 9, Move::Up), MoveOutcome::NotQueued);
  // With gaps the values stay the queue's own: no 3 or 5 appears.
  c->execute(QStringLiteral("DELETE FROM Tmp_Mark"));
  for (const auto& [job, position] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 4}, {4, 7}})
    c->execute(QStringLiteral("INSERT INTO Tmp_Mark (SNum, SOp) VALUES (?, ?)"), {job, position});
  // Job 4 takes position 4 from job 3, which gets 7 in return. Only the jobs change places; the
  // set 1, 2, 4, 7 stays.
  EXPECT_EQ(moveJob(*c, 4, Move::Up), MoveOutcome::Moved);
  EXPECT_EQ(queueText(), "1:1 2:2 4:4 3:7");
  // Two jobs sharing a position (an older queue) are numbered afresh by the next move.
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET SOp = 2 WHERE SNum = 4"));
  // The order before the move is 1, 2, 4, 3, with jobs 2 and 4 both at position 2. Job 1 passes
  // job 2, and the result is numbered 1 to 4.
  EXPECT_EQ(moveJob(*c, 1, Move::Down), MoveOutcome::Moved);
  EXPECT_EQ(queueText(), "2:1 1:2 4:3 3:4");
}

TEST_F(WorkQueueTest, ARemovalNumbersTheWholeQueueSoNoTwoJobsShareAPosition) {
  queueJobs(8);
  auto c = open();
  EXPECT_EQ(removeJobs(*c, {3, 4, 5}), (std::vector<qint32>{3, 4, 5}));
  EXPECT_EQ(queueText(), "1:1 2:2 6:3 7:4 8:5");
  // Removal takes jobs off the queue only; all eight remain in Mark.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark")).toInt(), 8);
  // A gap above the removed block (a deletion in the schedule) no longer makes a renumbered row take the
  // position of a row above it.
  c->execute(QStringLiteral("DELETE FROM Tmp_Mark WHERE SNum = 1"));
  // The remaining positions 2 to 5 become 12 to 15, so a renumbering that merely closed the gap at
  // the removed job would not start at 1.
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET SOp = SOp + 10"));
  EXPECT_EQ(queueText(), "2:12 6:13 7:14 8:15");
  removeJobs(*c, {7});
  EXPECT_EQ(queueText(), "2:1 6:2 8:3");
  // Removing the last jobs leaves an empty queue and is not an error.
  removeJobs(*c, {2, 6, 8});
  EXPECT_EQ(queueText(), "");
}

TEST_F(WorkQueueTest, AConfirmationStampsEachQueuedJobOnceWithOneMoment) {
  queueJobs(5);
  auto c = open();
  const QDateTime at = clock->now();
  // The returned list holds the jobs really stamped. They also leave the queue, and the others
  // close up.
  EXPECT_EQ(confirmShipment(*c, {2, 3}, at), (std::vector<qint32>{2, 3}));
  EXPECT_EQ(queueText(), "1:1 4:2 5:3");
  EXPECT_EQ(c->query(QStringLiteral("SELECT SNum, DvrMDate FROM Mark WHERE DvrMDate IS NOT NULL ORDER BY SNum")).rows().size(), 2u);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT DvrMDate FROM Mark WHERE SNum = 3")).toString(), "2024-01-15 10:30:00");
  // Another workstation's grid still shows job 3: confirming it again does not restamp it.
  EXPECT_TRUE(confirmShipment(*c, {3}, at.addDays(1)).empty());
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT DvrMDate FROM Mark WHERE SNum = 3")).toString(), "2024-01-15 10:30:00");
}

TEST_F(WorkQueueTest, TheSortTakesEachStageFromTheJobsOwnRecordsAndNumbersOneToN) {
  queueJobs(5);
  auto c = open();
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET SOp = SOp * 3"));  // gaps
  // Job 4 gets the due date 1130306, later than all others. The quote and the line break in its
  // text must survive being copied out and back by the sort.
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = 1130310 - SNum, PrtNum = 'O''Neil' || CHAR(13) || '支架' WHERE SNum = 4"));
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = 1130301 WHERE SNum IN (1, 2)"));
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET CusName = '乙' WHERE SNum = 1"));
  addRecord(5, 3, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
  addRecord(3, 6, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"), QStringLiteral("2024-01-10 09:00:00"));
  // Stages sort downwards: job 3 with 6, job 5 with 3, then the jobs without records. Among those,
  // 1 and 2 are due before 4, and the customer decides between 1 and 2.
  const std::vector<SortedJob> preview = sortedCopy(*c, {SortKey::Stage, SortKey::DueDate, SortKey::Customer});
  std::vector<qint32> order;
  for (const SortedJob& s : preview) order.push_back(s.job.sNum);
  EXPECT_EQ(order, (std::vector<qint32>{3, 5, 1, 2, 4}));  // 乙 sorts before 甲乙
  EXPECT_EQ(preview[0].job.sOp.toInt(), 9);  // the preview shows the old positions
  EXPECT_EQ(preview[0].stage, 6);
  // The preview fills Tmp_Mark2 only; Tmp_Mark keeps its positions until saveSortedQueue.
  EXPECT_EQ(queueText(), "1:3 2:6 3:9 4:12 5:15");  // nothing saved yet
  // A record added after the preview counts when the order is saved.
  addRecord(4, 7, QStringLiteral("05"), QStringLiteral("2024-01-11 08:00:00"));
  // Job 4 has reached stage 7 since the preview and now comes first, so saving must work the
  // stages out again rather than reuse the previewed order.
  EXPECT_EQ(saveSortedQueue(*c, {SortKey::Stage, SortKey::DueDate, SortKey::Customer}), 5);
  EXPECT_EQ(queueText(), "4:1 3:2 5:3 1:4 2:5");
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT PrtNum FROM Tmp_Mark WHERE SNum = 4")).toString(), "O'Neil" + CR + "支架");
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Tmp_Mark2")).toInt(), 5);
  // By due date alone, jobs 1 and 2 (1130301) lead, 3 and 5 (1130305, the fixture's date) follow,
  // and 4 (1130306) is last. Stages no longer matter.
  saveSortedQueue(*c, {SortKey::DueDate});
  EXPECT_EQ(queueText(), "1:1 2:2 3:3 5:4 4:5");
}

// Earlier builds queued a job without a due date or planned start with an empty text in those columns: the sort
// takes it as a job without them, as it takes one whose columns are empty.
TEST_F(WorkQueueTest, AQueueRowWithAnEmptyTextForItsDatesIsSortedAsOneWithoutDates) {
  queueJobs(3);
  auto c = open();
  // SQLite sorts NULL before numbers and text after them. An empty text taken as it stands would
  // put job 2 behind the dated job 1 instead of in front.
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = '', PlanStart = '' WHERE SNum = 2"));
  c->execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = NULL, PlanStart = NULL WHERE SNum = 3"));
  const std::vector<SortedJob> preview = sortedCopy(*c, {SortKey::DueDate});
  ASSERT_EQ(preview.size(), 3u);
  EXPECT_EQ(preview[0].job.sNum, 2);
  EXPECT_TRUE(preview[0].job.orderDate.isNull());
  EXPECT_TRUE(preview[0].job.planStart.isNull());
  // Lists the storage types by job number: job 1 keeps integers, and job 2's empty texts have
  // become real NULLs in the copy, just like job 3's.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT group_concat(typeof(OrderDate) || typeof(PlanStart), ',') FROM "
                                     "(SELECT * FROM Tmp_Mark2 ORDER BY SNum)")).toString(),
            "integerinteger,nullnull,nullnull");
  EXPECT_EQ(saveSortedQueue(*c, {SortKey::DueDate}), 3);
  EXPECT_EQ(queueText(), "2:1 3:2 1:3");
}

// The terms are pieces of an ORDER BY clause, so a caption is looked up in a fixed list and never
// passed through. A caption outside it gives an empty term, which adds no sort key.
TEST_F(WorkQueueTest, SortKeysComeFromTheirListOnly) {
  EXPECT_EQ(SortKeyTerm(QStringLiteral("加工狀況")), "WorkMone DESC");
  EXPECT_EQ(SortKeyTerm(QStringLiteral("交貨日期")), "OrderDate");
  EXPECT_EQ(SortKeyTerm(QStringLiteral("客戶")), "CusName");
  EXPECT_EQ(SortKeyTerm(QStringLiteral("(無)")), "");
  EXPECT_EQ(SortKeyTerm(QStringLiteral("CusName; DROP TABLE Mark")), "");
  // A column name is not a caption, so even a real column is not accepted here.
  EXPECT_FALSE(sortKeyOfCaption(QStringLiteral("SNum")));
}

TEST_F(WorkQueueTest, DueDateAndQuantityChangeTheQueueRowAndTheJobTogether) {
  queueJobs(2);
  auto c = open();
  // An absent value means "leave as it is": job 2 gets a new date only, job 1 a new quantity only.
  // The checks below read both Mark and Tmp_Mark, since the two must not drift apart.
  changeDueAndQuantity(*c, 2, 1120305, std::nullopt);
  changeDueAndQuantity(*c, 1, std::nullopt, 12.5);
  const auto two = readDueAndQuantity(*c, 2);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->orderDate, 1120305);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT OrderDate FROM Mark WHERE SNum = 2")).toInt(), 1120305);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT MarkQ FROM Mark WHERE SNum = 1")).toDouble(), 12.5);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT MarkQ FROM Tmp_Mark WHERE SNum = 1")).toDouble(), 12.5);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT OrderDate FROM Mark WHERE SNum = 1")).toInt(), 1130305);
  // Job 7 is not queued, which gives an empty result rather than zeros.
  EXPECT_FALSE(readDueAndQuantity(*c, 7));
}

TEST_F(WorkQueueTest, AutomaticPointsServeTheFirstRunOfEachStage) {
  // Builds a line from a position, a stage and a ready-made running total. Stage 0 becomes an
  // empty status, as for a job without records.
  const auto line = [](int position, int stage, double total) {
    QueueLine l;
    l.job.sOp = position;
    l.status = stage == 0 ? QString() : QString::number(stage) + QStringLiteral("x");
    l.runningTotal = total;
    return l;
  };
  // Stage-0 run with totals 40,000 .. 150,000 against 100,000: the third row; a stage-3 run within the quota: its
  // last row; a later stage-3 run and stage 8: none.
  const std::vector<QueueLine> lines = {line(1, 8, 10), line(2, 3, 10),     line(3, 3, 20),     line(4, 0, 40000),
                                        line(5, 0, 90000), line(6, 0, 130000), line(7, 0, 150000), line(8, 3, 999999)};
  const Points p = automaticPoints(lines, 100000);
  // The point belongs to the process after the stage: the stage-0 run sets process 1, and the
  // stage-3 run sets process 4. In the first, 130,000 at position 6 is the first total beyond
  // 100,000.
  EXPECT_EQ(p[1], 6);
  // Totals 10 and 20 stay below the quota, so the run's last row, position 3, is taken. The row at
  // position 8 is also at stage 3 but starts a second run and changes nothing.
  EXPECT_EQ(p[4], 3);
  for (int process : {2, 3, 5, 6, 7, 8}) EXPECT_EQ(p[size_t(process)], 0) << process;
  // The last row of the grid closes its run.
  EXPECT_EQ(automaticPoints({line(1, 3, 10)}, 100000)[4], 1);
  EXPECT_EQ(automaticPoints({}, 100000), Points{});
}

TEST_F(WorkQueueTest, PointsAreStoredInTheMarkedRowAndReadBack) {
  queueJobs(3);
  auto c = open();
  setPoint(*c, 8, 3);
  setPoint(*c, 1, 2);
  // The columns run against the process numbers: process 8 is stored in A1 and process 1 in A8.
  // Code that reads Umwork directly must keep to this order.
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT A1 FROM Umwork WHERE A = '勿刪'")).toInt(), 3);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT A8 FROM Umwork WHERE A = '勿刪'")).toInt(), 2);
  EXPECT_EQ(readPoints(*c)[8], 3);
  // Process numbers end at 8; a 9 is refused before it could name a column.
  EXPECT_THROW(setPoint(*c, 9, 1), std::invalid_argument);
  addRecord(1, 2, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
  const Points stored = storeAutomaticPoints(*c, 100000);
  // Job 1 is now at stage 2, so process 3 gets its position. Jobs 2 and 3 form the stage-0 run
  // with a total of 5,000, within the quota, so process 1 gets the last row, 3.
  EXPECT_EQ(stored[3], 1);
  EXPECT_EQ(stored[1], 3);
  EXPECT_EQ(readPoints(*c), stored);
}

TEST_F(WorkQueueTest, ThePlanWeekStartsOnSundayWithTheWeekOfTheFirstOfJanuary) {
  EXPECT_EQ(planWeek(QDate(2024, 1, 1)), 1);   // a Monday
  EXPECT_EQ(planWeek(QDate(2024, 1, 6)), 1);   // Saturday
  EXPECT_EQ(planWeek(QDate(2024, 1, 7)), 2);   // Sunday
  EXPECT_EQ(planWeek(QDate(2023, 1, 1)), 1);   // a Sunday
  EXPECT_EQ(planWeek(QDate(2023, 1, 8)), 2);
  auto c = open();
  // A week without a row in U_Week has the quota 0.
  EXPECT_EQ(dayQuota(*c, QDate(2024, 1, 15)), 0);
  // The year is stored as 113, which is 2024 - 1911. 15 January falls in week 3, which runs from
  // Sunday the 14th to Saturday the 20th.
  c->execute(QStringLiteral("INSERT INTO U_Week (Yearm, Weekm, DayQu) VALUES (113, 3, 85000)"));
  EXPECT_EQ(dayQuota(*c, QDate(2024, 1, 15)), 85000);
}

TEST_F(WorkQueueTest, DeliveriesStampOnlyUndeliveredJobsAndAllNotesTogether) {
  queueJobs(4);
  auto c = open();
  numberDeliveries(*c, {1, 2}, QStringLiteral("A113'01"));
  numberDeliveries(*c, {3}, QStringLiteral("A11302"));
  // Job 4 shares the delivery number of jobs 1 and 2 but was delivered earlier by user 09.
  // Stamping that number again must pass over it.
  c->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'A113''01', DvrDate = '2024-01-02 08:00:00', DvrUser = '09' WHERE SNum = 4"));
  const std::vector<OpenDelivery> open1 = openDeliveries(*c);
  ASSERT_EQ(open1.size(), 3u);
  EXPECT_EQ(open1[0].dvrNo, "A113'01");
  // The result counts jobs, not delivery numbers: two from the first and one from the second. The
  // quote in the number must not disturb the query.
  EXPECT_EQ(stampDeliveries(*c, {QStringLiteral("A113'01"), QStringLiteral("A11302")}, QStringLiteral("05"), clock->now()), 3);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT DvrUser || DvrDate FROM Mark WHERE SNum = 4")).toString(), "092024-01-02 08:00:00");
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT DvrUser || DvrDate FROM Mark WHERE SNum = 2")).toString(), "052024-01-15 10:30:00");
  EXPECT_TRUE(openDeliveries(*c).empty());
}

TEST_F(WorkQueueTest, TheDeliveryLineOfAStatusIsSetWithoutDroppingTheStatusLines) {
  const QString running = "4折床加工中：07" + CR + "01/15 10:30";
  EXPECT_EQ(statusWithDeliveryNumber(running, QStringLiteral("A1")), running + CR + "出貨單:A1");
  // An existing delivery line is replaced, not followed by a second one.
  EXPECT_EQ(statusWithDeliveryNumber(running + CR + "出貨單:A0", QStringLiteral("A1")), running + CR + "出貨單:A1");
  // With no status before it, the delivery line stands alone, without a leading line break.
  EXPECT_EQ(statusWithDeliveryNumber(QString(), QStringLiteral("A1")), "出貨單:A1");
  EXPECT_EQ(deliveryNumberOfStatus(running + CR + "出貨單:A0"), "A0");
  EXPECT_EQ(deliveryNumberOfStatus(running), "");
}

TEST_F(WorkQueueTest, AnnouncementsAndCustomersKeepTheirTextsAsTyped) {
  auto c = open();
  std::array<QString, 11> texts;
  texts[0] = QStringLiteral("明天'停電'");
  texts[10] = QStringLiteral("，。");
  saveAnnouncements(*c, texts);
  const auto read = readAnnouncements(*c);
  EXPECT_EQ(read[0].value_or(QString()), texts[0]);
  // The fallback "null" would show up if the column were NULL, so this proves that an unset text
  // is stored as an empty one.
  EXPECT_EQ(read[1].value_or(QStringLiteral("null")), "");
  c->executeScript(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('C01', 'AB工業'), ('C02', 'AB電子'), "
                                  "('D01', 'CD'), ('D02', NULL), ('D03', '')"));
  // Customers whose name is NULL or empty are left out. The second argument narrows by customer
  // number, the third by name.
  EXPECT_EQ(customerNames(*c), (QStringList{"AB工業", "AB電子", "CD"}));
  EXPECT_EQ(customerNames(*c, {}, QStringLiteral("AB")), (QStringList{"AB工業", "AB電子"}));
  EXPECT_EQ(customerNames(*c, QStringLiteral("D0")), (QStringList{"CD"}));
  EXPECT_TRUE(customerNames(*c, {}, QStringLiteral("x'y")).isEmpty());
}

TEST_F(WorkQueueTest, AFailureAtAnyWriteOfAnOperationLeavesEverythingAsItWas) {
  queueJobs(6);
  addRecord(2, 3, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'N1' WHERE SNum IN (1, 2)"));
  // The order matters: failEveryWrite lets each action succeed once at the end, so later entries
  // work on what earlier ones left. "deliver" relies on the N2 given out by "number".
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"top", [&] { moveJob(*open(), 5, Move::Top); }},
      {"end", [&] { moveJob(*open(), 1, Move::End); }},
      {"remove", [&] { removeJobs(*open(), {2, 3}); }},
      {"confirm", [&] { confirmShipment(*open(), {1, 4}, clock->now()); }},
      {"sort", [&] { saveSortedQueue(*open(), {SortKey::Stage, SortKey::DueDate}); }},
      {"preview", [&] { sortedCopy(*open(), {SortKey::Customer}); }},
      {"due", [&] { changeDueAndQuantity(*open(), 3, 1130401, 7.0); }},
      {"points", [&] { storeAutomaticPoints(*open(), 1000); }},
      {"number", [&] { numberDeliveries(*open(), {3, 4}, QStringLiteral("N2")); }},
      {"deliver", [&] { stampDeliveries(*open(), {QStringLiteral("N1"), QStringLiteral("N2")}, QStringLiteral("05"), clock->now()); }},
      {"announce", [&] { saveAnnouncements(*open(), {QStringLiteral("a"), QStringLiteral("b")}); }},
  };
  for (const auto& [name, action] : operations) {
    SCOPED_TRACE(name);
    // An operation that wrote nothing would pass without testing anything, so at least one write
    // is required.
    EXPECT_GT(failEveryWrite(action), 0);
  }
}

// Two workstations, each with its own connection and an out-of-date view of the queue, run a few thousand moves,
// removals, sorts, due-date changes, confirmations and hand-overs. After every step the positions are distinct and
// run 1 to n, every queued job is a job of Mark queued once, and after a sort by stage the stages never rise.
TEST_F(WorkQueueTest, TheQueueInvariantsHoldThroughARandomRunFromTwoWorkstations) {
  queueJobs(12);
  auto a = open();
  auto b = open();
  // The fixed seed makes every run draw the same numbers, so the step named in a failure can be
  // reached again.
  QRandomGenerator random(20240115);
  // Jobs 1 to 12 come from queueJobs; new ones must not reuse their numbers.
  qint32 nextJob = 13;
  int sortedChecks = 0;
  for (int step = 0; step < 3000; ++step) {
    db::Connection& c = random.bounded(2) == 0 ? *a : *b;
    const std::vector<QueuedJob> view = readQueue(c);
    const qint32 someJob = view.empty() ? nextJob : view[random.bounded(int(view.size()))].sNum;
    // The draw is 0 to 8, and both 7 and 8 fall to the default, so adding a job is twice as likely
    // as any other single case.
    switch (random.bounded(9)) {
      case 0: moveJob(c, someJob, Move(random.bounded(4))); break;
      case 1: moveJob(c, someJob, Move::Up); break;
      // someJob + 1 may not be queued or may not exist, which removeJobs has to bear. The size
      // limit keeps the queue from running dry.
      case 2: if (view.size() > 6) removeJobs(c, {someJob, someJob + 1}); break;
      case 3: if (view.size() > 6) confirmShipment(c, {someJob}, clock->now()); break;
      case 4: {
        saveSortedQueue(c, {SortKey::Stage, SortKey::DueDate});
        // Starts above the highest stage, 8, so the first job always passes.
        int previous = 9;
        for (const QueuedJob& j : readQueue(c)) {
          const int stage = StageOfStatus(jobStatus(c, j.sNum));
          EXPECT_LE(stage, previous) << "step " << step;
          previous = stage;
        }
        ++sortedChecks;
        break;
      }
      case 5: changeDueAndQuantity(c, someJob, 1130300 + qint32(random.bounded(28)) + 1, std::nullopt); break;
      case 6: addRecord(someJob, 1 + random.bounded(8), QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00")); break;
      default: {
        if (view.size() >= 40) break;  // a queue of a working day's size
        Job j{nextJob++};
        // The job goes into Mark before it is queued; otherwise the join below would find a queue
        // row without a job.
        addJob(j, true);
        QueuedJob q;
        q.sNum = j.sNum;
        q.markQ = 1;
        appendToQueue(c, {q});
      }
    }
    // The left join keeps a queue row whose job is missing from Mark and shows it as a NULL in the
    // third column.
    const auto rows = a->query(QStringLiteral("SELECT t.SOp, t.SNum, m.SNum FROM Tmp_Mark t LEFT JOIN Mark m ON m.SNum = t.SNum ORDER BY t.SOp")).rows();
    std::set<qint32> jobs;
    for (size_t k = 0; k < rows.size(); ++k) {
      // Comparing each position in order with k + 1 catches duplicates and gaps alike: positions
      // 1, 2, 2 fail at the third row.
      ASSERT_EQ(rows[k][0].toLongLong(), qint64(k + 1)) << "step " << step;
      ASSERT_FALSE(rows[k][2].isNull()) << "step " << step;
      ASSERT_TRUE(jobs.insert(rows[k][1].toInt()).second) << "step " << step;
    }
  }
  // About a ninth of the 3000 steps should sort, some 330. The limit guards against a change of
  // the cases that would leave the stage order hardly checked.
  EXPECT_GT(sortedChecks, 100);
}

}  // namespace
}  // namespace polt::queue
