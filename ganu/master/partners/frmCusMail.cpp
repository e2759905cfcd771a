/*
 * Runs the dialog that puts an address together from an area, a street and keypad characters. The
 * area list is read by class or by the three search boxes, and the street list follows the area
 * kept in postcode_. Choosing a row writes into Text2 and Text4, and confirm copies these into the
 * public members the caller reads. Every read of the tables goes through listAreas or listStreets,
 * which empty the list and show the failure if it cannot be read. Writes made by the code to the
 * search boxes must go through setQuietly, or they start a search of their own.
 */
#include "ganu/master/partners/frmCusMail.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/master/partners/PartnerSettings.h"
#include "ganu/master/partners/frmCusMailE.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::partners {

namespace {

// The keypad rows as laid out; an empty text is the gap in the fifth row.
const char* const kKeypad[7][6] = {
    {"一", "二", "三", "四", "五", nullptr}, {"六", "七", "八", "九", "十", nullptr},
    {"縣", "市", "區", "鄉", "鎮", nullptr}, {"里", "鄰", "村", "路", "街", "段"},
    {"巷", "弄", "", "號", "樓", "之"},     {"1", "2", "3", "4", "5", nullptr},
    {"6", "7", "8", "9", "0", nullptr},
};

// In twips, like all sizes here. With the gap of 45 a key starts every 465, so the sixth column
// begins at 120 + 5 * 465 = 2445 and ends at 2865, inside the 3000 of Frame2.
constexpr int kKeyWidth = 420;
constexpr int kKeyHeight = 360;

// A list that cannot be read: the failure's description in a box without a title.
void showReadFailure(const std::exception& e) { platform::showDescription(e); }

// Qt gives the main Return key and the Enter key of the number pad different codes, so both are
// tested.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

frmCusMail::frmCusMail(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCusMail"));
  setWindowTitle(QStringLiteral("郵遞區號查詢與輸入"));
  setModal(true);
  build();

  // The areas and the first area's streets are the dialog's opening read: unread, it does not open.
  {
    // build() must have run, since both reads fill its grids. The areas come first because
    // firstListedPostcode takes its code from the filled area list.
    platform::openingRead(*this, [this] {
      listAreas([] { return areasOfClass(AreaClass::Common); });
      showStreetsOf(firstListedPostcode());
    });
  }
  // A setting never stored counts as "1", so the box starts ticked. The box stores on clicked,
  // which setChecked does not emit, so nothing is written back here.
  Check1->setChecked(platform::GetSetting(kSettings, kMail2, QStringLiteral("1")) == QLatin1String("1"));
}

void frmCusMail::build() {
  auto at = [this](QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(platform::twipsRect(this, left, top, width, height));
  };
  resize(platform::twipsToPx(this, 9240), platform::twipsToPx(this, 6060));

  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  at(Text2, 120, 120, 600, 330);
  Text4 = new QLineEdit(this);
  Text4->setObjectName(QStringLiteral("Text4"));
  at(Text4, 780, 120, 5220, 330);
  Command4 = new QPushButton(QStringLiteral("<--"), this);
  Command4->setObjectName(QStringLiteral("Command4"));
  at(Command4, 6060, 105, 600, 360);
  Command3 = new QPushButton(QStringLiteral("郵遞區號編輯"), this);
  Command3->setObjectName(QStringLiteral("Command3"));
  at(Command3, 6720, 105, 2400, 360);

  // The widths equal those of the first three area columns in fillAreas, so each search box stands
  // above the column it searches: left edges 120, 1320 and 2520. Change both places together.
  const int widths[3] = {1200, 1200, 1000};
  int left = 120;
  for (int i = 0; i < 3; ++i) {
    Text1[size_t(i)] = new QLineEdit(this);
    Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    at(Text1[size_t(i)], left, 600, widths[i], 300);
    left += widths[i];
  }
  MSHFlexGrid1 = new grid::FlexGrid(this);
  MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
  at(MSHFlexGrid1, 120, 930, 3960, 5010);
  Text5 = new QLineEdit(this);
  Text5->setObjectName(QStringLiteral("Text5"));
  at(Text5, 4140, 600, 1860, 300);
  MSHFlexGrid2 = new grid::FlexGrid(this);
  MSHFlexGrid2->setObjectName(QStringLiteral("MSHFlexGrid2"));
  at(MSHFlexGrid2, 4140, 930, 1860, 5010);
  for (grid::FlexGrid* g : {MSHFlexGrid1, MSHFlexGrid2}) {
    g->setEditable(grid::EditMode::None);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
  }

  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  at(Frame2, 6120, 540, 3000, 7 * kKeyHeight + 240);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 6; ++col) {
      const char* caption = kKeypad[row][col];
      // Both the null entries and the empty text make no key, but the column is still counted, so
      // 號 stays in the fourth place. The key numbers run without gaps: the first row gives CmdA_0
      // to CmdA_4, and 六 is CmdA_5.
      if (!caption || !*caption) continue;
      auto* key = new QPushButton(QString::fromUtf8(caption), Frame2);
      key->setObjectName(QStringLiteral("CmdA_%1").arg(CmdA.size()));
      key->setAutoDefault(false);
      // A key that took the focus would draw it away from the address box on every click.
      key->setFocusPolicy(Qt::NoFocus);
      key->setGeometry(platform::twipsRect(this, 120 + col * (kKeyWidth + 45), 120 + row * kKeyHeight, kKeyWidth, kKeyHeight - 30));
      connect(key, &QPushButton::clicked, this, [this, key] { keypadInsert(key->text()); });
      CmdA.push_back(key);
    }

