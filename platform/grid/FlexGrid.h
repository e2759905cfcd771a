#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <stdexcept>

#include "platform/errors/NumberedError.h"
#include "platform/grid/RowSource.h"
#include "platform/text/Numbers.h"

class QKeyEvent;

namespace grid {

enum class Align { General, Left, Center, Right };  // General: numbers right, other text left
enum class ColType { Text, Number, Check };          // Number: sorts by value; Check: a tick box per cell
enum class EditMode { None, Keyboard, KeyboardMouse };

// A row or column outside the grid, or the fixed column used as a data column.
class GridError : public platform::NumberedError {
 public:
  explicit GridError(const QString& description) : NumberedError(kNumber, description) {}
  static constexpr int kNumber = 381;  // the number the users' error boxes have always shown for it
};

class GridModel;
class GridDelegate;
class FrozenView;

// The grid control of the windows: a table view over its own model, addressed as the windows address it.
// Rows and columns count from 0 and include the fixed ones: with one fixed row and one fixed column (the default),
// row 0 holds the captions and is shown as the column header, column 0 is shown as the row header, so that
// neither scrolls sideways nor sorts with the data. Widths and heights are in twips (1440 per inch at the grid's
// DPI). Numbers are read from cells by the one number reader ("1,500" is 1500); a column that declares a number
// rule (setColNumberRule) reads every cell by that rule alone.
//
// The hooks are called for the user's actions only, never for the program's own changes:
// - onBeforeEdit(row, col) before a cell editor opens or a tick box changes; false refuses the edit.
// - onValidateEdit(row, col, text) before an edited text is stored, once the column's own check (ColTypedCheck) and
//   number rule (ColNumberRule) have taken it; may change the text; false keeps the old one.
//   A refused text closes the editor and gives the grid the focus back on that cell (the hook may have shown a
//   message box in between), so that the next key typed starts the cell again.
// - onAfterEdit(row, col) after the editor has closed and the text (or tick) is stored.
// - onKeyDownEdit(row, col, key) for every key pressed in a cell editor; true swallows the key.
// - onKeyDown(key) for every key pressed on the grid while no cell is being edited; true swallows the key.
// - onEnterCell(row, col) when the current cell changes (by the user or by setRow/setCol/select).
// - onClick, onDblClick, onMouseDown(button); onBeforeSort(col)/onAfterSort(col) around a reordering of the rows;
//   onCellButtonClick(row, col) for the "..." button of a cell-button column.
class FlexGrid : public QTableView {
  Q_OBJECT

 public:
  explicit FlexGrid(QWidget* parent = nullptr);
  ~FlexGrid() override;

  // Shape.
  int Rows() const;
  void setRows(int rows);
  int Cols() const;
  void setCols(int cols);
  int FixedRows() const;
  void setFixedRows(int rows);  // 0 or 1
  int FixedCols() const;
  void setFixedCols(int cols);  // 0 or 1
  // The columns after the fixed ones that stay in view, as the fixed column does, while the grid scrolls
  // sideways: the first `cols` of them (0, the default: none). They are edited, selected and sorted as any other.
  int FrozenCols() const;
  void setFrozenCols(int cols);
  // Empties every cell (captions included), its tick and picture, and every row's RowData; keeps the shape and the
  // column settings.
  void Clear();
  // Inserts a row before `row` (at the end when -1) with the tab-separated texts from column 0 on.
  void AddItem(const QString& tabSeparated, int row = -1);
  void RemoveItem(int row);
  // Inserts the rows of a row source before `row` (at the end when -1; never among the fixed rows). They read
  // and behave as any other rows: a row written to (a text, tick, colour, picture, RowData or height) is kept by
  // the grid from then on, and Clear empties them. Inserting or removing a row among them, sorting, or a second
  // source makes the grid keep them all; cutting the grid short (setRows) only drops those cut off.
  void InsertSourceRows(std::shared_ptr<const RowSource> source, int row = -1);
  // The texts of the rows from `fromRow` on as they show now, for a print to read as it needs them: the rows of a
  // source are shared, the texts of the rows the grid keeps are copied; what the grid does later changes nothing.
  std::shared_ptr<const RowSource> shownRows(int fromRow) const;
  // A value of the program's own kept with a row (none for a new row): it moves with the row when rows are
  // inserted, removed or sorted, and goes with it.
  QVariant RowData(int row) const;
  void setRowData(int row, const QVariant& value);

