#include "ganu/records/LineMap.h"

#include <stdexcept>
#include <algorithm>
#include <optional>
#include <set>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/records/DetailRows.h"
#include "ganu/records/FieldMap.h"
#include "platform/db/Error.h"
#include "platform/db/Snapshot.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/CodeKey.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::records {

namespace {

const QString kOriginAlias = QStringLiteral("__line_row");

QString shownValue(const LineColumn& c, const QVariant& value) {
  if (c.kind == LineKind::Number) return c.emptyWithoutValue && value.isNull() ? QString() : formats::show(value, c.format);
  if (c.kind == LineKind::Flag) return NzNum(value) != 0 ? QStringLiteral("1") : QStringLiteral("0");
  if (c.kind == LineKind::Date)
    return c.emptyWithoutDate && value.toInt() == 0 ? QString() : LongToDateStr(value.toInt());
  return NzStr(value);
}

bool holdsStoredValue(const LineColumn& c) { return c.kind != LineKind::Computed && !c.column.isEmpty(); }

int indexOf(const QStringList& names, const QString& name) {
  for (int i = 0; i < names.size(); ++i)
    if (text::codesEqual(names[i], name)) return i;
  return -1;
}

}  // namespace

bool DeletedLines::add(const QString& entry) {
  if (capacity_ > kUnlimited && count() >= capacity_) return false;
  entries_.append(entry);
  return true;
}

namespace {
void requireRule(const LineColumn& c) {
  if (c.kind == LineKind::Number && !c.nonNumber)
    throw std::logic_error("the number column " + c.column.toStdString() + " names no rule for a text that is no number");
}
}  // namespace

LineMap::LineMap(grid::FlexGrid& grid, LineTable table, std::vector<LineColumn> columns)
    : grid_(grid), table_(std::move(table)), columns_(std::move(columns)) {
  for (const LineColumn& c : columns_) requireRule(c);
  if (const LineColumn* code = column(QStringLiteral("品號"))) required_ = code->gridColumn;
  applyColumnRules();
}

void LineMap::applyColumnRule(const LineColumn& c) const {
  if (c.gridColumn < 0) return;
  grid_.setColTypedCheck(c.gridColumn, c.kind == LineKind::Date ? grid::FlexGrid::TypedCheck(CheckTypedDateCell)
                                                                : grid::FlexGrid::TypedCheck());
  // A column a setting made a text keeps its rule for when it is a number again, but its cells are texts meanwhile.
  const bool figure = c.kind == LineKind::Number || c.kind == LineKind::Computed;
  if (c.nonNumber) grid_.setColNumberRule(c.gridColumn, figure ? c.nonNumber : std::nullopt, keepsEmptyFigures_);
}

void LineMap::applyColumnRules() const {
  for (const LineColumn& c : columns_) applyColumnRule(c);
}

void LineMap::setStored(int gridColumn, bool stored) {
  for (LineColumn& c : columns_)
    if (c.gridColumn == gridColumn) c.stored = stored;
}

void LineMap::setKind(int gridColumn, LineKind kind, const QString& format) {
  for (LineColumn& c : columns_)
    if (c.gridColumn == gridColumn) {
      c.kind = kind;
      c.format = format;
      requireRule(c);
      applyColumnRule(c);
    }
}

const LineColumn* LineMap::column(const QString& databaseColumn) const {
  for (const LineColumn& c : columns_)
    if (!c.column.isEmpty() && text::codesEqual(c.column, databaseColumn)) return &c;
  return nullptr;
}

void LineMap::reset() {
  loaded_.clear();
  loadOrder_.clear();
  loadedNumber_.clear();
  loadedAt_.forget();
  if (layout) layout();
  grid_.setRows(grid_.FixedRows() + 1);
  for (int c = 0; c < grid_.Cols(); ++c) grid_.setTextMatrix(grid_.Rows() - 1, c, QString());
  for (int r = grid_.FixedRows(); r < grid_.Rows(); ++r) grid_.setRowData(r, QVariant());
}

