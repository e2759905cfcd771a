#pragma once
// The cheque register (票據登錄): received and issued cheques from registration until they are cashed or voided.
// One writer appends cheque rows by column name, and one cashing routine books a cheque's bank rows, moves the own
// accounts' balances and sets its cashed mark, each inside the caller's run (the register window's save, the
// multi-cheque cashing, the statements' receipts and payments, the write-off), checked against the cheque as
// stored inside that run, so that a cheque is cashed once whoever presses first.
#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/core/NamedRow.h"

namespace db {
class Snapshot;
}

namespace ganu {
class SaveRun;
}

namespace ganu::finance::cheques {

inline const QString kReceived = QStringLiteral("收");
inline const QString kIssued = QStringLiteral("付");
inline const QString kTable = QStringLiteral("票據登錄");
constexpr int kFunctionItem = 76;                    // the register's function item and lock number
inline const QString kFunctionName = QStringLiteral("票據登錄");

// One row of 票據登錄.
struct Cheque {
  QString number;          // 編號: drawn inside the run when empty or taken meanwhile
  QString direction;       // 收付: kReceived or kIssued (anything else reads as issued)
  qint32 date = 0;         // 日期: receipt or payment date
  qint32 issueDate = 0;    // 發票日
  qint32 dueDate = 0;      // 兌現日
  QString partner;         // 廠商名稱
  QString depositBank;     // 存提銀行: the own bank a received cheque goes into, an issued one is funded from
  QString depositAccount;  // 存提帳號
  double amount = 0;       // 金額
  double balance = 0;      // 餘額: informational
  QString chequeNo;        // 票據號碼: stored and compared in half-width, without blanks around it
  QString chequeAccount;   // 票據帳號: the account the cheque is drawn on
  QString payingBank;      // 付款行庫
  bool voided = false;     // 作廢
  QString note;            // 備註
  bool voucher = false;    // 傳票
  bool cashed = false;     // 兌現
  QString document;        // 單據: "應收款票存" / "應付款票提" + statement number; empty for typed cheques

