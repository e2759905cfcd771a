#include "ganu/purchase/orders/OrderToReceipt.h"

#include <vector>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/documents/TradeRecord.h"
#include "ganu/purchase/receipts/GoodsReceipt.h"
#include "ganu/purchase/receipts/ReceiptSettings.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::orders {

namespace {

const QString kReceiptMark = QStringLiteral("進");
const QString kOrderMark = QStringLiteral("採");
const QString kReceipts = QStringLiteral("進貨單");

QString withoutMark(QString link) { return link.remove(kReceiptMark); }

// The SELECT of an order's product lines in their order, over the line table named `table`.
QString productLinesSql(const QString& table) {
  return QStringLiteral("SELECT 項次, 品號, 品名, 單位, 明細備註, 單號, 庫存, 數量, 單價, 小計 FROM ") + table +
         QStringLiteral(" WHERE 編號 = ? AND IFNULL(品號, '') <> '' AND 品號 <> 'SalesTax' ORDER BY 項次, rowid");
}

std::vector<PurchaseOrderLine> toOrderLines(const db::Recordset& rows) {
  std::vector<PurchaseOrderLine> lines;
  for (const auto& r : rows.rows()) {
    PurchaseOrderLine l;
    l.lineNo = int(NzNum(r[0]));
    l.code = NzStr(r[1]);
    l.name = NzStr(r[2]);
    l.unit = NzStr(r[3]);
    l.note = NzStr(r[4]);
    l.marks = NzStr(r[5]);
    l.stock = NzNum(r[6]);
    l.quantity = NzNum(r[7]);
    l.price = NzNum(r[8]);
    l.amount = NzNum(r[9]);
    lines.push_back(std::move(l));
  }
  return lines;
}

// The order's product lines as the run reads them.
std::vector<PurchaseOrderLine> productLines(SaveRun& run, const QString& orderNo) {
  return toOrderLines(
      run.query(productLinesSql(run.table(&Session::gConnSubTrade, QStringLiteral("採購單明細"))), {orderNo}));
}

// The eight amounts 折扣款 .. 應款 of the receipt by column: the order's own when the receipt takes all its product
// lines, otherwise what the receipt window computes over the converted lines.
NamedValues receiptAmounts(const db::Recordset& order, const std::vector<PurchaseOrderLine>& converted, bool all) {
  const auto value = [&](const char* column) { return NzNum(order.value(0, QString::fromUtf8(column))); };
  NamedValues amounts;
  if (all) {
    for (const char* c : {"折扣款", "折扣率", "折讓額", "合計", "稅金", "總計", "現款", "應款"})
      amounts.emplace_back(QString::fromUtf8(c), value(c));
    return amounts;
  }
  double lineSum = 0;
  for (const PurchaseOrderLine& l : converted) lineSum += l.amount;
  return documents::purchaseAmounts(lineSum, value("折扣率"), int(value("稅金種類")));
}

// The receipt's unit option (ImpUnitCs) in the session for the length of one conversion, read from the receipt's
// own settings as the receipt window reads them before each posting, not left over from whichever window set it
// last: the conversion's posting, its give-back of an earlier receipt and the receipt window's later edit or
// delete then all count a line's unit alike. The session's option is restored afterwards.
class ReceiptUnitOption {
 public:
  ReceiptUnitOption() : saved_(session().gImpUnitCs) {
    session().gImpUnitCs = purchase::receipts::LoadReceiptSettings().unitConversion ? 1 : 0;
  }
  ~ReceiptUnitOption() { session().gImpUnitCs = saved_; }
  ReceiptUnitOption(const ReceiptUnitOption&) = delete;
  ReceiptUnitOption& operator=(const ReceiptUnitOption&) = delete;

