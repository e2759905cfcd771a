/*
 * Shows one product's composition tree in a grid, by process cost or by material, where figures
 * can be edited, stored, printed and handed over. A product arrives through showProduct;
 * switchAnalysis then picks the layout, loads analysis_ and fills the grid from it. Grid row r
 * stands for analysis line r - 1, with the titles above and the totals below, and lineOfRow keeps
 * that mapping for the edit handlers. Typed quantities and prices are kept unrounded in analysis_,
 * while the totals row adds up the displayed texts. The layout must come before the load, which
 * needs the process names it reads.
 */
#include "ganu/master/costing/frmPrt_Ms.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "ganu/core/EditLocks.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/costing/CostPrints.h"
#include "ganu/master/processes/ProcessItems.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/records/RecordPattern.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::costing {

using namespace costcol;

using text::u;

namespace {

constexpr int kProductFunction = 17;  // 產品: the bill of materials a stored component row changes

// Colour number level - 1 of the 16-colour palette, for the component rows of levels 2 to 9.
QColor levelColour(int level) {
  static const QColor colours[] = {QColor(0, 0, 128),   QColor(0, 128, 0),     QColor(0, 128, 128),
                                   QColor(128, 0, 0),   QColor(128, 0, 128),   QColor(128, 128, 0),
                                   QColor(192, 192, 192), QColor(128, 128, 128)};
  // Level 2 takes entry 0 and level 9 entry 7; level 3 gives 3 - 2 = 1, the green. The clamp keeps
  // the index inside the eight entries, so level 12 is coloured like level 9.
  return colours[std::clamp(level, 2, 9) - 2];
}

QString qty(double v) { return grid::formatNumber(v, session().gQtyFmt); }
QString price(double v) { return grid::formatNumber(v, session().gPriceFmt); }

// A stored width list: the first `n` entries, whole numbers of twips; anything else is a type mismatch.
template <size_t N>
std::array<int, N> widthList(const QString& stored) {
  const QStringList parts = stored.split(QLatin1Char(','));
  // closeEvent writes a comma after every width, so "3800,640,600,700,700," splits into six parts
  // for N = 5, the last one empty. Surplus parts are not read; only a list that is too short is
  // refused here.
  if (parts.size() < qsizetype(N)) throw ConversionError::typeMismatch();
  std::array<int, N> widths{};
  for (size_t i = 0; i < N; ++i) {
    bool ok = false;
    widths[i] = parts[qsizetype(i)].trimmed().toInt(&ok);
    // An empty entry or one such as "640.5" among the first N ends the whole read; no default is
    // put in its place.
    if (!ok) throw ConversionError::typeMismatch();
  }
  return widths;
}

}  // namespace

