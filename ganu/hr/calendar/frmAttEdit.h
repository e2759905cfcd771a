#pragma once
#include <QDate>
#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace ganu::calendar {

struct DaySetting;

// The per-date dialog "工作時間調整": whether the company works on the date, which of the four working periods
// apply with their times, and a note. A date without a stored setting starts from the working-time parameters. OK
// stores the date's one row and closes; a failure shows the error and keeps the dialog open.
class frmAttEdit : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QDate EditDate READ editDate WRITE setEditDate)

 public:
  explicit frmAttEdit(QWidget* parent = nullptr);

  QDate editDate() const { return editDate_; }
  // Sets the date and loads what it shows.
  void setEditDate(const QDate& date);
  // 1 when the date had a stored setting, 0 when it is being added.
  int editMode() const { return editMode_; }

  QLabel* Lab = nullptr;
  std::array<QCheckBox*, 4> Check1{};
  std::array<QTimeEdit*, 4> DTPicker1{};
  std::array<QTimeEdit*, 4> DTPicker2{};
  QCheckBox* Check2 = nullptr;
  QPlainTextEdit* Text1 = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // What the controls hold, as stored.
  DaySetting settingShown() const;
  bool save();

 private:
  void load();
  QDate editDate_;
  int editMode_ = 0;
};

}  // namespace ganu::calendar
