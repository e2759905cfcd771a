/*
 * Reads the lines of a stored statement, builds one invoice record from the lines chosen, and
 * writes that invoice together with its number on those lines. Building (StatementInvoice with its
 * helpers) writes nothing; IssueStatementInvoice does the writing inside one save run. The
 * record's sourceNo carries the statement number from the building step to the writing step, where
 * it selects the lines to stamp. Because time passes between showing the lines and issuing, the
 * run reads the line stamps again before its first write.
 */
#include "ganu/finance/statements/StatementInvoicing.h"

#include <cmath>

#include "ganu/core/DocTables.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/CodeKey.h"

namespace ganu::finance::statements {

namespace {

// Whole units, halves away from zero, of an amount as shown with two decimals (so that 15.05 held as 15.0499...
// still rounds up).
double wholeUnits(double value) {
  // Rounding to cents first absorbs the binary error: 2.5 held as 2.4999999 becomes 250 cents,
  // then 3, where a single rounding would give 2. A true 2.496 also counts as 2.50 and gives 3,
  // and -2.5 gives -3.
  const double cents = std::round(value * 100.0);
  return std::round(cents / 100.0);
}

// U+3000 is a different character from the ordinary space, so codes and names that contain
// ordinary spaces are not divided.
const QChar kFullWidthSpace(0x3000);

}  // namespace

// The reads below go by column position, so the SELECT list and the indexes must change together.
// A null text becomes an empty string and a null number becomes 0.
std::vector<StatementInvoiceLine> ReadStatementInvoiceLines(StatementKind kind, const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnStmt)
                                 .query(QStringLiteral("SELECT 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 稅金, 結帳, 發票號碼, 明細備註 "
                                                       "FROM %1 WHERE 編號 = ? ORDER BY 項次")
                                            .arg(db::quoteId(tablesOf(kind).lines)),
                                        {number});
  std::vector<StatementInvoiceLine> lines;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto text = [&](int c) { return rows.value(i, c).isNull() ? QString() : rows.value(i, c).toString(); };
    StatementInvoiceLine l;
    l.item = rows.value(i, 0).toInt();
    l.date = qint32(rows.value(i, 1).toLongLong());
    l.docNo = text(2);
    l.itemText = text(3);
    l.quantity = rows.value(i, 4).toDouble();
    l.unit = text(5);
    l.price = rows.value(i, 6).toDouble();
    l.subtotal = rows.value(i, 7).toDouble();
    l.tax = rows.value(i, 8).toDouble();
    l.settled = rows.value(i, 9).toLongLong() != 0;
    l.invoiceNo = text(10);
    l.note = text(11);
    lines.push_back(std::move(l));
  }
  return lines;
}

// Rounding is done on the sum, not on each line: 100.4 + 100.3 = 200.7 gives sales of 201, while
// rounding line by line would give 200. At a rate of 0.05 the tax is 10.05, rounded to 10, and the
// total is 211. The tax starts from the rounded sales, so the printed figures agree with each
// other. No amounts give zeros.
documents::InvoiceAmounts StatementInvoiceAmounts(const std::vector<double>& amounts, double rate) {
  double sum = 0;
  for (double a : amounts) sum += a;
  documents::InvoiceAmounts r;
  r.sales = wholeUnits(sum);
  r.tax = wholeUnits(r.sales * rate);
  r.total = r.sales + r.tax;
  return r;
}

// A divided text is taken as it stands and no product lookup runs, whatever itemForm says. A
// full-width space at the very start still divides, leaving an empty code.
ItemProduct ProductOfItemText(const QString& itemText, int itemForm) {
  const qsizetype space = itemText.indexOf(kFullWidthSpace);
  if (space >= 0) return {itemText.left(space), itemText.mid(space + 1)};
  if (itemForm == 1) return {itemText, GetProductName(itemText)};
  if (itemForm == 2) return {GetProductNo(itemText), itemText};
  return {QString(), itemText};
}

documents::InvoiceRecord StatementInvoice(StatementKind kind, const QString& statementNumber, const QString& invoiceNumber,
                                          qint32 date, const QString& time, const std::vector<StatementInvoiceLine>& lines,
                                          double rate, int itemForm) {
  // The partner comes out of the statement number itself, so a number of eight characters or fewer
  // yields an empty code here.
  const QString partner = StatementPartner(statementNumber);
  const PartnerInfo info =
      LoadPartnerInfo(partner, kind == StatementKind::Receivable ? QStringLiteral("客戶") : QStringLiteral("廠商"));
  documents::InvoiceRecord r;
  r.number = invoiceNumber;
  r.date = date;
  r.time = time;
  r.customerCode = partner;
  r.customerName = InvoiceTitle(info);
  r.taxId = info.taxId;
  r.address = info.invoiceAddress;
  r.tax = documents::InvoiceTax::Taxable;
  std::vector<double> amounts;
  int lineNo = 1;
  for (const StatementInvoiceLine& l : lines) {
    amounts.push_back(l.subtotal);
    const ItemProduct product = ProductOfItemText(l.itemText, itemForm);
    r.lines.push_back({lineNo++, product.code, product.name, l.quantity, l.unit, l.price, l.subtotal});
  }
  const documents::InvoiceAmounts figures = StatementInvoiceAmounts(amounts, rate);
  r.sales = figures.sales;
  r.taxAmount = figures.tax;
  r.total = figures.total;
  // This pair links the invoice to its statement. IssueStatementInvoice uses sourceNo as the 編號
  // when it reads and stamps the lines.
  r.sourceKind = tablesOf(kind).header;
  r.sourceNo = statementNumber;
  return r;
}

