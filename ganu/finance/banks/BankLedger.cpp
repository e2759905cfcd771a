/*
 * Reads and writes the rows of 銀行收支 and keeps the balances of own accounts in 往來銀行 in step with
 * them. Writing, entering and removing a row share one path: FindOwnAccount picks the account,
 * signedAmount gives the direction and MoveOwnBalance changes the balance. These functions work in
 * the caller's run, so a row and its balance move stand or fall together. ReadOwnAccount alone
 * opens a connection itself, and ProjectBalance only calculates.
 */
#include "ganu/finance/banks/BankLedger.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"

namespace ganu::finance::banks {

namespace {

const QString kRows = QStringLiteral("銀行收支");

QString rowsTable(SaveRun& run) { return run.table(&Session::gConnStmt, kRows); }

bool numberStored(SaveRun& run, const QString& number) {
  return !run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ?").arg(rowsTable(run)), {number}).isEmpty();
}

// Null texts become empty and Null numbers 0, but a Null rate becomes 1, so that an amount
// multiplied by it keeps its value.
BankRow rowAt(const db::Recordset& rs, int i) {
  const auto text = [&](const char* column) { return rs.value(i, QString::fromUtf8(column)).toString(); };
  BankRow r;
  r.number = text("編號");
  r.direction = text("收付");
  r.date = rs.value(i, QStringLiteral("日期")).toInt();
  r.accountNo = text("帳號");
  r.bankName = text("銀行名");
  r.amount = rs.value(i, QStringLiteral("金額")).toDouble();
  r.balance = rs.value(i, QStringLiteral("餘額")).toDouble();
  r.summary = text("摘要");
  r.remark = text("備註");
  r.voucher = rs.value(i, QStringLiteral("傳票")).toInt() != 0;
  r.document = text("單據");
  r.entered = rs.value(i, QStringLiteral("入帳")).toInt() != 0;
  r.currency = text("幣別");
  const QVariant rate = rs.value(i, QStringLiteral("匯率"));
  r.rate = rate.isNull() ? 1 : rate.toDouble();
  return r;
}

}  // namespace

// Any direction other than kDeposit counts as a withdrawal, an empty one included: 300 gives +300
// for 收 and -300 otherwise.
double signedAmount(const QString& direction, double amount) { return direction == kDeposit ? amount : -amount; }

namespace {

// ownAccountOf reads these columns by position, so both must change together. Sharing the text
// makes the window's read and the run's read choose the same account.
const QString kOwnAccountQuery = QStringLiteral(
    "SELECT 編號, 帳號, 銀行名稱, 科目編號, 科目名稱, 餘額 FROM %1 WHERE 帳號 = ? AND 內部用 <> 0 ORDER BY 編號 LIMIT 1");

std::optional<OwnAccount> ownAccountOf(const db::Recordset& rs) {
  if (rs.isEmpty()) return std::nullopt;
  OwnAccount a;
  a.key = rs.value(0, 0).toString();
  a.accountNo = rs.value(0, 1).toString();
  a.bankName = rs.value(0, 2).toString();
  a.ledgerCode = rs.value(0, 3).toString();
  a.ledgerName = rs.value(0, 4).toString();
  a.balance = rs.value(0, 5).toDouble();
  return a;
}

}  // namespace

std::optional<OwnAccount> FindOwnAccount(SaveRun& run, const QString& accountNo) {
  return ownAccountOf(
      run.query(kOwnAccountQuery.arg(run.table(&Session::gConnMaster, QStringLiteral("往來銀行"))), {accountNo}));
}

std::optional<OwnAccount> ReadOwnAccount(const QString& accountNo) {
  if (accountNo.trimmed().isEmpty()) return std::nullopt;
  return ownAccountOf(openConnection(&Session::gConnMaster).query(kOwnAccountQuery.arg(QStringLiteral("往來銀行")), {accountNo}));
}

// Adds to the balance in the table and ignores account.balance, which may be older. A Null balance
// counts as 0, so a delta of 250 makes it 250.
double MoveOwnBalance(SaveRun& run, const OwnAccount& account, double delta) {
  const QString table = run.table(&Session::gConnMaster, QStringLiteral("往來銀行"));
  run.execute(QStringLiteral("UPDATE %1 SET 餘額 = coalesce(餘額, 0) + ? WHERE 編號 = ?").arg(table), {delta, account.key});
  return run.scalar(QStringLiteral("SELECT 餘額 FROM %1 WHERE 編號 = ?").arg(table), {account.key}).toDouble();
}

void WriteBankRow(SaveRun& run, BankRow& row) {
  RequireDateNumber(row.date);  // a row without a date would move money outside every book
  // The number is settled before anything moves or is inserted, and a caller's number that is
  // already stored is replaced, not refused.
  if (row.number.isEmpty() || numberStored(run, row.number)) row.number = GetNextCkDocNoInRun(run, kRows);
  // The move comes before the insert because the row stores its result: with a balance of 1000, a
  // withdrawal of 200 puts 800 in both the account and the row.
  if (row.entered) {
    if (const auto own = FindOwnAccount(run, row.accountNo))
      row.balance = MoveOwnBalance(run, *own, signedAmount(row.direction, row.amount));
  }
  insertRow(run, rowsTable(run),
            {{QStringLiteral("編號"), row.number},
             {QStringLiteral("收付"), row.direction},
             {QStringLiteral("日期"), row.date},
             {QStringLiteral("帳號"), row.accountNo},
             {QStringLiteral("銀行名"), row.bankName},
             {QStringLiteral("金額"), row.amount},
             {QStringLiteral("餘額"), row.balance},
             {QStringLiteral("摘要"), row.summary},
             {QStringLiteral("備註"), row.remark},
             {QStringLiteral("傳票"), row.voucher ? 1 : 0},
             {QStringLiteral("單據"), row.document.isEmpty() ? QVariant() : QVariant(row.document)},
             {QStringLiteral("入帳"), row.entered ? 1 : 0},
             {QStringLiteral("幣別"), row.currency},
             {QStringLiteral("匯率"), row.rate}});
}

// Starts from the stored balance at each call, and rows projected earlier do not count towards it.
void ProjectBalance(SaveRun& run, BankRow& row) {
  if (const auto own = FindOwnAccount(run, row.accountNo))
    row.balance = own->balance + signedAmount(row.direction, row.amount);
}

std::optional<BankRow> ReadBankRow(SaveRun& run, const QString& number) {
  const db::Recordset rs = run.query(QStringLiteral("SELECT * FROM %1 WHERE 編號 = ?").arg(rowsTable(run)), {number});
  if (rs.isEmpty()) return std::nullopt;
  return rowAt(rs, 0);
}

// Rows written without a document hold Null there, which equals no text, so an empty `document`
// does not find them.
std::vector<BankRow> ReadBankRowsOf(SaveRun& run, const QString& document) {
  const db::Recordset rs =
      run.query(QStringLiteral("SELECT * FROM %1 WHERE 單據 = ? ORDER BY 編號").arg(rowsTable(run)), {document});
  std::vector<BankRow> rows;
  rows.reserve(rs.rowCount());
  for (int i = 0; i < rs.rowCount(); ++i) rows.push_back(rowAt(rs, i));
  return rows;
}

// Amount, direction and account come from the arguments, not from the stored row, so an edit saved
// with the tick moves by its new values. A number that is not stored is not refused.
std::optional<double> EnterStoredBankRow(SaveRun& run, const QString& number, const QString& accountNo,
                                         const QString& direction, double amount) {
  const auto stored = ReadBankRow(run, number);
  if (stored && stored->entered) throw RecordHeld(enteredRowText(false), kEnteredTitle);
  const auto own = FindOwnAccount(run, accountNo);
  if (!own) return std::nullopt;
  return MoveOwnBalance(run, *own, signedAmount(direction, amount));
}

void RemoveBankRow(SaveRun& run, const BankRow& row) {
  const int removed = run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(rowsTable(run)), {row.number});
  // Only a row this call really deleted gives its move back, so a second removal changes nothing.
  // The reversal uses the values in `row`, which must be those that were entered: a deposit of 500
  // gives -500.
  if (removed == 0 || !row.entered) return;
  if (const auto own = FindOwnAccount(run, row.accountNo))
    MoveOwnBalance(run, *own, -signedAmount(row.direction, row.amount));
}

QString enteredRowText(bool deleting) {
  return deleting ? QStringLiteral("本交易已入帳不得再刪除，如有錯誤請以錯帳方式輸入！")
                  : QStringLiteral("本交易已入帳不得再修改，如有錯誤請以錯帳方式輸入！");
}

}  // namespace ganu::finance::banks
