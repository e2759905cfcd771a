/*
 * Builds the rows of a trade-detail grid by merging two sorted queries, one over documents and one
 * over their returns. Each query sits in a Stream that already holds its next row, so the walk can
 * compare both parties before it decides which group to open. Rows leave through the sink one at a
 * time in grid order, and detailCells later turns such a row into texts. The merge depends on both
 * streams rising in the order that codeSortKey gives.
 */
#include "ganu/analysis/TradeDetail.h"

#include <cmath>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::analysis {

namespace {

struct Tables {
  QString main, returns, partner;
};

// Customers and salespeople read the same delivery and return tables; they differ only in the key
// column that statement() groups by.
Tables tablesOf(DetailParty party) {
  if (party == DetailParty::Suppliers)
    return {QStringLiteral("進貨單"), QStringLiteral("進退單"), QStringLiteral("廠商")};
  return {QStringLiteral("出貨單"), QStringLiteral("銷退單"), QStringLiteral("客戶")};
}

// The parameters carry fixed numbers because ?3 and ?4 are optional: with a party filter but no
// product, the party is still ?4 and ?3 simply does not occur. The Stream constructor tests the
// same two conditions when it binds, so the two must change together.
QString statement(const TradeDetailQuery& q, const QString& table) {
  // IFNULL makes a missing salesperson and an empty one the same key, both for sorting and for the
  // filter.
  const QString key = q.party == DetailParty::Salespeople ? QStringLiteral("IFNULL(h.業務員, '')") : QStringLiteral("h.廠商編號");
  // A party's documents are read along the index of party and date, so that only the documents of one party and
  // date are sorted by number, never the whole period.
  const QString byParty = q.party == DetailParty::Salespeople
                              ? QString()
                              : QStringLiteral(" INDEXED BY ") + db::quoteId(table + QStringLiteral("_廠商編號"));
  // The inner join yields one row per detail line, so a document without lines does not appear.
  // The column order is what Stream and emitLine read by index, with the party key at 0. SQLite
  // refuses to prepare the statement if the index named by INDEXED BY does not exist.
  QString sql = QStringLiteral("SELECT ") + key +
                QStringLiteral(", h.日期, h.編號, l.品號, l.品名, l.數量, l.單位, l.單價, l.小計 FROM ") + table +
                QStringLiteral(" h") + byParty + QStringLiteral(" JOIN ") + table +
                QStringLiteral("明細 l ON l.編號 = h.編號 WHERE h.日期 BETWEEN ?1 AND ?2");
  if (!q.product.isEmpty()) sql += QStringLiteral(" AND l.品號 = ?3");
  if (!q.partyCode.isEmpty()) sql += QStringLiteral(" AND ") + key + QStringLiteral(" = ?4");
  return sql + QStringLiteral(" ORDER BY ") + key + QStringLiteral(", h.日期, h.編號, l.項次");
}

// One of the two result streams, a row ahead.
class Stream {
 public:
  // The first row is fetched here, so key() and order() can be read straight after construction
  // unless atEnd() is true.
  Stream(db::Connection& c, const TradeDetailQuery& q, const QString& table) : st_(c.prepare(statement(q, table))) {
    st_.bind(1, qint64(q.from));
    st_.bind(2, qint64(q.to));
    if (!q.product.isEmpty()) st_.bind(3, q.product);
    if (!q.partyCode.isEmpty())
      st_.bind(4, q.party == DetailParty::Salespeople ? q.partyName : q.partyCode);
    advance();
  }
  bool atEnd() const { return end_; }
  const QString& key() const { return key_; }
  const QByteArray& order() const { return order_; }
  db::Statement& row() { return st_; }
  // At the end the key and order of the last row stay in place, so callers test atEnd() before
  // comparing. The sort key is worked out again only when the party changes. The isNull() test
  // covers a first row with an empty key, which equals the initial key_ and would otherwise leave
  // order_ unset.
  void advance() {
    end_ = !st_.step();
    if (end_) return;
    QString key = st_.text(0);
    if (key != key_ || order_.isNull()) {
      order_ = text::codeSortKey(key);
      key_ = std::move(key);
    }
  }

 private:
  db::Statement st_;
  bool end_ = false;
  QString key_;
  QByteArray order_;
};

QString productText(int mode, const QString& code, const QString& name) {
  if (mode == 0) return code + QLatin1Char(' ') + name;
  return mode == 1 ? code : name;
}

}  // namespace

