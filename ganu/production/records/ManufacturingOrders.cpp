/*
 * Stores and reads manufacturing orders as one header row plus numbered line rows that share its
 * 編號. The insert, replace and remove functions work inside a run the caller holds; saveMfgOrder
 * and deleteMfgOrder open a run and call them, so both ways use the same SQL. Stored lines are not
 * updated in place: a write deletes the lines under the number and inserts the given ones through
 * insertLines. mfgOrderLinesFromTree prepares such lines from an exploded tree, and the read
 * functions query the production file without a run.
 */
#include "ganu/production/records/ManufacturingOrders.h"

#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/core/NamedRow.h"
#include "platform/db/Error.h"

namespace ganu::production {

namespace {

QString mfgOrdersTable(SaveRun& run) { return run.table(&Session::gConnProd, QStringLiteral("製令單")); }
QString mfgLinesTable(SaveRun& run) { return run.table(&Session::gConnProd, QStringLiteral("製令單明細")); }

// The header columns of an order but its number.
NamedValues headerValues(const MfgOrder& o) {
  // 編號 is left out because replaceMfgOrder uses it as the key of its WHERE clause, while
  // insertMfgOrder appends it. A column added here also needs a place in the SELECT list of
  // readMfgOrder, or it is written and not read back.
  return {{QStringLiteral("日期"), o.date},
          {QStringLiteral("產品號"), o.productCode},
          {QStringLiteral("產品名"), o.productName},
          {QStringLiteral("生產數量"), o.quantity},
          {QStringLiteral("完成數量"), o.finished},
          {QStringLiteral("生產單位"), o.unit},
          {QStringLiteral("製單員"), o.maker},
          {QStringLiteral("部門"), o.department},
          {QStringLiteral("訂單編號"), o.orderNo},
          {QStringLiteral("備註"), o.note}};
}

// 項次 comes from the position in the vector, starting at 1, whatever numbers the lines had before.
// The callers delete the stored lines first; otherwise the same 項次 would occur twice under one
// order.
void insertLines(SaveRun& run, const QString& number, const std::vector<MfgOrderLine>& lines) {
  const QString table = mfgLinesTable(run);
  int lineNo = 0;
  for (const MfgOrderLine& line : lines)
    insertRow(run, table,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("項次"), ++lineNo},
               {QStringLiteral("品項"), line.item},
               {QStringLiteral("數量"), line.quantity},
               {QStringLiteral("單位"), line.unit},
               {QStringLiteral("製程別"), line.route},
               {QStringLiteral("確認"), line.confirmed ? 1 : 0},
               {QStringLiteral("附註"), line.note}});
}

}  // namespace

// Steps A and B give "○A○B". Steps with the same 項次 follow their rowid, which keeps the text
// stable between calls.
QString routeText(const QString& productCode) {
  db::Statement route = openConnection(&Session::gConnMaster)
                            .prepare(QStringLiteral("SELECT 加工流程 FROM 產品加工流程 WHERE 編號 = ? ORDER BY 項次, rowid"));
  route.bind(1, productCode);
  QString text;
  while (route.step()) text += QStringLiteral("○") + route.text(0);
  return text;
}

std::vector<MfgOrderLine> mfgOrderLinesFromTree(const std::vector<AnalysisRow>& tree) {
  std::vector<MfgOrderLine> lines;
  for (const AnalysisRow& row : tree) {
    // 確認 and 附註 keep their defaults, so generated lines start unconfirmed and without a note.
    MfgOrderLine line;
    // The level lives on just as indentation in this text, since MfgOrderLine has no field for
    // code or level.
    line.item = itemText(row.level, row.code, row.name);
    line.quantity = row.a4;
    line.unit = row.unit;
    const QString route = routeText(row.code);
    line.route = route.isEmpty() ? row.orderText : route;
    lines.push_back(std::move(line));
  }
  return lines;
}

void insertMfgOrder(SaveRun& run, const MfgOrder& order, const std::vector<MfgOrderLine>& lines) {
  NamedValues row = headerValues(order);
  row.emplace_back(QStringLiteral("編號"), order.number);
  // The header goes in first: a number already taken fails here, before the DELETE below can reach
  // the lines of the existing order.
  insertRow(run, mfgOrdersTable(run), row);
  // Lines left behind under this number by an older program are not this order's.
  run.execute(QStringLiteral("DELETE FROM ") + mfgLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {order.number});
  insertLines(run, order.number, lines);
}

