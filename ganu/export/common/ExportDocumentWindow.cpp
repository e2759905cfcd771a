/*
 * Runs an export document's header pages, line grid and save steps, with an ExportWindowKind
 * deciding which boxes, columns and commands exist. buildForm creates the controls, maps them to
 * columns in fields_, then wires keys and signals, because each stage looks up what the one before
 * made. Line edits reach 合計 through the grid's totalsChanged callback, and a new rate reaches the
 * line prices through rateEntered. Both lastRate_, the rate those prices stand in, and options_,
 * the window's settings, are shared by many methods. Saving goes through validateSave, which can
 * refuse, while prints and product write-back read a plain ExportRecord that record() takes from
 * the controls.
 */
#include "ganu/export/common/ExportDocumentWindow.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

#include "ganu/core/Lookups.h"
#include "ganu/core/Pictures.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/export/common/ExportOutput.h"
#include "ganu/export/common/ProductWriteBack.h"
#include "ganu/export/common/RptDExQu.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/LineMap.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/TypingLimit.h"

namespace ganu::exporting::common {

using records::Field;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;

namespace {

// The caption doubles as the state: gridEnlarged compares the text of Command2 with kRestore. The
// two captions must therefore differ, and changing the button's text anywhere else would change
// what the layout does.
const QString kEnlarge = QStringLiteral("展開");
const QString kRestore = QStringLiteral("還原");

// Adds at the end of the text, wherever the cursor stands; a widget that is neither kind of text
// box is left alone.
void appendTo(QWidget* box, const QString& more) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(line->text() + more);
  else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->setPlainText(text->toPlainText() + more);
}

// A control that is no text box has no read-only state, so being disabled counts as locked.
bool readOnly(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->isReadOnly();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->isReadOnly();
  return !box->isEnabled();
}

// Qt returns a line break inside a QPlainTextEdit selection as the paragraph separator U+2029, not
// as a newline.
QString selection(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->selectedText();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->textCursor().selectedText();
  return {};
}

// The function-local static is built at the first call, so a registration made during program
// start works whatever the order in which the source files are initialised.
QuoteHistoryDialog& historyDialog() {
  static QuoteHistoryDialog dialog;
  return dialog;
}

}  // namespace

// A window copies the registered dialog in its constructor, so a registration reaches only windows
// created after it.
void setQuoteHistoryDialog(QuoteHistoryDialog dialog) { historyDialog() = std::move(dialog); }

// The base is initialised before kind_, so it reads kind.parameters while `kind` is still whole.
// After the move only kind_ may be used, as the body does.
ExportDocumentWindow::ExportDocumentWindow(ExportWindowKind kind, QWidget* parent)
    : DocumentWindow(kind.parameters, parent), kind_(std::move(kind)) {
  // The kind must supply `numbering`: calling an empty std::function throws.
  options_ = readExportWindowOptions(kind_.settingPrefix, kind_.numbering());
  setHeaderExtraHeight(120);
  setColumnWidths({QStringLiteral("Trade"), kind_.settingPrefix + QStringLiteral("LWs"), kind_.defaultWidths, 10},
                  kind_.settingPrefix + QStringLiteral("LW"), QStringLiteral("1200,"));
  importDialog = historyDialog();
}

ExportDocumentWindow::~ExportDocumentWindow() = default;

void ExportDocumentWindow::buildForm() {
  setTextBoxes(Txt);
  // The two page builders are arguments of one call and C++ leaves their order open, so neither
  // page may depend on the other having been built.
  placeTabs(buildBasicPage(), buildAdvancedPage());
  buildLines();
  mapFields();
  wireHeader();
}

// The setting of one column tick: prefix "ExQut" and i = 1 give "ExQutL1". wireHeader reads it and
// windowClosing writes it, so both must go through this method.
QString ExportDocumentWindow::columnKey(size_t i) const {
  return kind_.settingPrefix + QStringLiteral("L%1").arg(i);
}

// --- Layout -------------------------------------------------------------------------------------------------------

void ExportDocumentWindow::placeHeadRows(QWidget* page, const char* numberLabel, const char* dateLabel) {
  placeNumberRow(page, numberLabel, dateLabel);
  placePartnerRows(page, "業務員：");
  placeLabel(page, "批轉單號：", 120, 1230);
  placeBox(page, 3, 1100, 1230, 2250);
  placeLabel(page, "單據附註：", 7100, 1230);
  placeNoteBox(page);
  placeLabel(page, "幣別：", 120, 1610, 700);
  Comb[1] = placeChild<QComboBox>(page, QStringLiteral("Comb1"), twips(1100, 1610, 1000, 330));
  Comb[1]->setEditable(true);
  platform::limitTyping(placeBox(page, 22, 2150, 1610, 900), 10);
  placeLabel(page, kind_.totalLabel, 120, 1990);
  placeBox(page, 8, 1100, 1990, 1950);
  Frame3 = placeChild<QGroupBox>(page, QStringLiteral("Frame3"), twips(3200, 1930, 2750, 400));
  placeTaxOptions(Frame3, 60, 40);
}

