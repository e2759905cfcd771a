/*
 * Runs the window for a requisition document, which has one tab page each for requisition,
 * purchase and acceptance above a shared line grid and totals. buildForm places the controls,
 * mapFields binds them to table columns by name, and wireHeader finds them again through that map,
 * so the three depend on their order. The line grid gets its own map, column roles and edit hooks
 * in buildLines. The record steps at the end extend those of DocumentWindow. settings_ is shared
 * by the grid layout, the supplier picker and the saving step, and reloadSettings replaces it as a
 * whole.
 */
#include "ganu/purchase/requisitions/frmDCmp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/purchase/requisitions/frmDCmp_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::purchase::requisitions {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;
namespace formats = records::formats;

namespace {

// Names the document both in the window's parameters and in the line context, so the two cannot
// drift apart.
const QString kRequisition = QStringLiteral("請採單");

// The remembered widths of grid columns 1 to 12.
const documents::ColumnWidthSetting& widthSetting() {
  // Twelve default widths for the twelve columns; the count after them has to change with the
  // list. The hidden print-mark column is not remembered, and ResetLineGrid adds its width itself.
  static const documents::ColumnWidthSetting setting{QStringLiteral("Trade"), QStringLiteral("DCmpLWs"),
                                                     QStringLiteral("2000,2800,2000,1200,900,650,1100,1300,1000,1000,2000,1000,"),
                                                     12};
  return setting;
}

// The three columns of a header page: label and box lefts in twips.
constexpr int kLabel[] = {120, 3450, 6900};
// Paired by index with the label lefts: the label at 3450 belongs to the box at 4550.
constexpr int kBox[] = {1100, 4550, 8000};
// The rows are 380 twips apart, so a box 330 high leaves 50 to the next row.
constexpr int kRow[] = {90, 470, 850, 1230, 1610};

}  // namespace

// The settings are loaded here because ResetLineGrid reads font size, row height and the two list
// options from settings_.
frmDCmp::frmDCmp(QWidget* parent) : DocumentWindow(parametersOfRequisition(), parent) {
  setObjectName(QStringLiteral("frmDCmp"));
  setColumnWidths(widthSetting(), QStringLiteral("DCmpLW"));
  settings_ = LoadRequisitionSettings();
  useSettingsDialog<frmDCmp_SET>();
}

frmDCmp::~frmDCmp() = default;

// The order matters: mapFields needs the boxes from the pages and from buildTotals, and wireHeader
// asks the field map for its boxes, so it has to come last.
void frmDCmp::buildForm() {
  setTextBoxes(Txt);
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), twips(120, 840, 11775, 2415));
  SSTab1->addTab(buildBasicPage(), QStringLiteral(" &1.請購作業  "));
  SSTab1->addTab(buildAdvancedPage(), QStringLiteral(" &2. 採購作業  "));
  SSTab1->addTab(buildAcceptancePage(), QStringLiteral(" &3. 驗收作業  "));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(10320, 840, 1575, 285));
  buildLines();
  buildTotals();
  mapFields();
  wireHeader();
}

// --- Layout -------------------------------------------------------------------------------------------------------

QLineEdit* frmDCmp::placeDate(QWidget* page, int i, int left, int top) {
  // The index pairs the date box with its drop-down button, and wireHeader relies on that pairing.
  // The button lies inside the box: it starts 1230 twips in and is 255 wide, so it ends 15 short
  // of the box's right edge at 1500.
  const auto at = size_t(i);
  MBox_Imp[at] = placeChild<QLineEdit>(page, QStringLiteral("MBox_Imp%1").arg(i), twips(left, top, 1500, 330));
  Cmd_Date[at] = placeChild<QToolButton>(page, QStringLiteral("Cmd_Date%1").arg(i), twips(left + 1230, top + 15, 255, 300));
  Cmd_Date[at]->setArrowType(Qt::DownArrow);
  return MBox_Imp[at];
}

QToolButton* frmDCmp::placePicker(QWidget* page, const QString& name, int left, int top) {
  // The button is 390 high beside a box of 330, so raising it by 30 centres it on the box.
  auto* button = placeChild<QToolButton>(page, name, twips(left, top - 30, 390, 390));
  button->setText(QStringLiteral("..."));
  return button;
}

