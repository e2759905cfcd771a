/*
 * Shows the departments in a grid, either for editing under the user's rights and a lock on the
 * whole list, or for picking one. The constructor chooses the mode and wires the grid's callbacks
 * to the methods. Edits stay in the grid until save() hands all rows to saveDepartments(). loaded_
 * holds one flag per grid row, heading included, so each change of the editor's row count must
 * change it too.
 */
#include "ganu/master/staff/frmPark.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

namespace ganu::staff {

using text::u;

namespace {

constexpr int kDepartmentFunction = 5;
// One key stands for the whole list; acquiring and releasing must use the same function number and
// key.
const QString kWholeTable = QStringLiteral("A");

}  // namespace

// A selMode other than 1 opens the editor. rights_ is only constructed here; it is opened further
// down, in the editor mode alone.
frmPark::frmPark(int selMode, QWidget* parent)
    : QDialog(parent), SelMode(selMode == 1 ? 1 : 0), rights_(kDepartmentFunction, u("部門")) {
  setObjectName(u("frmPark"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  const int dpi = logicalDpiX();
  resize(platform::twipsToPixels(8760, dpi), platform::twipsToPixels(5700, dpi));
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 120, 8560, 4900));
  Cmd_Pr = placeChild<QPushButton>(this, u("Cmd_Pr"), at(1080, 5160, 1815, 450), u("列     印 (&P)"));
  Cmd_Save = placeChild<QPushButton>(this, u("Cmd_Save"), at(3000, 5160, 1815, 450), u("存     檔 (&S)"));
  Cmd_SaveExit = placeChild<QPushButton>(this, u("Cmd_SaveExit"), at(4920, 5160, 1815, 450), u("存檔並離開 (&Q)"));
  Cmd_Ok = placeChild<QPushButton>(this, u("Cmd_Ok"), at(4920, 5160, 1815, 450), u("確     定 (&Y)"));
  Cmd_Exit = placeChild<QPushButton>(this, u("Cmd_Exit"), at(6840, 5160, 1815, 450), u("離     開 (&X)"));
  for (QPushButton* b : {Cmd_Pr, Cmd_Save, Cmd_SaveExit, Cmd_Ok, Cmd_Exit}) b->setAutoDefault(false);
  setWindowTitle(u("部門資料管理 ") + u(" [") + session().gUserName + u("]"));

  // The grid: headings, then the stored departments and one blank row.
  const std::vector<Department> rows = loadDepartments();
  const char* const headings[] = {"", "編號", "名稱", "對應倉庫", "備註"};
  const int widths[] = {280, 1400, 1800, 1200, 3500};
  fa->setCols(deptcol::kCount);
  // One row for the headings and one blank row at the end: three departments make five rows.
  fa->setRows(int(rows.size()) + 2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  for (int c = 0; c < deptcol::kCount; ++c) {
    fa->setTextMatrix(0, c, u(headings[c]));
    fa->setColWidth(c, widths[c]);
    if (c > 0) fa->setColAlignment(c, grid::Align::Left);
  }
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = int(i) + 1;
    fa->setTextMatrix(r, deptcol::kNumber, rows[i].number);
    fa->setTextMatrix(r, deptcol::kName, rows[i].name);
    fa->setTextMatrix(r, deptcol::kWarehouse, rows[i].warehouse);
    fa->setTextMatrix(r, deptcol::kNote, rows[i].note);
  }
  // The index equals the grid row: 0 is the heading and the last one the blank row, both false. A
  // true flag marks a stored department, which needs the change right to be edited.
  loaded_.assign(size_t(fa->Rows()), false);
  for (size_t i = 1; i <= rows.size(); ++i) loaded_[i] = true;
  entryRow_ = true;

  connect(Cmd_Exit, &QPushButton::clicked, this, &QWidget::close);
  // Picking returns before the rights and the lock are asked for, so it works while another window
  // holds the lock.
  if (SelMode == 1) {
    Cmd_Save->hide();
    Cmd_SaveExit->hide();
    Cmd_Pr->hide();
    Cmd_Ok->show();
    setWindowTitle(u("部門選取") + fa->TextMatrix(1, deptcol::kNumber) + QLatin1Char(' ') +
                   fa->TextMatrix(1, deptcol::kName));
    fa->setEditable(grid::EditMode::None);
    fa->setSelectionBehavior(QAbstractItemView::SelectRows);
    fa->setToolTip(u("按一下滑鼠左鍵或按<Enter>鍵，選取所要的部門"));
    fa->onClick = [this] { pick(); };
    fa->onEnterCell = [this](int row, int) { showPickCaption(row); };
    fa->onKeyDown = [this](QKeyEvent* key) {
      if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
      pick();
      return true;
    };
    connect(Cmd_Ok, &QPushButton::clicked, this, &frmPark::pick);
    return;
  }

  Cmd_Ok->hide();
  fa->setEditable(grid::EditMode::KeyboardMouse);
  {
    // The main window has just checked the function and logged its opening.
    QScopedValueRollback<bool> quiet(session().gTrackUse, false);
    rights_.open(0);
  }
  if (!right(1) && !right(2)) {
    Cmd_Save->setEnabled(false);
    Cmd_SaveExit->setEnabled(false);
    fa->setEditable(grid::EditMode::None);
  }
  // Without the add right there is no blank row to type in; the grid and loaded_ shrink together.
  if (!right(1)) {
    fa->setRows(fa->Rows() - 1);
    loaded_.pop_back();
    entryRow_ = false;
  }
  Cmd_Pr->setEnabled(right(5));
  lockHeld_ = AcquireDocLock(kDepartmentFunction, kWholeTable);
  // Without the lock the window still opens, for reading and printing.
  if (!lockHeld_) {
    fa->setEditable(grid::EditMode::None);
    Cmd_Save->setEnabled(false);
    Cmd_SaveExit->setEnabled(false);
  }
  // Decided per row, since a user with only the add right may edit new rows but not stored ones.
  fa->onBeforeEdit = [this](int row, int) { return lockHeld_ && mayChange(row); };
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  // Tab ends a cell's edit as Enter does: the edit itself moves to the next cell, so a typed number is followed
  // by its name, not by the column after it.
  fa->onKeyDownEdit = [this](int, int, QKeyEvent* key) {
    if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::NoModifier) return false;
    QWidget* editor = fa->findChild<QLineEdit*>();  // the open cell's editor: every column edits as text
    if (!editor) return false;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    return true;
  };
  fa->onKeyDown = [this](QKeyEvent* key) {
    // Other keys are left to the grid; these three are taken even when gridKey() then declines
    // them.
    if (key->key() != Qt::Key_Delete && key->key() != Qt::Key_F7 && key->key() != Qt::Key_F8) return false;
    gridKey(key->key());
    return true;
  };
  connect(Cmd_Save, &QPushButton::clicked, this, &frmPark::save);
  connect(Cmd_SaveExit, &QPushButton::clicked, this, &frmPark::saveAndExit);
  connect(Cmd_Pr, &QPushButton::clicked, this, &frmPark::print);
}

