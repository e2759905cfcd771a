/*
 * Reads one stored transfer, turns its values into display texts and prints them as a
 * single-record form with captions beside the values. transferPrintRow yields a table of one row
 * whose column names serve twice in buildTransferReport, as captions and as the fields the text
 * boxes are bound to. printTransfer runs the two in turn and stops early when the number is
 * unknown. The column list, the formatting by index and the table of places all count the same
 * fourteen fields in the same order.
 */
#include "ganu/finance/banks/RptFBEx.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/finance/banks/Transfer.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"

namespace ganu::finance::banks {

namespace {

// The position in this list is the index used by transferPrinted and by kTransferPlaces. Inserting
// or moving a column means changing both of them and kTransferFields as well.
const char* const kTransferColumns[] = {"編號", "日期", "收付", "金額", "餘額", "匯費", "轉出帳號",
                                "轉出銀行", "轉入帳號", "轉入銀行", "入帳", "傳票", "摘要", "備註"};
constexpr int kTransferFields = 14;

// Formats by column position: 1 is the date, 3 to 5 are the amount, balance and fee, 10 is the
// entered mark and 11 the voucher mark. The other columns print as their plain text, with Null
// passing through NzStr.
QVariant transferPrinted(int index, const QVariant& value) {
  switch (index) {
    case 1:
      return records::cardDateText(value);
    case 3:
    case 4:
    case 5:
      // The configured price format supplies the digits after the grouping part: a gPriceFmt of
      // "0.00" gives "#,##0.00", so 1234.5 prints as 1,234.50.
      return grid::formatNumber(NzNum(value), QStringLiteral("#,##") + session().gPriceFmt);
    case 10:
      return NzNum(value) != 0 ? QStringLiteral("是") : QStringLiteral("否");
    case 11:
      return NzNum(value) != 0 ? QStringLiteral("自動拋轉傳票") : QStringLiteral("否");
    default:
      return NzStr(value);
  }
}

// Where a caption and its value stand: the row's top, the caption's left, the value's left and width.
struct TransferPlace {
  int top, captionLeft, valueLeft, valueWidth;
};
// Entries run left, right, left, right down the form, in column order: index 0 (編號) is top left,
// index 1 (日期) top right, index 2 (收付) left in the second line.
const TransferPlace kTransferPlaces[kTransferFields] = {
    {45, 90, 1290, 3675},    {45, 5115, 6315, 2400},    {405, 90, 1290, 2430},   {405, 5115, 6315, 2400},
    {765, 90, 1290, 2430},   {765, 5115, 6315, 2400},   {1140, 105, 1305, 3585}, {1140, 5130, 6330, 3735},
    {1500, 105, 1305, 3555}, {1500, 5130, 6330, 3705},  {1860, 120, 1320, 2430}, {1860, 5145, 6345, 2400},
    {2250, 120, 1320, 2430}, {2250, 5145, 6345, 3720},
};

}  // namespace

std::optional<report::Table> transferPrintRow(const QString& number) {
  QStringList selected;
  for (const char* column : kTransferColumns) selected << QString::fromUtf8(column);
  // The column names are constants joined into the statement, while the number is passed as a
  // bound value and needs no quoting.
  const db::Recordset r = openConnection(&Session::gConnStmt)
                              .query(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM ") + kTransfers + QStringLiteral(" WHERE 編號 = ? LIMIT 1"),
                                     {number});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  table.columns = selected;
  std::vector<QVariant> row;
  // Values are fetched by position, which matches because the SELECT was built from the same list.
  for (int i = 0; i < kTransferFields; ++i) row.push_back(transferPrinted(i, r.value(0, i)));
  table.rows.push_back(std::move(row));
  return table;
}

report::Report buildTransferReport(const report::Table& row, int printMode) {
  const Session& s = session();
  report::Report r;
  r.Name = QStringLiteral("RptFBEx");
  r.ReportWidth = 10275;
  r.PaperSize = printMode > 1 ? report::Paper::A4 : report::Paper::HalfLetter;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;

  report::Section& header = r.reportHeader();
  header.Height = 690;
  header.addLabel(QStringLiteral("Label1"), s.gCompanyName, 0, 135, 4110, 330, {QStringLiteral("標楷體"), 15.75, true});
  header.addLabel(QStringLiteral("Label2"), QStringLiteral("轉帳交易報表"), 4200, 150, 2520, 330,
                  {QStringLiteral("標楷體"), 14.25, true}, report::Align::Center);
  header.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7650, 210, 1365, 270,
                  {QStringLiteral("標楷體"), 12, true});
  header.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), 8880, 210, 1290, 270,
                  {QStringLiteral("新細明體"), 12});
  header.addLine(QStringLiteral("Shape1"), 0, 525, 10185, 0);
  header.addLine(QStringLiteral("Shape2"), 0, 570, 10185, 0);

  report::Section& detail = r.detail();
  detail.Height = 2595;
  const report::FontSpec caption{QStringLiteral("新細明體"), 12, true};
  const report::FontSpec value{QStringLiteral("新細明體"), 12};
  // Counting from 1 gives the control names. Label1 to Label4 are taken by the header, so the
  // captions become Label5 (i = 1) to Label18 (i = 14).
  for (int i = 1; i <= kTransferFields; ++i) {
    const TransferPlace& p = kTransferPlaces[i - 1];
    // The name is taken from the table passed in, so caption and bound field agree with the data
    // source set below. A table with fewer columns gives an empty name here.
    const QString column = row.columns.value(i - 1);
    detail.addLabel(QStringLiteral("Label%1").arg(i + 4), column + QStringLiteral(" :"), p.captionLeft, p.top, 1155, 240,
                    caption);
    report::Control& text =
        detail.addTextBox(QStringLiteral("Text%1").arg(i), column, p.valueLeft, p.top, p.valueWidth, 240, value);
    text.CanGrow = i == kTransferFields;  // the note grows with its text
  }
  r.reportFooter().Height = 120;
  report::fitLabelsToText(r);
  r.setDataSource(row);
  return r;
}

bool printTransfer(const QString& number, QWidget* parent) {
  const std::optional<report::Table> row = transferPrintRow(number);
  // Leaves before a report is built, so an unknown number opens no output.
  if (!row) return false;
  report::Report transfer = buildTransferReport(*row, session().gPrintMode);
  records::outputReport(transfer, QStringLiteral("轉帳交易 列印"), parent);
  return true;
}

}  // namespace ganu::finance::banks
