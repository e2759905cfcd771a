// The receipt's totals at the purchase tax rate, and the repricing of its lines when the exchange rate changes.
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/receipts/ReceiptFixture.h"

namespace ganu::purchase::receipts::testing {
namespace {

using platform::Answer;

// Each case's amounts become lines of quantity 1, so a line's price is its amount. 333 at the 5%
// purchase rate gives 16.65, shown as 17; gTaxRateOut would give 33, so a mix-up of the two rates
// shows.
TEST_F(ReceiptTest, TotalsFollowTheLinesDiscountAllowanceCashAndTaxOptionAtThePurchaseRate) {
  struct Case {
    std::vector<double> amounts;
    const char* rate;
    const char* allowance;
    const char* cash;
    int tax;               // 0 免稅, 1 內含, 2 外加
    const char* expected;  // 折扣款 合計 稅金 總計 應款
  };
  // Tax included splits the sum: 333 / 1.05 = 317 and 16 tax. A discount rate of 0 or an empty one
  // takes nothing off, and 101 gives a negative discount. An allowance above the lines turns the
  // totals negative: 100 - 150.4 shows -50, with tax -3.
  const Case cases[] = {
      {{}, "", "", "", 2, "0 0 0 0 0"},
      {{100, 233}, "100", "0", "0", 2, "0 333 17 350 350"},
      {{100, 233}, "100", "0", "0", 1, "0 317 16 333 333"},
      {{100, 233}, "100", "0", "0", 0, "0 333 0 333 333"},
      {{1000}, "95", "0", "0", 0, "50 950 0 950 950"},
      {{1000}, "101", "0", "0", 0, "-10 1010 0 1010 1010"},
      {{1000}, "0", "0", "300", 0, "0 1000 0 1000 700"},
      {{100}, "100", "150.4", "0", 2, "0 -50 -3 -53 -53"},
      {{100, 233}, "90", "3", "0", 2, "33 297 15 312 312"},
  };
  // One window serves all the cases, so every case sets each input again; a box left out would
  // keep the previous case's value.
  frmDIMP* w = newReceipt({});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    std::vector<Line> lines;
    for (double a : c.amounts) lines.push_back({"A", 1, a, {}});
    w->Op[size_t(c.tax)]->click();
    ganu::test::box(*w, "折扣率")->setText(QString::fromUtf8(c.rate));
    ganu::test::box(*w, "折讓額")->setText(QString::fromUtf8(c.allowance));
    putLines(w, lines);
    // Cash is entered after putLines has recalculated, so 應款 has to follow this box by itself:
    // 1000 less 300 shows 700.
    ganu::test::box(*w, "現款")->setText(QString::fromUtf8(c.cash));
    QStringList shown;
    for (const char* column : {"折扣款", "合計", "稅金", "總計", "應款"}) shown << ganu::test::box(*w, column)->text();
    EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), c.expected);
  }
}

// Prices are divided by the new rate and amounts follow from quantity: 100 / 4 = 25, and 3 x 25 =
// 75.
TEST_F(ReceiptTest, ARateChangeRepricesTheLinesWhenAskedAndARateOfZeroIsNeverADivisor) {
  struct Case {
    const char* name;
    const char* rate;
    Answer answer;
    bool asked;
    const char* lines;  // 單價 小計 of both lines
  };
  const Case cases[] = {
      {"converted", "4", Answer::Yes, true, "25 75|0 9"},
      {"declined", "4", Answer::No, true, "100 300|0 9"},
      {"unchanged rate", "1", Answer::Yes, false, "100 300|0 9"},
      {"rate 0", "0", Answer::Yes, false, "100 300|0 9"},
      {"empty rate", "", Answer::Yes, false, "100 300|0 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    closeWindows();
    frmDIMP* w = newReceipt({{"A", 3, 100, {}}, {"B", 3, 0, {}}});
    // putLines wrote 3 x 0 = 0 here; the 9 would fall back to 0 if the amount were recomputed.
    w->fa->setTextMatrix(2, frmDIMP::kAmount, QStringLiteral("9"));  // a line without a price keeps its amount
    prompter->clear();
    // Yes is queued even where no question is expected, so a question asked wrongly would also
    // reprice the lines.
    prompter->queue(c.answer);
    ganu::test::box(*w, "匯率")->setText(QString::fromUtf8(c.rate));
    w->rateEntered();
    EXPECT_EQ(prompter->shown.size(), c.asked ? 1u : 0u);
    const QString shown = w->fa->TextMatrix(1, frmDIMP::kPrice) + QLatin1Char(' ') + w->fa->TextMatrix(1, frmDIMP::kAmount) + QLatin1Char('|') +
                          w->fa->TextMatrix(2, frmDIMP::kPrice) + QLatin1Char(' ') + w->fa->TextMatrix(2, frmDIMP::kAmount);
    EXPECT_EQ(shown, c.lines);
    // The remembered rate moves only with a conversion; after No, zero or an empty box it stays 1,
    // the rate the prices still stand at.
    const bool converted = c.answer == Answer::Yes && c.asked;
    EXPECT_EQ(w->rememberedRate(), converted ? 4 : 1);
  }
}

}  // namespace
}  // namespace ganu::purchase::receipts::testing
