/*
 * Lists employees in a modal grid, optionally narrowed to one department, and hands back the row
 * the user picks. The constructor fills the grid from the remembered department; a new choice in
 * the combo box stores that department and runs the query again. A click or Enter goes through
 * pickRow, which copies the row into three strings and closes the dialog. pickEmployee wraps the
 * exchange and turns an empty name into no result.
 */
#include "ganu/master/staff/frmStufSel.h"

#include "ganu/master/staff/Departments.h"
#include "platform/text/Literal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"

namespace ganu::staff {

using text::u;

namespace {

// One text serves as the combo's first entry, the default of the stored setting and the value
// fillList compares with to leave out the WHERE clause.
const QString kAll = QStringLiteral("全部");

}  // namespace

frmStufSel::frmStufSel(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmStufSel"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(6030, dpi), platform::twipsToPixels(5880, dpi));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(0, 60, 1440, 300), u("僅顯示部門："));
  Combo1 = placeChild<QComboBox>(this, u("Combo1"), at(1440, 0, 2055, 330));
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(4200, 0, 1695, 330), u("取     消 (&C)"));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(0, 360, 6000, 5475));
  fa->setToolTip(u("按一下滑鼠左鍵或按<Enter>鍵，選取所要的員工"));
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);

  // Opening: the filter list, the remembered department, the list.
  Combo1->addItem(kAll);
  Combo1->addItems(departmentNames());
  // The remembered department need not be among the items any more; the editable combo can still
  // show it. Setting the text does not emit activated, so the list is filled by a direct call.
  const QString remembered = platform::GetSetting(u("Sys"), u("XStufSel1"), kAll);
  Combo1->setEditText(remembered);
  fillList(remembered);
  showCaption(1);

  connect(Combo1, &QComboBox::activated, this, [this](int index) { chooseDepartment(Combo1->itemText(index)); });
  connect(Command1, &QPushButton::clicked, this, [this] {
    SelStufNo.clear();
    SelStufName.clear();
    SelStufPName.clear();
    reject();
  });
  fa->onClick = [this] { pickRow(fa->Row()); };
  fa->onEnterCell = [this](int row, int) { showCaption(row); };
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    pickRow(fa->Row());
    return true;
  };
}

void frmStufSel::fillList(const QString& filter) {
  const bool all = filter == kAll;
  const db::Recordset r = openConnection(&Session::gConnMaster)
                              .query(all ? u("SELECT 編號, 姓名, 職稱, 工作部門 FROM 員工")
                                         : u("SELECT 編號, 姓名, 職稱, 工作部門 FROM 員工 WHERE 工作部門 = ?"),
                                     all ? db::Params{} : db::Params{filter});
  const char* const headings[] = {"", "編號", "姓名", "職稱", "工作部門"};
  const int widths[] = {280, 1200, 1200, 1200, 2000};
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(ColCount);
  // Two rows more than the records: the header and a blank last row. Five employees give seven
  // rows, with data in 1 to 5 and row 6 empty.
  fa->setRows(r.rowCount() + 2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  for (int c = ColNo; c < ColCount; ++c) {
    fa->setTextMatrix(0, c, u(headings[c]));
    fa->setColWidth(c, widths[c]);
    if (c > 0) fa->setColAlignment(c, grid::Align::Left);
  }
  // The SELECT order must match the Col enum: 工作部門 is field 3 and lands in ColDepartment, column
  // 4.
  for (int i = 0; i < r.rowCount(); ++i)
    for (int c = ColNumber; c < ColCount; ++c) fa->setTextMatrix(i + 1, c, NzStr(r.value(i, c - ColNumber)));
  fa->setRedraw(true);
}

void frmStufSel::chooseDepartment(const QString& department) {
  platform::RememberSetting(u("Sys"), u("XStufSel1"), department);
  fillList(department);
}

// Header clicks and rows out of range leave the dialog open. The blank row closes it too, but with
// all three strings empty.
void frmStufSel::pickRow(int row) {
  if (row < 1 || row >= fa->Rows()) return;
  SelStufNo = fa->TextMatrix(row, ColNumber);
  SelStufName = fa->TextMatrix(row, ColName);
  SelStufPName = fa->TextMatrix(row, ColDepartment);
  if (SelStufName.isEmpty() && SelStufNo.isEmpty()) SelStufPName.clear();
  accept();
}

void frmStufSel::showCaption(int row) {
  const bool inList = row >= 1 && row < fa->Rows();
  setWindowTitle(u("員工姓名選取 ") + (inList ? fa->TextMatrix(row, ColNumber) : QString()) + QLatin1Char(' ') +
                 (inList ? fa->TextMatrix(row, ColName) : QString()));
}

std::optional<PickedStaff> pickEmployee(QWidget* parent) {
  frmStufSel picker(parent);
  picker.exec();
  // The result of exec is not needed: after a cancel or the close box the name is still empty. A
  // record without a name also counts as nothing picked.
  if (picker.SelStufName.isEmpty()) return std::nullopt;
  return PickedStaff{picker.SelStufNo, picker.SelStufName, picker.SelStufPName};
}

}  // namespace ganu::staff
