#include "ganu/finance/banks/BankPickers.h"

#include "ganu/finance/banks/frmBankName.h"
#include "ganu/finance/banks/frmFBillBkSel.h"

namespace ganu::finance::banks {

// Each pick shows a fresh dialog, whose members start empty: what an earlier pick chose never comes back.

std::optional<PickedAccount> PickBankAccount(QWidget* parent) {
  frmFBillBkSel picker(parent);
  picker.exec();
  if (picker.SBkNu.isEmpty()) return std::nullopt;
  return PickedAccount{picker.SBkNu, picker.SBkNa, picker.SBkQu};
}

std::optional<PickedBank> PickBankName(QWidget* parent) {
  frmBankName picker(parent);
  picker.exec();
  if (picker.GetBankNu1.isEmpty()) return std::nullopt;
  return PickedBank{picker.GetBankNu1, picker.GetBankNu2, picker.GetBankNa};
}

}  // namespace ganu::finance::banks
