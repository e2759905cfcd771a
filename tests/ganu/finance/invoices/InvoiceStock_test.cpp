// The invoice-number stock: ranges of two letters and eight-digit serials, the checks and messages of an add, a
// range overlapping the stock, and issued numbers, which are never listed as free and never deleted.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/Invoices.h"
#include "ganu/finance/invoices/InvoiceStock.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::invoices::test {
namespace {

using platform::Answer;

// Drives the stock of invoice numbers, first through its free functions and then through the
// frmAcPyNSet dialog. Ranges go in with AddInvoiceNumberRange, issue uses a number up by writing
// an invoice, and the outcome is read back from the table 發票號 and from the boxes the prompter
// recorded. Steps within a test build on the stock left by the earlier ones, so their order
// matters, and the prompter is cleared before a step whose first box is checked.
class InvoiceStockTest : public ganu::test::RecordTest {
 protected:
  // Reads the table by SQL instead of through the listing functions, so a fault in those cannot
  // hide a wrong stock. The order is by number, not by insertion.
  QStringList stock() {
    return ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 發票號碼 FROM 發票號 ORDER BY 發票號碼"));
  }
  // Writes a whole invoice in a save run and leaves the stock table alone, so the number becomes
  // issued through WriteInvoice. The date and buyer given here come back later in the StockRow.
  void issue(const QString& number, const QString& buyer = QStringLiteral("甲公司")) {
    documents::InvoiceRecord r;
    r.number = number;
    r.date = 20240115;
    r.customerName = buyer;
    r.sales = 1000;
    r.taxAmount = 50;
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { documents::WriteInvoice(run, r); });
  }
  // Keeps the order of the rows, so a comparison also checks how the listing sorts.
  static QStringList numbers(const std::vector<StockRow>& rows) {
    QStringList n;
    for (const StockRow& r : rows) n << r.number;
    return n;
  }
};

TEST_F(InvoiceStockTest, ARangeIsCheckedAskedForAndAddedWhole) {
  struct Case {
    const char *letters, *first, *last;
    const char* text;   // the box shown (the last one)
    const char* title;
    bool added;
  };
  // The cases share one stock. Only the last two add to it: three numbers under AB and one under
  // ZY, the small letters being stored as capitals.
  const Case cases[] = {
      {"a", "00000001", "00000003", "票號字母字數需為2位數！", "票號字母錯誤", false},
      // The two letters of a uniform invoice's number are capitals A to Z, nothing else.
      {"A1", "00000001", "00000003", "票號字母字數需為2位數！", "票號字母錯誤", false},
      {"12", "00000001", "00000003", "票號字母字數需為2位數！", "票號字母錯誤", false},
      {"發票", "00000001", "00000003", "票號字母字數需為2位數！", "票號字母錯誤", false},
      {"ＡＢ", "00000001", "00000003", "票號字母字數需為2位數！", "票號字母錯誤", false},  // full-width
      {"AB", "0000001", "00000003", "流水號字數需8位數！", "流水號錯誤", false},  // seven digits
      {"AB", "00000001", "0000003", "流水號字數需8位數！", "流水號錯誤", false},
      {"AB", "00000005", "00000003", "流水號結束不得小於開始！", "流水號錯誤", false},
      {"ab", "00000001", "00000003", "新增發票完成!", "新增完成", true},
      {"Zy", "99999999", "99999999", "新增發票完成!", "新增完成", true},  // one number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    // Without this, the first box checked after the loop would be one from an earlier case.
    prompter->clear();
    NumberRange range{QString::fromUtf8(c.letters), QString::fromUtf8(c.first), QString::fromUtf8(c.last)};
    EXPECT_EQ(AddInvoiceNumberRange(range), c.added);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.text));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title));
  }
  // The last case runs from 99999999 to 99999999; both ends count, so the range holds 1 number.
  EXPECT_EQ(prompter->shown.front().text, "確定新增 1 筆發票號碼！");
  EXPECT_EQ(stock(), (QStringList{"AB00000001", "AB00000002", "AB00000003", "ZY99999999"}));

  // Cancelled: nothing.
  prompter->queue(Answer::Cancel);
  NumberRange cancelled{QStringLiteral("CD"), QStringLiteral("00000001"), QStringLiteral("00000002")};
  EXPECT_FALSE(AddInvoiceNumberRange(cancelled));
  EXPECT_EQ(stock().size(), 4);
}

