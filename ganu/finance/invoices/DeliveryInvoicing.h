#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/documents/Invoices.h"

// The delivery lines of one customer over a period, for choosing the lines an invoice covers, with what was
// delivered, invoiced (已開) and not yet invoiced (未開) in the period, and for one product the year's purchased,
// invoiced and still invoiceable quantities. Void invoices count nowhere: a voided invoice invoiced nothing.

namespace ganu::finance::invoices {

struct DeliveryLine {
  qint32 date = 0;       // the delivery's 日期
  QString deliveryNo;    // 編號
  QString invoiceNo;     // the delivery's 發票號碼 ("" when none)
  qint32 invoiceDate = 0;
  QString code, name, unit;
  double quantity = 0, price = 0, amount = 0;
  bool firstOfDelivery = false;  // the first listed line of its delivery
};

struct YearQuantities {
  double purchased = 0;  // receipts less purchase returns that move stock, all suppliers
  double invoiced = 0;   // invoice lines of the product, all customers, void invoices left out
  double remaining() const { return purchased - invoiced; }
};

struct DeliveryListing {
  std::vector<DeliveryLine> lines;
  double deliveredQuantity = 0, deliveredAmount = 0;
  double invoicedQuantity = 0, invoicedAmount = 0;  // the customer's live invoices of the period
  std::optional<YearQuantities> year;                // asked for, with a product
  double openQuantity() const { return deliveredQuantity - invoicedQuantity; }
  double openAmount() const { return deliveredAmount - invoicedAmount; }
};

// The lines of `customer`'s deliveries dated `from` to `to` (date numbers), of `product` only when it is not
// empty, by date; with the year of `from`'s figures for the product when `withYear` and a product is given.
DeliveryListing ListCustomerDeliveries(const QString& customer, qint32 from, qint32 to, const QString& product,
                                       bool withYear);
YearQuantities YearFigures(const QString& product, int year);

// The invoice lines a choice of delivery lines becomes, numbered from `firstLineNo`.
std::vector<documents::InvoiceLine> invoiceLinesOf(const std::vector<DeliveryLine>& chosen, int firstLineNo);

}  // namespace ganu::finance::invoices
