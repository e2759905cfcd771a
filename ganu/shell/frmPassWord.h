#pragma once
#include <QString>
#include <array>
#include <optional>

#include "ganu/records/RecordWindow.h"
#include "ganu/shell/RptPassWord.h"
#include "ganu/shell/UserAccounts.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::shell {

using records::RecordMode;
using records::RecordWindow;

// The users and rights window "密碼管理": one user of 密碼表 with login id, display name, password, note, the two
// tracking flags, the company-login rule with its companies, the product price rights, and the user's rights
// for every function item in the rights grid. A record window under function item 8, "密碼表"; it has no
// settings command.
//
// The password box is masked and empty whenever a user is shown; saving an existing user with an empty box keeps
// the stored hash, a typed password is stored as a new salted hash. Nothing of a password is ever shown,
// printed or logged.
class frmPassWord : public ganu::records::RecordWindow {
  Q_OBJECT

 public:
  explicit frmPassWord(QWidget* parent = nullptr);

  // Controls, named as the window names them.
  std::array<QLineEdit*, 5> Txt{};  // 編號, 使用者編號, 使用者名稱, 密碼, 備註
  QPushButton* Cmd_User;
  QGroupBox* Frame3;
  QCheckBox* Check1;
  QCheckBox* Check2;
  std::array<QRadioButton*, 3> Op{};   // company-login rule 0, 1, 2
  grid::FlexGrid* fa3;                 // companies
  std::array<QGroupBox*, 3> Frame2{};  // price right, note right, stock-module price
  std::array<QRadioButton*, 3> Op1{};  // 價格權限
  std::array<QRadioButton*, 3> Op2{};  // 機備權限
  QCheckBox* Check3;
  grid::FlexGrid* fa;  // rights, rows 1 to 179 = function items
  QGroupBox* Frame1;
  std::array<QPushButton*, 6> Command{};  // Command1 to Command6, index 0 to 5

  // The columns of the boxes Txt, as the field map holds them.
  static inline const QString kRecordNo = QStringLiteral("編號");
  static inline const QString kLoginId = QStringLiteral("使用者編號");
  static inline const QString kUserName = QStringLiteral("使用者名稱");
  static inline const QString kPassword = QStringLiteral("密碼");
  static inline const QString kNote = QStringLiteral("備註");
  // The text box of a column, as the field map holds it; std::logic_error for a column without one.
  QLineEdit* box(const QString& column) const;
  // The columns of the company list fa3 and the column of the function items in the rights grid fa (the rights
  // themselves are its columns 1 to 7).
  enum CompanyCol { CoNo, CoTick, CoCode, CoName, CoCols };
  static constexpr int kRightsItem = 0;

  // The rights grid's commands: every box on or off, the current row's group (a heading: the rows of its group),
  // the current column in every row.
  void setAllRights(bool on);
  void setGroupRights(bool on);
  void setColumnRights(bool on);
  // The rights as the grid shows them.
  UserRights rightsOnScreen() const;
  // What the printout shows of the user on screen.
  UserPrintout printout() const;

 protected:
  QLineEdit* numberBox() const override;
  void prepareWindow() override;
  void clearForm() override;
  void showRecord() override;
  void applyModeEditability(RecordMode mode) override;
  bool validateSave() override;
  void writeRecord(db::Snapshot& records, SaveRun& run) override;
  void writeDetails(SaveRun& run) override;
  bool canDelete() override;
  std::optional<QString> chooseRecordToFind() override;
  void printRecord() override;
  void reportDuplicateNumber(const platform::ErrorText& error) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The header fields on the record's columns (the password box is the window's own).
  void mapFields();
  void layOutRightsGrid();
  void layOutCompanyGrid();
  void loadRights();
  void ruleChosen();
  void pickEmployee();
  void rightsCellEntered(int row, int col);
  void setRowRights(int row, bool on);
  int checkedIndex(const std::array<QRadioButton*, 3>& options) const;
  QStringList tickedCompanies(int column) const;

  QButtonGroup* ruleGroup_;
  QButtonGroup* priceGroup_;
  QButtonGroup* noteGroup_;
  records::FieldMap* fields_;
  std::optional<QString> newHash_;  // the hash a save stores; computed before its transaction
};

}  // namespace ganu::shell
