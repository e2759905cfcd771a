/*
 * Maps a transfer between its window form and its stored row, and enters it into the bank ledger
 * when asked. The window thinks in a first and a second account with a direction, the table in a
 * paying and a receiving one; transferColumns and transferFromRow convert between the two.
 * BookTransfer checks the stored state, settles the number and then lets PostTransfer write the
 * bank rows. These steps share the caller's run, which also has to store the transfer's own row
 * after BookTransfer, because the number and the balance may have changed.
 */
#include "ganu/finance/banks/Transfer.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"

namespace ganu::finance::banks {

namespace {

QString transfersTable(SaveRun& run) { return run.table(&Session::gConnStmt, kTransfers); }

// Whether the stored transfer `number` is entered; nothing when no transfer has that number.
std::optional<bool> storedEntered(SaveRun& run, const QString& number) {
  // The table name is put in by arg(), while the number stays a bound value.
  const db::Recordset rs =
      run.query(QStringLiteral("SELECT 入帳 FROM %1 WHERE 編號 = ?").arg(transfersTable(run)), {number});
  if (rs.isEmpty()) return std::nullopt;
  return rs.value(0, 0).toInt() != 0;
}

}  // namespace

// With direction 收, first account A and second account B, B is the paying side: 轉出帳號 gets B and
// 轉入帳號 gets A. With 付 it is the other way round.
NamedValues transferColumns(const Transfer& t) {
  return {{QStringLiteral("編號"), t.number},
          {QStringLiteral("日期"), t.date},
          {QStringLiteral("收付"), t.direction},
          {QStringLiteral("轉出帳號"), t.paying().accountNo},
          {QStringLiteral("轉出銀行"), t.paying().bankName},
          {QStringLiteral("轉入帳號"), t.receiving().accountNo},
          {QStringLiteral("轉入銀行"), t.receiving().bankName},
          {QStringLiteral("金額"), t.amount},
          {QStringLiteral("餘額"), t.balance},
          {QStringLiteral("匯費"), t.fee},
          {QStringLiteral("摘要"), t.summary},
          {QStringLiteral("備註"), t.note},
          // The stored box says whether a voucher exists, and a transfer posts none.
          {QStringLiteral("傳票"), 0},
          {QStringLiteral("入帳"), t.entered ? 1 : 0}};
}

// The inverse of transferColumns for the accounts: the stored paying and receiving pairs go back
// to first and second according to the direction, so the direction must be read before they are
// assigned. The voucher mark does not make the round trip, since it is read as stored but written
// as 0.
Transfer transferFromRow(const std::function<QVariant(const QString& column)>& value) {
  const auto text = [&](const char* column) { return NzStr(value(QString::fromUtf8(column))); };
  const auto number = [&](const char* column) { return NzNum(value(QString::fromUtf8(column))); };
  Transfer t;
  t.number = text("編號");
  t.date = qint32(number("日期"));
  // Anything but 收 reads as 付, as the window shows it.
  t.direction = text("收付") == kDeposit ? kDeposit : kWithdrawal;
  const TransferAccount paying{text("轉出帳號"), text("轉出銀行")};
  const TransferAccount receiving{text("轉入帳號"), text("轉入銀行")};
  t.first = t.firstReceives() ? receiving : paying;
  t.second = t.firstReceives() ? paying : receiving;
  t.amount = number("金額");
  t.balance = number("餘額");
  t.fee = number("匯費");
  t.summary = text("摘要");
  t.note = text("備註");
  t.voucher = number("傳票") != 0;
  t.entered = number("入帳") != 0;
  return t;
}

// Example: own account A pays 1000 to own account B with a fee of 30, A being first with a balance
// of 5000. A's row leaves 4000, which is kept as firstAfter; B's row follows; the fee row then
// takes A to 3970. firstAfter stays 4000, because the balance of a transfer excludes the fee.
TransferPosting PostTransfer(SaveRun& run, const Transfer& t, const QString& currency) {
  const QString document = QStringLiteral("轉帳") + t.number;
  // One entered row on an own account; the ledger moves its balance by key and gives the balance after the row.
  const auto write = [&](const TransferAccount& account, const QString& direction, double amount,
                         const QString& summary) {
    BankRow row;
    row.direction = direction;
    row.date = t.date;
    row.accountNo = account.accountNo;
    row.bankName = account.bankName;
    row.amount = amount;
    row.summary = summary;
    row.document = document;
    row.entered = true;
    row.currency = currency;
    row.rate = 1;
    WriteBankRow(run, row);
    return row.balance;
  };
  const QString deposited = QStringLiteral("轉帳存");
  const QString withdrawn = QStringLiteral("轉帳提");
  // `payingOwn` is set in whichever block handles the paying side, so the fee can be decided after
  // both blocks.
  TransferPosting posting;
  bool payingOwn = false;
  // The summary names the opposite account, so a withdrawal from A to B reads 轉帳提 followed by B's
  // number.
  if (const auto own = FindOwnAccount(run, t.first.accountNo)) {
    posting.firstRead = own->balance;
    posting.firstAfter = write(t.first, t.firstReceives() ? kDeposit : kWithdrawal, t.amount,
                               (t.firstReceives() ? deposited : withdrawn) + t.second.accountNo);
    payingOwn = payingOwn || !t.firstReceives();
  }
  if (const auto own = FindOwnAccount(run, t.second.accountNo)) {
    posting.secondRead = own->balance;
    write(t.second, t.firstReceives() ? kWithdrawal : kDeposit, t.amount,
          (t.firstReceives() ? withdrawn : deposited) + t.first.accountNo);
    payingOwn = payingOwn || t.firstReceives();
  }
  // Written last, after both amount rows. A fee on an account that is not an own one is left out
  // of the ledger.
  if (t.fee != 0 && payingOwn) write(t.paying(), kWithdrawal, t.fee, QStringLiteral("匯費"));
  return posting;
}

TransferPostingFailed::TransferPostingFailed(const platform::ErrorText& error) : RuntimeError(error.number, error.description) {}

// The order matters: the date is checked before the run is queried, the number is settled before
// posting because the bank rows carry it in their document text, and the balance is taken over
// last.
TransferPosting BookTransfer(SaveRun& run, Transfer& t, bool adding, const QString& currency) {
  RequireDateNumber(t.date);
  if (adding) {
    // Drawn under the run's write lock: a number no other workstation can take before this commit.
    if (storedEntered(run, t.number).has_value()) t.number = GetNextCkDocNoInRun(run, kTransfers);
  } else if (storedEntered(run, t.number).value_or(false)) {
    throw RecordHeld(enteredRowText(false), kEnteredTitle);
  }
  // An unentered transfer writes no bank rows and keeps the balance it came with; the returned
  // posting is empty.
  if (!t.entered) return {};
  TransferPosting posting;
  // Only failures of the posting itself are wrapped. The date refusal and RecordHeld above leave
  // with their own types, so a caller can tell them apart.
  try {
    posting = PostTransfer(run, t, currency);
  } catch (const std::exception& e) {
    throw TransferPostingFailed(platform::errorText(e));
  }
  // Empty when the first account is not an own one; the transfer then keeps its balance.
  if (posting.firstAfter) t.balance = *posting.firstAfter;
  return posting;
}

void CheckTransferDeletable(SaveRun& run, const QString& number) {
  // A number that no transfer has counts as not entered and passes.
  if (storedEntered(run, number).value_or(false)) throw RecordHeld(enteredRowText(true), kEnteredTitle);
}

QString homeCurrency() {
  // With the default "NT$,US$" this gives "NT$"; a setting without a comma is returned whole.
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"), QStringLiteral("NT$,US$"))
      .section(QLatin1Char(','), 0, 0);
}

}  // namespace ganu::finance::banks
