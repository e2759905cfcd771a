/*
 * Stores invoices as one header row in 發票單 plus line rows in 發票單明細, and keeps used numbers from
 * being issued twice. A record normally gets its amounts computed first, then goes through
 * WriteInvoice, which claims a fresh number, or RewriteInvoice, which replaces an invoice of the
 * same source. Both share the header and line writers below and work inside the caller's SaveRun.
 * Deleting moves the number to 已開發票號, and the issued check reads that table together with 發票單. The
 * overloads without a run read through Session::gConnStmt for questions asked before a save.
 */
#include "ganu/documents/Invoices.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

// The reads outside a run spell these table names directly in their SQL, so a renamed table has to
// be changed there as well.
const QString kInvoices = QStringLiteral("發票單");
const QString kLines = QStringLiteral("發票單明細");
const QString kRetired = QStringLiteral("已開發票號");

// The result is spliced into SQL text, so pass only the constants above; values go in as bound
// parameters.
QString table(SaveRun& run, const QString& name) { return run.table(&Session::gConnStmt, name); }

// Stores the amounts as they stand in the record and checks nothing: computeAmounts has to run
// earlier if they are to follow the lines, and the caller has to make sure the number has no
// header row.
void insertHeader(SaveRun& run, const InvoiceRecord& r) {
  insertRow(run, table(run, kInvoices),
            {{QStringLiteral("編號"), r.number},
             {QStringLiteral("日期"), r.date},
             {QStringLiteral("時間"), r.time},
             {QStringLiteral("廠商編號"), r.customerCode},
             {QStringLiteral("廠商名稱"), r.customerName},
             {QStringLiteral("統編"), r.taxId},
             {QStringLiteral("地址"), r.address},
             {QStringLiteral("稅別"), invoiceTaxText(r.tax)},
             {QStringLiteral("銷售額"), r.sales},
             {QStringLiteral("營業稅"), r.taxAmount},
             {QStringLiteral("總計"), r.total},
             {QStringLiteral("折讓額"), r.allowance},
             {QStringLiteral("檢查碼"), r.checkCode},
             {QStringLiteral("出貨單號"), r.deliveryNo},
             {QStringLiteral("發票機台"), r.machine},
             {QStringLiteral("製單員"), r.maker},
             {QStringLiteral("交易序號"), r.serial},
             {QStringLiteral("簽帳卡"), r.card},
             {QStringLiteral("標頭"), r.heading},
             {QStringLiteral("單據"), r.sourceKind},
             {QStringLiteral("單號"), r.sourceNo},
             {QStringLiteral("備註"), r.note},
             {QStringLiteral("作廢"), r.voided ? 1 : 0}});
}

}  // namespace

QString invoiceTaxText(InvoiceTax tax) {
  switch (tax) {
    case InvoiceTax::Taxable:
      return QStringLiteral("應稅");
    case InvoiceTax::ZeroRated:
      return QStringLiteral("零稅率");
    case InvoiceTax::Exempt:
      // Shares the return below, so a value outside the enumerators also reads as exempt, matching
      // the fallback of invoiceTaxOf.
      break;
  }
  return QStringLiteral("免稅");
}

InvoiceTax invoiceTaxOf(const QString& text) {
  if (text == QStringLiteral("應稅")) return InvoiceTax::Taxable;
  if (text == QStringLiteral("零稅率")) return InvoiceTax::ZeroRated;
  return InvoiceTax::Exempt;
}

InvoiceAmounts ComputeInvoiceAmounts(double lineSum, double allowance, InvoiceTax tax, double rate) {
  const double base = lineSum - allowance;
  InvoiceAmounts a;
  a.sales = text::roundHalfAway(base);
  if (tax == InvoiceTax::Taxable) {
    a.tax = text::roundHalfAway(rate * base);
    a.total = text::roundHalfAway(a.sales + a.tax);
  } else {
    a.tax = 0;
    a.total = a.sales;
  }
  return a;
}

