#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The column settings of a query apart from their window: which columns are shown, in which order, and the sort
// keys (at most nine, each ascending or descending, by priority). Row 0 is the pinned first column (the record
// number the go-to returns): it never moves and its tick is changed only by "全    選(&A)".
namespace ganu::queries {

inline const QString kAscending = QStringLiteral("昇冪");
inline const QString kDescending = QStringLiteral("降冪");
inline const QString kNoSort = QStringLiteral("不排序");

struct ColumnRow {
  QString name;
  bool shown = false;
  QString sortType;  // 昇冪, 降冪 or empty
  int priority = 0;  // 1 to 9, or 0 without a sort
};

class ColumnSettings {
 public:
  static constexpr int kMaxSortKeys = 9;

  // From the stored field list, shown list and sort list (the first two defaulting to `defaults`). `kindName`
  // gives each stored name as this kind reads it, or empty for a name that is none of its columns, which is
  // dropped (a key shared by several kinds holds another kind's names). A sort entry that names no row is
  // skipped, and entries after the ninth are ignored. When no stored name is left, the defaults.
  void load(const QStringList& defaults, const QString& fields, const QString& shown, const QString& sort,
            const std::function<QString(const QString&)>& kindName = {});
  // Every default name, all shown, no sort.
  void reset(const QStringList& defaults);

  void tickAll();
  void untickAll();  // row 0 keeps its tick

  enum class Move { Up, Down, Top, Bottom };
  // Moves row `row` and gives the current row after it: the moved row for Up and Down, the same row number for
  // Top and Bottom. A move that cannot be made shows its refusal ("無法再上移!" / "無法再下移!"), changes nothing
  // and gives nothing.
  std::optional<int> move(int row, Move how);

  // The priorities no row uses, ascending, joined by "|" (empty when all nine are taken).
  QString freePriorities() const;
  // The sort type chosen in a row: 不排序 empties type and priority; 昇冪 or 降冪 gives the row the priority after
  // the highest in use (the row's own included), so that it moves to the end of the sort order; with all nine
  // taken by other rows the choice is refused and the row stays unsorted.
  void setSortType(int row, const QString& type);
  // A priority chosen in a row; a row without a sort type becomes 昇冪.
  void setPriority(int row, int priority);

  struct Stored {
    QString fields, shown, sort;
  };
  // The three texts to store; nothing when no row is ticked.
  std::optional<Stored> save() const;

  std::vector<ColumnRow> rows;
};

}  // namespace ganu::queries
