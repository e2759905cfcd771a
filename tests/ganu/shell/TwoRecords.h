#pragma once
#include <QString>
#include <QStringList>

#include "ganu/core/Databases.h"
#include "ganu/records/RecordWindow.h"
#include "platform/db/NamedRow.h"

namespace ganu::shell::test {

// Two records of the window's own table, numbered `prefix` + 1 and 2, with nothing but their numbers: the window
// opens on the second.
inline QStringList storeTwoRecords(const records::RecordWindow& w, const QString& prefix) {
  const records::RecordParameters& p = w.parameters();
  const QStringList numbers = {prefix + QStringLiteral("1"), prefix + QStringLiteral("2")};
  for (const QString& n : numbers) {
    db::NamedValues values = {{p.findColumn, n}};
    if (p.keyColumn != p.findColumn) values.emplace_back(p.keyColumn, n);
    db::insertRow(openConnection(p.database), p.headerTable, values);
  }
  return numbers;
}

}  // namespace ganu::shell::test
