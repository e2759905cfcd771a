/*
 * Runs the pdftotext and pdfinfo command-line tools on a finished PDF and parses their standard
 * output. A run that takes over 30 seconds or exits with an error yields the failure value.
 */
#include "tests/support/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace ganu::test {

QString pdfText(const QString& path, Blanks blanks, Order order) {
  QProcess p;
  // The "-" sends the text to standard output instead of a file; -raw has to stand before the file
  // name, hence the prepend.
  QStringList args{path, QStringLiteral("-")};
  if (order == Order::Drawn) args.prepend(QStringLiteral("-raw"));
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), args);
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  if (blanks == Blanks::Removed) text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

QSizeF pdfPageInches(const QString& path) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {path});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                                        .match(QString::fromUtf8(p.readAllStandardOutput()));
  if (!m.hasMatch()) return {};
  // PDF points are 1/72 inch, so 595 x 842 pts gives about 8.26 x 11.69.
  return {m.captured(1).toDouble() / 72.0, m.captured(2).toDouble() / 72.0};
}

}  // namespace ganu::test