frmPrt_Ms::frmPrt_Ms(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(u("frmPrt_Ms"));
  setWindowTitle(u("加工流程成本分析"));
  const int dpi = logicalDpiX();
  resize(platform::twipsToPixels(11835, dpi), platform::twipsToPixels(7005, dpi));
  // Positions are given in twips, 1440 to the inch, and converted once for the window's dpi. At 96
  // dpi a pixel is 15 twips, so the width of 11835 becomes 789 pixels.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  Label2 = placeChild<QLabel>(this, u("Label2"), at(120, 45, 1215, 255), u("產品名稱："));
  Txt2 = placeChild<QLineEdit>(this, u("Txt2"), at(1320, 30, 3975, 315));
  Txt1 = placeChild<QLineEdit>(this, u("Txt1"), at(5280, 30, 2655, 315));
  for (QLineEdit* box : {Txt1, Txt2}) box->setReadOnly(true);
  Txt1->setStyleSheet(u("background-color: rgb(224, 224, 224);"));
  Command4 = placeChild<QPushButton>(this, u("Command4"), at(8040, 0, 1200, 360), u("品項"));
  fa = placeChild<grid::FlexGrid>(this, u("fa"), at(120, 405, 11640, 5715));
  Opt[0] = placeChild<QRadioButton>(this, u("Opt0"), at(120, 6240, 1815, 375), u("加工成本分析"));
  Opt[1] = placeChild<QRadioButton>(this, u("Opt1"), at(2880, 6240, 1815, 375), u("物料組成分析"));
  Check1 = placeChild<QCheckBox>(this, u("Check1"), at(120, 6600, 2295, 375), u("不顯示無關之加工"));
  Check2 = placeChild<QCheckBox>(this, u("Check2"), at(2880, 6600, 2295, 375), u("顯示廠商及備註"));
  Cmd_Print = placePictureButton(this, u("Cmd_Print"), at(5640, 6360, 1695, 495), QStyle::SP_FileIcon, u("列印"));
  Command1 = placeChild<QPushButton>(this, u("Command1"), at(7440, 6360, 2415, 495), u("設為本工件加工成本"));
  Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
  Cmd_Cancel =
      placePictureButton(this, u("Cmd_Cancel"), at(9960, 6360, 1695, 495), QStyle::SP_DialogCloseButton, u("離開"));
  nQpopmenu = new QMenu(u("功能表"), this);
  nQpopmenu->setObjectName(u("nQpopmenu"));
  mSave = nQpopmenu->addAction(u("儲存本組件資料"));
  mSave->setObjectName(u("mSave"));

  fa->setEditable(grid::EditMode::KeyboardMouse);
  // Typing is allowed from the class column on and only in rows that have an analysis line. The
  // totals row is therefore closed to typing, and a row's product changes by double click alone.
  fa->onBeforeEdit = [this](int row, int col) { return col >= ColClass && lineOfRow(row) >= 0; };
  fa->onAfterEdit = [this](int row, int col) { afterEdit(row, col); };
  fa->onDblClick = [this] { swapRowProduct(); };
  // A combo list belongs to the whole supplier column, while the choices differ by row, so it is
  // reloaded from the row's hidden all-suppliers cell whenever a cell is entered. The column check
  // keeps the read inside the grid.
  fa->onEnterCell = [this](int row, int) {
    if (!costShown() && row >= 1 && fa->Cols() > ColAllSuppliers)
      fa->setColComboList(ColSupplier, fa->TextMatrix(row, ColAllSuppliers));
  };
  fa->onMouseDown = [this](Qt::MouseButton button) {
    if (button == Qt::RightButton) nQpopmenu->popup(QCursor::pos());
  };

  // Switching makes both radio buttons emit toggled, one with false and one with true. Acting on
  // true alone fills the grid once per switch.
  connect(Opt[0], &QRadioButton::toggled, this, [this](bool on) {
    if (on) switchAnalysis();
  });
  connect(Opt[1], &QRadioButton::toggled, this, [this](bool on) {
    if (on) switchAnalysis();
  });
  connect(Check1, &QCheckBox::clicked, this, [this] {
    if (!loaded_) return;
    ShowCostAnalysis();
    platform::RememberSetting(u("Settings"), u("PRT_MsSet1"), Check1->isChecked() ? u("1") : u("0"));
  });
  connect(Check2, &QCheckBox::clicked, this, [this] {
    if (!loaded_) return;
    ShowMaterialAnalysis();
    platform::RememberSetting(u("Settings"), u("PRT_MsSet3"), Check2->isChecked() ? u("1") : u("0"));
  });
  connect(Command4, &QPushButton::clicked, this, &frmPrt_Ms::pickProduct);
  connect(mSave, &QAction::triggered, this, &frmPrt_Ms::storeComponentRow);
  connect(Command1, &QPushButton::clicked, this, &frmPrt_Ms::handOverCost);
  connect(Cmd_Print, &QPushButton::clicked, this, &frmPrt_Ms::print);
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QWidget::close);
  // The first grid, laid out as the settings choose, is the window's opening read: a file held says so once, and the
  // window does not open.
  platform::openingRead(*this, [this] { loadSettings(); });
}

void frmPrt_Ms::loadSettings() {
  loaded_ = false;
  platform::readSayingFailures(*this, [&] {
    costWidths_ = widthList<5>(platform::GetSetting(u("Trade"), u("PRT_MsLWs"), u("3800,640,600,700,700")));
    materialWidths_ =
        widthList<8>(platform::GetSetting(u("Trade"), u("PRT_MsLWs2"), u("4600,900,900,900,1000,1100,1200,2000")));
    Check1->setChecked(text::readNumber(platform::GetSetting(u("Settings"), u("PRT_MsSet1"), u("1"))) != 0);
    Check2->setChecked(text::readNumber(platform::GetSetting(u("Settings"), u("PRT_MsSet3"), u("0"))) != 0);
    const QString shown = platform::GetSetting(u("Settings"), u("PRT_MsSet2"), u("0"));
    // The two check boxes accept any non-zero number as ticked, but this setting must be exactly
    // "0" or "1"; other text fails the opening read.
    if (shown != u("0") && shown != u("1")) throw ConversionError::typeMismatch();
    QRadioButton* chosen = Opt[shown == u("1") ? 1 : 0];
    {
      // Laid out here rather than through the button's toggle, so that a failure of the read stays out of its signal.
      const QSignalBlocker quiet(chosen);
      chosen->setChecked(true);
    }
    switchAnalysis();
    // Set last, so the check box handlers neither refill the grid nor store a setting when
    // something above has thrown.
    loaded_ = true;
  }, [&](const std::exception& e) {
    platform::showError(e, u(" "), u("錯誤"));
  });
}

