#pragma once
// The peak memory of one benchmark run: the heap's free pages go back to the system and the process's peak resident
// size is set back to its current size before the run (the kernel's clear_refs), so that the peak read after it is
// the run's own and not the fill's or an earlier run's.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QByteArray>
#include <QFile>

namespace bench {

inline void resetPeak() {
  malloc_trim(0);
  QFile f(QStringLiteral("/proc/self/clear_refs"));
  if (f.open(QIODevice::WriteOnly)) f.write("5");
}

inline double peakMb() {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
  return 0;
}

// Around one iteration of a benchmark: the peak is reset when it begins and recorded in the counter peakRssMB
// when it ends (the largest over the iterations).
class PeakScope {
 public:
  explicit PeakScope(benchmark::State& state) : state_(state) { resetPeak(); }
  ~PeakScope() {
    const double peak = peakMb();
    auto it = state_.counters.find("peakRssMB");
    if (it == state_.counters.end() || double(it->second) < peak) state_.counters["peakRssMB"] = peak;
  }
  PeakScope(const PeakScope&) = delete;
  PeakScope& operator=(const PeakScope&) = delete;

 private:
  benchmark::State& state_;
};

}  // namespace bench
