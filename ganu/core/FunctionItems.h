#pragma once
#include <QString>

// The function-item catalogue: 179 numbered rows against which every user's rights are stored (one 密碼表明細
// row per user and item number). Numbers are fixed; gaps are never closed. A row is a group heading (its name
// begins with "◎"), a function item, or a reserve row (its name contains "系統備用"). The record windows take
// their edit locks under their item number.

namespace ganu {

enum class FunctionItemKind { GroupHeading, Function, Reserve };

constexpr int kFunctionItemCount = 179;
// The rights string stored for every group heading.
inline const QString kHeadingRights = QStringLiteral("0000000");

// The row's name without indentation ("◎基本資料", "客戶管理", "系統備用1"); "" outside 1 to 179.
QString functionItemName(int itemNumber);
// The name as the rights grid shows it: items and reserve rows indented by one ideographic space (U+3000).
QString functionItemGridText(int itemNumber);
FunctionItemKind functionItemKind(int itemNumber);

// The tests on a row's text used everywhere: a heading when its first character is "◎", a reserve row when it
// contains "系統備用".
bool isGroupHeadingText(const QString& text);
bool isReserveText(const QString& text);

// The rows a heading acts for: from the row after it up to the row before the next heading, or to 179 for the
// last group. `last` < `first` when the heading has no rows. For a row that is no heading, the row itself.
struct ItemRange {
  int first;
  int last;
};
ItemRange groupRows(int itemNumber);

}  // namespace ganu
