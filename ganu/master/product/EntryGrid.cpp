/*
 * Holds the lines of a detail grid as cells of text, each able to remember the stored value behind
 * a rounded display. Public row numbers count the captions as row 0, so row r lives at rows_[r -
 * 1]. Loading, typing and the row commands keep an entry row at the end, which the sums and moves
 * leave out. Number reads go through value(), which decides between the stored value and the typed
 * text.
 */
#include "ganu/master/product/EntryGrid.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/grid/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace ganu::product {

QString quantityPattern() { return session().gQtyFmt; }
QString pricePattern() { return session().gPriceFmt; }

EntryGrid::EntryGrid(std::vector<EntryColumn> columns) : columns_(std::move(columns)) { reset(); }

// Row 0 is refused as well, since the captions have no cells; text() answers for them before it
// gets here.
void EntryGrid::checkRow(int row) const {
  if (row < 1 || row > lastRow()) throw std::out_of_range("entry grid row");
}

EntryCell& EntryGrid::cell(int row, int col) {
  checkRow(row);
  return rows_.at(size_t(row - 1)).at(size_t(col));
}

const EntryCell& EntryGrid::cell(int row, int col) const {
  checkRow(row);
  return rows_.at(size_t(row - 1)).at(size_t(col));
}

QString EntryGrid::text(int row, int col) const {
  if (row == 0) return col == 0 ? QString() : columns_.at(size_t(col)).header;
  return cell(row, col).text;
}

void EntryGrid::setText(int row, int col, const QString& text) { cell(row, col).text = text; }

double EntryGrid::value(int row, int col) const {
  if (unchanged(row, col)) return NzNum(cell(row, col).stored);
  return text::readNumber(cell(row, col).text);
}

bool EntryGrid::unchanged(int row, int col) const {
  const EntryCell& c = cell(row, col);
  // Only number columns are marked loaded, so a text cell never counts as unchanged and is read
  // from its text.
  return c.loaded && c.text == c.shownAs;
}

QString EntryGrid::formatOf(int col) const {
  switch (columns_.at(size_t(col)).kind) {
    case CellKind::Quantity:
      return quantityPattern();
    case CellKind::Price:
      return pricePattern();
    default:
      return {};
  }
}

void EntryGrid::setNumber(int row, int col, double value) {
  const QString format = formatOf(col);
  EntryCell& c = cell(row, col);
  // Drops the stored value and the loaded flag. Without this, a computed number that happens to
  // look like the old display would be worth the old stored value.
  c = EntryCell{};
  c.text = format.isEmpty() ? text::numberText(value) : grid::formatNumber(value, format);
}

void EntryGrid::reformat(int row, int col) {
  // Reformatting a loaded 1.5 shown as "2" would read the "2" and lose the 1.5.
  if (unchanged(row, col)) return;
  setNumber(row, col, text::readNumber(cell(row, col).text));
}

QVariant EntryGrid::storedValue(int row, int col) const {
  switch (columns_.at(size_t(col)).kind) {
    case CellKind::Quantity:
    case CellKind::Price:
      return value(row, col);
    default:
      return text(row, col);
  }
}

void EntryGrid::appendEntryRow() {
  rows_.emplace_back(columns_.size());
  // rows() already counts the new row and the captions, so the first entry row gets 2 - 1 = "1".
  rows_.back()[0].text = QString::number(rows() - 1);
}

// Rows added here have no line number until startLine or renumber gives them one.
void EntryGrid::resizeRows(int rows) {
  while (this->rows() < rows) rows_.emplace_back(columns_.size());
  while (this->rows() > std::max(rows, 2)) rows_.pop_back();
}

void EntryGrid::reset() {
  rows_.clear();
  appendEntryRow();
}

