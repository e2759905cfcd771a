// Saves through the record windows of three workstations over one data folder, each a process of its own, as fast
// as they can (600 saves each, GANU_BENCH_SAVES to change): in turn, an edit of the workstation's own bank entry,
// a new bank entry with its voucher, and an edit of its own cheque. An edit takes the record's edit lock at Edit,
// writes its files in one run at Save and gives the lock back after it, as a user's does; a new entry draws its
// number and plans its voucher before its run, over the same files (the statement, master and accounting files).
// Reports the saves refused as busy ("資料庫正被其他電腦使用中，請稍後再試。"), the other boxes the saves showed
// (a number another workstation took meanwhile shows its question), the saves that did not end in browse mode,
// and how long a save took from its first key to the lock given back (p50, p99, max, in ms).
// Files in a temporary folder (TMPDIR), journal DELETE, synchronous FULL, as the program opens them.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/Percentile.h"
#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/finance/banks/frmFBkPR.h"
#include "ganu/finance/cheques/frmFBill.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Prompter.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/Workstations.h"

namespace {

using namespace ganu;
using Clock = std::chrono::steady_clock;
namespace keys = records::keys;

constexpr int kStations = 3;
// Saves of each workstation.
int savesEach() {
  const int n = std::atoi(qgetenv("GANU_BENCH_SAVES").constData());
  return n > 0 ? n : 600;
}

const QString kBusyText = QStringLiteral("資料庫正被其他電腦使用中，請稍後再試。");

// A prepared data folder: an own account, and for each workstation a bank entry not yet entered and a cheque not
// yet cashed, numbered by the workstation.
class Folder : public test::DocumentTest {
 public:
  Folder() {
    session.gCompanyNo = QStringLiteral("A0001");
    session.gAutoCm = 0;  // vouchers posted without a question
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號, 內部用, 餘額) VALUES ('B001', '台銀', '111', 1, 5000)"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 往來銀行 SET 科目名稱 = '銀行存款-台銀' WHERE 編號 = 'B001'"));
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱) VALUES ('1102', '銀行存款-台銀'), ('1101', '現金')"));
    for (int k = 0; k < kStations; ++k) {
      session.gConnStmt->execute(
          QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 傳票, 入帳, 幣別, 匯率) "
                         "VALUES (?, '收', 20240110, '111', '台銀', 100, 0, '現金-甲', 0, 0, 'NT$', 1)"),
          {entryNumber(k)});
      session.gConnStmt->execute(
          QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 日期, 廠商名稱, 存提帳號, 存提銀行, 金額, 票據號碼) "
                         "VALUES (?, '收', 20240110, '永豐', '111', '台銀', 5000, ?)"),
          {chequeNumber(k), QStringLiteral("QQ%1").arg(k)});
    }
  }
  void TestBody() override {}
  Session& current() { return session; }
  // Closes every file, as a process must before it forks workstations.
  void close() { ResetConnections(); }
  static QString entryNumber(int k) { return QStringLiteral("11301100%1").arg(k + 1, 2, 10, QLatin1Char('0')); }
  static QString chequeNumber(int k) { return QStringLiteral("11301100%1").arg(k + 1, 2, 10, QLatin1Char('0')); }
};
Folder* folder = nullptr;

// What one workstation saw.
struct Tally {
  long saves = 0;
  long refusedBusy = 0;  // saves that showed the busy text
  long otherBoxes = 0;   // saves that showed another box
  long notSaved = 0;     // saves that did not end in browse mode
  std::vector<float> savesMs;

  // Counts one save that began at `start`, from what the prompter showed and whether it was stored.
  void count(Clock::time_point start, bool stored, const platform::ScriptedPrompter& prompter, const char* what,
             int k, long n) {
    savesMs.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    ++saves;
    if (!stored) ++notSaved;
    const bool busy = std::any_of(prompter.shown.begin(), prompter.shown.end(),
                                  [](const platform::ScriptedPrompter::Shown& s) { return s.text.contains(kBusyText); });
    if (busy)
      ++refusedBusy;
    else if (!prompter.shown.empty())
      ++otherBoxes;
    if (std::getenv("GANU_BENCH_VERBOSE") && !prompter.shown.empty())
      std::fprintf(stderr, "station %d %s %ld: %s\n", k, what, n, qPrintable(prompter.shown.back().text));
  }
};

// Moves a window to the record `number` of its rows (the rows are in number order, the workstation's k-th).
template <class Window>
void moveTo(Window& w, int k) {
  w.RunToolbarKey(keys::First);
  for (int i = 0; i < k; ++i) w.RunToolbarKey(keys::Next);
}

// One save of a workstation through `w`: Edit (the lock), a changed amount, Save (the run, then the lock given
// back). Counts what the prompter showed.
template <class Window>
void saveOnce(Window& w, QLineEdit* amount, int k, long n, platform::ScriptedPrompter& prompter, Tally& t) {
  prompter.clear();
  const Clock::time_point start = Clock::now();
  moveTo(w, k);
  w.RunToolbarKey(keys::Edit);
  bool ok = w.mode() == records::RecordMode::Editing;
  if (ok) {
    amount->setText(QString::number(100 + n % 50));
    w.RunToolbarKey(keys::Save);
    ok = w.mode() == records::RecordMode::Browse;
    if (!ok) w.RunToolbarKey(keys::Cancel);
  }
  t.count(start, ok, prompter, "edit", k, n);
}

