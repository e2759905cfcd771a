#include <QComboBox>
#include <QCheckBox>
#include <QTest>
// Delivery notes saved by other workstations in processes of their own: two saving at once get distinct note and
// invoice numbers and lose no save; a saving process killed at random points leaves every file whole, and stock,
// vouchers, invoices and 已交量 agree with the stored notes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "ganu/core/Databases.h"
#include "tests/ganu/sales/delivery/DeliverySaveFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::delivery::saving {
namespace {

class DeliveryProcessTest : public DeliverySaveTest {
 protected:
  DeliveryProcessTest() {
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100000"));
  }

  // The next invoice number after the highest issued.
  static QString nextInvoiceNo() {
    const QString top = NzStr(ganu::session().gConnStmt->scalar(QStringLiteral("SELECT MAX(編號) FROM 發票單")));
    const qint64 serial = top.isEmpty() ? 0 : top.mid(2).toLongLong();
    return QStringLiteral("AB%1").arg(serial + 1, 8, 10, QLatin1Char('0'));
  }

  // Runs `work` as another computer at its own delivery-note window, then ends the process: 0 when `work` returns.
  template <class Work>
  [[noreturn]] void atDeliveryWindow(const QString& computer, Work&& work) {
    ganu::test::Workstation ws(session, computer);
    if (!ws.openAsDocumentClerk(session, QStringLiteral("wang"))) _exit(2);
    ws.run([&] {
      frmDDvr w;
      w.oldInvoiceQuestion = [](QWidget*) { return 3; };
      w.addProductsDialog = [](QWidget*) {};
      w.show();
      work(ws, w);
    });
    _exit(0);
  }

  // Another computer's process: saves `count` notes (forever when negative) through the delivery-note window, each
  // with an order line, a stock line with components, a voucher and the next free invoice number, pressing Save
  // again after a duplicate invoice number, a duplicate note number or a busy file. Writes one byte to `signal`
  // after its first stored note.
  [[noreturn]] void saveNotes(const QString& computer, int count, int signal) {
    atDeliveryWindow(computer, [&](ganu::test::Workstation&, frmDDvr& w) {
      bool signalled = false;
      for (int stored = 0; count < 0 || stored < count;) {
        w.RunToolbarKey(keys::New);
        ganu::test::box(w, "廠商編號")->setText(QStringLiteral("C1"));
        ganu::test::box(w, "廠商名稱")->setText(QStringLiteral("甲公司"));
        ganu::test::box<QCheckBox>(w, "狀況")->setChecked(true);
        ganu::test::box<QCheckBox>(w, "拋轉傳票")->setChecked(true);
        ganu::test::box<QComboBox>(w, "Ts")->setCurrentIndex(2);
        putLines(&w, {{"A", 1, 10, orderLink(1, 1000, 1)}, {"B", 1, 10, {}}});
        for (int attempt = 0; w.mode() != records::RecordMode::Browse; ++attempt) {
          if (attempt > 200) _exit(3);
          ganu::test::box(w, "發票號碼")->setText(nextInvoiceNo());
          w.RunToolbarKey(keys::Save);
        }
        ++stored;
        if (!signalled && signal >= 0) {
          char b = 's';
          signalled = write(signal, &b, 1) == 1;
        }
      }
    });
  }

  // Another computer's process at the delivery-note window for `steps` steps, as a clerk works among others: it
  // finds notes by number through the quick-find box (numbers that others stored and deleted among them), edits
  // a note's lines and saves, steps to the next or previous note, stores a new note, now and then deletes one.
  // Ends with 4 when an error leaves the quick-find box, as it would end the program.
  [[noreturn]] void workAtNotes(const QString& computer, unsigned seed, int steps) {
    atDeliveryWindow(computer, [&](ganu::test::Workstation& ws, frmDDvr& w) {
      std::mt19937 random(seed);
      QStringList numbers;
      for (int step = 0; step < steps; ++step) {
        if (step % 10 == 0)
          numbers = ganu::test::rowTexts(*ganu::session().gConnTrade, QStringLiteral("SELECT 編號 FROM 出貨單"));
        if (w.mode() != records::RecordMode::Browse) w.RunToolbarKey(keys::Cancel);
        const int action = int(random() % 100);
        if (action < 60) {
          if (numbers.isEmpty()) continue;
          w.TxtFind->setText(numbers[int(random() % numbers.size())] + (action < 3 ? QStringLiteral("X") : QString()));
          try {
            QTest::keyClick(w.TxtFind, Qt::Key_Return);
          } catch (const std::exception& e) {
            std::fprintf(stderr, "%s step %d: %s\n", qPrintable(computer), step, e.what());
            _exit(4);
          }
        } else if (action < 80) {
          w.RunToolbarKey(keys::Edit);
          if (w.mode() != records::RecordMode::Editing) continue;
          putLines(&w, {{"A", double(1 + random() % 5), 10, {}}});
          w.RunToolbarKey(keys::Save);
        } else if (action < 88) {
          w.RunToolbarKey(random() % 2 ? keys::Next : keys::Previous);
        } else if (action < 95) {
          w.RunToolbarKey(keys::New);
          ganu::test::box(w, "廠商編號")->setText(QStringLiteral("C1"));
          ganu::test::box(w, "廠商名稱")->setText(QStringLiteral("甲公司"));
          putLines(&w, {{"B", 1, 10, {}}});
          w.RunToolbarKey(keys::Save);
        } else {
          ws.prompter->queue(platform::Answer::Yes);  // "確定要刪除出貨單嗎?"
          w.RunToolbarKey(keys::Delete);
          ws.prompter->answers.clear();
        }
      }
    });
  }

