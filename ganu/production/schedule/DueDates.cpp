#include "ganu/production/schedule/DueDates.h"

#include <algorithm>
#include <cmath>

namespace ganu::schedule {

qint64 roundToEven(double value) {
  if (!std::isfinite(value)) return 0;
  // nearbyint rounds by the current mode, which the program never changes from to-nearest (halves to even).
  return qint64(std::nearbyint(value));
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
    if (capacity == 0) continue;
    double ahead = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].machine != m.name) continue;
      offsets[i] = ahead == 0 ? 0 : roundToEven(ahead) / capacity;
      ahead += lines[i].open;
      overall += lines[i].open;
    }
  }
  const qint64 total = roundToEven(totalCapacity);
  if (total == 0) return offsets;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].machine.isEmpty()) continue;
    offsets[i] = roundToEven(overall) / total;
    overall += lines[i].open;
  }
  return offsets;
}

}  // namespace ganu::schedule
