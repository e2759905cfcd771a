#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

// The login's checks, apart from its window: the data folder and its company-and-user database, the company list,
// the user check with its session items, the company-login rule, the company record and the first administrator.

namespace ganu::shell {

// The login window's state that outlives the window: failed user checks since the window last loaded, the data
// folder it works with, and StartLg (0 the program's start, 1 a re-login from the main window).
struct LoginState {
  int failureCount = 0;
  QString dataFolder;
  int StartLg = 0;
  bool firstLoadDone = false;   // the screen size is taken (and the display switched) at the first load only
  bool displaySwitched = false; // the first load switched the display to 800 x 600
};
LoginState& loginState();

// 96 divided by the screen's logical pixels per inch, rounded to one decimal place (120 gives 0.8).
double dpiFactorOf(double logicalDpi);

QString withTrailingSlash(QString folder);
// The folder that "restore to the program folder" means here: the per-user default data folder, without a
// closing "/".
QString defaultDataFolder();
// Settings/PoltMDB (default the per-user folder) with a closing "/".
QString loginDataFolder();
QString companyDatabasePath(const QString& dataFolder);  // <data folder>DBS/A0001/GanuA.db

// The company-and-user database of a data folder is missing: what the restore offer names.
struct MissingCompanyDatabase {
  QString missingPath;
  QString sourceFolder;  // the delivered shared databases, or the new-company set when those are missing
  QString targetFolder;
  QString messageText() const;
};
// Empty when the data folder's company-and-user database is there. When it is there but its folder or one of the
// shared files cannot be written by this user, says so first ("資料庫錯誤"), since every save would fail.
std::optional<MissingCompanyDatabase> checkCompanyDatabase(const QString& dataFolder);
// The shared folder of a data folder, or the first of its database files, that this user cannot write; none when
// all can be written.
std::optional<QString> unwritableSharedFile(const QString& dataFolder);

// A company list entry: the code, one ideographic space (U+3000) and the name.
QString companyEntryText(const QString& code, const QString& name);
// The code of an entry: its text up to the first ideographic space.
QString companyCodeOfEntry(const QString& entry);

// The login's connection to the data folder's company-and-user database, opened at first use with the
// installation's database password (session gDbPwd) checked against it, and kept for the login's later reads of
// the same file until releaseCompanyDatabase(). Throws db::Error.
db::Connection& openCompanyDatabase(const QString& dataFolder);
// Closes the login's connection (before the session opens its own, or when the login window goes).
void releaseCompanyDatabase();

// The entries of every row of 公司 in stored order, appended to `entries` as they are read. Throws db::Error.
void readCompanyList(const QString& dataFolder, std::vector<QString>& entries);

// True when 密碼表 of the data folder holds at least one user. Throws db::Error.
bool hasUsers(const QString& dataFolder);

// The user check: resets the user items of the session, finds the user by login id (compared without regard to
// case) and verifies the typed password against the stored hash. Found: writes gUserId, gUserPwdHash (the stored
// hash, so that later rights checks notice a changed password), gUserName, the rights flags, gLoginRule and, when
// the table has the column, gStockPriceRight. Not found: gUserId and gUserName are empty. A database error is shown
// ("number description", "錯誤") and the answer is what the check had reached. The typed password is not kept.
bool checkUser(const QString& dataFolder, const QString& userId, const QString& password);

// The company-login rule of the signed-in user (gLoginRule: "0" all, "1" none, "2" + comma-separated codes).
enum class CompanyRule { Allowed, NoCompanyAllowed, NotListed };
CompanyRule applyCompanyRule(const QString& loginRule, const QString& companyCode);

// Reads the row of 公司 with the code over gConnCompany into the company items of the session. The optional
// columns that older databases lack are read only when present. False when no row has the code (the company
// items are then left untouched). Throws db::Error.
bool loadCompanyRecord(const QString& companyCode);

// The first start: 密碼表 holds no user. Checks what was typed (id and name filled, a password, the same password
// twice) and tells the user what is wrong; otherwise stores the first administrator (record number P00001, the
// hash of the password, every company, every right of every function item, heading rows "0000000") in one
// transaction, unless another workstation has meanwhile stored a user. True when the administrator was stored.
bool createFirstAdministrator(const QString& dataFolder, const QString& userId, const QString& userName,
                              const QString& password, const QString& confirmation,
                              crypto::HashCost cost = crypto::HashCost::Interactive);

}  // namespace ganu::shell
