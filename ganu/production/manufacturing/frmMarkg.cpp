/*
 * Shows, edits, saves and prints one manufacturing order with its lines. The header lives in the
 * boxes behind the field map and the lines live only in the grid: showLines fills it from the
 * stored lines or from an exploded product, and gridLines reads it back for the save and the
 * print. An explosion therefore reaches the file only when the record is saved. The base window
 * drives the sequence and calls the overrides here for a new number, the detail rows, the checks
 * and the change of mode.
 */
#include "ganu/production/manufacturing/frmMarkg.h"

#include <QLineEdit>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/production/manufacturing/LevelColours.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/production/manufacturing/ProductionPrints.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::production::manufacturing {

namespace {

// Grid columns; the two hidden ones keep a stored line's quantity and the text it shows.
constexpr int kItem = 1, kQuantity = 2, kUnit = 3, kRoute = 4, kConfirmed = 5, kNote = 6, kKeptQuantity = 7;

records::RecordParameters mfgOrderWindow() {
  records::RecordParameters p;
  p.functionItem = kMfgOrderFunction;
  p.functionName = QStringLiteral("製令單");
  p.title = QStringLiteral("製令單管理");
  p.database = &Session::gConnProd;
  p.headerTable = QStringLiteral("製令單");
  p.orderBy = QStringLiteral("編號");
  // The day's next number, whatever the date display: the ROC year, month and day and a serial.
  p.numbering.proposedByWindow = true;
  p.emptyDeleteText = QStringLiteral("製令單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除製令單嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 9140;
  return p;
}

}  // namespace

frmMarkg::frmMarkg(QWidget* parent)
    : ProductionWindow(mfgOrderWindow(), QStringLiteral("DMkgFind"), QStringLiteral("MkgLWs"), parent) {
  setObjectName(QStringLiteral("frmMarkg"));
  setWindowTitle(QStringLiteral("製令單"));
  // The order's lines want the whole screen: the window opens maximised.
  setWindowState(windowState() | Qt::WindowMaximized);
}

// The boxes must exist before they are mapped, and the map must be set before the wiring asks it
// for boxes. Slot 7 is this window's own customer order number and slot 8 the remark.
void frmMarkg::buildForm() {
  // The note's lines, which its delete takes with it, are shown by the window's own code.
  readsDetailRows({&Session::gConnProd, QStringLiteral("製令單明細")});
  HeaderLayout layout;
  layout.kind = QStringLiteral("製令單");
  layout.frameWidth = 11820;
  layout.linesFrameHeight = 4860;
  layout.gridWidth = 11580;
  layout.gridHeight = 4440;
  layout.explodeLeft = 9600;
  layout.explodeCaption = QStringLiteral("產生新製令明細");
  layout.quantityCaption = QStringLiteral("生產數量：");
  buildProductHeader(Txt, 8, layout, [this] {
    headerLabel("訂單編號：", 5500, 300, 1100);
    headerBox(Txt, 7, 6600, 300, 1800);
  });
  records::FieldMap* fields = mapProductFields(Txt, 8, {{QStringLiteral("訂單編號"), Txt[7]}}, QStringLiteral("生產數量"));
  setFieldMap(fields);
  fields->box(QStringLiteral("備註"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layoutGrid();
  wireProductHeader(Txt, {{fields->box(QStringLiteral("訂單編號")), fields->box(QStringLiteral("備註"))}});
}

// Run again before lines are shown and when the form is cleared or a new record begins. The
// default widths cover columns 1 to 6; the two behind 附註 are the hidden ones.
void frmMarkg::layoutGrid() {
  using grid::Align;
  layoutLineColumns({{"", Align::Center},
                     {"品項", Align::Left},
                     {"數量", Align::Right},
                     {"單位", Align::Center},
                     {"製程別", Align::Left},
                     {"確認", Align::Center},
                     {"附註", Align::Left},
                     {"數量值", Align::Left},
                     {"數量文字", Align::Left}},
                    kNote, QStringLiteral("4000,700,700,4600,700,2000"), 700);
  fa->setColDataType(kQuantity, grid::ColType::Number);
  fa->setColDataType(kConfirmed, grid::ColType::Check);
  fa->setColComboList(kUnit, session().gUnitList);
}

// Row 0 holds the headings. A row with an empty item text is skipped even if its other cells are
// filled, which also drops the blank entry row; a missing quantity counts as 0.
std::vector<MfgOrderLine> frmMarkg::gridLines() const {
  std::vector<MfgOrderLine> lines;
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString item = fa->TextMatrix(r, kItem);
    if (item.isEmpty()) continue;
    lines.push_back({item, figureOf(*fa, r, kQuantity, kKeptQuantity).value_or(0), fa->TextMatrix(r, kUnit),
                     fa->TextMatrix(r, kRoute), fa->CellChecked(r, kConfirmed), fa->TextMatrix(r, kNote)});
  }
  return lines;
}

// Replaces everything in the grid. `stored` chooses how quantities appear: in the quantity format
// for lines read from the file, plain for freshly exploded ones.
void frmMarkg::showLines(const std::vector<MfgOrderLine>& lines, bool stored) {
  layoutGrid();
  // One row for the headings and one blank row for the next entry: three lines make five rows,
  // with the lines in 1 to 3 and row 4 empty.
  fa->setRows(int(lines.size()) + 2);
  int r = 0;
  for (const MfgOrderLine& l : lines) {
    ++r;
    fa->setTextMatrix(r, 0, QString::number(r));
    fa->setTextMatrix(r, kItem, l.item);
    if (stored)
      showStoredFigure(*fa, r, kQuantity, l.quantity, session().gQtyFmt, kKeptQuantity);
    else
      showPlainFigure(*fa, r, kQuantity, l.quantity, kKeptQuantity);
    fa->setTextMatrix(r, kUnit, l.unit);
    fa->setTextMatrix(r, kRoute, l.route);
    fa->setCellChecked(r, kConfirmed, l.confirmed);
    fa->setTextMatrix(r, kNote, l.note);
    // U+2514 is the corner sign └ that marks a branch of the bill of materials. Lines without it
    // keep the grid's normal colour, and the row number in column 0 is never coloured.
    if (l.item.contains(QChar(0x2514)))
      for (int c = kItem; c <= kNote; ++c) fa->setCellForeColor(r, c, levelColour(l.item));
  }
}

void frmMarkg::explodeLines() {
  if (mode() == records::RecordMode::Browse) return;
  // The quantity as its box stores it: its leading number, 0 for a text that starts with none ("1e400" too).
  const double quantity = fieldMap()->value(QStringLiteral("生產數量")).toDouble();
  std::vector<MfgOrderLine> lines;
  // The lines are gathered before the grid is touched, so a failed explosion shows its error and
  // leaves the present lines standing. A successful one replaces them all, including those typed
  // by hand.
  if (!runShowingErrors([&] {
        lines = mfgOrderLinesFromTree(explodeProductTree(fieldMap()->text(QStringLiteral("產品號")),
                                                         fieldMap()->text(QStringLiteral("產品名")),
                                                         quantity));
      }))
    return;
  showLines(lines, false);
}

// Writes through the field map because both boxes are locked against typing. The lines stay as
// they were until the explosion command is used.
void frmMarkg::pickProduct() {
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return;
  fieldMap()->setText(QStringLiteral("產品號"), picked->first);
  fieldMap()->setText(QStringLiteral("產品名"), picked->second);
}

void frmMarkg::pickLineItem() { pickCurrentLineItem(true); }

// The number follows today's date, not the one in the date box. ROC years count from 1911, so 2024
// gives 113.
QString frmMarkg::proposeNumber() {
  return GetNextWorkOrderNo(QStringLiteral("製令單"), RocYmd(platform::clock().today()));
}

void frmMarkg::prepareNewRecord() {
  fieldMap()->setText(QStringLiteral("生產數量"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("完成數量"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  // The unit list comes from a setting, so the first unit is chosen only if there is one.
  if (Comb0->count() > 0) Comb0->setCurrentIndex(0);
  layoutGrid();
}

// The header comes first, since the lines are looked up by the number it has just put in its box.
void frmMarkg::showRecord() {
  RecordWindow::showRecord();
  showLines(readMfgOrderLines(fieldMap()->text(QStringLiteral("編號"))), true);
}

void frmMarkg::clearForm() {
  RecordWindow::clearForm();
  layoutGrid();
}

void frmMarkg::writeDetails(SaveRun& run) {
  writeMfgOrderLines(run, fieldMap()->text(QStringLiteral("編號")), gridLines());
}

// Writing an empty list leaves the order without lines, which is how its details are deleted.
void frmMarkg::deleteDetails(SaveRun& run, const QString& key) { writeMfgOrderLines(run, key, {}); }

// The shared checks run first, and their failure ends the save before this one. A product code of
// blanks alone counts as empty; the message is followed by the focus on that box.
bool frmMarkg::validateSave() {
  if (!ProductionWindow::validateSave()) return false;
  if (!fieldMap()->text(QStringLiteral("產品號")).trimmed().isEmpty()) return true;
  platform::inform(QStringLiteral("產品編號空白,請重新輸入!"), QStringLiteral("產品編號空白"));
  static_cast<QWidget*>(fieldMap()->control(QStringLiteral("產品號")))->setFocus();
  return false;
}

// The base sets the boxes for the mode first; the locks follow so that they hold in every mode,
// including adding and editing.
void frmMarkg::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  fa->setEditable(editing ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  // The number and the product take no typing: New fills the number, the pick the product. The remark is typed
  // (F5 adds phrases to it).
  for (const char* column : {"編號", "產品號", "產品名"}) fieldMap()->lock(fieldMap()->control(QString::fromUtf8(column)));
  Command1->setEnabled(editing);
  Cmd_Date0->setEnabled(editing);
  Command2->setEnabled(editing);
  Comb0->setEnabled(editing);
}

// Reads the fields as they stand in the window, so the printed header matches the screen, just as
// gridLines supplies the printed lines.
MfgOrder frmMarkg::orderOnScreen() const {
  const records::FieldMap& fields = *fieldMap();
  MfgOrder o;
  o.number = fields.text(QStringLiteral("編號"));
  o.date = qint32(fields.value(QStringLiteral("日期")).toLongLong());
  o.productCode = fields.text(QStringLiteral("產品號"));
  o.productName = fields.text(QStringLiteral("產品名"));
  o.quantity = fields.value(QStringLiteral("生產數量")).toDouble();
  o.finished = fields.value(QStringLiteral("完成數量")).toDouble();
  o.unit = fields.text(QStringLiteral("生產單位"));
  o.maker = fields.text(QStringLiteral("製單員"));
  o.department = fields.text(QStringLiteral("部門"));
  o.orderNo = fields.text(QStringLiteral("訂單編號"));
  o.note = fields.text(QStringLiteral("備註"));
  return o;
}

void frmMarkg::printRecord() {
  printLines(QStringLiteral("製令單管理 列印"), [this] { return mfgOrderReport(orderOnScreen(), gridLines()); });
}

}  // namespace ganu::production::manufacturing
