// The outsourced-delivery window: its totals at the purchase tax rate, a delivery keyed in by keyboard alone,
// what a save stores, the grid's own rules (process price, delivered quantity, F7, picks at the cost price) and
// the product picker addressed to this window alone.
#include "ganu/purchase/outsourcing/frmDEntDvr.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Pickers.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using records::RecordMode;
using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;

TEST_F(OutsourcedTest, TotalsFollowTheTaxModeAtThePurchaseRate) {
  struct Case {
    int taxMode;
    double lineSum;
    const char* rate;
    const char* allowance;
    const char* cash;
    const char* discount;
    const char* subtotal;
    const char* tax;
    const char* total;
    const char* due;
  };
  const Case cases[] = {
      {0, 1000, "90", "50", "0", "100", "850", "0", "850", "850"},
      {1, 1000, "90", "50", "0", "100", "810", "40", "850", "850"},
      {2, 1000, "90", "50", "0", "100", "850", "43", "893", "893"},
      {2, 0, "100", "50", "0", "0", "-50", "-3", "-53", "-53"},      // no lines: a negative net, halves away from 0
      {0, 1000, "110", "0", "0", "-100", "1100", "0", "1100", "1100"},  // a rate above 100 adds
      {0, 1000, "", "0", "0", "0", "1000", "0", "1000", "1000"},       // an empty rate is no discount
      {0, 1200, "100", "0", "500", "0", "1200", "0", "1200", "700"},   // cash paid
      {0, 1200, "100", "0", "1500", "0", "1200", "0", "1200", "-300"},
  };
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 1, 0}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.taxMode << " " << c.lineSum << " " << c.rate << " " << c.cash);
    putLines(w, c.lineSum == 0 ? std::vector<Line>{} : std::vector<Line>{{QStringLiteral("A"), 1, c.lineSum}});
    w->Op[size_t(c.taxMode)]->click();
    ganu::test::box(*w, "折扣率")->setText(QString::fromUtf8(c.rate));
    ganu::test::box(*w, "折讓額")->setText(QString::fromUtf8(c.allowance));
    ganu::test::box(*w, "現款")->setText(QString::fromUtf8(c.cash));
    EXPECT_EQ(ganu::test::box(*w, "折扣款")->text(), c.discount);
    EXPECT_EQ(ganu::test::box(*w, "合計")->text(), c.subtotal);
    EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), c.tax);
    EXPECT_EQ(ganu::test::box(*w, "總計")->text(), c.total);
    EXPECT_EQ(ganu::test::box(*w, "應款")->text(), c.due);
    ganu::test::box(*w, "現款")->setText(QStringLiteral("0"));
  }
  // The amount due typed gives the cash back: 200 due of 1200 is 1000 paid.
  ganu::test::box(*w, "應款")->setText(QStringLiteral("200"));
  EXPECT_EQ(ganu::test::box(*w, "現款")->text(), "1000");
}

// A new user keys a whole delivery in without the mouse: every key goes to the control that has the focus. The
// code brings the product at its cost and stops on the process type, typed through the input method; its routing
// price becomes the unit price and the cursor stays to show it. Enter walks on through every column shown to 備註.
TEST_F(OutsourcedTest, AWholeDeliveryIsKeyedInByKeyboardAlone) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntDvrLisPr"), QStringLiteral("1"));
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 產品加工流程 (編號, 加工流程, 數量, 價格, 項次) VALUES ('A', '電鍍', 100, 300, 1), ('B', '烤漆', 10, 25, 1)"));
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 合計成本 = 7, 單位 = '個'"));
  frmDEntDvr* w = open();
  EXPECT_EQ(w->fa->ColComboList(4), "|電鍍|烤漆| |");  // offered, and typed as well
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("F1"), QString(), QStringLiteral("李業務"));
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "加工廠");
  EXPECT_EQ(w->Lab_Imp->text(), "林二 04-5678 台中市");
  ASSERT_EQ(w->fa->Cols(), 13);  // the line ends with its note, column 12
  const char* codes[] = {"A", "B"};
  const char* processes[] = {"電鍍", "烤漆"};
  const char* prices[] = {"3.00", "2.50"};
  for (int i = 0; i < 2; ++i) {
    const int row = i + 1;
    ganu::test::keyLine(keys, QString::fromUtf8(codes[i]),
                        {{4, QString::fromUtf8(processes[i]), true}, {5, QStringLiteral("20")}, {6}, {7}, {8}, {9},
                         {10, LongToDateStr(20240201)}, {11}, {12, QStringLiteral("急件")}},
                        row);
    EXPECT_EQ(w->fa->TextMatrix(row, linecol::kName), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, linecol::kPrice), prices[i]);
  }
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kAmount), "60.00");
  EXPECT_EQ(w->fa->TextMatrix(2, linecol::kAmount), "50.00");
  // 60 + 50 = 110, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "110");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "6");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "116");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade,
                 "SELECT 項次, 品號, 加工種類, 數量, 單價, 小計, 預交日, 明細備註 FROM 委出單明細 ORDER BY 項次"),
            "1 A 電鍍 20 3 60 20240201 急件|2 B 烤漆 20 2.5 50 20240201 急件");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 廠商編號, 業務員, 總計, 應款, 匯率, 帶料, Nu FROM 委出單"),
            "1130115001 F1 李業務 116 116 1 0 10");
}

