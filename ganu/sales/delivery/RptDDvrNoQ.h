#pragma once
#include <QString>
#include <vector>

#include "platform/report/Report.h"

namespace ganu::sales::delivery {

// One printed row of the shortage table: its table row number and the texts of columns 1 to 6.
struct ShortagePrintRow {
  int SNu = 0;
  QString P[6];  // P01 .. P06
};

// The shortage report "產品分析報表" / "產品分析(不足量)報表": company, title, print date and page count in the
// page header, then code / name, composition quantity, class, stock, quantity and shortage, one ruled row each.
// Built afresh for every print with the margins of the print options.
report::Report RptDDvrNoQ(const QString& title, const std::vector<ShortagePrintRow>& rows);

}  // namespace ganu::sales::delivery