bool frmPrt_Ms::costShown() const { return !Opt[1]->isChecked(); }

// The process-cost layout grows with the number of process items, so its subtotal is found as the
// last column; the material layout has a fixed one. The answer fits the grid only once the Setup
// method of the selected analysis has run.
int frmPrt_Ms::subtotalColumn() const { return costShown() ? fa->Cols() - 1 : ColMaterialSubtotal; }

int frmPrt_Ms::lineOfRow(int row) const {
  const int line = row - 1;
  return line >= 0 && line < int(analysis_.lines().size()) ? line : -1;
}

// --- Hand-over and switching --------------------------------------------------------------------------------

void frmPrt_Ms::showProduct(int startKind, const QString& code, const QString& name) {
  StartKg = startKind;
  // Any start kind other than 1 empties both boxes, and switchAnalysis reads an empty code as "no
  // product".
  Txt1->setText(startKind == 1 ? code : QString());
  Txt2->setText(startKind == 1 ? name : QString());
  if (isVisible()) {
    switchAnalysis();
  } else {
    // The product handed to a window not yet open is its opening read.
    platform::openingRead(*this, [this] { switchAnalysis(); });
  }
  show();
  raise();
  activateWindow();
}

// Without a product only the layout is drawn, which also clears away the analysis shown before.
// Each check box is enabled only for the analysis it affects. Failures of the load are shown here
// rather than passed to the signal that caused the switch.
void frmPrt_Ms::switchAnalysis() {
  const bool material = Opt[1]->isChecked();
  Check1->setEnabled(!material);
  Check2->setEnabled(material);
  platform::readSayingFailures(*this, [&] {
    if (material)
      Txt1->text().isEmpty() ? SetupMaterialGrid() : ShowMaterialAnalysis();
    else
      Txt1->text().isEmpty() ? SetupCostGrid() : ShowCostAnalysis();
  }, [&](const std::exception& e) {
    platform::showError(e, u(" "), u("錯誤"));
  });
}

// --- Layouts -------------------------------------------------------------------------------------------------

void frmPrt_Ms::SetupCostGrid() {
  // The old lines are dropped before the grid is rebuilt. If the load that follows throws, the
  // previous product's lines are not left behind the new layout.
  analysis_ = CostAnalysis();
  fa->setRedraw(false);
  fa->setRows(1);
  fa->setCols(ColFirstStep + 1);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(9);
  fa->setRowHeight(0, 220);
  const Session& s = session();
  const QString titles[] = {QString(), s.gPrtNoLabel + u(" / ") + s.gPrtNaLabel, u("類別"), u("庫存"), u("組量"), u("單價")};
  const grid::Align aligns[] = {grid::Align::Left, grid::Align::Left, grid::Align::Center,
                                grid::Align::Right, grid::Align::Right, grid::Align::Right};
  for (int c = ColPath; c <= ColPrice; ++c) {
    fa->setTextMatrix(0, c, titles[c]);
    // The width list has no entry for the path column, which is fixed at 280 twips, so column c
    // takes entry c - 1.
    fa->setColWidth(c, c == ColPath ? 280 : costWidths_[size_t(c - 1)]);
    fa->setColAlignment(c, aligns[c]);
    fa->setColHidden(c, false);
  }
  // The names are read again at each layout, and their order is the key to the step columns: index
  // k means processNames_[k], grid column ColFirstStep + k and steps[k] of every line.
  processNames_ = processes::processItemNames();
  const int m = int(processNames_.size());
  // One column per process item plus the subtotal: with 3 items the steps take ColFirstStep to
  // ColFirstStep + 2 and the subtotal ColFirstStep + 3. With no items the subtotal stands at
  // ColFirstStep itself.
  fa->setCols(ColFirstStep + m + 1);
  for (int k = 0; k < m; ++k) {
    fa->setTextMatrix(0, ColFirstStep + k, processNames_[k]);
    fa->setColWidth(ColFirstStep + k, 650);
    fa->setColAlignment(ColFirstStep + k, grid::Align::Right);
    fa->setColHidden(ColFirstStep + k, false);
  }
  const int subtotal = ColFirstStep + m;
  fa->setTextMatrix(0, subtotal, u("成本小計"));
  fa->setColWidth(subtotal, 850);
  fa->setColAlignment(subtotal, grid::Align::Right);
  fa->setColHidden(subtotal, false);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  declareFigureRules();
  fa->setRedraw(true);
}

