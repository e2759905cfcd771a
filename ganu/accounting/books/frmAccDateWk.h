#pragma once
#include <functional>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/accounting/books/BookWindow.h"

class QComboBox;

namespace ganu::books {

// "日記簿作業": the voucher lines of a period, narrowed to a voucher type, an account and a text of the summary,
// voucher after voucher with the debit and credit totals. Prints RptAccDateWK.
class frmAccDateWk : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccDateWk(QWidget* parent = nullptr);

  QComboBox* Comb0 = nullptr;  // voucher type
  QLineEdit* Text1 = nullptr;  // account code
  QPushButton* Cmd1 = nullptr;
  QLineEdit* Text2 = nullptr;  // summary text

  // The account picker the setting AccSet / CInputKg chose when the window opened (true: the quick picker).
  std::function<accounts::AccountPick(QWidget* parent, bool quick)> pickAccount;

  void runBook() override;
  void printBook() override;
  report::Report printout() const;

 private:
  bool quickPicker_ = false;
};

}  // namespace ganu::books
