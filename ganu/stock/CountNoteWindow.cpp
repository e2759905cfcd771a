/*
 * Runs a count note on screen: it lists the products with their recorded quantity, lets the user
 * type either the counted quantity or the difference, and hands the lines to the save.
 * showNoteLines builds the list and lays a stored note over it, deriveQuantity keeps the two typed
 * columns in step, and gridEntries turns the grid back into entries for validateSave and
 * writeDetails. Each row carries, as row data, the posting mark read just before its figure.
 * WriteCountLines compares that mark with later postings, and when it refuses, reportOwnFailure
 * has relist refresh the affected rows and their marks.
 */
#include "ganu/stock/CountNoteWindow.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"

namespace ganu::stock {

namespace {

// The widths are kept under the same section and key that storeCountWidths writes, so the two must
// change together. The six columns counted here are kCode to kNote; column 0 has a fixed width.
documents::NoteLayout countLayout(const CountNoteKind& kind) {
  documents::NoteLayout layout;
  layout.findSetting = kind.findPrefix;
  layout.widthsSection = QStringLiteral("Trade");
  layout.widthsKey = kind.settingsPrefix + QStringLiteral("LWs");
  layout.widthColumns = 6;
  layout.codeColumn = 1;  // the product code
  layout.topTwips = 10;
  return layout;
}

// A null quantity shows as an empty cell, which tells a product with no recorded figure from one
// whose figure is 0.
QString quantityText(const QVariant& value) {
  return value.isNull() ? QString() : grid::formatNumber(value.toDouble(), session().gQtyFmt);
}

}  // namespace

records::RecordParameters countNoteParameters(const CountNoteKind& kind, const QString& title) {
  records::RecordParameters p;
  p.functionItem = kind.functionItem;
  p.functionName = kind.table;
  p.title = title;
  p.database = &Session::gConnSubTrade;
  p.headerTable = kind.table;
  p.orderBy = QStringLiteral("編號");
  p.detailTables = {kind.lineTable()};
  p.saveFiles = {&Session::gConnMaster};  // the posting writes the products
  p.numbering.kind = records::RecordNumbering::Kind::Document;  // the day's number, proposed by the window
  p.emptyDeleteText = kind.table + QStringLiteral("資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除") + kind.table + QStringLiteral("嗎?");
  p.widthTwips = 11820;
  p.heightTwips = 8300;
  return p;
}

// kind_ is a reference, so the kind passed in must outlive the window. The two kinds CountNoteKind
// hands out are function statics and do.
CountNoteWindow::CountNoteWindow(const CountNoteKind& kind, Parameters parameters, Texts texts, QWidget* parent)
    : NoteWindow(std::move(parameters), countLayout(kind), parent), kind_(kind), texts_(std::move(texts)) {}

QString CountNoteWindow::setting(const char* key, const char* fallback) const {
  return platform::GetSetting(QStringLiteral("Trade"), kind_.settingsPrefix + QString::fromUtf8(key), QString::fromUtf8(fallback));
}

// The settings are text that may hold anything, so a height or font size of 0 or less falls back
// to 300 or 12 and cannot make the rows vanish.
void CountNoteWindow::loadListSettings() {
  rowHeight_ = int(::text::readNumber(setting("LHW", "300")));
  fontSize_ = ::text::readNumber(setting("LFontSize", "12"));
  if (rowHeight_ <= 0) rowHeight_ = 300;
  if (fontSize_ <= 0) fontSize_ = 12;
}

// Creates the controls first, then binds them to the record's columns, then connects the events.
// The order matters: the field map and the Enter chain take pointers to boxes that must already
// exist.
void CountNoteWindow::buildForm() {
  placeFrames(texts_.headerCaption, QRect(120, 520, 11580, 1320), texts_.linesCaption, QRect(120, 1900, 11580, 5500));
  headerLabel("編號：", 120, 300, 700);
  headerBox(Txt, 0, 820, 300, 1800);
  headerLabel("日期：", 2800, 300, 700);
  placeDateBox(3500, 300);
  headerLabel("製單員：", 5300, 300, 900);
  headerBox(Txt, 1, 6200, 300, 1500);
  headerLabel("盤點員：", 7900, 300, 900);
  headerBox(Txt, 2, 8800, 300, 1500);
  Cmd_User = placeChild<QPushButton>(Frame1, QStringLiteral("Cmd_User"), twips(10310, 300, 300, 330), QStringLiteral("..."));
  Cmd_User->setToolTip(QStringLiteral("盤點員選取"));
  headerLabel("備註：", 120, 780, 700);
  headerBox(Txt, 3, 820, 780, 8000);
  Chk2 = placeChild<QCheckBox>(Frame1, QStringLiteral("Chk2"), twips(9100, 780, 900, 330), QStringLiteral("入帳"));
  placeChild<QLabel>(Frame2, QStringLiteral("Label_S0"), twips(120, 330, 1000, 300), QStringLiteral("搜尋編號："));
  Txt2[0] = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt2_0"), twips(1120, 300, 1800, 330));
  placeChild<QLabel>(Frame2, QStringLiteral("Label_S1"), twips(3100, 330, 700, 300), QStringLiteral("名稱："));
  Txt2[1] = placeChild<QLineEdit>(Frame2, QStringLiteral("Txt2_1"), twips(3800, 300, 2600, 330));
  placeLineGrid(QRect(120, 720, 11340, 4660));
  placeFindBox(7900, 9000, 90, 2000);
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));

  records::FieldStyle style;
  style.selectOnFocus = true;  // 盤點員 and 備註 select their text when they take the focus
  auto* fields = new records::FieldMap(this, style);
  fields->add(records::Field(QStringLiteral("編號"), Txt[0], records::FieldKind::Text, {}, records::FieldAccess::Locked));
  fields->add(records::Field(QStringLiteral("製單員"), Txt[1], records::FieldKind::Text, {}, records::FieldAccess::Locked));
  fields->add(records::Field(QStringLiteral("盤點員"), Txt[2]));
  fields->add(records::Field(QStringLiteral("備註"), Txt[3]));
  fields->add({QStringLiteral("日期"), MBox_Imp0, records::FieldKind::Date});
  fields->add({QStringLiteral("入帳"), Chk2, records::FieldKind::Flag});
  setFieldMap(fields);

  // layoutGrid uses the row height and font size, so they are loaded first.
  loadListSettings();
  layoutGrid();
  // Enter walks number, date, 盤點員, 備註 while adding or editing (製單員 is never typed).
  const auto at = [fields](const char* column) { return fields->box(QString::fromUtf8(column)); };
  wireNoteHeader(Txt, nullptr,
                 {{at("編號"), MBox_Imp0}, {MBox_Imp0, at("盤點員")}, {at("製單員"), at("盤點員")}, {at("盤點員"), at("備註")}});
  onSignal(Cmd_User, &QPushButton::clicked, [this] {
    // The picker works only while adding or editing, and only where a staff dialog has been
    // installed.
    if (mode() == records::RecordMode::Browse || !documents::documentDialogs().pickStaff) return;
    const auto picked = documents::documentDialogs().pickStaff(this);
    // Cancelling the dialog, or a pick with an empty first value, leaves the box as it was.
    if (picked && !picked->first.isEmpty()) fieldMap()->setText(QStringLiteral("盤點員"), picked->first);
  });
  // The first search box looks through the codes and the second through the names. The index is
  // captured by value because the loop variable is gone when the signal fires.
  for (int i = 0; i < 2; ++i)
    onSignal(Txt2[size_t(i)], &QLineEdit::textChanged, [this, i](const QString& t) { searchList(i == 0 ? kCode : kName, t); });
  // The code, name and listed quantity can never be typed over; only columns 4 to 6 open for
  // editing.
  fa->onBeforeEdit = [this](int, int col) { return mode() != records::RecordMode::Browse && col >= kCounted && col <= kNote; };
  // A quantity that is no number is 0, as the edit rewrites it in the quantity format.
  for (int col : {kCounted, kDifference}) fa->setColNumberRule(col, ::text::NonNumberRule::stored(0));
  // Validation judges the typed text before the cell takes it, while deriveQuantity works on what
  // the cell holds after the edit.
  fa->onValidateEdit = [this](int row, int col, QString& typed) { return keepsCountOnHand(row, col, typed); };
  fa->onAfterEdit = [this](int row, int col) { deriveQuantity(row, col); };
}