void frmPrt_Ms::SetupMaterialGrid() {
  analysis_ = CostAnalysis();
  fa->setRedraw(false);
  fa->setRows(1);
  fa->setCols(ColMaterialCount);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(10);
  fa->setRowHeight(0, 220);
  fa->setDefaultRowHeight(300);
  const Session& s = session();
  const QString titles[] = {QString(), s.gPrtNoLabel + u(" / ") + s.gPrtNaLabel, u("類別"), u("庫存"), u("組量"),
                            u("單價"), u("小計"), u("廠商"), u("備註"), u("全部廠商簡稱")};
  for (int c = ColPath; c < ColMaterialCount; ++c) {
    fa->setTextMatrix(0, c, titles[c]);
    // The stored list covers columns 1 to 8. The all-suppliers column after them gets a fixed
    // width, because it is hidden below and only feeds the supplier combo list.
    fa->setColWidth(c, c == ColPath ? 280 : c == ColAllSuppliers ? 3000 : materialWidths_[size_t(c - 1)]);
    const bool right = c >= ColStock && c <= ColMaterialSubtotal;
    fa->setColAlignment(c, right ? grid::Align::Right : grid::Align::Left);
    fa->setColHidden(c, false);
  }
  fa->setColHidden(ColSupplier, !Check2->isChecked());
  fa->setColHidden(ColRemark, !Check2->isChecked());
  fa->setColHidden(ColAllSuppliers, true);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  declareFigureRules();
  fa->setRedraw(true);
}

// --- Fills ---------------------------------------------------------------------------------------------------

void frmPrt_Ms::fillCommonCells(int r, int i) {
  const AnalysisLine& l = analysis_.lines()[size_t(i)];
  // Only the last two characters of the path are shown, so a row displays its own position and not
  // those of its ancestors.
  fa->setTextMatrix(r, ColPath, u("      ") + l.row.path.right(2));
  fa->setTextMatrix(r, ColItem, itemText(l.row.level, l.code, l.name));
  fa->setTextMatrix(r, ColClass, l.row.productClass);
  fa->setTextMatrix(r, ColStock, qty(l.row.a5));
  fa->setTextMatrix(r, ColPrice, price(l.price));
  if (!l.isRoot())
    for (int c = ColItem; c < fa->Cols(); ++c) fa->setCellForeColor(r, c, levelColour(l.row.level));
}

// Expects the matching Setup method to have laid out the grid and analysis_ to be loaded. It
// writes the line cells, then the totals, which are read back from those cells, and hides columns
// at the end.
void frmPrt_Ms::fillAnalysis(bool material) {
  // Qt stacks override cursors, so each way out must restore exactly once: the catch block does it
  // before rethrowing, the normal path after the block.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    const int n = int(analysis_.lines().size());
    fa->setRedraw(false);
    // One title row, n line rows and one totals row.
    fa->setRows(n + 2);
    for (int i = 0; i < n; ++i) {
      const int r = i + 1;
      const AnalysisLine& l = analysis_.lines()[size_t(i)];
      fillCommonCells(r, i);
      if (material) {
        // The product's own row shows its quantity as stored.
        fa->setTextMatrix(r, ColQty, l.isRoot() ? text::numberText(l.quantity) : qty(l.quantity));
        fa->setTextMatrix(r, ColSupplier, l.supplier);
        fa->setTextMatrix(r, ColRemark, l.remark);
        fa->setTextMatrix(r, ColAllSuppliers, l.allSuppliers);
      } else {
        fa->setTextMatrix(r, ColQty, qty(l.quantity));
        for (int k = 0; k < int(l.steps.size()); ++k)
          fa->setTextMatrix(r, ColFirstStep + k, l.steps[size_t(k)] ? price(*l.steps[size_t(k)]) : u("-"));
      }
      showSubtotal(r);
    }
    // Has to follow the loop, since it sums the texts of the finished rows.
    ShowCostTotals();
    // A step column stays in the grid when hidden, so column numbers do not shift and its total is
    // still written. The next SetupCostGrid makes all step columns visible again before this
    // choice is repeated.
    if (!material && Check1->isChecked())
      for (int k = 0; k < int(processNames_.size()); ++k)
        if (analysis_.stepUnused(k)) fa->setColHidden(ColFirstStep + k, true);
    fa->setRedraw(true);
    setWindowTitle((material ? u("物料成本分析：") : u("加工流程成本分析：")) + Txt1->text() + u(" / ") + Txt2->text() +
                   u("  [") + session().gUserName + u("]"));
  } catch (...) {
    fa->setRedraw(true);
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
}

