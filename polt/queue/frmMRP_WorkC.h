#pragma once
#include <QDate>
#include <QDialog>
#include <optional>

#include "polt/shell/DatePicker.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace polt::queue {

// The due-date and quantity dialog "更改交期": the caller sets CapStr, OrderDate2 and WorkQu2, runs Form_Load,
// shows the dialog and reads CYN, OrderDate2 and WorkQu2.
class frmMRP_WorkC : public QDialog {
  Q_OBJECT

 public:
  explicit frmMRP_WorkC(QWidget* parent = nullptr);
  void Form_Load();
  void StepUp();
  void StepDown();
  void Command1_Click();

  QString CapStr;
  QDate OrderDate2;
  double WorkQu2 = 0;
  quint8 CYN = 0;

  QLabel* Label1;
  shell::DatePicker* DTPicker1;
  QLineEdit* Text1;
  QToolButton* UpDown1Up;
  QToolButton* UpDown1Down;
  QPushButton* Command1;
  QPushButton* Command2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showQuantity(double quantity);
  // The quantity the box holds, or none when it holds no quantity the dialog accepts.
  std::optional<double> typedQuantity() const;
  QString shownQuantity_;
};

}  // namespace polt::queue
