/*
 * Turns a stored customer order into manufacturing orders, one for each order line that has a
 * product code. ConvertOrderToWorkOrders does the whole job in one save run: it reads the order,
 * deletes its earlier manufacturing orders, inserts the new ones and marks the order lines, then
 * explodes the products and writes the detail lines. The position in the list of order lines ties
 * the steps together: line i, number i and root row i must belong to each other, so none of these
 * lists may be sorted or filtered on its own.
 */
#include "ganu/sales/orders/WorkOrders.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu::orders {

namespace {

// The full-width space, as wide as one Chinese character; it separates code from name and indents
// the tree in itemText.
const QChar kWideSpace(0x3000);

// A stored order line as the conversion reads it.
struct OrderLine {
  // The stored 項次, not the position in the list: lines without a code are skipped on reading, so
  // the two can differ. The mark is written back by this number.
  int lineNo = 0;
  QString code;
  QString name;
  double quantity = 0;
  QString unit;
};

// The order's fields that are copied unchanged into each of its manufacturing orders.
struct OrderHeader {
  qint32 date = 0;
  QString maker;
  QString department;
};

// Throws when the order has been deleted in the meantime; the call comes before the first delete
// or insert of the conversion.
OrderHeader readHeader(SaveRun& run, const QString& orderNo) {
  const db::Recordset rows = run.query(QStringLiteral("SELECT 日期, 製單員, 部門 FROM ") +
                                           run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單")) +
                                           QStringLiteral(" WHERE 編號 = ?"),
                                       {orderNo});
  if (rows.rowCount() == 0) throw RuntimeError(3021, QStringLiteral("訂貨單 ") + orderNo + QStringLiteral(" 已不存在"));
  return {qint32(rows.value(0, QStringLiteral("日期")).toLongLong()), rows.value(0, QStringLiteral("製單員")).toString(),
          rows.value(0, QStringLiteral("部門")).toString()};
}

std::vector<OrderLine> readLines(SaveRun& run, const QString& orderNo) {
  // Lines whose 品號 is NULL or empty, such as pure text lines, get no manufacturing order. The
  // rowid settles the order of lines that share a 項次, so the sequence stays the same from run to
  // run.
  const db::Recordset rows = run.query(QStringLiteral("SELECT 項次, 品號, 品名, 數量, 單位 FROM ") +
                                           run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細")) +
                                           QStringLiteral(" WHERE 編號 = ? AND IFNULL(品號, '') <> '' ORDER BY 項次, rowid"),
                                       {orderNo});
  std::vector<OrderLine> lines;
  for (int i = 0; i < rows.rowCount(); ++i)
    lines.push_back({int(rows.value(i, QStringLiteral("項次")).toLongLong()), rows.value(i, QStringLiteral("品號")).toString(),
                     rows.value(i, QStringLiteral("品名")).toString(), rows.value(i, QStringLiteral("數量")).toDouble(),
                     rows.value(i, QStringLiteral("單位")).toString()});
  return lines;
}

// Removes the earlier manufacturing orders of the order with their lines, after checking that they are the ones
// the caller locked.
void removeEarlier(SaveRun& run, const QString& orderNo, const QStringList& replacing) {
  // The check goes one way: every stored order must be in the caller's list, while a listed number
  // that is no longer stored does no harm. Numbers are compared without regard to case. With A1
  // listed and A1 and A2 stored, A2 raises ConvertedMeanwhile before anything is deleted.
  const QString orders = run.table(&Session::gConnProd, QStringLiteral("製令單"));
  const db::Recordset stored =
      run.query(QStringLiteral("SELECT 編號 FROM ") + orders + QStringLiteral(" WHERE 訂單編號 = ?"), {orderNo});
  QSet<QString> locked;
  for (const QString& n : replacing) locked.insert(n.toCaseFolded());
  for (int i = 0; i < stored.rowCount(); ++i)
    if (!locked.contains(stored.value(i, 0).toString().toCaseFolded())) throw ConvertedMeanwhile();
  // The detail lines go first, because they are found through the 製令單 rows that the next statement
  // deletes.
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnProd, QStringLiteral("製令單明細")) +
                  QStringLiteral(" WHERE 編號 IN (SELECT 編號 FROM ") + orders + QStringLiteral(" WHERE 訂單編號 = ?)"),
              {orderNo});
  run.execute(QStringLiteral("DELETE FROM ") + orders + QStringLiteral(" WHERE 訂單編號 = ?"), {orderNo});
}

