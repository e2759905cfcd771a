/*
 * Rebuilds the production database behind a wait window and tells the user the outcome: refused as
 * in use, failed with an error number, or done. Settings are written only for the last two.
 */
#include "polt/core/Compaction.h"

#include "platform/services/Services.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"

namespace polt {

namespace {

void refuseFileInUse() {
  platform::prompter().message(QStringLiteral("資料庫尚被使用中,請關閉所有系統後,再進行!"),
                               QStringLiteral("壓縮重整錯誤"), platform::Icon::Critical, platform::Buttons::Ok);
}

// Marks the last run as failed; the count and date settings keep their values.
void reportFailure(const db::Error& e) {
  rememberPoltSetting(key::kCompactOk, QStringLiteral("0"));
  platform::prompter().message(QStringLiteral("執行錯誤，代碼:  ") + QString::number(e.number()) +
                                   QStringLiteral("  ") + e.description() +
                                   QStringLiteral("請記下錯誤代碼後聯絡系統供應商或試試重新啟動程式"),
                               QStringLiteral("不明錯誤"), platform::Icon::Information, platform::Buttons::Ok);
}

}  // namespace

void compactFile(const QString& path, const QString& password) {
  auto connection = openVerified(path, password, session().hashCost);
  // SQLite refuses VACUUM inside a transaction, so it runs directly on the connection.
  connection->execute(QStringLiteral("VACUUM"));
}

void CompactDatabase() {
  Session& s = session();
  const QString path = databasePath();
  {
    // Declared outside the try so the handler can close it before a message box opens; on success
    // the block's end does.
    std::unique_ptr<WaitWindow> wait;
    try {
      if (s.openWait) wait = s.openWait(QStringLiteral("資料庫壓縮中，請稍後 . . ."), 0);
      // The rebuild blocks this thread, so pending events run first to let the wait window paint.
      platform::services().processEvents();
      compactFile(path, s.dbPassword);
    } catch (const db::Error& e) {
      wait.reset();
      if (e.kind() == db::ErrorKind::Busy) {
        refuseFileInUse();
      } else {
        reportFailure(e);
      }
      return;
    }
  }
  rememberPoltSetting(key::kCompactCount, QStringLiteral("0"));
  rememberPoltSetting(key::kCompactDate, compactionStamp());
  rememberPoltSetting(key::kCompactOk, QStringLiteral("1"));
  platform::prompter().message(QStringLiteral("資料庫重整完成!"), QStringLiteral("重整完成"),
                               platform::Icon::Information, platform::Buttons::Ok);
}

}  // namespace polt