void frmPrt_Ms::ShowCostAnalysis() {
  // SetupCostGrid goes first because it fills processNames_, which the load receives so that each
  // line's steps match the columns just laid out.
  SetupCostGrid();
  analysis_ = CostAnalysis::load(Txt1->text(), processNames_, false);
  fillAnalysis(false);
}

void frmPrt_Ms::ShowMaterialAnalysis() {
  SetupMaterialGrid();
  // No process names are passed, as this layout has no step columns. The tick handed over is the
  // one by which SetupMaterialGrid decided whether supplier and remark are visible.
  analysis_ = CostAnalysis::load(Txt1->text(), {}, Check2->isChecked());
  fillAnalysis(true);
}

void frmPrt_Ms::showSubtotal(int row) {
  const int line = lineOfRow(row);
  if (line >= 0) fa->setTextMatrix(row, subtotalColumn(), price(analysis_.subtotal(line)));
}

void frmPrt_Ms::ShowCostTotals() {
  const int last = fa->Rows() - 1;
  fa->setTextMatrix(last, ColItem, u("合計成本"));
  // Each total is the sum of what the rows above it show: the unit prices, the step prices and the subtotals
  // in the process-cost display, the subtotals in the material display. A cell is read as a typed number; one
  // that is none ("-" where a row has no such step) counts 0.
  const int from = costShown() ? int(ColPrice) : subtotalColumn();
  // Summing displayed texts makes the totals row agree with the rows above it. With a price format
  // of two decimals, two rows of 1.004 show 1.00 each and total 2.00, although the exact sum would
  // round to 2.01. CostTotal works from analysis_ instead, so the two may differ slightly.
  for (int c = from; c <= subtotalColumn(); ++c) {
    double sum = 0;
    for (int r = 1; r < last; ++r) sum += text::readTypedNumber(fa->TextMatrix(r, c)).value_or(0);
    fa->setTextMatrix(last, c, price(sum));
  }
}

// --- Grid edits ----------------------------------------------------------------------------------------------

namespace {
// A figure typed that is no number keeps its characters ("-" where a row has no such step, "abc") and counts 0.
const text::NonNumberRule kTypedFigure = text::NonNumberRule::keptAs(0);
}  // namespace

// Runs at the end of each Setup method, because it goes up to fa->Cols() and would miss columns
// added later. It starts at the same column from which onBeforeEdit allows typing.
void frmPrt_Ms::declareFigureRules() {
  for (int c = ColClass; c < fa->Cols(); ++c) fa->setColNumberRule(c, kTypedFigure);
}

void frmPrt_Ms::afterEdit(int row, int col) {
  const int line = lineOfRow(row);
  if (line < 0 || (col != ColQty && col != ColPrice)) return;
  AnalysisLine& l = analysis_.lines()[size_t(line)];
  // The text is read twice. The plain read tells whether it is a number at all; the read with
  // kTypedFigure yields 0 for one that is not, so its result can be dereferenced. Typing "abc" as
  // a price sets l.price to 0 and leaves "abc" in the cell.
  const QString typed = fa->TextMatrix(row, col);
  // The value typed is the value computed with: a quantity of 0.25 stays 0.25 however the cell rounds it.
  const std::optional<double> value = text::readTypedNumber(typed);
  (col == ColQty ? l.quantity : l.price) = *text::readTypedNumber(typed, kTypedFigure);
  if (value) fa->setTextMatrix(row, col, col == ColQty ? qty(*value) : price(*value));
  // The row's subtotal must be rewritten before the totals, which read it from the cell.
  showSubtotal(row);
  ShowCostTotals();
}

