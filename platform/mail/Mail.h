#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// A message the user sends from the program: it goes to the user's mail client, which shows it prepared and lets
// the user send or discard it there; where no desktop mail client takes it, the complete message is written as an
// .eml file and the caller tells the user where it lies. A message that neither reached a client nor was written
// says so: it is never reported as handed over.

namespace platform {

// The texts travel as they are: the message is built so that no text (a display name, an address, a subject, a
// body or a file name) can add a header line, a recipient, a mailto parameter or an attachment. Line breaks and
// other control characters of the display name and the subject read as blanks.
struct MailMessage {
  QString toName;     // the recipient's display name
  QString toAddress;  // may be empty: the user completes it in the mail client
  QString subject;
  QString body;       // plain text
  QStringList attachments;  // paths of files to attach
  // The field the address was taken from, as the refusal names it ("客戶的電子郵件").
  QString toField = QStringLiteral("收件人的電子郵件");
};

struct MailResult {
  enum class Outcome {
    HandedToClient,  // the desktop's mail client has the message
    WrittenToFile,   // no client took it: the message lies in `file`
    Refused,         // the address is not a plain address: nothing left the program; `error` is the user's message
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
// Refuses a message whose address is not a plain address (Outcome::Refused, before any transport sees it), and
// hands every other one to the transport.
MailResult sendMail(const MailMessage& message, const QString& fallbackFolder);

// A plain address "local@domain" and nothing else: the local part of letters, digits and . _ + - (no dot at either
// end, none doubled), the domain of two or more labels of letters, digits and inner hyphens. No blank, line break,
// quote, angle bracket, comma, "?", "&", "%" or "#" can pass, so an address names one recipient and nothing more,
// in a header, in a mailto URL and on a mail client's command line.
bool isPlainMailAddress(const QString& address);
// The user's message for a non-empty address that is not plain, naming its field; empty when it may be sent.
QString mailAddressRefusal(const MailMessage& message);

// The arguments for the desktop's mail tool (xdg-email): subject and body as the tool's own options, which it
// encodes into the mailto URL, each attachment's absolute path after --attach, and the plain address as a mailto
// URL without parameters, last. Empty when the message cannot travel this way safely: an address that is not
// plain, or an attachment path holding a quote, a comma, a backslash, a percent sign or a control character, which
// some mail clients would read as the end of the attachment's name (the message is then written as a file).
QStringList mailClientArguments(const MailMessage& message);

// The message as an RFC 5322 text (UTF-8 body and encoded headers, attachments as base64 parts): what the .eml
// file holds. Non-ASCII header texts are RFC 2047 encoded words, the display name otherwise a quoted string, file
// names RFC 2231 parameters; an address that is not plain is left out (the user completes it in the client).
QByteArray mailFileText(const MailMessage& message);
// Writes the message into `folder` as "mail-<yyyyMMdd-HHmmss>.eml" (a number appended while that name is taken),
// readable by its owner only, as the folder when this makes it; the written path, or "" with the reason in `error`.
QString writeMailFile(const MailMessage& message, const QString& folder, QString* error);

}  // namespace platform
