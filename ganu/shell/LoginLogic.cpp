/*
 * Carries the login from the data folder to a filled session: it finds the company-and-user
 * database, lists companies, verifies the user and loads the chosen company's record. The login's
 * reads share one kept connection, while loadCompanyRecord uses the session's own gConnCompany,
 * which must be open by then. checkUser stores the login rule in the form applyCompanyRule parses.
 * Database errors leave these functions as db::Error, except in checkUser, which shows them
 * itself.
 */
#include "ganu/shell/LoginLogic.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Databases.h"
#include "ganu/core/FunctionItems.h"
#include "ganu/core/Session.h"
#include "ganu/shell/UserAccounts.h"
#include "platform/db/SaveTransaction.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::shell {

namespace {

const QChar kIdeographicSpace(0x3000);

// A null column becomes empty text, so callers need no null test of their own.
QString nzStr(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
// Halves round away from zero here, so 2.5 gives 3, unlike roundHalfEven of the dialogs.
int nzInt(const QVariant& v) { return int(text::roundHalfAway(text::readNumber(v))); }

using platform::inform;

}  // namespace

LoginState& loginState() {
  static LoginState state;
  return state;
}

double dpiFactorOf(double logicalDpi) {
  // A screen that reports no usable DPI gets the neutral factor 1.0. Otherwise 144 DPI gives 96 /
  // 144 = 0.667, rounded to 0.7.
  if (logicalDpi <= 0) return 1.0;
  return std::round(96.0 / logicalDpi * 10.0) / 10.0;
}

QString withTrailingSlash(QString folder) {
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}

QString defaultDataFolder() {
  // Closing slashes are cut while more than one character remains, so the root folder "/" stays
  // intact.
  QString folder = platform::services().userFolder;
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

QString loginDataFolder() {
  return withTrailingSlash(
      platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"), defaultDataFolder()));
}

QString companyDatabasePath(const QString& dataFolder) {
  return withTrailingSlash(dataFolder) + QStringLiteral("DBS/A0001/GanuA.db");
}

QString MissingCompanyDatabase::messageText() const {
  return QStringLiteral("找不到 ") + missingPath + QStringLiteral(" ") + QStringLiteral(" 資料庫，無法進入系統！") +
         QLatin1Char('\n') + QStringLiteral("請問是否還原資料庫預設值？") + QLatin1Char('\n') + sourceFolder +
         QStringLiteral(" 複製到 ") + targetFolder;
}

std::optional<QString> unwritableSharedFile(const QString& dataFolder) {
  const QString folder = QFileInfo(companyDatabasePath(dataFolder)).absolutePath();
  // SQLite writes a journal beside each file, so the folder must be writable as well as the files.
  if (access(QFile::encodeName(folder).constData(), W_OK) != 0) return folder;
  // The folder is tested before its files, and the first path that fails is returned. Only *.db
  // files directly in the folder count, not those in subfolders.
  for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("*.db")}, QDir::Files))
    if (access(QFile::encodeName(file.absoluteFilePath()).constData(), W_OK) != 0) return file.absoluteFilePath();
  return std::nullopt;
}

std::optional<MissingCompanyDatabase> checkCompanyDatabase(const QString& dataFolder) {
  const QString path = companyDatabasePath(dataFolder);
  // A directory with the database's name does not pass as the database.
  if (QFileInfo(path).isFile()) {
    // An unwritable folder or file only brings up a message; the result is still "nothing
    // missing", so the caller can carry on with the login.
    if (const auto unwritable = unwritableSharedFile(dataFolder))
      inform(QStringLiteral("資料夾或檔案 ") + *unwritable +
                 QStringLiteral(" 無法寫入，登入後的儲存都會失敗。請系統管理者開放寫入權限後再登入！"),
             QStringLiteral("資料庫錯誤"));
    return std::nullopt;
  }
  const QString delivered = platform::services().programFolder;
  QString source = delivered + QStringLiteral("/DBS/A0001/");
  // The file list is empty both for an empty folder and for one that does not exist, so either
  // case switches to the new-company set.
  if (QDir(source).entryList(QDir::Files).isEmpty()) source = delivered + QStringLiteral("/DBS/NewSDB/");
  return MissingCompanyDatabase{path, source, withTrailingSlash(dataFolder) + QStringLiteral("DBS/A0001")};
}

QString companyEntryText(const QString& code, const QString& name) { return code + kIdeographicSpace + name; }

QString companyCodeOfEntry(const QString& entry) {
  // An entry without the ideographic space is taken as a bare code and returned whole. An ordinary
  // space does not end the code.
  const qsizetype at = entry.indexOf(kIdeographicSpace);
  return at < 0 ? entry : entry.left(at);
}

