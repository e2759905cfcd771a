#pragma once
#include "ganu/accounting/books/BookWindow.h"

namespace ganu::books {

// "總分類帳作業": the trial balance's rows with each account's debit and credit sums and its balance, for a range
// of account codes when both bounds are given. Prints RptAccTm.
class frmAccALK : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccALK(QWidget* parent = nullptr);

  QLineEdit* Txt1 = nullptr;  // lowest code
  QLineEdit* Txt2 = nullptr;  // highest code

  void runBook() override;
  void printBook() override;
  report::Report printout() const;
};

}  // namespace ganu::books
