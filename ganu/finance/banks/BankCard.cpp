/*
 * Reads one bank account from the master file, turns its values into display text and lays them
 * out as a printed card. printBankCard drives the rest: bankCardRow gives a one-row table whose
 * column names are the captions, buildBankCard places those captions and binds the table, and the
 * result goes to the shared record output. The position of a column in kCard ties the steps
 * together, since formatting and layout both go by index.
 */
#include "ganu/finance/banks/BankCard.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"

namespace ganu::finance::banks {

namespace {

struct CardColumn {
  const char* column;
  const char* caption;
};
// The order matters: printed() formats by position and the layout fills left, then right, in the
// same order. An entry added or moved shifts the indexes there, the 18 of both loops and the place
// of the note.
const CardColumn kCard[] = {{"編號", "銀行編號"}, {"銀行代號", "銀行代號"}, {"銀行名稱", "銀行名稱"},
                            {"銀行地址", "銀行地址"}, {"銀行電話", "銀行電話"}, {"連絡人", "連絡人"},
                            {"帳號", "帳號"},       {"種類", "種類"},       {"票貼額度", "票貼額度"},
                            {"貸款額度", "貸款額度"}, {"已貸金額", "已貸金額"}, {"餘額", "餘額"},
                            {"傳票號碼", "傳票號碼"}, {"傳票名稱", "傳票名稱"}, {"開戶日期", "建檔日期"},
                            {"備註", "備註"},       {"內部用", "內部用"},   {"停用", "停用"}};

// Positions 8 to 11 are money amounts, 14 is a date, and 16 and 17 are flags that print 是 for any
// number but zero; the rest prints as text.
QVariant printed(int index, const QVariant& value) {
  if (index >= 8 && index <= 11) return grid::formatNumber(NzNum(value), QStringLiteral("#,##") + session().gPriceFmt);
  if (index == 14) return records::cardDateText(value);
  if (index >= 16) return NzNum(value) != 0 ? QStringLiteral("是") : QStringLiteral("否");
  return NzStr(value);
}

}  // namespace

std::optional<report::Table> bankCardRow(const QString& number) {
  QStringList selected;
  for (const CardColumn& c : kCard) selected << QString::fromUtf8(c.column);
  const db::Recordset r = openConnection(&Session::gConnMaster)
                              .query(QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) +
                                         QStringLiteral(" FROM 往來銀行 WHERE 編號 = ? LIMIT 1"),
                                     {number});
  if (r.isEmpty()) return std::nullopt;
  report::Table table;
  std::vector<QVariant> row;
  for (int i = 0; i < 18; ++i) {
    table.columns << QString::fromUtf8(kCard[i].caption);
    row.push_back(printed(i, r.value(0, i)));
  }
  table.rows.push_back(std::move(row));
  return table;
}

report::Report buildBankCard(const report::Table& row, int printMode) {
  const bool a4 = printMode > 1;
  const int width = a4 ? 10470 : 10380;
  report::Report r;
  r.Name = a4 ? QStringLiteral("RptBankTr") : QStringLiteral("RptBankTr2");
  r.ReportWidth = width;
  records::setCardPaper(r, a4);

  report::Section& header = r.reportHeader();
  header.Height = 780;
  header.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 3600, 420, {QStringLiteral("標楷體"), 18, true});
  report::Control& title = header.addLabel(QStringLiteral("Label2"), QStringLiteral("往來銀行基本報表"), 3600,
                                           60, width - 7200, 360, {QStringLiteral("標楷體"), 15.75, true});
  title.Alignment = report::Align::Center;
  header.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), width - 2880, 120, 1380, 330,
                  {QStringLiteral("標楷體"), 12.75, true});
  header.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), width - 1440, 120, 1440, 330,
                  {QStringLiteral("Times New Roman"), 12});
  header.addLine(QStringLiteral("Line1"), 0, header.Height - 90, width, 0);
  header.addLine(QStringLiteral("Line2"), 0, header.Height - 30, width, 0);

  // Nine rows of two caption and value pairs: item 2r - 1 on the left of row r, item 2r on its right.
  report::Section& detail = r.detail();
  const int line = 390;
  const int half = width / 2;
  const report::FontSpec font{QStringLiteral("新細明體"), 12};
  // Counts from 1 while kCard counts from 0: i = 16 shows position 15, in the right column at x =
  // half and y = 7 * 390 + 60 = 2790.
  for (int i = 1; i <= 18; ++i) {
    const int column = (i - 1) % 2;
    const int y = ((i - 1) / 2) * line + 60;
    const int x = column * half;
    // The header has used Label1 to Label4, so the captions run from Label5 to Label22.
    detail.addLabel(QStringLiteral("Label%1").arg(i + 4), row.columns.value(i - 1) + QStringLiteral(" :"), x, y, 1500, 300, font);
    // The box starts 1560 into its half and leaves 120 free at the end: on A4 half is 5235 and the
    // box 3555 wide.
    report::Control& value =
        detail.addTextBox(QStringLiteral("Text%1").arg(i), row.columns.value(i - 1), x + 1560, y, half - 1680, 300, font);
    value.CanGrow = i == 16;  // the note
  }
  detail.Height = 9 * line + 120;
  r.setDataSource(row);
  return r;
}

bool printBankCard(const QString& number, QWidget* parent) {
  const std::optional<report::Table> row = bankCardRow(number);
  if (!row) return false;
  report::Report card = buildBankCard(*row, session().gPrintMode);
  records::outputReport(card, QStringLiteral("往來銀行 列印"), parent);
  return true;
}

}  // namespace ganu::finance::banks
