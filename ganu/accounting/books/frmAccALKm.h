#pragma once
#include <functional>

#include "ganu/accounting/accounts/Chart.h"
#include "ganu/accounting/books/BookWindow.h"

namespace ganu::books {

// "明細分類帳": every voucher line of one account in a period with the running balance (debit less credit) and
// the totals. Prints RptAccALKm.
class frmAccALKm : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccALKm(QWidget* parent = nullptr);

  QLineEdit* Txt1 = nullptr;  // account code
  QPushButton* Cmd1 = nullptr;
  QLineEdit* Txt2 = nullptr;  // the picked account's name

  std::function<accounts::AccountPick(QWidget* parent, bool quick)> pickAccount;

  void runBook() override;
  void printBook() override;
  report::Report printout() const;

 private:
  bool quickPicker_ = false;
};

}  // namespace ganu::books
