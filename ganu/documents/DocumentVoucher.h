#pragma once
#include <QString>

#include "ganu/core/VoucherPosting.h"

namespace ganu::documents {

// The accounts of a trade document's voucher: the partner's account on one side, the goods account and the tax
// account on the other.
struct VoucherAccounts {
  QString partner;           // 應收帳款, 應付帳款
  QString goods;             // 銷貨收入, 銷貨退回, 進貨退出
  QString tax;               // 銷項稅額, 進項稅額
  bool partnerDebit = true;  // the partner's account is the debit side
};

// The document's voucher line set over its money boxes' texts, each read by its leading number: the partner's
// account with the total and the partner's name as its summary; on the other side the goods account with the
// amount before tax and, only when the tax is not 0, the tax account with the tax, both without a summary.
PostingLines TradeVoucherLines(const VoucherAccounts& accounts, const QString& partnerName, const QString& subtotal,
                               const QString& tax, const QString& total);

}  // namespace ganu::documents
