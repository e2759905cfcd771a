// The purchase-order window: its totals under the purchase tax rate, an order keyed in by keyboard alone, what a
// save stores and keeps of what receipts wrote meanwhile, the lines going with a deleted order, a failure at every
// write of a save and a delete, the grid's own columns, and the settings dialog.
#include "ganu/purchase/orders/frmDBuy.h"

#include <QLabel>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/orders/frmDBuy_SET.h"
#include "platform/settings/Settings.h"
#include "ganu/core/ShortageAnalysis.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/orders/PurchaseOrderFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordingShortageDialog.h"

#include <QCheckBox>
#include <QGroupBox>

namespace ganu::purchase::orders::test {
namespace {

using platform::Answer;
using records::RecordMode;
using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;

QString stored(const char* section, const char* key) {
  return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("(none)"));
}

TEST_F(PurchaseOrderTest, TotalsFollowTheTaxModeTheAmountFormatTheDiscountAndTheCashPaidAtThePurchaseRate) {
  expectTotals({
      {1, "0", 1050, "100", "0", "0", "0", "1000", "50", "1050", "1050"},                     // included
      {2, "0", 1001, "100", "0", "0", "0", "1001", "50", "1051", "1051"},                     // added, whole
      {2, "0.00", 1001, "100", "0", "0", "0.00", "1001.00", "50.05", "1051.05", "1051.05"},
      {0, "0.00", 1000.45, "100", "0", "0", "0.00", "1000.45", "0.00", "1000.45", "1000.45"},  // exempt
      {0, "0", 1000, "0", "0", "0", "0", "1000", "0", "1000", "1000"},                        // rate 0: no discount
      {0, "0.00", 1000, "95", "100", "0", "50.00", "850.00", "0.00", "850.00", "850.00"},      // discount, allowance
      {2, "0", 1000, "90", "0", "300", "100", "900", "45", "945", "645"},                     // cash paid
  });
}

// A new user keys a whole order in without the mouse: every key goes to the control that has the focus. Each line
// walks from its quantity through every column shown to 備註 (the hidden link behind it is no stop).
TEST_F(PurchaseOrderTest, AWholeOrderIsKeyedInByKeyboardAlone) {
  frmDBuy* w = open();
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("S1"), QString(), QStringLiteral("李採購"));
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲供應商");
  EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "1");
  const char* codes[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    const int row = i + 1;
    ganu::test::keyLine(keys, QString::fromUtf8(codes[i]),
                  {{4, QString::number(row * 10)}, {5}, {6, QStringLiteral("5")}, {7}, {8}, {9},
                   {10, LongToDateStr(20240210)}, {11}, {12, QStringLiteral("急件")}},
                  row);
    EXPECT_EQ(w->fa->TextMatrix(row, frmDBuy::kName), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, frmDBuy::kAmount), QString::number(row * 50));
    EXPECT_EQ(w->fa->TextMatrix(row, frmDBuy::kNewStock), QString::number(100 + row * 10));  // goods come in
  }
  // 50 + 100 + 150 = 300, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "300");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "15");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "315");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade,
                 "SELECT 項次, 品號, 庫存, 數量, 單價, 小計, 已交量, 預交日, 明細備註 FROM 採購單明細 ORDER BY 項次"),
            "1 A 100 10 5 50 0 20240210 急件|2 B 100 20 5 100 0 20240210 急件|3 C 100 30 5 150 0 20240210 急件");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 廠商編號, 業務員, 合計, 稅金, 總計, Nu FROM 採購單"),
            "1130115001 S1 李採購 300 15 315 10");
  EXPECT_EQ(rows(&Session::gConnMaster, "SELECT 庫存 FROM 產品 WHERE 編號 = 'A'"), "100");  // no stock moves
}

TEST_F(PurchaseOrderTest, ASaveStoresTheOwnFieldsAndKeepsWhatAReceiptWroteMeanwhile) {
  storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
  frmDBuy* w = open();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // Another workstation converts the first line while this one edits.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 已交量 = 10, 單號 = '進R9' WHERE 項次 = 1"));
  w->fa->setTextMatrix(2, frmDBuy::kDueDate, LongToDateStr(20240201));
  w->fa->setTextMatrix(2, frmDBuy::kNote, QStringLiteral("急件"));
  ganu::test::box(*w, "客戶單號")->setText(QStringLiteral("SUP-7"));
  w->MBox_Imp[2]->setText(LongToDateStr(20240120));
  w->MBox_Imp[3]->setText(LongToDateStr(20240301));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 已交量, 預交日, IFNULL(單號, '-'), IFNULL(明細備註, '-') FROM 採購單明細 ORDER BY 項次"),
            "1 10 0 進R9 -|2 0 20240201 - 急件");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 客戶單號, 計畫日期, 預交日期, Nu FROM 採購單"), "SUP-7 20240120 20240301 10");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kMarks), "進R9");  // shown as stored
}