int LineMap::lineCount() const { return std::max(0, grid_.Rows() - grid_.FixedRows() - 1); }

void LineMap::load(const QString& number) {
  // Taken before the read: a line stored between the two is then taken for a change.
  ReadStamp stamp;
  stamp.take(table_.file);
  const db::Recordset lines = openConnection(table_.file)
                                  .query(QStringLiteral("SELECT rowid AS ") + kOriginAlias + QStringLiteral(", * FROM ") +
                                             db::quoteId(table_.table) +
                                             QStringLiteral(" WHERE ") + db::quoteId(table_.keyColumn) +
                                             QStringLiteral(" = ? ORDER BY ") + db::quoteId(table_.orderColumn),
                                         {number});
  // The grid is laid out and filled with drawing paused, so that it lays itself out and redraws once at the end
  // rather than once per column setting of the layout.
  struct DrawingPaused {
    grid::FlexGrid& grid;
    const bool before = grid.Redraw();
    explicit DrawingPaused(grid::FlexGrid& g) : grid(g) { grid.setRedraw(false); }
    ~DrawingPaused() { grid.setRedraw(before); }
  } paused(grid_);
  reset();
  const int first = grid_.FixedRows();
  grid_.setRows(first + lines.rowCount() + 1);
  for (int i = 0; i < lines.rowCount(); ++i) {
    const int row = first + i;
    LoadedLine loaded;
    loaded.texts.resize(columns_.size());
    loaded.values.resize(columns_.size());
    for (size_t k = 0; k < columns_.size(); ++k) {
      const LineColumn& c = columns_[k];
      if (!holdsStoredValue(c)) continue;
      loaded.values[k] = lines.value(i, c.column);
      loaded.texts[k] = shownValue(c, loaded.values[k]);
      if (c.kind == LineKind::Flag)
        grid_.setCellChecked(row, c.gridColumn, NzNum(loaded.values[k]) != 0);
      else
        grid_.setTextMatrix(row, c.gridColumn, loaded.texts[k]);
    }
    const qint64 stored = lines.value(i, kOriginAlias).toLongLong();
    grid_.setRowData(row, stored);
    loaded_[stored] = std::move(loaded);
    loadOrder_.push_back(stored);
    if (lineLoaded) lineLoaded(row);
    if (storedLineLoaded) storedLineLoaded(row, lines, i);
  }
  loadedNumber_ = number;
  loadedAt_ = stamp;
}

bool LineMap::unchangedSinceLoad(const QString& number) const {
  return number == loadedNumber_ && loadedAt_.unchanged(table_.file);
}

const LineMap::LoadedLine* LineMap::loadedLine(int row, qint64* rowId) const {
  const QVariant data = grid_.RowData(row);
  if (!data.isValid()) return nullptr;
  *rowId = data.toLongLong();
  const auto found = loaded_.find(*rowId);
  return found == loaded_.end() ? nullptr : &found->second;
}

namespace {
const LineColumn& mappedColumn(const LineMap& map, const QString& databaseColumn) {
  const LineColumn* c = map.column(databaseColumn);
  if (!c) throw std::logic_error("the lines hold no column " + databaseColumn.toStdString());
  return *c;
}
}  // namespace

QString LineMap::text(int row, const QString& databaseColumn) const {
  return grid_.TextMatrix(row, mappedColumn(*this, databaseColumn).gridColumn);
}

QVariant LineMap::value(int row, const QString& databaseColumn) const {
  return cellValue(row, mappedColumn(*this, databaseColumn));
}

void LineMap::setText(int row, const QString& databaseColumn, const QString& text) const {
  grid_.setTextMatrix(row, mappedColumn(*this, databaseColumn).gridColumn, text);
}

QVariant LineMap::savedValue(int row, const QString& databaseColumn) const {
  const LineColumn& c = mappedColumn(*this, databaseColumn);
  if (const LoadedLine* loaded = loadedAsShown(row, c)) return loaded->values[size_t(&c - columns_.data())];
  return cellValue(row, c);
}

