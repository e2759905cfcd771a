#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The register's print of one asset on the RptMarkg layout: the asset's values in the page header's labels as the
// register shows them, and one print row per history line with the texts of its grid row.

namespace ganu::assets {

struct AssetPrintHeader {
  QString number, acquired, life, location, name, quantity, supplier, type, use, cost, residual;  // box texts
};

// One history line as the grid shows it.
struct AssetPrintLine {
  QString amount, accumulated, year, month, date, note;
};

// The print rows: SNu = line number, P01 折舊金額, P02 累計折舊 and 折舊年 (two blanks between), P03 折舊月,
// P04 折舊日期, P05 附註, P06 empty.
std::vector<QStringList> AssetPrintRows(const std::vector<AssetPrintLine>& lines);
report::Report AssetReport(const AssetPrintHeader& header, const std::vector<AssetPrintLine>& lines);

}  // namespace ganu::assets
