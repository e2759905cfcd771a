/*
 * Builds the property catalogue as rows of finished text and lays the same rows out as a landscape
 * A4 report. ListCatalogue reads the assets, formats their figures and derives the net, book and
 * total cells by reading formatted cells back, so the arithmetic agrees with what is displayed.
 * CatalogueReport reads and sums nothing; it maps cells 1 to 15 of the rows it is given to fifteen
 * printed columns. Both follow the numbering of CatalogueCol, so a column added there has to be
 * added to the report too.
 */
#include "ganu/accounting/assets/Catalogue.h"

#include "ganu/accounting/assets/Assets.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "platform/db/ReadTransaction.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/report/PageLine.h"

namespace ganu::assets {

namespace {

QString amount(double value) { return grid::formatNumber(RoundAmount(value), AmountPattern()); }
// Turns a formatted cell back into a number, so derived figures start from the rounded value on
// display and not from the stored one.
double shown(const QString& cell) { return ::text::readNumber(cell); }

}  // namespace

std::vector<CatalogueRow> ListCatalogue(const QString& type) {
  db::Connection& acct = openConnection(&Session::gConnAcct);
  db::ReadTransaction reading(acct);
  QString sql = QStringLiteral("SELECT 編號 FROM 固定資產 WHERE 現況 IN ('提列折舊', '改良')");
  db::Params params;
  if (!type.isEmpty()) {
    sql += QStringLiteral(" AND 類型 = ?");
    params.push_back(type);
  }
  // The heading test in the loop compares neighbouring rows, so assets of one type must arrive
  // together. IFNULL sorts a missing type like an empty one, ahead of the named types.
  sql += QStringLiteral(" ORDER BY IFNULL(類型, ''), 編號");
  const db::Recordset rs = acct.query(sql, params);
  std::vector<CatalogueRow> rows;
  QString previous;
  for (int r = 0; r < rs.rowCount(); ++r) {
    const FixedAsset a = *ReadAsset(NzStr(rs.value(r, 0)));
    // Since previous starts out empty, assets with an empty type, which sort first, get no heading
    // row.
    if (a.type != previous) {
      CatalogueRow heading{CatalogueRow::Kind::Heading, QStringList()};
      for (int c = 0; c < kCatColumns; ++c) heading.cells << QString();
      heading.cells[kCatNumber] = QStringLiteral("財產類型：");
      heading.cells[kCatName] = a.type;
      rows.push_back(heading);
    }
    previous = a.type;
    CatalogueRow row;
    for (int c = 0; c < kCatColumns; ++c) row.cells << QString();
    QStringList& c = row.cells;
    c[kCatNumber] = a.number;
    c[kCatName] = a.name;
    c[kCatLocation] = a.location;
    c[kCatQuantity] = ::text::numberText(a.quantity);
    c[kCatUnit] = a.unit;
    c[kCatAcquired] = LongToDateStr(a.acquired);
    c[kCatCost] = amount(a.cost);
    c[kCatImprovement] = amount(a.improvement);
    c[kCatResidual] = amount(a.residual);
    // Computed from the cells, not from the asset. With no decimals, a cost of 100.4, an
    // improvement of 50.4 and a residual of 10 show as 100, 50 and 10, and the net is 140; the raw
    // values would give 141.
    c[kCatNet] = amount(shown(c[kCatCost]) + shown(c[kCatImprovement]) - shown(c[kCatResidual]));
    c[kCatLife] = ::text::numberText(a.life);
    c[kCatNote] = a.note;
    // The highest 項次 is the latest line, and rowid settles a tie. For an asset without history the
    // latest and accumulated cells stay empty.
    const db::Recordset latest = acct.query(
        QStringLiteral("SELECT 折舊金額, 累計折舊 FROM 固定資產明細 WHERE 編號 = ? ORDER BY 項次 DESC, rowid DESC LIMIT 1"),
        {a.number});
    if (!latest.isEmpty()) {
      c[kCatLatest] = amount(NzNum(latest.value(0, 0)));
      c[kCatAccumulated] = amount(NzNum(latest.value(0, 1)));
    }
    // Book value is cost less accumulated depreciation; improvement and residual do not enter it.
    // This must follow the history lookup, which fills the accumulated cell.
    c[kCatBook] = amount(shown(c[kCatCost]) - shown(c[kCatAccumulated]));
    rows.push_back(row);
  }
  CatalogueRow total;
  total.kind = CatalogueRow::Kind::Total;
  for (int c = 0; c < kCatColumns; ++c) total.cells << QString();
  total.cells[kCatNumber] = QStringLiteral("//總計//");
  // Quantity and life are left out of the totals. The total row joins rows after this loop, so it
  // cannot be added to itself.
  for (int col : {kCatCost, kCatImprovement, kCatResidual, kCatNet, kCatLatest, kCatAccumulated, kCatBook}) {
    double sum = 0;
    for (const CatalogueRow& row : rows) sum += shown(row.cells[col]);
    total.cells[col] = amount(sum);
  }
  rows.push_back(total);
  return rows;
}

// The row kind is not consulted here: headings and the total go through the same text boxes as the
// assets.
report::Report CatalogueReport(const std::vector<CatalogueRow>& rows, const QString& type) {
  using print::reports::addLabels;
  using print::reports::designFont;
  using report::Align;
  const report::FontSpec big = designFont("標楷體", 15.75), f10 = designFont("新細明體", 10),
                         b10 = designFont("新細明體", 10, true);
  report::Report r = print::reports::marginedReport(QStringLiteral("RptAccFACa"), 15600);
  r.PaperSize = report::Paper::A4;
  r.Orientation = QPageLayout::Landscape;
  report::Section& head = r.pageHeader();
  head.Height = 1200;
  addLabels(head, {{"Label1", session().gCompanyName, big, 60, 60, 5000, 345},
                   {"Label2", QStringLiteral("財   產   目   錄"), big, 5400, 60, 4000, 345, Align::Center},
                   {"Label3", QStringLiteral("列印日期："), f10, 11400, 135, 1000, 240},
                   {"lab5", print::reports::printedToday(), f10, 12400, 135, 1300, 240},
                   {"Label6", QStringLiteral("財產類型："), f10, 60, 500, 1000, 240},
                   {"Lab1", type.isEmpty() ? QStringLiteral("全部") : type, f10, 1060, 500, 4000, 240}});
  report::placePageLine(r, head, {.captionName = QStringLiteral("Label4"), .numbersName = QStringLiteral("Label5"),
                                .left = 13900, .top = 135, .height = 240, .captionFont = f10, .numbersFont = f10,
                                .numbers = QStringLiteral("%p")});
  // Columns 1 .. 15 of the grid: captions and widths in twips.
  struct Column {
    const char* caption;
    int width;
    Align align;
  };
  const std::vector<Column> columns{{"財產編號", 1100, Align::Left},   {"財產名稱", 1900, Align::Left},
                                    {"所在位置", 1000, Align::Left},   {"數量", 600, Align::Right},
                                    {"單位", 500, Align::Center},      {"取得日期", 1000, Align::Left},
                                    {"取得原價", 1100, Align::Right},  {"改良金額", 1000, Align::Right},
                                    {"預留殘值", 1000, Align::Right},  {"原價-殘值", 1100, Align::Right},
                                    {"耐用年限", 700, Align::Right},   {"本期折舊", 1000, Align::Right},
                                    {"累計折舊", 1100, Align::Right},  {"未折舊金額", 1100, Align::Right},
                                    {"備註", 1200, Align::Left}};
  report::Section& detail = r.detail();
  detail.Height = 300;
  // Running left edge in twips. The first column starts at 60, the second at 60 + 1100 = 1160, and
  // after the last one x is 15460, within the report width of 15600.
  int x = 60;
  int i = 0;
  std::vector<print::reports::ReportLabel> captions;
  static const char* const names[] = {"C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08",
                                      "C09", "C10", "C11", "C12", "C13", "C14", "C15"};
  // names is indexed in step with columns, so it needs at least as many entries.
  for (const Column& col : columns) {
    captions.push_back({names[i], QString::fromUtf8(col.caption), b10, x, 900, col.width, 240, col.align});
    // The field name is padded to two digits: the first column is bound to P01, the tenth to P10.
    detail.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')), x, 30,
                      col.width, 240, f10, col.align);
    x += col.width;
    ++i;
  }
  addLabels(head, captions);
  head.addLine(QStringLiteral("Shape1"), 0, 1170, x, 0);
  r.pageFooter().Height = 225;
  std::vector<QStringList> data;
  // Dropping the unused cell 0 puts kCatNumber first, in line with the first text box.
  for (const CatalogueRow& row : rows) data.push_back(row.cells.mid(1));
  r.setDataSource(print::reports::printFieldTable(data, 15));
  return r;
}

}  // namespace ganu::assets
