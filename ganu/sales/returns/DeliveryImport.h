#pragma once
#include <QString>
#include <optional>
#include <vector>

// The delivery lines a sales return imports: the customer's delivery-note lines of a date range, newest first,
// and the check at OK that what a return takes back from a delivery stays within what that delivery delivered,
// counting the stored returns and the lines of the return being edited.

namespace ganu::sales::returns {

struct DeliveredLine {
  QString deliveryNo;
  qint32 date = 0;
  QString code, name, unit;
  std::optional<double> stock;  // the product's 庫存; none when not read or no product has the code
  double quantity = 0, price = 0, amount = 0;
  QString links;                // the delivery line's 單號
  int lineNo = 0;               // 項次
};

// The lines of the customer's delivery notes dated `from` to `to` (both included, in the order given), only of
// notes whose number holds `numberPart` when it is not empty (its "%" and "_" match themselves); by date newest
// first, then by number and line. The stock is read only when `withStock`.
std::vector<DeliveredLine> ListDeliveredLines(const QString& customer, qint32 from, qint32 to,
                                              const QString& numberPart, bool withStock);

// A quantity taken back from a delivery's product.
struct ReturnedQuantity {
  QString deliveryNo;
  QString code;
  double quantity = 0;
};

struct OverReturn {
  QString deliveryNo;
  QString code;
  double delivered = 0;  // what the delivery delivered of the product
  double returned = 0;   // what stored returns and the other lines of this return take back already
};

// The first taken quantity that, with what the stored returns other than `returnNo` and the lines `inReturn`
// already take back from the same delivery and product, passes what the delivery delivered of it.
std::optional<OverReturn> findOverReturn(const std::vector<ReturnedQuantity>& taken,
                                         const std::vector<ReturnedQuantity>& inReturn, const QString& returnNo);

}  // namespace ganu::sales::returns
