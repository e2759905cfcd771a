/*
 * Runs the line grid of a trade document: it turns keys, mouse actions and finished cell edits
 * into product lookups, recomputed figures and cursor moves. The constructor hangs its methods on
 * the grid's hooks, so nearly all control comes in from there. The grid's cells are the working
 * data, and figures are read back from them for each calculation. The last row is a blank entry
 * line, and the paths that fill it add a new one below. A lookup started with Enter in the editor
 * spans two hooks: editorKey keeps the text and the old line, then afterEdit runs the lookup.
 * Products found travel through the session's pick buffer.
 */
#include "ganu/documents/DocumentLines.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>

#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/ProductLookup.h"
#include "ganu/core/Session.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/master/picker/PickTargets.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::documents {

namespace {

// The columns passed must all exist in the document's layout, as none is tested for -1. A line
// "A1", "Bolt", "5", "2", "pc" on row 3 gives those five texts and then "3", six pieces in all.
QString entryOf(const grid::FlexGrid& g, std::initializer_list<int> cols, int row) {
  QString entry;
  for (int col : cols) entry += g.TextMatrix(row, col) + QLatin1Char('\n');
  return entry + QString::number(row) + QLatin1Char('\n');
}

// Enter and Tab are not among these keys, so an edit ended with either lets the after-edit step
// move the cursor.
bool isMoveKey(int key) {
  return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_Home ||
         key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down;
}

}  // namespace

// The row count is kept with the cells because afterEdit may add an entry row before the lookup
// has failed.
LineBeforeTyping::LineBeforeTyping(const grid::FlexGrid& g, int row) : row_(row), rows_(g.Rows()) {
  for (int col = 0; col < g.Cols(); ++col) cells_ << g.TextMatrix(row, col);
}

// A default-made object has row -1 and puts nothing back. Example: a code typed in row 3 of a grid
// of 4 rows makes it 5 rows; putting the line back cuts it to 4 and then restores the cells of row
// 3.
void LineBeforeTyping::putBack(grid::FlexGrid& g) const {
  if (row_ < 0 || row_ >= g.Rows()) return;
  // The entry row that the typing added goes again.
  if (g.Rows() > rows_) g.setRows(rows_);
  for (int col = 0; col < int(cells_.size()) && col < g.Cols(); ++col) g.setTextMatrix(row_, col, cells_[col]);
}

QString workOrderEntry(const grid::FlexGrid& g, const LineColumns& c, int row) {
  return entryOf(g, {c.code, c.name, c.stock, c.quantity, c.unit}, row);
}

QString orderEntry(const grid::FlexGrid& g, const LineColumns& c, int row) {
  return entryOf(g, {c.code, c.name, c.stock, c.quantity, c.unit, c.price, c.link}, row);
}