// A typed difference is turned into the count it implies before it is tested. With 10 listed, a
// difference of -12 means a count of -2 and is refused, while -10 means 0 and passes. Edits in
// other columns are tested as 0, so a remark always passes.
bool CountNoteWindow::keepsCountOnHand(int row, int col, const QString& typed) const {
  const double value = ::text::readNumber(typed);
  const double counted = col == kCounted      ? value
                         : col == kDifference ? ::text::readNumber(fa->TextMatrix(row, kListed)) + value
                                              : 0;
  if (counted >= 0) return true;
  platform::inform(QString::fromUtf8(kNegativeCountMessage), QStringLiteral("數量錯誤"));
  return false;
}

// Checks the whole grid again, since a count can be below 0 without having been typed, for
// instance when it comes from a stored line.
bool CountNoteWindow::validateSave() {
  if (!NoteWindow::validateSave()) return false;
  // FirstNegativeCount returns a pointer into this vector, so the vector has to stay alive and
  // unchanged while negative is in use.
  const std::vector<CountEntry> entries = gridEntries();
  const CountEntry* negative = FirstNegativeCount(entries);
  if (!negative) return true;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, kCode) == negative->code) {
      fa->select(r, kCounted);
      break;
    }
  platform::inform(QString::fromUtf8(kNegativeCountMessage), QStringLiteral("數量錯誤"));
  return false;
}

