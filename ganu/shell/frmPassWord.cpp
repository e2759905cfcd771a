/*
 * Manages the program's users: one record with its login data, its company rule and its price
 * rights, beside a grid of seven rights for each function item. RecordWindow leads the record
 * through showing, editing and saving, and this class fills in the steps. The field map ties plain
 * columns to controls, while the ticks in the two grids are read and written by hand. On a save,
 * validateSave prepares the password hash in newHash_, writeRecord stores it and writeDetails
 * writes the rights and drops the hash, so they depend on that order.
 */
#include "ganu/shell/frmPassWord.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <stdexcept>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/shell/PasswordBox.h"
#include "ganu/shell/ShellHooks.h"
#include "ganu/core/CaptionFit.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/shell/frmPassWordF.h"
#include "platform/crypto/PasswordHash.h"
#include "platform/text/Literal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"

namespace ganu::shell {

namespace {

// The full-width space, which rightsCellEntered takes out of an item's text before putting it on a
// button.
const QChar kIdeographicSpace(0x3000);
// The employee picker of the staff subsystem, opened by its registered name; while the staff subsystem is not
// part of the program, the picker button stays disabled.
const QString kEmployeePicker = QStringLiteral("frmStufSel");

using platform::inform;

// Passed to the base class's constructor, before any member of frmPassWord exists; that is why it
// is a free function that takes nothing from the window.
RecordWindow::Parameters usersWindow() {
  RecordWindow::Parameters p;
  p.functionItem = 8;
  p.functionName = QStringLiteral("密碼表");
  p.title = QStringLiteral("密碼管理");
  p.database = &Session::gConnCompany;
  p.headerTable = QStringLiteral("密碼表");
  p.orderBy = QStringLiteral("編號");
  p.findColumn = QStringLiteral("使用者名稱");
  // A deleted user's rights rows go with it, so that no rights are left for a number that comes back.
  p.detailTables = {QStringLiteral("密碼表明細")};
  p.numbering.kind = records::RecordNumbering::Kind::CompanyCode;
  p.numbering.prefix = QStringLiteral("P");
  p.numbering.width = 5;
  p.deleteQuestion = QStringLiteral("確定要密碼資料嗎?");
  p.settingsKey = false;
  p.widthTwips = 12960;
  p.heightTwips = 7900;
  return p;
}

// Column 0 is the item; columns 1 to 7 are the rights, in the order of the digits in a stored
// rights text. A stored "1000100" therefore means 執行 and 查詢.
const char* const kRightsHeadings[] = {"項目", "執行", "新增", "修改", "刪除", "查詢", "列印", "設定"};

}  // namespace

// Creates all controls first and ties them to columns at the end through mapFields, which needs
// every one of them. The rights grid gets its rows later, in clearForm; the company grid gets them
// in prepareWindow.
frmPassWord::frmPassWord(QWidget* parent) : RecordWindow(usersWindow(), parent) {
  setObjectName(QStringLiteral("frmPassWord"));
  setWindowTitle(QStringLiteral("密碼資料管理"));

  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 900, 5400, 4980), text::u("密碼資料"));
  // The order of the labels is the order of Txt, which mapFields relies on: 0 is the record
  // number, 1 the login id, 2 the name, 3 the password and 4 the note.
  const char* const labels[] = {"編號：", "使用者編號：", "使用者名稱：", "密碼：", "備註："};
  const int boxWidths[] = {1560, 2700, 2700, 2700, 3840};
  for (int i = 0; i < 5; ++i) {
    placeChild<QLabel>(Frame3, QStringLiteral("Label%1").arg(i), twips(120, 330 + 360 * i, 1260, 300), text::u(labels[i]));
    Txt[i] =
        placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), twips(1380, 300 + 360 * i, boxWidths[i], 330));
  }
  makePasswordBox(Txt[3]);
  Cmd_User = placeChild<QPushButton>(Frame3, QStringLiteral("Cmd_User"), twips(4140, 660, 420, 330), text::u("..."));
  Check1 = placeChild<QCheckBox>(Frame3, QStringLiteral("Check1"), twips(120, 2160, 4200, 300),
                                 text::u("啟動使用者紀錄追蹤功能"));
  Check2 = placeChild<QCheckBox>(Frame3, QStringLiteral("Check2"), twips(120, 2490, 4200, 300),
                                 text::u("啟動交易紀錄追蹤功能"));
  placeChild<QLabel>(Frame3, QStringLiteral("Label5"), twips(120, 2880, 2000, 300), text::u("多公司登入權限："));
  ruleGroup_ = new QButtonGroup(this);
  const char* const rules[] = {"允許登入全部公司", "不允許登入", "自訂"};
  const int ruleX[] = {240, 2400, 3960}, ruleW[] = {2160, 1500, 1000};
  for (int i = 0; i < 3; ++i) {
    Op[i] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op%1").arg(i), twips(ruleX[i], 3210, ruleW[i], 300),
                                     text::u(rules[i]));
    // The group's ids equal the indexes in Op. Index 2 is the custom rule, the one that makes the
    // company grid count.
    ruleGroup_->addButton(Op[i], i);
  }
  fa3 = placeChild<grid::FlexGrid>(Frame3, QStringLiteral("fa3"), twips(120, 3600, 5160, 1260));
  // Only the tick can be changed by hand; code and name are there to be read.
  fa3->onBeforeEdit = [](int, int col) { return col == CoTick; };
  fa3->setTabLeavesGrid(true);

  const char* const frames[] = {"產品管理價格權限", "產品機密備註權限", "庫存模組價格"};
  const char* const access[] = {"不設限", "不顯示", "僅顯示，不可編輯"};
  for (int f = 0; f < 3; ++f)
    Frame2[f] = placeChild<QGroupBox>(this, QStringLiteral("Frame2_%1").arg(f), twips(120 + 1800 * f, 5940, 1740, 1260),
                                      text::u(frames[f]));
  // Both sets of options use the same places because the coordinates are relative to their own
  // frames. The separate frames also keep the two choices independent of each other.
  for (int i = 0; i < 3; ++i) {
    const QRect place = twips(120, 270 + 300 * i, 1560, 300);
    Op1[i] = placeChild<QRadioButton>(Frame2[0], QStringLiteral("Op1_%1").arg(i), place, text::u(access[i]));
    Op2[i] = placeChild<QRadioButton>(Frame2[1], QStringLiteral("Op2_%1").arg(i), place, text::u(access[i]));
  }
  Check3 = placeChild<QCheckBox>(Frame2[2], QStringLiteral("Check3"), twips(120, 300, 1500, 300), text::u("不顯示"));

  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), twips(5640, 900, 7200, 5520));
  // A heading's boxes are never changed by hand; its stored rights are always "0000000".
  fa->onBeforeEdit = [this](int row, int) { return !isGroupHeadingText(fa->TextMatrix(row, kRightsItem)); };
  fa->onEnterCell = [this](int row, int col) { rightsCellEntered(row, col); };
  // 179 rows of 7 boxes: Tab leaves the grid as in any form; the arrows and Space work inside it.
  fa->setTabLeavesGrid(true);

  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), twips(5640, 6480, 7200, 900));
  const char* const commands[] = {"開放全部權限",        "關閉全部權限",   "開放'◎基本資料'權限",
                                  "關閉'◎基本資料'權限", "開放'執行'權限", "關閉'執行'權限"};
  // Buttons go in pairs, opening above closing: i / 2 gives the column and i % 2 the line. Index 3
  // lands at 120 + 2340 = 2460 across and 120 + 360 = 480 down. The object names count from 1, so
  // Command[0] is "Command1".
  for (int i = 0; i < 6; ++i)
    Command[i] =
        placeChild<QPushButton>(Frame1, QStringLiteral("Command%1").arg(i + 1),
                                twips(120 + 2340 * (i / 2), 120 + 360 * (i % 2), 2280, 330), text::u(commands[i]));
  onSignal(Command[0], &QPushButton::clicked, [this] { setAllRights(true); });
  onSignal(Command[1], &QPushButton::clicked, [this] { setAllRights(false); });
  onSignal(Command[2], &QPushButton::clicked, [this] { setGroupRights(true); });
  onSignal(Command[3], &QPushButton::clicked, [this] { setGroupRights(false); });
  onSignal(Command[4], &QPushButton::clicked, [this] { setColumnRights(true); });
  onSignal(Command[5], &QPushButton::clicked, [this] { setColumnRights(false); });
  // idClicked reports clicks, not options set by setChecked, so showRecord has to call ruleChosen
  // itself.
  onSignal(ruleGroup_, &QButtonGroup::idClicked, [this] { ruleChosen(); });
  onSignal(Cmd_User, &QPushButton::clicked, [this] { pickEmployee(); });

  // The property shows only in a box that hides its text, so setting it on all five leaves the
  // plain ones unchanged.
  for (QLineEdit* box : Txt) box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
  mapFields();
  fitCaptions(this);
}

