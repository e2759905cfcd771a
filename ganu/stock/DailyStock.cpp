/*
 * Builds one day's stock movement list and reads it back for display. BuildDailyStock merges the
 * day's snapshot with the sums of four document kinds in memory, product by product, and only then
 * replaces the rows of the work table in a single run. ReadDailyStock takes what the table holds
 * and adds product names from the master connection. The table stores no day, so the build for the
 * wanted day has to come first. Both report through the same progress callback, but only the build
 * can be stopped by it.
 */
#include "ganu/stock/DailyStock.h"

#include <cmath>

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/text/CodeKey.h"

namespace ganu::stock {

namespace {

// The document kinds the report counts, in their order, with the work column each fills.
struct Kind {
  const char* header;
  const char* column;
};
// The order matters: index i here is also the index into Work::moved and the offset of the
// movement value in the insert.
constexpr Kind kKinds[4] = {{"進貨單", "進貨量"}, {"進退單", "進退量"}, {"出貨單", "出貨量"}, {"銷退單", "銷退量"}};

// One product's figures while they are gathered. A product missing from the snapshot keeps the
// opening of 0.
struct Work {
  QString code;
  double opening = 0;
  double moved[4] = {0, 0, 0, 0};
  bool traded = false;
};

// Maps part of whole onto a band of percentages: 2000 of 8000 rows with from 50 and band 40 gives
// 60. A whole of 0 gives the end of the band instead of dividing by 0.
int percentOf(double part, double whole, int from, int band) {
  return from + int(std::nearbyint(whole > 0 ? part / whole * band : band));
}

// An empty callback means nobody is watching, so the work goes on.
bool tell(const Progress& progress, int percent) { return !progress || progress(percent); }


constexpr int kStepRows = 2000;  // rows between two progress reports

// The user stopped the writing: the run rolls back.
struct BuildStopped {};

}  // namespace

std::vector<qint32> SnapshotDays() {
  std::vector<qint32> days;
  db::Statement st = openConnection(&Session::gConnSubTrade).prepare(QStringLiteral("SELECT 編號 FROM 初庫單 GROUP BY 編號"));
  while (st.step()) days.push_back(qint32(st.int64(0)));
  return days;
}

BuildOutcome BuildDailyStock(qint32 day, const Progress& progress) {
  if (!tell(progress, 0)) return BuildOutcome::Stopped;
  std::vector<Work> rows;
  text::CodeMap<size_t> index;
  bool recorded = false;  // the day has a snapshot, perhaps only the empty-code row of a day without products
  {
    db::Statement st = openConnection(&Session::gConnSubTrade)
                           .prepare(QStringLiteral("SELECT DISTINCT 品號, 庫存 FROM 初庫單 WHERE 編號 = ? ORDER BY 品號"));
    st.bind(1, qint64(day));
    while (st.step()) {
      recorded = true;
      if (st.text(0).isEmpty()) continue;
      Work w;
      w.code = st.text(0);
      w.opening = st.isNull(1) ? 0 : st.real(1);
      index.emplace(w.code, rows.size());
      rows.push_back(std::move(w));
    }
  }
  if (!recorded) return BuildOutcome::NoSnapshot;
  // Leaves room for a quarter more rows, for products that moved but are not in the snapshot.
  rows.reserve(rows.size() + rows.size() / 4);
  if (!tell(progress, 10)) return BuildOutcome::Stopped;
  db::Connection& trade = openConnection(&Session::gConnTrade);
  for (int i = 0; i < 4; ++i) {
    const QString header = QString::fromUtf8(kKinds[i].header);
    // Grouping gives one sum per product and kind. Documents whose 狀況 is 0 or Null are left out.
    db::Statement st = trade.prepare(QStringLiteral("SELECT L.品號, SUM(L.數量) FROM ") + header + QStringLiteral("明細 L JOIN ") +
                                     header + QStringLiteral(" H ON H.編號 = L.編號 WHERE H.日期 = ? AND H.狀況 <> 0 GROUP BY L.品號"));
    st.bind(1, qint64(day));
    while (st.step()) {
      QString code = st.text(0);
      auto found = index.find(code);
      if (found == index.end()) {
        // The position is taken before the row is appended, so rows.size() is the index the new
        // row will get.
        found = index.emplace(code, rows.size()).first;
        Work w;
        w.code = std::move(code);
        rows.push_back(std::move(w));
      }
      const size_t at = found->second;
      // Adds rather than assigns, so nothing is lost if two groups of the query meet in one map
      // entry.
      rows[at].moved[i] += st.isNull(1) ? 0 : st.real(1);
      // Set by the presence of a line, not by its quantity, so a product whose movements cancel
      // out to 0 still counts as moved.
      rows[at].traded = true;
    }
    if (!tell(progress, 10 + (i + 1) * 10)) return BuildOutcome::Stopped;
  }
  if (!tell(progress, 50)) return BuildOutcome::Stopped;
  // Only the stop signal is caught here; other errors pass on to the caller.
  try {
  inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnTemp, QStringLiteral("庫存日報"));
    // Deleting inside the run lets a stop or an error bring the earlier rows back.
    run.execute(QStringLiteral("DELETE FROM ") + table);
    // One statement for every row, its values in the order it names their columns: the code, the opening stock,
    // each kind's movement in the column kKinds gives it, the trading mark.
    enum Value { kCodeValue = 1, kOpeningValue, kFirstMovement, kTradedValue = kFirstMovement + 4 };
    QString columns = QStringLiteral("編號, 期初庫存");
    for (const Kind& kind : kKinds) columns += QStringLiteral(", ") + QString::fromUtf8(kind.column);
    columns += QStringLiteral(", 交易");
    db::Statement insert = run.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns +
                                       QStringLiteral(") VALUES (?,?,?,?,?,?,?)"));
    const double n = double(rows.size());
    for (size_t k = 0; k < rows.size(); ++k) {
      const Work& w = rows[k];
      insert.bind(kCodeValue, w.code);
      insert.bind(kOpeningValue, w.opening);
      for (int i = 0; i < 4; ++i) insert.bind(kFirstMovement + i, w.moved[i]);
      insert.bind(kTradedValue, w.traded ? 1 : 0);
      insert.run();
      // With 5000 rows this reports 66 after row 2000 and 82 after row 4000.
      if ((k + 1) % kStepRows == 0 && !tell(progress, percentOf(double(k + 1), n, 50, 40)))
        throw BuildStopped();
    }
  });
  } catch (const BuildStopped&) {
    return BuildOutcome::Stopped;
  }
  // The answer is ignored, because the rows are already written and there is nothing left to stop.
  tell(progress, 90);
  return BuildOutcome::Done;
}

