#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The bulletin board (公佈欄) apart from its windows: posting a message to users and to the work site, the newest
// entries of a user with the purge of the older ones, and deleting entries. Each runs in one transaction.

namespace ganu::shell {

// The one entry of the work site: its recipient and its fixed number.
inline const QString kWorkSite = QStringLiteral("工作現場");
inline const QString kWorkSiteNumber = QStringLiteral("0000000001");

struct BulletinPost {
  qint32 date = 0;  // the post date (yyyymmdd); 0 when none was given
  QString content;
  QStringList recipients;  // display names of users, in list order
  bool workSite = false;   // also create or overwrite the work-site entry
};

// Writes one row per recipient, poster the signed-in user, numbered with today's ROC date and the next serials of
// the day in list order, and then the work-site entry. The numbers are drawn inside the transaction, which holds
// the file's write lock: posts from two workstations at the same moment get different numbers. All rows or none.
void postBulletin(const BulletinPost& post);

struct BulletinEntry {
  QString number;
  qint32 date = 0;
  QString content;
  QString poster;
};

// The newest `count` entries addressed to `user` (post date, then number, newest first), and the purge: every
// older entry of the user (an earlier post date, or the same date and a lower number than the last listed) is
// deleted. Nothing is deleted when the user has no entry. Other users' entries are never touched.
std::vector<BulletinEntry> listBulletin(const QString& user, int count);

// Deletes the entries with these numbers, all or none.
void deleteBulletinEntries(const QStringList& numbers);

// How many entries the pop-up lists and each user keeps: Sys/Promulgate (default 5), at least 1.
int bulletinListLength();

}  // namespace ganu::shell