// The rectangles carry twips, not pixels, and only their left, top and width are read; the height
// is fixed at 330.
void ExportDocumentWindow::placeCommands(QWidget* page, const QString& conversion, QRect conversionAt, QRect importAt) {
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(conversionAt.x(), conversionAt.y(),
                                                                            conversionAt.width(), 330), conversion);
  Command3 = placeChild<QPushButton>(page, QStringLiteral("Command3"), twips(importAt.x(), importAt.y(), importAt.width(), 330),
                                     QStringLiteral("匯入報價資料"));
}

// The number in each pair is the first-language box and its twin is the next one, so box 9 brings
// box 10 with it. `top` is a copy that serves as the running position: a start of 400 puts the
// second row at 700.
void ExportDocumentWindow::placeTermRows(QWidget* page, const std::vector<std::pair<const char*, int>>& terms, int top) {
  for (const auto& [label, box] : terms) {
    placeLabel(page, label, 120, top - 15);
    placeBox(page, box, 1100, top, 5000)->setFixedHeight(twipsToPx(290));
    QLineEdit* second = placeBox(page, box + 1, 6200, top, 5400);
    second->setFixedHeight(twipsToPx(290));
    second->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    top += 300;
  }
}

void ExportDocumentWindow::buildLines() {
  placeLinesFrame(QStringLiteral("報價單明細 (F4)"), 3600);
  // The frame's buttons are created at 0,0 because placeFrameButtons gives them their real places
  // once the frame's height is known.
  Command2 = placeChild<QPushButton>(Frame2, QStringLiteral("Command2"), twips(0, 0, 1500, 330), kEnlarge);
  // Without line tools Command4, Command5 and the ticks stay null, so code that touches them has
  // to test the pointer or kind_.lineTools first.
  if (kind_.lineTools) {
    Command4 = placeChild<QPushButton>(Frame2, QStringLiteral("Command4"), twips(0, 0, 1500, 330), QStringLiteral("列為報價項目"));
    Command5 = placeChild<QPushButton>(Frame2, QStringLiteral("Command5"), twips(0, 0, 1500, 330), QStringLiteral("回存產品規格"));
    const char* ticks[] = {"品號", "品名1", "品名2"};
    for (size_t i = 0; i < 3; ++i)
      Chk1[i] = placeChild<QCheckBox>(Frame2, QStringLiteral("Chk1_%1").arg(i), twips(0, 0, 900, 300), QString::fromUtf8(ticks[i]));
  }

  std::vector<records::LineColumn> columns{{kLineNo, QStringLiteral("項次"), LineKind::LineNo},
                                           {kItem, QStringLiteral("項目")},
                                           {kType, QStringLiteral("類型")},
                                           {kCode, QStringLiteral("品號")},
                                           {kName, QStringLiteral("品名")}};
  // Only the mapping leaves 品名2 out. The grid keeps the column and hides it, so the numbers of the
  // columns after it are the same for every kind.
  if (kind_.secondLanguage) columns.push_back({kName2, QStringLiteral("品名2")});
  columns.insert(columns.end(), {{kQuantity, QStringLiteral("數量"), LineKind::Number, records::formats::Quantity, documents::kLineFigure},
                                 {kUnit, QStringLiteral("單位")},
                                 {kPrice, QStringLiteral("單價"), LineKind::Number, records::formats::Price, documents::kLineFigure},
                                 {kAmount, QStringLiteral("小計"), LineKind::Number, records::formats::Price, documents::kLineFigure},
                                 {kNote, QStringLiteral("明細備註")}});
  ExportLineGrid::Context context;
  context.pickKind = kind_.pickKind;
  context.editing = [this] { return editing(); };
  context.totalsChanged = [this] { SumLineTotals(); };
  // These callbacks read options_ at the moment of use, so settings taken over by reloadSettings
  // reach the grid without rebuilding it. The plain flags below are copied once.
  context.rowHeight = [this] { return options_.rowHeight; };
  context.pickerKeys = [this] { return options_.pickerKeys; };
  context.phraseSource = [this] { return options_.phraseSource; };
  // fields_ is still null here, as mapFields runs after buildLines; this callback must not be
  // called before then.
  context.partner = [this] { return fields_->text(QStringLiteral("廠商編號")); };
  context.ownAmounts = kind_.ownAmounts;
  context.pickerKeyOnOutline = kind_.pickerKeyOnOutline;
  lines_ = new ExportLineGrid(*fa, std::move(context), this);
  records::LineMap& map = setLineMap(*fa, {kind_.parameters.database, kind_.parameters.detailTables.value(0)}, columns);
  // Every line is stored, whatever it holds: the save numbers the lines first, so the line number marks them.
  map.setRequiredColumn(kLineNo);
  // An emptied figure is written "0", as in the line grids of the export dialogs.
  map.setKeepsEmptyFigures(false);
  map.layout = [this] { ResetLineGrid(); };
  map.lineLoaded = [this](int row) {
    // The row below gets the height too: after the last line that is the entry row, which no
    // loaded line would otherwise size.
    fa->setRowHeight(row, options_.rowHeight);
    fa->setRowHeight(row + 1, options_.rowHeight);
    // <prefix>ShowPic: the sketch of the line's product in the kind's picture cell.
    if (!options_.showPictures) return;
    const QString path = GetProductPicturePath(fa->TextMatrix(row, kCode));
    if (!path.isEmpty()) fa->setCellPicture(row, kind_.pictureColumn, QPixmap(path));
  };

  // A picture viewer opened by another document window follows the line clicked here.
  fa->onClick = guarded([this] {
    // Row 0 is the heading and shows no product. Each hook is tested before it is called, since
    // calling an empty std::function throws.
    const documents::DocumentDialogs& d = documents::documentDialogs();
    if (fa->Row() >= 1 && d.pictureViewerOpen && d.pictureViewerOpen() && d.viewPicture)
      d.viewPicture(this, fa->TextMatrix(fa->Row(), kCode));
  });
  layoutLinesFrame();
}