// Ties each column of the user record to its control. Once this has run, box() finds a text box by
// its column name, and showing, clearing and writing the record go through the same map.
void frmPassWord::mapFields() {
  // The boxes keep the window's background in every mode; the one with the focus is light green and selects
  // its text.
  records::FieldStyle style;
  style.browse.reset();
  style.edit.reset();
  style.focus = QColor(240, 255, 240);
  style.selectOnFocus = true;
  fields_ = new records::FieldMap(this, style);
  priceGroup_ = new QButtonGroup(this);
  noteGroup_ = new QButtonGroup(this);
  // The ids match the array indexes, so the groups and checkedIndex() number the options alike.
  for (int i = 0; i < 3; ++i) {
    priceGroup_->addButton(Op1[i], i);
    noteGroup_->addButton(Op2[i], i);
  }
  using records::FieldAccess;
  using records::FieldKind;
  fields_->add({kRecordNo, Txt[0]});
  fields_->add({kLoginId, Txt[1]});
  fields_->add({kUserName, Txt[2]});
  // Nothing of a password is ever shown: the box is emptied with the others and the save stores a hash.
  fields_->add({kPassword, Txt[3], FieldKind::Text, {}, FieldAccess::Manual});
  fields_->add({kNote, Txt[4]});
  // A new user keeps the tracking flags, the rule and the price rights of the user shown before.
  fields_->add({text::u("紀錄追蹤"), Check1, FieldKind::Flag, {}, FieldAccess::Edit, true});
  fields_->add({text::u("交易追蹤"), Check2, FieldKind::Flag, {}, FieldAccess::Edit, true});
  fields_->add({text::u("登入"), ruleGroup_, FieldKind::Choice});
  fields_->add({text::u("價格權限"), priceGroup_, FieldKind::Choice});
  fields_->add({text::u("機備權限"), noteGroup_, FieldKind::Choice});
  fields_->add({text::u("庫價權限"), Check3, FieldKind::Flag, {}, FieldAccess::Edit, true});
  setFieldMap(fields_);
}

