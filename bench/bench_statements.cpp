// The receivable statement run for 2,000 customers over a month of 200,000 delivery lines, in a delivery file that
// holds a year of 2,400,000 lines, beside a plain SQL aggregate of the same figures on the same files in the same
// run. The target: the run takes at most twice its plain SQL.
//
// The run renews every customer's statement of the month each time (the first pass makes them): it reads the
// customer's unbilled and own deliveries of the period with their lines, writes the statement and its lines, and
// stamps the deliveries, one run per customer, as the run window does without the window. The plain side asks
// SQLite for each customer's count, amounts, tax and line total of the period in one aggregate.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/finance/statements/StatementRun.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;
using namespace ganu::finance::statements;

constexpr int kCustomers = 2000;
constexpr int kLinesPerNote = 10;
constexpr int kNotesPerCustomerMonth = 10;  // 2,000 x 10 x 10 = 200,000 lines a month
constexpr int kMonths = 12;
constexpr qint32 kStart = 20240301;
constexpr qint32 kEnd = 20240331;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

QString customer(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }

void fill() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnMaster, [&](db::SaveTransaction& save) {
    db::Statement st = save.prepare(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES (?, ?)"));
    for (int i = 0; i < kCustomers; ++i) {
      st.bind(1, customer(i));
      st.bind(2, QStringLiteral("客戶%1").arg(i));
      st.run();
      st.reset();
    }
  });
  db::inTransaction(*s.gConnTrade, [&](db::SaveTransaction& save) {
    db::Statement note = save.prepare(QStringLiteral(
        "INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
        "VALUES (?, ?, ?, ?, ?, ?, 0, 0, '未入帳')"));
    db::Statement line = save.prepare(QStringLiteral(
        "INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) VALUES (?, ?, ?, '螺絲', ?, 'PCS', ?, ?)"));
    int serial = 0;
    for (int month = 1; month <= kMonths; ++month) {
      for (int c = 0; c < kCustomers; ++c) {
        for (int n = 0; n < kNotesPerCustomerMonth; ++n) {
          const QString number = QStringLiteral("D%1").arg(++serial, 8, 10, QLatin1Char('0'));
          double net = 0;
          for (int l = 1; l <= kLinesPerNote; ++l) {
            const double subtotal = 10.0 * l + n;
            net += subtotal;
            line.bind(1, number);
            line.bind(2, l);
            line.bind(3, QStringLiteral("P%1").arg(l + n, 3, 10, QLatin1Char('0')));
            line.bind(4, 1.0);
            line.bind(5, subtotal);
            line.bind(6, subtotal);
            line.run();
            line.reset();
          }
          note.bind(1, number);
          note.bind(2, customer(c));
          note.bind(3, qint64(20240000 + month * 100 + 1 + (c + n) % 28));
          note.bind(4, net);
          note.bind(5, net * 0.05);
          note.bind(6, net * 1.05);
          note.run();
          note.reset();
        }
      }
    }
  });
}

void reportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void runStatements(benchmark::State& state) {
  BuildOptions options;
  options.kind = StatementKind::Receivable;
  options.month = QStringLiteral("11303");
  options.duplicate = DuplicateRule::Renew;
  options.taxSum = TaxSum::DocumentTotals;
  options.taxRate = 0.05;
  std::vector<RunParty> parties;
  for (int c = 0; c < kCustomers; ++c) parties.push_back({Party{customer(c), QStringLiteral("客戶%1").arg(c)}, c});
  for (auto _ : state) {
    const RunReport report = RunStatements(options, parties, kStart, kEnd, [](const RunParty&, const BuildOutcome&) {
      return true;
    });
    if (!report.failure.isEmpty()) state.SkipWithError(report.failure.toStdString().c_str());
    state.counters["statements"] = report.statements;
  }
  reportMemory(state);
}
BENCHMARK(runStatements)->Unit(benchmark::kMillisecond)->Iterations(3);

// Per customer: the period's deliveries, their amounts and tax, and the sum and count of their lines.
void runPlainSql(benchmark::State& state) {
  Session& s = folder->current();
  for (auto _ : state) {
    double total = 0;
    int customers = 0;
    db::Statement st = s.gConnTrade->prepare(QStringLiteral(
        "SELECT h.廠商編號, COUNT(DISTINCT h.編號), SUM(d.小計), COUNT(*), "
        "(SELECT SUM(x.合計 + x.稅金) FROM 出貨單 x WHERE x.廠商編號 = h.廠商編號 AND x.日期 BETWEEN ?1 AND ?2) "
        "FROM 出貨單 h JOIN 出貨單明細 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 GROUP BY h.廠商編號"));
    st.bind(1, qint64(kStart));
    st.bind(2, qint64(kEnd));
    while (st.step()) {
      total += st.real(2) + st.real(4);
      ++customers;
    }
    benchmark::DoNotOptimize(total);
    state.counters["statements"] = customers;
  }
  reportMemory(state);
}
BENCHMARK(runPlainSql)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  fill();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
