#pragma once
#include <QString>
#include <utility>
#include <vector>

#include "ganu/core/NamedRow.h"
#include "ganu/records/LineMap.h"

// The parts every trade document with a supplier shares: the header columns they all hold and the line columns of
// the documents whose lines carry stock, each read from a window's maps by column name. A document kind adds only
// its own columns to these.

namespace ganu::records {
class FieldMap;
}  // namespace ganu::records

namespace ganu::documents {

struct TradeHeader {
  QString number{};        // 編號
  QString supplierCode{};  // 廠商編號
  QString supplierName{};  // 廠商名稱
  QString maker{};         // 製單員
  QString salesperson{};   // 業務員
  QString department{};    // 部門
  QString memo{};          // 單據附註
  QString remarks{};       // 備註
  QString payment{};       // 付款方式
  QString currency{};      // 幣別
  double rate = 0;         // 匯率
  double discount = 0;     // 折扣款
  double discountRate = 0; // 折扣率
  double allowance = 0;    // 折讓額
  double subtotal = 0;     // 合計
  double tax = 0;          // 稅金
  double total = 0;        // 總計
  double cash = 0;         // 現款
  double payable = 0;      // 應款
  qint32 date = 0;         // 日期 (date numbers: yyyymmdd, 0 = none)
  qint32 billingDate = 0;  // 請款日期
  int taxMode = 0;         // 稅金種類
};

// A header that is settled against an invoice: the goods receipt and the purchase return.
struct InvoicedTradeHeader : TradeHeader {
  QString link{};          // 批轉單號: the source document's link
  QString invoiceNo{};     // 發票號碼
  QString chequeNo{};      // 支票號碼
  QString statement{};     // 對帳單號
  qint32 invoiceDate = 0;  // 發票日期
  qint32 paymentDate = 0;  // 付款日期
  bool voucher = false;    // 拋轉傳票
};

// A header with a schedule: the purchase order and the outsourced delivery and receipt.
struct ScheduledTradeHeader : TradeHeader {
  QString customerOrderNo{};  // 客戶單號
  qint32 plannedDate = 0;     // 計畫日期
  qint32 dueDate = 0;         // 預交日期
};

struct TradeLine {
  int lineNo = 0;       // 項次
  QString code{};       // 品號
  QString name{};       // 品名
  double stock = 0;     // 庫存
  double quantity = 0;  // 數量
  QString unit{};       // 單位
  double price = 0;     // 單價
  double amount = 0;    // 小計
  QString marks{};      // 單號: the source document's link; a null text stores none
  QString note{};       // 明細備註
};

// The shared header columns as the window's field map shows them.
void readTradeHeader(const records::FieldMap& fields, TradeHeader& header);
void readInvoicedTradeHeader(const records::FieldMap& fields, InvoicedTradeHeader& header);
void readScheduledTradeHeader(const records::FieldMap& fields, ScheduledTradeHeader& header);

// The header columns of a new document from a supplier that another function writes, whose lines add up to
// `lineSum`: the header's supplier, maker, currency and tax mode, its date in 日期, 請款日期, 計畫日期 and 預交日期,
// rate 1 and no payment; its amounts at the purchase tax rate in the session's amount format, without discount,
// allowance or cash (折扣率 100). The header's other fields are not read.
NamedValues newPurchaseHeader(const TradeHeader& header, double lineSum);

// The amount columns of a document from a supplier whose lines add up to `lineSum`, at `discountRate` and the
// purchase tax rate in `taxMode`, in the session's amount format, without allowance or cash: 折扣款, 折扣率, 折讓額,
// 合計, 稅金, 總計, 現款 and 應款.
NamedValues purchaseAmounts(double lineSum, double discountRate, int taxMode);

// The shared columns of line `row` (1 = the first line) as the window's line map shows them.
void readTradeLine(const records::LineMap& lines, int row, TradeLine& line);

// The lines that hold a product, in row order, each read by readTradeLine and then given to `more(row, line)` for
// the kind's own columns: a row without a product is never stored.
template <class Line, class More>
std::vector<Line> readTradeLines(const records::LineMap& map, More&& more) {
  std::vector<Line> lines;
  for (int row = 1; row <= map.lineCount(); ++row) {
    if (map.text(row, QStringLiteral("品號")).isEmpty()) continue;
    Line l;
    readTradeLine(map, row, l);
    more(row, l);
    lines.push_back(std::move(l));
  }
  return lines;
}

template <class Line>
std::vector<Line> readTradeLines(const records::LineMap& map) {
  return readTradeLines<Line>(map, [](int, Line&) {});
}

}  // namespace ganu::documents