// --- Start and layout ----------------------------------------------------------------------------------------

void frmPassWord::prepareWindow() {
  // The window's frame 180 twips from the screen's left and 20 from its top, on the screen's free area.
  const QScreen* screen = platform::screenOf(this);
  // At 96 dots per inch the offsets come to 12 pixels and 1 pixel. Without a screen they count
  // from the origin.
  platform::placeWindow(this, (screen ? screen->geometry().topLeft() : QPoint()) + QPoint(twipsToPx(180), twipsToPx(20)));
  // The company list is read here once; showing another user changes the ticks only.
  layOutCompanyGrid();
}

// Rebuilds the grid with every box empty. Row 0 holds the headings, so a row's number is its
// function item's number; loading, saving and printing the rights all count on that.
void frmPassWord::layOutRightsGrid() {
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(8);
  fa->setRows(kFunctionItemCount + 1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  for (int c = 0; c < 8; ++c) {
    fa->setTextMatrix(0, c, QString::fromUtf8(kRightsHeadings[c]));
    fa->setColWidth(c, c == 0 ? 2200 : 650);
    fa->setColAlignment(c, c == 0 ? grid::Align::Left : grid::Align::Center);
    // The item column stays text; the seven rights columns become tick boxes.
    if (c > 0) fa->setColDataType(c, grid::ColType::Check);
  }
  for (int item = 1; item <= kFunctionItemCount; ++item) fa->setTextMatrix(item, kRightsItem, functionItemGridText(item));
  fa->setRedraw(true);
}

// The captions and widths are indexed by column number and must follow the order of the Co
// columns. Without any company only the heading row remains.
void frmPassWord::layOutCompanyGrid() {
  const std::vector<CompanyRow> companies = readCompanies();
  fa3->Clear();
  fa3->setCols(CoCols);
  fa3->setRows(int(companies.size()) + 1);
  fa3->setFixedCols(1);
  const char* const captions[] = {"", "選取", "公司編號", "公司名稱"};
  // The name takes the rest of the grid's width (beside a scroll bar), so that a long company name shows whole.
  const int widths[] = {260, 600, 1100, 2800};
  for (int c = CoNo; c < CoCols; ++c) {
    fa3->setTextMatrix(0, c, QString::fromUtf8(captions[c]));
    fa3->setColWidth(c, widths[c]);
  }
  fa3->setColDataType(CoTick, grid::ColType::Check);
  fa3->setColAlignment(CoTick, grid::Align::Center);
  for (size_t i = 0; i < companies.size(); ++i) {
    fa3->setTextMatrix(int(i) + 1, CoCode, companies[i].code);
    fa3->setTextMatrix(int(i) + 1, CoName, companies[i].name);
  }
}

// --- Showing a user ------------------------------------------------------------------------------------------

void frmPassWord::clearForm() {
  fields_->clear();
  layOutRightsGrid();
}

// The order matters: the fields come first, because ruleChosen reads the rule they set and
// loadRights reads the record number they show.
void frmPassWord::showRecord() {
  const db::Snapshot& user = records();
  fields_->show(user);
  box(kPassword)->clear();
  ruleChosen();
  // Ticks of the user shown before are removed first, since the loop below only adds ticks.
  for (int r = 1; r < fa3->Rows(); ++r) fa3->setCellChecked(r, CoTick, false);
  if (Op[2]->isChecked()) {
    // The stored text is split into codes, and each grid row whose code is among them is ticked. A
    // save builds the text anew from the ticks, so the grid is what counts from here on.
    const QStringList codes = customCompanyCodes(user.value(QStringLiteral("自訂")));
    for (int r = 1; r < fa3->Rows(); ++r)
      if (text::holdsCode(codes, fa3->TextMatrix(r, CoCode))) fa3->setCellChecked(r, CoTick, true);
  }
  loadRights();
}

// Reads the rights of the record number on screen and turns each stored text into ticks.
void frmPassWord::loadRights() {
  setBusy(true);
  fa->setRedraw(false);
  const UserRights rights = readUserRights(fields_->text(kRecordNo));
  for (int item = 1; item <= kFunctionItemCount; ++item) {
    const QString& stored = rights[item - 1];
    // A stored text shorter than seven characters leaves the remaining boxes empty: "11" ticks 執行
    // and 新增 only. Any character other than 1 counts as no right.
    for (int j = 1; j <= 7; ++j)
      fa->setCellChecked(item, j, j <= stored.size() && stored.at(j - 1) == QLatin1Char('1'));
  }
  fa->setRedraw(true);
  fa->select(1, kRightsItem + 1);
  fa->scrollToTop();
  // These captions are set directly, so they do not depend on whether the selection above calls
  // the enter-cell handler.
  Command[2]->setText(QStringLiteral("開放'◎基本資料'權限"));
  Command[3]->setText(QStringLiteral("關閉'◎基本資料'權限"));
  setBusy(false);
}

// Choosing another rule than the custom one removes the ticks at once; going back to custom starts
// with an empty choice.
void frmPassWord::ruleChosen() {
  const bool custom = Op[2]->isChecked();
  fa3->setEnabled(custom);
  if (!custom)
    for (int r = 1; r < fa3->Rows(); ++r) fa3->setCellChecked(r, CoTick, false);
}

// The base class sets its own state first, and the settings for this window's controls are laid
// over it. Each call sets both states in full, so it can be repeated for any mode.
void frmPassWord::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool editing = mode != RecordMode::Browse;
  for (const QString& column : {kLoginId, kUserName, kPassword, kNote}) {
    box(column)->setEnabled(editing);
    box(column)->setReadOnly(!editing);
  }
  // The record number stays locked even while adding or editing. Being disabled on its own, it
  // remains so when Frame3 is enabled again.
  box(kRecordNo)->setEnabled(false);
  box(kRecordNo)->setReadOnly(true);
  // The picker needs both an editing mode and a registered window to open.
  Cmd_User->setEnabled(editing && isWindowRegistered(kEmployeePicker));
  for (QPushButton* c : Command) c->setEnabled(editing);
  for (QRadioButton* o : Op) o->setEnabled(editing);
  Frame3->setEnabled(editing);
  for (QGroupBox* f : Frame2) f->setEnabled(editing);
  const grid::EditMode gridMode = editing ? grid::EditMode::KeyboardMouse : grid::EditMode::None;
  // The rights grid lies outside the frames, so its edit mode alone keeps the boxes from changing.
  // It is not disabled, and a user's rights can still be looked through in Browse.
  fa->setEditable(gridMode);
  fa3->setEditable(gridMode);
  // Depends on the rule, not on the mode; in Browse the disabled Frame3 around it still holds it
  // back.
  fa3->setEnabled(Op[2]->isChecked());
}