// A text that is no number, typed into a number column of the lines (the quantity, the price, the amount, the
// delivered quantity), is read as 0, without a word.
TEST_F(OutsourcedTest, EveryNumberColumnReadsATextThatIsNoNumberAs0) {
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 2, 10}});
  w->fa->setTextMatrix(1, linecol::kDelivered, QStringLiteral("1"));
  for (int col : {5, 7, 8, 9}) {
    SCOPED_TRACE(col);
    prompter->clear();
    w->fa->select(1, col);
    typeCell(w->fa, QStringLiteral("abc"));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->ValueMatrix(1, col), 0);
  }
  w->fa->select(1, 8);
  typeCell(w->fa, QStringLiteral("1,500"));  // digit groups read as the whole number
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kAmount), "1500");
}

TEST_F(OutsourcedTest, ASaveStoresTrimmedTextsTheShownLineNumbersAndDatesAsNumbers) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntDvrANum"), QStringLiteral("0"));
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 2, 10}, {QString(), 5, 5}, {QStringLiteral("B"), 1, 7}});
  ganu::test::box(*w, "編號")->setText(QStringLiteral("D-7"));
  w->fa->setTextMatrix(1, linecol::kSpec, QStringLiteral("  10mm "));
  w->fa->setTextMatrix(1, deliverycol::kDue, LongToDateStr(20240201));
  w->fa->setTextMatrix(3, deliverycol::kDue, QStringLiteral("2024/13/45"));  // no date: refused at the save
  w->fa->setTextMatrix(1, deliverycol::kMarks, QStringLiteral(" 委R1 "));       // links keep their blanks
  w->fa->setTextMatrix(3, linecol::kLineNo, QStringLiteral("4"));              // a gap in the line numbers stays
  w->MBox_Imp[3]->clear();
  w->Comb[2]->setCurrentIndex(2);
  w->RunToolbarKey(keys::Save);
  EXPECT_FALSE(browsing(w));
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  w->fa->setTextMatrix(3, deliverycol::kDue, QString());  // none: stored as 0
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 品號, '[' || 規格 || ']', 預交日, '[' || 單號 || ']' FROM 委出單明細 "
                                          "ORDER BY 項次"),
            "1 A [10mm] 20240201 [ 委R1 ]|4 B [] 0 []");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 預交日期, Ts, Nu FROM 委出單"), "D-7 0 2 0");
  // Shown again: the stored values come back, the empty date as the empty date text.
  w->RunToolbarKey(keys::Last);
  EXPECT_EQ(w->fa->TextMatrix(2, linecol::kLineNo), "4");
  EXPECT_EQ(w->fa->TextMatrix(1, deliverycol::kDue), LongToDateStr(20240201));
  EXPECT_EQ(w->fa->TextMatrix(2, deliverycol::kDue), LongToDateStr(0));
  EXPECT_EQ(w->Comb[2]->currentText(), "交易產品與組成件同時增減");
}

TEST_F(OutsourcedTest, TheGridKeepsQuantitiesInTheQuantityFormatAndCopiesTheLineAbove) {
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 2, 10}});
  w->fa->setTextMatrix(1, linecol::kSpec, QStringLiteral("10mm"));
  // The delivered quantity is a quantity: the quantity format, and the cursor stays.
  w->fa->select(1, 9);
  typeCell(w->fa, QStringLiteral("12.6"));
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kDelivered), "13");
  EXPECT_EQ(w->fa->Col(), 9);
  // Without the process-price option the process type walks on and leaves the price.
  w->fa->select(1, 4);
  typeCell(w->fa, QStringLiteral("烤漆"));
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kPrice), "10");
  EXPECT_EQ(w->fa->Col(), 5);
  // F7 on the entry row: code, name, specification, process, unit and price; quantity and amount 0.
  w->fa->select(2, 1);
  pressKey(w->fa, Qt::Key_F7);
  const char* expected[] = {"2", "A", "A名", "10mm", "烤漆", "0", "個", "10", "0.00"};
  for (int col = 0; col < 9; ++col) EXPECT_EQ(w->fa->TextMatrix(2, col).toStdString(), expected[col]) << col;
  EXPECT_EQ(w->fa->Rows(), 4);  // a new entry row below
}

// Records what the product picker is asked for.
class RecordingPicker : public ProductPicker {
 public:
  QString startMe() const override { return kind; }
  void setCaller(const QString& startMe, const QString& partner) override {
    kind = startMe;
    supplier = partner;
  }
  void showFiltered(const ProductTextFilter&) override { ++shown; }
  QString kind, supplier;
  int shown = 0;
};

