#pragma once
#include <QString>
#include <vector>

// The employee's own monthly insurance premiums, worked out from the insured amounts and the bracket tables of
// the payroll subsystem (健保對照表, 勞保對照表 in the other-tables file). The calculation is kept apart from the
// window and from the database: the window reads the brackets, hands them over with the typed texts, and shows
// the outcome.

namespace ganu::staff {

// One bracket: the monthly insured amount that keys it and the insured person's own monthly share.
struct Bracket {
  double insuredAmount = 0;
  double ownShare = 0;
};
using Brackets = std::vector<Bracket>;

// The own share of the first bracket whose insured amount equals `insuredAmount`; 0 when none does.
double bracketShare(const Brackets& brackets, double insuredAmount);

// The bracket an insured amount is insured at: the one with the smallest insured amount at or above `amount` (an
// amount between two rows takes the higher grade); null when every row lies below the amount.
const Bracket* bracketAtOrAbove(const Brackets& brackets, double amount);

// The dependants counted for health insurance from the typed number: rounded to a whole number (a half to the
// even neighbour), at most 3. A negative count is returned as it is, for the caller to refuse.
int countedDependants(double typed);

// What the three boxes of the salary page hold, as typed.
struct PremiumInput {
  QString labourAmount;  // 勞保投保金額
  QString healthAmount;  // 健保投保金額
  QString dependants;    // 健保投保眷口數
};

struct PremiumOutcome {
  enum class Kind {
    Computed,  // both premiums found: health and labour hold them
    NotFound,  // a premium below 1: nothing is written, the message says which
    Refused,   // an input that cannot be used: nothing is written, the message says which
  };
  Kind kind = Kind::Computed;
  double health = 0;
  double labour = 0;
  QString message;
  QString title;
};

// Health premium = share x (1 + counted dependants); labour premium = the labour share. Both lookups are made
// before anything is reported. An insured amount that is empty or no number, and a negative number of
// dependants, are refused with a message; a premium below 1 counts as not found.
PremiumOutcome calculatePremiums(const PremiumInput& input, const Brackets& health, const Brackets& labour);

// The brackets of 健保對照表 or 勞保對照表 in stored order, read from the other-tables file.
Brackets readBrackets(const QString& table);

// A premium as the pay-item grid shows it: the plain number, without rounding ("1304", "652.5").
QString premiumText(double premium);

}  // namespace ganu::staff