// The stage (0 requisition, 1 purchase, 2 acceptance) is the index into the person and department
// boxes and their pickers. The date index is passed separately because the date boxes are not
// numbered by stage: the three calls use 1, 4 and 7.
void frmDCmp::placeStageRow(QWidget* page, int stage, const char* personLabel, const char* dateLabel, int dateIndex,
                            int row) {
  const QString n = QString::number(stage);
  placeLabel(page, personLabel, kLabel[0], kRow[row]);
  Txt2[size_t(stage)] = placeChild<QLineEdit>(page, QStringLiteral("Txt2_") + n, twips(kBox[0], kRow[row], 1200, 330));
  Cmd_User[size_t(stage)] = placePicker(page, QStringLiteral("Cmd_User") + n, kBox[0] + 1230, kRow[row]);
  placeLabel(page, "部    門：", kLabel[1], kRow[row]);
  Txt3[size_t(stage)] = placeChild<QLineEdit>(page, QStringLiteral("Txt3_") + n, twips(kBox[1], kRow[row], 1200, 330));
  Cmd_Part[size_t(stage)] = placePicker(page, QStringLiteral("Cmd_Part") + n, kBox[1] + 1230, kRow[row]);
  placeLabel(page, dateLabel, kLabel[2], kRow[row]);
  placeDate(page, dateIndex, kBox[2], kRow[row]);
}

// Fills the second and third columns of a row and leaves the first free for another date. Only
// stages 0 and 1 have an approval, so wireHeader connects just two of these pickers.
void frmDCmp::placeApproval(QWidget* page, int stage, int dateIndex, int row) {
  const QString n = QString::number(stage);
  placeLabel(page, "主管核准：", kLabel[1], kRow[row]);
  Txt4[size_t(stage)] = placeChild<QLineEdit>(page, QStringLiteral("Txt4_") + n, twips(kBox[1], kRow[row], 1200, 330));
  Cmd_User4[size_t(stage)] = placePicker(page, QStringLiteral("Cmd_User4_") + n, kBox[1] + 1230, kRow[row]);
  placeLabel(page, "核准日期：", kLabel[2], kRow[row]);
  placeDate(page, dateIndex, kBox[2], kRow[row]);
}

QWidget* frmDCmp::buildBasicPage() {
  QWidget* page = newPage("Page1");
  placeLabel(page, "單    號：", kLabel[0], kRow[0]);
  placeBox(page, 0, kBox[0], kRow[0], 1500);
  placeLabel(page, "製單日期：", kLabel[1], kRow[0]);
  placeDate(page, 0, kBox[1], kRow[0]);
  placeLabel(page, "製單員：", kLabel[2], kRow[0]);
  placeBox(page, 1, kBox[2], kRow[0], 1500);
  placeStageRow(page, 0, "請購人：", "請購日期：", 1, 1);
  placeLabel(page, "預需求日：", kLabel[0], kRow[2]);
  placeDate(page, 2, kBox[0], kRow[2]);
  placeApproval(page, 0, 3, 2);
  placeLabel(page, "預算：", kLabel[0], kRow[3]);
  // The budget box is a member of its own under the object name Comb0, apart from the Comb array.
  Budget = placeChild<QComboBox>(page, QStringLiteral("Comb0"), twips(kBox[0], kRow[3], 1500, 330));
  Budget->setEditable(true);
  placeLabel(page, "幣    別：", kLabel[1], kRow[3]);
  Comb[1] = placeChild<QComboBox>(page, QStringLiteral("Comb1"), twips(kBox[1], kRow[3], 1000, 330));
  Comb[1]->setEditable(true);
  // Box 20 is the exchange rate beside the currency; mapFields binds it as 匯率.
  platform::limitTyping(placeBox(page, 20, kBox[1] + 1050, kRow[3], 900), 10);
  Chk[3] = placeChild<QCheckBox>(page, QStringLiteral("Chk3"), twips(kBox[2], kRow[3], 1500, 330), QStringLiteral("需轉對帳"));
  placeLabel(page, "備註：", kLabel[0], kRow[4]);
  placeBox(page, 2, kBox[0], kRow[4], 10000);
  return page;
}

