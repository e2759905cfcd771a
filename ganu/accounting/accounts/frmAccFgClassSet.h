#pragma once
#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "ganu/accounting/accounts/Chart.h"
#include "platform/report/Report.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace grid {
class FlexGrid;
}

namespace ganu::accounts {

// The chart-of-accounts window "會計科目設定": the nine classes as option buttons, the groups of the chosen class in
// `fa`, the accounts of the chosen group in `fa1`, Save, Print (the chart list) and, opened as a picker, Select.
// Moving to another group or class keeps what was typed in the grids; Save writes every class and group typed in,
// in one run. Opened as a picker (sUserMode 1, or
// pickFromChart) it hands the chosen account back through AcClassNu, AcClassNa and gPickBuf slots 3 and 4; it then
// edits only for a user who holds the edit right of the chart's own function (item 122).
class frmAccFgClassSet : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int sUserMode MEMBER sUserMode)
  Q_PROPERTY(QString AcClassNu MEMBER AcClassNu)
  Q_PROPERTY(QString AcClassNa MEMBER AcClassNa)

 public:
  explicit frmAccFgClassSet(QWidget* parent = nullptr);

  int sUserMode = 0;  // 1: opened by the voucher line grid (the summary box shows, a double click selects)
  QString AcClassNu;
  QString AcClassNa;

  // Grid columns of the groups; column 0 of both grids is the row number.
  enum GroupCol { kRowNo = 0, kGroupNumber = 1, kGroupName, kGroupSecondName };
  // Grid columns of the accounts.
  enum AccountCol {
    kCode = 1, kName, kSecondName, kSummary, kSide, kSuperior, kOpening, kCurrent, kCash, kNote
  };

  QGroupBox* Frame1;
  std::array<QRadioButton*, 9> Opt{};
  grid::FlexGrid* fa;
  grid::FlexGrid* fa1;
  QCheckBox* Chk;
  QPushButton* Cmd_Save;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Sel;
  QPushButton* Cmd_Cancel;

  // Shows the printed chart list; a modal preview unless replaced (tests).
  std::function<void(report::Report& printout, QWidget* parent)> showPrintout;

  QChar currentClass() const { return class_.letter; }
  QString currentGroup() const { return group_.number; }
  // Whether the grids may be changed and saved: always as the editor; as a picker (sUserMode 1, or shown modally)
  // with item 122's edit right.
  bool mayEdit() const { return mayEdit_; }

  // The class's groups, and the accounts of `group` (the class's first group when empty). What the grids hold
  // is kept for the save; a class or group typed in earlier shows as it was left. What is not kept is read before
  // anything changes: when the read fails (it throws), the window holds and shows what it did before.
  void loadClass(QChar letter, const QString& group = {});
  void loadGroup(const QString& number);
  // The class option's and the group grid's choice: a read that fails is reported, and the option or the grid's row
  // of the class and group still shown is chosen again.
  bool chooseClass(QChar letter);
  void chooseGroupAt(int row);
  // The grids' rows as typed: those before the blank last row, and the last row when anything was typed into it.
  std::vector<AccountGroup> typedGroups() const;
  std::vector<Account> typedAccounts() const;
  // What a save writes: the shown class and group as the grids hold them, and every other class and group typed
  // in since the last save.
  ChartEdits edits() const;
  // Save: "儲存完成!" after the commit, the grids then showing what is stored; a failure keeps the grids and shows
  // "number description" titled "錯誤", a refused row is named and chosen, its class and group shown.
  bool save();
  void print();
  // Select: the current row's account as stored into the results, then the window closes; the blank last row
  // picks nothing. Typed rows not yet saved are offered to the save first ("會計科目已變更，請問是否存檔？": 是 saves,
  // and a refused save keeps the window open; 否 leaves them unsaved; 取消 goes back to the grids). An account
  // the chart does not hold is not picked: the window says so and stays open.
  void select();
  // Whether the grids hold anything typed that is not stored.
  bool hasUnsavedEdits() const;
  void cancel();
  // What Select handed back; nothing chosen when the picker was closed any other way.
  AccountPick picked() const { return picked_; }

 protected:
  // The opening reads class A; when that fails the failure is said once and the window does not open (a picker's
  // exec() returns Rejected).
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  void layoutGroups();
  void layoutAccounts();
  void keepTypedGroups();
  void keepTypedAccounts();
  ClassEdit classToShow(QChar letter) const;
  GroupEdit groupToShow(QChar letter, const QString& number) const;
  void showClass(ClassEdit shown);
  void showGroup(GroupEdit shown);
  void showAsStored(QChar letter, const QString& group);
  void showRefusedRow(const ChartRowRefused& refused);
  void afterGroupEdit(int row);
  void afterAccountEdit(int row);
  void deleteRow(grid::FlexGrid* grid);
  void storeSettings();
  void applyEditRight();

  // The shown class and group as read (their typed rows are the grids'), and those typed in and left since the
  // last save, by class letter and by group key (keptGroupKey).
  ClassEdit class_;
  GroupEdit group_;
  std::map<QChar, ClassEdit> keptClasses_;
  std::map<std::pair<QChar, QString>, GroupEdit> keptGroups_;
  std::vector<int> widths_;
  bool mayEdit_ = true;
  bool picker_ = false;
  bool opened_ = false;
  bool settingsStored_ = false;
  AccountPick picked_;
};

// The chart window as a modal picker for the voucher lines (sUserMode 1): the chosen account, or none.
AccountPick pickFromChart(QWidget* parent);

}  // namespace ganu::accounts
