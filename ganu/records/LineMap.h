#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/core/LineSource.h"
#include "ganu/core/StockPosting.h"
#include "ganu/records/DetailRows.h"
#include "platform/text/Numbers.h"

namespace grid {
class FlexGrid;
}

namespace ganu {
class SaveRun;
}

namespace ganu::records {

// How a grid column holds its database column.
enum class LineKind {
  LineNo,    // the line number (項次): shown as stored, written as its number, rewritten by renumber()
  Text,      // the cell's text; Null shows as empty
  Number,    // the cell's figure by the column's rule (nonNumber); shown in its format (formats::Quantity ...)
  Date,      // a date number (yyyymmdd, 0 none) shown as the session's display date, written back as a date number
  Computed,  // shown only (the window fills it, a new stock figure): never read from or written to the table
  Flag,      // a check-box cell: ticked when the stored number is not 0, written back as 1 or 0
};

struct LineColumn {
  LineColumn(int gridColumn, QString column, LineKind kind = LineKind::Text, QString format = {},
             std::optional<text::NonNumberRule> nonNumber = std::nullopt)
      : gridColumn(gridColumn), column(std::move(column)), kind(kind), format(std::move(format)),
        nonNumber(nonNumber) {}
  int gridColumn;
  QString column;  // the database column; empty for a computed column
  LineKind kind = LineKind::Text;
  QString format;  // Number: the format it is shown in; empty: as stored
  bool stored = true;  // false: not written (a column switched off by a setting keeps what others wrote)
  bool trimmed = false;  // Text: stored without leading and trailing blanks
  bool emptyWithoutDate = false;  // Date: a line without a date (0) shows an empty cell, not the blank date
  bool emptyWithoutValue = false;  // Number: a Null (no quantity, no price) shows an empty cell, not a 0
  // What a typed text that is no number stands for, as the window's rules give (0 in most lists): the rule of the
  // grid column (grid::FlexGrid::setColNumberRule), by which the cell is checked as typed, shown, added, stored and
  // posted. Every Number column names its own: the map refuses one without (std::logic_error). A Computed column
  // the user types a figure into (an inspection's ratio) names one too.
  std::optional<text::NonNumberRule> nonNumber;
};

// Where a document's lines are stored: the table, its file, the column holding the document's number and the
// order of the lines.
struct LineTable {
  ConnectionMember file = nullptr;
  QString table;  // "出貨單明細"
  QString keyColumn = QStringLiteral("編號");
  QString orderColumn = QStringLiteral("項次");
};

// The lines a window keeps of what was deleted during an edit, for the save to act on (order links, work-order
// links); every toolbar key but save empties them. The save must unlink every deleted line, so by default the list
// has no limit; a capacity above 0 bounds it.
class DeletedLines {
 public:
  static constexpr int kUnlimited = 0;
  explicit DeletedLines(int capacity = kUnlimited) : capacity_(capacity) {}
  // False when a bounded list is full (the entry is not kept).
  bool add(const QString& entry);
  void clear() { entries_.clear(); }
  const QStringList& entries() const { return entries_; }
  int count() const { return int(entries_.size()); }
  int capacity() const { return capacity_; }

 private:
  int capacity_;
  QStringList entries_;
};

// The detail grid of a document window and its line table: row 0 holds the captions, rows 1 to n the lines and
// the last row is always one blank entry row. The map resets, loads and writes the lines, renumbers them, keeps
// the entry row, commits an open cell editor and offers the lines to the stock posting.
class LineMap {
 public:
  LineMap(grid::FlexGrid& grid, LineTable table, std::vector<LineColumn> columns);

