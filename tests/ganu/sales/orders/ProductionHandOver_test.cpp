// The hand-over of a stored order to the production program's database and the progress each handed-over line
// shows: numbering past the jobs already there, values as the production program keeps them, no job made twice,
// two computers over one production database, a failure at every write, and the progress texts in the window.
#include "ganu/sales/orders/ProductionHandOver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <sys/wait.h>

#include "ganu/core/ProgramTitle.h"
#include "platform/config/DatabaseKey.h"
#include "platform/settings/Settings.h"
#include "ganu/core/Databases.h"
#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/support/ChildProcess.h"

namespace ganu::sales::orders::ordertest {
namespace {

class HandOverTest : public OrderTest {
 protected:
  HandOverTest() {
    // The production database as the production program prepared it in this computer's user folder.
    poltPath = session.services.userFolder + QStringLiteral("/Polt.db");
    EXPECT_TRUE(QFile::copy(ganu::test::binFolder() + QStringLiteral("/Polt.db"), poltPath));
    QFile(poltPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    platform::storeDatabasePasswordHash(*polt(), session.gDbPwd, crypto::HashCost::Minimal);
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdToMkg"), QStringLiteral("1"));
    session.gPriceFmt = QStringLiteral("0");  // 小計 12.6 shows as 13
    storeOrder(QStringLiteral("O123456789"), {{QStringLiteral("A"), 2}, {QStringLiteral("B"), 1.5}});
    session.gConnSubTrade->execute(QStringLiteral(
        "UPDATE 訂貨單 SET 廠商名稱 = '甲乙公司', 日期 = 20240110, 請款日期 = 20240305, 計畫日期 = 0, 預交日期 = 20240220"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 小計 = 12.6 WHERE 品號 = 'A'"));
  }

  std::unique_ptr<db::Connection> polt() const { return db::Connection::open(poltPath); }
  std::string poltRows(const char* sql) const {
    return ganu::test::rowTexts(*polt(), QString::fromUtf8(sql), {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .replace(QChar(13), QLatin1Char('/'))
        .toStdString();
  }
  std::string jobs() const {
    return poltRows("SELECT SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, ListAcc, OrderDate, CusName, PicKy, "
                    "PlanStart, Amount, SWork, CWork FROM Mark ORDER BY SNum");
  }
  std::string queue() const {
    return poltRows("SELECT SNum, SOp, OrderNum, PrtNum, MarkQ, OrderDate, CusName, PlanStart, Amount, SWork "
                    "FROM Tmp_Mark ORDER BY SNum");
  }
  std::string marks(const char* order = "O123456789") const {
    return ganu::test::rowTexts(openConnection(&Session::gConnSubTrade),
                                QStringLiteral("SELECT 項次, 製程 FROM 訂貨單明細 WHERE 編號 = ? ORDER BY 項次"),
                                {QString::fromUtf8(order)}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  }
  frmDCusOrder* handOver() {
    frmDCusOrder* w = open();
    w->RunToolbarKey(records::keys::First);
    w->Command1->click();
    return w;
  }

  QString poltPath;
};

TEST_F(HandOverTest, EachLineBecomesAJobAndAQueueRowNumberedOnFromTheHighestJob) {
  // The last stored job row is 3, the highest job 7, the queue holds job 8 at position 4, a deleted job's records 9.
  polt()->executeScript(QStringLiteral(
      "INSERT INTO Mark (SNum) VALUES (7); INSERT INTO Mark (SNum) VALUES (3);"
      "INSERT INTO Tmp_Mark (SNum, SOp) VALUES (8, 4); INSERT INTO Mark_son (SNum, WorkType) VALUES (9, 1);"));
  frmDCusOrder* w = handOver();
  EXPECT_EQ(prompter->last().text, " 轉入加工程資料庫完畢！");
  EXPECT_EQ(prompter->last().title, "資料轉換完成");
  // The whole order number in the job and in the queue (a ten-character number is not cut to eight), the line's
  // position as the job's issue number; the promised date as the job's date (ROC
  // dates); the amount per piece from the stored line amount, not the rounded one the grid shows; no planned date.
  EXPECT_EQ(jobs(),
            "3     0      0  0|7     0      0  0|"
            "10 O123456789 1 A A名 2 3 1130220 甲乙 新圖  6.3 11111111 0|"
            "11 O123456789 2 B B名 1.5 3 1130220 甲乙 新圖  10 11111111 0");
  EXPECT_EQ(queue(), "8 4   0    0 |10 5 O123456789/1 A/A名 2 1130220 甲乙  6.3 11111111|"
                     "11 6 O123456789/2 B/B名 1.5 1130220 甲乙  10 11111111");
  EXPECT_EQ(marks(), "1 轉製令10|2 轉製令11");
  // The window shows the stored marks (no progress yet).
  EXPECT_EQ(w->fa->TextMatrix(1, 12), "轉製令10");
  EXPECT_EQ(w->fa->TextMatrix(2, 12), "轉製令11");
}

TEST_F(HandOverTest, AProductionFileOfAnEarlierLayoutIsBroughtUpBeforeTheHandOverWritesIt) {
  // The delivered production file beside the program, and a file made by an earlier build, without a table and
  // an index the delivered one has, that the production program has not opened since.
  ASSERT_TRUE(QDir().mkpath(session.services.programFolder));
  ASSERT_TRUE(QFile::copy(ganu::test::binFolder() + QStringLiteral("/Polt.db"),
                          session.services.programFolder + QStringLiteral("/Polt.db")));
  const auto indexes = [this] { return poltRows("SELECT count(*) FROM sqlite_master WHERE type = 'index'"); };
  const std::string delivered = indexes();
  polt()->executeScript(QStringLiteral("DROP TABLE 進貨;"));
  polt()->executeScript(QStringLiteral("DROP INDEX ") +
                        polt()->scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL LIMIT 1"))
                            .toString() +
                        QLatin1Char(';'));
  ASSERT_NE(indexes(), delivered);
  handOver();
  EXPECT_EQ(prompter->last().text, " 轉入加工程資料庫完畢！");
  EXPECT_EQ(poltRows("SELECT count(*) FROM sqlite_master WHERE name = '進貨'"), "1");
  EXPECT_EQ(indexes(), delivered);
  EXPECT_EQ(marks(), "1 轉製令1|2 轉製令2");
}

TEST_F(HandOverTest, AnOrderHandedOverAgainGetsJobsOnlyForLinesWithoutOne) {
  handOver();
  const std::string first = jobs() + "\n" + queue();
  closeWindows();
  handOver();
  EXPECT_EQ(jobs() + "\n" + queue(), first);
  closeWindows();
  // A line added since, and a line whose job the production program deleted, are handed over; a line of no
  // quantity has no amount per piece.
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 訂貨單明細 (編號, 品號, 品名, 數量, 小計, 項次) VALUES ('O123456789', 'C', 'C名', 0, 5, 3)"));
  polt()->execute(QStringLiteral("DELETE FROM Mark WHERE SNum = 1"));
  handOver();
  EXPECT_EQ(marks(), "1 轉製令3|2 轉製令2|3 轉製令4");
  EXPECT_EQ(poltRows("SELECT SNum, Amount FROM Mark ORDER BY SNum"), "2 10|3 6.3|4 0");
}

TEST_F(HandOverTest, AnotherComputerNumbersOnFromTheHighestJobAfterTheQueueWasEmptied) {
  storeOrder(QStringLiteral("O2"), {{QStringLiteral("C"), 1}});
  ganu::test::Workstation& other = secondComputer();
  platform::SettingsStore(QFileInfo(other.settings->path()).absolutePath() + QStringLiteral("/Polt.ini"))
      .save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), poltPath);
  EXPECT_EQ(HandOverOrderToProduction(QStringLiteral("O123456789")).jobs, (std::vector<qint32>{1, 2}));
  // The production program confirms the shipment of both (their queue rows go) and imports a job of its own.
  polt()->executeScript(QStringLiteral("DELETE FROM Tmp_Mark; INSERT INTO Mark (SNum) VALUES (3);"));
  const HandOver second = other.run([] { return HandOverOrderToProduction(QStringLiteral("O2")); });
  EXPECT_EQ(second.jobs, (std::vector<qint32>{4}));
  EXPECT_EQ(poltRows("SELECT SNum, SOp FROM Tmp_Mark"), "4 1");
}

// Another computer's process handing over the orders `prefix` 1 to 10, pressing again while a file is busy.
class HandOverProcessTest : public HandOverTest {
 protected:
  [[noreturn]] void handOverOrders(const QString& computer, const QString& prefix) {
    ganu::test::Workstation ws(session, computer);
    platform::SettingsStore(QFileInfo(ws.settings->path()).absolutePath() + QStringLiteral("/Polt.ini"))
        .save(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), poltPath);
    if (!ws.open()) _exit(2);
    _exit(ws.run([&] {
      for (int i = 1; i <= 10; ++i) {
        for (int attempt = 0;; ++attempt) {
          try {
            HandOverOrderToProduction(prefix + QString::number(i));
            break;
          } catch (const db::Error& e) {
            if (e.kind() != db::ErrorKind::Busy || attempt > 100) return 3;
          }
        }
      }
      return 0;
    }));
  }
};

TEST_F(HandOverProcessTest, TwoComputersHandingOverAtOnceGetDistinctJobNumbersAndQueuePositions) {
  for (const char* prefix : {"W1-", "W2-"})
    for (int i = 1; i <= 10; ++i)
      storeOrder(QString::fromUtf8(prefix) + QString::number(i), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
  ResetConnections();  // a forked process must not inherit open files
  const pid_t one = ganu::test::startChild([&] { handOverOrders(QStringLiteral("PC-ONE-B"), QStringLiteral("W1-")); });
  const pid_t two = ganu::test::startChild([&] { handOverOrders(QStringLiteral("PC-TWO-B"), QStringLiteral("W2-")); });
  for (pid_t child : {one, two}) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  openDatabases();
  EXPECT_EQ(poltRows("SELECT count(*), count(DISTINCT SNum), min(SNum), max(SNum) FROM Mark"), "40 40 1 40");
  EXPECT_EQ(poltRows("SELECT count(*), count(DISTINCT SOp), max(SOp) FROM Tmp_Mark"), "40 40 40");
  // Each line's mark names the job made of it.
  const QStringList lines = ganu::test::rowTexts(
      openConnection(&Session::gConnSubTrade),
      QStringLiteral("SELECT 編號, 項次, 品號, 製程 FROM 訂貨單明細 WHERE 編號 LIKE 'W%' ORDER BY 編號, 項次"));
  ASSERT_EQ(lines.size(), 40);
  auto c = polt();
  for (const QString& line : lines) {
    const QStringList cells = line.split(QLatin1Char('|'));
    const std::optional<qint32> job = jobOfLink(cells[3]);
    ASSERT_TRUE(job) << line.toStdString();
    EXPECT_EQ(ganu::test::rowTexts(*c, QStringLiteral("SELECT OrderNum, MarkNum, PrtNum FROM Mark WHERE SNum = ?"), {*job})
                  .join(QString()),
              cells[0] + QLatin1Char('|') + cells[1] + QLatin1Char('|') + cells[2]);
  }
}

TEST_F(HandOverTest, AFailureAtEveryWriteLeavesBothFilesAsBefore) {
  const std::vector<ganu::test::WrittenFile> orderFile = {{&Session::gConnSubTrade, {"訂貨單明細"}}};
  installWriteCounters(orderFile);
  polt()->executeScript(QStringLiteral("CREATE TABLE 注入 (n INTEGER, 上限 INTEGER); INSERT INTO 注入 VALUES (0, 0);"));
  for (const char* table : {"Mark", "Tmp_Mark"})
    polt()->executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1\" BEFORE INSERT ON \"%1\" BEGIN "
                                         "UPDATE 注入 SET n = n + 1; "
                                         "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); END;")
                              .arg(QString::fromUtf8(table)));
  const std::string before = jobs() + "\n" + queue() + "\n" + marks();
  for (const bool inProduction : {true, false}) {
    int n = 1;
    for (;; ++n) {
      polt()->execute(QStringLiteral("UPDATE 注入 SET n = 0, 上限 = ?"), {inProduction ? n : 0});
      failAt(&Session::gConnSubTrade, inProduction ? 0 : n);
      prompter->clear();
      closeWindows();
      handOver();
      if (prompter->last().title == QStringLiteral("資料轉換完成")) break;
      ASSERT_EQ(jobs() + "\n" + queue() + "\n" + marks(), before) << "write " << n;
      EXPECT_EQ(prompter->last().title, programTitle());
      EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("注入的寫入失敗")));
      ASSERT_LT(n, 10);
    }
    EXPECT_EQ(n, inProduction ? 5 : 3) << "every write of the file failed once";
    EXPECT_EQ(poltRows("SELECT count(*) FROM Mark"), "2");
    // Back to the state before for the other file's round.
    polt()->executeScript(QStringLiteral("DELETE FROM Mark; DELETE FROM Tmp_Mark;"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 注入 SET 上限 = 0"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 製程 = NULL"));
  }
}

TEST_F(HandOverTest, RefusedWithoutTheOrderFunctionsEditRightOrWithoutTheProductionDatabase) {
  setRights(QStringLiteral("P00001"), 22, QStringLiteral("1101111"));
  handOver();
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_EQ(jobs(), "");
  closeWindows();
  setRights(QStringLiteral("P00001"), 22, QStringLiteral("1111111"));
  QFile::remove(poltPath);
  prompter->clear();
  handOver();
  EXPECT_EQ(prompter->last().title, programTitle());
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("53找不到檔案：")));
  EXPECT_EQ(marks(), "1 |2 ");
}

