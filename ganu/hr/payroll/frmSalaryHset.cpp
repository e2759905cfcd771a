/*
 * Edits the bands of service years and their leave days in a grid and saves them as one list. The
 * constructor loads the bands, formats the three number columns and wires the events. cellEdited
 * keeps a blank row at the end for the next band, and save turns the grid back into bands through
 * rowsOnScreen. Until then the edits live only in the grid.
 */
#include "ganu/hr/payroll/frmSalaryHset.h"

#include <QLabel>
#include <QPushButton>

#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::payroll {

namespace {

using text::u;

// Column 0 is the fixed one, so the data starts at 1. LeaveColCount is 4, the length the headings
// and widths in the constructor must keep.
enum LeaveCol { ColFrom = 1, ColTo, ColDays, LeaveColCount };

}  // namespace

frmSalaryHset::frmSalaryHset(QWidget* parent) : TableGridWindow(parent) {
  setObjectName(u("frmSalaryHset"));
  setWindowTitle(u("特休假設定") + u(" [") + session().gUserName + u("]"));
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5300, dpi), platform::twipsToPixels(5600, dpi));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 120, 5060, 4400));
  Label1 = placeChild<QLabel>(this, u("Label1"), at(120, 4620, 2000, 300));
  Cmd_Save = placePictureButton(this, u("Cmd_Save"), at(2200, 4700, 1400, 600), QStyle::SP_DialogSaveButton, u("存檔"));
  Cmd_Cancel =
      placePictureButton(this, u("Cmd_Cancel"), at(3780, 4700, 1400, 600), QStyle::SP_DialogCloseButton, u("離開"));
  for (QPushButton* b : {Cmd_Save, Cmd_Cancel}) b->setAutoDefault(false);

  const std::vector<LeaveBand> bands = loadLeaveBands();
  fa->setFontSize(12);
  fa->setCols(LeaveColCount);
  // The two extra rows are the heading and a blank entry row: 4 bands give 6 rows, with row 5 left
  // for typing.
  fa->setRows(int(bands.size()) + 2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  const char* const headings[] = {"", "始年", "至年", "特休假天數"};
  const int widths[] = {220, 1200, 1200, 2000};
  for (int c = 0; c < LeaveColCount; ++c) {
    fa->setTextMatrix(0, c, u(headings[c]));
    fa->setColWidth(c, widths[c]);
    // The fixed column is passed over; the others are typed as numbers but aligned left.
    if (c > 0) {
      fa->setColAlignment(c, grid::Align::Left);
      fa->setColDataType(c, grid::ColType::Number);
    }
  }
  for (size_t i = 0; i < bands.size(); ++i) {
    const int r = int(i) + 1;
    fa->setTextMatrix(r, ColFrom, text::numberText(bands[i].fromYear));
    fa->setTextMatrix(r, ColTo, text::numberText(bands[i].toYear));
    fa->setTextMatrix(r, ColDays, text::numberText(bands[i].days));
  }
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // The years and days are read as every number cell reads them.
  // No value is tested: a figure that is no number stays as typed and is stored as 0.
  for (int col : {ColFrom, ColTo, ColDays}) fa->setColNumberRule(col, kBandFigure);
  fa->onAfterEdit = [this](int row, int col) { cellEdited(row, col); };
  enableRowDelete();
  connect(Cmd_Save, &QPushButton::clicked, this, &frmSalaryHset::save);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
  fa->setTabLeavesGrid(true);
  setTabOrder(fa, Cmd_Save);
  setTabOrder(Cmd_Save, Cmd_Cancel);
}

// Only a filled first year in the last row opens another. Typing the days first adds nothing; the
// new row comes with the edit that finds the first year filled.
void frmSalaryHset::cellEdited(int row, int) {
  if (row == fa->Rows() - 1 && !fa->TextMatrix(row, ColFrom).isEmpty()) appendEntryRow();
}

std::vector<LeaveBand> frmSalaryHset::rowsOnScreen() const {
  std::vector<LeaveBand> bands;
  // Row 0 is the heading, so reading starts at 1. ValueMatrix gives the cells as numbers, where
  // the loading wrote them as text.
  for (int r = 1; r <= dataRows(); ++r)
    bands.push_back({fa->ValueMatrix(r, ColFrom),
                     fa->ValueMatrix(r, ColTo),
                     fa->ValueMatrix(r, ColDays)});
  return bands;
}

bool frmSalaryHset::save() {
  // Commits an open cell edit before rowsOnScreen reads the grid, so that the last figure typed is
  // part of the save.
  fa->commitEditor();
  return reportSave(saveLeaveBands(rowsOnScreen()));
}

}  // namespace ganu::payroll
