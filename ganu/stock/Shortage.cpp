/*
 * Lists products with their stock, safety stock and open order quantities, and turns the user's
 * picks into documents. The list comes either from all products below their safety stock or from
 * products handed over in the session's pick buffer. Picks then take one of two ways: straight
 * into one purchase order, or through ListShortageSteps into editable process rows, which
 * ConvertStepsToDeliveries groups by vendor into outsourced delivery notes. Master data is read
 * first and the documents are written afterwards in one save run.
 */
#include "ganu/stock/Shortage.h"

#include <map>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/Dates.h"
#include "ganu/purchase/orders/OrderWriting.h"
#include "ganu/purchase/outsourcing/DeliveryWriting.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::stock {

namespace {

// The hundred and first product in the buffer raises error 9; the list is not cut short silently.
constexpr int kMaxHanded = 100;

// A line delivered beyond its quantity counts negative and lowers the sum: 10 ordered with 4
// delivered and 5 ordered with 7 delivered leave 4 open. A line with a Null in either column is
// skipped by SUM.
const QString kOpenSum = QStringLiteral("SUM(數量 - 已交量)");

// The open quantities of every product of an order-line table, by code.
text::CodeMap<double> openQuantities(const QString& table) {
  // One query covers the whole table, which suits a long list; openQuantity asks for a single code
  // instead.
  text::CodeMap<double> sums;
  db::Statement st = openConnection(&Session::gConnSubTrade)
                         .prepare(QStringLiteral("SELECT 品號, ") + kOpenSum + QStringLiteral(" FROM ") + table +
                                  QStringLiteral(" GROUP BY 品號"));
  while (st.step()) sums.emplace(st.text(0), st.isNull(1) ? 0 : st.real(1));
  return sums;
}

double openQuantity(const QString& table, const QString& code) {
  return NzNum(openConnection(&Session::gConnSubTrade)
                   .scalar(QStringLiteral("SELECT ") + kOpenSum + QStringLiteral(" FROM ") + table +
                               QStringLiteral(" WHERE 品號 = ? GROUP BY 品號"),
                           {code}));
}

qint32 today() { return DateToLong(platform::clock().now().date()); }

}  // namespace

// Both sums are loaded before the products are read, so a listed product costs two map lookups and
// no further query. The comparison is strict: stock equal to the safety stock is not listed, nor
// is a product with a Null in either figure.
std::vector<ShortageRow> ListBelowSafety() {
  const text::CodeMap<double> ordered = openQuantities(QStringLiteral("訂貨單明細"));
  const text::CodeMap<double> bought = openQuantities(QStringLiteral("採購單明細"));
  const auto sumOf = [](const text::CodeMap<double>& sums, const QString& code) {
    const auto found = sums.find(code);
    return found == sums.end() ? 0.0 : found->second;
  };
  std::vector<ShortageRow> rows;
  db::Statement st = openConnection(&Session::gConnMaster)
                         .prepare(QStringLiteral("SELECT 編號, 名稱, 庫存, 安全存量, 庫存 - 安全存量 FROM 產品 "
                                                 "WHERE 庫存 < 安全存量 ORDER BY 編號"));
  while (st.step()) {
    ShortageRow r;
    r.code = st.text(0);
    r.name = st.text(1);
    r.stock = st.real(2);
    r.safety = st.real(3);
    // Stock minus safety stock, so it is negative in this list: 3 in stock against 10 gives -7.
    r.below = st.real(4);
    r.customerOrders = sumOf(ordered, r.code);
    r.purchaseOrders = sumOf(bought, r.code);
    rows.push_back(std::move(r));
  }
  return rows;
}

