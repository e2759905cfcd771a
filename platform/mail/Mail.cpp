#include "platform/mail/Mail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>

#include "platform/services/OwnerOnly.h"

namespace platform {

namespace {

// A header text on one line: line breaks, tabs and other control characters read as blanks, so that no text can
// end its header and begin another.
QString headerText(const QString& text) {
  QString line = text;
  for (QChar& c : line)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
      c = QLatin1Char(' ');
  return line;
}

bool isPrintableAscii(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// RFC 2047 encoded words of the UTF-8 text, none longer than 75 characters (45 bytes of text each, never cut
// inside a character), folded onto continuation lines.
QByteArray encodedWords(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  QByteArray out;
  qsizetype start = 0;
  while (start < utf8.size()) {
    qsizetype end = std::min(start + 45, utf8.size());
    while (end < utf8.size() && end > start && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    if (!out.isEmpty()) out += "\r\n ";
    out += "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
    start = end;
  }
  return out;
}

// The subject's value: plain ASCII as it stands, anything else (or a line too long for one header) encoded.
QByteArray subjectValue(const QString& subject) {
  const QString line = headerText(subject);
  if (isPrintableAscii(line) && line.size() <= 900) return line.toLatin1();
  return encodedWords(line);
}

// The display name as a phrase: a quoted string for ASCII (so that a comma or an angle bracket cannot start
// another address), encoded words otherwise.
QByteArray displayName(const QString& name) {
  const QString line = headerText(name);
  if (!isPrintableAscii(line)) return encodedWords(line);
  QByteArray quoted = line.toLatin1();
  quoted.replace("\\", "\\\\").replace("\"", "\\\"");
  return "\"" + quoted + "\"";
}

// The file-name parameters of an attachment: RFC 2231 (UTF-8, percent-encoded) always, and the plain form too
// when the name is plain ASCII.
QByteArray fileNameParameters(const QString& name) {
  QByteArray params = "filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
  if (isPrintableAscii(name) && !name.contains(QLatin1Char('"')) && !name.contains(QLatin1Char('\\')))
    params = "filename=\"" + name.toLatin1() + "\"; " + params;
  return params;
}

QByteArray base64Lines(const QByteArray& data) {
  const QByteArray b = data.toBase64();
  QByteArray out;
  for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
  return out;
}

bool isPlainLocalChar(QChar c) {
  return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
         c == QLatin1Char('+') || c == QLatin1Char('-');
}

bool isPlainLabel(const QString& label) {
  if (label.isEmpty() || label.size() > 63 || label.startsWith(QLatin1Char('-')) || label.endsWith(QLatin1Char('-')))
    return false;
  for (QChar c : label)
    if (!isPlainLocalChar(c) || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('+')) return false;
  return true;
}

// Characters that some mail clients' command lines read as the end of an attachment's name, or decode.
bool isSafeAttachmentPath(const QString& path) {
  for (QChar c : path)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("'\",\\%`$").contains(c)) return false;
  return true;
}

// The desktop's mail client through xdg-email: the message's parts as arguments, never through a shell. True when
// the tool ran and reported that a client took the message.
bool handToClient(const MailMessage& m, QString* error) {
  const QStringList args = mailClientArguments(m);
  if (args.isEmpty()) {
    *error = QStringLiteral("the message cannot be handed to the mail client safely");
    return false;
  }
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (tool.isEmpty()) {
    *error = QStringLiteral("xdg-email not found");
    return false;
  }
  QProcess p;
  p.start(tool, args);
  if (!p.waitForStarted(5000)) {
    *error = p.errorString();
    return false;
  }
  if (!p.waitForFinished(30000)) {
    *error = QStringLiteral("xdg-email did not finish");
    return false;
  }
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    *error = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    if (error->isEmpty()) *error = QStringLiteral("xdg-email exit code %1").arg(p.exitCode());
    return false;
  }
  return true;
}

MailResult desktopTransport(const MailMessage& message, const QString& fallbackFolder) {
  MailResult r;
  QString clientError;
  if (handToClient(message, &clientError)) {
    r.outcome = MailResult::Outcome::HandedToClient;
    return r;
  }
  QString fileError;
  r.file = writeMailFile(message, fallbackFolder, &fileError);
  if (!r.file.isEmpty()) {
    r.outcome = MailResult::Outcome::WrittenToFile;
    return r;
  }
  r.outcome = MailResult::Outcome::Failed;
  r.error = fileError.isEmpty() ? clientError : fileError;
  return r;
}

MailTransport& transport() {
  static MailTransport current = desktopTransport;
  return current;
}

}  // namespace

MailTransport setMailTransport(MailTransport next) {
  MailTransport previous = std::move(transport());
  transport() = next ? std::move(next) : MailTransport(desktopTransport);
  return previous;
}

MailResult sendMail(const MailMessage& message, const QString& fallbackFolder) {
  const QString refusal = mailAddressRefusal(message);
  if (!refusal.isEmpty()) {
    MailResult refused;
    refused.outcome = MailResult::Outcome::Refused;
    refused.error = refusal;
    return refused;
  }
  return transport()(message, fallbackFolder);
}

bool isPlainMailAddress(const QString& address) {
  if (address.size() > 254 || address.count(QLatin1Char('@')) != 1) return false;
  const QString local = address.section(QLatin1Char('@'), 0, 0);
  const QString domain = address.section(QLatin1Char('@'), 1);
  if (local.isEmpty() || local.size() > 64 || local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.')) ||
      local.contains(QStringLiteral("..")))
    return false;
  for (QChar c : local)
    if (!isPlainLocalChar(c)) return false;
  const QStringList labels = domain.split(QLatin1Char('.'));
  if (labels.size() < 2) return false;
  for (const QString& label : labels)
    if (!isPlainLabel(label)) return false;
  return true;
}

QString mailAddressRefusal(const MailMessage& message) {
  if (message.toAddress.isEmpty() || isPlainMailAddress(message.toAddress)) return {};
  return message.toField + QStringLiteral("不是正確的電子郵件地址，請修改後再寄出!");
}

QStringList mailClientArguments(const MailMessage& m) {
  if (!m.toAddress.isEmpty() && !isPlainMailAddress(m.toAddress)) return {};
  QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), headerText(m.subject),
                   QStringLiteral("--body"), m.body};
  for (const QString& a : m.attachments) {
    const QString path = QFileInfo(a).absoluteFilePath();
    if (!isSafeAttachmentPath(path)) return {};
    args << QStringLiteral("--attach") << path;
  }
  // The address as a mailto URL, so that it can never be read as an option; a plain address has nothing a URL
  // would read as a parameter.
  if (!m.toAddress.isEmpty()) args << QStringLiteral("mailto:") + m.toAddress;
  return args;
}

