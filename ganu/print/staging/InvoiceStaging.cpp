/*
 * Copies the chosen invoices and their lines into the scratch tables 發票單 and 發票單明細, in the texts
 * the two invoice forms print. stageInvoicePrint selects the invoices and has copyOf build each
 * copy in memory; only then does one save run empty both tables and write the copies. The computer
 * form gets further header columns: the date in parts, a tax mark and the numerals of the total.
 * One prepared line query serves all the invoices, so copyOf binds it anew and resets it each
 * time.
 */
#include <QTime>
#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "ganu/print/options/PrintOptions.h"
#include "ganu/print/staging/PrintTables.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu::print::staging {

namespace {

// Paired by index with the entries of totalNumerals, highest position first. Both must keep the
// same length and order, or a numeral lands under the wrong position.
const QStringList& numeralColumns() {
  static const QStringList columns{QStringLiteral("仟萬"), QStringLiteral("佰萬"), QStringLiteral("拾萬"),
                                   QStringLiteral("萬"),   QStringLiteral("仟"),   QStringLiteral("佰"),
                                   QStringLiteral("拾"),   QStringLiteral("元")};
  return columns;
}

// The tax-kind mark column: 應 for taxable, 零 for zero-rated, 免 for anything else.
QString taxMarkColumn(const QString& taxKind) {
  if (taxKind == QStringLiteral("應稅")) return QStringLiteral("應");
  if (taxKind == QStringLiteral("零稅率")) return QStringLiteral("零");
  return QStringLiteral("免");
}

// A stored time as the form prints it ("HH:MM"); a text that is no time stays as it is.
QString timeText(const QVariant& stored) {
  const QString text = textOf(stored).trimmed();
  // The first format that fits the whole text wins: "9:05:00" and "9:05" fit the first two, "9:5"
  // only the last, and each gives "09:05". Seconds are cut off, not rounded.
  for (const char* format : {"H:mm:ss", "H:mm", "H:m"}) {
    const QTime time = QTime::fromString(text, QString::fromLatin1(format));
    if (time.isValid()) return time.toString(QStringLiteral("HH:mm"));
  }
  return text;
}

// A null quantity gives an empty text and does not pass through the number conversion.
QString quantityText(const QVariant& stored) {
  return stored.isNull() ? QString() : text::numberText(text::readNumber(stored));
}

// One invoice as its print copy: the header's columns by name, and its lines.
struct InvoiceCopy {
  NamedValues header;
  std::vector<NamedValues> lines;
};

// Document lines and filler rows are both built here, so that they name the same eight columns; a
// filler passes a null for what it leaves blank.
NamedValues lineCopy(const QVariant& number, const QVariant& product, const QVariant& name, const QVariant& quantity,
                     const QVariant& unit, const QVariant& price, const QVariant& amount, const QVariant& lineNo) {
  return {{QStringLiteral("編號"), number}, {QStringLiteral("品號"), product}, {QStringLiteral("品名"), name},
          {QStringLiteral("數量"), quantity}, {QStringLiteral("單位"), unit},   {QStringLiteral("單價"), price},
          {QStringLiteral("金額"), amount}, {QStringLiteral("項次"), lineNo}};
}

InvoiceCopy copyOf(const db::Recordset& invoices, int row, const QStringList& copyColumns, bool computerForm,
                   db::Statement& lines, int linesPerInvoice) {
  InvoiceCopy copy;
  QDate date;
  // The number is taken by position from a SELECT *, so 編號 has to stay the first column of the
  // invoice table.
  const QString number = textOf(invoices.value(row, 0));
  for (int c = 0; c < invoices.columnCount(); ++c) {
    const QString name = invoices.columnNames()[c];
    // The invoice table may have columns its print copy lacks. They are dropped here, because the
    // header is inserted by column name.
    if (!text::holdsCode(copyColumns, name)) continue;
    const QVariant& value = invoices.value(row, c);
    // The date is stored as a number. Its text goes to the copy with hyphens for slashes, and the
    // QDate is kept for the 年, 月 and 日 columns of the computer form.
    if (name == QStringLiteral("日期")) {
      const qint32 dateNumber = text::clampToInt<qint32>(text::readNumber(value));
      copy.header.emplace_back(name, LongToDateStr(dateNumber).replace(u'/', u'-'));
      date = LongToDate(dateNumber);
    } else if (name == QStringLiteral("時間")) {
      copy.header.emplace_back(name, timeText(value));
    } else if (computerForm && name == QStringLiteral("簽帳卡")) {
      copy.header.emplace_back(name, QStringLiteral("簽帳卡:") + textOf(value));
    } else {
      copy.header.emplace_back(name, value);
    }
  }
  if (computerForm) {
    // The date is still invalid when 日期 is not among the copied columns or its number gives no
    // date; the parts are then taken from the date of number 0.
    if (!date.isValid()) date = LongToDate(0);
    copy.header.emplace_back(QStringLiteral("年"), text::rocYear(date));
    copy.header.emplace_back(QStringLiteral("月"), date.toString(QStringLiteral("MM")));
    copy.header.emplace_back(QStringLiteral("日"), date.toString(QStringLiteral("dd")));
    // The tax kind is read from the invoice itself, so it need not be a column of the copy.
    // Without a 稅別 column the text is empty and the mark goes to 免.
    const int taxColumn = invoices.columnIndex(QStringLiteral("稅別"));
    copy.header.emplace_back(taxMarkColumn(taxColumn < 0 ? QString() : textOf(invoices.value(row, taxColumn))),
                             QStringLiteral("v"));
    const QStringList numerals = totalNumerals(text::readNumber(invoices.value(row, QStringLiteral("總計"))));
    for (int i = 0; i < numeralColumns().size(); ++i) copy.header.emplace_back(numeralColumns()[i], numerals[i]);
  }

  lines.bind(1, number);
  int copied = 0;
  while (lines.step()) {
    // Positions 0 to 7 follow the column order of the SELECT in stageInvoicePrint; a change there
    // must be made here too.
    const QString quantity = quantityText(lines.value(3));
    copy.lines.push_back(lineCopy(lines.value(0), lines.value(1), lines.value(2),
                                  computerForm ? quantity : QStringLiteral("X ") + quantity, lines.value(4),
                                  lines.value(5), lines.value(6), lines.value(7)));
    ++copied;
  }
  // Ends this invoice's read, so that the next call can bind another number to the shared
  // statement.
  lines.reset();
  // Filler rows up to the lines of one form: only the number and the line number after the last line.
  for (int n = copied; n < linesPerInvoice; ++n)
    copy.lines.push_back(
        lineCopy(number, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), copied + 1));
  return copy;
}