void ExportDocumentWindow::mapFields() {
  fields_ = new records::FieldMap(this);
  // The position in this list is the box number: 編號 goes to Txt[0] and 部門 to Txt[6]. Number 7
  // belongs to the separate note box Txt7, which is why 合計 continues at 8.
  const char* columns[] = {"編號", "廠商編號", "廠商名稱", "批轉單號", "製單員", "業務員", "部門"};
  for (int i = 0; i < 7; ++i) fields_->add(Field(QString::fromUtf8(columns[i]), Txt[size_t(i)]));
  fields_->add(Field(QStringLiteral("單據附註"), Txt7));
  fields_->add(Field(QStringLiteral("合計"), Txt[8], FieldKind::Number, records::formats::Amount));
  if (kind_.secondLanguage) {
    // Each term takes two boxes in a row: k = 0 maps 報價項目 to 9 and its twin to 10, k = 5 maps 有效期限
    // to 19 and 20. The order of kExportTerms thus fixes which box a term belongs to.
    for (int k = 0; k < 6; ++k) {
      fields_->add(Field(QString::fromUtf8(kExportTerms[k]), Txt[size_t(9 + 2 * k)]));
      fields_->add(Field(QString::fromUtf8(kExportTerms[k]) + QLatin1Char('2'), Txt[size_t(10 + 2 * k)]));
    }
  }
  // The kind's box numbers index a std::array of 24 without a range check, so they must lie in 0
  // to 23 and name boxes its pages have placed.
  for (const auto& [column, box] : kind_.ownTexts) fields_->add(Field(column, Txt[size_t(box)]));
  fields_->add(Field(QStringLiteral("備註"), Txt[21]));
  fields_->add(Field(QStringLiteral("匯率"), Txt[22], FieldKind::Number));
  fields_->add(Field(QStringLiteral("日期"), MBox_Imp[0], FieldKind::Date));
  fields_->add(Field(QStringLiteral("預交日期"), MBox_Imp[1], FieldKind::Date));
  fields_->add(Field(QStringLiteral("幣別"), Comb[1]));
  setFieldMap(fields_);
}

void ExportDocumentWindow::wireEnterKeys() {
  const records::FieldMap& f = *fields_;
  setEnter(f.box(QStringLiteral("製單員")), MBox_Imp[1]);
  setEnter(f.box(QStringLiteral("合計")), f.box(QStringLiteral("報價項目")));
  setEnter(f.box(QStringLiteral("報價項目")), f.box(QStringLiteral("報價項目2")));
  setEnter(f.box(QStringLiteral("報價項目2")), Op[0]);
  setEnter(f.box(QStringLiteral("交貨條件")), f.box(QStringLiteral("交貨條件2")));
  setEnter(f.box(QStringLiteral("交貨條件2")), Comb[0]);
}

