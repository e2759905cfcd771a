/*
 * Shows the company's holidays, working hours, insurance, bonus and leave parameters on five tabs
 * and saves them together. The constructor builds the widgets and then fills them through load();
 * edits stay in the widgets until the OK button calls save(), which collects them with
 * settingsShown() and writes them in one go. Several lists and arrays are tied to the stored
 * values by position, so their order must not change. setEditable() turns the same window into a
 * read-only view, and openWorkParameters() sets that from the user's right before showing it.
 */
#include "ganu/hr/attendance/frmAttHDaySet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>

#include "ganu/core/CaptionFit.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/attendance/WorkSettings.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::attendance {

using text::u;

namespace {

// Shared by all instances of the window, so a page chosen before one is created takes effect when
// it is shown.
int gStartPage = 0;

// The position is the number stored under 週休設定 and the scheme weeklyClass switches on: index 3 is
// the half Saturday with a full Sunday. Reordering the captions would change the meaning of stored
// settings.
const char* const kSchemes[6] = {"週休二日", "隔週休,星期六半天", "隔週休,星期六全天", "星期六半天,星期日休全天", "只有星期日休假", "不休假"};
// Suggestions for the holiday name; the combo box is editable, so other names can be typed.
const char* const kNames[18] = {"元旦",   "除夕",   "春節",   "元宵節", "和平紀念日", "青年節", "清明節",     "勞動節",
                                "母親節", "端午節", "父親節", "教師節", "中秋節",     "國慶日", "台灣光復節", "國父誕辰紀念日",
                                "蔣公誕辰紀念日", "行憲紀念日"};
// The keys of the number boxes: Txt_Sa by index, then Txt_Sa2 0..5.
const struct {
  // The index into Txt_Sa; it also gives the row's height on the page, 460 twips per step.
  int box;
  const char* key;
  const char* caption;
  const char* unit;
} kInsurance[] = {{0, "勞保費率", "勞保費率(含就業保險)：", "%"}, {1, "勞保公司負擔比率", "勞保費公司負擔比率：", "%"},
                  {2, "勞保員工負擔比率", "勞保費員工負擔比率：", "%"}, {3, "健保費率", "健保費率：", "%"},
                  {4, "健保公司負擔比率", "健保費公司負擔比率：", "%"}, {5, "健保員工負擔比率", "健保費員工負擔比率：", "%"},
                  {6, "健保平均眷口數", "平均眷口數：", ""},             {7, "勞保最高", "勞保投保最高額：", ""}};
// In the order of Txt_Sa2: the box at index n loads and saves the key at index n.
const char* const kLeaveKeys[6] = {"事假天數", "病假天數", "遲到分鐘", "遲到次數", "早退分鐘", "早退次數"};
// The three lists below run in parallel: entry i of each belongs to working period i, as its
// start, its end and its end on a half day.
const char* const kStartKeys[4] = {"工作時數11", "工作時數21", "工作時數31", "工作時數41"};
const char* const kEndKeys[4] = {"工作時數12", "工作時數22", "工作時數32", "工作時數42"};
const char* const kHalfKeys[4] = {"工作時數13", "工作時數23", "工作時數33", "工作時數43"};


// Tries a two-digit hour first, then a one-digit one, so "8:00:00" is read as 08:00:00. Text that
// fits neither form, an empty one included, becomes midnight, because a time box has no blank
// state.
QTime timeOf(const QString& text) {
  QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
  if (!t.isValid()) t = QTime::fromString(text, QStringLiteral("H:mm:ss"));
  return t.isValid() ? t : QTime(0, 0);
}

// Drops any fraction ("2.7" gives 2). The result can still lie outside a list, so load() checks
// the range before using it as an index.
int wholeOf(const QString& text) { return int(text::readNumber(text)); }

}  // namespace

int frmAttHDaySet::startPage() { return gStartPage; }
// Takes any number; showEvent() checks it against the tabs that exist.
void frmAttHDaySet::setStartPage(int page) { gStartPage = page; }