QWidget* frmDCmp::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeStageRow(page, 1, "採購人：", "採購日期：", 4, 0);
  placeLabel(page, "預進貨日：", kLabel[0], kRow[1]);
  // Box 6 is the expected receipt date, while box 5, placed by the next call, is the purchase's
  // approval date. The date list in mapFields is written in this index order, so exchanging the
  // two here would swap the stored dates.
  placeDate(page, 6, kBox[0], kRow[1]);
  placeApproval(page, 1, 5, 1);
  placeLabel(page, "付款方式：", kLabel[0], kRow[2]);
  // Index and object name differ here: Comb[0] is called Comb2, since Comb0 already names the
  // budget box on the first page.
  Comb[0] = placeChild<QComboBox>(page, QStringLiteral("Comb2"), twips(kBox[0], kRow[2], 1500, 330));
  Comb[0]->setEditable(true);
  Chk[0] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(kBox[1], kRow[2], 2000, 330),
                                 QStringLiteral("附比、議價表"));
  placeLabel(page, "備註：", kLabel[0], kRow[3]);
  placeBox(page, 3, kBox[0], kRow[3], 10000);
  return page;
}

QWidget* frmDCmp::buildAcceptancePage() {
  QWidget* page = newPage("Page3");
  placeStageRow(page, 2, "驗收人：", "驗收日期：", 7, 0);
  placeLabel(page, "檢驗說明：", kLabel[0], kRow[1]);
  placeBox(page, 4, kBox[0], kRow[1], 5450);
  placeLabel(page, "對帳單號：", kLabel[2], kRow[1]);
  platform::limitTyping(placeBox(page, 5, kBox[2], kRow[1], 1800), 18);
  placeLabel(page, "備註：", kLabel[0], kRow[2]);
  placeBox(page, 6, kBox[0], kRow[2], 10000);
  // The check boxes are spread over the pages, 3 on the first, 0 on the second, 1 and 2 on the
  // third, and mapFields binds them by index.
  Chk[1] = placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(kBox[0], kRow[3], 1500, 330), QStringLiteral("整批驗收"));
  Chk[2] = placeChild<QCheckBox>(page, QStringLiteral("Chk2"), twips(kBox[1], kRow[3], 1500, 330), QStringLiteral("檢驗合格"));
  return page;
}

// The three amounts take the text boxes 11 to 13 in the order subtotal, tax, total, which
// mapFields repeats. For i = 2 the label stands at 120 + 5200 = 5320 and box 13 at 6200.
void frmDCmp::buildTotals() {
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 6840, 11775, 1035));
  const char* labels[] = {"合    計：", "稅    金：", "總    計："};
  for (int i = 0; i < 3; ++i) {
    placeLabel(Frame3, labels[i], 120 + 2600 * i, 150, 850);
    placeBox(Frame3, 11 + i, 1000 + 2600 * i, 150, 1400);
  }
  placeTaxOptions(Frame3, 8000, 150);
  // The arguments go by position; the null ones are amounts for which this window has no box.
  setMoneyBoxes({nullptr, nullptr, nullptr, Txt[11], Txt[12], Txt[13], nullptr, nullptr, OpGroup});
}

// Sets up the line grid in layers: the line map says which grid column holds which table column,
// LineColumns says what part each column plays in editing, and the context and rules adjust the
// shared editing to this document. A column added to the grid needs an entry in the map here and
// in the list of ResetLineGrid.
void frmDCmp::buildLines() {
  placeLinesFrame(QStringLiteral("請採驗明細 (F4)"), 3495);
  using records::LineColumn;
  records::LineMap& lines = setLineMap(
      *fa, {&Session::gConnAddDoc, QStringLiteral("請採單明細")},
      {{kLineNo, QStringLiteral("項次"), LineKind::LineNo},
       {kCode, QStringLiteral("品號")},
       {kName, QStringLiteral("品名")},
       {kSpec, QStringLiteral("規格")},
       {kUse, QStringLiteral("用途")},
       {kQuantity, QStringLiteral("數量"), LineKind::Number, formats::Quantity, documents::kLineFigure},
       {kUnit, QStringLiteral("單位")},
       {kPrice, QStringLiteral("單價"), LineKind::Number, formats::Price, documents::kLineFigure},
       {kAmount, QStringLiteral("小計"), LineKind::Number, formats::Price, documents::kLineFigure},
       {kDelivered, QStringLiteral("已交量"), LineKind::Number, formats::Quantity, documents::kLineFigure},
       {kSupplier, QStringLiteral("廠商")},
       {kNote, QStringLiteral("明細備註")},
       {kMarks, QStringLiteral("單號")},
       {kPrintMark, QString(), LineKind::Computed}});
  // Called whenever the grid is to be laid out, so it picks up the values settings_ has at that
  // moment.
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns columns;
  columns.quantity = kQuantity;
  columns.unit = kUnit;
  columns.price = kPrice;
  columns.amount = kAmount;
  // A role of -1 means that this grid has no such column.
  columns.stock = -1;
  columns.newStock = -1;
  columns.link = kMarks;
  columns.other = -1;
  columns.note = kNote;  // the phrase keys serve the line note
  columns.record = -1;
  columns.copied = {kSpec, kUse};
  documents::LineContext context;
  context.pickKind = QStringLiteral("請採");
  context.documentTable = kRequisition;
  // No partner: the requisition has no header supplier, so the product picker lists every product.
  context.ownAfterEdit = [this](int row, int col) { return afterOwnEdit(row, col); };
  documents::DocumentLines& editing = setDocumentLines(lines, columns, context);
  editing.rules.pickCost = true;
  editing.rules.columnAfterPick = kUse;
  // Buttons in other columns are passed over here; the supplier's button exists only when
  // ResetLineGrid has given that column the "..." list.
  fa->onCellButtonClick = guarded([this](int row, int col) {
    if (col == kSupplier) pickLineSupplier(row);
  });
}

