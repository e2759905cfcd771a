#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ganu::test {

QString pdfText(const QString& path, Blanks blanks) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  if (blanks == Blanks::Removed) text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

}  // namespace ganu::test
