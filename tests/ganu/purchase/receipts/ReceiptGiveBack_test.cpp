// A goods receipt stored anew elsewhere after the window read it is given back as stored by its delete and its
// edit, or refused until shown again: stock agrees with the stored receipts after every step.
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"
#include "platform/settings/Settings.h"
#include "tests/support/GiveBackTable.h"

namespace ganu::purchase::receipts::testing {
namespace {

TEST_F(ReceiptTest, AReceiptStoredAnewElsewhereIsGivenBackAsStoredByTheDeleteAndTheEdit) {
  ganu::test::expectGivenBackAsStored(
      {&Session::gConnTrade, QStringLiteral("進貨單"), QStringLiteral("狀況, Ts, 廠商編號, 廠商名稱, 對帳單號"),
       QStringLiteral("1, 0, 'S1', '甲供應商', '未入帳'"), 1},
      {*prompter, secondComputer(), [this] { return open(); }, [this] { closeWindows(); }});
}

// A receipt of B 4 from requisition line Q1/2 (4 delivered, one mark) is given a second line of B 5 from the same
// line in another window (9, two marks). The delete here, planned from the one line it read, is refused with the
// reload question and writes nothing; shown again, the receipt is deleted and takes back the 9 and both marks.
TEST_F(ReceiptTest, AReceiptGivenALineElsewhereTakesBackWhatItStoresFromItsRequisition) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("ImpDelEp"), QStringLiteral("1"));
  // The requisition line against the stored receipts' lines of B and the stock of B.
  const auto agreement = [this] {
    const QString marks = NzStr(session.gConnAddDoc->scalar(QStringLiteral("SELECT 單號 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2")));
    return "receipts " +
           rows(&Session::gConnTrade, "SELECT CAST(IFNULL(SUM(數量), 0) AS INTEGER) || ' ' || COUNT(*) FROM 進貨單明細 WHERE 品號 = 'B'") +
           " requisition " + rows(&Session::gConnAddDoc, "SELECT 已交量 FROM 請採單明細 WHERE 編號 = 'Q1' AND 項次 = 2") + " " +
           std::to_string(marks.split(QLatin1Char(','), Qt::SkipEmptyParts).size()) +
           " stock " + rows(&Session::gConnMaster, "SELECT 庫存 - 1000 FROM 產品 WHERE 編號 = 'B'");
  };
  frmDIMP* w = newReceipt({{"B", 4, 1, q1Link(2, 4)}}, 0);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
  ASSERT_EQ(agreement(), "receipts 4 1 requisition 4 1 stock 4");

  frmDIMP* other = open();
  other->RunToolbarKey(keys::Edit);
  putLines(other, {{"B", 4, 1, {}}, {"B", 5, 1, q1Link(2, 5)}});
  other->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(other)) << prompter->last().text.toStdString();
  ASSERT_EQ(agreement(), "receipts 9 2 requisition 9 2 stock 9");

  prompter->clear();  // every question answered 是: the delete question, the reload question
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(agreement(), "receipts 9 2 requisition 9 2 stock 9");
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, "本資料已被其他使用者刪除,請問使否自動更新資料？");
  ASSERT_EQ(w->lineMap()->lineCount(), 2);

  prompter->clear();
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 進貨單"), "0");
  EXPECT_EQ(agreement(), "receipts 0 0 requisition 0 0 stock 0");
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
