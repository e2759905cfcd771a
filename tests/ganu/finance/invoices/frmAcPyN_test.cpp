// The invoice window: the amounts follow the lines, the allowance and the tax kind; a number is issued once, also
// after its invoice is deleted; delete takes the edit lock; lines from deliveries overwrite nothing; and an invoice
// is keyed in by keyboard alone.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/Session.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordingProductPicker.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::finance::invoices::test {
namespace {

namespace keys = records::keys;
using documents::InvoiceLine;
using platform::Answer;
using records::RecordMode;

InvoiceLine line(const char* code, double quantity, double price) {
  return {.lineNo = 0, .code = QString::fromUtf8(code), .name = QString::fromUtf8(code) + QStringLiteral("名"),
          .quantity = quantity, .unit = QStringLiteral("個"), .price = price, .amount = quantity * price};
}

class InvoiceWindowTest : public ganu::test::RecordTest {
 protected:
  InvoiceWindowTest() { session.gTaxRateOut = 0.05; }

  frmAcPyN* open() {
    auto* w = new frmAcPyN;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  QStringList rows(const char* sql) { return ganu::test::rowTexts(*session.gConnStmt, QString::fromUtf8(sql)); }
  static QString box(frmAcPyN* w, const char* column) { return w->fieldMap()->text(QString::fromUtf8(column)); }
  static void set(frmAcPyN* w, const char* column, const char* text) {
    w->fieldMap()->setText(QString::fromUtf8(column), QString::fromUtf8(text));
  }
  // A new invoice of `number` with the lines, saved.
  void saveNew(frmAcPyN* w, const char* number, const std::vector<InvoiceLine>& lines) {
    w->RunToolbarKey(keys::New);
    set(w, "編號", number);
    set(w, "廠商編號", "C1");
    w->insertLines(lines);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  }
};

TEST_F(InvoiceWindowTest, AmountsFollowTheLinesTheAllowanceAndTheTaxKindAndAreStoredAsShown) {
  frmAcPyN* w = open();
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_EQ(box(w, "製單員"), session.gUserName);
  EXPECT_EQ(box(w, "總計"), "0");
  set(w, "編號", "AB00000001");
  w->insertLines({line("A", 2, 500), line("B", 1, 50)});
  EXPECT_EQ(box(w, "銷售額") + " " + box(w, "營業稅") + " " + box(w, "總計"), "1050 53 1103");
  w->Op[1]->click();  // 零稅率
  EXPECT_EQ(box(w, "銷售額") + " " + box(w, "營業稅") + " " + box(w, "總計"), "1050 0 1050");
  w->Op[0]->click();
  // The allowance typed with a digit-group separator reads as the whole number.
  w->Txt[14]->setFocus();
  w->Txt[14]->selectAll();
  QTest::keyClicks(w->Txt[14], QStringLiteral("2,000"));
  EXPECT_EQ(box(w, "銷售額") + " " + box(w, "營業稅") + " " + box(w, "總計"), "-950 -48 -998");
  w->DTPicker1->setTime(QTime(9, 5));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows("SELECT 編號, 日期, 時間, 稅別, 折讓額, 銷售額, 營業稅, 總計, 作廢, 製單員 FROM 發票單"),
            QStringList{"AB00000001|20240115|09:05|應稅|2000|-950|-48|-998|0|" + session.gUserName});
  EXPECT_EQ(rows("SELECT 項次, 品號, 品名, 數量, 單位, 單價, 金額 FROM 發票單明細 ORDER BY 項次"),
            (QStringList{"1|A|A名|2|個|500|1000", "2|B|B名|1|個|50|50"}));
  delete w;
}

// A line's quantity, price and amount are read as every number cell reads them; a quantity or price that is no
// number is rewritten as 0, a typed amount stays as typed and counts 0 when it is none. Nothing is refused.
TEST_F(InvoiceWindowTest, ATypedQuantityPriceAndAmountAreReadAsEveryNumberCellReadsThem) {
  frmAcPyN* w = open();
  w->RunToolbarKey(keys::New);
  w->insertLines({line("A", 2, 500)});
  const ::text::NonNumberRule zero = ::text::NonNumberRule::stored(0);
  for (auto [col, rule] : {std::pair{frmAcPyN::kQuantity, zero}, std::pair{frmAcPyN::kPrice, zero},
                           std::pair{frmAcPyN::kAmount, ::text::NonNumberRule::keptAs(0)}}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, rule);
  }
  EXPECT_EQ(box(w, "銷售額"), "12");
  delete w;
}

