/*
 * Reads, appends, checks, cashes and voids the rows of the cheque register. Rows travel as Cheque
 * values: chequeAt fills one from a record set, chequeValues turns it back into columns. The
 * functions that take a SaveRun work inside the caller's run and refuse by throwing, while
 * CashCheques and VoidCheque take edit locks first and then open a run themselves. Cashing a
 * stored cheque goes through cashOpenCheque, which has PostChequeCashing book the bank rows and
 * then sets the cashed mark in the same run.
 */
#include "ganu/finance/cheques/Cheques.h"

#include <algorithm>

#include "ganu/finance/banks/BankDefaults.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/finance/banks/BankLedger.h"
#include "platform/db/Error.h"
#include "platform/db/Snapshot.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/HalfWidth.h"

namespace ganu::finance::cheques {

namespace {

using banks::BankRow;

// The table name as the run addresses it, for SQL executed through the run. ReadStoredCheque and
// SameReceivedCheque open the statement connection themselves and use the plain name.
QString chequeTable(SaveRun& run) { return run.table(&Session::gConnStmt, kTable); }

// Columns are fetched by name, so their order in SELECT * does not matter. This is the counterpart
// of chequeValues: a column added to one has to be added to the other, or it is lost between
// reading and writing. A flag counts as set for any number other than 0.
Cheque chequeAt(const db::Recordset& rs, int i) {
  const auto text = [&](const char* column) { return NzStr(rs.value(i, QString::fromUtf8(column))); };
  const auto number = [&](const char* column) { return NzNum(rs.value(i, QString::fromUtf8(column))); };
  Cheque c;
  c.number = text("編號");
  c.direction = text("收付");
  c.date = static_cast<qint32>(number("日期"));
  c.issueDate = static_cast<qint32>(number("發票日"));
  c.dueDate = static_cast<qint32>(number("兌現日"));
  c.partner = text("廠商名稱");
  c.depositBank = text("存提銀行");
  c.depositAccount = text("存提帳號");
  c.amount = number("金額");
  c.balance = number("餘額");
  c.chequeNo = text("票據號碼");
  c.chequeAccount = text("票據帳號");
  c.payingBank = text("付款行庫");
  c.voided = number("作廢") != 0;
  c.note = text("備註");
  c.voucher = number("傳票") != 0;
  c.cashed = number("兌現") != 0;
  c.document = text("單據");
  return c;
}

// An own account of a cheque's account number; an empty number is none.
std::optional<banks::OwnAccount> ownAccount(SaveRun& run, const QString& accountNo) {
  // Blanks alone count as empty too. The lookup itself gets the number untrimmed.
  if (accountNo.trimmed().isEmpty()) return std::nullopt;
  return banks::FindOwnAccount(run, accountNo);
}

// The edit locks of the cheques a multi-cashing run takes, given up on every way out.
class ChequeLocks {
 public:
  ChequeLocks() = default;
  // Not copyable, because a copy's destructor would release the same locks a second time.
  ChequeLocks(const ChequeLocks&) = delete;
  ChequeLocks& operator=(const ChequeLocks&) = delete;
  ~ChequeLocks() { ReleaseDocLocksShown(held_); }
  bool take(const QString& number) {
    if (!AcquireDocLock(kFunctionItem, number)) return false;
    // Noted only once the lock is granted, so the destructor never gives up a lock that was
    // refused here.
    held_.emplace_back(kFunctionItem, number);
    return true;
  }

