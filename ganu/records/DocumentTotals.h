#pragma once
#include <QString>
#include <vector>

// The money of a trade document as pure functions over its line values and header amounts: the totals under the
// three tax modes, the cash and receivable pair, the line amount, and the repricing of the lines to a new exchange
// rate. The windows read their boxes and grid into these values and write the texts back; nothing here touches a
// widget or a database, so every document window computes the same way.

namespace ganu::records {

// 稅金種類: 0 exempt, 1 tax included in the line amounts, 2 tax added on top (any other value counts as added).
enum class TaxMode { Exempt = 0, Included = 1, Added = 2 };

struct TotalsInput {
  double lineSum = 0;       // the sum of the line amounts, every row counted (the sales-tax line too)
  double discountRate = 0;  // 折扣率: the percentage charged; 0 counts as 100 (no discount)
  double allowance = 0;     // 折讓額
  double cash = 0;          // 現款
  int taxMode = 0;
  double taxRate = 0;       // the sales tax as a fraction (gTaxRateOut)
  QString amountFormat;     // gAmtFmt
};

// The computed boxes as texts in the amount format.
struct Totals {
  QString discount;    // 折扣款
  QString subtotal;    // 合計, before tax
  QString tax;         // 稅金
  QString total;       // 總計
  QString receivable;  // 應款 = 總計 - 現款
};

// The discount is taken off the line sum and the allowance after it; in both taxed modes the net and the amount
// before tax are whole currency units and the tax is the difference of the two rounded figures. Every figure is
// read back from its rounded text before the next step uses it, as the boxes are.
Totals RecalcTotals(const TotalsInput& in);

// The receivable after a change of the cash, and the cash after a change of the receivable, in the amount format.
QString receivableAfterCash(double total, double cash, const QString& amountFormat);
QString cashAfterReceivable(double total, double receivable, const QString& amountFormat);

// A line's amount: quantity x price in the unit-price format (line amounts never use the amount format).
QString lineAmount(double quantity, double price, const QString& priceFormat);

// A line as repricing sees it.
struct PricedLine {
  double quantity = 0;
  double price = 0;
};
// What repricing made of a line: a line with a zero price is left as it is (`changed` false).
struct RepricedLine {
  bool changed = false;
  QString price;   // old x price / new, in the unit-price format
  QString amount;  // the written price x quantity, in the unit-price format
};

// Whether prices standing on `oldRate` can be converted to `newRate`: the rates differ and neither is 0 (a rate of
// 0 is never a divisor, and converting from 0 would wipe every price).
bool canReprice(double oldRate, double newRate);
// The lines converted from the old rate to the new one; empty when canReprice is false.
std::vector<RepricedLine> RepriceLines(const std::vector<PricedLine>& lines, double oldRate, double newRate,
                                       const QString& priceFormat);

// The list-price discount: list price x rate / 100 in the unit-price format.
QString discountedPrice(double listPrice, double ratePercent, const QString& priceFormat);
// The note a discounted line takes: "折" followed by the rate as a fraction in its shortest decimal text ("折0.85").
QString discountNote(double rateFraction);

}  // namespace ganu::records
