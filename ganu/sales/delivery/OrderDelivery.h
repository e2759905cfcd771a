#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

#include "ganu/documents/ConversionGuards.h"

// The conversion of a stored customer order (訂貨單) into one delivery note: the note's header from the order's,
// one line per chosen order line with the quantity the user chose, the delivered quantities taken out of stock
// when asked, and the order's marks (its 批轉單號 "銷" + the note's number, each converted line's 已交量), all in
// one run. Converting the order again replaces the earlier note whole under its number.

namespace ganu::sales::delivery {

// The order's function item: its edit lock.
inline constexpr int kOrderFunction = 22;

// What the user chose in the conversion dialog.
struct OrderDeliveryChoice {
  std::map<int, double> quantities;  // 項次 of each converted order line -> the quantity delivered
  bool takeStock = true;             // 拋轉後同時更新出貨庫存
  bool customerOrderNo = true;       // 客戶訂單號 (else 系統訂單號) names the order in the links
  bool freshStock = true;            // 拋轉前先更新庫存: the lines' 庫存 read from 產品
  bool freshStockToOrder = true;     // with freshStock: the order lines' 庫存 take it too
  bool lineLinks = false;            // 出貨單明細紀錄訂單號: each note line's 單號 names the order
};

// What a stored order says about its conversion, read before the questions.
struct OrderDeliveryState {
  bool stored = false;
  QString earlier;      // the note its 批轉單號 names ("銷" removed); "" when never converted, or when that number
                        // now belongs to a note that does not name the order (its own note was deleted)
  QString linkBox;      // 批轉單號 as stored; "" too when it names such a note
  QStringList lineLinks;  // the distinct non-empty 單號 of its lines, in line order
  int lines = 0;        // its lines
  QString customerOrderNo;  // 客戶單號
};
OrderDeliveryState orderDeliveryState(const QString& orderNo);

// A stored order line as the conversion dialog lists it and the conversion takes it.
struct StoredOrderLine {
  int lineNo = 0;  // 項次
  QString code, name, unit, note, marks;
  double stock = 0, quantity = 0, price = 0, amount = 0;
};
// The stored lines of an order, by 項次.
std::vector<StoredOrderLine> storedOrderLines(const QString& orderNo);

// Raised when the order changed since the caller read its state (another workstation converted it, or delivered a
// line from the delivery note).
using documents::ConvertedMeanwhile;

// Converts the stored order `orderNo`. `earlier` is the note the caller found (orderDeliveryState), whose edit lock
// it holds; inside the run the order must still name it and no line may carry a delivery mark, else
// ConvertedMeanwhile. The earlier note, when stored, is removed whole (refused when a statement or a reviewed
// voucher has taken it), and the new note takes its number; otherwise a new automatic number. A note that does not
// name the order ("訂S" + its number or "訂C" + its customer's order number) is never the earlier note. Returns the note's
// number; any failure writes nothing.
QString ConvertOrderToDelivery(const QString& orderNo, const QString& earlier, const OrderDeliveryChoice& choice);

}  // namespace ganu::sales::delivery
