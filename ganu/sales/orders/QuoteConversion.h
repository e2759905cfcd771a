#pragma once
#include <QString>
#include <set>
#include <vector>

// The conversion of a stored quotation (報價單) into a new customer order: the order's header from the quotation's,
// one line per chosen quotation line, and the quotation's list of orders made from it (批轉單號, "訂" + number +
// ";" appended), all in one run, so that an order never stands without its mark on the quotation. A quotation
// converts any number of times; the order moves no stock.

namespace ganu::sales::orders {

// The customer order's function item: the conversion needs its add right.
inline constexpr int kOrderFunction = 22;
// The quotation's function item: its edit lock while the conversion writes its mark.
inline constexpr int kQuoteFunction = 23;

// A stored quotation line as the dialog lists it.
struct QuoteLine {
  int lineNo = 0;  // 項次
  QString code, name, unit, note;
  double stock = 0, quantity = 0, price = 0, amount = 0;
};
// The stored lines of a quotation, by 項次.
std::vector<QuoteLine> storedQuoteLines(const QString& quoteNo);

struct QuoteOrderChoice {
  std::set<int> lineNos;     // 項次 of the converted lines
  bool whole = true;         // every listed row converted: the order takes the quotation's amounts as they stand
  bool freshStock = true;    // 拋轉前先更新庫存: the lines' 庫存 read from 產品
};

// Converts the stored quotation; returns the new order's number. A partial conversion computes the order's amounts
// from the converted lines at the order window's rate, without allowance and cash. Any failure writes nothing.
QString ConvertQuoteToOrder(const QString& quoteNo, const QuoteOrderChoice& choice);

}  // namespace ganu::sales::orders
