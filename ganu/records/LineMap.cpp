#include "ganu/records/LineMap.h"

#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::records {

namespace {

const QString kOriginAlias = QStringLiteral("__line_row");

void bindValue(db::Statement& statement, int index, const QVariant& value) {
  if (value.isNull()) statement.bindNull(index);
  else if (value.typeId() == QMetaType::QString) statement.bind(index, value.toString());
  else if (value.typeId() == QMetaType::Double) statement.bind(index, value.toDouble());
  else statement.bind(index, value.toLongLong());
}

QString shownValue(const LineColumn& c, const QVariant& value) {
  if (c.kind == LineKind::Number) return formats::show(value, c.format);
  if (c.kind == LineKind::Date) return LongToDateStr(value.toInt());
  return NzStr(value);
}

}  // namespace

bool DeletedLines::add(const QString& entry) {
  if (capacity_ > kUnlimited && count() >= capacity_) return false;
  entries_.append(entry);
  return true;
}

LineMap::LineMap(grid::FlexGrid& grid, LineTable table, std::vector<LineColumn> columns)
    : grid_(grid), table_(std::move(table)), columns_(std::move(columns)) {
  if (const LineColumn* code = column(QStringLiteral("品號"))) required_ = code->gridColumn;
}

void LineMap::setStored(int gridColumn, bool stored) {
  for (LineColumn& c : columns_)
    if (c.gridColumn == gridColumn) c.stored = stored;
}

void LineMap::keepUnlessChanged(int originColumn, std::vector<int> gridColumns) {
  origin_ = originColumn;
  kept_ = std::move(gridColumns);
}

void LineMap::setKind(int gridColumn, LineKind kind, const QString& format) {
  for (LineColumn& c : columns_)
    if (c.gridColumn == gridColumn) {
      c.kind = kind;
      c.format = format;
    }
}

const LineColumn* LineMap::column(const QString& databaseColumn) const {
  for (const LineColumn& c : columns_)
    if (!c.column.isEmpty() && c.column.compare(databaseColumn, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

void LineMap::reset() {
  shown_.clear();
  if (layout) layout();
  grid_.setRows(grid_.FixedRows() + 1);
  for (int c = 0; c < grid_.Cols(); ++c) grid_.setTextMatrix(grid_.Rows() - 1, c, QString());
}

int LineMap::lineCount() const { return std::max(0, grid_.Rows() - grid_.FixedRows() - 1); }

void LineMap::load(const QString& number) {
  const QString origin = origin_ >= 0 ? QStringLiteral("rowid AS ") + kOriginAlias + QStringLiteral(", ") : QString();
  const db::Recordset lines = openConnection(table_.file)
                                  .query(QStringLiteral("SELECT ") + origin + QStringLiteral("* FROM ") +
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
    for (const LineColumn& c : columns_) {
      if (c.kind == LineKind::Computed || c.column.isEmpty()) continue;
      const QVariant value = lines.value(i, c.column);
      grid_.setTextMatrix(row, c.gridColumn, shownValue(c, value));
    }
    if (origin_ >= 0) {
      const qint64 stored = lines.value(i, kOriginAlias).toLongLong();
      grid_.setTextMatrix(row, origin_, QString::number(stored));
      std::vector<QString>& texts = shown_[stored];
      for (int col : kept_) texts.push_back(grid_.TextMatrix(row, col));
    }
    if (lineLoaded) lineLoaded(row);
  }
}

std::map<qint64, std::vector<QVariant>> LineMap::storedKeptValues(SaveRun& run, const QString& number) const {
  std::map<qint64, std::vector<QVariant>> stored;
  if (origin_ < 0 || shown_.empty()) return stored;
  QString names = QStringLiteral("rowid");
  for (int col : kept_)
    for (const LineColumn& c : columns_)
      if (c.gridColumn == col) names += QLatin1Char(',') + db::quoteId(c.column);
  const db::Recordset rows = run.query(QStringLiteral("SELECT ") + names + QStringLiteral(" FROM ") +
                                           run.table(table_.file, table_.table) + QStringLiteral(" WHERE ") +
                                           db::quoteId(table_.keyColumn) + QStringLiteral(" = ?"),
                                       {number});
  for (const std::vector<QVariant>& row : rows.rows())
    stored[row[0].toLongLong()] = std::vector<QVariant>(row.begin() + 1, row.end());
  return stored;
}

std::optional<QVariant> LineMap::keptValue(int row, size_t k,
                                           const std::map<qint64, std::vector<QVariant>>& stored) const {
  bool ok = false;
  const qint64 origin = grid_.TextMatrix(row, origin_).toLongLong(&ok);
  if (!ok) return std::nullopt;
  const auto shown = shown_.find(origin);
  const auto now = stored.find(origin);
  if (shown == shown_.end() || now == stored.end() || k >= now->second.size()) return std::nullopt;
  if (grid_.TextMatrix(row, kept_[k]) != shown->second[k]) return std::nullopt;  // the user changed it
  return now->second[k];
}

void LineMap::write(SaveRun& run, const QString& number) const {
  const std::map<qint64, std::vector<QVariant>> stored = storedKeptValues(run, number);
  const QString table = run.table(table_.file, table_.table);
  run.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + db::quoteId(table_.keyColumn) +
                  QStringLiteral(" = ?"),
              {number});
  QString names = db::quoteId(table_.keyColumn), marks = QStringLiteral("?");
  std::vector<const LineColumn*> written;
  for (const LineColumn& c : columns_) {
    if (c.kind == LineKind::Computed || c.column.isEmpty() || !c.stored) continue;
    names += QLatin1Char(',') + db::quoteId(c.column);
    marks += QStringLiteral(",?");
    written.push_back(&c);
  }
  db::Statement insert =
      run.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names + QStringLiteral(") VALUES (") +
                  marks + QLatin1Char(')'));
  for (int row = grid_.FixedRows(); row < grid_.Rows(); ++row) {
    if (required_ >= 0 && grid_.TextMatrix(row, required_).isEmpty()) continue;
    insert.reset();
    insert.bind(1, number);
    int index = 2;
    for (const LineColumn* c : written) {
      const auto k = std::find(kept_.begin(), kept_.end(), c->gridColumn);
      if (k != kept_.end() && origin_ >= 0) {
        if (const std::optional<QVariant> v = keptValue(row, size_t(k - kept_.begin()), stored)) {
          bindValue(insert, index++, *v);
          continue;
        }
      }
      if (c->kind == LineKind::Text)
        insert.bind(index++, c->trimmed ? grid_.TextMatrix(row, c->gridColumn).trimmed()
                                        : grid_.TextMatrix(row, c->gridColumn));
      else if (c->kind == LineKind::Date)
        insert.bind(index++, DateStrToLong(grid_.TextMatrix(row, c->gridColumn)));
      else
        insert.bind(index++, grid_.ValueMatrix(row, c->gridColumn));
    }
    insert.run();
  }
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
  return columns;
}

}  // namespace ganu::records
