/*
 * Loads, totals and replaces one year's target rows, the same way for employees and departments.
 * The TargetTwin passed in names the table, and the figures array holds month m at index m - 1,
 * with the year's row at index 12.
 */
#include "ganu/master/staff/Targets.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/DialogSupport.h"
#include "platform/db/Connection.h"
#include "platform/text/Literal.h"

namespace ganu::staff {

using text::u;

// Built on the first call and shared afterwards, so callers may keep the reference.
const TargetTwin& employeeTargets() {
  static const TargetTwin twin{u("frmStufGm"), 6, u("員工績效"), u("員工績效管理 "), u("員工績效"),
                               u("SELECT 編號, 姓名 FROM 員工 ORDER BY 編號"), u("姓名"), u("StufGm"),
                               u("員工資料未設定！"), u("員工資料")};
  return twin;
}

const TargetTwin& departmentTargets() {
  static const TargetTwin twin{u("frmParkGm"), 7, u("部門績效"), u("部門績效管理 "), u("部門績效"),
                               u("SELECT 編號, 名稱 FROM 部門 ORDER BY 編號"), u("名稱"), u("ParkGm"),
                               u("部門資料未設定！"), u("部門資料")};
  return twin;
}

// Year 98 becomes "098", and 113 stays "113".
QString rocYearText(int rocYear) { return QStringLiteral("%1").arg(rocYear, 3, 10, QLatin1Char('0')); }

TargetFigures loadTargets(const TargetTwin& twin, const QString& code, int year) {
  TargetFigures figures{};
  const db::Recordset r = openConnection(&Session::gConnMaster)
                              .query(QStringLiteral("SELECT 月, 責任額, 達成率, 責任毛利, 毛利達成率 FROM ") +
                                         db::quoteId(twin.table) + QStringLiteral(" WHERE 年 = ? AND 編號 = ? ORDER BY 月"),
                                     {year, code});
  for (int i = 0; i < r.rowCount(); ++i) {
    const int month = int(NzNum(r.value(i, 0)));
    // A stored month outside 1 to 13 would index past the array.
    if (month < 1 || month > 13) continue;
    for (int c = 0; c < 4; ++c) figures[size_t(month - 1)][size_t(c)] = NzNum(r.value(i, c + 1));
  }
  return figures;
}

void saveTargets(const TargetTwin& twin, const QString& code, int year, const TargetFigures& figures) {
  inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnMaster, twin.table);
    // Deleting first leaves one row per month after the inserts, also for a month whose figures
    // are all zero.
    run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 年 = ? AND 編號 = ?"), {year, code});
    for (int month = 1; month <= 13; ++month) {
      const auto& f = figures[size_t(month - 1)];
      // The two amounts are stored as whole numbers, a half going to the even neighbour (1234.5
      // becomes 1234); the two rates keep their fractions.
      insertRow(run, table,
                {{u("編號"), code},
                 {u("年"), year},
                 {u("月"), month},
                 {u("責任額"), dialogs::roundHalfEven<qint32>(f[0])},
                 {u("達成率"), f[1]},
                 {u("責任毛利"), dialogs::roundHalfEven<qint32>(f[2])},
                 {u("毛利達成率"), f[3]}});
    }
  });
}

// Only indexes 0 to 11 are added, so a repeated call gives the same year row, and figures already
// in that row are overwritten.
void sumYearRow(TargetFigures& figures) {
  for (size_t c = 0; c < 4; ++c) {
    double total = 0;
    for (size_t m = 0; m < 12; ++m) total += figures[m][c];
    figures[12][c] = total;
  }
}

}  // namespace ganu::staff
