#include "ganu/finance/writeoffs/StatementStatistics.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <unordered_map>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
#include "platform/text/CodeKey.h"
#include "platform/text/TextPool.h"

#include <cmath>

#include "ganu/finance/writeoffs/Helpers.h"

namespace ganu::finance::writeoffs {

using namespace helpers;

namespace {

using statements::StatementTables;
using statements::tablesOf;


// A column read as NzStr and NzNum read it, without a QVariant for the usual case: a text column holding text, a
// number column holding a number.
QString storedText(const db::Statement& st, int column) {
  if (st.isNull(column)) return QString();
  return st.holdsNumber(column) ? NzStr(st.value(column)) : st.text(column);
}
double storedNumber(const db::Statement& st, int column) {
  return st.holdsNumber(column) ? st.real(column) : NzNum(st.value(column));
}

// The partner's name, contact person and telephone from the master table, each code read once per fill.
// A fill of many partners reads the whole table once instead.
class PartnerNames {
 public:
  explicit PartnerNames(StatementKind kind)
      : table_(receivable(kind) ? QStringLiteral("客戶") : QStringLiteral("廠商")),
        lookup_(openConnection(&Session::gConnMaster)
                    .prepare(QStringLiteral("SELECT 名稱, 連絡人, 電話 FROM %1 WHERE 編號 = ?").arg(table_))) {}

  struct Partner {
    QString name, person, phone;
    // 連絡人 + " " + 電話
    QString contact() const { return person + QLatin1Char(' ') + phone; }
  };
  using Known = std::unordered_map<QString, Partner>;
  // The partners read, for rows that name them after the fill (the map's nodes stay where they are).
  std::shared_ptr<const Known> known() const { return known_; }

  const Partner& of(const QString& code) {
    // The rows come by partner: the same code as the row before needs no look-up.
    if (last_ && code == lastCode_) return *last_;
    lastCode_ = code;
    last_ = &find(code);
    return *last_;
  }

 private:
  const Partner& find(const QString& code) {
    const QString key = text::codeKey(code);
    auto found = known_->find(key);
    if (found != known_->end()) return found->second;
    if (!all_ && ++lookups_ > kLookupsBeforeAll) {
      all_ = true;
      db::Statement every = openConnection(&Session::gConnMaster)
                                .prepare(QStringLiteral("SELECT 編號, 名稱, 連絡人, 電話 FROM %1").arg(table_));
      while (every.step()) known_->try_emplace(text::codeKey(storedText(every, 0)), read(every, 1));
      found = known_->find(key);
      if (found != known_->end()) return found->second;
      return known_->emplace(key, Partner{}).first->second;
    }
    Partner p;
    if (!all_) {
      lookup_.reset();
      lookup_.bind(1, code);
      if (lookup_.step()) p = read(lookup_, 0);
      lookup_.reset();
    }
    return known_->emplace(key, std::move(p)).first->second;
  }