// What the save stores of a figure typed: the number it is, and 0 for a text that is no number, the amount following
// a quantity or price and keeping its own text when it is typed itself.
TEST_F(InvoiceWindowTest, AFigureThatIsNoNumberIsStoredAs0AndTheLineStillSaves) {
  const struct {
    int col;
    const char* typed;
    const char* cell;    // the typed cell after the edit
    const char* stored;  // 數量|單價|金額
  } cases[] = {
      {frmAcPyN::kQuantity, "abc", "0", "0|500|0"},         {frmAcPyN::kQuantity, "1e400", "0", "0|500|0"},
      {frmAcPyN::kQuantity, "1,200", "1200", "1200|500|600000"}, {frmAcPyN::kQuantity, " 1 2", "12", "12|500|6000"},
      {frmAcPyN::kPrice, "abc", "0", "2|0|0"},              {frmAcPyN::kPrice, "1e400", "0", "2|0|0"},
      {frmAcPyN::kPrice, " 1 2", "12", "2|12|24"},       {frmAcPyN::kAmount, "abc", "abc", "2|500|0"},
      {frmAcPyN::kAmount, "1e400", "1e400", "2|500|0"},     {frmAcPyN::kAmount, "1,200", "1200", "2|500|1200"},
  };
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.col));
    frmAcPyN* w = open();
    w->RunToolbarKey(keys::New);
    w->fieldMap()->setText(QStringLiteral("編號"), QStringLiteral("AB%1").arg(++serial, 8, 10, QLatin1Char('0')));
    w->insertLines({line("A", 2, 500)});
    prompter->clear();
    w->fa->select(1, c.col);
    ganu::test::typeCell(w->fa, QString::fromUtf8(c.typed));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->fa->TextMatrix(1, c.col).toStdString(), c.cell);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
    EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt,
                                   QStringLiteral("SELECT 數量, 單價, 金額 FROM 發票單明細 WHERE 編號 = '") + box(w, "編號") + "'"),
              QStringList{QString::fromUtf8(c.stored)});
    delete w;
  }
}

