/*
 * Reads and edits postal areas and their street names in the other database. The area lookups all
 * go through readAreas, which joins a fixed SELECT with the conditions and order its callers pass,
 * while the values travel separately as parameters in the order of their placeholders. The writing
 * functions each run in a transaction of their own on the same connection. Nothing is cached here,
 * so a lookup made after a write queries the tables again.
 */
#include "ganu/master/partners/PostalTables.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveTransaction.h"
#include "platform/text/Numbers.h"

namespace ganu::partners {

namespace {

db::Connection& postalDb() { return openConnection(&Session::gConnOther); }

// The mark is tested against 0, not against -1, so any other nonzero value counts as common too. A
// row whose M4 is NULL meets neither condition and appears only under All.
QString classCondition(AreaClass areaClass) {
  switch (areaClass) {
    case AreaClass::Common:
      return QStringLiteral(" AND M4 <> 0");
    case AreaClass::Uncommon:
      return QStringLiteral(" AND M4 = 0");
    case AreaClass::All:
      break;
  }
  return {};
}

std::vector<PostalArea> readAreas(const QString& where, const QString& order, const db::Params& params) {
  // WHERE 1 is true for every row and lets each condition start with " AND", whether there are
  // none or several.
  const db::Recordset r =
      postalDb().query(QStringLiteral("SELECT M1, M2, M3, M4 FROM MailNo WHERE 1") + where + order, params);
  std::vector<PostalArea> areas;
  areas.reserve(size_t(r.rowCount()));
  for (int i = 0; i < r.rowCount(); ++i)
    areas.push_back({NzStr(r.value(i, 0)), NzStr(r.value(i, 1)), qint64(NzNum(r.value(i, 2))), NzNum(r.value(i, 3)) != 0});
  return areas;
}

}  // namespace

std::vector<PostalArea> areasOfClass(AreaClass areaClass) {
  return readAreas(classCondition(areaClass), QStringLiteral(" ORDER BY rowid"), {});
}

std::vector<PostalArea> searchAreas(const QString& city, const QString& district, const QString& code,
                                    AreaClass areaClass) {
  // An empty search text matches a missing value too, as every row is meant.
  QString where;
  db::Params params;
  const auto contains = [&](const QString& column, const QString& text) {
    if (text.isEmpty()) return;
    where += QStringLiteral(" AND ") + column + QStringLiteral(" LIKE ? ESCAPE '\\'");
    // Text and parameter are added together, so the placeholders and params stay in step when an
    // empty search text is skipped.
    params.push_back(LikeContainsPattern(text));
  };
  contains(QStringLiteral("M1"), city);
  contains(QStringLiteral("M2"), district);
  // The code is matched as text, so "40" finds 400 as well as 240.
  contains(QStringLiteral("CAST(M3 AS TEXT)"), code);
  return readAreas(where + classCondition(areaClass), QStringLiteral(" ORDER BY rowid"), params);
}

std::vector<PostalArea> areasByCode() { return readAreas({}, QStringLiteral(" ORDER BY M3, rowid"), {}); }

QStringList streetsOf(const QString& code, const QString& containing) {
  // Text that is no whole number returns here without a query; otherwise the code is bound as an
  // integer.
  const std::optional<double> number = text::readWholeNumber(code);
  if (!number) return {};
  QString sql = QStringLiteral("SELECT M5 FROM Street WHERE M3 = ?");
  db::Params params{qint64(*number)};
  if (!containing.isEmpty()) {
    sql += QStringLiteral(" AND M5 LIKE ? ESCAPE '\\'");
    params.push_back(LikeContainsPattern(containing));
  }
  const db::Recordset r = postalDb().query(sql + QStringLiteral(" ORDER BY M5"), params);
  QStringList names;
  for (int i = 0; i < r.rowCount(); ++i) names << NzStr(r.value(i, 0));
  return names;
}

// 新竹市 with 新竹市 gives 新竹市, while 台北市 with 中正區 gives 台北市中正區.
QString areaText(const QString& city, const QString& district) { return city == district ? city : city + district; }

void writeCommonMarks(const std::vector<std::pair<qint64, bool>>& marks) {
  if (marks.empty()) return;
  db::inTransaction(postalDb(), [&](db::SaveTransaction& save) {
    // The pairs are applied in order, so for a code given twice the last mark stands. A code
    // without a row changes nothing.
    for (const auto& [code, common] : marks)
      save.execute(QStringLiteral("UPDATE MailNo SET M4 = ? WHERE M3 = ?"), {common ? -1 : 0, code});
  });
}

void addStreet(qint64 code, const QString& name) {
  db::inTransaction(postalDb(), [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("INSERT INTO Street (M3, M5) VALUES (?, ?)"), {code, name});
  });
}

// The name must match in full, unlike the search in streetsOf(), which accepts a part of it.
void deleteStreet(qint64 code, const QString& name) {
  db::inTransaction(postalDb(), [&](db::SaveTransaction& save) {
    save.execute(QStringLiteral("DELETE FROM Street WHERE M3 = ? AND M5 = ?"), {code, name});
  });
}

}  // namespace ganu::partners
