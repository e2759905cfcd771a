/*
 * Works out a statement's figures, plans and writes the cash and cheque rows it books, plans its
 * voucher, and guards and cleans up its deletion, for receivables and payables alike. Booking has
 * two stages: PlanStatementMoney fills a StatementMoney without a run, then BookStatementMoney or
 * WriteStatementMoney completes that same object and writes it inside a SaveRun. Deletion also has
 * an order: CheckStatementDeletable only reads and may throw, so it belongs before
 * RemoveStatementLinks, which makes no check itself. The source text from StatementSource ties a
 * voucher to its statement throughout.
 */
#include "ganu/finance/statements/StatementRegister.h"

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/statements/StatementStamps.h"
#include "platform/services/Services.h"

namespace ganu::finance::statements {

namespace {

// Two-way switch for the whole file: a kind other than Receivable takes the payable branch.
bool receivable(StatementKind kind) { return kind == StatementKind::Receivable; }

// The cheque details kept on the statement (typed in the write-off) as stored in the run: the cheque row carries
// its number, the account and bank it is drawn on, its dates and note; what was not typed keeps the defaults.
void applyStoredChequeDetails(SaveRun& run, StatementKind kind, const QString& number, cheques::Cheque& cheque) {
  const db::Recordset rs = run.query(
      QStringLiteral("SELECT %1, 到期日, 支票號碼, 帳號, 付款行庫, 票據備註 FROM %2 WHERE 編號 = ?")
          .arg(receivable(kind) ? QStringLiteral("收款日") : QStringLiteral("付款日"),
               run.table(&Session::gConnStmt, tablesOf(kind).header)),
      {number});
  // With no header row for the number, the cheque keeps its planned values.
  if (rs.isEmpty()) return;
  const auto date = [&](int column) { return static_cast<qint32>(NzNum(rs.value(0, column))); };
  const auto text = [&](int column) { return NzStr(rs.value(0, column)).trimmed(); };
  // A date of 0 counts as not typed, so it never overwrites the planned date.
  if (date(0) != 0) cheque.date = date(0);
  if (date(1) != 0) cheque.dueDate = date(1);
  // Texts are trimmed before the test, so a field holding only blanks also leaves the default in
  // place.
  if (!text(2).isEmpty()) cheque.chequeNo = text(2);
  if (!text(3).isEmpty()) cheque.chequeAccount = text(3);
  if (!text(4).isEmpty()) cheque.payingBank = text(4);
  if (!text(5).isEmpty()) cheque.note = text(5);
}

}  // namespace

// The header table's name doubles as the function name, so renaming that table would also change
// the voucher sources and the refusal texts built from it.
QString RegisterFunction(StatementKind kind) { return tablesOf(kind).header; }

// Planning, checking and removing the voucher all build their key here; a change of format would
// stop them from finding vouchers stored under the old one.
QString StatementSource(StatementKind kind, const QString& number) {
  return RegisterFunction(kind) + QLatin1Char(':') + number;
}

StatementFigures RecalcStatement(StatementKind kind, TaxSum rule, std::vector<StatementLine>& lines, double rate,
                                 double forward, double discount, double received) {
  StatementFigures f;
  f.digest = DigestLines(kind, rule, lines, rate);
  // For example, 1000 carried forward and 500 added give a total of 1500; a discount of 100 and
  // 400 received then leave 1000 open.
  f.total = forward + f.digest.added;
  f.open = f.total - discount - received;
  return f;
}

StatementMoney PlanStatementMoney(StatementKind kind, const QString& number, const QString& partnerName, double cash,
                                  double cheque) {
  StatementMoney m;
  m.kind = kind;
  m.number = number;
  // The test is for not 0 rather than above 0, so a negative amount is planned as well. The bank
  // defaults are loaded only when there is cash to book.
  if (cash != 0) {
    const banks::BankDefaults defaults = banks::BankDefaults::load();
    banks::BankRow row;
    row.direction = receivable(kind) ? banks::kDeposit : banks::kWithdrawal;
    row.date = DateToLong(platform::clock().today());
    row.accountNo = defaults.depositAccount;
    row.bankName = defaults.depositBank;
    row.amount = cash;
    row.summary = QStringLiteral("現金-") + partnerName;
    row.document = (receivable(kind) ? QStringLiteral("應收款現存") : QStringLiteral("應付款現提")) + number;
    row.entered = false;
    row.currency = cheques::HomeCurrency();
    row.rate = 1;
    m.cash = row;
  }
  if (cheque != 0)
    m.cheque = cheques::StatementCheque(receivable(kind) ? cheques::kReceived : cheques::kIssued, partnerName, cheque,
                                        (receivable(kind) ? QStringLiteral("應收款票存") : QStringLiteral("應付款票提")) + number);
  return m;
}

bool BookStatementMoney(SaveRun& run, StatementMoney& money) {
  const QVariant stored = run.scalar(QStringLiteral("SELECT 入帳 FROM %1 WHERE 編號 = ?")
                                         .arg(run.table(&Session::gConnStmt, tablesOf(money.kind).header)),
                                     {money.number});
  // Returns true without writing, because the caller stores the result as 入帳 and a false here
  // would clear the mark on a statement already booked.
  if (NzNum(stored) != 0) return true;
  return WriteStatementMoney(run, money);
}

bool WriteStatementMoney(SaveRun& run, StatementMoney& money) {
  if (money.cash) {
    // Not entered: the balance it shows is the account's after it, and no balance moves.
    money.cash->balance = banks::signedAmount(money.cash->direction, money.cash->amount);
    // The signed amount has to be set before this call: it is the balance that remains when the
    // account is not an own account. The row is written last so that it carries the final balance.
    banks::ProjectBalance(run, *money.cash);
    banks::WriteBankRow(run, *money.cash);
  }
  if (money.cheque) {
    // Done inside the run and before the write, so that the stored details replace the planned
    // defaults in the row.
    applyStoredChequeDetails(run, money.kind, money.number, *money.cheque);
    cheques::WriteCheque(run, *money.cheque);
  }
  return money.any();
}

// Cash 300, cheque 500 and discount 50 give three money lines and one partner line of 850. For a
// payable, `rec` is false and every line changes side.
VoucherPlan PlanStatementVoucher(StatementKind kind, const QString& number, const QString& partnerName,
                                 double discount, double cash, double cheque) {
  const double total = discount + cash + cheque;
  const bool rec = receivable(kind);
  // The money side: cash, cheques, discount, each when not 0; the partner's side the sum.
  PostingLines lines;
  const auto money = [&](const QString& account, double amount) {
    if (amount != 0) lines.push_back(PostingLine::byName(rec, account, AmountAsShown(amount)));
  };
  money(QStringLiteral("現金"), cash);
  money(rec ? QStringLiteral("應收票據") : QStringLiteral("應付票據"), cheque);
  money(rec ? QStringLiteral("銷貨折讓") : QStringLiteral("進貨折讓"), discount);
  // Added without a test for 0, unlike the money lines, and the only line that carries the
  // partner's name.
  lines.push_back(PostingLine::byName(!rec, rec ? QStringLiteral("應收帳款") : QStringLiteral("應付帳款"),
                                      AmountAsShown(total), partnerName));
  return PlanVoucherFromDocument(StatementSource(kind, number), lines, QStringLiteral("轉帳"), total, QString(),
                                 DateToLong(platform::clock().today()));
}

// The booking is tested first, so a statement that is both booked and has a reviewed voucher is
// refused for the booking.
void CheckStatementDeletable(SaveRun& run, StatementKind kind, const QString& number) {
  const QVariant booked = run.scalar(QStringLiteral("SELECT 入帳 FROM %1 WHERE 編號 = ?")
                                         .arg(run.table(&Session::gConnStmt, tablesOf(kind).header)),
                                     {number});
  if (NzNum(booked) != 0)
    throw RecordHeld(RegisterFunction(kind) + QStringLiteral(" ") + number + QStringLiteral(" 已入帳，不能刪除！"),
                        QStringLiteral("無法刪除"));
  const QString source = StatementSource(kind, number);
  if (SourceVoucherReviewed(run, source, session().gCompanyNo))
    throw RecordHeld(source + QStringLiteral(" 已產生會計傳票且已覆核，不能刪除！"), QStringLiteral("傳票已存在"));
}

void RemoveStatementLinks(SaveRun& run, StatementKind kind, const QString& number) {
  ReleaseStatementStamps(run, kind, number);
  RemoveSourceVouchers(run, StatementSource(kind, number), session().gCompanyNo);
}

std::vector<ConnectionMember> StatementSaveFiles() { return {&Session::gConnMaster, &Session::gConnAcct}; }

// A payable delete names two files more than a receivable one.
std::vector<ConnectionMember> StatementDeleteFiles(StatementKind kind) {
  std::vector<ConnectionMember> files{&Session::gConnTrade, &Session::gConnAcct};
  if (!receivable(kind)) {
    files.push_back(&Session::gConnAddDoc);
    files.push_back(&Session::gConnSubTrade);
  }
  return files;
}

}  // namespace ganu::finance::statements
