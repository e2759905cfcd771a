#include "ganu/shell/Bulletin.h"

#include <algorithm>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::shell {

namespace {

NamedValues bulletinRow(const QString& number, const QVariant& date, const QString& poster, const QString& recipient,
                        const QString& content) {
  return {{QStringLiteral("編號"), number},
          {QStringLiteral("公佈日期"), date},
          {QStringLiteral("公佈人"), poster},
          {QStringLiteral("公佈對象"), recipient},
          {QStringLiteral("內容"), content}};
}

}  // namespace

void postBulletin(const BulletinPost& post) {
  const QString poster = session().gUserName;
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& save) {
    for (const QString& recipient : post.recipients) {
      // Read on the transaction's own connection: sees this post's earlier rows and no other post's half.
      const QString number = GetNextOtDocNo(QStringLiteral("公佈欄"));
      insertRow(save, QStringLiteral("公佈欄"), bulletinRow(number, post.date, poster, recipient, post.content));
    }
    if (post.workSite) {
      const int changed =
          save.execute(QStringLiteral("UPDATE 公佈欄 SET 公佈日期 = ?, 公佈人 = ?, 內容 = ? WHERE 公佈對象 = ?"),
                       {post.date, poster, post.content, kWorkSite});
      if (changed == 0)
        insertRow(save, QStringLiteral("公佈欄"),
                  bulletinRow(kWorkSiteNumber, post.date, poster, kWorkSite, post.content));
    }
  });
}

std::vector<BulletinEntry> listBulletin(const QString& user, int count) {
  std::vector<BulletinEntry> entries;
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& save) {
    const db::Recordset rows =
        save.query(QStringLiteral("SELECT 編號, IFNULL(公佈日期, 0), 內容, 公佈人 FROM 公佈欄 WHERE 公佈對象 = ? "
                                  "ORDER BY IFNULL(公佈日期, 0) DESC, 編號 DESC LIMIT ?"),
                   {user, std::max(count, 1)});
    for (int r = 0; r < rows.rowCount(); ++r)
      entries.push_back({rows.value(r, 0).toString(), rows.value(r, 1).toInt(), rows.value(r, 2).toString(),
                         rows.value(r, 3).toString()});
    if (!entries.empty()) {
      const BulletinEntry& last = entries.back();
      save.execute(QStringLiteral("DELETE FROM 公佈欄 WHERE 公佈對象 = ? AND (IFNULL(公佈日期, 0) < ? OR "
                                  "(IFNULL(公佈日期, 0) = ? AND 編號 < ?))"),
                   {user, last.date, last.date, last.number});
    }
  });
  return entries;
}

void deleteBulletinEntries(const QStringList& numbers) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& save) {
    for (const QString& number : numbers) save.execute(QStringLiteral("DELETE FROM 公佈欄 WHERE 編號 = ?"), {number});
  });
}

int bulletinListLength() {
  const QString setting =
      platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("Promulgate"), QStringLiteral("5"));
  return std::max(1, int(text::roundHalfAway(text::readNumber(setting))));
}

}  // namespace ganu::shell