  // Every file whole, and everything the stored notes posted agreeing with them.
  void expectAgreement() {
    for (const ganu::test::WrittenFile& f : noteFiles())
      EXPECT_EQ(NzStr(openConnection(f.member).scalar(QStringLiteral("PRAGMA integrity_check"))), "ok");
    const int notes = session.gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 出貨單")).toInt();
    const QString n = QString::number(notes);
    // Each note takes one A, one B, three C (two for A, one for B) and three D, as its stored rows say.
    EXPECT_EQ(stock(), QStringLiteral("A=%1\nB=%1\nC=%2\nD=%2").arg(100000 - notes).arg(100000 - 3 * notes).toStdString());
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單 WHERE 狀況 = 1 AND 拋轉傳票 = 1"), n.toStdString());
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(DISTINCT 編號) FROM 出貨單明細組件"), n.toStdString());
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), n.toStdString());
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT COUNT(*) FROM 發票單"), n.toStdString());
    EXPECT_EQ(rows(&Session::gConnStmt, "SELECT COUNT(*) FROM 發票單明細"), QString::number(2 * notes).toStdString());
    // 已交量 is what the stored notes deliver, and the line lists one mark of each.
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 已交量 FROM 訂貨單明細 WHERE 項次 = 1"), n.toStdString());
    const QString marks = NzStr(session.gConnSubTrade->scalar(QStringLiteral("SELECT 單號 FROM 訂貨單明細 WHERE 項次 = 1")));
    EXPECT_EQ(marks.isEmpty() ? 0 : int(marks.split(QLatin1Char(',')).size()), notes);
    // Each invoice names its own note, which carries its number.
    EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT COUNT(DISTINCT 出貨單號) FROM 發票單")).toInt(), notes);
  }
};

TEST_F(DeliveryProcessTest, TwoWorkstationsSavingAtOnceGetDistinctNoteAndInvoiceNumbers) {
  ResetConnections();  // a forked process must not inherit open files
  const pid_t one = ganu::test::startChild([&] { saveNotes(QStringLiteral("PC-ONE-B"), 15, -1); });
  const pid_t two = ganu::test::startChild([&] { saveNotes(QStringLiteral("PC-TWO-B"), 15, -1); });
  for (pid_t child : {one, two}) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  openDatabases();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "30");
  expectAgreement();
}

// Three workstations at the delivery-note window over one data folder, each finding notes by number while the
// others store, edit and delete notes: no lookup ends the program, and every file stays whole.
TEST_F(DeliveryProcessTest, FindingNotesByNumberWhileOthersStoreEditAndDeleteNeverEndsTheProgram) {
  frmDDvr* w = newNote({{"A", 1, 10, {}}});
  for (int i = 0; i < 40; ++i) {
    if (i > 0) {
      w->RunToolbarKey(keys::New);
      ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
      ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
      putLines(w, {{"A", 1, 10, {}}});
    }
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  }
  closeWindows();
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  ResetConnections();  // a forked process must not inherit open files
  std::vector<pid_t> desks;
  for (int i = 0; i < 3; ++i)
    desks.push_back(ganu::test::startChild([&, i] { workAtNotes(QStringLiteral("PC-DESK-%1").arg(i), seed + i, 600); }));
  for (pid_t desk : desks) {
    int status = 0;
    ASSERT_EQ(waitpid(desk, &status, 0), desk);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
  openDatabases();
  for (const ganu::test::WrittenFile& f : noteFiles())
    EXPECT_EQ(NzStr(openConnection(f.member).scalar(QStringLiteral("PRAGMA integrity_check"))), "ok");
}

TEST_F(DeliveryProcessTest, ASavingProcessKilledAtRandomPointsLeavesEveryFileWholeAndAgreeing) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(500, 40000);
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ResetConnections();
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t saver = ganu::test::startChild([&] {
      close(started[0]);
      saveNotes(QStringLiteral("PC-KILL"), -1, started[1]);
    });
    close(started[1]);
    char b = 0;
    const bool running = read(started[0], &b, 1) == 1;
    close(started[0]);
    if (running) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(running) << "the saver ended before its first note, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));
    openDatabases();
    // The killed computer's edit locks and scratch rows are of no concern here; its writes are.
    expectAgreement();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace ganu::sales::delivery::saving