TEST_F(PurchaseOrderTest, AReviewedVoucherOrAStampNamingTheOrderRefusesNeitherEditNorDelete) {
  // An order posts no voucher and no statement stamps it: a reviewed voucher of another document that names its
  // number is none of its business.
  storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 1}});
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號, 覆核) VALUES ('V1', '採購單:P1', ?, '主管')"),
                             {session.gCompanyNo});
  frmDBuy* w = open();
  ASSERT_EQ(ganu::test::box(*w, "編號")->text(), "P1");
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  w->RunToolbarKey(keys::Cancel);
  ASSERT_TRUE(browsing(w));
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除採購單嗎?");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 採購單"), "0");
}

TEST_F(PurchaseOrderTest, AnOrderKeepsEveryLineBeyondTwoHundredAndFiftyFour) {
  frmDBuy* w = newOrder(std::vector<Line>(255, Line{QStringLiteral("A"), 1, 1}));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*), MAX(項次) FROM 採購單明細"), "255 255");
}

TEST_F(PurchaseOrderTest, TheLinesGoWithADeletedOrderAndAFailureAtEveryWriteLeavesTheStateBefore) {
  ConnectionMember file = &Session::gConnSubTrade;
  storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 1}});
  // Received in full: the order may still be deleted, and its lines go with it.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單明細 SET 已交量 = 1, 單號 = '進R1'"));
  installWriteCounters({{file, {"採購單", "採購單明細"}}});
  const auto state = [this, file] {
    return rows(file, "SELECT 編號, 總計 FROM 採購單 ORDER BY 編號") + "\n" +
           rows(file, "SELECT 編號, 項次, 品號 FROM 採購單明細 ORDER BY 編號, 項次");
  };
  // The save of a new order of three lines: a header row and three line rows, each refused once.
  frmDBuy* w = newOrder({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}, {QStringLiteral("C"), 3, 10}});
  EXPECT_EQ(failEachWriteInTurn(file, [&] {
              w->RunToolbarKey(keys::Save);
              return browsing(w);
            }, state),
            5);
  EXPECT_EQ(rows(file, "SELECT COUNT(*) FROM 採購單明細 WHERE 編號 = '1130115001'"), "3");
  // The delete of the received order P1: its header row and its line.
  frmDBuy* shown = open();
  shown->RunToolbarKey(keys::First);
  ASSERT_EQ(ganu::test::box(*shown, "編號")->text(), "P1");
  const std::string saved = state();
  EXPECT_EQ(failEachWriteInTurn(file, [&] {
              prompter->answers.push_back(Answer::Yes);
              shown->RunToolbarKey(keys::Delete);
              return state() != saved;
            }, state),
            3);
  EXPECT_EQ(prompter->last().text, "確定要刪除採購單嗎?");
  EXPECT_EQ(state(), "1130115001 63\n1130115001 1 A|1130115001 2 B|1130115001 3 C");
}

TEST_F(PurchaseOrderTest, TheGridsOwnColumnsAndTheCommandsFollowTheMode) {
  frmDBuy* w = open();
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_TRUE(w->Command3->isEnabled());
  session.gPriceFmt = QStringLiteral("0.00");
  w = newOrder({{QStringLiteral("A"), 2, 10}});
  EXPECT_FALSE(w->Command2->isEnabled());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(ganu::test::box(*w, "批轉單號")->isReadOnly());  // 批轉單號 is written by the conversion alone
  // The delivered quantity takes the price format; the note walks on to the next line's code.
  w->fa->select(1, frmDBuy::kDelivered);
  typeCell(w->fa, QStringLiteral("5"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kDelivered), "5.00");
  w->fa->select(1, frmDBuy::kNote);
  typeCell(w->fa, QStringLiteral("x"));
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(w->fa->Col(), 1);
  // The 預交日 button opens the date picker from today; a cancelled pick leaves the cell empty.
  std::vector<qint32> opened;
  std::optional<qint32> answer;
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  dialogs.pickDate = [&](QWidget*, qint32 date) {
    opened.push_back(date);
    return answer;
  };
  const documents::DocumentDialogs before = documents::setDocumentDialogs(dialogs);
  w->fa->onCellButtonClick(1, frmDBuy::kDueDate);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kDueDate), "");
  answer = 20240315;
  w->fa->onCellButtonClick(1, frmDBuy::kDueDate);
  w->fa->onCellButtonClick(1, frmDBuy::kMarks);  // does nothing
  EXPECT_EQ(opened, (std::vector<qint32>{0, 0}));
  EXPECT_EQ(w->fa->TextMatrix(1, frmDBuy::kDueDate), LongToDateStr(20240315));
  documents::setDocumentDialogs(before);
}

