#include "ganu/production/manufacturing/frmMks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/production/manufacturing/LevelColours.h"
#include "ganu/production/manufacturing/LineGridRules.h"
#include "ganu/production/manufacturing/ProductionPrints.h"
#include "ganu/production/manufacturing/frmMksSET.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

namespace ganu::production::manufacturing {

namespace {

// Grid columns; 品號, 層級 and 階層 are hidden and travel with their row when the lines are sorted, as do the
// hidden pairs that keep a stored line's stock and quantity with the texts they show.
constexpr int kNoteItem = 1, kNoteStock = 2, kNoteQuantity = 3, kNoteUnit = 4, kNoteAfter = 5, kNoteRemark = 6,
              kNoteCode = 7, kNoteLevel = 8, kNotePath = 9, kNoteKeptStock = 10, kNoteKeptQuantity = 12;
// The header column of the note's quantity.
const QString kQuantityColumn = QStringLiteral("組拆數量");

records::RecordParameters assemblyWindow() {
  records::RecordParameters p;
  p.functionItem = kAssemblyFunction;
  p.functionName = QStringLiteral("組拆單");
  p.title = QStringLiteral("組拆單管理");
  p.database = &Session::gConnTrade;
  p.headerTable = QStringLiteral("組拆單");
  p.orderBy = QStringLiteral("編號");
  p.numbering.proposedByWindow = true;
  p.saveFiles = {&Session::gConnMaster};
  p.emptyDeleteText = QStringLiteral("組拆單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除組拆單嗎?");
  // The note posts its lines only: the give-back at edit start and delete is the stored note's posting,
  // read from the stored lines by their own codes and levels.
  p.stockSign = Sign::Plus;
  p.componentRows = false;
  p.storedStock = [](const QString& number, Sign sign) {
    const std::optional<AssemblyNote> note = readAssemblyNote(number);
    if (!note) return StockPlan{};
    return assemblyStockPlan(*note, readAssemblyLines(number), sign);
  };
  p.widthTwips = 12000;
  p.heightTwips = 8720;
  return p;
}

}  // namespace

frmMks::frmMks(QWidget* parent)
    : ProductionWindow(assemblyWindow(), QStringLiteral("DMksFind"), QStringLiteral("MksLWs"), parent) {
  setObjectName(QStringLiteral("frmMks"));
  setWindowTitle(QStringLiteral("組立 / 拆解 管理"));
  settingsDialog = [](QWidget* parent) {
    frmMksSET dialog(parent);
    dialog.exec();
  };
}

void frmMks::runSettings() {
  // A new note reads the default of "入庫" when it starts, so the dialog's choice holds from the next New.
  if (settingsDialog) settingsDialog(this);
}

void frmMks::buildForm() {
  // The note's lines, which its delete takes with it, are shown by the window's own code.
  readsDetailRows({&Session::gConnTrade, QStringLiteral("組拆單明細")});
  HeaderLayout layout;
  layout.kind = QStringLiteral("組拆單");
  layout.frameWidth = 11760;
  layout.linesFrameHeight = 4500;
  layout.gridWidth = 11520;
  layout.gridHeight = 4080;
  layout.explodeLeft = 9500;
  layout.explodeCaption = QStringLiteral("產生新組拆明細");
  layout.quantityCaption = QStringLiteral("組拆數量：");
  buildProductHeader(Txt, 7, layout, [this] {
    Op[0] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op0"), twips(5600, 300, 900, 330), QStringLiteral("組立"));
    Op[1] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op1"), twips(6550, 300, 900, 330), QStringLiteral("拆解"));
    OpGroup = new QButtonGroup(this);
    OpGroup->addButton(Op[0], 0);
    OpGroup->addButton(Op[1], 1);
    Op[0]->setChecked(true);
    Chk0 = placeChild<QCheckBox>(Frame1, QStringLiteral("Chk0"), twips(7600, 300, 900, 330), QStringLiteral("入庫"));
  });
  records::FieldMap* fields = mapProductFields(Txt, 7, {}, QStringLiteral("組拆數量"));
  fields->add({QStringLiteral("狀況"), Chk0, records::FieldKind::Flag});
  // 組拆別 is the text "組" or "拆": shown and written by the window.
  fields->add({QStringLiteral("組拆別"), OpGroup, records::FieldKind::Choice, {}, records::FieldAccess::Manual, true});
  setFieldMap(fields);
  layoutGrid();
  // An item text typed by hand names the line's product and level: the hidden ones of an exploded line go, so the
  // line is read by its text (its place in the tree stays).
  fa->onAfterEdit = [this](int row, int col) {
    if (col != kNoteItem) return;
    fa->setTextMatrix(row, kNoteCode, QString());
    fa->setTextMatrix(row, kNoteLevel, QString());
  };
  wireProductHeader(Txt, {});
}

void frmMks::layoutGrid() {
  using grid::Align;
  layoutLineColumns({{"", Align::Center},
                     {"品項", Align::Left},
                     {"庫存", Align::Right},
                     {"數量", Align::Right},
                     {"單位", Align::Center},
                     {"組拆後庫存", Align::Right},
                     {"附註", Align::Left},
                     {"品號", Align::Left},
                     {"層級", Align::Left},
                     {"階層", Align::Left},
                     {"庫存值", Align::Left},
                     {"庫存文字", Align::Left},
                     {"數量值", Align::Left},
                     {"數量文字", Align::Left}},
                    kNoteRemark, QStringLiteral("4800,900,900,700,1100,2600"), 900);
  for (int c : {kNoteStock, kNoteQuantity, kNoteAfter}) fa->setColDataType(c, grid::ColType::Number);
  fa->setColComboList(kNoteUnit, session().gUnitList);
}

bool frmMks::assembling() const { return Op[0]->isChecked(); }

std::vector<int> frmMks::lineRows() const {
  std::vector<int> rows;
  for (int r = 1; r < fa->Rows(); ++r)
    if (!fa->TextMatrix(r, kNoteItem).isEmpty()) rows.push_back(r);
  return rows;
}

std::vector<AssemblyLine> frmMks::gridLines() const {
  std::vector<AssemblyLine> lines;
  for (int r : lineRows()) {
    AssemblyLine l;
    l.item = fa->TextMatrix(r, kNoteItem);
    l.code = fa->TextMatrix(r, kNoteCode);
    l.level = fa->TextMatrix(r, kNoteLevel).toInt();
    l.path = fa->TextMatrix(r, kNotePath);
    // A line typed or picked by hand has no code and level of its own yet: its text names them.
    if (l.code.isEmpty()) l.code = codeFromItemText(l.item);
    if (l.level < 1) l.level = levelFromItemText(l.item);
    l.stock = figureOf(*fa, r, kNoteStock, kNoteKeptStock);
    l.quantity = figureOf(*fa, r, kNoteQuantity, kNoteKeptQuantity).value_or(0);
    l.unit = fa->TextMatrix(r, kNoteUnit);
    l.note = fa->TextMatrix(r, kNoteRemark);
    lines.push_back(std::move(l));
  }
  return lines;
}

void frmMks::showLines(const std::vector<AssemblyLine>& lines, bool stored) {
  layoutGrid();
  fa->setRows(int(lines.size()) + 2);
  int r = 0;
  for (const AssemblyLine& l : lines) {
    ++r;
    fa->setTextMatrix(r, 0, QString::number(r));
    fa->setTextMatrix(r, kNoteItem, l.item);
    if (stored) {
      showStoredFigure(*fa, r, kNoteStock, l.stock, session().gQtyFmt, kNoteKeptStock);
      showStoredFigure(*fa, r, kNoteQuantity, l.quantity, session().gQtyFmt, kNoteKeptQuantity);
    } else {
      showPlainFigure(*fa, r, kNoteStock, l.stock, kNoteKeptStock);
      showPlainFigure(*fa, r, kNoteQuantity, l.quantity, kNoteKeptQuantity);
    }
    fa->setTextMatrix(r, kNoteUnit, l.unit);
    fa->setTextMatrix(r, kNoteAfter, plainNumber(stockAfter(l, assembling())));
    fa->setTextMatrix(r, kNoteRemark, l.note);
    fa->setTextMatrix(r, kNoteCode, l.code);
    fa->setTextMatrix(r, kNoteLevel, QString::number(l.level));
    fa->setTextMatrix(r, kNotePath, l.path);
    if (l.item.contains(QChar(0x2514)))
      for (int c = kNoteItem; c <= kNoteAfter; ++c) fa->setCellForeColor(r, c, levelColour(l.item));
  }
}

void frmMks::explodeLines() {
  if (mode() == records::RecordMode::Browse) return;
  // The quantity as its box stores it: its leading number, 0 for a text that starts with none ("1e400" too).
  const double quantity = fieldMap()->value(kQuantityColumn).toDouble();
  std::vector<AssemblyLine> lines;
  if (!runShowingErrors([&] {
        lines = assemblyLinesFromTree(explodeProductTree(fieldMap()->text(QStringLiteral("產品號")),
                                                         fieldMap()->text(QStringLiteral("產品名")),
                                                         quantity));
      }))
    return;
  showLines(lines, false);
}

void frmMks::pickProduct() {
  const std::optional<std::pair<QString, QString>> picked = pickedProduct();
  if (!picked) return;
  const bool changed = picked->first != fieldMap()->text(QStringLiteral("產品號"));
  fieldMap()->setText(QStringLiteral("產品號"), picked->first);
  fieldMap()->setText(QStringLiteral("產品名"), picked->second);
  if (changed) {
    fieldMap()->setText(kQuantityColumn, QStringLiteral("1"));
    layoutGrid();
  }
}

void frmMks::pickLineItem() {
  const QString code = pickCurrentLineItem(false);
  if (code.isEmpty()) return;
  // The line now moves the picked product; its place in the tree stays.
  const int r = fa->Row();
  fa->setTextMatrix(r, kNoteCode, code);
  fa->setTextMatrix(r, kNoteLevel, QString::number(levelFromItemText(fa->TextMatrix(r, kNoteItem))));
}

QString frmMks::proposeNumber() { return GetNextAssemblyNo(QStringLiteral("組拆單"), RocYmd(platform::clock().today())); }

void frmMks::prepareNewRecord() {
  fieldMap()->setText(kQuantityColumn, QStringLiteral("1"));
  fieldMap()->setText(QStringLiteral("完成數量"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  if (Comb0->count() > 0) Comb0->setCurrentIndex(0);
  Chk0->setChecked(platform::GetSetting(QStringLiteral("Mark"), QStringLiteral("InStockDf"), QStringLiteral("0")).toInt() != 0);
  Op[0]->setChecked(true);
  layoutGrid();
}

void frmMks::showRecord() {
  RecordWindow::showRecord();
  Op[recordSet().value(QStringLiteral("組拆別")).toString() == QStringLiteral("組") ? 0 : 1]->setChecked(true);
  showLines(readAssemblyLines(fieldMap()->text(QStringLiteral("編號"))), true);
}

void frmMks::clearForm() {
  RecordWindow::clearForm();
  layoutGrid();
}

AssemblyNote frmMks::noteOnScreen() const {
  const records::FieldMap& fields = *fieldMap();
  AssemblyNote n;
  n.number = fields.text(QStringLiteral("編號"));
  n.date = qint32(fields.value(QStringLiteral("日期")).toLongLong());
  n.productCode = fields.text(QStringLiteral("產品號"));
  n.productName = fields.text(QStringLiteral("產品名"));
  n.quantity = fields.value(kQuantityColumn).toDouble();
  n.finished = fields.value(QStringLiteral("完成數量")).toDouble();
  n.unit = fields.text(QStringLiteral("生產單位"));
  n.maker = fields.text(QStringLiteral("製單員"));
  n.department = fields.text(QStringLiteral("部門"));
  n.note = fields.text(QStringLiteral("備註"));
  n.assemble = assembling();
  n.inStock = Chk0->isChecked();
  return n;
}

bool frmMks::validateSave() {
  if (!ProductionWindow::validateSave()) return false;
  const std::vector<AssemblyLine> lines = gridLines();
  std::optional<size_t> bad;
  if (!runShowingErrors([&] { bad = lineWithoutProduct(noteOnScreen(), lines); })) return false;
  if (!bad) return true;
  const int row = lineRows()[*bad];
  platform::inform(lineWithoutProductText(row, lines[*bad].item), kLineWithoutProductTitle);
  fa->select(row, kNoteItem);
  return false;
}

std::optional<records::RecordPostings> frmMks::planSave() {
  records::RecordPostings postings;
  postings.stock = assemblyStockPlan(noteOnScreen(), gridLines(), Sign::Plus);
  return postings;
}

void frmMks::writeRecord(db::Snapshot& records, SaveRun& run) {
  RecordWindow::writeRecord(records, run);
  records.setValue(QStringLiteral("組拆別"), assembling() ? QStringLiteral("組") : QStringLiteral("拆"));
  // 狀況 and 完成數量 follow what the save posts: a note without lines moves nothing; a posted one is complete.
  const bool posts = Chk0->isChecked() && !gridLines().empty();
  records.setValue(QStringLiteral("狀況"), posts ? 1 : 0);
  if (posts) records.setValue(QStringLiteral("完成數量"), noteOnScreen().quantity);
}

void frmMks::writeDetails(SaveRun& run) {
  const std::vector<AssemblyLine> lines = gridLines();
  writeAssemblyLines(run, fieldMap()->text(QStringLiteral("編號")), lines);
  // Checked again inside the run: a product deleted on another workstation since the check is not posted silently.
  if (const std::optional<size_t> bad = lineWithoutProduct(run, noteOnScreen(), lines))
    throw RuntimeError(5, lineWithoutProductText(lineRows()[*bad], lines[*bad].item));
}

void frmMks::deleteDetails(SaveRun& run, const QString& key) { writeAssemblyLines(run, key, {}); }

void frmMks::recordSaved() { recordController().showRow(); }

void frmMks::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  fa->setEditable(editing ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  // The number, the product and the note take no typing: New fills the number, the pick the product, F5 the note.
  for (const char* column : {"編號", "產品號", "產品名", "備註"})
    fieldMap()->lock(fieldMap()->control(QString::fromUtf8(column)));
  for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Comb0, Op[0], Op[1], Chk0, Cmd_Date0}) w->setEnabled(editing);
}

void frmMks::printRecord() {
  printLines(QStringLiteral("組拆單管理 列印"), [this] { return assemblyNoteReport(noteOnScreen(), gridLines()); });
}

}  // namespace ganu::production::manufacturing
