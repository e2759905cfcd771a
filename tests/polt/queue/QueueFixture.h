#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt::test {

// The job fixture with every table the queue writes counted and failed on demand: Mark, Tmp_Mark, Tmp_Mark2,
// Mark_son, Umwork, SAn and TmpPrint.
class QueueTest : public SchedulingTest {
 protected:
  // Jobs 1 to n, queued at positions 1 to n, job k with amount 100 x k per piece and quantity 10.
  void queueJobs(int n);
  // The queue as "key:position" in queue order.
  std::string queueText();
  std::string queueState();
  void countEveryWrite();
  // As SchedulingTest::failEachWriteInTurn, over every table the queue writes.
  int failEveryWrite(const std::function<void()>& action);
};

}  // namespace polt::test
