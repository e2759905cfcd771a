/*
 * Turns premium rates and bracket tables into whole-number insurance shares. The stored rates feed
 * the share columns of a bracket row, rounded a half away from zero; the payroll lookups instead
 * take the share already held in a bracket and round a half to even. The health lookup is built on
 * the labour one and scales its result by the dependants.
 */
#include "ganu/hr/payroll/InsuranceShares.h"

#include <algorithm>
#include <cmath>

#include "ganu/core/WorkParameters.h"
#include "ganu/master/staff/Premiums.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::payroll {

namespace {

double rateOf(const char* name) { return text::readNumber(readWorkParameter(QString::fromUtf8(name))); }

}  // namespace

HealthRates readHealthRates() {
  return {rateOf("健保費率"), rateOf("健保公司負擔比率"), rateOf("健保員工負擔比率"), rateOf("健保平均眷口數")};
}

LabourRates readLabourRates() { return {rateOf("勞保費率"), rateOf("勞保公司負擔比率"), rateOf("勞保員工負擔比率")}; }

double roundBracket(double value) { return text::roundHalfAway(value); }

double roundPayroll(double value) { return std::nearbyint(value); }

// At 25,000 and rates 4.55/60/30 the own share is 341.25, kept as 341; the second column is then
// 682, where doubling before rounding would give 683.
std::array<double, 6> healthShares(double a, const HealthRates& r) {
  const double own = roundBracket(a * r.rate / 100 * (r.insured / 100));
  return {own,
          roundBracket(2 * own),
          roundBracket(3 * own),
          roundBracket(4 * own),
          roundBracket(a * r.rate / 100 * (r.employer / 100) * (1 + r.dependants)),
          roundBracket(a * r.rate / 100 * (100 - r.employer - r.insured) / 100 * (1 + r.dependants))};
}

std::array<double, 3> labourShares(double a, const LabourRates& r) {
  return {roundBracket(a * r.rate / 100 * (r.insured / 100)), roundBracket(a * r.rate / 100 * (r.employer / 100)),
          roundBracket(a * r.rate / 100 * (100 - r.employer - r.insured) / 100)};
}

// The negated test also turns away a NaN amount. For Beyond the share stays 0, so callers must
// test the kind before trusting a 0.
ShareLookup LabourInsuranceShare(const staff::Brackets& labour, double insuredAmount) {
  ShareLookup out;
  if (!(insuredAmount > 0)) return out;
  const staff::Bracket* b = staff::bracketAtOrAbove(labour, insuredAmount);
  if (!b) {
    out.kind = ShareLookup::Kind::Beyond;
    return out;
  }
  out.kind = ShareLookup::Kind::Found;
  out.bracket = b->insuredAmount;
  out.share = roundPayroll(b->ownShare);
  return out;
}

ShareLookup HealthInsuranceShare(const staff::Brackets& health, double insuredAmount, double dependants) {
  ShareLookup out = LabourInsuranceShare(health, insuredAmount);
  if (out.kind != ShareLookup::Kind::Found) return out;
  // Own share 273 with 2 dependants gives 273 * 3 = 819; a negative count is taken as none.
  const int counted = std::max(0, staff::countedDependants(dependants));
  out.share = out.share * (1 + counted);
  return out;
}

QString beyondBracketsText(const QString& employee, const QString& table, double amount) {
  // The first two characters name the insurance, so the table name must begin with them.
  const QString kind = table.left(2);
  return QStringLiteral("員工 ") + employee + QLatin1Char(' ') + kind + QStringLiteral("投保金額 ") +
         grid::formatNumber(amount, QStringLiteral("#,##0")) + QStringLiteral(" 超出") + table +
         QStringLiteral("，請先修正！");
}

}  // namespace ganu::payroll
