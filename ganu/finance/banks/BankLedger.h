#pragma once
// The bank journal (銀行收支) and the balances of the company's own accounts (往來銀行.餘額). Every writer of bank
// rows (the bank-entry window, transfers, cheque cashing, statement receipts and payments, write-offs) goes
// through WriteBankRow, and every balance move through MoveOwnBalance, inside the writer's own run: the row, the
// balance it moves and the writer's booked mark are stored together or not at all.
//
// An own account is found by its account number (帳號 with 內部用 set) and moved by its key (編號), so a partner's
// account that happens to carry the same number never moves. Where several own accounts share a number, the first
// by key is the one, as GetBankBalance shows it.
#include <optional>
#include <QString>
#include <vector>

namespace ganu {
class SaveRun;
}

namespace ganu::finance::banks {

inline const QString kDeposit = QStringLiteral("收");
inline const QString kWithdrawal = QStringLiteral("付");

// One row of 銀行收支.
struct BankRow {
  QString number;     // 編號: drawn inside the run when empty or taken meanwhile
  QString direction;  // 收付: kDeposit or kWithdrawal
  qint32 date = 0;    // 日期 yyyymmdd
  QString accountNo;  // 帳號
  QString bankName;   // 銀行名
  double amount = 0;  // 金額, in the account's own currency
  double balance = 0;  // 餘額: the account's balance after this row
  QString summary;     // 摘要
  QString remark;      // 備註
  bool voucher = false;  // 傳票
  QString document;      // 單據: the source document of a row another window made; empty is stored as Null
  bool entered = false;  // 入帳: the amount has been applied to the account balance
  QString currency;      // 幣別
  double rate = 1;       // 匯率
};

// The amount as it moves the balance: + for a deposit, − for a withdrawal.
double signedAmount(const QString& direction, double amount);

// An own account as stored, read inside a run that holds the master file.
struct OwnAccount {
  QString key;  // 編號
  QString accountNo;
  QString bankName;
  QString ledgerCode;  // 科目編號
  QString ledgerName;  // 科目名稱
  double balance = 0;
};
std::optional<OwnAccount> FindOwnAccount(SaveRun& run, const QString& accountNo);
// The same read on its own, for a window that shows the account typed.
std::optional<OwnAccount> ReadOwnAccount(const QString& accountNo);

// Adds `delta` to the stored balance of the account (a relative update by key, so moves of other workstations
// add up) and returns the balance after it.
double MoveOwnBalance(SaveRun& run, const OwnAccount& account, double delta);

// The one writer of bank rows, inside a run that holds the statement file (and the master file for an entered
// row). A row without a date is refused (RequireDateNumber) and nothing is written. An empty number, or one another
// workstation stored meanwhile, is replaced by the next free number, which is written back to `row`. An entered row on an own account moves that account's balance by its signed amount
// and stores the balance after it in row.balance; on any other account it moves nothing and keeps row.balance.
void WriteBankRow(SaveRun& run, BankRow& row);

// The balance an own account shows after `row` without moving it, for rows written not entered (the statements'
// cash rows): stored balance ± amount. row.balance is kept when the account is no own account.
void ProjectBalance(SaveRun& run, BankRow& row);

// A stored row by its number, inside a run that holds the statement file.
std::optional<BankRow> ReadBankRow(SaveRun& run, const QString& number);
// The stored rows a source document wrote (單據), in number order.
std::vector<BankRow> ReadBankRowsOf(SaveRun& run, const QString& document);

// Enters a stored row that is not entered yet (the bank window's 入帳 tick, also on a row another window wrote),
// checked against what is stored inside the run: an entered row raises BankRowEntered and moves nothing. On an
// own account the balance moves once and the balance after it is returned; otherwise nothing moves (nullopt).
// The caller writes 入帳 and 餘額 with the rest of the row in the same run.
std::optional<double> EnterStoredBankRow(SaveRun& run, const QString& number, const QString& accountNo,
                                         const QString& direction, double amount);

// Deletes a stored row. An entered row on an own account gives its balance move back in the same run (an undone
// cheque cashing, a renewed posting); a caller that must refuse entered rows checks them before.
void RemoveBankRow(SaveRun& run, const BankRow& row);

// The refusal of a change to an entered row: "本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！" (or 刪除), title "已入帳".
QString enteredRowText(bool deleting);
inline const QString kEnteredTitle = QStringLiteral("已入帳");

}  // namespace ganu::finance::banks
