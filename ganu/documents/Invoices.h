#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/core/RuntimeError.h"

// The uniform invoice: one row of 發票單 with its rows of 發票單明細 in the statements file. This is the one writer
// of both tables and the one place of the amount rules; the invoice window, the delivery note and the statement
// invoicing write through it, each inside its own save's run.
//
// A number, once issued, stays issued: an invoice that is deleted leaves its number in 已開發票號, so the number
// stock never offers it again and no writer issues it a second time.

namespace ganu {
class SaveRun;
}

namespace ganu::documents {

enum class InvoiceTax { Taxable, ZeroRated, Exempt };

// "應稅", "零稅率", "免稅".
QString invoiceTaxText(InvoiceTax tax);
// "應稅" and "零稅率" as they read; any other text (Null too) is exempt.
InvoiceTax invoiceTaxOf(const QString& text);

struct InvoiceAmounts {
  double sales = 0;  // 銷售額
  double tax = 0;    // 營業稅
  double total = 0;  // 總計
};

// The amounts of an invoice from the sum of its line amounts, the allowance, the tax kind and the rate (a
// fraction): the base N = lines - allowance; taxable: sales N rounded, tax (rate x N) rounded from the unrounded
// base, total their sum; zero-rated and exempt: sales and total N rounded, tax 0. Whole units, halves away from
// zero.
InvoiceAmounts ComputeInvoiceAmounts(double lineSum, double allowance, InvoiceTax tax, double rate);

struct InvoiceLine {
  int lineNo = 0;  // 項次
  QString code;    // 品號
  QString name;    // 品名
  double quantity = 0;
  QString unit;
  double price = 0;
  double amount = 0;  // 金額
};

// One invoice by the columns of 發票單. Text columns left empty are stored as given (empty texts); the amounts
// default to 0.
struct InvoiceRecord {
  QString number;  // 編號
  qint32 date = 0;
  QString time;    // "HH:MM"
  QString customerCode, customerName, taxId, address;
  InvoiceTax tax = InvoiceTax::Taxable;
  double sales = 0, taxAmount = 0, total = 0, allowance = 0, checkCode = 0;
  QString deliveryNo;  // 出貨單號
  QString machine;     // 發票機台
  QString maker;       // 製單員
  QString serial;      // 交易序號
  QString card;        // 簽帳卡
  QString heading;     // 標頭
  QString sourceKind;  // 單據
  QString sourceNo;    // 單號
  QString note;        // 備註
  bool voided = false;
  std::vector<InvoiceLine> lines;

  // Sales, tax and total from the lines and the allowance (ComputeInvoiceAmounts).
  void computeAmounts(double rate);
};

// The number is issued already, or was issued by an invoice since deleted: it is never issued again.
class InvoiceNumberTaken : public RuntimeError {
 public:
  explicit InvoiceNumberTaken(const QString& number)
      : RuntimeError(3022, QStringLiteral("發票號碼已被使用: ") + number) {}
};

// The invoice's number is held by an invoice issued from another document or statement (or in the invoice window
// itself): it is never replaced from here. The text names the invoice and where it came from.
class InvoiceOfAnotherSource : public RuntimeError {
 public:
  InvoiceOfAnotherSource(const QString& number, const QString& source)
      : RuntimeError(3022, QStringLiteral("發票號碼 ") + number + QStringLiteral(" 已由") + source +
                               QStringLiteral(" 開立，不能覆蓋！")),
        number_(number),
        source_(source) {}
  const QString& number() const { return number_; }
  const QString& source() const { return source_; }

 private:
  QString number_, source_;
};

// Where an invoice was issued from: a statement or another document (單據 and 單號), a delivery note (出貨單號), or
// neither (the invoice window's own). Two invoices of one source may replace each other; no other.
struct InvoiceSource {
  QString kind;        // 單據
  QString number;      // 單號
  QString deliveryNo;  // 出貨單號
  static InvoiceSource of(const InvoiceRecord& invoice);
  bool sameAs(const InvoiceSource& other) const;
  // "應收對帳單 0920801-C00001", "出貨單 D0001", or the invoice window's name "發票開立管理".
  QString text() const;
};

// The source of the stored invoice of that number, read from the statements file (for the questions before a
// save, whose run checks again); nothing when no invoice holds it.
std::optional<InvoiceSource> StoredInvoiceSource(const QString& number);

// Whether an invoice holds the number, or held it and was deleted (read from the statements file; for the checks
// before a save, whose run checks again).
bool InvoiceNumberIssued(const QString& number);

// Inside the run (which holds the statements file) ---------------------------------------------------------------
// The same question under the run's write lock.
bool InvoiceNumberIssued(SaveRun& run, const QString& number);
// Raises InvoiceNumberTaken unless the number is free to issue.
void ClaimInvoiceNumber(SaveRun& run, const QString& number);
// A new invoice with its lines: the number claimed, lines left under it without an invoice removed, then the rows.
void WriteInvoice(SaveRun& run, const InvoiceRecord& invoice);
// The source of the stored invoice of that number; nothing when no invoice holds it.
std::optional<InvoiceSource> StoredInvoiceSource(SaveRun& run, const QString& number);
// The stored invoice of the record's number written anew with its lines (a delivery note rewriting its own
// invoice, a statement replacing the invoice it issued); the number stays issued throughout. A stored invoice of
// another source is never replaced: InvoiceOfAnotherSource, naming it.
void RewriteInvoice(SaveRun& run, const InvoiceRecord& invoice);
// The lines of an invoice replaced by `lines`.
void WriteInvoiceLines(SaveRun& run, const QString& number, const std::vector<InvoiceLine>& lines);
void VoidInvoice(SaveRun& run, const QString& number);
// The invoice and its lines deleted; its number stays issued (RetireInvoiceNumber).
void DeleteInvoice(SaveRun& run, const QString& number);
// Records that an invoice held the number, so that it is never offered or issued again. An invoice renumbered in
// an edit retires its old number this way.
void RetireInvoiceNumber(SaveRun& run, const QString& number);

}  // namespace ganu::documents
