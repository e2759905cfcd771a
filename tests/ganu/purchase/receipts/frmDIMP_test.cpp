// The goods-receipt window: its caption and a new receipt's defaults, a whole receipt keyed in by keyboard alone,
// the settings dialog and its keys, and the import of accepted requisition lines through its dialog.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/receipts/frmDIMP_SET.h"
#include "ganu/purchase/receipts/frmDImpFromDc.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/KeyedDocument.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::purchase::receipts::testing {
namespace {

using platform::Answer;
using records::RecordMode;

class ReceiptWindowTest : public ReceiptTest {
 protected:
  ReceiptWindowTest() {
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 合計成本 = 8, 單位 = '個'"));
  }
  static QString stored(const char* section, const char* key) {
    return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("-"));
  }
  // 驗收進貨 from `w`, `act` working the dialog once while it is shown.
  static void importRequisitionLines(frmDIMP* w, const std::function<void(frmDImpFromDc*)>& act) {
    int runs = 0;
    registerWindow(QStringLiteral("frmDImpFromDc"), [&] {
      auto* d = new frmDImpFromDc;
      QTimer::singleShot(0, d, [d, &act, &runs] {
        ++runs;
        act(d);
      });
      return d;
    });
    w->Command4->click();
    EXPECT_EQ(runs, 1);
  }
};

TEST_F(ReceiptWindowTest, ANewReceiptStartsFromItsSettingsAndShowsItsModeInTheCaption) {
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("ADStkImp"), QStringLiteral("0"));
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("TradADStI"), QStringLiteral("1"));
  frmDIMP* w = open();
  EXPECT_EQ(w->windowTitle(), "進貨管理 - 無資料 [王小明]");
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->windowTitle(), "進貨管理 - 新增模式 [王小明]");
  EXPECT_EQ(ganu::test::box(*w, "編號")->text(), "1130115001");
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), "王小明");
  EXPECT_EQ(ganu::test::box(*w, "對帳單號")->text(), "未入帳");
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "1");
  EXPECT_FALSE(w->Chk[0]->isChecked());
  EXPECT_EQ(w->Comb[2]->currentIndex(), 1);
  EXPECT_TRUE(w->Op[2]->isChecked());
  EXPECT_EQ(w->fa->TextMatrix(0, frmDIMP::kStock), "庫存");
  EXPECT_EQ(w->fa->TextMatrix(0, frmDIMP::kNewStock), "新庫存");
  EXPECT_EQ(w->fa->TextMatrix(0, frmDIMP::kMarks), "單號");
  EXPECT_EQ(w->fa->TextMatrix(0, frmDIMP::kNote), "備註");
  EXPECT_TRUE(w->fa->ColHidden(11));
  EXPECT_TRUE(w->fa->ColHidden(12));
  EXPECT_FALSE(w->fa->ColHidden(6));
  // The supplier is paid: the totals' pair is captioned 現付 / 應付.
  QStringList labels;
  for (QLabel* l : w->Frame3->findChildren<QLabel*>()) labels << l->text();
  EXPECT_TRUE(labels.contains(QStringLiteral("現    付："))) << labels.join(QLatin1Char(',')).toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("應    付：")));
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->windowTitle(), "進貨管理 - 無資料 [王小明]");
}

TEST_F(ReceiptWindowTest, TheStockPriceRightHidesTheLinesMoney) {
  session.gStockPriceRight = 1;
  frmDIMP* w = open();
  for (int col : {4, 6, 7}) EXPECT_TRUE(w->fa->ColHidden(col)) << col;
  EXPECT_FALSE(w->fa->ColHidden(5));
  // A product looked up hands the cursor on past the hidden quantity to the unit, and Enter past the hidden money.
  ganu::test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);
  keys.press(Qt::Key_F4);
  keys.type(QStringLiteral("A"));
  keys.enter();
  EXPECT_EQ(keys.cell(), "1,5");
  keys.enter();
  EXPECT_EQ(keys.cell(), "1,8");
}

