#pragma once
// Header only: the support library sits below the record windows, and only the tests that print link them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <functional>

#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/Printers.h"
#include "tests/support/PdfText.h"

namespace ganu::test {

// Runs `print` with the PDF entry as the program's printer and the PDF written to `target` + ".pdf", the print
// options confirmed in print mode `mode` (cancelled when `mode` is negative) once `checkRequest` has looked at what
// they were asked; the text of the written PDF without blanks, "" when no file was written.
inline QString printToPdf(Session& session, const QString& target, int mode, const std::function<void()>& print,
                          const std::function<void(const records::PrintRequest&)>& checkRequest = {}) {
  QDir().mkpath(QFileInfo(target).path());
  const report::PdfPathChooser chooser =
      report::setPdfPathChooser([&](const QString&, const QString&) { return target; });
  const records::PrintOptionsDialog options = records::setPrintOptionsDialog([&](const records::PrintRequest& r) {
    if (checkRequest) checkRequest(r);
    if (mode < 0) return false;
    session.gPrintMode = mode;
    return true;
  });
  report::setProgramPrinter(report::pdfPrinterName());
  print();
  records::setPrintOptionsDialog(options);
  report::setPdfPathChooser(chooser);
  const QString pdf = target + QStringLiteral(".pdf");
  return QFile::exists(pdf) ? pdfText(pdf) : QString();
}

}  // namespace ganu::test