// The vector must hold the complete set of lines: a stored line missing from it is lost, and so is
// a 確認 mark the caller did not carry over.
void replaceMfgOrder(SaveRun& run, const MfgOrder& order, const std::vector<MfgOrderLine>& lines) {
  const int changed = updateRow(run, mfgOrdersTable(run), headerValues(order), QStringLiteral("編號"), order.number);
  // No row matched the number. Throwing before the lines are touched keeps insertLines from
  // storing lines that have no header.
  if (changed == 0)
    throw db::Error(db::ErrRowChanged, QStringLiteral("製令單 ") + order.number + QStringLiteral(" 已被其他使用者刪除"),
                    db::ErrorKind::RowChanged);
  run.execute(QStringLiteral("DELETE FROM ") + mfgLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {order.number});
  insertLines(run, order.number, lines);
}

// Does not check that a header with this number exists; writing it is up to the caller within the
// same run.
void writeMfgOrderLines(SaveRun& run, const QString& number, const std::vector<MfgOrderLine>& lines) {
  run.execute(QStringLiteral("DELETE FROM ") + mfgLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
  insertLines(run, number, lines);
}

// A number with nothing stored passes without an error, unlike in replaceMfgOrder, because the row
// counts of the deletes are not looked at.
void removeMfgOrders(SaveRun& run, const QStringList& numbers) {
  for (const QString& number : numbers) {
    run.execute(QStringLiteral("DELETE FROM ") + mfgLinesTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
    run.execute(QStringLiteral("DELETE FROM ") + mfgOrdersTable(run) + QStringLiteral(" WHERE 編號 = ?"), {number});
  }
}

void saveMfgOrder(const MfgOrder& order, const std::vector<MfgOrderLine>& lines, bool isNew) {
  inSaveRun(&Session::gConnProd, {}, [&](SaveRun& run) {
    if (isNew)
      insertMfgOrder(run, order, lines);
    else
      replaceMfgOrder(run, order, lines);
  });
}

void deleteMfgOrder(const QString& number) {
  inSaveRun(&Session::gConnProd, {}, [&](SaveRun& run) { removeMfgOrders(run, {number}); });
}

std::optional<MfgOrder> readMfgOrder(const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnProd)
                                 .query(QStringLiteral("SELECT 編號, 日期, 產品號, 產品名, 生產數量, 完成數量, 生產單位, 製單員, "
                                                       "部門, 訂單編號, 備註 FROM 製令單 WHERE 編號 = ?"),
                                        {number});
  if (rows.rowCount() == 0) return std::nullopt;
  const auto text = [&](int c) { return rows.value(0, c).toString(); };
  MfgOrder o;
  // The indexes follow the order of the SELECT list above, so a column inserted in its middle
  // shifts those after it.
  o.number = text(0);
  o.date = qint32(rows.value(0, 1).toLongLong());
  o.productCode = text(2);
  o.productName = text(3);
  o.quantity = rows.value(0, 4).toDouble();
  o.finished = rows.value(0, 5).toDouble();
  o.unit = text(6);
  o.maker = text(7);
  o.department = text(8);
  o.orderNo = text(9);
  o.note = text(10);
  return o;
}

std::vector<MfgOrderLine> readMfgOrderLines(const QString& number) {
  const db::Recordset rows =
      openConnection(&Session::gConnProd)
          .query(QStringLiteral("SELECT 品項, 數量, 單位, 製程別, 確認, 附註 FROM 製令單明細 WHERE 編號 = ? ORDER BY 項次, rowid"),
                 {number});
  std::vector<MfgOrderLine> lines;
  // The braces fill MfgOrderLine by position, so its fields and the SELECT list must keep the same
  // order.
  for (int i = 0; i < rows.rowCount(); ++i)
    lines.push_back({rows.value(i, 0).toString(), rows.value(i, 1).toDouble(), rows.value(i, 2).toString(),
                     rows.value(i, 3).toString(), rows.value(i, 4).toLongLong() != 0, rows.value(i, 5).toString()});
  return lines;
}

QStringList mfgOrderNumbers() {
  const db::Recordset rows =
      openConnection(&Session::gConnProd).query(QStringLiteral("SELECT 編號 FROM 製令單 ORDER BY 編號"));
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << rows.value(i, 0).toString();
  return numbers;
}

QStringList mfgOrdersOfCustomerOrder(const QString& orderNo) {
  const db::Recordset rows = openConnection(&Session::gConnProd)
                                 .query(QStringLiteral("SELECT 編號 FROM 製令單 WHERE 訂單編號 = ? ORDER BY 編號"), {orderNo});
  QStringList numbers;
  for (int i = 0; i < rows.rowCount(); ++i) numbers << rows.value(i, 0).toString();
  return numbers;
}

}  // namespace ganu::production
