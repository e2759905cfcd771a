#include <QPushButton>
#include <QToolButton>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/purchase/returns/ReceiptLineImport.h"
#include "ganu/purchase/returns/Windows.h"
#include "ganu/purchase/returns/frmDIRtnIm.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/returns/ReturnFixture.h"
#include "tests/support/GridTexts.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::purchase::returns::returntest {
namespace {

using Im = frmDIRtnIm;

// Receipts of F1 around the fixed today 2024-01-15: two on the day (R0 before R1 by number), one exactly 90 days
// back, one a day older; and one of another supplier.
class ReceiptImportTest : public ReturnTest {
 protected:
  ReceiptImportTest() {
    storeReceipt("1130115001", 20240115, "F1", {{"A", 10, 25, 250, ""}, {"B", 3, 10, 31, ""}, {"C", 2, 10, 20, ""}});
    storeReceipt("1130115000", 20240115, "F1", {{"C", 1, 10, 10, ""}});
    storeReceipt("1120120012", 20231017, "F1", {{"A", 5, 20, 100, "採1"}, {"Z", 1, 7, 7, ""}});
    storeReceipt("1120120099", 20231016, "F1", {{"A", 9, 9, 81, ""}});
    storeReceipt("1130110001", 20240110, "F2", {{"B", 4, 4, 16, ""}});
    registerWindows();
  }
  ~ReceiptImportTest() override { unregisterWindow(QStringLiteral("frmDIRtnIm")); }

  struct ReceiptRow {
    const char* code;
    double quantity, price, amount;
    const char* link;
  };
  void storeReceipt(const char* number, qint32 date, const char* supplier, const std::vector<ReceiptRow>& lines) {
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 進貨單 (編號, 日期, 廠商編號, 廠商名稱) VALUES (?, ?, ?, '')"),
                                {QString::fromUtf8(number), date, QString::fromUtf8(supplier)});
    for (size_t i = 0; i < lines.size(); ++i) {
      const ReceiptRow& l = lines[i];
      session.gConnTrade->execute(
          QStringLiteral("INSERT INTO 進貨單明細 (編號, 品號, 品名, 數量, 單位, 單價, 小計, 單號, 項次) "
                         "VALUES (?, ?, ?, ?, '個', ?, ?, ?, ?)"),
          {QString::fromUtf8(number), QString::fromUtf8(l.code), QString(QString::fromUtf8(l.code) + QStringLiteral("名")),
           l.quantity, l.price, l.amount, QString::fromUtf8(l.link), int(i) + 1});
    }
  }

  // The dialog shown for supplier `supplier`, listing the default period.
  std::unique_ptr<Im> shown(const QString& supplier = QStringLiteral("F1")) {
    auto d = std::make_unique<Im>();
    d->setProperty("customer", supplier);
    d->show();
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
    return d;
  }

  // Runs the import of `w` with `script` acting inside the open dialog.
  void import(frmDIRtn* w, std::function<void(Im&)> script) {
    registerWindow(QStringLiteral("frmDIRtnIm"), [script] {
      auto* d = new Im;
      QTimer::singleShot(0, d, [d, script] {
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        script(*d);
        if (d->isVisible()) d->reject();
      });
      return d;
    });
    w->Command1->click();
  }

  std::string receipts() const {
    return rows(&Session::gConnTrade, "SELECT 編號, 品號, 數量, 單價, 小計, 單號 FROM 進貨單明細 ORDER BY 編號, 項次");
  }
};

