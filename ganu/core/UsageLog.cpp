/*
 * Writes usage rows to the log database and turns a database error into a message, so a failed
 * entry does not interrupt the action being logged.
 */
#include "ganu/core/UsageLog.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace ganu {

void WriteUsageLog(const QString& user, const QString& function, const QString& action, const QString& note) {
  try {
    const QString at = platform::clock().now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Opening the connection sits inside the try as well, so a db::Error from it is handled like
    // one from the insert.
    openConnection(&Session::gConnLog)
        .execute(QStringLiteral("INSERT INTO ALRec (日期, 使用者, 使用功能, 使用項目, 備註) VALUES (?, ?, ?, ?, ?)"),
                 {at, user, function, action, note});
  } catch (const db::Error& e) {
    // A true result ends the handling, and the numbered message below is skipped.
    if (platform::reportBusyFailure(e)) return;
    platform::prompter().message(QString::number(e.number()) + e.description(), QStringLiteral("錯誤-G:WriteRec"),
                                 platform::Icon::Information, platform::Buttons::Ok);
  }
}

void LogUserAction(const QString& function, const QString& action) {
  const Session& s = session();
  // With the flag off, the log connection is not touched.
  if (s.gTrackUse) WriteUsageLog(s.gUserName, function, action, QString());
}

}  // namespace ganu