 private:
  double saved_;
};

// What a received line adds to stock, as the receipt window posts a line of a receipt in stock mode 0: a
// specification line its variant, a product line its product in base units under the unit option.
StockPlan receivedStock(const PurchaseOrderLine& l) {
  DocLine line;
  line.code = l.code;
  line.name = l.name;
  line.quantity = l.quantity;
  line.unit = l.unit;
  return PostGridStock(PlainLines({line}), Sign::Plus, kReceipts, 0, QString());
}

// The receipt the order's 批轉單號 names as its whole conversion: "" when that number now belongs to a receipt that
// does not name the order (the order's receipt was deleted and a later receipt drew its number), which is not the
// conversion's to replace: the order then counts as never converted whole.
template <class Target>
QString ownWholeReceipt(const QString& link, const QString& orderNo, Target target) {
  const QString receipt = withoutMark(link);
  if (target(receipt, QStringList{kOrderMark + orderNo}) == documents::EarlierTarget::Foreign) return {};
  return receipt;
}

// Takes the earlier receipt of the order out of the way of its replacement: its stock given back, its components,
// lines, unreviewed voucher and header removed. A statement stamp or a reviewed voucher fails the run. Nothing
// happens for a receipt that is not stored.
void removeEarlierReceipt(SaveRun& run, const QString& receipt) {
  const QString source = kReceipts + QLatin1Char(':') + receipt;
  const db::Recordset stored = run.query(QStringLiteral("SELECT 對帳單號 FROM ") +
                                             run.table(&Session::gConnTrade, kReceipts) + QStringLiteral(" WHERE 編號 = ?"),
                                         {receipt});
  if (stored.isEmpty()) return;
  const QVariant stamp = stored.value(0, 0);
  if (!stamp.isNull() && NzStr(stamp) != QStringLiteral("未入帳"))
    throw RuntimeError(5, source + QStringLiteral(" 已產生對帳單，不能刪除！"));
  // Moving the vouchers onto their own source changes nothing but refuses a reviewed one.
  MoveSourceVouchers(run, source, source, session().gCompanyNo);
  StockPlan back = RepostStoredDocStock(receipt, Sign::Minus, kReceipts);
  back.replaceComponents(kReceipts, receipt, {});
  back.write(run);
  RemoveSourceVouchers(run, source, session().gCompanyNo);
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnTrade, QStringLiteral("進貨單明細")) +
                  QStringLiteral(" WHERE 編號 = ?"),
              {receipt});
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnTrade, kReceipts) + QStringLiteral(" WHERE 編號 = ?"),
              {receipt});
}

}  // namespace

std::vector<PurchaseOrderLine> OrderProductLines(const QString& orderNo) {
  return toOrderLines(
      openConnection(&Session::gConnSubTrade).query(productLinesSql(QStringLiteral("採購單明細")), {orderNo}));
}

ConversionStart conversionsOf(const QString& orderNo) {
  db::Connection& orders = openConnection(&Session::gConnSubTrade);
  ConversionStart start;
  start.orderNo = orderNo;
  start.wholeReceipt = ownWholeReceipt(
      NzStr(orders.scalar(QStringLiteral("SELECT 批轉單號 FROM 採購單 WHERE 編號 = ?"), {orderNo})), orderNo,
      [](const QString& receipt, const QStringList& links) {
        return documents::earlierTarget(&Session::gConnTrade, kReceipts, QStringLiteral("批轉單號"), receipt, links);
      });
  const db::Recordset marks = orders.query(
      QStringLiteral("SELECT 單號 FROM 採購單明細 WHERE 編號 = ? AND IFNULL(單號, '') <> '' ORDER BY 項次, rowid"),
      {orderNo});
  for (const auto& r : marks.rows()) {
    const QString receipt = withoutMark(NzStr(r[0]));
    if (!start.lineReceipts.contains(receipt)) start.lineReceipts << receipt;
  }
  return start;
}

