#include "ganu/finance/writeoffs/StatementStatistics.h"

#include <deque>
#include <memory>
#include <unordered_map>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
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

class SummaryLines : public grid::RowMaker<StatisticsRow> {
 public:
  explicit SummaryLines(std::shared_ptr<const PartnerNames::Known> partners) : partners_(std::move(partners)) {}
  size_t count() const override { return lines_.size(); }
  void make(size_t index, StatisticsRow& r) const override {
    const SummaryLine& l = lines_[index];
    grid::blankCells(r.cells, 7);
    r.cells[3] = wholeAmount(l.total);
    r.cells[4] = wholeAmount(l.open);
    if (!l.partner) {
      r.kind = StatRowKind::Totals;
      r.cells[1] = QStringLiteral("合計：");
      return;
    }
    r.kind = StatRowKind::Result;
    r.cells[1] = texts_[l.number];
    r.cells[2] = l.partner->name;
    r.cells[5] = l.partner->contact();
    r.cells[6] = texts_[l.note];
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
// A statement's header row holds its number and its partner's name; a line its document number, item and unit
// with its quantity, price, amount and tax; a totals row (a statement's or the grand total) the total and
// outstanding amount, and for a statement also the quantity and amount of its lines.
struct DetailLine {
  double values[4] = {};
  qint32 date = 0;
  quint32 texts[3] = {};
  StatRowKind kind = StatRowKind::StatementLine;
};

class DetailLines : public grid::RowMaker<StatisticsRow> {
 public:
  explicit DetailLines(StatementKind kind)
      : totalsLabel_(receivable(kind) ? QStringLiteral("應收/未收：") : QStringLiteral("應付/未付：")) {}
  size_t count() const override { return lines_.size(); }
  void make(size_t index, StatisticsRow& r) const override {
    const DetailLine& l = lines_[index];
    r.kind = l.kind;
    grid::blankCells(r.cells, 9);
    const auto pair = [&]() -> QString { return wholeAmount(l.values[0]) + QStringLiteral(" / ") + wholeAmount(l.values[1]); };
    switch (l.kind) {
      case StatRowKind::StatementHeader:
        r.cells[1] = texts_[l.texts[0]];
        r.cells[2] = QStringLiteral("公司名稱：");
        r.cells[3] = texts_[l.texts[1]];
        break;
      case StatRowKind::StatementLine:
        r.cells[1] = texts_[l.texts[0]];
        r.cells[2] = l.date == 0 ? QString() : LongToDateStr(l.date);
        r.cells[3] = texts_[l.texts[1]];
        r.cells[4] = wholeAmount(l.values[0]);
        r.cells[5] = texts_[l.texts[2]];
        r.cells[6] = wholeAmount(l.values[1]);
        r.cells[7] = wholeAmount(l.values[2]);
        r.cells[8] = wholeAmount(l.values[3]);
        break;
      case StatRowKind::StatementTotals:
        r.cells[2] = totalsLabel_;
        r.cells[3] = pair();
        r.cells[4] = wholeAmount(l.values[2]);
        r.cells[7] = wholeAmount(l.values[3]);
        break;
      case StatRowKind::GrandTotal:
        r.cells[1] = QStringLiteral("合計：");
        r.cells[3] = pair();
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
    DetailLine& totals = lines->add(StatRowKind::StatementTotals);
    totals.values[0] = total;
    totals.values[1] = open;
    totals.values[2] = quantity;
    totals.values[3] = amount;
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
      DetailLine& header = lines->add(StatRowKind::StatementHeader);
      header.texts[0] = lines->texts_.once(number);
      header.texts[1] = lines->texts_.pooled(partners.of(storedText(rs, 1)).name);
    }
    if (rs.isNull(12)) continue;  // no lines
    DetailLine& l = lines->add(StatRowKind::StatementLine);
    l.date = static_cast<qint32>(storedNumber(rs, 5));
    l.texts[0] = lines->texts_.pooled(storedText(rs, 4));
    l.texts[1] = lines->texts_.pooled(storedText(rs, 6));
    l.texts[2] = lines->texts_.pooled(storedText(rs, 8));
    l.values[0] = storedNumber(rs, 7);
    l.values[1] = storedNumber(rs, 9);
    l.values[2] = storedNumber(rs, 10);
    l.values[3] = storedNumber(rs, 11);
    quantity += l.values[0];
    amount += l.values[2];
  }
  if (any) closeStatement();
  // The last separator becomes the grand-total row; a side without statements has that row alone.
  DetailLine& grand = any ? lines->lines_.back() : lines->add(StatRowKind::GrandTotal);
  grand.kind = StatRowKind::GrandTotal;
  grand.values[0] = side.total;
  grand.values[1] = side.open;
  lines->texts_.done();
  side.rows.setMaker(std::move(lines));
  return side;
}

}  // namespace ganu::finance::writeoffs
