/*
 * Turns a FlexGrid into the line editor of an export document by hooking its key, edit,
 * double-click and sort events. Keys in the grid pass through gridKey to the line commands; keys
 * in an open cell editor pass through editorKey, which leaves flags that afterEdit reads once the
 * text is in the cell. Product lookups return their picks in the session's pick buffer, and
 * fillPick copies them into rows. Row 0 holds captions and the last row is kept as a blank entry
 * row, so most loops stop one row short of the end. Commands that change amounts report it through
 * totalsChanged.
 */
#include "ganu/export/common/ExportLineGrid.h"

#include <QKeyEvent>

#include "ganu/core/Pickers.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/ProductLookup.h"
#include "ganu/core/Session.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/dialogs/frmPhrase2.h"
#include "ganu/export/common/ExportLines.h"
#include "ganu/master/picker/HandOver.h"
#include "ganu/master/picker/PickTargets.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::common {

namespace {

// Source 1 yields a single text, so its second text stays empty. For any other source the phrases
// are read from the dialog's members after exec returns, while the dialog object still exists.
ExportPhrase realPhrasePicker(QWidget* parent, int source) {
  if (source == 1) return {dialogs::askPhrase(parent), QString()};
  dialogs::frmPhrase2 picker(parent);
  picker.exec();
  return {picker.gPhrase, picker.gPhrase2};
}

// The one picker in force, created on first use. It is handed out by reference so that
// setExportPhrasePicker can replace it in place.
ExportPhrasePicker& phrasePicker() {
  static ExportPhrasePicker current = realPhrasePicker;
  return current;
}

// Qt reports the main Enter key and the keypad's as two different codes; both count here.
bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// Returns the picker that was in force, so a caller can put it back afterwards. An empty function
// restores the real dialogs, which keeps pickExportPhrase from ever calling an empty one.
ExportPhrasePicker setExportPhrasePicker(ExportPhrasePicker picker) {
  ExportPhrasePicker previous = std::move(phrasePicker());
  phrasePicker() = picker ? std::move(picker) : ExportPhrasePicker(realPhrasePicker);
  return previous;
}

ExportPhrase pickExportPhrase(QWidget* parent, int source) { return phrasePicker()(parent, source); }

void storeExportPhrase(const QString& text, int fieldIndex, int source) {
  if (source == 1) SavePhraseFromSelection(text);
  else SaveExportPhraseFromSelection(text, qint16(fieldIndex));
}

// The handlers capture this object by address and it keeps a reference to the grid, so each has to
// live as long as the other can still use it.
ExportLineGrid::ExportLineGrid(grid::FlexGrid& g, Context context, QWidget* window)
    : QObject(window), grid_(g), context_(std::move(context)), window_(window) {
  g.onKeyDown = [this](QKeyEvent* k) {
    // Combinations with Alt or Ctrl are reported as not handled, so Ctrl+Delete, for example, does
    // not delete a line.
    if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
    if (isEnterKey(k->key()) && context_.editing() && grid_.Row() >= 1) {
      // Enter on a cell that is not being edited walks on as after an edit that kept the cell's text.
      const int row = grid_.Row(), col = grid_.Col();
      // Column 10, the note, is the last one: from row 3 the cursor goes to the item cell of row
      // 4. On the grid's last row it returns to that row's own item cell.
      if (col >= kLineColumns - 1) select(row + 1 < grid_.Rows() ? row + 1 : row, kItem);
      else select(row, shownFrom(col + 1));
      return true;
    }
    return gridKey(k->key());
  };
  g.onKeyDownEdit = [this](int row, int col, QKeyEvent* k) { return editorKey(row, col, k); };
  g.onAfterEdit = [this](int row, int col) { afterEdit(row, col); };
  g.onDblClick = [this] {
    if (context_.editing() && (grid_.Col() == kCode || grid_.Col() == kName) && context_.pickerKeys()) openPicker();
  };
  // The entry row stays out of a sort and comes back last; the lines are numbered in their new order.
  g.onBeforeSort = [this](int) {
    if (grid_.Rows() > 1) grid_.setRows(grid_.Rows() - 1);
  };
  g.onAfterSort = [this](int) {
    // The entry row has to be back before the numbering, because renumber blanks the number of
    // whichever row is last.
    appendEntryRow();
    renumber();
  };
}

ExportLineGrid::~ExportLineGrid() = default;

// The registration object exists exactly while the document is being edited. Repeated calls in the
// same mode are harmless: an existing registration is kept, and resetting an empty pointer does
// nothing.
void ExportLineGrid::modeChanged() {
  if (context_.editing()) {
    if (!target_) target_ = std::make_unique<picker::PickTargetRegistration>(context_.pickKind, &grid_);
  } else {
    target_.reset();
  }
}

void ExportLineGrid::select(int row, int col) {
  grid_.setRow(row);
  grid_.setCol(col);
}

// With kName2 hidden, a request for column 5 gives column 6, the quantity. When nothing from `col`
// on is shown, `col` itself comes back.
int ExportLineGrid::shownFrom(int col) const {
  for (int c = col; c < grid_.Cols(); ++c)
    if (!grid_.ColHidden(c)) return c;
  return col;
}

void ExportLineGrid::appendEntryRow() {
  grid_.setRows(grid_.Rows() + 1);
  grid_.setRowHeight(grid_.Rows() - 1, context_.rowHeight());
}

// Any text in the last row makes it count as a line, even a lone number in column 0. A grid with
// no row below the captions gets its entry row at once.
void ExportLineGrid::ensureEntryRow() {
  const int last = grid_.Rows() - 1;
  if (last < 1) {
    appendEntryRow();
    return;
  }
  for (int c = 0; c < grid_.Cols(); ++c)
    if (!grid_.TextMatrix(last, c).isEmpty()) {
      appendEntryRow();
      return;
    }
}

// With four rows, column 0 becomes 1, 2 and blank: the entry row carries no number until it turns
// into a line.
void ExportLineGrid::renumber() {
  for (int r = 1; r < grid_.Rows(); ++r)
    grid_.setTextMatrix(r, kLineNo, r == grid_.Rows() - 1 ? QString() : QString::number(r));
}

void ExportLineGrid::recompute(int row) {
  const Session& s = session();
  grid_.setTextMatrix(row, kQuantity, grid::formatNumber(grid_.ValueMatrix(row, kQuantity), s.gQtyFmt));
  grid_.setTextMatrix(row, kPrice, grid::formatNumber(grid_.ValueMatrix(row, kPrice), s.gPriceFmt));
  grid_.setTextMatrix(row, kAmount,
                      grid::formatNumber(grid_.ValueMatrix(row, kPrice) * grid_.ValueMatrix(row, kQuantity), s.gPriceFmt));
}

// Stops at the first refused cell, so cells before it may already have been rewritten. The entry
// row is not checked.
bool ExportLineGrid::acceptLineNumbers() {
  for (int row = 1; row < grid_.Rows() - 1; ++row)
    for (int col : {kQuantity, kPrice, kAmount}) {
      QString checked = grid_.TextMatrix(row, col);
      if (!grid_.acceptTypedInColumn(col, checked)) {
        select(row, col);
        return false;
      }
      // A cell the plain reader reads as the check does keeps its text as shown ("1,200.00").
      if (text::readNumber(grid_.TextMatrix(row, col)) != text::readNumber(checked)) grid_.setTextMatrix(row, col, checked);
    }
  return true;
}

// Runs after the cell holds its new text. An edit in the entry row first turns it into a numbered
// line and appends a new entry row; only then does the cursor move or a lookup start, since both
// rely on a row being there below.
void ExportLineGrid::afterEdit(int row, int col) {
  if (row < 1) return;
  // This also applies when the document keeps its own amounts: a hand-typed amount lasts only
  // until the quantity or price of its row is edited.
  if (col == kQuantity || col == kPrice) recompute(row);
  if (context_.ownAmounts && col == kAmount)
    grid_.setTextMatrix(row, col, grid::formatNumber(grid_.ValueMatrix(row, col), session().gPriceFmt));
  // The cells the cursor stays on after their edit.
  const bool cursorStays = col == kCode || col == kName2 || (context_.ownAmounts && (col == kUnit || col == kAmount));
  if (grid_.TextMatrix(row, kType).isEmpty()) grid_.setTextMatrix(row, kType, QStringLiteral("H"));
  if (row == grid_.Rows() - 1) {
    grid_.setTextMatrix(row, kLineNo, QString::number(row));
    appendEntryRow();
  }
  if (lookupPending_) {
    lookupPending_ = false;
    // The cursor moves on before the lookup, so it rests on the next description cell when the
    // lookup succeeds without a pick. A failed lookup restores the line as it was before typing
    // and returns the cursor to the edited cell.
    select(row, shownFrom(col == kCode ? kName : kName2));
    if (!lookupProduct(row, col, grid_.TextMatrix(row, col))) {
      beforeLookup_.putBack(grid_);
      select(row, col);
    }
  } else if (col == kNote) {
    select(row + 1 < grid_.Rows() ? row + 1 : row, kItem);
  } else if (!cursorStays && !endedByNavKey_) {
    select(row, shownFrom(col + 1));
  }
  // Cleared after each edit, so that a later edit ended without a key, such as by a mouse click,
  // is not taken for one ended by an arrow key.
  endedByNavKey_ = false;
  if (context_.totalsChanged) context_.totalsChanged();
}

// Runs while the cell is still open, before its text is stored. For Enter it only takes a snapshot
// of the line and marks the lookup; returning false lets the edit finish, and afterEdit then does
// the work.
bool ExportLineGrid::editorKey(int row, int col, QKeyEvent* k) {
  // Qt numbers Home, End, the four arrows, PageUp and PageDown consecutively, so this range covers
  // them all. After such a key afterEdit does not move the cursor to the next column.
  endedByNavKey_ = k->key() >= Qt::Key_Home && k->key() <= Qt::Key_PageDown;
  // Set by each key, so that an Enter whose text was refused leaves no lookup for the next cell's edit.
  lookupPending_ = isEnterKey(k->key()) && (col == kCode || col == kName);
  if (lookupPending_) {
    beforeLookup_ = documents::LineBeforeTyping(grid_, row);
    return false;
  }
  if ((k->key() == Qt::Key_F5 || k->key() == Qt::Key_F6) && (col == kCode || col == kName || col == kName2)) {
    if (k->key() == Qt::Key_F5) {
      const ExportPhrase phrase = pickExportPhrase(window_, context_.phraseSource());
      if (!phrase.first.isEmpty()) grid_.setEditText(grid_.EditText() + phrase.first);
    } else {
      storeExportPhrase(grid_.EditText(), col + 1, context_.phraseSource());
    }
    return true;
  }
  return false;
}

// Quantity and amount start at 0; typing the quantity later makes recompute fill in the amount.
// The note cell is left as it is.
void ExportLineGrid::fillPick(int row, int pick) {
  const Session& s = session();
  const PickBuffer& b = s.gPickBuf;
  grid_.setTextMatrix(row, kLineNo, QString::number(row));
  grid_.setTextMatrix(row, kItem, QString());
  grid_.setTextMatrix(row, kType, QStringLiteral("A"));
  grid_.setTextMatrix(row, kCode, b.at(pick, 0));
  grid_.setTextMatrix(row, kName, b.at(pick, 1));
  grid_.setTextMatrix(row, kName2, b.at(pick, 6));
  grid_.setTextMatrix(row, kQuantity, grid::formatNumber(0, s.gQtyFmt));
  grid_.setTextMatrix(row, kUnit, b.at(pick, 3));
  grid_.setTextMatrix(row, kPrice, grid::formatNumber(text::readNumber(b.at(pick, 4)), s.gPriceFmt));
  grid_.setTextMatrix(row, kAmount, grid::formatNumber(0, s.gPriceFmt));
}

bool ExportLineGrid::lookupProduct(int row, int col, const QString& typed) {
  Session& s = session();
  // Cleared first, so picks left in the session by an earlier lookup cannot be entered again when
  // this one yields none.
  s.gPickCnt = 0;
  if (typed.isEmpty()) return true;
  if (std::shared_ptr<ProductPicker> picker = pickers().productPicker) picker->setCaller(context_.pickKind, context_.partner());
  s.gPickRowHeight = context_.rowHeight();
  if (LookupProductForEntry(col == kCode ? 1 : 2, typed) == EntryLookup::Failed) return false;
  if (s.gPickCnt <= 0) return true;
  int r = row;
  for (int k = 0; k < s.gPickCnt; ++k) {
    if (r >= grid_.Rows() - 1) appendEntryRow();
    fillPick(r, k);
    // Each pick goes below the specification lines of the one before. If a pick in row 3 brings
    // two such lines, they take rows 4 and 5 and the next pick goes to 3 + 2 + 1 = 6.
    r += expandSpecLines(grid_.TextMatrix(r, kCode), r) + 1;
  }
  ensureEntryRow();
  select(row, shownFrom(kName));
  if (context_.totalsChanged) context_.totalsChanged();
  return true;
}

// Rows above `row` keep their numbers, so numbering resumes at `row` and ends before the entry
// row. When no lines are inserted, neither numbers nor heights are touched.
int ExportLineGrid::expandSpecLines(const QString& code, int row) {
  const int n = picker::InsertDetailLines(grid_, code, row, true);
  for (int r = row + 1; r <= row + n; ++r) grid_.setRowHeight(r, context_.rowHeight());
  if (n > 0) {
    for (int r = row; r < grid_.Rows() - 1; ++r) grid_.setTextMatrix(r, kLineNo, QString::number(r));
    grid_.setRowHeight(grid_.Rows() - 1, context_.rowHeight());
  }
  return n;
}

// Outside editing the five keys are still reported as handled, though they do nothing; false is
// returned for other keys only.
bool ExportLineGrid::gridKey(int key) {
  const bool known = key == Qt::Key_Delete || key == Qt::Key_F3 || key == Qt::Key_F7 || key == Qt::Key_F8 ||
                     key == Qt::Key_F9;
  if (!known) return false;
  if (!context_.editing()) return true;
  switch (key) {
    case Qt::Key_Delete:
      deleteLine();
      break;
    case Qt::Key_F3: {
      const int col = grid_.Col();
      const bool pickColumn =
          context_.pickerKeyOnOutline ? (col == kItem || col == kType) : (col == kCode || col == kName);
      if (pickColumn && context_.pickerKeys()) openPicker();
      break;
    }
    case Qt::Key_F7:
      copyLineAbove();
      break;
    case Qt::Key_F8:
      insertLine();
      break;
    case Qt::Key_F9:
      salesTaxLine();
      break;
  }
  return true;
}

void ExportLineGrid::deleteLine() {
  const int row = grid_.Row();
  if (row < 1 || row >= grid_.Rows() - 1) return;
  for (int r = row; r < grid_.Rows() - 1; ++r)
    for (int c = 0; c < grid_.Cols(); ++c) grid_.setTextMatrix(r, c, grid_.TextMatrix(r + 1, c));
  grid_.setRows(grid_.Rows() - 1);
  renumber();
  if (context_.totalsChanged) context_.totalsChanged();
}

// Row 1 is refused because only the captions stand above it. The note is not copied, and a copy
// into the entry row makes it a line with a new entry row below.
void ExportLineGrid::copyLineAbove() {
  const int row = grid_.Row();
  if (row < 2) return;
  for (int c = kItem; c <= kAmount; ++c) grid_.setTextMatrix(row, c, grid_.TextMatrix(row - 1, c));
  if (row == grid_.Rows() - 1) {
    grid_.setTextMatrix(row, kLineNo, QString::number(row));
    appendEntryRow();
  }
  if (context_.totalsChanged) context_.totalsChanged();
}

void ExportLineGrid::insertLine() {
  const int row = grid_.Row();
  if (row < 1) return;
  grid_.setRows(grid_.Rows() + 1);
  // Copies from the bottom up; going downward would overwrite each row before it had been moved
  // and repeat one line to the end. Column 0 is skipped because renumber rewrites it.
  for (int r = grid_.Rows() - 1; r > row; --r)
    for (int c = 1; c < grid_.Cols(); ++c) grid_.setTextMatrix(r, c, grid_.TextMatrix(r - 1, c));
  for (int c = 1; c < grid_.Cols(); ++c) grid_.setTextMatrix(row, c, QString());
  grid_.setRowHeight(grid_.Rows() - 1, context_.rowHeight());
  renumber();
}

// The current row itself becomes the tax line; no row is inserted. With quantity 1, a price of 500
// typed in the selected cell gives an amount of 500 through afterEdit.
void ExportLineGrid::salesTaxLine() {
  const Session& s = session();
  const int row = std::max(1, grid_.Row());
  grid_.setTextMatrix(row, kLineNo, QString::number(row));
  grid_.setTextMatrix(row, kType, QStringLiteral("A"));
  grid_.setTextMatrix(row, kCode, QStringLiteral("SalesTax"));
  grid_.setTextMatrix(row, kName, QStringLiteral("營業稅"));
  grid_.setTextMatrix(row, kName2, QStringLiteral("Sales Tax"));
  grid_.setTextMatrix(row, kQuantity, grid::formatNumber(1, s.gQtyFmt));
  grid_.setTextMatrix(row, kUnit, QStringLiteral("-"));
  grid_.setTextMatrix(row, kPrice, grid::formatNumber(0, s.gPriceFmt));
  grid_.setTextMatrix(row, kAmount, grid::formatNumber(0, s.gPriceFmt));
  if (row == grid_.Rows() - 1) appendEntryRow();
  select(row, kPrice);
  // The line's amount is 0 now: the total shows what the lines hold.
  if (context_.totalsChanged) context_.totalsChanged();
}

// The caller kind and partner are set before the picker is shown. Without a registered product
// picker the call does nothing.
void ExportLineGrid::openPicker() {
  std::shared_ptr<ProductPicker> picker = pickers().productPicker;
  if (!picker) return;
  session().gPickRowHeight = context_.rowHeight();
  picker->setCaller(context_.pickKind, context_.partner());
  picker->showFiltered({});
}

void ExportLineGrid::focusFirstRow() {
  grid_.setFocus();
  if (grid_.Rows() > 1) select(1, kItem);
}

void ExportLineGrid::focusEntryRow() {
  grid_.setFocus();
  select(grid_.Rows() - 1, kItem);
}

}  // namespace ganu::exporting::common
