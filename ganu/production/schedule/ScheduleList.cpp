/*
 * Runs one joined query for the selected lines, then completes each row with smaller queries on
 * other connections before handing it to the caller's sink. receiptNumbersLastFirst sets the order
 * in which a line's receipts are stacked, in the quantity cell as in the date cell. The lookup
 * caches live for one run of the list, so the next run reads notes and dates afresh. The fixed
 * processes and the completion factor are loaded separately from the list.
 */
#include "ganu/production/schedule/ScheduleList.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/grid/NumberFormat.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::production::schedule {

namespace {

// The sort keys of each order; 製別 descending puts the lines without a machine last.
const char* const kOrderKeys[] = {
    "h.廠商名稱, d.品名, h.日期, d.項次",
    "d.品名, h.廠商名稱, h.日期, d.項次",
    "d.製別 DESC, h.廠商名稱, d.品名, h.日期, d.項次",
    "d.製別 DESC, d.品名, h.廠商名稱, h.日期, d.項次",
    "d.製別 DESC, d.品名, d.預交日, h.廠商名稱, d.項次",
    "d.製別 DESC, d.預交日, d.品名, h.廠商名稱, d.項次",
};
// Indexed by ScheduleOptions::filterColumn, so the order must match kScheduleFilters; the bound 4
// in loadScheduleLines is this array's length.
const char* const kFilterColumns[] = {"h.廠商名稱", "d.品名", "d.規格", "h.編號"};

// A stored 交單位 with two decimals; a text that is no number stays as it is.
QString amountText(const QVariant& value) {
  if (value.isNull()) return QString();
  const std::optional<double> number = text::readWholeNumber(value.toString());
  if (!number) return value.toString();
  return grid::formatNumber(*number, QStringLiteral("0.00"));
}

// Line n of both texts belongs to the same receipt; amounts stays empty when amounts are not
// numbers.
struct ReceiptCells {
  QString quantities;
  QString amounts;
  int lines = 0;
};

// What the receipts of the marks took of this line: one quantity line (and, when amounts are numbers, one amount
// line) per receipt number, the last receipt first; a receipt whose lines do not match gives an empty line.
ReceiptCells receiptQuantities(const QString& marks, const QString& product, const QString& spec, const QString& kind,
                               const QVariant& quantity, const QString& customer, bool amountsAsNumbers) {
  ReceiptCells out;
  // Splitting an empty text yields one empty part, so without this return a line without marks
  // would query receipt "" and count one receipt line.
  if (marks.isEmpty()) return out;
  QStringList quantities, amounts;
  db::Connection& receipts = openConnection(&Session::gConnSubTrade);
  for (const QString& number : receiptNumbersLastFirst(marks)) {
    // A SUM without GROUP BY gives one row even when nothing matches, so row 0 can be read
    // unchecked. A null quantity matches nothing, since "= NULL" is not true in SQL.
    const db::Recordset sums = receipts.query(
        QStringLiteral("SELECT SUM(已交量), SUM(交單位) FROM 委入單明細 WHERE 編號 = ? AND 品號 = ? AND 規格 = ? "
                       "AND 加工種類 = ? AND 數量 = ? AND 明細備註 = ?"),
        {number, product, spec, kind, quantity, customer});
    const QVariant quantitySum = sums.value(0, 0);
    quantities << (quantitySum.isNull() ? QString() : text::numberText(NzNum(quantitySum)));
    if (amountsAsNumbers) amounts << grid::formatNumber(NzNum(sums.value(0, 1)), QStringLiteral("0.00"));
  }
  out.quantities = quantities.join(QLatin1Char('\n'));
  out.amounts = amounts.join(QLatin1Char('\n'));
  // Counted from the list, not the joined text: a single unmatched receipt joins to an empty text
  // but still counts as 1.
  out.lines = int(quantities.size());
  return out;
}

// What one list run reads once however many lines name it: a receipt's date and a product's note.
class ListLookups {
 public:
  // The dates of the receipts of the marks, the last first; a receipt that is not stored gives no line.
  QString receiptDates(const QString& marks) {
    if (marks.isEmpty()) return QString();
    QStringList dates;
    // Receipts that are not stored are skipped, so the lines of this cell cannot be paired by
    // position with those of the quantity cell.
    for (const QString& number : receiptNumbersLastFirst(marks))
      if (const std::optional<QString> date = receiptDate(number)) dates << *date;
    return dates.join(QLatin1Char('\n'));
  }
  QString productNoteFirstLine(const QString& code) {
    const auto known = notes_.constFind(code);
    if (known != notes_.constEnd()) return *known;
    const QString note = NzStr(openConnection(&Session::gConnMaster)
                                   .scalar(QStringLiteral("SELECT 備註 FROM 產品 WHERE 編號 = ?"), {code}));
    // Cuts at the first CR or LF, so "A\r\nB" gives "A" and a note that begins with a break gives
    // an empty text.
    const qsizetype cut = note.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    return notes_[code] = cut < 0 ? note : note.left(cut);
  }

