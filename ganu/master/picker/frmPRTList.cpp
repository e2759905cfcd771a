/*
 * Runs the product picker: a window with two search boxes, a category box, a product grid, and a
 * popup menu whose choices are kept in the settings. Construction builds the controls and the
 * menu, then load() restores the settings and ends in refill(). Category, search, order and
 * partner changes also go through refill(), which builds query_, fills the grid and resets the
 * marks, the counter and the variants. The ways out are finishPicking() followed by close(), or
 * close() alone; closeEvent then saves the window's place and drops the caller's filter.
 */
#include "ganu/master/picker/frmPRTList.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowOpening.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/dialogs/DialogSupport.h"
#include "ganu/master/picker/PickList.h"
#include "ganu/master/picker/frmPRTListHs.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "ganu/core/ProgramTitle.h"

namespace ganu::picker {

namespace {

const QString kPickerSection = QStringLiteral("Settings");
// The switches are kept as the texts "True" and "False"; load() takes any text other than "True"
// as off.
const QString kTrue = QStringLiteral("True");
const QString kDefectiveReturn = QStringLiteral("堪退");
// The settings keep the position in this array and not the size: 0 is 9 points, 4 is 14.
// Reordering it, or inserting before the end, changes what a stored choice means.
constexpr std::array<int, 5> kFontSizes = {9, 10, 11, 12, 14};

// The one picker that instance() finds. The QPointer turns null by itself when the window is
// deleted, so it never points to a deleted widget.
QPointer<frmPRTList>& openPicker() {
  static QPointer<frmPRTList> picker;
  return picker;
}

QString setting(const QString& key, const QString& defaultValue) {
  return platform::GetSetting(kPickerSection, key, defaultValue);
}
int numberSetting(const QString& key, const QString& defaultValue) {
  return text::clampToInt<int>(text::readNumber(setting(key, defaultValue)));
}
void save(const QString& key, const QString& value) { platform::RememberSetting(kPickerSection, key, value); }

// The kinds whose documents carry no price worth a history.
bool kindWithoutHistory(const QString& kind) {
  for (const char* k : {"組成件", "交易歷史查詢", "領料", "入庫", "驗貨", "請採"}) {
    if (kind == QString::fromUtf8(k)) return true;
  }
  return false;
}

QPixmap pictureBar(QSize size) {
  // An empty size would give a null pixmap that cannot be painted on, so the bar is at least one
  // pixel each way.
  QPixmap bar(size.isEmpty() ? QSize(1, 1) : size);
  QPainter p(&bar);
  QLinearGradient shade(0, 0, 0, bar.height());
  shade.setColorAt(0, QColor(235, 242, 252));
  shade.setColorAt(1, QColor(190, 208, 235));
  p.fillRect(bar.rect(), shade);
  return bar;
}

bool isKeypadPlus(const QKeyEvent* key) {
  // The keypad modifier tells this key from the "+" of the main keyboard, which is typed into a
  // search box like any other character.
  return key->key() == Qt::Key_Plus && (key->modifiers() & Qt::KeypadModifier);
}

}  // namespace

frmPRTList* frmPRTList::instance() {
  frmPRTList* open = openPicker().data();
  return open && !platform::openingFailed(*open) ? open : nullptr;  // one whose opening failed is going
}

// An open picker is brought to the front as it is, and modal then has no effect. For a new one the
// modality is set before show(), since Qt does not apply it to a window already visible. The
// window deletes itself on closing, so the returned pointer must not be kept beyond that.
frmPRTList* frmPRTList::showPicker(bool modal) {
  frmPRTList* picker = instance();
  if (!picker) {
    picker = new frmPRTList;
    picker->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) picker->setWindowModality(Qt::ApplicationModal);
  }
  picker->show();
  picker->raise();
  picker->activateWindow();
  return picker;
}

frmPRTList::frmPRTList(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmPRTList"));
  setWindowTitle(QStringLiteral("產品列表"));
  setAttribute(Qt::WA_QuitOnClose, false);
  // Esc leaves the picker from any control, as it does from the list and the searches.
  closeOnEscape(this);
  if (!openPicker()) openPicker() = this;
  // Both have to be complete before load(), which sets the controls and the menu entries and fills
  // the grid.
  buildControls();
  buildMenu();
  // The list is the picker's opening read: a file held says so once, and the picker does not open.
  platform::openingRead(*this, [this] { load(); });
}

