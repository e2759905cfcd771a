#include <QCheckBox>
// The stock of both kinds of return through save, edit, cancel, close during an edit and delete: a stored return
// whose stock box is ticked is counted exactly once, an edit moves nothing until it is saved, and a return whose
// editing process dies leaves the stock as it was.
#include <signal.h>
#include <sys/wait.h>

#include "ganu/core/Databases.h"
#include "platform/services/Services.h"
#include "tests/ganu/sales/returns/ReturnFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::returns::returntest {
namespace {

using platform::Answer;
using records::RecordMode;

// A return of four lines: two products, a specification line of A and the tax line.
const std::vector<Line> kLines = {{QStringLiteral("A"), 5, 10},
                                  {QStringLiteral("B"), 2, 10},
                                  {QStringLiteral("A"), 3, 10, QStringLiteral("A名《紅")},
                                  {QStringLiteral("SalesTax"), 1, 7, QStringLiteral("營業稅")}};

class ReturnStockTest : public ReturnTest {
 protected:
  void startAfresh() {
    closeWindows();
    for (const char* table : {"銷退單", "銷退單明細", "堪退單", "堪退單明細"})
      session.gConnTrade->execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 100, 不堪品量 = 10"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品規格 SET 庫存 = 50"));
  }
};

// Stock figures as stockFigures() shows them: 編號 庫存 不堪品量 of A, B, C / the variant A 紅.
constexpr const char* kStart = "A 100 10|B 100 10|C 100 10 / A 紅 50";
constexpr const char* kSalesSaved = "A 105 10|B 102 10|C 100 10 / A 紅 53";
constexpr const char* kDefectiveSaved = "A 100 18|B 100 12|C 100 10 / A 紅 50";

TEST_F(ReturnStockTest, AStoredReturnIsCountedOnceThroughEveryCommandOfBothKinds) {
  struct Case {
    const char* what;
    bool defective;
    bool ticked;  // the stock box of the first save
    std::function<void(ReturnWindow*)> action;
    const char* expected;
  };
  const auto edit = [](ReturnWindow* w) {
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
  };
  const auto saveAfter = [edit](std::function<void(ReturnWindow*)> change) {
    return [edit, change](ReturnWindow* w) {
      edit(w);
      change(w);
      w->RunToolbarKey(keys::Save);
      ASSERT_EQ(w->mode(), RecordMode::Browse);
    };
  };
  const auto nothing = [](ReturnWindow*) {};
  const auto quantityOfAToThree = saveAfter([](ReturnWindow* w) { w->fa->setTextMatrix(1, 4, QStringLiteral("3")); });
  const auto untick = saveAfter([](ReturnWindow* w) { ganu::test::box<QCheckBox>(*w, "狀況")->setChecked(false); });
  const auto tick = saveAfter([](ReturnWindow* w) { ganu::test::box<QCheckBox>(*w, "狀況")->setChecked(true); });
  const auto cancelEdit = [edit](ReturnWindow* w) {
    edit(w);
    w->fa->setTextMatrix(1, 4, QStringLiteral("50"));
    w->RunToolbarKey(keys::Cancel);
  };
  const auto closeEdit = [edit, this](ReturnWindow* w) {
    edit(w);
    w->fa->setTextMatrix(1, 4, QStringLiteral("50"));
    prompter->answers.push_back(Answer::Ok);
    EXPECT_TRUE(w->close());
  };
  const auto remove = [this](ReturnWindow* w) {
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
  };
  const Case cases[] = {
      {"sales save", false, true, nothing, kSalesSaved},
      {"sales save unticked", false, false, nothing, kStart},
      {"sales edit to 3", false, true, quantityOfAToThree, "A 103 10|B 102 10|C 100 10 / A 紅 53"},
      {"sales edit unticked", false, true, untick, kStart},
      {"sales edit ticked", false, false, tick, kSalesSaved},
      {"sales cancel", false, true, cancelEdit, kSalesSaved},
      {"sales close", false, true, closeEdit, kSalesSaved},
      {"sales delete", false, true, remove, kStart},
      {"defective save", true, true, nothing, kDefectiveSaved},
      {"defective save unticked", true, false, nothing, kStart},
      {"defective edit to 3", true, true, quantityOfAToThree, "A 100 16|B 100 12|C 100 10 / A 紅 50"},
      {"defective edit unticked", true, true, untick, kStart},
      {"defective edit ticked", true, false, tick, kDefectiveSaved},
      {"defective cancel", true, true, cancelEdit, kDefectiveSaved},
      {"defective close", true, true, closeEdit, kDefectiveSaved},
      {"defective delete", true, true, remove, kStart},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startAfresh();
    ReturnWindow* w = newReturn(c.defective ? ReturnKind::defective() : ReturnKind::sales(), kLines, c.ticked);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    c.action(w);
    EXPECT_EQ(stockFigures(), c.expected);
    EXPECT_TRUE(lockHolders(w->kind().functionItem, QStringLiteral("1130115001")).isEmpty());
  }
}

