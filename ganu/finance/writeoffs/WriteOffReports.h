#pragma once
// The printouts of the write-off and statistics windows. Each prints a grid's cells as they stand, copied into a
// print feed (SNu and the text fields P01 ..), never read again from the database. Feeds have no row limit.
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/finance/statements/StatementKinds.h"
#include "platform/report/Report.h"

class QWidget;

namespace grid {
class FlexGrid;
}

namespace ganu::finance::writeoffs {

using statements::StatementKind;

// --- Write-off (RptFCkMb, RptFCkMb2) ---

// The feed of a write-off grid (its columns as WriteOffColumn names them): P01 .. P14 from ColNumber .. ColNote of
// every row below the heading row, P15 "V" when the row's 入帳 box (ColPosted) is ticked. With a filter date text,
// only rows whose ColDate reads exactly that text.
std::vector<QStringList> WriteOffFeed(const grid::FlexGrid& grid, const QString& filterDate = QString());

// The report: RptFCkMb (one line a statement) or, with `chequeLine`, RptFCkMb2 (a second line with the cheque
// data), with the captions of the kind and `month` ("095年07月") in its heading.
report::Report RptFCkMb(StatementKind kind, bool chequeLine, const std::vector<QStringList>& feed, const QString& month);
// The title (tag) of a write-off print.
QString WriteOffPrintTitle(StatementKind kind);

// The print command: print options ("收付款沖帳作業"), the settings PrintSet / Prt1901 .. Prt1903, the feed,
// "無資料列印！" when it is empty, then the output by the print mode.
void PrintWriteOff(StatementKind kind, const grid::FlexGrid& grid, const QString& month, QWidget* parent);

// --- Statistics (RptFPRSQ, RptFPRSQ2) ---

// The feed of a statistics grid: summary P01 .. P06 from summarycol kNumber .. kNote; detail P01 .. P07 from
// detailcol kNumber, kDate, kItem, kQuantity and kUnit joined, kPrice, kAmount, kTax.
// The rows are read from the grid's rows as they show when the feed is taken, as the layout needs them.
report::Table StatisticsFeed(const grid::FlexGrid& grid, bool detail);

report::Report RptFPRSQ(StatementKind kind, bool detail, report::Table feed, const QString& startMonth,
                        const QString& endMonth);
inline const QString kStatisticsPrintTitle = QStringLiteral("應收付款統計 列印");

// The print command of the statistics: print options (A4 preview preselected), the feed of `grid` as it stands,
// the output by the print mode.
void PrintStatistics(StatementKind kind, bool detail, const grid::FlexGrid& grid, const QString& startMonth,
                     const QString& endMonth, QWidget* parent);

}  // namespace ganu::finance::writeoffs
