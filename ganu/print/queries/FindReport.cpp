/*
 * Lays out a query result as a printed list. createRptFind1 builds a fixed design with numbered
 * heading and text box slots; buildFindReport picks the grid columns through chosenColumns, gives
 * each the next slot, hides the slots left over, and then fills a table whose fields P01 onward
 * match those slots. Slot numbers therefore follow the order of the chosen columns, not their grid
 * numbers, and headings, text boxes, data cells and totals must all use the same one. Lengths are
 * in twips.
 */
#include "ganu/print/queries/FindReport.h"

#include <cmath>

#include "ganu/core/Dates.h"
#include "platform/errors/NumberedError.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::queries {

namespace {

using report::Align;
using report::FontSpec;

// Pads the number to two digits, so slotName("La", 7) is "La07". Controls are created and looked
// up by these names, and the data fields are bound through them, so all three depend on this one
// form.
QString slotName(const char* prefix, int slot) {
  return QLatin1String(prefix) + QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

FontSpec font(const char* face, double size, bool bold = false) {
  FontSpec f;
  f.Name = QString::fromUtf8(face);
  f.Size = size;
  f.Bold = bold;
  return f;
}

constexpr int kPortraitWidth = 11250;
constexpr int kLandscapeWidth = 16300;
constexpr int kWidthMargin = 120;
constexpr int kA4Width = 11906;  // twips
constexpr int kA4Height = 16838;
constexpr int kHeaderHeight = 960;
constexpr int kShortHeaderHeight = 350;
// More fields than the report has slots: those without a chosen column simply stay empty. Each
// data row must hold this many cells plus one for SNu.
constexpr int kFieldCount = 40;
constexpr int kFieldLength = 100;

// The report's data: SNu and P01 to P40.
QStringList printColumns() {
  QStringList columns{QStringLiteral("SNu")};
  for (int k = 1; k <= kFieldCount; ++k) columns << slotName("P", k);
  return columns;
}

// The slot whose column is headed 數量, 單價 or 小計 (0 when none was chosen).
struct TotalSlots {
  int quantity = 0, unitPrice = 0, subtotal = 0;
};

// The print date whole on one line: a date wider than its label (the four-digit years) widens it and moves the
// page line to its right by as much, its numbers still ending at the paper's edge.
void showPrintDate(report::Section& header, const QString& date) {
  report::Control& label = header.control(QStringLiteral("Label4"));
  label.Caption = date;
  label.WordWrap = false;
  // For a text 1100 wide in the 960 label, the overflow is 1100 + 30 - 960 = 170: the date grows
  // by 170, both page labels shift right by 170, and the numbers' box narrows by 170 to keep its
  // right edge.
  const int overflow = report::textWidth(date, label.Font) + 30 - label.Width;
  if (overflow <= 0) return;
  label.Width += overflow;
  header.control(QStringLiteral("Label6")).Left += overflow;
  report::Control& pages = header.control(QStringLiteral("Label7"));
  pages.Left += overflow;
  pages.Width -= overflow;
}

}  // namespace

QString tooManyColumnsText() {
  return QStringLiteral("選取的欄位超過 %1 欄，報表最多只能列印 %1 欄，請減少選取的欄位！").arg(kFindSlots);
}

report::Report createRptFind1() {
  report::Report r;
  r.Name = QStringLiteral("RptFind1");
  r.ReportWidth = 10980;
  r.BottomMargin = 800;
  const double size = std::round(text::readNumber(platform::GetSetting(QStringLiteral("PrintSet"),
                                                                         QStringLiteral("FindPrFontSize"),
                                                                         QStringLiteral("9"))));
  // The setting is rounded first, so 0.4 becomes 0 and falls back to 9, as a negative size does.
  const FontSpec columnFont = font("新細明體", size > 0 ? size : 9);
  FontSpec headingFont = columnFont;
  headingFont.Bold = true;

  report::Section& ph = r.pageHeader();
  ph.Height = kHeaderHeight;
  ph.addLabel(QStringLiteral("Label1"), QStringLiteral("Label1"), 0, 0, 4275, 300, font("標楷體", 14.25, true));
  ph.addLabel(QStringLiteral("Label2"), QStringLiteral("Label2"), 4305, 0, 2820, 315, font("標楷體", 14.25, true));
  ph.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7305, 30, 1365, 270, font("新細明體", 12));
  ph.addLabel(QStringLiteral("Label4"), QStringLiteral("Label4"), 8505, 45, 960, 255, font("新細明體", 12));
  report::placePageLine(r, ph, {.captionName = QStringLiteral("Label6"), .numbersName = QStringLiteral("Label7"), .left = 9525, .top = 45, .height = 255, .captionFont = font("新細明體", 12), .numbersFont = font("新細明體", 12)});
  ph.addLabel(QStringLiteral("Label5"), QStringLiteral("列印日期："), 0, 375, 10920, 240, font("新細明體", 9.75));
  report::Section& detail = r.detail();
  detail.Height = 285;
  detail.KeepTogether = true;
  for (int k = 1; k <= kFindSlots; ++k) {
    // Slots start 470 apart and are 450 wide, so the 23rd ends at 22 * 470 + 450 = 10790, inside
    // the designed width. buildFindReport replaces these positions and widths for the slots it
    // uses.
    const int left = (k - 1) * 470;
    report::Control& heading = ph.addLabel(slotName("La", k), QString::number(k), left, 705, 450, 225, headingFont);
    heading.WordWrap = false;
    report::Control& value = detail.addTextBox(slotName("Text", k), slotName("P", k), left, 40, 450, 210, columnFont);
    value.WordWrap = false;
  }
  ph.addLine(QStringLiteral("Shape2"), 0, 930, 10980, 0);
  detail.addLine(QStringLiteral("Shape5"), 0, 270, 10950, 0);
  r.pageFooter().Height = 0;
  return r;
}