  bool received() const { return direction == kReceived; }
};

// The open cheque a statement's receipt or payment (or a write-off) appends, in the shape every such writer uses:
// dated today (date, issue and due date), the partner's name, the default deposit bank and account (Trade / DefBk1,
// DefBk2), the default paying bank and cheque account (DefBk3, DefBk4) with the balance of that own account, and
// `source` ("應收款票存" / "應付款票提" + the statement number). Built before the caller's run; WriteCheque stores it.
Cheque StatementCheque(const QString& direction, const QString& partner, double amount, const QString& source);

// The row's values by column name, all eighteen.
NamedValues chequeValues(const Cheque& cheque);

// The one writer of new cheque rows, inside a run that holds the statement file. A cheque without its receipt or
// payment date is refused (RequireDateNumber). An empty number, or one another
// workstation stored meanwhile, is replaced by the next free number of the day, written back to `cheque`.
void WriteCheque(SaveRun& run, Cheque& cheque);

// A stored cheque, inside a run that holds the statement file, or read on its own.
std::optional<Cheque> ReadCheque(SaveRun& run, const QString& number);
std::optional<Cheque> ReadStoredCheque(const QString& number);

// The home currency every cashing row carries: the first entry of Settings / ComSet1 ("NT$,US$").
QString HomeCurrency();

// --- Cheque numbers twice -------------------------------------------------------------------------------------

inline const QString kDuplicateChequeTitle = QStringLiteral("票據號碼重複");
// Inside the save's run: an issued cheque whose 票據號碼 another issued cheque carries as stored (any letter case,
// blanks around it aside) is refused, RecordHeld with "票據號碼" + number + "重複，請重新輸入！" titled
// kDuplicateChequeTitle. A cheque with no number, a received cheque and the cheque's own row are not checked.
void CheckIssuedChequeNumber(SaveRun& run, const Cheque& cheque);
// The register number of another received cheque stored with the same 票據號碼, 付款行庫 and 票據帳號 (a cheque
// keyed twice); none for a cheque without a number.
std::optional<QString> SameReceivedCheque(const Cheque& cheque);
// The warning of such a cheque, asked with Yes (save all the same) and No.
QString DuplicateReceivedText(const QString& storedNumber);

// The account a cheque's cashing books into, when it is missing: a received cheque needs its 託收帳號; an issued
// one its 票據帳號 or a funding 付款帳號. The refusal names it; none when the cheque can be cashed.
std::optional<QString> MissingCashingAccount(const Cheque& cheque);
inline const QString kCashingTitle = QStringLiteral("兌現");
// Refuses a cheque that lacks its account (RecordHeld with MissingCashingAccount's text, kCashingTitle).
void CheckCashingAccount(const Cheque& cheque);
// One line per cheque of `cheques` that lacks its account: "登錄編號 " + number + "：" + the refusal; empty when
// every one of them can be cashed.
QString MissingAccountsText(const std::vector<Cheque>& cheques);

// --- Cashing -------------------------------------------------------------------------------------------------

// The refusals of a cheque that may not be cashed (or changed) any more.
QString cashedChequeText(bool deleting);  // "本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！" / 刪除
inline const QString kCashedTitle = QStringLiteral("已入帳");
QString voidedChequeText();  // "本票據已作廢，不得兌現！"
inline const QString kVoidedTitle = QStringLiteral("已作廢");

// What a cashing booked.
struct Cashing {
  int rows = 0;                       // bank rows written
  std::optional<double> firstBalance;  // the balance after the first posting (R1 or P1), when it was made
};

// Books the bank rows of `cheque` as its values stand, inside a run that holds the statement and master files,
// after CheckCashingAccount: a cheque without its account is refused before anything is written. Otherwise
// a received cheque one deposit into its own 存提帳號; an issued cheque the transfer out of its own funding
// account, the transfer into its own cheque account (after a transfer out) and the cheque paid from its own
// cheque account. Rows are entered, dated `today`, in `currency` at rate 1, with "票據兌現" + the register number.
// Accounts that are no own accounts (or empty) are passed over. The cheque's mark is the caller's to write in
// the same run; a caller that has the cheque stored uses CashStoredCheque instead.
Cashing PostChequeCashing(SaveRun& run, const Cheque& cheque, const QString& currency, qint32 today);

// Refuses, inside the run, a stored cheque that is cashed (cashedChequeText) or void (voidedChequeText): what
// another workstation did meanwhile is seen. A cheque not stored is not refused (a new one being saved).
void CheckCashable(SaveRun& run, const QString& number);

// Cashes the stored cheque `number` inside the caller's run: reads it as stored, books its rows from its stored
// values (PostChequeCashing) and sets 兌現, all in that run. A cheque cashed or voided meanwhile, or gone, is not
// booked again: nothing is written and nullopt returned.
std::optional<Cashing> CashStoredCheque(SaveRun& run, const QString& number, const QString& currency, qint32 today);

// The multi-cheque cashing of one list, all or none: each cheque's edit lock is taken first; when another computer
// edits one of them, its lock's message names it and nothing is cashed (`refused` holds its number). Otherwise one
// run over the statement and master files cashes every cheque still open as stored, and the locks go; when any of
// them lacks its account as stored, the run writes nothing and raises RecordHeld with MissingAccountsText
// naming them all (kCashingTitle). Returns the cheques cashed by this run; `postedToOwn` counts those of them that
// booked at least one bank row.
struct MultiCashing {
  QStringList cashed;
  int postedToOwn = 0;
  QString refused;  // the cheque whose lock another computer holds; empty when the run went ahead
};
MultiCashing CashCheques(const QStringList& numbers, const QString& currency, qint32 today);

// --- Void and delete -----------------------------------------------------------------------------------------

// Inside a void's or a delete's run, before anything is written: the stored cheque `number` may go. A cashed
// cheque is refused (RecordHeld with cashedChequeText(deleting)); one gone meanwhile raises db::ErrRowChanged.
void CheckChequeMayGo(SaveRun& run, const QString& number, bool deleting);

// Voids the cheque at the current row of `cheques` (the register's row set) in one run under its edit lock, only
// while it is stored as the set read it: checked inside the run, a cashed cheque is refused (CheckChequeMayGo), and
// one changed, deleted or stored anew under its number since it was read is refused as the set refuses a delete of
// it (db::ErrRowChanged), writing nothing. Only 作廢 is written. False when another computer holds the lock (its
// message shown).
bool VoidCheque(db::Snapshot& cheques);

}  // namespace ganu::finance::cheques