frmPRTList::~frmPRTList() = default;

void frmPRTList::buildControls() {
  resize(platform::twipsToPx(this, 10170), platform::twipsToPx(this, 6735));
  Label4 = placeChild<QLabel>(this, QStringLiteral("Label4"), platform::twipsRect(this, 120, 15, 950, 255),
                              QStringLiteral("編號速查："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), platform::twipsRect(this, 1080, 0, 1335, 270));
  Label6 = placeChild<QLabel>(this, QStringLiteral("Label6"), platform::twipsRect(this, 2640, 15, 950, 255),
                              QStringLiteral("名稱速查："));
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text2"), platform::twipsRect(this, 3600, 0, 1695, 270));
  Image1 = placeChild<QLabel>(this, QStringLiteral("Image1"), platform::twipsRect(this, 120, 300, 9900, 315));
  Image1->setPixmap(pictureBar(Image1->size()));
  Label1 = placeChild<QLabel>(this, QStringLiteral("Label1"), platform::twipsRect(this, 480, 360, 1335, 240));
  Label5 = placeChild<QLabel>(this, QStringLiteral("Label5"), platform::twipsRect(this, 1920, 360, 2535, 240));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 600, 9885, 5445));
  fa->setToolTip(QStringLiteral("按 + 切換規格"));
  fa->setEditable(grid::EditMode::None);
  fa->onBeforeEdit = [](int, int) { return false; };  // the variants ticks show, the user does not change them
  fa->setSelectionBehavior(QAbstractItemView::SelectRows);
  Label3 = placeChild<QLabel>(this, QStringLiteral("Label3"), platform::twipsRect(this, 120, 6380, 1425, 255),
                              QStringLiteral("僅顯示產品類別："));
  Combo1 = placeChild<QComboBox>(this, QStringLiteral("Combo1"), platform::twipsRect(this, 1560, 6345, 1575, 300));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), platform::twipsRect(this, 3960, 6280, 1335, 375),
                                     QStringLiteral("全選(&C)"));
  Command2 = placeChild<QPushButton>(this, QStringLiteral("Command2"), platform::twipsRect(this, 5520, 6280, 1335, 375),
                                     QStringLiteral("取消選取 (&C)"));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), platform::twipsRect(this, 7080, 6280, 1335, 375),
                                  style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("確定"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), platform::twipsRect(this, 8640, 6280, 1335, 375),
                                   style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"));
  for (QPushButton* b : {Command1, Command2, CmdOK, CmdCan}) b->setAutoDefault(false);

  connect(Text1, &QLineEdit::textChanged, this, [this] {
    // A lone "+" (the key that moves to the list) is no search: the box is emptied, which searches again.
    if (Text1->text() == QStringLiteral("+")) Text1->clear();
    else searchChanged();
  });
  connect(Text2, &QLineEdit::textChanged, this, &frmPRTList::searchChanged);
  // activated comes only from the user's choice, so load() can set the index without saving it or
  // filling the list twice.
  connect(Combo1, &QComboBox::activated, this, [this](int index) {
    save(QStringLiteral("PRTL2"), QString::number(index));
    refill();
  });
  connect(Command1, &QPushButton::clicked, this, &frmPRTList::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmPRTList::Command2_Click);
  connect(CmdOK, &QPushButton::clicked, this, &frmPRTList::CmdOK_Click);
  connect(CmdCan, &QPushButton::clicked, this, &frmPRTList::CmdCan_Click);
  fa->onClick = [this] { fa_Click(); };
  fa->onDblClick = [this] {
    if (!multipleSelection()) CmdOK_Click();
  };
  fa->onKeyDown = [this](QKeyEvent* key) {
    if (isKeypadPlus(key) || key->key() == Qt::Key_F12) {
      // A variant brings its 庫存 from 產品規格, while for 堪退 the stock column shows 不堪品量, so variants
      // are not cycled there. The key counts as handled all the same.
      if (StartMe != kDefectiveReturn) cycleVariant();
      return true;
    }
    return listKeyDown(key->key());
  };
  // The search boxes are watched for their keys, the bar and the order label for the mouse press
  // that opens the menu.
  for (QObject* o : {static_cast<QObject*>(Text1), static_cast<QObject*>(Text2), static_cast<QObject*>(Image1),
                     static_cast<QObject*>(Label1)})
    o->installEventFilter(this);
  fitCaptions(this);
  setFixedSize(size());
}