std::vector<int> chosenColumns(const QString& choice, int gridColumns) {
  // Character positions count from 0 and grid columns from 1. The choice "1011" on a grid of 3
  // columns gives 1 and 3; the fourth mark is dropped because no such column exists.
  std::vector<int> columns;
  for (int c = 1; c <= std::min<int>(kChooserBoxes, int(choice.size())); ++c)
    if (choice.at(c - 1) == QLatin1Char('1') && c <= gridColumns) columns.push_back(c);
  return columns;
}

QString chooserCaption(const QString& heading, int width) { return heading + QLatin1Char('(') + QString::number(width); }

QString conditionLine(Variant variant, const QString& condStr) {
  if (variant == Variant::Product) return condStr;
  QString line = condStr;
  // For example, "名稱 Like '%紙%'" prints as "名稱 內含 '紙'".
  line.remove(QLatin1Char('%'));
  line.replace(QStringLiteral("Like"), QStringLiteral("內含"));
  line.replace(QStringLiteral("AND"), QStringLiteral(" 且 "));
  line.replace(QStringLiteral("OR"), QStringLiteral(" 或 "));
  return line;
}

bool isDateHeading(Variant variant, const QString& heading) {
  if (variant == Variant::Master && heading == QStringLiteral("結帳日")) return false;
  return heading.contains(QStringLiteral("日"));
}

QString printedDate(const QString& cell) {
  const std::optional<double> number = text::readWholeNumber(cell);
  // The range check comes before the cast, so the number fits a qint32; 99991231 is the last date
  // that can be written as yyyymmdd.
  if (!number || *number != std::floor(*number) || std::abs(*number) > 99991231) return LongToDateStr(0);
  return LongToDateStr(qint32(*number));
}