// --- The rights grid's commands ------------------------------------------------------------------------------

void frmPassWord::setRowRights(int row, bool on) {
  for (int j = 1; j <= 7; ++j) fa->setCellChecked(row, j, on);
}

void frmPassWord::setAllRights(bool on) {
  for (int row = 1; row <= kFunctionItemCount; ++row) setRowRights(row, on);
}

// Works on the group of the current row, with groupRows giving its first and last row, both
// included. On the heading row there is no item, so nothing happens.
void frmPassWord::setGroupRights(bool on) {
  const int row = fa->Row();
  if (row < 1) return;
  const ItemRange rows = groupRows(row);
  for (int r = rows.first; r <= rows.last; ++r) setRowRights(r, on);
}

void frmPassWord::setColumnRights(bool on) {
  const int col = fa->Col();
  // Column 0 holds the item texts and has no boxes to set.
  if (col < 1) return;
  for (int row = 1; row <= kFunctionItemCount; ++row) fa->setCellChecked(row, col, on);
}

// Keeps the button captions in step with the current cell, on which the group and column commands
// act. Entering the 查詢 column makes the last two read 開放'查詢'權限 and 關閉'查詢'權限.
void frmPassWord::rightsCellEntered(int row, int col) {
  if (row < 1 || col < 1) return;
  const QString name = fa->TextMatrix(row, kRightsItem).remove(kIdeographicSpace);
  const QString column = fa->TextMatrix(0, col);
  Command[2]->setText(QStringLiteral("開放'") + name + QStringLiteral("'權限"));
  Command[3]->setText(QStringLiteral("關閉'") + name + QStringLiteral("'權限"));
  Command[4]->setText(QStringLiteral("開放'") + column + QStringLiteral("'權限"));
  Command[5]->setText(QStringLiteral("關閉'") + column + QStringLiteral("'權限"));
}

