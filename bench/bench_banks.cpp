// The integrated bank and cheque query over 100 own accounts, 1,000,000 bank rows and 200,000 cheques spread over
// ten years, beside plain SQL reading the same rows on the same files in the same run. The rows carry a firm's
// texts: a summary on every row (14 to 21 characters, naming the partner with an invoice, a cheque or a month, so
// that few are alike), a remark on every third row and a statement's document on every fifth.
//
// Figures: per account the period's deposits and withdrawals and the closing balance (the account's balance less
// the entered rows after the period), the receivable and payable cheques of the period with their all / cashed /
// uncashed totals, and the due days. Every side reads the same rows: the cheque rows with every column the lists
// show, in due-day order, and, for the detailed layout, every entered row of the period with every column the
// ledger shows, account by account in date order. A run is one period: the last year (Arg 1) or all ten years
// (Arg 10).
//
// Two plain sides, each the reference of one goal:
// - PlainSql runs the statements the query runs and reads every value they give as the program's types, but keeps
//   nothing: the reference for time (the query at most one and a half times it), the stricter one, since keeping
//   the rows costs time too.
// - PlainSqlKept reads the same and keeps what the window lists as a plain program would, every ledger row and
//   every cheque a struct of QStrings and numbers in a std::vector: the reference for memory (the query's peak at
//   most one and a half times it), since the window must keep the rows it lists.
// Beside them, the window's query over the last year as it shows it: the query run, the grids filled and the
// ledgers' first screen painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>
#include <map>
#include <memory>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/finance/banks/IntegratedQuery.h"
#include "ganu/finance/banks/frmAccSQ.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"
#include "bench/PeakMemory.h"

