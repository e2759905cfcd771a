#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "ganu/finance/banks/RptBillCk.h"
#include "ganu/finance/cheques/ChequePrints.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::cheques {

// The multi-cheque cashing "多票據兌現": the received (fa) and issued (fa2) cheques falling due in a period, ticked
// and cashed a list at a time. A run cashes each ticked cheque that is still open as stored, from its stored
// values, in one run over the statement and master files (CashCheques); a cheque cashed meanwhile elsewhere is
// not booked again.
class frmFBillCk : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int HavRenCk MEMBER HavRenCk)

 public:
  explicit frmFBillCk(QWidget* parent = nullptr);

  // Both lists (fa received, fa2 issued) are cheque lists as the cheque list printout reads them.
  using enum banks::ChequeCol;

  int HavRenCk = 0;

  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QLineEdit* Txt;
  QLabel* Lab;
  QPushButton* Command2;
  QCheckBox* Chk1;
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  QTabWidget* SSTab1;
  grid::FlexGrid* fa;
  grid::FlexGrid* fa2;
  std::array<QPushButton*, 2> Cmd_ALSel{};
  std::array<QPushButton*, 2> Cmd_CanSel{};
  std::array<QPushButton*, 2> Cmd_Run{};
  std::array<QPushButton*, 2> Cmd_OpenBk{};

  void LoadChequeLists();
  // Runs the cashing of list 0 (received) or 1 (issued).
  void runCashing(int list);
  void selectAll(int list, bool tick);
  // The print feed of both lists, received first, as shown.
  std::vector<FeedRow> printFeed() const;
  // Whether a row of a list stands cashed (purple).
  bool rowCashed(int list, int row) const;

 Q_SIGNALS:
  // A run has cashed cheques: windows showing them read them again.
  void chequesCashed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool placed_ = false;
  grid::FlexGrid* list(int i) const { return i == 0 ? fa : fa2; }
  void fillList(int list);
  void setCashed(int list, int row);
  QString currency_;
};

// The cashing report's title, and the title of its print (the half-page preview's note): the lists' own, not the
// history query's.
inline const QString kCashingReportTitle = QStringLiteral("票據兌現報表");
inline const QString kCashingPrintTitle = QStringLiteral("票據兌現 列印");

// Prints the feed of the cashing lists (P01 .. P10 as frmFBillCk::printFeed gives them) on the shared cheque-list
// report, after the print options (A4 preview preselected).
void printCashingLists(const std::vector<FeedRow>& feed, QWidget* parent);

}  // namespace ganu::finance::cheques
