#pragma once
// Transfers between bank accounts (轉帳交易) and their entering. Money leaves the paying account (轉出) and
// arrives in the receiving one (轉入); a remittance fee is borne by the paying account. Entering a transfer writes
// one entered bank row for each side that is an own account, plus a fee row for an own paying account, through the
// bank ledger, in the run that stores the transfer's own row: the rows, the balances they move and the transfer's
// 入帳 are stored together or not at all, and a transfer found entered inside the run is never entered again.
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/finance/banks/BankLedger.h"

namespace ganu {
class SaveRun;
}  // namespace ganu

namespace platform {
struct ErrorText;
}  // namespace platform

namespace ganu::finance::banks {

inline const QString kTransfers = QStringLiteral("轉帳交易");

struct TransferAccount {
  QString accountNo;  // 帳號
  QString bankName;   // 銀行名稱
};

// One row of 轉帳交易 as the window holds it: the first account is the upper pair of the window, the second the
// lower one; the direction is seen from the first account.
struct Transfer {
  QString number;                // 編號
  qint32 date = 0;               // 日期 yyyymmdd
  QString direction = kDeposit;  // 收付: kDeposit, the first account receives; kWithdrawal, it pays
  TransferAccount first;
  TransferAccount second;
  double amount = 0;   // 金額, the fee not included
  double balance = 0;  // 餘額: the first account's balance after the amount
  double fee = 0;      // 匯費
  QString summary;     // 摘要
  QString note;        // 備註
  bool voucher = false;  // 傳票 as stored: a transfer posts no voucher, so it is stored unticked (an earlier build
                         // stored it as the user ticked it)
  bool entered = false;  // 入帳

  bool firstReceives() const { return direction == kDeposit; }
  // 轉出 and 轉入.
  const TransferAccount& paying() const { return firstReceives() ? second : first; }
  const TransferAccount& receiving() const { return firstReceives() ? first : second; }
};

// Every column of the transfer's row by name.
NamedValues transferColumns(const Transfer& transfer);
// The transfer of a stored row, read by column name (`value` gives a column's value; Null reads as empty or 0).
Transfer transferFromRow(const std::function<QVariant(const QString& column)>& value);

// What entering gave: the stored balances read, and the first account's balance after the amount, for the sides
// that are own accounts.
struct TransferPosting {
  std::optional<double> firstRead;
  std::optional<double> firstAfter;
  std::optional<double> secondRead;
};

// Writes the transfer's bank rows and moves the balances of its own accounts, inside a run that holds the
// statement and the master file. Rows in this order, each numbered inside the run: the first account's, the second
// account's, the fee row (fee not 0 and the paying account an own account). 單據 "轉帳" + number, entered, in
// `currency` at rate 1. Accounts that are no own accounts get no row and move nothing.
TransferPosting PostTransfer(SaveRun& run, const Transfer& transfer, const QString& currency);

// A failure while entering: the run that held it has failed with it. Carries the error's number and description.
class TransferPostingFailed : public RuntimeError {
 public:
  explicit TransferPostingFailed(const platform::ErrorText& error);
};

// The save of a transfer inside its run (statement and master file), before its row is written:
// - a transfer without a date is refused (RequireDateNumber), entered or not;
// - a new transfer whose number another workstation stored meanwhile takes the next free number, drawn inside the
//   run (transfer.number is changed);
// - a stored transfer that is entered by now is refused (RecordHeld with "本交易已入帳不得再修改…", "已入帳");
// - when transfer.entered asks for it, the transfer is entered (PostTransfer; a failure raises
//   TransferPostingFailed) and transfer.balance becomes the first account's balance after the amount when that
//   account is an own one.
// The caller then writes transferColumns(transfer) in the same run.
TransferPosting BookTransfer(SaveRun& run, Transfer& transfer, bool adding, const QString& currency);

// Inside a delete's run: a transfer entered by now is refused ("本交易已入帳不得再刪除…", "已入帳").
void CheckTransferDeletable(SaveRun& run, const QString& number);

// The home currency written into the bank rows: the first entry of Settings/ComSet1.
QString homeCurrency();

}  // namespace ganu::finance::banks
