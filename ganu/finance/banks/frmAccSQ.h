#pragma once
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "ganu/finance/banks/AccSQReports.h"
#include "ganu/finance/banks/IntegratedQuery.h"
#include "ganu/finance/banks/RptBillCk.h"
#include "ganu/print/queries/frmPrtSQ.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::banks {

// "整合性財務查詢" (function item 80): for one period, the ledgers of the own accounts beside the receivable and
// payable cheques, the cheques by due day with a summary of the accounts, and the three balance figures. Reads
// only. Its print button prints the bank deposits, the cheque lists and the combined page from what it shows.
class frmAccSQ : public QWidget {
  Q_OBJECT

 public:
  explicit frmAccSQ(QWidget* parent = nullptr);
  ~frmAccSQ() override;

  // The ledgers (fa): the tick of an account total row, then the entry's columns.
  enum LedgerCol { LTick, LNumber, LDate, LDeposit, LWithdrawal, LBalance, LSummary, LRemark, LDocument, LedgerCols };
  // The cheque lists (fa2 receivable, fa3 payable): the cheque list layout its printout reads back.
  using enum ChequeCol;
  // The due days (fa4) and the account summary (fa5).
  enum DayCol { DNone, DDate, DReceivable, DPayable, DNet, DayCols };
  enum SummaryCol { STick, SBankName, SKind, SBalance, SAccountNo, SummaryCols };
  // What a row of fa shows (its RowData). An entry row, formed by the ledgers' row source, holds none, which reads
  // as EntryRow.
  enum LedgerRow { EntryRow, BlankRow, HeaderRow, TotalRow, GrandTotalRow };

  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QLineEdit* Text1 = nullptr;
  QPushButton* Cmd1 = nullptr;
  QLineEdit* Text2 = nullptr;
  QPushButton* Cmd2 = nullptr;
  QComboBox* Combo2 = nullptr;
  QCheckBox* Chk1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QRadioButton* Op1 = nullptr;
  QRadioButton* Op2 = nullptr;
  QPushButton* Cmd_RestView = nullptr;
  QPushButton* Cmd_Print = nullptr;
  QPushButton* Cmd_Quit = nullptr;
  QTabWidget* SSTab1 = nullptr;
  grid::FlexGrid* fa = nullptr;
  grid::FlexGrid* fa2 = nullptr;
  grid::FlexGrid* fa3 = nullptr;
  grid::FlexGrid* fa4 = nullptr;
  grid::FlexGrid* fa5 = nullptr;
  std::array<QLabel*, 3> Lab{};
  // Lab's figures by what they show.
  QLabel*& chequeBalance{Lab[0]};      // 票據餘額: the due days' net
  QLabel*& bankBalance{Lab[1]};        // 銀行存款餘額: the ticked accounts' balances
  QLabel*& estimatedBalance{Lab[2]};   // 估價差額: the two together

  // The filter as the controls hold it; nothing (after the date message, the box taking the focus) when a period
  // box holds no date.
  std::optional<QueryFilter> filter() const;
  // Runs the query and shows it (Cmd_RestView).
  void restView();
  // Prints what is shown (Cmd_Print): the print options, then each report they choose.
  void printReport();

  // What the print takes from the grids.
  std::vector<LedgerPrintRow> ledgerPrintRows() const;
  std::vector<BillCkRow> chequePrintRows() const;
  std::vector<CombinedPrintRow> combinedPrintRows() const;
  BalanceFigures figures() const;

  // The quick pick of the two "..." buttons (frmPrtSQ); replaceable (tests).
  static std::function<std::optional<queries::QuickPick>(QWidget* parent, int list)> quickPick;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void resetGrids();
  void fillBankLedgers(const QueryFilter& f);
  void fillChequeLists(const QueryFilter& f);
  void fillChequeList(grid::FlexGrid* list, const ChequeList& cheques, bool payable, qint32 today);
  void fillDueDaySummary(const QueryFilter& f);
  void recalcLedgerGrandTotal();
  void recalcBalanceFigures();
  void pickAccount();
  void pickPartner();

  ChequeList receivable_, payable_;
  std::vector<int> ledgerTotalRows_;  // the rows of fa that hold an account's total, whose tick counts it
};

}  // namespace ganu::finance::banks