TEST_F(OutsourcedTest, ALookupOfSeveralProductsOpensThePickerForThisWindow) {
  auto picker = std::make_shared<RecordingPicker>();
  picker->kind = QStringLiteral("出貨");  // last opened by a delivery note
  Pickers p = pickers();
  p.productPicker = picker;
  PickersScope scope(p);
  frmDEntDvr* w = newDelivery({});
  w->fa->select(1, 2);
  typeCell(w->fa, QStringLiteral("名"));  // every product's name holds it
  EXPECT_EQ(picker->shown, 1);
  EXPECT_EQ(picker->kind, "委出");
  EXPECT_EQ(picker->supplier, "F1");
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kCode), "");  // the picker fills the grid itself
}

TEST_F(OutsourcedTest, AnEmptyTableOpensWithoutDataAndTheCommandsFollowTheMode) {
  frmDEntDvr* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->windowTitle(), "委出管理 - 無資料 [" + session.gUserName + "]");
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_FALSE(w->Chk[0]->isEnabled());
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_EQ(w->statementBox()->text(), "未入帳");
  EXPECT_FALSE(w->Command2->isEnabled());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(w->Chk[0]->isEnabled());
  EXPECT_EQ(w->fa->Cols(), 13);
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(OutsourcedTest, Screenshot) {
  storeDelivery(QStringLiteral("1130115001"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}}, true);
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 業務員 = '李業務', 單據附註 = '月底前交回', 批轉單號 = '委R1'"));
  frmDEntDvr* w = open();
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) { EXPECT_TRUE(picture.save(folder + QStringLiteral("/outsourced-delivery.png"), "PNG")); }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(OutsourcedTest, ThePrintKeyPrintsTheDeliveryLinesForTheSupplier) {
  storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}});
  frmDEntDvr* w = open();
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/delivery")), 1,
                                              [w] { w->RunToolbarKey(keys::Print); },
                                              [](const records::PrintRequest& r) {
                                                EXPECT_EQ(r.kind, "交易單");
                                                EXPECT_EQ(r.documentKind, "委出單");
                                              });
  for (const char* expected : {"D1", "加工廠", "A名", "B名", "200.00"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  EXPECT_FALSE(session.gPrtEntGrid);  // the one-shot switch does not outlive the print
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test

namespace ganu::purchase::outsourcing::test {
namespace {

TEST_F(OutsourcedTest, AnEditKeepsWhatAReceiptWroteIntoItsLinesMeanwhileAndTheNoteEndsTheLine) {
  storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}});
  frmDEntDvr* w = open();
  w->RunToolbarKey(keys::Edit);
  // Another workstation's receipt takes part of the first line while this edit is open.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單明細 SET 已交量 = 4, 單號 = '分委R9' WHERE 項次 = 1"));
  w->fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("12"));
  w->fa->setTextMatrix(2, linecol::kDelivered, QStringLiteral("20"));  // typed over: the user's figure
  w->fa->select(1, 12);
  typeCell(w->fa, QStringLiteral("急件"));
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(w->fa->Col(), 1);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 數量, 已交量, 單號, 明細備註 FROM 委出單明細 ORDER BY 項次"),
            "1 12 4 分委R9 急件|2 20 20  ");
}

TEST_F(OutsourcedTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  storeDelivery(QStringLiteral("D1"), {{QStringLiteral("A"), 4}, {QStringLiteral("B"), 2}}, true);
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委出單 SET 批轉單號 = '委R1', 合計 = 60 WHERE 編號 = 'D1'"));
  session.gConnSubTrade->execute(QStringLiteral(
      "UPDATE 委出單明細 SET 規格 = ' 10mm ', 已交量 = 1, 預交日 = 20240201, 單號 = '分委R2' WHERE 項次 = 1"));
  frmDEntDvr* w = open();
  const OutsourcedDelivery d = w->delivery();
  EXPECT_EQ(d.number, "D1");
  EXPECT_EQ(d.supplierCode, "F1");
  EXPECT_EQ(d.supplierName, "加工廠");
  EXPECT_EQ(d.link, "委R1");
  EXPECT_EQ(d.date, 20240110);
  EXPECT_EQ(d.subtotal, 60);
  EXPECT_TRUE(d.withMaterial);
  ASSERT_EQ(d.lines.size(), 2u);  // the entry row is no line
  EXPECT_EQ(d.lines[0].lineNo, 1);
  EXPECT_EQ(d.lines[0].code, "A");
  EXPECT_EQ(d.lines[0].spec, "10mm");  // as the save stores it
  EXPECT_EQ(d.lines[0].process, "電鍍");
  EXPECT_EQ(d.lines[0].quantity, 4);
  EXPECT_EQ(d.lines[0].amount, 40);
  EXPECT_EQ(d.lines[0].delivered, 1);
  EXPECT_EQ(d.lines[0].due, 20240201);
  EXPECT_EQ(d.lines[0].marks, "分委R2");
  EXPECT_EQ(d.lines[1].code, "B");
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
