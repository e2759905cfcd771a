/*
 * Shows past prices of one product and writes a chosen line's unit and price into a row of the
 * picker's list. showFor sets the product and row first, because load, which the constructor
 * starts through openingRead, reads them. load restores place, size and options and ends in
 * loadHistory, which Command2_Click and Check1_Click run again with a changed limit or partner
 * range. Moving through the list only updates curPrice_ and the title through takePrice; the write
 * itself happens in Command1_Click.
 */
#include "ganu/master/picker/frmPRTListHs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogSupport.h"
#include "ganu/master/picker/PickerMembers.h"
#include "ganu/master/picker/PriceHistory.h"
#include "ganu/master/picker/ProductList.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::picker {

namespace {

const QString kHistorySection = QStringLiteral("Settings");
// The constructor and resizeEvent both place the list here, just below the buttons, which end at
// 20 + 310 = 330.
constexpr int kListTop = 360;  // twips
constexpr qint16 kMostLines = 32760;  // the limit stops growing here, inside its 16-bit range

// The QPointer turns null by itself once WA_DeleteOnClose has destroyed the window, so instance()
// never returns a dangling pointer.
QPointer<frmPRTListHs>& openWindow() {
  static QPointer<frmPRTListHs> window;
  return window;
}

// Stores a pixel measure as whole twips, the unit load converts back from, so the setting does not
// depend on the screen's resolution.
void keepTwips(const QWidget* w, const QString& key, int pixels) {
  platform::RememberSetting(kHistorySection, key, QString::number(qRound(platform::pxToTwips(w, pixels))));
}

}  // namespace

frmPRTListHs* frmPRTListHs::instance() {
  frmPRTListHs* open = openWindow().data();
  return open && !platform::openingFailed(*open) ? open : nullptr;  // one whose opening failed is going
}

void frmPRTListHs::closeOpen() {
  if (frmPRTListHs* open = instance()) open->close();
}

frmPRTListHs* frmPRTListHs::showFor(const QString& product, grid::FlexGrid* pickerList, int row) {
  // Must come first: closing runs closeEvent, which stores the old window's place and size, and
  // the new window's load reads them back.
  closeOpen();
  InPRTNum = product;
  PickerMembers::PrtLiR = row;
  auto* window = new frmPRTListHs(pickerList);
  window->setAttribute(Qt::WA_DeleteOnClose);
  openWindow() = window;
  window->show();
  window->raise();
  return window;
}

frmPRTListHs::frmPRTListHs(grid::FlexGrid* pickerList, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), pickerList_(pickerList) {
  setObjectName(QStringLiteral("frmPRTListHs"));
  // Closing this window as the last visible one must not end the program.
  setAttribute(Qt::WA_QuitOnClose, false);
  closeOnEscape(this);
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), platform::twipsRect(this, 0, 20, 1215, 310),
                                     QStringLiteral("套用價格 (&K)"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 1320, 20, 1575, 310),
                                     QStringLiteral("增加查詢範圍 (&A)"));
  Command2->setToolTip(QStringLiteral("每次增加10筆資料"));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), platform::twipsRect(this, 3000, 20, 1095, 310),
                                     QStringLiteral("離  開 (&X)"));
  Check1 = placeChild<QCheckBox>(this, QStringLiteral("Check1"), platform::twipsRect(this, 4200, 30, 2535, 255),
                                 QStringLiteral("顯示所有廠商/客戶歷史價格"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 0, kListTop, 7280, 2600));
  fa->setEditable(grid::EditMode::None);
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  for (QPushButton* b : {Command1, Command2, Command3}) b->setAutoDefault(false);
  fitCaptions(this);

  connect(Command1, &QPushButton::clicked, this, &frmPRTListHs::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmPRTListHs::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(Check1, &QCheckBox::clicked, this, &frmPRTListHs::Check1_Click);
  fa->onClick = [this] {
    if (fa->Rows() > 1) takePrice();
  };
  fa->onEnterCell = [this](int, int) { takePrice(); };
  fa->onDblClick = [this] { Command1_Click(); };
  // Enter applies the line and closes the window, while a double click applies it and leaves the
  // window open.
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    Command1_Click();
    close();
    return true;
  };
  // The history is the window's opening read: a file held says so once, and the window does not open.
  platform::openingRead(*this, [this] { load(); });
}

