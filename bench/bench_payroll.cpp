// A month's payroll run for 2,000 active employees beside the plain SQL reads and writes of the same rows, on the
// same files in the same program. The target: the run takes at most twice its plain SQL.
//
// The run (Arg 0: by pay items, six items each; Arg 1: by the template, with the bracket tables and a month's
// attendance sheets) reads the employees and what it needs of them, makes the payslips and writes the pay run's row
// and every payslip with its lines in one run of the payroll file, replacing the payslips of the run before. The
// plain side reads the same rows and, in one transaction, deletes the same payslips and inserts the same headers and
// lines through prepared statements.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/hr/payroll/PayrollRun.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"
#include "bench/PeakMemory.h"

namespace {

using namespace ganu;
using namespace ganu::payroll;

constexpr int kEmployees = 2000;

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

QString code(int i) { return QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')); }

void fill() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnMaster, [&](db::SaveTransaction& save) {
    db::Statement e = save.prepare(QStringLiteral(
        "INSERT INTO 員工 (編號, 姓名, 到職日, 離職日, 本薪, 日薪, 勞保金額, 健保金額, 眷口數, 全勤獎金) VALUES (?,?,?,0,?,?,?,?,?,-1)"));
    db::Statement item = save.prepare(
        QStringLiteral("INSERT INTO 員工薪資 (編號, 薪資科目, 類別, 計稅, 加扣, 金額) VALUES (?,?,'薪資',0,?,?)"));
    const char* const names[6] = {"本薪", "伙食津貼", "職務加給", "交通津貼", "勞保費", "健保費"};
    for (int i = 0; i < kEmployees; ++i) {
      e.bind(1, code(i));
      e.bind(2, QStringLiteral("員工%1").arg(i));
      e.bind(3, 20100101 + (i % 10) * 10000);
      e.bind(4, 100.0 + i % 50);
      e.bind(5, 1200.0 + i % 300);
      e.bind(6, 25200.0 + (i % 10) * 1200);
      e.bind(7, 25200.0 + (i % 10) * 1200 + 1);
      e.bind(8, double(i % 4));
      e.run();
      e.reset();
      for (int k = 0; k < 6; ++k) {
        item.bind(1, code(i));
        item.bind(2, QString::fromUtf8(names[k]));
        item.bind(3, k < 4 ? QStringLiteral("+") : QStringLiteral("-"));
        item.bind(4, 1000.0 * (k + 1) + i % 7);
        item.run();
        item.reset();
      }
    }
  });
  db::inTransaction(*s.gConnOther, [&](db::SaveTransaction& save) {
    for (const char* table : {"勞保對照表", "健保對照表"}) {
      db::Statement b = save.prepare(QStringLiteral("INSERT INTO ") + QString::fromUtf8(table) +
                                     QStringLiteral(" (等級, 月投保金額, 本人負擔) VALUES (?,?,?)"));
      for (int g = 0; g <= 12; ++g) {
        b.bind(1, QString::number(g + 1));
        b.bind(2, 25200.0 + g * 1200);
        b.bind(3, 328.0 + g * 15.5);
        b.run();
        b.reset();
      }
    }
  });
  db::inTransaction(*s.gConnPayroll, [&](db::SaveTransaction& save) {
    db::Statement d = save.prepare(
        QStringLiteral("INSERT INTO 出勤明細 (編號, 日, 加班, 請假別, 曠職別, 時數2) VALUES (?,?,?,?,?,?)"));
    for (int i = 0; i < kEmployees; ++i)
      for (int day = 1; day <= 31; ++day) {
        d.bind(1, QStringLiteral("11301-") + code(i));
        d.bind(2, day);
        d.bind(3, day % 5 == 0 ? QStringLiteral("0130") : QString());
        d.bind(4, day == 10 && i % 9 == 0 ? QStringLiteral("事假") : QString());
        d.bind(5, QString());
        d.bind(6, QString());
        d.run();
        d.reset();
      }
  });
}

void setMethod(int method) {
  folder->current().gConnOther->execute(QStringLiteral("UPDATE Reg SET 數值 = ? WHERE 名稱 = '薪資計算方式'"),
                                        {QString::number(method)});
}

void BM_PayrollRun(benchmark::State& state) {
  setMethod(int(state.range(0)));
  RunRequest r;
  r.rocYear = 113;
  r.month = 1;
  r.workDays = 22;
  int written = 0;
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const RunPlan plan = planRun(r, PayrollParameters::read(), QDate(2024, 1, 31), QDate(2024, 1, 15));
    written = executeRun(plan, false);
  }
  state.counters["payslips"] = written;
}