bool LineMap::showsLoaded(int row, const QString& databaseColumn) const {
  return loadedAsShown(row, mappedColumn(*this, databaseColumn)) != nullptr;
}

const LineMap::LoadedLine* LineMap::loadedAsShown(int row, const LineColumn& c) const {
  qint64 rowId = 0;
  const LoadedLine* loaded = loadedLine(row, &rowId);
  const size_t k = size_t(&c - columns_.data());
  if (!loaded || k >= loaded->texts.size() || cellText(row, c) != loaded->texts[k]) return nullptr;
  return loaded;
}

QString LineMap::cellText(int row, const LineColumn& c) const {
  if (c.kind == LineKind::Flag) return grid_.CellChecked(row, c.gridColumn) ? QStringLiteral("1") : QStringLiteral("0");
  return grid_.TextMatrix(row, c.gridColumn);
}

QVariant LineMap::cellValue(int row, const LineColumn& c) const {
  if (c.kind == LineKind::Flag) return grid_.CellChecked(row, c.gridColumn) ? 1 : 0;
  const QString text = grid_.TextMatrix(row, c.gridColumn);
  if (c.kind == LineKind::Text) return c.trimmed ? text.trimmed() : text;
  if (c.kind == LineKind::Date) return DateStrToLong(text);
  // The cell's one figure, by its column's rule: never one the text overflowed to. A text its rule refuses never
  // passed the save's check, unless the window wrote it itself: it stores no figure, 0.
  return grid_.ValueMatrix(row, c.gridColumn);
}

namespace {

// The cells the save checks again: dates, and the numbers whose rule refuses a text that is no number (the others
// stand for their rule's figure whatever they hold).
bool checkedAtSave(const LineColumn& c) {
  if (c.kind == LineKind::Date) return true;
  return c.kind == LineKind::Number && c.nonNumber && c.nonNumber->refuses();
}

}  // namespace

bool LineMap::checkTyped() const {
  for (int row = grid_.FixedRows(); row < grid_.Rows(); ++row) {
    if (required_ >= 0 && grid_.TextMatrix(row, required_).isEmpty()) continue;
    for (const LineColumn& c : columns_) {
      if (!holdsStoredValue(c) || !c.stored || !checkedAtSave(c)) continue;
      if (c.kind == LineKind::Number && loadedAsShown(row, c)) continue;
      QString text = grid_.TextMatrix(row, c.gridColumn);
      if (grid_.acceptTypedInColumn(c.gridColumn, text)) continue;
      grid_.select(row, c.gridColumn);
      return false;
    }
  }
  return true;
}

