#include "ganu/documents/DocumentVoucher.h"

#include "platform/text/Numbers.h"

namespace ganu::documents {

PostingLines TradeVoucherLines(const VoucherAccounts& accounts, const QString& partnerName, const QString& subtotal,
                               const QString& tax, const QString& total) {
  const double taxAmount = text::readNumber(tax);
  const bool partnerDebit = accounts.partnerDebit;
  PostingLines lines{{partnerDebit, accounts.partner, text::readNumber(total), partnerName},
                     {!partnerDebit, accounts.goods, text::readNumber(subtotal), QString()}};
  if (taxAmount != 0) lines.push_back({!partnerDebit, accounts.tax, taxAmount, QString()});
  return lines;
}

}  // namespace ganu::documents