namespace {

// The login reads the company list, the user count and the user from one file; one connection serves them all.
struct KeptCompanyDatabase {
  std::unique_ptr<db::Connection> connection;
  QString password;  // the database password it was opened with
};
KeptCompanyDatabase& keptCompanyDatabase() {
  static KeptCompanyDatabase kept;
  return kept;
}

}  // namespace

// The returned reference belongs to the kept connection. It stays valid until
// releaseCompanyDatabase runs, which this function also calls itself when the path or password has
// changed or the file is gone.
db::Connection& openCompanyDatabase(const QString& dataFolder) {
  KeptCompanyDatabase& kept = keptCompanyDatabase();
  const QString path = companyDatabasePath(dataFolder);
  const QString& password = session().gDbPwd;
  // Another file, a file restored or removed since, or another password: opened and checked afresh.
  if (kept.connection &&
      (kept.connection->path() != path || kept.password != password || !QFileInfo(path).isFile()))
    releaseCompanyDatabase();
  if (!kept.connection) {
    // The new connection stays local until the password and layout steps have passed. If one of
    // them throws, it closes on the way out and nothing is kept, so the next call starts again.
    auto connection = db::Connection::open(path);
    verifyDatabasePassword(*connection, password);
    bringToDeliveredLayout(*connection, databaseFileOf(&Session::gConnCompany));
    kept.connection = std::move(connection);
    kept.password = password;
  }
  return *kept.connection;
}

void releaseCompanyDatabase() {
  KeptCompanyDatabase& kept = keptCompanyDatabase();
  kept.connection.reset();
  kept.password.clear();
}

// Entries are added behind what the vector already holds, so a caller that refreshes its list must
// clear it first.
void readCompanyList(const QString& dataFolder, std::vector<QString>& entries) {
  db::Connection& connection = openCompanyDatabase(dataFolder);
  const db::Recordset rows = connection.query(QStringLiteral("SELECT 編號, 名稱 FROM 公司 ORDER BY rowid"));
  for (const auto& row : rows.rows()) entries.push_back(companyEntryText(nzStr(row[0]), nzStr(row[1])));
}

bool hasUsers(const QString& dataFolder) {
  return !openCompanyDatabase(dataFolder).query(QStringLiteral("SELECT 1 FROM 密碼表 LIMIT 1")).isEmpty();
}

bool checkUser(const QString& dataFolder, const QString& userId, const QString& password) {
  Session& s = session();
  // These items are reset before the database is touched, so a failed check does not leave the
  // previous user's name, hash or tracking flags behind.
  s.gUserPwdHash.clear();
  s.gUserName.clear();
  s.gTrackUse = false;
  s.gTrackTrade = false;
  s.gPriceRight = 1;
  s.gConfNoteRight = 1;

  bool found = false;
  try {
    db::Connection& connection = openCompanyDatabase(dataFolder);
    // The id travels as a parameter and compares as the column does, without regard to case.
    const db::Recordset rows =
        connection.query(QStringLiteral("SELECT * FROM 密碼表 WHERE 使用者編號 = ? LIMIT 1"), {userId});
    // An unknown id and a wrong password leave by the same path, so the caller cannot tell them
    // apart.
    if (rows.isEmpty() || !crypto::verifyPassword(nzStr(rows.value(0, QStringLiteral("密碼"))), password)) {
      s.gUserName.clear();
      s.gUserId.clear();
      return false;
    }
    // Set before the columns are copied: a database error after this point is shown, but the user
    // still counts as found and keeps the id.
    found = true;
    s.gUserId = userId;
    s.gUserPwdHash = nzStr(rows.value(0, QStringLiteral("密碼")));
    s.gUserName = nzStr(rows.value(0, QStringLiteral("使用者名稱")));
    s.gTrackUse = nzInt(rows.value(0, QStringLiteral("紀錄追蹤"))) != 0;
    s.gTrackTrade = nzInt(rows.value(0, QStringLiteral("交易追蹤"))) != 0;
    s.gPriceRight = nzInt(rows.value(0, QStringLiteral("價格權限")));
    s.gConfNoteRight = nzInt(rows.value(0, QStringLiteral("機備權限")));
    // The two columns join into one rule string: 登入 2 with 自訂 "A01,A02" gives "2A01,A02".
    s.gLoginRule = nzStr(rows.value(0, QStringLiteral("登入"))) + nzStr(rows.value(0, QStringLiteral("自訂")));
    // Where the table lacks this column, the session item keeps the value it had.
    if (rows.columnIndex(QStringLiteral("庫價權限")) >= 0)
      s.gStockPriceRight = nzInt(rows.value(0, QStringLiteral("庫價權限")));
  } catch (const db::Error& e) {
    platform::showError(e);
    if (!found) {
      s.gUserName.clear();
      s.gUserId.clear();
    }
  }
  return found;
}

