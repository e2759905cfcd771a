#pragma once
#include <QDialog>
#include <array>

#include "ganu/export/quotations/ExportQuotes.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace grid {
class FlexGrid;
}

namespace ganu::exporting {

// "出口報價單設定": the numbering of export quotations (typed, the system's, or a defined prefix with its digits),
// the phrase source, the second-language unit words, the leading blanks of each line type in the outputs, and the
// grid's row height, font size and column-width mode. OK checks that a defined number fits in 12 characters and
// stores; 存檔 (CmdKs) stores without the check and stays open; 取消 stores nothing.
class frmDExQu_SET : public QDialog {
  Q_OBJECT

 public:
  explicit frmDExQu_SET(QWidget* parent = nullptr);
  ~frmDExQu_SET() override;

  std::array<QRadioButton*, 3> Option1{};
  QLineEdit* Txt = nullptr;    // the defined prefix
  QLineEdit* Text7 = nullptr;  // its digits
  std::array<QToolButton*, 2> UpDown7{};  // up, down
  std::array<QRadioButton*, 2> Opt2{};
  grid::FlexGrid* fa = nullptr;  // 原單位 | 外語單位
  std::array<QLineEdit*, 6> Text6{};
  std::array<std::array<QToolButton*, 2>, 6> UpDown6{};
  QLineEdit* Text1 = nullptr;  // row height
  std::array<QToolButton*, 2> UpDown1{};
  QComboBox* Combo1 = nullptr;  // font size
  std::array<QRadioButton*, 2> Opt{};
  QPushButton* CmdOK = nullptr;
  QPushButton* CmdKs = nullptr;
  QPushButton* CmdCan = nullptr;

  // The dialog's controls as values, and the values into the controls.
  ExportQuoteSettingsValues values() const;
  void showValues(const ExportQuoteSettingsValues& v);
  void ok();
  void store();
  // The spinners: the row height never below 200, an indent never below 0, the digits between 3 and 9.
  void stepRowHeight(int step);
  void stepIndent(int i, int step);
  void stepDigits(int step);

 private:
  bool unitKey(int key);
};

}  // namespace ganu::exporting
