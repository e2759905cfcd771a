/*
 * Reads and updates the text values of table Reg, with a built-in default for each key. Both
 * readWorkParameter overloads end in readStoredWorkParameter, which reports a missing row or a
 * Null as nothing, and only then fall back to the key table. Writing goes through a SaveRun that
 * the caller opened, so a changed row belongs to the caller's run and is not committed here.
 */
#include "ganu/core/WorkParameters.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu {

const std::vector<WorkParameter>& workParameters() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::vector<WorkParameter> keys = {
      {QStringLiteral("週休設定"), QStringLiteral("0")},
      {QStringLiteral("工作時數"), QStringLiteral("0000")},
      {QStringLiteral("工作時數11"), QStringLiteral("08:00:00")},
      {QStringLiteral("工作時數12"), QStringLiteral("17:00:00")},
      {QStringLiteral("工作時數13"), QStringLiteral("12:00:00")},
      {QStringLiteral("工作時數21"), QStringLiteral("17:00:00")},
      {QStringLiteral("工作時數22"), QStringLiteral("01:00:00")},
      {QStringLiteral("工作時數23"), QStringLiteral("21:00:00")},
      {QStringLiteral("工作時數31"), QStringLiteral("15:30:00")},
      {QStringLiteral("工作時數32"), QStringLiteral("23:30:00")},
      {QStringLiteral("工作時數33"), QStringLiteral("19:30:00")},
      {QStringLiteral("工作時數41"), QStringLiteral("23:30:00")},
      {QStringLiteral("工作時數42"), QStringLiteral("07:30:00")},
      {QStringLiteral("工作時數43"), QStringLiteral("03:30:00")},
      {QStringLiteral("勞保費率"), QStringLiteral("6.5")},
      {QStringLiteral("勞保公司負擔比率"), QStringLiteral("70")},
      {QStringLiteral("勞保員工負擔比率"), QStringLiteral("20")},
      {QStringLiteral("健保費率"), QStringLiteral("4.55")},
      {QStringLiteral("健保公司負擔比率"), QStringLiteral("60")},
      {QStringLiteral("健保員工負擔比率"), QStringLiteral("30")},
      {QStringLiteral("健保平均眷口數"), QStringLiteral("0.78")},
      {QStringLiteral("勞保最高"), QStringLiteral("42000")},
      {QStringLiteral("全勤獎金"), QStringLiteral("1000")},
      {QStringLiteral("獎金按月"), QStringLiteral("0")},
      {QStringLiteral("獎金按季"), QStringLiteral("0")},
      {QStringLiteral("事假天數"), QStringLiteral("14")},
      {QStringLiteral("病假天數"), QStringLiteral("30")},
      {QStringLiteral("遲到分鐘"), QStringLiteral("10")},
      {QStringLiteral("遲到次數"), QStringLiteral("0")},
      {QStringLiteral("早退分鐘"), QStringLiteral("10")},
      {QStringLiteral("早退次數"), QStringLiteral("0")},
      {QStringLiteral("伙食費"), QStringLiteral("100")},
      {QStringLiteral("薪資計算方式"), QStringLiteral("0")},
  };
  return keys;
}

QString workParameterDefault(const QString& name) {
  // The comparison is exact, so a name must be spelled as in the table: 勞保費率 gives "6.5", any
  // other spelling an empty text.
  for (const WorkParameter& key : workParameters())
    if (key.name == name) return key.defaultValue;
  return {};
}

std::optional<QString> readStoredWorkParameter(db::Connection& other, const QString& name) {
  // Should a name occur twice, the lowest rowid decides, so repeated reads agree;
  // writeWorkParameter has no such limit and updates every row of that name.
  const db::Recordset r =
      other.query(QStringLiteral("SELECT 數值 FROM Reg WHERE 名稱 = ? ORDER BY rowid LIMIT 1"), {name});
  // The row count is tested first because value(0, 0) needs a row to read from.
  if (r.rowCount() == 0 || r.value(0, 0).isNull()) return std::nullopt;
  return r.value(0, 0).toString();
}

QString readWorkParameter(db::Connection& other, const QString& name) {
  return readStoredWorkParameter(other, name).value_or(workParameterDefault(name));
}

QString readWorkParameter(const QString& name) {
  return readWorkParameter(openConnection(&Session::gConnOther), name);
}

bool writeWorkParameter(SaveRun& run, const QString& name, const QString& value) {
  // The parameters are bound by position, the value first and then the name. The count of updated
  // rows is the only sign of a missing row, so a caller that cares must look at the result.
  return run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnOther, QStringLiteral("Reg")) +
                         QStringLiteral(" SET 數值 = ? WHERE 名稱 = ?"),
                     {value, name}) > 0;
}

}  // namespace ganu