std::vector<DailyStockRow> ReadDailyStock(bool everyProduct, const Progress& progress) {
  // The names come through another connection than the work table, so they are matched here in
  // memory and not by a join.
  text::CodeMap<QString> names;
  {
    db::Statement st = openConnection(&Session::gConnMaster).prepare(QStringLiteral("SELECT 編號, 名稱 FROM 產品"));
    while (st.step()) names.emplace(st.text(0), st.text(1));
  }
  std::vector<DailyStockRow> rows;
  db::Statement st = openConnection(&Session::gConnTemp)
                         .prepare(QStringLiteral("SELECT 編號, 期初庫存, 進貨量, 進退量, 出貨量, 銷退量 FROM 庫存日報") +
                                  (everyProduct ? QString() : QStringLiteral(" WHERE 交易 = 1")) + QStringLiteral(" ORDER BY 編號"));
  while (st.step()) {
    DailyStockRow r;
    r.code = st.text(0);
    if (const auto found = names.find(r.code); found != names.end()) r.name = found->second;
    r.opening = st.real(1);
    r.received = st.real(2);
    r.returnedOut = st.real(3);
    r.delivered = st.real(4);
    r.returnedIn = st.real(5);
    rows.push_back(std::move(r));
  }
  tell(progress, 100);
  return rows;
}

}  // namespace ganu::stock
