// The shop-floor terminal's logic: the list of one process, the row states, the worker's output, the four work
// operations (also from two terminals at once) and the announcement ticker.
#include "polt/scheduling/ShopFloor.h"
#include "polt/scheduling/Ticker.h"
#include "platform/text/Numbers.h"
#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt {
namespace {


class ShopFloorTest : public test::SchedulingTest {
 protected:
  // HTime, MarkQ, Pause and whether EDate is set, of every record, by worker.
  QString records() {
    QStringList out;
    for (const db::Recordset rs_ = open()->query(QStringLiteral("SELECT Worker, HTime, MarkQ, Pause, EDate, SDate FROM Mark_son "
                                                      "ORDER BY rowid")); const auto& r : rs_.rows())
      out << QStringLiteral("%1 %2s %3 %4 %5-%6")
                 .arg(r[0].toString(), r[1].toString(), r[2].toString(),
                      r[3].toInt() ? QStringLiteral("paused") : QStringLiteral("-"), r[5].toString().mid(11, 5),
                      r[4].toString().mid(11, 5));
    return out.join(QStringLiteral(" | "));
  }
};

TEST_F(ShopFloorTest, PausesAndResumesCountOnlyTheWorkedSegments) {
  addJob({1, QStringLiteral("O1"), QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("品"), 30});
  auto c = open();
  const QString w = QStringLiteral("AB");
  EXPECT_EQ(startWork(*c, 1, 3, w, at(5, 8)), StartOutcome::Started);
  stopWork(*c, 1, 3, w, at(5, 9), 10, false);
  EXPECT_EQ(startWork(*c, 1, 3, w, at(5, 10)), StartOutcome::Resumed);
  stopWork(*c, 1, 3, w, at(5, 10, 30), 5, false);
  EXPECT_EQ(startWork(*c, 1, 3, w, at(5, 11)), StartOutcome::Resumed);
  stopWork(*c, 1, 3, w, at(5, 11, 15), 15, true);
  EXPECT_EQ(records(), "AB 6300s 30 - 11:00-11:15");
}

TEST_F(ShopFloorTest, AFinishOrPauseOfAPausedRecordAddsNoPausedTime) {
  addJob({1});
  auto c = open();
  startWork(*c, 1, 3, QStringLiteral("AB"), at(5, 8));
  stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 9), 2, false);
  stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 12), 3, false);
  EXPECT_EQ(records(), "AB 3600s 5 paused 08:00-09:00");
  stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 14), 5, true);
  EXPECT_EQ(records(), "AB 3600s 10 - 08:00-09:00");
}

TEST_F(ShopFloorTest, AWorkerStartingAgainGetsOneOpenRecordAndItsFinishCountsOnce) {
  addJob({1});
  auto c = open();
  startWork(*c, 1, 3, QStringLiteral("AB"), at(5, 8));
  stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 9), 4, true);
  EXPECT_EQ(startWork(*c, 1, 3, QStringLiteral("AB"), at(5, 10)), StartOutcome::Started);
  EXPECT_EQ(startWork(*c, 1, 3, QStringLiteral("AB"), at(5, 10, 5)), StartOutcome::AlreadyRunning);
  stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 10, 30), 6, true);
  EXPECT_EQ(records(), "AB 3600s 4 - 08:00-09:00 | AB 1800s 6 - 10:00-10:30");
  EXPECT_THROW(stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 11), 1, true), NoStartedRecord);
  EXPECT_THROW(stopWork(*c, 1, 4, QStringLiteral("AB"), at(5, 11), 1, false), NoStartedRecord);
  EXPECT_EQ(records(), "AB 3600s 4 - 08:00-09:00 | AB 1800s 6 - 10:00-10:30");
}

