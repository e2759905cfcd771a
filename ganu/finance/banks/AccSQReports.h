#pragma once
// The two printouts of the integrated query besides the cheque list: the bank deposits RptAccSQ and the cheques
// and bank combined RptAccSQ2, each from the texts the query window shows.
#include <QString>
#include <vector>

#include "platform/report/Report.h"

namespace ganu::finance::banks {

// One row of the bank deposits: the ledger's columns 1 to 6 as shown, and the tick of an account total row.
struct LedgerPrintRow {
  QString number, date, deposit, withdrawal, balance, summary;  // P01 .. P06
  bool ticked = false;                                          // P07
};

// One row of the combined report: a due day on the left, an account of the summary on the right (either side may
// be empty).
struct CombinedPrintRow {
  QString date, receivable, payable, net;      // P01 .. P04
  QString bankName, kind, balance, accountNo;  // P05 .. P08
  bool ticked = false;                         // P09
};

// The three figures of the combined tab as the window shows them.
struct BalanceFigures {
  QString cheques;   // 票據餘額
  QString bank;      // 銀行存款餘額
  QString estimate;  // 估價差額
};

// The bank deposits, headings on the first page, with the designed margins on the paper of the print mode.
report::Report RptAccSQ(const std::vector<LedgerPrintRow>& rows);
// The cheques and bank combined, with the print options' margins, the figures after the last row.
report::Report RptAccSQ2(const std::vector<CombinedPrintRow>& rows, const BalanceFigures& figures);

}  // namespace ganu::finance::banks
