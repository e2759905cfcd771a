#include "ganu/finance/writeoffs/StatementStatistics.h"

#include <map>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/grid/NumberFormat.h"

#include "ganu/finance/writeoffs/Helpers.h"

namespace ganu::finance::writeoffs {

using namespace helpers;

namespace {

using statements::StatementTables;
using statements::tablesOf;


// The partner's name, contact person and telephone from the master table, each code read once per fill.
class PartnerNames {
 public:
  explicit PartnerNames(StatementKind kind)
      : lookup_(openConnection(&Session::gConnMaster)
                    .prepare(QStringLiteral("SELECT 名稱, 連絡人, 電話 FROM %1 WHERE 編號 = ?")
                                 .arg(receivable(kind) ? QStringLiteral("客戶") : QStringLiteral("廠商")))) {}

  struct Partner {
    QString name;
    QString contact;  // 連絡人 + " " + 電話
  };
  const Partner& of(const QString& code) {
    auto found = known_.find(code);
    if (found != known_.end()) return found->second;
    lookup_.reset();
    lookup_.bind(1, code);
    Partner p{QString(), QStringLiteral(" ")};
    if (lookup_.step()) {
      p.name = NzStr(lookup_.value(0));
      p.contact = NzStr(lookup_.value(1)) + QLatin1Char(' ') + NzStr(lookup_.value(2));
    }
    lookup_.reset();
    return known_.emplace(code, std::move(p)).first->second;
  }

 private:
  db::Statement lookup_;
  std::map<QString, Partner> known_;
};

// The month condition, the partner and the outstanding filter of both views.
QString monthCondition(const StatisticsOptions& o, db::Params& params) {
  params.push_back(o.startKey);
  if (!o.range) return QStringLiteral("substr(編號, 1, 5) = ?");
  params.push_back(o.endKey);
  return QStringLiteral("substr(編號, 1, 5) BETWEEN ? AND ?");
}

}  // namespace

QString wholeAmount(double value) { return grid::formatNumber(value, QStringLiteral("#,##0")); }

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
  const db::Recordset rs = openConnection(&Session::gConnStmt).query(sql, params);
  PartnerNames partners(kind);
  StatisticsSide side;
  side.rows.reserve(size_t(rs.rowCount()) + 1);
  const QString period = o.startKey + QLatin1Char('~') + o.endKey;
  for (int i = 0; i < rs.rowCount(); ++i) {
    const PartnerNames::Partner& p = partners.of(NzStr(rs.value(i, 0)));
    const double total = NzNum(rs.value(i, 1));
    const double open = NzNum(rs.value(i, 2));
    side.total += total;
    side.open += open;
    side.rows.push_back({StatRowKind::Result,
                         {QString(), o.range ? period : NzStr(rs.value(i, 4)), p.name, wholeAmount(total), wholeAmount(open),
                          p.contact, o.range ? QString() : NzStr(rs.value(i, 3))}});
  }
  side.rows.push_back({StatRowKind::Totals,
                       {QString(), QStringLiteral("合計："), QString(), wholeAmount(side.total), wholeAmount(side.open),
                        QString(), QString()}});
  return side;
}

StatisticsSide DetailStatistics(StatementKind kind, const StatisticsOptions& o) {
  const StatementTables& t = tablesOf(kind);
  db::Params params;
  QString sql = QStringLiteral("SELECT 編號, %1, %2, %3 FROM %4 WHERE %5").arg(t.partnerCode, t.total, t.open, t.header, monthCondition(o, params));
  if (!o.partner.isEmpty()) {
    sql += QStringLiteral(" AND %1 = ?").arg(t.partnerCode);
    params.push_back(o.partner);
  }
  if (o.openOnly) sql += QStringLiteral(" AND %1 > 0").arg(t.open);
  sql += o.sortByOpen ? QStringLiteral(" ORDER BY %1, %2, 編號").arg(t.open, t.partnerCode)
                      : QStringLiteral(" ORDER BY %1, 編號").arg(t.partnerCode);
  db::Connection& stmt = openConnection(&Session::gConnStmt);
  const db::Recordset rs = stmt.query(sql, params);
  db::Statement lines = stmt.prepare(
      QStringLiteral("SELECT 單號, 日期, 品項, 數量, 單位, 單價, 小計, 稅金 FROM %1 WHERE 編號 = ? ORDER BY 項次").arg(t.lines));
  const QString totalsLabel = receivable(kind) ? QStringLiteral("應收/未收：") : QStringLiteral("應付/未付：");
  PartnerNames partners(kind);
  StatisticsSide side;
  for (int i = 0; i < rs.rowCount(); ++i) {
    const QString number = NzStr(rs.value(i, 0));
    const double total = NzNum(rs.value(i, 2));
    const double open = NzNum(rs.value(i, 3));
    side.rows.push_back({StatRowKind::StatementHeader,
                         {QString(), number, QStringLiteral("公司名稱："), partners.of(NzStr(rs.value(i, 1))).name, QString(),
                          QString(), QString(), QString(), QString()}});
    side.total += total;
    side.open += open;
    double quantity = 0, amount = 0;
    lines.reset();
    lines.bind(1, number);
    while (lines.step()) {
      const auto date = static_cast<qint32>(NzNum(lines.value(1)));
      const double q = NzNum(lines.value(3));
      const double a = NzNum(lines.value(6));
      quantity += q;
      amount += a;
      side.rows.push_back({StatRowKind::StatementLine,
                           {QString(), NzStr(lines.value(0)), date == 0 ? QString() : LongToDateStr(date), NzStr(lines.value(2)),
                            wholeAmount(q), NzStr(lines.value(4)), wholeAmount(NzNum(lines.value(5))), wholeAmount(a),
                            wholeAmount(NzNum(lines.value(7)))}});
    }
    lines.reset();
    side.rows.push_back({StatRowKind::StatementTotals,
                         {QString(), QString(), totalsLabel, wholeAmount(total) + QStringLiteral(" / ") + wholeAmount(open),
                          wholeAmount(quantity), QString(), QString(), wholeAmount(amount), QString()}});
    side.rows.push_back({StatRowKind::Separator, QStringList(9, QString())});
  }
  StatisticsRow grand{StatRowKind::GrandTotal,
                      {QString(), QStringLiteral("合計："), QString(),
                       wholeAmount(side.total) + QStringLiteral(" / ") + wholeAmount(side.open), QString(), QString(), QString(),
                       QString(), QString()}};
  if (!side.rows.empty()) side.rows.back() = std::move(grand);
  else side.rows.push_back(std::move(grand));
  return side;
}

}  // namespace ganu::finance::writeoffs
