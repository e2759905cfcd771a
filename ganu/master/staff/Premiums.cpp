/*
 * Finds the employee's share in each bracket list and scales the health share by the dependants.
 * readBrackets() supplies the lists, and calculatePremiums() works on them without touching the
 * database, first refusing unreadable amounts and then reporting premiums it could not find.
 */
#include "ganu/master/staff/Premiums.h"

#include <QStringList>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/DialogSupport.h"
#include "platform/db/Connection.h"
#include "platform/text/Numbers.h"

namespace ganu::staff {

namespace {

const QString kAmountTitle = QStringLiteral("投保金額錯誤");

}  // namespace

// The comparison is exact: with rows at 20000 and 24000, an amount of 21000 gives 0, where
// bracketAtOrAbove() would pick the 24000 row.
double bracketShare(const Brackets& brackets, double insuredAmount) {
  for (const Bracket& b : brackets)
    if (b.insuredAmount == insuredAmount) return b.ownShare;
  return 0;
}

// The rows may come in any order, as the smallest match is kept. The pointer is valid only while
// the caller's list is unchanged.
const Bracket* bracketAtOrAbove(const Brackets& brackets, double amount) {
  const Bracket* best = nullptr;
  for (const Bracket& b : brackets)
    if (b.insuredAmount >= amount && (!best || b.insuredAmount < best->insuredAmount)) best = &b;
  return best;
}

// A typed 2.5 counts as 2, while 3.5 rounds to 4 and is then cut to 3.
int countedDependants(double typed) {
  const int n = dialogs::roundHalfEven<int>(typed);
  return n > 3 ? 3 : n;
}

PremiumOutcome calculatePremiums(const PremiumInput& input, const Brackets& health, const Brackets& labour) {
  PremiumOutcome out;
  const auto refuse = [&out](const QString& message, const QString& title) {
    out.kind = PremiumOutcome::Kind::Refused;
    out.message = message;
    out.title = title;
    return out;
  };
  // An amount that is no number would silently find no bracket; the user is told which box to correct.
  const std::optional<double> healthAmount = text::readWholeNumber(input.healthAmount);
  if (!healthAmount) return refuse(QStringLiteral("健保投保金額不是數字，請重新輸入！"), QStringLiteral("錯誤"));
  const std::optional<double> labourAmount = text::readWholeNumber(input.labourAmount);
  if (!labourAmount) return refuse(QStringLiteral("勞保投保金額不是數字，請重新輸入！"), QStringLiteral("錯誤"));
  // A negative count brings the health premium below 1, which reports it as not found: nothing is written.
  const int dependants = countedDependants(text::readNumber(input.dependants));

  // With a share of 326 and 5 typed dependants, 3 are counted: 326 + 326 x 3 = 1304.
  const double share = bracketShare(health, *healthAmount);
  out.health = share + share * dependants;
  out.labour = bracketShare(labour, *labourAmount);
  // Both premiums keep their computed values even here, so a caller must look at kind before using
  // them.
  if (out.health < 1 || out.labour < 1) {
    out.kind = PremiumOutcome::Kind::NotFound;
    out.title = kAmountTitle;
    if (out.health < 1 && out.labour < 1)
      out.message = QStringLiteral("查無本員工勞健保投保金額！");
    else if (out.health < 1)
      out.message = QStringLiteral("查無本員工健保投保金額！");
    else
      out.message = QStringLiteral("查無本員工勞保投保金額！");
    // A new data folder has no brackets yet: say where they are kept.
    QStringList empty;
    if (out.labour < 1 && labour.empty()) empty << QStringLiteral("勞保(就)對照表");
    if (out.health < 1 && health.empty()) empty << QStringLiteral("健保對照表");
    if (!empty.isEmpty())
      out.message += QStringLiteral("\n") + empty.join(QStringLiteral("、")) +
                     QStringLiteral("尚無投保級距，請先於「薪資出勤」選單的對照表建立。");
  }
  return out;
}

Brackets readBrackets(const QString& table) {
  Brackets brackets;
  // A table name cannot be bound as a parameter, so it goes into the statement as a quoted
  // identifier.
  const db::Recordset r = openConnection(&Session::gConnOther)
                              .query(QStringLiteral("SELECT 月投保金額, 本人負擔 FROM ") + db::quoteId(table));
  for (int i = 0; i < r.rowCount(); ++i) brackets.push_back({NzNum(r.value(i, 0)), NzNum(r.value(i, 1))});
  return brackets;
}

QString premiumText(double premium) { return text::numberText(premium); }

}  // namespace ganu::staff
