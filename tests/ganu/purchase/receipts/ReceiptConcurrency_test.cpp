// Receipts saved by another workstation in a process of its own, killed at random points: every file stays whole,
// and stock, components, vouchers and the requisition line's marks and 已交量 agree with the stored receipts.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "ganu/core/Databases.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"
#include "tests/support/ChildProcess.h"

namespace ganu::purchase::receipts::testing {
namespace {

class ReceiptProcessTest : public ReceiptTest {
 protected:
  ReceiptProcessTest() {
    session.gConnAddDoc->execute(QStringLiteral("UPDATE 請採單明細 SET 數量 = 1000000 WHERE 編號 = 'Q1' AND 項次 = 2"));
  }

  // Another computer's process: saves receipts through the receipt window forever, each with a line taken from
  // requisition line Q1/2, a line with components and a voucher. Writes one byte to `signal` after its first one.
  [[noreturn]] void saveReceipts(const QString& computer, int signal) {
    ganu::test::Workstation ws(session, computer);
    if (!ws.openAsDocumentClerk(session, QStringLiteral("wang"))) _exit(2);
    ws.run([&] {
      frmDIMP w;
      w.addProductsDialog = [](QWidget*) {};
      w.show();
      bool signalled = false;
      for (;;) {
        w.RunToolbarKey(keys::New);
        ganu::test::box(w, "廠商編號")->setText(QStringLiteral("S1"));
        ganu::test::box(w, "廠商名稱")->setText(QStringLiteral("甲供應商"));
        w.Chk[0]->setChecked(true);
        w.Chk[2]->setChecked(true);
        w.Comb[2]->setCurrentIndex(2);
        const QString link = requisitionLinkText({QStringLiteral("Q1"), QStringLiteral("B"), {}, {}, 1000000, 1});
        putLines(&w, {{"B", 1, 10, link}, {"A", 1, 10, {}}});
        for (int attempt = 0; w.mode() != records::RecordMode::Browse; ++attempt) {
          if (attempt > 200) {
            std::fprintf(stderr, "the save keeps failing: %s\n", qPrintable(ws.prompter->last().text));
            _exit(3);
          }
          w.RunToolbarKey(keys::Save);
        }
        if (!signalled && signal >= 0) {
          char b = 's';
          signalled = write(signal, &b, 1) == 1;
        }
      }
    });
    _exit(0);
  }

  void expectAgreement() {
    for (const ganu::test::WrittenFile& f : receiptFiles())
      EXPECT_EQ(NzStr(openConnection(f.member).scalar(QStringLiteral("PRAGMA integrity_check"))), "ok");
    const int n = session.gConnTrade->scalar(QStringLiteral("SELECT COUNT(*) FROM 進貨單")).toInt();
    const std::string count = std::to_string(n);
    // Each receipt brings one A, one B, three C (two for A, one for B) and three D.
    EXPECT_EQ(stock(), QStringLiteral("A=%1\nB=%1\nC=%2\nD=%2").arg(1000 + n).arg(1000 + 3 * n).toStdString());
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單明細"), std::to_string(2 * n));
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(DISTINCT 編號) FROM 進貨單明細組件"), count);
    EXPECT_EQ(rows(&Session::gConnAcct, "SELECT COUNT(*) FROM 傳票"), count);
    EXPECT_EQ(rows(&Session::gConnAddDoc, "SELECT 已交量 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2"), count);
    const QString marks = NzStr(
        session.gConnAddDoc->scalar(QStringLiteral("SELECT 單號 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2")));
    EXPECT_EQ(marks.isEmpty() ? 0 : int(marks.split(QLatin1Char(',')).size()), n);
  }
};

TEST_F(ReceiptProcessTest, ASavingProcessKilledAtRandomPointsLeavesEveryFileWholeAndAgreeing) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(500, 40000);
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    ResetConnections();
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t saver = ganu::test::startChild([&] {
      close(started[0]);
      saveReceipts(QStringLiteral("PC-KILL"), started[1]);
    });
    close(started[1]);
    char b = 0;
    const bool running = read(started[0], &b, 1) == 1;
    close(started[0]);
    if (running) std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(running) << "the saver ended before its first receipt, status " << status;
    ASSERT_TRUE(WIFSIGNALED(status));
    openDatabases();
    expectAgreement();
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