// Reads lines, allowance and tax, so set those first and call again after changing them. Without
// lines the sum is 0 and the allowance alone makes the base negative.
void InvoiceRecord::computeAmounts(double rate) {
  double sum = 0;
  for (const InvoiceLine& l : lines) sum += l.amount;
  const InvoiceAmounts a = ComputeInvoiceAmounts(sum, allowance, tax, rate);
  sales = a.sales;
  taxAmount = a.tax;
  total = a.total;
}

bool InvoiceNumberIssued(const QString& number) {
  db::Connection& ck = openConnection(&Session::gConnStmt);
  // Selects a constant 1, so a null scalar can only mean that neither table has the number. 作廢 is
  // not tested: a voided invoice still occupies its number.
  return !ck.scalar(QStringLiteral("SELECT 1 FROM 發票單 WHERE 編號 = ?1 UNION ALL "
                                   "SELECT 1 FROM 已開發票號 WHERE 發票號碼 = ?1 LIMIT 1"),
                    {number})
              .isNull();
}

bool InvoiceNumberIssued(SaveRun& run, const QString& number) {
  return !run.scalar(QStringLiteral("SELECT 1 FROM ") + table(run, kInvoices) +
                         QStringLiteral(" WHERE 編號 = ?1 UNION ALL SELECT 1 FROM ") + table(run, kRetired) +
                         QStringLiteral(" WHERE 發票號碼 = ?1 LIMIT 1"),
                     {number})
              .isNull();
}

// Reserves nothing by itself; the number becomes taken only once the header row is inserted, so
// the insert must follow in the same run.
void ClaimInvoiceNumber(SaveRun& run, const QString& number) {
  if (InvoiceNumberIssued(run, number)) throw InvoiceNumberTaken(number);
}

