#pragma once
#include <QDialog>
#include <QString>
#include <vector>

#include "ganu/finance/banks/BankNames.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::banks {

// "選取往來銀行": every account of the register in one list, own accounts first, to choose one from. Enter or a
// double-click on the list and OK take the current row; Esc, Cancel and the close box choose nothing. The
// members are emptied when the dialog opens, so nothing chosen at an earlier opening comes back.
class frmFBillBkSel : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString SBkNu MEMBER SBkNu)
  Q_PROPERTY(QString SBkNa MEMBER SBkNa)
  Q_PROPERTY(double SBkQu MEMBER SBkQu)

 public:
  explicit frmFBillBkSel(QWidget* parent = nullptr);

  QString SBkNu;     // 帳號 of the chosen account; empty: nothing chosen
  QString SBkNa;     // its 銀行名稱 without surrounding blanks
  double SBkQu = 0;  // its 餘額; read only when SBkNu is not empty

  grid::FlexGrid* fa;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

  // OK: the current row chosen, the dialog closed. With no account listed it chooses nothing.
  void choose();

  enum Column { kBankName = 1, kAccountNo, kKind, kBalance, kOwn, kColumns };

 private:
  std::vector<AccountChoice> accounts_;
};

}  // namespace ganu::finance::banks
