#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/print/staging/PrintTables.h"
#include "ganu/print/staging/Stagings.h"

namespace ganu::print::staging {

namespace {

constexpr int kMarkerColumn = 8;

QString cell(const QStringList& row, int column) { return column < row.size() ? row[column] : QString(); }

bool isGrandTotal(const QString& marker) {
  return marker == QStringLiteral("Dm1") || marker == QStringLiteral("Dm2");
}

QString partyName(TradeDetailOptions::Party party, const QString& shown) {
  switch (party) {
    case TradeDetailOptions::Customers: return GetNameByShortName(shown, QStringLiteral("客戶"));
    case TradeDetailOptions::Suppliers: return GetNameByShortName(shown, QStringLiteral("廠商"));
    case TradeDetailOptions::Salespeople: break;
  }
  return shown;
}

}  // namespace

int stageTradeDetailPrint(const TradeDetailOptions& options) {
  // The party names are looked up before the run, so that the run only writes.
  std::vector<QString> names(options.rows.size());
  for (size_t i = 0; i < options.rows.size(); ++i)
    if (cell(options.rows[i], kMarkerColumn).startsWith(u'N'))
      names[i] = partyName(options.party, cell(options.rows[i], 1));

  int parties = 0;
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    PrintTables out(run);
    QString partyKey, lastDate, lastNumber;
    qint64 lineNumber = 0;
    for (size_t i = 0; i < options.rows.size(); ++i) {
      const QStringList& row = options.rows[i];
      const QString marker = cell(row, kMarkerColumn);
      // One page per party leaves out the grand totals of a query over all parties, and only those: a query of
      // one party has none, and its own last rows (a document line, its total) still print.
      if (options.pagePerParty && isGrandTotal(marker)) continue;
      if (marker.startsWith(u'N')) {
        partyKey = marker;
        out.header(partyKey, {{1, names[i]}});
        ++parties;
        lastDate.clear();
        lastNumber.clear();
        continue;
      }
      PrintTables::Columns columns;
      const QString date = cell(row, 1);
      const QString number = cell(row, 2);
      if (date != lastDate) columns[1] = date;
      if (number != lastNumber) columns[2] = number;
      for (int c = 3; c < row.size() && c <= 8; ++c) columns[c] = row[c];
      out.line(partyKey, ++lineNumber, columns);
      lastDate = date;
      lastNumber = number;
    }
  });

  informStaged(QStringLiteral("進銷貨明細資料整理完成，共 "), parties, QStringLiteral("進銷貨明細資料"));
  return parties;
}

}  // namespace ganu::print::staging
