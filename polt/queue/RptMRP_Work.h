#pragma once
#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

// The printed work queue "生管發料製程報表": the rows of the queue editor's grid, staged in the print buffer
// TmpPrint and read back.

namespace polt::queue {

// The buffer texts P1 to P10 of the grid rows (columns 0 to 9 each): columns 0 to 7 without blanks and with each
// line break written " / ", the two lines of column 8 as they stand; column 9 (the completion mark) is not printed.
std::vector<QStringList> queuePrintRows(const std::vector<QStringList>& gridRows);

// Empties TmpPrint, writes one row per print row (ItemS 1 to n, P1 to P10) and reads it back ordered by ItemS, in
// one transaction, so that another workstation's print never mixes its rows into this one.
report::Table stageQueuePrint(db::Connection& connection, const std::vector<QStringList>& rows);

report::Report RptMRP_Work(report::Table rows);

}  // namespace polt::queue
