#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The printouts of the stock windows, each built afresh for every print with the print options' margins: the
// count notes RptStkv and RptDBad, the shortage analysis RptPRTNoQsp, the daily stock report RptDateStock and the
// raw-material statistics RptPRT_Us.

namespace ganu::stock {

// One printed row: its grid row number (SNu, the sort key) and its fields P01, P02 ... (at most 100 characters
// each).
struct PrintRow {
  int SNu = 0;
  QStringList P;
};

// The header values of a count note's printout.
struct CountPrintHeader {
  QString number, date, maker, counter;
  bool posted = false;
};

report::Report RptStkv(const CountPrintHeader& header, const std::vector<PrintRow>& rows);
report::Report RptDBad(const CountPrintHeader& header, const std::vector<PrintRow>& rows);
report::Report RptPRTNoQsp(const std::vector<PrintRow>& rows);
report::Report RptDateStock(const std::vector<PrintRow>& rows);
report::Report RptPRT_Us(const std::vector<PrintRow>& rows);

}  // namespace ganu::stock
