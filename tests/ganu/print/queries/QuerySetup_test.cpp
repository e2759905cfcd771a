// The set-up of the query dialogs apart from their windows: default columns, shown columns, month arrows,
// totals and stored widths.
#include <gtest/gtest.h>

#include "ganu/core/RuntimeError.h"
#include "ganu/print/queries/QuerySetup.h"
#include "tests/support/SessionFixture.h"

namespace ganu::queries {
namespace {

QueryContext orders() {
  ColumnCatalog catalog;
  catalog.addTable(QStringLiteral("訂貨單"), {{"編號", "TEXT"}, {"日期", "INTEGER"}, {"備註", "TEXT"}});
  catalog.addTable(QStringLiteral("訂貨單明細"),
                   {{"編號", "TEXT"}, {"品號", "TEXT"}, {"數量", "REAL"}, {"已交量", "REAL"}, {"等級", "TINYINT"}});
  return QueryContext(Variant::Document, QStringLiteral("訂貨單"), catalog);
}

db::Recordset rows(QStringList columns, std::vector<std::vector<QVariant>> values) {
  return db::Recordset(std::move(columns), std::move(values));
}

TEST(QuerySetupTest, DocumentDefaultsQualifyTheNumberAndPutOutstandingAfterDelivered) {
  const QueryContext context = orders();
  const QStringList all = defaultColumns(*findDocumentKind(QStringLiteral("訂貨單")), context.catalog());
  EXPECT_EQ(all, QStringList({"訂貨單.編號", "日期", "備註", "品號", "數量", "已交量", "未交量", "等級"}));
  // The shown list names one the field list lacks: ignored; a field-list name not shown is not offered.
  EXPECT_EQ(shownColumns(context, all, QStringLiteral("訂貨單.編號,品號,數量"), QStringLiteral("數量,備註,訂貨單.編號"), {}),
            QStringList({"訂貨單.編號", "數量"}));
  // Nothing left of a stored list: every default column.
  EXPECT_EQ(shownColumns(context, all, QStringLiteral("甲,乙"), QStringLiteral("甲,乙"), {}), all);
  // Lists with no name in common are refused, not replaced.
  EXPECT_THROW(shownColumns(context, all, QStringLiteral("品號,數量"), QStringLiteral("備註,日期"), {}), RuntimeError);
  EXPECT_EQ(operatorsFor(context, QStringLiteral("等級")).size(), 6);  // a byte column offers numbers here
  EXPECT_EQ(operatorsFor(context, QStringLiteral("訂貨單.編號")).first(), QStringLiteral("*"));
}

TEST(QuerySetupTest, MonthArrowsCarryTheYear) {
  const struct {
    const char* from;
    int step;
    const char* to;
  } cases[] = {{"113/12", 1, "114/01"}, {"114/01", -1, "113/12"}, {"100/01", -1, "099/12"},
               {"114/13", 1, "114/13"}, {"   /  ", 1, "   /  "}};
  for (const auto& c : cases)
    EXPECT_EQ(stepMonth(QString::fromUtf8(c.from), c.step), QString::fromUtf8(c.to)) << c.from;
  QueryKind statements = *findDocumentKind(QStringLiteral("應收對帳單"));
  EXPECT_EQ(defaultPeriod(statements, QDate(2025, 12, 3)).first, QStringLiteral("114/12"));
}

TEST(QuerySetupTest, DocumentTotalsCountTheRightmostColumnAndKeepWhatIsAbsent) {
  // 小計 left of 數量: the average is still 小計 / 數量 of the search; a zero quantity gives no average.
  const db::Recordset result =
      rows({"小計", "品號", "數量"}, {{30.0, "P1", 2.0}, {10.0, "SalesTax", 1.0}, {60.0, "P2", 4.0}});
  Totals t = documentTotals(result, true, QStringLiteral("0.0"));
  EXPECT_EQ(t.quantity, QStringLiteral("6"));
  EXPECT_EQ(t.subtotal, QStringLiteral("90"));
  EXPECT_FALSE(t.unitPrice);
  EXPECT_EQ(t.average, QStringLiteral("15.0"));
  t = documentTotals(rows({"數量", "小計"}, {{0.0, 5.0}}), false, QStringLiteral("0"));
  EXPECT_FALSE(t.average);
  // Products without 庫存: every total 0.
  t = productTotals(rows({"售價"}, {{5.0}}), QStringLiteral("0"), QStringLiteral("0"));
  EXPECT_EQ(t.stock, QStringLiteral("庫存合計：0"));
  EXPECT_EQ(t.price, QStringLiteral("總售價：0"));
  EXPECT_EQ(masterTotals(rows({"金額", "金額"}, {{1.0, 1000.0}}), QStringLiteral("0")).amount, QStringLiteral("1,000"));
}

TEST(QuerySetupTest, StoredWidthsStartingWithZeroChangeNothing) {
  EXPECT_EQ(storedWidths(QStringLiteral("1200,800,")), std::vector<int>({1200, 800}));
  EXPECT_TRUE(storedWidths(QStringLiteral("0,800,")).empty());
  EXPECT_TRUE(storedWidths(QString()).empty());
  EXPECT_EQ(widthsText({1200, 800}), QStringLiteral("1200,800,"));
}

}  // namespace
}  // namespace ganu::queries
