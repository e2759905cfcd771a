/*
 * Keeps a column chooser's state in one vector, whose order is the column order, and converts it
 * from and to three comma-separated texts. load fills the vector from the stored texts, or through
 * reset when no usable name remains; the tick, move and sort methods then edit it in place, and
 * save reads it out. Row numbers here are vector indexes starting at 0, and setSortType and
 * setPriority need the index of an existing row.
 */
#include "ganu/print/queries/ColumnSettings.h"

#include <algorithm>

#include "platform/services/Services.h"

namespace ganu::queries {

namespace {

// The leading space belongs to the mark: save appends exactly this text and load removes it again,
// so the bare name is left to match a row.
const QString kDesc = QStringLiteral(" DESC");

}  // namespace

void ColumnSettings::load(const QStringList& defaults, const QString& fields, const QString& shown,
                          const QString& sort, const std::function<QString(const QString&)>& kindName) {
  rows.clear();
  auto own = [&](const QString& stored) { return kindName ? kindName(stored) : stored; };
  const QChar comma = QLatin1Char(',');
  QStringList shownNames;
  for (const QString& stored : shown.isEmpty() ? defaults : shown.split(comma, Qt::SkipEmptyParts))
    shownNames << own(stored);
  // The field list fixes the row order, and a repeated name keeps its first place: "A,B,A" gives
  // the rows A and B.
  for (const QString& stored : fields.isEmpty() ? defaults : fields.split(comma, Qt::SkipEmptyParts)) {
    const QString name = own(stored);
    if (name.isEmpty() || std::any_of(rows.begin(), rows.end(), [&](const ColumnRow& r) { return r.name == name; }))
      continue;
    rows.push_back({name, shownNames.contains(name), {}, 0});
  }
  if (rows.empty()) {
    reset(defaults);
    return;
  }
  int k = 0;
  for (const QString& entry : sort.split(comma, Qt::SkipEmptyParts)) {
    // The counter also advances for entries that match no row, so priorities may have gaps: with
    // "X,B DESC" and no row X, B gets priority 2.
    if (++k > kMaxSortKeys) break;
    const bool descending = entry.contains(QStringLiteral("DESC"));
    QString name = entry;
    if (descending) name.remove(kDesc);
    name = own(name);
    for (ColumnRow& row : rows)
      if (row.name == name) {
        row.sortType = descending ? kDescending : kAscending;
        row.priority = k;
      }
  }
}

void ColumnSettings::reset(const QStringList& defaults) {
  rows.clear();
  for (const QString& name : defaults) rows.push_back({name, true, {}, 0});
}

void ColumnSettings::tickAll() {
  for (ColumnRow& row : rows) row.shown = true;
}

void ColumnSettings::untickAll() {
  for (size_t i = 1; i < rows.size(); ++i) rows[i].shown = false;
}

std::optional<int> ColumnSettings::move(int row, Move how) {
  const int last = int(rows.size()) - 1;
  const bool up = how == Move::Up || how == Move::Top;
  // Row 1 is already the highest movable place; going further up would displace the pinned row 0.
  if (up && row <= 1) {
    platform::inform(QStringLiteral("無法再上移!"), QStringLiteral("無法上移"));
    return std::nullopt;
  }
  if (!up && (row <= 0 || row >= last)) {
    platform::inform(QStringLiteral("無法再下移!"), QStringLiteral("無法下移"));
    return std::nullopt;
  }
  switch (how) {
    case Move::Up:
      std::swap(rows[size_t(row)], rows[size_t(row - 1)]);
      --row;
      break;
    case Move::Down:
      std::swap(rows[size_t(row)], rows[size_t(row + 1)]);
      ++row;
      break;
    case Move::Top:
      // Rotating rather than swapping keeps the order of the rows passed over: 0 A B C with row 3
      // moved to the top becomes 0 C A B.
      std::rotate(rows.begin() + 1, rows.begin() + row, rows.begin() + row + 1);
      break;
    case Move::Bottom:
      std::rotate(rows.begin() + row, rows.begin() + row + 1, rows.end());
      break;
  }
  return row;
}

QString ColumnSettings::freePriorities() const {
  QStringList free;
  for (int p = 1; p <= kMaxSortKeys; ++p)
    if (std::none_of(rows.begin(), rows.end(), [p](const ColumnRow& r) { return r.priority == p; }))
      free << QString::number(p);
  return free.join(QLatin1Char('|'));
}

void ColumnSettings::setSortType(int row, const QString& type) {
  ColumnRow& r = rows[size_t(row)];
  if (type != kAscending && type != kDescending) {
    r.sortType.clear();
    r.priority = 0;
    return;
  }
  int highest = 0;
  for (const ColumnRow& other : rows) highest = std::max(highest, other.priority);
  if (highest >= kMaxSortKeys) {
    // No priority after the highest is left: close the gaps of the others, keeping their order, and take the
    // next; with nine other sort keys the choice is refused.
    std::vector<ColumnRow*> sorted;
    // The row itself is left out, so its old priority frees a place. With others at 1, 2 and 9,
    // those become 1, 2 and 3 and this row gets 4.
    for (ColumnRow& other : rows)
      if (other.priority > 0 && &other != &r) sorted.push_back(&other);
    if (int(sorted.size()) >= kMaxSortKeys) {
      r.sortType.clear();
      r.priority = 0;
      return;
    }
    std::sort(sorted.begin(), sorted.end(), [](ColumnRow* a, ColumnRow* b) { return a->priority < b->priority; });
    for (size_t i = 0; i < sorted.size(); ++i) sorted[i]->priority = int(i) + 1;
    highest = int(sorted.size());
  }
  r.sortType = type;
  r.priority = highest + 1;
}

void ColumnSettings::setPriority(int row, int priority) {
  ColumnRow& r = rows[size_t(row)];
  // A number outside 1 to 9 counts as no priority and clears the sort type too, so that the two
  // are set or empty together. A priority another row already holds is accepted.
  r.priority = priority >= 1 && priority <= kMaxSortKeys ? priority : 0;
  if (r.priority == 0)
    r.sortType.clear();
  else if (r.sortType.isEmpty())
    r.sortType = kAscending;
}

std::optional<ColumnSettings::Stored> ColumnSettings::save() const {
  QStringList fields, shown;
  std::vector<const ColumnRow*> keys;
  for (const ColumnRow& row : rows) {
    fields << row.name;
    if (row.shown) shown << row.name;
    if (row.priority >= 1 && row.priority <= kMaxSortKeys) keys.push_back(&row);
  }
  if (shown.isEmpty()) return std::nullopt;
  // By priority; keys typed with one priority are all kept, in the order of their rows.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const ColumnRow* a, const ColumnRow* b) { return a->priority < b->priority; });
  QStringList sort;
  // A at priority 2 ascending and B at priority 1 descending are stored as "B DESC,A"; the numbers
  // themselves are not stored, only their order.
  for (const ColumnRow* row : keys) sort << (row->sortType == kAscending ? row->name : row->name + kDesc);
  return Stored{fields.join(QLatin1Char(',')), shown.join(QLatin1Char(',')), sort.join(QLatin1Char(','))};
}

}  // namespace ganu::queries