void frmPRTListHs::load() {
  const int top = dialogs::twipsSetting(QStringLiteral("PRTLhsSet2_Top"), QStringLiteral("0"));
  const int left = dialogs::twipsSetting(QStringLiteral("PRTLhsSet2_Left"), QStringLiteral("4600"));
  const int height = dialogs::twipsSetting(QStringLiteral("PRTLhsSet2_Height"), QStringLiteral("3000"));
  const int width = dialogs::twipsSetting(QStringLiteral("PRTLhsSet2_Width"), QStringLiteral("7300"));
  // Stored sizes have a floor: a kept height of 900 twips opens as 1200, so buttons and list stay
  // reachable.
  resize(platform::twipsToPx(this, std::max(width, 4000)), platform::twipsToPx(this, std::max(height, 1200)));
  platform::placeWindow(this, QPoint(platform::twipsToPx(this, left), platform::twipsToPx(this, top)));
  setWindowTitle(historyCaption(InPRTNum, PickerMembers::StartMe));
  rowLimit_ = 10;
  initHistoryGrid(*fa);
  // A copy taken at opening: later queries keep this partner even if the picker's InCuaName
  // changes, whereas StartMe is read afresh by each loadHistory.
  partnerNo_ = PickerMembers::InCuaName;
  // loadHistory returns at once while this is false, so the opening read is the one at the end,
  // after limit, partner and box are set.
  loadDone_ = false;
  Check1->setChecked(text::readNumber(platform::GetSetting(kHistorySection, QStringLiteral("frmPRTListHs1"),
                                                           QStringLiteral("0"))) == 1);
  loadDone_ = true;
  loadHistory();
}

// Reads the list again from the start with the present limit and partner range. The error handler
// restores the cursor before it shows the message, so the user does not answer it under the busy
// cursor.
void frmPRTListHs::loadHistory() {
  if (!loadDone_) return;
  session().services.setBusyCursor(true);
  const HistoryQuery query{PickerMembers::StartMe, InPRTNum, partnerNo_, Check1->isChecked(), rowLimit_};
  const bool read = platform::readSayingFailures(*this, [&] {
    if (fillHistory(*fa, query) > 0) takePrice();
  }, [&](const std::exception& e) {
    session().services.setBusyCursor(false);
    showListFillError(e);
  });
  if (!read) return;
  session().services.setBusyCursor(false);
}

// Row 0 holds the headings, so a current row below 1 gives the price 0.
void frmPRTListHs::takePrice() {
  const int row = fa->Row();
  curPrice_ = row >= 1 ? fa->ValueMatrix(row, HsPrice) : 0;
  setWindowTitle(historyCaption(InPRTNum, PickerMembers::StartMe, curPrice_));
}

void frmPRTListHs::Command1_Click() {
  const int row = fa->Row();
  if (row < 1) return;
  // The picker's row must still hold the product: after a new fill it may hold another one, or be gone.
  grid::FlexGrid* list = pickerList_.data();
  const int target = PickerMembers::PrtLiR;
  // The QPointer is null once the picker's grid is destroyed. With 5 rows, valid targets are 1 to
  // 4, so 5 is refused before its code is read.
  if (!list || target < 1 || target >= list->Rows() || list->TextMatrix(target, ColCode) != InPRTNum) return;
  list->setTextMatrix(target, ColUnit, fa->TextMatrix(row, HsUnit));
  // A negative column means that this kind of document takes no price from here; the unit is
  // written all the same.
  const int priceCol = appliedPriceColumn(PickerMembers::StartMe);
  if (priceCol >= 0) list->setTextMatrix(target, priceCol, fa->TextMatrix(row, HsPrice));
}

void frmPRTListHs::Command2_Click() {
  // Grows 10, 20, 30 and so on, and stays at 32760 on further clicks. The explicit int is needed
  // because the two arguments differ in type.
  rowLimit_ = std::min<int>(rowLimit_ + 10, kMostLines);
  loadHistory();
  // The click moved the focus to the button; back in the list, Enter applies a line again.
  fa->setFocus();
}

// Keeps the choice at the click, not at closing. setChecked in load does not emit clicked, so
// restoring the box does not come through here.
void frmPRTListHs::Check1_Click() {
  platform::RememberSetting(kHistorySection, QStringLiteral("frmPRTListHs1"), Check1->isChecked() ? QStringLiteral("1")
                                                                                         : QStringLiteral("0"));
  loadHistory();
}

void frmPRTListHs::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) fa->setFocus();
}

// A window of 7300 by 3000 twips gives a list of 7280 by 2640. The lower bound of 0 keeps a very
// small window from asking for a negative size.
void frmPRTListHs::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int top = platform::twipsToPx(this, kListTop);
  fa->setGeometry(0, top, std::max(0, width() - platform::twipsToPx(this, 20)), std::max(0, height() - top));
}

void frmPRTListHs::closeEvent(QCloseEvent* event) {
  if (!platform::openingFailed(*this)) {  // a window that never came on screen keeps the place it had
    keepTwips(this, QStringLiteral("PRTLhsSet2_Top"), frameGeometry().y());
    keepTwips(this, QStringLiteral("PRTLhsSet2_Left"), frameGeometry().x());
    // Height and width are taken without the frame because resize in load sets them without it;
    // frame sizes would make the window grow at every reopening.
    keepTwips(this, QStringLiteral("PRTLhsSet2_Height"), height());
    keepTwips(this, QStringLiteral("PRTLhsSet2_Width"), width());
  }
  QWidget::closeEvent(event);
}

}  // namespace ganu::picker