void frmPRTList::buildMenu() {
  nPop = new QMenu(this);
  nPop->setObjectName(QStringLiteral("nPop"));
  // An action group is exclusive by default, so checking one order unchecks the other. The texts
  // stay empty until load() puts in the user's terms for code and name.
  auto* orders = new QActionGroup(this);
  for (int i = 0; i < 2; ++i) {
    mOrder[size_t(i)] = nPop->addAction(QString());
    mOrder[size_t(i)]->setObjectName(QStringLiteral("mOrder(%1)").arg(i));
    mOrder[size_t(i)]->setCheckable(true);
    orders->addAction(mOrder[size_t(i)]);
    connect(mOrder[size_t(i)], &QAction::triggered, this, [this, i] { pickOrder(i); });
  }
  nPop->addSeparator();
  QMenu* fonts = nPop->addMenu(QStringLiteral("字型"));
  for (int i = 0; i < int(kFontSizes.size()); ++i) {
    mFontSize[size_t(i)] = fonts->addAction(QString::number(kFontSizes[size_t(i)]));
    mFontSize[size_t(i)]->setObjectName(QStringLiteral("mFontSize(%1)").arg(i));
    mFontSize[size_t(i)]->setCheckable(true);
    // The font sizes have no group, so pickFontSize() unchecks the others itself. Like the other
    // entries it listens to triggered, which setChecked() does not emit; load() can therefore set
    // the ticks without saving or refilling.
    connect(mFontSize[size_t(i)], &QAction::triggered, this, [this, i] { pickFontSize(i); });
  }
  nPop->addSeparator();
  mSelVHs = nPop->addAction(QStringLiteral("選取時同時顯示歷史值"));
  mSelVHs->setObjectName(QStringLiteral("mSelVHs"));
  mSelVHs->setCheckable(true);
  connect(mSelVHs, &QAction::triggered, this,
          [this](bool on) { save(QStringLiteral("PRTLSet2"), on ? kTrue : QStringLiteral("False")); });
  nPop->addSeparator();
  const QString modes[] = {QStringLiteral("&1.單筆選取模式"), QStringLiteral("&2.多筆選取模式")};
  auto* modeGroup = new QActionGroup(this);
  for (int i = 0; i < 2; ++i) {
    mSelMode[size_t(i)] = nPop->addAction(modes[i]);
    mSelMode[size_t(i)]->setObjectName(QStringLiteral("mSelMode(%1)").arg(i));
    mSelMode[size_t(i)]->setCheckable(true);
    modeGroup->addAction(mSelMode[size_t(i)]);
    connect(mSelMode[size_t(i)], &QAction::triggered, this, [this, i] { pickSelMode(i); });
  }
  nPop->addSeparator();
  mOnlyListFac = nPop->addAction(QStringLiteral("僅顯示委工廠商"));
  mOnlyListFac->setObjectName(QStringLiteral("mOnlyListFac"));
  mOnlyListFac->setCheckable(true);
  connect(mOnlyListFac, &QAction::triggered, this, [this](bool on) {
    save(QStringLiteral("PRTOnlyListFac"), on ? kTrue : QStringLiteral("False"));
    refill();
  });
}

