/*
 * Keeps the bank and branch name tables reached through Session::gConnOther and lists the accounts
 * held under Session::gConnMaster. The Load functions query their connection directly, while every
 * write goes through inSaveRun and takes its table name from the run. Additions bring the typed
 * code into its stored form and report a refusal as a return value; cell updates report theirs by
 * throwing. Only the code being added is padded: every other code is compared as passed, so
 * callers hand over codes in the form the Load functions return.
 */
#include "ganu/finance/banks/BankNames.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Error.h"

namespace ganu::finance::banks {

namespace {

const QString kBanks = QStringLiteral("銀行名稱");
const QString kBranches = QStringLiteral("銀行名稱明細");

db::Connection& other() { return openConnection(&Session::gConnOther); }

// A null gives 0 and so reads as not set, in line with `常用 <> 0` in the queries, which a null does
// not satisfy either.
bool flag(const QVariant& v) { return v.toLongLong() != 0; }

// A code of ASCII digits alone, written as its whole number with at least `width` digits.
QString padded(const QString& typed, int width) {
  const QString code = typed.trimmed();
  if (code.isEmpty()) return code;
  // The comparison is with ASCII digits only, so full-width digits, a sign or a letter leave the
  // trimmed code as it is: "12A" stays "12A".
  for (const QChar c : code)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return code;
  // Stops before the last character, so a code of zeros keeps one digit: "0000" at width 3 shrinks
  // to "0" and is then filled up to "000".
  qsizetype first = 0;
  while (first < code.size() - 1 && code.at(first) == QLatin1Char('0')) ++first;
  // rightJustified fills but does not cut here, so a code longer than `width` keeps all its
  // digits.
  return code.mid(first).rightJustified(width, QLatin1Char('0'));
}

// The columns a cell may change in place; the codes are the rows' keys.
void requireEditable(const QString& column, std::initializer_list<const char16_t*> editable) {
  // The column name becomes part of the UPDATE text, where a bound parameter cannot stand for it;
  // only an exact match with a listed name gets that far.
  for (const char16_t* c : editable)
    if (column == QStringView(c)) return;
  throw db::Error(5, QStringLiteral("無法修改欄位 ") + column);
}

// `changed` is the UPDATE's row count and `exists` tells whether the key is still stored, which
// decides between the two errors when the count is not 1.
void requireOneRow(int changed, bool exists) {
  if (changed == 1) return;
  if (exists) throw db::rowChangedError();
  throw db::rowDeletedError();
}

// Inserts `values` into `table` unless `exists` finds the key stored; false for a key stored already, also when
// another workstation stored it at the same moment (the table's key refuses the row).
bool insertUnlessStored(const QString& table, const QString& existsSql, const db::Params& key,
                        const NamedValues& values) {
  // The try encloses the whole run, so a key violation is turned into false only after the run has
  // been left by the exception.
  try {
    return inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
      const QString name = run.table(&Session::gConnOther, table);
      if (!run.query(existsSql.arg(name), key).isEmpty()) return false;
      insertRow(run, name, values);
      return true;
    });
  } catch (const db::Error& e) {
    if (e.kind() == db::ErrorKind::UniqueKey) return false;
    throw;
  }
}

}  // namespace

std::vector<BankNameRow> LoadBanks(bool commonOnly) {
  const db::Recordset rows = other().query(
      QStringLiteral("SELECT 編號, 簡稱, 名稱, 常用 FROM 銀行名稱 %1 ORDER BY 編號")
          .arg(commonOnly ? QStringLiteral("WHERE 常用 <> 0") : QString()));
  std::vector<BankNameRow> banks;
  banks.reserve(size_t(rows.rowCount()));
  for (int r = 0; r < rows.rowCount(); ++r)
    banks.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                     flag(rows.value(r, 3))});
  return banks;
}

std::vector<BranchNameRow> LoadBranches(const QString& bankCode, bool commonOnly) {
  const db::Recordset rows = other().query(
      QStringLiteral("SELECT 分行代號, 簡稱, 分行名稱, 電話, 常用 FROM 銀行名稱明細 WHERE 編號 = ? %1 ORDER BY 分行代號")
          .arg(commonOnly ? QStringLiteral("AND 常用 <> 0") : QString()),
      {bankCode});
  std::vector<BranchNameRow> branches;
  branches.reserve(size_t(rows.rowCount()));
  for (int r = 0; r < rows.rowCount(); ++r)
    branches.push_back({bankCode, rows.value(r, 0).toString(), rows.value(r, 1).toString(),
                        rows.value(r, 2).toString(), rows.value(r, 3).toString(), flag(rows.value(r, 4))});
  return branches;
}

// The widths are part of the stored keys. With 4 here, a typed 5 would become 0005 and no longer
// meet a stored 005, so the duplicate check would miss it.
QString StoredBankCode(const QString& typed) { return padded(typed, 3); }
QString StoredBranchCode(const QString& typed) { return padded(typed, 4); }

