#pragma once
#include <QString>
#include <vector>

namespace db {
class Connection;
}

namespace ganu {
class SaveRun;
}

// An employee's standing pay items (員工薪資): one row per pay-item type of the payroll subsystem (薪資科目),
// with the employee's own category, taxable flag, sign and amount. The rows are listed from the types, filled
// from what the employee has stored, and replaced as a whole inside the employee's save.

namespace ganu::staff {

struct PayItem {
  QString name;      // 薪資科目
  QString category;  // 類別
  bool taxable = false;
  QString sign;      // "+" earning, "-" deduction
  QString amount;    // as the grid shows it; empty for none
};

// The pay-item types as the employee's grid lists them, with each type's defaults and no amount: the types whose
// code begins with "A" in code order marked "+", then those beginning with "B" marked "-"; a type without a name
// is skipped. Every type is listed, however many there are, so that a save keeps the items of all of them.
std::vector<PayItem> listPayItemTypes(db::Connection& other);

// Puts the employee's stored values (category, taxable flag, sign, amount) into the listed items of the same
// name; items without a stored row keep their defaults. Stored rows of types no longer listed are not shown.
void fillStoredPayItems(std::vector<PayItem>& items, db::Connection& master, const QString& code);

// Inside the employee's save: every stored item of the employee deleted, then one row per item, an empty amount
// as 0 and the taxable flag as 1 or 0.
void writePayItems(SaveRun& run, const QString& code, const std::vector<PayItem>& items);

}  // namespace ganu::staff
