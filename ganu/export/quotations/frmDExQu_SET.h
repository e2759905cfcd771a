#pragma once
#include <array>

#include "ganu/export/common/ExportSettingsDialog.h"
#include "ganu/export/quotations/ExportQuotes.h"


namespace grid {
class FlexGrid;
}

namespace ganu::exporting::quotations {

// "出口報價單設定": the numbering of export quotations (typed, the system's, or a defined prefix with its digits),
// the phrase source, the second-language unit words, the leading blanks of each line type in the outputs, and the
// grid's row height, font size and column-width mode. OK checks that a defined number fits in 12 characters and
// stores; 存檔 (CmdKs) stores without the check and stays open; 取消 stores nothing.
class frmDExQu_SET : public common::ExportSettingsDialog {
  Q_OBJECT

 public:
  explicit frmDExQu_SET(QWidget* parent = nullptr);
  ~frmDExQu_SET() override;

  grid::FlexGrid* fa = nullptr;  // 原單位 | 外語單位
  std::array<QLineEdit*, 6> Text6{};
  std::array<std::array<QToolButton*, 2>, 6> UpDown6{};

  // The dialog's controls as values, and the values into the controls.
  ExportQuoteSettingsValues values() const;
  void showValues(const ExportQuoteSettingsValues& v);
  bool store() override;
  // The indent spinners: never below 0; a text that is no finite number is answered and stays as typed.
  void stepIndent(int i, int step);

 private:
  bool unitKey(int key);
};

}  // namespace ganu::exporting::quotations