// Keeps the given order and repeats, and lists products whether or not they are short, so the
// difference can also be 0 or positive. A code without a product still gets its row, with the
// stock figures left at their initial values.
std::vector<ShortageRow> ListHandedProducts(const std::vector<HandedProduct>& products) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  std::vector<ShortageRow> rows;
  for (const HandedProduct& p : products) {
    ShortageRow r;
    r.code = p.code;
    r.name = p.name;
    r.workOrder = p.extra;
    const db::Recordset found =
        master.query(QStringLiteral("SELECT 庫存, 安全存量, 庫存 - 安全存量 FROM 產品 WHERE 編號 = ?"), {p.code});
    if (!found.isEmpty()) {
      r.stock = NzNum(found.value(0, 0));
      r.safety = NzNum(found.value(0, 1));
      r.below = NzNum(found.value(0, 2));
    }
    // The handed extra text counts as further demand: 30 open and an extra of "12" show 42.
    r.customerOrders = openQuantity(QStringLiteral("訂貨單明細"), p.code) + text::readNumber(p.extra);
    r.purchaseOrders = openQuantity(QStringLiteral("採購單明細"), p.code);
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<HandedProduct> HandedProductsFromBuffer() {
  const Session& s = session();
  std::vector<HandedProduct> products;
  for (int r = 0; r < s.gPickCnt; ++r) {
    if (r >= kMaxHanded) throw RuntimeError(9, QStringLiteral("陣列索引超出範圍"));
    products.push_back({s.gPickBuf.at(r, 0), s.gPickBuf.at(r, 1), s.gPickBuf.at(r, 2)});
  }
  return products;
}

// Writes one order line per pick in the order of the picks; a code picked twice makes two lines.
// All lookups are done before the run begins, so a failure among them leaves nothing written.
QString ConvertShortageToPurchaseOrder(const std::vector<ShortagePick>& picks, const QString& vendorNo,
                                       const QString& vendorName) {
  const Session& s = session();
  purchase::orders::PurchaseOrder order;
  db::Connection& master = openConnection(&Session::gConnMaster);
  for (const ShortagePick& p : picks) {
    purchase::orders::PurchaseOrderLine l;
    l.code = p.code;
    l.name = p.name;
    l.quantity = p.quantity;
    const db::Recordset found =
        master.query(QStringLiteral("SELECT 庫存, 合計成本, 單位 FROM 產品 WHERE 編號 = ?"), {p.code});
    // A product no longer on file still goes on the order with the picked code, name and quantity,
    // but without stock, price and unit from here. The price is the product's 合計成本.
    if (!found.isEmpty()) {
      l.stock = NzNum(found.value(0, 0));
      l.price = NzNum(found.value(0, 1));
      l.unit = NzStr(found.value(0, 2));
    }
    order.lines.push_back(std::move(l));
  }
  order.supplierCode = vendorNo;
  order.supplierName = vendorName;
  order.maker = s.gUserName;
  order.memo = QStringLiteral("不足量轉入");
  order.currency = s.gLocalCurrency;
  order.date = today();
  order.taxMode = s.gDefTax;
  return inSaveRun(&Session::gConnSubTrade, {},
                   [&](SaveRun& run) { return purchase::orders::WriteNewPurchaseOrder(run, order); });
}

// Gives one row per process step in 項次 order, and each step carries the full picked quantity: a
// pick of 50 with three steps makes three rows of 50.
std::vector<StepRow> ListShortageSteps(const std::vector<ShortagePick>& picks) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  std::vector<StepRow> rows;
  for (const ShortagePick& p : picks) {
    const QString unit =
        NzStr(master.scalar(QStringLiteral("SELECT 單位 FROM 產品 WHERE 編號 = ?"), {p.code}));
    const db::Recordset steps = master.query(
        QStringLiteral("SELECT 加工流程, 價格, 廠商 FROM 產品加工流程 WHERE 編號 = ? ORDER BY 項次"), {p.code});
    // A product without steps still gets a row to fill in, holding only code and name. Ticked and
    // left like that, it is turned down by RefusedStepRow.
    if (steps.isEmpty()) {
      StepRow r;
      r.code = p.code;
      r.name = p.name;
      rows.push_back(std::move(r));
      continue;
    }
    for (const auto& step : steps.rows()) {
      StepRow r;
      r.code = p.code;
      r.name = p.name;
      r.process = NzStr(step[0]);
      r.quantity = text::numberText(p.quantity);
      r.unit = unit;
      // A Null price stays empty, so that it can be told from a stored price of 0.
      r.price = step[1].isNull() ? QString() : text::numberText(NzNum(step[1]));
      r.vendor = NzStr(step[2]);
      r.workOrder = p.workOrder;
      rows.push_back(std::move(r));
    }
  }
  return rows;
}

// The name is tried before the code, so a text that is one vendor's name and another's code means
// the former. A text found as neither is kept as the name with an empty code.
StepVendor ResolveStepVendor(const QString& typed) {
  if (typed.isEmpty()) return {};
  const QString byName = GetCodeByName(typed, QStringLiteral("廠商"));
  if (!byName.isEmpty()) return {byName, typed};
  const db::Recordset byCode = openConnection(&Session::gConnMaster)
                                   .query(QStringLiteral("SELECT 編號, 名稱 FROM 廠商 WHERE 編號 = ? LIMIT 1"), {typed});
  if (!byCode.isEmpty()) return {NzStr(byCode.value(0, 0)), NzStr(byCode.value(0, 1))};
  return {QString(), typed};
}

