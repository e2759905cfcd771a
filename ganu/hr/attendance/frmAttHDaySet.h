#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimeEdit;

namespace grid {
class FlexGrid;
}

namespace ganu::attendance {

struct WorkSettings;

// The working-time parameters "公司休假及工時設定": the weekly rest scheme and the four working periods, the yearly
// holidays, the insurance and bonus figures, leave and lateness, the meal allowance and the payroll method, on five
// pages. OK saves all of it in one run and closes; a failed save shows the error and keeps the window open with
// its edits. Opened without the right to function 108 (from a calendar or a bracket window) it only shows.
class frmAttHDaySet : public QDialog {
  Q_OBJECT
  Q_PROPERTY(int StartPage READ startPage WRITE setStartPage)

 public:
  explicit frmAttHDaySet(QWidget* parent = nullptr);

  // The page shown first; kept for the next opening until the program ends.
  static int startPage();
  static void setStartPage(int page);
  // False: every control shows only and OK is disabled.
  void setEditable(bool editable);
  bool isEditable() const { return editable_; }

  QTabWidget* SSTab1 = nullptr;
  std::array<QRadioButton*, 6> Option1{};
  std::array<QCheckBox*, 4> Check1{};
  std::array<QTimeEdit*, 4> DTPicker1{};
  std::array<QTimeEdit*, 8> DTPicker2{};
  QPushButton* Command5 = nullptr;
  QDateEdit* DTPicker9 = nullptr;
  QComboBox* Combo1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
  grid::FlexGrid* fa = nullptr;
  std::array<QLineEdit*, 22> Txt_Sa{};  // 0..7, 10 and 21; the other places are null
  std::array<QComboBox*, 2> Cmb_Sa{};
  std::array<QLineEdit*, 6> Txt_Sa2{};
  std::array<QRadioButton*, 2> Op3{};
  std::array<QRadioButton*, 2> Opt{};
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // 新增: the picker's month and day with the name, refused when listed already or without a name.
  void addHoliday();
  // 移除: the current holiday after the question.
  void removeHoliday();
  // OK: saves everything in one run; closes only when it was saved.
  bool save();
  // What the controls hold, as saved.
  WorkSettings settingsShown() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void load();
  bool editable_ = true;
};

// Opens the parameters from a window of another function (the calendars, the bracket windows): modal, editable
// only when the user has the right to function 108.
// Whether the signed-in user may change the parameters (the right to function 108), asked without a message.
bool mayEditWorkParameters();
void openWorkParameters(QWidget* parent);

}  // namespace ganu::attendance
