// The product picker's list over 50,000 products, filtered by a typed name text that every product holds (the
// largest list a keystroke can bring): the picker's own fill (its statement with bound patterns on the master
// connection, the formatted numbers, the blue names of products with variants and the ticks, into its nine-column
// list with drawing suspended) against the same query run directly with sqlite3 and its rows written as they come
// into a plain grid of the same shape with drawing suspended. Both sides are checked to list all 50,000 products.
#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <cstdio>
#include <memory>

#include "ganu/master/picker/ProductList.h"
#include "platform/db/SaveTransaction.h"
#include "tests/support/DataFolderFixture.h"

namespace {

using namespace ganu;

constexpr int kProducts = 50000;
const QString kTyped = QStringLiteral("品");

class Folder : public test::DataFolderTest {
 public:
  Folder() {
    openDatabases();
    session.gQtyFmt = QStringLiteral("0.00");
    session.gPriceFmt = QStringLiteral("#,##0.00");
    session.gPrtNoLabel = QStringLiteral("產品編號");
    session.gPrtNaLabel = QStringLiteral("產品名稱");
  }
  void TestBody() override {}
  Session& current() { return session; }
};
Folder* folder = nullptr;

void addProducts(db::Connection& master) {
  db::inTransaction(master, [&master](db::SaveTransaction&) {
    db::Statement insert = master.prepare(
        QStringLiteral("INSERT INTO 產品 (編號, 名稱, 類別, 庫存, 單位, 售價, 合計成本, 規格品) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < kProducts; ++i) {
      insert.bind(1, QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')));
      insert.bind(2, QStringLiteral("產品%1 不鏽鋼螺絲").arg(i));
      insert.bind(3, QStringLiteral("成品"));
      insert.bind(4, double(i % 500));
      insert.bind(5, QStringLiteral("個"));
      insert.bind(6, 10.5 + i % 97);
      insert.bind(7, 6.25 + i % 31);
      insert.bind(8, i % 10 == 0 ? 1 : 0);
      insert.run();
    }
  });
}

picker::ProductListQuery typedQuery() {
  picker::ProductListQuery query;
  query.quickSearch = true;
  query.nameText = kTyped;
  return query;
}

void BM_PickerFill(benchmark::State& state) {
  grid::FlexGrid list;
  const picker::ProductListQuery query = typedQuery();
  for (auto _ : state) {
    const int count = picker::fillProductList(list, query);
    if (count != kProducts) state.SkipWithError("the picker listed another number of products");
  }
  state.counters["rows"] = double(list.Rows() - 1);
}
BENCHMARK(BM_PickerFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same statement and patterns through sqlite3 itself; each row's eight columns go into the grid as the
// database gives their text.
void BM_RawQueryAndPlainFill(benchmark::State& state) {
  db::Params params;
  const QString sql = picker::productListSql(typedQuery(), params);
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(folder->current().gConnMaster->path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                      nullptr) != SQLITE_OK) {
    state.SkipWithError("the master file could not be opened");
    return;
  }
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
  std::vector<QByteArray> patterns;
  for (const QVariant& p : params) patterns.push_back(p.toString().toUtf8());
  grid::FlexGrid list;
  list.setCols(picker::kListColumns);
  for (auto _ : state) {
    sqlite3_reset(statement);
    for (size_t i = 0; i < patterns.size(); ++i)
      sqlite3_bind_text(statement, int(i) + 1, patterns[i].constData(), int(patterns[i].size()), SQLITE_STATIC);
    list.Clear();
    list.setRows(1);
    list.setRedraw(false);
    int row = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      list.setRows(++row + 1);
      for (int c = 0; c < 8; ++c) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        list.setTextMatrix(row, c + 1, QString::fromUtf8(text, sqlite3_column_bytes(statement, c)));
      }
    }
    list.setRedraw(true);
    if (row != kProducts) state.SkipWithError("the query listed another number of products");
  }
  state.counters["rows"] = double(list.Rows() - 1);
  sqlite3_finalize(statement);
  sqlite3_close(db);
}
BENCHMARK(BM_RawQueryAndPlainFill)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto f = std::make_unique<Folder>();
  folder = f.get();
  addProducts(*folder->current().gConnMaster);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
