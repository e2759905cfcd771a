#include "platform/db/SuperJournals.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace db {

namespace {

// SQLite names a super-journal after its main file: "-mj", six hex digits, "9" and two more hex digits.
bool isSuperJournalName(const QString& name) {
  static const QRegularExpression pattern(QStringLiteral("-mj[0-9A-F]{9}$"));
  return pattern.match(name).hasMatch();
}

// A journal names its super-journal at its very end (the name, its length, a checksum and the journal's magic
// number), so its last few kilobytes hold the name. Null when the journal cannot be read.
QByteArray journalTail(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  constexpr qint64 kTail = 16 * 1024;
  if (file.size() > kTail && !file.seek(file.size() - kTail)) return {};
  QByteArray tail = file.read(kTail);
  if (tail.isNull()) tail = QByteArray("");  // an empty journal names nothing, and was read
  return tail;
}

// The journals a super-journal lists: full paths, each ended by a NUL byte.
QStringList listedJournals(const QString& superJournal) {
  QFile file(superJournal);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList journals;
  for (const QByteArray& name : file.read(1024 * 1024).split('\0'))
    if (!name.isEmpty()) journals << QString::fromUtf8(name);
  return journals;
}

}  // namespace

QStringList removeStaleSuperJournals(const QStringList& folders, int minAgeSeconds) {
  QSet<QString> seenFolders;
  QStringList candidates, journals;
  for (const QString& folder : folders) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || seenFolders.contains(canonical)) continue;
    seenFolders.insert(canonical);
    const QFileInfoList entries = QDir(canonical).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
      if (isSuperJournalName(entry.fileName()))
        candidates << entry.absoluteFilePath();
      else if (entry.fileName().endsWith(QStringLiteral("-journal")))
        journals << entry.absoluteFilePath();
    }
  }
  const QDateTime now = QDateTime::currentDateTimeUtc();
  QStringList removed;
  for (const QString& candidate : candidates) {
    const QFileInfo info(candidate);
    if (info.lastModified().toUTC().secsTo(now) < minAgeSeconds) continue;
    QStringList namers = journals;
    for (const QString& listed : listedJournals(candidate))
      if (QFileInfo::exists(listed) && !namers.contains(QFileInfo(listed).absoluteFilePath()))
        namers << QFileInfo(listed).absoluteFilePath();
    const QByteArray name = info.fileName().toUtf8();
    const bool named = std::any_of(namers.begin(), namers.end(), [&](const QString& journal) {
      const QByteArray tail = journalTail(journal);
      return tail.isNull() || tail.contains(name);  // a journal that cannot be read might name it
    });
    if (!named && QFile::remove(candidate)) removed << candidate;
  }
  return removed;
}

}  // namespace db