// The same reads and writes in plain SQL: the active employees, their items (or the brackets and the month's
// attendance rows), then the old payslips deleted and the new headers and lines inserted in one transaction.
void BM_PlainSql(benchmark::State& state) {
  const bool byTemplate = state.range(0) == 1;
  Session& s = folder->current();
  int written = 0;
  for (auto _ : state) {
    bench::PeakScope peak(state);
    struct Slip {
      QString number, name;
      std::vector<std::pair<QString, double>> earnings, deductions;
    };
    std::vector<Slip> slips;
    {
      db::Statement st = s.gConnMaster->prepare(QStringLiteral(
          "SELECT 編號, 姓名, 到職日, 本薪, 日薪, 勞保金額, 健保金額, 眷口數 FROM 員工 WHERE 離職日 = 0 AND 到職日 > 0"));
      while (st.step()) slips.push_back({QStringLiteral("1130101-") + st.text(0), st.text(1), {}, {}});
    }
    if (byTemplate) {
      double sink = 0;
      for (const char* table : {"勞保對照表", "健保對照表"}) {
        db::Statement st = s.gConnOther->prepare(QStringLiteral("SELECT 月投保金額, 本人負擔 FROM ") + QString::fromUtf8(table));
        while (st.step()) sink += st.real(1);
      }
      db::Statement st = s.gConnPayroll->prepare(
          QStringLiteral("SELECT 編號, 加班, 請假別, 曠職別, 時數2 FROM 出勤明細 WHERE substr(編號, 1, 6) = '11301-'"));
      while (st.step()) sink += st.text(1).size();
      benchmark::DoNotOptimize(sink);
      for (Slip& slip : slips)
        for (int k = 0; k < 6; ++k) {
          slip.earnings.push_back({QStringLiteral("底薪"), 1000.0 * k});
          slip.deductions.push_back({QStringLiteral("勞保費"), 100.0 * k});
        }
    } else {
      db::Statement st = s.gConnMaster->prepare(QStringLiteral("SELECT 編號, 薪資科目, 加扣, 金額 FROM 員工薪資"));
      size_t at = 0;
      while (st.step()) {
        while (at < slips.size() && !slips[at].number.endsWith(st.text(0))) ++at;
        if (at == slips.size()) at = 0;
        (st.text(2) == QStringLiteral("+") ? slips[at].earnings : slips[at].deductions).push_back({st.text(1), st.real(3)});
      }
    }
    written = 0;
    db::inTransaction(*s.gConnPayroll, [&](db::SaveTransaction& save) {
      db::Statement del = save.prepare(QStringLiteral("DELETE FROM 薪資單 WHERE 編號 = ?"));
      db::Statement delLines = save.prepare(QStringLiteral("DELETE FROM 薪資單明細 WHERE 編號 = ?"));
      db::Statement head = save.prepare(QStringLiteral(
          "INSERT INTO 薪資單 (編號, 姓名, 日期, 類別, 年資, 上班天數, 應領合計, 應扣合計, 實領金額) VALUES (?,?,20240115,'薪資',4,22,?,?,?)"));
      db::Statement line = save.prepare(QStringLiteral(
          "INSERT INTO 薪資單明細 (編號, 應領項目, 應領金額, 應扣項目, 應扣金額, 項次) VALUES (?,?,?,?,?,?)"));
      for (const Slip& slip : slips) {
        for (db::Statement* d : {&del, &delLines}) {
          d->bind(1, slip.number);
          d->run();
          d->reset();
        }
        double earned = 0, deducted = 0;
        for (const auto& e : slip.earnings) earned += e.second;
        for (const auto& d : slip.deductions) deducted += d.second;
        head.bind(1, slip.number);
        head.bind(2, slip.name);
        head.bind(3, earned);
        head.bind(4, deducted);
        head.bind(5, earned - deducted);
        head.run();
        head.reset();
        const size_t n = std::max(slip.earnings.size(), slip.deductions.size());
        for (size_t i = 0; i < n; ++i) {
          line.bind(1, slip.number);
          line.bind(2, i < slip.earnings.size() ? slip.earnings[i].first : QString());
          line.bind(3, i < slip.earnings.size() ? slip.earnings[i].second : 0.0);
          line.bind(4, i < slip.deductions.size() ? slip.deductions[i].first : QString());
          line.bind(5, i < slip.deductions.size() ? slip.deductions[i].second : 0.0);
          line.bind(6, int(i) + 1);
          line.run();
          line.reset();
        }
        ++written;
      }
    });
  }
  state.counters["payslips"] = written;
}

BENCHMARK(BM_PlainSql)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PayrollRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