QByteArray mailFileText(const MailMessage& m) {
  QByteArray out;
  if (isPlainMailAddress(m.toAddress)) {
    const QByteArray address = m.toAddress.toLatin1();
    out += "To: " + (headerText(m.toName).trimmed().isEmpty() ? address
                                                               : displayName(m.toName) + " <" + address + ">") +
           "\r\n";
  }
  out += "Subject: " + subjectValue(m.subject) + "\r\n";
  out += "MIME-Version: 1.0\r\n";
  out += "X-Unsent: 1\r\n";
  const QByteArray text = "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
                          base64Lines(m.body.toUtf8());
  if (m.attachments.isEmpty()) return out + text;
  const QByteArray boundary = "=_ganu_mail_boundary";
  out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
  out += "--" + boundary + "\r\n" + text;
  for (const QString& path : m.attachments) {
    QFile f(path);
    QByteArray data;
    if (f.open(QIODevice::ReadOnly)) data = f.readAll();
    out += "--" + boundary + "\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: base64\r\n" +
           "Content-Disposition: attachment; " + fileNameParameters(QFileInfo(path).fileName()) + "\r\n\r\n" +
           base64Lines(data);
  }
  return out + "--" + boundary + "--\r\n";
}

QString writeMailFile(const MailMessage& message, const QString& folder, QString* error) {
  // The message carries its attachments (a firm's database, a quotation): the file is readable by its owner only.
  if (!makeOwnerOnlyFolder(folder)) {
    if (error) *error = QStringLiteral("cannot create ") + folder;
    return {};
  }
  const QString stem = QStringLiteral("mail-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = QDir(folder).filePath(stem + QStringLiteral(".eml"));
  for (int n = 2; QFileInfo::exists(path); ++n) path = QDir(folder).filePath(stem + QStringLiteral("-%1.eml").arg(n));
  const QByteArray text = mailFileText(message);
  const QFileDevice::FileError e = writeOwnerOnlyFile(path, [&](QIODevice& f) { return f.write(text) == text.size(); });
  if (e != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("cannot write ") + path;
    return {};
  }
  return path;
}

}  // namespace platform
