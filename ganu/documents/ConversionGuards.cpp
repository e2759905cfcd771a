/*
 * Answers whether a conversion may write or replace its target documents, and holds the edit locks
 * while it does so. The target checks read one column of the stored document: the statement stamp
 * for targetReplaceable(), the link back to the source for earlierTarget(). The earlierTarget()
 * overloads differ in where they read and how a link is recognised, and share one query builder
 * and one verdict. unlinkSources() clears the links on the source side when a target is deleted.
 */
#include "ganu/documents/ConversionGuards.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "platform/text/CodeKey.h"

namespace ganu::documents {

bool mayWriteTargets(int functionItem, const QString& functionName, bool replacing) {
  WindowRights rights(functionItem, functionName);
  rights.open(0);
  if (rights.checkButton(QStringLiteral("mButton1")) != 1) return false;
  // The second right is asked for only when something is replaced, so a plain conversion shows no
  // refusal about deleting.
  return !replacing || rights.checkButton(QStringLiteral("mButton3")) == 1;
}

bool targetReplaceable(ConnectionMember file, const QString& table, const QString& number, bool deleting) {
  // The number is bound as a parameter, but the table name goes into the SQL as it stands and must
  // therefore be a valid table name from the program.
  const QVariant stamp = openConnection(file).scalar(
      QStringLiteral("SELECT 對帳單號 FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {number});
  // A null stamp is replaced by the text for "not yet posted", so the check below receives a text
  // in either case.
  const QString text = stamp.isNull() ? QStringLiteral("未入帳") : NzStr(stamp);
  const QString button = deleting ? QStringLiteral("mButton3") : QStringLiteral("mButton2");
  return CheckDocEditable(button, table + QLatin1Char(':') + number, text);
}

namespace {

// No row means Gone; otherwise the first column of the first row is put to the test, and a link
// the test does not accept makes the document Foreign.
EarlierTarget targetByLink(const db::Recordset& stored, const LinkTest& namesSource) {
  if (stored.isEmpty()) return EarlierTarget::Gone;
  return namesSource(NzStr(stored.value(0, 0))) ? EarlierTarget::Own : EarlierTarget::Foreign;
}

LinkTest oneOf(const QStringList& sourceLinks) {
  // The list is captured by value because the returned test outlives the reference parameter.
  return [sourceLinks](const QString& link) {
    // Empty source texts are skipped; otherwise a document with an empty link could pass for the
    // source's own and be replaced.
    for (const QString& s : sourceLinks)
      if (!s.isEmpty() && text::codesEqual(link, s)) return true;
    return false;
  };
}

// The table must arrive ready for SQL, from run.table() or quoteId(), while the column is quoted
// here. Quoting the table again would break the statement.
QString linkQuery(const QString& table, const QString& linkColumn) {
  return QStringLiteral("SELECT ") + db::quoteId(linkColumn) + QStringLiteral(" FROM ") + table +
         QStringLiteral(" WHERE 編號 = ?");
}

}  // namespace

EarlierTarget earlierTarget(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const LinkTest& namesSource) {
  // A source without a target number has nothing to look up, so no query is sent.
  if (number.isEmpty()) return EarlierTarget::Gone;
  return targetByLink(run.query(linkQuery(run.table(file, table), linkColumn), {number}), namesSource);
}

EarlierTarget earlierTarget(ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const LinkTest& namesSource) {
  if (number.isEmpty()) return EarlierTarget::Gone;
  return targetByLink(openConnection(file).query(linkQuery(db::quoteId(table), linkColumn), {number}), namesSource);
}

EarlierTarget earlierTarget(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const QStringList& sourceLinks) {
  return earlierTarget(run, file, table, linkColumn, number, oneOf(sourceLinks));
}

EarlierTarget earlierTarget(ConnectionMember file, const QString& table, const QString& linkColumn,
                            const QString& number, const QStringList& sourceLinks) {
  return earlierTarget(file, table, linkColumn, number, oneOf(sourceLinks));
}

// Every row whose link matches is cleared, not just the first, since several source rows may name
// one target.
void unlinkSources(SaveRun& run, ConnectionMember file, const QString& table, const QString& linkColumn,
                   const QString& link) {
  const QString column = db::quoteId(linkColumn);
  run.execute(QStringLiteral("UPDATE ") + run.table(file, table) + QStringLiteral(" SET ") + column +
                  QStringLiteral(" = NULL WHERE ") + column + QStringLiteral(" = ? COLLATE NOCASE"),
              {link});
}

// Being a destructor, this also releases the locks when an exception ends the conversion early.
ConversionLocks::~ConversionLocks() { ReleaseDocLocksShown(held_); }

// A refusal leaves the locks taken earlier in place until this object is destroyed, so the caller
// can simply stop. A lock is recorded only after it was obtained, which keeps a refused one out of
// the release.
bool ConversionLocks::take(int function, const QString& number) {
  if (number.isEmpty()) return true;
  if (!AcquireDocLock(function, number)) return false;
  held_.emplace_back(function, number);
  return true;
}

// For the numbers "A1" and "A2", a conversion of chosen lines gives each its own line, with a
// break after the last one too; a whole one would give "A1A2". An empty list gives an empty text
// either way.
QString convertedDocumentsText(const QStringList& numbers, bool whole) {
  if (whole) return numbers.join(QString());
  QString text;
  for (const QString& number : numbers) text += number + QStringLiteral("\r\n");
  return text;
}

}  // namespace ganu::documents
