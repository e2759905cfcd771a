// The outsourced-receipt window: its grid and options, what a save stores (link source, statement stamp, 帶料,
// untrimmed texts, 交單位 as a number or a text), totals stored as shown in every tax mode, the refusal of a
// stamped receipt, and a receipt keyed in by keyboard alone.
#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using records::RecordMode;
using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;

void setTrade(const char* key, const char* value) {
  platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(value));
}

TEST_F(OutsourcedReceiptTest, TheGridAndTheOptionsStartFromTheirDefaults) {
  frmDEntImp* w = open();
  EXPECT_EQ(w->windowTitle(), "委入管理 - 無資料 [" + session.gUserName + "]");
  EXPECT_EQ(w->Frame2->title(), "委外入庫單明細 (F4)");
  ASSERT_EQ(w->fa->Cols(), 15);
  QStringList widths;
  for (int col = 1; col <= 13; ++col) widths << QString::number(w->fa->ColWidth(col));
  EXPECT_EQ(widths.join(','), "2000,2800,2000,1200,900,650,1100,1300,1000,700,1000,2200,2000");
  EXPECT_TRUE(w->fa->ColHidden(10));  // 交單位 until the settings show it
  EXPECT_TRUE(w->fa->ColHidden(14));  // the link record
  EXPECT_EQ(w->fa->TextMatrix(0, receiptcol::kDeliveredUnit), "單位");
  EXPECT_EQ(w->fa->ColComboList(4), "|電鍍|烤漆|");  // typed as well; no blank entry
  EXPECT_EQ(w->settings().fullShare, 0.95);
  // The commands follow the mode: imports while entering, conversion and analysis on a stored receipt.
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_TRUE(ganu::test::box(*w, "對帳單號")->isReadOnly());
  EXPECT_TRUE(w->Command1->isEnabled() && w->Command4->isEnabled() && w->Chk[1]->isEnabled());
  EXPECT_FALSE(w->Command2->isEnabled() || w->Command3->isEnabled());
  EXPECT_EQ(w->Comb[2], nullptr);  // no stock mode
  w->RunToolbarKey(keys::Cancel);
  closeWindows();

  setTrade("DvrMks", "87.4");
  setTrade("EntImpSmUi2", "1");
  w = open();
  EXPECT_EQ(w->settings().fullShare, 0.87);
  EXPECT_FALSE(w->fa->ColHidden(10));
}

