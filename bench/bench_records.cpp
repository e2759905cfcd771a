// The record pipeline's own cost over a table of 30,000 delivery notes (journal DELETE, synchronous FULL): the
// controller's save of a new note with five lines, of an edited note, and its delete, each beside the same rows
// written directly with the db layer in one transaction. What the pipeline adds on top of the rows is its checks,
// the row-changed condition of the row set and the edit lock, whose take and release are commits of their own on
// the lock file (BM_EditLockTakenAndReleased). The row set holds only pages around its position, so that what a
// save run keeps of it to put back (BM_CopyRowSet) costs the same at any number of notes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/records/RecordController.h"
#include "platform/errors/ErrorText.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;
using namespace ganu::records;

constexpr int kHeaderRows = 30000;
constexpr int kLines = 5;

// A prepared data folder with the user signed in.
class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
  platform::ScriptedPrompter& answers() { return *prompter; }
};
Folder* folder = nullptr;

// A delivery note of plain values: a number, a customer and five lines.
class BenchNote : public RecordHooks {
 public:
  BenchNote() : controller(parameters(), *this) {}

  static RecordParameters parameters() {
    RecordParameters p;
    p.functionItem = 34;
    p.functionName = QStringLiteral("出貨單");
    p.database = &Session::gConnTrade;
    p.headerTable = QStringLiteral("出貨單");
    p.detailTables = {QStringLiteral("出貨單明細")};
    p.deleteQuestion = QStringLiteral("確定要刪除出貨單嗎?");
    return p;
  }

  RecordController controller;
  QString number;
  QString customer = QStringLiteral("甲客戶");

  QString shownNumber() const override { return number; }
  void showNumber(const QString& n) override { number = n; }
  void clearForm() override { number.clear(); }
  void showRecord() override {
    number = NzStr(controller.records().value(QStringLiteral("編號")));
    if (!readsLines) return;
    // As a window's grid loads the lines of the note it shows.
    const db::Recordset lines = folder->current().gConnTrade->query(
        QStringLiteral("SELECT 品號, 品名, 數量 FROM 出貨單明細 WHERE 編號 = ? ORDER BY 項次"), {number});
    linesShown += lines.rowCount();
  }
  bool readsLines = false;
  qint64 linesShown = 0;
  bool validateSave() override { return true; }
  void writeRecord(db::Snapshot& r, SaveRun&) override {
    r.setValue(QStringLiteral("編號"), number);
    r.setValue(QStringLiteral("廠商名稱"), customer);
    r.setValue(QStringLiteral("合計"), 1500.0);
  }
  void writeDetails(SaveRun& run) override {
    run.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {number});
    db::Statement insert =
        run.prepare(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 項次) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 1; i <= kLines; ++i) {
      insert.reset();
      insert.bind(1, number);
      insert.bind(2, QStringLiteral("P%1").arg(i));
      insert.bind(3, QStringLiteral("品名%1").arg(i));
      insert.bind(4, double(i));
      insert.bind(5, i);
      insert.run();
    }
  }
  QString proposeNumber() override { return {}; }
  void reportDuplicateNumber(const platform::ErrorText&) override {}
};

std::unique_ptr<BenchNote> note;
int serial = 0;

QString nextNumber() { return QStringLiteral("N%1").arg(++serial, 8, 10, QLatin1Char('0')); }

void fillHeaders() {
  inSaveRun(&Session::gConnTrade, {}, [&](SaveRun& save) {
    db::Statement header = save.prepare(
        QStringLiteral("INSERT INTO 出貨單 (編號, 廠商名稱, 合計, 日期, 對帳單號) VALUES (?, ?, ?, 20240115, '未入帳')"));
    db::Statement line =
        save.prepare(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 項次) VALUES (?, ?, ?, ?, ?)"));
    for (int r = 0; r < kHeaderRows; ++r) {
      const QString number = nextNumber();
      header.reset();
      header.bind(1, number);
      header.bind(2, QStringLiteral("客戶%1").arg(r % 500));
      header.bind(3, double(r));
      header.run();
      for (int i = 1; i <= kLines; ++i) {
        line.reset();
        line.bind(1, number);
        line.bind(2, QStringLiteral("P%1").arg(i));
        line.bind(3, QStringLiteral("品名%1").arg(i));
        line.bind(4, double(i));
        line.bind(5, i);
        line.run();
      }
    }
  });
}

