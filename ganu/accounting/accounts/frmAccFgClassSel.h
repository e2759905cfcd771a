#pragma once
#include <QDialog>
#include <array>
#include <vector>

#include "ganu/accounting/accounts/Chart.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::accounts {

// The quick account picker "會計科目快速輸入": the accounts whose code and name begin with what is typed in the two
// boxes, searched again at every change; Enter or a double click picks the current row, Space in the list toggles
// "一併選取摘要". The pick goes to gPickBuf slots 1 to 4 (slot 1 emptied when the dialog opens, so that a dialog
// closed without a pick hands back nothing) and to picked().
class frmAccFgClassSel : public QDialog {
  Q_OBJECT

 public:
  explicit frmAccFgClassSel(QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* TxtCode;  // Txt(0): the start of the account code
  QLineEdit* TxtName;  // Txt(1): the start of the account name
  grid::FlexGrid* fa;

  // List columns; column 0 is blank.
  enum Col { kCode = 1, kName = 2, kSide = 3, kSummary = 4 };
  QCheckBox* Chk;
  QPushButton* CmdCan;

  // Lists the accounts matching the two boxes; a database error is shown and the dialog stays open.
  void search();
  // Picks list row `row`; a list without accounts picks nothing and stays open.
  void pickRow(int row);
  AccountPick picked() const { return picked_; }

 protected:
  void done(int result) override;

 private:
  std::vector<Account> found_;
  AccountPick picked_;
  bool stored_ = false;
};

// The quick picker shown modally: the chosen account, or none.
AccountPick pickQuickly(QWidget* parent);

}  // namespace ganu::accounts
