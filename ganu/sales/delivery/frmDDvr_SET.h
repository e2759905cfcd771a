#pragma once
#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace ganu::delivery {

// The delivery-note settings "出貨單設定": every option of the delivery-note window with its stored key. OK saves
// and closes, 套用 (CmdKs) saves and stays open, Cancel closes without saving what was not saved yet.
class frmDDvr_SET : public QDialog {
  Q_OBJECT

 public:
  explicit frmDDvr_SET(QWidget* parent = nullptr);

  std::array<QRadioButton*, 2> Option1{};  // 0 使用者自行輸入, 1 系統自動產生
  QLineEdit* Text1;                        // row height
  QToolButton* UpDown1Up;                  // the row height's up-down pair: never below 200
  QToolButton* UpDown1Down;
  QComboBox* Combo1;                       // font size
  std::array<QRadioButton*, 2> Opt{};      // column widths
  std::array<QCheckBox*, 13> Check{};      // Check1 .. Check12 (index 0 unused)
  QLineEdit* UDnTxt1;                      // delivered-quantity factor
  QToolButton* UDn1Up;                     // the factor's up-down pair: never below 1
  QToolButton* UDn1Down;
  QLineEdit* Text2;                        // heading of the extra column
  std::array<QRadioButton*, 3> Op4{};      // default stock mode
  QPushButton* CmdOK;
  QPushButton* CmdKs;
  QPushButton* CmdCan;

  void load();
  void save();

 private:
  void stockModeChosen();
};

}  // namespace ganu::delivery