// The context's mode callback must be set, since editing() calls it untested; the other callbacks
// are tested before use and may stay empty. The hooks capture this object, so it must clear them
// when it goes.
DocumentLines::DocumentLines(records::LineMap& lines, LineColumns columns, LineContext context, QWidget* window)
    : QObject(window), lines_(lines), c_(columns), context_(std::move(context)), window_(window), grid_(&lines.grid()) {
  grid::FlexGrid& g = grid();
  // A document line's emptied figure is written "0", as every figure the line takes is written.
  lines_.setKeepsEmptyFigures(false);
  g.onKeyDown = [this](QKeyEvent* key) { return gridKey(key->key()); };
  g.onKeyDownEdit = [this](int row, int col, QKeyEvent* key) { return editorKey(row, col, key->key()); };
  g.onAfterEdit = [this](int row, int col) { afterEdit(row, col); };
  g.onEnterCell = [this](int row, int col) { enterCell(row, col); };
  g.onDblClick = [this] {
    if (editing() && rules.pickerKeys && (grid().Col() == c_.code || grid().Col() == c_.name)) openPicker();
  };
  // The blank entry line is taken out so that the sort cannot place it among the real lines; the
  // after-sort hook adds a new one at the end.
  g.onBeforeSort = [this](int) {
    if (grid().Rows() > 2) grid().RemoveItem(grid().Rows() - 1);
  };
  // The line numbers moved with their rows in the sort, so they are written anew once the entry
  // row is back.
  g.onAfterSort = [this](int) {
    appendEntryRow();
    lines_.renumber();
  };
  menu_ = new QMenu(QStringLiteral("圖檢"), window);
  menu_->setObjectName(QStringLiteral("nQpopmenu"));
  QAction* paint = menu_->addAction(QStringLiteral("繪製簡圖 (&P)"));
  paint->setObjectName(QStringLiteral("nPaint"));
  QAction* view = menu_->addAction(QStringLiteral("圖形檢視 (&V)"));
  view->setObjectName(QStringLiteral("nViewPic"));
  // The menu's commands run when the menu is gone, outside the grid's hook that popped it up.
  const auto run = [this](void (DocumentLines::*command)()) {
    return [this, command] {
      if (context_.door)
        context_.door([&] { (this->*command)(); });
      else
        (this->*command)();
    };
  };
  connect(paint, &QAction::triggered, this, run(&DocumentLines::paintSketch));
  connect(view, &QAction::triggered, this, run(&DocumentLines::viewPicture));
  g.onMouseDown = [this](Qt::MouseButton button) {
    if (button == Qt::RightButton) menu_->popup(QCursor::pos());
  };
  // With the picture viewer already open, a click on another line makes the viewer follow to that
  // line's product.
  g.onClick = [this] {
    if (documentDialogs().pictureViewerOpen && documentDialogs().pictureViewerOpen()) viewPicture();
  };
}

DocumentLines::~DocumentLines() {
  // The grid may outlive this (a window's children go one after the other): an editor that closes as the grid goes
  // must not call back into lines that are gone.
  if (grid_) grid_->clearHooks();
}

// A change between adding and editing keeps the registration that is there; only browsing drops
// it.
void DocumentLines::modeChanged() {
  if (editing()) {
    if (!target_) target_ = std::make_unique<picker::PickTargetRegistration>(context_.pickKind, &grid());
  } else {
    target_.reset();
  }
}

// The format is read from the session at each call, so a changed format applies from the next
// figure written; cells already filled keep their text.
QString DocumentLines::qty(double v) const { return grid::formatNumber(v, session().gQtyFmt); }
QString DocumentLines::price(double v) const { return grid::formatNumber(v, session().gPriceFmt); }

// The height is set by hand because a row added by setRows starts with the grid's default height.
void DocumentLines::appendEntryRow() {
  grid::FlexGrid& g = grid();
  g.setRows(g.Rows() + 1);
  g.setRowHeight(g.Rows() - 1, rules.rowHeight);
}

// --- Grid keys ---------------------------------------------------------------------------------------------------

bool DocumentLines::gridKey(int key) {
  if (!editing()) return false;
  const int col = grid().Col();
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: enterWithoutEdit(); return true;
    case Qt::Key_Delete: deleteLine(); return true;
    case Qt::Key_F3:
      if ((col == c_.code || col == c_.name) && rules.pickerKeys) openPicker();
      return true;
    case Qt::Key_F7: copyLineAbove(); return true;
    case Qt::Key_F8: insertLine(); return true;
    case Qt::Key_F9:
      if (rules.salesTaxKey) salesTaxLine();
      return true;
    case Qt::Key_F10:
      if (col == c_.price) listPriceDiscount();
      return true;
    default: return false;
  }
}

