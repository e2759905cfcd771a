// The receivable statement run over a month of 200,000 delivery lines (2,000 customers, ten notes of ten lines each),
// in a delivery file that holds a year of 2,400,000 lines, with a return of two lines per customer in the month,
// every customer's statement of the month before (its outstanding amount carried forward), and a voucher on every
// statement the run renews; beside plain SQL that reads and writes the same rows on the same files in the same
// run. Two sizes: the first 500 customers, and all 2,000. The target: the run takes at most 1.5 times its plain side.
//
// Every timed pass renews the month's statements (a first pass, not timed, makes them): per customer it reads the
// customer's statements of the month, removes each with its voucher and gives its documents back, reads the carry
// from the statement before, reads the customer's unbilled deliveries and returns of the period with their lines,
// writes the statement and its lines, and stamps the documents, in the run's own batches (a commit every 100
// customers). The plain side does the same reads and writes with plain SQL statements in the same batches: the
// renewed statements with their invoiced lines, and each line written with the document line it came from. Each
// pass reports its peak memory (peakRssMB).
//
// renewOlderLayout: one customer's statement of April as the previous build wrote it (no line names its document
// line, a document's 單號 on its first line only, its tax line in the series above 30000), every line invoiced,
// renewed over the same notes: each old line is placed by its document and content and keeps its invoice. Two
// sizes, 1,000 and 10,000 lines; the target: the work grows linearly (at most x12 in instructions for x10 lines,
// counted with valgrind --tool=callgrind --toggle-collect='*renewOlderStatement*').
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <cmath>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/finance/statements/StatementRun.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "tests/support/RecordFixture.h"
#include "bench/PeakMemory.h"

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
    // A return of two lines per customer in the month.
    db::Statement back = save.prepare(QStringLiteral(
        "INSERT INTO 銷退單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) VALUES (?, ?, ?, 30, 1.5, 31.5, 0, 0, '未入帳')"));
    db::Statement backLine = save.prepare(QStringLiteral(
        "INSERT INTO 銷退單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) VALUES (?, ?, 'P001', '螺絲', 1, 'PCS', ?, ?)"));
    for (int c = 0; c < kCustomers; ++c) {
      const QString number = QStringLiteral("R%1").arg(c, 8, 10, QLatin1Char('0'));
      back.bind(1, number);
      back.bind(2, customer(c));
      back.bind(3, qint64(kStart + c % 28));
      back.run();
      back.reset();
      for (int l = 1; l <= 2; ++l) {
        backLine.bind(1, number);
        backLine.bind(2, l);
        backLine.bind(3, 10.0 * l);
        backLine.bind(4, 10.0 * l);
        backLine.run();
        backLine.reset();
      }
    }
  });
  // The statements of February, whose outstanding amounts March carries forward.
  db::inTransaction(*s.gConnStmt, [&](db::SaveTransaction& save) {
    db::Statement st = save.prepare(QStringLiteral(
        "INSERT INTO 應收對帳單 (編號, 客戶編號, 客戶名稱, 應收合計, 本期未收) VALUES (?, ?, ?, ?, ?)"));
    for (int c = 0; c < kCustomers; ++c) {
      st.bind(1, QStringLiteral("1130201-") + customer(c));
      st.bind(2, customer(c));
      st.bind(3, QStringLiteral("客戶%1").arg(c));
      st.bind(4, 1000.0 + c);
      st.bind(5, 500.0 + c);
      st.run();
      st.reset();
    }
  });
}

BuildOptions runOptions() {
  BuildOptions options;
  options.kind = StatementKind::Receivable;
  options.month = QStringLiteral("11303");
  options.duplicate = DuplicateRule::Renew;
  options.taxSum = TaxSum::DocumentTotals;
  options.taxRate = 0.05;
  return options;
}

std::vector<RunParty> partiesUpTo(int count) {
  std::vector<RunParty> parties;
  for (int c = 0; c < count; ++c) parties.push_back({Party{customer(c), QStringLiteral("客戶%1").arg(c)}, c});
  return parties;
}

