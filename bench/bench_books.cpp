// The books over 1,000 accounts and 2,000,000 voucher lines (500,000 vouchers of four lines spread over one
// year, the first line of every voucher on one heavy account, 1101, as a firm's cash account is, the other lines
// spread evenly), filled as a firm's books are: transfer, cash receipt and cash payment vouchers, every account
// with a name of its own, and a summary of its own on every line but the second of a voucher, which repeats the
// first's. Measured: the trial balance, the general ledger, the monthly income statement, the journal and the
// subsidiary ledger of one account, each beside a plain SQL query of the same figures or rows on the same file in
// the same run. The target: each book takes no more than 1.5 times its plain query; the journal grows linearly with
// the lines it lists and holds no more a line than the line's own texts; one account's month in the ledger costs
// in proportion to that account's lines, not the year's. The journal and the heavy account's ledger are also
// measured as their windows show them: the book put in the window's grid and the window's first screen painted.
// Each run reports its peak memory (peakRssMB, see bench/PeakMemory.h) at two sizes at least, so that growth
// shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <unordered_map>

#include "ganu/accounting/books/Books.h"
#include "ganu/accounting/books/Statements.h"
#include "ganu/accounting/books/frmAccALKm.h"
#include "ganu/accounting/books/frmAccDateWk.h"
#include "ganu/core/Session.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"
#include "bench/PeakMemory.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"