void frmPrt_Ms::swapRowProduct() {
  const int row = fa->Row();
  const int line = lineOfRow(row);
  if (row < 1) return;
  const QString text = fa->TextMatrix(row, ColItem);
  // The tree mark and what stands before it are what remains after cutting off the item text: if 7
  // of 9 characters follow the mark, the prefix is the first 2. Keeping it lets storeComponentRow
  // still recognise the row as a component.
  const QString prefix = hasTreeMark(text) ? text.left(text.size() - afterTreeMark(text).size()) : QString();
  const std::unique_ptr<QWidget> pick = runDialogByName(u("frmPrtSQ"), {{"SQKg", 2}});
  const QString code = pick ? pick->property("SQPrtNu").toString() : QString();
  if (code.isEmpty()) return;
  const QString name = pick->property("SQPrtNa").toString();
  fa->setTextMatrix(row, ColItem, prefix + code + u("\u3000") + name);
  if (line >= 0) {
    // Only the displayed code and name change. row.code and row.name keep the component as read,
    // by which storeComponentRow finds the stored line; quantity and price stay as they are.
    analysis_.lines()[size_t(line)].code = code;
    analysis_.lines()[size_t(line)].name = name;
  }
}

void frmPrt_Ms::pickProduct() {
  const QString before = Txt1->text();
  const std::unique_ptr<QWidget> pick = runDialogByName(u("frmPrtSQ"), {{"SQKg", 2}});
  const QString code = pick ? pick->property("SQPrtNu").toString() : QString();
  if (code.isEmpty()) return;
  Txt1->setText(code);
  Txt2->setText(pick->property("SQPrtNa").toString());
  // Picking the same product again refreshes the name box but does not explode it anew, so figures
  // edited in the grid survive. For another product the explosion returns through the registered
  // composition window to showProduct.
  if (code == before) return;
  ExplodeBom(Txt1->text(), Txt2->text(), 1);
}

// --- Store and hand-over ---------------------------------------------------------------------------------------