  // Cells.
  QString TextMatrix(int row, int col) const;
  void setTextMatrix(int row, int col, const QString& text);
  // The figure of a cell. In a column with a number rule, the text read by that rule (text::readTypedNumber: a text
  // that is no number counts as the rule's figure, 0 where the rule refuses it); in any other column, the cell's
  // leading number, 0 for a text that is none or no finite one.
  double ValueMatrix(int row, int col) const;
  bool CellChecked(int row, int col) const;
  void setCellChecked(int row, int col, bool checked);
  QPixmap CellPicture(int row, int col) const;
  void setCellPicture(int row, int col, const QPixmap& picture);  // a null picture removes it
  // The text colour of one cell: its own when set, else its column's (ColForeColor); an invalid colour removes the
  // cell's own. Clear() removes every cell's own colour.
  QColor CellForeColor(int row, int col) const;
  void setCellForeColor(int row, int col, const QColor& color);
  // The fill of one cell; invalid (the default) is the view's. Clear() removes every cell's fill.
  QColor CellBackColor(int row, int col) const;
  void setCellBackColor(int row, int col, const QColor& color);

  // Columns.
  int ColWidth(int col) const;  // twips; follows the user's dragging
  void setColWidth(int col, int twips);
  Align ColAlignment(int col) const;
  void setColAlignment(int col, Align align);
  Align FixedAlignment(int col) const;  // of the caption; the column's alignment unless set
  void setFixedAlignment(int col, Align align);
  bool ColHidden(int col) const;
  void setColHidden(int col, bool hidden);
  // The columns a user sees: neither hidden nor 0 wide. Whether `col` is one, the first such data column after
  // `col`, and the last of them; -1 when there is none.
  bool ColVisible(int col) const;
  int NextVisibleCol(int col) const;
  int LastVisibleCol() const;
  // The first column whose caption (the text of row 0) is `caption`, hidden or not; -1 when there is none. For
  // code that reaches another window's grid by what its columns hold.
  int CaptionedCol(const QString& caption) const;
  // The text colour of every cell of the column (the fixed column's too) that has none of its own; invalid: the
  // view's text colour.
  QColor ColForeColor(int col) const;
  void setColForeColor(int col, const QColor& color);
  // Merging: equal neighbouring cells of a merging column are drawn as one cell, but only within the merged
  // ranges of the column before it (its single cells when it does not merge; the first data column is free).
  // The cells keep their own texts; only the drawing joins them.
  bool MergeCol(int col) const;
  void setMergeCol(int col, bool on);
  // A merging column that the columns before it do not bound (a list whose leading mark column never merges).
  void setMergeFirst(int col, bool on);
  // The first and last row of the merged range that holds the cell (the cell alone when it is not merged).
  std::pair<int, int> MergedRows(int row, int col) const;
  ColType ColDataType(int col) const;
  void setColDataType(int col, ColType type);
  // The column's editor list: "a|b|c" a drop-down list to choose from, "|a|b|c" a list that also takes typing,
  // "..." a text editor with a cell button; empty for a plain text editor.
  QString ColComboList(int col) const;
  void setColComboList(int col, const QString& list);
  // What a Number column's cell does with a text that is no number: the one reading of its cells for every reader
  // (ValueMatrix, sorting, the totals, what a save stores and what a posting moves), and the check of a text the
  // user types into one (platform::acceptTypedNumberCell): a number is put as numbers are written ("1,200" becomes
  // "1200"), a text that is no number takes the rule (its figure put in its place without a word, the text kept,
  // or answered "字元輸入錯誤，請輸入數字!" and refused); an emptied cell reads 0 and is written "0", or stays empty
  // where the column keeps it so (`keepsEmpty`). No rule (std::nullopt, the default) leaves the column's cells read
  // by their leading number and typed freely. The rule belongs to the column's place: it may be given before the
  // grid has the column, and stays through setCols and Clear.
  std::optional<text::NonNumberRule> ColNumberRule(int col) const;
  void setColNumberRule(int col, std::optional<text::NonNumberRule> rule, bool keepsEmpty = false);
  // A check of the column's own that every text the user types into it passes first, before its number rule and
  // onValidateEdit (a date column's: the date it is put as); false keeps the old text. Whatever the window later
  // gives onValidateEdit, the column's checks run. Kept by the column's place, as the number rule is.
  using TypedCheck = std::function<bool(QString& text)>;
  void setColTypedCheck(int col, TypedCheck check);
  // A text typed into the column as the user's edit is checked before onValidateEdit: the column's own check, then
  // its number rule. For a save that checks again what its cells hold.
  bool acceptTypedInColumn(int col, QString& text) const;
  // A list for the current cell only, in the form of ColComboList, taking the column's place until the cursor
  // leaves the cell (set it from onEnterCell).
  QString ComboList() const;
  void setComboList(const QString& list);