// A voucher of two lines on every statement of the month, as its posting left it (not reviewed).
void addVouchers() {
  Session& s = folder->current();
  const db::Recordset numbers =
      s.gConnStmt->query(QStringLiteral("SELECT 編號 FROM 應收對帳單 WHERE substr(編號, 1, 5) = '11303'"));
  db::inTransaction(*s.gConnAcct, [&](db::SaveTransaction& save) {
    // Those a pass over fewer customers left behind go first.
    save.execute(QStringLiteral("DELETE FROM 傳票 WHERE 傳票來源 LIKE '應收對帳單:%'"));
    db::Statement h = save.prepare(QStringLiteral(
        "INSERT INTO 傳票 (編號, 日期, 傳票別, 傳票來源, 公司編號) VALUES (?, 20240331, '轉帳', ?, ?)"));
    db::Statement l = save.prepare(QStringLiteral(
        "INSERT INTO 傳票明細 (編號, 項次, 科目編號, 科目名稱, 借貸欄, 金額) VALUES (?, ?, '1141', '應收帳款', ?, 100)"));
    for (int i = 0; i < numbers.rowCount(); ++i) {
      const QString number = numbers.value(i, 0).toString();
      const QString voucher = QStringLiteral("1130331%1").arg(i, 5, 10, QLatin1Char('0'));
      h.bind(1, voucher);
      h.bind(2, QStringLiteral("應收對帳單:") + number);
      h.bind(3, s.gCompanyNo);
      h.run();
      h.reset();
      for (int item = 1; item <= 2; ++item) {
        l.bind(1, voucher);
        l.bind(2, item);
        l.bind(3, item == 1 ? QStringLiteral("借") : QStringLiteral("貸"));
        l.run();
        l.reset();
      }
    }
  });
}

// The month's files, filled once for the benchmarks that run over them. The first pass makes the month's
// statements; every timed pass renews them.
void fillMonthOnce() {
  static const bool filled = [] {
    fill();
    const RunReport first = RunStatements(runOptions(), partiesUpTo(kCustomers), kStart, kEnd, {});
    if (!first.failure.isEmpty()) qFatal("%s", qPrintable(first.failure));
    return true;
  }();
  (void)filled;
}

void runStatements(benchmark::State& state) {
  fillMonthOnce();
  const BuildOptions options = runOptions();
  const std::vector<RunParty> parties = partiesUpTo(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    addVouchers();
    state.ResumeTiming();
    bench::PeakScope peak(state);
    const RunReport report = RunStatements(options, parties, kStart, kEnd, [](const RunParty&, const BuildOutcome&) {
      return true;
    });
    if (!report.failure.isEmpty()) state.SkipWithError(report.failure.toStdString().c_str());
    state.counters["statements"] = report.statements;
  }
}
BENCHMARK(runStatements)->Arg(500)->Arg(kCustomers)->Unit(benchmark::kMillisecond)->Iterations(3);

QString aliasOf(const db::Connection& c) { return QFileInfo(c.path()).completeBaseName(); }

