/*
 * Implements the payslip window on top of RecordWindow, which handles the header record while this
 * class adds two grids, earnings in fa and deductions in fa2. Showing a record loads its lines
 * into the grids; editing an amount recomputes the three locked totals. On saving, validateSave
 * recomputes them once more, writeRecord marks the payslip as edited by hand and writeDetails
 * replaces its lines. New payslips come from the pay run dialog, after which the list is read
 * again. Printing hands the staged payslips to RptSalary.
 */
#include "ganu/hr/payroll/frmSalary.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/hr/payroll/RptSalary.h"
#include "ganu/hr/payroll/frmSalaryNew.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::payroll {

namespace {

using records::Field;
using records::FieldAccess;
using records::FieldKind;
using text::u;

// Column 0 is the grid's narrow fixed column, so the data starts at 1.
constexpr int kItem = 1;
constexpr int kAmount = 2;

records::RecordParameters payslipParameters() {
  records::RecordParameters p;
  p.functionItem = 103;
  p.functionName = u("薪資單");
  p.title = u("薪資結算管理");
  p.database = &Session::gConnPayroll;
  p.headerTable = u("薪資單");
  p.detailTables = {u("薪資單明細")};
  p.emptyDeleteText = u("薪資單資料庫尚內無資料!");
  p.deleteQuestion = u("確定要刪除本筆薪資單資料嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 7800;
  return p;
}

// Holds the function startNew calls. By default it opens frmSalaryNew modally and returns its
// UseType, where an empty text means that nothing is to be reread. The function-local static is
// built on first use, so it does not depend on initialization order.
frmSalary::RunDialog& runDialog() {
  static frmSalary::RunDialog dialog = [](QWidget* parent) {
    frmSalaryNew run(parent);
    run.exec();
    return run.UseType;
  };
  return dialog;
}

// Starts below the header row and keeps rows without an item, so list positions match grid rows.
// Amounts go through readNumber, which accepts typed forms such as "30,000".
std::vector<PayAmount> gridAmounts(const grid::FlexGrid* g) {
  std::vector<PayAmount> list;
  for (int r = 1; r < g->Rows(); ++r) list.push_back({g->TextMatrix(r, kItem), text::readNumber(g->TextMatrix(r, kAmount))});
  return list;
}

}  // namespace

// Hands back the previous function so that the caller can restore it later.
frmSalary::RunDialog frmSalary::setRunDialog(RunDialog dialog) {
  RunDialog before = std::move(runDialog());
  runDialog() = std::move(dialog);
  return before;
}

frmSalary::frmSalary(QWidget* parent) : RecordWindow(payslipParameters(), parent) {
  setObjectName(u("frmSalary"));
  setWindowTitle(u("薪資結算管理"));
}

// Creates the controls first, then binds them to columns, then wires the grids. The field map
// refers to the boxes, and the grid handlers write totals through the field map. Positions are in
// twips.
void frmSalary::buildForm() {
  const auto caption = [this](const QString& name, int x, int y, int w, const char* text) {
    placeChild<QLabel>(this, name, twips(x, y + 30, w, 255), u(text));
  };
  const auto box = [this](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(this, u("Txt%1").arg(i), twips(x, y, w, 315));
    return Txt[size_t(i)];
  };
  caption(u("LabPRT0"), 120, 960, 1200, "薪資單號：");
  QLineEdit* number = box(0, 1320, 960, 2295);
  caption(u("LabPRT1"), 3720, 960, 1200, "員工姓名：");
  QLineEdit* name = box(1, 4920, 960, 1455);
  caption(u("LabPRT9"), 7080, 960, 700, "日期：");
  MBox_Imp0 = placeChild<QLineEdit>(this, u("MBox_Imp0"), twips(7800, 960, 1215, 315));
  Cmd_Date0 = placeChild<QPushButton>(this, u("Cmd_Date0"), twips(9030, 960, 315, 315), u("..."));
  // Reached by Tab only, so a click on the button does not move the focus out of the box being
  // edited.
  Cmd_Date0->setFocusPolicy(Qt::TabFocus);
  caption(u("LabPRT2"), 120, 1320, 1200, "工作年資：");
  QLineEdit* years = box(2, 1320, 1320, 855);
  caption(u("LabPRT10"), 2190, 1320, 300, "年");
  caption(u("LabPRT3"), 3720, 1320, 1200, "工作天數：");
  QLineEdit* days = box(3, 4920, 1320, 1455);
  caption(u("LabPRT4"), 6600, 1320, 1200, "特休假天數：");
  QLineEdit* leave = box(4, 7800, 1320, 1455);
  caption(u("LabPRT5"), 120, 1680, 1200, "應領合計：");
  QLineEdit* earned = box(5, 1320, 1680, 1455);
  caption(u("LabPRT6"), 3720, 1680, 1200, "應扣合計：");
  QLineEdit* deducted = box(6, 4920, 1680, 1455);
  caption(u("LabPRT7"), 6600, 1680, 1200, "實領金額：");
  QLineEdit* paid = box(7, 7800, 1680, 1455);
  caption(u("LabPRT8"), 120, 2160, 840, "備註：");
  QLineEdit* remark = box(8, 960, 2160, 5415);
  fa = placeChild<grid::FlexGrid>(this, u("fa"), twips(120, 2640, 5625, 4155));
  fa2 = placeChild<grid::FlexGrid>(this, u("fa2"), twips(5880, 2640, 5865, 4155));
  layoutGrids();

  records::FieldStyle style;
  style.focus = QColor(0xFF, 0xFF, 0xDD);
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  fields->add(Field(u("編號"), number));
  fields->add(Field(u("姓名"), name));
  // The numbers as plain decimals, a number not yet set (the leave days of a fresh payslip) as 0.
  const QString plain = u("General");
  fields->add(Field(u("年資"), years, FieldKind::Number, plain));
  fields->add(Field(u("上班天數"), days, FieldKind::Number, plain));
  fields->add(Field(u("特休假"), leave, FieldKind::Number, plain));
  // The totals follow the grids: a total is the sum of its lines.
  fields->add(Field(u("應領合計"), earned, FieldKind::Number, plain, FieldAccess::Locked));
  fields->add(Field(u("應扣合計"), deducted, FieldKind::Number, plain, FieldAccess::Locked));
  fields->add(Field(u("實領金額"), paid, FieldKind::Number, plain, FieldAccess::Locked));
  fields->add(Field(u("備註"), remark));
  fields->add(Field(u("日期"), MBox_Imp0, FieldKind::Date));
  setFieldMap(fields);

  for (grid::FlexGrid* g : {fa, fa2}) {
    // The grid is captured by value, so each handler knows which of the two grids was edited.
    g->onAfterEdit = [this, g](int row, int col) { amountEdited(g, row, col); };
    // An amount is read as every number cell reads it; one that is no number ("1e400", "12abc") is 0, as it is
    // stored.
    g->setColNumberRule(kAmount, ::text::NonNumberRule::stored(0));
    g->setTabLeavesGrid(true);
  }
  // The number and the three totals are left out of this chain. Every neighbouring pair is linked,
  // hence the stop one short of the end.
  QWidget* order[] = {name, MBox_Imp0, Cmd_Date0, years, days, leave, remark, fa, fa2};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  onSignal(Cmd_Date0, &QPushButton::clicked, [this] { dialogs::datePickerInput(MBox_Imp0, this); });
}

void frmSalary::prepareWindow() {
  move(twipsToPx(195), twipsToPx(200));
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
}

// Leaves each grid with its header and one blank row, ready for typing. Headings and widths are
// set again here because the grid has just been cleared.
void frmSalary::initGrids() {
  for (grid::FlexGrid* g : {fa, fa2}) {
    const bool left = g == fa;
    g->Clear();
    g->setCols(3);
    g->setRows(2);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setTextMatrix(0, kItem, left ? u("應領項目") : u("應扣項目"));
    g->setTextMatrix(0, kAmount, left ? u("應領金額") : u("應扣金額"));
    g->setColWidth(0, 280);
    g->setColWidth(kItem, 2800);
    g->setColWidth(kAmount, 1800);
    g->setColAlignment(kItem, grid::Align::Left);
    g->setColAlignment(kAmount, left ? grid::Align::Right : grid::Align::Left);
    g->setColDataType(kAmount, grid::ColType::Number);
  }
}

void frmSalary::clearForm() {
  RecordWindow::clearForm();
  initGrids();
}

// The base class fills the fields first; the number that selects the lines is then read from the
// form.
void frmSalary::showRecord() {
  RecordWindow::showRecord();
  loadLines(fieldMap()->text(u("編號")));
}

// Drops the blank row that initGrids leaves, so that only stored lines show. The two grids grow
// independently: a line with an earning but no deduction adds a row to fa alone, so three earnings
// and one deduction give three rows and one.
void frmSalary::loadLines(const QString& number) {
  initGrids();
  fa->setRows(1);
  fa2->setRows(1);
  const db::Recordset r = openConnection(&Session::gConnPayroll)
                              .query(u("SELECT 應領項目, 應領金額, 應扣項目, 應扣金額 FROM 薪資單明細 WHERE 編號 = ? "
                                       "ORDER BY 項次, rowid"),
                                     {number});
  for (int i = 0; i < r.rowCount(); ++i) {
    const auto add = [](grid::FlexGrid* g, const QString& item, const QVariant& amount) {
      if (item.isEmpty()) return;
      const int row = g->Rows();
      g->setRows(row + 1);
      g->setTextMatrix(row, kItem, item);
      g->setTextMatrix(row, kAmount, text::numberText(NzNum(amount)));
    };
    add(fa, NzStr(r.value(i, 0)), r.value(i, 1));
    add(fa2, NzStr(r.value(i, 2)), r.value(i, 3));
  }
}

// The base class goes first, since the caption set below is meant to replace its own. Outside
// browsing both grids accept keyboard and mouse editing.
void frmSalary::applyModeEditability(RecordMode m) {
  RecordWindow::applyModeEditability(m);
  const grid::EditMode edit = m == RecordMode::Browse ? grid::EditMode::None : grid::EditMode::KeyboardMouse;
  fa->setEditable(edit);
  fa2->setEditable(edit);
  // The browse caption names the payslips in full, as the window always has.
  if (m == RecordMode::Browse && !records().isEmpty())
    setWindowTitle(
        records::recordCaption(u("薪資單結算管理"), m, true, fieldMap()->text(u("編號")), session().gUserName));
}

// The typing starts in the name, also of an edit: the payslip's number stays as the run made it.
QWidget* frmSalary::firstBoxToFill() const { return fieldMap()->box(u("姓名")); }

std::vector<PayAmount> frmSalary::earnings() const { return gridAmounts(fa); }
std::vector<PayAmount> frmSalary::deductions() const { return gridAmounts(fa2); }

// Sums what the grids hold now, not what is stored. Earnings of 30000 and 2000 with a deduction of
// 1500 show as 32000, 1500 and 30500.
void frmSalary::recomputeTotals() {
  double earned = 0, deducted = 0;
  for (const PayAmount& a : earnings()) earned += a.amount;
  for (const PayAmount& a : deductions()) deducted += a.amount;
  fieldMap()->setText(u("應領合計"), text::numberText(earned));
  fieldMap()->setText(u("應扣合計"), text::numberText(deducted));
  fieldMap()->setText(u("實領金額"), text::numberText(earned - deducted));
}

// Edits of the item column and of the header change no sum and are passed over. The cell is
// normalized before the totals are taken.
void frmSalary::amountEdited(grid::FlexGrid* g, int row, int col) {
  if (row < 1 || col != kAmount) return;
  // The amount as it is stored: "30,000" shows as 30000.
  g->setTextMatrix(row, col, text::numberText(text::readNumber(g->TextMatrix(row, col))));
  recomputeTotals();
}

// Each failed check puts the focus on the box to be filled and stops the save. The totals are
// recomputed last because amountEdited follows only edits of the amount column; this way the saved
// header agrees with the grids.
bool frmSalary::validateSave() {
  if (fieldMap()->text(u("編號")).isEmpty()) {
    platform::inform(u("單號空白,請重新輸入!"), u("編號空白"));
    fieldMap()->box(u("編號"))->setFocus();
    return false;
  }
  if (fieldMap()->text(u("姓名")).isEmpty()) {
    platform::inform(u("名稱空白,請重新輸入!"), u("名稱空白"));
    fieldMap()->box(u("姓名"))->setFocus();
    return false;
  }
  recomputeTotals();
  return true;
}

// Set after the base class has written the fields, on every save from this window.
// PayslipWriter::storedAsEdited reads this mark, which lets a later pay run recognize a payslip
// changed by hand.
void frmSalary::writeRecord(db::Snapshot& rows, SaveRun& run) {
  RecordWindow::writeRecord(rows, run);
  rows.setValue(u("人工修改"), 1);
}

// The lines are filed under the number in the form, the same one the header's 編號 field holds.
void frmSalary::writeDetails(SaveRun& run) {
  replacePayslipLines(run, fieldMap()->text(u("編號")), earnings(), deductions());
}

// Returns false on every path, because no blank record is to be filled in here: the payslips come
// from the run dialog. An empty result from it leaves the list alone; otherwise the list is read
// again and its last row shown.
bool frmSalary::startNew() {
  if (runDialog()(this).isEmpty()) return false;
  db::Snapshot& rows = recordSet();
  recordController().clearShown();
  rows.requery();
  if (!rows.isEmpty()) {
    rows.moveLast();
    recordController().showRow();
  }
  return false;
}

// Returns the number chosen in the search dialog, or nothing when it was left without a choice or
// the payslip is not stored.
std::optional<QString> frmSalary::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find =
      runDialogByName(u("frmDIMPFind"), {{"SetTy", u("SalaryFind")}, {"STy", u("薪資單")}});
  const QString chosen = find ? find->property("ToPrtNo").toString() : QString();
  if (chosen.isEmpty()) return std::nullopt;
  db::Snapshot& rows = recordSet();
  // The find serves only to test whether the number is in the list and may move the position, so
  // the old one is put back at once.
  const int shown = rows.position();
  const bool listed = rows.find(u("編號"), chosen);
  rows.moveTo(shown);
  if (listed) return chosen;
  // Made by a run elsewhere since the list was read: read it again; gone or never made: say so.
  const bool stored = !openConnection(&Session::gConnPayroll)
                           .query(u("SELECT 1 FROM 薪資單 WHERE 編號 = ?"), {chosen})
                           .isEmpty();
  if (!stored) {
    platform::inform(u("薪資單號：") + chosen + u(" 查無資料！"), u("查無資料"));
    return std::nullopt;
  }
  // The fresh list may be shorter than the old one, so the position is capped at its last row:
  // position 5 in a list now four rows long becomes 3.
  rows.requery();
  rows.moveTo(std::min(shown, rows.rowCount() - 1));
  return chosen;
}

