/*
 * Turns the conditions chosen for the job list into SQL and keeps them as JSON in a setting.
 * buildJobQuery passes each condition through conditionSql, which checks the column with
 * columnKind, appends the values to the shared parameter list and returns text with one
 * placeholder per value. Placeholders and parameters must therefore stay in the same order.
 * Conditions with an unknown column or operator are dropped, so a stored query needs no check of
 * its own when it is read back.
 */
#include "polt/scheduling/JobQuery.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/RocDates.h"

namespace polt {

namespace {

enum class Kind { Text, Number, Date };

// Serves as the list of permitted columns as well: a name goes into the SQL text only when it is
// found here. OrderDate and PlanStart are numbers, since they hold date numbers; DvrDate alone is
// compared as a day.
std::optional<Kind> columnKind(const QString& column) {
  static const QStringList texts = {QStringLiteral("OrderNum"), QStringLiteral("MarkNum"), QStringLiteral("CusName"),
                                    QStringLiteral("PrtNum"),   QStringLiteral("PrtName"), QStringLiteral("DvrNo")};
  static const QStringList numbers = {QStringLiteral("SNum"), QStringLiteral("MarkQ"), QStringLiteral("ListAcc"),
                                      QStringLiteral("OrderDate"), QStringLiteral("PlanStart")};
  for (const QString& t : texts)
    if (text::codesEqual(t, column)) return Kind::Text;
  for (const QString& n : numbers)
    if (text::codesEqual(n, column)) return Kind::Number;
  if (text::codesEqual(column, QStringLiteral("DvrDate"))) return Kind::Date;
  return std::nullopt;
}

// The value a condition compares with, bound as the column's kind: a day of DvrDate as "yyyy-MM-dd".
QVariant boundValue(Kind kind, const QString& text) {
  // Read as the check read it (conditionValueReadable): " 1 2" is 12, "1,500" is 1500.
  if (kind == Kind::Number) return text::readTypedNumber(text).value_or(0);
  if (kind == Kind::Date) {
    // The ROC readings are tried first and the Gregorian form only when both fail, so 2024/3/5 can
    // still become 2024-03-05. If nothing fits, the result is an empty text, which
    // conditionValueReadable takes as unreadable.
    std::optional<QDate> day = readRocText(text);
    if (!day) day = readRocNumberText(text.trimmed());
    if (!day) {
      const QDate gregorian = QDate::fromString(text.trimmed(), QStringLiteral("yyyy/M/d"));
      if (gregorian.isValid()) day = gregorian;
    }
    return day ? day->toString(Qt::ISODate) : QString();
  }
  return text;
}

QString escapedLike(QString text) {
  // The backslash must be doubled first; done later, it would also double the ones added for % and
  // _. A search for 5%_a becomes %5\%\_a%, which matches these characters literally.
  text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  text.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  text.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return QLatin1Char('%') + text + QLatin1Char('%');
}

// One condition as SQL over a checked column, its values appended to `params`; empty when it is dropped.
QString conditionSql(const JobCondition& c, db::Params& params) {
  const std::optional<Kind> kind = columnKind(c.column);
  if (!kind) return {};
  // date() cuts off the time of day, so "=" finds all moments of a day and BETWEEN includes the
  // whole last day.
  const QString column = *kind == Kind::Date ? QStringLiteral("date(%1)").arg(db::quoteId(c.column))
                                             : db::quoteId(c.column);
  // A text search uses the bare column even for DvrDate and casts numbers to text, so 12 also
  // finds the number 1120.
  if (c.op == QLatin1String("contains")) {
    params.push_back(escapedLike(c.value));
    return QStringLiteral("CAST(%1 AS TEXT) LIKE ? ESCAPE '\\'").arg(db::quoteId(c.column));
  }
  if (c.op == QLatin1String("between")) {
    params.push_back(boundValue(*kind, c.value));
    params.push_back(boundValue(*kind, c.value2));
    return column + QStringLiteral(" BETWEEN ? AND ?");
  }
  // The operator is copied into the SQL, which is why it must first equal one of these three.
  if (c.op == QLatin1String("=") || c.op == QLatin1String(">") || c.op == QLatin1String("<")) {
    params.push_back(boundValue(*kind, c.value));
    return column + QLatin1Char(' ') + c.op + QStringLiteral(" ?");
  }
  // No parameter has been appended on this path, so dropping the condition leaves the placeholders
  // in step.
  return {};
}

}  // namespace

JobQuery JobQuery::productSearch(const QString& code, const QString& name, bool joinWithOr) {
  JobQuery q;
  q.joinWithOr = joinWithOr;
  // An empty field adds no condition; with both empty the query lists every job.
  if (!code.isEmpty()) q.conditions.push_back({QStringLiteral("PrtNum"), QStringLiteral("contains"), code, {}});
  if (!name.isEmpty()) q.conditions.push_back({QStringLiteral("PrtName"), QStringLiteral("contains"), name, {}});
  return q;
}

QString JobQuery::storedText() const {
  QJsonArray list;
  for (const JobCondition& c : conditions)
    list.append(QJsonObject{{QStringLiteral("column"), c.column},
                            {QStringLiteral("op"), c.op},
                            {QStringLiteral("value"), c.value},
                            {QStringLiteral("value2"), c.value2}});
  const QJsonObject o{{QStringLiteral("conditions"), list},
                      {QStringLiteral("or"), joinWithOr},
                      {QStringLiteral("startColumn"), startColumn},
                      {QStringLiteral("startValue"), startValue},
                      {QStringLiteral("sortColumn"), sortColumn}};
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

// The names must match those written by storedText. A missing entry reads as empty or false, while
// text that is not a JSON object gives no query at all.
std::optional<JobQuery> JobQuery::fromStoredText(const QString& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  JobQuery q;
  for (const QJsonValue& v : o.value(QStringLiteral("conditions")).toArray()) {
    const QJsonObject c = v.toObject();
    q.conditions.push_back({c.value(QStringLiteral("column")).toString(), c.value(QStringLiteral("op")).toString(),
                            c.value(QStringLiteral("value")).toString(), c.value(QStringLiteral("value2")).toString()});
  }
  q.joinWithOr = o.value(QStringLiteral("or")).toBool();
  q.startColumn = o.value(QStringLiteral("startColumn")).toString();
  q.startValue = o.value(QStringLiteral("startValue")).toString();
  q.sortColumn = o.value(QStringLiteral("sortColumn")).toString();
  return q;
}

BuiltJobQuery buildJobQuery(const JobQuery& query) {
  BuiltJobQuery built;
  QStringList parts;
  for (const JobCondition& c : query.conditions) {
    const QString sql = conditionSql(c, built.params);
    if (!sql.isEmpty()) parts << sql;
  }
  // The brackets hold an OR list together when the start condition is added: (a OR b) AND c, where
  // without them AND would bind to b alone.
  QString where = parts.isEmpty() ? QString()
                                  : QLatin1Char('(') +
                                        parts.join(query.joinWithOr ? QStringLiteral(" OR ") : QStringLiteral(" AND ")) +
                                        QLatin1Char(')');
  if (!query.startColumn.isEmpty()) {
    // Built after the other conditions, so its value is the last parameter, just as its
    // placeholder is the last in the text. The replacement below relies on the exact spacing
    // conditionSql gives to " > ?".
    const QString start = conditionSql({query.startColumn, QStringLiteral(">"), query.startValue, {}}, built.params);
    if (!start.isEmpty()) {
      // "at least": the start value itself is listed.
      const QString atLeast = QString(start).replace(QStringLiteral(" > ?"), QStringLiteral(" >= ?"));
      where = where.isEmpty() ? atLeast : where + QStringLiteral(" AND ") + atLeast;
    }
  }
  // The leading blank lets callers append the text directly to a table name. An empty text means
  // no restriction, which readJobRows tests to recognise the whole table.
  if (!where.isEmpty()) built.where = QStringLiteral(" WHERE ") + where;
  // rowid settles ties, so jobs with equal sort values keep their stored order.
  built.orderBy = columnKind(query.sortColumn) ? QStringLiteral(" ORDER BY %1, rowid").arg(db::quoteId(query.sortColumn))
                                               : QStringLiteral(" ORDER BY rowid");
  return built;
}

bool conditionValueReadable(const QString& column, const QString& value) {
  const std::optional<Kind> kind = columnKind(column);
  if (!kind) return false;
  // Blank input is refused here, and so is a number that boundValue would otherwise silently
  // replace with 0.
  if (*kind == Kind::Number) return !value.trimmed().isEmpty() && text::readTypedNumber(value).has_value();
  if (*kind == Kind::Date) return !boundValue(Kind::Date, value).toString().isEmpty();
  return true;
}

JobQuery storedJobQuery() {
  const QString text = poltSetting(QStringLiteral("MRPSQL"));
  // A setting that cannot be read gives the default query: all jobs in stored order.
  return JobQuery::fromStoredText(text).value_or(JobQuery{});
}

void storeJobQuery(const JobQuery& query) { rememberPoltSetting(QStringLiteral("MRPSQL"), query.storedText()); }

}  // namespace polt
