#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace ganu::staff {

// The staff settings dialog "員工資料管理參數設定": how employee codes are made (typed or generated with digits
// and a prefix), the job-title phrases and the helper-input switch, each one key of section Settings. OK saves
// and closes, 套用 saves and stays, 取消 and the close box close without saving.
class frmStufSET : public QDialog {
  Q_OBJECT

 public:
  explicit frmStufSET(QWidget* parent = nullptr);

  QTabWidget* SSTab1;
  std::array<QRadioButton*, 2> Option1{};
  std::array<QLineEdit*, 2> Text1{};  // digits, prefix
  std::array<QLabel*, 2> Label1{};
  QCheckBox* Check1;
  QListWidget* List1;
  QLineEdit* Text2;
  QPushButton* Command1;  // +
  QPushButton* Command2;  // -
  QPushButton* CmdOK;
  QPushButton* CmdCan;
  QPushButton* CmdKs;

  bool saveSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadSettings();
  void numberingChosen();
};

}  // namespace ganu::staff