// One customer's renewal with plain statements, inside the batch's transaction.
class PlainRenewal {
 public:
  PlainRenewal(db::SaveTransaction& save, const QString& trade, const QString& acct)
      : existing_(save.prepare(QStringLiteral("SELECT h.編號, h.入帳, d.項次, d.品項, d.發票號碼, d.來源單號, d.來源項次 FROM 應收對帳單 h "
                                              "LEFT JOIN 應收對帳單明細 d ON d.編號 = h.編號 AND coalesce(d.發票號碼, '') <> '' "
                                              "WHERE substr(h.編號, 1, 5) = ? AND substr(h.編號, 9) = ? ORDER BY h.編號 DESC, d.項次"))),
        reviewed_(save.prepare(QStringLiteral("SELECT 1 FROM %1.傳票 WHERE 傳票來源 = ? AND 公司編號 = ? AND "
                                              "IFNULL(覆核, '') <> '' LIMIT 1").arg(acct))),
        voucherLines_(save.prepare(QStringLiteral("DELETE FROM %1.傳票明細 WHERE 編號 IN (SELECT 編號 FROM %1.傳票 WHERE "
                                                  "傳票來源 = ? AND 公司編號 = ? AND NOT IFNULL(覆核, '') <> '')").arg(acct))),
        vouchers_(save.prepare(QStringLiteral("DELETE FROM %1.傳票 WHERE 傳票來源 = ? AND 公司編號 = ? AND NOT "
                                              "IFNULL(覆核, '') <> ''").arg(acct))),
        releaseNotes_(save.prepare(QStringLiteral("UPDATE %1.出貨單 SET 對帳單號 = '未入帳' WHERE 對帳單號 = ?").arg(trade))),
        releaseReturns_(save.prepare(QStringLiteral("UPDATE %1.銷退單 SET 對帳單號 = '未入帳' WHERE 對帳單號 = ?").arg(trade))),
        dropLines_(save.prepare(QStringLiteral("DELETE FROM 應收對帳單明細 WHERE 編號 = ?"))),
        dropHeader_(save.prepare(QStringLiteral("DELETE FROM 應收對帳單 WHERE 編號 = ?"))),
        carry_(save.prepare(QStringLiteral("SELECT 本期未收 FROM 應收對帳單 WHERE substr(編號, 9) = ? AND 編號 < ? "
                                           "ORDER BY 編號 DESC LIMIT 1"))),
        notes_(save.prepare(source(trade, QStringLiteral("出貨單")))),
        returns_(save.prepare(source(trade, QStringLiteral("銷退單")))),
        header_(save.prepare(QStringLiteral(
            "INSERT INTO 應收對帳單 (編號, 客戶編號, 客戶名稱, 開始日, 結束日, 上期款, 本期增加, 增加張數, 本期減少, 減少張數, "
            "稅額, 本期新增, 折讓款, 應收合計, 本期未收, 稅金計算) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))),
        line_(save.prepare(QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 稅金, "
                                          "發票號碼, 明細備註, 來源單號, 來源項次) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?)"))),
        stampNote_(save.prepare(QStringLiteral("UPDATE %1.出貨單 SET 對帳單號 = ? WHERE 編號 = ? AND 對帳單號 = '未入帳'").arg(trade))),
        stampReturn_(save.prepare(QStringLiteral("UPDATE %1.銷退單 SET 對帳單號 = ? WHERE 編號 = ? AND 對帳單號 = '未入帳'").arg(trade))) {}

  void renew(const Party& p, const QString& company) {
    const QString number = QStringLiteral("1130301-") + p.code;
    // The statements of the month, each with its invoiced lines, whose invoices the lines that come back keep.
    QStringList found;
    std::vector<std::pair<QString, int>> invoiced;
    run(existing_, {QStringLiteral("11303"), p.code}, [&] {
      if (found.isEmpty() || found.back() != existing_.text(0)) found << existing_.text(0);
      if (!existing_.isNull(2)) invoiced.emplace_back(existing_.text(5), int(existing_.int64(6)));
    });
    benchmark::DoNotOptimize(invoiced);
    for (const QString& old : found) {
      const QString source = QStringLiteral("應收對帳單:") + old;
      run(reviewed_, {source, company}, [] {});
      run(voucherLines_, {source, company}, [] {});
      run(vouchers_, {source, company}, [] {});
      run(releaseNotes_, {old}, [] {});
      run(releaseReturns_, {old}, [] {});
      run(dropLines_, {old}, [] {});
      run(dropHeader_, {old}, [] {});
    }
    double carry = 0;
    run(carry_, {p.code, QStringLiteral("11303")}, [&] { carry = carry_.real(0); });
    int item = 0, increase = 0, decrease = 0;
    double added = 0, tax = 0, lessened = 0;
    struct Stamp {
      db::Statement* st;
      QString number;
    };
    std::vector<Stamp> stamps;
    for (const bool isReturn : {false, true}) {
      db::Statement& st = isReturn ? returns_ : notes_;
      QString document;
      run(st, {qint64(kStart), qint64(kEnd), p.code}, [&] {
        const QString doc = st.text(0);
        const bool first = doc != document;
        if (first) {
          document = doc;
          ++(isReturn ? decrease : increase);
          tax += isReturn ? -st.real(3) : st.real(3);
          stamps.push_back({isReturn ? &stampReturn_ : &stampNote_, doc});
        }
        if (st.isNull(6)) return;
        const double subtotal = isReturn ? -st.real(12) : st.real(12);
        (isReturn ? lessened : added) += subtotal;
        const QString source = (isReturn ? QStringLiteral("退") : QStringLiteral("銷")) + doc;
        bind(line_, {number, ++item, first ? QVariant(st.int64(1)) : QVariant(0), first ? QVariant(source) : QVariant(),
                     QString(st.text(7) + QChar(0x3000) + st.text(8)), isReturn ? -st.real(9) : st.real(9), st.value(10),
                     st.value(11), subtotal, first ? st.real(3) : 0.0, QVariant(), QVariant(), source, st.int64(17)});
        line_.run();
      });
    }
    bind(header_, {number, p.code, p.name, qint64(kStart), qint64(kEnd), carry, added, increase, -lessened, decrease,
                   tax, added + lessened + tax, 0.0, carry + added + lessened + tax, carry + added + lessened + tax, 1});
    header_.run();
    for (const Stamp& s : stamps) {
      bind(*s.st, {number, s.number});
      s.st->run();
    }
  }

 private:
  static QString source(const QString& trade, const QString& table) {
    return QStringLiteral("SELECT h.編號, h.日期, h.合計, h.稅金, h.總計, coalesce(h.折扣款, 0) + coalesce(h.折讓額, 0), "
                          "d.rowid, d.品號, d.品名, d.數量, d.單位, d.單價, d.小計, d.明細備註, 0, coalesce(h.折扣款, 0), "
                          "coalesce(h.折讓額, 0), d.項次 FROM %1.%2 h LEFT JOIN "
                          "%1.%2明細 d ON d.編號 = h.編號 WHERE h.日期 BETWEEN ? AND ? AND h.對帳單號 = '未入帳' AND "
                          "h.廠商編號 = ? ORDER BY h.日期, h.編號, d.項次")
        .arg(trade, table);
  }
  static void bind(db::Statement& st, const std::vector<QVariant>& values) {
    st.reset();
    for (size_t i = 0; i < values.size(); ++i) st.bind(int(i) + 1, values[i]);
  }
  template <class Row>
  static void run(db::Statement& st, const std::vector<QVariant>& values, Row row) {
    bind(st, values);
    while (st.step()) row();
    st.reset();
  }

  db::Statement existing_, reviewed_, voucherLines_, vouchers_, releaseNotes_, releaseReturns_, dropLines_, dropHeader_,
      carry_, notes_, returns_, header_, line_, stampNote_, stampReturn_;
};

// The same reads and writes in plain SQL, in batches of 100 customers: the check of each customer's statements
// against the registers' edit locks, then the renewal.
void runPlainSql(benchmark::State& state) {
  fillMonthOnce();
  Session& s = folder->current();
  const std::vector<RunParty> parties = partiesUpTo(int(state.range(0)));
  const std::vector<db::SaveTransaction::Attachment> files{{aliasOf(*s.gConnTrade), s.gConnTrade->path()},
                                                           {aliasOf(*s.gConnAcct), s.gConnAcct->path()}};
  for (auto _ : state) {
    state.PauseTiming();
    addVouchers();
    state.ResumeTiming();
    bench::PeakScope peak(state);
    int made = 0;
    for (size_t first = 0; first < parties.size(); first += 100) {
      const size_t last = std::min(parties.size(), first + 100);
      {
        db::Statement numbers = s.gConnStmt->prepare(
            QStringLiteral("SELECT 編號 FROM 應收對帳單 WHERE substr(編號, 1, 5) = ? AND substr(編號, 9) = ?"));
        db::Statement lock = s.gConnOther->prepare(QStringLiteral("SELECT FCmp FROM LgFun WHERE FunNu = 72 AND SNum = ?"));
        for (size_t i = first; i < last; ++i) {
          numbers.reset();
          numbers.bind(1, QStringLiteral("11303"));
          numbers.bind(2, parties[i].party.code);
          while (numbers.step()) {
            lock.reset();
            lock.bind(1, numbers.text(0));
            if (lock.step()) state.SkipWithError("locked");
          }
        }
      }
      db::inTransaction(*s.gConnStmt, files, [&](db::SaveTransaction& save) {
        PlainRenewal renewal(save, files[0].alias, files[1].alias);
        for (size_t i = first; i < last; ++i) {
          renewal.renew(parties[i].party, s.gCompanyNo);
          ++made;
        }
      });
    }
    state.counters["statements"] = made;
  }
}
BENCHMARK(runPlainSql)->Arg(500)->Arg(kCustomers)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr qint32 kAprilStart = 20240401;
constexpr qint32 kAprilEnd = 20240430;
constexpr int kOlderLinesPerNote = 10;  // nine goods lines and the tax line

// One customer of `lines` delivery lines in April: notes of nine goods lines and a tax line each, all different.
Party fillOlderCustomer(int lines) {
  Session& s = folder->current();
  const Party party{QStringLiteral("L%1").arg(lines, 6, 10, QLatin1Char('0')), QStringLiteral("舊客戶%1").arg(lines)};
  s.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES (?, ?)"), {party.code, party.name});
  db::inTransaction(*s.gConnTrade, [&](db::SaveTransaction& save) {
    db::Statement note = save.prepare(QStringLiteral(
        "INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
        "VALUES (?, ?, ?, ?, 0, ?, 0, 0, '未入帳')"));
    db::Statement line = save.prepare(QStringLiteral(
        "INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) VALUES (?, ?, ?, ?, 1, 'PCS', ?, ?)"));
    for (int n = 0; n < lines / kOlderLinesPerNote; ++n) {
      const QString number = party.code + QStringLiteral("-%1").arg(n, 5, 10, QLatin1Char('0'));
      double net = 0;
      for (int l = 1; l <= kOlderLinesPerNote; ++l) {
        const bool tax = l == kOlderLinesPerNote;
        const double subtotal = tax ? std::round(net * 0.05) : 10.0 * l + n % 100;
        if (!tax) net += subtotal;
        line.bind(1, number);
        line.bind(2, l);
        line.bind(3, tax ? QStringLiteral("SalesTax") : QStringLiteral("P%1").arg(l, 3, 10, QLatin1Char('0')));
        line.bind(4, tax ? QStringLiteral("稅金") : QStringLiteral("螺絲"));
        line.bind(5, subtotal);
        line.bind(6, subtotal);
        line.run();
        line.reset();
      }
      note.bind(1, number);
      note.bind(2, party.code);
      note.bind(3, qint64(kAprilStart + n % 28));
      note.bind(4, net);
      note.bind(5, net + std::round(net * 0.05));
      note.run();
      note.reset();
    }
  });
  return party;
}

BuildOptions olderOptions() {
  BuildOptions options = runOptions();
  options.month = QStringLiteral("11304");
  options.taxSum = TaxSum::Lines;
  return options;
}

// The statement as the previous build left it: no line names its document line, and each is invoiced.
void rewindToOlderLayout(const QString& number) {
  folder->current().gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 來源單號 = NULL, 來源項次 = NULL, "
                                                      "發票號碼 = printf('AB%08d', 項次) WHERE 編號 = ?"),
                                       {number});
}