  // Rows.
  int RowHeight(int row) const;  // twips
  void setRowHeight(int row, int twips);
  int DefaultRowHeight() const;
  void setDefaultRowHeight(int twips);  // rows without a height of their own

  // Current cell (never in a fixed row or column; -1 while the grid has no data row or column).
  int Row() const;
  void setRow(int row);
  int Col() const;
  void setCol(int col);
  void select(int row, int col);

  // Editing.
  EditMode Editable() const;
  void setEditable(EditMode mode);
  // Tab and Shift+Tab: off (the default), they move from cell to cell; on, they leave the grid for the window's
  // next or previous control as in any form (from a cell editor too, after storing its text), and the arrows
  // move inside the grid.
  bool tabLeavesGrid() const { return !tabKeyNavigation(); }
  void setTabLeavesGrid(bool on);
  // Opens the editor on the current cell as the user would (onBeforeEdit may refuse); false when none opened.
  bool EditCell();
  bool isEditing() const;
  // Stores an open cell editor's text through the same checks and hooks as ending it with a key (a refused text
  // is dropped), then puts the cursor back on that cell should the after-edit hook have moved it. Nothing happens
  // when no editor is open. For a window saving while a cell is still being typed in.
  void commitEditor();
  QString EditText() const;
  void setEditText(const QString& text);

  // Display.
  bool Redraw() const;
  // Off: changes are not shown until it is switched on again (for loading many rows at once).
  void setRedraw(bool on);
  void setFontSize(double points);

  // Sorting the data rows by one column (stable; Number columns by value, others as numbers when both texts
  // are numbers, else as text without regard to case). Calls onBeforeSort and onAfterSort around it.
  void Sort(int col, Qt::SortOrder order = Qt::AscendingOrder);
  // When on, a click on a column caption sorts by that column, alternating the order.
  void setSortOnHeaderClick(bool on);

  // Every hook below emptied: for an owner that goes before the grid does, so that an editor closing as the grid
  // goes calls back into nothing that is gone.
  void clearHooks();

  std::function<bool(int row, int col)> onBeforeEdit;
  std::function<bool(int row, int col, QString& text)> onValidateEdit;
  std::function<void(int row, int col)> onAfterEdit;
  std::function<bool(int row, int col, QKeyEvent* key)> onKeyDownEdit;
  std::function<bool(QKeyEvent* key)> onKeyDown;
  std::function<void(int row, int col)> onEnterCell;
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void(Qt::MouseButton button)> onMouseDown;
  std::function<void(int col)> onBeforeSort;
  std::function<void(int col)> onAfterSort;
  std::function<void(int row, int col)> onCellButtonClick;
  // The door every hook that the user's own action sets off goes through (a key, a click, a double-click, an edit
  // begun, typed or ticked, a move of the cursor, a sort by a caption): handed the hook's call, it says whether the
  // call went through. A hook whose call failed gives its refusal: no edit begins, the text is refused, the key is
  // taken. Unset: the hooks are called as they are. A hook the program's own code sets off runs in that code's door.
  std::function<bool(const std::function<void()>& call)> hookDoor;

  using QTableView::edit;
  // Scrolls the cell into view; with frozen columns, a frozen cell only vertically, and a cell of the other
  // columns so that the frozen ones do not cover it.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  int twipsToPixels(int twips) const;
  int pixelsToTwips(int pixels) const;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void updateGeometries() override;

