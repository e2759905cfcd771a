/*
 * Builds the inspection note window by handing its base class three descriptions (record, grid
 * layout, entry rules), then placing the header boxes and tying them and the grid's columns to
 * database columns. Data moves between screen and tables through the field map and the line map,
 * and printing reads the note back through the same two maps. A typed supplier code only raises a
 * flag; the name is looked up when the box is left, on Enter, or at the latest when the note is
 * saved.
 */
#include "ganu/production/notes/frmDFmPrt.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/notes/NoteKinds.h"
#include "ganu/production/notes/NoteLineRules.h"
#include "ganu/production/notes/NotePrints.h"
#include "ganu/production/notes/frmDFmPrt_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::production::notes {

namespace {

// The database is named by a pointer to a Session member. setUpLines in buildForm names the same
// member for the line table, and both must change together to keep header and lines in one
// database.
records::RecordParameters inspectionWindow() {
  records::RecordParameters p;
  p.functionItem = kInspectionFunction;
  p.functionName = QStringLiteral("驗貨單");
  p.title = QStringLiteral("驗貨單管理");
  p.database = &Session::gConnAddDoc;
  p.headerTable = QStringLiteral("驗貨單");
  p.detailTables = {QStringLiteral("驗貨單明細")};
  p.emptyDeleteText = QStringLiteral("驗貨單資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除驗貨單嗎?");
  p.widthTwips = 11970;
  p.heightTwips = 7695;
  return p;
}

// Ten widths are kept, as many as the default list in layoutGrid holds. A grid column added or
// removed means changing this count, that list and the column entries together.
documents::NoteLayout inspectionLayout() {
  documents::NoteLayout l;
  l.findSetting = QStringLiteral("DFmPrtFind");
  l.widthsSection = QStringLiteral("Trade");
  l.widthsKey = QStringLiteral("DFmPrtLWs");
  l.widthColumns = 10;
  l.codeColumn = inspection::kCode;
  l.topTwips = 210;
  return l;
}

// fontSizeSetting is off here just as inspectionSettings switches the size off in the dialog: the
// window takes no font size from the settings and the dialog offers none.
documents::NoteEntry inspectionEntry() {
  documents::NoteEntry e;
  e.pickKind = QStringLiteral("驗貨");
  e.settingsPrefix = QStringLiteral("DFmPrt");
  e.fontSizeSetting = false;
  e.widthsAtEveryClose = true;
  // The grid has no stock column (column 3 is the price): a product created from a line starts with no stock.
  e.stockColumn = -1;
  return e;
}

}  // namespace

// The constructor places no boxes: Txt, Comb0 and the button pointers stay null until buildForm
// has run.
frmDFmPrt::frmDFmPrt(QWidget* parent)
    : ProductNoteWindow(inspectionWindow(), inspectionLayout(), inspectionEntry(), parent) {
  setObjectName(QStringLiteral("frmDFmPrt"));
  setWindowTitle(QStringLiteral("驗貨單管理"));
  // The inspection note's own settings; its keys are no other window's.
  settingsDialog = [](QWidget* owner) {
    // The dialog lives on the stack for one modal run. Its result is dropped, because the dialog
    // writes its settings itself before it closes with OK.
    frmDFmPrt_SET dialog(owner);
    dialog.exec();
  };
}