  static constexpr int kLookupsBeforeAll = 64;
  static Partner read(db::Statement& st, int first) {
    return {storedText(st, first), storedText(st, first + 1), storedText(st, first + 2)};
  }
  QString table_;
  db::Statement lookup_;
  std::shared_ptr<Known> known_ = std::make_shared<Known>();
  int lookups_ = 0;
  bool all_ = false;
  QString lastCode_;
  const Partner* last_ = nullptr;  // the map's nodes stay where they are as it grows
};

// A prepared statement with the parameters bound.
db::Statement prepared(const QString& sql, const db::Params& params) {
  db::Statement st = openConnection(&Session::gConnStmt).prepare(sql);
  for (size_t i = 0; i < params.size(); ++i) st.bind(int(i) + 1, params[i]);
  return st;
}

// The month condition, the partner and the outstanding filter of both views.
QString monthCondition(const StatisticsOptions& o, db::Params& params) {
  params.push_back(o.startKey);
  if (!o.range) return QStringLiteral("substr(編號, 1, 5) = ?");
  params.push_back(o.endKey);
  return QStringLiteral("substr(編號, 1, 5) BETWEEN ? AND ?");
}

}  // namespace

std::vector<grid::GridColumn> StatisticsColumns(StatementKind kind, bool detail, bool range) {
  const bool in = receivable(kind);
  using grid::Align;
  std::vector<grid::GridColumn> columns;
  const auto put = [&](int at, const char* caption, int width, Align align) {
    columns.resize(std::max(columns.size(), size_t(at) + 1), {QString(), 300, Align::Center});
    columns[size_t(at)] = {QString::fromUtf8(caption), width, align};
  };
  if (!detail) {
    namespace col = summarycol;
    put(col::kNumber, range ? "對帳期間" : "對帳單號", 1600, Align::Left);
    put(col::kPartner, in ? "客戶名稱" : "廠商名稱", 2000, Align::Left);
    put(col::kTotal, in ? "本期應收" : "本期應付", 1100, Align::Right);
    put(col::kOpen, in ? "本期未收" : "本期未付", 1100, Align::Right);
    put(col::kContact, "聯絡人/電話", 2000, Align::Left);
    put(col::kNote, "備註", 2300, Align::Left);
  } else {
    namespace col = detailcol;
    put(col::kNumber, range ? "對帳期間" : "單號", 1600, Align::Left);
    put(col::kDate, "日期", 1100, Align::Left);
    put(col::kItem, "品項", 4000, Align::Left);
    put(col::kQuantity, "數量", 800, Align::Right);
    put(col::kUnit, "單位", 600, Align::Center);
    put(col::kPrice, "單價", 900, Align::Right);
    put(col::kAmount, "小計", 900, Align::Right);
    put(col::kTax, "稅金", 900, Align::Right);
  }
  return columns;
}

QString wholeAmount(double value) {
  static const grid::NumberPattern pattern(QStringLiteral("#,##0"));
  return pattern.format(value);
}

namespace {

// The summary's rows as it keeps them: the amounts as read, the partner as read once per fill, the number (or
// the period) and the note as places in a table of texts. The last row is the totals row.
struct SummaryLine {
  double total = 0, open = 0;
  const PartnerNames::Partner* partner = nullptr;  // none: the totals row
  quint32 number = 0, note = 0;
};

class SummaryLines : public grid::Listing<StatisticsRow>::Maker {
 public:
  explicit SummaryLines(std::shared_ptr<const PartnerNames::Known> partners) : partners_(std::move(partners)) {}
  size_t count() const override { return lines_.size(); }
  void make(size_t index, StatisticsRow& r) const override {
    namespace col = summarycol;
    const SummaryLine& l = lines_[index];
    grid::blankCells(r.cells, col::kCount);
    r.cells[col::kTotal] = wholeAmount(l.total);
    r.cells[col::kOpen] = wholeAmount(l.open);
    if (!l.partner) {
      r.kind = StatRowKind::Totals;
      r.cells[col::kNumber] = QStringLiteral("合計：");
      return;
    }
    r.kind = StatRowKind::Result;
    r.cells[col::kNumber] = texts_[l.number];
    r.cells[col::kPartner] = l.partner->name;
    r.cells[col::kContact] = l.partner->contact();
    r.cells[col::kNote] = texts_[l.note];
  }
  std::deque<SummaryLine> lines_;
  text::TextPlaces texts_;

