#pragma once
#include <QString>
#include <QWidget>
#include <optional>

#include "platform/report/Report.h"

// The company card "公司基本報表": one company of 公司 with its columns under their captions. RptComp is the A4
// layout (print modes 2 and 3), RptComp2 the half page (modes 0 and 1). The heading names the printed company.

namespace ganu::companies {

// The 24 printed values of the company, in card order, each column named by its caption; no row when the code is
// not stored.
std::optional<report::Table> companyCardRow(const QString& code);
// The card for the print mode: A4 for modes above 1, the half page otherwise.
report::Report buildCompanyCard(const report::Table& row, int printMode);
// The print of a company card after the print options were confirmed: nothing when the code is not stored.
// False when nothing was printed.
bool printCompanyCard(const QString& code, QWidget* parent);

}  // namespace ganu::companies
