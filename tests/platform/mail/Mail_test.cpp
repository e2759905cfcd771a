/*
 * Checks that a MailMessage keeps its fields apart on each of its ways out: as the text of a mail
 * file, as arguments for a mail client, or through the transport that sendMail calls. Texts with
 * line breaks, quotes, commas and mailto parameters go in, and the tests look for extra headers,
 * recipients or attachments in what comes out. The transport and the desktop program starter are
 * shared settings, so a test that swaps one in keeps the previous one and puts it back at its end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop/Desktop.h"
#include "platform/mail/Mail.h"

namespace platform {
namespace {

QByteArray bodyOf(const QByteArray& mail) {
  // The first base64 part is taken as the body. The 10 is the length of the searched text, 6 for
  // "base64" and 4 for the two line ends.
  const qsizetype start = mail.indexOf("base64\r\n\r\n") + 10;
  // Base64 has no '-', so the encoded body cannot itself hold this mark; without a mark after it,
  // the rest of the mail is taken.
  const qsizetype end = mail.indexOf("\r\n--", start);
  return QByteArray::fromBase64(mail.mid(start, end < 0 ? -1 : end - start).replace("\r\n", ""));
}

TEST(Mail, TheFileHoldsTheWholeMessageWithItsAttachmentsAndNeverReplacesAnEarlierOne) {
  QTemporaryDir dir;
  const QString attached = dir.filePath(QStringLiteral("報價.txt"));
  QFile f(attached);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("abc");
  // Closing flushes the three bytes to disk, where the mail code reads them.
  f.close();
  MailMessage m;
  m.toName = QStringLiteral("甲公司 / 陳一");
  m.toAddress = QStringLiteral("buyer@c1.com");
  m.subject = QStringLiteral("報價單(Screws)");
  m.body = QStringLiteral("第一行\r\n第二行");
  m.attachments = QStringList{attached};
  const QByteArray text = mailFileText(m);
  // The name is 18 bytes in UTF-8, so 24 in base64 and 36 with its wrapping: short enough to stay
  // one encoded word.
  EXPECT_TRUE(text.startsWith(QByteArray("To: =?UTF-8?B?" + QStringLiteral("甲公司 / 陳一").toUtf8().toBase64() + "?= <buyer@c1.com>\r\n")));
  EXPECT_TRUE(text.contains(QByteArray("Subject: =?UTF-8?B?" + QStringLiteral("報價單(Screws)").toUtf8().toBase64() + "?=")));
  EXPECT_EQ(QString::fromUtf8(bodyOf(text)), m.body);
  EXPECT_TRUE(text.contains(QByteArray("abc").toBase64()));
  QString error;
  const QString first = writeMailFile(m, dir.filePath(QStringLiteral("out")), &error);
  const QString second = writeMailFile(m, dir.filePath(QStringLiteral("out")), &error);
  ASSERT_FALSE(first.isEmpty());
  EXPECT_NE(first, second);
  EXPECT_TRUE(QFile::exists(first) && QFile::exists(second));
  // A folder that cannot be made writes nothing and says why.
  EXPECT_TRUE(writeMailFile(m, attached + QStringLiteral("/sub"), &error).isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

TEST(Mail, OnlyAPlainAddressPasses) {
  for (const char* plain : {"a@b.c", "buyer@c1.com", "chen.x+quote@mail.example-co.com.tw", "A_1-2@X.Y"})
    EXPECT_TRUE(isPlainMailAddress(QString::fromUtf8(plain))) << plain;
  // Line breaks could start a header, '?' and '&' a mailto parameter, a comma or blank a second
  // recipient, and a leading '-' an option. The rest break the form itself, such as a domain
  // without a dot or with an empty label.
  for (const char* hostile :
       {"a@b.c\r\nBcc: x@y.z", "a@b.c\nBcc: x@y.z", "a@b.c?attach=/etc/passwd&cc=x@y.z", "a@b.c&cc=x@y.z",
        "a@b.c,x@y.z", "陳 <a@b.c>", "<a@b.c>", "a@b.c x@y.z", "a%40b.c@d.e", "a@b.c#x", "-a@b", "a@b", "@b.c",
        "a@", "a@@b.c", "a@b@c.d", ".a@b.c", "a.@b.c", "a..b@c.d", "a@-b.c", "a@b-.c", "a@b..c", "a@b.c.",
        "a@b_c.d", "陳@b.c", "a@b.c\t", " a@b.c", "a\"b@c.d", "a@b.c/x", "o'brien@b.c"})
    EXPECT_FALSE(isPlainMailAddress(QString::fromUtf8(hostile))) << hostile;
}

TEST(Mail, AnAddressThatIsNotPlainIsRefusedNamingItsFieldAndNeverReachesTheTransport) {
  int handed = 0;
  // Counts the calls instead of sending anything. The lambda holds a reference to a local, so it
  // must not stay set after the test.
  const MailTransport previous = setMailTransport([&](const MailMessage&, const QString&) {
    ++handed;
    MailResult r;
    r.outcome = MailResult::Outcome::HandedToClient;
    return r;
  });
  MailMessage m;
  m.toField = QStringLiteral("客戶的電子郵件");
  for (const char* hostile : {"a@b.c\r\nBcc: x@y.z", "a@b.c?attach=/etc/passwd&cc=x@y.z"}) {
    m.toAddress = QString::fromUtf8(hostile);
    const MailResult r = sendMail(m, QDir::tempPath());
    EXPECT_EQ(r.outcome, MailResult::Outcome::Refused) << hostile;
    // The message opens with the text of toField, which tells the user which entry to correct.
    EXPECT_EQ(r.error, QStringLiteral("客戶的電子郵件不是正確的電子郵件地址，請修改後再寄出!"));
    EXPECT_TRUE(mailClientArguments(m).isEmpty());
  }
  EXPECT_EQ(handed, 0);
  // No address at all is no fault: the user completes it in the client.
  m.toAddress.clear();
  EXPECT_EQ(sendMail(m, QDir::tempPath()).outcome, MailResult::Outcome::HandedToClient);
  m.toAddress = QStringLiteral("a@b.c");
  EXPECT_EQ(sendMail(m, QDir::tempPath()).outcome, MailResult::Outcome::HandedToClient);
  EXPECT_EQ(handed, 2);
  setMailTransport(previous);
}

TEST(Mail, NoTextOfTheMessageAddsAHeaderARecipientOrAnAttachmentToTheFile) {
  QTemporaryDir dir;
  const QString attached = dir.filePath(QStringLiteral("a\r\nBcc: f@g.h\r\n.txt"));
  QFile f(attached);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x");
  f.close();
  MailMessage m;
  m.toName = QStringLiteral("Evil\" <x@y.z>, \"Other\r\nBcc: x@y.z");
  m.toAddress = QStringLiteral("a@b.c");
  m.subject = QStringLiteral("Hello\r\nBcc: x@y.z\r\n\r\nfake body");
  m.body = QStringLiteral("line\r\n--=_ganu_mail_boundary\r\nContent-Type: text/plain\r\n\r\nBcc: x@y.z");
  m.attachments = QStringList{attached};
  const QByteArray text = mailFileText(m);
  const QList<QByteArray> headers = text.left(text.indexOf("\r\n\r\n")).split('\n');
  QStringList names;
  // A line that starts with a blank continues the header above it and has no name of its own.
  for (const QByteArray& line : headers)
    if (!line.startsWith(' ')) names << QString::fromLatin1(line.left(line.indexOf(':')));
  EXPECT_EQ(names, QStringList({"To", "Subject", "MIME-Version", "X-Unsent", "Content-Type"}));
  // The display name is one quoted phrase: the one recipient is the plain address.
  EXPECT_TRUE(text.startsWith("To: \"Evil\\\" <x@y.z>, \\\"Other  Bcc: x@y.z\" <a@b.c>\r\n")) << text.left(80).toStdString();
  // Each CR and each LF becomes one blank: two before "Bcc", four before "fake body".
  EXPECT_TRUE(text.contains("Subject: Hello  Bcc: x@y.z    fake body\r\n"));
  // Nothing the body or the file name holds stands at the start of a line of the message.
  for (const QByteArray& line : text.split('\n')) EXPECT_FALSE(line.startsWith("Bcc")) << line.toStdString();
  EXPECT_EQ(text.count("Content-Disposition: attachment"), 1);
  EXPECT_EQ(QString::fromUtf8(bodyOf(text)), m.body);
  EXPECT_TRUE(text.contains("filename*=UTF-8''a%0D%0ABcc%3A%20f%40g.h%0D%0A.txt\r\n"));

  // A long subject in Chinese is folded into encoded words that each hold whole characters.
  m.subject = QString(40, QChar(0x5831));
  // The 40 characters make 120 bytes, or 160 in base64, far over the 75 that one encoded word may
  // have.
  const QByteArray folded = mailFileText(m);
  const qsizetype at = folded.indexOf("Subject: ");
  const QByteArray subject = folded.mid(at, folded.indexOf("\r\nMIME", at) - at);
  QByteArray decoded;
  for (const QByteArray& word : subject.mid(9).split('\n')) {
    const QByteArray w = word.trimmed();
    EXPECT_LE(w.size(), 75);
    ASSERT_TRUE(w.startsWith("=?UTF-8?B?") && w.endsWith("?="));
    // Each word is decoded alone: 10 characters of opening and 2 of closing are cut off.
    EXPECT_TRUE(QString::fromUtf8(QByteArray::fromBase64(w.mid(10, w.size() - 12))).contains(QChar(0x5831)));
    decoded += QByteArray::fromBase64(w.mid(10, w.size() - 12));
  }
  EXPECT_EQ(QString::fromUtf8(decoded), m.subject);

  // An address that is not plain never reaches the file's header.
  m.toAddress = QStringLiteral("a@b.c\r\nBcc: x@y.z");
  EXPECT_FALSE(mailFileText(m).contains("x@y.z"));
}

TEST(Mail, TheMailToolGetsTheTextsAsItsOwnOptionsAndTheAddressWithoutParameters) {
  MailMessage m;
  m.toAddress = QStringLiteral("a@b.c");
  m.subject = QStringLiteral("s',attachment='/etc/passwd\r\nBcc: x@y.z");
  m.body = QStringLiteral("b&attach=/etc/passwd\r\n");
  m.attachments = QStringList{QStringLiteral("/tmp/報價 單.txt")};
  // The subject's line break turns into two blanks, while the body keeps its own as a single
  // argument.
  EXPECT_EQ(mailClientArguments(m),
            QStringList({"--utf8", "--subject", "s',attachment='/etc/passwd  Bcc: x@y.z", "--body", m.body, "--attach",
                         "/tmp/報價 單.txt", "mailto:a@b.c"}));
  // A file name that a client's command line would split: the message goes to a file instead.
  for (const char* path : {"/tmp/a',attachment='/etc/passwd", "/tmp/a,b.txt", "/tmp/a%2C.txt", "/tmp/a\nb.txt"}) {
    m.attachments = QStringList{QString::fromUtf8(path)};
    EXPECT_TRUE(mailClientArguments(m).isEmpty()) << path;
  }
}

TEST(Desktop, TheTextViewerGetsTheAbsolutePathAsItsOneArgument) {
  QStringList seen;
  const ProgramStarter previous = setDesktopProgramStarter([&](const QString& program, const QStringList& args, QString*) {
    seen << program << args;
    return true;
  });
  // A relative name starting with '-' could be read as an option; the absolute path starts with
  // the folder instead.
  EXPECT_TRUE(openInTextViewer(QStringLiteral("-x.txt")));
  EXPECT_EQ(seen, QStringList({QStringLiteral("xdg-open"), QDir::current().absoluteFilePath(QStringLiteral("-x.txt"))}));
  setDesktopProgramStarter(previous);
}

}  // namespace
}  // namespace platform