  Frame1 = new QGroupBox(QStringLiteral("顯示項目"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  at(Frame1, 6120, 3420, 3000, 720);
  const char* const options[3] = {"常用", "不常用", "全部"};
  for (int i = 0; i < 3; ++i) {
    Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(options[i]), Frame1);
    Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    Option1[size_t(i)]->setGeometry(platform::twipsRect(this, 90 + i * 960, 300, 940, 330));
    // clicked comes from the user's action and not from setChecked, so neither the preset below
    // nor the setChecked in chooseClass reads the list a second time.
    connect(Option1[size_t(i)], &QRadioButton::clicked, this, [this, i] { chooseClass(i); });
  }
  Option1[0]->setChecked(true);
  Check1 = new QCheckBox(QStringLiteral("送貨,發票地址同公司地址"), this);
  Check1->setObjectName(QStringLiteral("Check1"));
  at(Check1, 6120, 4260, 3000, 330);
  Command2 = new QPushButton(QStringLiteral("確  定 (&Y)"), this);
  Command2->setObjectName(QStringLiteral("Command2"));
  at(Command2, 6120, 5040, 1440, 450);
  Command1 = new QPushButton(QStringLiteral("取  消 (&C)"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  at(Command1, 7680, 5040, 1440, 450);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line box would
  // then press one of them. Enter is handled by the event filter and the grids' key handlers
  // instead.
  for (QPushButton* b : {Command1, Command2, Command3, Command4}) b->setAutoDefault(false);

  connect(Command4, &QPushButton::clicked, this, &frmCusMail::backspace);
  connect(Command3, &QPushButton::clicked, this, &frmCusMail::openMaintenance);
  connect(Command2, &QPushButton::clicked, this, &frmCusMail::confirm);
  connect(Command1, &QPushButton::clicked, this, [this] {
    MaYn = 0;
    reject();
  });
  connect(Check1, &QCheckBox::clicked, this, [this](bool on) {
    platform::RememberSetting(kSettings, kMail2, on ? QStringLiteral("1") : QStringLiteral("0"));
  });
  // textChanged also fires when code sets the text, not just on typing; suppress_ exists for that
  // case.
  for (QLineEdit* box : Text1) connect(box, &QLineEdit::textChanged, this, &frmCusMail::searchAreas);
  connect(Text5, &QLineEdit::textChanged, this, &frmCusMail::searchStreets);
  MSHFlexGrid1->onClick = [this] { clickArea(); };
  MSHFlexGrid2->onClick = [this] { clickStreet(); };
  // Enter takes the row and Right crosses to the streets; Left in the street list leads back. The
  // handlers return true for the keys they have dealt with and false for the rest.
  MSHFlexGrid1->onKeyDown = [this](QKeyEvent* key) {
    if (isEnter(key->key())) {
      enterArea();
      return true;
    }
    if (key->key() == Qt::Key_Right) {
      MSHFlexGrid2->setFocus();
      return true;
    }
    return false;
  };
  MSHFlexGrid2->onKeyDown = [this](QKeyEvent* key) {
    if (isEnter(key->key())) {
      enterStreet();
      return true;
    }
    if (key->key() == Qt::Key_Left) {
      MSHFlexGrid1->setFocus();
      if (MSHFlexGrid1->Rows() > 1) MSHFlexGrid1->setCol(1);
      return true;
    }
    return false;
  };
  // These five boxes are the ones eventFilter tells apart; its last branch takes any box that is
  // neither Text4 nor Text5 to be one of Text1.
  for (QLineEdit* box : Text1) box->installEventFilter(this);
  Text5->installEventFilter(this);
  Text4->installEventFilter(this);
  // City and district lead to the street search: once they name the area, the street is what is typed next.
  setTabOrder(Text1[1], Text5);
}

// --- The lists ------------------------------------------------------------------------------------------------

void frmCusMail::fillAreas(const std::vector<PostalArea>& areas) {
  // Row 0 holds the headings, so areas[i] stands in row i + 1 and three areas need four rows. The
  // other methods rely on this when they treat a row below 1 as no choice. Redrawing is off until
  // the list is complete.
  BusyCursor busy;
  grid::FlexGrid* g = MSHFlexGrid1;
  g->setRedraw(false);
  g->Clear();
  g->setFixedCols(0);
  g->setFixedRows(1);
  g->setCols(AreaCols);
  g->setRows(int(areas.size()) + 1);
  const char* const headings[AreaCommon] = {"縣市", "區域", "區號"};
  const int widths[AreaCols] = {1200, 1200, 1000, 300};
  // The loop covers four columns but there are only three headings; the test against AreaCommon
  // keeps it from reading past the end of the array. That last column carries the class mark as
  // "-1" or "0".
  for (int c = AreaCity; c < AreaCols; ++c) {
    g->setColWidth(c, widths[c]);
    g->setColAlignment(c, grid::Align::Left);
    if (c < AreaCommon) g->setTextMatrix(0, c, QString::fromUtf8(headings[c]));
  }
  for (size_t i = 0; i < areas.size(); ++i) {
    const PostalArea& a = areas[i];
    const int row = int(i) + 1;
    g->setTextMatrix(row, AreaCity, a.city);
    g->setTextMatrix(row, AreaDistrict, a.district);
    g->setTextMatrix(row, AreaCode, QString::number(a.code));
    g->setTextMatrix(row, AreaCommon, a.common ? QStringLiteral("-1") : QStringLiteral("0"));
  }
  // With no areas there is just the heading row, and row 1 does not exist.
  if (!areas.empty()) g->setRow(1);
  g->setRedraw(true);
}

void frmCusMail::fillStreets(const QStringList& streets) {
  // Same layout as the area list: headings in row 0, streets[i] in row i + 1, and a current row
  // only when there is a street.
  BusyCursor busy;
  grid::FlexGrid* g = MSHFlexGrid2;
  g->setRedraw(false);
  g->Clear();
  g->setFixedCols(0);
  g->setFixedRows(1);
  g->setCols(1);
  g->setRows(int(streets.size()) + 1);
  g->setColWidth(kStreetCol, 1600);
  g->setColAlignment(kStreetCol, grid::Align::Left);
  g->setTextMatrix(0, kStreetCol, QStringLiteral("街路"));
  for (int i = 0; i < streets.size(); ++i) g->setTextMatrix(i + 1, kStreetCol, streets[i]);
  if (!streets.isEmpty()) g->setRow(1);
  g->setRedraw(true);
}

void frmCusMail::listAreas(const std::function<std::vector<PostalArea>()>& read) {
  // A failed read leaves the list laid out and empty.
  std::vector<PostalArea> areas;
  // The caller passes the query as a function so that it runs inside the failure handling. On a
  // failure the handler empties the list before it shows the message, so no old rows stand behind
  // the box.
  const bool listed = platform::readSayingFailures(*this, [&] {
    areas = read();
  }, [&](const std::exception& e) {
    fillAreas({});
    showReadFailure(e);
  });
  if (!listed) return;
  fillAreas(areas);
}

void frmCusMail::listStreets(const std::function<QStringList()>& read) {
  QStringList streets;
  const bool listed = platform::readSayingFailures(*this, [&] {
    streets = read();
  }, [&](const std::exception& e) {
    fillStreets({});
    showReadFailure(e);
  });
  // The failure handler has already laid out the empty list.
  if (!listed) return;
  fillStreets(streets);
}

// Gives the code in the first row under the headings, or an empty text when the list has no areas;
// showStreetsOf turns that into an empty street list.
QString frmCusMail::firstListedPostcode() const {
  return MSHFlexGrid1->Rows() > 1 ? MSHFlexGrid1->TextMatrix(1, AreaCode) : QString();
}

void frmCusMail::showStreetsOf(const QString& postcode) {
  // Set before the read, so a later search in Text5 works within this area even if the read fails.
  // An empty postcode gives an empty list without asking the tables. The text in Text5 is not
  // applied here.
  postcode_ = postcode;
  listStreets([&] { return postcode.isEmpty() ? QStringList() : streetsOf(postcode); });
}

// Common is also the answer when no button is checked.
AreaClass frmCusMail::selectedClass() const {
  if (Option1[1]->isChecked()) return AreaClass::Uncommon;
  if (Option1[2]->isChecked()) return AreaClass::All;
  return AreaClass::Common;
}

// Searches by all three boxes and the chosen class together. Only the area list is refilled:
// postcode_ and the streets shown stay until an area or a class is chosen.
void frmCusMail::searchAreas() {
  if (suppress_) return;
  // A typed text too long to search for is refused and the list stays.
  for (const QLineEdit* box : Text1)
    if (!CheckFilterText(box->text())) return;
  listAreas([this] {
    // The qualifier is needed: inside the class the plain name finds the member function, which
    // hides the free function of the namespace.
    return partners::searchAreas(Text1[0]->text(), Text1[1]->text(), Text1[2]->text(), selectedClass());
  });
}

void frmCusMail::searchStreets() {
  // The search stays within the area in postcode_; without one the list is simply emptied.
  if (suppress_ || !CheckFilterText(Text5->text())) return;
  listStreets([this] { return postcode_.isEmpty() ? QStringList() : streetsOf(postcode_, Text5->text()); });
}

// Lists the whole class, whatever the search boxes hold. The button is checked first because
// selectedClass reads the buttons, and the areas are listed before their first code is taken for
// the streets.
void frmCusMail::chooseClass(int option) {
  Option1[size_t(option)]->setChecked(true);
  listAreas([this] { return areasOfClass(selectedClass()); });
  showStreetsOf(firstListedPostcode());
}

void frmCusMail::setQuietly(QLineEdit* box, const QString& text) {
  // The program's own writes to the search boxes run no search.
  suppress_ = true;
  // The search slots run inside setText, so the flag has to stand only for this one call.
  box->setText(text);
  suppress_ = false;
}

// --- Choosing ---------------------------------------------------------------------------------------------------

void frmCusMail::focusAddressEnd() {
  // Placing the caret also drops any selection, so what is typed or pressed next is added to the
  // address instead of replacing it.
  Text4->setFocus();
  Text4->setCursorPosition(int(Text4->text().size()));
}

// Replaces the whole address with the area's text, and the postcode with it. Unlike enterArea it
// leaves the search boxes alone and ends in the address box, ready for the rest.
void frmCusMail::clickArea() {
  const int row = MSHFlexGrid1->Row();
  if (row < 1) return;
  const QString code = MSHFlexGrid1->TextMatrix(row, AreaCode);
  Text2->setText(code);
  Text4->setText(areaText(MSHFlexGrid1->TextMatrix(row, AreaCity), MSHFlexGrid1->TextMatrix(row, AreaDistrict)));
  postcode_ = code;
  if (code.isEmpty()) return;
  showStreetsOf(code);
  focusAddressEnd();
}

// Copies the row into the search boxes and builds the address from them. The writes must be quiet:
// a search started by the first box would refill the list, and the next column would then be read
// from another area's row. The focus goes on to the streets.
void frmCusMail::enterArea() {
  const int row = MSHFlexGrid1->Row();
  if (row < 1) return;
  // Text1 holds the city, the district and the code, as the list's first columns do.
  for (int c = AreaCity; c <= AreaCode; ++c) setQuietly(Text1[size_t(c)], MSHFlexGrid1->TextMatrix(row, c));
  Text4->setText(areaText(Text1[0]->text(), Text1[1]->text()));
  Text2->setText(Text1[2]->text());
  showStreetsOf(Text1[2]->text());
  MSHFlexGrid2->setFocus();
}

void frmCusMail::clickStreet() {
  const int row = MSHFlexGrid2->Row();
  if (row < 1) return;
  // Adds to whatever the address holds, so clicking two streets in turn puts both in, one after
  // the other.
  Text4->setText(Text4->text() + MSHFlexGrid2->TextMatrix(row, kStreetCol));
  focusAddressEnd();
}

void frmCusMail::enterStreet() {
  const int row = MSHFlexGrid2->Row();
  if (row < 1) return;
  const QString street = MSHFlexGrid2->TextMatrix(row, kStreetCol);
  setQuietly(Text5, street);
  // Builds the address anew from the city and district boxes, so Enter on a second street replaces
  // the first one, along with anything typed after it. This differs from a click, which adds.
  Text4->setText(areaText(Text1[0]->text(), Text1[1]->text()) + street);
  focusAddressEnd();
}

void frmCusMail::keypadInsert(const QString& character) {
  Text4->setFocus();
  Text4->insert(character);
}

void frmCusMail::backspace() {
  Text4->setFocus();
  // QLineEdit removes the selection if there is one, otherwise the character before the caret.
  Text4->backspace();
}

// Reached from the OK button and from Enter in the address box. The members are set before
// accept(), which ends the modal loop and lets the caller read them.
void frmCusMail::confirm() {
  CusMail2 = Text2->text();
  CusMail4 = Text4->text();
  MaYn = 1;
  accept();
}

void frmCusMail::showEvent(QShowEvent* event) {
  // The caller sets CusMail2 and CusMail4 after construction: the boxes take them as the window is shown.
  if (!event->spontaneous()) {
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored; taking the members again then would wipe what the user has typed. Clearing MaYn
    // here makes Escape and the title bar's close button count as a cancel, though neither runs
    // the Cancel button's code.
    MaYn = 0;
    Text2->setText(CusMail2);
    Text4->setText(CusMail4);
  }
  QDialog::showEvent(event);
}

void frmCusMail::openMaintenance() { openPostalMaintenance(this); }

// Returning true ends the event here; all else goes on to QDialog.
bool frmCusMail::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text1[2] && event->type() == QEvent::FocusIn) {
    // A line box selects its whole text when tabbed into; the code box keeps its digits instead, so a code
    // begun earlier is completed by typing its remaining digits rather than replaced by them.
    static_cast<QObject*>(Text1[2])->event(event);
    // The box has handled the focus itself by now, so its selection is already made and can be
    // undone. Returning true keeps the event from reaching it a second time.
    Text1[2]->end(false);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == Text4) {
    if (isEnter(key)) {
      confirm();
      return true;
    }
    if (key == Qt::Key_Down) {
      MSHFlexGrid1->setFocus();
      return true;
    }
  } else if (watched == Text5) {
    if (key == Qt::Key_Down) {
      MSHFlexGrid2->setFocus();
      // Starts at the first street, whichever row was current before.
      if (MSHFlexGrid2->Rows() > 1) MSHFlexGrid2->setRow(1);
      return true;
    }
  } else if (key == Qt::Key_Down) {
    MSHFlexGrid1->setFocus();
    if (MSHFlexGrid1->Rows() > 1) MSHFlexGrid1->setCol(0);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace ganu::partners