TEST_F(ShopFloorTest, TwoTerminalsOnOneJobCountEveryIntervalOnce) {
  addJob({1, QStringLiteral("O1"), QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("品"), 20});
  auto a = open();  // the terminal at one machine
  auto b = open();  // the terminal at another
  const QString ab = QStringLiteral("AB"), cd = QStringLiteral("CD");
  startWork(*a, 1, 5, ab, at(5, 8));
  startWork(*b, 1, 5, cd, at(5, 8, 30));
  stopWork(*a, 1, 5, ab, at(5, 9), 5, false);
  // AB goes on at the other terminal, then the first one (whose grid still shows the pause) is pressed again.
  EXPECT_EQ(startWork(*b, 1, 5, ab, at(5, 9, 10)), StartOutcome::Resumed);
  EXPECT_EQ(startWork(*a, 1, 5, ab, at(5, 9, 15)), StartOutcome::AlreadyRunning);
  stopWork(*b, 1, 5, cd, at(5, 10, 30), 5, false);
  // AB completes the job with two workers listed: CD's paused record is finished with its pause's figures.
  stopWork(*a, 1, 5, ab, at(5, 11, 10), 10, true, true);
  EXPECT_EQ(records(), "AB 10800s 15 - 09:10-11:10 | CD 7200s 5 - 08:30-10:30");
  EXPECT_THROW(stopWork(*b, 1, 5, cd, at(5, 11, 20), 5, true), NoStartedRecord);
  EXPECT_EQ(records(), "AB 10800s 15 - 09:10-11:10 | CD 7200s 5 - 08:30-10:30");
}

// Each terminal's figure of what is open dates from its last list; the write decides on what is stored.
TEST_F(ShopFloorTest, PiecesReportedFromTwoTerminalsNeverPassTheJobsQuantity) {
  addJob({1, QStringLiteral("O1"), QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("品"), 2,
          QStringLiteral("11111111"), 500});
  auto a = open();
  auto b = open();
  startWork(*a, 1, 3, QStringLiteral("AB"), at(5, 8));
  startWork(*b, 1, 3, QStringLiteral("CD"), at(5, 8));
  stopWork(*b, 1, 3, QStringLiteral("CD"), at(5, 9), 1, false);
  // AB's terminal still shows 2 open: a pause of 1 would leave nothing open, so it is refused and writes nothing.
  const QString paused = records();
  EXPECT_THROW(stopWork(*a, 1, 3, QStringLiteral("AB"), at(5, 10), 1, false), PauseNotBelowOpen);
  EXPECT_THROW(stopWork(*a, 1, 3, QStringLiteral("AB"), at(5, 10), 1.5, false), PauseNotBelowOpen);
  EXPECT_EQ(records(), paused);
  stopWork(*a, 1, 3, QStringLiteral("AB"), at(5, 10), 0.5, false);
  startWork(*a, 1, 3, QStringLiteral("AB"), at(5, 11));
  // A finish of the 2 AB's terminal proposed takes the half piece left.
  stopWork(*a, 1, 3, QStringLiteral("AB"), at(5, 12), 2, true);
  EXPECT_EQ(records(), "AB 10800s 1 - 11:00-12:00 | CD 3600s 1 - 08:00-09:00");
  const double credited = workerCredit(*a, QStringLiteral("AB"), at(5, 0).date(), at(5, 0).date()).amount() +
                          workerCredit(*a, QStringLiteral("CD"), at(5, 0).date(), at(5, 0).date()).amount();
  EXPECT_EQ(credited, 1000);
}

