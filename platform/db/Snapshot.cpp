#include "platform/db/Snapshot.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/db/Error.h"
#include "platform/db/NamedRow.h"
#include "platform/db/ReadTransaction.h"
#include "platform/text/CodeKey.h"

namespace db {

namespace {

// Rows read at a time beyond the rows held, and the most rows held around the position.
constexpr int kPage = 32;
constexpr int kMaxHeld = 4 * kPage;

bool isNullValue(const QVariant& v) {
  return v.typeId() == QMetaType::UnknownType || v.typeId() == QMetaType::Nullptr;
}

bool isNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

Error noCurrentRow() { return Error(ErrNoCurrentRow, QStringLiteral("Either BOF or EOF is True, or there is no current row.")); }

bool isWholeNumber(const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
      return false;
    default:
      return isNumber(v);
  }
}

// A name of the order as the program writes it: plain, "quoted", [bracketed] or `backticked`.
QString unquoted(QString name) {
  if (name.size() >= 2) {
    const QChar first = name.front(), last = name.back();
    if ((first == QLatin1Char('"') && last == QLatin1Char('"')) || (first == QLatin1Char('`') && last == QLatin1Char('`')))
      return name.mid(1, name.size() - 2).replace(QString(2, first), QString(first));
    if (first == QLatin1Char('[') && last == QLatin1Char(']')) return name.mid(1, name.size() - 2);
  }
  return name;
}

}  // namespace

bool sameValue(const QVariant& a, const QVariant& b) {
  // Two readings of one column mostly come back as one type: those compare as they are, without a conversion.
  if (a.typeId() == b.typeId()) {
    switch (a.typeId()) {
      case QMetaType::UnknownType:
      case QMetaType::Nullptr:
        return true;
      case QMetaType::LongLong:
        return *static_cast<const qlonglong*>(a.constData()) == *static_cast<const qlonglong*>(b.constData());
      case QMetaType::Double:
        return *static_cast<const double*>(a.constData()) == *static_cast<const double*>(b.constData());
      case QMetaType::QString:
        return *static_cast<const QString*>(a.constData()) == *static_cast<const QString*>(b.constData());
      default:
        break;
    }
  }
  const bool nullA = isNullValue(a), nullB = isNullValue(b);
  if (nullA || nullB) return nullA && nullB;
  if (isNumber(a) && isNumber(b)) {
    if (isWholeNumber(a) && isWholeNumber(b)) return a.toLongLong() == b.toLongLong();
    return a.toDouble() == b.toDouble();
  }
  if (isNumber(a) != isNumber(b)) return false;  // a text and a number: stored apart, so written
  return a.toString() == b.toString();
}

// --- Opening ---------------------------------------------------------------------------------------------------------

Snapshot Snapshot::open(Connection& connection, const QString& table, const QString& where, const QString& orderBy,
                        const Params& params) {
  Snapshot snapshot;
  snapshot.connection_ = &connection;
  snapshot.table_ = table;
  snapshot.where_ = where;
  snapshot.orderBy_ = orderBy;
  snapshot.params_ = params;
  snapshot.requery();
  return snapshot;
}

