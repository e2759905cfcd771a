// The automatic due dates: each case is a capacity table and the grid's lines (machine, open quantity) with the days
// after today each line gets, or -1 for a line whose date stays.
#include "ganu/production/schedule/DueDates.h"

#include <gtest/gtest.h>

#include <limits>

namespace ganu::production::schedule {
namespace {

struct Case {
  const char* what;
  std::vector<Machine> machines;
  std::vector<PlannedLine> lines;
  std::vector<qint64> days;
};

Machine m(const char* name, double capacity) { return {QString::fromUtf8(name), capacity}; }
PlannedLine l(const char* machine, double open) { return {QString::fromUtf8(machine), open}; }

TEST(DueDatesTest, EachLineWaitsForTheLoadAheadOfItOnItsMachine) {
  const Case cases[] = {
      {"one machine", {m("沖床", 100)}, {l("沖床", 250), l("沖床", 80), l("沖床", 30)}, {0, 2, 3}},
      {"a load below the capacity", {m("沖床", 100)}, {l("沖床", 50), l("沖床", 10)}, {0, 0}},
      {"a load of 2.5 ahead counts 2", {m("沖床", 1)}, {l("沖床", 2.5), l("沖床", 0)}, {0, 2}},
      {"a load of 3.5 ahead counts 4", {m("沖床", 1)}, {l("沖床", 3.5), l("沖床", 0)}, {0, 4}},
      {"a capacity of 2.5 counts 2", {m("沖床", 2.5)}, {l("沖床", 4), l("沖床", 0)}, {0, 2}},
      {"a capacity of 99.5 counts 100", {m("沖床", 99.5)}, {l("沖床", 199), l("沖床", 0)}, {0, 1}},
      // A line delivered beyond its quantity weighs nothing: the lines after it are never brought forward.
      {"more delivered than ordered", {m("沖床", 10)}, {l("沖床", 30), l("沖床", -20), l("沖床", 5)}, {0, 3, 3}},
      {"more delivered, without a machine", {m("沖床", 10)}, {l("沖床", 30), l("", -50), l("", 0)}, {0, 3, 3}},
      {"a first line delivered beyond", {m("沖床", 10)}, {l("沖床", -30), l("沖床", 15), l("沖床", 0)}, {0, 0, 1}},
      {"lines without a machine share all machines",
       {m("沖床", 100), m("車床", 50)},
       {l("沖床", 300), l("車床", 300), l("", 150), l("", 10)},
       {0, 0, 4, 5}},
      {"a machine that is no fixed process", {m("沖床", 100)}, {l("銑床", 500), l("", 10)}, {-1, 0}},
      // Two fixed processes of one name are one machine of both capacities: dated once, counted once.
      {"one name twice", {m("沖床", 100), m("沖床", 50)}, {l("沖床", 300), l("沖床", 0), l("", 0)}, {0, 2, 2}},
      // A machine that completes nothing keeps its lines' dates and delays nobody.
      {"capacity 0", {m("沖床", 0), m("車床", 100)}, {l("沖床", 50), l("沖床", 50), l("", 0)}, {-1, -1, 0}},
      {"capacity rounding to 0", {m("沖床", 0.4), m("車床", 100)}, {l("沖床", 50), l("沖床", 50)}, {-1, -1}},
      {"no capacity at all", {m("沖床", 0)}, {l("", 10), l("", 5)}, {-1, -1}},
      {"a negative capacity", {m("沖床", -10), m("車床", 100)}, {l("沖床", 50), l("沖床", 50)}, {-1, -1}},
      {"a load beyond the 64-bit range", {m("沖床", 1)}, {l("沖床", 1e300), l("沖床", 0)}, {0, 9223372036854775807}},
      {"machines are matched by exact name", {m("Press", 10)}, {l("press", 5), l("Press", 5)}, {-1, 0}},
      {"no line", {m("沖床", 100)}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::optional<qint64>> got = dueDayOffsets(c.machines, c.lines);
    ASSERT_EQ(got.size(), c.days.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].value_or(-1), c.days[i]) << "line " << i + 1;
  }
}

TEST(DueDatesTest, HalvesRoundToTheEvenNeighbour) {
  const qint64 most = std::numeric_limits<qint64>::max(), least = std::numeric_limits<qint64>::min();
  const std::pair<double, qint64> cases[] = {
      {2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.4999, 1}, {1e12 + 0.5, 1000000000000},
      // Beyond the 64-bit range: the nearest limit; NaN is 0.
      {9.3e18, most}, {-9.3e18, least}, {1e300, most}, {-1e300, least},
      {std::numeric_limits<double>::infinity(), most}, {-std::numeric_limits<double>::infinity(), least},
      {std::numeric_limits<double>::quiet_NaN(), 0}, {-9223372036854775808.0, least}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(roundToEven(value), rounded) << value;
}

TEST(DueDatesTest, ACapacityBelowOneIsFoundWhereTheLinesNeedIt) {
  const struct {
    const char* what;
    std::vector<Machine> machines;
    std::vector<PlannedLine> lines;
    const char* found;  // nullptr: none
  } cases[] = {
      {"every capacity at least 1", {m("沖床", 1), m("車床", 100)}, {l("沖床", 5), l("", 5)}, nullptr},
      {"a negative capacity a line names", {m("沖床", 100), m("車床", -5)}, {l("車床", 5)}, "車床"},
      {"below 1 though it rounds to 1", {m("沖床", 0.6)}, {l("沖床", 5)}, "沖床"},
      {"a machine no line names", {m("沖床", 100), m("車床", 0)}, {l("沖床", 5), l("銑床", 5)}, nullptr},
      // The lines without a machine share every capacity.
      {"a line without a machine", {m("沖床", 100), m("車床", 0)}, {l("沖床", 5), l("", 5)}, "車床"},
      {"no line", {m("沖床", 0)}, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<Machine> found = machineBelowOneADay(c.machines, c.lines);
    EXPECT_EQ(found ? found->name : QStringLiteral("-"), c.found ? QString::fromUtf8(c.found) : QStringLiteral("-"));
  }
}

}  // namespace
}  // namespace ganu::production::schedule
