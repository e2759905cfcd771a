// The conversion of a stored outsourced delivery into an outsourced receipt: whole, partial and repeated
// conversions with what they write and move, the command's questions and refusals (a stamped receipt, a receipt
// or delivery locked elsewhere, a missing right), the conversion dialog's marks, and a failure at every write.
#include "ganu/purchase/outsourcing/ReceiptConversion.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "ganu/purchase/outsourcing/frmDEntDvrDc.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"
#include "tests/support/SaveElsewhere.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using platform::Answer;

class ReceiptConversionTest : public OutsourcedTest {
 protected:
  ReceiptConversionTest() {
    storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}, {QStringLiteral("SalesTax"), 1}});
  }
  // The receipts, their lines, the deliveries' links and delivered quantities, and the stock of A and B.
  std::string state() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 批轉來源, 狀況, 對帳單號, 折讓額, 合計, 稅金, 總計, 現款, 應款, Nu FROM 委入單 ORDER BY 編號") +
           "\n" + rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號, 加工種類, 數量, 單價, 小計 FROM 委入單明細 ORDER BY 編號, 項次") +
           "\n" + rows(&Session::gConnSubTrade, "SELECT 編號, 批轉單號 FROM 委出單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 已交量 FROM 委出單明細 ORDER BY 編號, 項次") + "\nA=" +
           std::to_string(int(stock(QStringLiteral("A")))) + " B=" + std::to_string(int(stock(QStringLiteral("B"))));
  }
};

TEST_F(ReceiptConversionTest, WholePartialAndRepeatedConversionsWriteOneReceiptEach) {
  storeDelivery(QStringLiteral("D2"), {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 5}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 批轉單號 = '託W9', 折讓額 = 7, 現款 = 20"));
  struct Step {
    const char* delivery;
    const char* earlier;
    bool whole;
    std::set<int> lineNos;
    bool intoStock;
    bool delivered;
    const char* expected;
  };
  const Step steps[] = {
      // The whole of D1, a work-order link replaced: its amounts, its product lines, the goods into stock.
      {"D1", "", true, {}, true, true,
       "1130115001 委D1 1 未入帳 7 160 8 168 20 168 10\n"
       "1130115001 1 A 電鍍 10 10 100|1130115001 2 B 電鍍 5 10 50\n"
       "D1 委1130115001|D2 託W9\nD1 1 10|D1 2 5|D1 3 0|D2 1 0|D2 2 0\nA=110 B=105"},
      // Again, without stock: the earlier receipt's goods leave, its number stays.
      {"D1", "1130115001", true, {}, false, true,
       "1130115001 委D1 0 未入帳 7 160 8 168 20 168 10\n"
       "1130115001 1 A 電鍍 10 10 100|1130115001 2 B 電鍍 5 10 50\n"
       "D1 委1130115001|D2 託W9\nD1 1 10|D1 2 5|D1 3 0|D2 1 0|D2 2 0\nA=100 B=100"},
      // The second line of D2: amounts of that line alone at the purchase rate, neither allowance nor cash.
      {"D2", "", false, {2}, true, false,
       "1130115001 委D1 0 未入帳 7 160 8 168 20 168 10|1130115002 委D2 1 未入帳 0 50 3 53 0 53 10\n"
       "1130115001 1 A 電鍍 10 10 100|1130115001 2 B 電鍍 5 10 50|1130115002 1 B 電鍍 5 10 50\n"
       "D1 委1130115001|D2 委1130115002\nD1 1 10|D1 2 5|D1 3 0|D2 1 0|D2 2 0\nA=100 B=105"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.delivery);
    ReceiptChoice choice{s.whole, s.lineNos, s.intoStock, s.delivered};
    EXPECT_EQ(receiptOfDelivery(QString::fromUtf8(s.delivery)), QString::fromUtf8(s.earlier));
    ConvertDeliveryToReceipt(QString::fromUtf8(s.delivery), QString::fromUtf8(s.earlier), choice);
    EXPECT_EQ(state(), s.expected);
  }
  // A caller that read the delivery before another workstation converted it writes nothing.
  const std::string before = state();
  EXPECT_THROW(ConvertDeliveryToReceipt(QStringLiteral("D2"), QString(), ReceiptChoice{}), ConvertedMeanwhile);
  EXPECT_EQ(state(), before);
}

// The delivery's receipt gone, its number drawn by a receipt keyed by hand, while the delivery still names it: that
// receipt is not the delivery's to replace. A receipt the delivery made, converted into delivery notes since (its
// link now names the note), still is.
TEST_F(ReceiptConversionTest, AReceiptThatDoesNotNameTheDeliveryIsNeverReplaced) {
  const QString receipt = ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), ReceiptChoice{});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = '出貨N1'"));
  EXPECT_EQ(receiptOfDelivery(QStringLiteral("D1")), receipt);

  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 批轉來源 = NULL, 廠商編號 = 'F9'"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單明細 SET 品號 = 'B', 數量 = 1"));
  const auto handKeyed = [this] {
    return rows(&Session::gConnSubTrade, "SELECT * FROM 委入單 WHERE 編號 = '1130115001'") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT * FROM 委入單明細 WHERE 編號 = '1130115001'");
  };
  const std::string before = handKeyed();
  EXPECT_EQ(receiptOfDelivery(QStringLiteral("D1")), "");
  EXPECT_THROW(ConvertDeliveryToReceipt(QStringLiteral("D1"), receipt, ReceiptChoice{}), ConvertedMeanwhile);
  EXPECT_EQ(ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), ReceiptChoice{}), "1130115002");
  EXPECT_EQ(handKeyed(), before);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 批轉單號 FROM 委出單 WHERE 編號 = 'D1'"), "委1130115002");
}

