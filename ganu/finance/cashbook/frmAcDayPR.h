#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::cashbook {

// "日常帳收付統計": the two cash-book journals month by month over a range of months, with the month's profit or
// loss; with the option ticked, the journals' totals beside the month's net sales and net purchases. A last row
// carries the totals of the range; the grid prints as RptAcDayPR. The window only reads; it keeps the option in
// the settings (Trade / AcDayPR).
class frmAcDayPR : public QWidget {
  Q_OBJECT

 public:
  explicit frmAcDayPR(QWidget* parent = nullptr);

  // The grid's columns: the fixed column, the month, the receipts' three sums, a narrow gap, the payments' three
  // sums and the month's profit or loss. With the trade figures the first two sums of each side hold the
  // journal's total and the month's net sales (or purchases).
  enum Column {
    kFixed = 0, kMonth, kReceiptSubtotal, kReceiptTax, kReceiptTotal, kGap, kPaymentSubtotal, kPaymentTax,
    kPaymentTotal, kResult,
  };

  QComboBox* Combo1 = nullptr;  // start year (ROC, three digits)
  QComboBox* Combo2 = nullptr;  // start month
  QComboBox* Combo3 = nullptr;  // end year
  QComboBox* Combo4 = nullptr;  // end month
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  QCheckBox* Check1 = nullptr;  // "統計進銷貨金額"
  grid::FlexGrid* fa = nullptr;

  // The grid's two heading rows for the option as ticked now; month rows gone.
  void SetupStatisticsGrid();
  void RunMonthlyStatistics();
  void PrintStatistics();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* placeLabel(const QString& name, const QString& caption, int left, int top, int width);
};

}  // namespace ganu::finance::cashbook
