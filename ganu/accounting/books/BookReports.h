#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The printed books: each layout bound to the print rows a window copies from its grid (the row number SNu and
// the texts P01, P02 ... as shown), with the company name, today's date and the current print margins.

namespace ganu::books {

// One print row: the grid row it was copied from and its field texts in order.
struct PrintRow {
  int SNu = 0;
  QStringList P;
};

// The journal and the cash book: the report title and the ten column captions (Label5 .. Label13, Label16).
report::Report RptAccDateWK(const QString& title, const QStringList& captions, const std::vector<PrintRow>& rows);
// The trial balance and the general ledger: the title and seven column captions (Label5 .. Label11).
report::Report RptAccTm(const QString& title, const QStringList& captions, const std::vector<PrintRow>& rows);
// The subsidiary ledger.
report::Report RptAccALKm(const std::vector<PrintRow>& rows);
// The income statement in layouts 0 to 2 (five fields), with the period's start and end as printed.
report::Report RptAccFs(int layout, const QString& start, const QString& end, const std::vector<PrintRow>& rows);
// The monthly income statement in landscape: the caption of the name column and of up to twelve month columns,
// thirteen fields P001 .. P013.
report::Report RptAccFs2(const QStringList& captions, const std::vector<PrintRow>& rows);
// The balance sheet, both halves side by side (six fields).
report::Report RptAccFsg(const QString& start, const QString& end, const std::vector<PrintRow>& rows);

}  // namespace ganu::books
