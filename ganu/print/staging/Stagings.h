#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The print stagings: before a statement, invoice, voucher, payslip or trade-detail list prints, the chosen
// records are copied into scratch tables of this workstation's GanuTmp, already in the texts the reports print.
//
// Every staging empties its tables and writes them in one transaction on GanuTmp: it either leaves the complete
// rows of this print, or throws and leaves the tables as they were (the print options dialog then shows the error
// box and nothing prints). The completion message ("... 整理完成，共 n 筆！") is shown only after the rows are
// committed. Each returns the count its message reports.

namespace ganu::print::staging {

// ---- statements (暫存客戶 / 暫存廠商) ----

struct StatementOptions {
  QString kind;          // "應收對帳單" or "應付對帳單"; any other kind stages nothing and shows nothing
  bool single = false;   // "列印單一客戶": only the statement on screen
  QString shownNumber;   // the number of that statement
  QString year, month;   // the month of "列印全部客戶": statements whose numbers begin with yyyMM
};
// Copies the partner of every selected statement from the partner master, each partner once, with its
// salesperson (buyer). Returns the number of statements selected; -1 for a kind it does not stage.
int stageStatementPrint(const StatementOptions& options);

// ---- invoices (the print copies 發票單 / 發票單明細) ----

struct InvoiceOptions {
  bool computerForm = false;  // "電子計算機統一發票"; otherwise "收銀機三聯式發票"
  bool range = false;         // "從編號：" from/to; otherwise the invoice on screen
  QString shownNumber;
  QString from, to;
};
int stageInvoicePrint(const InvoiceOptions& options);
// The financial numerals of an invoice total for the positions 仟萬, 佰萬, 拾萬, 萬, 仟, 佰, 拾, 元 (eight
// entries): the total rounded to whole units, one numeral per position from the units up; a total above
// 99,999,999 keeps its leading digits together in 仟萬, so that no digit is lost.
QStringList totalNumerals(double total);

// ---- vouchers and payslips (列印 / 列印明細) ----

struct VoucherOptions {
  enum Range { Shown = 0, Numbers = 1, Dates = 2 };
  Range range = Shown;
  QString shownNumber;
  QString fromNumber, toNumber;
  QString fromDate, toDate;  // display dates
  bool parallel = false;     // "並列式，總列數"; otherwise "借貸分欄式"
  bool fillPage = false;     // "每一傳票單獨列印一頁": parallel vouchers are filled up to totalRows lines
  int totalRows = 10;
};
int stageVoucherPrint(const VoucherOptions& options);

struct PayslipOptions {
  enum Range { Shown = 0, Numbers = 1, Month = 2 };
  Range range = Shown;
  QString shownNumber;
  QString fromNumber, toNumber;
  QString year, month;
};
int stagePayslipPrint(const PayslipOptions& options);
// The bank account of the employee of a payslip (the code after the number's first hyphen); empty when none.
QString employeeBankAccount(const QString& payslipNumber);

// ---- trade details (列印 / 列印明細) ----

struct TradeDetailOptions {
  enum Party { Customers = 0, Suppliers = 1, Salespeople = 2 };
  Party party = Customers;
  // The result rows of the detailed trade query (grid rows 1 on), each its cells from column 0; column 8 holds
  // the row's marker ("N" + party number, the line's number, "A01".., "Dm1"/"Dm2" on the grand totals).
  std::vector<QStringList> rows;
  bool pagePerParty = false;  // "客戶/廠商/業務員分頁列印": the grand-total rows are not staged
};
int stageTradeDetailPrint(const TradeDetailOptions& options);

}  // namespace ganu::print::staging