void ExportDocumentWindow::wireHeader() {
  setPartnerBoxes({QStringLiteral("客戶"), fieldBox(QStringLiteral("廠商編號")), fieldBox(QStringLiteral("廠商名稱")), nullptr, Lab_Imp});
  // The Enter chain every kind starts with; the kind's own boxes follow.
  const records::FieldMap& f = *fields_;
  const auto at = [&f](const char* column) { return f.box(QString::fromUtf8(column)); };
  setEnter(at("編號"), MBox_Imp[0]);
  setEnter(at("廠商編號"), at("廠商名稱"), [this] { partnerLookup(); });
  setEnter(at("廠商名稱"), at("製單員"));
  setEnter(at("批轉單號"), at("業務員"));
  // No next box is given because Enter in 業務員 leaves the header for the entry row of the grid.
  setEnter(at("業務員"), nullptr, [this] { lines_->focusEntryRow(); });
  setEnter(at("部門"), at("編號"));
  wireEnterKeys();
  setEnter(at("匯率"), nullptr, [this] { rateEntered(); });
  addHeaderBox(Txt7);
  // Kinds place different numbers of boxes, so unplaced slots of Txt are null and skipped.
  for (QLineEdit* box : Txt)
    if (box) addHeaderBox(box);
  addDateBox(MBox_Imp[0], Cmd_Date[0], at("廠商編號"));
  addDateBox(MBox_Imp[1], Cmd_Date[1], at("批轉單號"));
  setQuickFindBox(TxtFind);
  for (QWidget* control : std::initializer_list<QWidget*>{Cmd_FacData, Cmd_User, Cmd_Part, Command3, Command4})
    if (control) addEditOnly(control);
  // The conversion is offered while browsing, the opposite of the commands in the list above.
  if (Command1) addBrowseOnly(Command1);
  onSignal(Cmd_FacData, &QToolButton::clicked, [this] { pickPartner(); });
  onSignal(Cmd_User, &QToolButton::clicked,
           [this] { pickStaff(fieldBox(QStringLiteral("業務員")), fieldBox(QStringLiteral("部門"))); });
  onSignal(Cmd_Part, &QToolButton::clicked, [this] { pickDepartment(fieldBox(QStringLiteral("部門"))); });
  // Qt emits `activated` only when the user picks an entry, not when code sets the index, so
  // showing a document does not fetch a new rate.
  onSignal(Comb[1], qOverload<int>(&QComboBox::activated), [this](int) {
    if (editing() && !filling()) currencyChosen();
  });
  // A changed tax option recalculates 合計 only while editing. idClicked comes from user clicks
  // alone, so the default option set for a new record does not start a recalculation.
  onSignal(OpGroup, &QButtonGroup::idClicked, [this] {
    if (editing()) SumLineTotals();
  });
  if (Command1) onSignal(Command1, &QPushButton::clicked, [this] { convert(); });
  onSignal(Command2, &QPushButton::clicked, [this] { toggleGridSize(); });
  if (Command3) onSignal(Command3, &QPushButton::clicked, [this] { importHistory(); });
  // Everything below uses controls that exist only with line tools; wiring meant for every kind
  // belongs above this return.
  if (!kind_.lineTools) return;
  onSignal(Command4, &QPushButton::clicked, [this] { takeAsQuotedItem(); });
  onSignal(Command5, &QPushButton::clicked, [this] { saveBackProduct(); });
  for (size_t i = 0; i < 3; ++i) {
    // The tick is restored before its signal is connected, so this does not touch the grid;
    // ResetLineGrid applies the state when it lays out the columns. A missing setting reads as
    // "1", column shown.
    Chk1[i]->setChecked(text::readNumber(platform::GetSetting(QStringLiteral("Trade"), columnKey(i), QStringLiteral("1"))) != 0);
    // The three ticks stand for neighbouring columns: i = 0, 1, 2 give kCode, kCode + 1 and kCode
    // + 2, that is 品號, 品名 and 品名2.
    onSignal(Chk1[i], &QCheckBox::toggled, [this, i](bool on) { fa->setColHidden(kCode + int(i), !on); });
  }
}

void ExportDocumentWindow::ResetLineGrid() {
  using grid::Align;
  using grid::ColType;
  // The list must follow the order of the column constants and name every column, 品名2 included,
  // even for a kind that hides it.
  layoutLineGrid({{QString(), Align::Center},
                  {QStringLiteral("項目")},
                  {QStringLiteral("類型"), Align::Center},
                  {QStringLiteral("品號")},
                  {QStringLiteral("品名")},
                  {QStringLiteral("品名2")},
                  {QStringLiteral("數量"), Align::Right, ColType::Number},
                  {QStringLiteral("單位")},
                  {QStringLiteral("單價"), Align::Right, ColType::Number},
                  {QStringLiteral("小計"), Align::Right, ColType::Number},
                  {QStringLiteral("備註")}},
                 columnWidths(), options_.fontSize, options_.rowHeight);
  fa->setColComboList(kType, kLineTypeList);
  fa->setColComboList(kUnit, session().gUnitList);
  fa->setSortOnHeaderClick(true);
  fa->setFrozenCols(session().gTLockCol + kind_.frozenOutlineColumns);
  if (!kind_.secondLanguage) fa->setColHidden(kName2, true);
  for (size_t i = 0; i < 3; ++i)
    if (Chk1[i]) fa->setColHidden(kCode + int(i), !Chk1[i]->isChecked());
}

