#pragma once
// One uniform invoice for chosen lines of a statement: the lines as the statement holds them, the amounts of the
// chosen ones, the product of each line's item text, and the invoice written with its lines in one run, together
// with the invoice number on the statement's invoiced lines: an invoice never stands without the lines it covers
// showing it, whatever becomes of the register's edit.
#include <QString>
#include <map>
#include <vector>

#include "ganu/documents/Invoices.h"
#include "ganu/finance/statements/StatementDigest.h"
#include "ganu/finance/statements/StatementKinds.h"

namespace ganu::finance::statements {

// A statement line as the invoicing lists it: the register's line.
using StatementInvoiceLine = StatementLine;

// The stored lines of a statement of the kind, by 項次.
std::vector<StatementInvoiceLine> ReadStatementInvoiceLines(StatementKind kind, const QString& number);

// The invoice's figures from the chosen lines' amounts: sales = their sum in whole units, tax = sales x rate in
// whole units (halves away from zero), total = sales + tax.
documents::InvoiceAmounts StatementInvoiceAmounts(const std::vector<double>& amounts, double rate);

// The product code and name of an item text: code, a full-width space and the name (the first full-width space
// divides; a later one stays in the name); otherwise, by the item form the statements were built with (Sys/FCkNew),
// 1 the text is the code and the name the product's, 2 the text is the name and the code the product's. Any other
// form keeps the text as the name with no code.
struct ItemProduct {
  QString code;
  QString name;
};
ItemProduct ProductOfItemText(const QString& itemText, int itemForm);

// The invoice for `lines` (the chosen ones, in order) of the statement `statementNumber`: its partner's name, tax
// number and invoice address, 稅別 "應稅", the figures of StatementInvoiceAmounts at `rate`, 單據 the statement kind
// and 單號 the statement's number; lines numbered from 1.
documents::InvoiceRecord StatementInvoice(StatementKind kind, const QString& statementNumber, const QString& invoiceNumber,
                                          qint32 date, const QString& time, const std::vector<StatementInvoiceLine>& lines,
                                          double rate, int itemForm);

// The invoice numbers the statement's lines hold as stored now, by 項次 (lines without one left out); the second
// form reads them inside a run that holds the statement file.
std::map<int, QString> StoredLineInvoices(StatementKind kind, const QString& number);
std::map<int, QString> StoredLineInvoices(SaveRun& run, StatementKind kind, const QString& number);

// A line of a statement and the invoice it carries.
struct LineInvoice {
  int item = 0;  // 項次
  QString invoiceNo;
};
// Lines invoiced meanwhile: their stored invoice is not the one the invoicing was shown (and asked about). Nothing
// is written; the text names each line and its invoice.
class StatementLinesInvoiced : public RuntimeError {
 public:
  explicit StatementLinesInvoiced(std::vector<LineInvoice> lines);
  const std::vector<LineInvoice>& lines() const { return lines_; }

 private:
  std::vector<LineInvoice> lines_;
};

// A payable statement's invoice is the supplier's: it stays on the statement's lines and is never issued among the
// company's invoices.
class SupplierInvoiceNotIssued : public RuntimeError {
 public:
  SupplierInvoiceNotIssued();
};

// The question before lines that carry an invoice are invoiced again, naming each line's invoice (our wording:
// "下列明細已開立發票：" + a row "項次 n 發票號碼 X" for each + "請問是否再次開立發票？").
QString ReinvoiceQuestion(const std::vector<LineInvoice>& lines);

// Writes the invoice and its lines, and its number into 發票號碼 of the statement's `invoiced` lines (by 項次), in
// one run. Each invoiced line carries the invoice number it was shown with (empty for none): a line whose stored
// number is another one by then was invoiced meanwhile, and StatementLinesInvoiced names it. An invoice of that
// number stored already is replaced, with its lines, only when `overwrite` (the user said yes) and only when this
// statement issued it (documents::InvoiceOfAnotherSource otherwise, naming its source); the statement's other
// lines then no longer name it. Without `overwrite`, or when the number was issued once and its invoice deleted,
// documents::InvoiceNumberTaken. A payable statement is refused (SupplierInvoiceNotIssued). Nothing is written on any
// refusal.
void IssueStatementInvoice(StatementKind kind, const documents::InvoiceRecord& invoice,
                           const std::vector<StatementInvoiceLine>& invoiced, bool overwrite);

}  // namespace ganu::finance::statements