// A delivery line another receipt brought 3 in to: each conversion adds its own quantity, a repeated one takes the
// earlier receipt's back first, and a partial one leaves the lines it does not take as they were.
TEST_F(ReceiptConversionTest, DeliveredQuantitiesStayTheSumOfWhatReceiptsBringIn) {
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 3, 單號 = '分委R9' WHERE 項次 = 1"));
  const auto delivered = [this] { return rows(&Session::gConnSubTrade, "SELECT 項次, 已交量 FROM 委出單明細 ORDER BY 項次"); };
  ReceiptChoice whole;
  const QString number = ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), whole);
  EXPECT_EQ(delivered(), "1 13|2 5|3 0");
  ConvertDeliveryToReceipt(QStringLiteral("D1"), number, whole);
  EXPECT_EQ(delivered(), "1 13|2 5|3 0");
  ReceiptChoice second;
  second.whole = false;
  second.lineNos = {2};
  ConvertDeliveryToReceipt(QStringLiteral("D1"), number, second);
  EXPECT_EQ(delivered(), "1 3|2 5|3 0");
}

// A line whose name carries the specification mark, while specification stock is off: the receipt takes the
// variant into stock as its window does (a receipt follows the mark alone), so that replacing the receipt, or
// deleting it in its window, gives back exactly what it took.
TEST_F(ReceiptConversionTest, AMarkedNameMovesItsVariantWhileSpecificationStockIsOff) {
  session.gTradStSpe = 0;
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('A', '紅', 50, 1)"));
  const auto variant = [this] {
    return session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品規格 WHERE 編號 = 'A'")).toDouble();
  };
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 品名 = 'A名《紅' WHERE 項次 = 1"));
  const QString receipt = ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), ReceiptChoice{});
  EXPECT_EQ(stock(QStringLiteral("A")), 100);
  EXPECT_EQ(variant(), 60);
  ConvertDeliveryToReceipt(QStringLiteral("D1"), receipt, ReceiptChoice{});
  EXPECT_EQ(stock(QStringLiteral("A")), 100);
  EXPECT_EQ(variant(), 60);
}