void ExportDocumentWindow::layoutLinesFrame() {
  // A resize can arrive before the form is built, when there is no frame to place yet.
  if (!Frame2 || !SSTab1) return;
  const double h = platform::pxToTwips(this, height());
  const double w = platform::pxToTwips(this, width());
  const bool enlarged = gridEnlarged();
  // Normal: under the header pages (lower when the pages had to grow); enlarged: over them. The frame ends above
  // the status bar in both states; its buttons follow its bottom (placeFrameButtons).
  const int normalTop = std::max(3465, int(platform::pxToTwips(this, SSTab1->geometry().bottom() + 1)) + 30);
  const int top = enlarged ? 840 : normalTop;
  // In a window 9000 twips high and 12000 wide with the normal top at 3465, the frame is 9000 -
  // 735 - 3465 = 4800 high and 11750 wide. Enlarged, the top of 840 makes it 7425 high.
  const int frameHeight = int(h) - 735 - top;
  const int frameWidth = int(w - 250);
  // Each measure is applied only when the window can take it (a window too small or minimised skips it).
  if (frameHeight > 1200 && frameWidth > 2000) {
    Frame2->setGeometry(twips(120, top, frameWidth, frameHeight));
    // The grid ends at 250 + height - 700, which is 450 above the frame's bottom, and the buttons
    // start 420 above it. Changing one of these figures without the other makes them overlap.
    fa->setGeometry(twips(120, 250, frameWidth - 250, frameHeight - 700));
  }
  placeFrameButtons();
  // The enlarged frame covers the header pages and must lie on top of them. In the normal state it
  // starts below the pages, so nothing has to be lowered again.
  if (enlarged) Frame2->raise();
}

void ExportDocumentWindow::prepareWindow() {
  DocumentWindow::prepareWindow();
  layoutLinesFrame();
}

void ExportDocumentWindow::placeFrameButtons() {
  // The buttons stand in the frame's bottom row, whoever sized the frame.
  const int buttons = int(platform::pxToTwips(this, Frame2->height())) - 420;
  Command2->setGeometry(twips(120, buttons, 900, 330));
  if (!kind_.lineTools) return;
  Command4->setGeometry(twips(1100, buttons, 1500, 330));
  Command5->setGeometry(twips(2700, buttons, 1500, 330));
  for (size_t i = 0; i < 3; ++i) Chk1[i]->setGeometry(twips(4400 + 1000 * int(i), buttons + 30, 950, 300));
}

// False while the button does not exist yet, so layout and mode changes can ask at any time.
bool ExportDocumentWindow::gridEnlarged() const { return Command2 && Command2->text() == kRestore; }

void ExportDocumentWindow::toggleGridSize() {
  Command2->setText(gridEnlarged() ? kEnlarge : kRestore);
  layoutLinesFrame();
}

void ExportDocumentWindow::resizeEvent(QResizeEvent* event) {
  // The handler of RecordWindow is called by name, so one in the direct base DocumentWindow would
  // not run from here.
  records::RecordWindow::resizeEvent(event);
  layoutLinesFrame();
}

// --- Record steps -------------------------------------------------------------------------------------------------

QString ExportDocumentWindow::proposeNumber() { return options_.numbering.nextNumber(kind_.parameters.headerTable); }

// The checks come first and renumbering last, so a refusal returns before renumber() rewrites the
// line numbers. The first failed check ends the save.
bool ExportDocumentWindow::validateSave() {
  if (!checkNumberFilled()) return false;
  if (!checkPartnerOnSave()) return false;
  // The heading is row 0 and the entry row is the last: with four rows only 1 and 2 are checked.
  for (int row = 1; row < fa->Rows() - 1; ++row) {
    const QString code = fa->TextMatrix(row, kCode);
    if (!code.contains(QLatin1Char('\''))) continue;
    platform::inform(session().gPrtNoLabel + QStringLiteral("：") + code + QStringLiteral(" 不允許有 ' 字元！"),
                     QStringLiteral("字元錯誤"));
    // The cursor is left on the refused code so the user can correct it at once; further bad codes
    // show up at the next attempt.
    fa->setRow(row);
    fa->setCol(kCode);
    return false;
  }
  // A number no cell edit let through (an import, a paste) is answered and refused as a typed one is.
  if (!lines_->acceptLineNumbers()) return false;
  if (!checkTypedNumberFree()) return false;
  // Every line but the entry row is stored in grid order under its line number.
  lines_->renumber();
  return true;
}

