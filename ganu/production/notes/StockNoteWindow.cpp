/*
 * Runs the entry window for two kinds of note from one set of code, with the kind supplying table
 * names, captions, the person column and the direction of stock. Three helpers turn the kind into
 * the base window's parameters; buildForm then creates the widgets, the field map over the header
 * and the line grid, and later steps read the note through the field and line maps. On a save,
 * planSave unticks the box of a note without lines and names the product file, and writeDetails
 * posts the stock once the lines are written. Printing collects its own rows.
 */
#include "ganu/production/notes/StockNoteWindow.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/notes/NoteLineRules.h"
#include "ganu/production/notes/NotePrints.h"
#include "ganu/production/notes/frmDGPrt_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::production::notes {

namespace {

records::RecordParameters stockNoteWindow(const StockNoteKind& kind) {
  records::RecordParameters p;
  p.functionItem = kind.functionItem;
  p.functionName = kind.displayName;
  p.title = kind.captionStem;
  p.database = &Session::gConnAddDoc;
  // The display name is also the name of the header table, and storedNoteStock queries by it as
  // well, so rewording it for the screen would point the queries at another table.
  p.headerTable = kind.displayName;
  p.detailTables = {kind.lineTable};
  p.emptyDeleteText = kind.displayName + QStringLiteral("資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除") + kind.displayName + QStringLiteral("嗎?");
  // The note posts its lines only: the save, the give-back of an edit and a delete read them back from the stored
  // lines.
  p.stockSign = kind.sign;
  p.componentRows = false;
  // Holds the kind by reference, so the kind has to live as long as the window. The caller picks
  // the sign: the opposite of the note's own gives back what the stored note moved.
  p.storedStock = [&kind](const QString& number, Sign sign) { return storedNoteStock(kind, number, sign); };
  p.widthTwips = kind.widthTwips;
  p.heightTwips = kind.heightTwips;
  return p;
}

documents::NoteLayout stockNoteLayout(const StockNoteKind& kind) {
  documents::NoteLayout l;
  l.findSetting = kind.findSetting;
  // Section and key are the same for both kinds, so they share one set of stored column widths,
  // while the find setting is the kind's own.
  l.widthsSection = QStringLiteral("Trade");
  l.widthsKey = QString::fromUtf8(kStockNoteWidthsKey);
  l.widthColumns = 6;
  l.codeColumn = stocknote::kCode;
  l.topTwips = 200;
  return l;
}

documents::NoteEntry stockNoteEntry(const StockNoteKind& kind) {
  documents::NoteEntry e;
  e.pickKind = kind.pickKind;
  e.settingsPrefix = kind.prefix;
  e.stockColumn = stocknote::kStock;
  return e;
}

}  // namespace

StockNoteWindow::StockNoteWindow(const StockNoteKind& kind, QWidget* parent)
    : ProductNoteWindow(stockNoteWindow(kind), stockNoteLayout(kind), stockNoteEntry(kind), parent), kind_(kind) {
  settingsDialog = [&kind](QWidget* owner) {
    // The kind is recognised by its address, so the window must be given the very object
    // requisitionNote() returns; a copy with equal contents would open the stock-in settings.
    frmDGPrt_SET dialog(&kind == &requisitionNote() ? requisitionSettings() : stockInSettings(), owner);
    dialog.exec();
  };
}

