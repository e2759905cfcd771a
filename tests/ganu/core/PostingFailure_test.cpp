// A posting is all or nothing: real SQLite failures at every write of a posting, a second process holding a lock
// on each file, and a poster killed at random points leave stock, component rows and vouchers consistent.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <chrono>
#include <random>
#include <thread>

#include "ganu/core/Databases.h"
#include "ganu/core/VoucherPosting.h"
#include "tests/ganu/core/StockFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu {
namespace {

using test::kDelivery;

using test::StockTest;

using test::LockHolder;
using test::startChild;


using test::WrittenFile;
// The files a delivery-note posting writes, with the tables it writes in each.
const auto& writtenFiles = test::deliveryFiles;

// A delivery note's voucher line set: 應收帳款 against 銷貨收入 for the amount.
PostingLines voucherLines(double amount) {
  return {PostingLine::byName(true, QStringLiteral("應收帳款"), amount),
          PostingLine::byName(false, QStringLiteral("銷貨收入"), amount)};
}

class PostingFailureTest : public StockTest {
 protected:
  PostingFailureTest() {
    session.gTradStSpe = 1;
    session.gAutoCm = 0;
    for (const char* code : {"A", "B", "C", "D"}) addProduct(QString::fromUtf8(code), 1000);
    addVariant(QStringLiteral("A"), QStringLiteral("紅色"), 500);
    setBill(QStringLiteral("A"), {{"C", 2}});
    setBill(QStringLiteral("B"), {{"C", 1}, {"D", 3}});
    setBill(QStringLiteral("C"), {{"D", 4}});
    session.gConnAcct->execute(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1123', '應收帳款')"));
  }

  // The edit of a stored note as its window saves it, every question asked: the give-back of the stored
  // posting, the new posting and the replaced voucher.
  Posting editPosting(const QString& number, int Ts, const PlainLines& stored, const PlainLines& lines) {
    const StockPlan giveBack = PostGridStock(stored, Sign::Plus, kDelivery, Ts, number);
    EXPECT_EQ(AnalyzeStockShortage(lines, 0, Ts, 1, QStringLiteral("出"), &giveBack), 2);
    Posting p;
    p.documentTable = kDelivery;
    p.writeDocument = [=](SaveRun& run) { writeDocument(run, kDelivery, number, Ts, true, lines); };
    p.stock = giveBack;
    p.stock.append(PostDocStockFromAnalysis(lines, Sign::Minus, kDelivery, Ts, number));
    p.voucher = PlanVoucherFromDocument(kDelivery + QLatin1Char(':') + number, voucherLines(lines.lineCount()),
                                        QStringLiteral("轉帳"), lines.lineCount(), QString(), 20240110);
    return p;
  }

  // Everything the postings write, as text.
  QString snapshot() {
    QStringList out;
    auto dump = [&](ConnectionMember member, const char* sql) {
      out << test::rowTexts(openConnection(member), QString::fromUtf8(sql)) << QStringLiteral("--");
    };
    dump(&Session::gConnMaster, "SELECT 編號, 庫存 FROM 產品 ORDER BY 編號");
    dump(&Session::gConnMaster, "SELECT 編號, 規格, 庫存 FROM 產品規格 ORDER BY 編號, 規格");
    dump(&Session::gConnTrade, "SELECT 編號, 狀況, Ts FROM 出貨單 ORDER BY 編號");
    dump(&Session::gConnTrade, "SELECT 編號, 品號, 品名, 數量, 項次 FROM 出貨單明細 ORDER BY 編號, 項次");
    dump(&Session::gConnTrade, "SELECT 編號, 階層, 品號, 數量, 項次 FROM 出貨單明細組件 ORDER BY 編號, 項次");
    dump(&Session::gConnAcct, "SELECT 編號, 傳票來源, 借方合計, 公司編號 FROM 傳票 ORDER BY 編號");
    dump(&Session::gConnAcct, "SELECT 編號, 項次, 科目名稱, 金額 FROM 傳票明細 ORDER BY 編號, 項次");
    return out.join(QLatin1Char('\n'));
  }

  // Triggers in the test's copy of the files: every row a posting inserts, updates or deletes counts as one
  // write of its file; the write whose count reaches 上限 fails with a real SQLite error.
  void installWriteCounters() {
    for (const WrittenFile& f : writtenFiles()) {
      db::Connection& c = openConnection(f.member);
      c.executeScript(QStringLiteral("CREATE TABLE 注入 (n INTEGER, 上限 INTEGER); INSERT INTO 注入 VALUES (0, 0);"));
      for (const QString& table : f.tables)
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
          c.executeScript(QStringLiteral("CREATE TRIGGER \"注入_%1_%2\" BEFORE %2 ON \"%1\" BEGIN "
                                         "UPDATE 注入 SET n = n + 1; "
                                         "SELECT RAISE(ABORT, '注入的寫入失敗') WHERE (SELECT n = 上限 FROM 注入); "
                                         "END;")
                              .arg(table, QString::fromUtf8(op)));
    }
  }
  void failAt(ConnectionMember member, int n) {
    openConnection(member).execute(QStringLiteral("UPDATE 注入 SET n = 0, 上限 = ?"), {n});
  }
  int writesCounted(ConnectionMember member) {
    return openConnection(member).scalar(QStringLiteral("SELECT n FROM 注入")).toInt();
  }

  // Copies of the written files, to start again from the same state.
  void backup() {
    for (const WrittenFile& f : writtenFiles()) {
      const QString path = openConnection(f.member).path();
      QFile::remove(path + QStringLiteral(".bak"));
      ASSERT_TRUE(QFile::copy(path, path + QStringLiteral(".bak")));
    }
  }
  void restore() {
    QStringList paths;
    for (const WrittenFile& f : writtenFiles()) paths << openConnection(f.member).path();
    ResetConnections();
    for (const QString& path : paths) {
      QFile::remove(path);
      ASSERT_TRUE(QFile::copy(path + QStringLiteral(".bak"), path));
    }
    openDatabases();
  }

  // A note N1 in mode 2 with a voucher, and its edit: other quantities, a specification line, a new voucher.
  Posting storedNoteAndItsEdit() {
    const PlainLines stored({line(QStringLiteral("A"), 2), line(QStringLiteral("B"), 1)});
    EXPECT_TRUE(saveDocument(kDelivery, QStringLiteral("N1"), Sign::Minus, 2, stored, {},
                             PlanVoucherFromDocument(QStringLiteral("出貨單:N1"), voucherLines(2), QStringLiteral("轉帳"),
                                                     2, QString(), 20240110)));
    prompter->queue(platform::Answer::Yes);  // the replace question of the edit's voucher
    return editPosting(QStringLiteral("N1"), 2, stored,
                       PlainLines({line(QStringLiteral("B"), 4), line(QStringLiteral("A"), 3, QStringLiteral("A名《紅色")),
                                   line(QStringLiteral("C"), 1)}));
  }
};

TEST_F(PostingFailureTest, AFailureAtAnyWriteOfAnyFileLeavesEverythingAsBeforeAndIsReported) {
  const Posting edit = storedNoteAndItsEdit();
  installWriteCounters();
  backup();
  const QString before = snapshot();

  // A clean run, to count the writes of each file and to know the result.
  ASSERT_TRUE(CommitPosting(edit));
  const QString after = snapshot();
  std::vector<int> writes;
  for (const WrittenFile& f : writtenFiles()) writes.push_back(writesCounted(f.member));
  restore();
  ASSERT_EQ(snapshot(), before);

  int failures = 0;
  for (size_t i = 0; i < writtenFiles().size(); ++i) {
    const WrittenFile& f = writtenFiles()[i];
    ASSERT_GT(writes[i], 0) << f.tables.first().toStdString();
    for (int n = 1; n <= writes[i]; ++n) {
      SCOPED_TRACE(f.tables.first().toStdString() + " write " + std::to_string(n));
      failAt(f.member, n);
      prompter->clear();
      EXPECT_FALSE(CommitPosting(edit));
      EXPECT_EQ(snapshot(), before);
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
      EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("注入的寫入失敗")));
      failAt(f.member, 0);
      ++failures;
    }
  }
  EXPECT_GT(failures, 15);
  // The retried save stores the note and moves its stock once.
  EXPECT_TRUE(CommitPosting(edit));
  EXPECT_EQ(snapshot(), after);
}