// The reverse of loadRights: each item gives exactly seven digits, so ticks at 執行 and 查詢 become
// "1000100". Item 1 goes to index 0. Both the save and the printout take the rights from here, and
// so from the screen.
UserRights frmPassWord::rightsOnScreen() const {
  UserRights rights;
  for (int item = 1; item <= kFunctionItemCount; ++item) {
    QString ticks;
    for (int j = 1; j <= 7; ++j) ticks += fa->CellChecked(item, j) ? QLatin1Char('1') : QLatin1Char('0');
    rights[item - 1] = ticks;
  }
  return rights;
}

// --- Save and delete -----------------------------------------------------------------------------------------

bool frmPassWord::validateSave() {
  if (fields_->text(kRecordNo).isEmpty()) {
    inform(QStringLiteral("密碼空白,請重新輸入!"), QStringLiteral("密碼空白"));
    return false;
  }
  if (fields_->text(kLoginId).isEmpty() || fields_->text(kUserName).isEmpty()) {
    inform(QStringLiteral("使用者編號、名稱空白,請重新輸入!"), QStringLiteral("編號名稱空白"));
    box(kLoginId)->setFocus();
    return false;
  }
  // Catches a login id in use before the save begins. One taken by another workstation after this
  // point comes back as an error in reportDuplicateNumber.
  if (!IsUserIdFree(fields_->text(kRecordNo), fields_->text(kLoginId))) {
    inform(QStringLiteral("使用者編號：") + fields_->text(kLoginId) + QStringLiteral("設定重複！"),
           QStringLiteral("使用者編號重複"));
    box(kLoginId)->setFocus();
    return false;
  }
  // A custom rule without a ticked company would name no company to sign in to.
  if (Op[2]->isChecked() && tickedCompanies(CoCode).isEmpty()) {
    inform(QStringLiteral("公司權限登入設為自訂，但未選擇可登入的公司！"), QStringLiteral("公司權限登入錯誤"));
    return false;
  }
  // The hash takes a moment: it is made before the save's transaction. An existing user's empty box keeps the
  // stored hash; a new user's empty box is the empty password.
  newHash_.reset();
  const QString password = fields_->text(kPassword);
  if (mode() == RecordMode::Adding || !password.isEmpty()) newHash_ = crypto::hashPassword(password, shellHooks().hashCost);
  return true;
}