// The root rows of the explosion: one per order line, with the product's class and sourcing text.
std::vector<AnalysisRow> rootRows(const std::vector<OrderLine>& lines) {
  // One prepared statement serves all lines, so it is reset before each new binding.
  db::Statement product = openConnection(&Session::gConnMaster)
                              .prepare(QStringLiteral("SELECT 類別, 外購, 自製, 委外加工 FROM 產品 WHERE 編號 = ?"));
  std::vector<AnalysisRow> roots;
  int j = 0;
  for (const OrderLine& line : lines) {
    AnalysisRow row;
    row.nu = ++j;
    row.code = line.code;
    row.name = line.name;
    // Both quantities start as the ordered quantity; writeLines later stores a4.
    row.a3 = line.quantity;
    row.a4 = line.quantity;
    // The path starts with "1" and the line's running number from 1. Components carry their root's
    // path at the front, which is how writeLines finds the rows of a product.
    row.path = QStringLiteral("1") + bom::pathNumber(j);
    row.level = 1;
    row.perParent = 1;
    row.unit = line.unit;
    product.reset();
    product.bind(1, line.code);
    // A code that is not in 產品 still gives a root row, with class and sourcing text left empty.
    if (product.step()) {
      row.productClass = product.text(0);
      row.orderText = bom::sourcingText(product.int64(1) != 0, product.int64(2) != 0, product.int64(3) != 0);
    }
    roots.push_back(std::move(row));
  }
  return roots;
}

// The route text of an item: "○" + each step of 產品加工流程.
QString routeText(db::Statement& route, const QString& code) {
  // Two steps named 車 and 銑 give "○車○銑"; an item without steps gives an empty text, and the caller
  // then falls back on the sourcing text.
  QString text;
  route.reset();
  route.bind(1, code);
  while (route.step()) text += QStringLiteral("○") + route.text(0);
  return text;
}

// The item text of a manufacturing-order line: code and name, below the product line with the tree corner.
QString itemText(const AnalysisRow& row) {
  // Level 1 gives the plain item, level 2 starts with "└ ", and level 3 has one wide space before
  // the corner: the indent is the level less 2.
  const QString item = row.code + kWideSpace + row.name;
  if (row.level <= 1) return item;
  return QString(row.level - 2, kWideSpace) + QStringLiteral("└ ") + item;
}

// Writes the lines of every manufacturing order from the explosion: the product line, then its components in
// tree order (their path codes sorted as text under the root's).
void writeLines(SaveRun& run, const std::vector<std::vector<AnalysisRow>>& levels, const QStringList& numbers) {
  db::Statement insert = run.prepare(QStringLiteral("INSERT INTO ") +
                                     run.table(&Session::gConnProd, QStringLiteral("製令單明細")) +
                                     QStringLiteral(" (編號, 項次, 品項, 數量, 單位, 製程別, 確認) VALUES (?, ?, ?, ?, ?, ?, 0)"));
  db::Statement route = openConnection(&Session::gConnMaster)
                            .prepare(QStringLiteral("SELECT 加工流程 FROM 產品加工流程 WHERE 編號 = ? ORDER BY 項次, rowid"));
  // Holds pointers into levels, which therefore must not change until the last line is written.
  std::vector<const AnalysisRow*> below;
  for (size_t l = 1; l < levels.size(); ++l)
    for (const AnalysisRow& row : levels[l]) below.push_back(&row);
  // Text order of the paths puts a component directly before its own parts. The stable sort leaves
  // rows with equal paths in the order they were collected.
  std::stable_sort(below.begin(), below.end(), [](const AnalysisRow* a, const AnalysisRow* b) { return a->path < b->path; });
  const auto write = [&](const QString& number, int lineNo, const AnalysisRow& row) {
    const QString route_ = routeText(route, row.code);
    insert.reset();
    insert.bind(1, number);
    insert.bind(2, lineNo);
    insert.bind(3, itemText(row));
    insert.bind(4, row.a4);
    insert.bind(5, row.unit);
    // The item's own process route takes precedence over the text for bought, made or
    // subcontracted goods.
    insert.bind(6, route_.isEmpty() ? row.orderText : route_);
    insert.run();
  };
  for (size_t i = 0; i < levels[0].size(); ++i) {
    const AnalysisRow& root = levels[0][i];
    const QString& number = numbers[int(i)];
    int lineNo = 1;
    write(number, lineNo, root);
    // Each root runs through all components and picks those whose path begins with its own. This
    // relies on no root's path being the beginning of another's.
    for (const AnalysisRow* row : below)
      if (row->path.startsWith(root.path)) write(number, ++lineNo, *row);
  }
}

}  // namespace