TEST_F(PurchaseOrderTest, APrintedOrderCarriesItsPaymentTermsAndDeliveryDateAndTheAnalysisOnlyItsProducts) {
  storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 採購單 SET 付款方式 = '月結現金', 預交日期 = 20240301"));
  setBill(QStringLiteral("A"), {{QStringLiteral("C"), 2}});
  frmDBuy* w = open();
  QString asked;
  const QString text = ganu::test::printToPdf(
      session, tempPath(QStringLiteral("purchase-order")), 1, [w] { w->RunToolbarKey(keys::Print); },
      [&](const records::PrintRequest& r) { asked = r.kind + "/" + r.documentKind; });
  EXPECT_EQ(asked, "交易單/採購單");
  for (const QString& expected : {QStringLiteral("P1"), QStringLiteral("A名"), QStringLiteral("月結現金"),
                                  QString(LongToDateStr(20240301)).remove(QLatin1Char(' '))})
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  // 產品分析: always shown, only the traded products, the order untouched.
  const std::string before = rows(&Session::gConnSubTrade, "SELECT * FROM 採購單明細 ORDER BY 項次");
  auto dialog = std::make_shared<ganu::test::RecordingShortageDialog>();
  const ShortageDialogScope scope(dialog);
  w->Command3->click();
  EXPECT_EQ(dialog->kind, "進");
  EXPECT_EQ(dialog->modeText, "僅增減交易產品，不增減組成件");
  EXPECT_EQ(dialog->ksMode, 0);
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT A1 FROM 產品分析 ORDER BY Nu"), "A|B");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT * FROM 採購單明細 ORDER BY 項次"), before);
}

TEST_F(PurchaseOrderTest, TheSettingsDialogStoresItsKeysAndKeepsTheHiddenPictureOption) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("BuyShowPic"), QStringLiteral("1"));
  {
    frmDBuy_SET dialog;
    EXPECT_EQ(dialog.windowTitle(), "採購單設定");
    EXPECT_TRUE(dialog.Option1[1]->isChecked());
    EXPECT_EQ(dialog.Text1->text(), "300");
    EXPECT_EQ(dialog.Combo1->currentText(), "12");
    EXPECT_TRUE(dialog.Opt[0]->isChecked());
    EXPECT_TRUE(dialog.Frame3->isHidden());
    dialog.Text1->setText(QStringLiteral("150"));
    dialog.Option1[0]->setChecked(true);
    dialog.CmdOK->click();
  }
  EXPECT_EQ(stored("Trade", "BuyLHW"), "200");
  EXPECT_EQ(stored("Trade", "BuyANum"), "0");
  EXPECT_EQ(stored("Trade", "BuyLW"), "0");
  EXPECT_EQ(stored("Trade", "BuyShowPic"), "1");
  EXPECT_EQ(stored("Sys", "TradADStOd"), "(none)");
  // The window takes them over and stores its widths (mode 0) after the dialog.
  frmDBuy* w = open();
  w->settingsDialog = [](QWidget*) {};
  w->fa->setColWidth(2, 2500);
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(stored("Trade", "BuyLWs"), "2000,2500,1000,900,650,1100,1300,1000,1000,1000,1800,1000,");
  w->RunToolbarKey(keys::New);
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());  // numbers typed now
}

TEST_F(PurchaseOrderTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  storeOrder(QStringLiteral("P1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 5}});
  session.gConnSubTrade->execute(QStringLiteral(
      "UPDATE 採購單 SET 批轉單號 = '進R1', 客戶單號 = 'SO-7', 預交日期 = 20240120 WHERE 編號 = 'P1'"));
  session.gConnSubTrade->execute(
      QStringLiteral("UPDATE 採購單明細 SET 已交量 = 4, 預交日 = 20240118, 單號 = '分進R2' WHERE 項次 = 2"));
  frmDBuy* w = open();
  const PurchaseOrder o = w->purchaseOrder();
  EXPECT_EQ(o.number, "P1");
  EXPECT_EQ(o.supplierCode, "S1");
  EXPECT_EQ(o.salesperson, "李採購");
  EXPECT_EQ(o.department, "採購部");
  EXPECT_EQ(o.link, "進R1");
  EXPECT_EQ(o.customerOrderNo, "SO-7");
  EXPECT_EQ(o.date, 20240110);
  EXPECT_EQ(o.dueDate, 20240120);
  EXPECT_EQ(o.subtotal, 150);
  EXPECT_EQ(o.taxMode, 2);
  ASSERT_EQ(o.lines.size(), 2u);  // the entry row is no line
  EXPECT_EQ(o.lines[0].code, "A");
  EXPECT_EQ(o.lines[0].quantity, 10);
  EXPECT_EQ(o.lines[0].amount, 100);
  EXPECT_EQ(o.lines[1].lineNo, 2);
  EXPECT_EQ(o.lines[1].delivered, 4);
  EXPECT_EQ(o.lines[1].due, 20240118);
  EXPECT_EQ(o.lines[1].marks, "分進R2");
}

}  // namespace
}  // namespace ganu::purchase::orders::test