// The order of the steps matters: the header boxes must exist before the field map takes their
// pointers, and the map must be filled before the Enter walk looks the boxes up by column name. A
// new header box needs an entry in the map to be tied to its column, and one in the walk to be
// reached by Enter.
void frmDFmPrt::buildForm() {
  placeFindBox(9000, 10200, 840, 1575);
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  placeFrames(QStringLiteral("驗貨單"), QRect(120, 960, 11775, 2220), QStringLiteral("驗貨單明細 (F4)"),
              QRect(120, 3240, 11775, 3960));
  headerLabel("編號：", 120, 240, 735);
  headerBox(Txt, 0, 840, 240, 1455);
  headerLabel("日期：", 2520, 240, 735);
  placeDateBox(3240, 240, 1250);
  headerLabel("驗貨單號：", 5000, 240, 1100);
  Comb0 = placeChild<QComboBox>(Frame1, QStringLiteral("Comb0"), twips(6100, 240, 900, 330));
  Comb0->setEditable(true);
  // prepareNewRecord selects the empty third entry by its index 2, so reordering these items
  // changes what a new note starts with.
  Comb0->addItems({QStringLiteral("委入"), QStringLiteral("採購"), QString()});
  headerBox(Txt, 3, 7050, 240, 1800);
  headerLabel("廠商編號：", 120, 720, 1215);
  supplierBox_ = headerBox(Txt, 1, 1320, 720, 1300);
  Cmd_FacData = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_FacData"), twips(2630, 720, 300, 330), QStringLiteral("..."));
  headerBox(Txt, 2, 3000, 720, 4200);
  headerLabel("驗貨員：", 120, 1200, 1215);
  headerBox(Txt, 4, 1320, 1200, 1300);
  Cmd_User0 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_User0"), twips(2630, 1200, 300, 330), QStringLiteral("..."));
  headerLabel("製單員：", 3000, 1200, 975);
  headerBox(Txt, 5, 3980, 1200, 1200);
  headerLabel("部門：", 5300, 1200, 700);
  headerBox(Txt, 6, 6000, 1200, 1500);
  placeDepartmentButton(7510, 1200);
  headerLabel("備註：", 120, 1680, 735);
  headerBox(Txt, 7, 1320, 1680, 10300);
  placeLineGrid(QRect(120, 255, 11520, 3560));

  auto* fields = new records::FieldMap(this);
  fields->add(records::Field(QStringLiteral("編號"), Txt[0]));
  // The date first: New leaves the focus in the first field open to typing.
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  // Each number is the Txt index the box was given in headerBox above; a mismatch would put a text
  // under another column's name.
  const std::pair<const char*, int> texts[] = {{"廠商編號", 1}, {"廠商名稱", 2}, {"單號", 3}, {"驗貨員", 4},
                                               {"製單員", 5},     {"部門", 6},     {"備註", 7}};
  for (const auto& [column, i] : texts) fields->add(records::Field(QString::fromUtf8(column), Txt[size_t(i)]));
  fields->add(records::Field(QStringLiteral("委採別"), Comb0));
  setFieldMap(fields);

  using namespace inspection;
  using records::LineColumn;
  using records::LineKind;
  const QString& qty = records::formats::Quantity;
  const QString& price = records::formats::Price;
  // The callbacks capture the window and read it when they are called, so the partner is the
  // supplier code as it stands at that moment, not as it was when the form was built.
  documents::LineContext context;
  context.partner = [this] { return fieldMap()->text(QStringLiteral("廠商編號")); };
  context.ownAfterEdit = [this](int row, int col) { return inspectionAfterEdit(*lines(), row, col); };
  context.productFilled = [this](int row) { inspectionProductFilled(*fa, row); };
  // Each entry ties a grid column to a column of the line table. noteOnScreen asks the line map
  // for the lines by these same names, so a name changed here must be changed there too.
  setUpLines({&Session::gConnAddDoc, QStringLiteral("驗貨單明細")},
             {LineColumn(kLineNo, QStringLiteral("項次"), LineKind::LineNo), LineColumn(kCode, QStringLiteral("品號")),
              LineColumn(kName, QStringLiteral("品名")), LineColumn(kPrice, QStringLiteral("單價"), LineKind::Number, price, documents::kLineFigure),
              LineColumn(kInspected, QStringLiteral("驗貨量"), LineKind::Number, qty, documents::kLineFigure), LineColumn(kUnit, QStringLiteral("單位")),
              LineColumn(kSampled, QStringLiteral("抽驗量"), LineKind::Number, qty, documents::kLineFigure),
              LineColumn(kDefective, QStringLiteral("不良量"), LineKind::Number, qty, documents::kLineFigure),
              LineColumn(kDefectValue, QStringLiteral("不良小計"), LineKind::Number, price, documents::kLineFigure),
              LineColumn(kRatio, QString(), LineKind::Computed, {}, documents::kLineFigure), LineColumn(kVerdict, QStringLiteral("狀況"))},
             inspectionColumns(), std::move(context), [this] { layoutGrid(); },
             // The ratio is never stored: every line shown computes it from its sampled and defective quantities.
             [this](int row) { fa->setTextMatrix(row, kRatio, inspectionRatioOf(*fa, row)); });
  lines()->rules.pickCost = true;

  // Enter walks the header's boxes in their map order, from the number and from the date alike.
  const auto at = [fields](const char* column) { return fields->box(QString::fromUtf8(column)); };
  const char* walk[] = {"編號", "廠商編號", "廠商名稱", "單號", "驗貨員", "製單員", "部門", "備註"};
  std::vector<std::pair<QWidget*, QWidget*>> enter{{at(walk[0]), at(walk[1])}, {MBox_Imp0, at(walk[1])}};
  // With eight names i runs from 1 to 6, giving the steps from 廠商編號 to 廠商名稱 up to 部門 to 備註. The
  // step out of the number is already in the list, the remark gets no follower here, and 委採別 is
  // not part of the walk.
  for (size_t i = 1; i + 1 < std::size(walk); ++i) enter.emplace_back(at(walk[i]), at(walk[i + 1]));
  wireNoteHeader(Txt, at("部門"), enter, TabWalk::AlongEnter);
  // textEdited fires for the user's typing only, not for texts set by code, so loading a record or
  // picking a supplier does not ask for a lookup.
  onSignal(supplierBox_, &QLineEdit::textEdited, [this] { supplierCodeTyped_ = true; });
  onSignal(Cmd_FacData, &QPushButton::clicked, [this] {
    if (mode() == records::RecordMode::Browse || !documents::documentDialogs().pickPartner) return;
    // The pick brings code and name together, so no lookup by code is needed; an empty pick leaves
    // both boxes as they were.
    if (const auto picked = documents::documentDialogs().pickPartner(this, QStringLiteral("廠商"))) {
      fieldMap()->setText(QStringLiteral("廠商編號"), picked->first);
      fieldMap()->setText(QStringLiteral("廠商名稱"), picked->second);
    }
  });
  onSignal(Cmd_User0, &QPushButton::clicked, [this] {
    if (mode() == records::RecordMode::Browse || !documents::documentDialogs().pickStaff) return;
    // A pick with an empty first text is ignored as well, so it cannot wipe the inspector already
    // entered.
    if (const auto picked = documents::documentDialogs().pickStaff(this); picked && !picked->first.isEmpty())
      fieldMap()->setText(QStringLiteral("驗貨員"), picked->first);
  });
}

