// The totals of both kinds of return under the three tax modes, a discount rate of 0, below 0 and above 100, the
// cash pair, and the repricing of the lines when the exchange rate changes: declined, accepted, and never from or
// to a rate of 0.
#include "platform/services/Services.h"
#include "tests/ganu/sales/returns/ReturnFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::returns::returntest {
namespace {

using platform::Answer;
using test::pressKey;

TEST_F(ReturnTest, TotalsFollowTheTaxModeTheDiscountAndTheKindsTaxRate) {
  struct Case {
    bool defective;
    int taxMode;
    double lineSum;
    const char* rate;
    const char* allowance;
    const char* cash;
    const char* expected;  // 折扣款 合計 稅金 總計 應款
  };
  const Case cases[] = {
      // The worked example: 1000 at 95 % is 950 net.
      {false, 2, 1000, "95", "0", "0", "50 950 48 998 998"},  // added at 5 %: 997.5 rounds to 998
      {false, 1, 1000, "95", "0", "0", "50 905 45 950 950"},  // included
      {false, 0, 1000, "95", "0", "0", "50 950 0 950 950"},   // exempt
      {true, 2, 1000, "95", "0", "0", "50 950 95 1045 1045"},  // the defective return is taxed at 10 %
      {true, 1, 1000, "95", "0", "0", "50 864 86 950 950"},
      {false, 0, 1000, "0", "30", "0", "0 970 0 970 970"},     // rate 0 counts as no discount
      {false, 0, 1000, "100", "0", "0", "0 1000 0 1000 1000"},
      {false, 0, 1000, "110", "0", "0", "-100 1100 0 1100 1100"},  // above 100: a surcharge
      {false, 0, 1000, "-10", "0", "0", "1100 -100 0 -100 -100"},
      {false, 2, 1000, "100", "0", "300", "0 1000 50 1050 750"},   // cash received
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.defective << " " << c.taxMode << " " << c.rate);
    closeWindows();
    ReturnWindow* w = newReturn(c.defective ? ReturnKind::defective() : ReturnKind::sales(),
                                {{QStringLiteral("A"), 1, c.lineSum}});
    w->Op[size_t(c.taxMode)]->click();
    ganu::test::box(*w, "折扣率")->setText(QString::fromUtf8(c.rate));
    ganu::test::box(*w, "折讓額")->setText(QString::fromUtf8(c.allowance));
    ganu::test::box(*w, "現款")->setText(QString::fromUtf8(c.cash));
    QStringList shown;
    for (const char* column : {"折扣款", "合計", "稅金", "總計", "應款"}) shown << ganu::test::box(*w, column)->text();
    EXPECT_EQ(shown.join(QLatin1Char(' ')), c.expected);
  }
}

TEST_F(ReturnTest, TheRateRepricesTheLinesOnlyWhenAcceptedAndNeverFromOrToZero) {
  ReturnWindow* w = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 2, 300}, {QStringLiteral("B"), 1, 0}});
  const auto enterRate = [&](const char* rate) {
    ganu::test::box(*w, "匯率")->setText(QString::fromUtf8(rate));
    ganu::test::box(*w, "匯率")->setFocus();
    pressKey(ganu::test::box(*w, "匯率"), Qt::Key_Return);
  };
  const auto prices = [&] {
    return QString(w->fa->TextMatrix(1, 6) + "/" + w->fa->TextMatrix(1, 7) + " " + w->fa->TextMatrix(2, 6) + " " +
                   ganu::test::box(*w, "總計")->text())
        .toStdString();
  };
  ASSERT_EQ(prices(), "300/600 0 630");
  // Declined: nothing moves, and the next change is measured from the rate the prices still rest on (1).
  prompter->answers.push_back(Answer::No);
  enterRate("2");
  EXPECT_EQ(prompter->last().text, "匯率變更是否修正明細的[單價]欄位？");
  EXPECT_EQ(prices(), "300/600 0 630");
  prompter->answers.push_back(Answer::Yes);
  enterRate("3");
  EXPECT_EQ(prices(), "100/200 0 210");  // a price of 0 stays 0
  // A rate of 0 is no divisor: no question, prices kept; and from 0 back to 3 nothing was changed to convert.
  prompter->clear();
  enterRate("0");
  enterRate("3");
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(prices(), "100/200 0 210");
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 匯率, 總計 FROM 銷退單"), "3 210");
}

TEST_F(ReturnTest, ARateOfZeroIsNeverConvertedFromAndANewReturnConvertsFromRateOne) {
  ReturnWindow* stored = newReturn(ReturnKind::defective(), {{QStringLiteral("A"), 1, 50}});
  ganu::test::box(*stored, "匯率")->setText(QStringLiteral("0"));
  stored->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(stored));
  closeWindows();
  ReturnWindow* w = open(ReturnKind::defective());
  ASSERT_EQ(ganu::test::box(*w, "匯率")->text(), "0");
  // Editing the return stored at rate 0: its prices rest on no rate that could be converted from.
  w->RunToolbarKey(keys::Edit);
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("5"));
  ganu::test::box(*w, "匯率")->setFocus();
  pressKey(ganu::test::box(*w, "匯率"), Qt::Key_Return);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "50");
  w->RunToolbarKey(keys::Cancel);
  w->RunToolbarKey(keys::New);
  putLines(w, {{QStringLiteral("A"), 2, 300}});
  prompter->answers.push_back(Answer::Yes);
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("30"));
  ganu::test::box(*w, "匯率")->setFocus();
  pressKey(ganu::test::box(*w, "匯率"), Qt::Key_Return);
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "10");  // 300 x 1 / 30, not 300 x 0 / 30
  EXPECT_EQ(w->fa->TextMatrix(1, 7), "20");
}

// The sales return reads its rate as a number, 0 for a text that is none; the defective-goods return's write takes
// the text as typed, and so refuses one that is no number.
TEST_F(ReturnTest, ARateThatIsNoNumberIs0OnASalesReturnAndRefusedOnADefectiveOne) {
  ReturnWindow* sales = newReturn(ReturnKind::sales(), {{QStringLiteral("A"), 1, 50}});
  ganu::test::box(*sales, "匯率")->setText(QStringLiteral("abc"));
  prompter->clear();
  sales->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(sales)) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
  EXPECT_EQ(session.gConnTrade->scalar(QStringLiteral("SELECT 匯率 FROM 銷退單")).toDouble(), 0.0);
  closeWindows();
  ReturnWindow* defective = newReturn(ReturnKind::defective(), {{QStringLiteral("A"), 1, 50}});
  ganu::test::box(*defective, "匯率")->setText(QStringLiteral("abc"));
  prompter->clear();
  defective->RunToolbarKey(keys::Save);
  EXPECT_FALSE(browsing(defective));
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));
}

}  // namespace
}  // namespace ganu::sales::returns::returntest
