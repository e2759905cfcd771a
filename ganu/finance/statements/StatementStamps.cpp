/*
 * Ties trade documents to the statement that bills them, and unties them again. Release matches on
 * the statement's number and writes kUnbilled back; stamping goes the other way and takes a row
 * that still reads unbilled. The updates go through the caller's SaveRun, so they belong to the
 * run it has open.
 */
#include "ganu/finance/statements/StatementStamps.h"

#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::finance::statements {

namespace {

void releaseTable(SaveRun& run, ConnectionMember file, const QString& table, const QString& number) {
  run.execute(QStringLiteral("UPDATE %1 SET 對帳單號 = ? WHERE 對帳單號 = ?").arg(run.table(file, table)),
              {kUnbilled, number});
}

}  // namespace

void ReleaseStatementStamps(SaveRun& run, StatementKind kind, const QString& number) {
  if (kind == StatementKind::Receivable) {
    releaseTable(run, &Session::gConnTrade, QStringLiteral("出貨單"), number);
    releaseTable(run, &Session::gConnTrade, QStringLiteral("銷退單"), number);
    return;
  }
  releaseTable(run, &Session::gConnTrade, QStringLiteral("進貨單"), number);
  releaseTable(run, &Session::gConnTrade, QStringLiteral("進退單"), number);
  releaseTable(run, &Session::gConnSubTrade, QStringLiteral("委入單"), number);
  const QString headers = run.table(&Session::gConnAddDoc, QStringLiteral("請採單"));
  const QString lines = run.table(&Session::gConnAddDoc, QStringLiteral("請採單明細"));
  // The lines go first because the header update below reads their stamps.
  run.execute(QStringLiteral("UPDATE %1 SET 明細對帳單號 = ? WHERE 明細對帳單號 = ?").arg(lines), {kUnbilled, number});
  // With lines stamped A and B, releasing A gives the header B; with no other statement on the
  // lines, coalesce falls back to kUnbilled.
  run.execute(QStringLiteral("UPDATE %1 SET 對帳單號 = coalesce((SELECT min(d.明細對帳單號) FROM %2 d WHERE d.編號 = %1.編號 "
                             "AND coalesce(d.明細對帳單號, '') NOT IN ('', ?)), ?) WHERE 對帳單號 = ?")
                  .arg(headers, lines),
              {kUnbilled, kUnbilled, number});
}

void StampRequisitionLine(SaveRun& run, qint64 lineRow, const QString& number) {
  // NULL and empty stamps count as free too; a line already taken matches nothing, so the count is
  // 0.
  const int changed = run.execute(QStringLiteral("UPDATE %1 SET 明細對帳單號 = ? WHERE rowid = ? AND coalesce(明細對帳單號, '') IN ('', ?)")
                                      .arg(run.table(&Session::gConnAddDoc, QStringLiteral("請採單明細"))),
                                  {number, lineRow, kUnbilled});
  if (changed != 1) throw RuntimeError(5, QStringLiteral("請採單明細已被其他對帳單取用！"));
}

// A header that already names a statement matches no row and keeps its number, which is no error
// here.
void StampRequisitionHeader(SaveRun& run, const QString& requisition, const QString& number) {
  run.execute(QStringLiteral("UPDATE %1 SET 對帳單號 = ? WHERE 編號 = ? AND 對帳單號 = ?")
                  .arg(run.table(&Session::gConnAddDoc, QStringLiteral("請採單"))),
              {number, requisition, kUnbilled});
}

}  // namespace ganu::finance::statements
