#pragma once
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "ganu/finance/cheques/ChequePrints.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::cheques {

// The sign-back slips "應付票據簽收列印": the issued cheques of a period (by payment, issue or cash date), optionally of
// one supplier, paying bank or account, ticked and printed one slip each on RptFBillPr. Reads only.
class frmFBillPr : public QWidget {
  Q_OBJECT

 public:
  explicit frmFBillPr(QWidget* parent = nullptr);

  // The list's columns: the print tick, the cashed tick, then the cheque's fields.
  enum ListCol {
    LPrint, LCashed, LNumber, LPayDate, LIssueDate, LDueDate, LPartner, LChequeNo, LChequeAccount, LAmount,
    LPayingBank, LBank, LAccount, LRemark, ListCols
  };

  QComboBox* Combo1;  // 付款日期 / 發票日 / 兌現日
  std::array<QLineEdit*, 2> MBox_Imp{};
  std::array<QPushButton*, 2> Cmd_Date{};
  QComboBox* Combo2;  // 廠商名稱 / 付款行庫 / 存提銀行 / 存提帳號
  QLineEdit* Text1;
  QPushButton* Command1;
  QLineEdit* Text2;  // 支票緣由
  grid::FlexGrid* fa;
  QPushButton* Cmd_ALSel;
  QPushButton* Cmd_CanSel;
  QPushButton* Command2;  // 列印格式
  QPushButton* Cmd_RestView;
  QPushButton* Cmd_Print;
  QPushButton* Cmd_Quit;

  void loadList();
  void tickAll(bool tick);
  // The slips of the ticked cheques in list order; empty when none is ticked.
  std::vector<FeedRow> slips() const;
  // The slip report of the ticked cheques (after the check that one is ticked).
  void print();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int chequeRows() const;
};

// The default first text of the reason box: the ROC year and month of the date a month before `today`,
// "115年11月份貨款支票如下：".
QString defaultReasonText(const QDate& today);

}  // namespace ganu::finance::cheques