void EntryGrid::loadLine(const std::vector<QVariant>& values, const QVariant& lineNo) {
  const int row = lastRow();
  // Inserts just above the entry row: with lastRow() at 3 the line becomes row 3 and the entry row
  // moves to 4. values[0] is not used, as column 0 takes lineNo.
  rows_.insert(rows_.begin() + (row - 1), std::vector<EntryCell>(columns_.size()));
  cell(row, 0).text = NzStr(lineNo);
  for (int c = 1; c < cols() && size_t(c) < values.size(); ++c) {
    EntryCell& e = cell(row, c);
    const QString format = formatOf(c);
    e.stored = values[size_t(c)];
    e.text = format.isEmpty() ? NzStr(e.stored) : grid::formatNumber(NzNum(e.stored), format);
    e.shownAs = e.text;
    e.loaded = !format.isEmpty();
  }
  // The entry row keeps its place number below the loaded lines.
  cell(lastRow(), 0).text = QString::number(lastRow());
}

void EntryGrid::startLine(int row) {
  cell(row, 0).text = QString::number(row);
  if (row == lastRow()) appendEntryRow();
}

bool EntryGrid::rowIsBlank(int row) const {
  for (int c = 1; c < cols(); ++c)
    if (!cell(row, c).text.isEmpty()) return false;
  return true;
}

void EntryGrid::clearRow(int row) {
  for (int c = 1; c < cols(); ++c) cell(row, c) = EntryCell{};
}

void EntryGrid::renumber() {
  for (int r = 1; r <= lastRow(); ++r) cell(r, 0).text = QString::number(r);
}

bool EntryGrid::deleteRow(int row) {
  if (row < 1 || row > lastRow()) return false;
  rows_.erase(rows_.begin() + (row - 1));
  // A blank entry row stays at the end whatever was deleted, so that the moves, F8 and the totals, which leave
  // the last row out, never lose a line.
  if (rows_.empty() || !rowIsBlank(lastRow())) appendEntryRow();
  renumber();
  return true;
}

bool EntryGrid::copyAbove(int row) {
  if (row < 2 || row > lastRow()) return false;
  // Copies whole cells, stored value included, so a 1.5 shown as "2" is still worth 1.5 in the
  // copy.
  for (int c = 1; c < cols(); ++c) cell(row, c) = cell(row - 1, c);
  if (row == lastRow()) startLine(row);
  return true;
}

bool EntryGrid::insertRow(int row) {
  if (row < 1 || row > lastRow()) return false;
  rows_.insert(rows_.begin() + (row - 1), std::vector<EntryCell>(columns_.size()));
  // The entry row moved down with the rest: it stays the blank last row.
  for (int r = row; r <= lastRow(); ++r) cell(r, 0).text = QString::number(r);
  return true;
}

bool EntryGrid::moveUp(int row) {
  // Row 1 has only captions above it, and the entry row must stay last. Column 0 is left out of
  // the swap so the line numbers keep their places.
  if (row <= 1 || row >= lastRow()) return false;
  for (int c = 1; c < cols(); ++c) std::swap(cell(row, c), cell(row - 1, c));
  return true;
}

bool EntryGrid::moveDown(int row) {
  // The last line is refused too, since its neighbour below is the entry row: with lastRow() at 4,
  // rows 1 and 2 can move down.
  if (row < 1 || row >= lastRow() - 1) return false;
  for (int c = 1; c < cols(); ++c) std::swap(cell(row, c), cell(row + 1, c));
  return true;
}

double EntryGrid::sum(int col) const {
  double total = 0;
  // Stops before the entry row, so a number typed there counts only once startLine has made it a
  // line.
  for (int r = 1; r < lastRow(); ++r) total += value(r, col);
  return total;
}

double EntryGrid::sumOfProducts(int col, int times) const {
  double total = 0;
  for (int r = 1; r < lastRow(); ++r) total += value(r, col) * value(r, times);
  return total;
}

std::vector<int> EntryGrid::filledRows(const std::vector<int>& required) const {
  std::vector<int> out;
  // Unlike the sums, this includes the last row, so text typed there without startLine is still
  // returned.
  for (int r = 1; r <= lastRow(); ++r) {
    for (int c : required)
      if (!text(r, c).isEmpty()) {
        out.push_back(r);
        // One filled cell is enough; leaving the loop keeps a row from being listed twice.
        break;
      }
  }
  return out;
}

}  // namespace ganu::product
