#pragma once
// The peak memory of one benchmark run: the heap's free pages go back to the system and the process's peak resident
// size is set back to its current size before the run (the kernel's clear_refs), so that the peak read after it is
// the run's own and not the fill's or an earlier run's.
//
// What the figure covers: the whole benchmark process at its peak during the run, that is what it already held
// when the run began (the libraries, the fixture's files and SQLite's page cache, what earlier runs left) and
// what the run added. The first part is counted as startRssMB; the run's own growth is the difference. A
// whole-process tool that measures the program alone (time -v, a heap profiler) reports a figure without the
// benchmark's fixture, so it is smaller than peakRssMB and not to be compared with it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QByteArray>
#include <QFile>

namespace bench {

// The note every benchmark's output opens with, beside the machine's figures.
inline const bool kPeakNoted = [] {
  benchmark::AddCustomContext(
      "peakRssMB", "the whole benchmark process's peak resident size during the run, fixture and libraries "
                   "included; startRssMB is what it held when the run began");
  return true;
}();

inline void resetPeak() {
  (void)kPeakNoted;
  malloc_trim(0);
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// A figure of /proc/self/status in MB: "VmHWM:" (the peak resident size) or "VmRSS:" (the current one).
inline double statusMb(const char* field) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

inline double peakMb() { return statusMb("VmHWM:"); }

// Around one iteration of a benchmark: the peak is reset when it begins and recorded in the counter peakRssMB
// when it ends (the largest over the iterations), with the resident size it began from in startRssMB.
class PeakScope {
 public:
  explicit PeakScope(benchmark::State& state) : state_(state) {
    resetPeak();
    start_ = statusMb("VmRSS:");
  }
  ~PeakScope() {
    const double peak = peakMb();
    auto it = state_.counters.find("peakRssMB");
    if (it == state_.counters.end() || double(it->second) < peak) {
      state_.counters["peakRssMB"] = peak;
      state_.counters["startRssMB"] = start_;
    }
  }
  PeakScope(const PeakScope&) = delete;
  PeakScope& operator=(const PeakScope&) = delete;

 private:
  benchmark::State& state_;
  double start_ = 0;
};

}  // namespace bench
