#pragma once
// The p-th share (0 to 1) of a benchmark's timings, the nearest of them: 0 for none.
#include <algorithm>
#include <vector>

namespace {

double percentile(std::vector<float> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

}  // namespace
