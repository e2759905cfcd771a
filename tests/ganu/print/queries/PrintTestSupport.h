#pragma once
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <optional>

#include "ganu/print/queries/QueryPrint.h"
#include "platform/report/Report.h"

namespace ganu::queries::test {

// A test text in UTF-8.
inline QString u(const char* s) { return QString::fromUtf8(s); }

// The text pdftotext reads from a PDF file, in reading order, without blanks or line breaks.
inline QString pdfText(const QString& path) {
  QProcess p;
  p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// Keeps the reports the query dialogs show, with their captions, for the life of the scope.
class CapturedReports {
 public:
  CapturedReports() : shown(showQueryReport), before_(showQueryReport) {
    showQueryReport = [this](report::Report& r, const QString& caption, QWidget*) {
      last = r;
      captions << caption;
    };
  }
  ~CapturedReports() { showQueryReport = before_; }
  std::optional<report::Report> last;
  QStringList captions;
  // The output that was in place before.
  const std::function<void(report::Report&, const QString&, QWidget*)> shown;

 private:
  std::function<void(report::Report&, const QString&, QWidget*)> before_;
};

}  // namespace ganu::queries::test