// The widgets must all exist before load() runs at the end, since it writes into them without
// checking.
frmAttHDaySet::frmAttHDaySet(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAttHDaySet"));
  setWindowTitle(QStringLiteral("公司休假及工時設定"));
  const int dpi = logicalDpiX();
  // Positions are given in twips, 1440 to the inch, and scaled to the screen: at 96 dpi, 120 twips
  // are 8 pixels.
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(8400, dpi), platform::twipsToPixels(5880, dpi));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), at(120, 120, 8160, 4920));
  // Pages get their index from the order of these calls, and that index is what setStartPage()
  // refers to.
  const auto page = [&](const char* caption) {
    auto* w = new QWidget;
    SSTab1->addTab(w, u(caption));
    return w;
  };

  // 0: the weekly rest and the working periods.
  QWidget* p0 = page("週休假與每日工時");
  auto* rest = placeChild<QGroupBox>(p0, QStringLiteral("Frame1"), at(120, 120, 2880, 3000), QStringLiteral("週休假制度"));
  // The buttons share one group box as parent, so Qt lets just one of them be checked at a time.
  for (int i = 0; i < 6; ++i)
    Option1[size_t(i)] = placeChild<QRadioButton>(rest, QStringLiteral("Option1%1").arg(i), at(120, 300 + i * 420, 2640, 330), u(kSchemes[i]));
  auto* hours = placeChild<QGroupBox>(p0, QStringLiteral("Frame2"), at(3120, 120, 4860, 3000), QStringLiteral("上班時數設定"));
  placeChild<QLabel>(hours, QStringLiteral("Label1"), at(600, 300, 1200, 300), QStringLiteral("上班時間"));
  placeChild<QLabel>(hours, QStringLiteral("Label2"), at(2040, 300, 1200, 300), QStringLiteral("下班時間"));
  placeChild<QLabel>(hours, QStringLiteral("Label3"), at(3360, 300, 1440, 300), QStringLiteral("半日班下班時間"));
  const char* const numerals[4] = {"一", "二", "三", "四"};
  for (int i = 0; i < 4; ++i) {
    const int y = 720 + i * 480;
    Check1[size_t(i)] = placeChild<QCheckBox>(hours, QStringLiteral("Check1%1").arg(i), at(120, y, 480, 330), u(numerals[i]));
    const auto picker = [&](const QString& name, int x) {
      auto* t = placeChild<QTimeEdit>(hours, name, at(x, y, 1200, 330));
      t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
      return t;
    };
    DTPicker1[size_t(i)] = picker(QStringLiteral("DTPicker1%1").arg(i), 600);
    placeChild<QLabel>(hours, QStringLiteral("LabTo%1").arg(i), at(1830, y, 180, 330), QStringLiteral("~"));
    DTPicker2[size_t(i)] = picker(QStringLiteral("DTPicker2%1").arg(i), 2040);
    placeChild<QLabel>(hours, QStringLiteral("LabHalf%1").arg(i), at(3270, y, 120, 330), QStringLiteral("/"));
    // DTPicker2 holds two sets: 0 to 3 are the normal ends of the periods, 4 to 7 the ends on a
    // half day. Period 1 therefore uses entries 1 and 5.
    DTPicker2[size_t(i + 4)] = picker(QStringLiteral("DTPicker2%1").arg(i + 4), 3420);
  }
  Command5 = placeChild<QPushButton>(p0, QStringLiteral("Command5"), at(120, 3240, 2400, 420), QStringLiteral("特休假年資設定"));

  // 1: the holidays.
  QWidget* p1 = page("例假日");
  auto* other = placeChild<QGroupBox>(p1, QStringLiteral("Frame3"), at(120, 120, 7860, 4200), QStringLiteral("其他假日設定"));
  DTPicker9 = placeChild<QDateEdit>(other, QStringLiteral("DTPicker91"), at(120, 300, 1200, 330));
  DTPicker9->setDisplayFormat(QStringLiteral("MM/dd"));
  DTPicker9->setDate(QDate(2000, 1, 1));  // a leap year, so that 02/29 can be picked
  Combo1 = placeChild<QComboBox>(other, QStringLiteral("Combo1"), at(1440, 300, 2400, 330));
  Combo1->setEditable(true);
  // Keeps Enter from adding the typed text to the suggestions; eventFilter() uses that key to add
  // a holiday instead.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  for (const char* n : kNames) Combo1->addItem(u(n));
  // Filling the list selects its first entry, so the text is cleared; otherwise 新增 could add 元旦
  // without the user having picked a name.
  Combo1->setEditText(QString());
  Command1 = placeChild<QPushButton>(other, QStringLiteral("Command1"), at(3960, 300, 900, 330), QStringLiteral("新增"));
  Command2 = placeChild<QPushButton>(other, QStringLiteral("Command2"), at(4980, 300, 900, 330), QStringLiteral("移除"));
  fa = placeChild<grid::FlexGrid>(other, QStringLiteral("fa"), at(120, 780, 5760, 3300));
  // Cells cannot be typed into, so rows change through the add and remove buttons, where
  // duplicates and empty names are refused.
  fa->setEditable(grid::EditMode::None);
  fa->setCols(2);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  // Row 0 is the heading, so holidays start at row 1 wherever the grid is read.
  fa->setRows(1);
  fa->setTextMatrix(0, 0, QStringLiteral("日期"));
  fa->setTextMatrix(0, 1, QStringLiteral("假日名"));
  fa->setColWidth(0, 800);
  fa->setColWidth(1, 3600);

  // 2: insurance and bonus.
  QWidget* p2 = page("勞健保/獎金");
  auto* insurance = placeChild<QGroupBox>(p2, QStringLiteral("Frame4"), at(120, 120, 4200, 4200), QStringLiteral("勞健保"));
  for (const auto& r : kInsurance) {
    const int y = 300 + r.box * 460;
    placeChild<QLabel>(insurance, QStringLiteral("LabSa%1").arg(r.box), at(120, y + 30, 2400, 300), u(r.caption));
    Txt_Sa[size_t(r.box)] = placeChild<QLineEdit>(insurance, QStringLiteral("Txt_Sa%1").arg(r.box), at(2520, y, 1200, 330));
    // Tests the first character, so a row with an empty unit gets no label.
    if (*r.unit) placeChild<QLabel>(insurance, QStringLiteral("LabPct%1").arg(r.box), at(3780, y + 30, 300, 300), u(r.unit));
  }
  auto* bonus = placeChild<QGroupBox>(p2, QStringLiteral("Frame5"), at(4440, 120, 3540, 2100), QStringLiteral("獎金/考核制度"));
  placeChild<QLabel>(bonus, QStringLiteral("LabCmb0"), at(120, 330, 1560, 300), QStringLiteral("獎金按月發放："));
  Cmb_Sa[0] = placeChild<QComboBox>(bonus, QStringLiteral("Cmb_Sa0"), at(1680, 300, 1740, 330));
  // The index of the entry is the value stored: 2 means the even months. New choices belong at the
  // end, and load() must then accept the larger index.
  Cmb_Sa[0]->addItems({QStringLiteral("不發放"), QStringLiteral("每月發放"), QStringLiteral("雙數月發放"), QStringLiteral("單數月發放")});
  placeChild<QLabel>(bonus, QStringLiteral("LabCmb1"), at(120, 810, 1560, 300), QStringLiteral("獎金按季發放："));
  Cmb_Sa[1] = placeChild<QComboBox>(bonus, QStringLiteral("Cmb_Sa1"), at(1680, 780, 1740, 330));
  // Stored by index in the same way, so 1 stands for March, June, September and December.
  Cmb_Sa[1]->addItems({QStringLiteral("不發放"), QStringLiteral("3,6,9,12月發放"), QStringLiteral("2,5,8,11月發放"),
                       QStringLiteral("1,4,7,10月發放")});
  placeChild<QLabel>(bonus, QStringLiteral("LabSa10"), at(120, 1290, 1560, 300), QStringLiteral("全勤獎金金額："));
  // Indexes 10 and 21 lie apart from the insurance boxes 0 to 7, so Txt_Sa has gaps that loops
  // over it must skip.
  Txt_Sa[10] = placeChild<QLineEdit>(bonus, QStringLiteral("Txt_Sa10"), at(1680, 1260, 1200, 330));
  placeChild<QLabel>(bonus, QStringLiteral("LabYuan"), at(2940, 1290, 360, 300), QStringLiteral("元"));

  // 3: leave and lateness.
  QWidget* p3 = page("請假/扣薪");
  auto* leave = placeChild<QGroupBox>(p3, QStringLiteral("Frame6"), at(120, 120, 7860, 2280), QStringLiteral("請假與遲到早退"));
  const auto leaveBox = [&](int n, int x, int y) {
    Txt_Sa2[size_t(n)] = placeChild<QLineEdit>(leave, QStringLiteral("Txt_Sa2%1").arg(n), at(x, y, 720, 330));
    const auto buttons = placeUpDown(leave, Txt_Sa2[size_t(n)], -1, 1e9);
    buttons[0]->setGeometry(at(x + 750, y, 270, 330));
    buttons[1]->setGeometry(at(x + 1050, y, 270, 330));
  };
  placeChild<QLabel>(leave, QStringLiteral("LabL0"), at(120, 330, 2160, 300), QStringLiteral("年度可請事假天數："));
  leaveBox(0, 2280, 300);
  placeChild<QLabel>(leave, QStringLiteral("LabL1"), at(120, 810, 2160, 300), QStringLiteral("年度可請病假天數："));
  leaveBox(1, 2280, 780);
  placeChild<QLabel>(leave, QStringLiteral("LabL2"), at(120, 1290, 2160, 300), QStringLiteral("每月遲到彈性："));
  leaveBox(2, 2280, 1260);
  placeChild<QLabel>(leave, QStringLiteral("LabL3"), at(3660, 1290, 720, 300), QStringLiteral("分鐘，"));
  leaveBox(3, 4440, 1260);
  placeChild<QLabel>(leave, QStringLiteral("LabL4"), at(5820, 1290, 360, 300), QStringLiteral("次"));
  placeChild<QLabel>(leave, QStringLiteral("LabL5"), at(120, 1770, 2160, 300), QStringLiteral("每月早退彈性："));
  leaveBox(4, 2280, 1740);
  placeChild<QLabel>(leave, QStringLiteral("LabL6"), at(3660, 1770, 720, 300), QStringLiteral("分鐘，"));
  leaveBox(5, 4440, 1740);
  placeChild<QLabel>(leave, QStringLiteral("LabL7"), at(5820, 1770, 360, 300), QStringLiteral("次"));
  auto* deduct = placeChild<QGroupBox>(p3, QStringLiteral("Frame7"), at(120, 2520, 7860, 1200), QStringLiteral("扣薪標準"));
  Op3[0] = placeChild<QRadioButton>(deduct, QStringLiteral("Op30"), at(120, 300, 3600, 330), QStringLiteral("月薪除以當月日曆天數"));
  Op3[1] = placeChild<QRadioButton>(deduct, QStringLiteral("Op31"), at(120, 720, 3600, 330), QStringLiteral("月薪除以當月上班天數"));

  // 4: other.
  QWidget* p4 = page("其他");
  auto* meal = placeChild<QGroupBox>(p4, QStringLiteral("Frame8"), at(120, 120, 7860, 900));
  placeChild<QLabel>(meal, QStringLiteral("LabSa21"), at(120, 330, 1560, 300), QStringLiteral("公司伙食費："));
  Txt_Sa[21] = placeChild<QLineEdit>(meal, QStringLiteral("Txt_Sa21"), at(1680, 300, 1200, 330));
  auto* method = placeChild<QGroupBox>(p4, QStringLiteral("Frame9"), at(120, 1140, 7860, 1200), QStringLiteral("薪資計算方式"));
  Opt[0] = placeChild<QRadioButton>(method, QStringLiteral("Opt0"), at(120, 300, 3600, 330), QStringLiteral("系統內定方式"));
  Opt[1] = placeChild<QRadioButton>(method, QStringLiteral("Opt1"), at(120, 720, 3600, 330), QStringLiteral("公式計算一"));

  Cmd_Ok = placePictureButton(this, QStringLiteral("Cmd_Ok"), at(6000, 5160, 1080, 540), QStyle::SP_DialogOkButton, QStringLiteral("確定"));
  Cmd_Cancel = placePictureButton(this, QStringLiteral("Cmd_Cancel"), at(7200, 5160, 1080, 540), QStyle::SP_DialogCancelButton,
                                  QStringLiteral("取消"));
  // Neither button reacts to Enter as a default button, so finishing an entry with that key does
  // not save or close the window through them.
  Cmd_Ok->setDefault(false);
  Cmd_Ok->setAutoDefault(false);
  Cmd_Cancel->setAutoDefault(false);

  // The gaps in Txt_Sa hold no box, hence the test.
  for (QLineEdit* box : Txt_Sa)
    if (box) box->installEventFilter(this);
  for (QLineEdit* box : Txt_Sa2) box->installEventFilter(this);
  Combo1->installEventFilter(this);

  connect(Command1, &QPushButton::clicked, this, &frmAttHDaySet::addHoliday);
  connect(Command2, &QPushButton::clicked, this, &frmAttHDaySet::removeHoliday);
  connect(Command5, &QPushButton::clicked, this, [this] { runDialogByName(QStringLiteral("frmSalaryHset")); });
  // The button is dead when no window is registered under that name; setEditable() repeats the
  // check so that it does not switch the button on again.
  Command5->setEnabled(isWindowRegistered(QStringLiteral("frmSalaryHset")));
  // Closes after a successful save; on a failure the window stays open with the entries intact.
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] {
    if (save()) accept();
  });
  connect(Cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);

  // The stored settings are the window's opening read: unread, it does not open, since its save writes what it
  // shows.
  platform::openingRead(*this, [this] { load(); });
  fitCaptions(this);
}

