#pragma once
// The statement write-off apart from its window: a month's statements of one kind as the write-off grid holds
// them, and the run that writes their cheque details and new amounts, carries new outstanding amounts forward and
// books the cash and cheque parts of the ticked statements.
//
// One run books everything it writes: every statement's details, amounts, carry-forward, bank row, cheque row and
// 入帳 mark are stored together or not at all, so an error never leaves rows booked on a statement still unbooked.
// A statement found booked as stored inside the run is never booked again. Statements being edited in a register
// (their edit lock taken, also by another window of this computer) are left alone and named.
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/finance/banks/BankLedger.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/finance/statements/StatementKinds.h"
#include "ganu/finance/statements/StatementRegister.h"

namespace ganu {
class SaveRun;
}

namespace ganu::finance::writeoffs {

using statements::StatementKind;

constexpr int kWriteOffFunction = 75;
inline const QString kWriteOffName = QStringLiteral("收付款沖帳作業");

// The statement month key of a year box and a month box: a numeric year as "000" and a numeric month as "00"
// ("95" and "7" give "09507"); a text that is no number is taken as it stands.
QString MonthKey(const QString& year, const QString& month);

// The cheque details a write-off keeps on a statement, as the grid shows them (dates as display texts).
struct ChequeDetails {
  QString date;      // 收款日 / 付款日
  QString due;       // 到期日
  QString chequeNo;  // 支票號碼
  QString account;   // 帳號
  QString bank;      // 付款行庫
  QString note;      // 票據備註
  bool operator==(const ChequeDetails&) const = default;
};

// The write-off grid's columns by name, as the window shows them and its printout reads them back; column 0 is the
// grid's fixed column and ColCount the number of columns.
enum WriteOffColumn : int {
  ColFixed = 0, ColNumber, ColName, ColTotal, ColOpen, ColPaid, ColDiscount, ColCash, ColCheque, ColDate, ColDue,
  ColChequeNo, ColAccount, ColBank, ColNote, ColPosted, ColCount
};

// One statement row of the write-off grid: its stored figures, what the user typed, and what the window keeps
// from the load (LoadedOutstanding, PostedFlags). Amounts hold their values as stored or typed: the grid shows
// them in whole units, but nothing is written back rounded.
struct WriteOffLine {
  QString number;     // 編號
  QString partner;    // 客戶編號 / 廠商編號
  QString shortName;  // the partner's 簡稱
  double total = 0;     // 應收合計 / 應付合計
  double open = 0;      // 本期未收 / 本期未付
  double paid = 0;      // 本期收款 / 本期付款: discount + cash + cheque once edited
  double discount = 0;  // 折讓款
  double cash = 0;      // 現金
  double cheque = 0;    // 票據
  ChequeDetails details;
  bool ticked = false;  // the 入帳 box

  double loadedOpen = 0;  // LoadedOutstanding
  bool posted = false;    // PostedFlags: booked when loaded or by a run
  ChequeDetails loadedDetails;

  // An amount typed: this period's paid amount becomes the three parts' sum, the outstanding amount the total
  // less it.
  void setParts(double newDiscount, double newCash, double newCheque);
};

// The month's statements of a kind, by partner code: only the partner's when `partner` is not empty, only those
// with an outstanding amount above 0 when `openOnly`.
std::vector<WriteOffLine> LoadWriteOffStatements(StatementKind kind, const QString& monthKey, const QString& partner,
                                                 bool openOnly);

// The rows a write-off books for one statement, built before the run: the cash row (amount 0: none) and the
// open cheque row (amount 0: none) on the default accounts, dated today, with the statement as their source.
using WriteOffBooking = statements::StatementMoney;
WriteOffBooking PrepareWriteOffBooking(StatementKind kind, const QString& number, double cash, double cheque);

// Inside the run (statement and master files): writes the booking's cash row, not entered, with the default
// deposit account's balance after it noted, through the bank ledger, and its cheque row through the cheque
// register. True when a row was written; false when both amounts are 0.
bool PostWriteOffReceipt(SaveRun& run, WriteOffBooking& booking);
bool PostWriteOffPayment(SaveRun& run, WriteOffBooking& booking);

struct WriteOffResult {
  int written = 0;     // statements whose amounts were written
  int booked = 0;      // statements booked
  QStringList skipped;  // one text per statement left alone
  QStringList unbooked;  // one text per statement written with cash or a cheque but not booked, with the reason
};

// The run over `lines` (every statement row of the grid, in grid order). For each row: its cheque details when
// they changed since the load; its amounts when its outstanding amount changed, the outstanding amount being its
// stored total less this period's paid amount, then carried forward when `carryForward`; its booking when it is
// ticked and not booked: with a paid amount of 0, or no cash and no cheque, nothing is booked and its tick is
// cleared. A database error fails the whole run (nothing written, `lines` as they were) and is raised. After a
// run the lines hold what was written: their loaded state follows, booked rows are posted.
WriteOffResult RunWriteOff(StatementKind kind, std::vector<WriteOffLine>& lines, bool carryForward);

// The texts of the write-off run's end.
QString WriteOffSummary(StatementKind kind, const WriteOffResult& result);
QString WriteOffQuestion(StatementKind kind);
inline const QString kWriteOffDoneTitle = QStringLiteral("沖帳完成");
inline const QString kSkippedTitle = QStringLiteral("沖帳作業");
QString SkippedText(const QStringList& skipped);
QString UnbookedText(const QStringList& unbooked);  // "下列對帳單未入帳：" and one line per statement

}  // namespace ganu::finance::writeoffs