namespace {

using namespace ganu;
using namespace ganu::finance::banks;

constexpr int kAccounts = 100;
constexpr int kBankRows = 1000000;
constexpr int kCheques = 200000;
const QDate kFirstDay(2015, 1, 1);
constexpr int kDays = 3653;  // 2015-01-01 .. 2024-12-31

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

qint32 dateNumber(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }
QString accountNo(int i) { return QStringLiteral("0%1-88-%2").arg(i % 10).arg(100000 + i); }

// A firm's texts of bank row `i`.
QString summaryOf(int i) {
  const QString partner = QStringLiteral("客戶%1實業").arg(i % 500, 3, 10, QLatin1Char('0'));
  switch (i % 4) {
    case 0:
      return partner + QStringLiteral(" 貨款 AB%1").arg(10000000 + i % 90000000);
    case 1:
      return partner + QStringLiteral(" %1月運費及加工費").arg(1 + i % 12);
    case 2:
      return QStringLiteral("支票兌現 票號 QK%1").arg(1000000 + i % 9000000);
    default:
      return partner + QStringLiteral(" 退款 第%1期").arg(1 + i % 36);
  }
}
QString remarkOf(int i) {
  return i % 3 == 0 ? QStringLiteral("發票 %1 張已寄出 %2").arg(1 + i % 9).arg(i % 7 == 0 ? QStringLiteral("掛號") : QStringLiteral("平信"))
                    : QString();
}
QString documentOf(int i, qint32 date) {
  return i % 5 == 0 ? QStringLiteral("應收款票存%1-C%2").arg(date - 19110000).arg(i % 100000, 5, 10, QLatin1Char('0'))
                    : QString();
}

void fill() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnMaster, [&](db::SaveTransaction& save) {
    db::Statement st = save.prepare(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 種類, 幣別, 內部用, 停用, 餘額) VALUES (?,?,?,?,?,1,0,?)"));
    for (int i = 0; i < kAccounts; ++i) {
      st.bind(1, QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')));
      st.bind(2, accountNo(i));
      st.bind(3, QStringLiteral("第%1銀行").arg(i));
      st.bind(4, i % 10 == 0 ? QStringLiteral("外幣") : QStringLiteral("活存"));
      st.bind(5, i % 10 == 0 ? QStringLiteral("US$") : QStringLiteral("NT$"));
      st.bind(6, 1000000.0 + i);
      st.run();
      st.reset();
    }
  });
  s.gConnOther->execute(QStringLiteral("INSERT INTO 匯率表 VALUES ('2024-12-01 00:00:00', 'US$', 31.25)"));
  db::inTransaction(*s.gConnStmt, [&](db::SaveTransaction& save) {
    db::Statement st = save.prepare(QStringLiteral(
        "INSERT INTO 銀行收支 (編號, 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 備註, 入帳, 單據) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kBankRows; ++i) {
      const QDate day = kFirstDay.addDays(qint64(i) * kDays / kBankRows);
      st.bind(1, QStringLiteral("%1%2").arg(dateNumber(day) - 19110000).arg(i % 1000, 3, 10, QLatin1Char('0')) +
                     QString::number(i / 1000));
      st.bind(2, i % 3 == 0 ? QStringLiteral("付") : QStringLiteral("收"));
      st.bind(3, dateNumber(day));
      st.bind(4, accountNo((i * 37) % kAccounts));
      st.bind(5, QStringLiteral("銀行"));
      st.bind(6, double(i % 5000) + 0.25);
      st.bind(7, 0.0);
      st.bind(8, summaryOf(i));
      st.bind(9, remarkOf(i));
      st.bind(10, i % 10 == 0 ? 0 : 1);
      st.bind(11, documentOf(i, dateNumber(day)));
      st.run();
      st.reset();
    }
    db::Statement ck = save.prepare(QStringLiteral(
        "INSERT INTO 票據登錄 (編號, 收付, 兌現日, 廠商名稱, 票據號碼, 票據帳號, 金額, 付款行庫, 存提銀行, 存提帳號, 備註, 作廢, 兌現) "
        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    for (int i = 0; i < kCheques; ++i) {
      const QDate day = kFirstDay.addDays(qint64(i) * kDays / kCheques);
      ck.bind(1, QStringLiteral("K%1").arg(i, 7, 10, QLatin1Char('0')));
      ck.bind(2, i % 2 == 0 ? QStringLiteral("收") : QStringLiteral("付"));
      ck.bind(3, dateNumber(day));
      ck.bind(4, QStringLiteral("客戶%1").arg(i % 500));
      ck.bind(5, QStringLiteral("AB%1").arg(i));
      ck.bind(6, QStringLiteral("0501-%1").arg(i % 900));
      ck.bind(7, double(i % 20000) + 0.4);
      ck.bind(8, QStringLiteral("台灣銀行"));
      ck.bind(9, QStringLiteral("第一銀行"));
      ck.bind(10, accountNo(i % kAccounts));
      ck.bind(11, QString());
      ck.bind(12, i % 50 == 0 ? 1 : 0);
      ck.bind(13, i % 3 == 0 ? 1 : 0);
      ck.run();
      ck.reset();
    }
  });
}

QueryFilter periodOf(int years, bool detailed) {
  QueryFilter f;
  f.from = dateNumber(QDate(2025 - years, 1, 1));
  f.to = 20241231;
  f.detailed = detailed;
  return f;
}

// The query as the window runs it, without the grids.
void runQuery(benchmark::State& state, bool detailed) {
  const QueryFilter f = periodOf(int(state.range(0)), detailed);
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const std::vector<AccountLedger> ledgers = ReadBankLedgers(f);
    const ChequeList receivable = ReadCheques(f, true);
    const ChequeList payable = ReadCheques(f, false);
    const std::vector<DueDay> days = DueDaySummary(receivable, payable, f);
    size_t entries = 0;
    double bank = 0;
    for (const AccountLedger& a : ledgers) {
      entries += a.entries.size();
      bank += a.closing;
    }
    benchmark::DoNotOptimize(bank);
    state.counters["entries"] = double(entries);
    state.counters["cheques"] = double(receivable.cheques.size() + payable.cheques.size());
    state.counters["days"] = double(days.size());
  }
}

// A ledger row and a cheque as a plain program keeps them for its window: each text a QString of its own.
struct KeptEntry {
  QString number;
  qint64 date = 0;
  bool deposit = false;
  double amount = 0, balance = 0;
  QString summary, remark, document;
};
struct KeptCheque {
  QString number;
  bool cashed = false;
  qint64 due = 0;
  QString partner, chequeNo, chequeAccount;
  double amount = 0;
  QString payingBank, bank, account, remark;
};

// The same work in plain SQL, statement for statement what the query runs: the own accounts, the later rows' sums
// per account, the period's sums per account (simple layout) or the period's rows summed as they are read
// (detailed), the cheque rows of each direction, and the due days summed from the cheque rows as they are read, as
// the query sums them from its lists. `keep`: the ledger rows (a list per account, each row with its balance
// running through the account's rows) and the cheques (a list per direction) are kept until the run's end.
void runPlainSql(benchmark::State& state, bool detailed, bool keep = false) {
  const QueryFilter f = periodOf(int(state.range(0)), detailed);
  Session& s = folder->current();
  for (auto _ : state) {
    bench::PeakScope peak(state);
    std::vector<std::vector<KeptEntry>> ledgers;
    std::vector<KeptCheque> chequeLists[2];
    double bank = 0;
    QStringList numbers;
    {
      db::Statement st = s.gConnMaster->prepare(QStringLiteral(
          "SELECT 編號, 帳號, 銀行名稱, 種類, 幣別, 餘額, 停用 FROM 往來銀行 WHERE 內部用 <> 0 ORDER BY 編號"));
      while (st.step()) {
        for (int col : {0, 2, 3, 4}) benchmark::DoNotOptimize(st.text(col));
        if (st.int64(6) != 0) continue;
        numbers << st.text(1);
        bank += st.real(5);
      }
    }
    // The accounts' rows, read as the query reads them: by account number.
    QString in;
    for (qsizetype i = 0; i < numbers.size(); ++i) in += i ? QStringLiteral(",?") : QStringLiteral("?");
    const auto bindNumbers = [&](db::Statement& st, int first) {
      for (const QString& n : numbers) st.bind(first++, n);
      return first;
    };
    {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT 帳號, SUM(CASE WHEN 收付 = '收' THEN 金額 ELSE -金額 END) FROM 銀行收支 "
                         "WHERE 帳號 IN (%1) AND 日期 > ? AND 入帳 <> 0 GROUP BY 帳號")
              .arg(in));
      st.bind(bindNumbers(st, 1), qint64(f.to));
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(0));
        bank -= st.real(1);
      }
    }
    size_t entries = 0;
    if (detailed) {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT 帳號, 編號, 日期, 收付, 金額, 摘要, 備註, 單據 FROM 銀行收支 "
                         "WHERE 帳號 IN (%1) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0 ORDER BY 帳號, 日期, 編號")
              .arg(in));
      const int i = bindNumbers(st, 1);
      st.bind(i, qint64(f.from));
      st.bind(i + 1, qint64(f.to));
      QString account;
      while (st.step()) {
        if (keep) {
          const QString number = st.text(0);
          if (ledgers.empty() || number != account) {
            account = number;
            ledgers.emplace_back();
          }
          std::vector<KeptEntry>& rows = ledgers.back();
          KeptEntry e;
          e.number = st.text(1);
          e.date = st.int64(2);
          e.deposit = st.text(3) == QStringLiteral("收");
          e.amount = st.real(4);
          e.balance = (rows.empty() ? 0 : rows.back().balance) + (e.deposit ? e.amount : -e.amount);
          e.summary = st.text(5);
          e.remark = st.text(6);
          e.document = st.text(7);
          bank += e.deposit ? e.amount : -e.amount;
          rows.push_back(std::move(e));
        } else {
          for (int col : {0, 1, 5, 6, 7}) benchmark::DoNotOptimize(st.text(col));
          benchmark::DoNotOptimize(st.int64(2));
          bank += st.text(3) == QStringLiteral("收") ? st.real(4) : -st.real(4);
        }
        ++entries;
      }
    } else {
      db::Statement st = s.gConnStmt->prepare(
          QStringLiteral("SELECT 帳號, SUM(CASE WHEN 收付 = '收' THEN 金額 ELSE 0 END), SUM(CASE WHEN 收付 = '收' THEN 0 ELSE 金額 END) "
                         "FROM 銀行收支 WHERE 帳號 IN (%1) AND 日期 >= ? AND 日期 <= ? AND 入帳 <> 0 GROUP BY 帳號")
              .arg(in));
      const int i = bindNumbers(st, 1);
      st.bind(i, qint64(f.from));
      st.bind(i + 1, qint64(f.to));
      while (st.step()) {
        benchmark::DoNotOptimize(st.text(0));
        bank += st.real(1) - st.real(2);
      }
    }
    double cheques = 0;
    size_t chequeRows = 0;
    std::map<qint64, std::pair<double, double>> days;
    for (const bool receivable : {true, false}) {
      db::Statement st = s.gConnStmt->prepare(QStringLiteral(
          "SELECT 編號, 兌現, 兌現日, 廠商名稱, 票據號碼, 票據帳號, 金額, 付款行庫, 存提銀行, 存提帳號, 備註 FROM 票據登錄 "
          "WHERE 兌現日 >= ? AND 兌現日 <= ? AND 收付 = ? AND 作廢 = 0 ORDER BY 兌現日, 編號"));
      st.bind(1, qint64(f.from));
      st.bind(2, qint64(f.to));
      st.bind(3, receivable ? QStringLiteral("收") : QStringLiteral("付"));
      while (st.step()) {
        if (keep) {
          KeptCheque c;
          c.number = st.text(0);
          c.cashed = st.int64(1) != 0;
          c.due = st.int64(2);
          c.partner = st.text(3);
          c.chequeNo = st.text(4);
          c.chequeAccount = st.text(5);
          c.amount = st.real(6);
          c.payingBank = st.text(7);
          c.bank = st.text(8);
          c.account = st.text(9);
          c.remark = st.text(10);
          chequeLists[receivable ? 0 : 1].push_back(std::move(c));
        } else {
          for (int col : {0, 3, 4, 5, 7, 8, 9, 10}) benchmark::DoNotOptimize(st.text(col));
          benchmark::DoNotOptimize(st.int64(1));
        }
        const qint64 due = st.int64(2);
        const double amount = st.real(6);
        cheques += amount;
        if (due > 0) (receivable ? days[due].first : days[due].second) += std::round(amount);
        ++chequeRows;
      }
    }
    benchmark::DoNotOptimize(bank);
    benchmark::DoNotOptimize(cheques);
    benchmark::DoNotOptimize(ledgers.data());
    benchmark::DoNotOptimize(chequeLists[0].data());
    benchmark::DoNotOptimize(chequeLists[1].data());
    state.counters["entries"] = double(entries);
    state.counters["cheques"] = double(chequeRows);
    state.counters["days"] = double(days.size());
  }
}