// The order matters: the widgets come first because the field map binds to them, and the Enter
// chain is wired after the map because it finds its boxes there by column name.
void StockNoteWindow::buildForm() {
  placeFindBox(9000, 10200, 840, 1575);
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  placeFrames(kind_.displayName, QRect(120, 960, 11775, 1695), kind_.displayName + QStringLiteral("明細 (F4)"),
              QRect(120, 2745, 11775, 4335));
  headerLabel("編號：", 120, 240, 735);
  headerBox(Txt, 0, 840, 240, 1455);
  headerLabel("日期：", 2520, 240, 735);
  placeDateBox(3240, 240, 1250);
  Chk0 = placeChild<QCheckBox>(Frame1, QStringLiteral("Chk0"), twips(5160, 240, 855, 300), kind_.stockBoxCaption);
  headerLabel("部門編號：", 120, 720, 1215);
  headerBox(Txt, 1, 1320, 720, 1575);
  placeDepartmentButton(2900, 720);
  Lab_Imp = placeChild<QLabel>(Frame1, QStringLiteral("Lab_Imp"), twips(3300, 750, 2800, 300));
  placeChild<QLabel>(Frame1, QStringLiteral("LabPRT2"), twips(120, 1230, 1215, 300), kind_.personLabel);
  headerBox(Txt, 2, 1320, 1200, 1575);
  Cmd_User0 = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_User0"), twips(2900, 1200, 300, 330), QStringLiteral("..."));
  headerLabel("製單員：", 3300, 1200, 975);
  headerBox(Txt, 3, 4200, 1200, 1215);
  headerLabel("備註：", 6240, 240, 735);
  headerBox(Txt, 4, 6960, 240, 4695)->setGeometry(twips(6960, 240, 4695, 1275));
  placeLineGrid(QRect(120, 255, 11520, 3900));

  auto* fields = new records::FieldMap(this);
  fields->add(records::Field(QStringLiteral("編號"), Txt[0]));
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  fields->add(records::Field(QStringLiteral("部門編號"), Txt[1]));
  fields->add(records::Field(kind_.personColumn, Txt[2]));
  fields->add(records::Field(QStringLiteral("製單員"), Txt[3]));
  fields->add(records::Field(QStringLiteral("備註"), Txt[4]));
  // Binds the tick to 狀況, the column storedNoteStock tests: a stored 0 means the note moves no
  // stock. Lab_Imp has no entry in the map, since the department's name is not stored with the
  // note.
  fields->add({QStringLiteral("狀況"), Chk0, records::FieldKind::Flag});
  setFieldMap(fields);
  fields->box(QStringLiteral("備註"))->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  using records::LineColumn;
  using records::LineKind;
  documents::LineContext context;
  context.partner = [this] { return fieldMap()->text(QStringLiteral("部門編號")); };
  context.ownAfterEdit = [this](int row, int col) { return stockNoteAfterEdit(*lines(), row, col); };
  // The first six columns carry the names of line table columns; 新庫存 has an empty name and is
  // computed, so it is shown and not stored.
  setUpLines({&Session::gConnAddDoc, kind_.lineTable},
             {LineColumn(stocknote::kLineNo, QStringLiteral("項次"), LineKind::LineNo),
              LineColumn(stocknote::kCode, QStringLiteral("品號")), LineColumn(stocknote::kName, QStringLiteral("品名")),
              LineColumn(stocknote::kStock, QStringLiteral("庫存"), LineKind::Number, records::formats::Quantity, documents::kLineFigure),
              LineColumn(stocknote::kQuantity, QStringLiteral("數量"), LineKind::Number, records::formats::Quantity, documents::kLineFigure),
              LineColumn(stocknote::kUnit, QStringLiteral("單位")),
              LineColumn(stocknote::kNewStock, QString(), LineKind::Computed)},
             stockNoteColumns(), std::move(context), [this] { layoutGrid(); });
  // 新庫存: the stock less the quantity on a requisition, plus it on a stock-in note.
  lines()->rules.stockComesIn = kind_.sign == Sign::Plus;

  const auto at = [fields](const QString& column) { return fields->box(column); };
  wireNoteHeader(Txt, nullptr,
                 {{at(QStringLiteral("編號")), MBox_Imp0}, {MBox_Imp0, at(QStringLiteral("部門編號"))},
                  {at(QStringLiteral("部門編號")), at(kind_.personColumn)},
                  {at(kind_.personColumn), at(QStringLiteral("製單員"))}, {at(QStringLiteral("製單員")), at(QStringLiteral("備註"))}},
                 TabWalk::AlongEnter);
  // Works in an edit only, and changes nothing when no picker is installed or the picker returns
  // no choice. The pick brings code and name together, so the name needs no lookup here.
  onSignal(Cmd_Part, &QPushButton::clicked, [this] {
    if (mode() == records::RecordMode::Browse || !documents::documentDialogs().pickDepartmentEntry) return;
    if (const auto picked = documents::documentDialogs().pickDepartmentEntry(this)) {
      fieldMap()->setText(QStringLiteral("部門編號"), picked->first);
      Lab_Imp->setText(picked->second);
    }
  });
  onSignal(Cmd_User0, &QPushButton::clicked, [this] {
    if (mode() == records::RecordMode::Browse || !documents::documentDialogs().pickStaff) return;
    if (const auto picked = documents::documentDialogs().pickStaff(this); picked && !picked->first.isEmpty())
      fieldMap()->setText(kind_.personColumn, picked->first);
  });
}

void StockNoteWindow::layoutGrid() {
  using grid::Align;
  // The headings of columns 1 and 2 are left blank here and filled below from the session's
  // labels, the same ones the printout uses.
  layoutLineColumns({{"", Align::Center},
                     {"", Align::Left},
                     {"", Align::Left},
                     {"庫存", Align::Right},
                     {"數量", Align::Right},
                     {"單位", Align::Center},
                     {"新庫存", Align::Right}},
                    stocknote::kNewStock, QString::fromUtf8(kStockNoteWidthsDefault), 1200, gridFontSize());
  fa->setTextMatrix(0, stocknote::kCode, session().gPrtNoLabel);
  fa->setTextMatrix(0, stocknote::kName, session().gPrtNaLabel);
  for (int c : {stocknote::kStock, stocknote::kQuantity, stocknote::kNewStock}) fa->setColDataType(c, grid::ColType::Number);
  fa->setColComboList(stocknote::kUnit, session().gUnitList);
  fa->setRowHeight(0, 300);
  fa->setRowHeight(1, rowHeight());
  freezeLeadingLineColumns();
}

void StockNoteWindow::prepareWindow() { loadNoteSettings(); }