// A new user keys a whole receipt in without the mouse: every key goes to the widget that has the focus. Each line
// walks from its quantity through every column shown to 備註; the two hidden columns behind it are no stops.
TEST_F(ReceiptWindowTest, AWholeReceiptIsKeyedInByKeyboardAlone) {
  frmDIMP* w = open();
  ganu::test::Keyboard keys(w->fa);
  ganu::test::keyTradeHeader(keys, w, QStringLiteral("S2"), QString(), QString());
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "乙供應商");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "90");
  EXPECT_EQ(w->Lab_Imp->text().toStdString(), "林二 03-5678 新竹市");
  const char* codes[] = {"A", "D"};
  const char* quantities[] = {"10", "5"};
  for (int i = 0; i < 2; ++i) {
    const int row = i + 1;
    ganu::test::keyLine(keys, QString::fromUtf8(codes[i]),
                        {{4, QString::fromUtf8(quantities[i])}, {5}, {6}, {7}, {8}, {9}, {10, QStringLiteral("驗收")}}, row);
    EXPECT_EQ(w->fa->TextMatrix(row, frmDIMP::kPrice), "8");  // the product's cost
  }
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "108");  // 120 less the supplier's 10% discount
  keys.press(Qt::Key_I, Qt::AltModifier);  // 存檔
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 廠商編號, 折扣率, 合計, 稅金, 總計 FROM 進貨單"), "S2 90 108 5 113");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 項次, 品號, 數量, 單價, 小計, 明細備註 FROM 進貨單明細 ORDER BY 項次"),
            "1 A 10 8 80 驗收|2 D 5 8 40 驗收");
}

TEST_F(ReceiptWindowTest, TheSettingsDialogShowsItsDefaultsAndSavesEveryKey) {
  frmDIMP_SET d;
  EXPECT_EQ(d.windowTitle(), "進貨單設定");
  EXPECT_TRUE(d.Option1[1]->isChecked());
  EXPECT_EQ(d.Text1->text(), "300");
  EXPECT_EQ(d.Combo1->currentText(), "12");
  EXPECT_TRUE(d.Opt[0]->isChecked());
  EXPECT_TRUE(d.Op4[0]->isChecked());
  for (int i : {1, 2, 3, 8, 11, 12}) EXPECT_FALSE(d.Check[size_t(i)]->isChecked()) << i;
  EXPECT_TRUE(d.Check[9]->isChecked());
  d.Text1->setText(QStringLiteral("150"));
  for (int i : {2, 3, 8, 11, 12}) d.Check[size_t(i)]->setChecked(true);
  d.Check[9]->setChecked(false);
  d.Op4[2]->setChecked(true);
  d.CmdKs->click();
  EXPECT_EQ(d.Text1->text(), "200");
  const std::pair<const char*, const char*> keysSaved[] = {
      {"ImpANum", "1"},    {"ImpLHW", "200"},   {"ImpLFontSize", "12"}, {"ImpLW", "0"},   {"ImpShowPic", "0"},
      {"ImpUnitCs", "1"},  {"DpImpSp", "1"},    {"ImpDelEp", "1"},      {"ImpHsPr", "1"}, {"ImpACPr", "1"}};
  for (const auto& [key, value] : keysSaved) EXPECT_EQ(stored("Trade", key), value) << key;
  EXPECT_EQ(stored("Sys", "TradADStI"), "2");
  EXPECT_EQ(stored("Sys", "ADStkImp"), "0");
  const ReceiptSettings s = LoadReceiptSettings();
  EXPECT_TRUE(s.unitConversion && s.specInName && s.unlinkRequisitions && s.historyPrice && s.costToProduct);
  EXPECT_FALSE(s.stockDefault);
  EXPECT_EQ(s.stockMode, 2);
}

