/*
 * Sends reports to preview, printer or PDF file according to the print options in the session, and
 * prepares what the record cards need: paper, date texts and the staged rows. The options dialog
 * is a replaceable callback, so this code does not depend on the print subsystem that supplies it.
 * askPrintOptions has to run before outputReport and setCardPaper if the user's choice is to
 * count, because those two read the session at the moment they are called.
 */
#include "ganu/records/RecordPrint.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"
#include "platform/text/RocDates.h"

namespace ganu::records {

namespace {
// A static inside a function is constructed on first use, so the dialog can be registered during
// start-up whatever the order in which other static objects are set up.
PrintOptionsDialog& registeredDialog() {
  static PrintOptionsDialog dialog;
  return dialog;
}
}  // namespace

PrintOptionsDialog setPrintOptionsDialog(PrintOptionsDialog dialog) {
  // The old callback is moved out first and then overwritten, since a moved-from std::function has
  // no defined content. Passing the returned value back in restores the earlier dialog.
  PrintOptionsDialog previous = std::move(registeredDialog());
  registeredDialog() = std::move(dialog);
  return previous;
}

bool askPrintOptions(const PrintRequest& request) {
  const PrintOptionsDialog& dialog = registeredDialog();
  // An empty std::function throws when called, so it is tested first; with none registered the
  // answer is true and printing goes on.
  return dialog ? dialog(request) : true;
}

void outputReport(report::Report& report, const QString& title, QWidget* parent, bool modalPreview) {
  const Session& s = session();
  report.Tag = title;
  const QString printer = report::programPrinter();
  // The PDF entry is not a real print device, so the current printer is set to an empty name for
  // it. The direct printing branch below therefore tests the local name and not the current
  // printer.
  report::setCurrentPrinter(report::isPdfPrinter(printer) ? QString() : printer);
  switch (s.gPrintMode) {
    case 0:
      // The orientation must be set before the preview is opened. This mode passes false for modal
      // whatever modalPreview says, so the note appears while the preview is already open.
      report.Orientation = QPageLayout::Portrait;
      report::showPreview(report, false, parent);
      platform::prompter().message(QStringLiteral("中一刀預覽列印，以直印方式輸出印表機！"), title,
                                   platform::Icon::Information, platform::Buttons::Ok);
      break;
    case 2:
      report::showPreview(report, modalPreview, parent);
      break;
    case 1:
    case 3:
      if (report::isPdfPrinter(printer)) {
        const QString path = report::choosePdfPath(title + QStringLiteral(".pdf"));
        if (!path.isEmpty()) report::exportPdf(report, path);
        break;
      }
      report::printReport(report, s.gSPr, parent);
      break;
    default:
      break;
  }
}

void setCardPaper(report::Report& report, bool a4, int a4BottomMargin) {
  if (a4) {
    report.PaperSize = report::Paper::A4;
    report.LeftMargin = 600;
    report.RightMargin = 600;
    report.TopMargin = 200;
    report.BottomMargin = a4BottomMargin;
    return;
  }
  const Session& s = session();
  // The right margin is left as the report has it; only the A4 branch sets all four.
  report.PaperSize = report::Paper::HalfLetter;
  report.TopMargin = s.gTopMargin;
  report.LeftMargin = s.gLeftMargin;
  report.BottomMargin = s.gBottomMargin;
}

QString cardDateText(const QVariant& dateNumber) {
  const qint64 n = qint64(NzNum(dateNumber));
  if (n <= 0) return {};
  // Padding to eight digits keeps the cuts at fixed places. 20040202 gives "2004", "02" and "02",
  // hence "2004/02/02", or "93/02/02" when gYMDate is 1.
  const QString digits = QString::number(n).rightJustified(8, QLatin1Char('0'));
  QString year = digits.left(4);
  if (session().gYMDate == 1) year = QString::number(text::rocYear(year.toInt()));
  return year + QLatin1Char('/') + digits.mid(4, 2) + QLatin1Char('/') + digits.right(2);
}

namespace {

// For 'A' and 2 this gives 編號, A01, A02. The number has at least two digits, and the names must
// match the table's columns because they go straight into the SELECT.
QStringList numberedColumns(QChar letter, int count) {
  QStringList columns{QStringLiteral("編號")};
  for (int i = 1; i <= count; ++i) columns << letter + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return columns;
}

}  // namespace

report::Table StagedRecordsWithLines(int headerFields, int lineFields) {
  db::Connection& temp = openConnection(&Session::gConnTemp);
  const QStringList headerColumns = numberedColumns(QLatin1Char('A'), headerFields);
  report::Table records(headerColumns, {});
  QHash<QString, size_t> at;
  {
    const db::Recordset rs = temp.query(QStringLiteral("SELECT ") + headerColumns.join(QStringLiteral(", ")) +
                                        QStringLiteral(" FROM 列印 ORDER BY 編號"));
    for (int r = 0; r < rs.rowCount(); ++r) {
      std::vector<QVariant> row;
      for (int c = 0; c < headerColumns.size(); ++c) row.emplace_back(rs.value(r, c).toString());
      // The index is taken before the row is appended, so it is the place the row is about to get.
      // Lines find their record through it without searching the rows again.
      at.insert(row[0].toString(), records.rows.size());
      records.rows.push_back(std::move(row));
    }
  }
  QStringList lineColumns = numberedColumns(QLatin1Char('B'), lineFields);
  lineColumns << QStringLiteral("項次");
  // Each record gets its own child table at the same index as its row, with the columns already in
  // place, so a record without lines still has an empty table.
  records.children.assign(records.rows.size(), report::Table(lineColumns, {}));
  const db::Recordset rs = temp.query(QStringLiteral("SELECT ") + lineColumns.join(QStringLiteral(", ")) +
                                      QStringLiteral(" FROM 列印明細 ORDER BY 項次"));
  for (int r = 0; r < rs.rowCount(); ++r) {
    const auto it = at.find(rs.value(r, 0).toString());
    if (it == at.end()) continue;
    std::vector<QVariant> row;
    for (int c = 0; c <= lineFields; ++c) row.emplace_back(rs.value(r, c).toString());
    // Column 0 is 編號 and 1 to lineFields are the B columns, so 項次 is at lineFields + 1. It stays a
    // number while the others become texts.
    row.emplace_back(rs.value(r, lineFields + 1).toLongLong());
    records.children[*it].rows.push_back(std::move(row));
  }
  return records;
}

}  // namespace ganu::records