void frmPRTList::load() {
  const Session& s = session();
  marked_ = 0;
  variants_.drop();
  // An empty label also tells refill() not to show the counter; it appears with the first marking
  // or clearing.
  Label5->clear();
  platform::readSayingFailures(*this, [&] {
    const int top = dialogs::twipsSetting(QStringLiteral("PRTLSet2_Top"), QStringLiteral("1800"));
    const int left = dialogs::twipsSetting(QStringLiteral("PRTLSet2_Left"), QStringLiteral("945"));
    platform::placeWindow(this, QPoint(platform::twipsToPx(this, left), platform::twipsToPx(this, top)));
    mSelVHs->setChecked(setting(QStringLiteral("PRTLSet2"), kTrue) == kTrue);
    mOnlyListFac->setChecked(setting(QStringLiteral("PRTOnlyListFac"), QStringLiteral("False")) == kTrue);

    Combo1->clear();
    Combo1->addItem(kAllCategories);
    Combo1->addItems(setting(QStringLiteral("PRTSet7"), QStringLiteral("成品,半成品,零件,材料"))
                         .split(QLatin1Char(','), Qt::SkipEmptyParts));
    // A kept position past the categories (after they were shortened) shows every category.
    const int category = numberSetting(QStringLiteral("PRTL2"), QStringLiteral("0"));
    // With four categories the box has five entries and 0 to 4 are valid; a stored 5 or -1 selects
    // entry 0.
    Combo1->setCurrentIndex(category >= 0 && category < Combo1->count() ? category : 0);

    mOrder[0]->setText(QStringLiteral("&1. 按") + s.gPrtNoLabel + QStringLiteral("排序"));
    mOrder[1]->setText(QStringLiteral("&2. 按") + s.gPrtNaLabel + QStringLiteral("排序"));
    const bool byName = setting(QStringLiteral("PRTL3"), QStringLiteral("0")) == QStringLiteral("1");
    mOrder[byName ? 1 : 0]->setChecked(true);
    query_.byName = byName;
    Label1->setText(QStringLiteral("按") + (byName ? s.gPrtNaLabel : s.gPrtNoLabel) + QStringLiteral("排序"));

    const int font = numberSetting(QStringLiteral("PRTLSet1"), QStringLiteral("0"));
    for (QAction* a : mFontSize) a->setChecked(false);
    // A stored position outside the array leaves no size ticked and the grid's font as it is.
    if (font >= 0 && font < int(kFontSizes.size())) {
      mFontSize[size_t(font)]->setChecked(true);
      fa->setFontSize(kFontSizes[size_t(font)]);
    }

    // Only a stored 0 means single selection; any other number becomes 1, which keeps the index
    // into mSelMode valid.
    selMode_ = numberSetting(QStringLiteral("PRTL4"), QStringLiteral("1")) == 0 ? 0 : 1;
    mSelMode[size_t(selMode_)]->setChecked(true);

    if (kindWithoutHistory(StartMe) || s.gStockPriceRight == 1) {
      // Unticked without saving, so the user's stored choice comes back when the picker next loads
      // for a kind that has a history.
      mSelVHs->setChecked(false);
      mSelVHs->setEnabled(false);
    }
    // The first fill ignores the search boxes. It comes last because refill() reads the category
    // box, the partner switch and the order set above.
    query_.quickSearch = false;
    refill();
  }, [&](const std::exception& e) {
    session().services.setBusyCursor(false);
    platform::showError(e, QStringLiteral("  "), programTitle());
  });
}

void frmPRTList::refill() {
  const Session& s = session();
  query_.category = Combo1->currentText();
  // Once the switch is on the condition is applied even if InCuaName is empty; only nullopt leaves
  // it out.
  query_.outsourcePartner = mOnlyListFac->isChecked() ? std::optional<QString>(InCuaName) : std::nullopt;
  query_.other = OtherSQL;
  query_.defectiveStock = StartMe == kDefectiveReturn;
  s.services.setBusyCursor(true);
  const bool read = platform::readSayingFailures(*this, [&] {
    products_ = fillProductList(*fa, query_);
  }, [&](const std::exception& e) {
    // The list, its marks and its counter stay as they were.
    s.services.setBusyCursor(false);
    showListFillError(e);
  });
  // After a failed read products_ still has its old value, which matches the rows left in the
  // list, so nothing below may run.
  if (!read) return;
  const bool canMarkAll = products_ <= kMaxPicks;
  Command1->setEnabled(canMarkAll);
  Command1->setToolTip(canMarkAll ? QString() : QStringLiteral("產品總量超過20項，無法多選"));
  // This hides the two columns only; the fill has written prices and costs into their cells all
  // the same.
  if (s.gStockPriceRight == 1) {
    fa->setColHidden(ColSelling, true);
    fa->setColHidden(ColCost, true);
  }
  // The fill removed every mark and every variant shown.
  marked_ = 0;
  if (!Label5->text().isEmpty()) showCounter();
  // The row numbers now stand for other products, so figures kept under the old ones would be
  // written into the wrong rows.
  variants_.drop();
  s.services.setBusyCursor(false);
}