QString ConvertOrderToReceipt(const QString& orderNo, const ConversionStart& start, const ReceiptChoice& choice) {
  const ReceiptUnitOption unitOption;
  return inSaveRun(
      &Session::gConnTrade, {&Session::gConnSubTrade, &Session::gConnMaster, &Session::gConnAcct}, [&](SaveRun& run) {
        const QString orders = run.table(&Session::gConnSubTrade, QStringLiteral("採購單"));
        const QString orderLines = run.table(&Session::gConnSubTrade, QStringLiteral("採購單明細"));
        const db::Recordset order =
            run.query(QStringLiteral("SELECT * FROM ") + orders + QStringLiteral(" WHERE 編號 = ?"), {orderNo});
        if (order.isEmpty()) throw RuntimeError(3021, QStringLiteral("採購單 ") + orderNo + QStringLiteral(" 已不存在"));
        const auto value = [&](const char* column) { return order.value(0, QString::fromUtf8(column)); };
        const QString wholeReceipt = ownWholeReceipt(
            NzStr(value("批轉單號")), orderNo, [&](const QString& receipt, const QStringList& links) {
              return documents::earlierTarget(run, &Session::gConnTrade, kReceipts, QStringLiteral("批轉單號"), receipt,
                                              links);
            });
        if (!text::codesEqual(wholeReceipt, start.wholeReceipt)) throw ConvertedMeanwhile();

        const std::vector<PurchaseOrderLine> lines = productLines(run, orderNo);
        std::vector<PurchaseOrderLine> converted;
        for (const PurchaseOrderLine& l : lines) {
          if (!choice.lineNos.count(l.lineNo)) continue;
          // A line a receipt has taken is never received again.
          if (!l.marks.isEmpty()) throw ConvertedMeanwhile();
          converted.push_back(l);
        }
        if (converted.empty()) throw ConvertedMeanwhile();

        const int length = AutomaticDocNoLength();
        // A whole conversion done before is replaced whole, under its number.
        const bool whole = choice.whole || !start.wholeReceipt.isEmpty();
        QString number = start.wholeReceipt;
        if (number.isEmpty()) number = GetNextDocNo(kReceipts, length);
        else removeEarlierReceipt(run, number);

        NamedValues row = {{QStringLiteral("編號"), number},
                           {QStringLiteral("批轉單號"), whole ? QVariant(kOrderMark + orderNo) : QVariant()}};
        for (const char* c : {"廠商編號", "廠商名稱", "製單員", "業務員", "部門", "單據附註"})
          row.emplace_back(QString::fromUtf8(c), value(c));
        for (auto& amount : receiptAmounts(order, converted, converted.size() == lines.size()))
          row.push_back(std::move(amount));
        for (const char* c : {"備註", "匯率", "日期", "請款日期", "付款方式", "幣別", "稅金種類"})
          row.emplace_back(QString::fromUtf8(c), value(c));
        row.emplace_back(QStringLiteral("狀況"), choice.takeIntoStock ? 1 : 0);
        row.emplace_back(QStringLiteral("Nu"), length);
        row.emplace_back(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
        row.emplace_back(QStringLiteral("Ts"), 0);
        row.emplace_back(QStringLiteral("拋轉傳票"), 0);
        insertRow(run, run.table(&Session::gConnTrade, kReceipts), row);

        StockPlan stock;
        const QString products = run.table(&Session::gConnMaster, QStringLiteral("產品"));
        int lineNo = 0;
        for (const PurchaseOrderLine& l : converted) {
          double lineStock = l.stock;
          if (choice.freshStock) {
            // The stock now, after what this run has already added of the same product.
            const QVariant stored = run.scalar(QStringLiteral("SELECT 庫存 FROM ") + products +
                                                   QStringLiteral(" WHERE 編號 = ?"),
                                               {l.code});
            lineStock = NzNum(stored) + (stored.isNull() ? 0 : stock.pendingProductStock(l.code));
          }
          receipts::GoodsReceiptLine line;
          line.lineNo = ++lineNo;
          line.code = l.code;
          line.name = l.name;
          line.stock = lineStock;
          line.quantity = l.quantity;
          line.unit = l.unit;
          line.price = l.price;
          line.amount = l.amount;
          if (!whole) line.marks = kOrderMark + orderNo;
          line.note = l.note;
          receipts::WriteGoodsReceiptLine(run, number, line);
          if (choice.takeIntoStock) stock.append(receivedStock(l));
          QString set = QStringLiteral("已交量 = 數量");
          db::Params params;
          if (!whole) {
            set += QStringLiteral(", 單號 = ?");
            params.push_back(QString(kReceiptMark + number));
          }
          if (choice.freshStock && choice.freshStockToOrder) {
            set += QStringLiteral(", 庫存 = ?");
            params.push_back(lineStock);
          }
          params.push_back(orderNo);
          params.push_back(l.lineNo);
          run.execute(QStringLiteral("UPDATE ") + orderLines + QStringLiteral(" SET ") + set +
                          QStringLiteral(" WHERE 編號 = ? AND 項次 = ?"),
                      params);
        }
        stock.write(run);
        if (whole)
          run.execute(QStringLiteral("UPDATE ") + orders + QStringLiteral(" SET 批轉單號 = ? WHERE 編號 = ?"),
                      {QString(kReceiptMark + number), orderNo});
        return number;
      });
}

}  // namespace ganu::purchase::orders