std::optional<records::RecordPostings> ExportDocumentWindow::planSave() {
  records::RecordPostings postings;
  // The master database joins the postings only when a partner repair is waiting; otherwise
  // nothing is added.
  if (partnerRepairPending()) postings.files.push_back(&Session::gConnMaster);
  return postings;
}

void ExportDocumentWindow::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  // Nu holds the numbering's length tag for automatic numbers and 0 for numbers that are not
  // automatic.
  records.setValue(QStringLiteral("Nu"), numbersAutomatic() ? options_.numbering.lengthTag() : 0);
}

void ExportDocumentWindow::showRecord() {
  // The base has to fill the boxes first, because the rate is read back from its box.
  DocumentWindow::showRecord();
  // The prices stand in the stored rate; the stored total is shown as stored.
  lastRate_ = text::readNumber(fields_->text(QStringLiteral("匯率")));
}

void ExportDocumentWindow::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fields_->setText(QStringLiteral("製單員"), session().gUserName);
  // The first currency in the list is the default; an empty list leaves the box as it is.
  if (Comb[1]->count() > 0) Comb[1]->setCurrentIndex(0);
  // The rate box starts at 1, while the applied rate stays that of the document shown before: a rate typed over
  // the new lines converts their prices from it.
  fields_->setText(QStringLiteral("匯率"), QStringLiteral("1"));
  // QButtonGroup returns null for an id it does not have; in that case the present choice stands.
  if (QAbstractButton* b = OpGroup->button(session().gDefTax)) b->setChecked(true);
  fields_->setText(QStringLiteral("合計"), grid::formatNumber(0, session().gAmtFmt));
}

void ExportDocumentWindow::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  if (lines_) lines_->modeChanged();
  // Any change of mode brings an enlarged grid back to normal size, so the header pages are in
  // view again.
  if (gridEnlarged()) toggleGridSize();
}

void ExportDocumentWindow::reloadSettings() {
  options_ = readExportWindowOptions(kind_.settingPrefix, kind_.numbering());
  // The grid is laid out afresh only when no document is shown and nothing is being edited. In
  // other cases the new font size waits for the next layout, while values read through the grid's
  // callbacks apply at once.
  if (currentKey().isEmpty() && mode() == RecordMode::Browse && lineMap()) lineMap()->reset();
}

