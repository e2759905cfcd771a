#pragma once
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <functional>

#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/report/Printers.h"
#include "tests/support/RecordFixture.h"

namespace ganu::companies::test {

// The company's files open with 王小明 signed in, and the program's delivered databases beside the program, where
// a new company's folder takes its files from.
class CompanyTest : public ganu::test::RecordTest {
 protected:
  CompanyTest() { session.services.programFolder = deliveredFolder(); }

  db::Connection& companies() const { return *session.gConnCompany; }
  QStringList companyCodes() const {
    QStringList codes;
    const db::Recordset r = companies().query(QStringLiteral("SELECT 編號 FROM 公司 ORDER BY 編號"));
    for (int i = 0; i < r.rowCount(); ++i) codes << r.value(i, 0).toString();
    return codes;
  }
  // The entries of the data folder's DBS folder (hidden ones too), sorted.
  QStringList dbsEntries() const {
    return QDir(dataPath(QStringLiteral("DBS"))).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                                           QDir::Name);
  }
  QStringList filesOf(const QString& code) const {
    return QDir(dataPath(QStringLiteral("DBS/") + code)).entryList(QDir::Files, QDir::Name);
  }

  // Runs a print with the print options confirmed in `mode` and the PDF entry as the printer; the text of the
  // written PDF without blanks.
  QString printToPdf(int mode, const std::function<void()>& print) {
    const QString target = tempPath(QStringLiteral("out/print%1").arg(++prints_));
    QDir().mkpath(tempPath(QStringLiteral("out")));
    const report::PdfPathChooser chooser =
        report::setPdfPathChooser([&](const QString&, const QString&) { return target; });
    const records::PrintOptionsDialog options = records::setPrintOptionsDialog([&](const records::PrintRequest& r) {
      EXPECT_EQ(r.defaultPage, 2);
      session.gPrintMode = mode;
      return true;
    });
    report::setProgramPrinter(report::pdfPrinterName());
    print();
    records::setPrintOptionsDialog(options);
    report::setPdfPathChooser(chooser);
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {target + QStringLiteral(".pdf"), QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
  }

 private:
  int prints_ = 0;
};

}  // namespace ganu::companies::test
