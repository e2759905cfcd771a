#pragma once
#include <QString>

#include "platform/report/Report.h"

class QWidget;

namespace grid {
class FlexGrid;
}

// The printouts of the work-order schedule, the shop-floor table RptDEwkSc and the detailed table RptDEwkSc2, made
// from the schedule grid as it stands (machines and dates not yet stored print too), and of the completion
// statistics, RptDEwkAm, made from its grid.

namespace ganu::production::schedule {

// Which lines of the schedule grid print and how (PrintSet / Prt201, Prt202, Prt203).
struct SchedulePrintChoice {
  bool shopFloor = true;         // 現場工令表; the detailed table otherwise
  bool onlyWithMachine = true;   // 僅列印已有製別(機台)之工令
  bool onlyTicked = false;       // 僅列印有勾選處之工令
};
// The choice the print options dialog left in the settings.
SchedulePrintChoice schedulePrintChoice();

// One record (SNu, P01 .. P16) per grid row from row 1 to the totals row that the choice keeps. The customer prints
// only where it differs from the line printed before, the product name only where it or the customer does, so that
// a new customer's block always shows its product.
report::Table schedulePrintRecord(const grid::FlexGrid& schedule, const SchedulePrintChoice& choice);
// RptDEwkSc or RptDEwkSc2 over a print record, landscape, with the print options' margins.
report::Report scheduleReport(const report::Table& record, bool shopFloor);
// Cmd_Print of the schedule: the print options of the kind "工令表作業", then the chosen table, previewed beside
// the window or printed. False when cancelled or failed (the error box shown).
bool printSchedule(const grid::FlexGrid& schedule, QWidget* parent);

// The columns of the completion statistics' grid (column 0 is the row header).
namespace statscol {
inline constexpr int kPeriod = 1, kQuantity = 2, kAmount = 3;
}  // namespace statscol

// One record (SNu, P01 .. P03) per grid row below the captions: the statistics as shown, edits included.
report::Table statsPrintRecord(const grid::FlexGrid& stats);
// RptDEwkAm over a print record, with the period line `period`, on the paper of `printMode`.
report::Report statsReport(const report::Table& record, const QString& period, int printMode);
// Cmd_Print of the statistics: the print options, then the report by the chosen mode.
bool printStats(const grid::FlexGrid& stats, const QString& period, QWidget* parent);

}  // namespace ganu::production::schedule