namespace {

using namespace ganu;
using namespace ganu::books;

constexpr int kAccounts = 1000;
constexpr int kVouchers = 500000;
constexpr int kLinesPerVoucher = 4;
// The heavy account: the first line of every voucher (500,000 lines), and an account of ordinary weight.
const QString kHeavy = QStringLiteral("1101");
const QString kLight = QStringLiteral("4150");

class Folder : public test::RecordTest {
 public:
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

// The `i`th account's own name, as a firm's chart names it: a heading and what it is kept for, 2 to 12 characters,
// no two alike.
QString accountName(int i) {
  static const char* const kHeads[] = {"現金", "銀行存款", "應收帳款", "應付帳款", "進貨", "銷貨收入", "薪資支出",
                                       "租金支出", "文具用品", "旅費", "運費", "郵電費", "修繕費", "廣告費",
                                       "水電瓦斯費", "保險費", "交際費", "稅捐", "折舊", "雜項購置"};
  static const char* const kFor[] = {"", "-總公司", "-台北分公司", "-台中廠", "-高雄辦事處", "-第一銀行", "-華南銀行",
                                     "-外幣", "-業務部", "-管理部", "-生產部", "-研發部", "-門市"};
  const QString name = QString::fromUtf8(kHeads[i % 20]) + QString::fromUtf8(kFor[(i / 20) % 13]);
  return i < 260 ? name : name + QString::number(i / 260 + 1);
}

const char* const kTypes[] = {"轉帳", "現金收入", "現金支出"};

// A line's summary: what the money was for, naming a partner and a document of its own, 14 to 21 characters. The
// second line of a voucher repeats the first's.
QString summaryOf(int voucher, int item) {
  static const char* const kWhat[] = {"收%1貨款 發票%2", "付%1貨款 支票%2", "%1運費 單號%2", "預付%1訂金 %2",
                                      "%1銷貨退回折讓 %2", "代收%1款項 %2", "%1月租 %2"};
  const int line = voucher * kLinesPerVoucher + (item == 2 ? 1 : item);
  return QString::fromUtf8(kWhat[line % 7])
      .arg(QStringLiteral("客戶%1").arg(line % 3000))
      .arg(line, 8, 10, QLatin1Char('0'));
}

// Sixteen groups, two per class A to H, of 62 main accounts each, and eight sub-accounts: 1,000 accounts.
std::vector<QString> fillChart(db::SaveTransaction& save) {
  std::vector<QString> codes;
  db::Statement g = save.prepare(QStringLiteral("INSERT INTO 科目中類 (大類編號, 中類編號, 中類名稱) VALUES (?, ?, ?)"));
  db::Statement a = save.prepare(QStringLiteral("INSERT INTO 科目清單 (科目編號, 科目名稱, 借貸別, 期初結餘) VALUES (?, ?, ?, ?)"));
  for (int cls = 1; cls <= 8; ++cls) {
    const QString side = (cls == 2 || cls == 3 || cls == 4 || cls == 7) ? QStringLiteral("貸") : QStringLiteral("借");
    for (int grp = 1; grp <= 2; ++grp) {
      const QString number = QString::number(cls * 10 + grp);
      g.bind(1, QString(QChar(u'A' + cls - 1)));
      g.bind(2, number);
      g.bind(3, QStringLiteral("中類") + number);
      g.run();
      g.reset();
      for (int i = 0; i < 62; ++i) {
        const QString code = number + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        a.bind(1, code);
        a.bind(2, accountName(int(codes.size())));
        codes.push_back(code);
        a.bind(3, side);
        a.bind(4, 0.0);
        a.run();
        a.reset();
      }
    }
  }
  for (int i = 0; i < 8; ++i) {
    const QString code = codes[size_t(i * 124)] + QStringLiteral("01");
    a.bind(1, code);
    a.bind(2, accountName(int(codes.size())));
    codes.push_back(code);
    a.bind(3, QStringLiteral("借"));
    a.bind(4, 0.0);
    a.run();
    a.reset();
  }
  return codes;
}

void fill() {
  Session& s = folder->current();
  db::inTransaction(*s.gConnAcct, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM 科目中類"));
    save.execute(QStringLiteral("DELETE FROM 科目清單"));
    const std::vector<QString> codes = fillChart(save);
    std::unordered_map<QString, QString> names;
    for (size_t i = 0; i < codes.size(); ++i) names.emplace(codes[i], accountName(int(i)));
    db::Statement h = save.prepare(QStringLiteral(
        "INSERT INTO 傳票 (編號, 日期, 傳票別, 借方合計, 貸方合計, 公司編號) VALUES (?, ?, ?, ?, ?, 'A0001')"));
    db::Statement l = save.prepare(QStringLiteral(
        "INSERT INTO 傳票明細 (編號, 項次, 科目編號, 科目名稱, 摘要欄, 借貸欄, 金額) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int n = 0; n < kVouchers; ++n) {
      const QDate date = QDate(2023, 1, 1).addDays(qint64(n) * 365 / kVouchers);
      const QString number = QStringLiteral("V%1").arg(n, 9, 10, QLatin1Char('0'));
      const double amount = 100 + n % 997;
      h.bind(1, number);
      h.bind(2, qint64(date.year() * 10000 + date.month() * 100 + date.day()));
      h.bind(3, QString::fromUtf8(kTypes[n % 3]));
      h.bind(4, 2 * amount);
      h.bind(5, 2 * amount);
      h.run();
      h.reset();
      for (int item = 1; item <= kLinesPerVoucher; ++item) {
        const QString& code = item == 1 ? kHeavy : codes[size_t((qint64(n) * 7919 + item * 104729) % kAccounts)];
        l.bind(1, number);
        l.bind(2, item);
        l.bind(3, code);
        l.bind(4, names.at(code));
        l.bind(5, summaryOf(n, item));
        l.bind(6, item <= 2 ? QStringLiteral("借") : QStringLiteral("貸"));
        l.bind(7, amount);
        l.run();
        l.reset();
      }
    }
  });
  s.gConnAcct->execute(QStringLiteral("ANALYZE"));
}

// The last `months` months of 2023.
std::pair<qint32, qint32> period(int months) { return {20230000 + (13 - months) * 100 + 1, 20231231}; }

// Steps a grouped statement over the period, reading every column.
qint64 stepAll(const QString& sql, qint32 from, qint32 to) {
  db::Statement st = folder->current().gConnAcct->prepare(sql);
  st.bind(1, qint64(from));
  st.bind(2, qint64(to));
  qint64 rows = 0;
  while (st.step()) {
    for (int c = 0; c < st.columnCount(); ++c) benchmark::DoNotOptimize(st.value(c));
    ++rows;
  }
  return rows;
}

const QString kPerAccount = QStringLiteral(
    "SELECT d.科目編號, MIN(d.科目名稱), TOTAL(CASE WHEN d.借貸欄 = '借' THEN d.金額 END), "
    "TOTAL(CASE WHEN d.借貸欄 = '貸' THEN d.金額 END) FROM 傳票 h JOIN 傳票明細 d ON d.編號 = h.編號 "
    "WHERE h.日期 BETWEEN ?1 AND ?2 GROUP BY d.科目編號 ORDER BY d.科目編號");

void BM_TrialBalance(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = TrialBalance(from, to);
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_TrialBalance)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The same figures in plain SQL: the debit and credit sums per account, and the chart's names.
void BM_TrialBalanceSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    state.counters["rows"] = double(stepAll(kPerAccount, from, to));
    stepAll(QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 WHERE ?1 <= ?2"), from, to);
  }
}
BENCHMARK(BM_TrialBalanceSql)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_GeneralLedger(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = GeneralLedger(from, to, QString(), QString());
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_GeneralLedger)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_GeneralLedgerSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    state.counters["rows"] = double(stepAll(kPerAccount, from, to));
    stepAll(QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 WHERE ?1 <= ?2"), from, to);
  }
}
BENCHMARK(BM_GeneralLedgerSql)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

