#pragma once
// The footer clauses of printed documents (table 表尾條文 of the other-tables file): one clause per kind.
#include <QString>
#include <QStringList>

namespace ganu::admin::settings {

// Every stored kind in ascending order.
QStringList clauseKinds();
// The kind's clause text (Null and a missing kind read as empty).
QString clauseText(const QString& kind);
// Stores the text under the kind: the first row of the kind gets it, or a new row when the kind has none. True
// when the kind was new.
bool saveClause(const QString& kind, const QString& text);
// Removes every row of the kind.
void deleteClause(const QString& kind);

}  // namespace ganu::admin::settings
