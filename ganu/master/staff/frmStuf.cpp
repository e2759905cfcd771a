/*
 * Builds and runs the employee window on top of RecordWindow, with one page of personal data and
 * photo and one page of pay data with a grid of pay items. The constructor creates the controls
 * first and then ties them to table columns in fields_; later code reaches a box by its column
 * name through that map, so it has to exist before such a lookup. Loading goes through showRecord
 * and saving through validateSave and writeDetails. Between the two, the pay items live in the
 * grid itself: setupPayGrid fills it and payItems reads it back. Postcode lookups, premiums, photo
 * and helper input write into the same mapped fields, so a save picks them up like typed text.
 */
#include "ganu/master/staff/frmStuf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <stdexcept>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/master/staff/Departments.h"
#include "ganu/master/staff/EmployeeCard.h"
#include "ganu/master/staff/Premiums.h"
#include "ganu/master/staff/frmStufSET.h"
#include "ganu/master/staff/frmStufSel.h"
#include "platform/db/Snapshot.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"

namespace ganu::staff {

using text::u;

namespace {

const QColor kEarningColour(223, 255, 255);
const QColor kDeductionColour(255, 206, 255);

using platform::inform;


// Gathers what the RecordWindow base needs to know about the employee table; the constructor
// passes the result straight to the base, before a single control exists.
records::RecordParameters employeeWindow() {
  records::RecordParameters p;
  p.functionItem = 4;
  p.functionName = u("員工");
  p.title = u("員工管理");
  // Employees and their stored pay items are reached through this connection, while the list of
  // pay item types is read through gConnOther.
  p.database = &Session::gConnMaster;
  p.headerTable = u("員工");
  // A deleted employee's pay items go with it; an employee whose code changes takes them along.
  p.detailTables = {u("員工薪資")};
  p.numbering.kind = records::RecordNumbering::Kind::MasterCode;
  p.numbering.settingSection = u("Settings");
  p.numbering.settingKey = u("StufSet1");
  p.typedNumberOpenInEdit = true;
  // The employee row that cannot be written is reported by number and description titled "錯誤"; the other
  // commands' failures by the "執行錯誤" box.
  p.saveFailureForm = records::FailureForm::Plain;
  p.emptyDeleteText = u("員工資料庫尚內無資料!");
  p.deleteQuestion = u("確定要刪除本筆員工資料嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 8100;
  return p;
}

// The yes/no columns and their boxes, stored as -1 (ticked) or 0.
const char* const kFlagColumns[] = {"稅計配偶", "全勤獎金", "班別1", "班別2", "班別3", "班別4"};

// Indexed by the pay grid's column constants together with kPayWidths, so a new column needs an
// entry in both, at the same position. The first heading is blank because that column is the fixed
// one at the left.
const char* const kPayHeadings[] = {"", "薪資名稱", "類別", "計稅", "加扣", "金額"};
const int kPayWidths[] = {280, 1800, 1200, 600, 700, 1900};

}  // namespace

// The order matters: mapFields stores the control pointers the two page builders create, and the
// box() lookups below it, like those in describeEntry, go through the finished map.
frmStuf::frmStuf(QWidget* parent) : RecordWindow(employeeWindow(), parent) {
  setObjectName(u("frmStuf"));
  setWindowTitle(u("員工資料管理"));
  SSTab1 = placeChild<QTabWidget>(this, u("SSTab1"), twips(60, 840, 11940, 6840));
  auto* basic = new QWidget;
  auto* pay = new QWidget;
  SSTab1->addTab(basic, u("基本資料"));
  SSTab1->addTab(pay, u("薪資結構"));
  buildBasicPage(basic);
  buildPayPage(pay);
  mapFields();
  // A postcode typed fills its address (and, for the contact address, the telephone's area code).
  onSignal(box(u("連絡郵號")), &QLineEdit::textChanged, [this] { postcodeChanged(u("連絡郵號"), u("連絡地址"), u("電話")); });
  // The empty third argument means no telephone box: the household postcode fills its address
  // alone.
  onSignal(box(u("戶籍郵號")), &QLineEdit::textChanged, [this] { postcodeChanged(u("戶籍郵號"), u("戶籍地址"), {}); });
  describeEntry();
  // Comes last so that the captions on both pages already exist when they are fitted.
  fitCaptions(this);
}

void frmStuf::buildBasicPage(QWidget* page) {
  // Labels sit 30 twips lower than the row they belong to, which brings their text level with the
  // text inside the taller edit box.
  const auto label = [&](const QString& name, int x, int y, int w, const char* text) {
    placeChild<QLabel>(page, name, twips(x, y + 30, w, 300), u(text));
  };
  // Within this method the name box means this lambda, which creates a line edit by index; it
  // hides the member box(), which finds an existing one by column name and cannot work yet, as
  // fields_ is not set up.
  const auto box = [&](int i, int x, int y, int w) {
    CusTxt[i] = placeChild<QLineEdit>(page, QStringLiteral("CusTxt%1").arg(i), twips(x, y, w, 330));
    return CusTxt[i];
  };
  // Editable, so a value outside the list can be typed and stored; NoInsert keeps such text from
  // being added to the list on Enter.
  const auto combo = [&](int i, int x, int y, int w) {
    Cmb_Cus[i] = placeChild<QComboBox>(page, QStringLiteral("Cmb_Cus%1").arg(i), twips(x, y, w, 330));
    Cmb_Cus[i]->setEditable(true);
    Cmb_Cus[i]->setInsertPolicy(QComboBox::NoInsert);
  };
  // Creates a date box and its picker button under one shared index. The button gets its click
  // handler in buildPayPage, along with the two date buttons made there.
  const auto date = [&](int i, int x, int y) {
    MBox_Imp[i] = placeChild<QLineEdit>(page, QStringLiteral("MBox_Imp%1").arg(i), twips(x, y, 1800, 330));
    Cmd_Date[i] = placeChild<QPushButton>(page, QStringLiteral("Cmd_Date%1").arg(i), twips(x + 1830, y, 420, 330),
                                          u("…"));
  };
  // Rows are 400 twips apart starting at 120, so row 0 is at 120, row 2 at 920 and row 10, the
  // first address line, at 4120.
  const auto row = [](int i) { return 120 + 400 * i; };

  // Left column: the person.
  const char* const leftCaptions[] = {"員工編號：", "姓        名：", "性        別：", "血        型：", "籍貫：",
                                      "身分證號：", "生        日：", "婚姻：",       "子女數：",     "連絡人："};
  // The caption's position in the array is its row, so inserting one shifts the later captions
  // while the boxes placed below keep their own row numbers.
  for (int i = 0; i < 10; ++i) label(QStringLiteral("LabL%1").arg(i), 120, row(i), 1140, leftCaptions[i]);
  platform::limitTyping(box(0, 1260, row(0), 2280), 8);
  platform::limitTyping(box(1, 1260, row(1), 2280), 8);
  combo(1, 1260, row(2), 2280);
  combo(0, 1260, row(3), 2280);
  platform::limitTyping(box(2, 1260, row(4), 2280), 10);
  platform::limitTyping(box(3, 1260, row(5), 2280), 10);
  date(0, 1260, row(6));
  combo(2, 1260, row(7), 2280);
  combo(3, 1260, row(8), 2280);
  platform::limitTyping(box(4, 1260, row(9), 2280), 8);

  // Middle column: contact and work.
  const char* const midCaptions[] = {"電話：",   "行動：",     "工作部門：", "職稱：",     "到職日：",
                                     "離職日：", "銀行帳號：", "備註一：",   "電子郵件：", "備註："};
  for (int i = 0; i < 10; ++i) label(QStringLiteral("LabM%1").arg(i), 3720, row(i), 1140, midCaptions[i]);
  platform::limitTyping(box(5, 4860, row(0), 2400), 30);
  platform::limitTyping(box(6, 4860, row(1), 2400), 16);
  combo(4, 4860, row(2), 2400);
  combo(5, 4860, row(3), 2400);
  date(1, 4860, row(4));
  date(2, 4860, row(5));
  platform::limitTyping(box(7, 4860, row(6), 2400), 20);
  platform::limitTyping(box(8, 4860, row(7), 2400), 8);
  box(13, 4860, row(8), 2400);
  box(17, 4860, row(9), 2400);

  // Right column: the photo.
  Image1 = placeChild<QLabel>(page, u("Image1"), twips(7440, 120, 4200, 2700));
  Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
  Image1->setAlignment(Qt::AlignCenter);
  label(u("LabPic"), 7440, 2900, 800, "圖檔：");
  box(16, 8240, 2900, 2940);
  Cmd_OpenFile = placeChild<QPushButton>(page, u("Cmd_OpenFile"), twips(11220, 2900, 420, 330), u("..."));

  // Addresses, education and experience across the page.
  label(u("LabAddr1"), 120, row(10), 1140, "連絡地址：");
  // Three characters is also the length at which postcodeChanged starts a lookup; the two values
  // have to stay in step.
  platform::limitTyping(box(9, 1260, row(10), 600), 3);
  platform::limitTyping(box(10, 1920, row(10), 5340), 50);
  label(u("LabAddr2"), 120, row(11), 1140, "戶籍地址：");
  platform::limitTyping(box(11, 1260, row(11), 600), 3);
  platform::limitTyping(box(12, 1920, row(11), 5340), 50);
  CmdAdd0 = placeChild<QPushButton>(page, u("CmdAdd0"), twips(7320, row(11), 420, 330), u("同"));
  label(u("LabEdu"), 120, row(12), 1140, "學歷：");
  Memo[0] = placeChild<QPlainTextEdit>(page, u("CusTxt14"), twips(1260, row(12), 4200, 1260));
  label(u("LabExp"), 5580, row(12), 900, "經歷：");
  Memo[1] = placeChild<QPlainTextEdit>(page, u("CusTxt15"), twips(6480, row(12), 5160, 1260));
  // Tab moves on to the next control instead of putting a tab character into the text.
  for (QPlainTextEdit* memo : Memo) memo->setTabChangesFocus(true);

  // Cmb_Cus is filled by index here: 0 blood group, 1 sex, 2 marital status, 3 number of children.
  // Lists 4 and 5 get their entries in loadSettings.
  const char* const blood[] = {"A", "B", "AB", "O"};
  for (const char* b : blood) Cmb_Cus[0]->addItem(u(b));
  Cmb_Cus[1]->addItems({u("男"), u("女")});
  Cmb_Cus[2]->addItems({u("已婚"), u("未婚")});
  for (int n = 0; n <= 12; ++n) Cmb_Cus[3]->addItem(QString::number(n));

  onSignal(Cmd_OpenFile, &QPushButton::clicked, [this] { choosePhotoFile(); });
  onSignal(CmdAdd0, &QPushButton::clicked, [this] { copyAddress(); });
}

void frmStuf::buildPayPage(QWidget* page) {
  auto* frame = placeChild<QGroupBox>(page, u("Frame1"), twips(120, 60, 5160, 6060), u("薪資設定"));
  // This page has its own spacing of 375 twips from 300 inside the frame, so row 3, the calculate
  // button, lies at 1425.
  const auto row = [](int i) { return 300 + 375 * i; };
  const auto label = [&](int i, const char* text) {
    placeChild<QLabel>(frame, QStringLiteral("LabP%1").arg(i), twips(120, row(i) + 30, 2100, 300), u(text));
  };
  // Takes the Txt index and the row separately because they drift apart: the button on row 3
  // pushes Txt[3] to row 4, and the check box on row 5 pushes Txt[4] to row 6.
  const auto amount = [&](int t, int i) {
    Txt[t] = placeChild<QLineEdit>(frame, QStringLiteral("Txt%1").arg(t), twips(2280, row(i), 1800, 330));
    Txt[t]->setAlignment(Qt::AlignRight);
  };
  label(0, "勞保投保金額：");
  amount(0, 0);
  Cmd_FW = placeChild<QPushButton>(frame, u("Cmd_FW"), twips(4140, row(0), 420, 330), u("…"));
  label(1, "健保投保金額：");
  amount(1, 1);
  Cmd_FL = placeChild<QPushButton>(frame, u("Cmd_FL"), twips(4140, row(1), 420, 330), u("…"));
  label(2, "健保投保眷口數：");
  amount(2, 2);
  Command1 = placeChild<QPushButton>(frame, u("Command1"), twips(2280, row(3), 2280, 330), u("計算勞健保費"));
  label(4, "所得稅計算扶養人數：");
  amount(3, 4);
  Chk1 = placeChild<QCheckBox>(frame, u("Chk1"), twips(240, row(5), 3600, 330), u("所得稅計算有配偶"));
  label(6, "本薪：");
  amount(4, 6);
  label(7, "日薪：");
  amount(5, 7);
  label(8, "時薪：");
  amount(6, 8);
  label(9, "每日工作時數：");
  amount(7, 9);
  label(10, "計薪方式：");
  Cmb_Cus[6] = placeChild<QComboBox>(frame, u("Cmb_Cus6"), twips(2280, row(10), 1800, 330));
  Cmb_Cus[6]->setEditable(true);
  Cmb_Cus[6]->setInsertPolicy(QComboBox::NoInsert);
  Cmb_Cus[6]->addItems({u("月"), u("日"), u("時"), u("件"), u("混合")});
  Chk2 = placeChild<QCheckBox>(frame, u("Chk2"), twips(240, row(11), 3600, 330), u("可領全勤獎金"));
  placeChild<QLabel>(frame, u("LabShift"), twips(120, row(12) + 30, 1300, 300), u("基本上班別："));
  for (int j = 0; j < 4; ++j)
    Chk3[j] = placeChild<QCheckBox>(frame, QStringLiteral("Chk3_%1").arg(j), twips(1440 + 900 * j, row(12), 860, 330),
                                    QStringLiteral("班別%1").arg(j + 1));
  // Date boxes 3 and 4 follow the three of the basic page. Adding 10 turns the index into the row,
  // so box 3 lands on row 13 and box 4 on row 14, just below the shift boxes on row 12.
  for (int d = 3; d <= 4; ++d) {
    const int i = d + 10;
    label(i, d == 3 ? "健保加保日期：" : "勞保加保日期：");
    MBox_Imp[d] = placeChild<QLineEdit>(frame, QStringLiteral("MBox_Imp%1").arg(d), twips(2280, row(i), 1800, 330));
    Cmd_Date[d] =
        placeChild<QPushButton>(frame, QStringLiteral("Cmd_Date%1").arg(d), twips(4140, row(i), 420, 330), u("…"));
  }

  fa = placeChild<grid::FlexGrid>(page, u("fa"), twips(5400, 120, 6360, 6000));
  // The names come from the pay-item types: an item is found by its name, so the name is never typed over.
  fa->onBeforeEdit = [](int, int col) { return col >= PayCategory; };
  // Lets Tab carry the focus out of the grid to the next control rather than from cell to cell.
  fa->setTabLeavesGrid(true);

  onSignal(Command1, &QPushButton::clicked, [this] { calculatePremiums(); });
  onSignal(Cmd_FL, &QPushButton::clicked, [this] { pickBracket(true); });
  onSignal(Cmd_FW, &QPushButton::clicked, [this] { pickBracket(false); });
  // Wires all five date buttons, including the three created by buildBasicPage, which therefore
  // has to run before this method. The date box is looked up at the click, by the captured index.
  for (int d = 0; d < 5; ++d)
    onSignal(Cmd_Date[d], &QPushButton::clicked, [this, d] { dialogs::datePickerInput(MBox_Imp[d]); });
}

// Ties each control to its column. Adding a stored field means creating the control in a page
// builder and adding it here; the position in the list also matters, as noted below.
void frmStuf::mapFields() {
  records::FieldStyle style;
  style.selectOnFocus = true;
  fields_ = new records::FieldMap(this, style);
  using records::FieldKind;
  // These four helpers differ in the field kind alone; text leaves it at the default.
  const auto text = [&](const char* column, QObject* control) { fields_->add({u(column), control}); };
  const auto number = [&](const char* column, QObject* control) {
    fields_->add({u(column), control, FieldKind::Number});
  };
  const auto date = [&](const char* column, QObject* control) { fields_->add({u(column), control, FieldKind::Date}); };
  const auto flag = [&](const char* column, QObject* control) { fields_->add({u(column), control, FieldKind::Flag}); };
  // In the order the record is shown: each postcode before its address, so that a lookup the postcode starts
  // is overwritten by the stored address.
  const char* const texts[] = {"編號",   "姓名",     "籍貫",     "身分證號", "連絡人",   "電話", "行動",
                               "銀行帳號", "備註一", "連絡郵號", "連絡地址", "戶籍郵號", "戶籍地址", "Email"};
  // Array position equals CusTxt index for 0 to 13. Positions 14 and 15 are the two memo boxes and
  // not line edits, so those and boxes 16 and 17 are mapped singly below.
  for (int i = 0; i < 14; ++i) text(texts[i], CusTxt[i]);
  text("學歷", Memo[0]);
  text("經歷", Memo[1]);
  text("圖檔", CusTxt[16]);
  text("備註", CusTxt[17]);
  date("生日", MBox_Imp[0]);
  date("到職日", MBox_Imp[1]);
  date("離職日", MBox_Imp[2]);
  // The order must match the Cmb_Cus indices, so blood group comes before sex although the page
  // shows them the other way round. List 6, the pay method, sits on the other page and is mapped
  // separately.
  const char* const combos[] = {"血型", "性別", "婚姻", "子女數", "工作部門", "職稱"};
  for (int i = 0; i < 6; ++i) text(combos[i], Cmb_Cus[i]);
  const char* const numbers[] = {"勞保金額", "健保金額", "眷口數", "扶養人數", "本薪", "日薪", "時薪", "每日工時"};
  for (int i = 0; i < 8; ++i) number(numbers[i], Txt[i]);
  flag("稅計配偶", Chk1);
  flag("全勤獎金", Chk2);
  text("計薪方式", Cmb_Cus[6]);
  // The first two entries of kFlagColumns belong to Chk1 and Chk2, hence the offset: j = 0 gives
  // 班別1 and j = 3 gives 班別4.
  for (int j = 0; j < 4; ++j) flag(kFlagColumns[2 + j], Chk3[j]);
  date("健保日期", MBox_Imp[3]);
  date("勞保日期", MBox_Imp[4]);
  setFieldMap(fields_);
}

void frmStuf::describeEntry() {
  EntryRules rules;
  // Both rules are functions and not values, so each key press sees the current mode and the
  // helper setting as last loaded, even after the settings dialog has changed it.
  rules.editing = [this] { return editing(); };
  rules.helperOn = [this] { return settings_.helperInput; };
  entry_ = new FieldEntry(this, rules);
  // Enter (or Down) walks the boxes in this order and Up walks back; a null target keeps the key in the box.
  const char* const walk[] = {"編號",     "姓名",     "籍貫",     "身分證號", "連絡人",   "電話",
                              "行動",     "銀行帳號", "備註一",   "連絡郵號", "連絡地址", "戶籍郵號",
                              "戶籍地址", "Email",    "學歷",     "經歷",     "圖檔",     "血型"};
  // Finds the control by column name, so the walk below does not depend on array indices but does
  // need mapFields to have run.
  const auto at = [this](const char* column) { return static_cast<QWidget*>(fields_->control(u(column))); };
  const auto among = [](const char* column, std::initializer_list<const char*> columns) {
    for (const char* c : columns)
      if (u(c) == u(column)) return true;
    return false;
  };
  // Stops one short of the end because each box needs a successor. The last name, 血型, serves here
  // just as the target after 圖檔; its own entry comes from the list table further down.
  for (size_t i = 0; i + 1 < std::size(walk); ++i) {
    EntryBox e;
    e.box = at(walk[i]);
    e.next = at(walk[i + 1]);
    // The first box has nothing before it, so Up stays there.
    e.previous = i > 0 ? at(walk[i - 1]) : nullptr;
    e.digitsOnly = among(walk[i], {"連絡郵號", "戶籍郵號"});
    if (among(walk[i], {"電話", "行動", "備註一", "連絡郵號", "連絡地址", "戶籍郵號", "戶籍地址", "Email"}))
      e.helper = [this, column = u(walk[i])] { helperInput(column); };
    entry_->add(e);
  }
  // The remark box ends the walk: nothing follows it, and Up leads back to 血型.
  entry_->add({at("備註"), nullptr, at("血型"), false, {}});
  // Each list leads on to the box beside it.
  const std::pair<const char*, const char*> listNext[] = {{"血型", "性別"},     {"性別", "籍貫"},     {"婚姻", "子女數"},
                                                          {"子女數", "連絡人"}, {"工作部門", "職稱"}, {"職稱", "銀行帳號"}};
  // The null previous target leaves Up to the list itself. The chain weaves between lists and
  // boxes: 血型 leads to 性別, which leads to 籍貫 and so back into the walk above.
  for (const auto& [list, next] : listNext) entry_->add({at(list), at(next), nullptr, false, {}});
  entry_->add({at("計薪方式"), nullptr, nullptr, false, {}});
}

// --- Start, settings and the record on screen ----------------------------------------------------------------

void frmStuf::prepareWindow() {
  // The frame 30 twips from the screen's top and left.
  platform::placeFromScreenCorner(this, QPoint(twipsToPx(30), twipsToPx(30)));
  // One mask, built from the session's date format, serves all five date boxes.
  const QString mask = DateInputMask(session().gDateMask);
  for (QLineEdit* box : MBox_Imp) box->setInputMask(mask);
  loadSettings();
}

// Runs at window start and again after the settings dialog, so everything taken from the settings
// has to be set here and not in the constructor.
void frmStuf::loadSettings() {
  settings_ = StaffSettings::load();
  // addItems appends, so without this a second load would list each title twice.
  Cmb_Cus[5]->clear();
  Cmb_Cus[5]->addItems(settings_.titles);
  Cmb_Cus[4]->clear();
  Cmb_Cus[4]->addItems(departmentNames());
}

// The base clears first; then come the parts it does not know, namely the pay grid and the photo.
// The grid is not left empty but gets a row for each pay item type, ready for a new employee.
void frmStuf::clearForm() {
  RecordWindow::clearForm();
  for (QLineEdit* box : MBox_Imp) box->clear();
  Cmb_Cus[6]->setCurrentIndex(0);
  setupPayGrid(listPayItemTypes(openConnection(&Session::gConnOther)));
  showPhoto({});
}

// The base has to fill the mapped fields first, since the employee number and the photo name used
// below are read back from them.
void frmStuf::showRecord() {
  RecordWindow::showRecord();
  // A number stored as Null (a row written by other means) shows, and is saved again, as 0.
  for (QLineEdit* box : Txt)
    if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
  // Starts from the full list of pay item types and then lays this employee's stored items over
  // it, so a type the employee has no stored item for can still appear and be filled in.
  std::vector<PayItem> items = listPayItemTypes(openConnection(&Session::gConnOther));
  fillStoredPayItems(items, openConnection(&Session::gConnMaster), fields_->text(u("編號")));
  setupPayGrid(items);
  showPhoto(fields_->text(u("圖檔")));
}

// Rebuilds the grid from nothing, headings and column types included, because Clear comes first.
// Redrawing is off meanwhile, so each path has to reach the setRedraw(true) at the end.
void frmStuf::setupPayGrid(const std::vector<PayItem>& items) {
  fa->setRedraw(false);
  fa->Clear();
  fa->setCols(PayCols);
  // One row more than there are items, for the heading: three items give four rows, and an empty
  // list leaves the heading alone.
  fa->setRows(int(items.size()) + 1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  for (int c = PayNo; c < PayCols; ++c) {
    fa->setTextMatrix(0, c, u(kPayHeadings[c]));
    fa->setColWidth(c, kPayWidths[c]);
  }
  fa->setColAlignment(PayName, grid::Align::Left);
  fa->setColAlignment(PayCategory, grid::Align::Left);
  fa->setColAlignment(PayTaxable, grid::Align::Center);
  fa->setColAlignment(PaySign, grid::Align::Center);
  fa->setColAlignment(PayAmount, grid::Align::Right);
  fa->setColDataType(PayTaxable, grid::ColType::Check);
  fa->setColDataType(PayAmount, grid::ColType::Number);
  fa->setColComboList(PayCategory, u("薪資|非薪資|月獎金|季獎金|年獎金"));
  fa->setColComboList(PaySign, u("+|-"));
  for (int r = 1; r <= int(items.size()); ++r) {
    // Grid rows count from 1 below the heading and the vector from 0, so row 1 shows items[0].
    const PayItem& item = items[size_t(r - 1)];
    fa->setTextMatrix(r, PayName, item.name);
    fa->setTextMatrix(r, PayCategory, item.category);
    fa->setCellChecked(r, PayTaxable, item.taxable);
    fa->setTextMatrix(r, PaySign, item.sign);
    fa->setTextMatrix(r, PayAmount, item.amount);
    // Earnings on light cyan, deductions on light pink, across the row's own columns.
    const QColor fill = item.sign == QLatin1String("+")   ? kEarningColour
                        : item.sign == QLatin1String("-") ? kDeductionColour
                                                          : QColor();
    // A sign other than + or - gives an invalid colour, and the row keeps the grid's normal
    // background.
    if (fill.isValid())
      for (int c = PayName; c < PayCols; ++c) fa->setCellBackColor(r, c, fill);
  }
  fa->setRedraw(true);
}

// The reverse of setupPayGrid: skips the heading row and builds each PayItem by position, so the
// order of the cells here must follow the order of the struct's members.
std::vector<PayItem> frmStuf::payItems() const {
  std::vector<PayItem> items;
  for (int r = 1; r < fa->Rows(); ++r)
    items.push_back({fa->TextMatrix(r, PayName), fa->TextMatrix(r, PayCategory), fa->CellChecked(r, PayTaxable),
                     fa->TextMatrix(r, PaySign), fa->TextMatrix(r, PayAmount)});
  return items;
}

// Takes the name as stored in the record and lets photoFile turn it into a path. With no name, or
// a file that is gone, the picture and shownPhoto_ are cleared together so that they agree.
void frmStuf::showPhoto(const QString& stored) {
  const QString file = photoFile(stored);
  if (file.isEmpty() || !QFile::exists(file)) {
    Image1->clear();
    shownPhoto_.clear();
    return;
  }
  QPixmap picture;
  if (!picture.load(file)) {
    platform::showError(platform::ErrorText{481, u("無效的圖片")}, QStringLiteral(" "), u("錯誤"));
    return;
  }
  // Scaled to fit inside the frame without distortion; the frame is about 1.56 times as wide as
  // high, so a picture twice as wide as high fills the width and leaves space above and below.
  // Small pictures are enlarged.
  Image1->setPixmap(picture.scaled(Image1->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  shownPhoto_ = file;
}

// The base handles what it knows; the date, photo, address and premium buttons and the grid are
// not mapped fields and are switched here. Any mode but Browse counts as editing.
void frmStuf::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  const bool on = mode != RecordMode::Browse;
  for (QPushButton* b : Cmd_Date) b->setEnabled(on);
  for (QPushButton* b : {Cmd_OpenFile, CmdAdd0, Cmd_FL, Cmd_FW, Command1}) b->setEnabled(on);
  fa->setEnabled(on);
  fa->setEditable(on ? grid::EditMode::KeyboardMouse : grid::EditMode::None);
}

// --- New and save ------------------------------------------------------------------------------------------

QString frmStuf::proposeNumber() { return GetNextCode(u("員工"), settings_.prefix, settings_.width()); }

// Puts each list on its first entry. The count is tested because titles and departments come from
// settings and tables and may be empty. Daily hours start from the stored setting.
void frmStuf::prepareNewRecord() {
  for (QComboBox* c : Cmb_Cus)
    if (c->count() > 0) c->setCurrentIndex(0);
  fields_->setText(u("每日工時"), readSetting(u("SaSet"), u("WkTm8")));
}

// Returns false at the first failed check, after placing the cursor in the box to correct. The
// cheap blank checks come before those that look into the table.
bool frmStuf::validateSave() {
  // A cell still being typed in belongs to the save.
  fa->commitEditor();
  const QString number = fields_->text(u("編號"));
  const QString name = fields_->text(u("姓名"));
  if (number.isEmpty()) {
    inform(u("編號空白,請重新輸入!"), u("編號空白"));
    box(u("編號"))->setFocus();
    return false;
  }
  if (name.isEmpty()) {
    inform(u("名稱空白,請重新輸入!"), u("名稱空白"));
    box(u("姓名"))->setFocus();
    return false;
  }
  // Passes the current key along with the name, so the check can tell this employee from another
  // of the same name. A refusal returns the user to the name box.
  if (!ConfirmDuplicateName(u("員工"), currentKey(), name, modeText(), u("姓名"))) {
    box(u("姓名"))->setFocus();
    return false;
  }
  // Applies to a typed number on a new record; numbers assigned automatically are not looked up
  // here. reportDuplicateNumber gives the same message when the clash is reported from outside
  // this method.
  if (mode() == RecordMode::Adding && !numbersAutomatic() && CodeExistsInBasic(u("員工"), number)) {
    inform(u("編號重複，請重新輸入！"), u("編號重複"));
    box(u("編號"))->setFocus();
    return false;
  }
  return true;
}

// Adds the grid's rows to the given save run, under the number in the box; validateSave has
// already committed an open cell, so its text is included.
void frmStuf::writeDetails(SaveRun& run) { writePayItems(run, fields_->text(u("編號")), payItems()); }

void frmStuf::reportDuplicateNumber(const platform::ErrorText&) {
  inform(u("編號重複，請重新輸入！"), u("編號重複"));
  box(u("編號"))->setFocus();
}

// Throws instead of returning null, so callers can use the result directly. Asking for a column
// mapped to a list or memo, such as 性別 or 學歷, is a programming error and ends here too.
QLineEdit* frmStuf::box(const QString& column) const {
  auto* found = qobject_cast<QLineEdit*>(fields_->control(column));
  if (!found) throw std::logic_error("the staff window holds no text box " + column.toStdString());
  return found;
}

// Returns null as long as mapFields has not created fields_, where box() would have nothing to
// search.
QLineEdit* frmStuf::numberBox() const { return fields_ ? box(u("編號")) : nullptr; }

// --- Find, print, settings -------------------------------------------------------------------------------

std::optional<QString> frmStuf::chooseRecordToFind() {
  // The query dialog when it is part of the program; otherwise the employee picker.
  if (isWindowRegistered(u("frmCusFind"))) {
    const std::unique_ptr<QWidget> find = runDialogByName(u("frmCusFind"), {{"STy", u("員工")}, {"SetTy", u("StufFind2")}});
    // A dialog that could not be run and one closed without a choice both give an empty number,
    // which the next line turns into no result.
    const QString number = find ? find->property("ToPrtNo").toString() : QString();
    if (number.isEmpty()) return std::nullopt;
    return number;
  }
  const std::optional<PickedStaff> picked = pickEmployee(this);
  if (!picked) return std::nullopt;
  return picked->number;
}

// Prints by the number and photo name in the fields on screen, with the photo resolved to a path
// as in showPhoto.
void frmStuf::printRecord() {
  printEmployeeCard(fields_->text(u("編號")), photoFile(fields_->text(u("圖檔"))), this);
}

// The dialog's result is not looked at; the settings are read again however it was closed.
void frmStuf::runSettings() {
  frmStufSET dialog(this);
  dialog.exec();
  loadSettings();
}

// --- The salary page ---------------------------------------------------------------------------------------

void frmStuf::calculatePremiums() {
  // Filled inside the lambda, because runShowingErrors returns just whether the work got through;
  // after a failed table read it stays empty and the grid is left untouched.
  std::optional<PremiumOutcome> outcome;
  const bool read = runShowingErrors([&] {
    // The staff:: prefix is needed: inside the class the plain name means this member, which takes
    // no arguments.
    outcome = staff::calculatePremiums({fields_->text(u("勞保金額")), fields_->text(u("健保金額")), fields_->text(u("眷口數"))},
                                       readBrackets(u("健保對照表")), readBrackets(u("勞保對照表")));
  });
  if (!read || !outcome) return;
  if (outcome->kind != PremiumOutcome::Kind::Computed) {
    inform(outcome->message, outcome->title);
    return;
  }
  // Becomes true as soon as one of the two premium items is found by its name, so a grid with just
  // one of them takes that amount and shows no notice.
  bool written = false;
  for (int r = 1; r < fa->Rows(); ++r) {
    const QString item = fa->TextMatrix(r, PayName);
    if (item == u("健保費")) fa->setTextMatrix(r, PayAmount, premiumText(outcome->health));
    if (item == u("勞保費")) fa->setTextMatrix(r, PayAmount, premiumText(outcome->labour));
    written = written || item == u("健保費") || item == u("勞保費");
  }
  // Premiums worked out and shown nowhere: the pay items that take them are missing.
  if (!written) inform(u("薪資項目中無「健保費」、「勞保費」，保費未填入！\n請先於薪資科目建立這兩個項目。"), u("計算勞健保費"));
}

// The flag picks both the dialog and the field it fills, health or labour insurance, and the two
// choices have to match.
void frmStuf::pickBracket(bool health) {
  const std::unique_ptr<QWidget> dialog = runDialogByName(health ? u("frmSaFList") : u("frmSaFWist"), {{"pMode", 1}});
  if (!dialog) return;
  const double amount = dialog->property("KmAmount").toDouble();
  if (amount != 0) fields_->setText(health ? u("健保金額") : u("勞保金額"), premiumText(amount));
}

// --- Photo, addresses, helper input ----------------------------------------------------------------------

void frmStuf::choosePhotoFile() {
  const QString path = QFileDialog::getOpenFileName(this, u("開啟圖檔"), QString(), pictureFileFilter());
  if (path.isEmpty()) {
    inform(u("未選擇圖檔"), u("取消"));
    return;
  }
  takePhoto(path);
}

// Works in two steps: the chosen file is handed to keepPictureFile, and the name that returns goes
// into the field and is shown. With no name returned, field and picture stay as they were.
void frmStuf::takePhoto(const QString& chosenPath) {
  if (!QFile::exists(chosenPath)) {
    // Removed between the dialog and now: nothing to keep.
    Image1->clear();
    shownPhoto_.clear();
    return;
  }
  const std::optional<QString> stored = keepPictureFile(chosenPath);
  if (!stored) return;
  fields_->setText(u("圖檔"), *stored);
  showPhoto(*stored);
}

void frmStuf::copyAddress() {
  // Postcode first: changing it while editing can start a lookup that writes the address, and the
  // copied address must be the last one written.
  fields_->setText(u("戶籍郵號"), fields_->text(u("連絡郵號")));
  fields_->setText(u("戶籍地址"), fields_->text(u("連絡地址")));
}

void frmStuf::postcodeChanged(const QString& postcodeColumn, const QString& addressColumn, const QString& phoneColumn) {
  // Showing a record also changes the postcode box; without this test, browsing would start
  // lookups and overwrite the stored address on screen.
  if (!editing()) return;
  const QString postcode = fields_->text(postcodeColumn);
  // Waits for the full code: typing 1, 10, 100 starts one lookup, at the third digit.
  if (postcode.size() < 3) return;
  postcodeLookup(postcode, box(addressColumn), phoneColumn.isEmpty() ? nullptr : box(phoneColumn));
}

// Serves the helper entries set up in describeEntry. The loop deals with postcodes and addresses
// and returns once one matches; other columns fall through to the plain keypad below.
void frmStuf::helperInput(const QString& column) {
  // The two addresses: the contact address first, which the household one may follow.
  const char* const postcodes[] = {"連絡郵號", "戶籍郵號"};
  const char* const addresses[] = {"連絡地址", "戶籍地址"};
  for (int k = 0; k < 2; ++k) {
    const QString postcode = u(postcodes[k]), address = u(addresses[k]);
    if (column == postcode) {
      if (keypadInput(box(postcode), 3, true)) postcodeLookup(fields_->text(postcode), box(address));
      return;
    }
    if (column != address) continue;
    const std::optional<PickedAddress> picked = askAddress(fields_->text(postcode), fields_->text(address));
    // A setting that was never stored counts as "1", so the household address follows by default.
    const bool follow = platform::GetSetting(u("Settings"), u("Mail2"), u("1")) == u("1");
    if (picked) {
      fields_->setText(postcode, picked->postcode);
      fields_->setText(address, picked->address);
      // Copying goes one way: picking the household address (k = 1) leaves the contact address
      // alone.
      if (k == 0 && follow) {
        fields_->setText(u(postcodes[1]), picked->postcode);
        fields_->setText(u(addresses[1]), picked->address);
      }
    }
    // Reached after a cancelled dialog as well, so the cursor returns to the address box either
    // way.
    box(address)->setFocus();
    return;
  }
  if (column == u("電話") || column == u("行動"))
    keypadInput(box(column), 30, false);
  else if (column == u("備註一"))
    keypadInput(box(column), 8, true);
  else if (column == u("Email"))
    keypadInput(box(column), 50, false);
}

}  // namespace ganu::staff
