#pragma once
#include "platform/report/Report.h"

namespace ganu::print::reports {

// The signature lines of the footers space their parts apart with runs of blanks measured in the narrow blank of
// the design face; the installed print face has a wider blank, so the line would wrap and lose its last part
// below the box. A one-line caption wider than its box has its blank runs shortened in proportion (each run keeps
// at least one blank) until it fits, so that each part stays near its designed place.
void fitBlankRuns(report::Control& label);

}  // namespace ganu::print::reports