// The note as its file holds it: customer, total and line count; "" when there is none. Both sides of each pair
// are checked against it, so that neither is timed doing less.
QString storedNote(const QString& number) {
  db::Connection& c = *folder->current().gConnTrade;
  const db::Recordset h =
      c.query(QStringLiteral("SELECT 廠商名稱, 合計 FROM 出貨單 WHERE 編號 = ?"), {number});
  const int lines = c.scalar(QStringLiteral("SELECT count(*) FROM 出貨單明細 WHERE 編號 = ?"), {number}).toInt();
  if (h.isEmpty()) return lines == 0 ? QString() : QStringLiteral("lines without a note");
  return NzStr(h.value(0, 0)) + QLatin1Char('|') + QString::number(NzNum(h.value(0, 1))) + QLatin1Char('|') +
         QString::number(lines);
}
QString expectedNote(const QString& customer) {
  return customer + QStringLiteral("|1500|") + QString::number(kLines);
}

// ---- The controller ----

void BM_SaveNewNote(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    note->controller.runKey(keys::New);
    note->number = nextNumber();
    state.ResumeTiming();
    note->controller.runKey(keys::Save);
    state.PauseTiming();
    if (note->controller.mode() != RecordMode::Browse || storedNote(note->number) != expectedNote(note->customer))
      state.SkipWithError("the save failed");
    folder->answers().queue(platform::Answer::Yes);
    note->controller.runKey(keys::Delete);  // back to 30,000 notes
    folder->answers().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveNewNote)->Unit(benchmark::kMillisecond);

