#pragma once
#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "tests/support/PrintToPdf.h"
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
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/print%1").arg(++prints_)), mode, print,
                                  [](const records::PrintRequest& r) { EXPECT_EQ(r.defaultPage, 2); });
  }

 private:
  int prints_ = 0;
};

}  // namespace ganu::companies::test
