#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <vector>

#include "ganu/core/FunctionItems.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/SaveTransaction.h"

// The users and their rights apart from the users window: the rights rows of a user, the login-id check, the
// company-login list, the user names the other windows list, and the texts of the user printout.

namespace ganu::shell {

// A user's rights by function item: entry item - 1 holds the seven "0"/"1" of item 1 to 179.
using UserRights = std::array<QString, kFunctionItemCount>;

// The stored rights rows of a user over gConnCompany, in item order. A missing row, and a Null or empty rights
// text, read as "0000000"; rows outside 1 to 179 are left out.
UserRights readUserRights(const QString& recordNo);
// Replaces every rights row of a user with 179 rows, 1 to 179: "0000000" for a group heading, the given
// rights for the other rows. Written inside the save's transaction (a run holding GanuA).
void writeUserRights(SaveRun& run, const QString& recordNo, const UserRights& rights);
// The same through a transaction of the login's own short connection to GanuA (before the session's files open).
void writeUserRights(db::SaveTransaction& save, const QString& recordNo, const UserRights& rights);

// True when no user other than `recordNo` has the login id (compared without regard to case).
bool IsUserIdFree(const QString& recordNo, const QString& loginId);

// The allowed companies of the custom login rule: the codes each followed by "," ("A0001,A0003,"); and back:
// a stored text holding a "," gives its codes, any other text none.
QString customCompaniesText(const QStringList& codes);
QStringList customCompanyCodes(const QVariant& stored);

struct CompanyRow {
  QString code;
  QString name;
};
// Every row of 公司 in stored order.
std::vector<CompanyRow> readCompanies();

// The display names of every user, in the order of their record numbers.
QStringList userDisplayNames();

// The words of the printout: a price or note right 0 to 2 ("不設限", "不顯示", "僅顯示，不可編輯"; "" for another
// value) and the company-login rule (rule 2: the names of the allowed companies, each followed by " , ").
QString accessRightText(int value);
QString loginRuleText(int rule, const QStringList& companyNames);

}  // namespace ganu::shell
