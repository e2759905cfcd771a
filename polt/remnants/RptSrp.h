#pragma once
#include <QDate>
#include <QStringList>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

// The printed remnant list "餘料列印報表": the rows of the window's grid, staged in the print table TmpPrint and
// read back, on a portrait A4 page.

namespace polt::remnants {

// Empties TmpPrint, writes one row per list row (ItemS 1 to n, the row's nine texts into P1 to P9) and reads it back
// ordered by ItemS, all in one transaction, so that another workstation's print never mixes its rows into this one.
report::Table stageRemnantPrint(db::Connection& connection, const std::vector<QStringList>& rows);

// "列印日期：" with the ROC year, month and day of `today`: 列印日期：115/12/15.
QString printDateCaption(const QDate& today);

// The report bound to the staged rows.
report::Report RptSrp(report::Table rows, const QDate& today);

}  // namespace polt::remnants