frmPark::~frmPark() {
  if (lockHeld_) ReleaseDocLock(kDepartmentFunction, kWholeTable);
}

// The rights are a text of flags counted from 1: with "11001", right(1), right(2) and right(5)
// hold. A position past the end counts as not granted. This window uses 1 for adding, 2 for
// changing, 3 for deleting and 5 for printing.
bool frmPark::right(int character) const {
  const QString& b = rights_.buttons();
  return character >= 1 && character <= b.size() && b.at(character - 1) == QLatin1Char('1');
}

bool frmPark::mayChange(int row) const {
  if (right(2)) return true;
  return right(1) && row >= 1 && row < int(loaded_.size()) && !loaded_[size_t(row)];
}

// Five grid rows give 3 with the blank entry row and 4 without it. An empty list gives 0, so a
// loop starting at 1 does nothing.
int frmPark::lastDepartmentRow() const { return fa->Rows() - 1 - (entryRow_ ? 1 : 0); }

std::vector<Department> frmPark::rowsOnScreen() const {
  std::vector<Department> rows;
  for (int r = 1; r <= lastDepartmentRow(); ++r)
    rows.push_back({fa->TextMatrix(r, deptcol::kNumber), fa->TextMatrix(r, deptcol::kName),
                    fa->TextMatrix(r, deptcol::kWarehouse), fa->TextMatrix(r, deptcol::kNote)});
  return rows;
}

void frmPark::appendEntryRow() {
  fa->setRows(fa->Rows() + 1);
  loaded_.push_back(false);
}

// The blank row is appended before the selection moves, so that leaving the last column of what
// was the last row finds a row to go to.
void frmPark::cellEdited(int row, int col) {
  fa->setTextMatrix(row, col, cutToColumn(col, fa->TextMatrix(row, col)));
  if (right(1) && row == fa->Rows() - 1) appendEntryRow();
  if (col < fa->Cols() - 1)
    fa->select(row, col + 1);
  else if (row < fa->Rows() - 1)
    fa->select(row + 1, deptcol::kNumber);
}

