/*
 * Prints what a query dialog has found, either as a list report or as labels. The list report is
 * built from the grid as it stands, after the user has chosen columns, while labels are read again
 * from the database with the last search's condition. Both paths leave out columns the session's
 * rights withhold, build the report under a busy cursor, and then hand it to showQueryReport for
 * preview or PDF. Errors raised while building or showing a report end in an error box.
 */
#include "ganu/print/queries/QueryPrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/print/queries/CustomCondition.h"
#include "ganu/print/queries/LabelPrint.h"
#include "ganu/print/queries/QueryDialog.h"
#include "ganu/print/queries/QuerySetup.h"
#include "ganu/print/queries/frmCusPLabPr.h"
#include "ganu/print/queries/frmPrintSelQ2.h"
#include "ganu/print/queries/frmPrtLabPr.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printers.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::queries {

// A replaceable function object, so the output step can be swapped without touching the callers.
// The caption doubles as the suggested file name: 出貨單 gives "出貨單查詢 列印.pdf".
std::function<void(report::Report&, const QString&, QWidget*)> showQueryReport = [](report::Report& r,
                                                                                    const QString& caption,
                                                                                    QWidget* parent) {
  r.Title = caption;
  r.Tag = caption;
  const QString printer = report::programPrinter();
  if (report::isPdfPrinter(printer)) {
    const QString path = report::choosePdfPath(caption + QStringLiteral(".pdf"));
    // An empty path means no file was chosen: nothing is written, and the preview is not opened
    // instead.
    if (!path.isEmpty()) report::exportPdf(r, path);
    return;
  }
  report::setCurrentPrinter(printer);
  report::showPreview(r, true, parent);
};

namespace {

// Looks for fragments anywhere in the declared type, ignoring case, so "double precision" matches
// through DOUB while DECIMAL and INTEGER do not.
bool isFloatingType(const QString& declared) {
  const QString t = declared.toUpper();
  return t.contains(QStringLiteral("REAL")) || t.contains(QStringLiteral("DOUB")) || t.contains(QStringLiteral("FLOA")) ||
         t.contains(QStringLiteral("SINGLE"));
}

// A column without a declared type (未交量 is worked out by the query) is floating-point when the result holds
// floating-point values in it, as the result's own column type says.
bool holdsFloatingValues(const db::Recordset& rows, const QString& heading) {
  const int col = rows.columnIndex(heading);
  if (col < 0) return false;
  for (int r = 0; r < rows.rowCount(); ++r) {
    const QVariant value = rows.value(r, col);
    // Nulls say nothing about the type, so the first non-null value decides for the whole column.
    // A column that is missing, empty or all null counts as not floating.
    if (value.isNull()) continue;
    const int type = value.metaType().id();
    return type == QMetaType::Double || type == QMetaType::Float;
  }
  return false;
}

QStringList keptOutOf(const QueryDialog& dialog) {
  const Session& s = session();
  return columnsKeptOut(dialog.kind(), s.gPriceRight, s.gConfNoteRight, s.gStockPriceRight);
}

// Each variant has its own test. A master query needs a first data row with a number in it, since
// a grid may show a blank row; a product query needs just one column beyond the row header, even
// with no rows; a document query looks at the stored results, not the grid.
bool hasQueryData(const QueryDialog& dialog) {
  switch (dialog.kind().variant) {
    case Variant::Master:
      return dialog.fa->Rows() > 1 && dialog.fa->Cols() > QueryDialog::kNumberColumn &&
             !dialog.fa->TextMatrix(1, QueryDialog::kNumberColumn).isEmpty();
    case Variant::Product: return dialog.fa->Cols() > 1;
    case Variant::Document: return !dialog.results().isEmpty();
  }
  return false;
}

// The chooser's answer, or empty when cancelled.
QString chooseColumns(QueryDialog& dialog, const FindGrid& grid) {
  frmPrintSelQ2 chooser(&dialog);
  const Variant variant = dialog.kind().variant;
  chooser.nType = variant == Variant::Document ? 1 : 0;
  chooser.DefaultSelPr = variant == Variant::Product ? QStringLiteral("PRTFind2") : dialog.SetTy;
  chooser.load();
  const QStringList keptOut = keptOutOf(dialog);
  // The chooser has a fixed number of boxes, so grid columns beyond kChooserBoxes cannot be
  // picked. Boxes past the offered ones are hidden.
  const int offered = std::min<int>(int(grid.headings.size()), kChooserBoxes);
  for (int c = 0; c < offered; ++c) chooser.offer(c, grid.headings.at(c), grid.widths[size_t(c)]);
  chooser.hideFrom(offered);
  // A column the rights keep out is never offered, whatever the grid holds.
  for (int c = 0; c < offered; ++c)
    if (keptOut.contains(grid.headings.at(c))) chooser.Chk[size_t(c)]->setVisible(false);
  chooser.exec();
  return chooser.PrtStr39;
}

QString reportTitle(const QueryDialog& dialog) {
  return dialog.kind().variant == Variant::Product ? QStringLiteral("產品") : dialog.STy;
}

}  // namespace