TEST_F(ShopFloorTest, AFinishThatCompletesTheJobStopsTheOthersStillOnIt) {
  addJob({1, QStringLiteral("O1"), QStringLiteral("1"), QStringLiteral("P1"), QStringLiteral("品"), 20});
  auto a = open();
  auto b = open();
  startWork(*a, 1, 5, QStringLiteral("AB"), at(5, 8));
  // CD joins at another terminal after this one listed the job: this terminal saw AB alone on it.
  startWork(*b, 1, 5, QStringLiteral("CD"), at(5, 9));
  // A pause leaves the job open and CD on it.
  EXPECT_TRUE(stopWork(*a, 1, 5, QStringLiteral("AB"), at(5, 9, 30), 5, false).isEmpty());
  startWork(*a, 1, 5, QStringLiteral("AB"), at(5, 9, 40));
  EXPECT_EQ(stopWork(*a, 1, 5, QStringLiteral("AB"), at(5, 10), 15, true), QStringList{QStringLiteral("CD")});
  EXPECT_EQ(records(), "AB 6600s 20 - 09:40-10:00 | CD 3600s 0 - 09:00-10:00");
  // CD's terminal still shows him on it: his finish or pause is told the process is done, and writes nothing.
  for (bool finish : {true, false})
    EXPECT_THROW(stopWork(*b, 1, 5, QStringLiteral("CD"), at(5, 10, 30), 5, finish), ProcessFinished);
  EXPECT_EQ(records(), "AB 6600s 20 - 09:40-10:00 | CD 3600s 0 - 09:00-10:00");
}

TEST_F(ShopFloorTest, AFailureAtAnyWriteOfAWorkOperationLeavesTheRecordsAsTheyWere) {
  addJob({1});
  addRecord(1, 3, QStringLiteral("CD"), stored(at(5, 7)), stored(at(5, 7, 30)), true, 2, 1800);
  EXPECT_EQ(failEachWriteInTurn([&] { startWork(*open(), 1, 3, QStringLiteral("AB"), at(5, 8)); }), 1);
  EXPECT_EQ(failEachWriteInTurn([&] { stopWork(*open(), 1, 3, QStringLiteral("AB"), at(5, 9), 1, false); }), 1);
  EXPECT_EQ(failEachWriteInTurn([&] { startWork(*open(), 1, 3, QStringLiteral("AB"), at(5, 10)); }), 1);
  EXPECT_EQ(failEachWriteInTurn([&] { stopWork(*open(), 1, 3, QStringLiteral("AB"), at(5, 11), 7, true, true); }), 2);
  EXPECT_EQ(records(), "CD 1800s 2 - 07:00-07:30 | AB 7200s 8 - 10:00-11:00");
}

// Pieces beyond the largest figure a file holds (308 nines) on a job without a quantity to cap them are refused
// whether the worker pauses or finishes, so that no two reports add up to an infinite MarkQ: the record keeps its
// figures and stays open.
TEST_F(ShopFloorTest, PiecesBeyondTheLargestFigureAreRefusedAndTheRecordKeepsItsFigures) {
  addJob({1});
  auto c = open();
  c->execute(QStringLiteral("UPDATE Mark SET MarkQ = NULL"));
  startWork(*c, 1, 3, QStringLiteral("AB"), at(5, 8));
  const double pieces = ::text::readNumber(QString(308, QLatin1Char('9')));
  for (bool finish : {false, true}) {
    SCOPED_TRACE(finish);
    try {
      stopWork(*c, 1, 3, QStringLiteral("AB"), at(5, 9), pieces, finish);
      ADD_FAILURE() << "reported";
    } catch (const db::Error& e) {
      EXPECT_EQ(e.description(), QStringLiteral("數值「1E+308」超出可存入的範圍，未能寫入資料庫。"));
    }
    EXPECT_EQ(records(), "AB 0s 0 - 08:00-");
  }
}

