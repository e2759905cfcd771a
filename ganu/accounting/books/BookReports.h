#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/grid/RowSource.h"
#include "platform/report/Report.h"

// The printed books: each layout bound to the print rows of a window's grid (the row number SNu and the texts
// P01, P02 ... as shown), with the company name, today's date and the current print margins.

namespace ganu::books {

// The rows a book prints, read as the print needs them: a source of rows of texts (the window's grid rows as they
// show) and the cells its fields P01, P02 ... take in order (-1: an empty field); SNu is the row's number from 1.
struct PrintRows {
  std::shared_ptr<const grid::RowSource> source;
  std::vector<int> cells;
};

// The journal and the cash book: the report title and the ten column captions (Label5 .. Label13, Label16).
report::Report RptAccDateWK(const QString& title, const QStringList& captions, const PrintRows& rows);
// The trial balance and the general ledger: the title and seven column captions (Label5 .. Label11).
report::Report RptAccTm(const QString& title, const QStringList& captions, const PrintRows& rows);
// The subsidiary ledger.
report::Report RptAccALKm(const PrintRows& rows);
// The income statement in layouts 0 to 2 (five fields), with the period's start and end as printed.
report::Report RptAccFs(int layout, const QString& start, const QString& end, const PrintRows& rows);
// The monthly income statement in landscape: the caption of the name column and of up to twelve month columns,
// thirteen fields P001 .. P013.
report::Report RptAccFs2(const QStringList& captions, const PrintRows& rows);
// The balance sheet, both halves side by side (six fields).
report::Report RptAccFsg(const QString& start, const QString& end, const PrintRows& rows);

}  // namespace ganu::books