TEST_F(ReceiptConversionTest, TheCommandAsksConvertsAndShowsTheLinkWhileRefusalsWriteNothing) {
  std::vector<bool> reconversions;
  frmDEntDvr* w = open();
  w->conversionDialog = [&](QWidget*, bool reconversion) {
    reconversions.push_back(reconversion);
    return std::optional<ReceiptChoice>(ReceiptChoice{});
  };
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "拋轉委外入庫單完成，單號：1130115001。");
  EXPECT_EQ(prompter->last().title, "拋轉完成");
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "委1130115001");  // the window shows what is stored
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kDelivered), "10");
  // Pressed again: the question first; Cancel converts nothing.
  prompter->clear();
  prompter->answers.push_back(Answer::Cancel);
  w->convertToReceipt();
  EXPECT_EQ(prompter->last().text, "本委出單已轉委外入庫單，編號：1130115001，\r\n確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->last().title, "已轉委外入庫單");
  EXPECT_EQ(reconversions, std::vector<bool>{false});
  // A stamped receipt, a receipt locked on another computer, a missing delete right: refused before the dialog.
  const auto refused = [&](const char* text) {
    const std::string before = state();
    prompter->clear();
    prompter->answers.push_back(Answer::Ok);
    w->convertToReceipt();
    EXPECT_EQ(prompter->last().text, text);
    EXPECT_EQ(reconversions.size(), 1u);
    EXPECT_EQ(state(), before);
  };
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 對帳單號 = 'S-1'"));
  refused("委入單:1130115001 已產生對帳單，不能刪除！");
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 對帳單號 = '未入帳'"));
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (30, 'PC-TWO', '1130115001')"));
  refused("編號：1130115001 正被 PC-TWO 使用中，請稍後！");
  session.gConnOther->execute(QStringLiteral("DELETE FROM LgFun"));
  setRights(QStringLiteral("P00001"), 30, QStringLiteral("1110111"));
  refused("使用者：王小明 無[刪除]權限！");
  EXPECT_TRUE(lockHolders(29, QStringLiteral("D1")).isEmpty());
  setRights(QStringLiteral("P00001"), 30, QStringLiteral("1111111"));
  // OK converts the whole delivery again under the same number.
  prompter->answers.push_back(Answer::Ok);
  w->convertToReceipt();
  EXPECT_EQ(reconversions, (std::vector<bool>{false, true}));
  EXPECT_EQ(prompter->last().text, "拋轉委外入庫單完成，單號：1130115001。");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委入單"), "1");
  EXPECT_TRUE(lockHolders(30, QStringLiteral("1130115001")).isEmpty());
}

TEST_F(ReceiptConversionTest, TheDialogListsTheDeliveryAsStoredAfterAnotherComputerSavedIt) {
  frmDEntDvr* w = open();
  ASSERT_EQ(w->fa->TextMatrix(1, linecol::kQuantity), "10");
  // While this window shows the delivery, another computer lowers A's quantity and adds C.
  ASSERT_TRUE(ganu::test::saveElsewhere<frmDEntDvr>(session, [](frmDEntDvr& other) {
    other.fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("7"));
    const int entry = other.fa->Rows() - 1;
    const char* cells[] = {"4", "C", "C名", "", "電鍍", "3", "個", "10", "30"};
    for (int col = 0; col < 9; ++col) other.fa->setTextMatrix(entry, col, QString::fromUtf8(cells[col]));
  }));
  QStringList listed;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmDEntDvrDc*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    for (int row = 1; row < d->fa->Rows(); ++row)
      listed << d->fa->TextMatrix(row, linecol::kCode) + QLatin1Char('=') + d->fa->TextMatrix(row, linecol::kQuantity);
    d->reject();
  });
  w->convertToReceipt();
  EXPECT_EQ(listed.join(QLatin1Char(' ')).toStdString(), "A=7 B=5 C=3");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委入單"), "0");  // cancelled: nothing converted
}