// Each group goes out as header, document lines, return lines and closing block. The sink runs
// synchronously and gets a reference to a row that is reused, so a sink that keeps rows must copy
// them.
TradeDetailTotals walkTradeDetail(const TradeDetailQuery& q, const std::function<void(const DetailRow&)>& sink,
                                  RunProgress* progress) {
  const Tables tables = tablesOf(q.party);
  db::Connection& trade = openConnection(&Session::gConnTrade);
  Stream main(trade, q, tables.main);
  Stream returns(trade, q, tables.returns);
  stepRun(progress);
  // Suppliers pay the purchase-side tax, customers the sales-side tax.
  const double rate = q.party == DetailParty::Suppliers ? session().gTaxRateIn : session().gTaxRateOut;

  TradeDetailTotals totals;
  DetailRow row;
  // Return lines are handed out with their figures as stored and only the sums take the sign:
  // lines of 100 and 50 with a return of 30 give a subtotal of 120. The stream moves on last,
  // because the row's fields are read from its current position.
  const auto emitLine = [&](Stream& s, bool isReturn, double& groupQuantity, double& groupAmount, int& counter) {
    db::Statement& r = s.row();
    row.kind = isReturn ? DetailRow::ReturnLine : DetailRow::Line;
    row.date = qint32(r.int64(1));
    row.number = isReturn ? QStringLiteral("退") + r.text(2) : r.text(2);
    row.code = r.text(3);
    row.name = r.text(4);
    row.productText = q.productText;
    row.quantity = r.real(5);
    row.unit = r.text(6);
    row.price = r.real(7);
    row.amount = r.real(8);
    row.counter = ++counter;
    sink(row);
    const double sign = isReturn ? -1 : 1;
    groupQuantity += sign * row.quantity;
    groupAmount += sign * row.amount;
    totals.grandAmount += sign * row.amount;
    ++totals.lines;
    tickRun(progress);
    s.advance();
  };
  // The counter comes by value and runs on from the last line, so a group of three lines gets the
  // markers A014, A025 and A036. With tax shown, the subtotal is rounded before the tax is taken:
  // at a rate of 0.05, 1000.5 becomes 1001, the tax 50 and the total 1051.
  const auto closeGroup = [&](double quantity, double amount, int counter) {
    DetailRow t;
    t.kind = DetailRow::Subtotal;
    t.withTax = q.showTax;
    if (q.showTax) amount = text::roundHalfAway(amount, 0);
    t.quantity = quantity;
    t.amount = amount;
    t.marker = QStringLiteral("A01") + QString::number(++counter);
    sink(t);
    if (!q.showTax) return;
    // The tax of a group: a whole number, halves to the even neighbour.
    const double tax = std::nearbyint(rate * amount);
    totals.taxTotal += tax;
    t.withTax = false;
    t.kind = DetailRow::Tax;
    t.amount = tax;
    t.marker = QStringLiteral("A02") + QString::number(++counter);
    sink(t);
    t.kind = DetailRow::Total;
    t.amount = tax + amount;
    t.marker = QStringLiteral("A03") + QString::number(++counter);
    sink(t);
  };

  while (!main.atEnd() || !returns.atEnd()) {
    // The next party: the lower key of the two streams.
    const bool fromMain = !main.atEnd() && (returns.atEnd() || main.order() <= returns.order());
    // Key and order are copied, since the stream's references change as soon as emitLine advances
    // past the group. On equal keys the documents' spelling is used.
    const QString key = fromMain ? main.key() : returns.key();
    const QByteArray order = text::codeSortKey(key);
    DetailRow header;
    header.kind = DetailRow::GroupHeader;
    header.marker = QStringLiteral("N%1").arg(++totals.groups, 8, 10, QLatin1Char('0'));
    if (q.party == DetailParty::Salespeople) header.party = key.isEmpty() ? QStringLiteral("N") : key;
    else header.party = GetShortNameByCode(key, tables.partner);
    sink(header);
    double quantity = 0, amount = 0;
    int counter = 0;
    while (!main.atEnd() && main.order() == order) emitLine(main, false, quantity, amount, counter);
    while (!returns.atEnd() && returns.order() == order) emitLine(returns, true, quantity, amount, counter);
    closeGroup(quantity, amount, counter);
  }
  // An empty period still gives one closing block of zeros, without a header before it.
  if (totals.groups == 0) closeGroup(0, 0, 0);
  stepRun(progress);

  if (q.partyCode.isEmpty()) {
    DetailRow g;
    g.kind = DetailRow::GrandCaption;
    g.marker = QStringLiteral("Dm1");
    sink(g);
    g.kind = DetailRow::GrandAmount;
    // The sum of the unrounded line amounts plus the whole-number group taxes, which are zero when
    // tax is not shown.
    g.amount = totals.grandAmount + totals.taxTotal;
    g.marker = QStringLiteral("Dm2");
    sink(g);
  }
  return totals;
}

QStringList detailCells(const DetailRow& r) {
  QStringList c(9);
  // Lines show their number within the group as marker; the other kinds bring a marker made during
  // the walk. Column 0 stays empty for every kind.
  c[8] = r.kind == DetailRow::Line || r.kind == DetailRow::ReturnLine ? QString::number(r.counter) : r.marker;
  switch (r.kind) {
    case DetailRow::GroupHeader: c[1] = r.party; break;
    case DetailRow::Line:
    case DetailRow::ReturnLine:
      c[1] = LongToDateStr(r.date);
      c[2] = r.number;
      c[3] = productText(r.productText, r.code, r.name);
      c[4] = quantityText(r.quantity);
      c[5] = r.unit;
      c[6] = priceText(r.price);
      c[7] = priceText(r.amount);
      break;
    case DetailRow::Subtotal:
      c[1] = QStringLiteral("//合計//");
      c[4] = quantityText(r.quantity);
      if (r.withTax) c[6] = QStringLiteral("合計：");
      c[7] = priceText(r.amount);
      break;
    case DetailRow::Tax:
      c[6] = QStringLiteral("稅金：");
      c[7] = priceText(r.amount);
      break;
    case DetailRow::Total:
      c[6] = QStringLiteral("總計：");
      c[7] = priceText(r.amount);
      break;
    case DetailRow::GrandCaption:
      c[1] = QStringLiteral("合計加總");
      c[7] = QStringLiteral("========================");
      break;
    case DetailRow::GrandAmount: c[7] = priceText(r.amount); break;
  }
  return c;
}

}  // namespace ganu::analysis
