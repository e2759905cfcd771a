#pragma once
#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ganu::attendance {

// The sheet creation dialog "出勤紀錄新增": a month (ROC year and month) and either every employee of the month or
// one employee by code. OK creates the sheets and closes; UseType tells the caller what was chosen ("" cancelled,
// "@全體員工" every employee, else the one sheet's number) and Created the numbers written.
class frmAttendanceNew : public QDialog {
  Q_OBJECT
  Q_PROPERTY(QString UseType READ useType)

 public:
  explicit frmAttendanceNew(QWidget* parent = nullptr);

  QString useType() const { return useType_; }
  // The sheets written by OK, in code order.
  const QStringList& created() const { return created_; }

  QComboBox* Combo1 = nullptr;  // ROC year
  QComboBox* Combo2 = nullptr;  // month
  std::array<QRadioButton*, 2> Op1{};
  QLineEdit* Text1 = nullptr;
  QPushButton* Cmd_User = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  void confirm();

 private:
  void pickEmployee();
  QString useType_;
  QStringList created_;
};

}  // namespace ganu::attendance
