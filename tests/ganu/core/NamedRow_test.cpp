// Rows written by column name land in their columns whatever order the names come in, inside the caller's run.
#include "ganu/core/NamedRow.h"

#include "ganu/core/SaveRun.h"
#include "tests/ganu/core/StockFixture.h"

namespace ganu {
namespace {

class NamedRowTest : public test::StockTest {};

TEST_F(NamedRowTest, EachValueLandsInTheColumnItNamesAndTheRunDecidesWhetherItStays) {
  const auto write = [](SaveRun& run) {
    insertRow(run, run.table(&Session::gConnMaster, QStringLiteral("產品")),
              {{QStringLiteral("庫存"), 7}, {QStringLiteral("名稱"), QStringLiteral("螺絲'帽")}, {QStringLiteral("編號"), QStringLiteral("A")}});
  };
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, write);
  const db::Recordset rows = session.gConnMaster->query(QStringLiteral("SELECT 編號, 名稱, 庫存 FROM 產品"));
  ASSERT_EQ(rows.rowCount(), 1);
  EXPECT_EQ(rows.value(0, 0).toString(), "A");
  EXPECT_EQ(rows.value(0, 1).toString(), "螺絲'帽");
  EXPECT_EQ(rows.value(0, 2).toDouble(), 7);

  // A failure later in the run takes the row back with everything else.
  EXPECT_ANY_THROW(inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    insertRow(run, run.table(&Session::gConnMaster, QStringLiteral("產品")), {{QStringLiteral("編號"), QStringLiteral("B")}});
    insertRow(run, run.table(&Session::gConnMaster, QStringLiteral("產品")), {});
  }));
  EXPECT_EQ(session.gConnMaster->scalar(QStringLiteral("SELECT COUNT(*) FROM 產品")).toInt(), 1);
}

TEST_F(NamedRowTest, RowsOfTheSameColumnsAreWrittenInOrderAndARowOfOtherColumnsIsRefused) {
  const auto row = [](const char* code, double stock) {
    return NamedValues{{QStringLiteral("編號"), QString::fromUtf8(code)}, {QStringLiteral("庫存"), stock}};
  };
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    insertRows(run, run.table(&Session::gConnMaster, QStringLiteral("產品")), {row("A", 1), row("B", 2)});
    insertRows(run, run.table(&Session::gConnMaster, QStringLiteral("產品")), {});
  });
  const auto stored = [&] {
    QStringList out;
    const db::Recordset rows = session.gConnMaster->query(QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY rowid"));
    for (const auto& r : rows.rows())
      out << r[0].toString() + QLatin1Char('=') + r[1].toString();
    return out.join(u' ');
  };
  EXPECT_EQ(stored(), "A=1 B=2");

  // Columns swapped in a later row would put its values into each other's columns: the run fails whole.
  const NamedValues swapped{{QStringLiteral("庫存"), 3}, {QStringLiteral("編號"), QStringLiteral("C")}};
  EXPECT_ANY_THROW(inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    insertRows(run, run.table(&Session::gConnMaster, QStringLiteral("產品")), {row("D", 4), swapped});
  }));
  EXPECT_EQ(stored(), "A=1 B=2");
}

TEST_F(NamedRowTest, TheRowInserterWritesEachRowAsItComesByTheNamesTheFirstRowGave) {
  const auto count = [&] { return session.gConnMaster->scalar(QStringLiteral("SELECT COUNT(*) FROM 產品")).toInt(); };
  inSaveRun(&Session::gConnTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnMaster, QStringLiteral("產品"));
    RowInserter insert(run, table);
    insert.insert({{QStringLiteral("編號"), QStringLiteral("A")}, {QStringLiteral("庫存"), 1}});
    // Written at once, as the run sees it.
    EXPECT_EQ(run.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(), 1);
    // The same names built at run time rather than from the literal are the same columns.
    const NamedValues built{{QString::fromUtf8("編號"), QStringLiteral("B")}, {QString::fromUtf8("庫存"), 2.5}};
    insert.insert(built);
  });
  EXPECT_EQ(session.gConnMaster->query(QStringLiteral("SELECT 編號, 庫存 FROM 產品 ORDER BY rowid")).value(1, 1).toDouble(),
            2.5);

  // Refused before it is written: a row without a value as the first, a row of fewer columns, a name of the same
  // length that is another column.
  const std::vector<std::pair<const char*, std::vector<NamedValues>>> refused = {
      {"empty first row", {{}}},
      {"fewer columns", {{{QStringLiteral("編號"), QStringLiteral("C")}, {QStringLiteral("庫存"), 3}},
                         {{QStringLiteral("編號"), QStringLiteral("D")}}}},
      {"other column", {{{QStringLiteral("編號"), QStringLiteral("C")}, {QStringLiteral("庫存"), 3}},
                        {{QStringLiteral("編號"), QStringLiteral("D")}, {QStringLiteral("名稱"), 4}}}},
  };
  for (const auto& [name, rows] : refused) {
    SCOPED_TRACE(name);
    EXPECT_THROW(inSaveRun(&Session::gConnTrade, {&Session::gConnMaster},
                           [&](SaveRun& run) {
                             RowInserter insert(run, run.table(&Session::gConnMaster, QStringLiteral("產品")));
                             for (const NamedValues& row : rows) insert.insert(row);
                           }),
                 RuntimeError);
    EXPECT_EQ(count(), 2);
  }
}

}  // namespace
}  // namespace ganu