 private:
  std::shared_ptr<const PartnerNames::Known> partners_;  // what the lines' partners point into
};

}  // namespace

StatisticsSide SummaryStatistics(StatementKind kind, const StatisticsOptions& o) {
  const StatementTables& t = tablesOf(kind);
  db::Params params;
  QString sql;
  const QString where = monthCondition(o, params);
  if (o.range) {
    sql = QStringLiteral("SELECT %1, SUM(%2) AS 合計, SUM(%3) AS 未結, NULL FROM %4 WHERE %5").arg(t.partnerCode, t.total, t.open, t.header, where);
    if (!o.partner.isEmpty()) {
      sql += QStringLiteral(" AND %1 = ?").arg(t.partnerCode);
      params.push_back(o.partner);
    }
    sql += QStringLiteral(" GROUP BY %1").arg(t.partnerCode);
    if (o.openOnly) sql += QStringLiteral(" HAVING SUM(%1) > 0").arg(t.open);
    sql += o.sortByOpen ? QStringLiteral(" ORDER BY 未結, %1").arg(t.partnerCode) : QStringLiteral(" ORDER BY %1").arg(t.partnerCode);
  } else {
    sql = QStringLiteral("SELECT %1, %2, %3, 備註, 編號 FROM %4 WHERE %5").arg(t.partnerCode, t.total, t.open, t.header, where);
    if (!o.partner.isEmpty()) {
      sql += QStringLiteral(" AND %1 = ?").arg(t.partnerCode);
      params.push_back(o.partner);
    }
    if (o.openOnly) sql += QStringLiteral(" AND %1 > 0").arg(t.open);
    sql += o.sortByOpen ? QStringLiteral(" ORDER BY %1, %2, 編號").arg(t.open, t.partnerCode)
                        : QStringLiteral(" ORDER BY %1, 編號").arg(t.partnerCode);
  }
  db::Statement rs = prepared(sql, params);
  PartnerNames partners(kind);
  auto lines = std::make_shared<SummaryLines>(partners.known());
  StatisticsSide side;
  const quint32 period = lines->texts_.pooled(o.startKey + QLatin1Char('~') + o.endKey);
  while (rs.step()) {
    SummaryLine& l = lines->lines_.emplace_back();
    l.partner = &partners.of(storedText(rs, 0));
    l.total = storedNumber(rs, 1);
    l.open = storedNumber(rs, 2);
    side.total += l.total;
    side.open += l.open;
    l.number = o.range ? period : lines->texts_.once(storedText(rs, 4));
    l.note = o.range ? 0 : lines->texts_.pooled(storedText(rs, 3));
  }
  SummaryLine& totals = lines->lines_.emplace_back();
  totals.total = side.total;
  totals.open = side.open;
  lines->texts_.done();
  side.rows.setMaker(std::move(lines));
  return side;
}

namespace {

// The detail's rows as it keeps them: the texts as places in a table of distinct texts, the amounts as read.
// Each kind of row holds what it shows, in the one space the kinds share: a statement's header row its number
// and its partner's name; a line its document number, date, item and unit with its quantity, price, amount and
// tax; a totals row (a statement's or the grand total) the total and outstanding amount, and for a statement
// also the quantity and amount of its lines. A separator holds nothing.
struct DetailHeader {
  quint32 number, partner;
};
struct DetailItem {
  double quantity, price, amount, tax;
  qint32 date;
  quint32 document, item, unit;
};
struct DetailTotals {
  double total, open, quantity, amount;
};
struct DetailLine {
  StatRowKind kind = StatRowKind::StatementLine;
  union {
    DetailHeader header;
    DetailItem item;
    DetailTotals totals;
  };
  DetailLine() : item{} {}
};

class DetailLines : public grid::Listing<StatisticsRow>::Maker {
 public:
  explicit DetailLines(StatementKind kind)
      : totalsLabel_(receivable(kind) ? QStringLiteral("應收/未收：") : QStringLiteral("應付/未付：")) {}
  size_t count() const override { return lines_.size(); }
  void make(size_t index, StatisticsRow& r) const override {
    namespace col = detailcol;
    const DetailLine& l = lines_[index];
    r.kind = l.kind;
    grid::blankCells(r.cells, col::kCount);
    const auto pair = [&]() -> QString {
      return wholeAmount(l.totals.total) + QStringLiteral(" / ") + wholeAmount(l.totals.open);
    };
    switch (l.kind) {
      case StatRowKind::StatementHeader:
        r.cells[col::kNumber] = texts_[l.header.number];
        r.cells[col::kDate] = QStringLiteral("公司名稱：");
        r.cells[col::kItem] = texts_[l.header.partner];
        break;
      case StatRowKind::StatementLine:
        r.cells[col::kNumber] = texts_[l.item.document];
        r.cells[col::kDate] = l.item.date == 0 ? QString() : LongToDateStr(l.item.date);
        r.cells[col::kItem] = texts_[l.item.item];
        r.cells[col::kQuantity] = wholeAmount(l.item.quantity);
        r.cells[col::kUnit] = texts_[l.item.unit];
        r.cells[col::kPrice] = wholeAmount(l.item.price);
        r.cells[col::kAmount] = wholeAmount(l.item.amount);
        r.cells[col::kTax] = wholeAmount(l.item.tax);
        break;
      case StatRowKind::StatementTotals:
        r.cells[col::kDate] = totalsLabel_;
        r.cells[col::kItem] = pair();
        r.cells[col::kQuantity] = wholeAmount(l.totals.quantity);
        r.cells[col::kAmount] = wholeAmount(l.totals.amount);
        break;
      case StatRowKind::GrandTotal:
        r.cells[col::kNumber] = QStringLiteral("合計：");
        r.cells[col::kItem] = pair();
        break;
      default:
        break;
    }
  }
  DetailLine& add(StatRowKind kind) {
    DetailLine& l = lines_.emplace_back();
    l.kind = kind;
    return l;
  }
  std::deque<DetailLine> lines_;
  text::TextPlaces texts_;