std::vector<Snapshot::OrderTerm> Snapshot::readOrder(const QStringList& columns) const {
  std::vector<OrderTerm> order;
  static const QRegularExpression direction(QStringLiteral("\\s+(ASC|DESC)$"),
                                            QRegularExpression::CaseInsensitiveOption);
  for (const QString& part : orderBy_.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    QString term = part.trimmed();
    bool descending = false;
    if (const QRegularExpressionMatch m = direction.match(term); m.hasMatch()) {
      descending = m.captured(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
      term.chop(m.capturedLength(0));
    }
    const QString name = unquoted(term.trimmed());
    const auto at = std::find_if(columns.begin(), columns.end(),
                                 [&](const QString& c) { return text::codesEqual(c, name); });
    if (at == columns.end())
      throw Error(ErrUnknownColumn, QStringLiteral("No column named %1 in %2 to order by.").arg(name, table_));
    order.push_back({int(at - columns.begin()), descending, false});
  }
  return order;
}

void Snapshot::requery() {
  if (!connection_) throw Error(ErrNoCurrentRow, QStringLiteral("The row set is not open."));
  ReadTransaction read(*connection_);
  QStringList columns;
  {
    Statement st = connection_->prepare(QStringLiteral("SELECT * FROM ") + quoteId(table_) +
                                        QStringLiteral(" WHERE rowid=?"));
    for (int c = 0; c < st.columnCount(); ++c) columns.append(st.columnName(c));
  }
  std::vector<OrderTerm> order = readOrder(columns);
  // A column of the order that holds NULLs needs them named in the conditions that page backwards; one that
  // holds none keeps plain comparisons, which its index serves.
  for (OrderTerm& term : order)
    term.mayBeNull = !connection_
                          ->scalar(QStringLiteral("SELECT 1 FROM ") + quoteId(table_) + QStringLiteral(" WHERE ") +
                                   quoteId(columns[term.column]) + QStringLiteral(" IS NULL LIMIT 1"))
                          .isNull();
  // The unique keys name a row apart from its rowid, which a row stored after a deletion may take over.
  std::vector<int> identity;
  {
    const Recordset indexes =
        connection_->query(QStringLiteral("PRAGMA index_list(") + quoteId(table_) + QLatin1Char(')'));
    for (int i = 0; i < indexes.rowCount(); ++i) {
      if (indexes.value(i, QStringLiteral("unique")).toInt() != 1 || indexes.value(i, QStringLiteral("partial")).toInt() != 0)
        continue;
      const Recordset keyColumns = connection_->query(QStringLiteral("PRAGMA index_info(") +
                                                      quoteId(indexes.value(i, QStringLiteral("name")).toString()) +
                                                      QLatin1Char(')'));
      for (int k = 0; k < keyColumns.rowCount(); ++k) {
        const int c = int(columns.indexOf(keyColumns.value(k, QStringLiteral("name")).toString()));
        if (c >= 0 && std::find(identity.begin(), identity.end(), c) == identity.end()) identity.push_back(c);
      }
    }
  }
  // Replace the state only once everything was read, so that a failed requery leaves the old one.
  identity_ = std::move(identity);
  const QStringList oldColumns = std::exchange(columns_, columns);
  const std::vector<OrderTerm> oldOrder = std::exchange(order_, order);
  int count = 0;
  Connection::ChangeStamp stamp;
  try {
    stamp = connection_->changeStamp();
    count = countRows({}, {});
  } catch (...) {
    columns_ = oldColumns;
    order_ = oldOrder;
    throw;
  }
  cache_ = Cache();
  cache_.ordered = count;
  cache_.counted = stamp;
  cache_.pos = 0;
  cancelUpdate();
}

int Snapshot::columnIndex(const QString& column) const {
  const int n = static_cast<int>(columns_.size());
  for (int c = 0; c < n; ++c)
    if (columns_[c] == column) return c;
  for (int c = 0; c < n; ++c)
    if (text::codesEqual(columns_[c], column)) return c;
  throw Error(ErrUnknownColumn, QStringLiteral("No column named %1 in %2.").arg(column, table_));
}

// --- Reading rows ------------------------------------------------------------------------------------------------

QString Snapshot::filter(const QString& condition, Params& params) const {
  QStringList parts;
  Params all = params_;
  if (!where_.isEmpty()) parts << QLatin1Char('(') + where_ + QLatin1Char(')');
  if (!cache_.added.empty()) {
    // The rows this set inserted are listed after the others, not at their place in the order.
    QString marks;
    for (const Entry& row : cache_.added) {
      marks += marks.isEmpty() ? QStringLiteral("?") : QStringLiteral(",?");
      all.emplace_back(static_cast<qlonglong>(row.rowId));
    }
    parts << QStringLiteral("rowid NOT IN (") + marks + QLatin1Char(')');
  }
  if (!condition.isEmpty()) parts << condition;
  all.insert(all.end(), params.begin(), params.end());
  params = std::move(all);
  return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

QString Snapshot::orderClause(bool forward) const {
  // The rowid breaks ties, in the direction of the first column, so that every row has one place.
  const auto direction = [&](bool descending) {
    return descending != !forward ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
  };
  QString sql = QStringLiteral(" ORDER BY ");
  for (const OrderTerm& term : order_) sql += quoteId(columns_[term.column]) + direction(term.descending) + QStringLiteral(", ");
  return sql + QStringLiteral("rowid") + direction(!order_.empty() && order_.front().descending);
}

QString Snapshot::beyond(const Entry& anchor, bool forward, Params& params) const {
  // Nested per column: (at least the anchor's value AND (beyond its value OR beyond on the next columns)), ending on
  // the rowid. NULL sorts below every value. The leading "at least" keeps an index on the first column usable.
  const bool rowIdUp = (!order_.empty() && order_.front().descending) != forward;
  const QString rowIdCondition = rowIdUp ? QStringLiteral("rowid > ?") : QStringLiteral("rowid < ?");
  std::vector<QString> atLeast(order_.size()), past(order_.size());
  std::vector<Params> atLeastParams(order_.size()), pastParams(order_.size());
  for (size_t i = 0; i < order_.size(); ++i) {
    const OrderTerm& term = order_[i];
    const QString c = quoteId(columns_[term.column]);
    const QVariant& v = anchor.sortValues[i];
    const bool up = term.descending != forward;
    if (isNullValue(v)) {
      if (up) {
        past[i] = c + QStringLiteral(" IS NOT NULL");
      } else {
        atLeast[i] = c + QStringLiteral(" IS NULL");
      }
      continue;
    }
    const QString orNull = !up && term.mayBeNull ? QStringLiteral(" OR ") + c + QStringLiteral(" IS NULL") : QString();
    atLeast[i] = QLatin1Char('(') + c + (up ? QStringLiteral(" >= ?") : QStringLiteral(" <= ?")) + orNull + QLatin1Char(')');
    past[i] = QLatin1Char('(') + c + (up ? QStringLiteral(" > ?") : QStringLiteral(" < ?")) + orNull + QLatin1Char(')');
    atLeastParams[i] = {v};
    pastParams[i] = {v};
  }
  // Written from the first column inwards, so that the parameters follow the text.
  QString sql;
  QString closing;
  for (size_t i = 0; i < order_.size(); ++i) {
    if (!atLeast[i].isEmpty()) {
      sql += QLatin1Char('(') + atLeast[i] + QStringLiteral(" AND ");
      params.insert(params.end(), atLeastParams[i].begin(), atLeastParams[i].end());
      closing += QLatin1Char(')');
    }
    if (!past[i].isEmpty()) {
      sql += QLatin1Char('(') + past[i] + QStringLiteral(" OR ");
      params.insert(params.end(), pastParams[i].begin(), pastParams[i].end());
      closing += QLatin1Char(')');
    }
  }
  params.emplace_back(static_cast<qlonglong>(anchor.rowId));
  return sql + rowIdCondition + closing;
}

Snapshot::Entry Snapshot::entryOf(std::vector<QVariant> values, qint64 rowId) const {
  Entry e;
  e.rowId = rowId;
  e.sortValues.reserve(order_.size());
  for (const OrderTerm& term : order_) e.sortValues.push_back(values[term.column]);
  e.values = std::move(values);
  e.readAt = reads_;
  return e;
}

std::vector<Snapshot::Entry> Snapshot::readRows(const QString& condition, Params params, bool forward, int limit,
                                                int offset) const {
  Params all = std::move(params);
  QString sql = QStringLiteral("SELECT rowid, * FROM ") + quoteId(table_) + filter(condition, all) +
                orderClause(forward) + QStringLiteral(" LIMIT ?");
  all.emplace_back(limit);
  if (offset > 0) {
    sql += QStringLiteral(" OFFSET ?");
    all.emplace_back(offset);
  }
  Statement st = connection_->prepare(sql);
  for (size_t i = 0; i < all.size(); ++i) st.bind(static_cast<int>(i) + 1, all[i]);
  ++reads_;
  std::vector<Entry> rows;
  const int n = st.columnCount() - 1;
  while (st.step()) {
    std::vector<QVariant> values;
    values.reserve(n);
    for (int c = 1; c <= n; ++c) values.push_back(st.value(c));
    rows.push_back(entryOf(std::move(values), st.int64(0)));
  }
  st.reset();
  return rows;
}

std::optional<std::vector<QVariant>> Snapshot::readRow(qint64 rowId) const {
  Statement st = connection_->prepare(QStringLiteral("SELECT * FROM ") + quoteId(table_) +
                                      QStringLiteral(" WHERE rowid=?"));
  st.bind(1, rowId);
  ++reads_;
  if (!st.step()) return std::nullopt;
  std::vector<QVariant> row;
  const int n = st.columnCount();
  row.reserve(n);
  for (int c = 0; c < n; ++c) row.push_back(st.value(c));
  st.reset();
  return row;
}

int Snapshot::countRows(const QString& condition, const Params& params) const {
  Params all = params;
  const QString sql = QStringLiteral("SELECT count(*) FROM ") + quoteId(table_) + filter(condition, all);
  return connection_->scalar(sql, all).toInt();
}

int Snapshot::countBefore(const Entry& row) const {
  Params params;
  const QString condition = beyond(row, false, params);
  return countRows(condition, params);
}

int Snapshot::positionOf(const Entry& row) const {
  const Cache& c = cache_;
  if (!c.currentRead || c.pos < 0 || c.pos >= c.ordered) return countBefore(row);
  // Counted from the current row: a note found near the one on display (the latest, where the window opens) costs
  // the rows between them, not the rows before it.
  const Entry& here = c.current;
  if (here.rowId == row.rowId) return c.pos;
  Params params;
  const QString after = beyond(here, true, params);
  params.emplace_back(static_cast<qlonglong>(row.rowId));
  const bool later = !connection_
                          ->scalar(QStringLiteral("SELECT 1 FROM ") + quoteId(table_) + QStringLiteral(" WHERE ") +
                                       after + QStringLiteral(" AND rowid = ?"),
                                   params)
                          .isNull();
  Params between;
  QString condition = beyond(here, later, between);
  condition += QStringLiteral(" AND ") + beyond(row, !later, between);
  const int n = countRows(condition, between);
  return later ? c.pos + 1 + n : c.pos - 1 - n;
}

// --- Pages -------------------------------------------------------------------------------------------------------
//
// What holds, whatever other workstations store or delete meanwhile:
// - The pages are rows next to each other in the order: each was read as the neighbour of the one beside it, by the
//   order's keys, so no row that was stored then lies between two rows held side by side, and no place in the order
//   is held twice (a place: the values of the order's columns and the rowid a row was read with). A row whose values
//   in the order another workstation changed since it was read may be read again at its new place.
// - pages.front() stands at position `base` and every held row at base + its index, all among the rows in the order:
//   0 <= base and base + pages.size() <= ordered. The added rows stand at ordered + their index in `added`.
// - A current row in the order is held, at pos - base.
// - A row has one position while no row before it is stored or deleted. The moves of the keys read their row with the
//   count of the rows stored: when the file changed since the set last counted (Cache::counted, a stamp of the file
//   taken before that count), the added rows that are gone are dropped, the rows counted again and the pages forgotten;
//   when it did not, the count made then still holds, as nothing was stored or deleted since. moveFirst() and
//   moveLast() then start the pages again from the end, at 0 or at the count's last position; moveNext() and
//   movePrevious() from the row next to the current one as read, at its place counted from the nearer end. A jump or a
//   find that reads a row by its offset from the last end, or by its distance from the current row, stands where the
//   count puts it, which is off its place by the rows stored or deleted elsewhere since the set last counted, until the
//   next move counts again; a walk's positions still follow the walk, and the end it reaches puts the count right.
// A move goes from the current row to its neighbour among the rows held, and reads the page beyond them by the
// order's keys when the current row is the last held; the first and last rows are read from the ends of the
// order. So a walk meets every row that was stored when the set opened (or that the set stored itself) and is still
// stored exactly once, in the order, whatever the count says, and the positions follow the walk: a row read beyond
// the count is counted, and an end of the order a walk reaches ends the count there. Every change of the count and
// of the positions goes through countOrdered(), shiftPositions(), dropHeld() and dropAddedGone(), which keep the
// positions within the count.

void Snapshot::startPagesAt(Entry row, int p) const {
  cache_.pages.clear();
  cache_.pages.push_back(std::move(row));
  cache_.base = p;
}

int Snapshot::heldCurrent() const {
  Cache& c = cache_;
  const int i = c.pos - c.base;
  if (i >= 0 && i < int(c.pages.size()) && c.pages[size_t(i)].rowId == c.current.rowId) return i;
  startPagesAt(c.current, c.pos);
  return 0;
}

void Snapshot::trimPages(bool front) const {
  Cache& c = cache_;
  // Never the current row: a move goes on from it.
  const int current = c.currentRead && c.pos >= c.base && c.pos < c.base + int(c.pages.size()) ? c.pos - c.base : -1;
  while (int(c.pages.size()) > kMaxHeld) {
    if (front) {
      if (current >= 0 && c.base >= c.pos) return;
      c.pages.pop_front();
      ++c.base;
    } else {
      if (current >= 0 && c.base + int(c.pages.size()) - 1 <= c.pos) return;
      c.pages.pop_back();
    }
  }
}

int Snapshot::readForward() const {
  Cache& c = cache_;
  Params params;
  const QString condition = beyond(c.pages.back(), true, params);
  std::vector<Entry> rows = readRows(condition, params, true, kPage);
  for (Entry& e : rows) c.pages.push_back(std::move(e));
  trimPages(true);
  const int end = c.base + int(c.pages.size());
  // Fewer than a page: the last row held is the last in the order, and the count ends with it. More rows than
  // counted: another workstation stored them, and they count.
  if (int(rows.size()) < kPage || end > c.ordered) countOrdered(end);
  return int(rows.size());
}

int Snapshot::readBackward() const {
  Cache& c = cache_;
  Params params;
  const QString condition = beyond(c.pages.front(), false, params);
  std::vector<Entry> rows = readRows(condition, params, false, kPage);
  for (Entry& e : rows) c.pages.push_front(std::move(e));
  c.base -= int(rows.size());
  trimPages(false);
  // Fewer than a page: the first row held is the first in the order, at position 0. Rows held before position 0
  // are rows another workstation stored before those counted: they count, and every position moves with them.
  if (int(rows.size()) < kPage || c.base < 0) shiftPositions(-c.base);
  return int(rows.size());
}

void Snapshot::shiftPositions(int by) const {
  Cache& c = cache_;
  c.base += by;
  c.ordered += by;
  if (c.pos >= 0) c.pos += by;
}

void Snapshot::countOrdered(int rows) const {
  Cache& c = cache_;
  // The rows this set inserted follow the ordered ones: a current one among them stays current.
  if (c.pos >= c.ordered) c.pos += rows - c.ordered;
  c.ordered = rows;
}

void Snapshot::dropHeld(int i) const {
  Cache& c = cache_;
  const bool beforeCurrent = c.pos < c.ordered && c.pos > c.base + i;
  c.pages.erase(c.pages.begin() + i);
  countOrdered(c.ordered - 1);
  if (beforeCurrent) --c.pos;
}

bool Snapshot::sameRow(const std::vector<QVariant>& a, const std::vector<QVariant>& b) const {
  for (const int c : identity_)
    if (!sameValue(a[size_t(c)], b[size_t(c)])) return false;
  return true;
}

bool Snapshot::freshen(Entry& row) const {
  if (row.readAt > moveStart_) return true;  // read by this move
  std::optional<std::vector<QVariant>> values = readRow(row.rowId);
  // Gone, or its rowid taken over by a row stored since under other keys: another row.
  if (!values || !sameRow(*values, row.values)) return false;
  row.values = std::move(*values);
  row.readAt = reads_;
  return true;
}

void Snapshot::becomeCurrent(int i) const {
  Cache& c = cache_;
  c.current = c.pages[size_t(i)];
  c.currentRead = true;
  c.pos = c.base + i;
}

void Snapshot::beginMove() const {
  moveStart_ = reads_;
  cache_.currentRead = cache_.currentRead && cache_.pos >= 0 && cache_.pos < cache_.count();
}

void Snapshot::step(int direction, bool dropFrom) const {
  Cache& c = cache_;
  int i = heldCurrent();
  for (;;) {
    int j = i + direction;
    if (j >= int(c.pages.size())) {
      const int at = c.base + i;
      const bool more = readForward() > 0;
      i = at - c.base;
      j = i + 1;
      if (!more) {
        // The current row is the last in the order: the added rows follow.
        if (dropFrom) dropHeld(i);
        takeAdded(0, 1);
        return;
      }
    } else if (j < 0) {
      const int read = readBackward();
      i += read;
      j = i - 1;
      if (read == 0) {
        if (dropFrom) dropHeld(i);
        c.pos = -1;
        c.currentRead = false;
        return;
      }
    }
    if (!freshen(c.pages[size_t(j)])) {
      // Deleted by another workstation since it was read: the row is gone from the set.
      dropHeld(j);
      if (j < i) --i;
      continue;
    }
    if (dropFrom) {
      dropHeld(i);
      if (i < j) --j;
    }
    becomeCurrent(j);
    return;
  }
}

void Snapshot::takeAdded(int i, int direction) const {
  Cache& c = cache_;
  while (i >= 0 && i < int(c.added.size())) {
    const Entry& added = c.added[size_t(i)];
    std::optional<std::vector<QVariant>> values = readRow(added.rowId);
    if (values && sameRow(*values, added.values)) {
      c.current = entryOf(std::move(*values), added.rowId);
      c.currentRead = true;
      c.pos = c.ordered + i;
      return;
    }
    c.added.erase(c.added.begin() + i);  // deleted by another workstation
    if (direction < 0) --i;
  }
  if (direction > 0) {
    c.pos = c.count();
    c.currentRead = false;
  } else {
    takeEndOfOrder(false);
  }
}

void Snapshot::forgetPages() const {
  cache_.pages.clear();
  cache_.base = 0;
}

std::optional<Connection::ChangeStamp> Snapshot::changedSinceCounted() const {
  const Connection::ChangeStamp now = connection_->changeStamp();
  if (cache_.counted && *cache_.counted == now) return std::nullopt;
  return now;
}

void Snapshot::countAgain(const Connection::ChangeStamp& now) const {
  Cache& c = cache_;
  dropAddedGone(c.pos);
  forgetPages();
  c.currentRead = false;
  countOrdered(countInOrder());
  c.counted = now;
}

void Snapshot::countAgainIfChanged() const {
  if (const std::optional<Connection::ChangeStamp> now = changedSinceCounted()) countAgain(*now);
}

bool Snapshot::walkedCountingAgain(int direction) const {
  const std::optional<Connection::ChangeStamp> now = changedSinceCounted();
  if (!now) return false;
  Cache& c = cache_;
  const bool inOrder = c.currentRead && c.pos >= 0 && c.pos < c.ordered;
  const bool added = c.currentRead && c.pos >= c.ordered && c.pos < c.count();
  const Entry from = inOrder || added ? c.current : Entry();
  const bool nearEnd = c.pos > c.ordered / 2;
  countAgain(*now);
  if (inOrder) {
    takeBeyond(from, direction, nearEnd);
    return true;
  }
  if (!added) return false;  // from BOF, EOF or a row not read yet: the move goes on by the new count
  // A row this set inserted: the move goes on from it among the added rows left, or from its place when it is gone.
  const int i = c.pos - c.ordered;
  if (i < int(c.added.size()) && c.added[size_t(i)].rowId == from.rowId) {
    c.current = from;
    c.currentRead = true;
    return false;
  }
  if (direction > 0)
    takeAdded(i, 1);
  else if (i > 0)
    takeAdded(i - 1, -1);
  else
    takeEndOfOrder(false);
  return true;
}

void Snapshot::takeBeyond(const Entry& from, int direction, bool nearEnd) const {
  Cache& c = cache_;
  Params params;
  const QString condition = beyond(from, direction > 0, params);
  std::vector<Entry> rows = readRows(condition, params, direction > 0, 1);
  if (rows.empty()) {
    // Past the last row in the order the added rows follow; before the first is BOF.
    if (direction > 0) {
      takeAdded(0, 1);
    } else {
      c.pos = -1;
      c.currentRead = false;
    }
    return;
  }
  placeCounted(std::move(rows.front()), nearEnd);
}

void Snapshot::placeCounted(Entry row, bool nearEnd) const {
  int p = 0;
  if (nearEnd) {
    Params after;
    const QString later = beyond(row, true, after);
    p = cache_.ordered - 1 - countRows(later, after);
  } else {
    p = countBefore(row);
  }
  startPagesAt(std::move(row), p);
  becomeCurrent(0);
}

void Snapshot::takeAgain(const Entry& meant, bool nearEnd) const {
  Entry row = meant;
  if (freshen(row))
    placeCounted(std::move(row), nearEnd);
  else
    takeBeyond(meant, 1, nearEnd);
  stayOnARow();
}

void Snapshot::takeAddedAgain(qint64 rowId, int at, const Entry* asRead) const {
  Cache& c = cache_;
  const auto kept =
      std::find_if(c.added.begin(), c.added.end(), [&](const Entry& e) { return e.rowId == rowId; });
  const int i = kept != c.added.end() ? int(kept - c.added.begin()) : std::min(at, int(c.added.size()));
  if (asRead && kept != c.added.end()) {
    c.current = *asRead;
    c.currentRead = true;
    c.pos = c.ordered + i;
    return;
  }
  takeAdded(i, 1);
  stayOnARow();
}

bool Snapshot::jumpedCountingAgain(int row) const {
  const std::optional<Connection::ChangeStamp> now = changedSinceCounted();
  if (!now) return false;
  Cache& c = cache_;
  // The row at that place by the count the jump was aimed with: one held, or one of the added rows.
  const int held = row - c.base;
  const std::optional<Entry> meant = row >= 0 && row < c.ordered && held >= 0 && held < int(c.pages.size())
                                         ? std::optional(c.pages[size_t(held)])
                                         : std::nullopt;
  const int added = row - c.ordered;
  const qint64 addedId = added >= 0 && added < int(c.added.size()) ? c.added[size_t(added)].rowId : 0;
  const bool nearEnd = row > c.ordered / 2;
  countAgain(*now);
  if (meant) {
    takeAgain(*meant, nearEnd);
    return true;
  }
  if (addedId == 0) return false;  // a place no row was read at: the jump goes there by the new count
  takeAddedAgain(addedId, added, nullptr);
  return true;
}

void Snapshot::countAgainBeside(const Entry& inserted) const {
  Cache& c = cache_;
  // Counted among the added rows, which the count leaves out: append() then places it.
  c.added.push_back(inserted);
  countAgain(connection_->changeStamp());
  c.added.pop_back();
}

void Snapshot::countAgainAtCurrent() const {
  const std::optional<Connection::ChangeStamp> now = changedSinceCounted();
  if (!now) return;
  Cache& c = cache_;
  if (!c.currentRead || c.pos < 0 || c.pos >= c.count()) return countAgain(*now);
  const Entry row = c.current;
  const bool inOrder = c.pos < c.ordered;
  const int added = c.pos - c.ordered;
  const bool nearEnd = c.pos > c.ordered / 2;
  countAgain(*now);
  if (inOrder)
    takeAgain(row, nearEnd);
  else
    takeAddedAgain(row.rowId, added, &row);
}

void Snapshot::stayOnARow() const {
  Cache& c = cache_;
  if (c.count() == 0 || (c.pos >= 0 && c.pos < c.count())) return;
  if (c.pos < 0)
    takeEndOfOrder(true);
  else
    takeLast();
}

int Snapshot::countInOrder() const {
  if (!where_.isEmpty()) return countRows({}, {});
  // The whole table, which SQLite counts from its smallest index without reading a row, less the added rows, each
  // of them stored (dropAddedGone): a condition that passes over them would have it read every row.
  return connection_->scalar(QStringLiteral("SELECT count(*) FROM ") + quoteId(table_)).toInt() -
         int(cache_.added.size());
}

void Snapshot::dropAddedGone(int& at) const {
  Cache& c = cache_;
  for (int i = int(c.added.size()) - 1; i >= 0; --i) {
    const Entry& row = c.added[size_t(i)];
    const std::optional<std::vector<QVariant>> values = readRow(row.rowId);
    if (values && sameRow(*values, row.values)) continue;
    c.added.erase(c.added.begin() + i);
    if (at > c.ordered + i) --at;
  }
}

void Snapshot::takeEndOfOrder(bool first) const {
  Cache& c = cache_;
  std::vector<Entry> rows = readRows({}, {}, first, 1);
  if (rows.empty()) {
    // No rows in the order: the first row is the first added one, and before the added rows is BOF.
    forgetPages();
    countOrdered(0);
    if (first) {
      takeAdded(0, 1);
    } else {
      c.pos = -1;
      c.currentRead = false;
    }
    return;
  }
  // At 0 or at the count's end; after moveFirst() and moveLast() the count is that of the rows stored.
  if (c.ordered < 1) countOrdered(1);
  startPagesAt(std::move(rows.front()), first ? 0 : c.ordered - 1);
  becomeCurrent(0);
}

void Snapshot::takeLast() const {
  if (!cache_.added.empty())
    takeAdded(int(cache_.added.size()) - 1, -1);
  else
    takeEndOfOrder(false);
}

void Snapshot::takeAt(int p, int direction) const {
  Cache& c = cache_;
  if (p < 0 || p >= c.count()) {
    c.pos = p < 0 ? -1 : c.count();
    c.currentRead = false;
    return;
  }
  const int held = p - c.base;
  if (p >= c.ordered) {
    takeAdded(p - c.ordered, direction);
  } else if (held >= 0 && held < int(c.pages.size())) {
    if (freshen(c.pages[size_t(held)])) {
      becomeCurrent(held);
    } else {
      // Deleted since it was read: the row beside it in the direction of travel takes its place.
      becomeCurrent(held);
      step(direction, true);
    }
  } else if (p == 0) {
    takeEndOfOrder(true);
  } else if (p == c.count() - 1) {
    takeLast();
  } else {
    takeFarRow(p);
  }
  // A jump meant for a row stays on a row while there is one.
  stayOnARow();
}

void Snapshot::takeFarRow(int p) const {
  Cache& c = cache_;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (std::optional<Entry> row = countedRow(p)) {
      startPagesAt(std::move(*row), p);
      becomeCurrent(0);
      return;
    }
    // Fewer rows than counted: count again.
    forgetPages();
    countOrdered(countRows({}, {}));
    if (p >= c.ordered) break;
  }
  takeLast();
}

std::optional<Snapshot::Entry> Snapshot::rowAt(int p) const {
  Cache& c = cache_;
  if (p < 0 || p >= c.ordered) return std::nullopt;
  if (!c.pages.empty()) {
    // Near the rows held: the pages read on towards it.
    if (p >= c.base + int(c.pages.size()) && p - (c.base + int(c.pages.size())) < kMaxHeld) {
      while (p >= c.base + int(c.pages.size()))
        if (readForward() == 0) return std::nullopt;
    } else if (p < c.base && c.base - p <= kMaxHeld) {
      while (p < c.base)
        if (readBackward() == 0) return std::nullopt;
    }
    if (p >= c.base && p < c.base + int(c.pages.size())) return c.pages[size_t(p - c.base)];
  }
  return countedRow(p);
}

std::optional<Snapshot::Entry> Snapshot::countedRow(int p) const {
  // Counted from the nearer end of the order.
  const bool fromEnd = p > (cache_.ordered - 1) / 2;
  std::vector<Entry> rows = readRows({}, {}, !fromEnd, 1, fromEnd ? cache_.ordered - 1 - p : p);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void Snapshot::ensureCurrent() const {
  if (!cache_.currentRead && !bof() && !eof()) {
    beginMove();
    takeAt(cache_.pos, 1);
  }
  if (bof() || eof()) throw noCurrentRow();
}

// --- Moving ----------------------------------------------------------------------------------------------------

void Snapshot::moveFirst() {
  cancelUpdate();
  if (!connection_) return;
  ReadTransaction read(*connection_);
  beginMove();
  countAgainIfChanged();
  takeEndOfOrder(true);
}

void Snapshot::moveLast() {
  cancelUpdate();
  if (!connection_) return;
  ReadTransaction read(*connection_);
  beginMove();
  countAgainIfChanged();
  takeLast();
}

void Snapshot::moveNext() {
  cancelUpdate();
  if (!connection_) {
    cache_.pos = std::min(cache_.pos + 1, rowCount());
    return;
  }
  ReadTransaction read(*connection_);
  beginMove();
  if (walkedCountingAgain(1)) return;
  Cache& c = cache_;
  if (c.pos < 0) return takeEndOfOrder(true);
  if (c.pos >= c.count()) return;
  if (!c.currentRead) {
    takeAt(c.pos, 1);
    if (bof() || eof()) return;
  }
  if (c.pos >= c.ordered)
    takeAdded(c.pos - c.ordered + 1, 1);
  else
    step(1, false);
}

void Snapshot::movePrevious() {
  cancelUpdate();
  if (!connection_) {
    cache_.pos = std::max(cache_.pos - 1, -1);
    return;
  }
  ReadTransaction read(*connection_);
  beginMove();
  if (walkedCountingAgain(-1)) return;
  Cache& c = cache_;
  if (c.pos >= c.count()) return takeLast();
  if (c.pos < 0) return;
  if (!c.currentRead) {
    takeAt(c.pos, -1);
    if (bof() || eof()) return;
  }
  if (c.pos > c.ordered)
    takeAdded(c.pos - c.ordered - 1, -1);
  else if (c.pos == c.ordered)
    takeEndOfOrder(false);
  else
    step(-1, false);
}

void Snapshot::moveTo(int row) {
  cancelUpdate();
  if (!connection_) {
    cache_.pos = std::clamp(row, -1, rowCount());
    return;
  }
  ReadTransaction read(*connection_);
  const int direction = row < cache_.pos ? -1 : 1;
  beginMove();
  if (jumpedCountingAgain(row)) return;
  takeAt(std::clamp(row, -1, rowCount()), direction);
}

QVariant Snapshot::value(const QString& column) const {
  const int c = columnIndex(column);
  if (editing_) return buffer_[c];
  ensureCurrent();
  return cache_.current.values[c];
}

const std::vector<QVariant>& Snapshot::currentValues() const {
  ensureCurrent();
  return cache_.current.values;
}

QVariant Snapshot::value(int row, const QString& column) const {
  const int c = columnIndex(column);
  if (row < 0 || row >= rowCount()) throw noCurrentRow();
  if (row == cache_.pos) {
    ensureCurrent();
    return cache_.current.values[c];
  }
  if (row >= cache_.ordered) {
    const Entry& added = cache_.added[size_t(row - cache_.ordered)];
    std::optional<std::vector<QVariant>> values = readRow(added.rowId);
    if (!values || !sameRow(*values, added.values)) throw noCurrentRow();
    return (*values)[c];
  }
  const std::optional<Entry> e = rowAt(row);
  if (!e) throw noCurrentRow();
  return e->values[c];
}

void Snapshot::startEditing() {
  ensureCurrent();
  buffer_ = cache_.current.values;
  touched_.assign(columns_.size(), false);
  filled_.assign(columns_.size(), false);
  editing_ = true;
  adding_ = false;
}

void Snapshot::setValue(const QString& column, const QVariant& value) {
  const int c = columnIndex(column);
  if (!editing_) startEditing();
  buffer_[c] = value;
  touched_[c] = true;
  filled_[c] = false;
}

void Snapshot::fillValue(const QString& column, const QVariant& value) {
  setValue(column, value);
  filled_[columnIndex(column)] = true;
}

void Snapshot::addNew() {
  cancelUpdate();
  buffer_.assign(columns_.size(), QVariant());
  touched_.assign(columns_.size(), false);
  filled_.assign(columns_.size(), false);
  editing_ = true;
  adding_ = true;
}

void Snapshot::cancelUpdate() {
  editing_ = false;
  adding_ = false;
  buffer_.clear();
  touched_.clear();
  filled_.clear();
}

// --- Writing -----------------------------------------------------------------------------------------------------

QString Snapshot::identityCondition(const Entry& row, Params& params) const {
  // COLLATE BINARY, so that a key whose case another workstation changed is another row's key.
  QString sql = QStringLiteral(" WHERE rowid=?");
  params.emplace_back(static_cast<qlonglong>(row.rowId));
  for (const int c : identity_) {
    sql += QStringLiteral(" AND ") + quoteId(columns_[c]) + QStringLiteral(" IS ? COLLATE BINARY");
    params.push_back(compared(row.values[c]));
  }
  return sql;
}

bool Snapshot::stillStored(const Entry& row) const {
  Params params;
  const QString condition = identityCondition(row, params);
  return !connection_->query(QStringLiteral("SELECT 1 FROM ") + quoteId(table_) + condition, params).isEmpty();
}

void Snapshot::storeCurrent(std::vector<QVariant> values) {
  // The row keeps its position, and its place among the rows held: a changed number moves it in the order only
  // when the rows are read again.
  cache_.current.values = std::move(values);
  cache_.current.readAt = reads_;
  const int i = cache_.pos - cache_.base;
  if (cache_.pos < cache_.ordered && i >= 0 && i < int(cache_.pages.size()) &&
      cache_.pages[size_t(i)].rowId == cache_.current.rowId)
    cache_.pages[size_t(i)].values = cache_.current.values;
}

void Snapshot::append(Entry row) {
  Cache& c = cache_;
  // A row that sorts after every row in the order (numbers drawn in order, the stored order) joins them; any
  // other is kept after them, by its rowid.
  bool last = c.added.empty() && where_.isEmpty();
  if (last) {
    Params params;
    const QString after = beyond(row, true, params);
    last = readRows(after, params, true, 1).empty();
  }
  if (!last) {
    c.added.push_back(row);
  } else {
    countOrdered(c.ordered + 1);
    startPagesAt(row, c.ordered - 1);
  }
  c.current = std::move(row);
  c.currentRead = true;
  c.pos = c.count() - 1;
}

void Snapshot::checkUpdate() const {
  if (!editing_ || adding_) return;
  const Entry& read = cache_.current;
  QString unchanged;
  Params readValues;
  for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
    // As update() writes: a filled column is no reason to refuse, a changed one must still hold what was read.
    if (!touched_[c] || filled_[c] || sameValue(buffer_[c], read.values[c])) continue;
    unchanged += QStringLiteral(" AND ") + quoteId(columns_[c]) + QStringLiteral(" IS ? COLLATE BINARY");
    readValues.push_back(compared(read.values[c]));
  }
  if (!stillStored(read)) throw rowDeletedError();
  if (unchanged.isEmpty()) return;
  Params params;
  const QString condition = identityCondition(read, params) + unchanged;
  params.insert(params.end(), readValues.begin(), readValues.end());
  if (connection_->query(QStringLiteral("SELECT 1 FROM ") + quoteId(table_) + condition, params).isEmpty())
    throw rowChangedError();
}

void Snapshot::update() {
  // Nothing set: the row as stored is read back all the same (the caller may have written it itself).
  if (!editing_) {
    if (bof() || eof()) return;
    startEditing();
  }
  const int n = static_cast<int>(columns_.size());
  convertTextsForNumberColumns();

  // Whether the count holds before this write: the write then keeps it in step (an update stores no row and deletes
  // none, an insert adds its own); else the rows are counted again once it is written, so that a refused write leaves
  // the set as it was.
  const bool counted = !changedSinceCounted();
  if (adding_) {
    QString names, marks;
    Params params;
    for (int c = 0; c < n; ++c) {
      if (!touched_[c]) continue;
      if (!params.empty()) {
        names += QLatin1Char(',');
        marks += QLatin1Char(',');
      }
      names += quoteId(columns_[c]);
      marks += QLatin1Char('?');
      params.push_back(buffer_[c]);
    }
    QString sql = QStringLiteral("INSERT INTO ") + quoteId(table_);
    if (params.empty())
      sql += QStringLiteral(" DEFAULT VALUES");
    else
      sql += QStringLiteral(" (") + names + QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
    connection_->execute(sql, params);
    const qint64 rowId = connection_->lastInsertRowId();
    // Read the row back: the database fills defaults and converts values to the columns' types.
    std::optional<std::vector<QVariant>> row = readRow(rowId);
    Entry inserted = entryOf(row ? std::move(*row) : buffer_, rowId);
    if (counted) {
      append(std::move(inserted));
      cache_.counted = connection_->changeStamp();
    } else {
      countAgainBeside(inserted);
      append(std::move(inserted));
    }
    cancelUpdate();
    return;
  }

  // Only what the edit changed is written, and only over what was read: a column another workstation wrote
  // meanwhile stays as it wrote it, unless this edit changes that column too.
  const Entry& read = cache_.current;
  QString assignments, unchanged;
  Params values, readValues;
  bool changes = false;
  for (int c = 0; c < n; ++c) {
    if (!touched_[c] || sameValue(buffer_[c], read.values[c])) continue;
    if (!values.empty()) assignments += QLatin1Char(',');
    const QString name = quoteId(columns_[c]);
    if (filled_[c]) {
      // Filled only where the column still holds what was read.
      assignments += name + QStringLiteral("=CASE WHEN ") + name + QStringLiteral(" IS ? COLLATE BINARY THEN ? ELSE ") +
                     name + QStringLiteral(" END");
      values.push_back(compared(read.values[c]));
      values.push_back(buffer_[c]);
      continue;
    }
    changes = true;
    assignments += name + QStringLiteral("=?");
    values.push_back(buffer_[c]);
    unchanged += QStringLiteral(" AND ") + name + QStringLiteral(" IS ? COLLATE BINARY");
    readValues.push_back(compared(read.values[c]));
  }
  if (values.empty()) {
    if (!stillStored(read)) throw rowDeletedError();
  } else {
    Params params = values;
    const QString condition = identityCondition(read, params) + unchanged;
    params.insert(params.end(), readValues.begin(), readValues.end());
    if (connection_->execute(QStringLiteral("UPDATE ") + quoteId(table_) + QStringLiteral(" SET ") + assignments +
                                 condition,
                             params) == 0)
      // The edit stays pending: the caller cancels it or reads the rows again.
      throw changes && stillStored(read) ? rowChangedError() : rowDeletedError();
  }
  std::optional<std::vector<QVariant>> row = readRow(cache_.current.rowId);
  storeCurrent(row ? std::move(*row) : buffer_);
  cancelUpdate();
  if (counted)
    cache_.counted = connection_->changeStamp();
  else
    countAgainAtCurrent();
}

void Snapshot::convertTextsForNumberColumns() {
  const ColumnKinds kinds(*connection_, quoteId(table_));
  for (size_t c = 0; c < buffer_.size(); ++c) {
    if (!touched_[c]) continue;
    if (buffer_[c].typeId() != QMetaType::QString) {
      valueForColumn(buffer_[c], false, columns_[c]);  // a figure beyond the largest is refused by its column's name
      continue;
    }
    const bool number = kinds.isNumber(columns_[c]);
    // A filled empty text is a Null shown as an empty box: the number column keeps its Null.
    if (number && filled_[c] && buffer_[c].toString().trimmed().isEmpty())
      buffer_[c] = QVariant();
    else
      buffer_[c] = valueForColumn(buffer_[c], number, columns_[c]);
  }
}

bool Snapshot::storedAsRead(const Entry& row) const {
  const std::optional<std::vector<QVariant>> now = readRow(row.rowId);
  return now && std::equal(now->begin(), now->end(), row.values.begin(), row.values.end(), sameValue);
}

void Snapshot::checkRemove() const {
  ensureCurrent();
  if (storedAsRead(cache_.current)) return;
  throw stillStored(cache_.current) ? rowChangedError() : rowDeletedError();
}

Snapshot::Stored Snapshot::rereadCurrent() {
  cancelUpdate();
  ensureCurrent();
  std::optional<std::vector<QVariant>> row = readRow(cache_.current.rowId);
  if (!row || !sameRow(*row, cache_.current.values)) return Stored::Gone;
  const std::vector<QVariant>& read = cache_.current.values;
  if (std::equal(row->begin(), row->end(), read.begin(), read.end(), sameValue)) return Stored::Same;
  storeCurrent(std::move(*row));
  return Stored::Changed;
}

void Snapshot::remove() {
  cancelUpdate();
  // Read and deleted inside the caller's transaction (a record's delete runs in its save run): nothing changes the row
  // between the two.
  checkRemove();
  const Entry removed = cache_.current;
  Params params;
  const QString condition = identityCondition(removed, params);
  if (connection_->execute(QStringLiteral("DELETE FROM ") + quoteId(table_) + condition, params) == 0)
    throw rowDeletedError();
  // The row that followed takes its place.
  Cache& c = cache_;
  beginMove();
  if (c.pos >= c.ordered) {
    const int i = c.pos - c.ordered;
    c.added.erase(c.added.begin() + i);
    takeAdded(i, 1);
  } else {
    step(1, true);
  }
}

Snapshot::Changes::Changes(Snapshot& snapshot) : snapshot_(snapshot) { snapshot_.journal_.saved = snapshot_.cache_; }

Snapshot::Changes::~Changes() {
  // Not kept: the transaction did not commit. A row set opened anew meanwhile has nothing of it to put back.
  if (!kept_ && snapshot_.journal_.saved) {
    snapshot_.cache_ = std::move(*snapshot_.journal_.saved);
    snapshot_.cancelUpdate();
  }
  snapshot_.journal_.saved.reset();
}

void Snapshot::Changes::keep() { kept_ = true; }

// --- Finding -----------------------------------------------------------------------------------------------------

void Snapshot::placeFound(Entry row) const {
  Cache& c = cache_;
  const auto held =
      std::find_if(c.pages.begin(), c.pages.end(), [&](const Entry& e) { return e.rowId == row.rowId; });
  if (held != c.pages.end()) {
    const int i = int(held - c.pages.begin());
    if (sameRow(held->values, row.values)) {
      *held = std::move(row);
      becomeCurrent(i);
      return;
    }
    dropHeld(i);  // a row deleted since, whose rowid the found row took over
  }
  // Counted from the row on display, whose place was counted before rows stored elsewhere since: the found row's
  // place puts the count right where it lies outside it.
  int p = positionOf(row);
  if (p < 0) {
    const int counted = countBefore(row);
    shiftPositions(counted - p);
    p = counted;
  }
  if (p >= c.ordered) countOrdered(p + 1);
  startPagesAt(std::move(row), p);
  becomeCurrent(0);
}

bool Snapshot::find(const QString& column, const QVariant& value, int from) {
  const QString name = quoteId(columns_[columnIndex(column)]);
  cancelUpdate();
  Cache& c = cache_;
  from = std::max(from, 0);
  const auto notFound = [&] {
    // Not stored (or deleted by another workstation since the set was read): nothing is current.
    c.pos = c.count();
    c.currentRead = false;
    return false;
  };
  ReadTransaction read(*connection_);
  // Read before the search, so that a commit in between makes the next showing count again. Without a match nothing
  // is counted: the jump that shows the row shown before again (moveTo) counts, and knows which row that is.
  const std::optional<Connection::ChangeStamp> now = changedSinceCounted();
  // The rows read are those not inserted through this set: a row another workstation stored under the rowid of one
  // of them that is gone is among them only once that one is dropped.
  if (!c.added.empty()) dropAddedGone(from);
  // From the first row on, what is stored is searched whatever was counted: a set opened on no rows finds a row
  // another workstation stored since.
  if (from > 0 && from >= c.count()) return notFound();
  beginMove();
  Params params;
  QString match;
  if (isNullValue(value)) {
    match = name + QStringLiteral(" IS NULL");
  } else {
    match = name + (isNumber(value) ? QStringLiteral(" = ?") : QStringLiteral(" = ? COLLATE NOCASE"));
    params.push_back(value);
  }
  if (from == 0 || from < c.ordered) {
    Params keyed = params;
    QString condition = match;
    if (from > 0) {
      const std::optional<Entry> start = rowAt(from);
      if (!start) return notFound();
      condition += QStringLiteral(" AND (rowid = ? OR ");
      keyed.emplace_back(static_cast<qlonglong>(start->rowId));
      condition += beyond(*start, true, keyed) + QLatin1Char(')');
    }
    std::vector<Entry> found = readRows(condition, keyed, true, 1);
    if (!found.empty()) {
      // Placed among the rows stored, counted again when anything was written since they were last counted.
      if (now) countAgain(*now);
      placeFound(std::move(found.front()));
      return true;
    }
  }
  // The rows this set inserted, after the others.
  for (int i = std::max(from - c.ordered, 0); i < int(c.added.size()); ++i) {
    Params one = params;
    const Entry& added = c.added[size_t(i)];
    one.emplace_back(static_cast<qlonglong>(added.rowId));
    const Recordset hit = connection_->query(QStringLiteral("SELECT * FROM ") + quoteId(table_) +
                                                 QStringLiteral(" WHERE ") + match + QStringLiteral(" AND rowid = ?"),
                                             one);
    if (hit.isEmpty() || !sameRow(hit.rows().front(), added.values)) continue;
    const Entry row = entryOf(hit.rows().front(), added.rowId);
    if (now) countAgain(*now);
    takeAddedAgain(row.rowId, i, &row);
    return true;
  }
  return notFound();
}

}  // namespace db
