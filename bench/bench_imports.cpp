// The production program's CSV imports into a copy of the delivered Polt.db, for files of 10,000 and 100,000 lines
// after the six heading lines; the time per line should stay the same however long the file and the job table.
// - ImportWorkOrders: every line a new job, one product in five seen on an earlier line of the file, whose flow the
//   job copies. Each line looks up the jobs stored before it (is it stored already, which flow has its product).
// - ImportAmounts: as many jobs stored as the file has lines, each line setting the amount of the job of its order
//   and product (one product in five shared by several orders), one line in ten naming a job that is not stored.
// - ScheduleAmountImport: the same file through the scheduling window's "金額匯入" over a grid listing every stored
//   job, its questions answered through the scripted prompter: the import and the grid rows showing the amounts.
//   It should stay within four times ImportAmounts, growing with the lines as it does.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bench/MadeOnce.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Clock.h"
#include "platform/services/Prompter.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "polt/core/CsvImports.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/scheduling/frmMRP.h"

namespace {

// A copy of the database at `from`, writable by its owner, at `to` (what stood there before gone).
void copyDatabase(const QString& from, const QString& to) {
  QFile::remove(to);
  QFile::copy(from, to);
  QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A CSV file at `path`: the six heading lines the imports pass over, then `lines`.
void writeCsv(const QString& path, const QByteArray& lines) {
  QFile out(path);
  out.open(QIODevice::WriteOnly);
  QByteArray text;
  for (int h = 1; h <= 6; ++h) text += "heading " + QByteArray::number(h) + "\r\n";
  out.write(text + lines);
}

QString deliveredDatabase() { return QCoreApplication::applicationDirPath() + QStringLiteral("/Polt.db"); }

struct Fixture {
  QTemporaryDir dir;
  QString file;

  explicit Fixture(int lines) {
    file = dir.filePath(QStringLiteral("orders.csv"));
    QByteArray text;
    for (int n = 1; n <= lines; ++n) {
      const QByteArray product = QByteArray("P-") + QByteArray::number(n % (lines / 5 + 1));
      text += "S" + QByteArray::number(1130000 + n) + "," + QByteArray::number(n) + "," + product +
              ",不銹鋼機架,20,03-1130315-AB-" + (n % 7 == 0 ? "舊圖" : "新圖") + ",113/03/01\r\n";
    }
    writeCsv(file, text);
  }

  // A fresh copy of the delivered database, as the office's file is before the import.
  QString freshDatabase(int run) const {
    const QString path = dir.filePath(QStringLiteral("Polt%1.db").arg(run));
    copyDatabase(deliveredDatabase(), path);
    return path;
  }
};

Fixture& fixture(int lines) { return madeOnce<Fixture>(lines); }

// A copy of the delivered database holding `jobs` jobs, and an amount file of as many lines.
struct AmountFixture {
  QTemporaryDir dir;
  QString file;
  QString stored;

  static QByteArray orderOf(int n) { return "S" + QByteArray::number(1130000 + n); }
  static QByteArray productOf(int n, int jobs) { return "P-" + QByteArray::number(n % (jobs / 5 + 1)); }

  explicit AmountFixture(int jobs) {
    stored = dir.filePath(QStringLiteral("Stored.db"));
    copyDatabase(deliveredDatabase(), stored);
    {
      auto connection = db::Connection::open(stored);
      db::inTransaction(*connection, [&](db::SaveTransaction& save) {
        for (int n = 1; n <= jobs; ++n)
          save.execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, Amount, "
                                      "SWork) VALUES (?, ?, '1', ?, '不銹鋼機架', 20, 1250, '11111111')"),
                       {n, QString::fromLatin1(orderOf(n)), QString::fromLatin1(productOf(n, jobs))});
      });
    }
    file = dir.filePath(QStringLiteral("amounts.csv"));
    QByteArray text;
    for (int n = 1; n <= jobs; ++n) {
      const QByteArray order = n % 10 == 0 ? "X" + orderOf(n) : orderOf(n);
      text += "A,1," + order + ",x,x," + productOf(n, jobs) + ",x,x,x,x," + QByteArray::number(1000 + n) + "\r\n";
    }
    writeCsv(file, text);
  }

  QString freshDatabase(int run) const {
    const QString path = dir.filePath(QStringLiteral("Polt%1.db").arg(run));
    copyDatabase(stored, path);
    return path;
  }
};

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

void ImportAmounts(benchmark::State& state) {
  const int lines = int(state.range(0));
  const AmountFixture& f = madeOnce<AmountFixture>(lines);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto connection = db::Connection::open(f.freshDatabase(++run));
    state.ResumeTiming();
    const polt::AmountImport result = polt::importAmounts(*connection, f.file, polt::SkipRules{});
    if (result.used != lines) state.SkipWithError("not every line was used");
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

// The program's services and session over a temporary user folder, the messages answered by a script.
struct Program {
  QTemporaryDir dir;
  platform::Services services;
  std::shared_ptr<platform::ScriptedPrompter> prompter = std::make_shared<platform::ScriptedPrompter>();
  polt::Session session;
  platform::ServicesScope servicesScope{services};
  polt::SessionScope sessionScope{session};

  Program() {
    services.prompter = prompter;
    services.clock = std::make_shared<platform::SystemClock>();
    services.settings = std::make_shared<platform::SettingsStore>(dir.filePath(QStringLiteral("Polt.ini")));
    services.programFolder = QCoreApplication::applicationDirPath();
    services.userFolder = dir.path();
    session.databaseReady = true;
  }
};

void ScheduleAmountImport(benchmark::State& state) {
  const int lines = int(state.range(0));
  const AmountFixture& f = madeOnce<AmountFixture>(lines);
  Program program;
  polt::rememberPoltSetting(polt::key::kAmountFile, f.file);
  polt::scheduling::frmMRP window;
  window.show();
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program.session.gConnStr = f.freshDatabase(++run);
    window.Form_Load();
    if (window.MSHFlexGrid1->Rows() != lines + 1) state.SkipWithError("not every job was listed");
    program.prompter->clear();
    program.prompter->queue(platform::Answer::Ok);
    state.ResumeTiming();
    window.mnuAmount_Click();
    state.PauseTiming();
    if (!program.prompter->last().text.contains(QStringLiteral("(共%1筆)").arg(lines)))
      state.SkipWithError("the import did not use every line");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

}  // namespace

BENCHMARK(ImportWorkOrders)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ImportAmounts)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScheduleAmountImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