TEST_F(InvoiceWindowTest, ANumberIsIssuedOnceAlsoAfterItsInvoiceIsDeletedAndDeleteTakesTheLock) {
  frmAcPyN* w = open();
  saveNew(w, "AB00000001", {line("A", 1, 100)});
  saveNew(w, "AB00000002", {line("A", 1, 200)});

  // Typed in small letters or in full-width, it is the same number.
  for (const char* again : {"ab00000001", "ＡＢ０００００００１", "ａｂ０００００００１ "}) {
    SCOPED_TRACE(again);
    w->RunToolbarKey(keys::New);
    set(w, "編號", again);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
    EXPECT_EQ(prompter->last().title, "編號重複");
    w->RunToolbarKey(keys::Cancel);
  }
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 發票單"), QStringList{"2"});

  // Another computer edits the invoice on display: the delete is refused with the lock's message.
  ASSERT_EQ(box(w, "編號"), "AB00000002");
  secondComputer().run([] { ASSERT_TRUE(AcquireDocLock(85, QStringLiteral("AB00000002"))); });
  prompter->clear();
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 發票單"), QStringList{"2"});
  secondComputer().run([] { ReleaseDocLock(85, QStringLiteral("AB00000002")); });

  prompter->clear();
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->shown.front().text, "確定要刪除發票單嗎?");
  EXPECT_EQ(rows("SELECT 編號 FROM 發票單"), QStringList{"AB00000001"});
  EXPECT_EQ(rows("SELECT 編號 FROM 發票單明細"), QStringList{"AB00000001"});
  EXPECT_TRUE(lockHolders(85, QStringLiteral("AB00000002")).isEmpty());

  // The deleted invoice's number stays issued: typed again, it is refused.
  w->RunToolbarKey(keys::New);
  set(w, "編號", "AB00000002");
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(prompter->last().text, "編號重複，請重新輸入！");
  w->RunToolbarKey(keys::Cancel);

  // An invoice renumbered in an edit takes its lines along and leaves its old number issued.
  w->RunToolbarKey(keys::Edit);
  set(w, "編號", "AB00000003");
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows("SELECT DISTINCT 編號 FROM 發票單明細"), QStringList{"AB00000003"});
  EXPECT_EQ(rows("SELECT 發票號碼 FROM 已開發票號 ORDER BY 1"), (QStringList{"AB00000001", "AB00000002"}));

  // A new number typed in full-width is stored in half-width.
  saveNew(w, "ＡＢ００００００１０", {line("A", 1, 300)});
  EXPECT_EQ(rows("SELECT 編號 FROM 發票單 WHERE 銷售額 = 300"), QStringList{"AB00000010"});
  delete w;
}

TEST_F(InvoiceWindowTest, LinesFromDeliveriesGoInAtTheCurrentRowOverwritingNothingAndTheAmountsFollow) {
  frmAcPyN* w = open();
  w->RunToolbarKey(keys::New);
  set(w, "編號", "AB00000001");
  w->insertLines({line("A", 1, 10), line("B", 1, 20), line("C", 1, 30)});
  w->fa->select(2, frmAcPyN::kCode);
  QString modeSeen;
  w->deliveries = [&modeSeen](QWidget*, const QString&, const QString& mode) {
    modeSeen = mode;
    return std::vector<InvoiceLine>{line("X", 1, 0), line("Y", 2, 0)};
  };
  // Figures typed over the amounts: the fill recomputes them even though the chosen lines total 0.
  set(w, "總計", "999");
  w->takeDeliveries();
  QStringList codes;
  for (int r = 1; r < w->fa->Rows(); ++r)
    codes << w->fa->TextMatrix(r, frmAcPyN::kItem) + w->fa->TextMatrix(r, frmAcPyN::kCode);
  EXPECT_EQ(codes, (QStringList{"1A", "2X", "3Y", "4B", "5C", ""}));
  EXPECT_EQ(modeSeen, "新增");
  EXPECT_EQ(box(w, "總計"), "63");
  // While browsing the dialog only lists.
  w->RunToolbarKey(keys::Cancel);
  w->takeDeliveries();
  EXPECT_EQ(w->fa->Rows(), 2);
  delete w;
}

// A product code typed and ended with Enter fills the line at the selling price, as the product picker does, not at
// the cost; and a row without a product code is no line, so its amount counts nowhere.
TEST_F(InvoiceWindowTest, ATypedProductIsPricedAtItsSellingPrice) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 產品 (編號, 名稱, 單位, 成本, 合計成本, 售價) VALUES ('P1', '螺帽', '包', 8, 12, 30)"));
  frmAcPyN* w = open();
  w->RunToolbarKey(keys::New);
  w->fa->select(1, frmAcPyN::kCode);
  ganu::test::typeCell(w->fa, QStringLiteral("P1"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmAcPyN::kName), "螺帽");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAcPyN::kUnit), "包");
  EXPECT_EQ(w->fa->TextMatrix(1, frmAcPyN::kPrice).toDouble(), 30);
  EXPECT_EQ(w->fa->Col(), frmAcPyN::kQuantity);
  ASSERT_EQ(w->fa->Rows(), 3);  // a new entry row below the line
  ganu::test::typeCell(w->fa, QStringLiteral("2"));
  EXPECT_EQ(box(w, "銷售額"), "60");
  w->fa->setTextMatrix(2, frmAcPyN::kAmount, QStringLiteral("500"));
  w->RecalcInvoiceAmounts();
  EXPECT_EQ(box(w, "銷售額"), "60");
  delete w;
}