// Applies the start page at each showing. A number without a tab leaves the current page as it is.
void frmAttHDaySet::showEvent(QShowEvent* event) {
  if (gStartPage >= 0 && gStartPage < SSTab1->count()) SSTab1->setCurrentIndex(gStartPage);
  QDialog::showEvent(event);
}

void frmAttHDaySet::load() {
  const WorkSettings s = loadWorkSettings();
  // One row more than there are holidays, for the heading.
  fa->setRows(int(s.holidays.size()) + 1);
  for (size_t i = 0; i < s.holidays.size(); ++i) {
    fa->setTextMatrix(int(i) + 1, 0, s.holidays[i].date);
    fa->setTextMatrix(int(i) + 1, 1, s.holidays[i].name);
  }
  // at() throws for a key missing from the map, so every key named here has to be one of
  // workParameters().
  const auto value = [&](const char* key) { return s.values.at(u(key)); };
  const int scheme = wholeOf(value("週休設定"));
  // A stored number without a button leaves all of them unchecked. settingsShown() then sets
  // nothing for this key, and the stored number survives a save.
  if (scheme >= 0 && scheme < 6) Option1[size_t(scheme)]->setChecked(true);
  const QString periods = value("工作時數");
  for (int i = 0; i < 4; ++i) {
    // One character per period: "1100" checks the first two. A shorter text leaves the remaining
    // periods unchecked.
    Check1[size_t(i)]->setChecked(periods.size() > i && periods.at(i) == u'1');
    DTPicker1[size_t(i)]->setTime(timeOf(value(kStartKeys[i])));
    DTPicker2[size_t(i)]->setTime(timeOf(value(kEndKeys[i])));
    DTPicker2[size_t(i + 4)]->setTime(timeOf(value(kHalfKeys[i])));
  }
  for (const auto& r : kInsurance) Txt_Sa[size_t(r.box)]->setText(numberText(value(r.key)));
  Txt_Sa[10]->setText(numberText(value("全勤獎金")));
  Txt_Sa[21]->setText(numberText(value("伙食費")));
  for (int n = 0; n < 6; ++n) Txt_Sa2[size_t(n)]->setText(numberText(value(kLeaveKeys[n])));
  const int monthly = wholeOf(value("獎金按月"));
  const int quarterly = wholeOf(value("獎金按季"));
  // An index of -1 shows an empty box for an unknown stored number, and settingsShown() skips it,
  // so the number is kept unless the user picks an entry.
  Cmb_Sa[0]->setCurrentIndex(monthly >= 0 && monthly < 4 ? monthly : -1);
  Cmb_Sa[1]->setCurrentIndex(quarterly >= 0 && quarterly < 4 ? quarterly : -1);
  const int methodIndex = wholeOf(value("薪資計算方式"));
  if (methodIndex >= 0 && methodIndex < 2) Opt[size_t(methodIndex)]->setChecked(true);
}

