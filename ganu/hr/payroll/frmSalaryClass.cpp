/*
 * Fills an editable grid with the salary items and writes the whole grid back on save. The
 * constructor loads the items and wires the events; from then on the grid holds the edits, and
 * nothing is stored until save. An edit passes through cellEdited, which tidies the code and opens
 * a new entry row when the last one has a full code. Saving reads the rows back through
 * rowsOnScreen, after the edit right and before the check of the codes.
 */
#include "ganu/hr/payroll/frmSalaryClass.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>

#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"

namespace ganu::payroll {

namespace {

using text::u;

// Numbering starts at 1 because column 0 is the fixed one with no heading. ItemColCount comes to 6
// and sizes the grid, so the headings and widths in the constructor need six entries in this same
// order.
enum ItemCol { ColCode = 1, ColName, ColCategory, ColTaxable, ColFormula, ItemColCount };

}  // namespace

frmSalaryClass::frmSalaryClass(QWidget* parent) : TableGridWindow(parent), rights_(107, u("薪資科目設定")) {
  setObjectName(u("frmSalaryClass"));
  setWindowTitle(u("薪資科目設定") + u(" [") + session().gUserName + u("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(7000, dpi), platform::twipsToPixels(6600, dpi));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 120, 6760, 5000));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(120, 5180, 6760, 300),
                              u("( 代碼請用3個字元並以A、B字元作為開頭，A表示為薪資加項，B為薪資扣項 )"));
  Label1->setWordWrap(true);
  Cmd_Save = placePictureButton(this, u("Cmd_Save"), at(3900, 5700, 1400, 600), QStyle::SP_DialogSaveButton, u("存檔"));
  Cmd_Cancel =
      placePictureButton(this, u("Cmd_Cancel"), at(5480, 5700, 1400, 600), QStyle::SP_DialogCloseButton, u("離開"));
  for (QPushButton* b : {Cmd_Save, Cmd_Cancel}) b->setAutoDefault(false);

  const std::vector<SalaryItem> items = loadSalaryItems();
  fa->setFontSize(12);
  fa->setCols(ItemColCount);
  // One heading row and one blank entry row are added: 3 items give 5 rows, the items in 1 to 3
  // and the blank in row 4.
  fa->setRows(int(items.size()) + 2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  const char* const headings[] = {"", "代碼", "薪資科目", "類別", "計稅", "公式"};
  const int widths[] = {220, 800, 2200, 900, 1000, 1200};
  for (int c = 0; c < ItemColCount; ++c) {
    fa->setTextMatrix(0, c, u(headings[c]));
    fa->setColWidth(c, widths[c]);
  }
  fa->setColAlignment(ColCategory, grid::Align::Center);
  fa->setColAlignment(ColTaxable, grid::Align::Center);
  fa->setColDataType(ColTaxable, grid::ColType::Check);
  fa->setColComboList(ColCategory, u("薪資|非薪資|月獎金|季獎金|年獎金"));
  for (size_t i = 0; i < items.size(); ++i) {
    const int r = int(i) + 1;
    fa->setTextMatrix(r, ColCode, items[i].code);
    fa->setTextMatrix(r, ColName, items[i].name);
    fa->setTextMatrix(r, ColCategory, items[i].category);
    fa->setCellChecked(r, ColTaxable, items[i].taxable);
    fa->setTextMatrix(r, ColFormula, items[i].formula);
    if (items[i].code.startsWith(u'B'))
      for (int c = 0; c < ItemColCount; ++c) fa->setCellForeColor(r, c, QColor(0, 0, 189));
  }
  fa->setEditable(grid::EditMode::KeyboardMouse);
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  enableRowDelete();
  {
    // The main window has just checked the function and logged its opening.
    QScopedValueRollback<bool> quiet(session().gTrackUse, false);
    // The rollback restores gTrackUse when the block ends, even if open throws.
    rights_.open(0);
  }
  connect(Cmd_Save, &QPushButton::clicked, this, &frmSalaryClass::save);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
  setTabOrder(fa, Cmd_Save);
  setTabOrder(Cmd_Save, Cmd_Cancel);
  fa->setTabLeavesGrid(true);
}

// Runs after an edit in whichever column, so the row's code is tested even when only the name
// changed. "a01" becomes "A01"; "A1" brings the message but stays in the cell, and no entry row is
// added.
void frmSalaryClass::cellEdited(int row, int) {
  const QString code = fa->TextMatrix(row, ColCode).toUpper();
  fa->setTextMatrix(row, ColCode, code);
  if (code.size() != 3) {
    platform::inform(u("代碼請輸入3個字元！"), u("代碼錯誤"));
    return;
  }
  if (row == fa->Rows() - 1) appendEntryRow();
}

std::vector<SalaryItem> frmSalaryClass::rowsOnScreen() const {
  std::vector<SalaryItem> items;
  for (int r = 1; r <= dataRows(); ++r)
    items.push_back({fa->TextMatrix(r, ColCode), fa->TextMatrix(r, ColName), fa->TextMatrix(r, ColCategory),
                     fa->CellChecked(r, ColTaxable), fa->TextMatrix(r, ColFormula)});
  return items;
}

bool frmSalaryClass::save() {
  // An edit still open in a cell must be committed first, since rowsOnScreen reads the grid.
  fa->commitEditor();
  if (rights_.checkButton(QStringLiteral("mButton2")) == 0) return false;
  const std::vector<SalaryItem> items = rowsOnScreen();
  // The optional itself is tested, not the index in it, because 0 is a valid answer: the first
  // item. One bad code stops the whole save.
  if (const std::optional<size_t> bad = firstBadItemCode(items)) {
    platform::inform(items[*bad].code + u("代碼字元錯誤，請重新輸入！"), u("代碼錯誤"));
    return false;
  }
  return reportSave(saveSalaryItems(items));
}

}  // namespace ganu::payroll