CompanyRule applyCompanyRule(const QString& loginRule, const QString& companyCode) {
  if (loginRule.startsWith(QLatin1Char('1'))) return CompanyRule::NoCompanyAllowed;
  // For "2A01,A02" the leading digit is dropped and the rest split at the commas, so A01 and A02
  // pass while a01 or A03 is NotListed.
  if (loginRule.startsWith(QLatin1Char('2'))) {
    // Exact comparison: letter case counts and blanks are not trimmed.
    const QStringList allowed = loginRule.mid(1).split(QLatin1Char(','));
    return allowed.contains(companyCode, Qt::CaseSensitive) ? CompanyRule::Allowed : CompanyRule::NotListed;
  }
  return CompanyRule::Allowed;
}

bool loadCompanyRecord(const QString& companyCode) {
  Session& s = session();
  // The session's connection must be open before this call; otherwise error 91 is thrown.
  if (!s.gConnCompany) throw db::Error(91, QStringLiteral("公司和密碼資料庫未開啟。"));
  const db::Recordset rows =
      s.gConnCompany->query(QStringLiteral("SELECT * FROM 公司 WHERE 編號 = ? LIMIT 1"), {companyCode});
  // Leaves before the first assignment, so an unknown code does not mix two companies' data in the
  // session.
  if (rows.isEmpty()) return false;
  auto text = [&](const char* column) { return nzStr(rows.value(0, QString::fromUtf8(column))); };
  s.gCompanyNo = text("編號");
  s.gCompanyName = text("名稱");
  s.gCompanyZip = text("公司郵號");
  s.gCompanyAddr = text("公司地址");
  s.gCompanyTaxId = text("統一編號");
  s.gCompanyTel = text("電話");
  s.gCompanyFax = text("傳真");
  s.gCompanyContact = text("連絡人");
  s.gCompanyCloseDay = nzInt(rows.value(0, QStringLiteral("結帳日")));
  s.gCompanyWeb = text("網址");
  s.gCompanyEmail = text("Email");
  if (rows.columnIndex(QStringLiteral("外語名稱")) >= 0) s.gCompanyFName = text("外語名稱");
  if (rows.columnIndex(QStringLiteral("區碼")) >= 0) s.gCompanyAreaCode = text("區碼");
  if (rows.columnIndex(QStringLiteral("英文地址")) >= 0) s.gCompanyEAddr = text("英文地址");
  return true;
}

bool createFirstAdministrator(const QString& dataFolder, const QString& userId, const QString& userName,
                              const QString& password, const QString& confirmation, crypto::HashCost cost) {
  // Trimming serves the blank test only; the id and name are stored as typed. The password is not
  // trimmed, so one made of spaces counts as filled.
  if (userId.trimmed().isEmpty() || userName.trimmed().isEmpty()) {
    inform(QStringLiteral("使用者編號、名稱空白,請重新輸入!"), QStringLiteral("編號名稱空白"));
    return false;
  }
  if (password.isEmpty()) {
    inform(QStringLiteral("密碼空白,請重新輸入!"), QStringLiteral("密碼空白"));
    return false;
  }
  if (password != confirmation) {
    inform(QStringLiteral("兩次輸入的密碼不相同,請重新輸入!"), QStringLiteral("密碼確認"));
    return false;
  }

  const QString hash = crypto::hashPassword(password, cost);  // before the transaction: it takes a moment
  db::Connection& connection = openCompanyDatabase(dataFolder);
  // Another workstation may have stored a user since the look above: the write lock now decides.
  const bool stored = db::inTransaction(connection, [&](db::SaveTransaction& save) {
    // Looked up inside the transaction, so the check and the insert cannot be separated by another
    // workstation's insert.
    if (!save.query(QStringLiteral("SELECT 1 FROM 密碼表 LIMIT 1")).isEmpty()) return false;
    const QString record = QStringLiteral("P00001");
    // 登入 0 and 自訂 NULL read back in checkUser as the rule "0", which applyCompanyRule lets through
    // for every company.
    save.execute(QStringLiteral("INSERT INTO 密碼表 (編號, 使用者編號, 使用者名稱, 密碼, 紀錄追蹤, 交易追蹤, "
                                "登入, 自訂, 價格權限, 機備權限, 庫價權限) "
                                "VALUES (?, ?, ?, ?, 0, 0, 0, NULL, 0, 0, 0)"),
                 {record, userId, userName, hash});
    UserRights all;
    all.fill(QStringLiteral("1111111"));
    // Written through the same transaction as the user row, so the administrator and the rights
    // are stored together.
    writeUserRights(save, record, all);
    return true;
  });
  // Shown after the transaction has ended, so the database is not held locked while the message
  // waits for the user.
  if (!stored) inform(QStringLiteral("已有使用者資料，請以既有的使用者登入！"), QStringLiteral("系統登入"));
  return stored;
}

}  // namespace ganu::shell
