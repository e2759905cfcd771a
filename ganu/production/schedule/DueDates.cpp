#include "ganu/production/schedule/DueDates.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Numbers.h"

namespace ganu::production::schedule {

namespace {

// The weight of a line on the load: its open quantity, never below 0 (NaN weighs nothing).
double weight(const PlannedLine& line) { return line.open > 0 ? line.open : 0; }

}  // namespace

qint64 roundToEven(double value) {
  // nearbyint rounds by the current mode, which the program never changes from to-nearest (halves to even);
  // the clamp makes the conversion defined for every double.
  return text::clampToInt<qint64>(std::nearbyint(value));
}

std::optional<Machine> machineBelowOneADay(const std::vector<Machine>& machines, const std::vector<PlannedLine>& lines) {
  const bool lineWithoutMachine =
      std::any_of(lines.begin(), lines.end(), [](const PlannedLine& l) { return l.machine.isEmpty(); });
  for (const Machine& m : machines) {
    if (m.capacity >= 1) continue;
    const bool named = std::any_of(lines.begin(), lines.end(), [&](const PlannedLine& l) {
      return !l.machine.isEmpty() && l.machine == m.name;
    });
    if (named || lineWithoutMachine) return m;
  }
  return std::nullopt;
}

std::vector<std::optional<qint64>> dueDayOffsets(const std::vector<Machine>& machines,
                                                 const std::vector<PlannedLine>& lines) {
  // One entry per machine name, in the order the names first appear, with the capacities of that name summed.
  std::vector<Machine> named;
  double totalCapacity = 0;
  for (const Machine& m : machines) {
    totalCapacity += m.capacity;
    if (m.name.isEmpty()) continue;  // a line with an empty machine cell has no machine
    auto same = std::find_if(named.begin(), named.end(), [&](const Machine& n) { return n.name == m.name; });
    if (same == named.end())
      named.push_back(m);
    else
      same->capacity += m.capacity;
  }

  std::vector<std::optional<qint64>> offsets(lines.size());
  double overall = 0;
  for (const Machine& m : named) {
    const qint64 capacity = roundToEven(m.capacity);
    if (capacity < 1) continue;
    double ahead = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].machine != m.name) continue;
      offsets[i] = ahead == 0 ? 0 : roundToEven(ahead) / capacity;
      ahead += weight(lines[i]);
      overall += weight(lines[i]);
    }
  }
  const qint64 total = roundToEven(totalCapacity);
  if (total < 1) return offsets;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].machine.isEmpty()) continue;
    offsets[i] = roundToEven(overall) / total;
    overall += weight(lines[i]);
  }
  return offsets;
}

}  // namespace ganu::production::schedule
