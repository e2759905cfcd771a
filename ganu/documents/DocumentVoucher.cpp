#include "ganu/documents/DocumentVoucher.h"

#include "platform/text/Numbers.h"

namespace ganu::documents {

namespace {

// Line `m` of a side: the debit lines start at slot 1, the credit lines at slot 5, a hundred slots apart.
void putLine(PickBuffer& buffer, bool debit, int m, const QString& account, const QString& amount,
             const QString& summary) {
  const int first = (debit ? 1 : 5) + 100 * m;
  buffer[first] = account;
  buffer[first + 1] = amount;
  buffer[first + 2] = summary;
}

}  // namespace

void FillVoucherLines(PickBuffer& buffer, const VoucherAccounts& accounts, const QString& partnerName,
                      const QString& subtotal, const QString& tax, const QString& total) {
  const bool taxed = text::readNumber(tax) != 0;
  const bool partnerDebit = accounts.partnerDebit;
  buffer[partnerDebit ? 0 : 4] = QStringLiteral("1");
  buffer[partnerDebit ? 4 : 0] = taxed ? QStringLiteral("2") : QStringLiteral("1");
  putLine(buffer, partnerDebit, 0, accounts.partner, total, partnerName);
  putLine(buffer, !partnerDebit, 0, accounts.goods, subtotal, QString());
  if (taxed) putLine(buffer, !partnerDebit, 1, accounts.tax, tax, QString());
}

}  // namespace ganu::documents