void ExportDocumentWindow::windowClosing() {
  DocumentWindow::windowClosing();
  for (size_t i = 0; i < 3; ++i)
    if (Chk1[i])
      platform::RememberSetting(QStringLiteral("Trade"), columnKey(i), Chk1[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

std::optional<QString> ExportDocumentWindow::chooseRecordToFind() { return chooseDocumentToFind(kind_.findKey); }

// --- Totals and rate ----------------------------------------------------------------------------------------------

void ExportDocumentWindow::SumLineTotals() {
  // The lower-case sumLineTotals is a free function that adds up the grid; it differs from this
  // method only in its first letter.
  fields_->setText(QStringLiteral("合計"), grid::formatNumber(sumLineTotals(*fa), session().gAmtFmt));
}

// Offers to convert the line prices and moves lastRate_ only when they really were converted. Two
// rows are just the heading and the entry row, so there is nothing to convert.
void ExportDocumentWindow::ApplyRateChange(double oldRate, double newRate) {
  // Without lines nothing is asked and the applied rate stays: the lines added later are converted from it.
  if (fa->Rows() <= 2) return;
  // A rate of 0 is never a divisor, and prices converted from 0 would all be 0: the prices stay in their rate.
  if (!records::canReprice(oldRate, newRate)) return;
  // After a No the prices still stand in the old rate, and lastRate_ keeps it. With prices in 30
  // and a refused 32, Enter in the box asks again, and a later 33 converts from 30, not from 32.
  if (platform::prompter().message(QStringLiteral("匯率變更是否修正明細的[單價]欄位？"), QStringLiteral("匯率變更"),
                                   platform::Icon::Information, platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  repriceLines(*fa, oldRate, newRate);
  // The total is taken after the re-pricing because it adds up the amounts that step has changed.
  SumLineTotals();
  lastRate_ = newRate;
}

void ExportDocumentWindow::currencyChosen() {
  fields_->setText(QStringLiteral("匯率"), text::numberText(GetLatestExchangeRate(fields_->text(QStringLiteral("幣別")))));
  // Setting the box from code is no Enter, so the offer has to be started here.
  rateEntered();
}

void ExportDocumentWindow::rateEntered() {
  // The number the box's text starts with, 0 when none: a rate of 0 re-prices nothing.
  const double rate = text::readTypedLeadingNumber(fields_->text(QStringLiteral("匯率")));
  // Enter without a change asks nothing. Text such as "abc" reads as 0, which ApplyRateChange
  // turns away, so lastRate_ survives the typing error.
  if (rate != lastRate_) ApplyRateChange(lastRate_, rate);
}

// --- Commands -----------------------------------------------------------------------------------------------------

void ExportDocumentWindow::takeAsQuotedItem() {
  const int row = fa->Row();
  if (!editing() || row < 1) return;
  // Joins entries with a semicolon: "A" in the box and "B" from the line give "A;B". Taking the
  // same line twice lists it twice.
  const auto add = [this](const QString& column, const QString& more) {
    const QString was = fields_->text(column);
    fields_->setText(column, was.isEmpty() ? more : was + QLatin1Char(';') + more);
  };
  add(QStringLiteral("報價項目"), lineMap()->text(row, QStringLiteral("品名")));
  add(QStringLiteral("報價項目2"), lineMap()->text(row, QStringLiteral("品名2")));
}

void ExportDocumentWindow::saveBackProduct() {
  // record() reads the grid's cells, so a value still in the open editor must be committed first.
  if (fa->isEditing()) fa->commitEditor();
  // record().lines begins at grid row 1, so its index 0 is row 1, whereas the second argument is
  // the grid row itself. No result means nothing is saved.
  if (const std::optional<ProductWriteBack> values = collectProductWriteBack(record().lines, fa->Row()))
    saveBackToProduct(*values);
}

void ExportDocumentWindow::importHistory() {
  if (!editing()) return;
  // The import works from the current row, and with the heading or nothing selected it starts at
  // the first line.
  if (fa->Row() < 1) fa->setRow(1);
  if (importDialog) importDialog(this, *fa);
  fa->setFocus();
}

QLineEdit* ExportDocumentWindow::fieldBox(const QString& column) const {
  // Also null for a mapped column whose control is no QLineEdit, such as the combo box of 幣別.
  return qobject_cast<QLineEdit*>(fields_->control(column));
}

ExportRecord ExportDocumentWindow::record() const {
  ExportRecord record;
  ExportHeader& h = record.header;
  // Each entry pairs the place in the header record with its column name, so a new header field
  // needs one line here and none in the loop below.
  const std::pair<QString*, const char*> columns[] = {
      {&h.number, "編號"},          {&h.date, "日期"},          {&h.dueDate, "預交日期"},
      {&h.customerCode, "廠商編號"}, {&h.customerName, "廠商名稱"}, {&h.link, "批轉單號"},
      {&h.maker, "製單員"},          {&h.salesperson, "業務員"},   {&h.department, "部門"},
      {&h.documentNote, "單據附註"}, {&h.currency, "幣別"},        {&h.rate, "匯率"},
      {&h.total, "合計"},            {&h.remark, "備註"},          {&h.commission, "佣金"},
      {&h.items, "報價項目"},        {&h.items2, "報價項目2"},     {&h.delivery, "交貨條件"},
      {&h.delivery2, "交貨條件2"},   {&h.payment, "付款條件"},     {&h.payment2, "付款條件2"},
      {&h.other, "其他事項"},        {&h.other2, "其他事項2"},     {&h.deliveryTime, "交貨時間"},
      {&h.deliveryTime2, "交貨時間2"}, {&h.validity, "有效期限"},  {&h.validity2, "有效期限2"},
      {&h.place, "交貨地點"},        {&h.revision, "版次"},        {&h.power[0], "電壓"},
      {&h.power[1], "Hz"},           {&h.power[2], "相"},          {&h.power[3], "線"}};
  // A column the kind's header does not hold stays empty.
  for (const auto& [to, column] : columns)
    if (const QString name = QString::fromUtf8(column); fields_->find(name)) *to = fields_->text(name);

  const records::LineMap& m = *lineMap();
  const auto cell = [&m](int row, const char* column) { return m.text(row, QString::fromUtf8(column)); };
  for (int row = 1; row < fa->Rows(); ++row) {
    OutlineLine l;
    l.item = cell(row, "項目");
    l.type = cell(row, "類型");
    l.code = cell(row, "品號");
    l.name = cell(row, "品名");
    // Without the second language the column is hidden and unstored: what it shows is read as it stands.
    l.name2 = kind_.secondLanguage ? cell(row, "品名2") : fa->TextMatrix(row, kName2);
    l.quantity = cell(row, "數量");
    l.unit = cell(row, "單位");
    l.note = cell(row, "明細備註");
    // Price and amount are taken as numbers, while the quantity above stays the text of its cell.
    l.price = fa->ValueMatrix(row, kPrice);
    l.amount = fa->ValueMatrix(row, kAmount);
    record.lines.push_back(std::move(l));
  }
  return record;
}

void ExportDocumentWindow::printExport(const ExportPrintKind& printKind, Language language, int output) {
  // The document is built from the cells, so an open cell editor is committed before record()
  // reads them.
  if (fa->isEditing()) fa->commitEditor();
  try {
    const ExportDocument doc = exportDocument(printKind, language, record());
    // 1 writes the text file, 0 shows the preview, and any other value sends the mail.
    if (output == 1) {
      writeExportTextFile(doc);
    } else if (output != 0) {
      sendExportMail(doc);
    } else {
      // Whatever print mode the print options chose, the report opens as a preview, from which the user prints.
      const report::Report r = RptDExQu(doc);
      report::showPreview(r, false, this);
    }
  } catch (const std::exception& e) {
    // A failure while building, writing or sending ends here as a message and does not escape into
    // the Qt event loop.
    platform::showError(e);
  }
}

// --- Header keys --------------------------------------------------------------------------------------------------

int ExportDocumentWindow::boxIndex(QObject* box) const {
  // Unplaced slots of Txt are null, so without this test a null box would match the first of them.
  if (!box) return -1;
  for (size_t i = 0; i < Txt.size(); ++i)
    if (Txt[i] == box) return int(i);
  return box == Txt7 ? 7 : -1;
}

QLineEdit* ExportDocumentWindow::secondLanguageTwin(const QWidget* box) const {
  // The twin is found by column name, not by box number. A second-language box is not in the list
  // of terms and so gets null.
  for (const char* term : kExportTerms) {
    const QString column = QString::fromUtf8(term);
    if (fields_->find(column) && fields_->control(column) == box) return fieldBox(column + QLatin1Char('2'));
  }
  return nullptr;
}

// True means the key is used up. F4 comes before the index test so that it also works from the
// date boxes, which have index -1; F5 and F6 pass through there.
bool ExportDocumentWindow::headerFunctionKey(QWidget* box, int key) {
  if (key == Qt::Key_F4) {
    lines_->focusFirstRow();
    return true;
  }
  const int index = boxIndex(box);
  if (index < 0) return false;
  if (key == Qt::Key_F5) {
    // A phrase changes the box: only while adding or editing, and never in a locked box.
    if (!editing() || readOnly(box)) return true;
    const ExportPhrase phrase = pickExportPhrase(this, options_.phraseSource);
    if (!phrase.first.isEmpty()) appendTo(box, phrase.first);
    // The second-language text of an export phrase goes to the twin of a first-language term box.
    if (kind_.secondLanguage && options_.phraseSource == 0 && !phrase.second.isEmpty())
      if (QLineEdit* twin = secondLanguageTwin(box); twin && !twin->isReadOnly()) appendTo(twin, phrase.second);
    return true;
  }
  if (key == Qt::Key_F6) {
    // F6 only reads the selection, so it needs no editing mode and works in a locked box. The box
    // number is stored along with the phrase.
    storeExportPhrase(selection(box), index, options_.phraseSource);
    return true;
  }
  return false;
}

bool ExportDocumentWindow::eventFilter(QObject* watched, QEvent* event) {
  // The event still goes on to the base afterwards. Watching the frame itself keeps the buttons in
  // the bottom row when something other than layoutLinesFrame resizes it.
  if (watched == Frame2 && event->type() == QEvent::Resize) placeFrameButtons();
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* k = static_cast<QKeyEvent*>(event);
    auto* w = static_cast<QWidget*>(watched);
    const bool header = boxIndex(watched) >= 0 || watched == MBox_Imp[0] || watched == MBox_Imp[1];
    // Combinations with Alt or Ctrl are left to others, while Shift is not tested. A key that
    // headerFunctionKey declines falls through to the checks below.
    if (header && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
        (k->key() == Qt::Key_F4 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_F6) && headerFunctionKey(w, k->key()))
      return true;
    // F4 from any other control of the header pages too.
    if (k->key() == Qt::Key_F4 && SSTab1 && w->window() == this && SSTab1->isAncestorOf(w)) {
      lines_->focusFirstRow();
      return true;
    }
  }
  return DocumentWindow::eventFilter(watched, event);
}

}  // namespace ganu::exporting::common
