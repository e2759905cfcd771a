/*
 * Reads and writes one flag in KeyPro; both functions address the row with the lowest rowid, so
 * they agree even if the table holds more rows.
 */
#include "polt/core/KeyOptions.h"

#include "platform/db/SaveTransaction.h"

namespace polt {

bool readMultiPause(db::Connection& connection) {
  const db::Recordset rows = connection.query(QStringLiteral("SELECT SWork FROM KeyPro ORDER BY rowid LIMIT 1"));
  if (rows.rowCount() == 0) throw db::Error(3021, QStringLiteral("目前的資料錄不存在。"));
  return rows.value(0, 0).toInt() != 0;
}

void writeMultiPause(db::Connection& connection, bool allowed) {
  db::inTransaction(connection, [&](db::SaveTransaction& save) {
    const int value = allowed ? 1 : 0;
    // With an empty table min(rowid) is null and matches nothing, so no row is updated and the
    // insert follows.
    if (save.execute(QStringLiteral("UPDATE KeyPro SET SWork = ? WHERE rowid = (SELECT min(rowid) FROM KeyPro)"),
                     {value}) == 0)
      save.execute(QStringLiteral("INSERT INTO KeyPro (SWork) VALUES (?)"), {value});
  });
}

}  // namespace polt