 private:
  QString totalsLabel_;
};

}  // namespace

StatisticsSide DetailStatistics(StatementKind kind, const StatisticsOptions& o) {
  const StatementTables& t = tablesOf(kind);
  db::Params params;
  // The statements with their lines in one reading: a statement without lines comes once, with null lines.
  QString where = monthCondition(o, params);
  where.replace(QStringLiteral("編號"), QStringLiteral("h.編號"));
  QString sql = QStringLiteral("SELECT h.編號, h.%1, h.%2, h.%3, l.單號, l.日期, l.品項, l.數量, l.單位, l.單價, l.小計, l.稅金, l.rowid "
                               "FROM %4 h LEFT JOIN %5 l ON l.編號 = h.編號 WHERE %6")
                    .arg(t.partnerCode, t.total, t.open, t.header, t.lines, where);
  if (!o.partner.isEmpty()) {
    sql += QStringLiteral(" AND h.%1 = ?").arg(t.partnerCode);
    params.push_back(o.partner);
  }
  if (o.openOnly) sql += QStringLiteral(" AND h.%1 > 0").arg(t.open);
  sql += o.sortByOpen ? QStringLiteral(" ORDER BY h.%1, h.%2, h.編號, l.項次").arg(t.open, t.partnerCode)
                      : QStringLiteral(" ORDER BY h.%1, h.編號, l.項次").arg(t.partnerCode);
  db::Statement rs = prepared(sql, params);
  PartnerNames partners(kind);
  StatisticsSide side;
  auto lines = std::make_shared<DetailLines>(kind);
  QString current;
  double total = 0, open = 0, quantity = 0, amount = 0;
  const auto closeStatement = [&] {
    lines->add(StatRowKind::StatementTotals).totals = {total, open, quantity, amount};
    lines->add(StatRowKind::Separator);
  };
  bool any = false;
  while (rs.step()) {
    const QString number = storedText(rs, 0);
    if (!any || number != current) {
      if (any) closeStatement();
      any = true;
      current = number;
      total = storedNumber(rs, 2);
      open = storedNumber(rs, 3);
      quantity = amount = 0;
      side.total += total;
      side.open += open;
      DetailHeader& header = lines->add(StatRowKind::StatementHeader).header;
      header.number = lines->texts_.once(number);
      header.partner = lines->texts_.pooled(partners.of(storedText(rs, 1)).name);
    }
    if (rs.isNull(12)) continue;  // no lines
    DetailItem& l = lines->add(StatRowKind::StatementLine).item;
    l.date = static_cast<qint32>(storedNumber(rs, 5));
    l.document = lines->texts_.pooled(storedText(rs, 4));
    l.item = lines->texts_.pooled(storedText(rs, 6));
    l.unit = lines->texts_.pooled(storedText(rs, 8));
    l.quantity = storedNumber(rs, 7);
    l.price = storedNumber(rs, 9);
    l.amount = storedNumber(rs, 10);
    l.tax = storedNumber(rs, 11);
    quantity += l.quantity;
    amount += l.amount;
  }
  if (any) closeStatement();
  // The last separator becomes the grand-total row; a side without statements has that row alone.
  DetailLine& grand = any ? lines->lines_.back() : lines->add(StatRowKind::GrandTotal);
  grand.kind = StatRowKind::GrandTotal;
  grand.totals = {side.total, side.open, 0, 0};
  lines->texts_.done();
  side.rows.setMaker(std::move(lines));
  return side;
}

}  // namespace ganu::finance::writeoffs
