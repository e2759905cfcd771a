#pragma once
#include <QString>
#include <map>

#include "ganu/core/SaveRun.h"

// The writer of the print staging tables 列印 (header rows, 編號 and A01..A35) and 列印明細 (line rows, 編號,
// B01..B34 and 項次) of GanuTmp, shared by the voucher, payslip and trade-detail stagings. Columns not given stay
// null, which the reports print as nothing.

namespace ganu::print::staging {

class PrintTables {
 public:
  // Empties both tables: a staging leaves only the rows of its own run.
  explicit PrintTables(SaveRun& run);

  // column number (1 for A01 / B01) -> text
  using Columns = std::map<int, QString>;
  void header(const QString& key, const Columns& columns);
  void line(const QString& key, qint64 lineNumber, const Columns& columns);

 private:
  db::Statement header_;
  db::Statement line_;
};

// The texts of a stored value as the stagings write it: null as empty.
QString textOf(const QVariant& value);

// The completion notice of a staging, shown once its rows are committed: `lead` ("...整理完成，共 "), the count
// and " 筆！".
void informStaged(const QString& lead, int count, const QString& title);

}  // namespace ganu::print::staging