TEST_F(InvoiceWindowTest, AnInvoiceIsKeyedInByKeyboardAlone) {
  using ganu::test::Keyboard;
  frmAcPyN* w = open();
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(ganu::test::focused(), w->Txt[0]);
  Keyboard::type(QStringLiteral("AB00000007"));
  Keyboard::enter();
  EXPECT_EQ(ganu::test::focused(), w->MBox_Imp0);
  Keyboard::enter();
  EXPECT_EQ(ganu::test::focused(), w->Txt[1]);
  Keyboard::type(QStringLiteral("C1"));
  Keyboard::press(Qt::Key_F4);
  ASSERT_EQ(ganu::test::focused(), w->fa);
  Keyboard::type(QStringLiteral("X1"));  // no such product: on to the name
  Keyboard::enter();
  EXPECT_EQ(w->fa->Col(), frmAcPyN::kName);
  Keyboard::type(QStringLiteral("螺絲"));
  Keyboard::enter();  // no product of that name either: on to the quantity
  EXPECT_EQ(w->fa->Col(), frmAcPyN::kQuantity);
  Keyboard::type(QStringLiteral("3"));
  Keyboard::enter();
  EXPECT_EQ(w->fa->Col(), frmAcPyN::kUnit);
  Keyboard::press(Qt::Key_Right);  // past the unit
  Keyboard::type(QStringLiteral("12.5"));
  Keyboard::enter();
  EXPECT_EQ(w->fa->TextMatrix(1, frmAcPyN::kAmount).toDouble(), 37.5);
  EXPECT_EQ(box(w, "總計"), "40");  // 38 + 2: the rounded sales amount and the rounded tax
  ganu::test::pressKey(w, Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(rows("SELECT 編號, 廠商編號, 銷售額, 營業稅, 總計 FROM 發票單"), QStringList{"AB00000007|C1|38|2|40"});
  EXPECT_EQ(rows("SELECT 項次, 品號, 品名, 數量, 單價, 金額 FROM 發票單明細"), QStringList{"1|X1|螺絲|3|12.5|37.5"});
  // Alt + the letters of the toolbar act as its buttons: 修改 and 取消.
  ganu::test::pressKey(w, Qt::Key_E, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  ganu::test::pressKey(w, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  delete w;
}

}  // namespace
}  // namespace ganu::finance::invoices::test

namespace ganu::finance::invoices::test {
namespace {


// Double-click and F3 on a line's product code or name open the product list, addressed to this invoice and its
// buyer, and only while adding or editing; the list writes its picks into this window's grid.
TEST_F(InvoiceWindowTest, DoubleClickAndF3OpenTheProductListForThisInvoice) {
  auto picker = std::make_shared<ganu::test::RecordingProductPicker>();
  PickersScope scope({picker, nullptr});
  frmAcPyN* w = open();
  EXPECT_EQ(picker::pickTargets().grid(QStringLiteral("發票")), w->fa);
  w->fa->setFocus();
  w->fa->select(1, frmAcPyN::kCode);
  ganu::test::pressKey(w->fa, Qt::Key_F3);  // browsing: nothing opens
  w->OpenProductListForInvoice();
  EXPECT_TRUE(picker->shown.isEmpty());

  w->RunToolbarKey(keys::New);
  set(w, "廠商編號", "C1");
  w->fa->setFocus();
  w->fa->select(1, frmAcPyN::kQuantity);
  ganu::test::pressKey(w->fa, Qt::Key_F3);  // not on a product column
  EXPECT_TRUE(picker->shown.isEmpty());
  w->fa->select(1, frmAcPyN::kCode);
  ganu::test::pressKey(w->fa, Qt::Key_F3);
  EXPECT_EQ(picker->shown, QStringList{QString()});
  EXPECT_EQ(picker->kind, "發票");
  EXPECT_EQ(picker->partner, "C1");
  picker->kind = QStringLiteral("出貨");
  w->fa->select(1, frmAcPyN::kName);
  w->fa->onDblClick();
  EXPECT_EQ(picker->shown.size(), 2);
  EXPECT_EQ(picker->kind, "發票");
  // No quick pick of one product fills the line meanwhile.
  EXPECT_EQ(w->fa->TextMatrix(1, frmAcPyN::kCode), QString());
  delete w;
  EXPECT_EQ(picker::pickTargets().grid(QStringLiteral("發票")), nullptr);
}

// A buyer code typed and left by Tab or Enter fills the buyer's invoice title, 統編 and invoice address, as the
// customer picker does; a code of no customer keeps what was typed.
TEST_F(InvoiceWindowTest, ATypedBuyerCodeIsLookedUpAndTheInvoiceBearsTheInvoiceTitle) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 客戶 (編號, 名稱, 簡稱, 發票抬頭, 統一編號, 發票郵號, 發票地址) VALUES "
      "('C1', '大華', '大華', '大華精密工業股份有限公司', '12345678', '100', '台北市中正路1號'), "
      "('C2', '小林五金', '小林', NULL, '87654321', '300', '新竹市東門街2號')"));
  using ganu::test::Keyboard;
  frmAcPyN* w = open();
  w->RunToolbarKey(keys::New);
  w->Txt[1]->setFocus();
  Keyboard::type(QStringLiteral("C1"));
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(box(w, "廠商名稱"), "大華精密工業股份有限公司");
  EXPECT_EQ(box(w, "統編"), "12345678");
  EXPECT_EQ(box(w, "地址"), "100 台北市中正路1號");
  // A name typed over it stays while the code is only passed through.
  set(w, "廠商名稱", "大華 (門市)");
  w->Txt[1]->setFocus();
  Keyboard::press(Qt::Key_Tab);
  EXPECT_EQ(box(w, "廠商名稱"), "大華 (門市)");
  // Enter looks up too; a customer without an invoice title gives its name.
  w->Txt[1]->setFocus();
  w->Txt[1]->selectAll();
  Keyboard::type(QStringLiteral("c2"));
  Keyboard::enter();
  EXPECT_EQ(box(w, "廠商名稱"), "小林五金");
  EXPECT_EQ(box(w, "統編"), "87654321");
  // A walk-in buyer: nothing is looked up over the typed name.
  set(w, "廠商名稱", "王先生");
  w->Txt[1]->setFocus();
  w->Txt[1]->selectAll();
  Keyboard::type(QStringLiteral("X9"));
  Keyboard::enter();
  EXPECT_EQ(box(w, "廠商名稱"), "王先生");
  // The customer picker fills the invoice title as well.
  w->pickBuyer = [](QWidget*) { return std::optional<documents::CodeAndName>({QStringLiteral("C1"), QStringLiteral("大華")}); };
  w->Cmd_FacData->click();
  EXPECT_EQ(box(w, "廠商編號"), "C1");
  EXPECT_EQ(box(w, "廠商名稱"), "大華精密工業股份有限公司");
  set(w, "編號", "AB00000001");
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows("SELECT 廠商編號, 廠商名稱, 統編 FROM 發票單"), QStringList{"C1|大華精密工業股份有限公司|12345678"});
  delete w;
}

}  // namespace
}  // namespace ganu::finance::invoices::test
