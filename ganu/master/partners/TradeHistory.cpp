#include "ganu/master/partners/TradeHistory.h"

#include <QHash>
#include <functional>
#include <algorithm>
#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/SaveTransaction.h"
#include "platform/db/Statement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/db/Error.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

bool holdsTable(db::Connection& conn, const QString& table) {
  return !conn.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {table})
              .isEmpty();
}

// A number's text in one pattern, remembered for the values that repeat (prices, amounts, quantities, dates).
class TextCache {
 public:
  struct Shown {
    QString text;
    double value;  // the number the text shows
  };
  explicit TextCache(QString pattern, int decimals = 0) : pattern_(std::move(pattern)), decimals_(decimals) {}
  const Shown& shown(double value) {
    auto it = texts_.find(value);
    if (it == texts_.end())
      it = texts_.insert(value, Shown{grid::formatNumber(value, pattern_), text::roundHalfAway(value, decimals_)});
    return *it;
  }
  const QString& operator()(double value) { return shown(value).text; }

 private:
  QString pattern_;
  int decimals_;
  QHash<double, Shown> texts_;
};

// The decimals a number pattern rounds to.
int decimalsOf(const QString& pattern) {
  const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
  return dot < 0 ? 0 : int(pattern.size() - dot - 1);
}

QString pricePattern() { return QStringLiteral("#,##") + session().gPriceFmt; }
QString quantityPattern() { return QStringLiteral("#,##") + session().gQtyFmt; }

}  // namespace

