// Saves of several workstations over the same files: each workstation is a process of its own, saving for a fixed
// time as fast as it can, with the program's busy timeout.
//  - ThreeWorkstations: three workstations, each saving over one file (its own), two (its own and the next) and
//    three files in turn, so that each names the files from its own end. Reports the saves refused as busy, how long
//    the two- and three-file saves waited for their files (p50, p99, max, in ms), what the waiting cost as a share of
//    one core (wait_cpu_pct: the CPU time spent until a save had its files, less what beginning the same saves costs
//    a workstation alone, over the run's time; waiting_core_pct: the same over the time spent waiting, what a waiting
//    workstation costs while it waits), and the workers' whole CPU time (getrusage) as a share of one core.
//  - BackToBack: one workstation saving back to back over one file, and four saves of another workstation over the
//    same file meanwhile, one after the other. Reports how many of the four got through and what their waiting cost.
// Files in a temporary folder (TMPDIR: a disk, or /dev/shm for writes as fast as the processor), journal DELETE,
// synchronous FULL, as the program opens them.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

#include "bench/Percentile.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"

namespace {

using Clock = std::chrono::steady_clock;
using db::Connection;
using db::SaveTransaction;

constexpr int kStations = 3;
constexpr auto kSavingFor = std::chrono::seconds(4);
constexpr int kBackToBackSaves = 4;

double cpuSeconds(clockid_t clock) {
  timespec t {};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double rusageSeconds() {
  rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What one workstation saw: per number of files (1 to 3), its saves, those refused as busy, and the waits for the
// files of those that began (ms); the CPU time inside the waits and its whole CPU time.
struct Tally {
  std::array<long, 4> saves {};
  std::array<long, 4> refused {};
  std::array<std::vector<float>, 4> waitsMs;
  double waitCpu = 0;
  double waited = 0;  // seconds spent until the saves had their files, or were refused
  double cpu = 0;

  void writeTo(const QString& path) const {
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "wb");
    if (!f) std::abort();
    std::fwrite(saves.data(), sizeof(long), 4, f);
    std::fwrite(refused.data(), sizeof(long), 4, f);
    std::fwrite(&waitCpu, sizeof waitCpu, 1, f);
    std::fwrite(&waited, sizeof waited, 1, f);
    std::fwrite(&cpu, sizeof cpu, 1, f);
    for (const auto& w : waitsMs) {
      const size_t n = w.size();
      std::fwrite(&n, sizeof n, 1, f);
      std::fwrite(w.data(), sizeof(float), n, f);
    }
    std::fclose(f);
  }
  void addFrom(const QString& path) {
    FILE* f = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!f) std::abort();
    Tally t;
    bool ok = std::fread(t.saves.data(), sizeof(long), 4, f) == 4 && std::fread(t.refused.data(), sizeof(long), 4, f) == 4 &&
              std::fread(&t.waitCpu, sizeof t.waitCpu, 1, f) == 1 && std::fread(&t.waited, sizeof t.waited, 1, f) == 1 &&
              std::fread(&t.cpu, sizeof t.cpu, 1, f) == 1;
    for (auto& w : t.waitsMs) {
      size_t n = 0;
      ok = ok && std::fread(&n, sizeof n, 1, f) == 1;
      w.resize(ok ? n : 0);
      ok = ok && std::fread(w.data(), sizeof(float), n, f) == n;
    }
    std::fclose(f);
    if (!ok) std::abort();
    for (int k = 0; k < 4; ++k) {
      saves[k] += t.saves[k];
      refused[k] += t.refused[k];
      waitsMs[k].insert(waitsMs[k].end(), t.waitsMs[k].begin(), t.waitsMs[k].end());
    }
    waitCpu += t.waitCpu;
    waited += t.waited;
    cpu += t.cpu;
  }
};

// One save over `own` and `others`: a row in each file. Counted in `tally` under the number of files.
void save(Connection& own, const std::vector<SaveTransaction::Attachment>& others, long n, Tally& tally) {
  const size_t files = others.size() + 1;
  ++tally.saves[files];
  const double cpuBefore = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  const Clock::time_point before = Clock::now();
  bool begun = false;
  try {
    SaveTransaction run(own, others);
    begun = true;
    tally.waitCpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
    tally.waited += std::chrono::duration<double>(Clock::now() - before).count();
    tally.waitsMs[files].push_back(std::chrono::duration<float, std::milli>(Clock::now() - before).count());
    run.execute(QStringLiteral("INSERT INTO main.列 VALUES (?, ?)"), {qint64(getpid()), qint64(n)});
    for (const auto& a : others)
      run.execute(QStringLiteral("INSERT INTO \"%1\".列 VALUES (?, ?)").arg(a.alias), {qint64(getpid()), qint64(n)});
    run.commit();
  } catch (const db::Error& e) {
    if (e.kind() != db::ErrorKind::Busy) throw;
    ++tally.refused[files];
    if (!begun) {  // its whole timeout was waiting
      tally.waitCpu += cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
      tally.waited += std::chrono::duration<double>(Clock::now() - before).count();
    }
  }
}

class Folder {
 public:
  Folder() {
    if (!dir_.isValid()) std::abort();
    for (const char* name : {"甲", "乙", "丙"}) {
      const QString path = dir_.filePath(QString::fromUtf8(name) + QStringLiteral(".db"));
      sqlite3* d = nullptr;
      if (sqlite3_open(path.toUtf8().constData(), &d) != SQLITE_OK ||
          sqlite3_exec(d, "CREATE TABLE 列(站 INTEGER, n INTEGER)", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
      sqlite3_close(d);
      names_ << QString::fromUtf8(name);
      files_ << path;
    }
  }
  // The files a save of station `w` over `count` files names besides its own: the next ones from its own.
  std::vector<SaveTransaction::Attachment> others(int w, int count) const {
    std::vector<SaveTransaction::Attachment> list;
    for (int i = 1; i < count; ++i) list.push_back({names_[(w + i) % kStations], files_[(w + i) % kStations]});
    return list;
  }
  const QString& file(int w) const { return files_[w]; }
  QString result(int w) const { return dir_.filePath(QStringLiteral("tally-%1").arg(w)); }

 private:
  QTemporaryDir dir_;
  QStringList names_, files_;
};

// Starts `body` in a workstation process of its own; the process ends when it returns.
template <class Body>
pid_t startStation(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "workstation %d: %s\n", int(getpid()), e.what());
      _exit(1);
    }
    _exit(0);
  }
  return pid;
}

