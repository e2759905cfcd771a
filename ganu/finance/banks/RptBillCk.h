#pragma once
// The cheque list printout RptBillCk, shared by the integrated bank and cheque query and the multi-cheque cashing
// window: each fills the same ten places with the rows its lists show and sets its own title.
#include <QString>
#include <vector>

#include "platform/report/Report.h"

class QWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::banks {

// One printed row: the texts as the list shows them in the places P01 to P09, and the tick place P10, which
// prints "ˇ" when the row is ticked. A heading or a blank line fills `number` alone.
struct BillCkRow {
  QString number;         // P01 編號 (or a heading, or a totals caption)
  QString dueDate;        // P02 兌現日
  QString partner;        // P03 客戶/廠商名稱
  QString chequeNo;       // P04 支票號碼
  QString chequeAccount;  // P05 支票帳號
  QString amount;         // P06 金額
  QString bank;           // P07 託收/付款銀行
  QString account;        // P08 帳號
  QString remark;         // P09 備註
  bool ticked = false;    // P10
};

// The columns of a cheque list, as the integrated query and the multi-cheque cashing window show their receivable
// and payable cheques and as the cheque list printout reads them back: the cashed tick, the columns of the places
// P01 to P06, then the bank, account and remark (P07 to P09). A payable list holds the bank the cheque is drawn
// on (付款行庫) before the bank, account and remark it is paid from.
enum ChequeCol : int {
  CTick, CNumber, CDue, CPartner, CChequeNo, CChequeAccount, CAmount,
  CBank, CAccount, CRemark, ReceivableCols,
  CPayingBank = CBank, CPayableBank, CPayableAccount, CPayableRemark, PayableCols
};

// A row with only P01: a heading ("應收票據：") or, empty, a blank line.
BillCkRow billCkHeading(const QString& text);
// Row `row` of a cheque list: CNumber to CAmount give the places P01 to P06, the columns `bankCol` to
// `bankCol` + 2 the bank, account and remark (P07 to P09), CTick the tick. A payable list passes CPayableBank.
BillCkRow billCkRowFromGrid(const grid::FlexGrid& list, int row, int bankCol = CBank);
// Every row of a receivable list below its caption row, appended in list order.
void appendBillCkRows(std::vector<BillCkRow>& rows, const grid::FlexGrid& list);

// The report with its page header (company, `title`, today, page numbers, the column headings) on the paper and
// with the margins of the chosen print mode, bound to `rows`.
report::Report RptBillCk(const QString& title, const std::vector<BillCkRow>& rows);

// How print mode 2 (A4 preview) shows the report: the query window leaves its previews open beside it, the
// cashing window waits for its preview to close.
enum class PreviewKind { Modeless, Modal };

// Builds the report and outputs it as gPrintMode says (the half-page preview's note titled `messageTitle`).
void printBillCk(const QString& title, const std::vector<BillCkRow>& rows, const QString& messageTitle,
                 PreviewKind preview, QWidget* parent = nullptr);

}  // namespace ganu::finance::banks