void BM_MonthlyIncomeStatement(benchmark::State& state) {
  const int months = int(state.range(0));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = IncomeStatement({2023, 13 - months, 2023, 12}, IncomeLayout::Monthly, Depth::Summary);
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_MonthlyIncomeStatement)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The same figures in plain SQL: the debit and credit sums per account and month, the chart's groups and
// accounts with their opening balances.
void BM_MonthlyIncomeStatementSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    state.counters["rows"] = double(stepAll(
        QStringLiteral("SELECT d.科目編號, h.日期 / 100, TOTAL(CASE WHEN d.借貸欄 = '借' THEN d.金額 END), "
                       "TOTAL(CASE WHEN d.借貸欄 = '貸' THEN d.金額 END) FROM 傳票 h JOIN 傳票明細 d ON d.編號 = h.編號 "
                       "WHERE h.日期 BETWEEN ?1 AND ?2 GROUP BY 1, 2"),
        from, to));
    stepAll(QStringLiteral("SELECT 大類編號, 中類編號, 中類名稱 FROM 科目中類 WHERE ?1 <= ?2 ORDER BY 中類編號"), from, to);
    stepAll(QStringLiteral("SELECT 科目編號, 科目名稱, 借貸別, 期初結餘 FROM 科目清單 WHERE ?1 <= ?2 ORDER BY 科目編號"), from, to);
  }
}
BENCHMARK(BM_MonthlyIncomeStatementSql)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The last `days` days of 2023: 45 days hold about 250,000 lines, 182 days 1,000,000, the year 2,000,000.
std::pair<qint32, qint32> lastDays(int days) {
  const QDate first = QDate(2023, 12, 31).addDays(1 - days);
  return {qint32(first.year() * 10000 + first.month() * 100 + first.day()), 20231231};
}

void BM_Journal(benchmark::State& state) {
  const auto [from, to] = lastDays(int(state.range(0)));
  JournalFilter f;
  f.from = from;
  f.to = to;
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = Journal(f);
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_Journal)->Arg(45)->Arg(182)->Arg(365)->Unit(benchmark::kMillisecond);

// The journal as its window shows it: the book computed and put in the window's grid, and the window's first
// screen painted, which forms the rows it shows.
void BM_JournalShown(benchmark::State& state) {
  const auto [from, to] = lastDays(int(state.range(0)));
  JournalFilter f;
  f.from = from;
  f.to = to;
  frmAccDateWk window;
  window.show();
  for (auto _ : state) {
    bench::PeakScope peak(state);
    window.showBook(Journal(f));
    benchmark::DoNotOptimize(window.grab());
    state.counters["rows"] = double(window.fa->Rows() - 1);
  }
}
BENCHMARK(BM_JournalShown)->Arg(45)->Arg(182)->Arg(365)->Unit(benchmark::kMillisecond);

// The same lines in plain SQL, in the journal's order, every column read as the program's types.
void BM_JournalSql(benchmark::State& state) {
  const auto [from, to] = lastDays(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    db::Statement st = folder->current().gConnAcct->prepare(QStringLiteral(
        "SELECT h.日期, h.編號, h.傳票別, d.項次, d.科目編號, d.科目名稱, d.摘要欄, d.借貸欄, d.金額 FROM 傳票 h "
        "JOIN 傳票明細 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ? AND ? ORDER BY h.日期, h.編號, d.項次, d.rowid"));
    st.bind(1, qint64(from));
    st.bind(2, qint64(to));
    qint64 rows = 0;
    double sum = 0;
    while (st.step()) {
      benchmark::DoNotOptimize(st.int64(0));
      for (int c : {1, 2, 4, 5, 6, 7}) benchmark::DoNotOptimize(st.text(c));
      benchmark::DoNotOptimize(st.int64(3));
      sum += st.real(8);
      ++rows;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["rows"] = double(rows);
  }
}
BENCHMARK(BM_JournalSql)->Arg(45)->Arg(182)->Arg(365)->Unit(benchmark::kMillisecond);

// One account's subsidiary ledger: the heavy account (Arg 0 = 1) or an ordinary one (0), over the last month or
// the year (Arg 1).
const QString& ledgerAccount(const benchmark::State& state) { return state.range(0) ? kHeavy : kLight; }

void BM_Ledger(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(1)));
  const QString account = ledgerAccount(state);
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = Ledger(from, to, account);
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_Ledger)->Args({0, 1})->Args({0, 12})->Args({1, 1})->Args({1, 12})->Unit(benchmark::kMillisecond);