std::optional<NameRefusal> AddBank(const QString& typedCode, const QString& shortName, const QString& name,
                                   bool common) {
  const QString code = StoredBankCode(typedCode);
  // Tested after trimming, so a code of blanks alone is refused too, before any run starts.
  if (code.isEmpty()) return NameRefusal{QStringLiteral("銀行代號必須有資料！"), QStringLiteral("銀行代號")};
  const bool added = insertUnlessStored(kBanks, QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ?"), {code},
                                        {{QStringLiteral("編號"), code},
                                         {QStringLiteral("簡稱"), shortName},
                                         {QStringLiteral("名稱"), name},
                                         {QStringLiteral("常用"), common ? 1 : 0}});
  if (!added) return NameRefusal{QStringLiteral("銀行代號 ") + typedCode + QStringLiteral("重複!"), QStringLiteral("代號重複")};
  return std::nullopt;
}

// `bankCode` goes into the key unchanged while `typedCode` is padded, so the caller passes the
// bank's code as stored.
std::optional<NameRefusal> AddBranch(const QString& bankCode, const QString& typedCode, const QString& shortName,
                                     const QString& name, const QString& phone, bool common) {
  const QString code = StoredBranchCode(typedCode);
  if (code.isEmpty()) return NameRefusal{QStringLiteral("分行代號必須有資料！"), QStringLiteral("分行代號")};
  const bool added =
      insertUnlessStored(kBranches, QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ? AND 分行代號 = ?"), {bankCode, code},
                         {{QStringLiteral("編號"), bankCode},
                          {QStringLiteral("分行代號"), code},
                          {QStringLiteral("簡稱"), shortName},
                          {QStringLiteral("分行名稱"), name},
                          {QStringLiteral("電話"), phone},
                          {QStringLiteral("常用"), common ? 1 : 0}});
  if (!added) return NameRefusal{QStringLiteral("分行代號 ") + typedCode + QStringLiteral("重複!"), QStringLiteral("代號重複")};
  return std::nullopt;
}

// The row counts are not looked at: a code that is no longer stored deletes nothing and raises no
// error.
void DeleteBank(const QString& code) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(run.table(&Session::gConnOther, kBranches)), {code});
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ?").arg(run.table(&Session::gConnOther, kBanks)), {code});
  });
}

void DeleteBranch(const QString& bankCode, const QString& branchCode) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 編號 = ? AND 分行代號 = ?").arg(run.table(&Session::gConnOther, kBranches)),
                {bankCode, branchCode});
  });
}

// The old value is tested in the UPDATE itself, leaving no gap between check and write. ifnull on
// both sides makes null and empty text equal; with a plain `=`, a cell holding null would match no
// `before` at all.
void UpdateBankCell(const QString& code, const QString& column, const QVariant& before, const QVariant& after) {
  requireEditable(column, {u"簡稱", u"名稱", u"常用"});
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, kBanks);
    const int changed = run.execute(
        QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE 編號 = ? AND ifnull(\"%2\", '') = ifnull(?, '')").arg(table, column), {after, code, before});
    // Looked up in the same run as the UPDATE: with 0 rows changed, a key still found means
    // another value was stored meanwhile, a key not found means the row is gone.
    requireOneRow(changed, !run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ?").arg(table), {code}).isEmpty());
  });
}

// Works like UpdateBankCell with the two-part key; the values are bound in the order of the
// question marks: new value, both codes, old value.
void UpdateBranchCell(const QString& bankCode, const QString& branchCode, const QString& column,
                      const QVariant& before, const QVariant& after) {
  requireEditable(column, {u"簡稱", u"分行名稱", u"電話", u"常用"});
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, kBranches);
    const int changed =
        run.execute(QStringLiteral("UPDATE %1 SET \"%2\" = ? WHERE 編號 = ? AND 分行代號 = ? AND ifnull(\"%2\", '') = ifnull(?, '')").arg(table, column),
                    {after, bankCode, branchCode, before});
    requireOneRow(changed, !run.query(QStringLiteral("SELECT 1 FROM %1 WHERE 編號 = ? AND 分行代號 = ?").arg(table),
                                      {bankCode, branchCode})
                                .isEmpty());
  });
}

// Sorting by the comparison `內部用 <> 0` rather than by the column puts every nonzero value into one
// leading group: rows holding 1 and -1 both compare as 1 and are ordered among themselves by 編號.
std::vector<AccountChoice> LoadAccountChoices() {
  const db::Recordset rows = openConnection(&Session::gConnMaster)
                                 .query(QStringLiteral("SELECT 銀行名稱, 帳號, 種類, 餘額, 內部用 FROM 往來銀行 "
                                                       "ORDER BY 內部用 <> 0 DESC, 編號"));
  std::vector<AccountChoice> accounts;
  accounts.reserve(size_t(rows.rowCount()));
  for (int r = 0; r < rows.rowCount(); ++r)
    accounts.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString(), rows.value(r, 2).toString(),
                        rows.value(r, 3).toDouble(), flag(rows.value(r, 4))});
  return accounts;
}

}  // namespace ganu::finance::banks
