#pragma once
#include <QString>
#include <QStringList>

#include "ganu/documents/ConversionGuards.h"

// The conversion of a stored customer order into manufacturing orders (製令單 and 製令單明細 of the production
// file): one manufacturing order per order line, numbered with the day's date and a serial, whose lines are the
// ordered product and its bill of materials exploded down to gPrtLevel levels; each order line is marked with its
// manufacturing order in 製程. The explosion is left in 產品分析.

namespace ganu::production::manufacturing {

// What one conversion wrote.
struct MfgOrderRun {
  QStringList numbers;  // one manufacturing order per order line, in line order
  // "拋轉製令單" + each number followed by "，" + "完成！"
  QString message() const;
};

// Raised when another workstation converted the order after its earlier manufacturing orders were counted.
using documents::ConvertedMeanwhile;

// The link text of an order line made into a manufacturing order: "轉製令單" + its number.
QString mfgOrderLink(const QString& number);

// Converts the order `orderNo` as stored, in one run over the production, order and scratch files: the
// manufacturing orders `replacing` (the earlier ones of this order, whose edit locks the caller holds) are
// deleted with their lines, then each order line gets its manufacturing order, its lines and its mark. Finding
// other earlier manufacturing orders inside the run raises ConvertedMeanwhile; any failure writes nothing.
MfgOrderRun ConvertOrderToMfgOrders(const QString& orderNo, const QStringList& replacing);

// Makes the conversion available to the customer order window.
void registerOrderConversion();

}  // namespace ganu::production::manufacturing
