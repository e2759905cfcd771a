/*
 * Strips later columns, a table and an index from three database files with plain SQL. It works
 * once per folder, since a second run would find nothing to drop and its statements would fail.
 */
#include "tests/support/PreviousLayout.h"

#include "platform/db/Connection.h"

namespace ganu::test {

void rewindToPreviousLayout(const QString& folder) {
  const auto file = [&](const char* name) { return db::Connection::open(folder + QLatin1Char('/') + QLatin1String(name)); };
  file("GanuSa.db")->execute(QStringLiteral("ALTER TABLE 薪資單 DROP COLUMN 人工修改"));
  const auto ck = file("GanuCk.db");
  ck->execute(QStringLiteral("DROP TABLE 已開發票號"));
  for (const char* table : {"應收對帳單明細", "應付對帳單明細"})
    for (const char* column : {"來源單號", "來源項次"})
      ck->execute(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(QString::fromUtf8(table), QString::fromUtf8(column)));
  const auto p = file("GanuP.db");
  // The index goes first: SQLite refuses to drop a column that an index still uses.
  p->execute(QStringLiteral("DROP INDEX 請採單明細_明細對帳單號"));
  p->execute(QStringLiteral("ALTER TABLE 請採單明細 DROP COLUMN 明細對帳單號"));
}

}  // namespace ganu::test