// The cash book of the heavy account, which every voucher holds: about 100,000 rows a month.
void BM_CashBook(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(0)));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    const Book b = CashBook(from, to, kHeavy);
    state.counters["rows"] = double(b.rows.size());
  }
}
BENCHMARK(BM_CashBook)->Arg(1)->Arg(12)->Unit(benchmark::kMillisecond);

// The heavy account's ledger as its window shows it, its first screen painted.
void BM_LedgerShown(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(1)));
  const QString account = ledgerAccount(state);
  frmAccALKm window;
  window.show();
  for (auto _ : state) {
    bench::PeakScope peak(state);
    window.showBook(Ledger(from, to, account));
    benchmark::DoNotOptimize(window.grab());
    state.counters["rows"] = double(window.fa->Rows() - 1);
  }
}
BENCHMARK(BM_LedgerShown)->Args({1, 1})->Args({1, 12})->Unit(benchmark::kMillisecond);

void BM_LedgerSql(benchmark::State& state) {
  const auto [from, to] = period(int(state.range(1)));
  const QString account = ledgerAccount(state);
  for (auto _ : state) {
    bench::PeakScope peak(state);
    db::Statement st = folder->current().gConnAcct->prepare(QStringLiteral(
        "SELECT h.日期, h.編號, d.摘要欄, d.借貸欄, d.金額 FROM 傳票 h JOIN 傳票明細 d ON d.編號 = h.編號 "
        "WHERE h.日期 BETWEEN ? AND ? AND d.科目編號 = ? ORDER BY h.日期, h.編號, d.項次, d.rowid"));
    st.bind(1, qint64(from));
    st.bind(2, qint64(to));
    st.bind(3, account);
    qint64 rows = 0;
    double balance = 0;
    while (st.step()) {
      benchmark::DoNotOptimize(st.int64(0));
      benchmark::DoNotOptimize(st.text(1));
      benchmark::DoNotOptimize(st.text(2));
      balance += st.text(3) == QStringLiteral("借") ? st.real(4) : -st.real(4);
      ++rows;
    }
    benchmark::DoNotOptimize(balance);
    state.counters["rows"] = double(rows);
  }
}
BENCHMARK(BM_LedgerSql)->Args({0, 1})->Args({0, 12})->Args({1, 1})->Args({1, 12})->Unit(benchmark::kMillisecond);

// --- Printing the journal -----------------------------------------------------------------------------------
// The journal's print as its window gives it, each beside the window's own listing in the same iteration (the
// book computed and shown in the grid: listingMs, listingPeakMB): the preview until its first page is drawn (the
// pages counted, the first laid out and painted), and a whole print to PDF, which lays out and writes its pages
// one at a time. The preview's first page of the year should take no more than 1.5 times the listing, in time
// and in memory; the PDF grows with the lines, and its memory above the listing's not with the pages.

// Shows the journal in the window and notes what that took.
void showJournal(benchmark::State& state, frmAccDateWk& window) {
  const auto [from, to] = lastDays(int(state.range(0)));
  JournalFilter f;
  f.from = from;
  f.to = to;
  const auto start = std::chrono::steady_clock::now();
  window.showBook(Journal(f));
  state.counters["listingMs"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  state.counters["listingPeakMB"] = bench::peakMb();
  state.counters["rows"] = double(window.fa->Rows() - 1);
}

void BM_JournalPreview(benchmark::State& state) {
  frmAccDateWk window;
  for (auto _ : state) {
    bench::PeakScope peak(state);
    showJournal(state, window);
    report::PreviewWindow preview(std::make_shared<const report::PagedReport>(window.printout()));
    preview.resize(900, 700);
    const QImage firstPage = preview.pages()->viewport()->grab().toImage();
    benchmark::DoNotOptimize(firstPage.constBits());
    state.counters["pages"] = double(preview.pages()->pageCount());
  }
}
BENCHMARK(BM_JournalPreview)->Arg(45)->Arg(365)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_JournalPdf(benchmark::State& state) {
  frmAccDateWk window;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("journal.pdf"));
  for (auto _ : state) {
    bench::PeakScope peak(state);
    showJournal(state, window);
    report::exportPdf(window.printout(), path);
    state.counters["pdfMB"] = double(QFileInfo(path).size()) / (1024 * 1024);
  }
}
BENCHMARK(BM_JournalPdf)->Arg(45)->Arg(91)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  f->current().gAcctFmt = QStringLiteral("0");
  fill();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
