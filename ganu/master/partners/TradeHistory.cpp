#include "ganu/master/partners/TradeHistory.h"

#include <QHash>
#include <QRegularExpression>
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

// A number already rounded to `decimals` places in the price pattern ("#,##" + "0" or "0.00"...): its units of the
// last place written with digit groups, as formatNumber writes them, without a second rounding. Formats of
// another kind, and numbers too large for exact units, go through formatNumber.
class BalanceText {
 public:
  BalanceText(const QString& format, QString pattern) : pattern_(std::move(pattern)) {
    static const QRegularExpression plain(QStringLiteral("^0(\\.0{1,5})?$"));
    fast_ = plain.match(format).hasMatch();
    decimals_ = decimalsOf(format);
    scale_ = std::pow(10.0, decimals_);
  }
  QString operator()(double value) const {
    const double units = std::round(value * scale_);
    if (!fast_ || std::fabs(units) >= 4503599627370496.0) return grid::formatNumber(value, pattern_);
    qint64 n = qint64(std::fabs(units));
    char16_t buffer[48];
    int at = 48;
    int digits = 0;
    do {
      if (digits == decimals_ && decimals_ > 0) buffer[--at] = u'.';
      else if (digits > decimals_ && (digits - decimals_) % 3 == 0) buffer[--at] = u',';
      buffer[--at] = char16_t(u'0' + n % 10);
      n /= 10;
      ++digits;
    } while (n > 0 || digits <= decimals_);
    if (units < 0) buffer[--at] = u'-';
    return QString(reinterpret_cast<const QChar*>(buffer + at), 48 - at);
  }

 private:
  QString pattern_;
  bool fast_ = false;
  int decimals_ = 0;
  double scale_ = 1;
};

QString pricePattern() { return QStringLiteral("#,##") + session().gPriceFmt; }
QString quantityPattern() { return QStringLiteral("#,##") + session().gQtyFmt; }

}  // namespace

QString historyStatement(const PartnerSide& side, const HistoryKind& kind, const QString& filterColumn) {
  // The document number behind the kind's mark (?4) and the product text are put together by the database.
  QString sql = QStringLiteral("SELECT h.日期, ?4 || h.編號, l.品號 || ' ' || l.品名, l.數量, l.單位, l.單價, l.小計 FROM ") +
                db::quoteId(kind.table + QStringLiteral("明細")) + QStringLiteral(" l JOIN ") + db::quoteId(kind.table) +
                QStringLiteral(" h ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2 AND h.廠商編號 = ?3");
  if (!filterColumn.isEmpty()) sql += QStringLiteral(" AND l.") + db::quoteId(filterColumn) + QStringLiteral(" = ?5");
  // Lines of one date in the order of their documents and items, whatever index the database reads by.
  // (The order the partner-and-date index gives, so the database sorts nothing.)
  sql += side.customer ? QStringLiteral(" ORDER BY h.日期, h.rowid, l.項次")
                       : QStringLiteral(" ORDER BY h.廠商編號, h.日期 DESC, h.rowid, l.項次");
  return sql;
}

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
    // A kind whose tables cannot be read fails the refresh: a list without it would misstate the balance.
    db::Statement st = trade.prepare(historyStatement(side, kind, filtered ? filter.column : QString()));
    st.bind(1, qint64(from));
    st.bind(2, qint64(to));
    st.bind(3, code);
    st.bind(4, kind.mark);
    if (filtered) st.bind(5, filter.text);
    while (st.step()) {
      HistoryLine line;
      line.date = qint32(st.int64(0));
      line.number = st.text(1);
      line.product = st.text(2);
      line.count = st.real(3);
      line.quantity = quantityText(line.count) + st.text(4);
      line.price = st.real(5);
      line.amount = st.real(6);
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
  const BalanceText balanceText(session().gPriceFmt, price);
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
    each(HistoryRowView{*date, line, priceText(line.price), amount.text, balanceText(balance)});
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
    // One statement for every line; each value is bound at the place of the staging column it fills.
    enum Staged { kNu = 1, kDate, kProduct, kNumber, kQuantity, kPrice, kAmount, kLineCount };
    db::Statement insert =
        save.prepare(QStringLiteral("INSERT INTO 交易歷史 (Nu, A1, A2, A3, A4, A5, A6, A7) VALUES (?,?,?,?,?,?,?,?)"));
    int nu = 0;
    for (const HistoryLine& line : lines) {
      insert.bind(kNu, ++nu);
      insert.bind(kDate, qint64(line.date));  // stored as its digits by the column's text affinity
      insert.bind(kProduct, line.product);
      insert.bind(kNumber, line.number);
      insert.bind(kQuantity, line.quantity);
      insert.bind(kPrice, line.price);
      insert.bind(kAmount, line.amount);
      insert.bind(kLineCount, line.count);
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
  g.setCols(historycol::kCount);
  g.setFixedRows(1);
  g.setFixedCols(1);
  g.setRows(2);
  g.setFontSize(11);
  g.setSelectionBehavior(QAbstractItemView::SelectRows);
  g.setEditable(grid::EditMode::None);
  const std::vector<grid::GridColumn> columns = {
      {QStringLiteral(""), 300, grid::Align::Center},     {QStringLiteral("日期"), 1000, grid::Align::Left},
      {QStringLiteral("產品"), 4000, grid::Align::Left},  {QStringLiteral("單號"), 1300, grid::Align::Left},
      {QStringLiteral("數量"), 1000, grid::Align::Right}, {QStringLiteral("單價"), 1000, grid::Align::Right},
      {QStringLiteral("總價"), 1000, grid::Align::Right}, {QStringLiteral("進出累計"), 1000, grid::Align::Right},
  };
  grid::setColumns(g, columns);
  g.setColDataType(historycol::kAmount, grid::ColType::Number);
  // Lines of one date show one date cell, and lines of one product within it one product cell.
  g.setMergeCol(historycol::kDate, true);
  g.setMergeCol(historycol::kProduct, true);
}

void showHistory(grid::FlexGrid& g, const std::vector<HistoryLine>& lines) {
  g.setRedraw(false);
  // A grid laid out by an earlier fill keeps its rows: every cell of them is written again below, so a refill of
  // a similar list frees and allocates no rows.
  const bool laidOut = g.Cols() == historycol::kCount && g.FixedRows() == 1 &&
                       g.TextMatrix(0, historycol::kBalance) == QStringLiteral("進出累計");
  if (!laidOut) SetupHistoryGrid(g);
  const int n = int(lines.size());
  // The rows in front of the last, which stays free for the totals.
  g.setRows(n + 2);
  int row = 0;
  const HistoryTotals totals = walkHistory(lines, [&](const HistoryRowView& v) {
    ++row;
    g.setTextMatrix(row, historycol::kDate, v.date);
    g.setTextMatrix(row, historycol::kProduct, v.line.product);
    g.setTextMatrix(row, historycol::kNumber, v.line.number);
    g.setTextMatrix(row, historycol::kQuantity, v.line.quantity);
    g.setTextMatrix(row, historycol::kPrice, v.price);
    g.setTextMatrix(row, historycol::kAmount, v.amount);
    g.setTextMatrix(row, historycol::kBalance, v.balance);
  });
  const bool any = n > 0;
  const QString none;
  const QString last[] = {none, any ? QStringLiteral("合計：") : none, none, none,
                          any ? totals.quantityText : none, none, any ? totals.amountText : none, none};
  for (int c = historycol::kDate; c < historycol::kCount; ++c) g.setTextMatrix(n + 1, c, last[c]);
  g.setRedraw(true);
}

}  // namespace ganu::partners