TEST_F(PostingFailureTest, AnotherProcessHoldingAFileMakesThePostingFailWhole) {
  const Posting edit = storedNoteAndItsEdit();
  const QString before = snapshot();
  for (const WrittenFile& f : writtenFiles()) {
    for (const LockHolder::Kind kind : {LockHolder::Reader, LockHolder::Writer}) {
      SCOPED_TRACE(f.tables.first().toStdString() + (kind == LockHolder::Writer ? " writer" : " reader"));
      LockHolder holder(openConnection(f.member).path(), kind);
      ASSERT_TRUE(holder.held());
      session.gConnTrade->setBusyTimeout(100);
      prompter->clear();
      EXPECT_FALSE(CommitPosting(edit));
      EXPECT_EQ(snapshot(), before);
      // Said once, in the busy box, without the file's path.
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, db::busyText());
      EXPECT_EQ(prompter->last().title, QStringLiteral("資料庫使用中"));
    }
  }
  EXPECT_TRUE(CommitPosting(edit));
  EXPECT_NE(snapshot(), before);
}

// ---- A poster killed at random points ----

struct Files {
  QString master, trade, acct, scratch;
};

// Saves, edits and deletes delivery notes with vouchers and changes bills of materials, one posting after the
// other, until it is killed. Writes one byte to `started` after its first committed posting.
[[noreturn]] void runPoster(const Files& files, int round, int started, unsigned seed) {
  Session s;
  s.services.prompter = std::make_shared<platform::ScriptedPrompter>();  // answers Yes to the replace question
  s.services.clock = std::make_shared<platform::FixedClock>(QDateTime(QDate(2024, 1, 15), QTime(10, 30)));
  s.gConnMaster = db::Connection::open(files.master);
  s.gConnTrade = db::Connection::open(files.trade);
  s.gConnAcct = db::Connection::open(files.acct);
  s.gConnTemp = db::Connection::open(files.scratch);
  s.gCompanyNo = QStringLiteral("A0001");
  s.gPrtLevel = 3;
  s.gSpecMark = QStringLiteral("《");
  s.gTradStSpe = 1;
  SessionScope scope(s);
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const QString codes[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("A")};
  bool reported = false;

  for (int i = 0;; ++i) {
    const db::Recordset stored = s.gConnTrade->query(QStringLiteral("SELECT 編號, Ts FROM 出貨單 ORDER BY 編號"));
    const int action = pick(10);
    Posting p;
    p.documentTable = kDelivery;
    if (action == 9) {  // a bill of materials changes between postings
      s.gConnMaster->execute(QStringLiteral("UPDATE 產品組成件 SET 組成量 = ? WHERE 編號 = 'C'"), {1 + pick(5)});
      continue;
    }
    QString number;
    StockPlan giveBack;
    if (stored.isEmpty() || action < 4) {
      number = QStringLiteral("R%1-%2").arg(round).arg(i);
    } else {
      const int row = pick(stored.rowCount());
      number = stored.value(row, 0).toString();
      const int Ts = stored.value(row, 1).toInt();
      PlainLines old;
      const db::Recordset l = s.gConnTrade->query(
          QStringLiteral("SELECT 品號, 品名, 數量 FROM 出貨單明細 WHERE 編號 = ? ORDER BY 項次"), {number});
      for (const auto& r : l.rows()) old.lines.push_back(StockTest::line(r[0].toString(), NzNum(r[2]), r[1].toString()));
      giveBack = PostGridStock(old, Sign::Plus, kDelivery, Ts, number);
    }
    const QString source = kDelivery + QLatin1Char(':') + number;
    if (action >= 7 && !stored.isEmpty()) {  // delete
      p.stock = giveBack;
      p.stock.replaceComponents(kDelivery, number, {});
      p.documentFiles = {&Session::gConnAcct};
      p.writeDocument = [number, source](SaveRun& run) {
        run.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {number});
        run.execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = ?"), {number});
        run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                        QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = 'A0001'"),
                    {source});
      };
    } else {  // save, new or edited
      const int Ts = pick(3);
      PlainLines lines;
      for (int n = 1 + pick(3); n > 0; --n) {
        const int k = pick(4);
        lines.lines.push_back(StockTest::line(codes[k], 1 + pick(5), k == 3 ? QStringLiteral("A名《紅色") : QString()));
      }
      AnalyzeStockShortage(lines, 0, Ts, 1, QStringLiteral("出"), &giveBack);
      p.stock = giveBack;
      p.stock.append(PostDocStockFromAnalysis(lines, Sign::Minus, kDelivery, Ts, number));
      p.writeDocument = [=](SaveRun& run) { StockTest::writeDocument(run, kDelivery, number, Ts, true, lines); };
      p.voucher = PlanVoucherFromDocument(source, voucherLines(100), QStringLiteral("轉帳"), 100, QString(), 20240110);
    }
    if (CommitPosting(p) && !reported) {
      reported = true;
      if (write(started, "s", 1) != 1) _exit(3);
    }
  }
}

