#pragma once
#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

// The print buffer TmpPrint through which every list report of the production program prints: ItemS (the list
// row, 1 to n) and the texts P1 to P15.

namespace polt {

// Empties TmpPrint, writes one row per list row (ItemS 1, 2, ...; the row's texts into P1 onwards, at most 15,
// missing ones empty) and reads the rows back in ItemS order, all inside one transaction of `connection`. The
// rows come back as a copy: another workstation printing meanwhile waits for this transaction and then replaces
// the table's rows, but never the rows this print shows, so two workstations printing at once each print their
// own list. A failure rolls everything back and is thrown as db::Error.
db::Recordset stagePrintRows(db::Connection& connection, const std::vector<QStringList>& rows);

// A cell's text as the work-queue and delivery-accuracy prints take it: every blank removed and each line break
// of a two-line cell replaced by " / ".
QString printCellText(const QString& cell);

}  // namespace polt
