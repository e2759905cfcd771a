// The statement statistics and the statement write-off at two sizes: 500 parties a side with a statement in every
// month of ROC year 112, and 2,000 parties a side in every month of 113 (four lines a statement), each beside plain
// SQL that does the same work on the same files in the same run. The target: the statistics take at most 1.5
// times their plain side, the write-off run at most 1.3 times at 2,000 statements. Each run reports its peak memory
// (peakRssMB, see bench/PeakMemory.h).
//
// Statistics. Summary over the year: per partner the sums of the totals and outstanding amounts with the partner's
// name, contact and telephone, both sides. Detail of one month: each statement with its totals and its lines, also
// as the statistics window shows both sides in its grids. The plain side asks SQLite for the same sums and rows
// with the same columns, and the partners' names.
//
// Write-off. The receivable statements of June, each paid in part (in cash, by cheque or by a discount) and ticked
// 入帳, carried forward into the party's later statements: the run takes the statements' edit locks, writes their amounts,
// carries the new outstanding amounts forward, books each one's bank or cheque row and marks it booked, in one
// commit. The plain side takes and releases the same locks, reads the same statement rows, and writes the same
// rows (the bank and cheque rows as the run wrote them) in one commit. Both start every iteration from the same
// stored statements.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <cmath>
#include <memory>

#include "bench/PeakMemory.h"
#include "ganu/core/Session.h"
#include "ganu/finance/writeoffs/StatementStatistics.h"
#include "ganu/finance/writeoffs/WriteOffs.h"
#include "ganu/finance/writeoffs/frmFPRSQ.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

namespace {

using namespace ganu;
using namespace ganu::finance::writeoffs;

constexpr int kMonths = 12;
constexpr int kLines = 4;
// The parties of each year: the benchmarks' Arg is the year.
int partiesOf(int year) { return year == 112 ? 500 : 2000; }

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
      for (int i = 0; i < partiesOf(113); ++i) {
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
      for (int year : {112, 113}) {
        for (int i = 0; i < partiesOf(year); ++i) {
          for (int m = 1; m <= kMonths; ++m) {
            const QString number = QStringLiteral("%1%2%3-").arg(year).arg(m, 2, 10, QLatin1Char('0')).arg(1, 2, 10, QLatin1Char('0')) +
                                   code(letter, i);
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
              l.bind(3, k == 1 ? (year + 1911) * 10000 + m * 100 + 1 : 0);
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
    }
  });
  // The untouched statements, copied back before every write-off iteration.
  s.gConnStmt->execute(QStringLiteral("CREATE TABLE 測試原對帳單 AS SELECT * FROM 應收對帳單"));
}

QString yearKey(const benchmark::State& state) { return QString::number(state.range(0)); }

StatisticsOptions yearOptions(const benchmark::State& state) {
  StatisticsOptions o;
  o.startKey = yearKey(state) + QStringLiteral("01");
  o.endKey = yearKey(state) + QStringLiteral("12");
  o.range = true;
  return o;
}

StatisticsOptions monthOptions(const benchmark::State& state) {
  StatisticsOptions o;
  o.startKey = yearKey(state) + QStringLiteral("06");
  return o;
}

void BM_Statistics_YearByPartner(benchmark::State& state) {
  for (auto _ : state) {
    bench::PeakScope peak(state);
    size_t rows = 0;
    double sum = 0;
    for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
      const StatisticsSide side = SummaryStatistics(kind, yearOptions(state));
      rows += side.rows.size();
      sum += side.total;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
}

// The partners' names, contacts and telephones of one side, as the statistics show them.
size_t plainPartners(db::Connection& master, const char* table) {
  db::Statement st = master.prepare(QStringLiteral("SELECT 編號, 名稱, 連絡人, 電話 FROM %1").arg(QString::fromUtf8(table)));
  size_t n = 0;
  while (st.step()) {
    for (int c = 0; c < 4; ++c) benchmark::DoNotOptimize(st.text(c));
    ++n;
  }
  return n;
}

struct Side {
  const char *header, *partner, *total, *open, *partners;
};
const Side kSides[2] = {{"應收對帳單", "客戶編號", "應收合計", "本期未收", "客戶"},
                        {"應付對帳單", "廠商編號", "應付合計", "本期未付", "廠商"}};

void BM_PlainSql_YearByPartner(benchmark::State& state) {
  Session& s = folder->current();
  const StatisticsOptions o = yearOptions(state);
  for (auto _ : state) {
    bench::PeakScope peak(state);
    size_t rows = 0;
    double sum = 0;
    for (const Side& side : kSides) {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT %2, SUM(%3), SUM(%4) FROM %1 WHERE substr(編號, 1, 5) BETWEEN ? AND ? GROUP BY %2 ORDER BY %2")
              .arg(QString::fromUtf8(side.header), QString::fromUtf8(side.partner), QString::fromUtf8(side.total),
                   QString::fromUtf8(side.open)));
      st.bind(1, o.startKey);
      st.bind(2, o.endKey);
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(0));
        sum += st.real(1) + st.real(2);
        ++rows;
      }
      plainPartners(*s.gConnMaster, side.partners);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
}

void BM_Statistics_MonthDetail(benchmark::State& state) {
  for (auto _ : state) {
    bench::PeakScope peak(state);
    size_t rows = 0;
    for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable})
      rows += DetailStatistics(kind, monthOptions(state)).rows.size();
    state.counters["rows"] = double(rows);
  }
}