TEST_F(HandOverTest, HandedOverLinesShowTheirShopFloorProgress) {
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 訂貨單明細"));
  const char* const links[] = {"轉製令152", "轉製令153", "轉製令154", "轉製令155", "轉製令156",
                               "轉製令157", "轉製令單11301150001", "手寫"};
  for (int i = 0; i < 8; ++i)
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 訂貨單明細 (編號, 品號, 項次, 製程) VALUES "
                                                  "('O123456789', 'A', ?, ?)"),
                                   {i + 1, QString::fromUtf8(links[i])});
  polt()->executeScript(QStringLiteral(
      "INSERT INTO Mark (SNum, DvrNo, DvrDate, DvrUser) VALUES (152, NULL, NULL, NULL), (153, NULL, NULL, NULL), "
      "(154, NULL, NULL, NULL), (155, 'A11309', '2024-09-01 16:00:00', 'D4'), (156, NULL, NULL, NULL), "
      "(157, 'X1', NULL, NULL);"
      "INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, Pause) VALUES "
      "(152, 2, 'A01', '2024-08-10 08:00:00', NULL, 0),"
      "(152, 5, 'A01', '2024-08-15 14:30:00', '2024-08-15 16:00:00', 0),"
      "(153, 3, 'B2', '2024-08-16 10:00:00', '2024-08-16 11:00:00', 1),"
      "(154, 7, 'C3', '2024-08-17 09:05:00', NULL, 0),"
      "(155, 4, 'C3', '2024-08-20 09:00:00', NULL, 0),"
      "(157, 9, 'E5', '2024-08-18 10:00:00', '2024-08-18 11:00:00', 0);"));
  struct Case {
    const char* setting;
    const char* expected;
  };
  const Case cases[] = {
      {"1",
       "5焊接完成_A01 08/15 14:30|3沖孔暫停_B208/16|7組立加工中：C3/08/17 09:05|8出貨09/01：D4/出貨單:A11309|"
       "轉製令156|完成_E5 08/18 10:00/出貨單:X1|轉製令單11301150001|手寫"},
      // Another setting hands over but looks nothing up.
      {"2", "轉製令152|轉製令153|轉製令154|轉製令155|轉製令156|轉製令157|轉製令單11301150001|手寫"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.setting);
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdToMkg"), QString::fromUtf8(k.setting));
    closeWindows();
    prompter->clear();
    frmDCusOrder* w = open();
    w->RunToolbarKey(records::keys::First);
    QStringList shown;
    for (int row = 1; row <= 8; ++row) shown << w->fa->TextMatrix(row, 12).replace(QChar(13), QLatin1Char('/'));
    EXPECT_EQ(shown.join(QLatin1Char('|')).toStdString(), k.expected);
    EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  }
  // An edit saved while the progress is shown keeps the stored marks.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdToMkg"), QStringLiteral("1"));
  closeWindows();
  frmDCusOrder* w = open();
  w->RunToolbarKey(records::keys::First);
  w->RunToolbarKey(records::keys::Edit);
  w->RunToolbarKey(records::keys::Save);
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(marks(), "1 轉製令152|2 轉製令153|3 轉製令154|4 轉製令155|5 轉製令156|6 轉製令157|"
                     "7 轉製令單11301150001|8 手寫");
  // Without the production database an order still shows, with its marks, after one error box per showing.
  closeWindows();
  QFile::remove(poltPath);
  w = open();
  prompter->clear();
  w->RunToolbarKey(records::keys::First);
  EXPECT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("53 "))) << prompter->last().text.toStdString();
  EXPECT_EQ(w->fa->TextMatrix(1, 12), "轉製令152");
  EXPECT_EQ(w->fa->TextMatrix(8, 12), "手寫");
}

TEST(ProductionLinks, OnlyAJobMarkNamesAJob) {
  EXPECT_EQ(jobOfLink(QStringLiteral("轉製令152")), 152);
  for (const char* link : {"轉製令單11301150001", "轉製令99999999999", "轉製令", "轉製令12a", "152", "轉製令0"})
    EXPECT_FALSE(jobOfLink(QString::fromUtf8(link))) << link;
  EXPECT_EQ(CNToWork(5), "焊接_5");
  EXPECT_EQ(CNToWork(9), "");
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