// 驗收進貨: the receipt's supplier's open lines listed, two ticked, OK writes them from the current row on; another
// supplier chosen in the dialog becomes the receipt's; the save then marks the requisition lines once.
TEST_F(ReceiptWindowTest, AcceptedRequisitionLinesAreImportedAndMarkedBySave) {
  frmDIMP* w = newReceipt({});
  importRequisitionLines(w, [this](frmDImpFromDc* d) {
    EXPECT_EQ(d->supplierName()->text(), "甲");
    ASSERT_EQ(d->fa->Rows(), 4);  // Q1's three open lines of 甲
    EXPECT_EQ(d->windowTitle(), "拋轉請採購單 (共3個)");
    EXPECT_EQ(d->fa->TextMatrix(3, frmDImpFromDc::kReceive), "6");
    d->Cmd_Ok->click();  // nothing ticked
    EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
    d->toggleRow(1);
    d->toggleRow(3);
    d->fa->setTextMatrix(1, frmDImpFromDc::kReceive, QStringLiteral("40"));
    d->Cmd_Ok->click();
  });
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kCode), "A");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kQuantity), "40");
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIMP::kQuantity), "6");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "460");  // the totals follow the import
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  EXPECT_EQ(requisitionLines(), "Q1 1 40 分進貨1130115001|Q1 2 0 |Q1 3 10 進貨X0,進貨1130115001|Q2 1 0 ");
  EXPECT_EQ(prompter->last().title, "請採單出貨");
  // Saved again unchanged: nothing is marked twice.
  w->RunToolbarKey(keys::Edit);
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(saved(w));
  for (const auto& shown : prompter->shown) EXPECT_NE(shown.title, "請採單出貨");
  EXPECT_EQ(requisitionLines(), "Q1 1 40 分進貨1130115001|Q1 2 0 |Q1 3 10 進貨X0,進貨1130115001|Q2 1 0 ");

  // All suppliers listed and the other supplier's line taken: the receipt takes that supplier.
  registerWindow(QStringLiteral("frmDImpFromDc"), [&] {
    auto* d = new frmDImpFromDc;
    QTimer::singleShot(0, d, [d] {
      d->supplierCode()->setText(QStringLiteral("S2"));
      d->supplierCodeTyped();
      ASSERT_EQ(d->fa->Rows(), 2);
      d->toggleRow(1);
      d->Cmd_Ok->click();
    });
    return d;
  });
  frmDIMP* other = newReceipt({});
  other->Command4->click();
  EXPECT_EQ(ganu::test::box(*other, "廠商編號")->text(), "S2");
  EXPECT_EQ(ganu::test::box(*other, "廠商名稱")->text(), "乙供應商");
  EXPECT_EQ(ganu::test::box(*other, "折扣率")->text(), "90");
  EXPECT_EQ(other->Lab_Imp->text().toStdString(), "林二 03-5678 新竹市");
  EXPECT_EQ(other->fa->TextMatrix(1, frmDIMP::kCode), "D");
  unregisterWindow(QStringLiteral("frmDImpFromDc"));
}

// What comes in reads as every number cell reads it: a refused text is answered in the cell and the receipt takes
// what the cell held before.
TEST_F(ReceiptWindowTest, ARequisitionQuantityTypedIsReadAsEveryNumberCellReadsIt) {
  frmDIMP* w = newReceipt({});
  importRequisitionLines(w, [this](frmDImpFromDc* d) {
    d->toggleRow(1);
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    ganu::test::typeNumberForms(d->fa, 1, frmDImpFromDc::kReceive, *prompter, ::text::NonNumberRule::keptAs(0));
    // A text kept that starts with a number comes in as the cell reads it, 0, never as the 12 it starts with.
    d->fa->select(1, frmDImpFromDc::kReceive);
    ganu::test::typeCell(d->fa, QStringLiteral("12abc"));
    EXPECT_EQ(d->fa->ValueMatrix(1, frmDImpFromDc::kReceive), 0);
    d->Cmd_Ok->click();
  });
  unregisterWindow(QStringLiteral("frmDImpFromDc"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kCode), "A");
  EXPECT_EQ(w->fa->ValueMatrix(1, frmDIMP::kQuantity), 0);
  // The receipt stores, and moves stock by, the figure it shows.
  const GridLines posted = w->lineMap()->lineSource();
  ASSERT_GE(posted.lineCount(), 1);
  EXPECT_EQ(posted.line(0).quantity, 0);
  EXPECT_EQ(w->lineMap()->value(1, QStringLiteral("數量")).toDouble(), 0);
}