// Lays out the columns with blank captions for those whose text depends on the session or the
// kind, then fills these in. fitCaptionColumns comes last because it measures the finished
// captions.
void CountNoteWindow::layoutGrid() {
  using grid::Align;
  layoutLineColumns({{"", Align::Center},
                     {"", Align::Left},
                     {"", Align::Left},
                     {"", Align::Right},
                     {"盤點量", Align::Right},
                     {"調整量", Align::Right},
                     {"備註", Align::Left}},
                    6, texts_.defaultWidths, 1000, int(fontSize_));
  fa->setColWidth(0, 180);
  fa->setTextMatrix(0, kCode, session().gPrtNoLabel);
  fa->setTextMatrix(0, kName, session().gPrtNaLabel);
  fa->setTextMatrix(0, kListed, texts_.listedCaption);
  fa->setRowHeight(0, 300);
  fa->setDefaultRowHeight(rowHeight_);
  fitCaptionColumns();
}

// For each column this records the width laid out and the width shown, which storeCountWidths
// later compares to recognise a drag.
void CountNoteWindow::fitCaptionColumns() {
  // A column narrower than its caption at the grid's font shows the caption whole; the remembered width stays
  // the one laid out until the user drags the column.
  const QHeaderView* header = fa->horizontalHeader();
  const int margin = fa->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  const QFontMetrics metrics(header->font());
  for (int c = 1; c <= kNote; ++c) {
    laidOut_[size_t(c)] = fitted_[size_t(c)] = fa->ColWidth(c);
    const int needs = metrics.horizontalAdvance(fa->TextMatrix(0, c)) + 2 * margin;
    if (fa->twipsToPixels(fa->ColWidth(c)) >= needs) continue;
    int twips = fa->pixelsToTwips(needs);
    while (fa->twipsToPixels(twips) < needs) twips += 15;
    fa->setColWidth(c, twips);
    // The width is read back from the grid, not taken from twips, so that the later comparison
    // with ColWidth is between equal readings.
    fitted_[size_t(c)] = fa->ColWidth(c);
  }
}