QString WorkOrderRun::message() const {
  // With the numbers A1 and A2 the text is "拋轉製令單A1，A2，完成！".
  QString text = QStringLiteral("拋轉製令單");
  for (const QString& n : numbers) text += n + QStringLiteral("，");
  return text + QStringLiteral("完成！");
}

// The text stored in 製程 of the order line, by which the line shows its manufacturing order.
QString workOrderLink(const QString& number) { return QStringLiteral("轉製令單") + number; }

// Reads outside any save run, so the answer can be out of date by the time of the conversion;
// removeEarlier compares it again within the run.
QStringList workOrdersOf(const QString& orderNo) {
  const db::Recordset rows = openConnection(&Session::gConnProd)
                                 .query(QStringLiteral("SELECT 編號 FROM 製令單 WHERE 訂單編號 = ? ORDER BY 編號"), {orderNo});
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << rows.value(i, 0).toString();
  return numbers;
}

WorkOrderRun ConvertOrderToWorkOrders(const QString& orderNo, const QStringList& replacing) {
  // Sets the number of levels in the explosion; the roots take the first, so it must be at least
  // 1.
  const int levelCount = bom::levelLimit();
  return inSaveRun(&Session::gConnProd, {&Session::gConnSubTrade, &Session::gConnTemp}, [&](SaveRun& run) {
    WorkOrderRun result;
    const OrderHeader header = readHeader(run, orderNo);
    const std::vector<OrderLine> lines = readLines(run, orderNo);
    // Must come before the inserts below: it deletes by 訂單編號 and would otherwise remove the new
    // orders as well.
    removeEarlier(run, orderNo, replacing);
    db::Statement order = run.prepare(
        QStringLiteral("INSERT INTO ") + run.table(&Session::gConnProd, QStringLiteral("製令單")) +
        QStringLiteral(" (編號, 產品號, 產品名, 生產數量, 生產單位, 完成數量, 製單員, 部門, 訂單編號, 日期) "
                       "VALUES (?, ?, ?, ?, ?, 0, ?, ?, ?, ?)"));
    db::Statement mark = run.prepare(QStringLiteral("UPDATE ") +
                                     run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細")) +
                                     QStringLiteral(" SET 製程 = ? WHERE 編號 = ? AND 項次 = ?"));
    // The number carries the day of the conversion; the manufacturing order's date is the order's.
    const QString prefix = RocYmd(platform::clock().today());
    for (const OrderLine& line : lines) {
      const QString number = GetNextWorkOrderNo(QStringLiteral("製令單"), prefix);
      order.reset();
      // The values stand in the order of the nine placeholders; 完成數量 is the literal 0 in the
      // statement and has no entry here. A new column needs its place in the list, in the
      // statement and in the loop's count.
      const QVariant values[] = {number, line.code, line.name, line.quantity, line.unit,
                                 header.maker, header.department, orderNo, header.date};
      for (int i = 0; i < 9; ++i) order.bind(i + 1, values[i]);
      order.run();
      mark.reset();
      mark.bind(1, workOrderLink(number));
      mark.bind(2, orderNo);
      mark.bind(3, line.lineNo);
      mark.run();
      result.numbers << number;
    }
    std::vector<std::vector<AnalysisRow>> levels(static_cast<size_t>(levelCount));
    // The roots come from the same list as the numbers, so root i belongs to result.numbers[i].
    // The lines are written last, since they need both the numbers and the expanded levels.
    levels[0] = rootRows(lines);
    bom::Expansion how;
    how.workOrder = true;
    bom::expandLevels(levels, how);
    bom::writeAnalysis(levels, levelCount);
    writeLines(run, levels, result.numbers);
    return result;
  });
}

}  // namespace ganu::orders