// The names are the table's column names and serve a second time as keys, since wireHeader and the
// record steps look fields up by them. Renaming one means changing it in each of those places.
void frmDCmp::mapFields() {
  fields_ = new records::FieldMap(this);
  const std::pair<const char*, QLineEdit*> texts[] = {
      {"編號", Txt[0]},     {"製單員", Txt[1]},   {"請購備註", Txt[2]}, {"採購備註", Txt[3]},
      {"檢驗說明", Txt[4]}, {"驗收備註", Txt[6]}, {"請購人", Txt2[0]},  {"請購部門", Txt3[0]},
      {"請購核准", Txt4[0]}, {"採購人", Txt2[1]},  {"採購部門", Txt3[1]}, {"採購核准", Txt4[1]},
      {"驗收人", Txt2[2]},  {"驗收部門", Txt3[2]}, {"匯率", Txt[20]}};
  // The exchange rate is among the plain texts and not the numbers, which is why writeRecord has
  // to deal with an emptied box.
  for (const auto& [column, box] : texts) fields_->add({QString::fromUtf8(column), box});
  // The statement stamp is written by the payable statement run; the window never lets it be typed.
  fields_->add({QStringLiteral("對帳單號"), Txt[5], FieldKind::Text, {}, FieldAccess::Locked});
  const char* amounts[] = {"合計", "稅金", "總計"};
  for (int i = 0; i < 3; ++i)
    fields_->add({QString::fromUtf8(amounts[i]), Txt[size_t(11 + i)], FieldKind::Number, formats::Amount});
  // 預計進貨日 holds the purchase's approval date and 採核日期 the expected receipt date: the boxes cross the names.
  const char* dates[] = {"日期", "請購日期", "預計需求日", "請核日期", "採購日期", "預計進貨日", "採核日期", "驗收日期"};
  for (int i = 0; i < 8; ++i) fields_->add({QString::fromUtf8(dates[i]), MBox_Imp[size_t(i)], FieldKind::Date});
  fields_->add({QStringLiteral("預算"), Budget});
  fields_->add({QStringLiteral("幣別"), Comb[1]});
  fields_->add({QStringLiteral("付款方式"), Comb[0]});
  const char* flags[] = {"比議價表", "整批驗收", "檢驗合格", "對帳"};
  // The flags stand in the order of the check box indexes, not in the order of the pages.
  for (int i = 0; i < 4; ++i) fields_->add({QString::fromUtf8(flags[i]), Chk[size_t(i)], FieldKind::Flag});
  fields_->add({QStringLiteral("稅金種類"), OpGroup, FieldKind::Choice});
  setFieldMap(fields_);
}

// isAncestorOf finds the control at any depth inside a page. A control outside the tabs, such as
// the grid, matches no page and leaves the current one showing.
void frmDCmp::showPageOf(QWidget* control) {
  for (int i = 0; i < SSTab1->count(); ++i)
    if (SSTab1->widget(i)->isAncestorOf(control)) SSTab1->setCurrentIndex(i);
}