TEST_F(InvoiceStockTest, ARangeOverlappingTheStockAddsNothingAndNamesTheFirstNumberMet) {
  // These two numbers lie inside the range tried next, so 00000001 to 00000003 are free and come
  // before the first clash.
  NumberRange first{QStringLiteral("AB"), QStringLiteral("00000004"), QStringLiteral("00000005")};
  ASSERT_TRUE(AddInvoiceNumberRange(first));
  prompter->clear();
  NumberRange overlap{QStringLiteral("ab"), QStringLiteral("00000001"), QStringLiteral("00000009")};
  EXPECT_FALSE(AddInvoiceNumberRange(overlap));
  // The count comes from the range alone, 1 to 9, and is asked before the overlap is reported.
  EXPECT_EQ(prompter->shown.front().text, "確定新增 9 筆發票號碼！");
  EXPECT_EQ(prompter->last().text, "發票號碼AB00000004重複!");
  EXPECT_EQ(prompter->last().title, "發票號碼重複");
  // The free numbers 1 to 3 and 6 to 9 must be absent too: a clash undoes or prevents the whole
  // add.
  EXPECT_EQ(stock(), (QStringList{"AB00000004", "AB00000005"}));
}

TEST_F(InvoiceStockTest, IssuedNumbersAreNeverFreeNorDeletedAlsoAfterTheirInvoiceIsDeleted) {
  NumberRange range{QStringLiteral("AB"), QStringLiteral("00000001"), QStringLiteral("00000005")};
  ASSERT_TRUE(AddInvoiceNumberRange(range));
  issue(QStringLiteral("AB00000001"));
  issue(QStringLiteral("AB00000003"));
  // Voiding and deleting are both tried because they leave different traces: the voided invoice
  // still supplies its buyer and date below.
  inSaveRun(&Session::gConnStmt, {}, [](SaveRun& run) { documents::VoidInvoice(run, QStringLiteral("AB00000001")); });
  inSaveRun(&Session::gConnStmt, {}, [](SaveRun& run) { documents::DeleteInvoice(run, QStringLiteral("AB00000003")); });

  EXPECT_EQ(numbers(UnissuedNumbers({}, 0)), (QStringList{"AB00000002", "AB00000004", "AB00000005"}));
  // The second argument limits the rows, and 0 means no limit: 2 cuts the three free numbers to
  // the lowest two.
  EXPECT_EQ(numbers(UnissuedNumbers({}, 2)), (QStringList{"AB00000002", "AB00000004"}));
  EXPECT_EQ(numbers(UnissuedNumbers(QStringLiteral("05"), 0)), QStringList{"AB00000005"});
  const std::vector<StockRow> all = StockNumbers({}, 0);
  // This listing runs from the highest number down, unlike the free one, so index 2 is AB00000003
  // and index 4 is AB00000001. The assertion guards the indexing that follows.
  ASSERT_EQ(numbers(all), (QStringList{"AB00000005", "AB00000004", "AB00000003", "AB00000002", "AB00000001"}));
  EXPECT_TRUE(all[2].issued);   // deleted, still issued
  EXPECT_TRUE(all[4].issued);   // void, still issued
  EXPECT_EQ(all[4].buyer, "甲公司");
  EXPECT_EQ(all[4].date.toInt(), 20240115);

  for (const char* number : {"AB00000001", "AB00000003"}) {
    prompter->clear();
    EXPECT_FALSE(DeleteStockNumber(QString::fromUtf8(number)));
    EXPECT_EQ(prompter->last().text, "本發票已開出無法刪除");
    EXPECT_EQ(prompter->last().title, "發票已開出");
  }
  prompter->clear();
  EXPECT_TRUE(DeleteStockNumber(QStringLiteral("AB00000002")));
  EXPECT_EQ(prompter->last().text, "確定刪除發票號碼 AB00000002 ?");

  // A ticked number issued meanwhile (it was free when listed) stops the whole bulk delete.
  prompter->clear();
  issue(QStringLiteral("AB00000004"));
  // The free number stands first in the list, so its survival shows that nothing is deleted before
  // the issued one is met.
  EXPECT_FALSE(DeleteStockNumbers({QStringLiteral("AB00000005"), QStringLiteral("AB00000004")}));
  EXPECT_EQ(prompter->shown.front().text, "確定刪除 2 張發票號碼？");
  EXPECT_EQ(prompter->last().text, "本發票已開出無法刪除");
  EXPECT_EQ(stock(), (QStringList{"AB00000001", "AB00000003", "AB00000004", "AB00000005"}));
  prompter->clear();
  EXPECT_TRUE(DeleteStockNumbers({QStringLiteral("AB00000005")}));
  EXPECT_EQ(prompter->last().text, "刪除發票完成!");
  EXPECT_EQ(stock(), (QStringList{"AB00000001", "AB00000003", "AB00000004"}));
}