namespace {

// The invoiced lines of a statement in the line table `table` (named as the connection reaches it).
QString storedInvoicesQuery(const QString& table) {
  // The coalesce lets a null number fail the comparison just as an empty one does.
  return QStringLiteral("SELECT 項次, 發票號碼 FROM %1 WHERE 編號 = ? AND coalesce(發票號碼, '') <> ''").arg(table);
}

std::map<int, QString> invoicesByItem(const db::Recordset& rs) {
  std::map<int, QString> stored;
  // Should an item number occur twice, the later row wins.
  for (int i = 0; i < rs.rowCount(); ++i) stored[rs.value(i, 0).toInt()] = rs.value(i, 1).toString();
  return stored;
}

}  // namespace

// Reads outside any run, so the answer can be out of date by the time an invoice is written; the
// overload below serves that moment.
std::map<int, QString> StoredLineInvoices(StatementKind kind, const QString& number) {
  return invoicesByItem(openConnection(&Session::gConnStmt)
                            .query(storedInvoicesQuery(db::quoteId(tablesOf(kind).lines)), {number}));
}

std::map<int, QString> StoredLineInvoices(SaveRun& run, StatementKind kind, const QString& number) {
  return invoicesByItem(run.query(storedInvoicesQuery(run.table(&Session::gConnStmt, tablesOf(kind).lines)), {number}));
}

namespace {

// Each row ends with a line break. The exception text chops the last one off, while
// ReinvoiceQuestion keeps it so that its question starts on a new row.
QString namedLines(const std::vector<LineInvoice>& lines) {
  QString text;
  for (const LineInvoice& l : lines)
    text += QStringLiteral("項次 ") + QString::number(l.item) + QStringLiteral(" 發票號碼 ") + l.invoiceNo + QStringLiteral("\r\n");
  return text;
}

bool sameNumber(const QString& a, const QString& b) { return text::codesEqual(a.trimmed(), b.trimmed()); }

}  // namespace

// The base class is initialised before lines_, so the text is built while the parameter still
// holds its lines; the move comes afterwards.
StatementLinesInvoiced::StatementLinesInvoiced(std::vector<LineInvoice> lines)
    : RuntimeError(3022, QStringLiteral("下列明細已由其他使用者開立發票，未再開立：\r\n") + namedLines(lines).chopped(2)),
      lines_(std::move(lines)) {}

QString ReinvoiceQuestion(const std::vector<LineInvoice>& lines) {
  return QStringLiteral("下列明細已開立發票：\r\n") + namedLines(lines) + QStringLiteral("請問是否再次開立發票？");
}

SupplierInvoiceNotIssued::SupplierInvoiceNotIssued()
    : RuntimeError(3023, QStringLiteral("應付對帳單的發票號碼為廠商開立，請於明細的發票號碼欄輸入，不列入本公司開立的發票！")) {}

void IssueStatementInvoice(StatementKind kind, const documents::InvoiceRecord& invoice,
                           const std::vector<StatementInvoiceLine>& invoiced, bool overwrite) {
  if (kind != StatementKind::Receivable) throw SupplierInvoiceNotIssued();
  inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
    const QString lines = run.table(&Session::gConnStmt, tablesOf(kind).lines);
    // The lines as stored now: one invoiced since the invoicing showed it is not invoiced again unasked.
    const std::map<int, QString> storedNow = StoredLineInvoices(run, kind, invoice.sourceNo);
    // A line shown empty that now holds AB1 is collected, and so is one shown with AB1 that now
    // holds AB2. A line still holding AB1, or cleared since, passes.
    std::vector<LineInvoice> meanwhile;
    for (const StatementInvoiceLine& l : invoiced) {
      const auto at = storedNow.find(l.item);
      const QString stored = at == storedNow.end() ? QString() : at->second.trimmed();
      if (!stored.isEmpty() && !sameNumber(stored, l.invoiceNo)) meanwhile.push_back({l.item, stored});
    }
    if (!meanwhile.empty()) throw StatementLinesInvoiced(std::move(meanwhile));
    if (documents::StoredInvoiceSource(run, invoice.number)) {
      // Stored meanwhile by another workstation, after the question was answered: not overwritten unasked.
      if (!overwrite) throw documents::InvoiceNumberTaken(invoice.number);
      documents::RewriteInvoice(run, invoice);
      // The replaced invoice covers the lines invoiced now, no longer those it covered before.
      run.execute(QStringLiteral("UPDATE %1 SET 發票號碼 = NULL WHERE 編號 = ? AND 發票號碼 = ?").arg(lines),
                  {invoice.sourceNo, invoice.number});
    } else {
      documents::WriteInvoice(run, invoice);
    }
    // Must follow the clearing above, which would otherwise wipe the new stamps. If the replaced
    // invoice covered items 1 and 2 and now covers 2 and 3, both old stamps go first, then 2 and 3
    // are set, leaving item 1 free.
    for (const StatementInvoiceLine& l : invoiced)
      run.execute(QStringLiteral("UPDATE %1 SET 發票號碼 = ? WHERE 編號 = ? AND 項次 = ?").arg(lines),
                  {invoice.number, invoice.sourceNo, l.item});
  });
}

}  // namespace ganu::finance::statements