void frmPRTList::searchChanged() {
  const QString code = Text1->text(), name = Text2->text();
  // When either text is turned away, the list and query_ keep the last accepted search.
  if (!CheckFilterText(code) || !CheckFilterText(name)) return;
  // Stays on until the next load(): with both boxes emptied again the two conditions remain in the
  // statement, with empty texts.
  query_.quickSearch = true;
  query_.codeText = code;
  query_.nameText = name;
  refill();
}

void frmPRTList::pickOrder(int index) {
  const Session& s = session();
  mOrder[size_t(index)]->setChecked(true);
  save(QStringLiteral("PRTL3"), QString::number(index));
  query_.byName = index == 1;
  Label1->setText(QStringLiteral("按") + (index == 1 ? s.gPrtNaLabel : s.gPrtNoLabel) + QStringLiteral("排序"));
  refill();
}

void frmPRTList::pickFontSize(int index) {
  // A click on the size already ticked would untick it; the loop sets it again.
  for (int i = 0; i < int(mFontSize.size()); ++i) mFontSize[size_t(i)]->setChecked(i == index);
  save(QStringLiteral("PRTLSet1"), QString::number(index));
  fa->setFontSize(kFontSizes[size_t(index)]);
  // The heading's width depends on the font, and no fill follows here that would fit it.
  fitVariantsHeading(*fa);
}

void frmPRTList::pickSelMode(int index) {
  mSelMode[size_t(index)]->setChecked(true);
  save(QStringLiteral("PRTL4"), QString::number(index));
  selMode_ = index;
  // Marks belong to multiple selection, so a change to single selection removes them and shows the
  // counter at 0.
  if (index == 0) Command2_Click();
}

void frmPRTList::showCounter() {
  Label5->setText(QStringLiteral("( 共選取 ") + QString::number(marked_) + QStringLiteral(" 個 )"));
}

// Changes the cell only; the caller has to keep marked_ in step.
void frmPRTList::setMark(int row, bool on) { fa->setTextMatrix(row, ColMark, on ? kPickMark : QString()); }

// Serves the mouse click and the space key alike. In multiple selection it first turns the row's
// mark over, and the history window then follows the new state: a row just marked opens it if the
// menu switch is on, a row just unmarked closes it.
void frmPRTList::fa_Click() {
  if (products_ == 0 || fa->Row() < 1) return;
  const int row = fa->Row();
  if (multipleSelection()) {
    const bool marked = fa->TextMatrix(row, ColMark) == kPickMark;
    // The limit holds only for a new mark, so a row can still be unmarked when it is reached.
    if (!marked && marked_ >= kMaxPicks) {
      platform::inform(QStringLiteral("產品選取一次不得超過20個!"), programTitle());
      return;
    }
    setMark(row, !marked);
    marked_ += marked ? -1 : 1;
    showCounter();
  }
  if (fa->TextMatrix(row, ColMark) == kPickMark && mSelVHs->isChecked()) showHistoryFor(row);
  else frmPRTListHs::closeOpen();
}

void frmPRTList::showHistoryFor(int row) {
  frmPRTListHs::showFor(fa->TextMatrix(row, ColCode), fa, row);
}

void frmPRTList::Command1_Click() {
  if (products_ > kMaxPicks) {
    platform::inform(QStringLiteral("表列產品數超過20個無法使用全選功能!"), programTitle());
    return;
  }
  for (int r = 1; r <= products_; ++r) setMark(r, true);
  // Set, not added up, since some of the rows may have been marked before.
  marked_ = products_;
  showCounter();
}

void frmPRTList::Command2_Click() {
  for (int r = 1; r < fa->Rows(); ++r) setMark(r, false);
  marked_ = 0;
  showCounter();
}

