#pragma once
// The bank entries of the bank-transaction window "銀行收支管理" (function item 77): what a save and a delete do
// inside their run besides the row itself, the entry's voucher, today's exchange rate and the entry's printout.
//
// An entry moves its own account's balance once: at the save that changes the stored row from not entered to
// entered, checked inside the save's run against the row as stored then, so that a second save, a retry after a
// failure or another workstation never moves it again. The row, the balance move and the voucher are written in
// that one run (statement, master and accounting files). An entered entry is neither changed nor deleted.
#include <QString>
#include <functional>
#include <optional>

#include "ganu/finance/banks/BankLedger.h"
#include "ganu/records/RecordController.h"

class QWidget;

namespace report {
struct Table;
class Report;
}  // namespace report

namespace ganu {
struct VoucherPlan;
}

namespace ganu::finance::banks {

inline const QString kEntryFunction = QStringLiteral("銀行收支");
constexpr int kEntryFunctionItem = 77;

// What the bank-entry window is on the record base: function item 77, the rows of 銀行收支 in the statement
// file, saves that also write the master file (the balance), its texts of the empty delete and the question.
records::RecordParameters BankEntryParameters();

// The voucher source of an entry: "銀行收支:" + number.
QString entryVoucherSource(const QString& number);

// The ledger account that stands for a bank account in vouchers, from the register's row with that account
// number (the own account the entry moves before a partner's of the same number): "1102" and "銀行存款" where the
// row is missing or the value empty.
struct LedgerAccount {
  QString code;
  QString name;
};
LedgerAccount EntryLedgerAccount(const QString& accountNo);

// An entry ticked 入帳 on an account number that no own account has: it could never move a balance, so it is
// refused with this text under kCannotEnterTitle.
QString notOwnAccountText(const QString& accountNo);
inline const QString kCannotEnterTitle = QStringLiteral("無法入帳");
// Whether an own account has the number (read now, outside a run).
bool IsOwnAccount(const QString& accountNo);

// Inside the save's run (which holds the statement and the master files), before the row is stored, against
// the row as stored now. `asRead` is the row as the window read it for an edit, null for a new entry. An entry
// without a date is refused (RequireDateNumber), entered or not. An edit of
// a row entered meanwhile is refused (RecordHeld with the 已入帳 text); one deleted meanwhile, or one whose
// account, direction or amount changed meanwhile while this save enters it, fails as a row changed elsewhere
// (db::Error ErrRowChanged). An entry saved entered whose stored row is not entered moves its own account's
// balance by its signed amount and gives the balance after it, which the row stores; an entered entry on an
// account that is no own account is refused (RecordHeld, notOwnAccountText). Nothing moves for an entry
// saved not entered.
std::optional<double> SettleEntryInRun(SaveRun& run, const BankRow& entry, const BankRow* asRead);
// The current row of a record set as it was read (not the edit buffer).
BankRow BankRowAsRead(const db::Snapshot& rows);

// Inside the delete's run, against the row as stored now: refused when it is entered by now (the 已入帳 text of
// a delete) or its voucher has been reviewed meanwhile.
void CheckEntryDeletable(SaveRun& run, const QString& number);
// Inside the delete's run (which holds the accounting file): the entry's unreviewed voucher goes with it.
void RemoveEntryVoucher(SaveRun& run, const QString& number);

// The entry's voucher, asked before the run: a deposit debits the bank's ledger account (its summary the bank
// name) and credits 現金; a withdrawal the other way round; voucher type "轉帳", no department, the entry's date.
// `settleSource` gives the source once the number is settled (see PlanVoucherFromDocument).
VoucherPlan PlanEntryVoucher(const BankRow& entry, const std::function<QString()>& settleSource);

// Today's rate of one currency into 匯率表 (one run on the other-data file): that currency's row of today is
// replaced; other currencies and other days stay.
void StoreTodaysRate(const QString& currency, double rate);

// The printout RptFBkPR of one stored entry: its fourteen values as the print shows them, captioned by their
// columns; nothing when the entry is not stored.
std::optional<report::Table> entryPrintRow(const QString& number);
report::Report buildEntryReport(const report::Table& row);
// Prints the stored entry by the session's print mode; false when it is not stored.
bool printBankEntry(const QString& number, QWidget* parent);

}  // namespace ganu::finance::banks
