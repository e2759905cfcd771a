#pragma once
#include <QDate>
#include <QString>
#include <vector>

#include "platform/report/Report.h"

class QWidget;

// The customer trading-frequency analysis: the customers with a trade cycle (交易週期, months) whose last
// delivery note is older than the cycle, or who have none, with the days since that note. RptCusTrad prints it.

namespace ganu::partners {

struct DueCustomer {
  QString code;
  QString name;
  QString phone;
  QString contact;
  QString contactPhone;
  QString lastDate;  // display form; "" without a delivery note
  QString days;      // "" without a delivery note
  QString lastNote;  // the note's number; "" without one
  QString cycle;     // the rounded cycle followed by "月"
};

// A cycle in whole months: halves go to the even neighbour (2.5 gives 2, 3.5 gives 4), kept within 16 bits.
int cycleMonths(double cycle);
// The date `months` calendar months before `today`; a day the earlier month has not becomes its last day.
QDate cutOffDate(const QDate& today, int months);
// The customers due for an order on `today`, by code.
std::vector<DueCustomer> customersDueForOrder(const QDate& today);

// The print record of the list: SNu and P01 (code, a space, name) to P09, one record per row; one record of
// empty texts for an empty list, as the list shows one empty row.
report::Table tradingPrintRecord(const std::vector<DueCustomer>& rows);
// RptCusTrad over a print record, with the margins of the print settings and the paper of the print mode.
report::Report buildTradingReport(const report::Table& record, int printMode);
// The print key: the print options, then the report by the chosen mode. False when cancelled.
bool printTradingReport(const std::vector<DueCustomer>& rows, QWidget* parent);

}  // namespace ganu::partners