// The report is built only after askPrintOptions returns true, since StagedPayslips reads what
// that dialog has staged. Cancelling prints nothing.
void frmSalary::printRecord() {
  records::PrintRequest request;
  request.kind = u("薪資單");
  request.shownNumber = fieldMap()->text(u("編號"));
  if (!records::askPrintOptions(request)) return;
  report::Report printout = RptSalary(StagedPayslips());
  records::outputReport(printout, u("薪資單列印"), this);
}

void frmSalary::resizeEvent(QResizeEvent* event) {
  RecordWindow::resizeEvent(event);
  layoutGrids();
}

// Shares the width between the two grids and stretches them towards the bottom edge. A resize
// event can arrive before buildForm has created the grids, hence the first test; very small
// windows keep the last layout.
void frmSalary::layoutGrids() {
  if (!fa) return;
  const int w = width(), h = height();
  if (w < twipsToPx(300) || h < twipsToPx(1900)) return;
  // At a width of 12060 twips each grid gets 6030 - 200 = 5830. The first starts at 120, the
  // second at 120 + 5830 + 100 = 6050 and ends at 11880, leaving a margin of 180.
  const int half = w / 2 - twipsToPx(200);
  const int high = h - fa->y() - twipsToPx(345 + 60);
  if (half <= 0 || high <= 0) return;
  fa->resize(half, high);
  fa2->setGeometry(fa->x() + fa->width() + twipsToPx(100), fa->y(), half, high);
}

}  // namespace ganu::payroll