// The next box may lie on another tab page, so the Enter step also brings that page to the front.
void frmDCmp::enterTo(QWidget* box, QWidget* next) {
  setEnter(box, next, [this, next] { showPageOf(next); });
}

void frmDCmp::wireHeader() {
  const auto at = [this](const char* column) { return fields_->box(QString::fromUtf8(column)); };
  setCurrencyBoxes(Comb[1], at("匯率"));
  // The Enter path through the three pages, from the number box on (a new requisition's first box to fill is the
  // date after it when the number is drawn).
  enterTo(at("編號"), MBox_Imp[0]);
  // The path does not follow the pages in order. It runs from number, date, maker and requisition
  // note on page one to the inspection remark on page three, back to the requisition date on page
  // one, on to the purchase note on page two and the statement number on page three, and then into
  // the grid. A box taken out of the chain needs its two neighbours joined.
  enterTo(at("製單員"), at("請購備註"));
  enterTo(at("請購備註"), at("檢驗說明"));
  enterTo(at("採購備註"), at("對帳單號"));
  enterTo(at("檢驗說明"), MBox_Imp[1]);
  // The end of the header path: there is no next box, and the callback moves to the grid's entry
  // row instead.
  setEnter(at("對帳單號"), nullptr, [this] { documentLines()->focusEntryRow(); });
  // The array has gaps: the pages and totals fill 0 to 6, 11 to 13 and 20, and the other entries
  // are null.
  for (QLineEdit* box : Txt)
    if (box) addHeaderBox(box);
  for (size_t i = 0; i < 8; ++i) addDateBox(MBox_Imp[i], Cmd_Date[i], nullptr);
  enterTo(MBox_Imp[0], at("製單員"));
  enterTo(MBox_Imp[1], at("採購備註"));
  setQuickFindBox(TxtFind);
  for (size_t i = 0; i < 3; ++i) {
    addEditOnly(Cmd_User[i]);
    addEditOnly(Cmd_Part[i]);
    // The index is captured by value because the click comes long after the loop has ended. The
    // department box is passed along so that the staff picker can reach it as well as the name.
    onSignal(Cmd_User[i], &QToolButton::clicked, [this, i] { pickStaff(Txt2[i], Txt3[i]); });
    onSignal(Cmd_Part[i], &QToolButton::clicked, [this, i] { pickDepartment(Txt3[i]); });
  }
  for (size_t i = 0; i < 2; ++i) {
    addEditOnly(Cmd_User4[i]);
    // Approvers have no department box, hence the null.
    onSignal(Cmd_User4[i], &QToolButton::clicked, [this, i] { pickStaff(Txt4[i], nullptr); });
  }
}

// --- Grid ---------------------------------------------------------------------------------------------------------

void frmDCmp::ResetLineGrid() {
  // The position in the list is the grid's column number, so the fourteen entries must stay in
  // step with the column constants used in buildLines.
  const Session& s = session();
  using grid::Align;
  using grid::ColType;
  const std::vector<documents::GridColumnLayout> columns = {
      {QString(), Align::Center},
      {s.gPrtNoLabel},
      {s.gPrtNaLabel},
      {QStringLiteral("規格")},
      {QStringLiteral("用途")},
      {QStringLiteral("數量"), Align::Right, ColType::Number},
      {QStringLiteral("單位")},
      {QStringLiteral("單價"), Align::Right, ColType::Number},
      {QStringLiteral("小計"), Align::Right, ColType::Number},
      {QStringLiteral("已交量"), Align::Right, ColType::Number},
      {QStringLiteral("廠商")},
      {QStringLiteral("備註")},
      {QStringLiteral("單號")},
      {QString()}};
  // The remembered widths cover columns 1 to 12, and the 200 added is for the print-mark column.
  QList<int> widths = columnWidths();
  widths << 200;
  layoutLineGrid(columns, widths, settings_.fontSize, settings_.rowHeight);
  freezeLeadingLineColumns();
  // Hidden from the user, the column still holds text: the print marks that RequisitionPrintRows
  // reads and empties.
  fa->setColHidden(kPrintMark, true);
  // With typed units the column gets no list and takes free text.
  if (!settings_.unitsTyped) fa->setColComboList(kUnit, s.gUnitList);
  if (settings_.supplierByShortName) fa->setColComboList(kSupplier, QStringLiteral("..."));
}