// Starts from the stored settings and overwrites what the widgets show, the reverse of load(). A
// key read in load() must be set here too, or edits to it are lost.
WorkSettings frmAttHDaySet::settingsShown() const {
  WorkSettings s = loadWorkSettings();  // every key, so that a value this window never shows is kept as stored
  // The holidays come entirely from the grid; without this the stored ones would be doubled.
  s.holidays.clear();
  for (int r = 1; r < fa->Rows(); ++r) s.holidays.push_back({fa->TextMatrix(r, 0), fa->TextMatrix(r, 1)});
  const auto set = [&](const char* key, const QString& v) { s.values[u(key)] = v; };
  for (int i = 0; i < 6; ++i)
    if (Option1[size_t(i)]->isChecked()) set("週休設定", QString::number(i));
  QString periods;
  // Builds the text load() takes apart: periods one and two checked out of four give "1100".
  for (QCheckBox* c : Check1) periods += c->isChecked() ? u'1' : u'0';
  set("工作時數", periods);
  for (int i = 0; i < 4; ++i) {
    set(kStartKeys[i], DTPicker1[size_t(i)]->time().toString(QStringLiteral("HH:mm:ss")));
    set(kEndKeys[i], DTPicker2[size_t(i)]->time().toString(QStringLiteral("HH:mm:ss")));
    set(kHalfKeys[i], DTPicker2[size_t(i + 4)]->time().toString(QStringLiteral("HH:mm:ss")));
  }
  // Brings the typed text into plain number form, so an emptied box is stored as "0" and not as an
  // empty text.
  for (const auto& r : kInsurance) set(r.key, numberText(Txt_Sa[size_t(r.box)]->text()));
  set("全勤獎金", numberText(Txt_Sa[10]->text()));
  set("伙食費", numberText(Txt_Sa[21]->text()));
  for (int n = 0; n < 6; ++n) set(kLeaveKeys[n], numberText(Txt_Sa2[size_t(n)]->text()));
  if (Cmb_Sa[0]->currentIndex() >= 0) set("獎金按月", QString::number(Cmb_Sa[0]->currentIndex()));
  if (Cmb_Sa[1]->currentIndex() >= 0) set("獎金按季", QString::number(Cmb_Sa[1]->currentIndex()));
  for (int i = 0; i < 2; ++i)
    if (Opt[size_t(i)]->isChecked()) set("薪資計算方式", QString::number(i));
  return s;
}