// The default period holds its 90th day back and not the 91st; the supplier's receipts only, newest first, then by
// number and line; a receipt's number merges over its lines and its date only beside it; stock from the master,
// empty for a product not there or when per-line stock is off.
TEST_F(ReceiptImportTest, TheDefaultPeriodListsTheSuppliersReceiptLinesNewestFirst) {
  auto d = shown();
  EXPECT_EQ(d->MBox_Imp[0]->text(), LongToDateStr(20231017));
  EXPECT_EQ(d->MBox_Imp[1]->text(), LongToDateStr(20240115));
  EXPECT_EQ(d->windowTitle(), "進貨單轉入 (共6項)");
  EXPECT_EQ(test::columnTexts(*d->fa, Im::kReceipt).join(QLatin1Char(' ')),
            "1130115000 1130115001 1130115001 1130115001 1120120012 1120120012");
  EXPECT_EQ(test::columnTexts(*d->fa, Im::kCode).join(QLatin1Char(' ')), "C A B C A Z");
  EXPECT_EQ(test::columnTexts(*d->fa, Im::kStock).join(QLatin1Char(',')), "100,100,100,100,100,");
  EXPECT_EQ(d->fa->TextMatrix(2, Im::kQuantity), "10");  // the whole received quantity proposed
  EXPECT_EQ(d->fa->TextMatrix(5, Im::kLink), "採1");
  EXPECT_EQ(d->fa->TextMatrix(5, Im::kLineNo), "1");
  EXPECT_EQ(d->fa->MergedRows(3, Im::kReceipt), std::make_pair(2, 4));
  EXPECT_EQ(d->fa->MergedRows(3, Im::kDate), std::make_pair(2, 4));  // R0 shares the date, not the number
  EXPECT_EQ(d->fa->MergedRows(1, Im::kDate), std::make_pair(1, 1));
  // Without per-line stock the column is hidden and no stock is read.
  session.gTNewStock = 1;
  d->Cmd_RestView->click();
  EXPECT_TRUE(d->fa->ColHidden(Im::kStock));
  EXPECT_EQ(test::columnTexts(*d->fa, Im::kStock).join(QString()), "");
}

