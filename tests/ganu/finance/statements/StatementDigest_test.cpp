// The digest of a statement's lines under the three tax rules, for both kinds, and the cheque amount of the
// settled lines.
#include "ganu/finance/statements/StatementDigest.h"

#include <gtest/gtest.h>

namespace ganu::finance::statements::test {
namespace {

StatementLine line(int item, const char* docNo, double subtotal, double tax = 0, bool settled = false) {
  StatementLine l;
  l.item = item;
  l.docNo = QString::fromUtf8(docNo);
  l.subtotal = subtotal;
  l.tax = tax;
  l.settled = settled;
  return l;
}

QString taxCells(const std::vector<StatementLine>& lines) {
  QStringList cells;
  for (const StatementLine& l : lines) cells << QString::number(l.tax);
  return cells.join(QLatin1Char(' '));
}

TEST(StatementDigestTest, TheThreeTaxRules) {
  const struct {
    const char* name;
    StatementKind kind;
    TaxSum rule;
    std::vector<StatementLine> lines;
    double increase, decrease, tax, added;
    const char* taxCells;
  } cases[] = {
      // Deliveries of 1000 and 550 and a return of 200 at 5 %: 67.5 rounds away from zero.
      {"lines", StatementKind::Receivable, TaxSum::Lines,
       {line(1, "銷D1", 1000), line(2, "", 550), line(3, "退R1", -200)}, 1550, 200, 68, 1418, "0 0 0"},
      // Two deliveries of 105 with tax: each tax cell 5 (5.25), the tax from the whole 210 is 11, not 10.
      {"document totals", StatementKind::Receivable, TaxSum::DocumentTotals,
       {line(1, "銷D1", 105, 9), line(2, "銷D2", 105, 9)}, 210, 0, 11, 221, "5 5"},
      // The documents' own tax: the return's takes off, a delivery without tax adds nothing.
      {"own tax", StatementKind::Receivable, TaxSum::DocumentsOwn,
       {line(1, "銷D1", 1000, 50), line(2, "銷D2", 300), line(3, "退R1", -200, 10)}, 1300, 200, 40, 1140, "50 0 10"},
      // Payable: a document of 100.4 and 200.4 counts 301 and its tax cell becomes 15.
      {"payable document totals", StatementKind::Payable, TaxSum::DocumentTotals,
       {line(1, "進G1", 100.4, 1), line(2, "", 200.4)}, 301, 0, 15, 316, "15 0"},
      // Payable returns of 100 and 50 count 150; "請" and "委" are receipts.
      {"payable lines", StatementKind::Payable, TaxSum::Lines,
       {line(1, "請Q1", 40), line(2, "委W1", 60), line(3, "退P1", -100), line(4, "", -50)}, 100, 150, -3, -53,
       "0 0 0 0"},
      // Halves away from zero, up and down: a document of 2.5 counts 3, a return of 2.5 counts 3.
      {"halves", StatementKind::Payable, TaxSum::DocumentTotals,
       {line(1, "進G1", 2.5), line(2, "退P1", -2.5)}, 3, 3, 0, 0, "0 0"},
      // A delivery whose first line is its tax line: its goods lines sort above every 單號 and are its own.
      {"tax line first", StatementKind::Receivable, TaxSum::Lines,
       {line(1, "", 100), line(2, "", 120), line(3, "銷D2", 60), line(4, "退R1", -24),
        line(30001, "銷D1", 11, 11)}, 291, 24, 13, 280, "0 0 0 0 11"},
      // ... and under the document totals, where its tax line is not summed, its tax cell follows its goods.
      {"tax line first, document totals", StatementKind::Receivable, TaxSum::DocumentTotals,
       {line(1, "", 100), line(2, "", 120), line(3, "銷D2", 60, 3), line(4, "退R1", -24),
        line(30001, "銷D1", 11, 11)}, 280, 24, 13, 269, "0 0 3 0 11"},
      // Lines before the first document count nowhere.
      {"no document", StatementKind::Receivable, TaxSum::Lines,
       {line(1, "", 999), line(2, "銷D1", 100)}, 100, 0, 5, 105, "0 0"},
      // A delivery's tax line sorts after the return; it counts with the deliveries by its sign.
      {"tax line", StatementKind::Receivable, TaxSum::Lines,
       {line(1, "銷D1", 350.4, 17.5), line(2, "退R1", -12.5, 0.6), line(30001, "", 17.5)}, 367.9, 12.5, 18, 373,
       "17.5 0.6 0"},
      // Under the document totals a document's 合計 leaves its tax out: the tax line is not summed.
      {"tax line, document totals", StatementKind::Receivable, TaxSum::DocumentTotals,
       {line(1, "銷D1", 350.4, 17.5), line(2, "退R1", -12.5, 0.6), line(30001, "", 17.5)}, 350, 13, 17, 354,
       "18 -1 0"},
  };
  for (const auto& c : cases) {
    std::vector<StatementLine> lines = c.lines;
    const StatementDigest d = DigestLines(c.kind, c.rule, lines, 0.05);
    EXPECT_DOUBLE_EQ(d.increase, c.increase) << c.name;
    EXPECT_DOUBLE_EQ(d.decrease, c.decrease) << c.name;
    EXPECT_DOUBLE_EQ(d.tax, c.tax) << c.name;
    EXPECT_DOUBLE_EQ(d.added, c.added) << c.name;
    EXPECT_EQ(taxCells(lines), QString::fromUtf8(c.taxCells)) << c.name;
  }
}

TEST(StatementDigestTest, SettledLinesGiveTheChequeAmount) {
  // Every line ticked gives what the digest gives as 本期新增, in the lines and the document-totals rule.
  for (TaxSum rule : {TaxSum::Lines, TaxSum::DocumentTotals}) {
    std::vector<StatementLine> lines{line(1, "銷D1", 1000, 50, true), line(2, "", 550, 0, true),
                                     line(3, "退R1", -200, 10, true)};
    std::vector<StatementLine> copy = lines;
    EXPECT_DOUBLE_EQ(SettledCheque(StatementKind::Receivable, rule, lines, 0.05),
                     DigestLines(StatementKind::Receivable, rule, copy, 0.05).added);
  }
  // Receivable, documents' own tax: the ticked documents' own tax cells.
  std::vector<StatementLine> own{line(1, "銷D1", 1000, 50, true), line(2, "退R1", -200, 10, false)};
  EXPECT_DOUBLE_EQ(SettledCheque(StatementKind::Receivable, TaxSum::DocumentsOwn, own, 0.05), 1050);
  // None ticked: 0.
  std::vector<StatementLine> none{line(1, "銷D1", 1000)};
  EXPECT_DOUBLE_EQ(SettledCheque(StatementKind::Receivable, TaxSum::Lines, none, 0.05), 0);

  // Payable, document totals: one ticked line of a document sets its tax cell to its ticked part's tax; a document
  // with tax and no ticked line gets 0. S = 100; 100 + 5.
  std::vector<StatementLine> payable{line(1, "進G1", 100, 20, true), line(2, "", 200), line(3, "進G2", 300, 15)};
  EXPECT_DOUBLE_EQ(SettledCheque(StatementKind::Payable, TaxSum::DocumentTotals, payable, 0.05), 105);
  EXPECT_EQ(taxCells(payable), QStringLiteral("5 0 0"));
  // Payable under the documents' own tax still takes the rate: whole(S) + whole(S x rate).
  std::vector<StatementLine> payableOwn{line(1, "進G1", 101, 99, true)};
  EXPECT_DOUBLE_EQ(SettledCheque(StatementKind::Payable, TaxSum::DocumentsOwn, payableOwn, 0.05), 106);
}

}  // namespace
}  // namespace ganu::finance::statements::test
