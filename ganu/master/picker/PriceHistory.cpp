/*
 * Lists what one product was priced at in earlier documents of a kind. fillHistory does the work:
 * the kind gives it the two table names and, through historyConnection, the database, and
 * initHistoryGrid lays the grid out once the first read has succeeded. appliedPriceColumn and
 * historyCaption stand apart from the fill and answer questions about the kind and the window's
 * title. Nothing is kept between calls; the number formats come from the session.
 */
#include "ganu/master/picker/PriceHistory.h"

#include <QStringList>
#include <array>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::picker {

namespace {

bool isOneOf(const QString& kind, std::initializer_list<const char*> kinds) {
  for (const char* k : kinds) {
    if (kind == QString::fromUtf8(k)) return true;
  }
  return false;
}

struct HistoryColumnLayout {
  const char* caption;
  int width;  // twips
  grid::Align align;
};
// The entries stand in the order of HistoryColumn, since initHistoryGrid uses the column number as
// the index. The first is the fixed column, which has no caption.
constexpr std::array<HistoryColumnLayout, kHistoryColumns> kHistoryLayout = {{
    {"", 230, grid::Align::Center},
    {"日期", 900, grid::Align::Left},
    {"數量", 720, grid::Align::Right},
    {"單位", 550, grid::Align::Right},
    {"單價", 720, grid::Align::Right},
    {"編號", 1100, grid::Align::Left},
    {"廠商", 2400, grid::Align::Left},
}};

// A date, quantity or price the line must have: a Null one fails the fill as it always did.
const QVariant& required(const QVariant& value) {
  // The result refers to the argument itself, so a caller that passes a temporary has to copy the
  // value or finish with it in the same expression.
  if (value.isNull()) throw RuntimeError(94, QStringLiteral("Null 的使用無效"));
  return value;
}

}  // namespace

ConnectionMember historyConnection(const QString& kind) {
  if (isOneOf(kind, {"訂貨", "報價", "採購", "委出", "委入"})) return &Session::gConnSubTrade;
  if (kind == QStringLiteral("發票")) return &Session::gConnStmt;
  if (isOneOf(kind, {"領料", "驗貨", "託工"})) return &Session::gConnAddDoc;
  if (isOneOf(kind, {"出報", "出訂", "製造"})) return &Session::gConnExport;
  // 進貨, 進退, 出貨, 銷退 and 堪退 are in none of the lists above and end here, as does an unknown kind.
  return &Session::gConnTrade;
}

int appliedPriceColumn(const QString& kind) {
  // 7 and 6 are ColCost and ColSelling of the product list and have to change with that enum.
  if (isOneOf(kind, {"進貨", "進退", "採購", "委出", "委入", "託工"})) return 7;
  if (isOneOf(kind, {"出貨", "銷退", "堪退", "訂貨", "報價", "發票", "出報", "出訂", "製造"})) return 6;
  return -1;
}

void initHistoryGrid(grid::FlexGrid& list) {
  list.Clear();
  list.setCols(kHistoryColumns);
  list.setFixedRows(1);
  list.setFixedCols(1);
  list.setRows(1);
  for (int c = 0; c < kHistoryColumns; ++c) {
    list.setTextMatrix(0, c, QString::fromUtf8(kHistoryLayout[size_t(c)].caption));
    list.setColWidth(c, kHistoryLayout[size_t(c)].width);
    list.setColAlignment(c, kHistoryLayout[size_t(c)].align);
  }
}

int fillHistory(grid::FlexGrid& list, const HistoryQuery& query) {
  const Session& s = session();
  const QString header = db::quoteId(query.kind + QStringLiteral("單"));
  const QString lines = db::quoteId(query.kind + QStringLiteral("單明細"));
  QString sql = QStringLiteral("SELECT h.日期, d.數量, d.單位, d.單價, h.編號, h.廠商名稱 FROM %1 AS h JOIN %2 AS d "
                               "ON d.編號 = h.編號 WHERE d.品號 = ?")
                    .arg(header, lines);
  // The second placeholder exists only under this condition, so the bind below repeats the same
  // test.
  if (!query.allPartners) sql += QStringLiteral(" AND h.廠商編號 = ?");
  sql += QStringLiteral(" ORDER BY h.日期 DESC, h.編號, d.rowid");
  // Prepared and stepped first, so that a query that cannot run leaves the list as it was.
  db::Statement statement = openConnection(historyConnection(query.kind)).prepare(sql);
  statement.bind(1, query.product);
  if (!query.allPartners) statement.bind(2, query.partner);
  bool more = statement.step();

  const bool redraw = list.Redraw();
  list.setRedraw(false);
  initHistoryGrid(list);
  int count = 0;
  qint64 lastDate = 0;
  try {
    // The newest rowLimit lines and every further line of the last one's date.
    for (; more; more = statement.step()) {
      const qint64 date = required(statement.value(0)).toLongLong();
      if (count >= query.rowLimit && date != lastDate) break;
      const QVariant qty = required(statement.value(1));
      const QVariant price = required(statement.value(3));
      // The row is added only after date, quantity and price have passed required(), so a line
      // that fails leaves no half-filled row.
      const int r = ++count;
      list.setRows(r + 1);
      list.setTextMatrix(r, HsDate, LongToDateStr(qint32(date)));
      list.setTextMatrix(r, HsQty, grid::formatNumber(NzNum(qty), s.gQtyFmt));
      list.setTextMatrix(r, HsUnit, NzStr(statement.value(2)));
      list.setTextMatrix(r, HsPrice, grid::formatNumber(NzNum(price), s.gPriceFmt));
      list.setTextMatrix(r, HsDocNo, NzStr(statement.value(4)));
      list.setTextMatrix(r, HsPartner, NzStr(statement.value(5)));
      lastDate = date;
    }
  } catch (...) {
    list.setRedraw(redraw);
    throw;
  }
  list.setRedraw(redraw);
  if (count > 0) list.select(1, HsPrice);
  return count;
}

QString historyCaption(const QString& product, const QString& kind) {
  return product + QLatin1Char(' ') + kind + QStringLiteral("歷史價格");
}

QString historyCaption(const QString& product, const QString& kind, double price) {
  return historyCaption(product, kind) + QStringLiteral(" : ") + text::numberText(price);
}

}  // namespace ganu::picker
