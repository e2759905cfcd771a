#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/mail/Mail.h"

// Mailing database files to the support mailbox: each chosen file of the shared folder is copied (through SQLite's
// online backup, so the copy is one committed state) into the work folder, packed into a zip archive when asked,
// and sent as one message with its attachment. The company-and-users file with its password hashes is offered
// only after a warning.

namespace ganu::admin::maintenance {

// The file of users, rights and password hashes.
inline const QString kUsersFile = QStringLiteral("GanuA.db");

// The files the window lists: the "*.db" of `folder` except Ganu2.db and the users file (any case).
QStringList mailableFiles(const QString& folder);

// Packs `sourcePath` into a new zip archive at `archivePath` (overwriting), the file stored under its own name,
// readable by its owner only. Throws db::Error naming what failed.
void packFile(const QString& sourcePath, const QString& archivePath);
// The names of the files in a zip archive and, for a test, the bytes of one of them.
QStringList archiveEntries(const QString& archivePath);
QByteArray archiveEntry(const QString& archivePath, const QString& name);

// Settings ZipProNa is not needed: packing is built in. MailMdbTo and MailMdbToNa name the support mailbox.
QString supportAddress();
QString supportName();

// One prepared message.
struct PreparedMail {
  QString fileName;     // the file as sent: "GanuDv.db" or "GanuDv.zip"
  QString attachment;   // its path in the work folder
  platform::MailMessage message;
};

// Copies (and packs) `files` of `sourceFolder` into `workFolder` and forms their messages, numbered 1..n. The work
// folder when this makes it and everything written into it are readable by their owner only.
// Throws on the first file that cannot be copied or packed.
std::vector<PreparedMail> prepareMails(const QString& sourceFolder, const QStringList& files, bool pack,
                                       const QString& workFolder);

// Sends each message whose attachment stands in the work folder; a message whose attachment is missing is not
// sent. Returns one line for each message that did not reach the mail client ("" when all did), naming the
// file and the reason, and for a message written as a file where it lies.
QStringList sendMails(const std::vector<PreparedMail>& mails, const QString& workFolder);

}  // namespace ganu::admin::maintenance
