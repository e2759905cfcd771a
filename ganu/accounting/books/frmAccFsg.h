#pragma once
#include "ganu/accounting/books/BookWindow.h"
#include "ganu/accounting/books/Statements.h"

class QGroupBox;
class QRadioButton;

namespace ganu::books {

// "資產負債表": the assets beside the liabilities and equity for a period, by group, in summary or detail, with
// each line's share of its side; the period's result is carried into equity, and a sheet that still does not
// balance says so. Prints RptAccFsg.
class frmAccFsg : public BookWindow {
  Q_OBJECT

 public:
  explicit frmAccFsg(QWidget* parent = nullptr);

  QRadioButton* Op1 = nullptr;  // 簡表
  QRadioButton* Op2 = nullptr;  // 詳表

  void runBook() override;
  void printBook() override;
  report::Report printout() const;
};

}  // namespace ganu::books