void LineMap::write(SaveRun& run, const QString& number, bool editing) const {
  const QString table = run.table(table_.file, table_.table);
  const QString key = QStringLiteral(" WHERE ") + db::quoteId(table_.keyColumn) + QStringLiteral(" = ?");
  // The lines as stored now (under the number an edit that renumbered the document has moved them to), for the
  // loaded lines an edit writes back.
  db::Recordset stored;
  std::map<qint64, int> storedRow;
  if (editing && !loaded_.empty()) {
    stored = run.query(QStringLiteral("SELECT rowid AS ") + kOriginAlias + QStringLiteral(", * FROM ") + table + key,
                       {number});
    for (int i = 0; i < stored.rowCount(); ++i) storedRow[stored.value(i, 0).toLongLong()] = i;
  }

  // Each loaded line in the grid as it is to be stored again: its stored row with the cells the user changed.
  std::vector<std::pair<int, std::vector<QVariant>>> keptLines;  // grid row, values of the stored columns
  for (int row = grid_.FixedRows(); row < grid_.Rows() && editing; ++row) {
    if (required_ >= 0 && grid_.TextMatrix(row, required_).isEmpty()) continue;
    qint64 rowId = 0;
    const LoadedLine* loaded = loadedLine(row, &rowId);
    if (!loaded) continue;
    const auto now = storedRow.find(rowId);
    if (now == storedRow.end()) throw db::rowChangedError();  // removed or rewritten elsewhere since it was loaded
    std::vector<QVariant> values = stored.rows()[size_t(now->second)];
    for (size_t k = 0; k < columns_.size(); ++k) {
      const LineColumn& c = columns_[k];
      if (!holdsStoredValue(c) || !c.stored) continue;
      if (cellText(row, c) == loaded->texts[k]) continue;  // as loaded: stored value kept
      const int at = indexOf(stored.columnNames(), c.column);
      if (at < 0) continue;
      // The user changed the cell: written, unless another workstation changed the column meanwhile to something
      // else (a change stored already, such as an invoice number the invoicing wrote, is no conflict).
      const QVariant typed = cellValue(row, c);
      if (db::sameValue(values[size_t(at)], typed)) continue;
      if (!db::sameValue(values[size_t(at)], loaded->values[k])) throw db::rowChangedError();
      values[size_t(at)] = typed;
    }
    keptLines.emplace_back(row, std::move(values));
  }

  run.execute(QStringLiteral("DELETE FROM ") + table + key, {number});

  // A line added in this edit, or any line of a new document: its mapped columns from its cells.
  QString names = db::quoteId(table_.keyColumn), marks = QStringLiteral("?");
  std::vector<const LineColumn*> written;
  for (const LineColumn& c : columns_) {
    if (!holdsStoredValue(c) || !c.stored) continue;
    names += QLatin1Char(',') + db::quoteId(c.column);
    marks += QStringLiteral(",?");
    written.push_back(&c);
  }
  db::Statement insertNew =
      run.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names + QStringLiteral(") VALUES (") +
                  marks + QLatin1Char(')'));
  // A loaded line: every column of its stored row.
  std::optional<db::Statement> insertKept;
  const int keyAt = indexOf(stored.columnNames(), table_.keyColumn);
  if (!keptLines.empty()) {
    QString allNames, allMarks;
    for (int i = 1; i < stored.columnCount(); ++i) {
      if (i > 1) allNames += QLatin1Char(','), allMarks += QLatin1Char(',');
      allNames += db::quoteId(stored.columnNames()[i]);
      allMarks += QLatin1Char('?');
    }
    insertKept = run.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + allNames +
                             QStringLiteral(") VALUES (") + allMarks + QLatin1Char(')'));
  }
  auto kept = keptLines.begin();
  for (int row = grid_.FixedRows(); row < grid_.Rows(); ++row) {
    if (required_ >= 0 && grid_.TextMatrix(row, required_).isEmpty()) continue;
    if (kept != keptLines.end() && kept->first == row) {
      insertKept->reset();
      for (int i = 1; i < stored.columnCount(); ++i)
        insertKept->bind(i, i == keyAt ? QVariant(number) : kept->second[size_t(i)]);
      insertKept->run();
      ++kept;
      continue;
    }
    insertNew.reset();
    insertNew.bind(1, number);
    int index = 2;
    for (const LineColumn* c : written) insertNew.bind(index++, cellValue(row, *c));
    insertNew.run();
  }
}

void LineMap::checkStoredAsLoaded(SaveRun& run, const QString& number, bool editing) const {
  // Only the columns that say what a line moves and delivers are compared: a line's other columns (what other
  // documents write on it) are no part of the check. In an edit a loaded line still in the grid is written back as
  // write() says, so only its being stored counts.
  static const QStringList moving = {QStringLiteral("品號"), QStringLiteral("品名"), QStringLiteral("數量"),
                                     QStringLiteral("單位")};
  std::set<qint64> inGrid;
  for (int row = grid_.FixedRows(); row < grid_.Rows() && editing; ++row) {
    qint64 rowId = 0;
    if (loadedLine(row, &rowId)) inGrid.insert(rowId);
  }
  if (!storedLikeLoaded(&run, number, [](const LineColumn& c) { return moving.contains(c.column); }, inGrid))
    throw db::rowChangedError();
}

