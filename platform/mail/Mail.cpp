#include "platform/mail/Mail.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include "platform/services/WholeFile.h"

namespace platform {

namespace {

QByteArray encodedWord(const QString& text) {
  bool ascii = true;
  for (QChar c : text)
    if (c.unicode() > 126 || c.unicode() < 32) ascii = false;
  if (ascii) return text.toLatin1();
  return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

QByteArray base64Lines(const QByteArray& data) {
  const QByteArray b = data.toBase64();
  QByteArray out;
  for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + "\r\n";
  return out;
}

// The desktop's mail client through xdg-email: the message's parts as arguments, never through a shell. True when
// the tool ran and reported that a client took the message.
bool handToClient(const MailMessage& m, QString* error) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
  if (tool.isEmpty()) {
    *error = QStringLiteral("xdg-email not found");
    return false;
  }
  QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), m.subject, QStringLiteral("--body"), m.body};
  for (const QString& a : m.attachments) args << QStringLiteral("--attach") << QFileInfo(a).absoluteFilePath();
  // The address as a mailto URI, so that an address can never be read as an option.
  if (!m.toAddress.isEmpty()) args << QStringLiteral("mailto:") + m.toAddress;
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
  return transport()(message, fallbackFolder);
}

QByteArray mailFileText(const MailMessage& m) {
  QByteArray out;
  const QByteArray to = m.toName.isEmpty() ? m.toAddress.toUtf8()
                                           : encodedWord(m.toName) + " <" + m.toAddress.toUtf8() + ">";
  out += "To: " + to + "\r\n";
  out += "Subject: " + encodedWord(m.subject) + "\r\n";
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
           "Content-Disposition: attachment; filename=\"" + encodedWord(QFileInfo(path).fileName()) + "\"\r\n\r\n" +
           base64Lines(data);
  }
  return out + "--" + boundary + "--\r\n";
}

QString writeMailFile(const MailMessage& message, const QString& folder, QString* error) {
  if (!QDir().mkpath(folder)) {
    if (error) *error = QStringLiteral("cannot create ") + folder;
    return {};
  }
  const QString stem = QStringLiteral("mail-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path = QDir(folder).filePath(stem + QStringLiteral(".eml"));
  for (int n = 2; QFileInfo::exists(path); ++n) path = QDir(folder).filePath(stem + QStringLiteral("-%1.eml").arg(n));
  const QByteArray text = mailFileText(message);
  const QFileDevice::FileError e = writeWholeFile(path, [&](QIODevice& f) { return f.write(text) == text.size(); });
  if (e != QFileDevice::NoError) {
    if (error) *error = QStringLiteral("cannot write ") + path;
    return {};
  }
  return path;
}

}  // namespace platform