 private:
  // The receipt's date as shown; nothing when the receipt is not stored.
  std::optional<QString> receiptDate(const QString& number) {
    // A missing key means not asked yet; a key holding nullopt means asked and not stored, so an
    // absent receipt is queried once per run too.
    const auto known = dates_.constFind(number);
    if (known != dates_.constEnd()) return *known;
    const db::Recordset found = openConnection(&Session::gConnSubTrade)
                                    .query(QStringLiteral("SELECT 日期 FROM 委入單 WHERE 編號 = ?"), {number});
    std::optional<QString> date;
    if (!found.isEmpty()) date = LongToDateStr(qint32(NzNum(found.value(0, 0))));
    return dates_[number] = date;
  }

  QHash<QString, std::optional<QString>> dates_;
  QHash<QString, QString> notes_;
};

}  // namespace

// "委入A1,委入分A2" becomes "A1,A2" and then the list A2, A1. Parts are neither trimmed nor dropped
// when empty, so callers test for empty marks first.
QStringList receiptNumbersLastFirst(const QString& marks) {
  QString numbers = marks;
  numbers.remove(QStringLiteral("委入")).remove(QStringLiteral("分"));
  QStringList parts = numbers.split(QLatin1Char(','));
  std::reverse(parts.begin(), parts.end());
  return parts;
}

