#pragma once
#include "platform/report/Report.h"

// The layout of the five half-page style reports at creation: from the user's layout settings (section
// "Settings") and the pre-printed-form options of the session it moves the right-hand controls to the right
// border, lays out the column band (shown columns, captions, widths, font size, separators), switches the
// separators and row rules, sets the footer geometry and height, hides what a pre-printed form carries, and sets
// the detail row's height and the cells' top.
//
// A report is created afresh for every print, so a layout saved meanwhile applies to the next print. A stored
// list with fewer items than the style has columns, or a number beyond 16 bits, stops the layout with a
// numbered error (the print command shows it) and nothing is printed.

namespace ganu::print::reports {

// The layout of a style (1 to 5) applied to its design.
void layoutStyleReport(report::Report& report, int style);

// A style's report as created: its design laid out from the current settings.
report::Report createStyleReport(int style);

}  // namespace ganu::print::reports
