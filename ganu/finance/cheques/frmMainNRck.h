#pragma once
#include <QString>
#include <QWidget>

#include "ganu/finance/cheques/ChequePrints.h"

class QCalendarWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}
namespace tarvo2 {
class Tarvo;
}

namespace ganu::finance::cheques {

// The uncashed-cheque reminder "未收付票提示": the received and issued cheques not yet cashed nor voided up to a
// cut-off date (fa, left) beside the balances of the own accounts (fa2, right), split by the splitter bar of
// the tarvo2 library, with what the accounts hold once the cheques have gone through. Read only.
class frmMainNRck : public QWidget {
  Q_OBJECT

 public:
  explicit frmMainNRck(QWidget* parent = nullptr);

  // The cheque grid (fa): the fixed column, the due day and its amount, then, shown per cheque, the cheque's own.
  enum DueCol { DFixed, DDate, DAmount, DChequeNo, DBank, DAccount, DPartner, DueDetailCols, DueDayCols = DChequeNo };
  // The account grid (fa2): the tick that counts a balance in, the bank and its balance, then, shown per account,
  // the account's kind and number.
  enum AccountCol { ATick, ABankName, ABalance, AKind, AAccountNo, AccountDetailCols, AccountSumCols = AKind };

  QLineEdit* MBox_Imp0;
  QPushButton* Cmd_Date0;
  QCalendarWidget* MonthView1;
  QCheckBox* Check1;  // per cheque instead of per due day
  QCheckBox* Check2;  // per account instead of per bank and currency
  QPushButton* Cmd_RestView;
  grid::FlexGrid* fa;
  tarvo2::Tarvo* Tarvo1;
  grid::FlexGrid* fa2;
  QLabel* Label1;  // 開啟票據管理
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;
  QCheckBox* Chk1;  // 外幣帳戶要自動換算

  void FillChequeGrid();
  void FillAccountGrid();
  void RecalcAccountTotals();
  // Re-lays the grids around the bar (its SplitterMove handler).
  void layOutAroundBar();
  // The print feed: the two grids side by side, as shown.
  std::vector<FeedRow> printFeed() const;
  void print();
  // The link to the cheque register.
  void openRegister();
  double chequeDifference() const { return difference_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The layout of the window's size: the cheque grid two thirds wide, the bar at its edge, the accounts beside.
  void layOutForSize();
  void placeAccountGrid();
  int px(double twips) const;
  double difference_ = 0;
};

}  // namespace ganu::finance::cheques
