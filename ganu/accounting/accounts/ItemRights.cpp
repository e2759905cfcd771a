/*
 * Reads the rights string anew for each question and tests single characters of it, keeping no
 * copy between calls.
 */
#include "ganu/accounting/accounts/ItemRights.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"

namespace ganu::accounts {

QString UserItemRights(int item) {
  const Session& s = session();
  const QVariant rights = openConnection(&Session::gConnCompany)
                              .scalar(QStringLiteral("SELECT d.權限 FROM 密碼表 AS p JOIN 密碼表明細 AS d ON d.編號 = p.編號 "
                                                     "WHERE p.使用者編號 = ? AND d.項次 = ? LIMIT 1"),
                                      {s.gUserId, item});
  return rights.toString();
}

bool HasItemRight(int item, int position) {
  const QString rights = UserItemRights(item);
  // Positions count from 1, and one past the end is no right: "101" grants 1 and 3, not 2 or 4.
  return position >= 1 && position <= rights.size() && rights[position - 1] == QLatin1Char('1');
}

}  // namespace ganu::accounts
