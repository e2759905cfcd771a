#pragma once
// The two modal pickers other windows choose a bank account and a bank with. Each returns nothing when the user
// cancelled or closed the picker.
#include <optional>
#include <QString>

class QWidget;

namespace ganu::finance::banks {

// frmFBillBkSel: one account of the register, own accounts first.
struct PickedAccount {
  QString accountNo;  // SBkNu: 帳號 as stored
  QString bankName;   // SBkNa: 銀行名稱 without surrounding blanks
  double balance = 0;  // SBkQu: 餘額
};
std::optional<PickedAccount> PickBankAccount(QWidget* parent);

// frmBankName shown as a picker: a bank and one of its branches.
struct PickedBank {
  QString bankCode;    // GetBankNu1
  QString branchCode;  // GetBankNu2
  QString name;        // GetBankNa
};
std::optional<PickedBank> PickBankName(QWidget* parent);

}  // namespace ganu::finance::banks
