/*
 * Converts a customer order into manufacturing orders, one for each order line that has a product
 * code. Within a single save run it reads the order, removes the manufacturing orders made from it
 * earlier, explodes the products level by level, inserts the new orders and writes each new number
 * back to its order line. The lines and the first explosion level run in parallel by index, and
 * this ties each tree to its line. registerOrderConversion hands the whole operation to the sales
 * side.
 */
#include "ganu/production/manufacturing/OrderConversion.h"

#include <QSet>
#include <algorithm>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/production/records/ManufacturingOrders.h"
#include "ganu/sales/orders/MfgOrderConversion.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"

namespace ganu::production::manufacturing {

namespace {

const QChar kWideSpace(0x3000);

// A stored order line as the conversion reads it.
struct OrderLine {
  int lineNo = 0;
  QString code;
  QString name;
  double quantity = 0;
  QString unit;
};

// Read once per conversion and copied into every manufacturing order it creates.
struct OrderHeader {
  qint32 date = 0;
  QString maker;
  QString department;
};

OrderHeader readHeader(SaveRun& run, const QString& orderNo) {
  const db::Recordset rows = run.query(QStringLiteral("SELECT 日期, 製單員, 部門 FROM ") +
                                           run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單")) +
                                           QStringLiteral(" WHERE 編號 = ?"),
                                       {orderNo});
  // This is thrown before anything is removed, so a vanished order does not cost its earlier
  // manufacturing orders.
  if (rows.rowCount() == 0) throw RuntimeError(3021, QStringLiteral("訂貨單 ") + orderNo + QStringLiteral(" 已不存在"));
  return {qint32(rows.value(0, QStringLiteral("日期")).toLongLong()), rows.value(0, QStringLiteral("製單員")).toString(),
          rows.value(0, QStringLiteral("部門")).toString()};
}

std::vector<OrderLine> readLines(SaveRun& run, const QString& orderNo) {
  // Lines without a product code are left out, as there is nothing to manufacture for them. rowid
  // settles the order of lines with equal 項次.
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
  const db::Recordset stored =
      run.query(QStringLiteral("SELECT 編號 FROM ") + run.table(&Session::gConnProd, QStringLiteral("製令單")) +
                    QStringLiteral(" WHERE 訂單編號 = ?"),
                {orderNo});
  // Both sides are compared by codeKey and not by their raw text.
  QSet<QString> locked;
  for (const QString& n : replacing) locked.insert(text::codeKey(n));
  QStringList numbers;
  for (int i = 0; i < stored.rowCount(); ++i) {
    numbers << stored.value(i, 0).toString();
    // One stored order outside the caller's list stops the conversion. The removal comes after the
    // loop, so by then every number has been checked.
    if (!locked.contains(text::codeKey(numbers.back()))) throw ConvertedMeanwhile();
  }
  removeMfgOrders(run, numbers);
}

// The root rows of the explosion: one per order line, with the product's class and sourcing text.
std::vector<AnalysisRow> rootRows(const std::vector<OrderLine>& lines) {
  db::Statement product = openConnection(&Session::gConnMaster)
                              .prepare(QStringLiteral("SELECT 類別, 外購, 自製, 委外加工 FROM 產品 WHERE 編號 = ?"));
  std::vector<AnalysisRow> roots;
  int j = 0;
  for (const OrderLine& line : lines) {
    AnalysisRow row;
    row.nu = ++j;
    row.code = line.code;
    row.name = line.name;
    row.a3 = line.quantity;
    row.a4 = line.quantity;
    row.path = QStringLiteral("1") + bom::pathNumber(j);
    row.level = 1;
    row.perParent = 1;
    row.unit = line.unit;
    // The statement is prepared once and reused, so it has to be reset before each new binding.
    product.reset();
    product.bind(1, line.code);
    // A product that is not found leaves class and sourcing text empty, but its row is still added
    // to keep the indexes aligned.
    if (product.step()) {
      row.productClass = product.text(0);
      row.orderText = bom::sourcingText(product.int64(1) != 0, product.int64(2) != 0, product.int64(3) != 0);
    }
    roots.push_back(std::move(row));
  }
  return roots;
}

}  // namespace

// Two numbers A and B give "拋轉製令單A，B，完成！"; with none the text is "拋轉製令單完成！".
QString MfgOrderRun::message() const {
  QString text = QStringLiteral("拋轉製令單");
  for (const QString& n : numbers) text += n + QStringLiteral("，");
  return text + QStringLiteral("完成！");
}

QString mfgOrderLink(const QString& number) { return QStringLiteral("轉製令單") + number; }

MfgOrderRun ConvertOrderToMfgOrders(const QString& orderNo, const QStringList& replacing) {
  const int levelCount = bom::levelLimit();
  return inSaveRun(&Session::gConnProd, {&Session::gConnSubTrade, &Session::gConnTemp}, [&](SaveRun& run) {
    MfgOrderRun result;
    const OrderHeader header = readHeader(run, orderNo);
    const std::vector<OrderLine> lines = readLines(run, orderNo);
    // Has to run before the inserts: the new orders carry the same 訂單編號 and would be found here as
    // orders the caller never locked.
    removeEarlier(run, orderNo, replacing);
    // Index 0 holds level 1, so levelCount must be at least 1 for the roots to have a place.
    std::vector<std::vector<AnalysisRow>> levels(static_cast<size_t>(levelCount));
    levels[0] = rootRows(lines);
    bom::Expansion how;
    how.workOrder = true;
    // Fills the deeper levels from the roots; the trees taken in the loop below depend on it.
    bom::expandLevels(levels, how);
    bom::writeAnalysis(levels, levelCount);
    db::Statement mark = run.prepare(QStringLiteral("UPDATE ") +
                                     run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細")) +
                                     QStringLiteral(" SET 製程 = ? WHERE 編號 = ? AND 項次 = ?"));
    // The number carries the day of the conversion; the manufacturing order's date is the order's.
    const QString prefix = RocYmd(platform::clock().today());
    for (size_t i = 0; i < lines.size(); ++i) {
      const OrderLine& line = lines[i];
      MfgOrder order;
      order.number = GetNextWorkOrderNo(QStringLiteral("製令單"), prefix);
      order.date = header.date;
      order.productCode = line.code;
      order.productName = line.name;
      order.quantity = line.quantity;
      order.unit = line.unit;
      order.maker = header.maker;
      order.department = header.department;
      order.orderNo = orderNo;
      insertMfgOrder(run, order, mfgOrderLinesFromTree(treeOf(levels, levels[0][i])));
      // Reset for every line, as the same statement marks them all.
      mark.reset();
      mark.bind(1, mfgOrderLink(order.number));
      mark.bind(2, orderNo);
      // The stored 項次 identifies the line here, not the loop index, which differs as soon as a
      // line was left out.
      mark.bind(3, line.lineNo);
      mark.run();
      result.numbers << order.number;
    }
    return result;
  });
}

// Until this has run, the sales side does not have this conversion. The lambda reduces the result
// to its message text, so sales code needs no knowledge of MfgOrderRun.
void registerOrderConversion() {
  sales::orders::setMfgOrderConversion({kMfgOrderFunction, mfgOrdersOfCustomerOrder,
                                 [](const QString& orderNo, const QStringList& replacing) {
                                   return ConvertOrderToMfgOrders(orderNo, replacing).message();
                                 }});
}

}  // namespace ganu::production::manufacturing
