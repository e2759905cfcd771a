#pragma once
#include <QString>
#include <optional>
#include <vector>

// The automatic due dates of the work-order schedule: each line whose machine is a fixed process waits for the
// open quantity of the lines ahead of it on that machine, spread over the machine's daily capacity; each line
// without a machine waits for the whole load ahead of it, spread over the capacity of all machines together.

namespace ganu::production::schedule {

// A fixed process: the machine name the schedule's lines carry and what it completes in one day.
struct Machine {
  QString name;
  double capacity = 0;
};

// A line of the schedule as the due dates see it: its machine cell and its open quantity (數量 - 已交量).
struct PlannedLine {
  QString machine;
  double open = 0;
};

// A load or capacity as a whole number: to the nearest, halves to the even neighbour (2.5 is 2, 3.5 is 4). A value
// beyond the 64-bit range gives the nearest limit (infinities included), NaN gives 0.
qint64 roundToEven(double value);

// The first fixed process that the lines need and that completes less than one piece a day: a process a line
// names, or, when a line has no machine, any process, since all of them make up the capacity those lines share.
// The due dates are not computed over such a process.
std::optional<Machine> machineBelowOneADay(const std::vector<Machine>& machines, const std::vector<PlannedLine>& lines);

// The due date of each line as days after today, in the lines' order; nothing for a line whose date stays as it
// is. Machines are matched by exact name. Fixed processes that share a name are one machine whose capacity is
// their sum, so that its lines are dated once and weigh once on the load. A line's open quantity weighs at least
// 0: a line delivered beyond its quantity delays nobody, and never brings the lines after it forward. A machine
// whose capacity rounds below 1 completes nothing in a day: its lines keep their dates and delay nobody, as do
// lines whose machine names no fixed process; when the capacity of all machines rounds below 1, the lines
// without a machine keep theirs too.
std::vector<std::optional<qint64>> dueDayOffsets(const std::vector<Machine>& machines,
                                                 const std::vector<PlannedLine>& lines);

}  // namespace ganu::production::schedule
