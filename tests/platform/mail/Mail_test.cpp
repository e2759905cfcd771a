#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/desktop/Desktop.h"
#include "platform/mail/Mail.h"

namespace platform {
namespace {

QByteArray bodyOf(const QByteArray& mail) {
  const qsizetype start = mail.indexOf("base64\r\n\r\n") + 10;
  const qsizetype end = mail.indexOf("\r\n--", start);
  return QByteArray::fromBase64(mail.mid(start, end < 0 ? -1 : end - start).replace("\r\n", ""));
}

TEST(Mail, TheFileHoldsTheWholeMessageWithItsAttachmentsAndNeverReplacesAnEarlierOne) {
  QTemporaryDir dir;
  const QString attached = dir.filePath(QStringLiteral("報價.txt"));
  QFile f(attached);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("abc");
  f.close();
  MailMessage m{QStringLiteral("甲公司 / 陳一"), QStringLiteral("buyer@c1.com"), QStringLiteral("報價單(Screws)"),
                QStringLiteral("第一行\r\n第二行"), {attached}};
  const QByteArray text = mailFileText(m);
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

TEST(Desktop, TheTextViewerGetsTheAbsolutePathAsItsOneArgument) {
  QStringList seen;
  const ProgramStarter previous = setDesktopProgramStarter([&](const QString& program, const QStringList& args, QString*) {
    seen << program << args;
    return true;
  });
  EXPECT_TRUE(openInTextViewer(QStringLiteral("-x.txt")));
  EXPECT_EQ(seen, QStringList({QStringLiteral("xdg-open"), QDir::current().absoluteFilePath(QStringLiteral("-x.txt"))}));
  setDesktopProgramStarter(previous);
}

}  // namespace
}  // namespace platform