 private:
  std::vector<std::pair<int, QString>> held_;
};

}  // namespace

// Reads the cheque again through the run, so the answer rests on the stored row and not on what a
// window showed earlier. Only a missing row or the cashed mark stops it; a cheque already void
// passes.
void CheckChequeMayGo(SaveRun& run, const QString& number, bool deleting) {
  const std::optional<Cheque> stored = ReadCheque(run, number);
  if (!stored)
    throw db::Error(db::ErrRowChanged, QStringLiteral("票據登錄 ") + number, db::ErrorKind::RowDeleted);
  if (stored->cashed) throw RecordHeld(cashedChequeText(deleting), kCashedTitle);
}

// The number stays empty, which makes WriteCheque draw one, and the void, voucher and cashed marks
// stay false. The cheque is therefore open and can be cashed later like a typed one.
Cheque StatementCheque(const QString& direction, const QString& partner, double amount, const QString& source) {
  const banks::BankDefaults defaults = banks::BankDefaults::load();
  Cheque c;
  c.direction = direction;
  c.date = c.issueDate = c.dueDate = DateToLong(platform::clock().today());
  c.partner = partner;
  c.depositBank = defaults.depositBank;
  c.depositAccount = defaults.depositAccount;
  c.payingBank = defaults.chequeBank;
  c.chequeAccount = defaults.chequeAccount;
  c.amount = amount;
  // The balance belongs to the account the cheque is drawn on, so chequeAccount has to be set
  // before this line.
  c.balance = GetBankBalance(c.chequeAccount);
  c.document = source;
  return c;
}

// The flags go out as 1 or 0. The cheque number passes through typedCode here as well, so a caller
// that did not normalise it still stores the form the duplicate checks compare with.
NamedValues chequeValues(const Cheque& c) {
  return {{QStringLiteral("編號"), c.number},
          {QStringLiteral("收付"), c.direction},
          {QStringLiteral("日期"), c.date},
          {QStringLiteral("發票日"), c.issueDate},
          {QStringLiteral("兌現日"), c.dueDate},
          {QStringLiteral("廠商名稱"), c.partner},
          {QStringLiteral("存提銀行"), c.depositBank},
          {QStringLiteral("存提帳號"), c.depositAccount},
          {QStringLiteral("金額"), c.amount},
          {QStringLiteral("餘額"), c.balance},
          {QStringLiteral("票據號碼"), text::typedCode(c.chequeNo)},
          {QStringLiteral("票據帳號"), c.chequeAccount},
          {QStringLiteral("付款行庫"), c.payingBank},
          {QStringLiteral("作廢"), c.voided ? 1 : 0},
          {QStringLiteral("備註"), c.note},
          {QStringLiteral("傳票"), c.voucher ? 1 : 0},
          {QStringLiteral("兌現"), c.cashed ? 1 : 0},
          {QStringLiteral("單據"), c.document}};
}

void WriteCheque(SaveRun& run, Cheque& cheque) {
  RequireDateNumber(cheque.date);  // the receipt or payment date; the issue and due dates may be 0
  // An empty number is decided without a query. Replacing the number has to come before
  // chequeValues, which copies it into the row.
  if (cheque.number.isEmpty() || ReadCheque(run, cheque.number)) cheque.number = GetNextCkDocNoInRun(run, kTable);
  insertRow(run, chequeTable(run), chequeValues(cheque));
}

std::optional<Cheque> ReadCheque(SaveRun& run, const QString& number) {
  const db::Recordset rs =
      run.query(QStringLiteral("SELECT * FROM %1 WHERE 編號 = ?").arg(chequeTable(run)), {number});
  if (rs.isEmpty()) return std::nullopt;
  return chequeAt(rs, 0);
}

// Reads outside any run, so the row may have changed by the time a run starts. Decisions about
// writing belong to ReadCheque inside the run.
std::optional<Cheque> ReadStoredCheque(const QString& number) {
  const db::Recordset rs =
      openConnection(&Session::gConnStmt).query(QStringLiteral("SELECT * FROM 票據登錄 WHERE 編號 = ?"), {number});
  if (rs.isEmpty()) return std::nullopt;
  return chequeAt(rs, 0);
}

// "NT$,US$" gives "NT$"; a setting without a comma is returned whole.
QString HomeCurrency() {
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"), QStringLiteral("NT$,US$"))
      .section(QLatin1Char(','), 0, 0);
}

// NOCASE folds only ASCII letters and trim removes only blanks, so the half-width form has to come
// from typedCode: a stored "kb200 " then matches a typed "KB200". The query does not look at 作廢,
// so a voided issued cheque still occupies its number.
void CheckIssuedChequeNumber(SaveRun& run, const Cheque& cheque) {
  const QString chequeNo = text::typedCode(cheque.chequeNo);
  if (cheque.received() || chequeNo.isEmpty()) return;
  const QVariant other = run.scalar(
      QStringLiteral("SELECT 編號 FROM %1 WHERE trim(票據號碼) = ? COLLATE NOCASE AND 收付 = ? AND 編號 <> ? LIMIT 1")
          .arg(chequeTable(run)),
      {chequeNo, kIssued, cheque.number});
  if (!other.isNull())
    throw RecordHeld(QStringLiteral("票據號碼") + chequeNo + QStringLiteral("重複，請重新輸入！"), kDuplicateChequeTitle);
}

// Returns the match instead of throwing, since the user may decide to save anyway. ifnull lets a
// stored null bank or account match an empty box, and ORDER BY with LIMIT 1 names the lowest
// register number when several match.
std::optional<QString> SameReceivedCheque(const Cheque& cheque) {
  const QString chequeNo = text::typedCode(cheque.chequeNo);
  if (!cheque.received() || chequeNo.isEmpty()) return std::nullopt;
  const QVariant other = openConnection(&Session::gConnStmt)
                             .scalar(QStringLiteral("SELECT 編號 FROM 票據登錄 WHERE 收付 = ? AND "
                                                    "trim(票據號碼) = ? COLLATE NOCASE AND "
                                                    "ifnull(付款行庫, '') = ? AND ifnull(票據帳號, '') = ? AND 編號 <> ? "
                                                    "ORDER BY 編號 LIMIT 1"),
                                     {kReceived, chequeNo, cheque.payingBank.trimmed(), cheque.chequeAccount.trimmed(),
                                      cheque.number});
  if (other.isNull()) return std::nullopt;
  return other.toString();
}

QString DuplicateReceivedText(const QString& storedNumber) {
  return QStringLiteral("票據號碼、付款行庫及票據帳號與登錄編號 ") + storedNumber +
         QStringLiteral(" 相同，請問是否仍要存檔？");
}

// Looks only at whether an account number is filled in, not at whether it is an own account. An
// issued cheque with an empty 票據帳號 but a filled 存提帳號 passes, because the money can leave the
// funding account directly.
std::optional<QString> MissingCashingAccount(const Cheque& cheque) {
  if (cheque.received()) {
    if (cheque.depositAccount.trimmed().isEmpty()) return QStringLiteral("未輸入託收帳號，不得兌現！");
    return std::nullopt;
  }
  if (cheque.chequeAccount.trimmed().isEmpty() && cheque.depositAccount.trimmed().isEmpty())
    return QStringLiteral("未輸入票據帳號或付款帳號，不得兌現！");
  return std::nullopt;
}

// An empty list also gives an empty text, which CashCheques takes as leave to go on.
QString MissingAccountsText(const std::vector<Cheque>& cheques) {
  QStringList lines;
  for (const Cheque& c : cheques)
    if (const std::optional<QString> missing = MissingCashingAccount(c))
      lines << QStringLiteral("登錄編號 ") + c.number + QStringLiteral("：") + *missing;
  return lines.join(QLatin1Char('\n'));
}

void CheckCashingAccount(const Cheque& cheque) {
  if (const std::optional<QString> missing = MissingCashingAccount(cheque))
    throw RecordHeld(*missing, kCashingTitle);
}

QString cashedChequeText(bool deleting) { return banks::enteredRowText(deleting); }

QString voidedChequeText() { return QStringLiteral("本票據已作廢，不得兌現！"); }

// Example: an issued cheque of 5000 whose funding account A and cheque account B are both own
// accounts books 5000 out of A, 5000 into B and 5000 out of B, so three rows, with A down by 5000
// and B unchanged. If only A is own, the first row alone is written; if only B is own, the last
// alone.
Cashing PostChequeCashing(SaveRun& run, const Cheque& cheque, const QString& currency, qint32 today) {
  // Whoever cashes: a cheque with no account to book into is never marked cashed while no money moves.
  CheckCashingAccount(cheque);
  Cashing done;
  const auto post = [&](const QString& direction, const QString& accountNo, const QString& bank,
                        const QString& summary, const QString& remark) {
    BankRow row;
    row.direction = direction;
    row.date = today;
    row.accountNo = accountNo;
    row.bankName = bank;
    row.amount = cheque.amount;
    row.summary = summary;
    row.remark = remark;
    row.document = QStringLiteral("票據兌現") + cheque.number;
    row.entered = true;
    row.currency = currency;
    row.rate = 1;
    banks::WriteBankRow(run, row);
    // The balance is read after WriteBankRow has run and kept for the first row only; later rows
    // just raise the count.
    if (done.rows == 0) done.firstBalance = row.balance;
    ++done.rows;
  };
  if (cheque.received()) {
    if (ownAccount(run, cheque.depositAccount))
      post(banks::kDeposit, cheque.depositAccount, cheque.depositBank, QStringLiteral("託收存") + cheque.chequeNo,
           cheque.partner);
    return done;
  }
  // Remembers whether money left the funding account. Without that, a deposit into the cheque
  // account would book money that came from nowhere.
  bool transferredOut = false;
  if (ownAccount(run, cheque.depositAccount)) {
    post(banks::kWithdrawal, cheque.depositAccount, cheque.depositBank,
         QStringLiteral("轉帳提") + cheque.chequeAccount, cheque.partner);
    transferredOut = true;
  }
  if (ownAccount(run, cheque.chequeAccount)) {
    if (transferredOut)
      post(banks::kDeposit, cheque.chequeAccount, cheque.payingBank, QStringLiteral("轉帳存") + cheque.depositAccount,
           QString());
    // A first posting on the cheque account alone does not give the window's balance box its figure.
    const std::optional<double> first = done.firstBalance;
    post(banks::kWithdrawal, cheque.chequeAccount, cheque.payingBank, QStringLiteral("支票提") + cheque.chequeNo,
         cheque.partner);
    // post has just filled firstBalance as for any first row, so the empty value saved before it
    // is put back.
    if (!transferredOut) done.firstBalance = first;
  }
  return done;
}

// The cashed mark is tested first, so a cheque that is both cashed and void is refused as cashed.
void CheckCashable(SaveRun& run, const QString& number) {
  const std::optional<Cheque> stored = ReadCheque(run, number);
  if (!stored) return;
  if (stored->cashed) throw RecordHeld(cashedChequeText(false), kCashedTitle);
  if (stored->voided) throw RecordHeld(voidedChequeText(), kVoidedTitle);
}

namespace {

// Cashes a cheque read inside this run and found open: its rows from its stored values, then its mark.
Cashing cashOpenCheque(SaveRun& run, const Cheque& stored, const QString& currency, qint32 today) {
  // A refusal thrown while posting leaves before the mark is written.
  const Cashing done = PostChequeCashing(run, stored, currency, today);
  // Only the mark: the cheque's other columns, its noted balance among them, stay as stored.
  updateRow(run, chequeTable(run), {{QStringLiteral("兌現"), 1}}, QStringLiteral("編號"), stored.number);
  return done;
}

}  // namespace

// nullopt means nothing was done. A Cashing with rows 0 is different: the cheque is marked cashed,
// but none of its accounts was an own account.
std::optional<Cashing> CashStoredCheque(SaveRun& run, const QString& number, const QString& currency, qint32 today) {
  const std::optional<Cheque> stored = ReadCheque(run, number);
  if (!stored || stored->cashed || stored->voided) return std::nullopt;
  return cashOpenCheque(run, *stored, currency, today);
}

MultiCashing CashCheques(const QStringList& numbers, const QString& currency, qint32 today) {
  // Declared outside the run, so the locks are released only after the run has ended, by return or
  // by exception.
  ChequeLocks locks;
  MultiCashing result;
  // All or none: a cheque another computer edits (its lock's message names it) stops the run before anything is
  // cashed, and the locks taken so far go.
  for (const QString& n : numbers)
    if (!locks.take(n)) {
      result.refused = n;
      return result;
    }
  inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [&](SaveRun& run) {
    // Every cheque still open as stored is read once and checked before the first row is written, so that the
    // refusal names all the cheques that lack their account at once; the cheques read are the ones cashed. A
    // cheque listed twice is cashed once.
    std::vector<Cheque> open;
    QStringList listedAs;  // each open cheque's number as the list gives it
    for (const QString& n : numbers) {
      const std::optional<Cheque> stored = ReadCheque(run, n);
      if (!stored || stored->cashed || stored->voided) continue;
      // Nothing is written during this loop, so a second listing of the same cheque still reads as
      // open and has to be caught here.
      if (std::any_of(open.begin(), open.end(), [&](const Cheque& c) { return c.number == stored->number; })) continue;
      open.push_back(*stored);
      listedAs << n;
    }
    if (const QString missing = MissingAccountsText(open); !missing.isEmpty())
      throw RecordHeld(missing, kCashingTitle);
    for (size_t i = 0; i < open.size(); ++i) {
      // Example: of three listed cheques one is void and one names only accounts that are not own.
      // Two are then cashed, and postedToOwn is 1.
      if (cashOpenCheque(run, open[i], currency, today).rows > 0) ++result.postedToOwn;
      result.cashed << listedAs[qsizetype(i)];
    }
  });
  return result;
}

bool VoidCheque(db::Snapshot& cheques) {
  const QString number = NzStr(cheques.value(QStringLiteral("編號")));
  ChequeLocks lock;
  if (!lock.take(number)) return false;
  db::Snapshot::Changes changes(cheques);
  inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
    // Comes before checkRemove, so a cheque cashed meanwhile gets the message about cashing and
    // not the one about a changed row.
    CheckChequeMayGo(run, number, false);
    // The void is the delete question's other answer, and acts only where the delete would: on the cheque as read,
    // every column. A cheque another workstation stored under the number meanwhile is another cheque.
    cheques.checkRemove();
    cheques.setValue(QStringLiteral("作廢"), 1);
    cheques.update();
  });
  // Reached only when the run has ended without an exception.
  changes.keep();
  return true;
}

}  // namespace ganu::finance::cheques