void frmPassWord::writeRecord(db::Snapshot& user, SaveRun&) {
  fields_->write(user);
  // The password field is mapped as manual, so it is stored here and only when there is a new
  // hash. Otherwise the stored one stays.
  if (newHash_) user.setValue(QStringLiteral("密碼"), *newHash_);
  // Under any other rule the column is set to null, so no old company list stays behind.
  user.setValue(QStringLiteral("自訂"), Op[2]->isChecked() ? QVariant(customCompaniesText(tickedCompanies(CoCode))) : QVariant());
}

void frmPassWord::writeDetails(SaveRun& run) {
  writeUserRights(run, fields_->text(kRecordNo), rightsOnScreen());
  // The hash has served its purpose. A save that breaks off earlier leaves it set, which is why
  // validateSave also starts by resetting it.
  newHash_.reset();
}

void frmPassWord::reportDuplicateNumber(const platform::ErrorText& error) {
  // The record number is drawn inside the save; what another workstation can take at the same moment is the
  // login id.
  if (error.description.contains(QStringLiteral("使用者編號"))) {
    inform(QStringLiteral("使用者編號：") + fields_->text(kLoginId) + QStringLiteral("設定重複！"),
           QStringLiteral("使用者編號重複"));
    box(kLoginId)->setFocus();
    return;
  }
  RecordWindow::reportDuplicateNumber(error);
}

bool frmPassWord::canDelete() {
  // Deleting the only record would leave the table without a user.
  if (records().rowCount() == 1) {
    inform(QStringLiteral("密碼資料管理僅有一筆資料!"), QStringLiteral("無法刪除"));
    return false;
  }
  return true;
}

// --- Find, print, the employee picker ------------------------------------------------------------------------

std::optional<QString> frmPassWord::chooseRecordToFind() {
  frmPassWordF find(this);
  find.exec();
  return find.UserNa;
}

