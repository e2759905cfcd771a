#pragma once
#include "ganu/accounting/books/BookWindow.h"

namespace ganu::books {

// "現金簿作業": every voucher of a period with a line on the cash account (ACC / CashNum, read when the window
// opens), a transfer voucher as one row, any other as one row per counter line, with the cash balance. Prints
// RptAccDateWK.
class frmAccCash : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccCash(QWidget* parent = nullptr);

  QString cashAccount() const { return cash_; }
  void runBook() override;
  void printBook() override;
  report::Report printout() const;

 private:
  QString cash_;
};

}  // namespace ganu::books
