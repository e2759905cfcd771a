#pragma once
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/text/Numbers.h"

// The payroll's setup tables of the other-tables file, each kept whole by its grid window: the salary items
// (薪資科目), the annual-leave bands (特休假) and the two insurance bracket tables (健保對照表, 勞保對照表). Each save
// deletes every row and inserts the window's rows in grid order in one run, so a failure leaves the table as it was.

namespace ganu::payroll {

// A failed save: the database's error number and description, for the window's "錯誤" box.
struct TableSaveError {
  int number = 0;
  QString description;
};

struct SalaryItem {
  QString code;      // 代碼: "A.." an earning, "B.." a deduction
  QString name;      // 薪資科目
  QString category;  // 類別
  bool taxable = false;  // 計稅
  QString formula;   // 公式
};
std::vector<SalaryItem> loadSalaryItems();
// The first item whose code starts neither with "A" nor "B"; none when every code does.
std::optional<size_t> firstBadItemCode(const std::vector<SalaryItem>& items);
// Stores the items, each code cut to three characters.
std::optional<TableSaveError> saveSalaryItems(const std::vector<SalaryItem>& items);

struct LeaveBand {
  double fromYear = 0;  // 始年
  double toYear = 0;    // 至年
  double days = 0;      // 天數
};
// The bands in the order of their 項次.
std::vector<LeaveBand> loadLeaveBands();
// Stores the bands, 項次 1 to n in their order.
std::optional<TableSaveError> saveLeaveBands(const std::vector<LeaveBand>& bands);

// Which bracket table.
enum class BracketKind { Health, Labour };
QString bracketTable(BracketKind kind);
// The table's columns in their order: 等級, 月投保金額, then the share columns.
const std::vector<QString>& bracketColumns(BracketKind kind);

// A bracket row: the grade as typed, then the numbers of the other columns in table order.
struct BracketRow {
  QString grade;
  std::vector<double> values;  // 月投保金額 and the share columns
};
std::vector<BracketRow> loadBracketRows(BracketKind kind);
// Stores the rows: the health grade as a number (a text that is none as 0), the labour grade as text.
// An annual-leave band's figure typed that is no number stays in its cell as typed and is stored as 0.
inline const text::NonNumberRule kBandFigure = text::NonNumberRule::keptAs(0);
// A bracket's figure typed that is no number stays in its cell as typed and counts, and is stored, as 0.
inline const text::NonNumberRule kBracketFigure = text::NonNumberRule::keptAs(0);
std::optional<TableSaveError> saveBracketRows(BracketKind kind, const std::vector<BracketRow>& rows);

}  // namespace ganu::payroll
