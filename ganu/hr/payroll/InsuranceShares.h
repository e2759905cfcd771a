#pragma once
#include <QString>
#include <array>

#include "ganu/master/staff/Premiums.h"

// The insurance bracket tables' figures apart from their windows: the shares a bracket row recalculates to from the
// premium rates, and the employee's own monthly share the payroll run deducts, looked up in the brackets.
//
// Two roundings meet here, each where its tables use it: a recalculated bracket column is rounded as it is shown
// ("#,##0": a half away from zero), the share the run deducts is made a whole number with a half going to the even
// neighbour.

namespace ganu::payroll {

// The premium rates of Reg, in percent (h the premium rate, c the employer's and e the insured person's share) and
// the average dependants d of the health insurance.
struct HealthRates {
  double rate = 4.55;
  double employer = 60;
  double insured = 30;
  double dependants = 0.78;
};
struct LabourRates {
  double rate = 6.5;
  double employer = 70;
  double insured = 20;
};
// The rates as stored, each missing key at its default; a value that is no number reads 0.
HealthRates readHealthRates();
LabourRates readLabourRates();

// The rounding of a recalculated bracket column: whole units, a half away from zero.
double roundBracket(double value);
// The rounding of the payroll run's amounts: whole units, a half to the even neighbour.
double roundPayroll(double value);

// The share columns of one health bracket of insured amount A: 本人負擔, １眷口, ２眷口, ３眷口, 投保單位, 政府. The
// dependant columns are multiples of the rounded own share.
std::array<double, 6> healthShares(double insuredAmount, const HealthRates& rates);
// The share columns of one labour bracket: 本人負擔, 投保單位, 政府.
std::array<double, 3> labourShares(double insuredAmount, const LabourRates& rates);

// The employee's monthly share for an insured amount.
struct ShareLookup {
  enum class Kind {
    NotInsured,  // no insured amount (0 or less): no share
    Found,       // the bracket at or above the amount: `share` from it, `bracket` its insured amount
    Beyond,      // the amount lies above every bracket: no share can be given; the caller names the amount
  };
  Kind kind = Kind::NotInsured;
  double share = 0;
  double bracket = 0;
};
// The labour share: 本人負擔 of the bracket at or above the amount, as a whole number (a half to the even neighbour).
ShareLookup LabourInsuranceShare(const staff::Brackets& labour, double insuredAmount);
// The health share: the same from the health brackets, times 1 + the dependants, counted from 0 to 3 (the typed
// count rounded to the even neighbour).
ShareLookup HealthInsuranceShare(const staff::Brackets& health, double insuredAmount, double dependants);

// The message for an amount above every bracket: "員工 <code> 勞保投保金額 50,000 超出勞保對照表，請先修正！".
QString beyondBracketsText(const QString& employee, const QString& table, double amount);

}  // namespace ganu::payroll
