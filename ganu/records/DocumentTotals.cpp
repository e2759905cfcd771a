/*
 * Computes a document's totals, line amounts and converted prices, and returns them as formatted
 * texts. RecalcTotals works from discount to net, then by tax mode to total, subtotal and tax, and
 * last to the receivable. No state is kept between calls.
 */
#include "ganu/records/DocumentTotals.h"

#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::records {

namespace {

// A value as its box would hold it: written in the format and read back.
double asWritten(double value, const QString& format) { return text::readNumber(grid::formatNumber(value, format)); }

}  // namespace

Totals RecalcTotals(const TotalsInput& in) {
  const QString& fmt = in.amountFormat;
  Totals out;
  // A rate of 85 on a line sum of 1000 gives a discount of (1 - 0.85) x 1000 = 150; a rate of 0
  // gives none.
  const double rate = in.discountRate == 0 ? 100 : in.discountRate;
  out.discount = grid::formatNumber(rate != 100 ? (1 - rate / 100) * in.lineSum : 0.0, fmt);
  double net = asWritten(in.lineSum - text::readNumber(out.discount) - in.allowance, fmt);
  const double t = in.taxRate;
  if (in.taxMode == int(TaxMode::Exempt)) {
    out.subtotal = grid::formatNumber(net, fmt);
    out.tax = grid::formatNumber(0.0, fmt);
    out.total = grid::formatNumber(text::readNumber(out.subtotal), fmt);
  } else if (in.taxMode == int(TaxMode::Included)) {
    // With a net of 1000 and a tax rate of 0.05 the total is 1000, the subtotal 952.38 rounded to
    // 952, and the tax 48. Taking the tax by subtraction makes subtotal and tax add up to the
    // total.
    net = text::roundHalfAway(net);
    out.total = grid::formatNumber(net, fmt);
    out.subtotal = grid::formatNumber(text::roundHalfAway(net / (1 + t)), fmt);
    out.tax = grid::formatNumber(text::readNumber(out.total) - text::readNumber(out.subtotal), fmt);
  } else {
    // A net of 1000 at 0.05 gives a total of 1050, a subtotal of 1000 and a tax of 50. The
    // subtotal is worked back from the written total, so it follows any rounding done by the
    // format.
    net = text::roundHalfAway(net);
    out.total = grid::formatNumber((1 + t) * net, fmt);
    out.subtotal = grid::formatNumber(text::roundHalfAway(text::readNumber(out.total) / (1 + t)), fmt);
    out.tax = grid::formatNumber(text::readNumber(out.total) - text::readNumber(out.subtotal), fmt);
  }
  out.receivable = receivableAfterCash(text::readNumber(out.total), in.cash, fmt);
  return out;
}

QString receivableAfterCash(double total, double cash, const QString& amountFormat) {
  return grid::formatNumber(total - cash, amountFormat);
}

QString cashAfterReceivable(double total, double receivable, const QString& amountFormat) {
  return grid::formatNumber(total - receivable, amountFormat);
}

QString lineAmount(double quantity, double price, const QString& priceFormat) {
  return grid::formatNumber(quantity * price, priceFormat);
}

bool canReprice(double oldRate, double newRate) { return oldRate != newRate && oldRate != 0 && newRate != 0; }

std::vector<RepricedLine> RepriceLines(const std::vector<PricedLine>& lines, double oldRate, double newRate,
                                       const QString& priceFormat) {
  std::vector<RepricedLine> out;
  if (!canReprice(oldRate, newRate)) return out;
  out.reserve(lines.size());
  for (const PricedLine& line : lines) {
    RepricedLine r;
    if (line.price != 0) {
      r.changed = true;
      // A price of 10 moved from rate 30 to rate 25 becomes 12, and a quantity of 3 then gives 36.
      // The amount uses the written price, so it matches what the line shows.
      r.price = grid::formatNumber(oldRate * line.price / newRate, priceFormat);
      r.amount = lineAmount(text::readNumber(r.price), line.quantity, priceFormat);
    }
    // Unchanged lines are added too, so result i belongs to line i.
    out.push_back(r);
  }
  return out;
}

// The rate is a percentage here but a fraction in discountNote: 200 at 85 gives 170, while the
// note takes 0.85.
QString discountedPrice(double listPrice, double ratePercent, const QString& priceFormat) {
  return grid::formatNumber(listPrice * ratePercent / 100, priceFormat);
}

QString discountNote(double rateFraction) { return QStringLiteral("折") + text::numberText(rateFraction); }

}  // namespace ganu::records