// Reports the first ticked row that cannot be converted, counted from 1 as the user sees it. An
// empty result means no ticked row was refused, which is also the case when none is ticked.
QString RefusedStepRow(const std::vector<StepRow>& rows) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const StepRow& r = rows[i];
    if (!r.ticked) continue;
    const QString row = QStringLiteral("第 ") + QString::number(i + 1) + QStringLiteral(" 列 ") + r.code;
    // Either a process or a vendor is enough; only a row lacking both is refused here.
    if (r.process.trimmed().isEmpty() && r.vendor.trimmed().isEmpty())
      return row + QStringLiteral(" 沒有加工流程及廠商，無法拋轉委外出貨單！\r\n請填入加工種類、數量、單價及廠商，或取消勾選。");
    if (r.quantity.trimmed().isEmpty() || !text::readTypedNumber(r.quantity) || !text::readTypedNumber(r.price))
      return row + QStringLiteral(" 的數量或單價不是數字，無法拋轉委外出貨單！");
  }
  return {};
}

QStringList ConvertStepsToDeliveries(const std::vector<StepRow>& rows, int taxMode, std::vector<QString>* rowNumbers) {
  const Session& s = session();
  // The whole list is checked before anything is grouped or written, so one bad row holds back
  // every note.
  if (const QString refused = RefusedStepRow(rows); !refused.isEmpty()) throw RuntimeError(5, refused);
  // The vendors in name order, each with its rows in row order; a code typed for a vendor joins its name.
  std::map<QString, std::vector<size_t>> byVendor;
  std::map<QString, StepVendor> vendors;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].ticked) continue;
    const StepVendor v = ResolveStepVendor(rows[i].vendor);
    // The name comes first to give the name order. The separator keeps name "AB" with code "C"
    // apart from name "A" with code "BC", and the code keeps vendors of the same name on separate
    // notes. Ticked rows without a vendor share one key and so one note.
    const QString k = text::codeKey(v.name) + QChar(0x1f) + text::codeKey(v.code);
    byVendor[k].push_back(i);
    // emplace keeps the vendor as the first row of the group resolved it.
    vendors.emplace(k, v);
  }
  struct Note {
    purchase::outsourcing::OutsourcedDelivery header;
    std::vector<size_t> rows;
  };
  // The notes are completed in memory first, so the run below does nothing but write them.
  std::vector<Note> notes;
  const bool automatic =
      text::readNumber(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("EntDvrANum"), QStringLiteral("1"))) != 0;
  // Takes the first entry of the list: "NT$,US$" gives "NT$". The purchase order above uses the
  // session's local currency instead.
  const QString currency =
      platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"), QStringLiteral("NT$,US$")).section(QLatin1Char(','), 0, 0);
  for (const auto& [k, vendorRows] : byVendor) {
    Note n;
    n.header.supplierName = vendors[k].name;
    n.header.supplierCode = vendors[k].code;
    n.header.maker = s.gUserName;
    n.header.currency = currency;
    n.header.date = today();
    n.header.taxMode = taxMode;
    n.header.numberedAutomatically = automatic;
    for (size_t i : vendorRows) {
      const StepRow& r = rows[i];
      // RefusedStepRow has already required both texts to be numbers, so the fallback to 0 is not
      // reached for these rows.
      n.header.lines.push_back({r.code, r.name, r.spec, r.process, r.unit, r.workOrder, text::readTypedNumber(r.quantity).value_or(0),
                         text::readTypedNumber(r.price).value_or(0)});
    }
    n.rows = vendorRows;
    notes.push_back(std::move(n));
  }
  // All notes share one run: if the third fails, the first two are not kept either. The numbers
  // come back in the order of the notes.
  const QStringList numbers = inSaveRun(&Session::gConnSubTrade, {}, [&](SaveRun& run) {
    QStringList written;
    for (const Note& n : notes) written << purchase::outsourcing::WriteNewDelivery(run, n.header);
    return written;
  });
  // Filled only after the run has succeeded, so an error leaves the caller's list as it was. If
  // the second note was made from rows 0 and 3, both entries get the second number; unticked rows
  // get an empty text.
  if (rowNumbers) {
    rowNumbers->assign(rows.size(), QString());
    for (size_t n = 0; n < notes.size(); ++n)
      for (size_t i : notes[n].rows) (*rowNumbers)[i] = numbers.value(qsizetype(n));
  }
  return numbers;
}

}  // namespace ganu::stock