void WriteInvoiceLines(SaveRun& run, const QString& number, const std::vector<InvoiceLine>& lines) {
  const QString t = table(run, kLines);
  // Clearing first lets a shorter list replace a longer one without leftovers; an empty list still
  // removes the old lines.
  run.execute(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE 編號 = ?"), {number});
  std::vector<NamedValues> rows;
  rows.reserve(lines.size());
  for (const InvoiceLine& l : lines)
    rows.push_back({{QStringLiteral("編號"), number},
                    {QStringLiteral("品號"), l.code},
                    {QStringLiteral("品名"), l.name},
                    {QStringLiteral("數量"), l.quantity},
                    {QStringLiteral("單位"), l.unit},
                    {QStringLiteral("單價"), l.price},
                    {QStringLiteral("金額"), l.amount},
                    {QStringLiteral("項次"), l.lineNo}});
  insertRows(run, t, rows);
}

void WriteInvoice(SaveRun& run, const InvoiceRecord& invoice) {
  ClaimInvoiceNumber(run, invoice.number);
  insertHeader(run, invoice);
  // Lines left under the number without their invoice (old data) would join the new invoice: replaced.
  WriteInvoiceLines(run, invoice.number, invoice.lines);
}

// Trimmed just as sourceIn trims the stored columns, so padding never makes one source look like
// two.
InvoiceSource InvoiceSource::of(const InvoiceRecord& invoice) {
  return {invoice.sourceKind.trimmed(), invoice.sourceNo.trimmed(), invoice.deliveryNo.trimmed()};
}

bool InvoiceSource::sameAs(const InvoiceSource& other) const {
  // Codes and numbers are compared without regard to case, as every text key is. An invoice naming a statement
  // or a document by 單據 belongs to that one; otherwise to the delivery note it names, if any.
  const auto same = [](const QString& a, const QString& b) { return text::codesEqual(a, b); };
  // One side having a kind is enough to decide by kind and number. An invoice of statement
  // 0920801-C00001 that also names delivery note D0001 therefore differs from one naming only
  // D0001.
  if (!kind.isEmpty() || !other.kind.isEmpty()) return same(kind, other.kind) && same(number, other.number);
  return same(deliveryNo, other.deliveryNo);
}

QString InvoiceSource::text() const {
  if (!kind.isEmpty()) return kind + QLatin1Char(' ') + number;
  if (!deliveryNo.isEmpty()) return QStringLiteral("出貨單 ") + deliveryNo;
  return QStringLiteral("發票開立管理");
}

namespace {
// Reads columns by position, so both queries must select 單據, 單號, 出貨單號 in that order. A stored
// invoice with all three empty still yields a source, which keeps it distinct from no invoice at
// all.
std::optional<InvoiceSource> sourceIn(const db::Recordset& rs) {
  if (rs.isEmpty()) return std::nullopt;
  return InvoiceSource{NzStr(rs.value(0, 0)).trimmed(), NzStr(rs.value(0, 1)).trimmed(), NzStr(rs.value(0, 2)).trimmed()};
}
}  // namespace

std::optional<InvoiceSource> StoredInvoiceSource(const QString& number) {
  return sourceIn(openConnection(&Session::gConnStmt)
                      .query(QStringLiteral("SELECT 單據, 單號, 出貨單號 FROM 發票單 WHERE 編號 = ?"), {number}));
}

std::optional<InvoiceSource> StoredInvoiceSource(SaveRun& run, const QString& number) {
  const db::Recordset rs = run.query(QStringLiteral("SELECT 單據, 單號, 出貨單號 FROM ") + table(run, kInvoices) +
                                         QStringLiteral(" WHERE 編號 = ?"),
                                     {number});
  return sourceIn(rs);
}

void RewriteInvoice(SaveRun& run, const InvoiceRecord& invoice) {
  // The source check comes before the delete, while the stored row can still be read.
  // ClaimInvoiceNumber has no place here: it would find the invoice being replaced and throw.
  const InvoiceSource own = InvoiceSource::of(invoice);
  if (const std::optional<InvoiceSource> stored = StoredInvoiceSource(run, invoice.number); stored && !stored->sameAs(own))
    throw InvoiceOfAnotherSource(invoice.number, stored->text());
  // The whole row is replaced, so 作廢 and every other column take the record's values; a record
  // with voided false clears an earlier void.
  run.execute(QStringLiteral("DELETE FROM ") + table(run, kInvoices) + QStringLiteral(" WHERE 編號 = ?"),
              {invoice.number});
  insertHeader(run, invoice);
  WriteInvoiceLines(run, invoice.number, invoice.lines);
}

// Sets only the flag; header and lines stay, and an unknown number simply matches no row.
void VoidInvoice(SaveRun& run, const QString& number) {
  run.execute(QStringLiteral("UPDATE ") + table(run, kInvoices) + QStringLiteral(" SET 作廢 = 1 WHERE 編號 = ?"),
              {number});
}

void RetireInvoiceNumber(SaveRun& run, const QString& number) {
  if (number.isEmpty()) return;
  // OR IGNORE skips a row that would violate a uniqueness constraint instead of failing the run.
  run.execute(QStringLiteral("INSERT OR IGNORE INTO ") + table(run, kRetired) + QStringLiteral(" (發票號碼) VALUES (?)"),
              {number});
}

void DeleteInvoice(SaveRun& run, const QString& number) {
  run.execute(QStringLiteral("DELETE FROM ") + table(run, kLines) + QStringLiteral(" WHERE 編號 = ?"), {number});
  // The number is retired only if a header row was really deleted, so deleting an unknown number
  // does not use it up. Its stray lines are gone either way.
  if (run.execute(QStringLiteral("DELETE FROM ") + table(run, kInvoices) + QStringLiteral(" WHERE 編號 = ?"), {number}) > 0)
    RetireInvoiceNumber(run, number);
}

}  // namespace ganu::documents
