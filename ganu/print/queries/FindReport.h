#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/print/queries/QueryBuilder.h"
#include "platform/report/Report.h"

// The printed list of a query result (RptFind1): the designed report, and its lay-out at print time to the
// columns the user chose in the column chooser, with their on-screen widths, the title block and, for the
// document search, a totals row. No window: the query dialogs gather the grid and call it.
namespace ganu::queries {

// Column slots of the report, and tick boxes of the column chooser.
inline constexpr int kFindSlots = 23;
inline constexpr int kChooserBoxes = 39;

// The report as designed, with the column font size of PrintSet/FindPrFontSize (default 9) rounded to whole
// points on the 23 headings and text boxes. Built afresh for every print.
report::Report createRptFind1();

// What a print takes from its dialog's result grid: columns 1 onward of the grid (column 0 is never printed).
struct FindGrid {
  QStringList headings;
  std::vector<int> widths;        // twips
  std::vector<bool> floating;     // single- or double-precision field: right-aligned (master and document)
  std::vector<QStringList> rows;  // the cells of rows 1 to n as shown
};

// Everything else a print needs: the chooser's answer and the title block.
struct FindPrint {
  Variant variant = Variant::Master;
  QString choice;  // PrtStr39: character c ("1") prints grid column c
  bool landscape = false;
  bool noTitles = false;   // FindPrHand: master and document variants print without the title block
  bool totalsRow = false;  // FindPrAmLine: document variant
  QString companyName;
  QString title;      // "客戶查詢報表", "產品查詢報表"
  QString condition;  // CondStr as built
  QString printDate;  // today in display form
  QString quantitySum, unitPriceSum, subtotalSum;  // the document search's totals as shown
};

// The grid columns a choice prints, in order (1-based grid columns).
std::vector<int> chosenColumns(const QString& choice, int gridColumns);

// The caption of a chooser box: the heading, "(" and the width in twips, with no closing parenthesis.
QString chooserCaption(const QString& heading, int width);

// The condition line after "查詢條件：": master and document variants remove "%" and print Like, AND and OR in
// words; the product variant prints the condition as built.
QString conditionLine(Variant variant, const QString& condStr);

// A column whose heading holds "日" is a date column (in the master variant 結帳日, a day of the month, is not).
bool isDateHeading(Variant variant, const QString& heading);
// A date cell as printed: its yyyymmdd number in display form; a cell that is no whole number (empty included)
// prints as the empty date.
QString printedDate(const QString& cell);

// The report laid out for one print. More chosen columns than the report has slots throws a numbered error
// before anything is laid out.
report::Report buildFindReport(const FindGrid& grid, const FindPrint& print);

// The message of a choice wider than the report's slots.
QString tooManyColumnsText();

}  // namespace ganu::queries