std::vector<HistoryLine> readHistoryLines(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                                          const HistoryFilter& filter) {
  const bool filtered = !filter.text.isEmpty();
  if (filtered && filter.column != QStringLiteral("品名") && filter.column != QStringLiteral("品號"))
    throw db::Error(db::ErrUnknownColumn, QStringLiteral("無效的欄位：") + filter.column);
  db::Connection& trade = openConnection(&Session::gConnTrade);
  TextCache quantityText(session().gQtyFmt);
  std::vector<HistoryLine> lines;
  lines.reserve(1024);
  for (const HistoryKind& kind : side.historyKinds) {
    const QString lineTable = kind.table + QStringLiteral("明細");
    if (!holdsTable(trade, kind.table) || !holdsTable(trade, lineTable)) continue;
    QString sql = QStringLiteral("SELECT h.日期, h.編號, l.品號, l.品名, l.數量, l.單位, l.單價, l.小計 FROM ") +
                  db::quoteId(lineTable) + QStringLiteral(" l JOIN ") + db::quoteId(kind.table) +
                  QStringLiteral(" h ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 AND h.廠商編號 = ?3");
    if (filtered) sql += QStringLiteral(" AND l.") + db::quoteId(filter.column) + QStringLiteral(" = ?4");
    if (!side.customer) sql += QStringLiteral(" ORDER BY h.廠商編號, h.日期 DESC");
    db::Statement st = trade.prepare(sql);
    st.bind(1, qint64(from));
    st.bind(2, qint64(to));
    st.bind(3, code);
    if (filtered) st.bind(4, filter.text);
    while (st.step()) {
      HistoryLine line;
      line.date = qint32(st.int64(0));
      line.number = kind.mark + st.text(1);
      line.product = st.text(2) + QLatin1Char(' ') + st.text(3);
      line.count = st.real(4);
      line.quantity = quantityText(line.count) + st.text(5);
      line.price = st.real(6);
      line.amount = st.real(7);
      line.sign = kind.sign;
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

HistoryTotals walkHistory(const std::vector<HistoryLine>& written,
                          const std::function<void(const HistoryRowView&)>& each) {
  // Sorted by date; lines of one date stay in write order.
  std::vector<const HistoryLine*> lines;
  lines.reserve(written.size());
  for (const HistoryLine& line : written) lines.push_back(&line);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const HistoryLine* a, const HistoryLine* b) { return a->date < b->date; });
  const QString price = pricePattern();
  const int decimals = decimalsOf(session().gPriceFmt);
  TextCache priceText(price, decimals);
  const double scale = std::pow(10.0, decimals);
  QHash<qint32, QString> dates;
  HistoryTotals totals;
  // The balance as shown: the amounts as shown (rounded to the price decimals) added up. A sum of such amounts
  // lies a hair from a number of those decimals, never near a half, so plain rounding takes the hair off.
  double balance = 0;
  for (const HistoryLine* p : lines) {
    const HistoryLine& line = *p;
    auto date = dates.find(line.date);
    if (date == dates.end()) date = dates.insert(line.date, LongToDateStr(line.date));
    const TextCache::Shown& amount = priceText.shown(line.amount);
    balance = std::round((balance + line.sign * amount.value) * scale) / scale;
    each(HistoryRowView{*date, line, priceText(line.price), amount.text, grid::formatNumber(balance, price)});
    totals.quantity += line.sign * line.count;
    totals.amount += line.sign * line.amount;
  }
  totals.quantityText = grid::formatNumber(totals.quantity, quantityPattern());
  totals.amountText = grid::formatNumber(totals.amount, price);
  return totals;
}

TradeHistory buildHistory(const std::vector<HistoryLine>& lines) {
  TradeHistory h;
  h.rows.reserve(lines.size());
  h.totals = walkHistory(lines, [&](const HistoryRowView& v) {
    h.rows.push_back({v.date, v.line.product, v.line.number, v.line.quantity, v.price, v.amount, v.balance});
  });
  return h;
}

void stageHistory(const std::vector<HistoryLine>& lines) {
  // The workstation's own staging table: emptied, then the lines in write order.
  db::Connection& temp = openConnection(&Session::gConnTemp);
  db::inTransaction(temp, [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM 交易歷史"));
    db::Statement insert =
        save.prepare(QStringLiteral("INSERT INTO 交易歷史 (Nu, A1, A2, A3, A4, A5, A6, A7) VALUES (?,?,?,?,?,?,?,?)"));
    int nu = 0;
    for (const HistoryLine& line : lines) {
      insert.bind(1, ++nu);
      insert.bind(2, qint64(line.date));  // stored as its digits by the column's text affinity
      insert.bind(3, line.product);
      insert.bind(4, line.number);
      insert.bind(5, line.quantity);
      insert.bind(6, line.price);
      insert.bind(7, line.amount);
      insert.bind(8, line.count);
      insert.run();
      insert.reset();
    }
  });
}

TradeHistory FillTradeHistory(const PartnerSide& side, const QString& code, qint32 from, qint32 to,
                              const HistoryFilter& filter) {
  std::vector<HistoryLine> lines = readHistoryLines(side, code, from, to, filter);
  stageHistory(lines);
  return buildHistory(lines);
}

void SetupHistoryGrid(grid::FlexGrid& g) {
  g.Clear();
  g.setCols(8);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setRows(2);
  g.setFontSize(11);
  g.setSelectionBehavior(QAbstractItemView::SelectRows);
  g.setEditable(grid::EditMode::None);
  struct Column {
    const char16_t* caption;
    int width;
    grid::Align align;
  };
  static const Column columns[] = {
      {u"", 300, grid::Align::Center},     {u"日期", 1000, grid::Align::Left},
      {u"產品", 4000, grid::Align::Left},  {u"單號", 1300, grid::Align::Left},
      {u"數量", 1000, grid::Align::Right}, {u"單價", 1000, grid::Align::Right},
      {u"總價", 1000, grid::Align::Right}, {u"進出累計", 1000, grid::Align::Right},
  };
  for (int c = 0; c < 8; ++c) {
    g.setTextMatrix(0, c, QString::fromUtf16(columns[c].caption));
    g.setColWidth(c, columns[c].width);
    g.setColAlignment(c, columns[c].align);
  }
  g.setColDataType(6, grid::ColType::Number);
}

void showHistory(grid::FlexGrid& g, const std::vector<HistoryLine>& lines) {
  SetupHistoryGrid(g);
  g.setRedraw(false);
  const int n = int(lines.size());
  // The rows in front of the last, which stays free for the totals.
  g.setRows(n + 2);
  int row = 0;
  const HistoryTotals totals = walkHistory(lines, [&](const HistoryRowView& v) {
    ++row;
    g.setTextMatrix(row, 1, v.date);
    g.setTextMatrix(row, 2, v.line.product);
    g.setTextMatrix(row, 3, v.line.number);
    g.setTextMatrix(row, 4, v.line.quantity);
    g.setTextMatrix(row, 5, v.price);
    g.setTextMatrix(row, 6, v.amount);
    g.setTextMatrix(row, 7, v.balance);
  });
  if (n > 0) {
    g.setTextMatrix(n + 1, 1, QStringLiteral("合計："));
    g.setTextMatrix(n + 1, 4, totals.quantityText);
    g.setTextMatrix(n + 1, 6, totals.amountText);
  }
  g.setRedraw(true);
}

}  // namespace ganu::partners