void loadScheduleLines(const ScheduleOptions& o, const std::function<void(const ScheduleLine&)>& sink) {
  // The cells below read these columns by position, v(0) to v(18), so a column added in the middle
  // shifts them. IFNULL around 單號2 keeps lines where it is null, which a bare comparison would
  // drop.
  QString sql = QStringLiteral(
      "SELECT h.編號, h.日期, h.廠商編號, h.廠商名稱, h.單據附註, d.品號, d.品名, d.規格, d.加工種類, d.數量, d.單位, "
      "d.已交量, d.交單位, d.預交日, d.單號1, d.製別, d.明細備註, d.項次, IFNULL(d.數量, 0) - IFNULL(d.已交量, 0) "
      "FROM 託工單 AS h INNER JOIN 託工單明細 AS d ON d.編號 = h.編號 "
      "WHERE substr(IFNULL(d.單號2, ''), 1, 1) <> '出'");
  // Values must be pushed in the order their question marks enter the SQL: the factor before the
  // filter text.
  db::Params params;
  if (o.receivedOnly) sql += QStringLiteral(" AND substr(d.單號1, 1, 2) = '委入'");
  if (o.unfinishedOnly) {
    // With a quantity of 100 and a factor of 0.95, a line with 90 delivered stays and one with 96
    // drops out.
    sql += QStringLiteral(" AND IFNULL(d.已交量, 0) <= IFNULL(d.數量, 0) * ?");
    params.push_back(o.completionFactor);
  }
  if (o.filterColumn >= 0 && o.filterColumn < 4 && !o.filterText.isEmpty()) {
    // A column name cannot be bound as a parameter, so it comes from the fixed table; the user's
    // text is bound.
    sql += QStringLiteral(" AND ") + QString::fromUtf8(kFilterColumns[o.filterColumn]) +
           QStringLiteral(" LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(o.filterText));
  }
  const int order = o.order >= 0 && o.order < 6 ? o.order : 0;
  sql += QStringLiteral(" ORDER BY ") + QString::fromUtf8(kOrderKeys[order]);
  const db::Recordset rows = openConnection(&Session::gConnAddDoc).query(sql, params);

  ListLookups lookups;
  QString lastCode, customer;
  for (int r = 0; r < rows.rowCount(); ++r) {
    const auto v = [&](int c) { return rows.value(r, c); };
    const QString code = NzStr(v(2));
    // The short name is looked up again only when the code changes from the row before. The test
    // for row 0 is needed because an empty first code would equal the initial lastCode.
    if (r == 0 || code != lastCode) {
      customer = GetShortNameByCode(code, QStringLiteral("客戶"));
      if (customer.isEmpty()) customer = NzStr(v(3));
      if (customer.isEmpty()) customer = QStringLiteral("不詳");
    }
    lastCode = code;
    // A new line per row leaves the tick and the two report columns empty, as nothing below fills
    // them.
    ScheduleLine line;
    auto& c = line.cells;
    const QString marks = NzStr(v(14));
    c[kCustomer] = customer;
    c[kName] = NzStr(v(6));
    c[kSpec] = NzStr(v(7));
    c[kQuantity] = text::numberText(NzNum(v(9)));
    c[kUnit] = NzStr(v(10));
    c[kDate] = LongToDateStr(qint32(NzNum(v(1))));
    c[kDue] = LongToDateStr(qint32(NzNum(v(13))));
    c[kDelivered] = text::numberText(NzNum(v(11)));
    c[kDeliveredAmount] = amountText(v(12));
    // Needs c[kSpec] and customer set above. The quantity goes in as the stored value, not as its
    // display text, because the query compares it with the stored one.
    const ReceiptCells received = receiptQuantities(marks, NzStr(v(5)), c[kSpec], NzStr(v(8)), v(9), customer,
                                                    o.receiptAmountsAsNumbers);
    c[kReceived] = received.quantities;
    c[kReceivedAmount] = received.amounts;
    line.receiptLines = received.lines;
    c[kMachine] = NzStr(v(15));
    c[kNumber] = NzStr(v(0));
    c[kNote] = NzStr(v(16));
    // Works on a copy, as marks is still needed for the dates. The marks keep their stored order
    // here, while quantities and dates run last first.
    c[kReceiptMarks] = QString(marks).replace(QLatin1Char(','), QLatin1Char('\n'));
    c[kReceiptDates] = lookups.receiptDates(marks);
    c[kKind] = NzStr(v(8));
    c[kDocNote] = NzStr(v(4));
    c[kProductNote] = lookups.productNoteFirstLine(NzStr(v(5)));
    c[kLineNo] = text::numberText(NzNum(v(17)));
    c[kOpen] = text::numberText(NzNum(v(18)));
    sink(line);
  }
}

double sumOfCellLines(const QString& cell) {
  double sum = 0;
  for (const QString& line : cell.split(QLatin1Char('\n'))) sum += text::readNumber(line);
  return sum;
}

std::vector<Machine> loadMachines() {
  // The fixed order makes the "first" process that machineBelowOneADay reports repeatable.
  const db::Recordset rows = openConnection(&Session::gConnProd)
                                 .query(QStringLiteral("SELECT 名稱, 數量 FROM 加工項目 WHERE 固定製程 <> 0 ORDER BY rowid"));
  std::vector<Machine> machines;
  for (int r = 0; r < rows.rowCount(); ++r) machines.push_back({NzStr(rows.value(r, 0)), NzNum(rows.value(r, 1))});
  return machines;
}

double completionFactorSetting() {
  const double percent = text::readNumber(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DvrMks"), QStringLiteral("95")));
  // 95 gives 0.95, and 87.5 gives 0.875, which rounds to 0.88.
  return text::roundHalfAway(percent / 100, 2);
}

}  // namespace ganu::production::schedule