TEST_F(ReceiptConversionTest, ADeliveryWithoutLinesIsNotConverted) {
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單明細"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 批轉單號 = '委R7'"));
  frmDEntDvr* w = open();
  bool asked = false;
  w->conversionDialog = [&](QWidget*, bool) {
    asked = true;
    return std::optional<ReceiptChoice>();
  };
  prompter->answers.push_back(Answer::Ok);
  w->convertToReceipt();
  ASSERT_EQ(prompter->shown.size(), 2u);  // the question on the earlier receipt comes first
  EXPECT_EQ(prompter->shown[0].title, "已轉委外入庫單");
  EXPECT_EQ(prompter->last().text, "本委出單尚未輸入明細，無法執行拋轉作業！");
  EXPECT_EQ(prompter->last().title, "無法拋轉");
  EXPECT_FALSE(asked);
}

TEST_F(ReceiptConversionTest, AFailureAtEveryWriteOfAConversionLeavesTheStateBeforeAndNeverReportsSuccess) {
  ConvertDeliveryToReceipt(QStringLiteral("D1"), QString(), ReceiptChoice{});  // a re-conversion writes the most
  installWriteCounters({{&Session::gConnSubTrade, {"委入單", "委入單明細", "委出單", "委出單明細"}},
                        {&Session::gConnMaster, {"產品"}}});
  frmDEntDvr* w = open();
  w->conversionDialog = [](QWidget*, bool) { return std::optional<ReceiptChoice>(ReceiptChoice{}); };
  const std::string before = state();
  for (ConnectionMember file : {&Session::gConnSubTrade, &Session::gConnMaster}) {
    const int n = failEachWriteInTurn(file, [&] {
      prompter->answers.push_back(Answer::Ok);
      w->convertToReceipt();
      return prompter->last().title == QStringLiteral("拋轉完成");
    }, [this] { return state(); }, QStringLiteral("錯誤"));
    EXPECT_GT(n, 1);
    EXPECT_EQ(state(), before);  // converted again as before: the stock went out and in once
    failAt(file, 0);
  }
}

TEST_F(ReceiptConversionTest, TheDialogMarksTheChosenLinesAndRefusesAnEmptyChoice) {
  frmDEntDvr* w = open();
  w->fa->setTextMatrix(2, deliverycol::kMarks, QStringLiteral("分委R1"));  // taken in part by a receipt
  frmDEntDvrDc dialog(*w->fa, false);
  ASSERT_EQ(dialog.fa->Rows(), 3);  // A and B; the sales-tax line is not listed
  EXPECT_EQ(dialog.windowTitle(), "委外入庫拋轉 (共2個)");
  dialog.toggleRow(1);
  EXPECT_TRUE(dialog.Op1[1]->isChecked());
  EXPECT_EQ(dialog.windowTitle(), "委外入庫拋轉 (共1個)");
  dialog.toggleRow(2);
  dialog.toggleRow(2);  // a line with links is not marked again by a click
  EXPECT_EQ(dialog.windowTitle(), "委外入庫拋轉 (共0個)");
  dialog.accept();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  dialog.toggleRow(1);
  dialog.Op2[1]->setChecked(true);
  dialog.Check3->setChecked(false);
  const ReceiptChoice c = dialog.choice();
  EXPECT_FALSE(c.whole);
  EXPECT_EQ(c.lineNos, std::set<int>{1});
  EXPECT_FALSE(c.takeIntoStock);
  EXPECT_FALSE(c.deliveredQuantities);
  dialog.Op1[0]->click();  // the whole delivery marks every line again
  EXPECT_TRUE(dialog.choice().whole);
  dialog.reject();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DEntDvrDcSt3"), QString()), "0");
  // A re-conversion takes the whole delivery: the choice is fixed.
  frmDEntDvrDc again(*w->fa, true);
  EXPECT_FALSE(again.Op1[1]->isEnabled());
  again.toggleRow(1);
  EXPECT_TRUE(again.choice().whole);
}

TEST_F(ReceiptConversionTest, TabReachesTheDeliveredCheckBetweenTheStockOptionsAndTheStockButton) {
  frmDEntDvr* w = open();
  frmDEntDvrDc dialog(*w->fa, false);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  dialog.Op2[1]->setFocus(Qt::TabFocusReason);
  const std::vector<QWidget*> expected = {dialog.Check3, dialog.Command2, dialog.Cmd_Ok, dialog.Cmd_Cancel};
  for (QWidget* next : expected) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
