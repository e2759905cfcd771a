/*
 * Prints flow cards for the selected lines of a receipt grid, two cards side by side. FlowCardRows
 * walks the grid, takes the number of cards from CountFlowCards and a note from
 * LookupWorkOrderNote, and packs each pair of cards into one record. flowCardReport builds the
 * matching layout, whose left card reads P01 to P05 and whose right card reads P06 to P10. The two
 * share no type, so the field names and their sequence must be changed in both together.
 */
#include "ganu/purchase/outsourcing/FlowCards.h"

#include <cmath>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

using receiptcol::kDeliveredUnit;
constexpr int kRemark = receiptcol::kNote;
constexpr int kSelection = receiptcol::kRecord;  // the print options mark the cards to print there
const QString kCardSection = QStringLiteral("Section1");

report::FontSpec font(const char* name, double size) { return {QString::fromUtf8(name), size}; }

// One card of the row, `dx` twips right of the left one, its values from the fields `first` to `first` + 4.
void addCard(report::Section& section, int dx, int first, const QString& companyName) {
  // Pads the number to two digits as FlowCardRows names its columns: first = 6 and i = 4 give P10.
  const auto field = [first](int i) { return QStringLiteral("P%1").arg(first + i, 2, 10, QLatin1Char('0')); };
  // Both cards lie in one section, so the prefix keeps their item names apart.
  const QString side = dx == 0 ? QStringLiteral("L") : QStringLiteral("R");
  const report::FontSpec caption = font("標楷體", 15.75);
  const report::FontSpec value = font("新細明體", 14.25);
  section.addShape(side + QStringLiteral("Frame"), 30 + dx, 525, 4935, 3825);
  section.addLabel(side + QStringLiteral("Title"), companyName, 45 + dx, 60, 4920, 375, font("標楷體", 18),
                   report::Align::Center);
  section.addLine(side + QStringLiteral("Split"), 1545 + dx, 525, 0, 3825);
  int i = 0;
  for (int y : {1065, 1620, 2190, 3255, 3810}) section.addLine(side + QStringLiteral("Row%1").arg(++i), 30 + dx, y, 4935, 0);
  // One entry for each captioned row of the card. An entry with field -1 gets its caption but no
  // text box, leaving room to write.
  const struct {
    const char* caption;
    int left, top;
    int valueTop, valueHeight;
    int field;  // -1: written by hand
    report::FontSpec font;
  } rows[] = {{"客戶名稱", 60, 615, 630, 345, 0, caption},      {"客戶工令", 60, 1155, 1170, 345, 1, value},
              {"生產工令", 75, 1710, 0, 0, -1, value},          {"規   格", 90, 2280, 2280, 870, 2, value},
              {"色   系", 90, 3345, 3390, 315, 3, value},        {"重   量", 75, 3900, 0, 0, -1, value}};
  i = 0;
  for (const auto& r : rows) {
    ++i;
    section.addLabel(side + QStringLiteral("Cap%1").arg(i), QString::fromUtf8(r.caption), r.left + dx, r.top, 1365, 375,
                     caption, report::Align::Center);
    if (r.field >= 0)
      section.addTextBox(side + QStringLiteral("Val%1").arg(i), field(r.field), 1590 + dx, r.valueTop, 3300,
                         r.valueHeight, r.font, report::Align::Center);
  }
  section.addLabel(side + QStringLiteral("Kg"), QStringLiteral("KG"), 4395 + dx, 3900, 480, 375, caption,
                   report::Align::Right);
  section.addTextBox(side + QStringLiteral("Number"), field(4), 3705 + dx, 4395, 1230, 225, font("新細明體", 12),
                     report::Align::Right);
}

}  // namespace

int CountFlowCards(const QString& text) {
  // A count of zero still gives one card. "3" gives 3, while "3.2" gives 3 + 2 = 5, the numbers on
  // both sides of the point being added.
  const double whole = text::readNumber(text);
  if (whole == 0) return 1;
  if (!text.contains(QLatin1Char('.'))) return int(std::lround(whole));
  const QStringList parts = text.split(QLatin1Char('.'));
  return int(std::lround(text::readNumber(parts.value(0)) + text::readNumber(parts.value(1))));
}

