/*
 * Keeps the register of bank accounts in the master database: it numbers, reads, adds, changes and
 * deletes them. Writes go through inSaveRun(), and the steps of one change share that run. The
 * register and the bank entries, transfers and cheques are reached through different connections,
 * so a save takes in the statement connection only when a changed bank name has to be carried
 * over. The balance is written when an account is added and left out of later saves.
 */
#include "ganu/finance/banks/BankAccount.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Error.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

namespace {

const QString kSection = QStringLiteral("Settings");
const QString kTable = QStringLiteral("往來銀行");

// Every column the register writes, with the account's value, the balance aside.
NamedValues columnsOf(const BankAccount& a) {
  // The number and the balance are left out on purpose. AddBankAccount() adds both,
  // SaveBankAccount() only the number, so saving an edited account cannot put an outdated balance
  // back. Flags are stored as 1 or 0.
  return {{QStringLiteral("銀行代號"), a.bankCode},   {QStringLiteral("銀行名稱"), a.bankName},
          {QStringLiteral("帳號"), a.accountNo},      {QStringLiteral("種類"), a.kind},
          {QStringLiteral("幣別"), a.currency},       {QStringLiteral("票貼額度"), a.discountLimit},
          {QStringLiteral("貸款額度"), a.loanLimit},  {QStringLiteral("已貸金額"), a.loaned},
          {QStringLiteral("銀行地址"), a.address},    {QStringLiteral("銀行電話"), a.phone},
          {QStringLiteral("連絡人"), a.contact},      {QStringLiteral("備註"), a.note},
          {QStringLiteral("科目編號"), a.ledgerCode}, {QStringLiteral("科目名稱"), a.ledgerName},
          {QStringLiteral("內部用"), a.own ? 1 : 0},  {QStringLiteral("停用"), a.disabled ? 1 : 0},
          {QStringLiteral("開戶日期"), a.opened},     {QStringLiteral("傳票號碼"), a.voucherNo},
          {QStringLiteral("傳票名稱"), a.voucherName}};
}

// Finds the greatest number with this prefix and exactly this length, then adds one. Equal length
// and leading zeros make text order agree with number order. With prefix B and 5 digits, a
// greatest B00012 gives B00013; when none is stored the result is B00001. With a run the table is
// read through that run, without one through an ordinary connection.
QString nextNumber(SaveRun* run, const BankNumbering& n) {
  const QString sql = QStringLiteral("SELECT max(編號) FROM %1 WHERE substr(編號, 1, ?) = ? COLLATE NOCASE AND length(編號) = ?");
  const db::Params params{int(n.prefix.size()), n.prefix, int(n.prefix.size()) + n.digits};
  const QVariant greatest = run ? run->scalar(sql.arg(run->table(&Session::gConnMaster, kTable)), params)
                                : openConnection(&Session::gConnMaster).scalar(sql.arg(kTable), params);
  qint64 serial = 1;
  if (!greatest.isNull()) {
    const QString digits = greatest.toString().mid(n.prefix.size());
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    serial = ok ? value + 1 : 1;
  }
  return n.prefix + QString::number(serial).rightJustified(std::max(n.digits, 1), QLatin1Char('0'));
}

}  // namespace

void CarryBankName(SaveRun& run, const QString& accountNo, bool own, const QString& oldName, const QString& newName) {
  // A blank account number identifies no account; going on would rename rows that merely have no
  // number.
  if (accountNo.trimmed().isEmpty()) return;
  // Both the account number and the old name must match, so a row that already shows another name
  // is left alone. The parameters follow the question marks: new name, account number, old name.
  const auto carry = [&](const char* table, const char* nameColumn, const char* accountColumn, const QString& also = {}) {
    run.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %2 = ?%4")
                    .arg(run.table(&Session::gConnStmt, QString::fromUtf8(table)), QString::fromUtf8(nameColumn),
                         QString::fromUtf8(accountColumn), also),
                {newName, accountNo, oldName});
  };
  if (own) {
    // Bank entries, transfers and the deposit / funding side of cheques name only own accounts; the account a
    // cheque is drawn on is ours only on the cheques we issue.
    carry("銀行收支", "銀行名", "帳號");
    carry("轉帳交易", "轉出銀行", "轉出帳號");
    carry("轉帳交易", "轉入銀行", "轉入帳號");
    carry("票據登錄", "存提銀行", "存提帳號");
    // The ifnull counts a cheque with no direction as issued. The partner branch takes only '收',
    // so a cheque's drawing bank is reached by one branch or the other, not by both.
    carry("票據登錄", "付款行庫", "票據帳號", QStringLiteral(" AND ifnull(收付, '') <> '收'"));
  } else {
    // A partner's account is the one a received cheque is drawn on.
    carry("票據登錄", "付款行庫", "票據帳號", QStringLiteral(" AND 收付 = '收'"));
  }
}

BankNumbering BankNumbering::load() {
  BankNumbering n;
  // Any stored value other than "0" means automatic, as does a missing one.
  n.automatic = platform::GetSetting(kSection, QStringLiteral("BkTrSet1"), QStringLiteral("1")) != QStringLiteral("0");
  const double digits = text::readNumber(platform::GetSetting(kSection, QStringLiteral("BkTrSet2"), QStringLiteral("5")));
  // Kept within 1 to 18 and cut to a whole number, so 5.9 becomes 5. Eighteen digits still fit a
  // qint64 when nextNumber() reads the serial and adds one.
  n.digits = digits < 1 ? 1 : digits > 18 ? 18 : int(digits);
  n.prefix = platform::GetSetting(kSection, QStringLiteral("BkTrSet3"), QStringLiteral("B"));
  return n;
}

