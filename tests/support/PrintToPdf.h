#pragma once
// Header only: the support library sits below the record windows, and only the tests that print link them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>
#include <utility>

#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/Printers.h"
#include "tests/support/PdfText.h"

namespace ganu::test {

// Sends the prints of its lifetime to PDF files: the PDF entry as the program's printer, the print options answered
// by `options` and each file's path given by `path`. The options and the path chooser in place before come back
// when it ends.
class PdfPrintScope {
 public:
  PdfPrintScope(records::PrintOptionsDialog options, report::PdfPathChooser path)
      : previousPath_(report::setPdfPathChooser(std::move(path))),
        previousOptions_(records::setPrintOptionsDialog(std::move(options))) {
    report::setProgramPrinter(report::pdfPrinterName());
  }
  ~PdfPrintScope() {
    records::setPrintOptionsDialog(std::move(previousOptions_));
    report::setPdfPathChooser(std::move(previousPath_));
  }
  PdfPrintScope(const PdfPrintScope&) = delete;
  PdfPrintScope& operator=(const PdfPrintScope&) = delete;

 private:
  report::PdfPathChooser previousPath_;
  records::PrintOptionsDialog previousOptions_;
};

// Runs `print` with the PDF entry as the program's printer and the PDF written to `target` + ".pdf", the print
// options confirmed in print mode `mode` (cancelled when `mode` is negative) once `checkRequest` has looked at what
// they were asked; the text of the written PDF without blanks, "" when no file was written.
inline QString printToPdf(Session& session, const QString& target, int mode, const std::function<void()>& print,
                          const std::function<void(const records::PrintRequest&)>& checkRequest = {}) {
  QDir().mkpath(QFileInfo(target).path());
  {
    const PdfPrintScope prints(
        [&](const records::PrintRequest& r) {
          if (checkRequest) checkRequest(r);
          if (mode < 0) return false;
          session.gPrintMode = mode;
          return true;
        },
        [&](const QString&, const QString&) { return target; });
    print();
  }
  const QString pdf = target + QStringLiteral(".pdf");
  return QFile::exists(pdf) ? pdfText(pdf) : QString();
}

}  // namespace ganu::test