void waitFor(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) std::abort();
}

// What beginning a save over 1, 2 and 3 files costs a workstation alone (CPU seconds), each connection keeping its
// files attached as in the runs measured, and every file written by another connection between two saves, so that
// each begin finds its pages changed, as it does when other workstations save in turn.
std::array<double, 4> aloneBeginCpu(const Folder& folder) {
  constexpr int kSaves = 20;
  std::array<double, 4> cpu {};
  std::vector<std::unique_ptr<Connection>> others;
  for (int w = 0; w < kStations; ++w) others.push_back(Connection::open(folder.file(w)));
  for (int k = 1; k <= 3; ++k) {
    auto own = Connection::open(folder.file(0));
    Tally tally;
    for (long n = 0; n <= kSaves; ++n) {
      if (n == 1) tally = Tally{};  // the first save attaches the files
      save(*own, folder.others(0, k), n, tally);
      for (auto& other : others) other->execute(QStringLiteral("INSERT INTO 列 VALUES (0, ?)"), {qint64(n)});
    }
    cpu[k] = tally.waitCpu / kSaves;
  }
  return cpu;
}

double waitingCpu(const Tally& t, const std::array<double, 4>& alone) {
  double cpu = t.waitCpu;
  for (int k = 1; k <= 3; ++k) cpu -= double(t.saves[k] - t.refused[k]) * alone[k];
  return std::max(0.0, cpu);
}

