#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::finance::banks {

// The numbering settings of the bank-account register "往來銀行編輯設定": typed or automatic numbers, the digits
// of the serial (3 at least) and the prefix. 確定 saves and closes, 套用 saves and stays, 取消 and the close box
// close without saving.
class frmBankTrSet : public QDialog {
  Q_OBJECT

 public:
  explicit frmBankTrSet(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> Option1{};  // typed, automatic
  QRadioButton*& typedOption{Option1[0]};
  QRadioButton*& automaticOption{Option1[1]};
  std::array<QLineEdit*, 2> Text1{};       // digits, prefix
  std::array<QLabel*, 2> Label1{};
  std::array<QToolButton*, 2> UpDown1{};   // up, down
  QPushButton* CmdKs;
  QPushButton* CmdOK;
  QPushButton* CmdCan;

  bool saveSettings();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void numberingChosen();
};

}  // namespace ganu::finance::banks