QString LookupWorkOrderNote(const QString& code, const QString& specification, const QString& process,
                            double quantity, const QString& receiptNo) {
  // IFNULL lets an empty grid cell match a NULL 規格 or 加工種類. The quantity must be equal too, so a
  // line with another quantity finds no note.
  const db::Recordset rows = openConnection(&Session::gConnAddDoc)
                                 .query(QStringLiteral("SELECT 單號1, 明細備註 FROM 託工單明細 WHERE 品號 = ? AND "
                                                       "IFNULL(規格, '') = ? AND IFNULL(加工種類, '') = ? AND 數量 = ? "
                                                       "ORDER BY 編號, 項次"),
                                        {code, specification, process, quantity});
  QString note;
  // There is no early exit: when several lines match, the last by 編號 and 項次 gives the note. 單號1
  // needs only to contain the receipt number, and an empty receipt number matches nothing.
  for (const auto& r : rows.rows())
    if (!receiptNo.isEmpty() && text::codeKey(NzStr(r[0])).contains(text::codeKey(receiptNo))) note = NzStr(r[1]);
  return note;
}

report::Table FlowCardRows(const grid::FlexGrid& lines, const QString& receiptNo) {
  QStringList columns{QStringLiteral("SNu")};
  for (int i = 1; i <= 10; ++i) columns << QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
  report::Table table(columns, {});
  int number = 0;
  // Starts below the caption row and stops before the grid's last row, which is never printed.
  for (int row = 1; row <= lines.Rows() - 2; ++row) {
    if (lines.TextMatrix(row, kSelection).isEmpty()) continue;
    const QString count = lines.TextMatrix(row, kDeliveredUnit);
    const int cards = CountFlowCards(count);
    const QString note =
        LookupWorkOrderNote(lines.TextMatrix(row, linecol::kCode), lines.TextMatrix(row, linecol::kSpec),
                            lines.TextMatrix(row, linecol::kProcess), lines.ValueMatrix(row, linecol::kQuantity),
                            receiptNo);
    // The sequence fixes the fields: remark, note, specification and name become P01 to P04 on the
    // left and P06 to P09 on the right.
    const QList<QVariant> card = {lines.TextMatrix(row, kRemark), note, lines.TextMatrix(row, linecol::kSpec),
                                  lines.TextMatrix(row, linecol::kName)};
    // Each pass makes one record of two cards. A count of "3" gives "1 / 3" with "2 / 3", then "3
    // / 3" with an empty right half. The text after the slash is the count as typed, so "3.2"
    // prints "1 / 3.2" up to "5 / 3.2".
    for (int k = 0; k < cards; k += 2) {
      std::vector<QVariant> record{++number};
      for (const QVariant& v : card) record.push_back(v);
      record.push_back(QString(QString::number(k + 1) + QStringLiteral(" / ") + count));
      const bool right = k + 1 < cards;
      // An odd last card still fills the right-hand fields with empty strings, so each record
      // keeps its 11 values for the 11 columns.
      for (const QVariant& v : card) record.push_back(right ? v : QString());
      record.push_back(right ? QString(QString::number(k + 2) + QStringLiteral(" / ") + count) : QString());
      table.rows.push_back(std::move(record));
    }
  }
  return table;
}

report::Report flowCardReport(const QString& companyName, int rowHeight) {
  report::Report r;
  r.Name = QStringLiteral("RptDEiS");
  r.Title = QStringLiteral("流程卡");
  r.ReportWidth = 11100;
  r.TopMargin = 0;
  r.LeftMargin = 0;
  r.BottomMargin = 0;
  report::Section& cards = r.section(kCardSection);
  // The lowest item of a card, its number box, ends at 4395 + 225 = 4620 twips, so a smaller
  // rowHeight would not hold the whole card.
  cards.Height = rowHeight;
  cards.KeepTogether = true;
  addCard(cards, 0, 1, companyName);
  // The right card's frame ends at 5820 + 30 + 4935 = 10785 twips, within the report width of
  // 11100. Its frame and captions belong to the layout and appear even when its fields are empty.
  addCard(cards, 5820, 6, companyName);
  return r;
}

}  // namespace ganu::purchase::outsourcing