void writeCopy(SaveRun& run, const InvoiceCopy& copy) {
  insertRow(run, QStringLiteral("發票單"), copy.header);
  for (const NamedValues& line : copy.lines) insertRow(run, QStringLiteral("發票單明細"), line);
}

}  // namespace

// Works on the digits as text: 1234.5 is rounded to 1235 and padded to 00001235, which gives 0, 0,
// 0, 0, 1, 2, 3, 5 as numerals. The last seven characters become one entry each and what precedes
// them the first, so 123456789 starts with 12. The cut needs one character per digit from
// ToChineseFinancialDigits. The sign of a negative total is dropped.
QStringList totalNumerals(double total) {
  const qint64 whole = text::clampToInt<qint64>(text::roundHalfAway(std::fabs(total)));
  const QString numerals = ToChineseFinancialDigits(QString::number(whole).rightJustified(8, u'0'));
  QStringList positions{numerals.left(numerals.size() - 7)};
  for (qsizetype i = numerals.size() - 7; i < numerals.size(); ++i) positions << numerals.mid(i, 1);
  return positions;
}

int stageInvoicePrint(const InvoiceOptions& options) {
  const QString linesKey = options.computerForm ? QStringLiteral("Prt882") : QStringLiteral("Prt881");
  // Each form has its own setting for the lines per invoice, 10 when absent. It is a minimum: a
  // longer invoice keeps its further lines, and zero or less adds no filler rows.
  const int linesPerInvoice = text::clampToInt<qint16>(
      text::readNumber(platform::GetSetting(kPrintSection, linesKey, QStringLiteral("10"))));

  db::Connection& stmt = openConnection(&Session::gConnStmt);
  const db::Recordset invoices =
      options.range ? stmt.query(QStringLiteral("SELECT * FROM 發票單 WHERE 編號 BETWEEN ? AND ? ORDER BY 編號"),
                                 {options.from, options.to})
                    : stmt.query(QStringLiteral("SELECT * FROM 發票單 WHERE 編號 = ?"), {options.shownNumber});
  db::Statement lines = stmt.prepare(QStringLiteral(
      "SELECT 編號, 品號, 品名, 數量, 單位, 單價, 金額, 項次 FROM 發票單明細 WHERE 編號 = ? ORDER BY 項次"));
  const QStringList copyColumns = openConnection(&Session::gConnTemp).columns(QStringLiteral("發票單"));
  // The copies are complete before the save run starts, so an error while reading leaves the
  // earlier rows in place.
  std::vector<InvoiceCopy> copies;
  for (int i = 0; i < invoices.rowCount(); ++i)
    copies.push_back(copyOf(invoices, i, copyColumns, options.computerForm, lines, linesPerInvoice));

  // Both copies are emptied: line copies of an invoice staged before must not stay beside its new ones.
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM 發票單"));
    run.execute(QStringLiteral("DELETE FROM 發票單明細"));
    for (const InvoiceCopy& copy : copies) writeCopy(run, copy);
  });

  const int count = invoices.rowCount();
  informStaged(QStringLiteral("發票資料整理完成，共 "), count, QStringLiteral("發票資料整理"));
  return count;
}

}  // namespace ganu::print::staging