bool LineMap::storedAsLoaded(SaveRun* run, const QString& number) const {
  return storedLikeLoaded(run, number, [](const LineColumn&) { return true; }, {});
}

bool LineMap::storedLikeLoaded(SaveRun* run, const QString& number,
                               const std::function<bool(const LineColumn&)>& compares,
                               const std::set<qint64>& presenceOnly) const {
  if (unchangedSinceLoad(number)) return true;
  // Only the columns compared are read, beside the row. A map that loaded no line compares none: the count of the
  // stored lines decides.
  QStringList read;
  std::vector<size_t> compared;  // indexes of columns_, in the order of `read`
  for (size_t k = 0; k < columns_.size() && !loaded_.empty(); ++k)
    if (holdsStoredValue(columns_[k]) && compares(columns_[k])) {
      read << columns_[k].column;
      compared.push_back(k);
    }
  const db::Recordset stored = readStoredRows(run, table_.file, table_.table, table_.keyColumn, read, number);
  if (size_t(stored.rowCount()) != loaded_.size()) return false;
  for (const std::vector<QVariant>& row : stored.rows()) {
    const qint64 rowId = row.front().toLongLong();
    const auto loaded = loaded_.find(rowId);
    if (loaded == loaded_.end()) return false;
    if (presenceOnly.count(rowId)) continue;
    for (size_t j = 0; j < compared.size(); ++j)
      if (!db::sameValue(row[j + 1], loaded->second.values[compared[j]])) return false;
  }
  return true;
}

std::optional<std::vector<StoredDocLine>> LineMap::postingLines() const {
  const auto at = [&](const char* name) -> std::optional<size_t> {
    const LineColumn* c = column(QString::fromUtf8(name));
    if (!c || !holdsStoredValue(*c)) return std::nullopt;
    return size_t(c - columns_.data());
  };
  const auto code = at("品號"), name = at("品名"), quantity = at("數量"), unit = at("單位");
  if (!code || !name || !quantity || !unit) return std::nullopt;
  std::vector<StoredDocLine> lines;
  lines.reserve(loadOrder_.size());
  for (const qint64 rowId : loadOrder_) {
    const std::vector<QVariant>& v = loaded_.at(rowId).values;
    lines.push_back({NzStr(v[*code]), NzStr(v[*name]), NzNum(v[*quantity]), NzStr(v[*unit])});
  }
  return lines;
}

void LineMap::renumber() {
  int lineNo = -1;
  for (const LineColumn& c : columns_)
    if (c.kind == LineKind::LineNo) lineNo = c.gridColumn;
  if (lineNo < 0) return;
  const int first = grid_.FixedRows();
  for (int row = first; row < grid_.Rows(); ++row)
    grid_.setTextMatrix(row, lineNo, row == grid_.Rows() - 1 ? QString() : QString::number(row - first + 1));
}

bool LineMap::rowIsBlank(int row) const {
  for (int c = 0; c < grid_.Cols(); ++c)
    if (!grid_.TextMatrix(row, c).isEmpty()) return false;
  return true;
}

void LineMap::ensureEntryRow() {
  const int last = grid_.Rows() - 1;
  if (last >= grid_.FixedRows() && rowIsBlank(last)) return;
  grid_.setRows(grid_.Rows() + 1);
}


GridColumns LineMap::postingColumns(int newStockColumn, int orderTextColumn) const {
  const auto at = [&](const char* name) {
    const LineColumn* c = column(QString::fromUtf8(name));
    return c ? c->gridColumn : -1;
  };
  GridColumns columns;
  columns.code = at("品號");
  columns.name = at("品名");
  columns.stock = at("庫存");
  columns.quantity = at("數量");
  columns.unit = at("單位");
  columns.unitPrice = at("單價");
  columns.newStock = newStockColumn;
  columns.orderText = orderTextColumn;
  columns.link = at("單號");
  return columns;
}

}  // namespace ganu::records