// Requisition lines that cannot be read (a file without its line table) show the error, list nothing and leave the
// receipt's lines as they were; choosing another supplier asks again.
TEST_F(ReceiptWindowTest, AnUnreadableRequisitionListShowsTheErrorAndLeavesTheReceipt) {
  frmDIMP* w = newReceipt({{"A", 2, 10, {}}});
  session.gConnAddDoc->execute(QStringLiteral("DROP TABLE 請採單明細"));
  int runs = 0;
  registerWindow(QStringLiteral("frmDImpFromDc"), [&] {
    auto* d = new frmDImpFromDc;
    QTimer::singleShot(0, d, [this, d, &runs] {
      ++runs;
      EXPECT_EQ(prompter->last().title, "錯誤");
      EXPECT_EQ(d->fa->Rows(), 1);
      prompter->clear();
      d->listAll();
      EXPECT_EQ(prompter->last().title, "錯誤");
      d->Cmd_Cancel->click();
    });
    return d;
  });
  w->Command4->click();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kCode), "A");
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kQuantity), "2");
  unregisterWindow(QStringLiteral("frmDImpFromDc"));
}

// The products' stock that cannot be read when OK writes the ticked lines: the error is shown, the dialog stays
// open and the receipt's lines stay as they were.
TEST_F(ReceiptWindowTest, AnUnreadableStockAtOKShowsTheErrorAndWritesNoLine) {
  frmDIMP* w = newReceipt({{"B", 2, 10, {}}});
  int flag = -1;
  registerWindow(QStringLiteral("frmDImpFromDc"), [&] {
    auto* d = new frmDImpFromDc;
    QTimer::singleShot(0, d, [this, d, &flag] {
      ASSERT_EQ(d->fa->Rows(), 4);
      d->toggleRow(1);
      d->toggleRow(2);
      session.gConnMaster->execute(QStringLiteral("DROP TABLE 產品"));
      d->Cmd_Ok->click();
      EXPECT_TRUE(d->isVisible());
      flag = d->sOpenEntimp;
      EXPECT_EQ(prompter->last().title, "錯誤");
      d->Cmd_Cancel->click();
    });
    return d;
  });
  w->Command4->click();
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIMP::kCode), "B");
  EXPECT_EQ(w->fa->TextMatrix(2, frmDIMP::kCode), "");
  unregisterWindow(QStringLiteral("frmDImpFromDc"));
}

TEST_F(ReceiptTest, TheRecordHoldsTheShownHeaderByColumnAndTheLinesWithAProduct) {
  frmDIMP* w = newReceipt({{"A", 2, 100, {}}, {"B", 1, 50, {}}});
  ganu::test::box(*w, "發票號碼")->setText(QStringLiteral("INV-1"));
  for (const bool stored : {false, true}) {
    SCOPED_TRACE(stored);
    const GoodsReceipt r = w->receipt();
    EXPECT_EQ(r.number, "1130115001");
    EXPECT_EQ(r.supplierCode, "S1");
    EXPECT_EQ(r.supplierName, "甲供應商");
    EXPECT_EQ(r.maker, "王小明");
    EXPECT_EQ(r.invoiceNo, "INV-1");
    EXPECT_EQ(r.statement, "未入帳");
    EXPECT_EQ(r.subtotal, 250);
    EXPECT_EQ(r.tax, 13);
    EXPECT_EQ(r.total, 263);
    EXPECT_EQ(r.rate, 1);
    EXPECT_TRUE(r.inStock);
    EXPECT_TRUE(r.voucher);
    EXPECT_EQ(r.stockMode, 2);
    EXPECT_EQ(r.taxMode, 2);
    ASSERT_EQ(r.lines.size(), 2u);  // the entry row is no line
    EXPECT_EQ(r.lines[0].lineNo, 1);
    EXPECT_EQ(r.lines[0].code, "A");
    EXPECT_EQ(r.lines[0].name, "A名");
    EXPECT_EQ(r.lines[0].quantity, 2);
    EXPECT_EQ(r.lines[0].unit, "個");
    EXPECT_EQ(r.lines[0].price, 100);
    EXPECT_EQ(r.lines[0].amount, 200);
    EXPECT_EQ(r.lines[1].code, "B");
    EXPECT_EQ(r.lines[1].lineNo, 2);
    // The same record once it is stored and shown again.
    if (!stored) {
      w->RunToolbarKey(keys::Save);
      ASSERT_TRUE(saved(w)) << prompter->last().text.toStdString();
    }
  }
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