void DocumentLines::deleteLine() {
  if (!editing()) return;
  grid::FlexGrid& g = grid();
  // Only a document made from another one asks first; an empty link, or no link callback, deletes
  // without a question.
  const QString link = context_.sourceLink ? context_.sourceLink() : QString();
  if (!link.isEmpty() &&
      platform::prompter().message(QStringLiteral("本單據為") + link + QStringLiteral("關聯之單據，確定刪除本明細？"),
                                   QStringLiteral("明細刪除"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  const int row = g.Row();
  if (row < 1 || row >= g.Rows() - 1) return;  // the blank entry line
  // The unlink lists and the window's callback need the line's cells and its row number, so they
  // come before RemoveItem. A document still being added queues nothing.
  if (context_.mode() == records::RecordMode::Editing) {
    if (rules.unlinkWorkOrders) workOrderLines.add(workOrderEntry(g, c_, row));
    if (rules.unlinkOrders) orderLines.add(orderEntry(g, c_, row));
    if (context_.lineRemoving) context_.lineRemoving(row);
  }
  g.RemoveItem(row);
  // The rows below have moved up by one, so their numbers no longer match their rows.
  lines_.renumber();
  if (context_.totalsChanged) context_.totalsChanged();
}

// Row 1 has no line above it, so the copy starts at row 2. Quantity and amount are not copied but
// set to 0, for the user to type the new quantity.
void DocumentLines::copyLineAbove() {
  grid::FlexGrid& g = grid();
  const int r = g.Row();
  if (!editing() || r < 2) return;
  for (int col : {c_.code, c_.name, c_.stock, c_.unit, c_.price, c_.newStock})
    if (col >= 0) g.setTextMatrix(r, col, g.TextMatrix(r - 1, col));
  // Unlike the common columns, these are not tested for -1, so the list must name real columns
  // only.
  for (int col : c_.copied) g.setTextMatrix(r, col, g.TextMatrix(r - 1, col));
  g.setTextMatrix(r, c_.quantity, qty(0));
  for (int col : c_.zeroed) g.setTextMatrix(r, col, qty(0));
  if (c_.amount >= 0) g.setTextMatrix(r, c_.amount, price(0));
  // A copy into the entry line turns it into a real line, which needs its number and a new entry
  // line below.
  if (r == g.Rows() - 1) {
    g.setTextMatrix(r, c_.lineNo, QString::number(r));
    appendEntryRow();
  }
}

// Opens an empty line at the current row by moving that row and those below it down by one. With 5
// rows and row 2 current, the grid grows to 6, row 3 goes to 4 and row 2 to 3, row 2 is emptied,
// and the new row 5 is the entry line.
void DocumentLines::insertLine() {
  grid::FlexGrid& g = grid();
  const int r = g.Row();
  if (!editing() || r < 1) return;
  g.setRows(g.Rows() + 1);  // keeps the grid's default height
  const int last = g.Rows() - 1;
  // The walk goes from the bottom up so that each row is copied before it is overwritten. The old
  // entry line is blank and need not be copied, as the added row takes its place.
  for (int row = last - 1; row >= r + 1; --row) {
    for (int col = 1; col < g.Cols(); ++col) g.setTextMatrix(row, col, g.TextMatrix(row - 1, col));
    g.setRowData(row, g.RowData(row - 1));  // the stored line it shows goes with it
    g.setTextMatrix(row, c_.lineNo, QString::number(row));
  }
  for (int col = 1; col < g.Cols(); ++col) g.setTextMatrix(r, col, QString());
  // The stored line's data has moved down with its row; left here too, it would tie two rows to
  // the same stored line.
  g.setRowData(r, QVariant());
  g.setTextMatrix(r, c_.lineNo, QString::number(r));
  g.setTextMatrix(last, c_.lineNo, QString());
}

// The tax line has quantity 1 and price 0 and leaves the cursor on the price: a tax typed there
// gets its amount from the price rule with a quantity of 1. Its code is not empty, so amountSum
// counts it.
void DocumentLines::salesTaxLine() {
  grid::FlexGrid& g = grid();
  const int r = g.Row();
  if (!editing() || r < 1) return;
  const bool wasEntry = r == g.Rows() - 1;
  g.setTextMatrix(r, c_.lineNo, QString::number(r));
  const QString texts[] = {QStringLiteral("SalesTax"), QStringLiteral("營業稅"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("-"), QStringLiteral("0"), QStringLiteral("0"),
                           QStringLiteral("0")};
  // Each column takes the text at the same place in the list above, so both lists must keep the
  // same order and length. Columns set to -1 are passed over.
  const int cols[] = {c_.code, c_.name, c_.stock, c_.quantity, c_.unit, c_.price, c_.amount, c_.newStock};
  for (int i = 0; i < 8; ++i)
    if (cols[i] >= 0) g.setTextMatrix(r, cols[i], texts[i]);
  selectShown(r, c_.price);
  if (wasEntry) appendEntryRow();
}

void DocumentLines::openPicker() {
  if (!editing()) return;
  const std::shared_ptr<ProductPicker> picker = pickers().productPicker;
  session().gPickRowHeight = rules.rowHeight;
  if (!picker) return;
  // The picker gets this window's kind before it is shown, the same kind under which modeChanged
  // registers the grid for the picks.
  picker->setCaller(context_.pickKind, context_.partner ? context_.partner() : QString());
  picker->showFiltered({});
}

void DocumentLines::listPriceDiscount() {
  grid::FlexGrid& g = grid();
  const int r = g.Row();
  if (!editing() || r < 1 || !documentDialogs().listPriceDiscount) return;
  const std::optional<DiscountResult> result =
      documentDialogs().listPriceDiscount(window_, text::readNumber(g.TextMatrix(r, c_.price)));
  // A dialog left without a result, or a resulting price of 0, leaves the line as it was.
  if (!result || result->price == 0) return;
  g.setTextMatrix(r, c_.price, price(result->price));
  // The amount is figured from the price cell, so the new price has to be written first.
  g.setTextMatrix(r, c_.amount, records::lineAmount(g.ValueMatrix(r, c_.quantity), g.ValueMatrix(r, c_.price),
                                                    session().gPriceFmt));
  if (context_.totalsChanged) context_.totalsChanged();
  // The setting counts as "1" when it is absent, so the discount note replaces the line's note
  // unless another value is stored.
  if (platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DPsAm2"), QStringLiteral("1")) ==
      QStringLiteral("1"))
    g.setTextMatrix(r, c_.note, records::discountNote(result->rate));
}

// --- The cell editor ---------------------------------------------------------------------------------------------

bool DocumentLines::editorKey(int row, int col, int key) {
  keepColumn_ = isMoveKey(key);
  grid::FlexGrid& g = grid();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (col == c_.code || col == c_.name)) {
    // These three values are handed to afterEdit. The old line has to be taken now, while the grid
    // still holds the cell's former text.
    lookupPending_ = true;
    pendingLookup_ = g.EditText();
    beforeLookup_ = LineBeforeTyping(g, row);
    return false;  // the grid stores the text and ends the edit; the lookup follows its after-edit step
  }
  if (col == c_.other || (col == c_.note && c_.notePhrases)) {
    if (key == Qt::Key_F5) {
      // Without a phrase dialog F5 still counts as handled and the text stays as it is.
      if (!documentDialogs().pickPhrase) return true;
      const QString phrase = documentDialogs().pickPhrase(window_);
      if (!phrase.isEmpty()) g.setEditText(g.EditText() + phrase);
      return true;
    }
    if (key == Qt::Key_F6) {
      SavePhraseFromSelection(g.TextMatrix(row, col));
      return true;
    }
  }
  return false;
}

// The outcome decides what follows: a failure returns false, a text without a product opens the
// picker, and an answer fills the picked products in. An answer with a count of 0 fills nothing
// and still returns true.
bool DocumentLines::lookupProduct(int row, int col, const QString& text) {
  Session& s = session();
  // The count is shared by the whole session; without the reset, picks of an earlier lookup could
  // be filled in again.
  s.gPickCnt = 0;
  selectShown(row, col + 1);
  // The picker that a lookup of several products opens is addressed to this window first.
  if (const std::shared_ptr<ProductPicker> picker = pickers().productPicker) {
    s.gPickRowHeight = rules.rowHeight;
    picker->setCaller(context_.pickKind, context_.partner ? context_.partner() : QString());
  }
  switch (LookupProductForEntry(col == c_.code ? 1 : 2, text)) {
    case EntryLookup::Failed: grid().select(row, col); return false;  // said; back to the cell, to be typed again
    case EntryLookup::NoProduct: openPicker(); return true;
    case EntryLookup::Answered: break;
  }
  // Several products go into consecutive rows. From entry row 3, the first fills row 3 and adds
  // row 4, the second fills row 4 and adds row 5, so the next row is there when it is needed.
  for (int i = 0; i < s.gPickCnt; ++i) fillProduct(row + i, i);
  if (s.gPickCnt > 0) selectShown(row, rules.columnAfterPick >= 0 ? rules.columnAfterPick : c_.quantity);
  return true;
}

void DocumentLines::focusEntryRow() {
  grid::FlexGrid& g = grid();
  g.setFocus();
  if (g.Rows() > g.FixedRows()) g.select(g.Rows() - 1, c_.code);
}

void DocumentLines::focusFirstRow() {
  grid::FlexGrid& g = grid();
  g.setFocus();
  if (g.Rows() > g.FixedRows()) g.select(g.FixedRows(), c_.code);
}

void DocumentLines::enterWithoutEdit() {
  grid::FlexGrid& g = grid();
  const int row = g.Row(), col = g.Col();
  if (row < g.FixedRows() || col < g.FixedCols()) return;
  // A cursor key in an earlier editor may have left this set, and moveRight would then stay on the
  // cell.
  keepColumn_ = false;
  // A line without its product yet looks up what its code or name cell holds; an empty entry line so opens the
  // picker. A line that has its product keeps it: Enter only walks on.
  const bool hasProduct = !g.TextMatrix(row, c_.code).isEmpty() && !g.TextMatrix(row, c_.name).isEmpty();
  if ((col == c_.code || col == c_.name) && !hasProduct) {
    lookupProduct(row, col, g.TextMatrix(row, col));
  } else {
    walkOn(row, col);
  }
}

// The pick buffer holds one block of 100 places for each part of a product. Pick 2 has its code at
// 2, name at 102, stock at 202, unit at 302, selling price at 402 and cost at 502.
void DocumentLines::fillProduct(int row, int pick) {
  grid::FlexGrid& g = grid();
  Session& s = session();
  PickBuffer& b = s.gPickBuf;
  if (row >= g.Rows()) return;
  const QString code = b[pick];
  const double stock = text::readNumber(b[pick + 200]);
  double unitPrice = text::readNumber(b[pick + (rules.pickCost ? 500 : 400)]);
  if (rules.historyPrice) {
    // A last price of 0 counts as none, and the price from the pick buffer stays.
    const double last = GetLastUnitPrice(code, context_.documentTable, context_.partner ? context_.partner() : QString());
    if (last != 0) unitPrice = last;
  }
  g.setTextMatrix(row, c_.lineNo, QString::number(row));
  g.setTextMatrix(row, c_.code, code);
  g.setTextMatrix(row, c_.name, b[pick + 100]);
  if (c_.stock >= 0) g.setTextMatrix(row, c_.stock, qty(stock));
  g.setTextMatrix(row, c_.quantity, qty(0));
  g.setTextMatrix(row, c_.unit, b[pick + 300]);
  if (c_.price >= 0) g.setTextMatrix(row, c_.price, price(unitPrice));
  if (c_.amount >= 0) g.setTextMatrix(row, c_.amount, price(0));
  if (c_.newStock >= 0) g.setTextMatrix(row, c_.newStock, qty(stock));
  // The window's callback runs after the common cells are written, so it can read them or replace
  // them.
  if (context_.productFilled) context_.productFilled(row);
  if (row == g.Rows() - 1) appendEntryRow();
}

// With stock 10 and quantity 3 the result is 13 when the document brings goods in, and 7 when it
// does not.
QString DocumentLines::newStock(int row) const {
  const grid::FlexGrid& g = grid();
  const double quantity = g.ValueMatrix(row, c_.quantity);
  return qty(g.ValueMatrix(row, c_.stock) + (rules.stockComesIn ? quantity : -quantity));
}

// Documents without a price, amount or stock column skip the part that needs it. With gTNewStock
// at 1 the new stock cell keeps its text.
void DocumentLines::recomputeLine(int row) {
  grid::FlexGrid& g = grid();
  if (c_.amount >= 0 && c_.price >= 0)
    g.setTextMatrix(row, c_.amount,
                    records::lineAmount(g.ValueMatrix(row, c_.quantity), g.ValueMatrix(row, c_.price), session().gPriceFmt));
  if (session().gTNewStock != 1 && c_.stock >= 0 && c_.newStock >= 0)
    g.setTextMatrix(row, c_.newStock, newStock(row));
}

// The row after the loaded one must already exist, as its height is set too.
void DocumentLines::lineLoaded(int row) {
  grid::FlexGrid& g = grid();
  if (c_.stock >= 0 && c_.newStock >= 0)
    g.setTextMatrix(row, c_.newStock, newStock(row));
  g.setRowHeight(row, rules.rowHeight);
  g.setRowHeight(row + 1, rules.rowHeight);
  if (!rules.showPictures) return;
  const QString path = GetProductPicturePath(g.TextMatrix(row, c_.code));
  if (!path.isEmpty()) g.setCellPicture(row, c_.name, QPixmap(path));
}

void DocumentLines::advanceFrom(int row, int col) { moveRight(row, col); }

void DocumentLines::moveRight(int row, int col) {
  // Hidden columns (a link record, a stored mark, a column a setting switches off) are never a place to type in.
  const int next = grid().NextVisibleCol(col);
  if (!keepColumn_ && next >= 0) grid().select(row, next);
}

void DocumentLines::selectShown(int row, int col) {
  grid::FlexGrid& g = grid();
  // A column hidden by a setting or a right (the money without the stock-price right) hands on to the next shown.
  const int next = g.ColVisible(col) ? col : g.NextVisibleCol(col);
  // With no shown column further right, the hidden one is selected after all, so the row still
  // becomes current.
  g.select(row, next >= 0 ? next : col);
}

void DocumentLines::walkOn(int row, int col) {
  grid::FlexGrid& g = grid();
  // The last column the user sees ends the line: the next line's code follows (the entry row stays where it is).
  if (col >= g.LastVisibleCol()) g.select(row == g.Rows() - 1 ? row : row + 1, c_.code);
  else moveRight(row, col);
}

void DocumentLines::afterEdit(int row, int col) {
  grid::FlexGrid& g = grid();
  // The flag is taken and cleared at once, whichever branch runs. Left set, a later code edit
  // ended without Enter would look up the old text.
  const bool lookup = std::exchange(lookupPending_, false);
  if (context_.ownAfterEdit && context_.ownAfterEdit(row, col)) {
    // the window's own rule
  } else if (col == c_.code || col == c_.name) {
    // A code typed into the entry line makes it a real line at once. The new row below also keeps
    // fillProduct from adding a second one, since this row is no longer the last.
    if (col == c_.code && row == g.Rows() - 1) {
      g.setTextMatrix(row, c_.lineNo, QString::number(row));
      appendEntryRow();
    }
    if (lookup) {
      // The failed lookup has already put the cursor back on the cell; this restores the cells and
      // drops a row added just above.
      if (!lookupProduct(row, col, pendingLookup_)) beforeLookup_.putBack(g);
    } else if (col == c_.name) {
      moveRight(row, col);
    }
  } else if (col == c_.stock) {
    g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
    if (session().gTNewStock != 1 && c_.newStock >= 0)
      g.setTextMatrix(row, c_.newStock, newStock(row));
  } else if (col == c_.quantity) {
    // The quantity is written back formatted before the line is recomputed, so the amount comes
    // from the figure the user sees.
    g.setTextMatrix(row, col, qty(g.ValueMatrix(row, col)));
    recomputeLine(row);
    moveRight(row, col);
  } else if (col == c_.unit) {
    // The list is the one enterCell made for this cell; empty means that the unit came from the
    // common list or was typed, and carries no price.
    if (!unitList_.isEmpty()) {
      // A unit of the product's list brings its price; the cursor stays so that the user sees it, and the next
      // Enter walks on.
      const QString item = g.TextMatrix(row, col);
      // One list item carries both price and unit code, so both are taken from the copy made
      // before the cell is overwritten with the code alone.
      g.setTextMatrix(row, c_.price, price(PriceFromUnitItem(item)));
      g.setTextMatrix(row, col, CodeFromComboText(item));
      g.setTextMatrix(row, c_.amount, records::lineAmount(g.ValueMatrix(row, c_.quantity),
                                                          g.ValueMatrix(row, c_.price), session().gPriceFmt));
    } else {
      moveRight(row, col);
    }
  } else if (col == c_.price) {
    g.setTextMatrix(row, col, price(g.ValueMatrix(row, col)));
    g.setTextMatrix(row, c_.amount, records::lineAmount(g.ValueMatrix(row, c_.quantity), g.ValueMatrix(row, col),
                                                        session().gPriceFmt));
    moveRight(row, col);
  } else {
    walkOn(row, col);
  }
  keepColumn_ = false;
  if (context_.totalsChanged) context_.totalsChanged();
}

// The list is cleared on every cell change, so a product's units cannot act on another line's
// edit. In the unit cell the product's own list comes first; without one, typed units get no list
// and other documents get the session's common list.
void DocumentLines::enterCell(int row, int col) {
  grid::FlexGrid& g = grid();
  unitList_.clear();
  if (col != c_.unit || row < 1) return;
  if (!rules.unitsTyped && rules.productUnits && session().gCUnit == 1) unitList_ = GetProductUnitList(g.TextMatrix(row, c_.code), QStringLiteral("合計成本"));
  g.setComboList(unitList_.isEmpty() ? (rules.unitsTyped ? QString() : session().gUnitList) : unitList_);
}

double DocumentLines::amountSum() const {
  double sum = 0;
  // A row without a product code is never stored: its amount stays out of the totals, so that the stored totals
  // are those of the stored lines.
  for (int row = 1; row < grid().Rows(); ++row)
    if (!grid().TextMatrix(row, c_.code).isEmpty()) sum += grid().ValueMatrix(row, c_.amount);
  return sum;
}

// Result i belongs to grid row i + 1, as row 0 is not read. Lines not marked as changed keep their
// texts. The totals callback is not called here, so bringing the totals up to date is left to the
// caller.
bool DocumentLines::reprice(double oldRate, double newRate) {
  grid::FlexGrid& g = grid();
  std::vector<records::PricedLine> priced;
  for (int row = 1; row < g.Rows(); ++row) priced.push_back({g.ValueMatrix(row, c_.quantity), g.ValueMatrix(row, c_.price)});
  const std::vector<records::RepricedLine> repriced = records::RepriceLines(priced, oldRate, newRate, session().gPriceFmt);
  for (size_t i = 0; i < repriced.size(); ++i) {
    if (!repriced[i].changed) continue;
    g.setTextMatrix(int(i) + 1, c_.price, repriced[i].price);
    g.setTextMatrix(int(i) + 1, c_.amount, repriced[i].amount);
  }
  return !repriced.empty();
}

// --- Pictures ------------------------------------------------------------------------------------------------------

void DocumentLines::paintSketch() {
  grid::FlexGrid& g = grid();
  const int row = g.Row();
  if (row < 1 || !documentDialogs().paintSketch) return;
  const QString code = g.TextMatrix(row, c_.code);
  if (code.isEmpty()) return;  // no product, no sketch
  // Only a sketch the dialog reports as done goes on to fetch the picture and refresh the name
  // cell.
  if (!documentDialogs().paintSketch(window_, code, rules.rowHeight)) return;
  const QString path = GetProductPicturePath(code);
  if (!path.isEmpty()) g.setCellPicture(row, c_.name, QPixmap(path));
}

void DocumentLines::viewPicture() {
  const int row = grid().Row();
  if (row < 1 || !documentDialogs().viewPicture) return;
  const QString code = grid().TextMatrix(row, c_.code);
  if (code.isEmpty()) return;
  documentDialogs().viewPicture(window_, code);
}

}  // namespace ganu::documents
