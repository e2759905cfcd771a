#include "ganu/finance/writeoffs/StatementStatistics.h"

#include <unordered_map>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"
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
    QString name;
    QString contact;  // 連絡人 + " " + 電話
  };
  const Partner& of(const QString& code) {
    // The rows come by partner: the same code as the row before needs no look-up.
    if (last_ && code == lastCode_) return *last_;
    lastCode_ = code;
    last_ = &find(code);
    return *last_;
  }

 private:
  const Partner& find(const QString& code) {
    const QString key = code.toCaseFolded();  // codes compare without regard to case
    auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    if (!all_ && ++lookups_ > kLookupsBeforeAll) {
      all_ = true;
      db::Statement every = openConnection(&Session::gConnMaster)
                                .prepare(QStringLiteral("SELECT 編號, 名稱, 連絡人, 電話 FROM %1").arg(table_));
      while (every.step()) {
        const QString k = storedText(every, 0).toCaseFolded();
        if (!known_.contains(k)) known_.emplace(k, read(every, 1));
      }
      found = known_.find(key);
      if (found != known_.end()) return found->second;
      return known_.emplace(key, Partner{QString(), QStringLiteral(" ")}).first->second;
    }
    Partner p{QString(), QStringLiteral(" ")};
    if (!all_) {
      lookup_.reset();
      lookup_.bind(1, code);
      if (lookup_.step()) p = read(lookup_, 0);
      lookup_.reset();
    }
    return known_.emplace(key, std::move(p)).first->second;
  }

  static constexpr int kLookupsBeforeAll = 64;
  static Partner read(db::Statement& st, int first) {
    return {storedText(st, first), storedText(st, first + 1) + QLatin1Char(' ') + storedText(st, first + 2)};
  }
  QString table_;
  db::Statement lookup_;
  std::unordered_map<QString, Partner> known_;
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
  StatisticsSide side;
  const QString period = o.startKey + QLatin1Char('~') + o.endKey;
  while (rs.step()) {
    const PartnerNames::Partner& p = partners.of(storedText(rs, 0));
    const double total = storedNumber(rs, 1);
    const double open = storedNumber(rs, 2);
    side.total += total;
    side.open += open;
    side.rows.push_back({StatRowKind::Result,
                         {QString(), o.range ? period : storedText(rs, 4), p.name, wholeAmount(total), wholeAmount(open),
                          p.contact, o.range ? QString() : storedText(rs, 3)}});
  }
  side.rows.push_back({StatRowKind::Totals,
                       {QString(), QStringLiteral("合計："), QString(), wholeAmount(side.total), wholeAmount(side.open),
                        QString(), QString()}});
  return side;
}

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
  const QString totalsLabel = receivable(kind) ? QStringLiteral("應收/未收：") : QStringLiteral("應付/未付：");
  PartnerNames partners(kind);
  StatisticsSide side;
  QString current;
  double total = 0, open = 0, quantity = 0, amount = 0;
  const auto closeStatement = [&] {
    side.rows.push_back({StatRowKind::StatementTotals,
                         {QString(), QString(), totalsLabel, wholeAmount(total) + QStringLiteral(" / ") + wholeAmount(open),
                          wholeAmount(quantity), QString(), QString(), wholeAmount(amount), QString()}});
    side.rows.push_back({StatRowKind::Separator, QStringList(9, QString())});
  };
  bool any = false;
  // The units and items of the lines repeat: each distinct text is kept once.
  text::TextPool pool;
  qint32 shownDate = 0;
  QString dateText;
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
      side.rows.push_back({StatRowKind::StatementHeader,
                           {QString(), number, QStringLiteral("公司名稱："), partners.of(storedText(rs, 1)).name, QString(),
                            QString(), QString(), QString(), QString()}});
    }
    if (rs.isNull(12)) continue;  // no lines
    const auto date = static_cast<qint32>(storedNumber(rs, 5));
    if (date != shownDate) {
      shownDate = date;
      dateText = date == 0 ? QString() : LongToDateStr(date);
    }
    const double q = storedNumber(rs, 7);
    const double a = storedNumber(rs, 10);
    quantity += q;
    amount += a;
    side.rows.push_back({StatRowKind::StatementLine,
                         {QString(), storedText(rs, 4), dateText, pool(storedText(rs, 6)),
                          wholeAmount(q), pool(storedText(rs, 8)), wholeAmount(storedNumber(rs, 9)), wholeAmount(a),
                          wholeAmount(storedNumber(rs, 11))}});
  }
  if (any) closeStatement();
  StatisticsRow grand{StatRowKind::GrandTotal,
                      {QString(), QStringLiteral("合計："), QString(),
                       wholeAmount(side.total) + QStringLiteral(" / ") + wholeAmount(side.open), QString(), QString(), QString(),
                       QString(), QString()}};
  if (!side.rows.empty()) side.rows.back() = std::move(grand);
  else side.rows.push_back(std::move(grand));
  return side;
}

}  // namespace ganu::finance::writeoffs