void BM_ThreeWorkstations(benchmark::State& state) {
  for (auto _ : state) {
    Folder folder;
    const std::array<double, 4> alone = aloneBeginCpu(folder);
    const Clock::time_point until = Clock::now() + kSavingFor;
    std::vector<pid_t> stations;
    for (int w = 0; w < kStations; ++w)
      stations.push_back(startStation([&, w] {
        // A connection for each kind of save, so that each keeps its files attached from one save to the next, as
        // a window saving the same kind of document does: what a save spends before it begins is then its waiting.
        std::vector<std::unique_ptr<Connection>> own;
        for (int k = 1; k <= 3; ++k) own.push_back(Connection::open(folder.file(w)));
        Tally tally;
        for (long n = 0; Clock::now() < until; ++n) save(*own[n % 3], folder.others(w, int(n % 3) + 1), n, tally);
        tally.cpu = rusageSeconds();
        tally.writeTo(folder.result(w));
      }));
    Tally all;
    for (int w = 0; w < kStations; ++w) {
      waitFor(stations[w]);
      all.addFrom(folder.result(w));
    }
    const double seconds = std::chrono::duration<double>(kSavingFor).count();
    long saves = 0, refused = 0;
    for (int k = 1; k <= 3; ++k) {
      saves += all.saves[k];
      refused += all.refused[k];
    }
    state.counters["saves"] = double(saves);
    state.counters["refused"] = double(refused);
    for (int k = 2; k <= 3; ++k) {
      const std::string files = std::to_string(k) + "f_";
      state.counters[files + "p50_ms"] = percentile(all.waitsMs[k], 0.50);
      state.counters[files + "p99_ms"] = percentile(all.waitsMs[k], 0.99);
      state.counters[files + "max_ms"] = percentile(all.waitsMs[k], 1.0);
    }
    state.counters["wait_cpu_pct"] = 100 * waitingCpu(all, alone) / seconds;
    state.counters["waiting_core_pct"] = all.waited > 0 ? 100 * waitingCpu(all, alone) / all.waited : 0;
    state.counters["cpu_pct"] = 100 * all.cpu / seconds;
  }
}

void BM_BackToBack(benchmark::State& state) {
  for (auto _ : state) {
    Folder folder;
    const std::array<double, 4> alone = aloneBeginCpu(folder);
    int started[2];
    if (pipe(started) != 0) std::abort();
    const pid_t busy = startStation([&] {
      close(started[0]);
      auto own = Connection::open(folder.file(0));
      Tally tally;
      for (long n = 0;; ++n) {
        save(*own, {}, n, tally);
        if (n == 0 && write(started[1], "s", 1) != 1) std::abort();
      }
    });
    close(started[1]);
    char signal = 0;
    if (read(started[0], &signal, 1) != 1) std::abort();
    close(started[0]);
    Tally tally;
    const Clock::time_point began = Clock::now();
    {
      auto c = Connection::open(folder.file(0));
      for (long n = 0; n < kBackToBackSaves; ++n) save(*c, {}, n, tally);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
    kill(busy, SIGKILL);
    waitpid(busy, nullptr, 0);
    state.counters["through"] = double(tally.saves[1] - tally.refused[1]);
    state.counters["of"] = double(tally.saves[1]);
    state.counters["max_ms"] = percentile(tally.waitsMs[1], 1.0);
    state.counters["wait_cpu_pct"] = 100 * waitingCpu(tally, alone) / seconds;
    state.counters["waiting_core_pct"] = tally.waited > 0 ? 100 * waitingCpu(tally, alone) / tally.waited : 0;
  }
}

}  // namespace

BENCHMARK(BM_ThreeWorkstations)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BackToBack)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
