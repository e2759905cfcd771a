#include "ganu/production/workorders/DeliveryConversion.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/LineSource.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "platform/text/Numbers.h"

namespace ganu::workorders {

namespace {

const QString kLink = QStringLiteral("託");
const QString kDeliveries = QStringLiteral("委出單");

QStringList linkedDeliveries(const db::Recordset& rows) {
  QStringList numbers;
  for (const auto& r : rows.rows()) numbers << NzStr(r[0]);
  return numbers;
}

const QString kLinkedSql = QStringLiteral(" WHERE 批轉單號 = ? ORDER BY 編號");

}  // namespace

QStringList deliveriesOfWorkOrder(const QString& workOrderNo) {
  return linkedDeliveries(openConnection(&Session::gConnSubTrade)
                              .query(QStringLiteral("SELECT 編號 FROM 委出單") + kLinkedSql, {QString(kLink + workOrderNo)}));
}

QString ConvertWorkOrderToDelivery(const QString& workOrderNo, const QString& vendorNo, const QString& vendorName,
                                   const QStringList& seen) {
  return inSaveRun(&Session::gConnSubTrade, {&Session::gConnAddDoc, &Session::gConnMaster}, [&](SaveRun& run) {
    const QString deliveries = run.table(&Session::gConnSubTrade, kDeliveries);
    const QString link = kLink + workOrderNo;
    if (linkedDeliveries(run.query(QStringLiteral("SELECT 編號 FROM ") + deliveries + kLinkedSql, {link})) != seen)
      throw purchase::outsourcing::ConvertedMeanwhile();
    const db::Recordset header = run.query(
        QStringLiteral("SELECT * FROM ") + run.table(&Session::gConnAddDoc, QStringLiteral("託工單")) +
            QStringLiteral(" WHERE 編號 = ?"),
        {workOrderNo});
    if (header.isEmpty()) throw RuntimeError(3021, QStringLiteral("託工單 ") + workOrderNo + QStringLiteral(" 已不存在"));
    const auto value = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };

    const int length = AutomaticDocNoLength();
    const QString number = GetNextDocNo(kDeliveries, length);
    const bool material = NzNum(value("帶料")) != 0;
    db::Params row = {number, vendorNo, vendorName, link};
    const char* copied[] = {"製單員", "業務員", "部門", "單據附註", "折扣款", "折扣率", "折讓額", "合計", "稅金", "總計",
                            "現款", "應款", "客戶單號", "備註", "匯率", "日期", "請款日期", "計畫日期", "預交日期",
                            "付款方式", "幣別", "稅金種類"};
    for (const char* c : copied) row.push_back(value(c));
    row.push_back(material ? 1 : 0);
    row.push_back(length);
    run.execute(QStringLiteral("INSERT INTO ") + deliveries +
                    QStringLiteral(" (編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 業務員, 部門, 單據附註, 折扣款, 折扣率, "
                                   "折讓額, 合計, 稅金, 總計, 現款, 應款, 客戶單號, 備註, 匯率, 日期, 請款日期, 計畫日期, "
                                   "預交日期, 付款方式, 幣別, 稅金種類, 帶料, Nu) VALUES "
                                   "(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                row);

    // Every line with a product code, the tax line too, in line order; 規格 and 加工種類 without outer blanks.
    const db::Recordset lines = run.query(
        QStringLiteral("SELECT 項次, 品號, 品名, TRIM(IFNULL(規格, '')), TRIM(IFNULL(加工種類, '')), 數量, 單位, 單價, 小計, "
                       "已交量, 預交日, 明細備註 FROM ") +
            run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細")) +
            QStringLiteral(" WHERE 編號 = ? AND IFNULL(品號, '') <> '' ORDER BY 項次, rowid"),
        {workOrderNo});
    PlainLines moved;
    for (const auto& l : lines.rows()) {
      db::Params line = {number};
      for (const QVariant& v : l) line.push_back(v);
      for (int numeric : {6, 8, 9, 10}) line[size_t(numeric)] = NzNum(line[size_t(numeric)]);
      run.execute(QStringLiteral("INSERT INTO ") + run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細")) +
                      QStringLiteral(" (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 預交日, "
                                     "明細備註) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                  line);
      moved.lines.push_back({NzStr(l[1]), NzStr(l[2]), 0, NzNum(l[5]), NzStr(l[6])});
    }
    // With material the delivery has taken it out of stock, as its window does when it stores such a delivery
    // (in the table's default stock mode, the lines' own products), so that its edit and delete give it back.
    if (material) PostGridStock(moved, Sign::Minus, kDeliveries, 0, number).write(run);
    return number;
  });
}

}  // namespace ganu::workorders
