/*
 * Reads and saves the holidays and the working-time parameters as one value, so that a window can
 * load, change and write them together. workParameters() decides which keys are read; the save
 * writes the keys the map holds.
 */
#include "ganu/hr/attendance/WorkSettings.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WorkParameters.h"
#include "platform/text/Numbers.h"

namespace ganu::attendance {

WorkSettings loadWorkSettings() {
  db::Connection& other = openConnection(&Session::gConnOther);
  WorkSettings settings;
  const db::Recordset rows = other.query(QStringLiteral("SELECT 日期, 名稱 FROM 特定假日 ORDER BY 日期"));
  for (int r = 0; r < rows.rowCount(); ++r) settings.holidays.push_back({NzStr(rows.value(r, 0)), NzStr(rows.value(r, 1))});
  for (const WorkParameter& key : workParameters()) settings.values[key.name] = readWorkParameter(other, key.name);
  return settings;
}

void saveWorkSettings(const WorkSettings& settings) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, QStringLiteral("特定假日"));
    // The old rows go first because the list is the complete new content; an empty list leaves the
    // table empty.
    run.execute(QStringLiteral("DELETE FROM ") + table);
    RowInserter inserter(run, table);
    for (const Holiday& h : settings.holidays)
      inserter.insert({{QStringLiteral("日期"), h.date}, {QStringLiteral("名稱"), h.name}});
    for (const auto& [name, value] : settings.values) writeWorkParameter(run, name, value);
  });
}

QString numberText(const QString& box) {
  // The text:: prefix is needed, since the bare name would find this function itself.
  return text::numberText(text::readNumber(box));
}

}  // namespace ganu::attendance
