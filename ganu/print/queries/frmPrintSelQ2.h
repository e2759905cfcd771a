#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "ganu/print/queries/FindReport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ganu::queries {

// "選取列印欄位": the column chooser of the query print. One tick box per result column (at most 39), the summed
// width of the ticked ones against the page width of the orientation, the printer, the data font size, the title
// block and, for the document search, the totals row.
//
// Protocol: set nType and DefaultSelPr, call load() (the remembered ticks are read there), set the boxes' caption
// and width with offer() and hide the rest with hideFrom(), show modally and read PrtStr39: empty when cancelled,
// otherwise 39 characters "0"/"1", one per box.
class frmPrintSelQ2 : public QDialog {
  Q_OBJECT

 public:
  explicit frmPrintSelQ2(QWidget* parent = nullptr);

  int nType = 0;  // 1: the document search, which may print a totals row
  QString DefaultSelPr;
  QString PrtStr39;

  void load();
  // Box i stands for result column i + 1, `width` twips wide.
  void offer(int box, const QString& heading, int width);
  // Hides boxes `box` to 38.
  void hideFrom(int box);
  // The summed width of the ticked shown boxes, as Label1 shows it.
  int totalWidth() const;

  void Cmd_ALSel_Click();
  void Cmd_CanSel_Click();
  void Combo1_Click();
  void Cmd_Ok_Click();
  void Cmd_Cancel_Click();

  std::array<QCheckBox*, kChooserBoxes> Chk;
  QCheckBox* Check1;  // 不顯示標題列
  QCheckBox* Check2;  // 列印合計列
  std::array<QRadioButton*, 2> Op;
  QComboBox* Combo1;  // printer
  QComboBox* Combo2;  // data font size
  QLabel* Label1;     // total width
  QPushButton* Cmd_ALSel;
  QPushButton* Cmd_CanSel;
  QPushButton* Cmd_Ok;
  QPushButton* Cmd_Cancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildControls();
  void showTotal();
  // Makes the printer the program's printer and says so (or that it cannot) in a box.
  void changePrinter(const QString& name);
  bool loaded_ = false;
};

}  // namespace ganu::queries
