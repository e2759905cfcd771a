// The statement statistics over 2,000 customers and 2,000 suppliers with a statement each in every month of a
// year (48,000 statements, four lines each), beside plain SQL aggregates of the same figures on the same files in
// the same run. The target: the statistics take at most twice their plain SQL.
//
// Summary over the year: per partner the sums of the totals and outstanding amounts with the partner's name,
// contact and telephone, both sides. Summary of one month: each statement with its partner. Detail of one month:
// each statement with its lines. The plain side asks SQLite for the same sums and rows, and the partners' names.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/finance/writeoffs/StatementStatistics.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;
using namespace ganu::finance::writeoffs;

constexpr int kParties = 2000;
constexpr int kMonths = 12;
constexpr int kLines = 4;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

QString code(char side, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(side)).arg(i, 5, 10, QLatin1Char('0')); }

void fill() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnMaster, [&](db::SaveTransaction& save) {
    for (int kind = 0; kind < 2; ++kind) {
      db::Statement st = save.prepare(QStringLiteral("INSERT INTO %1 (編號, 名稱, 簡稱, 連絡人, 電話) VALUES (?,?,?,?,?)")
                                          .arg(kind == 0 ? QStringLiteral("客戶") : QStringLiteral("廠商")));
      const char side = kind == 0 ? 'C' : 'S';
      for (int i = 0; i < kParties; ++i) {
        st.bind(1, code(side, i));
        st.bind(2, QStringLiteral("夥伴公司%1").arg(i));
        st.bind(3, QStringLiteral("夥伴%1").arg(i));
        st.bind(4, QStringLiteral("聯絡人%1").arg(i));
        st.bind(5, QStringLiteral("02-%1").arg(10000000 + i));
        st.run();
        st.reset();
      }
    }
  });
  db::inTransaction(*s.gConnStmt, [&](db::SaveTransaction& save) {
    for (int side = 0; side < 2; ++side) {
      const char letter = side == 0 ? 'C' : 'S';
      const QString header = side == 0 ? QStringLiteral("應收對帳單") : QStringLiteral("應付對帳單");
      const QString partner = side == 0 ? QStringLiteral("客戶編號") : QStringLiteral("廠商編號");
      const QString total = side == 0 ? QStringLiteral("應收合計") : QStringLiteral("應付合計");
      const QString open = side == 0 ? QStringLiteral("本期未收") : QStringLiteral("本期未付");
      db::Statement h = save.prepare(
          QStringLiteral("INSERT INTO %1 (編號, %2, 上期款, %3, %4, 備註) VALUES (?,?,?,?,?,?)").arg(header, partner, total, open));
      db::Statement l = save.prepare(QStringLiteral("INSERT INTO %1明細 (編號, 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 稅金) "
                                                    "VALUES (?,?,?,?,?,?,?,?,?,?)")
                                         .arg(header));
      for (int i = 0; i < kParties; ++i) {
        for (int m = 1; m <= kMonths; ++m) {
          const QString number = QStringLiteral("113%101-").arg(m, 2, 10, QLatin1Char('0')) + code(letter, i);
          const double amount = 1000.0 + (i * 7 + m * 13) % 5000;
          h.bind(1, number);
          h.bind(2, code(letter, i));
          h.bind(3, 0.0);
          h.bind(4, amount);
          h.bind(5, (i + m) % 3 == 0 ? 0.0 : amount / 2);
          h.bind(6, QStringLiteral("備註"));
          h.run();
          h.reset();
          for (int k = 1; k <= kLines; ++k) {
            l.bind(1, number);
            l.bind(2, k);
            l.bind(3, k == 1 ? 20240100 + m : 0);
            l.bind(4, k == 1 ? QStringLiteral("銷D%1").arg(i) : QString());
            l.bind(5, QStringLiteral("品項%1").arg(k));
            l.bind(6, double(k));
            l.bind(7, QStringLiteral("個"));
            l.bind(8, amount / 10);
            l.bind(9, amount / 4);
            l.bind(10, k == 1 ? amount / 20 : 0.0);
            l.run();
            l.reset();
          }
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

StatisticsOptions yearOptions() {
  StatisticsOptions o;
  o.startKey = QStringLiteral("11301");
  o.endKey = QStringLiteral("11312");
  o.range = true;
  return o;
}

StatisticsOptions monthOptions() {
  StatisticsOptions o;
  o.startKey = QStringLiteral("11306");
  return o;
}

void BM_Statistics_YearByPartner(benchmark::State& state) {
  for (auto _ : state) {
    size_t rows = 0;
    double sum = 0;
    for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
      const StatisticsSide side = SummaryStatistics(kind, yearOptions());
      rows += side.rows.size();
      sum += side.total;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
  reportMemory(state);
}

// The partners' names, contacts and telephones of one side, as the statistics show them.
size_t plainPartners(db::Connection& master, const char* table) {
  db::Statement st = master.prepare(QStringLiteral("SELECT 編號, 名稱, 連絡人, 電話 FROM %1").arg(QString::fromUtf8(table)));
  size_t n = 0;
  while (st.step()) {
    benchmark::DoNotOptimize(st.text(1));
    ++n;
  }
  return n;
}

void BM_PlainSql_YearByPartner(benchmark::State& state) {
  Session& s = folder->current();
  for (auto _ : state) {
    size_t rows = 0;
    double sum = 0;
    const struct {
      const char *header, *partner, *total, *open, *partners;
    } sides[2] = {{"應收對帳單", "客戶編號", "應收合計", "本期未收", "客戶"}, {"應付對帳單", "廠商編號", "應付合計", "本期未付", "廠商"}};
    for (const auto& side : sides) {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT %2, SUM(%3), SUM(%4) FROM %1 WHERE substr(編號, 1, 5) BETWEEN ? AND ? GROUP BY %2 ORDER BY %2")
              .arg(QString::fromUtf8(side.header), QString::fromUtf8(side.partner), QString::fromUtf8(side.total),
                   QString::fromUtf8(side.open)));
      st.bind(1, QStringLiteral("11301"));
      st.bind(2, QStringLiteral("11312"));
      while (st.step()) {
        sum += st.real(1);
        ++rows;
      }
      plainPartners(*s.gConnMaster, side.partners);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
  reportMemory(state);
}

void BM_Statistics_MonthDetail(benchmark::State& state) {
  for (auto _ : state) {
    size_t rows = 0;
    for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable})
      rows += DetailStatistics(kind, monthOptions()).rows.size();
    state.counters["rows"] = double(rows);
  }
  reportMemory(state);
}

void BM_PlainSql_MonthDetail(benchmark::State& state) {
  Session& s = folder->current();
  for (auto _ : state) {
    size_t rows = 0;
    for (const char* header : {"應收對帳單", "應付對帳單"}) {
      const QString h = QString::fromUtf8(header);
      const QString partner = h == QStringLiteral("應收對帳單") ? QStringLiteral("客戶編號") : QStringLiteral("廠商編號");
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT h.編號, h.%2, l.單號, l.日期, l.品項, l.數量, l.單位, l.單價, l.小計, l.稅金 FROM %1 h "
                         "LEFT JOIN %1明細 l ON l.編號 = h.編號 WHERE substr(h.編號, 1, 5) = ? ORDER BY h.%2, h.編號, l.項次")
              .arg(h, partner));
      st.bind(1, QStringLiteral("11306"));
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(4));
        ++rows;
      }
      plainPartners(*s.gConnMaster, h == QStringLiteral("應收對帳單") ? "客戶" : "廠商");
    }
    state.counters["rows"] = double(rows);
  }
  reportMemory(state);
}

BENCHMARK(BM_PlainSql_YearByPartner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics_YearByPartner)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSql_MonthDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics_MonthDetail)->Unit(benchmark::kMillisecond);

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