void frmPark::gridKey(int key) {
  const int row = fa->Row();
  if (!lockHeld_ || row < 1) return;
  if (key == Qt::Key_Delete) {
    if (!right(3)) {
      platform::inform(u("無刪除權限！"), u("刪除"));
      return;
    }
    // The blank entry row must stay, as lastDepartmentRow() subtracts it.
    if (entryRow_ && row == fa->Rows() - 1) return;
    fa->RemoveItem(row);
    loaded_.erase(loaded_.begin() + row);
  } else if (key == Qt::Key_F7) {
    // Row 1 has only the headings above it. The copy below takes the number along with the other
    // columns.
    if (row < 2 || !mayChange(row)) return;
    for (int c = deptcol::kNumber; c < deptcol::kCount; ++c) fa->setTextMatrix(row, c, fa->TextMatrix(row - 1, c));
    if (entryRow_ && row == fa->Rows() - 1) appendEntryRow();
  } else if (key == Qt::Key_F8) {
    if (!right(1)) return;
    // The new row goes in above the current one and is flagged as not stored, so the add right is
    // enough to fill it.
    fa->AddItem(QString(), row);
    loaded_.insert(loaded_.begin() + row, false);
  }
}

// True only when the rows were stored; saveAndExit() closes on that. loaded_ is left alone, so
// rows added in this window stay editable with the add right.
bool frmPark::save() {
  if (!lockHeld_) return false;
  const std::vector<Department> rows = rowsOnScreen();
  if (const std::optional<size_t> unnamed = firstUnnamedRow(rows)) {
    platform::inform(u("編號：") + rows[*unnamed].number + u("，部門名稱位輸入，請先輸入後再存檔！"), u("資料不足"));
    fa->select(int(*unnamed) + 1, deptcol::kName);
    fa->setFocus();
    return false;
  }
  fa->select(1, deptcol::kNumber);
  if (const std::optional<DepartmentSaveError> error = saveDepartments(rows)) {
    platform::inform(u("編號：") + error->number + QLatin1Char('\n') + QString::number(error->code) +
                         QLatin1Char(' ') + error->description,
                     u("錯誤"));
    return false;
  }
  LogUserAction(u("部門"), u("存檔"));
  platform::inform(u("儲存完成!"), u("存檔"));
  return true;
}

void frmPark::saveAndExit() {
  const std::vector<Department> rows = rowsOnScreen();
  if (firstUnnamedRow(rows)) {
    save();  // shows the message and stays
    return;
  }
  // A failed save keeps the window open with the user's rows, so that nothing typed is lost.
  if (save()) close();
}

// Prints the rows on screen, unsaved edits included. The log call comes before the options, so it
// is made for a cancelled print too.
void frmPark::print() {
  LogUserAction(u("部門"), u("列印"));
  records::PrintRequest request;
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  report::Report list = buildDepartmentReport(rowsOnScreen());
  records::outputReport(list, u("部門資料管理 列印"), this);
}

// A current row above the first department leaves both results empty, which pickDepartment() takes
// as no choice.
void frmPark::pick() {
  const int row = fa->Row();
  SelPkNum = row >= 1 ? fa->TextMatrix(row, deptcol::kNumber) : QString();
  SelPkName = row >= 1 ? fa->TextMatrix(row, deptcol::kName) : QString();
  accept();
}

void frmPark::showPickCaption(int row) {
  if (row < 1) return;
  setWindowTitle(u("部門選取 ") + fa->TextMatrix(row, deptcol::kNumber) + QLatin1Char(' ') +
                 fa->TextMatrix(row, deptcol::kName));
}

// Gives the lock back when the dialog closes, without waiting for the object to be destroyed.
// Clearing lockHeld_ keeps the destructor from releasing it a second time.
void frmPark::done(int result) {
  if (lockHeld_) {
    ReleaseDocLock(kDepartmentFunction, kWholeTable);
    lockHeld_ = false;
  }
  QDialog::done(result);
}

// The margins match the layout of the constructor, in twips: 8760 - 200 = 8560 and 5700 - 800 =
// 4900 for the grid, 5700 - 540 = 5160 for the top of the buttons. The buttons keep their
// horizontal places.
void frmPark::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int dpi = logicalDpiX();
  const int w = width() - platform::twipsToPixels(200, dpi);
  const int h = height() - platform::twipsToPixels(800, dpi);
  if (w <= 0 || h <= 0) return;
  fa->resize(w, h);
  const int top = height() - platform::twipsToPixels(540, dpi);
  for (QPushButton* b : {Cmd_Pr, Cmd_Save, Cmd_SaveExit, Cmd_Ok, Cmd_Exit}) b->move(b->x(), top);
}

std::optional<PickedDepartment> pickDepartment(QWidget* parent) {
  frmPark picker(1, parent);
  picker.exec();
  // Cancelling and picking the blank last row both leave the name empty; a department without a
  // name counts as no choice too.
  if (picker.SelPkName.isEmpty()) return std::nullopt;
  return PickedDepartment{picker.SelPkNum, picker.SelPkName};
}

}  // namespace ganu::staff
