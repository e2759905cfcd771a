#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The shortage analysis: products whose stock, less their safety stock, less their open customer orders, plus
// their open purchase orders, falls below 0; and its two conversions, into one purchase order for a vendor and
// into outsourced deliveries along the products' process routing, one per vendor. The conversions write through
// the target documents' own writers, each in one run: every document or none.

namespace ganu::stock {

// The function items of the conversions' targets: their add rights.
inline constexpr int kPurchaseOrderFunction = 24;
inline constexpr int kDeliveryFunction = 29;

// One analysed product. B = stock - safety stock; C the open customer orders; P the open purchase orders.
struct ShortageRow {
  QString code, name;
  double stock = 0, safety = 0, below = 0, customerOrders = 0, purchaseOrders = 0;
  QString workOrder;  // the extra text handed over with the product (ColMkOrd)
  double net() const { return below - customerOrders + purchaseOrders; }
  bool isShort() const { return net() < 0; }
  double toOrder() const { return isShort() ? -net() : 0; }
};

// A product handed over by the stock shortage table: code, name as shown there, and the extra text whose leading
// number adds to the open customer orders.
struct HandedProduct {
  QString code, name, extra;
};

// Every product strictly below its safety stock (neither empty), by code, with its open quantities: an order
// line counts 數量 - 已交量, over every order whatever its state; a line with either empty is left out.
std::vector<ShortageRow> ListBelowSafety();
// Every handed product in the order given, short or not; a code no product has lists with zeros.
std::vector<ShortageRow> ListHandedProducts(const std::vector<HandedProduct>& products);
// The handed products as the exchange buffer holds them (gPickCnt rows of code, name, extra). More than 100 raise
// RuntimeError 9 at the 101st.
std::vector<HandedProduct> HandedProductsFromBuffer();

// A row the user ticked for conversion: the code and name, the quantity to order and the extra text.
struct ShortagePick {
  QString code, name;
  double quantity = 0;
  QString workOrder;
};

// One purchase order for the vendor: dated today, marked "不足量轉入", in the default tax mode of new documents
// and the local currency; one line per pick in the order given, priced at the product's 合計成本, with its stock
// and unit (0, 0 and "" for a code no product has, or an empty value). Returns the order's number; a failure
// writes nothing.
QString ConvertShortageToPurchaseOrder(const std::vector<ShortagePick>& picks, const QString& vendorNo,
                                       const QString& vendorName);

// A routing step of a picked product as the outsourcing conversion lists it, each value as the grid shows it.
struct StepRow {
  bool ticked = false;
  QString code, name, spec, process, quantity, unit, price, vendor, workOrder;
};

// The routing steps of each pick in turn (by 項次), each with the pick's quantity, the product's unit, the step's
// price and vendor; a product without steps gives one row with only its code and name.
std::vector<StepRow> ListShortageSteps(const std::vector<ShortagePick>& picks);

// The supplier a 廠商 cell names: the supplier bearing exactly that name, else the one with that code (its name
// taken from the supplier, as the supplier picker fills it); else no code and the text as the name.
struct StepVendor {
  QString code, name;
};
StepVendor ResolveStepVendor(const QString& typed);

// Why the ticked rows cannot be converted, naming the first row at fault by its place (1 = the first row) and
// product: a row with neither process nor vendor (a product without routing steps that the user has not filled
// in), or a quantity that is empty or not one number, or a price that is not one number (an empty price is 0).
// Empty when every ticked row can be converted.
QString RefusedStepRow(const std::vector<StepRow>& rows);

// One outsourced delivery per vendor of the ticked rows (ResolveStepVendor; the vendors in name order, names
// compared without regard to case, an empty name a vendor of its own), dated today, in tax mode `taxMode`, its lines
// in row order. Rows that RefusedStepRow refuses raise RuntimeError with its text before anything is written.
// Returns the numbers written; `rowNumbers`, when given, receives the number each row went to ("" for a row not
// ticked). A failure writes nothing.
QStringList ConvertStepsToDeliveries(const std::vector<StepRow>& rows, int taxMode,
                                     std::vector<QString>* rowNumbers = nullptr);

}  // namespace ganu::stock