void BM_SaveEditedNote(benchmark::State& state) {
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    note->controller.runKey(keys::Edit);
    note->customer = QStringLiteral("乙客戶%1").arg(++round);
    state.ResumeTiming();
    note->controller.runKey(keys::Save);
    state.PauseTiming();
    if (note->controller.mode() != RecordMode::Browse || storedNote(note->number) != expectedNote(note->customer))
      state.SkipWithError("the save failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SaveEditedNote)->Unit(benchmark::kMillisecond);

void BM_DeleteNote(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    note->controller.runKey(keys::New);
    note->number = nextNumber();
    note->controller.runKey(keys::Save);
    folder->answers().queue(platform::Answer::Yes);
    state.ResumeTiming();
    const QString deleted = note->number;
    note->controller.runKey(keys::Delete);
    state.PauseTiming();
    folder->answers().clear();
    if (note->controller.records().rowCount() != kHeaderRows || !storedNote(deleted).isEmpty())
      state.SkipWithError("the delete failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteNote)->Unit(benchmark::kMillisecond);

// A number typed in the quick-find box that no note has: the find, and the note on display as the set reads it
// now; range 1: showing a note also reads its lines, as a window's grid loads them.
void BM_QuickFindThatMisses(benchmark::State& state) {
  note->readsLines = state.range(0) != 0;
  note->linesShown = 0;
  const QString shown = note->number;
  for (auto _ : state) {
    if (note->controller.showRecordOf(QStringLiteral("無此號碼")) != RecordController::Found::NotFound ||
        note->number != shown)
      state.SkipWithError("the find did not miss on the note shown");
  }
  state.counters["lines shown"] = benchmark::Counter(double(note->linesShown), benchmark::Counter::kAvgIterations);
  note->readsLines = false;
}
BENCHMARK(BM_QuickFindThatMisses)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- The same rows written directly, in one transaction ----

void writeDirectly(const QString& number, const QString& customer, bool adding) {
  inSaveRun(&Session::gConnTrade, {}, [&](SaveRun& save) {
    if (adding)
      save.execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商名稱, 合計) VALUES (?, ?, 1500)"), {number, customer});
    else
      save.execute(QStringLiteral("UPDATE 出貨單 SET 廠商名稱 = ?, 合計 = 1500 WHERE 編號 = ?"), {customer, number});
    save.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {number});
    db::Statement insert =
        save.prepare(QStringLiteral("INSERT INTO 出貨單明細 (編號, 品號, 品名, 數量, 項次) VALUES (?, ?, ?, ?, ?)"));
    for (int i = 1; i <= kLines; ++i) {
      insert.reset();
      insert.bind(1, number);
      insert.bind(2, QStringLiteral("P%1").arg(i));
      insert.bind(3, QStringLiteral("品名%1").arg(i));
      insert.bind(4, double(i));
      insert.bind(5, i);
      insert.run();
    }
  });
}

void deleteDirectly(const QString& number) {
  inSaveRun(&Session::gConnTrade, {}, [&](SaveRun& save) {
    save.execute(QStringLiteral("DELETE FROM 出貨單 WHERE 編號 = ?"), {number});
    save.execute(QStringLiteral("DELETE FROM 出貨單明細 WHERE 編號 = ?"), {number});
  });
}

void BM_DirectNewNote(benchmark::State& state) {
  for (auto _ : state) {
    const QString number = nextNumber();
    writeDirectly(number, QStringLiteral("甲客戶"), true);
    state.PauseTiming();
    if (storedNote(number) != expectedNote(QStringLiteral("甲客戶"))) state.SkipWithError("the save failed");
    deleteDirectly(number);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DirectNewNote)->Unit(benchmark::kMillisecond);

void BM_DirectEditedNote(benchmark::State& state) {
  const QString number = note->number;
  int round = 0;
  for (auto _ : state) {
    const QString customer = QStringLiteral("乙客戶%1").arg(++round);
    writeDirectly(number, customer, false);
    state.PauseTiming();
    if (storedNote(number) != expectedNote(customer)) state.SkipWithError("the save failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DirectEditedNote)->Unit(benchmark::kMillisecond);

void BM_DirectDeleteNote(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const QString number = nextNumber();
    writeDirectly(number, QStringLiteral("甲客戶"), true);
    state.ResumeTiming();
    deleteDirectly(number);
    state.PauseTiming();
    if (!storedNote(number).isEmpty()) state.SkipWithError("the delete failed");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DirectDeleteNote)->Unit(benchmark::kMillisecond);

// The edit lock a save releases and a delete takes and releases: its own commits on the lock file.
void BM_EditLockTakenAndReleased(benchmark::State& state) {
  for (auto _ : state) {
    if (!AcquireDocLock(34, QStringLiteral("LOCK"))) state.SkipWithError("the lock was refused");
    ReleaseDocLock(34, QStringLiteral("LOCK"));
  }
}
BENCHMARK(BM_EditLockTakenAndReleased)->Unit(benchmark::kMillisecond);

// A copy of the row set on its last note: the count, the rows held around the position and the current row.
void BM_CopyRowSet(benchmark::State& state) {
  for (auto _ : state) {
    db::Snapshot copy = note->controller.records();
    benchmark::DoNotOptimize(copy.rowCount());
  }
}
BENCHMARK(BM_CopyRowSet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  fillHeaders();
  note = std::make_unique<BenchNote>();
  note->controller.open();
  std::fprintf(stderr, "records: %d delivery notes of %d lines; the row set holds %d\n", kHeaderRows, kLines,
               note->controller.records().rowCount());
  if (note->controller.records().rowCount() != kHeaderRows) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  note.reset();
  return 0;
}
