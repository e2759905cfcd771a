#pragma once
#include "platform/report/Report.h"

// The designs of the five half-page trade-document reports RptDDvr (style 1) and RptDDvr2 to RptDDvr5 (styles 2
// to 5), as they stand before their layout at creation: every control under its name, with its design position,
// font and caption. The printers and the layout find the controls by these names, the column band by composed
// names: heading L21(k + 1), cell Text2k, separators Line k (page header) and Line1k (detail).

namespace ganu::print::reports {

inline constexpr int kStyleCount = 5;

// The number of detail columns of a style (1 to 5): 4, 6, 7, 8, 7.
int styleColumns(int style);
// "RptDDvr", "RptDDvr2" ... "RptDDvr5".
QString styleReportName(int style);

// The design of a style's report (1 to 5); any other style is an error of the caller (std::out_of_range).
report::Report styleDesign(int style);

}  // namespace ganu::print::reports
