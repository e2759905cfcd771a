#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A message the user sends from the program: it goes to the user's mail client, which shows it prepared and lets
// the user send or discard it there; where no desktop mail client takes it, the complete message is written as an
// .eml file and the caller tells the user where it lies. A message that neither reached a client nor was written
// says so: it is never reported as handed over.

namespace platform {

struct MailMessage {
  QString toName;     // the recipient's display name
  QString toAddress;  // may be empty: the user completes it in the mail client
  QString subject;
  QString body;       // plain text
  QStringList attachments;  // paths of files to attach
};

struct MailResult {
  enum class Outcome {
    HandedToClient,  // the desktop's mail client has the message
    WrittenToFile,   // no client took it: the message lies in `file`
    Failed,          // neither: `error` says why
  };
  Outcome outcome = Outcome::Failed;
  QString file;
  QString error;
};

// How a message leaves the program: the real one tries the desktop's mail client (xdg-email, by argument list)
// and otherwise writes `fallbackFolder`/<name>.eml. Tests put a recorder in its place.
using MailTransport = std::function<MailResult(const MailMessage& message, const QString& fallbackFolder)>;
MailTransport setMailTransport(MailTransport transport);
MailResult sendMail(const MailMessage& message, const QString& fallbackFolder);

// The message as an RFC 5322 text (UTF-8 body and encoded headers, attachments as base64 parts): what the .eml
// file holds.
QByteArray mailFileText(const MailMessage& message);
// Writes the message into `folder` as "mail-<yyyyMMdd-HHmmss>.eml" (a number appended while that name is taken);
// the written path, or "" with the reason in `error`.
QString writeMailFile(const MailMessage& message, const QString& folder, QString* error);

}  // namespace platform