// The detail as its window shows it: both sides computed and put in the window's grids, which form the rows they
// paint as they paint them.
void BM_StatisticsWindow_MonthDetail(benchmark::State& state) {
  frmFPRSQ window;
  window.Op[1]->setChecked(true);
  window.Chk->setChecked(false);
  window.Combo1->setCurrentText(yearKey(state));
  window.Combo2->setCurrentText(QStringLiteral("06"));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    window.restView();
    state.counters["rows"] = double(window.fa->Rows() + window.fa2->Rows() - 2);
  }
}

// The statements of the month with their totals and lines, every column read, and the partners' names.
void BM_PlainSql_MonthDetail(benchmark::State& state) {
  Session& s = folder->current();
  const StatisticsOptions o = monthOptions(state);
  for (auto _ : state) {
    bench::PeakScope peak(state);
    size_t rows = 0;
    double sum = 0;
    for (const Side& side : kSides) {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT h.編號, h.%2, h.%3, h.%4, l.單號, l.日期, l.品項, l.數量, l.單位, l.單價, l.小計, l.稅金 FROM %1 h "
                         "LEFT JOIN %1明細 l ON l.編號 = h.編號 WHERE substr(h.編號, 1, 5) = ? ORDER BY h.%2, h.編號, l.項次")
              .arg(QString::fromUtf8(side.header), QString::fromUtf8(side.partner), QString::fromUtf8(side.total),
                   QString::fromUtf8(side.open)));
      st.bind(1, o.startKey);
      while (st.step()) {
        for (int c : {0, 1, 4, 6, 8}) benchmark::DoNotOptimize(st.text(c));
        for (int c : {2, 3, 5, 7, 9, 10, 11}) sum += st.real(c);
        ++rows;
      }
      plainPartners(*s.gConnMaster, side.partners);
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
}

BENCHMARK(BM_PlainSql_YearByPartner)->Arg(112)->Arg(113)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics_YearByPartner)->Arg(112)->Arg(113)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSql_MonthDetail)->Arg(112)->Arg(113)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Statistics_MonthDetail)->Arg(112)->Arg(113)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsWindow_MonthDetail)->Arg(112)->Arg(113)->Unit(benchmark::kMillisecond);

// The write-off. Every iteration starts from the statements as filled, with no bank or cheque row.
void restoreStatements() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnStmt, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM 應收對帳單"));
    save.execute(QStringLiteral("INSERT INTO 應收對帳單 SELECT * FROM 測試原對帳單"));
    save.execute(QStringLiteral("DELETE FROM 銀行收支"));
    save.execute(QStringLiteral("DELETE FROM 票據登錄"));
  });
}

// The grid of June's receivable statements, all ticked, paid 80% by turns in cash, by cheque, or by a discount
// (which books nothing). A day holds at most 999 bank rows and as many cheques, so the cash and cheque rows of one
// run stay below that.
std::vector<WriteOffLine> paidLines(const benchmark::State& state) {
  std::vector<WriteOffLine> lines =
      LoadWriteOffStatements(StatementKind::Receivable, yearKey(state) + QStringLiteral("06"), QString(), false);
  for (size_t i = 0; i < lines.size(); ++i) {
    WriteOffLine& l = lines[i];
    const double paid = std::round(l.total * 0.8);
    l.setParts(i % 3 == 2 ? paid : 0, i % 3 == 0 ? paid : 0, i % 3 == 1 ? paid : 0);
    l.ticked = true;
  }
  return lines;
}