// A column still at its fitted width is stored with the width laid out. One laid out at 900 and
// widened to 1050 for its caption is stored as 900; dragged to 1200, it is stored as 1200.
// Otherwise a wide caption would permanently replace the user's width.
void CountNoteWindow::storeCountWidths() {
  QString widths;
  for (int c = 1; c <= kNote; ++c) {
    const int shown = fa->ColWidth(c);
    widths += QString::number(shown == fitted_[size_t(c)] ? laidOut_[size_t(c)] : shown) + QLatin1Char(',');
  }
  platform::RememberSetting(QStringLiteral("Trade"), kind_.settingsPrefix + QStringLiteral("LWs"), widths);
}

void CountNoteWindow::windowClosing() {
  if (storeWidthsOnClose()) storeCountWidths();
}

QString CountNoteWindow::proposeNumber() { return GetNextOdDocNo(kind_.table); }

// A new note starts unposted, dated today, with the current user as both maker and counter. The
// empty number makes showNoteLines list the products with no stored lines over them.
void CountNoteWindow::prepareNewRecord() {
  fieldMap()->setText(QStringLiteral("製單員"), session().gUserName);
  fieldMap()->setText(QStringLiteral("盤點員"), session().gUserName);
  Chk2->setChecked(false);
  MBox_Imp0->setText(FormatDispDate(platform::clock().now().date()));
  showNoteLines(QString());
}

void CountNoteWindow::showRecord() {
  RecordWindow::showRecord();
  showNoteLines(currentKey());
}

void CountNoteWindow::clearForm() {
  RecordWindow::clearForm();
  MBox_Imp0->setText(FormatDispDate(platform::clock().now().date()));
  layoutGrid();
}

// Rebuilds the grid in two layers: first every listed product, counted as recorded, then the
// stored lines of the note. WriteCountLines stores only lines with a difference, so a product
// without a stored line shows today's figure.
void CountNoteWindow::showNoteLines(const QString& number) {
  session().services.setBusyCursor(true);
  layoutGrid();
  // The mark first: a posting that lands between the two reads is then taken as not yet in the figures.
  const qint64 mark = PostedCountMark(kind_);
  const std::vector<ListedProduct> list = CountList(kind_, listCategories());
  fa->setRedraw(false);
  fa->setRows(int(list.size()) + 1);
  int row = 1;
  for (const ListedProduct& p : list) {
    fa->setTextMatrix(row, kCode, p.code);
    fa->setTextMatrix(row, kName, p.name);
    fa->setTextMatrix(row, kListed, quantityText(p.quantity));
    fa->setTextMatrix(row, kCounted, quantityText(p.quantity));
    // Every row remembers the mark its figure was read under, because relist can later renew some
    // rows and leave the others at an older mark.
    fa->setRowData(row, mark);
    ++row;
  }
  if (!number.isEmpty()) {
    for (const CountLine& line : StoredCountLines(kind_, number)) {
      int at = -1;
      for (int r = 1; r < fa->Rows(); ++r)
        if (text::codesEqual(fa->TextMatrix(r, kCode), line.code)) {
          at = r;
          break;
        }
      // A stored line whose product is no longer in the list, for example because it has since
      // been suspended, gets a row of its own at the end. Without it the next save would drop the
      // line. Its name stays empty, as the line holds only the code.
      if (at < 0) {
        at = fa->Rows();
        fa->setRows(at + 1);
        fa->setTextMatrix(at, kCode, line.code);
      }
      // The stored figures replace today's: a line saved as 10 listed and 12 counted still shows
      // 10, 12 and 2 when the product now stands at 7.
      fa->setTextMatrix(at, kListed, quantityText(line.listed));
      fa->setTextMatrix(at, kCounted, quantityText(line.counted));
      fa->setTextMatrix(at, kDifference, quantityText(line.difference));
      fa->setTextMatrix(at, kNote, line.note);
      // The mark of the original listing comes back with the line, so a posting made since the
      // note was first listed is still noticed when this one is posted.
      fa->setRowData(at, line.listedMark);
    }
  }
  // The grid keeps at least one data row below the headings, even with nothing to list.
  // gridEntries skips that row because it has no code.
  if (fa->Rows() < 2) fa->setRows(2);
  fa->setRedraw(true);
  session().services.setBusyCursor(false);
}