void frmDFmPrt::layoutGrid() {
  using grid::Align;
  using namespace inspection;
  // The entries stand in column order, counted from 0: 單價 is the fourth and so column 3. Their
  // order has to follow the column constants that setUpLines uses.
  layoutLineColumns({{"", Align::Center},
                     {"", Align::Left},
                     {"", Align::Left},
                     {"單價", Align::Right},
                     {"驗貨量", Align::Right},
                     {"單位", Align::Center},
                     {"抽驗量", Align::Right},
                     {"不良量", Align::Right},
                     {"不良小計", Align::Right},
                     {"比例%", Align::Left},
                     {"狀況", Align::Left}},
                    kVerdict, QStringLiteral("2000,3600,900,900,750,900,900,1100,900,1000,"), 900, 12);
  // The captions of code and name come from the session, so their entries above are blank and are
  // filled in only once the columns are laid out.
  fa->setTextMatrix(0, kCode, session().gPrtNoLabel);
  fa->setTextMatrix(0, kName, session().gPrtNaLabel);
  for (int c : {kPrice, kInspected, kSampled, kDefective, kDefectValue}) fa->setColDataType(c, grid::ColType::Number);
  fa->setColComboList(kUnit, session().gUnitList);
  fa->setColComboList(kVerdict, QStringLiteral("合格|不合格"));
  fa->setRowHeight(0, 300);
  freezeLeadingLineColumns();
}

void frmDFmPrt::prepareWindow() { loadNoteSettings(); }

