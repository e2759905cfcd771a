#include "ganu/finance/banks/BankPickers.h"

namespace ganu::finance::banks {

// Until the picker windows stand, nothing is picked.
std::optional<PickedAccount> PickBankAccount(QWidget*) { return std::nullopt; }
std::optional<PickedBank> PickBankName(QWidget*) { return std::nullopt; }

}  // namespace ganu::finance::banks
