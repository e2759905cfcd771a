#include "ganu/core/NamedRow.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "platform/db/NamedRow.h"

namespace ganu {

void insertRow(SaveRun& run, const QString& table, const NamedValues& values) {
  if (values.empty()) throw RuntimeError(5, QStringLiteral("insertRow: ") + table + QStringLiteral(" without a value"));
  db::insertRow(run, table, values);
}

}  // namespace ganu