TEST_F(InvoiceStockTest, ThePickModeListsFreeNumbersAndDeletesInBulkOnlyWithTheSettingsRight) {
  NumberRange range{QStringLiteral("AB"), QStringLiteral("00000001"), QStringLiteral("00000004")};
  ASSERT_TRUE(AddInvoiceNumberRange(range));
  issue(QStringLiteral("AB00000001"));
  frmAcPyNSet pick(QStringLiteral("True"));
  ASSERT_TRUE(pick.pickMode());
  EXPECT_EQ(pick.Frame2->title(), "選取發票號碼");
  // One heading row and the three free numbers; AB00000001 is issued and left out.
  ASSERT_EQ(pick.fa->Rows(), 4);
  EXPECT_EQ(pick.fa->TextMatrix(1, 1), "AB00000002");
  // Column 2 holds the tick. Rows 2 and 3 are AB00000003 and AB00000004.
  pick.fa->setCellChecked(2, 2, true);
  pick.fa->setCellChecked(3, 2, true);

  // Only the seventh digit differs from the rights set further down, so that digit alone decides
  // the bulk delete.
  setRights(QStringLiteral("P00001"), 85, QStringLiteral("1111110"));  // no settings right
  prompter->clear();
  pick.DeleteTickedInvoiceNumbers();
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_EQ(stock().size(), 4);

  setRights(QStringLiteral("P00001"), 85, QStringLiteral("1111111"));
  prompter->clear();
  // Nothing is ticked again: the ticks outlast the refusal and are used now.
  pick.DeleteTickedInvoiceNumbers();
  EXPECT_EQ(stock(), (QStringList{"AB00000001", "AB00000002"}));
  // The grid is reloaded after the delete, leaving the heading and AB00000002.
  ASSERT_EQ(pick.fa->Rows(), 2);
  pick.fa->select(1, 1);
  pick.pickCurrent();
  EXPECT_EQ(pick.YnGet, "AB00000002");

  // The set-up mode lists every number, the highest first, and refuses the Delete key on an issued one.
  frmAcPyNSet setup{QString()};
  EXPECT_FALSE(setup.pickMode());
  ASSERT_EQ(setup.fa->Rows(), 3);
  EXPECT_EQ(setup.fa->TextMatrix(2, 1), "AB00000001");
  EXPECT_EQ(setup.fa->TextMatrix(2, 5), "甲公司");
  setup.fa->select(2, 1);
  prompter->clear();
  setup.DeleteCurrentNumber();
  EXPECT_EQ(prompter->last().text, "本發票已開出無法刪除");
  // A range typed in full-width is the range in half-width.
  setup.Txt->setText(QStringLiteral("ｃｄ"));
  // AddInvoiceNumberRange refuses full-width letters given to it directly, as the first test
  // shows, so the dialog has to convert its boxes before the range is checked.
  setup.Txt1->setText(QStringLiteral("００００００１１"));
  setup.Txt2->setText(QStringLiteral("００００００１２"));
  prompter->queue(platform::Answer::Ok);
  setup.AddInvoiceNumberRange();
  EXPECT_EQ(stock(), (QStringList{"AB00000001", "AB00000002", "CD00000011", "CD00000012"}));
  setup.reject();
  EXPECT_TRUE(setup.YnGet.isEmpty());
}

}  // namespace
}  // namespace ganu::finance::invoices::test
