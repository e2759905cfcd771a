/*
 * Turns the money texts of a trade document into two or three posting lines.
 */
#include "ganu/documents/DocumentVoucher.h"

#include "platform/text/Numbers.h"

namespace ganu::documents {

// With partnerDebit true, a total of 105, a subtotal of 100 and a tax of 5 give a debit of 105
// against credits of 100 and 5.
PostingLines TradeVoucherLines(const VoucherAccounts& accounts, const QString& partnerName, const QString& subtotal,
                               const QString& tax, const QString& total) {
  const double taxAmount = text::readNumber(tax);
  const bool partnerDebit = accounts.partnerDebit;
  PostingLines lines{
      PostingLine::byName(partnerDebit, accounts.partner, text::readNumber(total), partnerName),
      PostingLine::byName(!partnerDebit, accounts.goods, text::readNumber(subtotal))};
  if (taxAmount != 0) lines.push_back(PostingLine::byName(!partnerDebit, accounts.tax, taxAmount));
  return lines;
}

}  // namespace ganu::documents