TEST_F(OutsourcedReceiptTest, ASaveStoresTheHeaderAsShownAndTheTextsAsTyped) {
  struct Case {
    const char* textMode;  // EntImpSmUi3
    const char* typed;     // 交單位
    const char* stored;
    const char* shown;
  };
  const Case cases[] = {{"0", "2.5", "2.5", "2.50"}, {"0", "箱", "0", "0.00"}, {"1", "箱", "箱", "箱"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    setTrade("EntImpSmUi3", c.textMode);
    frmDEntImp* w = newReceipt({{QStringLiteral("A"), 2, 10}}, false);
    ganu::test::box(*w, "批轉來源")->setText(QStringLiteral("委D1"));
    w->Chk[1]->setChecked(true);
    w->fa->setTextMatrix(1, linecol::kSpec, QStringLiteral("  10mm "));
    w->fa->setTextMatrix(1, receiptcol::kDeliveredUnit, QString::fromUtf8(c.typed));
    w->fa->setTextMatrix(1, receiptcol::kNote, QStringLiteral("急件"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(receiptRows("SELECT 批轉來源, 對帳單號, 狀況, 帶料, Nu FROM 委入單"), "委D1 未入帳 0 1 10");
    EXPECT_EQ(receiptRows("SELECT '[' || 規格 || ']', 交單位, 明細備註 FROM 委入單明細"),
              "[  10mm ] " + std::string(c.stored) + " 急件");
    w->RunToolbarKey(keys::Last);
    EXPECT_EQ(w->fa->TextMatrix(1, receiptcol::kDeliveredUnit), c.shown);
    EXPECT_EQ(ganu::test::box(*w, "批轉來源")->text(), "委D1");
    EXPECT_TRUE(w->Chk[1]->isChecked());
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委入單"));
    closeWindows();
  }
}

TEST_F(OutsourcedReceiptTest, StoredTotalsAreTheTotalsShownInEveryTaxMode) {
  struct Case {
    int taxMode;
    const char* stored;  // 合計 稅金 總計 應款
  };
  // 1000 of lines at 90 % less 50: taxed at the purchase rate, the tax counted once when it is included.
  const Case cases[] = {{0, "850 0 850 850"}, {1, "810 40 850 850"}, {2, "850 43 893 893"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.taxMode);
    frmDEntImp* w = newReceipt({{QStringLiteral("A"), 4, 150}, {QStringLiteral("B"), 4, 100}}, false);
    w->Op[size_t(c.taxMode)]->click();
    ganu::test::box(*w, "折扣率")->setText(QStringLiteral("90"));
    ganu::test::box(*w, "折讓額")->setText(QStringLiteral("50"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(receiptRows("SELECT 合計, 稅金, 總計, 應款 FROM 委入單"), c.stored);
    EXPECT_EQ(receiptRows("SELECT SUM(小計) FROM 委入單明細"), "1000");
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委入單"));
    closeWindows();
  }
}

TEST_F(OutsourcedReceiptTest, AReceiptAStatementHasStampedIsNeitherEditedNorDeleted) {
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 5, 10}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 對帳單號 = 'S2024-01'"));
  w->RunToolbarKey(keys::Edit);
  EXPECT_TRUE(browsing(w));
  prompter->answers.push_back(platform::Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(receiptRows("SELECT COUNT(*) FROM 委入單明細"), "1");
  EXPECT_EQ(stock(QStringLiteral("A")), 105);
  // Unstamped again (the statement was made anew): editable.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單 SET 對帳單號 = '未入帳'"));
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
}

// A new user keys a whole receipt in without the mouse: every key goes to the control that has the focus. The
// process type is typed through the input method and walks on (no process price by default); Enter then walks
// through every column shown to 備註: the delivered unit (off by default) and the two hidden columns behind 備註 are
// no stops.
TEST_F(OutsourcedReceiptTest, AWholeReceiptIsKeyedInByKeyboardAlone) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 合計成本 = 7, 單位 = '個'"));
  frmDEntImp* w = open();
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("F1"), QString(), QStringLiteral("李業務"));
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "加工廠");
  ASSERT_TRUE(w->fa->ColHidden(10));
  ganu::test::keyLine(keys, QStringLiteral("A"),
                      {{4, QStringLiteral("電鍍")}, {5, QStringLiteral("20")}, {6}, {7}, {8}, {9}, {11}, {12},
                       {13, QStringLiteral("急")}},
                      1);
  EXPECT_EQ(w->fa->TextMatrix(1, linecol::kAmount), "140.00");
  ganu::test::keyLine(keys, QStringLiteral("B"), {{4}, {5, QStringLiteral("1")}, {6}, {7}, {8}, {9}, {11}, {12}, {13}}, 2);
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "154");  // 147 with 5 % on top
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(receiptRows("SELECT 項次, 品號, 加工種類, 數量, 小計, 明細備註 FROM 委入單明細 ORDER BY 項次"),
            "1 A 電鍍 20 140 急|2 B  1 7 ");
  EXPECT_EQ(receiptRows("SELECT 業務員, 總計, 狀況 FROM 委入單"), "李業務 154 0");
}

TEST_F(OutsourcedReceiptTest, Screenshot) {
  newReceipt({{QStringLiteral("A"), 5, 10}, {QStringLiteral("B"), 3, 20}});
  frmDEntImp* w = open();
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) { EXPECT_TRUE(picture.save(folder + QStringLiteral("/outsourced-receipt.png"), "PNG")); }
}

TEST_F(OutsourcedReceiptTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 3, 20}, {QStringLiteral("B"), 2, 10}});
  ganu::test::box(*w, "批轉來源")->setText(QStringLiteral("委D1"));
  ganu::test::box(*w, "客戶單號")->setText(QStringLiteral("PO-9"));
  const OutsourcedReceipt r = w->receipt();
  EXPECT_EQ(r.supplierCode, "F1");
  EXPECT_EQ(r.supplierName, "加工廠");
  EXPECT_EQ(r.source, "委D1");
  EXPECT_EQ(r.customerOrderNo, "PO-9");
  EXPECT_EQ(r.statement, "未入帳");
  EXPECT_EQ(r.subtotal, 80);
  EXPECT_EQ(r.tax, 4);
  EXPECT_EQ(r.total, 84);
  EXPECT_TRUE(r.inStock);
  EXPECT_FALSE(r.withMaterial);
  ASSERT_EQ(r.lines.size(), 2u);  // the entry row is no line
  EXPECT_EQ(r.lines[0].code, "A");
  EXPECT_EQ(r.lines[0].name, "A名");
  EXPECT_EQ(r.lines[0].process, "電鍍");
  EXPECT_EQ(r.lines[0].quantity, 3);
  EXPECT_EQ(r.lines[0].unit, "個");
  EXPECT_EQ(r.lines[0].price, 20);
  EXPECT_EQ(r.lines[0].amount, 60);
  EXPECT_EQ(r.lines[1].code, "B");
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