TEST_F(ShopFloorTest, AProcessListShowsTheJobsWaitingThereWithTheirProgress) {
  // Queue: 1 through 3 and 4; 2 skips 4; 3 done in 4 already; 4 not past process 3; 5 half done in 4.
  const auto job = [](qint32 n, const QString& flow, double q, double amount) {
    Job j{n, QStringLiteral("O%1").arg(n), QStringLiteral("1"), QStringLiteral("P%1").arg(n), QStringLiteral("品")};
    j.flow = flow;
    j.quantity = q;
    j.amount = amount;
    return j;
  };
  const Job jobs[] = {job(1, "00110000", 2, 1000), job(2, "00100000", 2, 500), job(3, "00110000", 30, 1),
                      job(4, "00110000", 2, 7), job(5, "00110000", 30, 10)};
  for (const Job& j : jobs) {
    addJob(j, true);
    addQueueRow(j, j.sNum);
  }
  for (qint32 n : {1, 3, 5}) addRecord(n, 3, QStringLiteral("EF"), stored(at(2, 8)), stored(at(2, 9)), false, 30);
  addRecord(4, 3, QStringLiteral("EF"), stored(at(2, 8)));                                      // still running
  addRecord(4, 3, QStringLiteral("GH"), stored(at(2, 8)), stored(at(2, 9)), false, 2);         // finished, not first
  addRecord(3, 4, QStringLiteral("AB"), stored(at(3, 8)), stored(at(3, 9)), false, 10);
  addRecord(3, 4, QStringLiteral("CD"), stored(at(3, 8)), stored(at(3, 9)), false, 20);
  addRecord(5, 4, QStringLiteral("AB"), stored(at(3, 8)), stored(at(3, 9)), true, 10);
  addRecord(5, 4, QStringLiteral("CD"), stored(at(3, 10)), QString(), false, 5);
  addRecord(5, 4, QStringLiteral("EF"), stored(at(3, 10, 5)), QString(), false, 0);
  open()->execute(QStringLiteral("UPDATE Umwork SET A5 = 1"));  // the point of process 4
  addReport(QStringLiteral("R1"), QStringLiteral("x"), QStringLiteral("P5"), QStringLiteral("00000010000"));

  WorkList list = listWorkQueue(*open(), 4, QStringLiteral("AB"));
  ASSERT_EQ(list.rows.size(), 2u);
  const WorkRow& first = list.rows[0];
  EXPECT_EQ(first.sNum, 1);
  EXPECT_EQ(first.cells[3], "0" + CR + "2");
  EXPECT_TRUE(first.withinPoint);
  EXPECT_FALSE(first.productAbnormal);
  const WorkRow& fifth = list.rows[1];
  EXPECT_EQ(fifth.cells[0], "5");
  EXPECT_EQ(fifth.cells[3], "15" + CR + "30");
  EXPECT_EQ(fifth.cells[7], "01/03" + CR + "08:00");  // AB's own record, paused
  EXPECT_EQ(fifth.cells[8], "01/03" + CR + "09:00");
  EXPECT_EQ(fifth.cells[9], "ABCD" + CR + "EF");
  EXPECT_TRUE(fifth.paused);
  EXPECT_FALSE(fifth.withinPoint);
  EXPECT_TRUE(fifth.productAbnormal);
  EXPECT_TRUE(list.lastPaused);
  EXPECT_EQ(list.captionTail, "  (尚有 2.0 件工程，金額：2,300 未完成)");

  // Every queued job: quantities alone, no progress columns, the abnormal product red.
  list = listWorkQueue(*open(), 0, QString());
  ASSERT_EQ(list.rows.size(), 5u);
  EXPECT_EQ(list.rows[2].cells[3], "30");
  EXPECT_EQ(list.rows[2].cells[7], QString());
  EXPECT_EQ(list.rows[4].cells[4], "03/05");
  EXPECT_TRUE(list.rows[4].productAbnormal);
}

