/*
 * Collects the receipt lines still open for delivery and works out whose goods they are.
 * ListOpenReceiptLines filters on link and quantity in SQL over one connection, then asks
 * FindReceiptCustomer for each row over a second one. The customer name is therefore known only in
 * memory, where the name filter and the sort take place.
 */
#include "ganu/sales/delivery/ReceiptImport.h"

#include <algorithm>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"

namespace ganu::sales::delivery {

namespace {

const QString kReceiptCustomerMark = QStringLiteral("委入");
// A delivered quantity counts as reaching the ratio when it falls short only by the rounding of the product.
constexpr double kReceiptRatioSlack = 1e-9;

}  // namespace

QString FindReceiptCustomer(const QString& code, const QString& spec, const QString& process, const QString& receiptNo) {
  db::Connection& workOrders = openConnection(&Session::gConnAddDoc);
  const QString mark = kReceiptCustomerMark + receiptNo;
  QString name = NzStr(workOrders.scalar(
      QStringLiteral("SELECT 廠商名稱 FROM 託工單 WHERE 批轉單號 = ? ORDER BY rowid LIMIT 1"), {mark}));
  // Also reached when the converted work order exists but its 廠商名稱 is blank. Of several matching
  // work orders the one stored first wins.
  if (name.isEmpty())
    name = NzStr(workOrders.scalar(
        QStringLiteral("SELECT h.廠商名稱 FROM 託工單 h JOIN 託工單明細 d ON d.編號 = h.編號 "
                       "WHERE d.品號 = ? AND IFNULL(d.規格, '') = ? AND IFNULL(d.加工種類, '') = ? "
                       "AND d.單號1 = ? "
                       "GROUP BY h.廠商編號, h.廠商名稱, d.單號1 ORDER BY MIN(h.rowid) LIMIT 1"),
        {code, spec, process, mark}));
  return name.isEmpty() ? QStringLiteral("不詳") : name;
}

std::vector<ReceiptLine> ListOpenReceiptLines(const QString& customerName, double completionRatio) {
  // With 數量 100 and ratio 0.07 the product is 7.000000000000001, so without the slack a delivered
  // 7 would be left out. A line with 數量 0 passes with nothing delivered.
  const db::Recordset rows = openConnection(&Session::gConnSubTrade).query(
      QStringLiteral("SELECT h.編號, h.日期, d.品號, d.品名, d.規格, d.加工種類, d.數量, d.已交量, d.單位, d.單價, d.小計, "
                     "d.預交日, d.單號, d.明細備註 FROM 委入單明細 d JOIN 委入單 h ON h.編號 = d.編號 "
                     "WHERE IFNULL(d.單號, '') = '' AND IFNULL(d.已交量, 0) >= IFNULL(d.數量, 0) * ? - ?"),
      {completionRatio, kReceiptRatioSlack});
  std::vector<ReceiptLine> lines;
  for (const auto& r : rows.rows()) {
    // Filled by position: the SELECT order must stay that of the members after customerName.
    ReceiptLine l{QString(), NzStr(r[0]), qint32(NzNum(r[1])), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzStr(r[5]),
                  NzNum(r[6]), NzNum(r[7]), NzStr(r[8]), NzNum(r[9]), NzNum(r[10]), qint32(NzNum(r[11])),
                  NzStr(r[12]), NzStr(r[13])};
    l.customerName = FindReceiptCustomer(l.code, l.spec, l.process, l.receiptNo);
    // The name is compared whole and exactly, as typed on the work order.
    if (customerName.isEmpty() || l.customerName == customerName) lines.push_back(std::move(l));
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const ReceiptLine& a, const ReceiptLine& b) { return a.customerName < b.customerName; });
  return lines;
}

}  // namespace ganu::sales::delivery
