/*
 * Deletes rows from database files by rules chosen from the file name, and also lists those files,
 * words the question asked before a run and checks the rights. A rule receives the names of the
 * tables found in a file and returns one action for each; emptyFile turns the marked actions into
 * DELETE statements within one transaction, so tables lose rows but never their structure.
 * clearFiles and deleteFileData both drive emptyFile and differ in the rule, in how paths are
 * formed and in which tables they log. Log lines of a file go out only after emptyFile has
 * returned, so a file that throws adds none.
 */
#include "ganu/admin/maintenance/FileClearing.h"

#include <QDir>
#include <QFileInfo>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/db/SaveTransaction.h"

namespace ganu::admin::maintenance {

namespace {

// Two places rely on this one key: deletionRule spares the 公司 row that carries it, and clearFiles
// inserts a row with it when the company file has none.
const QString kDefaultCompany = QStringLiteral("A0001");

bool sameName(const QString& a, const char16_t* b) {
  return a.compare(QString::fromUtf16(b), Qt::CaseInsensitive) == 0;
}

// Gives one action for each table that exists, in the order received, marked for emptying only
// when `chosen` holds its name. A chosen name the file lacks produces no action, so no DELETE can
// hit a missing table: tables {出勤, X} with chosen {出勤, 出勤設定} give 出勤 marked and X unmarked. This
// match is case-sensitive, unlike sameName.
std::vector<TableAction> emptyOnly(const QStringList& tables, const QStringList& chosen) {
  std::vector<TableAction> actions;
  for (const QString& t : tables) actions.push_back({t, chosen.contains(t), {}, {}});
  return actions;
}

std::vector<TableAction> emptyAll(const QStringList& tables) { return emptyOnly(tables, tables); }

}  // namespace

QStringList userTables(db::Connection& connection) {
  QStringList tables;
  // In LIKE a bare underscore matches any single character, so without the escape a user table
  // named sqliteXlog would be dropped from the list too.
  const db::Recordset rows = connection.query(QStringLiteral(
      "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
      "AND name <> 'DbInfo' ORDER BY rowid"));
  for (int i = 0; i < rows.rowCount(); ++i) tables << rows.value(i, 0).toString();
  return tables;
}

// The order is part of the contract: clearFiles takes indexes into this list and treats index 0 as
// Ganu.db, so a new entry belongs at the end. The list is built once and lives until the program
// ends, so references to it stay valid.
const std::vector<ClearingFile>& clearingFiles() {
  static const std::vector<ClearingFile> files = {
      {QStringLiteral("1.Ganu.db (基本資料庫)"), QStringLiteral("Ganu.db"), QStringLiteral("Ganu.db - "), false},
      {QStringLiteral("2.GanuDv.db (交易單據資料庫)"), QStringLiteral("GanuDv.db"), QStringLiteral("GanuDv.db - "), false},
      {QStringLiteral("3.GanuOd.db (附屬交易單據資料庫)"), QStringLiteral("GanuOd.db"), QStringLiteral("GanuOd.db - "), false},
      {QStringLiteral("4.GanuMr.db (生管資料庫)"), QStringLiteral("GanuMr.db"), QStringLiteral("GanuMr.db - "), false},
      {QStringLiteral("5.GanuOt.db (其他資料庫)"), QStringLiteral("GanuOt.db"), QStringLiteral("GanuOt.db - "), false},
      {QStringLiteral("6.GanuRc.db (使用紀錄資料庫)"), QStringLiteral("GanuRc.db"), QStringLiteral("GanuRc.db - "), false},
      {QStringLiteral("7.GanuSa.db (薪資出勤資料庫)"), QStringLiteral("GanuSa.db"), QStringLiteral("GanuSa.db - "), false},
      {QStringLiteral("8.GanuCk.db (對帳單資料庫)"), QStringLiteral("GanuCk.db"), QStringLiteral("GanuCk.db - "), false},
      {QStringLiteral("9.GanuTmp.db (暫存資料庫,固定本基路徑)"), QStringLiteral("GanuTmp.db"), QStringLiteral("GanuTmp.db - "),
       true},
  };
  return files;
}

std::vector<TableAction> clearingRule(const QString& fileName, const QStringList& tables) {
  if (sameName(fileName, u"GanuOt.db"))
    return emptyOnly(tables, {QStringLiteral("公佈欄"), QStringLiteral("片語表"), QStringLiteral("匯率表")});
  if (sameName(fileName, u"GanuSa.db"))
    return emptyOnly(tables, {QStringLiteral("出勤"), QStringLiteral("出勤明細"), QStringLiteral("出勤設定")});
  // A name not matched above loses every table, the opposite of deletionRule, where an unknown
  // name loses nothing.
  return emptyAll(tables);
}

std::vector<TableAction> deletionRule(const QString& fileName, const QStringList& tables) {
  for (const char16_t* whole : {u"Ganu.db", u"GanuCk.db", u"GanuDv.db", u"GanuOd.db", u"GanuRc.db"})
    if (sameName(fileName, whole)) return emptyAll(tables);
  if (sameName(fileName, u"GanuA.db")) {
    std::vector<TableAction> actions = emptyOnly(tables, {QStringLiteral("公司")});
    for (TableAction& a : actions)
      if (a.empty) {
        // For a NULL 編號 the comparison `<>` yields NULL and DELETE would keep the row, hence the
        // separate IS NULL test. With the bound A0001, the rows B0002 and NULL go and A0001 stays.
        a.where = QStringLiteral("編號 IS NULL OR 編號 <> ?");
        a.whereValues = {kDefaultCompany};
      }
    return actions;
  }
  if (sameName(fileName, u"GanuAc.db")) return emptyOnly(tables, {QStringLiteral("傳票"), QStringLiteral("傳票明細")});
  if (sameName(fileName, u"GanuOt.db")) {
    std::vector<TableAction> actions = emptyOnly(
        tables, {QStringLiteral("LgFun"), QStringLiteral("公佈欄"), QStringLiteral("片語表"), QStringLiteral("表尾條文")});
    // Another computer's edit locks belong to a window still open there.
    for (TableAction& a : actions)
      if (a.empty && a.table == QLatin1String("LgFun")) {
        a.where = QStringLiteral("FCmp = ?");
        a.whereValues = {session().gComputerName};
      }
    return actions;
  }
  // An empty choice still returns every table, each unmarked, so emptyFile deletes nothing and
  // deleteFileData logs nothing.
  return emptyOnly(tables, {});
}

QStringList offeredDatabaseFiles(const QString& folder) {
  QStringList files;
  // QDir takes an empty path as the current directory, so without this return the files of the
  // working directory would be offered.
  if (folder.isEmpty()) return files;
  const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
  for (const QFileInfo& f : entries)
    if (f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0 &&
        f.fileName().compare(QLatin1String("Ganu2.db"), Qt::CaseInsensitive) != 0)
      files << f.fileName();
  return files;
}

std::vector<TableLog> emptyFile(const QString& path, const RuleOf& rule,
                                const std::vector<db::SaveTransaction::Attachment>& attachments,
                                const std::function<void(db::SaveTransaction& run)>& afterTables) {
  std::unique_ptr<db::Connection> connection = db::Connection::open(path);
  std::vector<TableLog> log;
  // The table list is read inside the transaction that deletes, and the entries gathered in `log`
  // reach the caller only if the whole transaction returns without throwing.
  db::inTransaction(*connection, attachments, [&](db::SaveTransaction& run) {
    const QStringList tables = userTables(run.connection());
    for (const TableAction& a : rule(QFileInfo(path).fileName(), tables)) {
      if (a.empty) {
        // A table name cannot be bound as a parameter, so it is quoted into the statement. The
        // condition is SQL text from the rule, and its values are bound separately.
        QString sql = QStringLiteral("DELETE FROM %1").arg(db::quoteId(a.table));
        if (!a.where.isEmpty()) sql += QStringLiteral(" WHERE ") + a.where;
        run.execute(sql, a.whereValues);
      }
      log.push_back({a.table, a.empty});
    }
    if (afterTables) afterTables(run);
  });
  return log;
}

void clearFiles(const QString& folder, const QString& workstationFolder, const std::vector<int>& ticked,
                const std::function<void(const QString& line)>& log) {
  const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
  for (int index : ticked) {
    // at() throws for an index outside the list; a negative one becomes a huge size_t and throws
    // as well.
    const ClearingFile& file = clearingFiles().at(size_t(index));
    const QString path =
        (file.programFolder ? QDir(workstationFolder).absolutePath() + QLatin1Char('/') : base) + file.fileName;
    std::function<void(db::SaveTransaction&)> after;
    std::vector<db::SaveTransaction::Attachment> attachments;
    const QString companyFile = base + QStringLiteral("GanuA.db");
    // Without a company file beside Ganu.db there is nothing to restore, and Ganu.db is emptied
    // with no attachment and no final step.
    if (index == 0 && QFileInfo::exists(companyFile)) {
      // The default company lives in the company file: it gets its row back when it lacks one.
      attachments.push_back({QStringLiteral("CompanyFile"), companyFile, true});
      after = [&](db::SaveTransaction& run) {
        // The prefix CompanyFile is the name given to the attachment above, and the two must stay
        // the same. Where the row already exists the count is 1 and nothing is inserted, so
        // repeated runs add no duplicate.
        const bool has = run.scalar(QStringLiteral("SELECT COUNT(*) FROM CompanyFile.公司 WHERE 編號 = ?"),
                                    {kDefaultCompany}).toInt() > 0;
        if (!has)
          run.execute(QStringLiteral("INSERT INTO CompanyFile.公司 (編號, 名稱) VALUES (?, ?)"),
                      {kDefaultCompany, QStringLiteral("預設公司名稱")});
      };
    }
    const std::vector<TableLog> done = emptyFile(path, clearingRule, attachments, after);
    // Every table met is logged, emptied or not; deleteFileData logs only the emptied ones.
    for (const TableLog& t : done) log(file.logLabel + t.table);
  }
}

void deleteFileData(const QString& folder, const QStringList& fileNames,
                    const std::function<void(const QString& line)>& log) {
  const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
  for (const QString& name : fileNames) {
    const std::vector<TableLog> done = emptyFile(base + name, deletionRule);
    for (const TableLog& t : done)
      if (t.emptied) log(QStringLiteral("刪除") + t.table);
  }
}

QString clearingQuestion(const QString& folder, const QStringList& fileNames) {
  // cleanPath removes a trailing slash first: "/data/A0001/" gives the code A0001, where
  // fileName() on the raw path would give an empty string.
  const QString code = QFileInfo(QDir::cleanPath(folder)).fileName();
  QString company = code;
  Session& s = session();
  if (s.gConnCompany && !code.isEmpty()) {
    // The name only adorns the question, so a failed lookup leaves the bare folder code and the
    // question is still asked.
    try {
      const QString name =
          s.gConnCompany->scalar(QStringLiteral("SELECT 名稱 FROM 公司 WHERE 編號 = ?"), {code}).toString();
      if (!name.isEmpty()) company = code + QLatin1Char(' ') + name;
    } catch (const std::exception&) {
    }
  }
  QString notes;
  // The bank entries go with the statements file; the own accounts' balances are master data and stay.
  for (const QString& name : fileNames)
    if (sameName(QFileInfo(name).fileName(), u"GanuCk.db"))
      notes += QStringLiteral("\n\n銀行收支資料刪除後，往來銀行的餘額不會變更，仍保留目前的餘額。");
  QStringList others;
  if (s.gConnOther) {
    try {
      others = OtherComputersSignedIn();
    } catch (const std::exception&) {
      // A failed check is listed in place of a computer name, so the user still sees the warning
      // instead of concluding that nobody else is signed in.
      others << QStringLiteral("（無法讀取使用中的電腦）");
    }
  }
  if (!others.isEmpty())
    notes += QStringLiteral("\n\n下列電腦仍在使用系統：") + others.join(QStringLiteral("、")) +
             QStringLiteral("\n請先讓這些電腦結束程式，以免其資料與清除後的資料不符。");
  // The four texts are filled in by one arg() call, so a "%1" inside a folder or file name is not
  // mistaken for a placeholder.
  return QStringLiteral("將刪除下列資料庫檔的資料，刪除後無法復原：\n資料夾：%1\n公司：%2\n%3%4\n\n確定要刪除嗎？")
      .arg(QDir::toNativeSeparators(folder), company, fileNames.join(QLatin1Char('\n')), notes);
}

bool maySweepDatabases() {
  const Session& s = session();
  return CheckFunctionRight(1, s.gUserId, s.gUserPwdHash, 149, QStringLiteral("重整壓縮資料"));
}

bool mayMailDatabases() {
  const Session& s = session();
  return CheckFunctionRight(1, s.gUserId, s.gUserPwdHash, 147, QStringLiteral("備份資料庫"));
}

}  // namespace ganu::admin::maintenance