// Pressing Enter can bring this call twice, for the key and then for the focus leaving, and saving
// calls it again. Clearing the flag first lets only one of them query. The name found replaces
// whatever the name box held, a name typed by hand included.
void frmDFmPrt::lookUpTypedSupplier() {
  if (!supplierCodeTyped_ || mode() == records::RecordMode::Browse) return;
  supplierCodeTyped_ = false;
  fieldMap()->setText(QStringLiteral("廠商名稱"),
                      LoadPartnerInfo(fieldMap()->text(QStringLiteral("廠商編號")), QStringLiteral("廠商")).name);
}

// The window's own key rules see Enter in the supplier box before the Enter walk's filter does (they run for the
// whole program, ahead of any box's own filter): the name is there before the focus moves on.
bool frmDFmPrt::eventFilter(QObject* watched, QEvent* event) {
  if (watched == supplierBox_) {
    // The cast holds only for a key press, so key stays null for other events and the test below
    // checks it first.
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (event->type() == QEvent::FocusOut || (key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)))
      lookUpTypedSupplier();
  }
  // The event is passed on even after a lookup, since the base class still has to handle the key
  // or the focus change.
  return ProductNoteWindow::eventFilter(watched, event);
}

// A save can start while the cursor is still in the supplier box, with no focus change to trigger
// the lookup, so it is made up for here before the base class checks the note.
bool frmDFmPrt::validateSave() {
  lookUpTypedSupplier();
  return ProductNoteWindow::validateSave();
}

void frmDFmPrt::prepareNewRecord() {
  // Without this a code typed into the previous record and never looked up would trigger a lookup
  // in the new one.
  supplierCodeTyped_ = false;
  fieldMap()->setText(QStringLiteral("驗貨員"), session().gUserName);
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  Comb0->setCurrentIndex(2);
}

// The base class goes first so that the state set here for these four buttons is the one that
// stands. The supplier and employee handlers also test the mode themselves.
void frmDFmPrt::applyModeEditability(records::RecordMode mode) {
  ProductNoteWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  for (QPushButton* b : {Cmd_User0, Cmd_Part, Cmd_Date0, Cmd_FacData}) b->setEnabled(editing);
}

InspectionNote frmDFmPrt::noteOnScreen() const {
  const records::FieldMap& fields = *fieldMap();
  InspectionNote note;
  note.number = fields.text(QStringLiteral("編號"));
  // A date that cannot be read as a number becomes 0.
  note.date = qint32(fields.value(QStringLiteral("日期")).toLongLong());
  note.supplierCode = fields.text(QStringLiteral("廠商編號"));
  note.supplierName = fields.text(QStringLiteral("廠商名稱"));
  note.kind = fields.text(QStringLiteral("委採別"));
  note.sourceNo = fields.text(QStringLiteral("單號"));
  note.inspector = fields.text(QStringLiteral("驗貨員"));
  note.maker = fields.text(QStringLiteral("製單員"));
  note.department = fields.text(QStringLiteral("部門"));
  note.note = fields.text(QStringLiteral("備註"));
  const records::LineMap& map = *lineMap();
  // An empty value or one that is no number gives 0, so a half-filled line can still be printed.
  const auto figure = [&](int r, const char* column) { return map.savedValue(r, QString::fromUtf8(column)).toDouble(); };
  // Lines count from 1 up to and including lineCount, as row 0 of the grid holds the captions.
  for (int r = 1; r <= map.lineCount(); ++r) {
    // The ratio is not copied: it follows from the sampled and defective quantities, which are.
    InspectionNoteLine line;
    line.code = map.text(r, QStringLiteral("品號"));
    line.name = map.text(r, QStringLiteral("品名"));
    line.price = figure(r, "單價");
    line.inspected = figure(r, "驗貨量");
    line.unit = map.text(r, QStringLiteral("單位"));
    line.sampled = figure(r, "抽驗量");
    line.defective = figure(r, "不良量");
    line.defectValue = figure(r, "不良小計");
    line.verdict = map.text(r, QStringLiteral("狀況"));
    note.lines.push_back(std::move(line));
  }
  return note;
}

void frmDFmPrt::printRecord() {
  // The note is read when printLines calls the callback, not when printing is asked for.
  printLines(QStringLiteral("驗貨單管理 列印"), [this] { return inspectionReport(noteOnScreen()); });
}

}  // namespace ganu::production::notes
