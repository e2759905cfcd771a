#pragma once
#include <QString>
#include <QVariant>

#include "ganu/core/NamedRow.h"

namespace ganu::production {

// Updates the row of `table` (a name as SaveRun::table gives it) whose `keyColumn` is `key` inside the run, each
// value set into the column it is named with. Returns the number of rows changed (0: no such row).
int updateRow(SaveRun& run, const QString& table, const NamedValues& values, const QString& keyColumn, const QVariant& key);

}  // namespace ganu::production
