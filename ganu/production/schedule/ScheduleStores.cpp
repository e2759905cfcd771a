/*
 * Writes machines, due dates and completion figures back to work-order lines over the session's
 * document connection. A store opens one save run, lets the run resolve the table name, and
 * updates line by line with bound values, keyed by work-order number and line number. A booking
 * also carries the sums of its lines into the day's record inside the same run. The stores ask for
 * no rights themselves, so a caller goes through scheduleAllows first.
 */
#include "ganu/production/schedule/ScheduleStores.h"

#include "ganu/core/NamedRow.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::production::schedule {

namespace {

const QString kWorkOrderLines = QStringLiteral("託工單明細");

}  // namespace

// Only a result of exactly 1 permits the command. The window's commands return at once on false,
// before they gather or store anything.
bool scheduleAllows(const QString& buttonKey) {
  WindowRights rights(kScheduleFunction, QStringLiteral("工令表作業"));
  rights.open(0);
  return rights.checkButton(buttonKey) == 1;
}

void storeMachines(const std::vector<MachineEntry>& entries) {
  inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) {
    const QString sql = QStringLiteral("UPDATE ") + run.table(&Session::gConnAddDoc, kWorkOrderLines) +
                        QStringLiteral(" SET 製別 = ? WHERE 編號 = ? AND 項次 = ?");
    // The values follow the order of the placeholders: machine, number, line number. A line listed
    // twice ends with the later machine.
    for (const MachineEntry& e : entries) run.execute(sql, {e.machine, e.line.number, e.line.lineNo});
  });
}

void storeDueDates(const std::vector<DueDateEntry>& entries) {
  inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) {
    const QString sql = QStringLiteral("UPDATE ") + run.table(&Session::gConnAddDoc, kWorkOrderLines) +
                        QStringLiteral(" SET 預交日 = ? WHERE 編號 = ? AND 項次 = ?");
    for (const DueDateEntry& e : entries) run.execute(sql, {e.date, e.line.number, e.line.lineNo});
  });
}

CompletionTotals bookCompletion(qint32 date, const std::vector<CompletionEntry>& entries) {
  return inSaveRun(&Session::gConnAddDoc, {}, [&](SaveRun& run) {
    const QString lines = run.table(&Session::gConnAddDoc, kWorkOrderLines);
    const QString key = QStringLiteral(" WHERE 編號 = ? AND 項次 = ?");
    CompletionTotals day;
    // A figure of 0 is left out of the SET list, so a column that is Null stays Null instead of
    // turning into 0. Entries (10, 2) and (5, 0) update both columns of the first line, only 已交量
    // of the second, and give day sums of 15 and 2.
    for (const CompletionEntry& e : entries) {
      // A Null stored amount counts as 0, so that the booking is never lost in it.
      if (e.quantity != 0 && e.amount != 0)
        run.execute(QStringLiteral("UPDATE ") + lines +
                        QStringLiteral(" SET 已交量 = IFNULL(已交量, 0) + ?, 交單位 = IFNULL(交單位, 0) + ?") + key,
                    {e.quantity, e.amount, e.line.number, e.line.lineNo});
      else if (e.quantity != 0)
        run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 已交量 = IFNULL(已交量, 0) + ?") + key,
                    {e.quantity, e.line.number, e.line.lineNo});
      else if (e.amount != 0)
        run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 交單位 = IFNULL(交單位, 0) + ?") + key,
                    {e.amount, e.line.number, e.line.lineNo});
      day.quantity += e.quantity;
      day.amount += e.amount;
    }
    if (day.quantity == 0 && day.amount == 0) return day;
    // The run holds the file's write lock from its start, so no other workstation can make the day's row between
    // the look-up and the insert.
    const QString record = run.table(&Session::gConnAddDoc, QStringLiteral("完工紀錄"));
    // With sums of 15 and 2, a day without a row starts at 15 and 2, while a day that stands at
    // 100 goes to 115.
    if (run.query(QStringLiteral("SELECT 日期 FROM ") + record + QStringLiteral(" WHERE 日期 = ?"), {date}).isEmpty())
      insertRow(run, record,
                {{QStringLiteral("日期"), date}, {QStringLiteral("完工量"), day.quantity}, {QStringLiteral("單位"), day.amount}});
    else
      run.execute(QStringLiteral("UPDATE ") + record +
                      QStringLiteral(" SET 完工量 = IFNULL(完工量, 0) + ?, 單位 = IFNULL(單位, 0) + ? WHERE 日期 = ?"),
                  {day.quantity, day.amount, date});
    return day;
  });
}

}  // namespace ganu::production::schedule
