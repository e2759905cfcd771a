/*
 * Lists database files that can be mailed, copies and optionally zips the chosen ones into a work
 * folder, and passes them on as messages. prepareMails forms the complete list first and sendMails
 * walks it afterwards, so the work files must stay in place between the two calls. Packing and
 * copying stop at the first failure with an exception, while sendMails notes each problem as a
 * line of text and goes on to the next message.
 */
#include "ganu/admin/maintenance/MailFiles.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/db/Backup.h"
#include "platform/db/Error.h"
#include "platform/services/OwnerOnly.h"
#include "platform/settings/Settings.h"

namespace ganu::admin::maintenance {

namespace {

// Takes over the archive handle and never returns. The reason is read before zip_discard, which
// frees the handle together with its error text; discarding also drops pending changes unwritten.
// With no handle the reason is empty and trimmed() removes the space left at the end.
[[noreturn]] void zipFailed(zip_t* archive, const QString& path) {
  const QString reason = archive ? QString::fromUtf8(zip_strerror(archive)) : QString();
  if (archive) zip_discard(archive);
  throw db::Error(75, QStringLiteral("無法寫入壓縮檔 %1 %2").arg(QDir::toNativeSeparators(path), reason).trimmed());
}

// The caller owns the returned handle and must release it with zip_discard; opened read-only, it
// has nothing to write back.
zip_t* openArchive(const QString& path) {
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
  if (!archive) throw db::Error(75, QStringLiteral("無法讀取壓縮檔 %1").arg(QDir::toNativeSeparators(path)));
  return archive;
}

}  // namespace

QStringList mailableFiles(const QString& folder) {
  QStringList files;
  for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files, QDir::Name)) {
    if (f.suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) != 0) continue;
    if (f.fileName().compare(QLatin1String("Ganu2.db"), Qt::CaseInsensitive) == 0) continue;
    // Only the listing leaves out the users file: prepareMails takes whatever names it is given.
    if (f.fileName().compare(kUsersFile, Qt::CaseInsensitive) == 0) continue;
    files << f.fileName();
  }
  return files;
}

void packFile(const QString& sourcePath, const QString& archivePath) {
  QFile::remove(archivePath);
  // The archive holds the firm's data: readable by its owner only, from the empty file the archiver fills on.
  if (!platform::createOwnerOnlyFile(archivePath)) zipFailed(nullptr, archivePath);
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive) zipFailed(nullptr, archivePath);
  // Start 0 and length -1 mean the whole file. libzip reads it only in zip_close, so the source
  // file must remain until then.
  zip_source_t* source = zip_source_file(archive, QFile::encodeName(sourcePath).constData(), 0, -1);
  if (!source) zipFailed(archive, archivePath);
  const QByteArray name = QFileInfo(sourcePath).fileName().toUtf8();
  // Once added, the source belongs to the archive; only when adding fails must it be freed here.
  if (zip_file_add(archive, name.constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    zipFailed(archive, archivePath);
  }
  // The compressing and writing happen here, so a full disk or an unreadable source shows up at
  // this call. After a failure the handle is still open, which lets zipFailed read the reason and
  // discard it.
  if (zip_close(archive) != 0) zipFailed(archive, archivePath);
  // The archiver writes a new file in the end and puts it in place: its mode is set again.
  if (!platform::makeOwnerOnlyFile(archivePath)) zipFailed(nullptr, archivePath);
}

QStringList archiveEntries(const QString& archivePath) {
  zip_t* archive = openArchive(archivePath);
  QStringList names;
  const zip_int64_t n = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < n; ++i) names << QString::fromUtf8(zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS));
  zip_discard(archive);
  return names;
}

QByteArray archiveEntry(const QString& archivePath, const QString& name) {
  zip_t* archive = openArchive(archivePath);
  QByteArray bytes;
  zip_stat_t st;
  zip_stat_init(&st);
  // The entry's size is needed before the buffer can be made. A missing entry, one that cannot be
  // opened and a failed read all return empty bytes, the same as an entry of length zero.
  if (zip_stat(archive, name.toUtf8().constData(), 0, &st) == 0) {
    zip_file_t* file = zip_fopen(archive, name.toUtf8().constData(), 0);
    if (file) {
      bytes.resize(qsizetype(st.size));
      const zip_int64_t read = zip_fread(file, bytes.data(), st.size);
      if (read < 0) bytes.clear();
      zip_fclose(file);
    }
  }
  zip_discard(archive);
  return bytes;
}

QString supportAddress() { return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("MailMdbTo"), QString()); }
QString supportName() {
  return platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("MailMdbToNa"), QStringLiteral("技術支援"));
}

std::vector<PreparedMail> prepareMails(const QString& sourceFolder, const QStringList& files, bool pack,
                                       const QString& workFolder) {
  if (!platform::makeOwnerOnlyFolder(workFolder))
    throw db::Error(76, QStringLiteral("找不到路徑：%1").arg(QDir::toNativeSeparators(workFolder)));
  std::vector<PreparedMail> mails;
  const QString work = QDir(workFolder).absolutePath() + QLatin1Char('/');
  for (const QString& name : files) {
    const QString copy = work + name;
    // Packing works on this copy, not on the database in the shared folder, which may be in use.
    db::backupFile(QDir(sourceFolder).absoluteFilePath(name), copy);
    PreparedMail mail;
    mail.fileName = name;
    mail.attachment = copy;
    if (pack) {
      // completeBaseName drops only the last suffix: GanuDv.db becomes GanuDv.zip, and a.b.db
      // becomes a.b.zip.
      mail.fileName = QFileInfo(name).completeBaseName() + QStringLiteral(".zip");
      mail.attachment = work + mail.fileName;
      packFile(copy, mail.attachment);
    }
    mails.push_back(std::move(mail));
  }
  // Messages are formed once every file is ready. With two files the first subject reads
  // 資料庫檔GanuDv.zip(1/2).
  const int total = int(mails.size());
  for (int i = 0; i < total; ++i) {
    PreparedMail& m = mails[size_t(i)];
    m.message.toName = supportName();
    m.message.toAddress = supportAddress();
    m.message.subject = QStringLiteral("資料庫檔%1(%2/%3)").arg(m.fileName).arg(i + 1).arg(total);
    m.message.body = QStringLiteral("客戶資料庫檔");
    m.message.attachments = {m.attachment};
    m.message.toField = QStringLiteral("MailMdbTo");
  }
  return mails;
}

QStringList sendMails(const std::vector<PreparedMail>& mails, const QString& workFolder) {
  QStringList problems;
  for (const PreparedMail& m : mails) {
    // The file may have gone since prepareMails ran; the message is skipped and the rest are still
    // sent.
    if (!QFileInfo(m.attachment).isFile()) {
      problems << QStringLiteral("%1：附件不存在，未傳送").arg(m.fileName);
      continue;
    }
    const platform::MailResult result = platform::sendMail(m.message, workFolder);
    switch (result.outcome) {
      // The only outcome that adds no line, so an empty result means the mail client took every
      // message, not that they were delivered.
      case platform::MailResult::Outcome::HandedToClient:
        break;
      case platform::MailResult::Outcome::WrittenToFile:
        problems << QStringLiteral("%1：找不到郵件程式，郵件已存為 %2").arg(m.fileName, QDir::toNativeSeparators(result.file));
        break;
      case platform::MailResult::Outcome::Refused:
      case platform::MailResult::Outcome::Failed:
        problems << QStringLiteral("%1：%2").arg(m.fileName, result.error);
        break;
    }
  }
  return problems;
}

}  // namespace ganu::admin::maintenance