// What the last run wrote, for the plain side to write again: the bank and cheque rows, and each statement's new
// paid amount (the rest follows from it as the run computes it).
struct Written {
  std::vector<std::vector<QVariant>> bank, cheques;
  QStringList bankColumns, chequeColumns;
};
Written written;

std::vector<std::vector<QVariant>> rowsOf(const QString& table, QStringList& columns) {
  const db::Recordset r = folder->current().gConnStmt->query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
  columns = r.columnNames();
  return r.rows();
}

void BM_WriteOffRun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    restoreStatements();
    std::vector<WriteOffLine> lines = paidLines(state);
    state.ResumeTiming();
    bench::PeakScope peak(state);
    const WriteOffResult result = RunWriteOff(StatementKind::Receivable, lines, true);
    state.counters["statements"] = result.written;
    state.counters["booked"] = result.booked;
  }
  written.bank = rowsOf(QStringLiteral("銀行收支"), written.bankColumns);
  written.cheques = rowsOf(QStringLiteral("票據登錄"), written.chequeColumns);
}

QString insertInto(const QString& table, const QStringList& columns) {
  QStringList quoted, marks;
  for (const QString& c : columns) {
    quoted << QLatin1Char('"') + c + QLatin1Char('"');
    marks << QStringLiteral("?");
  }
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// The same work in plain SQL: the locks of the statements and of their later ones, taken in one commit and released
// in another; then in one commit with the master file attached, for each statement its stored row read, its amounts
// written, the later statements read and carried forward, the default account's balance and the partner read, its
// bank and cheque rows written (the day's next number of each read once, before the first), and its 入帳 mark.
void BM_PlainSql_WriteOff(benchmark::State& state) {
  Session& s = folder->current();
  if (written.bank.empty()) {
    state.SkipWithError("run BM_WriteOffRun first");
    return;
  }
  const QString computer = s.gComputerName;
  for (auto _ : state) {
    state.PauseTiming();
    restoreStatements();
    const std::vector<WriteOffLine> lines = paidLines(state);
    state.ResumeTiming();
    bench::PeakScope peak(state);
    // The later statements of each, and the locks.
    std::vector<QStringList> later(lines.size());
    {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT 編號 FROM 應收對帳單 WHERE 客戶編號 = ? AND 編號 > ? ORDER BY 編號"));
      for (size_t i = 0; i < lines.size(); ++i) {
        st.reset();
        st.bind(1, lines[i].number.mid(8));
        st.bind(2, lines[i].number);
        while (st.step()) later[i] << st.text(0);
      }
    }
    QStringList locked;
    for (size_t i = 0; i < lines.size(); ++i) locked << lines[i].number << later[i];
    locked.removeDuplicates();
    db::inTransaction(*s.gConnOther, [&](db::SaveTransaction& save) {
      db::Statement held = save.prepare(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = 72 AND SNum = ?"));
      db::Statement take = save.prepare(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (72, ?, ?)"));
      for (const QString& n : locked) {
        held.reset();
        held.bind(1, n);
        if (held.step()) continue;
        take.reset();
        take.bind(1, computer);
        take.bind(2, n);
        take.run();
      }
    });
    {
      db::Statement partner = s.gConnMaster->prepare(QStringLiteral("SELECT 名稱 FROM 客戶 WHERE 編號 = ?"));
      for (const WriteOffLine& l : lines) {
        partner.reset();
        partner.bind(1, l.partner);
        if (partner.step()) benchmark::DoNotOptimize(partner.text(0));
      }
    }
    // Attached under the name the run gives it, so that both keep it attached between runs alike.
    db::inTransaction(*s.gConnStmt, {{QStringLiteral("Ganu"), s.gConnMaster->path()}}, [&](db::SaveTransaction& save) {
      db::Statement stored = save.prepare(QStringLiteral("SELECT 入帳, 應收合計 FROM 應收對帳單 WHERE 編號 = ?"));
      db::Statement amounts = save.prepare(QStringLiteral(
          "UPDATE 應收對帳單 SET 本期未收 = ?, 本期收款 = ?, 折讓款 = ?, 現金 = ?, 票據 = ? WHERE 編號 = ?"));
      db::Statement carried = save.prepare(QStringLiteral("SELECT 上期款, 應收合計, 本期未收 FROM 應收對帳單 WHERE 編號 = ?"));
      db::Statement carry = save.prepare(QStringLiteral("UPDATE 應收對帳單 SET 上期款 = ?, 應收合計 = ?, 本期未收 = ? WHERE 編號 = ?"));
      db::Statement balance = save.prepare(QStringLiteral("SELECT 餘額 FROM Ganu.往來銀行 WHERE 內部用 <> 0 LIMIT 1"));
      db::Statement nextBank = save.prepare(QStringLiteral("SELECT max(編號) FROM 銀行收支 WHERE 編號 LIKE ?"));
      db::Statement nextCheque = save.prepare(QStringLiteral("SELECT max(編號) FROM 票據登錄 WHERE 編號 LIKE ?"));
      db::Statement bank = save.prepare(insertInto(QStringLiteral("銀行收支"), written.bankColumns));
      db::Statement cheque = save.prepare(insertInto(QStringLiteral("票據登錄"), written.chequeColumns));
      db::Statement booked = save.prepare(QStringLiteral("UPDATE 應收對帳單 SET 入帳 = 1 WHERE 編號 = ?"));
      const auto insert = [](db::Statement& st, const std::vector<QVariant>& row) {
        st.reset();
        for (size_t c = 0; c < row.size(); ++c) st.bind(int(c) + 1, row[c]);
        st.run();
      };
      // The day's first number of each table is read once, the run counting on from it.
      const auto firstNumber = [](db::Statement& st) {
        st.reset();
        st.bind(1, QStringLiteral("%"));
        if (st.step()) benchmark::DoNotOptimize(st.text(0));
      };
      size_t bankAt = 0, chequeAt = 0;
      for (size_t i = 0; i < lines.size(); ++i) {
        const WriteOffLine& l = lines[i];
        stored.reset();
        stored.bind(1, l.number);
        if (!stored.step()) continue;
        const double open = stored.real(1) - l.paid;
        amounts.reset();
        amounts.bind(1, open);
        amounts.bind(2, l.paid);
        amounts.bind(3, l.discount);
        amounts.bind(4, l.cash);
        amounts.bind(5, l.cheque);
        amounts.bind(6, l.number);
        amounts.run();
        double forward = open;
        for (const QString& n : later[i]) {
          carried.reset();
          carried.bind(1, n);
          carried.step();
          const double difference = carried.real(0) - forward;
          const double newOpen = carried.real(2) - difference;
          const double newTotal = carried.real(1) - difference;
          carried.reset();
          carry.reset();
          carry.bind(1, forward);
          carry.bind(2, newTotal);
          carry.bind(3, newOpen);
          carry.bind(4, n);
          carry.run();
          forward = newOpen;
        }
        if (l.cash != 0 && bankAt < written.bank.size()) {
          balance.reset();
          if (balance.step()) benchmark::DoNotOptimize(balance.real(0));
          if (bankAt == 0) firstNumber(nextBank);
          insert(bank, written.bank[bankAt++]);
        }
        if (l.cheque != 0 && chequeAt < written.cheques.size()) {
          if (chequeAt == 0) firstNumber(nextCheque);
          insert(cheque, written.cheques[chequeAt++]);
        }
        if (l.cash == 0 && l.cheque == 0) continue;
        booked.reset();
        booked.bind(1, l.number);
        booked.run();
      }
      state.counters["statements"] = double(lines.size());
      state.counters["booked"] = double(bankAt + chequeAt);
    });
    db::inTransaction(*s.gConnOther, [&](db::SaveTransaction& save) {
      db::Statement release = save.prepare(QStringLiteral("DELETE FROM LgFun WHERE FunNu = 72 AND SNum = ? AND FCmp = ?"));
      for (const QString& n : locked) {
        release.reset();
        release.bind(1, n);
        release.bind(2, computer);
        release.run();
      }
    });
  }
}

BENCHMARK(BM_WriteOffRun)->Arg(112)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainSql_WriteOff)->Arg(112)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteOffRun)->Arg(113)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlainSql_WriteOff)->Arg(113)->Unit(benchmark::kMillisecond)->Iterations(3);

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