  // The grid column whose empty text leaves a row unstored: by default the column of 品號 (else column 1).
  void setRequiredColumn(int gridColumn) { required_ = gridColumn; }
  void setStored(int gridColumn, bool stored);
  // Whether a figure the user empties stays empty (reading 0), as by default, or is written "0".
  void setKeepsEmptyFigures(bool keeps) {
    keepsEmptyFigures_ = keeps;
    applyColumnRules();
  }
  // A column a setting lets hold a number or a text: how it is shown and written from now on. A column made a
  // Number column keeps the rule it was declared with (std::logic_error when it names none).
  void setKind(int gridColumn, LineKind kind, const QString& format = {});
  // Lays the grid out (columns, captions, widths, lists) before reset() empties it; the window's own layout.
  std::function<void()> layout;
  // After a loaded line's stored values are in its row (1, 2 ...): computed cells, pictures, row heights.
  std::function<void(int row)> lineLoaded;
  // After lineLoaded, with the stored line as read (row `index` of `stored`, every column of the line table): for
  // a window that keeps what its grid does not show.
  std::function<void(int row, const db::Recordset& stored, int index)> storedLineLoaded;

  grid::FlexGrid& grid() const { return grid_; }
  const LineTable& table() const { return table_; }
  const std::vector<LineColumn>& columns() const { return columns_; }
  const LineColumn* column(const QString& databaseColumn) const;
  // A typed record's lines read and fill the grid through these, by the database column's name, so that the
  // grid's control columns stay in the map. A column the map does not hold is a fault of the caller: std::logic_error.
  QString text(int row, const QString& databaseColumn) const;
  QVariant value(int row, const QString& databaseColumn) const;
  void setText(int row, const QString& databaseColumn, const QString& text) const;
  // The value a save stores from the cell: for a loaded line whose cell still shows what was loaded, the value it
  // was loaded with (the digits a rounded figure does not show); else the cell's value, as value() reads it.
  QVariant savedValue(int row, const QString& databaseColumn) const;
  // True for a loaded line whose cell still shows what it was loaded with; false for a cell the user changed and
  // for a line added since.
  bool showsLoaded(int row, const QString& databaseColumn) const;

  // The grid laid out anew and empty: the caption row and one blank entry row.
  void reset();
  // The stored lines of a document, in line order, read from the line table's file; each row's values as the
  // column kinds say, then lineLoaded(row); the blank entry row last. Each grid row keeps, as its RowData, the
  // stored row it shows, with the texts its cells were given and the values they showed.
  void load(const QString& number);
  // Inside the run: every stored line of the number deleted, then one row for each grid row (the entry row
  // included) whose required column is not empty, in grid order. Rows without it are skipped.
  // A new document's lines, and lines added in an edit, are written from their cells. In an edit (`editing`), a
  // loaded line is written back column by column, as stored now: a cell that still shows what was loaded keeps the
  // stored value (another document's 已交量 or mark written meanwhile, the digits a rounded figure does not show),
  // and so does every column the map does not write (not mapped, or switched off by a setting); a cell the user
  // changed is written, unless another workstation changed that column of the line since it was loaded. That, or a
  // loaded line gone from the table, fails the run with db::Error(ErrRowChanged, RowChanged), having written
  // nothing. The grid rows find their stored lines by RowData, which moves with them.
  void write(SaveRun& run, const QString& number, bool editing) const;
  // Inside a delete's or an edit's save's run: throws db::rowChangedError() unless the stored lines of the number
  // are the lines last loaded, none added or removed since, each still holding what it was loaded with in the
  // columns that say what it moves and delivers (品號, 品名, 數量, 單位). What other documents write on the lines
  // meanwhile (已交量, marks, invoice numbers) is no change here. In an edit (`editing`), a loaded line still in
  // the grid is written back as write() says (a change of a cell the user left stays); only the lines deleted in
  // the edit, whose give-back was taken from what they were loaded with, are held to it.
  void checkStoredAsLoaded(SaveRun& run, const QString& number, bool editing) const;
  // Whether the stored lines of the number are the lines last loaded, none added or gone, each holding the value it
  // was loaded with in every column the map reads: read through `run` when there is one (readStoredRows). A record's
  // delete and its edit's start compare them: a document deleted elsewhere and stored again under its number with
  // other lines is another document.
  bool storedAsLoaded(SaveRun* run, const QString& number) const;
  // The lines last loaded as their stock posting reads them, in line order, for a map that holds 品號, 品名, 數量 and
  // 單位; none otherwise. Once storedAsLoaded() found them stored inside a run, they are the stored lines.
  std::optional<std::vector<StoredDocLine>> postingLines() const;
  // The map's checks of a typed cell are the grid columns' own, which the grid runs before any check the window
  // gives onValidateEdit (whenever it gives it): a date column takes a date or none (CheckTypedDateCell, which puts
  // it as dates are shown); a number column takes a number as every number cell reads it, and a text that is no
  // number by its rule; an emptied number cell stays empty for the window to show, unless the window writes it "0"
  // (setKeepsEmptyFigures). The map puts them on the grid when it is made, and again for a column a setting changes
  // (setKind).
  // The save's check of the date and number cells of every row it would store, by the same rules (a cell that
  // still shows what was loaded is not checked again): the first cell refused is answered and selected, and the
  // check gives false.
  bool checkTyped() const;
  // Line numbers 1, 2, 3 ... in the line-number column of rows 1 to n; the entry row's is empty.
  void renumber();
  // The last row is blank: a new blank row is added when the last holds anything.
  void ensureEntryRow();
  // Rows 1 to n, without the caption and the entry row.
  int lineCount() const;

