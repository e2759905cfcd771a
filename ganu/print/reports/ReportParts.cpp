/*
 * Supplies the common starting pieces of a printout: an empty report with the session's margins,
 * labels added in bulk, and a data table with the columns SNu, P01, P02 and so on. The table comes
 * in two forms with the same columns. One copies rows already in memory; the other keeps the row
 * source and forms the fields on each read, so a long listing is not copied here.
 */
#include "ganu/print/reports/ReportParts.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/print/options/PrintOptions.h"
#include "platform/services/Services.h"

namespace ganu::print::reports {

report::FontSpec designFont(const char* face, double size, bool bold) {
  return report::FontSpec{QString::fromUtf8(face), size, bold};
}

report::Report marginedReport(const QString& name, int width) {
  report::Report r;
  r.Name = name;
  r.ReportWidth = width;
  // The paper the user chose with the output: the half-letter form in the half-page modes, A4 in the others.
  r.PaperSize = isHalfPageMode(session().gPrintMode) ? report::Paper::HalfLetter : report::Paper::A4;
  // The right margin is not set here, so the report keeps its own.
  r.TopMargin = session().gTopMargin;
  r.LeftMargin = session().gLeftMargin;
  r.BottomMargin = session().gBottomMargin;
  return r;
}

void addLabels(report::Section& section, const std::vector<ReportLabel>& labels) {
  for (const ReportLabel& l : labels)
    section.addLabel(QString::fromUtf8(l.name), l.caption, l.x, l.y, l.w, l.h, l.font, l.align);
}

report::Table printFieldTable(const std::vector<QStringList>& rows, int fields) {
  report::Table table;
  table.columns = {QStringLiteral("SNu")};
  for (int i = 1; i <= fields; ++i) table.columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  int n = 0;
  for (const QStringList& r : rows) {
    std::vector<QVariant> row{++n};
    // Missing trailing cells become empty text and surplus cells are dropped, so each row has
    // fields + 1 values.
    for (int i = 0; i < fields; ++i) row.push_back(i < r.size() ? r[i].left(100) : QString());
    table.rows.push_back(std::move(row));
  }
  return table;
}

namespace {

// The fields of a print feed, formed from a listing's row each time the layout reads one.
class FieldRows : public grid::RowSource {
 public:
  FieldRows(std::shared_ptr<const grid::RowSource> rows, FieldsOfRow form) : rows_(std::move(rows)), form_(std::move(form)) {}
  int rowCount() const override { return rows_->rowCount(); }
  void row(int index, grid::SourceRow& out) const override {
    grid::SourceRow listed;
    rows_->row(index, listed);
    out.cells = form_(listed.cells);
    // The cut comes after the forming, since the form may return a text longer than the cells it
    // was given.
    for (QString& field : out.cells) field.truncate(100);
  }

 private:
  std::shared_ptr<const grid::RowSource> rows_;
  FieldsOfRow form_;
};

}  // namespace

report::Table printFieldTable(std::shared_ptr<const grid::RowSource> rows, FieldsOfRow form, int fields) {
  QStringList columns{QStringLiteral("SNu")};
  // Runs parallel to the columns: SNu takes the row number, P01 reads field 0, P02 field 1.
  std::vector<int> cells{report::Table::kRowNumber};
  for (int i = 1; i <= fields; ++i) {
    columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    cells.push_back(i - 1);
  }
  return report::Table(columns, std::make_shared<FieldRows>(std::move(rows), std::move(form)), std::move(cells));
}

QString printedToday() { return FormatDispDateB(platform::clock().today()); }

}  // namespace ganu::print::reports