TEST_F(PostingFailureTest, APosterKilledAtRandomPointsLeavesStockEqualToWhatTheStoredNotesPosted) {
  const auto initial = allStock();
  const Files files{session.gConnMaster->path(), session.gConnTrade->path(), session.gConnAcct->path(),
                    session.gConnTemp->path()};
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(1000, 60000);

  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const unsigned childSeed = random();
    const pid_t poster = startChild([&] {
      close(started[0]);
      runPoster(files, round, started[1], childSeed);
    });
    close(started[1]);
    char signal = 0;
    const bool posted = read(started[0], &signal, 1) == 1;
    close(started[0]);
    if (posted) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(poster, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(poster, &status, 0), poster);
    ASSERT_TRUE(posted) << "the poster ended before its first posting";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the poster stopped by itself with status " << status;

    // What the stored notes posted, from their stored lines and component rows.
    auto expected = initial;
    const db::Recordset notes = session.gConnTrade->query(QStringLiteral("SELECT 編號, 狀況, Ts FROM 出貨單"));
    for (const auto& note : notes.rows()) {
      ASSERT_EQ(note[1].toInt(), 1);
      const int Ts = note[2].toInt();
      const db::Recordset lines = session.gConnTrade->query(
          QStringLiteral("SELECT 品號, 品名, 數量 FROM 出貨單明細 WHERE 編號 = ?"), {note[0]});
      for (const auto& l : lines.rows()) {
        if (IsSpecLine(l[1].toString()))
          expected[l[0].toString() + QStringLiteral("《") + GetSpecFromItemName(l[1].toString())] -= NzNum(l[2]);
        else if (Ts != 1)
          expected[l[0].toString()] -= NzNum(l[2]);
      }
      const db::Recordset parts = session.gConnTrade->query(
          QStringLiteral("SELECT 品號, 數量 FROM 出貨單明細組件 WHERE 編號 = ?"), {note[0]});
      if (Ts == 0) {
        EXPECT_TRUE(parts.isEmpty());
      }
      for (const auto& c : parts.rows()) expected[c[0].toString()] -= NzNum(c[1]);
      EXPECT_EQ(session.gConnAcct
                    ->scalar(QStringLiteral("SELECT COUNT(*) FROM 傳票 WHERE 傳票來源 = ?"),
                             {QString(kDelivery + QLatin1Char(':') + note[0].toString())})
                    .toInt(),
                1);
    }
    ASSERT_EQ(allStock(), expected);
    EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT COUNT(*) FROM 傳票")).toInt(), notes.rowCount());
    EXPECT_EQ(session.gConnAcct
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM 傳票明細 WHERE 編號 NOT IN (SELECT 編號 FROM 傳票)"))
                  .toInt(),
              0);
    EXPECT_EQ(session.gConnTrade
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單明細組件 WHERE 編號 NOT IN (SELECT 編號 FROM 出貨單)"))
                  .toInt(),
              0);
  }
}

}  // namespace
}  // namespace ganu