void BM_IntegratedQuery_Simple(benchmark::State& state) { runQuery(state, false); }
void BM_PlainSql_Simple(benchmark::State& state) { runPlainSql(state, false); }
void BM_IntegratedQuery_Detailed(benchmark::State& state) { runQuery(state, true); }
void BM_PlainSql_Detailed(benchmark::State& state) { runPlainSql(state, true); }
void BM_PlainSqlKept_Detailed(benchmark::State& state) { runPlainSql(state, true, true); }

// The detailed query as the window runs and shows it (its query button): the ledgers, the cheque lists and the due
// days in their grids, the ledgers' first screen painted.
void BM_WindowShown_Detailed(benchmark::State& state) {
  const QueryFilter f = periodOf(int(state.range(0)), true);
  frmAccSQ window;
  window.MBox_Imp[0]->setText(LongToDateStr(f.from));
  window.MBox_Imp[1]->setText(LongToDateStr(f.to));
  window.Chk1->setChecked(true);
  window.Op1->setChecked(true);
  window.show();
  for (auto _ : state) {
    bench::PeakScope peak(state);
    window.restView();
    benchmark::DoNotOptimize(window.fa->grab());
    state.counters["rows"] = double(window.fa->Rows() - 1);
  }
}

BENCHMARK(BM_PlainSql_Simple)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegratedQuery_Simple)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSql_Detailed)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSqlKept_Detailed)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegratedQuery_Detailed)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowShown_Detailed)->Arg(1)->Unit(benchmark::kMillisecond);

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
