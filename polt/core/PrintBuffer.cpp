/*
 * Stages list rows in TmpPrint for a print and flattens multi-line cells into one line. One column
 * list serves both the insert and the read-back, so column 0 of the result is ItemS and column n
 * is Pn.
 */
#include "polt/core/PrintBuffer.h"

#include "platform/db/SaveTransaction.h"

namespace polt {

namespace {
constexpr int kPrintBufferColumns = 15;
}

db::Recordset stagePrintRows(db::Connection& connection, const std::vector<QStringList>& rows) {
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    run.execute(QStringLiteral("DELETE FROM TmpPrint"));
    QString columns = QStringLiteral("ItemS");
    QString marks = QStringLiteral("?");
    for (int c = 1; c <= kPrintBufferColumns; ++c) {
      columns += QStringLiteral(", P%1").arg(c);
      marks += QStringLiteral(", ?");
    }
    const QString insert = QStringLiteral("INSERT INTO TmpPrint (%1) VALUES (%2)").arg(columns, marks);
    int item = 0;
    for (const QStringList& row : rows) {
      db::Params values{++item};
      // The insert needs a value for each column: a row of 3 texts leaves P4 to P15 empty, and a
      // 16th text is dropped.
      for (int c = 0; c < kPrintBufferColumns; ++c) values.push_back(c < row.size() ? row[c] : QString());
      run.execute(insert, values);
    }
    return run.query(QStringLiteral("SELECT %1 FROM TmpPrint ORDER BY ItemS").arg(columns));
  });
}

QString printCellText(const QString& cell) {
  QString text = cell;
  // Blanks go first, or those of the inserted " / " would be removed too.
  text.remove(QLatin1Char(' '));
  // The pair is replaced before its single characters, so CR LF gives one separator instead of
  // two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
  text.replace(QLatin1Char('\r'), QStringLiteral(" / "));
  text.replace(QLatin1Char('\n'), QStringLiteral(" / "));
  return text;
}

}  // namespace polt
