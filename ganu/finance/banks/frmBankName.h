#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <vector>

#include "ganu/core/Rights.h"
#include "ganu/finance/banks/BankNames.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::banks {

// "銀行名選取 / 編輯表": the banks (fa) and the branches of the bank selected there (fa2). The main window opens
// it as the editor of the names; the bank-account register and the bank windows show it modally to pick a bank
// and branch (PickBankName). Either way it adds, edits and deletes under the rights of its own function item 11
// ("銀行名稱"), never those of the window that opened it: a user without them picks, and changes nothing.
// Cells other than the codes are edited in place and written back at once.
class frmBankName : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString GetBankNu1 MEMBER GetBankNu1)
  Q_PROPERTY(QString GetBankNu2 MEMBER GetBankNu2)
  Q_PROPERTY(QString GetBankNa MEMBER GetBankNa)

 public:
  explicit frmBankName(QWidget* parent = nullptr);
  ~frmBankName() override;

  // The pick, empty until 取回: the bank code, the branch code and the branch's short name (the bank's short name
  // when the bank has no branch listed).
  QString GetBankNu1;
  QString GetBankNu2;
  QString GetBankNa;

  grid::FlexGrid* fa;   // banks
  grid::FlexGrid* fa2;  // branches of the selected bank
  QCheckBox* Chk1;      // only the frequently used banks
  QCheckBox* Chk2;      // only the frequently used branches
  std::array<QLineEdit*, 2> Txt{};   // code search: [0] banks, [1] branches
  std::array<QLineEdit*, 2> Txt2{};  // name search: [0] banks, [1] branches
  QPushButton* Command1;  // 新增
  QPushButton* Command4;  // 取回
  QPushButton* Command3;  // 離開

  enum BankColumn { kBankCode = 1, kBankShort, kBankName, kBankCommon, kBankColumns };
  enum BranchColumn { kBranchCode = 1, kBranchShort, kBranchName, kBranchPhone, kBranchCommon, kBranchColumns };

  // Whether the lists can be edited (the edit right of item 11, asked at opening).
  bool editable() const { return editable_; }
  // The bank shown in the row of fa / the branch list's rows.
  const std::vector<BankNameRow>& banks() const { return banks_; }
  const std::vector<BranchNameRow>& branches() const { return branches_; }

  void addName();       // 新增
  void takeBack();      // 取回
  void leave();         // 離開
  // The Delete key in either list.
  void deleteBank();
  void deleteBranch();
  // Loads the bank list and selects `row` (its first row when out of range); the branch list follows.
  void loadBanks(int row = 1);
  void loadBranches(int row = 1);

 protected:
  void done(int result) override;

 private:
  void find(grid::FlexGrid* list, int col, const QString& text);
  void bankEdited(int row, int col);
  void branchEdited(int row, int col);
  void storeFilters();

  WindowRights rights_;
  bool editable_ = false;
  bool stored_ = false;
  std::vector<BankNameRow> banks_;
  std::vector<BranchNameRow> branches_;
  QString branchesOf_;  // the bank code whose branches fa2 lists
};

}  // namespace ganu::finance::banks