void frmPRTList::cycleVariant() {
  if (products_ == 0 || fa->Row() < 1) return;
  try {
    // A false result means that the row has no variants to show and needs no message; only a
    // failed read is reported.
    variants_.next(*fa, fa->Row());
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Returns true for a key it has dealt with, so that the grid does not act on it as well.
bool frmPRTList::listKeyDown(int key) {
  switch (key) {
    case Qt::Key_Space:
    case 229:  // a key the input method is processing
      fa_Click();
      return true;
    case Qt::Key_Escape:
      close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      CmdOK_Click();
      return true;
    default:
      return false;
  }
}

// The arrow keys join the two boxes and the list into one chain: Right at the end of Text1 goes to
// Text2, and from the end of Text2 to the list; Left at the start of Text2 goes back. With "AB1"
// in Text1, Right moves through the text until the cursor is at 3, and the next press changes the
// box. False leaves the key to the box.
bool frmPRTList::searchKeyDown(QLineEdit* box, int key) {
  const auto toList = [this] {
    fa->setFocus();
    if (products_ > 0) fa->setCol(ColCode);
  };
  const bool atEnd = box->cursorPosition() == box->text().size();
  if (key == Qt::Key_Escape) {
    close();
    return true;
  }
  // Enter after a search takes the product the list's cursor stands on, as Enter in the list does.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // With an empty list Enter is used up without effect and the picker stays open.
    if (products_ > 0) CmdOK_Click();
    return true;
  }
  if (key == Qt::Key_Down) {
    toList();
    return true;
  }
  if (box == Text1) {
    if (key == Qt::Key_F12) {
      toList();
      return true;
    }
    if (key == Qt::Key_Right && atEnd) {
      Text2->setFocus();
      return true;
    }
    return false;
  }
  if (key == Qt::Key_Right && atEnd) {
    toList();
    return true;
  }
  if (key == Qt::Key_Left && box->cursorPosition() == 0) {
    Text1->setFocus();
    return true;
  }
  return false;
}

bool frmPRTList::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == Image1 || watched == Label1)) {
    nPop->popup(QCursor::pos());
    return true;
  }
  if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2)) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Caught before the box sees it, so no "+" is typed and no search is started.
    if (watched == Text1 && isKeypadPlus(key)) {
      searchKeyDown(Text1, Qt::Key_F12);  // moves to the list as F12 does
      return true;
    }
    return searchKeyDown(static_cast<QLineEdit*>(watched), key->key());
  }
  return QWidget::eventFilter(watched, event);
}

void frmPRTList::CmdOK_Click() {
  // Out of sight before the hand-over starts, while the grid still exists for finishPicking() to
  // read. close() has to come last, since it drops the filter and deletes a picker made by
  // showPicker().
  hide();
  frmPRTListHs::closeOpen();
  finishPicking(PickerEnd::Ok, *fa, multipleSelection(), StartMe);
  close();
}

void frmPRTList::CmdCan_Click() {
  finishPicking(PickerEnd::Cancel, *fa, multipleSelection(), StartMe);
  close();
}

void frmPRTList::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Each time the window becomes active the typing goes to the code search, whichever control had
  // the focus before.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Text1->setFocus();
}

void frmPRTList::closeEvent(QCloseEvent* event) {
  // The filter holds for one opening: showFiltered() sets it before the picker is shown, and
  // without this the next opening would list the same few products.
  OtherSQL.reset();
  if (!platform::openingFailed(*this)) {  // a picker that never came on screen keeps the place it had
    const QRect frame = frameGeometry();
    // Saved in twips, the unit load() reads them in, so the stored place does not depend on the
    // screen's resolution.
    save(QStringLiteral("PRTLSet2_Top"), QString::number(qRound(platform::pxToTwips(this, frame.y()))));
    save(QStringLiteral("PRTLSet2_Left"), QString::number(qRound(platform::pxToTwips(this, frame.x()))));
  }
  frmPRTListHs::closeOpen();
  // Deletion on close is deferred, so the pointer is cleared here; otherwise instance() could
  // still return the closing window.
  if (openPicker() == this) openPicker() = nullptr;
  QWidget::closeEvent(event);
}

}  // namespace ganu::picker
