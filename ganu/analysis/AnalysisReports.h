#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The banded reports of the trade analyses, built afresh for every print from the rows the window shows: the
// print feed of a list (SNu and P01, P02 ... as the grid shows them) or, for the trade details, the staged groups
// of 列印 with their lines of 列印明細.

namespace ganu::analysis {

// A print feed: SNu and the fields P01 to P<count>, one record per row (SNu the given row number), each text cut
// to 100 characters.
report::Table printFeed(int count, const std::vector<std::pair<int, QStringList>>& rows);

struct HistoryHeading {
  QString period;   // the two date boxes joined by " ~ "
  QString product;  // 品號 and 品名
};
report::Report tradeHistoryReport(const report::Table& feed, const HistoryHeading& heading);

// `captions`: the header texts of grid columns 1 to 6.
report::Report grossProfitReport(const report::Table& feed, bool byCustomer, const QString& period,
                                 const QStringList& captions);

// The staged groups and lines of the workstation's 列印 / 列印明細 as the report's parent and child rows.
report::Table stagedTradeDetails();
report::Report tradeDetailReport(const report::Table& groups, int party, const QString& period, bool pagePerParty);

// The movement list: P01 the name or code, P02 the start stock, P03 to P06 the four movements, P07 the end stock
// and P08 the other movement, printed between the last movement and the end stock so that a row adds up as it
// reads. `captions`: the header texts of grid columns 1 to 7 and 10.
report::Report movementReport(const report::Table& feed, const QString& period, const QStringList& captions);

}  // namespace ganu::analysis