// The filter is found anywhere in the number, taken literally; a picked date or a typed filter lists nothing
// by itself, refresh lists what the boxes now say and drops marks; an empty list ignores clicks and OK says nothing is marked.
TEST_F(ReceiptImportTest, TheFilterAndThePeriodAreReadOnRefresh) {
  auto d = shown();
  d->toggleLine(1);
  struct Case {
    qint32 from;
    const char* filter;
    const char* listed;
  };
  const Case cases[] = {
      {0, "012", "1120120012 1120120012"},
      {0, "%", ""},  // no wildcard
      {0, "_", ""},
      {20231016, "0099", "1120120099"},
      {20240116, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    const int listedBefore = d->fa->Rows();
    if (c.from) {
      documents::DocumentDialogs dialogs;
      dialogs.pickDate = [&c](QWidget*, qint32) { return std::optional<qint32>(c.from); };
      documents::setDocumentDialogs(dialogs);
      d->Cmd_Date[0]->click();
      EXPECT_EQ(d->MBox_Imp[0]->text(), LongToDateStr(c.from));
    }
    d->Txt->setText(QString::fromUtf8(c.filter));
    EXPECT_EQ(d->fa->Rows(), listedBefore);  // nothing lists again before the refresh
    d->Cmd_RestView->click();
    EXPECT_EQ(test::columnTexts(*d->fa, Im::kReceipt).join(QLatin1Char(' ')), c.listed);
    EXPECT_EQ(d->markedCount(), 0);
  }
  EXPECT_EQ(d->windowTitle(), "進貨單轉入 (共0項)");
  d->toggleLine(1);
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(prompter->last().title, "未選取");
  EXPECT_TRUE(d->isVisible());
}

// A refused refresh leaves the list as it was, its marks included, and the bad box takes the focus.
TEST_F(ReceiptImportTest, ABoundThatIsNoDateIsRefusedAndTheListStays) {
  auto d = shown();
  d->toggleLine(1);
  const QString listed = test::columnTexts(*d->fa, Im::kReceipt).join(QLatin1Char(' '));
  ASSERT_FALSE(listed.isEmpty());
  d->MBox_Imp[1]->setText(LongToDateStr(20230228).chopped(2) + QStringLiteral("30"));
  prompter->clear();
  d->Cmd_RestView->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  EXPECT_EQ(prompter->last().title, "日期格式錯誤");
  EXPECT_EQ(test::columnTexts(*d->fa, Im::kReceipt).join(QLatin1Char(' ')), listed);
  EXPECT_EQ(d->markedCount(), 1);
  EXPECT_TRUE(d->MBox_Imp[1]->hasFocus());
}

// Only 退貨量, 單位 and 單價 can be typed; any edit sets 小計 to 單價 × 退貨量; a click anywhere on a line, an
// editable cell included, changes its mark and the caption counts the marks.
TEST_F(ReceiptImportTest, EditsRecomputeTheAmountAndClicksToggleTheMark) {
  auto d = shown();
  grid::FlexGrid* fa = d->fa;
  for (int col : {Im::kCode, Im::kReceived, Im::kAmount, Im::kMark}) {
    fa->select(2, col);
    EXPECT_FALSE(fa->EditCell()) << col;
  }
  fa->select(2, Im::kQuantity);
  test::typeCell(fa, QStringLiteral("4"));
  EXPECT_EQ(fa->TextMatrix(2, Im::kAmount), "100");
  fa->select(3, Im::kUnit);  // B: the receipt's 小計 31 is not 10 × 3
  test::typeCell(fa, QStringLiteral("箱"));
  EXPECT_EQ(fa->TextMatrix(3, Im::kAmount), "30");
  EXPECT_EQ(fa->TextMatrix(3, Im::kUnit), "箱");

  fa->select(2, Im::kPrice);
  fa->onClick();
  fa->select(3, Im::kCode);
  fa->onClick();
  EXPECT_EQ(d->windowTitle(), "進貨單轉入 (共2項)");
  fa->select(2, Im::kQuantity);
  fa->onClick();
  EXPECT_FALSE(d->marked(2));
  EXPECT_EQ(d->windowTitle(), "進貨單轉入 (共1項)");
}

// The quantity and the price typed read as every number cell reads them: a quantity that is no number becomes 0, a
// price that is none keeps its text and counts 0, without a word; the return takes what the cells hold.
TEST_F(ReceiptImportTest, ATypedQuantityAndPriceAreReadAsEveryNumberCellReadsThem) {
  frmDIRtn* w = newReturn({});
  import(w, [this](Im& d) {
    d.toggleLine(2);  // A, 10 received at 25
    for (auto [col, rule] : {std::pair{int(Im::kQuantity), ::text::NonNumberRule::stored(0)},
                             std::pair{int(Im::kPrice), ::text::NonNumberRule::keptAs(0)}}) {
      SCOPED_TRACE(col);
      ganu::test::typeNumberForms(d.fa, 2, col, *prompter, rule);
    }
    // A price kept that starts with a number counts as the cell reads it, 0, in the list's amount and in the return.
    d.fa->select(2, Im::kPrice);
    test::typeCell(d.fa, QStringLiteral("12abc"));
    EXPECT_EQ(d.fa->TextMatrix(2, Im::kPrice), "12abc");
    EXPECT_EQ(d.fa->ValueMatrix(2, Im::kPrice), 0);
    EXPECT_EQ(d.fa->ValueMatrix(2, Im::kAmount), 0);
    d.Cmd_Ok->click();
    EXPECT_EQ(d.ALShakeDod, 1);
  });
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIRtn::kCode), "A");
  EXPECT_EQ(w->fa->ValueMatrix(1, frmDIRtn::kQuantity), 12);
  EXPECT_EQ(w->fa->ValueMatrix(1, frmDIRtn::kPrice), 0);
  EXPECT_EQ(w->fa->ValueMatrix(1, frmDIRtn::kAmount), 0);
  EXPECT_EQ(w->lineMap()->value(1, QStringLiteral("單價")).toDouble(), 0);
}