TEST_F(ReturnStockTest, AnEditMovesNothingUntilItIsSavedAndAProcessKilledWhileEditingLeavesTheStockAsItWas) {
  for (const ReturnKind* kind : {&ReturnKind::sales(), &ReturnKind::defective()}) {
    SCOPED_TRACE(kind->table.toStdString());
    startAfresh();
    ReturnWindow* w = newReturn(*kind, kLines);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    const std::string saved = stockFigures();
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    EXPECT_EQ(stockFigures(), saved);  // the give-back is a plan in memory
    w->RunToolbarKey(keys::Cancel);
    closeWindows();

    // Another computer starts editing the return and its process is killed in the middle of the edit.
    ResetConnections();  // a forked process must not inherit open files
    const pid_t editor = ganu::test::startChild([&] {
      ganu::test::Workstation ws(session, QStringLiteral("PC-CRASH"));
      ws.session.gSpecMark = session.gSpecMark;
      ws.session.gQtyFmt = ws.session.gPriceFmt = ws.session.gAmtFmt = QStringLiteral("0");
      if (!ws.open()) _exit(2);
      ws.session.gUserId = session.gUserId;
      ws.session.gUserName = session.gUserName;
      ws.session.gUserPwdHash = session.gUserPwdHash;
      ws.run([&] {
        ReturnWindow window(*kind);
        window.show();
        window.RunToolbarKey(keys::Edit);
        if (window.mode() != RecordMode::Editing) _exit(3);
        window.fa->setTextMatrix(1, 4, QStringLiteral("50"));
        raise(SIGKILL);
      });
      _exit(4);
    });
    int status = 0;
    ASSERT_EQ(waitpid(editor, &status, 0), editor);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    openDatabases();
    EXPECT_EQ(stockFigures(), saved);
    EXPECT_EQ(rows(&Session::gConnTrade, kind->defectiveStock ? "SELECT SUM(數量) FROM 堪退單明細"
                                                              : "SELECT SUM(數量) FROM 銷退單明細"),
              "11");  // the stored lines as saved
  }
}

// A return moves stock by its own 入庫 box, whatever the delivery its line names did: the delivery's stock box
// changed between the return's save and its edit and delete, either way round, changes nothing. At every step
// the product's stock is its opening figure plus what the stored returns with 入庫 ticked move; cancelling an
// edit writes nothing.
TEST_F(ReturnStockTest, AReturnMovesAndTakesBackByItsOwnBoxWhateverTheDeliveryItNamesDid) {
  const auto stockOfB = [this] { return rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'B'"); };
  const auto storedMovements = [this] {
    return rows(&Session::gConnTrade,
                "SELECT 100 + IFNULL(SUM(d.數量), 0) FROM 銷退單明細 d JOIN 銷退單 h ON h.編號 = d.編號 "
                "WHERE h.狀況 <> 0 AND d.品號 = 'B'");
  };
  for (const bool deliveryMoved : {true, false}) {
    SCOPED_TRACE(deliveryMoved ? "delivery unticked after the save" : "delivery ticked after the save");
    startAfresh();
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    session.gConnTrade->execute(
        QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 狀況) VALUES ('D1', 'C1', 20240110, ?)"),
        {deliveryMoved ? 1 : 0});
    ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("B"), 2, 10}});
    w->fa->setTextMatrix(1, kLinkColumn, QStringLiteral("D1"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(stockOfB(), "102");
    EXPECT_EQ(stockOfB(), storedMovements());

    session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 狀況 = ?"), {deliveryMoved ? 0 : 1});
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->fa->setTextMatrix(1, 4, QStringLiteral("3"));
    w->RunToolbarKey(keys::Cancel);
    EXPECT_EQ(stockOfB(), "102");
    EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 銷退單明細"), "2");

    w->RunToolbarKey(keys::Edit);
    w->fa->setTextMatrix(1, 4, QStringLiteral("3"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
    EXPECT_EQ(stockOfB(), "103");
    EXPECT_EQ(stockOfB(), storedMovements());

    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(stockOfB(), "100");
    EXPECT_EQ(stockOfB(), storedMovements());
  }
}

}  // namespace
}  // namespace ganu::sales::returns::returntest