// Keeps counted = listed + difference, whichever of the two was typed. With 10 listed, a count of
// 12 gives a difference of 2, and a difference of -3 gives a count of 7.
void CountNoteWindow::deriveQuantity(int row, int col) {
  const QString format = session().gQtyFmt;
  const auto value = [&](int c) { return ::text::readNumber(fa->TextMatrix(row, c)); };
  if (col == kCounted) {
    // The typed cell is rewritten in the quantity format first and then read again, so the other
    // cell is derived from the rounded value the user sees.
    fa->setTextMatrix(row, kCounted, grid::formatNumber(value(kCounted), format));
    fa->setTextMatrix(row, kDifference, grid::formatNumber(value(kCounted) - value(kListed), format));
  } else if (col == kDifference) {
    fa->setTextMatrix(row, kDifference, grid::formatNumber(value(kDifference), format));
    fa->setTextMatrix(row, kCounted, grid::formatNumber(value(kListed) + value(kDifference), format));
  }
}

// Takes the mark before the figures, as showNoteLines does. With 10 listed and 12 counted the
// difference was 2; if another note has since brought the figure to 7, the row becomes 7, 12 and
// 5. The new mark lets the next posting pass the check that refused this one.
void CountNoteWindow::relist(const QStringList& codes) {
  const qint64 mark = PostedCountMark(kind_);
  db::Connection& master = openConnection(&Session::gConnMaster);
  const QString figure = QStringLiteral("SELECT ") + db::quoteId(kind_.productColumn) + QStringLiteral(" FROM 產品 WHERE 編號 = ?");
  const QString format = session().gQtyFmt;
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString code = fa->TextMatrix(r, kCode);
    if (!text::holdsCode(codes, code)) continue;
    const QVariant listed = master.scalar(figure, {code});
    fa->setTextMatrix(r, kListed, quantityText(listed.isNull() ? QVariant() : QVariant(listed.toDouble())));
    fa->setTextMatrix(r, kDifference,
                      grid::formatNumber(::text::readNumber(fa->TextMatrix(r, kCounted)) - ::text::readNumber(fa->TextMatrix(r, kListed)), format));
    fa->setRowData(r, mark);
  }
}

// Handles only CountedMeanwhile and leaves every other failure to the base class. If listing the
// rows again fails too, that error is shown, and the refusal is still reported after it.
bool CountNoteWindow::reportOwnFailure(const std::exception& failure) {
  const auto* counted = dynamic_cast<const CountedMeanwhile*>(&failure);
  if (!counted) return NoteWindow::reportOwnFailure(failure);
  QStringList codes;
  for (const CountedMeanwhile::Product& p : counted->products()) codes << p.code;
  try {
    relist(codes);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
  platform::inform(counted->message() + QStringLiteral("\r\n已重新列出這些產品目前的") + texts_.listedCaption +
                       QStringLiteral("，請核對盤點量後再存檔！"),
                   QStringLiteral("已入帳"));
  return true;
}

// An empty text leaves the selection where it is, as every row would match it.
void CountNoteWindow::searchList(int col, const QString& text) {
  if (text.isEmpty()) return;
  for (int r = 1; r < fa->Rows(); ++r)
    if (fa->TextMatrix(r, col).startsWith(text, Qt::CaseInsensitive)) {
      fa->select(r, col);
      // Grid rows count the heading as row 0 but the model does not, so grid row r is model row r
      // - 1.
      fa->scrollTo(fa->model()->index(r - 1, 0), QAbstractItemView::PositionAtTop);
      return;
    }
}

// Returns all rows that have a code, including those without a difference; WriteCountLines leaves
// the latter out. A row without a stored mark yields 0, which counts every posting as later than
// its listing.
std::vector<CountEntry> CountNoteWindow::gridEntries() const {
  std::vector<CountEntry> entries;
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString code = fa->TextMatrix(r, kCode);
    if (code.isEmpty()) continue;
    entries.push_back({code, ::text::readNumber(fa->TextMatrix(r, kListed)), ::text::readNumber(fa->TextMatrix(r, kCounted)),
                       ::text::readNumber(fa->TextMatrix(r, kDifference)), fa->TextMatrix(r, kNote),
                       fa->RowData(r).toLongLong()});
  }
  return entries;
}

