#pragma once
#include <QString>
#include <QStringList>
#include <vector>

// The postal tables of the other database: MailNo, one row per postal area (M1 city or county, M2 district, M3
// the three-digit code, M4 the common mark, true as -1), and Street, the street names (M5) of a code (M3). An area
// is addressed by its code alone: areas sharing a code share their mark and their streets. Every value travels as
// a bound parameter.

namespace ganu::partners {

enum class AreaClass { Common, Uncommon, All };

struct PostalArea {
  QString city;
  QString district;
  qint64 code = 0;
  bool common = false;
};

// The areas of a class in the table's own order.
std::vector<PostalArea> areasOfClass(AreaClass areaClass);
// The areas of a class whose city contains `city`, district contains `district` and code's digits contain
// `code` (an empty text matches every row), in the table's own order.
std::vector<PostalArea> searchAreas(const QString& city, const QString& district, const QString& code,
                                    AreaClass areaClass);
// Every area ordered by code.
std::vector<PostalArea> areasByCode();
// The street names of a code ordered by name; with a search text only the names containing it. A code that is
// no number has none.
QStringList streetsOf(const QString& code, const QString& containing = {});

// The text an address takes from an area: the city alone when it equals the district, else the two joined.
QString areaText(const QString& city, const QString& district);

// The common mark of every area of a set of codes, written together: (code, mark) pairs.
void writeCommonMarks(const std::vector<std::pair<qint64, bool>>& marks);
// Adds a street name to a code, exactly as given.
void addStreet(qint64 code, const QString& name);
// Deletes a street name of one code (every equal row of that code; other codes keep theirs).
void deleteStreet(qint64 code, const QString& name);

}  // namespace ganu::partners