report::Report buildFindReport(const FindGrid& grid, const FindPrint& print) {
  const std::vector<int> chosen = chosenColumns(print.choice, int(grid.headings.size()));
  // Checked first because the loop below looks up a heading and a text box for every chosen
  // column, and createRptFind1 makes them only up to kFindSlots.
  if (int(chosen.size()) > kFindSlots) throw platform::NumberedError(9, tooManyColumnsText());
  report::Report r = createRptFind1();
  r.Orientation = print.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  r.ReportWidth = print.landscape ? kLandscapeWidth : kPortraitWidth;
  // The designed width centred on the A4 sheet: the columns start at the left margin and the widest list stays
  // clear of the sheet's unprintable edges.
  r.LeftMargin = r.RightMargin = ((print.landscape ? kA4Height : kA4Width) - r.ReportWidth) / 2;
  // The top margin equals the centred side margins: (11906 - 11250) / 2 = 328 in portrait and
  // (16838 - 16300) / 2 = 269 in landscape.
  r.TopMargin = r.LeftMargin;
  report::Section& ph = r.pageHeader();
  // The page numbers reach the paper's edge less the margins just set.
  report::Control& pages = ph.control(QStringLiteral("Label7"));
  pages.Width = report::printableRight(r) - pages.Left;
  report::Section& detail = r.detail();

  const int gap = print.variant == Variant::Product ? 0 : 30;
  const bool alignNumbers = print.variant != Variant::Product;
  TotalSlots totals;
  int x = 0;
  int k = 0;
  // x is the right edge of the columns placed so far, and each column starts one gap after it.
  // With a gap of 30, widths 1000 and 1500 start at 30 and 1060 and leave x at 2560, which also
  // becomes the length of both rules.
  for (int c : chosen) {
    ++k;
    const size_t i = size_t(c - 1);
    const QString& heading = grid.headings.at(c - 1);
    const int width = i < grid.widths.size() ? grid.widths[i] : 0;
    report::Control& label = ph.control(slotName("La", k));
    report::Control& value = detail.control(slotName("Text", k));
    label.Caption = heading;
    label.Left = value.Left = x + gap;
    label.Width = value.Width = width;
    if (alignNumbers && i < grid.floating.size() && grid.floating[i]) label.Alignment = value.Alignment = Align::Right;
    x += width + gap;
    // The slot is remembered rather than the grid column, since the totals row is filled by slot.
    // If a heading occurs twice, the later slot receives the sum.
    if (heading == QStringLiteral("數量")) totals.quantity = k;
    if (heading == QStringLiteral("單價")) totals.unitPrice = k;
    if (heading == QStringLiteral("小計")) totals.subtotal = k;
  }
  ph.control(QStringLiteral("Shape2")).Width = x;
  detail.control(QStringLiteral("Shape5")).Width = x;
  // Only ever narrows the report: x = 2560 gives 2680, while a list wider than the page setting
  // keeps that width. The margins were worked out before this, so a narrow list stays at the left.
  if (x + kWidthMargin < r.ReportWidth) r.ReportWidth = x + kWidthMargin;
  for (int slot = k + 1; slot <= kFindSlots; ++slot) {
    ph.control(slotName("La", slot)).Visible = false;
    detail.control(slotName("Text", slot)).Visible = false;
  }

  // The rows, in grid order, each cell cut to the field's length.
  std::vector<std::vector<QVariant>> rows;
  // Cell 0 holds the row number and the others start as empty strings, so cell k is field Pk and
  // columns that were not chosen print nothing.
  auto newRow = [](int number) {
    std::vector<QVariant> row(size_t(kFieldCount + 1), QString());
    row[0] = number;
    return row;
  };
  for (size_t r0 = 0; r0 < grid.rows.size(); ++r0) {
    std::vector<QVariant> row = newRow(int(r0) + 1);
    int j = 0;
    for (int c : chosen) {
      ++j;
      // value() gives an empty string when the grid row has fewer cells than there are headings.
      const QString cell = grid.rows[r0].value(c - 1);
      const QString shown = isDateHeading(print.variant, grid.headings.at(c - 1)) ? printedDate(cell) : cell;
      row[size_t(j)] = shown.left(kFieldLength);
    }
    rows.push_back(std::move(row));
  }
  if (print.variant == Variant::Document && print.totalsRow) {
    std::vector<QVariant> row = newRow(int(grid.rows.size()) + 1);
    // Written before the sums, so when one of the summed columns is in the first slot its sum
    // replaces this caption. The row number continues the list: after 12 rows it is 13.
    row[1] = QStringLiteral("/合計/");
    if (totals.quantity) row[size_t(totals.quantity)] = print.quantitySum;
    if (totals.unitPrice) row[size_t(totals.unitPrice)] = print.unitPriceSum;
    if (totals.subtotal) row[size_t(totals.subtotal)] = print.subtotalSum;
    rows.push_back(std::move(row));
  }
  r.setDataSource(report::Table(printColumns(), std::move(rows)));

  // The product variant keeps its title block even when noTitles is set.
  if (print.noTitles && print.variant != Variant::Product) {
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
      ph.control(QLatin1String(name)).Visible = false;
    // The headings and their rule move up into the short header.
    ph.Height = kShortHeaderHeight;
    // All slots are moved, the hidden ones included, so that the headings fit above the rule at
    // 300 within the short header.
    for (int slot = 1; slot <= kFindSlots; ++slot) ph.control(slotName("La", slot)).Top = 60;
    ph.control(QStringLiteral("Shape2")).Top = 300;
  } else {
    ph.control(QStringLiteral("Label5")).Caption = QStringLiteral("查詢條件：") + conditionLine(print.variant, print.condition);
    ph.control(QStringLiteral("Label1")).Caption = print.companyName;
    ph.control(QStringLiteral("Label2")).Caption = print.title;
    showPrintDate(ph, print.printDate);
  }
  return r;
}

}  // namespace ganu::queries