bool BankNumbering::store() const {
  // The three settings are set while this object is held, and writeFile() then reports whether
  // they reached the file.
  platform::SettingsSave held;
  platform::SaveSetting(kSection, QStringLiteral("BkTrSet1"), automatic ? QStringLiteral("1") : QStringLiteral("0"));
  platform::SaveSetting(kSection, QStringLiteral("BkTrSet2"), QString::number(digits));
  platform::SaveSetting(kSection, QStringLiteral("BkTrSet3"), prefix);
  return held.writeFile();
}

// Reads outside any run and reserves nothing, so AddBankAccount() may draw a later number than the
// one shown.
QString NextBankAccountNumber(const BankNumbering& numbering) { return nextNumber(nullptr, numbering); }

BankAccount ReadBankAccount(const QString& number) {
  const db::Recordset rs = openConnection(&Session::gConnMaster)
                               .query(QStringLiteral("SELECT * FROM 往來銀行 WHERE 編號 = ?"), {number});
  BankAccount a;
  // Callers recognise a missing account by its empty number.
  if (rs.isEmpty()) return a;
  // Columns are fetched by name, so their order in the table does not matter. A NULL reads as an
  // empty string here and as 0 in `amount`.
  const auto text = [&](const char* column) { return rs.value(0, QString::fromUtf8(column)).toString(); };
  const auto amount = [&](const char* column) { return rs.value(0, QString::fromUtf8(column)).toDouble(); };
  a.number = text("編號");
  a.bankCode = text("銀行代號");
  a.bankName = text("銀行名稱");
  a.accountNo = text("帳號");
  a.kind = text("種類");
  a.currency = text("幣別");
  a.balance = amount("餘額");
  a.discountLimit = amount("票貼額度");
  a.loanLimit = amount("貸款額度");
  a.loaned = amount("已貸金額");
  a.address = text("銀行地址");
  a.phone = text("銀行電話");
  a.contact = text("連絡人");
  a.note = text("備註");
  a.ledgerCode = text("科目編號");
  a.ledgerName = text("科目名稱");
  a.own = rs.value(0, QStringLiteral("內部用")).toInt() != 0;
  a.disabled = rs.value(0, QStringLiteral("停用")).toInt() != 0;
  a.opened = rs.value(0, QStringLiteral("開戶日期")).toInt();
  a.voucherNo = text("傳票號碼");
  a.voucherName = text("傳票名稱");
  return a;
}

void AddBankAccount(BankAccount& account, const BankNumbering& numbering) {
  if (!numbering.automatic && account.number.trimmed().isEmpty())
    throw db::Error(db::ErrDuplicateKey, QStringLiteral("編號空白,請重新輸入!"));
  // The number is assigned only when the run has returned. If it throws, the caller's account
  // keeps the number it had.
  account.number = inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnMaster, kTable);
    QString number = account.number;
    if (numbering.automatic) {
      number = nextNumber(&run, numbering);
    } else if (!run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ?").arg(table), {number}).isEmpty()) {
      // Checked in the same run as the insert, so the test and the write belong together.
      throw db::Error(db::ErrDuplicateKey, QStringLiteral("編號重複，請重新輸入！"));
    }
    NamedValues row{{QStringLiteral("編號"), number}, {QStringLiteral("餘額"), account.balance}};
    const NamedValues rest = columnsOf(account);
    row.insert(row.end(), rest.begin(), rest.end());
    insertRow(run, table, row);
    return number;
  });
}

void SaveBankAccount(const BankAccount& before, const BankAccount& after, bool carryName) {
  const bool renamed = carryName && before.bankName != after.bankName;
  // The statement connection joins the run only for a rename, since CarryBankName() writes to its
  // tables; other saves need the master connection alone.
  const std::vector<ConnectionMember> others =
      renamed ? std::vector<ConnectionMember>{&Session::gConnStmt} : std::vector<ConnectionMember>{};
  inSaveRun(&Session::gConnMaster, others, [&](SaveRun& run) {
    const NamedValues values = columnsOf(after);
    QStringList sets;
    db::Params params;
    for (const auto& [column, value] : values) {
      sets << column + QStringLiteral(" = ?");
      params.push_back(value);
    }
    // The number itself can change, so it is bound twice: the new one among the assignments, the
    // old one last for the WHERE clause.
    sets << QStringLiteral("編號 = ?");
    params.push_back(after.number);
    params.push_back(before.number);
    const int changed = run.execute(QStringLiteral("UPDATE %1 SET %2 WHERE 編號 = ?")
                                        .arg(run.table(&Session::gConnMaster, kTable), sets.join(QStringLiteral(", "))),
                                    params);
    // No row has the old number any more. Throwing inside the run also keeps the name from being
    // carried.
    if (changed == 0) throw db::Error(db::ErrRowChanged, QStringLiteral("往來銀行已被其他使用者刪除"));
    // The old account number is passed because the copies still stand beside it, even if this save
    // changes it. Only the name is carried.
    if (renamed) CarryBankName(run, before.accountNo, after.own, before.bankName, after.bankName);
  });
}

// Removes the register row only; bank entries and cheques that name the account are not touched. A
// number that is not found raises no error here.
void DeleteBankAccount(const QString& number) {
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(run.table(&Session::gConnMaster, kTable)), {number});
  });
}

}  // namespace ganu::finance::banks

namespace ganu::finance::banks {

bool AccountHasBankRows(const QString& accountNo) {
  if (accountNo.trimmed().isEmpty()) return false;
  // SELECT 1 yields no NULL of its own, so a null result means that no row matched. LIMIT 1 ends
  // the search at the first hit.
  return !openConnection(&Session::gConnStmt)
              .scalar(QStringLiteral("SELECT 1 FROM 銀行收支 WHERE 帳號 = ? LIMIT 1"), {accountNo})
              .isNull();
}

}  // namespace ganu::finance::banks