void StockNoteWindow::prepareNewRecord() {
  Lab_Imp->clear();
  fieldMap()->setText(kind_.personColumn, session().gUserName);
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  // Without a stored setting the text "1" is used, so a new note starts ticked and will move
  // stock; a number other than 1 starts it unticked.
  Chk0->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Sys"), kind_.stockDefaultKey, QStringLiteral("1"))) == 1);
}

void StockNoteWindow::showRecord() {
  ProductNoteWindow::showRecord();
  Lab_Imp->setText(departmentName(fieldMap()->text(QStringLiteral("部門編號"))));
}

void StockNoteWindow::clearForm() {
  ProductNoteWindow::clearForm();
  // The label lies outside the field map, so it is emptied separately; otherwise the last
  // department's name could stay beside an empty code.
  Lab_Imp->clear();
}

std::vector<StockNoteLine> StockNoteWindow::gridLines() const {
  const records::LineMap& map = *lineMap();
  std::vector<StockNoteLine> out;
  // Row 0 holds the headings. The number kept is the grid row, so skipped rows leave gaps: with
  // codes in rows 1 and 3 only, the lines come out numbered 1 and 3.
  for (int r = 1; r <= map.lineCount(); ++r) {
    const QString code = map.text(r, QStringLiteral("品號"));
    if (code.isEmpty()) continue;
    StockNoteLine line;
    line.lineNo = r;
    line.code = code;
    line.name = map.text(r, QStringLiteral("品名"));
    // The figures the save stores: a loaded figure shown rounded keeps its digits, so the posting moves what the
    // stored note's give-back will.
    line.stock = map.savedValue(r, QStringLiteral("庫存")).toDouble();
    line.quantity = map.savedValue(r, QStringLiteral("數量")).toDouble();
    line.unit = map.text(r, QStringLiteral("單位"));
    out.push_back(std::move(line));
  }
  return out;
}

StockNote StockNoteWindow::noteOnScreen() const {
  const records::FieldMap& fields = *fieldMap();
  StockNote note;
  note.number = fields.text(QStringLiteral("編號"));
  note.date = qint32(fields.value(QStringLiteral("日期")).toLongLong());
  note.departmentCode = fields.text(QStringLiteral("部門編號"));
  note.departmentName = Lab_Imp->text();
  note.person = fields.text(kind_.personColumn);
  note.maker = fields.text(QStringLiteral("製單員"));
  note.note = fields.text(QStringLiteral("備註"));
  note.posted = fields.value(QStringLiteral("狀況")).toLongLong() != 0;
  note.lines = gridLines();
  return note;
}

std::optional<records::RecordPostings> StockNoteWindow::planSave() {
  StockNote note = noteOnScreen();
  // A note without lines moves nothing, so it is not stored as one that does.
  if (note.lines.empty()) {
    // Chk0 is what the field map reads for 狀況, so the widget itself is cleared; changing just the
    // local note would still store the tick.
    Chk0->setChecked(false);
    note.posted = false;
  }
  // What the save posts is read inside its run from the note as stored then (writeDetails): the product file is
  // part of the run whatever the note on screen moves.
  records::RecordPostings postings;
  postings.files = {&Session::gConnMaster};
  return postings;
}

void StockNoteWindow::writeDetails(SaveRun& run) {
  // The lines have to be written first: with the order reversed, the posting would be read from
  // the lines as they stood before. Say a requisition stored with 5 is edited to 8: giving back
  // the stored note adds 5 and this posting takes 8, a net 3 out.
  ProductNoteWindow::writeDetails(run);
  // Posted from the header and lines as they now stand in the run, not from the screen: a figure another
  // workstation stored in a line this edit left alone is kept by the line write, and the stock must move by it.
  storedNoteStock(run, kind_, fieldMap()->text(QStringLiteral("編號")), kind_.sign).write(run);
}

void StockNoteWindow::applyModeEditability(records::RecordMode mode) {
  ProductNoteWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  Cmd_User0->setEnabled(editing);
  Cmd_Part->setEnabled(editing);
  Cmd_Date0->setEnabled(editing);
}

void StockNoteWindow::printRecord() {
  printLines(kind_.captionStem + QStringLiteral(" 列印"), [this] {
    // The lines noteOnScreen collects skip rows without a code, so they are replaced by a walk
    // over the whole grid. The stock figure stays 0 there, as the printout does not show it.
    StockNote note = noteOnScreen();
    // Every line is printed, a line without a code too.
    note.lines.clear();
    const records::LineMap& map = *lineMap();
    for (int r = 1; r <= map.lineCount(); ++r) {
      StockNoteLine line;
      line.lineNo = r;
      line.code = map.text(r, QStringLiteral("品號"));
      line.name = map.text(r, QStringLiteral("品名"));
      line.quantity = map.savedValue(r, QStringLiteral("數量")).toDouble();
      line.unit = map.text(r, QStringLiteral("單位"));
      note.lines.push_back(std::move(line));
    }
    return stockNoteReport(kind_, note);
  });
}

}  // namespace ganu::production::notes