TEST(RowWorkStateTest, TellsWhatTheControlHolderMayDoOnARow) {
  const QString t = QStringLiteral("01/05") + CR + QStringLiteral("08:00");
  struct Case {
    bool paused;
    QString start, end, workers, quantity;
    int state;
  };
  const Case cases[] = {
      {true, t, t, "AB", "5" + CR + "10", 3},    {false, "", "", "", "0" + CR + "10", 1},
      {false, t, "", "CDAB", "0" + CR + "10", 2}, {false, t, "", "CD", "0" + CR + "10", 1},
      {false, t, t, "CD", "5" + CR + "10", 3},    {false, t, t, "AB", "5" + CR + "10", 0},
      {false, t, t, "CD", "10", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RowWorkState(c.paused, c.start, c.end, c.workers, c.quantity, QStringLiteral("AB")), c.state)
        << c.workers.toStdString() << " " << c.start.isEmpty() << c.end.isEmpty();
  EXPECT_EQ(SplitWorkerList(QStringLiteral("AB") + CR + QStringLiteral("CDEF")), "ABCD" + CR + "EF");
  EXPECT_EQ(SplitWorkerList(QStringLiteral("ABCD")), "ABCD");
  EXPECT_EQ(monthDay(QVariant()), "/");
  EXPECT_EQ(monthDay(950307), "03/07");
  EXPECT_EQ(monthDay(1000307), "03/07");
}

TEST_F(ShopFloorTest, TheWorkersOutputCountsRecordsThatStoppedThisMonthAndToday) {
  addUser(QStringLiteral("AB"), QStringLiteral("甲"), QString(), 0);
  open()->execute(QStringLiteral("UPDATE CUser SET Amount = 5000 WHERE ID = 'AB'"));
  addJob({1});  // amount 100 a piece
  addRecord(1, 3, QStringLiteral("AB"), stored(at(15, 8)), stored(at(15, 9)), false, 2);
  addRecord(1, 4, QStringLiteral("AB"), stored(at(2, 8)), stored(at(2, 9)), true, 3);
  addRecord(1, 5, QStringLiteral("AB"), stored(at(31, 8)), stored(at(31, 17)), false, 4);
  addRecord(1, 6, QStringLiteral("AB"), stored(at(15, 8)));  // running: nowhere
  open()->execute(QStringLiteral("INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, MarkQ) "
                                 "VALUES (1, 7, 'AB', '2023-12-31 08:00:00', '2023-12-31 23:59:59', 50)"));
  const WorkerOutput o = workerOutput(*open(), QStringLiteral("AB"), at(15, 10, 30));
  EXPECT_EQ(o.month, 900);
  EXPECT_EQ(o.today, 200);
  EXPECT_EQ(o.target, 5000);
  EXPECT_EQ(workerOutputText(o), "900 / 5,000  -4,100 D:200");
  EXPECT_EQ(workerOutputText({}), "0 / 0  0 D:0");
}

TEST(TickerTest, ScrollsTheFilledSlotsBetweenFullWidthBlanks) {
  Ticker t;
  QStringList slots(11);
  slots[1] = QStringLiteral("停電");
  slots[4] = QStringLiteral("盤點。");
  slots[10] = QStringLiteral("※※");
  t.load(slots, QDateTime(QDate(2024, 1, 5), QTime(8, 0, 40)));
  const QString pad(23, QChar(0x3000));
  EXPECT_EQ(t.TickerText, pad + "【公告二】停電。【公告五】盤點。。＃" + pad);
  EXPECT_EQ(t.TickerLen, 18 + 23);
  EXPECT_EQ(t.tick(), pad);
  EXPECT_EQ(t.tick(), QString(22, QChar(0x3000)) + "【");
  t.TickerPos = t.TickerLen - 1;
  EXPECT_EQ(t.tick(), "＃" + QString(22, QChar(0x3000)));
  EXPECT_EQ(t.TickerPos, t.TickerLen);
  t.tick();
  EXPECT_EQ(t.TickerPos, 1);
  EXPECT_FALSE(t.reloadDue(QDateTime(QDate(2024, 1, 5), QTime(8, 29, 59))));
  EXPECT_TRUE(t.reloadDue(QDateTime(QDate(2024, 1, 5), QTime(8, 30, 0))));
  t.load(QStringList(11), QDateTime(QDate(2024, 1, 5), QTime(8, 30)));
  EXPECT_FALSE(t.running());
  EXPECT_EQ(AnnounceLabel(10), "【公告十】");
  EXPECT_EQ(AnnounceLabel(11), QString());
}

}  // namespace
}  // namespace polt
