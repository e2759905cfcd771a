#pragma once
#include <QString>
#include <optional>
#include <vector>

#include "ganu/documents/LinkMarks.h"

// The open order lines a delivery note imports: the customer's order lines not yet delivered in full, the order
// link record a taken line carries in the note's hidden column (its save marks the order line by it), and the
// check at OK that a taken quantity stays within what the order line has open now.

namespace ganu::sales::delivery {

struct OpenOrderLine {
  QString orderNo;
  qint32 date = 0;
  QString code, name, unit;
  std::optional<double> stock;  // the product's 庫存; none when no product has the code
  double ordered = 0;           // 數量
  double open = 0;              // 數量 - 已交量
  double price = 0;
  double amount = 0;            // of the open quantity: the stored 小計 while nothing was delivered
  QString customerOrderNo;      // 客戶單號
  int lineNo = 0;               // 項次
};

// Every goods line of the customer's orders with an open quantity above 0, in the order the database gives them;
// the tax line is no goods.
std::vector<OpenOrderLine> ListOpenOrderLines(const QString& customer);

// The link record of a taken line: "訂單", the order number, the code, the ordered quantity as `orderedText`
// shows it, the open quantity, the quantity taken, the customer's order number and the line number, joined by line
// feeds.
QString orderLinkRecord(const OpenOrderLine& line, const QString& orderedText, double taken);

// A taken quantity beyond what its order line has open.
struct OverDelivery {
  QString orderNo;
  int lineNo = 0;
  double available = 0;  // open now, less what other lines of the note being edited take from it
};

// One line to take: its order line and its quantity.
struct TakenLine {
  QString orderNo;
  int lineNo = 0;
  double quantity = 0;
};

// The first taken line whose quantity, with the other taken lines of its order line and the unsaved linked lines
// already in the note (`inNote`), passes the open quantity stored now; none when all fit. Another workstation may
// have delivered since the list was read, and a line taken twice into one note counts twice.
std::optional<OverDelivery> findOverDelivery(const std::vector<TakenLine>& taken,
                                             const std::vector<documents::LinkedLine>& inNote);

}  // namespace ganu::sales::delivery
