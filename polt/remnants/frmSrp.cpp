/*
 * Runs the window that edits remnants, materials, thicknesses and receipts through one shared set
 * of boxes and one grid. kind_ says which list is shown, SrpMode whether a record is being added,
 * searched for or merely browsed (empty), and currentKey_ which listed record fills the boxes.
 * FillSrpGrid reloads the cached rows, the grid and the boxes, and a row click then looks its key
 * up in that cache. Commands that touch the database call fileOpen first, then check the boxes,
 * and pass failures to reportError. A change of SrpMode has to be followed by updateEditable,
 * which locks or unlocks the boxes.
 */
#include "polt/remnants/frmSrp.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/remnants/RptSrp.h"
#include "polt/remnants/frmSrpNote.h"
#include "polt/remnants/frmSrpNs.h"
#include "polt/shell/Named.h"
#include "polt/shell/Placement.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmDate.h"

namespace polt::remnants {

using shell::named;

// The dialogs and the preview are reached through these replaceable functions. The callers read
// the answer from the dialog object once the function returns, so a replacement has to set the
// members they look at, such as Confirmed and SrpNote for the note or DaYN and SelDate1 for the
// date.
std::function<void(frmSrpNote&)> frmSrp::showNote = [](frmSrpNote& d) { d.exec(); };
std::function<void(frmSrpNs&)> frmSrp::showStatistics = [](frmSrpNs& d) { d.exec(); };
std::function<void(shell::frmDate&)> frmSrp::showDatePicker = [](shell::frmDate& d) { d.exec(); };
std::function<void(const report::Report&, QWidget*)> frmSrp::showReport = [](const report::Report& r, QWidget* parent) {
  report::showPreview(r, true, parent);
};

namespace {

// Columns of the remnant list (column 0 is the row header).
enum RemnantColumn { kNo = 1, kMaterial, kThickness, kWidth, kLength, kQuantity, kCreated, kWeight, kNote, kRemnantCols };
// Indexes into Txt, and the order matters: typedRemnant counts from kWidthBox to kQuantityBox, and
// updateEditable starts at kNameBox to leave out the number box.
enum Box { kNumberBox, kNameBox, kThicknessNameBox, kWidthBox, kLengthBox, kQuantityBox };

// kNew and kSearch are the values SrpMode takes besides empty. kDelete and kCancel are captions of
// Command3, and Command3_Click compares the caption with kCancel to decide what a press does, so
// the button's text must be set from these constants.
const QString kNew = QStringLiteral("新增");
const QString kSearch = QStringLiteral("搜尋");
const QString kDelete = QStringLiteral("刪   除 (&D)");
const QString kCancel = QStringLiteral("取   消 (&C)");
const QString kCheckTitle = QStringLiteral("資料錯誤");

QString number(double v) { return text::numberText(v); }
// The value of a number box that a check has accepted (platform::acceptTypedNumber).
double valueOf(const QLineEdit* box) { return text::readTypedNumber(box->text()).value_or(0); }

// English formatting with grouped thousands and two decimals: 1234.5 becomes 1,234.50.
QString totalText(double total) { return QLocale(QLocale::English).toString(total, 'f', 2); }

}  // namespace

// The controls must exist before the opening reads, which fill the pick lists and the grid.
frmSrp::frmSrp(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmSrp"));
  setWindowTitle(QStringLiteral("餘料管理"));
  buildControls();
  layOutControls();
  SrpMode.clear();
  SrpQty = 0;
  // An ROC year is the Gregorian year less 1911, so 2010 is year 99 and 2011 is year 100, the
  // first to need three digits in the mask.
  MBox_Imp0->setInputMask(platform::clock().today().year() >= 2011 ? QStringLiteral("000/00/00;_")
                                                                   : QStringLiteral("00/00/00;_"));
  // Enabling or disabling Command4 reaches eventFilter as an EnabledChange event, which calls
  // updateEditable. The locks thus follow the save button without each place that switches it
  // having to ask.
  Command4->installEventFilter(this);
  // The pick lists and the remnants listed are the window's opening read. A file held or damaged is said once, and
  // the window does not open; any other failure is said as "number description" titled "錯誤", and the window opens
  // with what it read (a list that failed stays empty).
  const auto say = [this](const std::exception& e) { reportError(e); };
  platform::openingRead(*this, [this] {
    connection_ = openDatabase();
    fillChoiceLists();
  }, say);
  // Stops before the grid is read, so a second read cannot follow a failure that keeps the window
  // shut. registerWindows tests the same state before it shows the window.
  if (platform::openingFailed(*this)) return;
  // A set connection_ means that the file was opened, not that the pick lists were filled. The
  // grid has a read of its own, so it is still loaded when a pick list failed.
  if (connection_) {
    platform::openingRead(*this, [this] { chooseKind(kRemnants); }, say);
  } else {
    // Without its file the window opens on kind A with nothing listed, the failure said once; its commands open
    // the file when it is back.
    showKind(kRemnants);
    // showKind leaves the locks alone, so they are brought up to date here, as chooseKind does
    // after its reload.
    updateEditable();
  }
}

frmSrp::~frmSrp() = default;

void frmSrp::buildControls() {
  QFont big = font();
  big.setPointSize(12);
  setFont(big);
  Frame1 = named(new QGroupBox(QStringLiteral("編輯種類"), this), QStringLiteral("Frame1"));
  Frame1->setStyleSheet(QStringLiteral("QGroupBox { color: #C000C0; }"));
  const char* kinds[] = {"A. 餘料", "B. 材質", "C. 板厚", "D. 進貨"};
  // The loop index is cast to Kind, so the captions must stand in the order of the Kind values.
  // The signal is clicked rather than toggled, because showKind checks a button from code and that
  // must not start another reload.
  for (int k = 0; k < 4; ++k) {
    Op[k] = named(new QRadioButton(QString::fromUtf8(kinds[k]), Frame1), QStringLiteral("Op%1").arg(k));
    connect(Op[k], &QRadioButton::clicked, this, [this, k] { chooseKind(Kind(k)); });
  }
  Op[0]->setChecked(true);

  Frame2 = named(new QGroupBox(QStringLiteral("編輯區"), this), QStringLiteral("Frame2"));
  Frame2->setStyleSheet(QStringLiteral("QGroupBox { color: #0000C0; }"));
  const char* labels[] = {"編號：", "材質：", "板厚：", "尺寸", "數量：", "寬：", "長：", "總重量：", "日期："};
  // Label 7, the total weight, belongs to the window and not to the edit frame, since it stands
  // below the grid beside Text1.
  for (int i = 0; i < 9; ++i)
    Label1[i] = named(new QLabel(QString::fromUtf8(labels[i]), i == 7 ? static_cast<QWidget*>(this) : Frame2),
                      QStringLiteral("Label1_%1").arg(i));
  Label1_7 = Label1[7];
  // Created in the order the Tab key visits them.
  Txt[kNumberBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt0"));
  // Numbers come from the numbering functions or from the chosen row, so this box is not typed
  // into.
  Txt[kNumberBox]->setReadOnly(true);
  Txt[kNumberBox]->setStyleSheet(QStringLiteral("QLineEdit { background: #E0E0E0; color: #0000FF; }"));
  Combo1 = named(new QComboBox(Frame2), QStringLiteral("Combo1"));
  Txt[kNameBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt1"));
  Combo2 = named(new QComboBox(Frame2), QStringLiteral("Combo2"));
  Txt[kThicknessNameBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt2"));
  // Both lists accept names that are not among their items. NoInsert keeps such a typed name from
  // being added to the list when Enter is pressed.
  for (QComboBox* c : {Combo1, Combo2}) {
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
  }
  Txt[kWidthBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt3"));
  Txt[kLengthBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt4"));
  Txt[kQuantityBox] = named(new QLineEdit(Frame2), QStringLiteral("Txt5"));
  MBox_Imp0 = named(new QLineEdit(Frame2), QStringLiteral("MBox_Imp0"));
  Cmd_Date0 = named(new QPushButton(QStringLiteral(" …"), Frame2), QStringLiteral("Cmd_Date0"));
  Command7 = named(new QPushButton(QStringLiteral("使用餘料"), Frame2), QStringLiteral("Command7"));
  Command71 = named(new QPushButton(QStringLiteral("餘料入庫"), Frame2), QStringLiteral("Command71"));
  Command6 = named(new QPushButton(QStringLiteral("產生編號"), Frame2), QStringLiteral("Command6"));
  for (QLineEdit* box : Txt) box->installEventFilter(this);
  // An editable combo box handles events both itself and in its inner line edit, so both are
  // watched. isEditBox has to name the same objects, or the locks in eventFilter would miss one of
  // them.
  for (QObject* box : {static_cast<QObject*>(Combo1), static_cast<QObject*>(Combo2), static_cast<QObject*>(Combo1->lineEdit()),
                       static_cast<QObject*>(Combo2->lineEdit()), static_cast<QObject*>(MBox_Imp0)})
    box->installEventFilter(this);

  Frame3 = named(new QGroupBox(this), QStringLiteral("Frame3"));
  Command1 = named(new QPushButton(QStringLiteral("新   增 (&A)"), Frame3), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("搜   尋 (&Q)"), Frame3), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(kDelete, Frame3), QStringLiteral("Command3"));
  Command4 = named(new QPushButton(QStringLiteral("存   檔 (&S)"), Frame3), QStringLiteral("Command4"));
  Command5 = named(new QPushButton(QStringLiteral("離       開 (&X)"), Frame3), QStringLiteral("Command5"));
  Command10 = named(new QPushButton(QStringLiteral("餘料統計查詢 (&N)"), Frame3), QStringLiteral("Command10"));
  Command9 = named(new QPushButton(QStringLiteral("餘料列印 (&P)"), Frame3), QStringLiteral("Command9"));
  Command8 = named(new QPushButton(QStringLiteral("備註輸入 (&I)"), Frame3), QStringLiteral("Command8"));

  fa = named(new grid::FlexGrid(this), QStringLiteral("fa"));
  fa->setEditable(grid::EditMode::None);
  fa->setTabLeavesGrid(true);
  fa->onClick = [this] { rowChosen(fa->Row()); };
  // Filling the grid or selecting a row from code can also enter a cell. filling_ mutes those
  // calls, so that rowChosen does not act on a half-built list.
  fa->onEnterCell = [this](int row, int) {
    if (!filling_) rowChosen(row);
  };
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Text1->setReadOnly(true);
  Text1->setAlignment(Qt::AlignRight);
  Text1->setStyleSheet(QStringLiteral("QLineEdit { background: #C0FFFF; }"));

  connect(Command1, &QPushButton::clicked, this, &frmSrp::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmSrp::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmSrp::Command3_Click);
  connect(Command4, &QPushButton::clicked, this, &frmSrp::Command4_Click);
  connect(Command5, &QPushButton::clicked, this, &QWidget::close);
  connect(Command6, &QPushButton::clicked, this, &frmSrp::Command6_Click);
  connect(Command7, &QPushButton::clicked, this, &frmSrp::Command7_Click);
  connect(Command71, &QPushButton::clicked, this, &frmSrp::Command71_Click);
  connect(Command8, &QPushButton::clicked, this, &frmSrp::Command8_Click);
  connect(Command9, &QPushButton::clicked, this, &frmSrp::Command9_Click);
  connect(Command10, &QPushButton::clicked, this, &frmSrp::Command10_Click);
  connect(Cmd_Date0, &QPushButton::clicked, this, &frmSrp::Cmd_Date_Click);
}

void frmSrp::layOutControls() {
  auto* kinds = new QHBoxLayout(Frame1);
  for (QRadioButton* b : Op) kinds->addWidget(b);
  kinds->addStretch();

  const int boxWidth = platform::twipsToPx(this, 1300);
  for (QWidget* w : {static_cast<QWidget*>(Txt[kWidthBox]), static_cast<QWidget*>(Txt[kLengthBox]),
                     static_cast<QWidget*>(Txt[kQuantityBox]), static_cast<QWidget*>(Txt[kNumberBox])})
    w->setFixedWidth(boxWidth);
  MBox_Imp0->setFixedWidth(platform::twipsToPx(this, 1400));
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Txt[kNameBox]), static_cast<QWidget*>(Txt[kThicknessNameBox])})
    w->setMinimumWidth(platform::twipsToPx(this, 2200));
  auto* edit = new QGridLayout(Frame2);
  edit->addWidget(Label1[0], 0, 0);
  edit->addWidget(Txt[kNumberBox], 0, 1);
  edit->addWidget(Command7, 0, 4);
  edit->addWidget(Label1[1], 1, 0);
  // Combo1 and the name box share one cell, as do Combo2 and the thickness name box below.
  // layOutKind shows one of each pair and hides the other.
  edit->addWidget(Combo1, 1, 1, 1, 2);
  edit->addWidget(Txt[kNameBox], 1, 1, 1, 2);
  edit->addWidget(Command71, 1, 4);
  edit->addWidget(Label1[2], 2, 0);
  edit->addWidget(Combo2, 2, 1, 1, 2);
  edit->addWidget(Txt[kThicknessNameBox], 2, 1, 1, 2);
  edit->addWidget(Label1[3], 3, 0);
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(Label1[5]);
  sizes->addWidget(Txt[kWidthBox]);
  sizes->addWidget(Label1[6]);
  sizes->addWidget(Txt[kLengthBox]);
  sizes->addStretch();
  edit->addLayout(sizes, 3, 1, 1, 4);
  edit->addWidget(Label1[4], 4, 0);
  edit->addWidget(Txt[kQuantityBox], 4, 1);
  auto* date = new QHBoxLayout;
  date->addWidget(Label1[8]);
  date->addWidget(MBox_Imp0);
  date->addWidget(Cmd_Date0);
  edit->addLayout(date, 4, 2, 1, 2);
  edit->addWidget(Command6, 4, 4);
  edit->setColumnStretch(3, 1);

  auto* commands = new QGridLayout(Frame3);
  // The two arrays run side by side, one pair of buttons to a row, and the loop below expects four
  // entries in each.
  const QPushButton* left[] = {Command1, Command2, Command3, Command4};
  const QPushButton* right[] = {Command5, Command10, Command9, Command8};
  for (int r = 0; r < 4; ++r) {
    commands->addWidget(const_cast<QPushButton*>(left[r]), r, 0);
    commands->addWidget(const_cast<QPushButton*>(right[r]), r, 1);
  }

  auto* middle = new QHBoxLayout;
  middle->addWidget(Frame2, 1);
  middle->addWidget(Frame3);
  auto* total = new QHBoxLayout;
  total->addStretch();
  total->addWidget(Label1_7);
  Text1->setFixedWidth(platform::twipsToPx(this, 2000));
  total->addWidget(Text1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(middle);
  layout->addWidget(fa, 1);
  layout->addLayout(total);
  fa->setMinimumHeight(platform::twipsToPx(this, 3000));
  resize(platform::twipsToPx(this, 10575), platform::twipsToPx(this, 7425));
}

// Needs an open connection_. Both lists are emptied first, so filling them again does not double
// the entries.
void frmSrp::fillChoiceLists() {
  Combo1->clear();
  Combo2->clear();
  for (const Material& m : loadMaterials(*connection_)) Combo1->addItem(m.name);
  for (const Thickness& t : loadThicknesses(*connection_)) Combo2->addItem(t.name);
  // Adding the first item to an empty combo box makes that item current. Index -1 undoes this, so
  // that no material or thickness seems to have been chosen.
  Combo1->setCurrentIndex(-1);
  Combo2->setCurrentIndex(-1);
}

bool frmSrp::isEditBox(QObject* watched) const {
  for (QLineEdit* box : Txt)
    if (watched == box) return true;
  return watched == Combo1 || watched == Combo2 || watched == Combo1->lineEdit() || watched == Combo2->lineEdit() ||
         watched == MBox_Imp0;
}

void frmSrp::updateEditable() {
  // The edit area takes typing only where something can take it: a record being added, searched for or used,
  // or the shown record while 存檔 can store it. Browsing otherwise only shows the record.
  boxesLocked_ = SrpMode.isEmpty() && !Command4->isEnabled();
  // Starts after kNumberBox, which stays read-only in every mode.
  for (int b = kNameBox; b <= kQuantityBox; ++b) Txt[b]->setReadOnly(boxesLocked_);
  MBox_Imp0->setReadOnly(boxesLocked_);
  for (QComboBox* combo : {Combo1, Combo2}) combo->lineEdit()->setReadOnly(boxesLocked_);
}

// Returning true swallows an event. The locks come before the Enter handling, and whatever is not
// swallowed goes on to the base class.
bool frmSrp::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Command4 && event->type() == QEvent::EnabledChange) updateEditable();
  if (isEditBox(watched)) {
    if (event->type() == QEvent::KeyPress) {
      // Alt together with Ctrl is let through, because AltGr arrives as that pair on Windows and
      // types characters on some keyboards.
      const auto* key = static_cast<QKeyEvent*>(event);
      // An Alt key that no enabled button took is a command key, never a character of the box.
      if (key->modifiers().testFlag(Qt::AltModifier) && !key->modifiers().testFlag(Qt::ControlModifier)) return true;
      // A locked drop-down list keeps its entry: no stepping through the list by key.
      if (boxesLocked_ && (watched == Combo1 || watched == Combo2 || watched == Combo1->lineEdit() ||
                           watched == Combo2->lineEdit()) &&
          (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_PageUp ||
           key->key() == Qt::Key_PageDown || key->key() == Qt::Key_F4 || key->key() == Qt::Key_Home ||
           key->key() == Qt::Key_End))
        return true;
    }
    // Read-only covers just the text part of a combo box; the arrow and the wheel could still
    // change the entry. The inner line edit is left out here, so its text can still be marked with
    // the mouse.
    if (boxesLocked_ && (watched == Combo1 || watched == Combo2) &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Wheel))
      return true;
  }
  // Enter walks through the sizes as they are typed: width, length, quantity, then the button that
  // generates the number.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (watched == Txt[kWidthBox]) {
        Txt[kLengthBox]->setFocus();
        return true;
      }
      if (watched == Txt[kLengthBox]) {
        Txt[kQuantityBox]->setFocus();
        return true;
      }
      // Command6 is shown while a remnant is being added or searched for. When it is hidden, Enter
      // in the quantity box falls through to the base class.
      if (watched == Txt[kQuantityBox] && !Command6->isHidden()) {
        Command6->setFocus();
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// A Refusal carries its own wording and title and is told as plain information. Every other
// exception goes to showError with the given separator; the save paths pass an empty one.
void frmSrp::reportError(const std::exception& e, const QString& separator) {
  if (const auto* refusal = dynamic_cast<const Refusal*>(&e)) {
    platform::inform(refusal->text(), refusal->title());
    return;
  }
  platform::showError(e, separator);
}

// False means the failure has already been told, so callers just return. Commands dereference
// connection_ only after this has returned true.
bool frmSrp::fileOpen(const QString& separator) {
  try {
    windowConnection(connection_);
    return true;
  } catch (const std::exception& e) {
    reportError(e, separator);
    return false;
  }
}

// Returns false in every case, so that a check can end with "return refuse(...)". A null focus
// leaves the keyboard where it is, for a fault that no single box can cure, such as a number not
// yet generated.
bool frmSrp::refuse(const QString& text, QWidget* focus) {
  platform::inform(text, kCheckTitle);
  if (focus) focus->setFocus();
  return false;
}

// Clears the six boxes of Txt only. Combo1, Combo2 and the date box are not among them, so callers
// that want those empty clear them separately.
void frmSrp::ClearEditBoxes() {
  for (QLineEdit* box : Txt) box->clear();
}

// --- Edit kinds and lists -----------------------------------------------------------------------------------

void frmSrp::chooseKind(Kind kind) {
  // The order matters: FillSrpGrid branches on the kind_ set here, and updateEditable reads the
  // mode and the state of Command4 that both leave behind.
  showKind(kind);
  FillSrpGrid();
  updateEditable();
}

// Switches the window to a kind without touching the database, which lets the constructor use it
// alone when the file could not be opened. An addition or search in progress is dropped, and the
// buttons belonging to it are hidden.
void frmSrp::showKind(Kind kind) {
  kind_ = kind;
  Op[kind]->setChecked(true);
  SrpMode.clear();
  Command3->setText(kDelete);
  fa->setEnabled(true);
  Command6->hide();
  Command7->hide();
  Command71->hide();
  // The remnant search is offered wherever remnants are edited.
  Command2->setEnabled(kind_ == kRemnants);
  layOutKind();
}

// Fits the shared boxes to kind_. Remnants and receipts pick material and thickness from lists,
// while the other two kinds type a name; the quantity box serves materials as their factor.
void frmSrp::layOutKind() {
  const bool pickLists = kind_ == kRemnants || kind_ == kReceipts;
  Combo1->setVisible(pickLists);
  Combo2->setVisible(pickLists);
  Txt[kNameBox]->setVisible(!pickLists);
  Txt[kThicknessNameBox]->setVisible(!pickLists);
  Txt[kNameBox]->setEnabled(kind_ == kMaterials);
  Txt[kThicknessNameBox]->setEnabled(kind_ == kThicknesses);
  Txt[kWidthBox]->setEnabled(pickLists);
  Txt[kLengthBox]->setEnabled(pickLists);
  Txt[kQuantityBox]->setEnabled(kind_ != kThicknesses);
  Label1[4]->setText(kind_ == kMaterials ? QStringLiteral("係數：") : QStringLiteral("數量："));
  // Covers the labels of the boxes that change with the kind. For materials just 1 and 4 stay
  // enabled, the name and the factor; for thicknesses just 2. Label 0 is common to all kinds, and
  // label 8 is shown or hidden with the date box below.
  for (int i = 1; i <= 6; ++i) {
    bool on = pickLists;
    if (kind_ == kMaterials) on = i == 1 || i == 4;
    if (kind_ == kThicknesses) on = i == 2;
    Label1[i]->setEnabled(on);
  }
  for (QWidget* w : {static_cast<QWidget*>(Label1[8]), static_cast<QWidget*>(MBox_Imp0), static_cast<QWidget*>(Cmd_Date0)})
    w->setVisible(kind_ == kReceipts);
  // Receipts are entered but not deleted here, so Command3 serves only to cancel. It and the save
  // button stay off until Command1_Click has started a receipt.
  if (kind_ == kReceipts) {
    Command3->setText(kCancel);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
  } else {
    Command3->setEnabled(true);
  }
  Command8->setEnabled(kind_ == kRemnants);
  Command9->setEnabled(kind_ == kRemnants);
}

// Reloads the list of kind_ and makes its first record the current one. With an empty list
// currentKey_ stays empty, which saveRecord takes as nothing to change. What was typed in the
// boxes is lost, so a save calls this only after it has succeeded.
void frmSrp::FillSrpGrid() {
  ClearEditBoxes();
  currentKey_.clear();
  filling_ = true;
  platform::readSayingFailures(*this, [&] {
    windowConnection(connection_);
    switch (kind_) {
      case kRemnants:
        remnantRows_ = loadRemnants(*connection_);
        // The key must be set before showEditArea, which looks it up among the rows just read.
        if (!remnantRows_.empty()) currentKey_ = remnantRows_.front().no;
        showEditArea();
        showRemnantList(remnantRows_);
        break;
      case kMaterials: {
        materials_ = loadMaterials(*connection_);
        fa->Clear();
        fa->setCols(4);
        fa->setRows(1 + static_cast<int>(materials_.size()));
        fa->setTextMatrix(0, 1, QStringLiteral("編號"));
        fa->setTextMatrix(0, 2, QStringLiteral("名稱"));
        fa->setTextMatrix(0, 3, QStringLiteral("係數"));
        for (int r = 0; r < static_cast<int>(materials_.size()); ++r) {
          const Material& m = materials_[r];
          fa->setTextMatrix(r + 1, 1, m.code);
          fa->setTextMatrix(r + 1, 2, m.name);
          // A material without a factor shows an empty cell here, though its edit box shows 0. A
          // factor of 7.85 is listed as 7.850.
          fa->setTextMatrix(r + 1, 3, m.factor ? QString::number(*m.factor, 'f', 3) : QString());
        }
        if (!materials_.empty()) currentKey_ = materials_.front().code;
        showEditArea();
        // Materials and thicknesses have no weights to add up, so the total is set to 0 and does
        // not keep the figure of an earlier remnant list.
        Text1->setText(QStringLiteral("0"));
        break;
      }
      case kThicknesses: {
        thicknesses_ = loadThicknesses(*connection_);
        fa->Clear();
        fa->setCols(3);
        fa->setRows(1 + static_cast<int>(thicknesses_.size()));
        fa->setTextMatrix(0, 1, QStringLiteral("編號"));
        fa->setTextMatrix(0, 2, QStringLiteral("名稱"));
        for (int r = 0; r < static_cast<int>(thicknesses_.size()); ++r) {
          fa->setTextMatrix(r + 1, 1, thicknesses_[r].code);
          fa->setTextMatrix(r + 1, 2, thicknesses_[r].name);
        }
        if (!thicknesses_.empty()) currentKey_ = thicknesses_.front().code;
        showEditArea();
        Text1->setText(QStringLiteral("0"));
        break;
      }
      // The remnants are listed for reference only. No record becomes current, so the pick lists
      // and the date box are emptied instead of being filled from a row.
      case kReceipts:
        Combo1->setEditText(QString());
        Combo2->setEditText(QString());
        MBox_Imp0->clear();
        remnantRows_ = loadRemnants(*connection_);
        showRemnantList(remnantRows_);
        break;
    }
  }, [&](const std::exception& e) {
    reportError(e);
  }, platform::keepsFromOpening);
  fa->setColWidth(0, 280);
  fa->setColWidth(1, 950);
  filling_ = false;
}

// Fills the grid with remnants for both the full list and a search result, and adds up their
// weights.
void frmSrp::showRemnantList(const std::vector<RemnantRow>& rows) {
  // The earlier value is put back at the end, so a caller that is itself filling keeps its guard.
  // Command2_Click relies on this when it selects a row after the call.
  const bool wasFilling = filling_;
  filling_ = true;
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(kRemnantCols);
  // One row more than there are remnants, for the headings in row 0.
  fa->setRows(1 + static_cast<int>(rows.size()));
  const char* headings[] = {"編號", "材質", "板厚", "寬", "長", "數量", "建檔日期", "重量", "備註"};
  for (int c = kNo; c < kRemnantCols; ++c) fa->setTextMatrix(0, c, QString::fromUtf8(headings[c - 1]));
  int r = 0;
  for (const RemnantRow& row : rows) {
    ++r;
    fa->setTextMatrix(r, kNo, row.no);
    fa->setTextMatrix(r, kMaterial, row.material);
    fa->setTextMatrix(r, kThickness, row.thickness);
    fa->setTextMatrix(r, kWidth, number(row.width));
    fa->setTextMatrix(r, kLength, number(row.length));
    fa->setTextMatrix(r, kQuantity, number(row.quantity));
    // A creation date of 0 means none is recorded, and the cell stays empty.
    fa->setTextMatrix(r, kCreated, row.created ? RocNumToText(row.created) : QString());
    fa->setTextMatrix(r, kWeight, weightText(row.weight));
    fa->setTextMatrix(r, kNote, row.note);
  }
  const std::pair<int, int> widths[] = {{0, 280},         {kNo, 950},      {kThickness, 800}, {kWidth, 900},
                                        {kLength, 900},   {kQuantity, 800}, {kCreated, 1400}, {kWeight, 1300},
                                        {kNote, 1800}};
  for (const auto& [col, twips] : widths) fa->setColWidth(col, twips);
  for (int c : {kWidth, kLength, kQuantity, kWeight}) fa->setColAlignment(c, grid::Align::Right);
  fa->setRedraw(true);
  // SumGridWeight: the total of the weights the list shows.
  double total = 0;
  // Adds the cell texts and not row.weight, so the total agrees with the figures on show,
  // including any rounding made by weightText. An empty list gives 0.00.
  for (int row = 1; row < fa->Rows(); ++row) total += text::readNumber(fa->TextMatrix(row, kWeight));
  Text1->setText(totalText(total));
  filling_ = wasFilling;
}

// Looks currentKey_ up in the cached rows of the kind and copies the match into the boxes. Without
// a match only the number box is set, which is why callers empty the boxes beforehand.
void frmSrp::showEditArea() {
  platform::showValue(Txt[kNumberBox], currentKey_);
  switch (kind_) {
    case kRemnants:
      for (const RemnantRow& r : remnantRows_)
        if (r.no == currentKey_) {
          Combo1->setEditText(r.material);
          Combo2->setEditText(r.thickness);
          platform::showValue(Txt[kWidthBox], number(r.width));
          platform::showValue(Txt[kLengthBox], number(r.length));
          platform::showValue(Txt[kQuantityBox], number(r.quantity));
        }
      break;
    case kMaterials:
      for (const Material& m : materials_)
        if (m.code == currentKey_) {
          platform::showValue(Txt[kNameBox], m.name);
          // A missing factor appears as 0, so saving the record unchanged hands 0 to
          // updateMaterial.
          platform::showValue(Txt[kQuantityBox], number(m.factor.value_or(0)));
        }
      break;
    case kThicknesses:
      for (const Thickness& t : thicknesses_)
        if (t.code == currentKey_) platform::showValue(Txt[kThicknessNameBox], t.name);
      break;
    case kReceipts:
      break;
  }
}

// Gives an empty text when the current row is the heading, lies outside the grid or has no such
// column. The commands take an empty number as no row chosen and do nothing.
QString frmSrp::currentRowText(int col) const {
  const int row = fa->Row();
  if (row < 1 || row >= fa->Rows() || col >= fa->Cols()) return {};
  return fa->TextMatrix(row, col);
}

void frmSrp::rowChosen(int row) {
  if (row < 1 || row >= fa->Rows()) return;
  const QString key = fa->TextMatrix(row, kNo);
  // During a search the boxes hold what is wanted, so a click must not overwrite them. It only
  // points the use and return buttons at the other row.
  if (SrpMode == kSearch) {
    selectResultRow(row, QStringLiteral("入庫"));
    return;
  }
  if (kind_ == kReceipts) return;
  bool found = false;
  if (kind_ == kRemnants)
    for (const RemnantRow& r : remnantRows_) found = found || r.no == key;
  if (kind_ == kMaterials)
    for (const Material& m : materials_) found = found || m.code == key;
  if (kind_ == kThicknesses)
    for (const Thickness& t : thicknesses_) found = found || t.code == key;
  // A key that is not in the cached list leaves the boxes and currentKey_ as they were.
  if (!found) return;
  currentKey_ = key;
  ClearEditBoxes();
  showEditArea();
}

// Ties both buttons to one result row. SrpQty keeps that row's stock, which Command7_Click
// compares with the wanted quantity, so this has to run whenever another result row becomes the
// target.
void frmSrp::selectResultRow(int row, const QString& returnCaption) {
  const QString no = fa->TextMatrix(row, kNo);
  Command7->setText(QStringLiteral("使用") + no);
  Command71->setText(returnCaption + no);
  SrpQty = fa->ValueMatrix(row, kQuantity);
}

// --- New, number, save, delete ------------------------------------------------------------------------------

void frmSrp::Command1_Click() {
  if (!fileOpen()) return;
  try {
    // The code is fetched before any state changes, so when the numbers have run out the window is
    // still browsing as before. For remnants it stays empty, because their number depends on sizes
    // not yet typed and comes from Command6_Click.
    std::optional<QString> code;
    if (kind_ == kMaterials) {
      code = nextMaterialCode(*connection_);
      if (!code) {
        platform::inform(QStringLiteral("材質編號已滿無法新增!"), QStringLiteral("錯誤"));
        return;
      }
    } else if (kind_ == kThicknesses) {
      code = nextThicknessCode(*connection_);
      if (!code) {
        platform::inform(QStringLiteral("板厚編號已滿無法新增!"), QStringLiteral("錯誤"));
        return;
      }
    } else if (kind_ == kReceipts) {
      code = nextReceiptNo(*connection_, platform::clock().today());
    }
    Command3->setText(kCancel);
    // The grid is off while a record is being added, so that a click on a row cannot replace what
    // is being typed.
    fa->setEnabled(false);
    SrpMode = kNew;
    updateEditable();
    Command7->hide();
    Command71->hide();
    switch (kind_) {
      case kRemnants:
        Command2->setEnabled(true);
        Command6->show();
        // A remnant cannot be saved until Command6_Click has given it a number, and that step
        // enables the button again.
        Command4->setEnabled(false);
        ClearEditBoxes();
        Combo1->setEditText(QString());
        Combo2->setEditText(QString());
        Combo1->setFocus();
        break;
      case kMaterials:
        // The code is set by now, as the branch above returned when none was left.
        Txt[kNumberBox]->setText(*code);
        Txt[kNameBox]->clear();
        Command4->setEnabled(true);
        Txt[kNameBox]->setFocus();
        break;
      case kThicknesses:
        Txt[kNumberBox]->setText(*code);
        Txt[kThicknessNameBox]->clear();
        Command4->setEnabled(true);
        Txt[kThicknessNameBox]->setFocus();
        break;
      case kReceipts:
        Txt[kNumberBox]->setText(*code);
        // The date starts as today in ROC form and can be changed by typing or through the date
        // dialog.
        MBox_Imp0->setText(RocNumToText(DateToRocNum(platform::clock().today())));
        for (int b = kNameBox; b <= kQuantityBox; ++b) Txt[b]->clear();
        Combo1->setEditText(QString());
        Combo2->setEditText(QString());
        Command3->setEnabled(true);
        Command4->setEnabled(true);
        Combo1->setFocus();
        break;
    }
  } catch (const std::exception& e) {
    reportError(e);
  }
}

// Stops at the first fault, which is told with the keyboard put into the box concerned. A size of
// 0 counts as not entered, and a quantity below 0 is refused as well. withNumber is true for
// saving, while generating a number, using and returning a remnant work without one.
bool frmSrp::checkSizes(bool withNumber) {
  if (withNumber && Txt[kNumberBox]->text().isEmpty()) return refuse(QStringLiteral("編號未產生"), nullptr);
  if (Combo1->currentText().isEmpty()) return refuse(QStringLiteral("材質未輸入"), Combo1);
  if (Combo2->currentText().isEmpty()) return refuse(QStringLiteral("板厚未輸入"), Combo2);
  const std::pair<int, const char*> sizes[] = {{kWidthBox, "寬度未輸入"}, {kLengthBox, "長度未輸入"}, {kQuantityBox, "數量未輸入"}};
  for (const auto& [box, missing] : sizes) {
    const std::optional<double> value = platform::acceptTypedNumber(Txt[box]);
    if (!value) return false;
    if (*value == 0) return refuse(QString::fromUtf8(missing), Txt[box]);
    if (box == kQuantityBox && *value < 0) return refuse(negativeQuantityRefusal(*value).text(), Txt[box]);
  }
  return true;
}

void frmSrp::Command6_Click() {
  if (!fileOpen() || !checkSizes(false)) return;
  const double width = valueOf(Txt[kWidthBox]);
  const double length = valueOf(Txt[kLengthBox]);
  // The smaller size becomes the width: 1200 by 300 is turned into width 300 and length 1200.
  // NewRemnantNo below reads the width from the box again, so the exchange has to come first.
  if (length < width) {
    Txt[kWidthBox]->setText(number(length));
    Txt[kLengthBox]->setText(number(width));
  }
  try {
    const QString no = NewRemnantNo(*connection_, Combo1->currentText(), Combo2->currentText(), valueOf(Txt[kWidthBox]));
    // Without a number nothing changes, and the save button keeps its state.
    if (no.isEmpty()) return;
    Txt[kNumberBox]->setText(no);
    Command4->setEnabled(true);
    // Command6 stays visible after a search, so a press can come in search mode. Setting kNew
    // turns that search back into an addition, the one mode in which saveRecord adds.
    SrpMode = kNew;
    updateEditable();
  } catch (const std::exception& e) {
    reportError(e);
  }
}

// Reads the pick lists and the three sizes into one entry, or gives nothing if a box holds no
// acceptable number.
std::optional<RemnantEntry> frmSrp::typedRemnant() {
  RemnantEntry entry{Combo1->currentText(), Combo2->currentText()};
  // Stands in the order of the boxes, so that b - kWidthBox finds the right member: 0 for width, 1
  // for length, 2 for quantity.
  double* values[] = {&entry.width, &entry.length, &entry.quantity};
  for (int b = kWidthBox; b <= kQuantityBox; ++b) {
    const std::optional<double> v = platform::acceptTypedNumber(Txt[b]);
    if (!v) return std::nullopt;
    *values[b - kWidthBox] = *v;
  }
  return entry;
}

void frmSrp::Command4_Click() {
  Command3->setEnabled(true);
  if (!fileOpen(QString())) return;
  if (kind_ == kReceipts) {
    saveReceipt();
    return;
  }
  saveRecord();
}

// Adds a record in mode kNew and otherwise changes the one named by currentKey_. When a check or
// the database refuses, it returns before the reload, so the typed texts and the mode are kept for
// another try.
void frmSrp::saveRecord() {
  const bool adding = SrpMode == kNew;
  if (!adding && currentKey_.isEmpty()) return;  // nothing shown to change
  const QDate today = platform::clock().today();
  try {
    switch (kind_) {
      case kRemnants: {
        if (!checkSizes(true)) return;
        const std::optional<RemnantEntry> entry = typedRemnant();
        if (!entry) return;
        // An addition takes its number from the box. A change finds the cached row by its key and
        // hands it over as it was read, together with the typed values.
        if (adding)
          addRemnant(*connection_, Txt[kNumberBox]->text(), *entry, today);
        else
          for (const RemnantRow& read : remnantRows_)
            if (read.no == currentKey_) updateRemnant(*connection_, read, *entry, today);
        break;
      }
      case kMaterials: {
        // The factor box is the quantity box, captioned "係數：" for materials.
        const std::optional<double> factor = platform::acceptTypedNumber(Txt[kQuantityBox]);
        if (!factor) return;
        if (adding)
          addMaterial(*connection_, Txt[kNumberBox]->text(), Txt[kNameBox]->text(), *factor);
        else
          for (const Material& read : materials_)
            if (read.code == currentKey_) updateMaterial(*connection_, read, Txt[kNameBox]->text(), *factor);
        break;
      }
      case kThicknesses:
        if (adding)
          addThickness(*connection_, Txt[kNumberBox]->text(), Txt[kThicknessNameBox]->text());
        else
          for (const Thickness& read : thicknesses_)
            if (read.code == currentKey_) updateThickness(*connection_, read, Txt[kThicknessNameBox]->text());
        break;
      // Command4_Click sends receipts to saveReceipt before it gets here.
      case kReceipts:
        return;
    }
  } catch (const std::exception& e) {
    reportError(e, QString());
    return;
  }
  FillSrpGrid();
  SrpMode.clear();
  updateEditable();
}

void frmSrp::saveReceipt() {
  if (!checkSizes(true)) return;
  const std::optional<RemnantEntry> entry = typedRemnant();
  if (!entry) return;
  const QDate today = platform::clock().today();
  QDate date = today;
  // A cleared box still yields the separators of its input mask, so a plain test for an empty text
  // would not do. An empty date box means today.
  if (!isEmptyDateBox(MBox_Imp0->text())) {
    date = RocTextToDate(MBox_Imp0->text());  // a text that names no date is told by the conversion
    if (!date.isValid()) {
      MBox_Imp0->setFocus();
      return;
    }
  }
  ReceiptResult result;
  try {
    // The qualifier is needed because the member function of the same name hides the one in the
    // namespace.
    result = remnants::saveReceipt(
        *connection_, {Txt[kNumberBox]->text(), entry->material, entry->thickness, entry->width, entry->length,
                       entry->quantity, date},
        today);
  } catch (const std::exception& e) {
    reportError(e, QString());
    return;
  }
  // The entry is finished, so cancel and save go off until Command1_Click starts the next receipt.
  Command3->setEnabled(false);
  Command4->setEnabled(false);
  FillSrpGrid();
  // The message names the remnant that took the goods, either an existing one whose stock grew or
  // a new one. It is told after the reload, so the list behind it is already up to date.
  const QString told = result.addedToExisting
                           ? QStringLiteral("加入原餘料編號：") + result.remnantNo + QStringLiteral("的庫存！")
                           : QStringLiteral("新增餘料編號：") + result.remnantNo + QStringLiteral("庫存！");
  platform::inform(QStringLiteral("進貨完成！") + QLatin1Char('\n') + told, QStringLiteral("進貨完成"));
  // While a mode is set, updateEditable leaves the boxes open even with Command4 off. Clearing the
  // mode and calling it once more is what locks them.
  SrpMode.clear();
  updateEditable();
}

void frmSrp::Command3_Click() {
  // The caption says which job the button has at the moment: cancelling an entry or a search, or
  // deleting the current row.
  if (Command3->text() == kCancel) {
    Command6->hide();
    Command7->hide();
    Command71->hide();
    Command2->setEnabled(kind_ == kRemnants);
    SrpMode.clear();
    // Receipts keep the cancel caption, since there is nothing to delete in that kind. For the
    // others the button goes back to deleting.
    if (kind_ == kReceipts) {
      ClearEditBoxes();
      Combo1->setEditText(QString());
      Combo2->setEditText(QString());
      Command4->setEnabled(false);
    } else {
      Command3->setText(kDelete);
    }
    fa->setEnabled(true);
    // Reading the list again replaces a search result with all remnants and fills the boxes from
    // the first record.
    FillSrpGrid();
    updateEditable();
    Command5->setFocus();
    return;
  }
  deleteRecord();
}

void frmSrp::deleteRecord() {
  if (kind_ == kReceipts || !fileOpen()) return;
  // The key comes from the grid's current row, where column 1 holds the number or code in every
  // kind; column 2 adds the material or the name to the question.
  const QString key = currentRowText(1);
  if (key.isEmpty()) return;
  // Indexed by kind_, receipts having left above. For material 05 named X the question reads
  // 確定刪除【材質】05 X ?
  const char* tags[] = {"【餘料】", "【材質】", "【板厚】"};
  const QString question = QStringLiteral("確定刪除") + QString::fromUtf8(tags[kind_]) + key + QLatin1Char(' ') +
                           currentRowText(2) + QStringLiteral(" ?");
  // Any answer other than OK leaves the record alone.
  if (platform::prompter().message(question, QStringLiteral("確認刪除"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    if (kind_ == kRemnants) deleteRemnant(*connection_, key);
    if (kind_ == kMaterials) deleteMaterial(*connection_, key);
    if (kind_ == kThicknesses) deleteThickness(*connection_, key);
  } catch (const std::exception& e) {
    reportError(e);
    return;
  }
  FillSrpGrid();
}

// --- Search, use, return ------------------------------------------------------------------------------------

void frmSrp::Command2_Click() {
  if (!fileOpen()) return;
  // The button works in two steps. The first press, with no mode set, only empties the boxes; once
  // a mode is set, a press searches with what they hold, and a repeated press searches again.
  if (SrpMode.isEmpty()) {
    // From the list: the search starts as a new remnant does, with empty boxes for what is wanted.
    Command1_Click();
    return;
  }
  const std::optional<double> typedWidth = platform::acceptTypedNumber(Txt[kWidthBox]);
  if (!typedWidth) return;
  const std::optional<double> typedLength = platform::acceptTypedNumber(Txt[kLengthBox]);
  if (!typedLength) return;
  const double width = *typedWidth, length = *typedLength;
  if (length < width) {
    Txt[kWidthBox]->setText(number(length));
    Txt[kLengthBox]->setText(number(width));
  }
  // The exchange above changed the boxes but not width and length, so the order is settled here
  // once more: 1200 by 300 searches for width 300 and length 1200.
  const Wanted wanted{Combo1->currentText(), Combo2->currentText(), std::min(width, length), std::max(width, length)};
  if (!wanted.hasCondition()) {
    refuse(QStringLiteral("未輸入查詢條件！"), Combo1);
    return;
  }
  try {
    remnantRows_ = searchRemnants(*connection_, wanted);
  } catch (const std::exception& e) {
    reportError(e);
    return;
  }
  // Stays set until the first row is selected. Otherwise entering that cell would run rowChosen
  // while the window is still being set up for the result.
  filling_ = true;
  showRemnantList(remnantRows_);
  fa->setEnabled(true);
  SrpMode = kSearch;
  updateEditable();
  // There is no row to select, so use and return are hidden. The mode stays kSearch, and other
  // sizes can be tried at once.
  if (remnantRows_.empty()) {
    Command7->hide();
    Command71->hide();
    filling_ = false;
    return;
  }
  // One fitting remnant is as usable as several: the buttons act on the current row, the first and smallest.
  fa->select(1, kNo);
  filling_ = false;
  Command7->show();
  Command71->show();
  // The first result is offered for return as 合併 and its number, while a row chosen later by
  // rowChosen reads 入庫 and its number.
  selectResultRow(1, QStringLiteral("合併"));
  // With the number empty, checkSizes(true) refuses a save, so a number generated before the
  // search cannot be stored while these results are shown.
  Txt[kNumberBox]->clear();
  // The keyboard goes on where the work does: the next use.
  Command7->setFocus();
}

void frmSrp::Command7_Click() {
  if (SrpMode != kSearch || !fileOpen() || !checkSizes(false)) return;
  const QString no = currentRowText(kNo);
  if (no.isEmpty()) return;
  const double wanted = valueOf(Txt[kQuantityBox]);
  // With 3 in stock, wanting 3 or 5 uses the remnant up and the question speaks of deleting it;
  // wanting 2 does not.
  const bool usesUp = wanted >= SrpQty;
  // A partial use takes sheets and keeps the remnant: only a use of every sheet speaks of deleting it.
  const QString question = usesUp ? QString(QStringLiteral("確定使用並刪除餘料") + no + QStringLiteral("\r\n") +
                                            QStringLiteral("注意：庫存餘料數 <= 要做數！"))
                                  : QString(QStringLiteral("確定使用餘料") + no);
  if (platform::prompter().message(question, QStringLiteral("使用餘料"), platform::Icon::Information,
                                   platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  UseResult result;
  try {
    // SrpQty is the stock as it was listed when the row was chosen, which is also the figure the
    // question was based on.
    result = useRemnant(*connection_, no, wanted, SrpQty);
  } catch (const std::exception& e) {
    reportError(e);
    Command2_Click();  // show the remnants as they are now
    return;
  }
  // What is still needed becomes the next wanted quantity, so the user can go on with another
  // remnant from the refreshed result. At 0, checkSizes refuses a further use until a quantity is
  // typed.
  Txt[kQuantityBox]->setText(number(result.stillNeeded));
  Command2_Click();
}

// Adds the typed quantity to the chosen search result instead of creating a new remnant.
void frmSrp::Command71_Click() {
  if (SrpMode != kSearch || !fileOpen() || !checkSizes(false)) return;
  const QString no = currentRowText(kNo);
  if (no.isEmpty()) return;
  if (platform::prompter().message(QStringLiteral("確定將此餘料入庫至") + no, QStringLiteral("合併餘料入庫"),
                                   platform::Icon::Information, platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  try {
    returnRemnant(*connection_, no, valueOf(Txt[kQuantityBox]));
  } catch (const std::exception& e) {
    reportError(e);
    Command2_Click();
    return;
  }
  Command2_Click();
  // With the quantity at 0, checkSizes refuses a second press, so the same sheets are not booked
  // in twice. After a failure the typed quantity is kept.
  Txt[kQuantityBox]->setText(QStringLiteral("0"));
}

// --- Notes, print, statistics, date -------------------------------------------------------------------------

void frmSrp::Command8_Click() {
  if (kind_ != kRemnants || !fileOpen()) return;
  // The row is remembered before the dialog runs, because the new note is written back to it
  // afterwards.
  const int row = fa->Row();
  const QString no = currentRowText(kNo);
  if (no.isEmpty()) return;
  frmSrpNote dialog(this);
  // SrpNote carries the note both ways: the present text goes in, and the edited text is read back
  // if Confirmed is set.
  dialog.SrpNote = currentRowText(kNote);
  dialog.CaSrpNote = QStringLiteral("請輸入餘料") + no + QStringLiteral("的備註：");
  showNote(dialog);
  if (!dialog.Confirmed) return;
  try {
    setRemnantNote(*connection_, no, dialog.SrpNote);
  } catch (const std::exception& e) {
    reportError(e);
    return;
  }
  // Only the one cell is changed, without a reload, so a search result on show stays as it is.
  fa->setTextMatrix(row, kNote, dialog.SrpNote);
}

void frmSrp::Command9_Click() {
  if (!fileOpen()) return;
  std::vector<QStringList> rows;
  // Prints the list as it stands in the grid, so after a search only the result is printed. The
  // texts are taken from column 1 onwards, in the order in which the report's columns expect them.
  for (int r = 1; r < fa->Rows(); ++r) {
    QStringList texts;
    for (int c = 1; c < fa->Cols(); ++c) texts << fa->TextMatrix(r, c);
    rows.push_back(texts);
  }
  try {
    const report::Report printed = RptSrp(stageRemnantPrint(*connection_, rows), platform::clock().today());
    showReport(printed, this);
  } catch (const std::exception& e) {
    reportError(e);
  }
}

void frmSrp::Command10_Click() {
  frmSrpNs statistics(this);
  // If the statistics dialog failed to open its data, it is not shown.
  if (!platform::openingFailed(statistics)) showStatistics(statistics);
}

void frmSrp::Cmd_Date_Click() {
  shell::frmDate picker(this);
  // SelDate1 goes in as the date now in the box and comes back as the chosen one. With DaYN other
  // than 1 the box keeps its text.
  picker.SelDate1 = RocTextToNum(MBox_Imp0->text());
  showDatePicker(picker);
  if (picker.DaYN == 1) MBox_Imp0->setText(RocNumToText(picker.SelDate1));
}

// Hooks the window into the shell under the name of the button that opens it.
void registerWindows() {
  shell::shellHooks().openers[QStringLiteral("Command15")] = [] {
    // At most one window is kept. Closing deletes it and the QPointer then turns null, so the next
    // press builds a new window and reads the file afresh, while a press with the window still
    // open just brings it to the front.
    static QPointer<frmSrp> window;
    if (!window) {
      window = new frmSrp;
      window->setAttribute(Qt::WA_DeleteOnClose);
      shell::centreOnOwner(window, QApplication::activeWindow());
    }
    if (platform::openingFailed(*window)) return;  // said, and it is going
    window->show();
    window->raise();
    window->activateWindow();
  };
}

}  // namespace polt::remnants