// A posted note has already changed the product quantities, so neither editing nor deleting may
// start. The key only selects which refusal is shown.
bool CountNoteWindow::checkEditable(const QString& key) {
  if (!Chk2->isChecked()) return true;
  platform::inform(key == records::keys::Delete ? texts_.postedDelete : texts_.postedEdit, QStringLiteral("已入帳"));
  return false;
}

void CountNoteWindow::writeDetails(SaveRun& run) {
  // A posted note never reaches edit mode, so a ticked box here is the note's first posting.
  WriteCountLines(run, kind_, fieldMap()->text(QStringLiteral("編號")), gridEntries(), Chk2->isChecked());
}

// With no entries and no posting, WriteCountLines does nothing but delete the stored lines of the
// note.
void CountNoteWindow::deleteDetails(SaveRun& run, const QString& key) { WriteCountLines(run, kind_, key, {}, false); }

// The base class sets the boxes for the mode first; number and maker are locked afterwards so that
// they stay closed even while editing.
void CountNoteWindow::applyModeEditability(records::RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != records::RecordMode::Browse;
  fieldMap()->lock(fieldMap()->control(QStringLiteral("編號")));
  fieldMap()->lock(fieldMap()->control(QStringLiteral("製單員")));
  fa->setEditable(editing ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
  Frame1->setEnabled(editing);
  // The line frame stays enabled while browsing, since disabling it would also disable the grid
  // inside it and stop the user scrolling. The search boxes are switched separately.
  Frame2->setEnabled(true);
  for (QLineEdit* box : Txt2) box->setEnabled(editing);
  Cmd_Date0->setEnabled(editing);
  Cmd_User->setEnabled(editing);
  Chk2->setEnabled(editing && !Chk2->isChecked());
}

void CountNoteWindow::recordSaved() { TxtFind->setFocus(); }

void CountNoteWindow::focusAfterCancel() { TxtFind->setFocus(); }

// The grid takes the height left below it in the frame, less 100 twips. If 600 twips or less would
// remain, it keeps its present height. The null test covers a resize that comes before both exist.
void CountNoteWindow::resizeEvent(QResizeEvent* event) {
  NoteWindow::resizeEvent(event);
  if (!Frame2 || !fa) return;
  const int below = Frame2->height() - fa->y() - twipsToPx(100);
  if (below > twipsToPx(600)) fa->resize(fa->width(), below);
}

bool CountNoteWindow::storeWidthsOnClose() const { return setting("LW", "0") == QLatin1String("1"); }

QWidget* CountNoteWindow::firstBoxToFill() const {
  return qobject_cast<QWidget*>(fieldMap()->control(QStringLiteral("盤點員")));
}

CountPrintHeader CountNoteWindow::printHeader() const {
  const records::FieldMap& fields = *fieldMap();
  return {fields.text(QStringLiteral("編號")), MBox_Imp0->text(), fields.text(QStringLiteral("製單員")),
          fields.text(QStringLiteral("盤點員")), Chk2->isChecked()};
}

// Each row fills P in a fixed order: code with name, listed, counted, difference, remark and one
// empty cell. A blank sheet puts empty texts in the three middle places, so the later cells do not
// shift and the count can be written in by hand.
std::vector<PrintRow> CountNoteWindow::printRows(bool blankSheet) const {
  std::vector<PrintRow> rows;
  for (int r = 1; r < fa->Rows(); ++r) {
    PrintRow p;
    p.SNu = r;
    p.P << fa->TextMatrix(r, kCode) + QLatin1Char(' ') + fa->TextMatrix(r, kName) << fa->TextMatrix(r, kListed);
    if (blankSheet)
      p.P << QString() << QString() << QString();
    else
      p.P << fa->TextMatrix(r, kCounted) << fa->TextMatrix(r, kDifference) << fa->TextMatrix(r, kNote);
    p.P << QString();
    rows.push_back(std::move(p));
  }
  return rows;
}

}  // namespace ganu::stock