void frmPrt_Ms::storeComponentRow() {
  const int row = fa->Row();
  const int line = lineOfRow(row);
  // The totals row has no line, and a row without a tree mark is no component. The root is refused
  // next, as it has no parent whose bill of materials could be changed.
  if (line < 0 || !hasTreeMark(fa->TextMatrix(row, ColItem))) return;
  const AnalysisLine& l = analysis_.lines()[size_t(line)];
  if (l.isRoot()) return;
  const AnalysisLine& parent = analysis_.lines()[size_t(l.parent)];
  const QString componentText = afterTreeMark(fa->TextMatrix(row, ColItem));
  const QString parentText = afterTreeMark(fa->TextMatrix(l.parent + 1, ColItem));

  // The bill of materials belongs to the product function: its edit right, and its edit lock on the parent.
  WindowRights products(kProductFunction, u("產品"));
  products.open(0);
  if (products.checkButton(records::keys::Edit) != 1) return;
  if (platform::prompter().message(u("確定變更 ") + parentText + u(" 的組件，") + u("\n") + u("為 ") + componentText +
                                       u("？"),
                                   u("變更組成件"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  // A lock may already be held when this starts, for instance by an edit in progress elsewhere in
  // the program. Remembering that means only a lock taken here is given back.
  const bool heldBefore = HoldsDocLock(kProductFunction, parent.row.code);
  if (!heldBefore && !AcquireDocLock(kProductFunction, parent.row.code)) return;
  ComponentEdit edit;
  edit.parentCode = parent.row.code;
  edit.lineNo = l.row.lineNo;
  // The read values are those the analysis was loaded with and identify the stored line; the
  // component, quantity and price further down are the current ones that replace them. Mixing the
  // two sets would look for a line that was never stored.
  edit.readComponent = l.row.code;
  edit.readName = l.row.name;
  edit.readQuantity = l.row.perParent;
  edit.readPrice = l.row.a4;
  std::tie(edit.component, edit.componentName) = splitItem(componentText);
  edit.quantity = l.quantity;
  edit.price = l.price;
  bool stored = false;
  const bool ran = runShowingErrors([&] { stored = storeComponent(edit); });
  // Released before either outcome is examined, so that a failed store does not keep the parent
  // locked.
  if (!heldBefore) ReleaseDocLock(kProductFunction, parent.row.code);
  if (!ran) return;
  if (!stored) {
    platform::inform(u("找不到 ") + parentText + u(" 的這一筆組件資料，可能已被其他使用者變更，請重新分析！"),
                     u("變更組成件"));
    return;
  }
  // The line now holds the stored component: a later store addresses it by that.
  AnalysisLine& changed = analysis_.lines()[size_t(line)];
  changed.row.code = edit.component;
  changed.row.name = edit.componentName;
  changed.row.perParent = edit.quantity;
  changed.row.a4 = edit.price;
}

void frmPrt_Ms::handOverCost() {
  auto* products = qobject_cast<product::frmPRT*>(loadedWindow(u("frmPRT")));
  // Does nothing unless the product window is already loaded.
  if (!products) return;
  // The form is built before its box is touched. Only the box's text is set; nothing is stored
  // here.
  products->ensureFormBuilt();
  products->Txt_PRT[11]->setText(text::numberText(CostTotal()));
}

void frmPrt_Ms::print() {
  records::PrintRequest request;
  request.kind = u("加工流程成本分析");
  request.documentKind = u("加工流程成本分析");
  request.defaultPage = 2;
  if (!records::askPrintOptions(request)) return;
  const bool pricesHidden = platform::GetSetting(u("PrintSet"), u("Prt1101"), u("0")) == u("1");
  // A filled grid has at least three rows: titles, one line and totals. Two rows mean the empty
  // layout, which is not printed.
  if (fa->Rows() <= 2) return;
  runShowingErrors([&] {
    const bool material = !costShown();
    const report::Table rows = costPrintRows(*fa, material, pricesHidden);
    if (material) {
      report::Report r = buildMaterialReport(*fa, rows, Check2->isChecked(), pricesHidden, Txt1->text(), Txt2->text());
      records::outputReport(r, u("物料組成分析 列印"), this);
    } else {
      report::Report r = buildCostReport(*fa, rows, Txt1->text(), Txt2->text());
      records::outputReport(r, u("加工流程成本分析 列印"), this);
    }
  });
}

// --- Window --------------------------------------------------------------------------------------------------

void frmPrt_Ms::closeEvent(QCloseEvent* event) {
  platform::RememberSetting(u("Settings"), u("PRT_MsSet2"), costShown() ? u("0") : u("1"));
  platform::RememberSetting(u("Settings"), u("PRT_MsSet3"), Check2->isChecked() ? u("1") : u("0"));
  QString widths;
  // The counts must match the sizes loadSettings asks of widthList, 5 and 8, or the next opening
  // refuses the list. Only the displayed layout's widths are written; the other list keeps its
  // stored value.
  const int count = costShown() ? 5 : 8;
  for (int c = 1; c <= count && c < fa->Cols(); ++c) widths += QString::number(fa->ColWidth(c)) + QLatin1Char(',');
  platform::RememberSetting(u("Trade"), costShown() ? u("PRT_MsLWs") : u("PRT_MsLWs2"), widths);
  StartKg = 0;
  QWidget::closeEvent(event);
}

void frmPrt_Ms::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // All distances are taken from the bottom edge in twips. At the design height of 7005 the
  // options land at 7005 - 750 = 6255, the check boxes 350 lower at 6605 and the buttons at 6405.
  const double w = platform::pxToTwips(this, width()), h = platform::pxToTwips(this, height());
  if (w - 180 > 0 && h - 1200 > 0) fa->resize(platform::twipsToPx(this, w - 180), platform::twipsToPx(this, h - 1200));
  const int optTop = platform::twipsToPx(this, h - 750);
  // In a window too low for the bottom row the controls stay where they were instead of moving
  // above the top edge.
  if (optTop <= 0) return;
  Opt[0]->move(Opt[0]->x(), optTop);
  Opt[1]->move(Opt[1]->x(), optTop);
  Check1->move(Check1->x(), optTop + platform::twipsToPx(this, 350));
  Check2->move(Check2->x(), Check1->y());
  const int buttonTop = optTop + platform::twipsToPx(this, 150);
  for (QPushButton* b : {Cmd_Print, Command1, Cmd_Cancel}) b->move(b->x(), buttonTop);
}

}  // namespace ganu::costing
