/*
 * Seeds the master database for the product tests and turns a product's stored rows back into
 * text. The constructor adds supplier F1 and addComponent adds component products; the component
 * line that fillFullProduct types gets its name and cost from C1 if addComponent has stored it
 * first. fillFullProduct changes just the form in memory, so a test has to save the form before
 * productTables can find its rows.
 */
#include "tests/ganu/master/product/ProductFixture.h"

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/master/product/ProductForm.h"
#include "tests/support/RowTexts.h"

namespace ganu::product {

ProductTest::ProductTest() {
  master().execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱, 簡稱) VALUES ('F1', '甲廠', '甲')"));
}

void ProductTest::addComponent(const QString& code, double totalCost) {
  master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 合計成本) VALUES (?, ?, 8, ?)"),
                   {code, QString(code + QStringLiteral("名")), totalCost});
}

// The order here is the order of the blocks in the text of productTables, so the expected texts of
// the tests depend on it.
QStringList ProductTest::productTableNames() {
  return {QStringLiteral("產品"),     QStringLiteral("產品組成件"), QStringLiteral("產品之廠商"),
          QStringLiteral("產品加工流程"), QStringLiteral("產品詳規"),   QStringLiteral("產品規格"),
          QStringLiteral("產品單位")};
}

QString ProductTest::productTables(const QString& code) const {
  QStringList out;
  for (const QString& table : productTableNames()) {
    // The table name is joined in because a placeholder cannot stand for one; the code is bound.
    // Ordering by rowid gives rows in a steady order, so two texts can be compared. A table
    // without rows for the code adds no line.
    const QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 編號 = ? ORDER BY rowid");
    for (const QString& row : ganu::test::rowTexts(master(), sql, {code})) out << table + QLatin1Char('|') + row;
  }
  return out.join(QLatin1Char('\n'));
}

void ProductTest::fillFullProduct(ProductForm& form, const QString& code) {
  const char* const texts[][2] = {
      {"名稱", "齒輪箱"},  {"庫存", "12"},      {"不堪品量", ""},     {"安全存量", "3"},    {"條碼編號", "BC"},
      {"使用刀具", "刀"},  {"圖號", "D-1"},     {"圖檔", "pic.gif"},  {"備註", "備"},       {"成本", "100"},
      {"加工成本", "20"},  {"委外成本", "5"},   {"合計成本", "125"},  {"售價", "300"},      {"建議售價", "350"},
      {"成本量", "1"},     {"成本價", "2"},     {"加工薪資", "3"},    {"劣品扣薪", "4"},    {"加工時間", "2小時"},
      {"機密備註", "密"},  {"委工廠編號", "F1"}, {"委工廠名稱", "甲廠"}, {"規格", "M8"},      {"繪圖檔", "a.dwg"},
      {"外語名稱", "Gear box"}, {"物料別", "料"}, {"製令別", "令"},   {"包裝別", "包"},     {"包裝數", "10"},
      {"單位", "個"},      {"類別", "成品"},    {"計價幣別", "NT$"},  {"計量方式", "0"},    {"外購", "1"},
      {"自製", "0"},       {"委外加工", "1"},   {"暫停使用", "0"},    {"固定組成", "1"},    {"圖類", "舊圖"}};
  form.record.setText(QStringLiteral("編號"), code);
  for (const auto& t : texts) form.record.setText(QString::fromUtf8(t[0]), QString::fromUtf8(t[1]));
  form.record.setText(QStringLiteral("建檔日期"), LongToDateStr(20240115));
  // Must be set before the variant line is typed, which takes its cost 125 and price 300 from the
  // record through it. It refers to the form, so the form has to outlive it.
  form.grids.productField = [&form](const QString& column) { return form.record.text(column); };

  ProductGrids& g = form.grids;
  // The after-edit rule runs for each cell, so column 1 comes first on every line: it starts the
  // line and fills in what its code gives.
  const auto type = [&g](GridId id, int row, int col, const char* text) {
    g.grid(id).setText(row, col, QString::fromUtf8(text));
    g.afterEdit(id, row, col);
  };
  type(GridId::Bom, 1, 1, "C1");
  type(GridId::Bom, 1, 3, "2");
  type(GridId::Suppliers, 1, 1, "F1");
  type(GridId::Suppliers, 1, 3, "委外加工");
  type(GridId::Suppliers, 1, 4, "10");
  type(GridId::Suppliers, 1, 5, "7.5");
  type(GridId::Routing, 1, 1, "車削");
  type(GridId::Routing, 1, 2, "1");
  type(GridId::Routing, 1, 3, "30");
  type(GridId::Routing, 1, 4, "4");
  type(GridId::Routing, 1, 5, "自製");
  type(GridId::Routing, 1, 6, "甲廠");
  type(GridId::Routing, 1, 7, "粗車");
  type(GridId::Details, 1, 1, "鋼製");
  type(GridId::Details, 1, 2, "Steel");
  type(GridId::Variants, 1, 1, "藍色");
  type(GridId::Variants, 1, 2, "6");

  // Just the first of the unit slots is filled; the others are stored with empty names and zero
  // figures.
  form.units.units[0] = QStringLiteral("箱");
  form.units.quantities[0] = QStringLiteral("12");
  form.units.prices[0] = QStringLiteral("3600");
  form.units.alias = QStringLiteral("GB");
}

}  // namespace ganu::product
