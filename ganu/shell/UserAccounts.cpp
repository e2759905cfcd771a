/*
 * Reads and replaces rows of the company database for user administration, and turns stored codes
 * into lists and printout words. The reads go over the connection held in gConnCompany, while both
 * forms of the rights write use the connection of a transaction the caller already holds, so the
 * replaced rows become final only with the rest of that save. Callers exchange rights as a fixed
 * array indexed by item number minus one.
 */
#include "ganu/shell/UserAccounts.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::shell {

namespace {

const QString kNoRights = QStringLiteral("0000000");

db::Connection& companyDb() { return openConnection(&Session::gConnCompany); }

}  // namespace

// The array starts filled with the default, so only items that have a row are overwritten: a row
// for item 3 lands in rights[2]. If an item has two rows, the one read last wins.
UserRights readUserRights(const QString& recordNo) {
  UserRights rights;
  rights.fill(kNoRights);
  const db::Recordset rows =
      companyDb().query(QStringLiteral("SELECT 項次, 權限 FROM 密碼表明細 WHERE 編號 = ? ORDER BY 項次"), {recordNo});
  for (int r = 0; r < rows.rowCount(); ++r) {
    const int item = rows.value(r, 0).toInt();
    // A Null or non-numeric item reads as 0 and is skipped here too; without this test the index
    // below would leave the array.
    if (item < 1 || item > kFunctionItemCount) continue;
    const QString stored = rows.value(r, 1).toString();
    rights[item - 1] = stored.isEmpty() ? kNoRights : stored;
  }
  return rights;
}

namespace {

// Replaces the rights rows of one user through `connection`, whose transaction the caller holds; `table` is the
// rights table's name as that connection reaches it.
void replaceRights(db::Connection& connection, const QString& table, const QString& recordNo,
                   const UserRights& rights) {
  // Deleting by user alone also removes rows whose item number is out of range. The table name is
  // joined into the text because SQL cannot bind an identifier.
  connection.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {recordNo});
  db::Statement insert =
      connection.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (編號, 項次, 權限) VALUES (?, ?, ?)"));
  // One prepared statement serves all items; items and bind positions count from 1, the array from
  // 0.
  for (int item = 1; item <= kFunctionItemCount; ++item) {
    const bool heading = functionItemKind(item) == FunctionItemKind::GroupHeading;
    insert.reset();
    insert.bind(1, recordNo);
    insert.bind(2, item);
    insert.bind(3, heading ? kHeadingRights : rights[item - 1]);
    insert.run();
  }
}

}  // namespace

void writeUserRights(db::SaveTransaction& save, const QString& recordNo, const UserRights& rights) {
  replaceRights(save.connection(), QStringLiteral("密碼表明細"), recordNo, rights);
}

void writeUserRights(SaveRun& run, const QString& recordNo, const UserRights& rights) {
  replaceRights(run.connection(), run.table(&Session::gConnCompany, QStringLiteral("密碼表明細")), recordNo, rights);
}

// The user's own record is excluded, so saving a user with an unchanged id passes.
bool IsUserIdFree(const QString& recordNo, const QString& loginId) {
  return companyDb()
      .query(QStringLiteral("SELECT 1 FROM 密碼表 WHERE 使用者編號 = ? AND 編號 <> ? LIMIT 1"), {loginId, recordNo})
      .isEmpty();
}

// The comma after the last code matters: a single code is stored as "A0001,", which
// customCompanyCodes still recognises as a list. An empty list gives an empty text.
QString customCompaniesText(const QStringList& codes) {
  QString text;
  for (const QString& code : codes) text += code + QLatin1Char(',');
  return text;
}

QStringList customCompanyCodes(const QVariant& stored) {
  const QString text = stored.toString();
  if (!text.contains(QLatin1Char(','))) return {};
  // Skipping empty parts drops the one after the closing comma, so "A0001,A0003," gives two codes,
  // not three.
  return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::vector<CompanyRow> readCompanies() {
  std::vector<CompanyRow> companies;
  const db::Recordset rows = companyDb().query(QStringLiteral("SELECT 編號, 名稱 FROM 公司 ORDER BY rowid"));
  for (int r = 0; r < rows.rowCount(); ++r)
    companies.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toString()});
  return companies;
}

QStringList userDisplayNames() {
  QStringList names;
  const db::Recordset rows = companyDb().query(QStringLiteral("SELECT 使用者名稱 FROM 密碼表 ORDER BY 編號"));
  for (int r = 0; r < rows.rowCount(); ++r) names << rows.value(r, 0).toString();
  return names;
}

QString accessRightText(int value) {
  switch (value) {
    case 0:
      return QStringLiteral("不設限");
    case 1:
      return QStringLiteral("不顯示");
    case 2:
      return QStringLiteral("僅顯示，不可編輯");
    default:
      return {};
  }
}

// Any rule other than 0 and 1 lists the names; no names give an empty text.
QString loginRuleText(int rule, const QStringList& companyNames) {
  if (rule == 0) return QStringLiteral("允許登入全部公司");
  if (rule == 1) return QStringLiteral("不允許登入");
  QString text;
  for (const QString& name : companyNames) text += name + QStringLiteral(" , ");
  return text;
}

}  // namespace ganu::shell