// Copies the grid into parallel lists, leaving out the row header in column 0, so grid column c
// lands at index c - 1: four grid columns give three headings, widths and floating flags. The
// chooser relies on these indexes matching.
FindGrid findGridOf(const QueryDialog& dialog) {
  FindGrid grid;
  const grid::FlexGrid& fa = *dialog.fa;
  // context() dereferences an optional, so it may be called only when this is true. Without a
  // context every column counts as not floating.
  const bool known = dialog.hasContext();
  for (int c = 1; c < fa.Cols(); ++c) {
    const QString heading = fa.TextMatrix(0, c);
    grid.headings << heading;
    grid.widths.push_back(fa.ColWidth(c));
    bool floating = false;
    if (known) {
      const ColumnCatalog& catalog = dialog.context().catalog();
      const QString table = catalog.tableOf(heading);
      // A heading that belongs to no table is a worked-out column with no declared type, so its
      // values are examined instead.
      floating = table.isEmpty() ? holdsFloatingValues(dialog.results(), heading)
                                 : isFloatingType(catalog.declaredType(table, heading));
    }
    grid.floating.push_back(floating);
  }
  for (int r = 1; r < fa.Rows(); ++r) {
    QStringList cells;
    for (int c = 1; c < fa.Cols(); ++c) cells << fa.TextMatrix(r, c);
    grid.rows.push_back(cells);
  }
  return grid;
}

