#pragma once
#include "ganu/accounting/books/BookWindow.h"

namespace ganu::books {

// "試算表": one row per account with lines in the period, its net balance on its side, and the two totals.
// Prints RptAccTm.
class frmAccTm : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccTm(QWidget* parent = nullptr);

  void runBook() override;
  void printBook() override;
  report::Report printout() const;
};

}  // namespace ganu::books
