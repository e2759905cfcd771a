// The job commands of the scheduling grid: each writes every row or none.
#include "polt/scheduling/JobActions.h"
#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt {
namespace {


class JobActionsTest : public test::SchedulingTest {
 protected:
  // The queue as "job:position" pairs in the order of their positions, so one comparison covers
  // content and order.
  QString queue() {
    QStringList out;
    // The Recordset is named in the loop's own initializer so that it lives until the loop ends; a
    // temporary could be gone before its rows are read.
    for (const db::Recordset rs_ = open()->query(QStringLiteral("SELECT SNum, SOp FROM Tmp_Mark ORDER BY SOp")); const auto& r : rs_.rows())
      out << r[0].toString() + QLatin1Char(':') + r[1].toString();
    return out.join(QLatin1Char(','));
  }
  // The CWork flag of each job as "job=flag". Flag and queue row are stored apart, so the tests
  // look at both.
  QString queuedFlags() {
    QStringList out;
    for (const db::Recordset rs_ = open()->query(QStringLiteral("SELECT SNum, CWork FROM Mark ORDER BY SNum")); const auto& r : rs_.rows())
      out << r[0].toString() + QLatin1Char('=') + r[1].toString();
    return out.join(QLatin1Char(','));
  }
};

TEST_F(JobActionsTest, QueuePositionsFollowTheHighestStoredOneWhateverTheRowOrder) {
  // The stored order puts the highest position first: the last row read holds 3, the queue's highest is 7.
  addJob({1}, true);
  addJob({2}, true);
  addQueueRow({1}, 7);
  addQueueRow({2}, 3);
  addJob({5});
  addJob({4, QStringLiteral("O4"), QStringLiteral("2"), QStringLiteral("P4"), QStringLiteral("品四"), 3});
  // New positions continue from 7, in the order of the call and not of the job numbers: 5 gets 8
  // and 4 gets 9. Counting on from the last row read would give 4 and 5.
  EXPECT_EQ(queueJobs(*open(), {5, 4}), (std::vector<qint32>{5, 4}));
  EXPECT_EQ(queue(), "2:3,1:7,5:8,4:9");
  EXPECT_EQ(queuedFlags(), "1=1,2=1,4=1,5=1");
  const auto row = open()->query(QStringLiteral("SELECT OrderNum, PrtNum, MarkQ, OrderDate, PlanStart, SWork, Amount "
                                                "FROM Tmp_Mark WHERE SNum = 4")).rows().front();
  // A queue row joins two of the job's fields in one text, with CR between them.
  EXPECT_EQ(row[0].toString(), "O4" + CR + "2");
  EXPECT_EQ(row[1].toString(), "P4" + CR + "品四");
  EXPECT_EQ(row[2].toDouble(), 3);
  EXPECT_EQ(row[3].toString(), "1130305");
  EXPECT_EQ(row[4].toString(), "1130301");
  EXPECT_EQ(row[5].toString(), "11111111");
  EXPECT_EQ(row[6].toDouble(), 100);
}

TEST_F(JobActionsTest, AJobQueuedAlreadyOrGoneIsNotCopiedAgain) {
  addJob({1});
  addQueueRow({1}, 1);  // the order hand-over's row, without the flag
  // The opposite case of job 1: the flag is set but there is no queue row.
  addJob({2}, true);
  addJob({3});
  // Of the four only job 3 is new: 1 has a row, 2 has the flag and 9 does not exist. Job 1's
  // missing flag is set all the same, as the flags below show.
  EXPECT_EQ(queueJobs(*open(), {1, 2, 9, 3}), (std::vector<qint32>{3}));
  EXPECT_EQ(queue(), "1:1,3:2");
  EXPECT_EQ(queuedFlags(), "1=1,2=1,3=1");
  EXPECT_TRUE(queueJobs(*open(), {1, 2, 3}).empty());
  // An empty queue starts at position 1.
  open()->execute(QStringLiteral("DELETE FROM Tmp_Mark"));
  addJob({4});
  queueJobs(*open(), {4});
  EXPECT_EQ(queue(), "4:1");
}

TEST_F(JobActionsTest, AJobWithoutDueDateOrPlannedStartIsQueuedWithNeither) {
  // As the work-order import and the order hand-over store a job whose dates were empty.
  Job undated{1};
  undated.orderDate = QVariant();
  undated.planStart = QVariant();
  addJob(undated);
  addJob({2});
  EXPECT_EQ(queueJobs(*open(), {1, 2}), (std::vector<qint32>{1, 2}));
  EXPECT_EQ(queue(), "1:1,2:2");
  EXPECT_EQ(queuedFlags(), "1=1,2=1");
  // typeof tells a NULL from an empty text or a 0, and it keeps the joined result from being NULL
  // itself, as || with a NULL operand would be.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT typeof(OrderDate) || '/' || typeof(PlanStart) FROM Tmp_Mark "
                                          "WHERE SNum = 1")).toString(),
            "null/null");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate || '/' || PlanStart FROM Tmp_Mark WHERE SNum = 2")).toString(),
            "1130305/1130301");
}

TEST_F(JobActionsTest, AFailureAtAnyWriteOfEveryJobActionLeavesJobsAndQueueAsTheyWere) {
  addJob({1}, true);
  addQueueRow({1}, 4);
  addJob({2});
  addJob({3});
  addRecord(1, 3, QStringLiteral("A1"), QStringLiteral("2024-01-02 08:00:00"));
  // The result is the number of writes, so a write added to an action changes it. Four fits a row
  // and a flag for each of jobs 2 and 3, as job 1 is queued already. The queue afterwards shows
  // that the action went through in the end, with positions following 4.
  EXPECT_EQ(failEachWriteInTurn([&] { queueJobs(*open(), {1, 2, 3}); }), 4);
  EXPECT_EQ(queue(), "1:4,2:5,3:6");
  // Four again, for two jobs that each leave both Mark and the queue.
  EXPECT_EQ(failEachWriteInTurn([&] { deleteJobs(*open(), {1, 2}, true); }), 4);
  EXPECT_EQ(queue(), "3:6");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark_son")).toInt(), 1);  // records stay
  EXPECT_EQ(failEachWriteInTurn([&] {
              setFlowAndAmount(*open(), 3, QStringLiteral("00111111"), 250.5);
            }),
            3);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT SWork || '/' || Amount FROM Mark WHERE SNum = 3")).toString(),
            "00111111/250.5");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT SWork FROM Tmp_Mark WHERE SNum = 3")).toString(), "00111111");
  addJob({4});
  // One write for each of the two jobs.
  EXPECT_EQ(failEachWriteInTurn([&] { setDeliveryNumber(*open(), {3, 4}, QStringLiteral("A11301")); }), 2);
  EXPECT_EQ(failEachWriteInTurn([&] { saveAbnormalFlags(*open(), 4, QStringLiteral("10000000"), QString()); }), 1);
}

TEST_F(JobActionsTest, DeletingWithoutTheQueueOptionKeepsTheQueueRows) {
  addJob({1}, true);
  addQueueRow({1}, 1);
  // With false only the Mark row goes, and the queue keeps a position whose job no longer exists.
  deleteJobs(*open(), {1}, false);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark")).toInt(), 0);
  EXPECT_EQ(queue(), "1:1");
}

}  // namespace
}  // namespace polt