[[gnu::noinline]] RunReport renewOlderStatement(const BuildOptions& options, const std::vector<RunParty>& parties) {
  return RunStatements(options, parties, kAprilStart, kAprilEnd, [](const RunParty&, const BuildOutcome&) { return true; });
}

void renewOlderLayout(benchmark::State& state) {
  const Party party = fillOlderCustomer(int(state.range(0)));
  const BuildOptions options = olderOptions();
  const std::vector<RunParty> parties{{party, 0}};
  const RunReport first = RunStatements(options, parties, kAprilStart, kAprilEnd, {});
  if (!first.failure.isEmpty()) qFatal("%s", qPrintable(first.failure));
  const QString number = QStringLiteral("1130401-") + party.code;
  const QString kept = QStringLiteral("SELECT count(*) FROM 應收對帳單明細 WHERE 編號 = ? AND coalesce(發票號碼, '') <> ''");
  for (auto _ : state) {
    state.PauseTiming();
    rewindToOlderLayout(number);
    state.ResumeTiming();
    const RunReport report = renewOlderStatement(options, parties);
    if (!report.failure.isEmpty()) state.SkipWithError(report.failure.toStdString().c_str());
    state.PauseTiming();
    // Every line came back with its invoice.
    const int invoiced = folder->current().gConnStmt->scalar(kept, {number}).toInt();
    if (invoiced != state.range(0)) state.SkipWithError("an invoice was not kept");
    state.ResumeTiming();
  }
  state.counters["lines"] = double(state.range(0));
}
BENCHMARK(renewOlderLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