 private:
  // Calls `call` through hookDoor; false when it failed there.
  bool userHook(const std::function<void()>& call) const;
  // A hook that answers (allows an edit, accepts a text, takes a key), called through hookDoor: its answer, or
  // `failed` when the call failed there.
  bool userHookAnswer(const std::function<bool()>& call, bool failed) const;

  friend class GridModel;
  friend class GridDelegate;
  friend class FrozenView;

  void checkRow(int row) const;
  void checkCol(int col) const;
  void checkCell(int row, int col) const { checkRow(row); checkCol(col); }
  void checkDataCell(int row, int col) const;
  // Applies widths, hidden columns, row heights, header sizes and the current cell to the view after the
  // model was reset.
  void applyLayout();
  void applyColumn(int col);
  // Joins the cells of the merging columns in the view (after any change of their texts or rows).
  void applyMerges();
  std::vector<std::pair<int, int>> mergedRuns(int col) const;
  void syncCurrentToView();
  // After the view's own move by a key or a click: the current cell is the one highlighted.
  void highlightCurrent();
  // The frozen columns are drawn by a second view over the same model and selection, laid over the left of this
  // one; these keep it in step (columns shown, widths, joined cells) and in place.
  bool isFrozenCol(int viewCol) const;
  int frozenWidth() const;
  // Whether the frozen columns leave room beside them for the widest other column shown; whether they are shown.
  bool frozenLeaveRoom() const;
  bool frozenShown() const;
  void syncFrozen();
  void syncFrozenCol(int viewCol);
  void placeFrozen();
  // Where a cell editor of a frozen column lives while the frozen columns are shown: in the second view, over
  // the cell the user sees (nullptr for any other cell).
  QWidget* frozenEditorParent(int viewCol) const;
  QRect frozenCellRect(const QModelIndex& index) const;
  void clampCurrent();
  void moveTo(int row, int col, bool notify);
  void onSectionResized(int section, int oldSize, int newSize);
  void onHeaderClicked(int section);
  QString listFor(int row, int col) const;
  bool userStore(int row, int col, const QString& text);
  void userToggle(int row, int col);
  void cursorAfterEditKey(int key);

  GridModel* model_;
  GridDelegate* delegate_;
  EditMode editMode_ = EditMode::KeyboardMouse;
  int curRow_ = -1;
  int curCol_ = -1;
  int defaultRowTwips_ = 300;
  int headerRowTwips_ = -1;
  QString cellList_;
  bool sortOnHeader_ = false;
  Qt::SortOrder lastHeaderOrder_ = Qt::DescendingOrder;
  int lastHeaderCol_ = -1;
  // Editing state: the cell being edited, whether its text was stored, and the key that ended it.
  int editRow_ = -1;
  int editCol_ = -1;
  bool editCommitted_ = false;
  bool editRefused_ = false;  // the validation hook refused the edited text
  bool storing_ = false;      // an edited text is going through the validation hook (which may show a box)
  int endKey_ = 0;
  QPointer<QWidget> editor_;
  bool merged_ = false;  // the view holds joined cells
  int programmatic_ = 0;  // > 0 while the grid itself changes the view (sizes, current cell)
  int frozenCols_ = 0;
  FrozenView* frozen_ = nullptr;
  struct NumberColumn {
    text::NonNumberRule rule;
    bool keepsEmpty = false;  // an emptied cell stays empty rather than being written "0"
  };
  std::map<int, NumberColumn> numberColumns_;  // by column
  std::map<int, TypedCheck> typedChecks_;           // by column
  ScrollMode scrollModeUnfrozen_ = ScrollPerItem;  // the sideways scrolling to go back to without frozen columns
};

// One column of a grid's heading row: caption, width in twips and alignment.
struct GridColumn {
  QString caption;
  int width = 0;
  Align align = Align::General;
};
// Writes the captions into the heading row (row 0) and sets each column's width and alignment, from column 0;
// columns past the grid's last are left out.
void setColumns(FlexGrid& grid, const std::vector<GridColumn>& columns);

}  // namespace grid
