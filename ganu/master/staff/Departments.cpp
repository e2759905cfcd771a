/*
 * Loads and saves the department table as a whole and lays out its printed list. An editor takes
 * the rows from loadDepartments, trims typed text with cutToColumn, looks for nameless rows with
 * firstUnnamedRow and hands all rows to saveDepartments. The save checks neither lengths nor names
 * itself, so those two steps belong before it. The report works from the rows it is given and does
 * not read the database.
 */
#include "ganu/master/staff/Departments.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/report/Fonts.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

namespace ganu::staff {

using text::u;

namespace {
const QString kDuplicateNumber = QStringLiteral("編號重複，請重新輸入!");
}  // namespace

std::vector<Department> loadDepartments() {
  std::vector<Department> rows;
  const db::Recordset r = openConnection(&Session::gConnMaster)
                              .query(QStringLiteral("SELECT 編號, 名稱, 對應倉庫, 備註 FROM 部門"));
  for (int i = 0; i < r.rowCount(); ++i)
    rows.push_back({NzStr(r.value(i, 0)), NzStr(r.value(i, 1)), NzStr(r.value(i, 2)), NzStr(r.value(i, 3))});
  return rows;
}

QStringList departmentNames() {
  QStringList names;
  const db::Recordset r = openConnection(&Session::gConnMaster).query(QStringLiteral("SELECT 名稱 FROM 部門"));
  for (int i = 0; i < r.rowCount(); ++i) names << NzStr(r.value(i, 0));
  return names;
}

// QString::left counts UTF-16 units, so a common Chinese character counts as one, like a letter. A
// number of 12 characters keeps its first 10, and shorter text comes back unchanged.
QString cutToColumn(int gridColumn, const QString& text) {
  switch (gridColumn) {
    case deptcol::kNumber: return text.left(10);
    case deptcol::kName: return text.left(16);
    case deptcol::kWarehouse: return text.left(8);
    default: return text;
  }
}

// A row with neither number nor name is passed over, because the save leaves out rows without a
// number.
std::optional<size_t> firstUnnamedRow(const std::vector<Department>& rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (!rows[i].number.isEmpty() && rows[i].name.isEmpty()) return i;
  return std::nullopt;
}

std::optional<DepartmentSaveError> saveDepartments(const std::vector<Department>& rows) {
  // Declared outside the try so that the handler can still tell which row was being written when
  // the exception came.
  QString writing;
  try {
    inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
      const QString table = run.table(&Session::gConnMaster, QStringLiteral("部門"));
      // The old rows go first, so that a department kept under its number does not collide with
      // its own stored copy. Delete and inserts share one run, which is what lets a failed insert
      // bring the old rows back.
      run.execute(QStringLiteral("DELETE FROM ") + table);
      for (const Department& d : rows) {
        if (d.number.isEmpty()) continue;
        // Set before the insert, so a failure names this row. With "A01" in the grid twice, the
        // first goes in, the second raises the unique key error, and the caller gets "A01" with
        // the duplicate message.
        writing = d.number;
        insertRow(run, table,
                  {{u("編號"), d.number}, {u("名稱"), d.name}, {u("對應倉庫"), d.warehouse}, {u("備註"), d.note}});
      }
    });
  } catch (const std::exception& e) {
    platform::ErrorText error = platform::errorText(e);
    // A number the grid holds twice (compared without regard to case) is told in the house's words, not the
    // database's.
    if (const auto* dbError = dynamic_cast<const db::Error*>(&e); dbError && dbError->kind() == db::ErrorKind::UniqueKey)
      error.description = kDuplicateNumber;
    // Only the description was replaced for a duplicate; the code stays the one errorText gave.
    return DepartmentSaveError{writing, error.number, error.description};
  }
  return std::nullopt;
}

// Rows are printed as given, so one without a number appears here although the save would skip it.
// The page header carries the column titles, and the detail section repeats for each row.
report::Report buildDepartmentReport(const std::vector<Department>& rows) {
  report::Report r;
  r.Name = u("RptPark");
  r.ReportWidth = 11250;
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  r.RightMargin = 600;

  const report::FontSpec heading{u("新細明體"), 12, true};
  report::Section& header = r.pageHeader();
  header.Height = 765;
  header.addLabel(u("Label2"), s.gCompanyName, 0, 0, 5200, 360, {u("標楷體"), 15.75, true});
  header.addLabel(u("Label1"), u("部門基本資料報表"), 5280, 0, 3400, 360, {u("標楷體"), 14.25, true});
  header.addLabel(u("Label3"), u("列印日期："), 8820, 30, 1275, 330, {u("標楷體"), 12, true});
  header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), 10095, 30, 1155, 330,
                  {u("新細明體"), 12});
  header.addLine(u("LineTop"), 0, 360, r.ReportWidth, 0);
  header.addLine(u("LineBottom"), 0, 750, r.ReportWidth, 0);
  // The side lines start at the top line, 360, and run 390 down to meet the bottom line at 750,
  // closing the frame around the titles.
  header.addLine(u("LineLeft"), 0, 360, 0, 390);
  header.addLine(u("LineRight"), r.ReportWidth, 360, 0, 390);
  header.addLabel(u("Label6"), u("部門編號"), 195, 420, 2400, 300, heading);
  header.addLabel(u("Label7"), u("部門名稱"), 2850, 420, 2600, 300, heading);
  header.addLabel(u("Label12"), u("對應倉庫"), 5655, 420, 1900, 300, heading);
  header.addLabel(u("Label5"), u("備註"), 7665, 420, 3300, 300, heading);

  report::Section& detail = r.detail();
  detail.Height = 390;
  const report::FontSpec text{u("新細明體"), 12};
  // The second argument names the data column the box shows, so P01 to P04 must match the names in
  // data.columns below.
  detail.addTextBox(u("Text1"), u("P01"), 195, 45, 2445, 300, text).CanGrow = true;
  detail.addTextBox(u("Text2"), u("P02"), 2835, 45, 2640, 300, text);
  detail.addTextBox(u("Text3"), u("P03"), 5670, 45, 1875, 300, text);
  detail.addTextBox(u("Text4"), u("P04"), 7710, 45, 3345, 300, text).CanGrow = true;
  detail.addLine(u("LineRow"), 0, 375, r.ReportWidth, 0);
  // The side lines are as long as the section is high, 390, so the lines of consecutive rows join
  // into one border.
  detail.addLine(u("LineL"), 0, 0, 0, 390);
  detail.addLine(u("LineR"), r.ReportWidth, 0, 0, 390);

  report::Table data;
  // The order here is the order of the values in each pushed row. SNu takes the running number,
  // counted from 1, and has no text box in the detail section.
  data.columns = {u("SNu"), u("P01"), u("P02"), u("P03"), u("P04")};
  int row = 0;
  // The print keeps a long note whole rather than stopping: the text box grows with it.
  for (const Department& d : rows) data.rows.push_back({++row, d.number, d.name, d.warehouse, d.note});
  r.setDataSource(data);
  return r;
}

}  // namespace ganu::staff
