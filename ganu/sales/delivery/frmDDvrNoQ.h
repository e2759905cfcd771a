#pragma once
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "ganu/core/ShortageAnalysis.h"
#include "ganu/sales/delivery/RptDDvrNoQ.h"

class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::sales::delivery {

// The shortage dialog "產品分析 - " + the stock mode: every line of a document with its components beneath it
// (read from 產品分析), with stock, required quantity and shortage; short rows blue with a red shortage. It
// prints all rows or the short rows, hands the short rows over to the shortage analysis (with the purchase add
// right) and, opened from a save, answers with the user's decision.
//
// The answer (CntNoQ) is 0 from the start of every opening: only OK (1) and "強制出貨(&D)" (2) give anything
// else, so a dialog that fails to load or fill, or is closed by any other means, never counts as permission.
class frmDDvrNoQ : public QDialog {
  Q_OBJECT

 public:
  explicit frmDDvrNoQ(QWidget* parent = nullptr);

  // Members kept between openings.
  QString MeCap;    // stock-mode text of the caption
  int KsMode = 0;   // 1: opened from a save check
  QString SKg;      // document kind letter; "訂" shows and hands over column 7
  int CntNoQ = 0;   // in: the rows of 產品分析; out: 0 cancel, 1 OK, 2 force

  grid::FlexGrid* fa = nullptr;
  QPushButton* Command2 = nullptr;  // 列印
  QPushButton* Command3 = nullptr;  // 列印不足量
  QPushButton* Command4 = nullptr;  // 不足量轉單
  QPushButton* Command1 = nullptr;  // 強制出貨(&D)
  QPushButton* Cmd_Ok = nullptr;
  QPushButton* Cmd_Cancel = nullptr;

  // The opening: caption, buttons, widths, the table filled and marked; the answer reset to 0. A failure shows
  // the error box and leaves the table as far as it got.
  void load();
  // The rows a print takes: every data row, or only the short ones (their component rows without the marker).
  std::vector<ShortagePrintRow> printRows(bool shortOnly) const;
  // "列印" and "列印不足量": the print options, then the report by the print mode.
  void printTable(bool shortOnly);
  // "不足量轉單": with the purchase add right, the short rows into the exchange buffer and frmPRTNoQsp opened.
  void handOver();
  // Fills the exchange buffer with the short rows (gPickCnt their count); more than 100 raise RuntimeError 9
  // after the first 100.
  void fillHandOver() const;
  // Whether the table's row holds a shortage (its column-6 value above 0).
  bool isShort(int row) const;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void layoutTable();
  void fill();
  void mark();
  void writeRow(int row, const std::vector<QVariant>& values, int level);
  void finish(int answer);
  void saveWidths() const;
};

// The registered shortage dialog of the saves and the analysis buttons: one frmDDvrNoQ for the whole program.
std::shared_ptr<ShortageDialog> makeShortageDialog();

}  // namespace ganu::sales::delivery