// Returns true once everything is written. The read inside settingsShown() is covered by the same
// catch, so a failure there is shown and nothing is saved.
bool frmAttHDaySet::save() {
  if (!editable_) return false;
  try {
    saveWorkSettings(settingsShown());
    return true;
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
}

void frmAttHDaySet::addHoliday() {
  const QString date = DTPicker9->date().toString(QStringLiteral("MM/dd"));
  // One holiday per month and day: a date already listed is reported with its name and left
  // unchanged.
  for (int r = 1; r < fa->Rows(); ++r) {
    if (fa->TextMatrix(r, 0) == date) {
      platform::inform(QStringLiteral("日期：") + date + QStringLiteral("已設定假日為") + fa->TextMatrix(r, 1), QStringLiteral("假日重複"));
      return;
    }
  }
  const QString name = Combo1->currentText();
  if (name.isEmpty()) {
    platform::inform(QStringLiteral("假日名稱未輸入！"), QStringLiteral("名稱未輸入"));
    return;
  }
  // The tab separates the two columns. The row goes to the end of the grid and reaches the table
  // with the next save; sorted by date it appears after the next load.
  fa->AddItem(date + u'\t' + name);
}

void frmAttHDaySet::removeHoliday() {
  const int row = fa->Row();
  // Row 0 is the heading and must stay; a grid without holidays also ends here.
  if (row < 1 || row >= fa->Rows()) return;
  if (platform::prompter().message(QStringLiteral("確定移除") + fa->TextMatrix(row, 0) + QStringLiteral("的假日？"), QStringLiteral("移除"),
                                   platform::Icon::Information, platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  fa->RemoveItem(row);
  // Moves to the row above the removed one: after removing row 3, row 2 is current. After removing
  // row 1 the step is skipped, as it would land on the heading.
  if (row - 1 >= 1) fa->setRow(row - 1);
}

void frmAttHDaySet::setEditable(bool editable) {
  editable_ = editable;
  // Disabling a frame disables everything inside it. Command5 and Cmd_Ok stand outside the frames,
  // so they need their own calls; Cancel stays usable in the read-only view.
  for (QGroupBox* frame : SSTab1->findChildren<QGroupBox*>()) frame->setEnabled(editable);
  Command5->setEnabled(editable && isWindowRegistered(QStringLiteral("frmSalaryHset")));
  Command1->setEnabled(editable);
  Command2->setEnabled(editable);
  Cmd_Ok->setEnabled(editable);
}

bool frmAttHDaySet::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Null for Combo1, which is watched as well, so the number check below does not touch the
    // holiday name. Keys without printable text, such as Backspace or the paste shortcut, pass
    // that check; pasted text is put into number form by settingsShown().
    auto* box = qobject_cast<QLineEdit*>(watched);
    // The number boxes take digits and one decimal point.
    if (box && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        KeyDecimalOnly(key->text().at(0).unicode(), box->text()) == 0)
      return true;
    // Enter in the holiday name adds the holiday.
    if (watched == Combo1 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      if (editable_) addHoliday();
      // Enter is swallowed even in the read-only view, so it does not travel on to the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// A failed check is shown and counts as no right, so the window then opens read-only.
bool mayEditWorkParameters() {
  Session& s = session();
  try {
    return CheckFunctionRight(0, s.gUserId, s.gUserPwdHash, 108, QStringLiteral("薪資參數設定"));
  } catch (const std::exception& e) {
    platform::showError(e);
    return false;
  }
}

void openWorkParameters(QWidget* parent) {
  frmAttHDaySet dialog(parent);
  // Has to come before exec(), which blocks until the window closes. Without the right the
  // settings can still be viewed.
  dialog.setEditable(mayEditWorkParameters());
  dialog.exec();
}

}  // namespace ganu::attendance