// Returns whether the window has dealt with the edit itself. A delivered quantity is only
// rewritten in the quantity format and touches no other cell; a unit edit counts as dealt with
// when there is no unit list.
bool frmDCmp::afterOwnEdit(int row, int col) {
  grid::FlexGrid& g = *fa;
  if (col == kDelivered) {
    g.setTextMatrix(row, col, grid::formatNumber(g.ValueMatrix(row, col), session().gQtyFmt));
    return true;
  }
  return col == kUnit && documentLines()->unitList().isEmpty();
}

// Does nothing outside editing, with the short-name option off, or while no partner dialog is set;
// calling an unset dialog hook would fail.
void frmDCmp::pickLineSupplier(int row) {
  if (!editing() || !settings_.supplierByShortName || !documents::documentDialogs().pickPartner) return;
  const std::optional<documents::CodeAndName> chosen =
      documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"));
  // A cancelled dialog or an empty code leaves the cell as it was.
  if (!chosen || chosen->first.isEmpty()) return;
  // The cell receives the short name looked up by the chosen code, not the name that the dialog
  // returned.
  fa->setTextMatrix(row, kSupplier, GetShortNameByCode(chosen->first, QStringLiteral("廠商")));
}

// Read from the session at each call, so a changed rate applies to the next calculation.
double frmDCmp::totalsTaxRate() const { return session().gTaxRateIn; }

// --- Record steps -------------------------------------------------------------------------------------------------

frmDCmp::Parameters frmDCmp::parametersOfRequisition() {
  // Called while the base class is being initialised, before the members of this window exist, so
  // it must not use any of them.
  Parameters p = tradeParameters(31, kRequisition, QStringLiteral("請採購管理"), &Session::gConnAddDoc,
                                 QStringLiteral("DCmpANum"));
  p.heightTwips = 8145;
  return p;
}


void frmDCmp::prepareWindow() {
  // Emptied first, so that preparing the window again does not list the three choices twice.
  Budget->clear();
  Budget->addItems({QStringLiteral("預算內"), QStringLiteral("預算外"), QStringLiteral("檢附會辦單")});
  DocumentWindow::prepareWindow();
}

// Replaces the settings and passes the line rules on, but does not lay out the grid: font size and
// the column lists take effect when ResetLineGrid runs next.
void frmDCmp::reloadSettings() {
  settings_ = LoadRequisitionSettings();
  setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures).unitsTyped = settings_.unitsTyped;
}

void frmDCmp::prepareNewRecord() {
  // Lives until the end of the method and so covers the base step as well as the two texts set
  // after it.
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  // Set after the base step, so that whatever it does to the fields cannot overwrite these
  // starting values. The statement number is locked against typing, and its initial text 未入帳 is
  // put in by code.
  fields_->setText(QStringLiteral("製單員"), session().gUserName);
  fields_->setText(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
}

void frmDCmp::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  // The budget box gets its state here, separately from the base step: usable in every mode except
  // browsing.
  Budget->setEnabled(m != RecordMode::Browse);
}

std::optional<QString> frmDCmp::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DCmpFind")); }

bool frmDCmp::validateSave() {
  // No partner to check: each line names its own supplier.
  if (!checkNumberFilled() || !checkLineCodes()) return false;
  // Its outcome does not hold up the save; only the two checks above can.
  offerMissingProducts(QStringLiteral("成本"));
  return true;
}

std::optional<records::RecordPostings> frmDCmp::planSave() {
  // The two results mean different things: no value stops the save because the typed number is
  // taken, while an empty plan lets it go on with no postings of its own.
  if (!checkTypedNumberFree()) return std::nullopt;
  return records::RecordPostings{};
}

void frmDCmp::writeRecord(db::Snapshot& records, SaveRun& run) {
  // Must come first: it writes the record, and the rate set to Null below has to be the last value
  // given to that column.
  DocumentWindow::writeRecord(records, run);
  // The rate is written as typed, for the file to convert; an emptied box stores no rate, as an empty box over a
  // stored Null already does, rather than an empty text the number column cannot take.
  if (fields_->text(QStringLiteral("匯率")).trimmed().isEmpty()) records.setValue(QStringLiteral("匯率"), QVariant());
  storeNumberLength(records, settings_.autoNumber);
}

}  // namespace ganu::purchase::requisitions