void printQueryResult(QueryDialog& dialog) {
  if (!hasQueryData(dialog)) {
    platform::inform(QStringLiteral("需先有查詢資料才可列印！"), QStringLiteral("列印"));
    return;
  }
  const FindGrid grid = findGridOf(dialog);
  const QString choice = chooseColumns(dialog, grid);
  if (choice.isEmpty()) return;
  try {
    // Declared outside the block so the report outlives the busy cursor, which ends before the
    // preview or file prompt appears.
    std::optional<report::Report> r;
    {
      BusyCursor busy;
      const Session& s = session();
      FindPrint print;
      print.variant = dialog.kind().variant;
      print.choice = choice;
      const QString section = QStringLiteral("PrintSet");
      // Any stored value other than "0" means landscape, whereas the two flags below are on only
      // when they read as the number 1.
      print.landscape = platform::GetSetting(section, QStringLiteral("OrgPr"), QStringLiteral("0")) != QStringLiteral("0");
      print.noTitles = text::readNumber(platform::GetSetting(section, QStringLiteral("FindPrHand"), QStringLiteral("0"))) == 1;
      print.totalsRow = text::readNumber(platform::GetSetting(section, QStringLiteral("FindPrAmLine"), QStringLiteral("0"))) == 1;
      print.companyName = s.gCompanyName;
      print.title = reportTitle(dialog) + QStringLiteral("查詢報表");
      print.condition = dialog.lastQuery().condStr;
      print.printDate = FormatDispDateB(platform::clock().today());
      // Taken as displayed text, not added up again. The field names fit documents; for masters
      // the first two labels hold the amount and balance totals, and for products the labels carry
      // their own captions.
      print.quantitySum = dialog.LabTotalValue[0]->text();
      print.unitPriceSum = dialog.LabTotalValue[1]->text();
      print.subtotalSum = dialog.LabTotalValue[2]->text();
      r = buildFindReport(grid, print);
    }
    showQueryReport(*r, reportTitle(dialog) + QStringLiteral("查詢 列印"), &dialog);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

namespace {

// The label chooser of the dialog's variant, shown modally: the chosen list, empty when none.
QString chooseLabelColumns(QueryDialog& dialog) {
  if (dialog.kind().variant == Variant::Product) {
    frmPrtLabPr chooser(&dialog);
    chooser.load();
    chooser.exec();
    return chooser.PrLabStr;
  }
  frmCusPLabPr chooser(&dialog);
  chooser.STy = dialog.STy;
  chooser.SetTy = dialog.SetTy;
  chooser.load();
  chooser.exec();
  return chooser.PrLabStr;
}

// The label rows: the statement under restricted reading when the last query's condition was typed by the user.
db::Recordset readLabelRows(db::Connection& connection, const QueryDialog& dialog, const Sql& statement) {
  if (!dialog.lastQuery().hasCustomCondition) return connection.query(statement.text, statement.params);
  // The restriction lasts as long as this local object, so the query has to run before the
  // function returns. It limits a typed condition to the statement's tables and to a time limit.
  db::Connection::RestrictedReading restriction(connection, dialog.context().statementTables(),
                                                kCustomConditionTimeLimitMs);
  return connection.query(statement.text, statement.params);
}

}  // namespace

// Does nothing for documents, which have no labels, or when the columns could not be read, as the
// catalog is needed to build the statement.
void printQueryLabels(QueryDialog& dialog) {
  if (dialog.kind().variant == Variant::Document || !dialog.hasContext()) return;
  try {
    const QString chosen = chooseLabelColumns(dialog);
    if (chosen.isEmpty()) return;
    std::optional<report::Report> r;
    {
      BusyCursor busy;
      const bool product = dialog.kind().variant == Variant::Product;
      // The title setting is kept per query: a SetTy of CusFind2 looks it up under CusFind2Lab,
      // while products share PrtLab.
      const QString titleKey = labelKeys(product ? QStringLiteral("PrtLab") : dialog.SetTy + QStringLiteral("Lab")).title;
      const bool titles = text::readNumber(platform::GetSetting(kLabelSection, titleKey, QStringLiteral("0"))) == 1;
      const QString table = dialog.kind().table;
      const QStringList columns =
          labelColumns(dialog.context().catalog(), table, chosen, keptOutOf(dialog));
      // The choice was not empty, but columns may still be dropped from it, for instance those
      // kept out by rights; an empty list would give a statement with nothing to select.
      if (columns.isEmpty()) {
        platform::inform(QStringLiteral("未選擇要列印項目！"), QStringLiteral("列印項目"));
        return;
      }
      const Sql statement = labelStatement(table, columns, dialog.lastQuery().where);
      const db::Recordset rows = readLabelRows(openConnection(dialog.kind().database), dialog, statement);
      r = createRptLabPr();
      r->setDataSource(labelFeed(columns, rows, titles));
    }
    showQueryReport(*r, reportTitle(dialog) + QStringLiteral("標籤列印"), &dialog);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// The two buttons of the query dialog run the print and the label print here.
void QueryDialog::CmdPr_Click() { printQueryResult(*this); }
void QueryDialog::Cmd_LabPr_Click() { printQueryLabels(*this); }

}  // namespace ganu::queries
