// The production program's work-order CSV import into a copy of the delivered Polt.db, for files of 10,000 and
// 100,000 lines after the six heading lines: every line a new job, one product in five seen on an earlier line of
// the file, whose flow the job copies. Each line looks up the jobs stored before it (is it stored already, which flow
// has its product): the time per line should stay the same however many jobs the file has stored before it.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/MadeOnce.h"
#include "platform/db/Connection.h"
#include "polt/core/CsvImports.h"

namespace {

struct Fixture {
  QTemporaryDir dir;
  QString file;

  explicit Fixture(int lines) {
    file = dir.filePath(QStringLiteral("orders.csv"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    QByteArray text;
    for (int h = 1; h <= 6; ++h) text += "heading " + QByteArray::number(h) + "\r\n";
    for (int n = 1; n <= lines; ++n) {
      const QByteArray product = QByteArray("P-") + QByteArray::number(n % (lines / 5 + 1));
      text += "S" + QByteArray::number(1130000 + n) + "," + QByteArray::number(n) + "," + product +
              ",不銹鋼機架,20,03-1130315-AB-" + (n % 7 == 0 ? "舊圖" : "新圖") + ",113/03/01\r\n";
    }
    out.write(text);
  }

  // A fresh copy of the delivered database, as the office's file is before the import.
  QString freshDatabase(int run) const {
    const QString path = dir.filePath(QStringLiteral("Polt%1.db").arg(run));
    QFile::remove(path);
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Polt.db"), path);
    QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
  }
};

Fixture& fixture(int lines) { return madeOnce<Fixture>(lines); }

void ImportWorkOrders(benchmark::State& state) {
  const int lines = int(state.range(0));
  const Fixture& f = fixture(lines);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto connection = db::Connection::open(f.freshDatabase(++run));
    state.ResumeTiming();
    const polt::WorkOrderImport result = polt::importWorkOrders(*connection, f.file, false, polt::SkipRules{});
    if (result.added != lines) state.SkipWithError("not every line was imported");
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

}  // namespace

BENCHMARK(ImportWorkOrders)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