// From the return's current row on the marked lines replace what stands there (notes stay); writing the last row
// adds a blank one; the totals follow. A cancelled import recomputes nothing; the receipts are never changed and
// the same line goes in again.
TEST_F(ReceiptImportTest, MarkedLinesReplaceTheGridFromTheCurrentRowAndTheTotalsFollow) {
  const std::string before = receipts();
  frmDIRtn* w = newReturn({{QStringLiteral("B"), 1, 10}, {QStringLiteral("C"), 2, 10}});
  w->fa->setTextMatrix(1, frmDIRtn::kNote, QStringLiteral("留"));
  w->fa->setTextMatrix(2, frmDIRtn::kNote, QStringLiteral("存"));
  w->fa->setRow(1);
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "30");
  import(w, [](Im& d) {
    d.toggleLine(1);
    d.fa->select(2, Im::kQuantity);
    test::typeCell(d.fa, QStringLiteral("4"));
    d.toggleLine(2);
    d.Cmd_Ok->click();
  });
  ASSERT_EQ(w->fa->Rows(), 4);
  EXPECT_EQ(test::columnTexts(*w->fa, frmDIRtn::kCode).join(QLatin1Char(' ')), "C A ");
  const QStringList second = {"2", "A", "A名", "100", "4", "個", "25", "100", "96", "1130115001", "存"};
  for (int c = 0; c <= frmDIRtn::kNote; ++c) EXPECT_EQ(w->fa->TextMatrix(2, c), second[c]) << c;
  EXPECT_EQ(w->fa->TextMatrix(1, frmDIRtn::kNote), "留");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "110");

  // Row 3, the blank last row: the same receipt line again, and a new blank row after it.
  w->fa->setRow(3);
  import(w, [](Im& d) {
    d.toggleLine(2);
    d.Cmd_Ok->click();
  });
  ASSERT_EQ(w->fa->Rows(), 5);
  EXPECT_EQ(w->fa->TextMatrix(3, frmDIRtn::kQuantity), "10");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "360");

  // Cancelled after a change of the grid: the totals stay as they were.
  w->fa->setTextMatrix(1, frmDIRtn::kAmount, QStringLiteral("1000"));
  import(w, [](Im& d) {
    d.toggleLine(1);
    d.Cmd_Cancel->click();
    EXPECT_EQ(d.ALShakeDod, 0);
  });
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "360");
  EXPECT_EQ(receipts(), before);
}

// A grid that cannot take the lines within its row limit is left as it was, without totals to redo: the error is
// shown, the dialog stays open and the flag stays 0.
TEST_F(ReceiptImportTest, AnImportPastTheRowLimitLeavesTheGridAsItWas) {
  frmDIRtn* w = newReturn({{QStringLiteral("B"), 1, 10}});
  w->fa->setRows(kMaxReturnRows - 1);
  w->fa->setRow(kMaxReturnRows - 2);
  int flag = -1;
  import(w, [&flag](Im& d) {
    d.toggleLine(1);
    d.toggleLine(2);
    d.Cmd_Ok->click();
    EXPECT_TRUE(d.isVisible());
    flag = d.ALShakeDod;
  });
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_EQ(w->fa->Rows(), kMaxReturnRows - 1);
  EXPECT_EQ(w->fa->TextMatrix(kMaxReturnRows - 2, frmDIRtn::kCode), "");

  // One line fits: the grid reaches its limit exactly.
  import(w, [](Im& d) {
    d.toggleLine(1);
    d.Cmd_Ok->click();
  });
  EXPECT_EQ(w->fa->Rows(), kMaxReturnRows);
  EXPECT_EQ(w->fa->TextMatrix(kMaxReturnRows - 2, frmDIRtn::kCode), "C");
}

// Receipt lines that cannot be read (a file without its line table) show the error and list nothing; refresh asks
// again; the return is left as it was.
TEST_F(ReceiptImportTest, AnUnreadableReceiptListShowsTheErrorAndListsNothing) {
  session.gConnTrade->execute(QStringLiteral("DROP TABLE 進貨單明細"));
  const auto d = shown();
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_EQ(d->fa->Rows(), 1);
  EXPECT_EQ(d->windowTitle(), "進貨單轉入 (共0項)");
  prompter->clear();
  d->Cmd_RestView->click();
  EXPECT_EQ(prompter->last().title, "錯誤");
  EXPECT_EQ(d->fa->Rows(), 1);
}

// The widths the user leaves come back at the next opening, column by column, however the dialog closed; a stored
// list too short or not numeric gives the defaults.
TEST_F(ReceiptImportTest, ColumnWidthsAreKeptBetweenOpenings) {
  {
    auto d = shown();
    d->fa->setColWidth(4, 2500);
    d->fa->setColWidth(12, 700);
    d->close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DIRtnImLWs")),
            "1300,1000,1600,2500,800,900,900,650,900,1000,1800,700,");
  EXPECT_EQ(shown()->fa->ColWidth(4), 2500);
  for (const char* stored : {"1300,1000,", "a,b,c,d,e,f,g,h,i,j,k,l,"}) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DIRtnImLWs"), QString::fromUtf8(stored));
    EXPECT_EQ(shown()->fa->ColWidth(4), 3000) << stored;
  }
}

}  // namespace
}  // namespace ganu::purchase::returns::returntest