// One new bank entry through the window, its voucher posted in the same run.
void addEntry(finance::banks::frmFBkPR& w, int k, long n, platform::ScriptedPrompter& prompter, Tally& t) {
  prompter.clear();
  const Clock::time_point start = Clock::now();
  w.RunToolbarKey(keys::New);
  bool ok = w.mode() == records::RecordMode::Adding;
  if (ok) {
    w.fieldMap()->setText(QStringLiteral("帳號"), QStringLiteral("111"));
    w.Txt[3]->setText(QString::number(100 + n % 50));
    w.Chk2->setChecked(false);  // not entered: the balance stays, and the entry could still be edited
    w.Chk->setChecked(true);
    w.RunToolbarKey(keys::Save);
    ok = w.mode() == records::RecordMode::Browse;
    if (!ok) w.RunToolbarKey(keys::Cancel);
  }
  t.count(start, ok, prompter, "new", k, n);
}

void writeTally(int fd, const Tally& t) {
  const long head[4] = {t.saves, t.refusedBusy, t.otherBoxes, t.notSaved};
  const size_t n = t.savesMs.size();
  if (write(fd, head, sizeof head) != sizeof head || write(fd, &n, sizeof n) != sizeof n ||
      write(fd, t.savesMs.data(), n * sizeof(float)) != ssize_t(n * sizeof(float)))
    _exit(2);
}

bool readAll(int fd, void* to, size_t bytes) {
  auto* p = static_cast<char*>(to);
  while (bytes > 0) {
    const ssize_t got = read(fd, p, bytes);
    if (got <= 0) return false;
    p += got;
    bytes -= size_t(got);
  }
  return true;
}

bool readTally(int fd, Tally& t) {
  long head[4];
  size_t n = 0;
  if (!readAll(fd, head, sizeof head) || !readAll(fd, &n, sizeof n)) return false;
  t.saves = head[0];
  t.refusedBusy = head[1];
  t.otherBoxes = head[2];
  t.notSaved = head[3];
  t.savesMs.resize(n);
  return readAll(fd, t.savesMs.data(), n * sizeof(float));
}

// A workstation: its session over the folder, its two windows, saving once the parent lets it go.
void station(int k, int go, int out) {
  test::Workstation ws(folder->current(), QStringLiteral("PC-%1").arg(k + 1));
  if (!ws.openAsDocumentClerk(folder->current(), QStringLiteral("wang"))) _exit(3);
  Tally t;
  ws.run([&] {
    auto entries = std::make_unique<finance::banks::frmFBkPR>();
    auto cheques = std::make_unique<finance::cheques::frmFBill>();
    entries->show();
    cheques->show();
    char b = 0;
    if (read(go, &b, 1) != 1) _exit(4);
    const int saves = savesEach();
    for (long n = 0; n < saves; ++n) {
      if (n % 3 == 0)
        saveOnce(*entries, entries->Txt[3], k, n, *ws.prompter, t);
      else if (n % 3 == 1)
        addEntry(*entries, k, n, *ws.prompter, t);
      else
        saveOnce(*cheques, cheques->Txt[4], k, n, *ws.prompter, t);
    }
  });
  writeTally(out, t);
}

void BM_ThreeWorkstationsSavingThroughWindows(benchmark::State& state) {
  Tally all;
  for (auto _ : state) {
    folder->close();
    std::array<pid_t, kStations> pids{};
    std::array<int, kStations> outs{};
    int go[2];
    if (pipe(go) != 0) std::abort();
    for (int k = 0; k < kStations; ++k) {
      int out[2];
      if (pipe(out) != 0) std::abort();
      pids[size_t(k)] = fork();
      if (pids[size_t(k)] == 0) {
        close(go[1]);
        close(out[0]);
        station(k, go[0], out[1]);
        _exit(0);
      }
      close(out[1]);
      outs[size_t(k)] = out[0];
    }
    close(go[0]);
    // Each workstation has opened its windows when it reads its go; the saves start together.
    const char b[kStations] = {'g', 'g', 'g'};
    if (write(go[1], b, sizeof b) != sizeof b) std::abort();
    close(go[1]);
    for (int k = 0; k < kStations; ++k) {
      Tally t;
      if (!readTally(outs[size_t(k)], t)) state.SkipWithError("a workstation ended without its figures");
      close(outs[size_t(k)]);
      int status = 0;
      waitpid(pids[size_t(k)], &status, 0);
      all.saves += t.saves;
      all.refusedBusy += t.refusedBusy;
      all.otherBoxes += t.otherBoxes;
      all.notSaved += t.notSaved;
      all.savesMs.insert(all.savesMs.end(), t.savesMs.begin(), t.savesMs.end());
    }
  }
  state.counters["saves"] = double(all.saves);
  state.counters["refused_busy"] = double(all.refusedBusy);
  state.counters["other_boxes"] = double(all.otherBoxes);
  state.counters["not_saved"] = double(all.notSaved);
  state.counters["save_p50_ms"] = percentile(all.savesMs, 0.5);
  state.counters["save_p99_ms"] = percentile(all.savesMs, 0.99);
  state.counters["save_max_ms"] = all.savesMs.empty() ? 0 : *std::max_element(all.savesMs.begin(), all.savesMs.end());
}
BENCHMARK(BM_ThreeWorkstationsSavingThroughWindows)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
