/*
 * Lists, reads, stores and deletes clauses in table 表尾條文, found by the value of 類型. Reading and
 * saving both settle on the lowest rowid of a kind, so a saved text is the one read back even
 * where several rows share the kind. Changes go through a save run; reads use the session's
 * connection directly.
 */
#include "ganu/admin/settings/FooterClauses.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::admin::settings {

QStringList clauseKinds() {
  // Without DISTINCT, a kind held by two rows is listed twice.
  const db::Recordset r = openConnection(&Session::gConnOther).query(QStringLiteral("SELECT 類型 FROM 表尾條文 ORDER BY 類型"));
  QStringList kinds;
  for (int i = 0; i < r.rowCount(); ++i) kinds << NzStr(r.value(i, 0));
  return kinds;
}

QString clauseText(const QString& kind) {
  return NzStr(openConnection(&Session::gConnOther)
                   .scalar(QStringLiteral("SELECT 條文 FROM 表尾條文 WHERE 類型 = ? ORDER BY rowid LIMIT 1"), {kind}));
}

bool saveClause(const QString& kind, const QString& text) {
  return inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnOther, QStringLiteral("表尾條文"));
    // Asking for rowid, not 條文, keeps a row whose text is Null apart from a missing kind.
    const QVariant first =
        run.scalar(QStringLiteral("SELECT rowid FROM %1 WHERE 類型 = ? ORDER BY rowid LIMIT 1").arg(table), {kind});
    if (first.isNull()) {
      insertRow(run, table, {{QStringLiteral("類型"), kind}, {QStringLiteral("條文"), text}});
      return true;
    }
    run.execute(QStringLiteral("UPDATE %1 SET 條文 = ? WHERE rowid = ?").arg(table), {text, first});
    return false;
  });
}

void deleteClause(const QString& kind) {
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM %1 WHERE 類型 = ?").arg(run.table(&Session::gConnOther, QStringLiteral("表尾條文"))),
                {kind});
  });
}

}  // namespace ganu::admin::settings
