// The invoice owner: the amount rules over the worked figures, and the writer that never issues a number twice, also
// after the invoice that held it was deleted.
#include <gtest/gtest.h>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/Invoices.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::invoices::test {
namespace {

using documents::InvoiceTax;

// Each case gives the line total, the allowance and the tax kind, then the expected figures. The
// allowance comes off before the tax is worked out: 1050 less 2000 gives sales of -950. Sales and
// tax are rounded separately to whole amounts, and in each row the total equals the sum of the two
// rounded figures, as in 1050 + 53 = 1103.
TEST(InvoiceAmounts, FollowTheLinesTheAllowanceAndTheTaxKind) {
  struct Case {
    double lines, allowance;
    InvoiceTax tax;
    double sales, tax_, total;
  };
  const Case cases[] = {
      {1050, 0, InvoiceTax::Taxable, 1050, 53, 1103},     // 52.5 rounds up
      {1050, 0, InvoiceTax::ZeroRated, 1050, 0, 1050},
      {1050, 0, InvoiceTax::Exempt, 1050, 0, 1050},
      {1050, 2000, InvoiceTax::Taxable, -950, -48, -998},  // -47.5 rounds away from zero
      {1049.6, 0, InvoiceTax::Taxable, 1050, 52, 1102},   // the tax of the unrounded base: 52.48
      {1050, 50, InvoiceTax::Exempt, 1000, 0, 1000},
      {0, 0, InvoiceTax::Taxable, 0, 0, 0},
      {12345678, 0, InvoiceTax::Taxable, 12345678, 617284, 12962962},  // 617283.9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const documents::InvoiceAmounts a = documents::ComputeInvoiceAmounts(c.lines, c.allowance, c.tax, 0.05);
    // Exact comparison of doubles works here because the expected results are whole numbers, which
    // a double holds exactly at this size.
    EXPECT_EQ(a.sales, c.sales);
    EXPECT_EQ(a.tax, c.tax_);
    EXPECT_EQ(a.total, c.total);
  }
  EXPECT_EQ(documents::invoiceTaxOf(QStringLiteral("零稅率")), InvoiceTax::ZeroRated);
  EXPECT_EQ(documents::invoiceTaxOf(QString()), InvoiceTax::Exempt);  // anything else is exempt
}

// Builds invoices in memory, stores them through the document writers inside a save run on
// gConnStmt, and reads the tables back as text, one string per row with the columns joined by "|".
class InvoiceOwnerTest : public ganu::test::RecordTest {
 protected:
  // Static, so that the tests' lambdas can call it without capturing the fixture.
  static documents::InvoiceRecord invoice(const QString& number) {
    documents::InvoiceRecord r;
    r.number = number;
    r.date = 20240115;
    r.customerCode = QStringLiteral("C1");
    r.lines = {{.lineNo = 1, .code = QStringLiteral("A"), .name = QStringLiteral("A名"), .quantity = 2,
                .unit = QStringLiteral("個"), .price = 500, .amount = 1000},
               {.lineNo = 2, .code = QStringLiteral("B"), .name = QString(), .quantity = 1, .unit = QString(), .price = 50,
                .amount = 50}};
    // Has to follow the lines, since the amounts come from them: 1000 + 50 gives sales of 1050,
    // tax of 53 and a total of 1103. A test that changes the lines afterwards must call it again.
    r.computeAmounts(0.05);
    return r;
  }
  // An exception thrown by the work undoes the run and still reaches the caller, which is why the
  // tests can wrap this call in EXPECT_THROW.
  static void write(const std::function<void(SaveRun&)>& work) { inSaveRun(&Session::gConnStmt, {}, work); }
  QStringList rows(const char* sql) { return ganu::test::rowTexts(*session.gConnStmt, QString::fromUtf8(sql)); }
};

TEST_F(InvoiceOwnerTest, ANumberIsIssuedOnceAndStaysIssuedAfterItsInvoiceIsDeleted) {
  write([](SaveRun& run) { documents::WriteInvoice(run, invoice(QStringLiteral("AB00000001"))); });
  EXPECT_EQ(rows("SELECT 編號, 稅別, 銷售額, 營業稅, 總計, 作廢 FROM 發票單"), QStringList{"AB00000001|應稅|1050|53|1103|0"});
  EXPECT_EQ(rows("SELECT 項次, 品號, 數量, 金額 FROM 發票單明細 ORDER BY 項次"), (QStringList{"1|A|2|1000", "2|B|1|50"}));
  // Twice: refused inside the run, in any case of the letters.
  EXPECT_THROW(write([](SaveRun& run) { documents::WriteInvoice(run, invoice(QStringLiteral("ab00000001"))); }),
               documents::InvoiceNumberTaken);

  write([](SaveRun& run) { documents::DeleteInvoice(run, QStringLiteral("AB00000001")); });
  EXPECT_TRUE(rows("SELECT 編號 FROM 發票單").isEmpty());
  EXPECT_TRUE(rows("SELECT 編號 FROM 發票單明細").isEmpty());
  // The invoice and its lines are gone from both tables, but the number still counts as issued, so
  // the next write of it is refused like a duplicate.
  EXPECT_TRUE(documents::InvoiceNumberIssued(QStringLiteral("AB00000001")));
  EXPECT_THROW(write([](SaveRun& run) { documents::WriteInvoice(run, invoice(QStringLiteral("AB00000001"))); }),
               documents::InvoiceNumberTaken);
  // The counterpart: a number that no invoice ever held is reported as free.
  EXPECT_FALSE(documents::InvoiceNumberIssued(QStringLiteral("AB00000002")));
}

TEST_F(InvoiceOwnerTest, ARewriteKeepsTheNumberAndAVoidKeepsTheInvoice) {
  write([](SaveRun& run) { documents::WriteInvoice(run, invoice(QStringLiteral("AB00000001"))); });
  write([](SaveRun& run) { documents::VoidInvoice(run, QStringLiteral("AB00000001")); });
  EXPECT_EQ(rows("SELECT 編號, 作廢 FROM 發票單"), QStringList{"AB00000001|1"});
  // Same number with only the first line left: sales of 1000 and tax of 50 give the total of 1050
  // expected below.
  documents::InvoiceRecord again = invoice(QStringLiteral("AB00000001"));
  again.lines.pop_back();
  again.computeAmounts(0.05);
  write([&](SaveRun& run) { documents::RewriteInvoice(run, again); });
  // The rewrite also lifts the void: 作廢 goes from 1 back to 0.
  EXPECT_EQ(rows("SELECT 編號, 總計, 作廢 FROM 發票單"), QStringList{"AB00000001|1050|0"});
  // The second line of the earlier version must not survive the rewrite.
  EXPECT_EQ(rows("SELECT COUNT(*) FROM 發票單明細"), QStringList{"1"});
  // After a rewrite the number is still held by its row in 發票單, and 已開發票號 stays empty.
  EXPECT_TRUE(rows("SELECT 發票號碼 FROM 已開發票號").isEmpty());
}

// An invoice is replaced only by one of its own source: the statement or document it names (單據, 單號), else the
// delivery note it names; the invoice window's own has neither.
TEST_F(InvoiceOwnerTest, ARewriteReplacesOnlyAnInvoiceOfTheSameSource) {
  // The invoices differ only in their source fields; number, lines and amounts are identical, so
  // the source alone decides whether a rewrite is accepted.
  const auto from = [](const char* kind, const char* number, const char* note) {
    documents::InvoiceRecord r = invoice(QStringLiteral("AB00000001"));
    r.sourceKind = QString::fromUtf8(kind);
    r.sourceNo = QString::fromUtf8(number);
    r.deliveryNo = QString::fromUtf8(note);
    return r;
  };
  // Source numbers match regardless of letter case (C1 and c1, D1 and d1), but the kind must match
  // too: 應付對帳單 and 應收對帳單 with the same number are different sources. A refusal names the source of
  // the stored invoice, not that of the rewrite.
  const struct {
    documents::InvoiceRecord stored, rewrite;
    const char* refusal;  // "" replaced
  } cases[] = {
      {from("應收對帳單", "1130101-C1", ""), from("應收對帳單", "1130101-c1", ""), ""},
      {from("", "", "D1"), from("", "", "d1"), ""},
      {from("應收對帳單", "1130101-C1", ""), from("應收對帳單", "1130101-C2", ""), "應收對帳單 1130101-C1"},
      {from("應付對帳單", "1130101-C1", ""), from("應收對帳單", "1130101-C1", ""), "應付對帳單 1130101-C1"},
      {from("", "", "D1"), from("應收對帳單", "1130101-C1", ""), "出貨單 D1"},
      {from("應收對帳單", "1130101-C1", ""), from("", "", "D1"), "應收對帳單 1130101-C1"},
      {from("", "", "D1"), from("", "", "D2"), "出貨單 D1"},
      {from("", "", ""), from("", "", "D1"), "發票開立管理"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    // Clears the table directly instead of calling DeleteInvoice, which would keep AB00000001
    // issued and make the next case's WriteInvoice throw InvoiceNumberTaken.
    session.gConnStmt->execute(QStringLiteral("DELETE FROM 發票單"));
    write([&](SaveRun& run) { documents::WriteInvoice(run, c.stored); });
    try {
      write([&](SaveRun& run) { documents::RewriteInvoice(run, c.rewrite); });
      // Reached only when the rewrite went through, so it fails for a case that expected a
      // refusal. An unexpected refusal fails in the handler instead, where the source is compared
      // with "".
      EXPECT_STREQ(c.refusal, "");
    } catch (const documents::InvoiceOfAnotherSource& other) {
      EXPECT_EQ(other.source(), QString::fromUtf8(c.refusal));
      EXPECT_EQ(other.description(), QStringLiteral("發票號碼 AB00000001 已由") + other.source() + QStringLiteral(" 開立，不能覆蓋！"));
    }
    // Holds for both outcomes: an accepted rewrite replaces the row rather than adding one, and a
    // refused rewrite leaves the stored invoice in place.
    EXPECT_EQ(rows("SELECT count(*) FROM 發票單"), QStringList{"1"});
  }
}

// The statement invoicing writes inside its own run, with the statement file's other rows: both or neither.
TEST_F(InvoiceOwnerTest, AWriterInsideACallersRunIsUndoneWithIt) {
  // The write itself succeeds; the exception comes after it, in the same run, so what is checked
  // is the undoing of a finished write.
  EXPECT_THROW(write([](SaveRun& run) {
                 documents::WriteInvoice(run, invoice(QStringLiteral("AB00000001")));
                 throw std::runtime_error("the caller's later step fails");
               }),
               std::runtime_error);
  EXPECT_TRUE(rows("SELECT 編號 FROM 發票單").isEmpty());
  // Unlike a deletion, an undone run leaves no trace of the number, which can be issued again.
  EXPECT_FALSE(documents::InvoiceNumberIssued(QStringLiteral("AB00000001")));
}

}  // namespace
}  // namespace ganu::finance::invoices::test