  // The lines for the shortage analysis and the stock posting: the grid columns of 品號, 品名, 庫存, 數量, 單位,
  // 單價, 單號 by their database columns; a new-stock column and an order-text column can be named.
  GridColumns postingColumns(int newStockColumn = -1, int orderTextColumn = -1) const;
  GridLines lineSource(int newStockColumn = -1, int orderTextColumn = -1) const {
    return GridLines(grid_, postingColumns(newStockColumn, orderTextColumn));
  }

 private:
  bool rowIsBlank(int row) const;
  // The columns' rules and date checks put on the grid's columns.
  void applyColumnRules() const;
  void applyColumnRule(const LineColumn& c) const;
  bool keepsEmptyFigures_ = true;
  // A stored line as it was loaded: the texts its mapped cells were given and the values they showed, by column.
  struct LoadedLine {
    std::vector<QString> texts;
    std::vector<QVariant> values;
  };
  // The stored line that grid row `row` was loaded from; null for a line added since.
  const LoadedLine* loadedLine(int row, qint64* rowId) const;
  // The stored line of grid row `row` while its cell of `column` still shows what was loaded; else null.
  const LoadedLine* loadedAsShown(int row, const LineColumn& column) const;
  // The value a cell's text is stored as: a number cell's figure by its rule, never one the text overflowed to.
  QVariant cellValue(int row, const LineColumn& column) const;
  // The cell as compared with what was loaded: its text, or "1" / "0" for a flag.
  QString cellText(int row, const LineColumn& column) const;
  grid::FlexGrid& grid_;
  LineTable table_;
  std::vector<LineColumn> columns_;
  int required_ = 1;
  std::map<qint64, LoadedLine> loaded_;  // by stored row
  std::vector<qint64> loadOrder_;        // the stored rows in line order
  QString loadedNumber_;                 // the number whose lines were loaded
  ReadStamp loadedAt_;                   // the line table's file when the lines were loaded
  // Whether nothing was written to the line table's file since the lines of `number` were loaded.
  bool unchangedSinceLoad(const QString& number) const;
  // Whether the stored lines of `number` are the lines loaded, none added or gone, each holding what it was loaded
  // with in the columns `compares` takes; a line in `presenceOnly` need only be stored (readStoredRows, through `run`
  // when given).
  bool storedLikeLoaded(SaveRun* run, const QString& number, const std::function<bool(const LineColumn&)>& compares,
                        const std::set<qint64>& presenceOnly) const;
};

}  // namespace ganu::records
