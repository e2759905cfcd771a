#pragma once
// One uniform invoice for chosen lines of a statement: the lines as the statement holds them, the amounts of the
// chosen ones, the product of each line's item text, and the invoice written with its lines in one run, together
// with the invoice number on the statement's invoiced lines: an invoice never stands without the lines it covers
// showing it, whatever becomes of the register's edit.
#include <QString>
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

// Writes the invoice and its lines, and its number into 發票號碼 of the statement's `invoiced` lines (by 項次), in
// one run. An invoice of that number stored already is replaced, with its lines, only when `overwrite` (the user
// said yes); otherwise, or when the number was issued once and its invoice deleted, documents::InvoiceNumberTaken
// and nothing is written.
void IssueStatementInvoice(StatementKind kind, const documents::InvoiceRecord& invoice,
                           const std::vector<StatementInvoiceLine>& invoiced, bool overwrite);

// Whether an invoice of that number is stored (the overwrite question).
bool StatementInvoiceStored(const QString& invoiceNumber);

}  // namespace ganu::finance::statements