// Collects the values from the controls rather than from the record, so the printout shows what
// the window shows, edits not yet saved included.
UserPrintout frmPassWord::printout() const {
  UserPrintout user;
  user.companyName = session().gCompanyName;
  user.printDate = FormatDispDateB(platform::clock().today());
  user.recordNo = fields_->text(kRecordNo);
  user.loginId = fields_->text(kLoginId);
  user.userName = fields_->text(kUserName);
  user.note = fields_->text(kNote);
  user.trackUse = Check1->isChecked();
  user.trackTrade = Check2->isChecked();
  // The printout lists the ticked companies by name, whereas the save stores their codes.
  user.ruleText = loginRuleText(checkedIndex(Op), tickedCompanies(CoName));
  user.priceRightText = accessRightText(checkedIndex(Op1));
  user.noteRightText = accessRightText(checkedIndex(Op2));
  // The texts and the rights run in the same item order, so entry 0 of both belongs to item 1.
  for (int item = 1; item <= kFunctionItemCount; ++item) user.rowTexts << fa->TextMatrix(item, kRightsItem);
  user.rights = rightsOnScreen();
  return user;
}

void frmPassWord::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("密碼表");
  // Asked first, so that nothing is built when the options are not confirmed.
  if (!records::askPrintOptions(request)) return;
  const Session& s = session();
  report::Report report = RptPassWord::build(printout());
  report.TopMargin = s.gTopMargin;
  report.LeftMargin = s.gLeftMargin;
  report.BottomMargin = s.gBottomMargin;
  records::outputReport(report, QStringLiteral("密碼管理 列印"), this);
}

// Opens the picker by name and reads the choice from its properties, so this window needs no
// knowledge of the picker's type. The pointer keeps the picker alive until both have been read.
// Without a picker or a chosen name the boxes keep their contents.
void frmPassWord::pickEmployee() {
  const std::unique_ptr<QWidget> picker = runDialogByName(kEmployeePicker);
  if (!picker) return;
  const QString name = picker->property("SelStufName").toString();
  if (name.isEmpty()) return;
  fields_->setText(kLoginId, picker->property("SelStufNo").toString());
  fields_->setText(kUserName, name);
}

// --- Small helpers and the text boxes' keys ------------------------------------------------------------------

int frmPassWord::checkedIndex(const std::array<QRadioButton*, 3>& options) const {
  for (int i = 0; i < 3; ++i)
    if (options[i]->isChecked()) return i;
  return -1;
}

// Never returns null: a column that is not mapped, or is mapped to something other than a text
// box, throws. Callers may therefore use the result directly.
QLineEdit* frmPassWord::box(const QString& column) const {
  auto* found = fields_ ? qobject_cast<QLineEdit*>(fields_->control(column)) : nullptr;
  if (!found) throw std::logic_error("the user window holds no text box " + column.toStdString());
  return found;
}

// Before mapFields has run there is no map to look in, so this answers null where box() would
// throw.
QLineEdit* frmPassWord::numberBox() const { return fields_ ? box(kRecordNo) : nullptr; }

// Lists the given column of every ticked row in grid order: CoCode for saving, CoName for
// printing. Row 0 is the heading and is skipped.
QStringList frmPassWord::tickedCompanies(int column) const {
  QStringList ticked;
  for (int r = 1; r < fa3->Rows(); ++r)
    if (fa3->CellChecked(r, CoTick)) ticked << fa3->TextMatrix(r, column);
  return ticked;
}

bool frmPassWord::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  // The filter may also see events of other objects; only the five boxes in Txt get the key
  // handling below.
  const bool ownBox = box && std::find(Txt.begin(), Txt.end(), box) != Txt.end();
  if (ownBox && fields_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The keypad's Enter key arrives with the keypad modifier, so that counts as plain too. Shift,
    // Ctrl or Alt leaves the key to the base class.
    const bool plain = static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier ||
                       static_cast<QKeyEvent*>(event)->modifiers() == Qt::KeypadModifier;
    // Enter or Down moves from the login id to the name, and Up moves back. Returning true uses
    // the key up, so neither the box nor the base class acts on it again. The local variable hides
    // the method box(), hence the this->.
    if (plain && box == this->box(kLoginId) && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down)) {
      this->box(kUserName)->setFocus();
      return true;
    }
    if (plain && box == this->box(kUserName) && key == Qt::Key_Up) {
      this->box(kLoginId)->setFocus();
      return true;
    }
  }
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::shell
