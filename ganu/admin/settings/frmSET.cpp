/*
 * Edits the program's options on seven tabs and stores them in one go. The constructor runs the
 * build methods, which create and wire the widgets, then load, which fills them from the settings,
 * the schedule database and the payroll parameters. save checks the two picture suffixes, collects
 * the values through payrollRows and settingsToStore, and hands both lists to one write.
 * eventFilter screens the keys typed into the number boxes that install it. load and
 * settingsToStore pair each key with its widget, so an option added to one needs its line in the
 * other.
 */
#include "ganu/admin/settings/frmSET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "ganu/admin/settings/SchemaUpgrades.h"
#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Pictures.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/WorkParameterSave.h"
#include "ganu/core/WorkParameters.h"
#include "platform/report/Printers.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/Literal.h"
#include "platform/widgets/ShownValue.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::admin::settings {

namespace {

using text::u;

QString stored(const char* section, const char* key) { return readSetting(u(section), u(key)); }
// Only appends to the list; nothing reaches the settings until save passes the whole list on.
void store(std::vector<SettingChange>& out, const char* section, const char* key, const QString& value) {
  out.push_back({u(section), u(key), value});
}
double storedNumber(const char* section, const char* key) { return text::readNumber(stored(section, key)); }
QString flagOf(const QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
QString plain(double value) { return text::numberText(value); }
double numberIn(const QLineEdit* box) { return text::readNumber(box->text()); }

// A number box written as its plain number, held within the key's range in the catalogue, so that every value
// the window stores is one the catalogue (and so the settings import) accepts.
void storeNumber(std::vector<SettingChange>& out, const char* section, const char* key, QLineEdit* box) {
  // With a range of 2 to 14, a typed 20 is stored as 14 and a typed 1 as 2. A key whose high is
  // not above its low has no upper limit, and a key the catalogue does not know is stored as
  // typed. The box is rewritten first, so the user sees the value that is stored.
  double value = numberIn(box);
  const SettingKey* e = findSetting(u(section), u(key));
  if (e && value < e->low) value = e->low;
  if (e && e->high > e->low && value > e->high) value = e->high;
  box->setText(plain(value));
  store(out, section, key, box->text());
}

// Gives the index of the checked button, which is the number stored for the option. Slots without
// a button are passed over, and 0 comes back when nothing is checked.
template <size_t N>
int chosen(const std::array<QRadioButton*, N>& group) {
  for (size_t i = 0; i < N; ++i)
    if (group[i] && group[i]->isChecked()) return int(i);
  return 0;
}

// Selects the option of a stored index; an index that names no option selects the catalogue's default.
template <size_t N>
void choose(std::array<QRadioButton*, N>& group, const char* section, const char* key, size_t first = 0) {
  // The stored number is cut to a whole one and must fall on an existing button from first
  // upwards. The default that replaces it is not tested again, so the catalogue's default for such
  // a key has to name a button of the group.
  int index = int(storedNumber(section, key));
  if (index < int(first) || index >= int(N) || !group[size_t(index)])
    index = int(text::readNumber(settingDefault(u(section), u(key))));
  group[size_t(index)]->setChecked(true);
}

// The payroll parameters of the page, in the page's order: the rows of Reg they edit.
const char* const kRateRows[] = {"勞保費率", "健保費率", "勞保員工負擔比率", "健保員工負擔比率", "勞保最高", "全勤獎金"};
// These rows hold the index of the choice in the combo box, 0 to 3, so the order of the items in
// buildPayroll is part of the stored data.
const char* const kBonusRows[] = {"獎金按月", "獎金按季"};
// Position i belongs to box Txt_Sa2[i]: two day counts, then minutes and times for late arrival
// (2, 3) and for early leaving (4, 5). LoadSaSet, payrollRows and buildPayroll rely on this order.
const char* const kLeaveRows[] = {"事假天數", "病假天數", "遲到分鐘", "遲到次數", "早退分鐘", "早退次數"};

struct Page {
  QWidget* widget;
  QHBoxLayout* columns;
  std::vector<QVBoxLayout*> column;
};

// Builds one tab with the given number of side-by-side columns. The tab widget takes over the
// page, and the returned struct just points into it while a build method adds its frames.
Page page(QTabWidget* tabs, const QString& caption, int columns) {
  Page p{new QWidget, nullptr, {}};
  p.columns = new QHBoxLayout(p.widget);
  for (int i = 0; i < columns; ++i) {
    p.column.push_back(new QVBoxLayout);
    p.columns->addLayout(p.column.back());
  }
  tabs->addTab(p.widget, caption);
  return p;
}

// Setting the layout makes the group box the parent of the widgets inside. Qt keeps radio buttons
// exclusive among those with the same parent, so each set of options needs a frame of its own; two
// sets in one frame would switch each other off.
QGroupBox* frame(QVBoxLayout* column, const QString& caption, QLayout* inside) {
  auto* box = new QGroupBox(caption);
  box->setLayout(inside);
  column->addWidget(box);
  return box;
}

// The widget starts without a parent and gets one when it is added to a layout that belongs to a
// widget; one that is never added would not be deleted with the window.
template <class W, class... Args>
W* named(const QString& name, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)...);
  w->setObjectName(name);
  return w;
}

// A maxLength of 0 leaves the typing unlimited; the width is in pixels.
QLineEdit* box(const QString& name, int maxLength = 0, int width = 60) {
  auto* b = named<QLineEdit>(name);
  if (maxLength > 0) platform::limitTyping(b, maxLength);
  b->setFixedWidth(width);
  return b;
}

// A box with its up-down buttons in one row.
QHBoxLayout* withSpin(QWidget* parent, QLineEdit* b, std::array<QToolButton*, 2>& spin, double low, double high) {
  // The row holds the box at position 0, the up button at 1 and the down button at 2. Callers
  // count on this when they insert a caption at 0 or a percent sign at 1, and they add the unit
  // behind the buttons.
  spin = placeUpDown(parent, b, low, high);
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addWidget(b);
  row->addWidget(spin[0]);
  row->addWidget(spin[1]);
  return row;
}

// Up and down buttons that step from a value rather than towards a limit: up while the value is at most `upTo`,
// down while it is at least `downFrom`, so a box holding a fraction below `downFrom` does not step below zero.
void stepFrom(std::array<QToolButton*, 2>& spin, QLineEdit* box, double upTo, double downFrom) {
  // The step made by placeUpDown is disconnected first; otherwise one click would step twice. With
  // upTo 4 and downFrom 1 a 4 goes up to 5 and stays there, a 1 goes down to 0, and 0.5 does not
  // go down.
  for (int s = 0; s < 2; ++s) {
    spin[size_t(s)]->disconnect();
    QObject::connect(spin[size_t(s)], &QToolButton::clicked, box, [box, s, upTo, downFrom] {
      const double value = text::readNumber(box->text());
      if (s == 0 && value <= upTo) box->setText(text::numberText(value + 1));
      if (s == 1 && value >= downFrom) box->setText(text::numberText(value - 1));
    });
  }
}

// The stretch at the end keeps the widgets together on the left when the frame is wider than they
// are.
QHBoxLayout* row(std::initializer_list<QWidget*> widgets) {
  auto* r = new QHBoxLayout;
  for (QWidget* w : widgets) r->addWidget(w);
  r->addStretch();
  return r;
}

// The button handlers capture e by reference, so the ListEditor must live as long as its widgets
// and must not be moved; a temporary one would leave them pointing at nothing. The list widget is
// the context of the connections, so they end with it.
void makeListEditor(ListEditor& e, QVBoxLayout* column, const QString& caption, const char* list, const char* entry,
                    const char* add, const char* remove, int maxLength) {
  auto* grid = new QGridLayout;
  e.list = named<QListWidget>(u(list));
  e.list->setFixedHeight(76);
  e.entry = box(u(entry), maxLength, 110);
  e.add = named<QPushButton>(u(add), QStringLiteral("+"));
  e.remove = named<QPushButton>(u(remove), QStringLiteral("-"));
  e.add->setFixedWidth(28);
  e.remove->setFixedWidth(28);
  grid->addWidget(e.list, 0, 0, 1, 3);
  grid->addWidget(e.entry, 1, 0);
  grid->addWidget(e.add, 1, 1);
  grid->addWidget(e.remove, 1, 2);
  frame(column, caption, grid);
  QObject::connect(e.add, &QPushButton::clicked, e.list, [&e] { e.addEntry(); });
  QObject::connect(e.remove, &QPushButton::clicked, e.list, [&e] { e.removeEntry(); });
  // Enter in the entry box adds the entry, so a list is kept with the keyboard alone.
  QObject::connect(e.entry, &QLineEdit::returnPressed, e.list, [&e] { e.addEntry(); });
}

}  // namespace

// An empty box adds nothing. An entry already in the list is added again, as there is no check for
// duplicates.
void ListEditor::addEntry() {
  if (entry->text().isEmpty()) return;
  list->addItem(entry->text());
  entry->clear();
}

// The last entry cannot be removed, so a list that has entries does not become empty here.
void ListEditor::removeEntry() {
  if (list->count() <= 1) return;
  const int row = list->currentRow();
  // The row is tested first because currentItem is null when there is no current row. A current
  // row that is not highlighted does not count as chosen either.
  if (row < 0 || !list->currentItem()->isSelected()) {
    platform::inform(QStringLiteral("請先選擇要移除的項目!"), QStringLiteral("選擇項目錯誤"));
    return;
  }
  // takeItem hands the item over to the caller, so it has to be deleted here. The selection then
  // moves up one: after removing row 2, row 1 is current; after removing row 0, the new row 0.
  delete list->takeItem(row);
  list->setCurrentRow(row > 0 ? row - 1 : 0);
}

// The stored form is one text with commas between the entries, in list order: three entries A, B
// and C give "A,B,C". fill splits it the same way.
QString ListEditor::joined() const {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries.join(QLatin1Char(','));
}

void ListEditor::fill(const QString& value) {
  list->clear();
  // Splitting an empty text would give one empty entry, so an empty value has to leave the list
  // empty instead.
  if (!value.isEmpty()) list->addItems(value.split(QLatin1Char(',')));
}

frmSET::frmSET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSET"));
  setWindowTitle(QStringLiteral("系統資料設定 [") + session().gUserName + QLatin1Char(']'));
  auto* outer = new QVBoxLayout(this);
  SSTab1 = named<QTabWidget>(QStringLiteral("SSTab1"));
  outer->addWidget(SSTab1);
  // The build order matters: buildOperation installs the key filter on all of Txt5, whose first
  // two boxes are created by buildBasic2. load comes last because it writes to the widgets of
  // every page.
  buildBasic1();
  buildBasic2();
  buildOperation();
  buildDocuments();
  buildAccounting();
  buildPayroll();
  buildUpgrades();
  CmdOK = named<QPushButton>(QStringLiteral("CmdOK"), style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("確定 (&O)"));
  CmdCan = named<QPushButton>(QStringLiteral("CmdCan"), style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("取消"));
  CmdKs = named<QPushButton>(QStringLiteral("CmdKs"), style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("套用 (&A)"));
  // Without this the dialog could make one of the three its default button, and Enter in an entry
  // box would press it besides adding the entry.
  for (QPushButton* b : {CmdOK, CmdCan, CmdKs}) b->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(CmdOK);
  buttons->addWidget(CmdCan);
  buttons->addWidget(CmdKs);
  outer->addLayout(buttons);
  connect(CmdKs, &QPushButton::clicked, this, [this] { save(); });
  // The window closes only when the save succeeded; after a refusal or a failed write it stays
  // open with the typed values. The apply button saves the same way without closing.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (save()) accept();
  });
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  load();
}

void frmSET::buildBasic1() {
  Page p = page(SSTab1, QStringLiteral("基本設定1"), 3);
  Check10 = named<QCheckBox>(QStringLiteral("Check10"), QStringLiteral("進入系統時自動切換成 800 X 600 畫面"));
  frame(p.column[0], QStringLiteral("螢幕解析度"), row({Check10}));
  const char* taxes[] = {"免稅", "內含", "外加"};
  auto* taxRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) taxRow->addWidget(Op7[size_t(i)] = named<QRadioButton>(QStringLiteral("Op7_%1").arg(i), u(taxes[i])));
  frame(p.column[0], QStringLiteral("稅金預設"), taxRow);
  auto* calendar = new QVBoxLayout;
  calendar->addWidget(Option1[0] = named<QRadioButton>(QStringLiteral("Option1_0"), QStringLiteral("西元年 (2003/11/12)")));
  calendar->addWidget(Option1[1] = named<QRadioButton>(QStringLiteral("Option1_1"), QStringLiteral("民國年 (92/11/12)")));
  calendar->addWidget(Check13 = named<QCheckBox>(QStringLiteral("Check13"), QStringLiteral("民國年份使用3位數")));
  frame(p.column[0], QStringLiteral("曆別"), calendar);
  auto* decimals = new QGridLayout;
  QGroupBox* decimalFrame = frame(p.column[0], QStringLiteral("小數點設定"), decimals);
  const char* decimalCaptions[] = {"數量小數點", "價格小數點", "合計小數點", "會計小數點"};
  for (int i = 0; i < 4; ++i) {
    DouTxt[size_t(i)] = box(QStringLiteral("DouTxt_%1").arg(i), 0, 40);
    decimals->addWidget(new QLabel(u(decimalCaptions[i])), i, 0);
    decimals->addLayout(withSpin(decimalFrame, DouTxt[size_t(i)], UpDown1[size_t(i)], 0, 5), i, 1);
    // Sends the keys typed here through eventFilter, which lets digits pass and refuses other
    // printable characters.
    DouTxt[size_t(i)]->installEventFilter(this);
  }
  p.column[0]->addStretch();

  auto* names = new QGridLayout;
  names->addWidget(new QLabel(QStringLiteral("品號代稱：")), 0, 0);
  names->addWidget(Text5 = box(QStringLiteral("Text5"), 4, 80), 0, 1);
  names->addWidget(new QLabel(QStringLiteral("品名代稱：")), 1, 0);
  names->addWidget(Text2 = box(QStringLiteral("Text2"), 4, 80), 1, 1);
  frame(p.column[1], QStringLiteral("品名設定"), names);
  makeListEditor(currencies, p.column[1], QStringLiteral("幣別"), "List3", "Text4", "Command6", "Command5", 4);
  makeListEditor(payments, p.column[1], QStringLiteral("付款方式"), "List1", "Text3", "Command2", "Command1", 10);
  p.column[1]->addStretch();

  auto* rates = new QGridLayout;
  QGroupBox* rateFrame = frame(p.column[2], QStringLiteral("稅率設定"), rates);
  // The number is the index in DouTxt2: 3 is the purchase rate (Itax) and 2 the sales rate (Dtax),
  // in load and settingsToStore as well. The slots below 2 get no box, so a loop over the whole
  // array would meet null pointers.
  const std::pair<int, const char*> rateBoxes[] = {{3, "進項稅率："}, {2, "銷項稅率："}};
  int line = 0;
  for (const auto& [i, caption] : rateBoxes) {
    DouTxt2[size_t(i)] = box(QStringLiteral("DouTxt2_%1").arg(i), 0, 60);
    DouTxt2[size_t(i)]->installEventFilter(this);
    rates->addWidget(new QLabel(u(caption)), line, 0);
    // The limits 0 and 0 have no effect, because the buttons' own steps are disconnected below and
    // replaced.
    auto* r = withSpin(rateFrame, DouTxt2[size_t(i)], UpDown2[size_t(i)], 0, 0);
    r->insertWidget(1, new QLabel(QStringLiteral("%")));
    rates->addLayout(r, line++, 1);
    QLineEdit* b = DouTxt2[size_t(i)];
    // The rate buttons keep two decimals; down stops at 0 and below.
    for (int s = 0; s < 2; ++s) {
      QToolButton* spin = UpDown2[size_t(i)][size_t(s)];
      spin->disconnect();
      connect(spin, &QToolButton::clicked, this, [b, s] {
        const double value = text::readNumber(b->text());
        if (s == 0) b->setText(QString::number(value + 1, 'f', 2));
        if (s == 1 && value > 0) b->setText(QString::number(value - 1, 'f', 2));
      });
    }
  }
  Check9 = named<QCheckBox>(QStringLiteral("Check9"), QStringLiteral("使用基本資料共用模式"));
  frame(p.column[2], QStringLiteral("多公司設定"), row({Check9}));
  auto* other = new QVBoxLayout;
  QGroupBox* otherFrame = frame(p.column[2], QStringLiteral("其他設定"), other);
  other->addWidget(Check6 = named<QCheckBox>(QStringLiteral("Check6"), QStringLiteral("顯示公佈留言板")));
  Text6 = box(QStringLiteral("Text6"), 0, 50);
  Text6->installEventFilter(this);
  // A local array is enough: the buttons belong to the frame through its layout, and no other
  // method needs to reach them. UpDown4, by contrast, is a member because its buttons are switched
  // on and off later.
  std::array<QToolButton*, 2> spin6{};
  auto* r6 = withSpin(otherFrame, Text6, spin6, 1, 1e9);
  r6->insertWidget(0, new QLabel(QStringLiteral("公佈欄留言則數：")));
  r6->addStretch();
  other->addLayout(r6);
  p.column[2]->addStretch();
}

void frmSET::buildBasic2() {
  Page p = page(SSTab1, QStringLiteral("基本設定2"), 2);
  auto* logo = new QGridLayout;
  logo->addWidget(TxtLogo = box(QStringLiteral("TxtLogo"), 0, 260), 0, 0);
  logo->addWidget(CmdLogo = named<QPushButton>(QStringLiteral("CmdLogo"), QStringLiteral("  …")), 0, 1);
  logo->addWidget(new QLabel(QStringLiteral("( 建議使用35*35像素之圖形檔 )")), 1, 0, 1, 2);
  frame(p.column[0], QStringLiteral("公司Logo圖位置"), logo);
  connect(CmdLogo, &QPushButton::clicked, this, &frmSET::chooseLogo);
  auto* compact = new QGridLayout;
  QGroupBox* compactFrame = frame(p.column[0], QStringLiteral("資料庫維護"), compact);
  const char* compactTails[] = {"日整理維護資料庫", "次使用整理維護資料庫"};
  // Creates Txt5[0] and Txt5[1]; the other two boxes of the array stand on the operation page.
  // Both radio buttons share one frame, so choosing days switches off the choice of uses.
  for (int i = 0; i < 2; ++i) {
    Op6[size_t(i)] = named<QRadioButton>(QStringLiteral("Op6_%1").arg(i), QStringLiteral("每隔"));
    Txt5[size_t(i)] = box(QStringLiteral("Txt5_%1").arg(i), 2, 36);
    std::array<QToolButton*, 2> spin{};
    auto* r = withSpin(compactFrame, Txt5[size_t(i)], spin, 1, 99);
    r->insertWidget(0, Op6[size_t(i)]);
    r->addWidget(new QLabel(u(compactTails[i])));
    r->addStretch();
    compact->addLayout(r, i, 0);
  }
  compact->addWidget(Label19_2 = named<QLabel>(QStringLiteral("Label19_2"), QStringLiteral("最近一次整理維護資料庫：")), 2, 0);
  auto* edits = new QVBoxLayout;
  const char* editCaptions[] = {"修改客戶名稱時，詢問是否同時修改交易單據", "修改廠商名稱時，詢問是否同時修改交易單據",
                                "修改品名時，詢問是否同時修改交易單據", "修改品名時，詢問是否同時修改組成件名稱",
                                "修改銀行名稱時，詢問是否同時修改銀行收支、票據"};
  // Index 0 carries the object name Chk1 and index 4 the name Chk5.
  for (int i = 0; i < 5; ++i) edits->addWidget(Chk[size_t(i)] = named<QCheckBox>(QStringLiteral("Chk%1").arg(i + 1), u(editCaptions[i])));
  frame(p.column[0], QStringLiteral("基本資料修改選項"), edits);
  p.column[0]->addStretch();

  Text9 = box(QStringLiteral("Text9"), 0, 50);
  Text9->installEventFilter(this);
  std::array<QToolButton*, 2> spin9{};
  auto* usage = new QVBoxLayout;
  QGroupBox* usageFrame = frame(p.column[1], QStringLiteral("使用紀錄追蹤"), usage);
  auto* r9 = withSpin(usageFrame, Text9, spin9, 0, 1e9);
  // Goes down from 1 to 0 but leaves a fraction such as 0.5 alone, since eventFilter lets a
  // decimal point into this box.
  stepFrom(spin9, Text9, 1e9, 1);
  r9->insertWidget(0, new QLabel(QStringLiteral("保留紀錄月數：")));
  r9->addWidget(new QLabel(QStringLiteral("個月")));
  r9->addStretch();
  usage->addLayout(r9);
  auto* diary = new QHBoxLayout;
  diary->addWidget(Op8[0] = named<QRadioButton>(QStringLiteral("Op8_0"), QStringLiteral("一般格式")));
  diary->addWidget(Op8[1] = named<QRadioButton>(QStringLiteral("Op8_1"), QStringLiteral("有時間設定格式")));
  frame(p.column[1], QStringLiteral("行事曆格式"), diary);
  auto* db = new QHBoxLayout;
  db->addWidget(new QLabel(QStringLiteral("檔案位置：")));
  db->addWidget(Txt_DB1 = box(QStringLiteral("Txt_DB1"), 0, 240));
  // For display only: load fills it and settingsToStore does not read it.
  Txt_DB1->setReadOnly(true);
  Txt_DB1->setEnabled(false);
  frame(p.column[1], QStringLiteral("資料庫設定"), db);
  Check14 = named<QCheckBox>(QStringLiteral("Check14"), QStringLiteral("交易單據庫存使用規格品增減功能"));
  frame(p.column[1], QStringLiteral("其他"), row({Check14}));
  p.column[1]->addStretch();
}

void frmSET::buildOperation() {
  Page p = page(SSTab1, QStringLiteral("操作設定"), 2);
  auto* printer = new QVBoxLayout;
  printer->addWidget(Check12 = named<QCheckBox>(QStringLiteral("Check12"), QStringLiteral("系統結束時，自動還原預設印表機")));
  printer->addWidget(Combo1 = named<QComboBox>(QStringLiteral("Combo1")));
  frame(p.column[0], QStringLiteral("其他"), printer);
  // toggled is emitted on a change alone, so load sets the combo box's state once more for the
  // case where the tick stays as it was.
  connect(Check12, &QCheckBox::toggled, Combo1, &QWidget::setEnabled);
  const char* itemNames[] = {"品號 + 品名", "品號", "品名"};
  auto* query = new QHBoxLayout;
  auto* statement = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    query->addWidget(Op92[size_t(i)] = named<QRadioButton>(QStringLiteral("Op92_%1").arg(i), u(itemNames[i])));
    statement->addWidget(Op91[size_t(i)] = named<QRadioButton>(QStringLiteral("Op91_%1").arg(i), u(itemNames[i])));
  }
  frame(p.column[0], QStringLiteral("進銷貨明細查詢品項"), query);
  frame(p.column[0], QStringLiteral("對帳品項"), statement);
  auto* invoices = new QGridLayout;
  QGroupBox* invoiceFrame = frame(p.column[0], QStringLiteral("發票列印品項數"), invoices);
  const char* invoiceCaptions[] = {"收銀機發票列印品項數：", "電子計算機發票列印品項數："};
  // Txt5[2] and Txt5[3] are the two invoice line counts; i - 2 turns the index into the caption
  // and the grid row.
  for (int i = 2; i < 4; ++i) {
    Txt5[size_t(i)] = box(QStringLiteral("Txt5_%1").arg(i), 2, 36);
    std::array<QToolButton*, 2> spin{};
    invoices->addWidget(new QLabel(u(invoiceCaptions[i - 2])), i - 2, 0);
    invoices->addLayout(withSpin(invoiceFrame, Txt5[size_t(i)], spin, 1, 99), i - 2, 1);
  }
  // Covers the two boxes of the second page as well, so this has to run after buildBasic2; before
  // it they would be null.
  for (QLineEdit* b : Txt5) b->installEventFilter(this);
  Command4 = named<QPushButton>(QStringLiteral("Command4"), QStringLiteral("清空資料"));
  // The dialog is found by name, so the button is dead when no such window is registered.
  Command4->setEnabled(isWindowRegistered(QStringLiteral("frmSET_DelMdb")));
  connect(Command4, &QPushButton::clicked, this, [] { runDialogByName(QStringLiteral("frmSET_DelMdb")); });
  p.column[0]->addLayout(row({Command4}));
  p.column[0]->addStretch();

  Check1 = named<QCheckBox>(QStringLiteral("Check1"),
                            QStringLiteral("資料輸入時，按滑鼠左鍵兩下 ( 或 F3 鍵 )自動啟用輔助輸入功能。"));
  p.column[1]->addWidget(Check1);
  auto* folder = new QHBoxLayout;
  folder->addWidget(Txt_PicNa = box(QStringLiteral("Txt_PicNa"), 0, 240));
  folder->addWidget(Command3 = named<QPushButton>(QStringLiteral("Command3"), QStringLiteral("...")));
  frame(p.column[1], QStringLiteral("預設圖檔路徑"), folder);
  connect(Command3, &QPushButton::clicked, this, &frmSET::choosePictureFolder);
  auto* suffixes = new QGridLayout;
  suffixes->addWidget(new QLabel(QStringLiteral("縮圖附加字元：")), 0, 0);
  suffixes->addWidget(Txt_Pic1 = box(QStringLiteral("Txt_Pic1"), 2, 40), 0, 1);
  suffixes->addWidget(new QLabel(QStringLiteral("簡圖附加字元：")), 1, 0);
  suffixes->addWidget(Txt_Pic2 = box(QStringLiteral("Txt_Pic2"), 2, 40), 1, 1);
  frame(p.column[1], QStringLiteral("縮簡圖檔名設定"), suffixes);
  auto* numbering = new QVBoxLayout;
  QGroupBox* numberFrame = frame(p.column[1], QStringLiteral("系統自動設定單號"), numbering);
  Cmb_Num = named<QComboBox>(QStringLiteral("Cmb_Num"));
  // The index is what is stored: 0 for the Republic of China year, 1 for the Western year.
  // numberExample reads it the same way.
  Cmb_Num->addItems({QStringLiteral("民國年"), QStringLiteral("西元年")});
  Chk_Num[1] = named<QCheckBox>(QStringLiteral("Chk_Num_1"), QStringLiteral("月"));
  Chk_Num[2] = named<QCheckBox>(QStringLiteral("Chk_Num_2"), QStringLiteral("日"));
  auto* parts = new QHBoxLayout;
  parts->addWidget(Cmb_Num);
  parts->addWidget(new QLabel(QStringLiteral("+")));
  parts->addWidget(Chk_Num[1]);
  parts->addWidget(new QLabel(QStringLiteral("+")));
  parts->addWidget(Chk_Num[2]);
  parts->addWidget(new QLabel(QStringLiteral("+")));
  parts->addStretch();
  numbering->addLayout(parts);
  Text1_0 = box(QStringLiteral("Text1_0"), 2, 36);
  Text1_0->installEventFilter(this);
  // The limits given here are unused. The widest serial depends on the date parts chosen, so the
  // buttons are rewired to stepSerial, which compares with maxSerial_ at the moment of the click.
  auto* serial = withSpin(numberFrame, Text1_0, UpDown3, 0, 0);
  for (int s = 0; s < 2; ++s) {
    UpDown3[size_t(s)]->disconnect();
    connect(UpDown3[size_t(s)], &QToolButton::clicked, this, [this, s] { stepSerial(s == 0 ? 1 : -1); });
  }
  serial->insertWidget(0, new QLabel(QStringLiteral("流水號位數")));
  serial->addStretch();
  numbering->addLayout(serial);
  numbering->addWidget(Label9_1 = named<QLabel>(QStringLiteral("Label9_1"), QStringLiteral("例如：")));
  // A change of the date parts alters both the example and the room left for the serial, which
  // numberExample works out together. Signals that arrive while load is filling the boxes are
  // ignored there.
  connect(Cmb_Num, &QComboBox::currentIndexChanged, this, [this] { numberExample(); });
  for (int i = 1; i < 3; ++i) connect(Chk_Num[size_t(i)], &QCheckBox::toggled, this, [this] { numberExample(); });
  p.column[1]->addStretch();
}

void frmSET::buildDocuments() {
  Page p = page(SSTab1, QStringLiteral("交易單據"), 3);
  Check4 = named<QCheckBox>(QStringLiteral("Check4"), QStringLiteral("啟用多單位功能"));
  frame(p.column[0], QStringLiteral("單位功能選項"), row({Check4}));
  auto* defaults = new QVBoxLayout;
  defaults->addWidget(Check2 = named<QCheckBox>(QStringLiteral("Check2"), QStringLiteral("交易單據與庫存關連預設值")));
  const char* links[] = {"出貨單與庫存關連預設值", "銷退單與庫存關連預設值", "進貨單與庫存關連預設值",
                         "進退單與庫存關連預設值", "領料單與庫存關連預設值", "入庫單與庫存關連預設值"};
  // The index ties each caption to its key in the links arrays of load and settingsToStore, so the
  // three lists must keep the same order.
  for (int i = 0; i < 6; ++i) defaults->addWidget(Check5[size_t(i)] = named<QCheckBox>(QStringLiteral("Check5_%1").arg(i), u(links[i])));
  defaults->addWidget(Check3 = named<QCheckBox>(QStringLiteral("Check3"), QStringLiteral("交易單據自動拋轉傳票預設值")));
  frame(p.column[0], QStringLiteral("交易單據預設值"), defaults);
  Check7 = named<QCheckBox>(QStringLiteral("Check7"), QStringLiteral("啟用委外加工製程庫存管制功能"));
  frame(p.column[0], QStringLiteral("委外加工"), row({Check7}));
  auto* daily = new QVBoxLayout;
  QGroupBox* dailyFrame = frame(p.column[0], QStringLiteral("庫存日報表設定"), daily);
  daily->addWidget(Check8 = named<QCheckBox>(QStringLiteral("Check8"), QStringLiteral("紀錄每日期初庫存")));
  Txt4 = box(QStringLiteral("Txt4"), 2, 36);
  Txt4->installEventFilter(this);
  // The box holds two digits: its up button stops at 99 rather than turn 100 into "10".
  auto* r4 = withSpin(dailyFrame, Txt4, UpDown4, 0, 99);
  r4->insertWidget(0, new QLabel(QStringLiteral("紀錄保留天數")));
  r4->addStretch();
  daily->addLayout(r4);
  // The day count has a meaning only while the daily stock is recorded, so the box and its buttons
  // follow the tick.
  connect(Check8, &QCheckBox::toggled, this, [this](bool on) {
    Txt4->setEnabled(on);
    for (QToolButton* b : UpDown4) b->setEnabled(on);
  });
  p.column[0]->addStretch();

  makeListEditor(printHeadings, p.column[1], QStringLiteral("交易單據列印標頭"), "List2", "Text7", "Command8", "Command7", 10);
  makeListEditor(notePhrases, p.column[1], QStringLiteral("交易單據備註專用片語"), "List4", "Text10", "Command14", "Command15", 10);
  makeListEditor(otherPhrases, p.column[1], QStringLiteral("交易單據其他專用片語"), "List5", "Text11", "Command17", "Command16", 10);
  p.column[1]->addStretch();

  auto* lines = new QVBoxLayout;
  QGroupBox* linesFrame = frame(p.column[2], QStringLiteral("交易單據明細"), lines);
  lines->addWidget(Check11 = named<QCheckBox>(QStringLiteral("Check11"), QStringLiteral("不顯示(計算)明細庫存")));
  TxtUp1 = box(QStringLiteral("TxtUp1"), 0, 36);
  std::array<QToolButton*, 2> spinT1{};
  auto* r1 = withSpin(linesFrame, TxtUp1, spinT1, 0, 5);
  // Allows 0 to 5: the last step up starts at 4 and the last step down at 1.
  stepFrom(spinT1, TxtUp1, 4, 1);
  r1->insertWidget(0, new QLabel(QStringLiteral("欄位鎖定在第")));
  r1->addWidget(new QLabel(QStringLiteral("欄")));
  r1->addStretch();
  lines->addLayout(r1);
  auto* half = new QVBoxLayout;
  QGroupBox* halfFrame = frame(p.column[2], QStringLiteral("交易單據明細列印"), half);
  TxtUp2 = box(QStringLiteral("TxtUp2"), 0, 36);
  std::array<QToolButton*, 2> spinT2{};
  auto* r2 = withSpin(halfFrame, TxtUp2, spinT2, 2, 14);
  r2->insertWidget(0, new QLabel(QStringLiteral("中一刀印列數")));
  r2->addWidget(new QLabel(QStringLiteral("列")));
  r2->addStretch();
  half->addLayout(r2);
  p.column[2]->addStretch();
}

void frmSET::buildAccounting() {
  Page p = page(SSTab1, QStringLiteral("會計設定"), 1);
  auto* posting = new QHBoxLayout;
  const char* modes[] = {"自動拋轉", "詢問式拋轉", "不拋轉"};
  // The position is the stored value, 0 automatic, 1 ask and 2 none, so the captions cannot be
  // reordered without changing what saved settings mean.
  for (int i = 0; i < 3; ++i) posting->addWidget(Op5[size_t(i)] = named<QRadioButton>(QStringLiteral("Op5_%1").arg(i), u(modes[i])));
  posting->addStretch();
  frame(p.column[0], QStringLiteral("傳票拋轉設定"), posting);
  Text8 = box(QStringLiteral("Text8"), 12, 120);
  p.column[0]->addLayout(row({new QLabel(QStringLiteral("現金科目代號：")), Text8}));
  p.column[0]->addStretch();
}

void frmSET::buildPayroll() {
  Page p = page(SSTab1, QStringLiteral("薪資考核"), 2);
  auto* insurance = new QGridLayout;
  const char* rateCaptions[] = {"勞保費率：", "健保費率：", "勞保費員工負擔比率：", "健保費員工負擔比率：", "勞保投保最高額："};
  // Six boxes are made together because they are read and saved as one array, but they go to two
  // frames: 0 to 4 to the insurance frame and 5, the attendance bonus, to the bonus frame.
  for (int i = 0; i < 6; ++i) {
    Txt_Sa[size_t(i)] = box(QStringLiteral("Txt_Sa_%1").arg(i), 12, 80);
    Txt_Sa[size_t(i)]->installEventFilter(this);
  }
  for (int i = 0; i < 5; ++i) {
    insurance->addWidget(new QLabel(u(rateCaptions[i])), i, 0);
    insurance->addWidget(Txt_Sa[size_t(i)], i, 1);
    // Table Reg keeps the rates and shares in percent, as the attendance settings show them.
    if (i < 4) insurance->addWidget(new QLabel(QStringLiteral("%")), i, 2);
  }
  frame(p.column[0], QStringLiteral("勞健保"), insurance);
  auto* bonus = new QGridLayout;
  // The order of these items and of the quarterly ones is stored as an index from 0 to 3, so a new
  // item belongs at the end, and LoadSaSet's limit of 4 has to grow with it.
  const QStringList monthly = {QStringLiteral("不發放"), QStringLiteral("每月發放"), QStringLiteral("雙數月發放"), QStringLiteral("單數月發放")};
  const QStringList quarterly = {QStringLiteral("不發放"), QStringLiteral("3,6,9,12月發放"), QStringLiteral("2,5,8,11月發放"),
                                 QStringLiteral("1,4,7,10月發放")};
  Cmb_Sa[0] = named<QComboBox>(QStringLiteral("Cmb_Sa_0"));
  Cmb_Sa[0]->addItems(monthly);
  Cmb_Sa[1] = named<QComboBox>(QStringLiteral("Cmb_Sa_1"));
  Cmb_Sa[1]->addItems(quarterly);
  bonus->addWidget(new QLabel(QStringLiteral("獎金按月發放：")), 0, 0);
  bonus->addWidget(Cmb_Sa[0], 0, 1, 1, 2);
  bonus->addWidget(new QLabel(QStringLiteral("獎金按季發放：")), 1, 0);
  bonus->addWidget(Cmb_Sa[1], 1, 1, 1, 2);
  bonus->addWidget(new QLabel(QStringLiteral("全勤獎金金額：")), 2, 0);
  bonus->addWidget(Txt_Sa[5], 2, 1);
  bonus->addWidget(new QLabel(QStringLiteral("元")), 2, 2);
  frame(p.column[0], QStringLiteral("獎金/考核制度"), bonus);
  p.column[0]->addStretch();

  auto* leave = new QGridLayout;
  QGroupBox* leaveFrame = frame(p.column[1], QStringLiteral("請假與遲到早退"), leave);
  for (int i = 0; i < 6; ++i) Txt_Sa2[size_t(i)] = box(QStringLiteral("Txt_Sa2_%1").arg(i), 0, 40);
  const auto spinRow = [&](int i) { return withSpin(leaveFrame, Txt_Sa2[size_t(i)], UpDown_Sa2[size_t(i)], -1, 1e12); };
  leave->addWidget(new QLabel(QStringLiteral("年度可請事假天數：")), 0, 0);
  leave->addLayout(spinRow(0), 0, 1);
  leave->addWidget(new QLabel(QStringLiteral("年度可請病假天數：")), 1, 0);
  leave->addLayout(spinRow(1), 1, 1);
  const char* tolerance[] = {"每月遲到彈性：", "每月早退彈性："};
  // t = 0 puts boxes 2 and 3 on the line for late arrival, t = 1 puts boxes 4 and 5 on the line
  // for early leaving: minutes first, then the number of times.
  for (int t = 0; t < 2; ++t) {
    auto* r = spinRow(2 + 2 * t);
    r->addWidget(new QLabel(QStringLiteral("分鐘，")));
    r->addLayout(spinRow(3 + 2 * t));
    r->addWidget(new QLabel(QStringLiteral("次")));
    leave->addWidget(new QLabel(u(tolerance[t])), 2 + t, 0);
    leave->addLayout(r, 2 + t, 1);
  }
  auto* deduction = new QVBoxLayout;
  deduction->addWidget(Op3[0] = named<QRadioButton>(QStringLiteral("Op3_0"), QStringLiteral("月薪除以當月日曆天數")));
  deduction->addWidget(Op3[1] = named<QRadioButton>(QStringLiteral("Op3_1"), QStringLiteral("月薪除以當月上班天數")));
  frame(p.column[1], QStringLiteral("扣薪標準"), deduction);
  p.column[1]->addStretch();
}

void frmSET::buildUpgrades() {
  Page p = page(SSTab1, QStringLiteral("預設"), 2);
  // The list comes from the upgrade code, so a new upgrade gets its button without a change here.
  // The first seven go to the left column and the rest to the right.
  const auto& buttons = settings::upgradeButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* b = named<QPushButton>(buttons[i].name, buttons[i].caption);
    upgradeButtons.push_back(b);
    p.column[i < 7 ? 0 : 1]->addWidget(b);
    // Copied into the handler, which runs long after this loop has ended; runUpgrade finds the
    // upgrade by this name.
    const QString name = buttons[i].name;
    connect(b, &QPushButton::clicked, this, [this, name] { runUpgrade(name); });
  }
  p.column[0]->addStretch();
  p.column[1]->insertStretch(0);
}

void frmSET::load() {
  // Holds numberExample back while the boxes are being filled; each change of the number parts
  // would otherwise work with a half-loaded page.
  loaded_ = false;
  // A stored 1 counts as on; any other number leaves the box without a tick.
  const auto flag = [](QCheckBox* b, const char* section, const char* key) { b->setChecked(storedNumber(section, key) == 1); };
  choose(Option1, "Settings", "gYMDate");
  flag(Check13, "Sys", "gYMDateCts");
  const char* decimals[] = {"QuDou", "PrDou", "AmDou", "AcDou"};
  for (int i = 0; i < 4; ++i) platform::showValue(DouTxt[size_t(i)], stored("Settings", decimals[i]));
  // Shown with two decimals, the form that the rate buttons write as well: a stored 5 appears as
  // 5.00.
  platform::showValue(DouTxt2[2], QString::number(storedNumber("Settings", "Dtax"), 'f', 2));
  platform::showValue(DouTxt2[3], QString::number(storedNumber("Settings", "Itax"), 'f', 2));
  platform::showValue(Text5, stored("Settings", "PRTNo2"));
  platform::showValue(Text2, stored("Settings", "PRTNa2"));
  platform::showValue(TxtLogo, stored("Settings", "CmpLogo"));
  currencies.fill(stored("Settings", "ComSet1"));
  payments.fill(stored("Settings", "PayKn"));
  printHeadings.fill(stored("Settings", "TradPrHand"));
  notePhrases.fill(stored("Settings", "TradSmNote"));
  otherPhrases.fill(stored("Settings", "TradSmNote2"));
  flag(Check1, "Sys", "AutoKeyF3");
  flag(Check2, "Sys", "ADStock");
  const char* links[] = {"ADStkDvr", "ADStkDRn", "ADStkImp", "ADStkIRn", "ADStkDGPrt", "ADStkInStk"};
  for (int i = 0; i < 6; ++i) flag(Check5[size_t(i)], "Sys", links[i]);
  flag(Check3, "Sys", "CTmA");
  flag(Check4, "Sys", "CUnit");
  flag(Chk_Num[1], "Sys", "AutoNumSet1");
  flag(Chk_Num[2], "Sys", "AutoNumSet2");
  // Anything but 1 falls back to the first item, the Republic of China year.
  Cmb_Num->setCurrentIndex(storedNumber("Sys", "AutoNumSet3") == 1 ? 1 : 0);
  platform::showValue(Text1_0, stored("Sys", "AutoNumSet4"));
  platform::showValue(Txt_Pic1, stored("Sys", "Pic_A"));
  platform::showValue(Txt_Pic2, stored("Sys", "Pic_B"));
  platform::showValue(Txt_PicNa, stored("Sys", "PicDir"));
  flag(Check12, "Sys", "AutoRsPrMc");
  Combo1->clear();
  Combo1->addItems(report::printerChoices());
  const QString printer = stored("Sys", "AutoRsPrMcNa");
  // With no printer name stored, the program's current printer is offered.
  Combo1->setCurrentText(printer.isEmpty() ? report::programPrinter() : printer);
  Combo1->setEnabled(Check12->isChecked());
  flag(Check6, "Sys", "vPromulgate");
  platform::showValue(Text6, stored("Sys", "Promulgate"));
  flag(Check7, "Sys", "Wks");
  flag(Check8, "Sys", "DStock");
  platform::showValue(Txt4, plain(storedNumber("Sys", "DStock2")));
  // The toggled handler does not run when the tick stays unchanged, so the state is set here as
  // well.
  Txt4->setEnabled(Check8->isChecked());
  for (QToolButton* b : UpDown4) b->setEnabled(Check8->isChecked());
  platform::showValue(TxtUp1, plain(storedNumber("Sys", "TLockCol")));
  flag(Check11, "Sys", "TNewStock");
  // A stored value outside 2 to 14 is shown at the nearer limit, 20 as 14 and 0 as 2, and a later
  // save stores what is shown.
  platform::showValue(TxtUp2, plain(std::clamp(storedNumber("Sys", "P2mSCnt"), 2.0, 14.0)));
  flag(Check9, "Sys", "MdbMode");
  flag(Check10, "Sys", "AutoScreen");
  choose(Op7, "Sys", "DefTax");
  choose(Op8, "Sys", "DateNoteType");
  platform::showValue(Text8, plain(storedNumber("ACC", "CashNum")));
  choose(Op5, "ACC", "AutoCm");
  choose(Op6, "Sys", "SetCmMdb1");
  platform::showValue(Txt5[0], plain(storedNumber("Sys", "SetCmMdb2")));
  platform::showValue(Txt5[1], plain(storedNumber("Sys", "SetCmMdb3")));
  platform::showValue(Txt5[2], plain(storedNumber("PrintSet", "Prt881")));
  platform::showValue(Txt5[3], plain(storedNumber("PrintSet", "Prt882")));
  const char* edits[] = {"CusAEdit", "FacAEdit", "PrtAEdit", "NspAEdit", "BkAEdit"};
  for (int i = 0; i < 5; ++i) flag(Chk[size_t(i)], "Sys", edits[i]);
  flag(Check14, "Sys", "TradStSpe");
  platform::showValue(Text9, plain(storedNumber("Sys", "UserRecSET1")));
  choose(Op91, "Sys", "FCkNew");
  choose(Op92, "Sys", "TradDIPrt");
  QString folder = stored("Settings", "PoltMDB");
  // The path is shown as a folder, with one slash at its end whether or not the stored value has
  // one.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  platform::showValue(Txt_DB1, folder);
  // The last compaction, from the schedule database, and the payroll parameters are the window's opening read:
  // unread, it does not open, since its save writes the parameters it shows.
  platform::openingRead(*this, [&] {
    const db::Recordset r = openConnection(&Session::gConnSys).query(QStringLiteral("SELECT RgDate, RgCnt FROM Rgm LIMIT 1"));
    // Before the first compaction there may be no row or no date; the label then keeps the caption
    // it was built with.
    if (r.rowCount() == 0 || r.value(0, 0).isNull()) return;
    const QDateTime when = QDateTime::fromString(NzStr(r.value(0, 0)), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString at = FormatDispDateB(when.date()) + QLatin1Char(' ') + when.time().toString(QStringLiteral("HH:mm:ss"));
    // Depends on the choose call for Op6 above: counting by uses shows the use count with the date
    // in brackets, counting by days shows the date alone.
    if (Op6[1]->isChecked())
      Label19_2->setText(QStringLiteral("系統已使用次數：") + NzStr(r.value(0, 1)) + QStringLiteral("  (前次整理日：") + at +
                         QLatin1Char(')'));
    else
      Label19_2->setText(QStringLiteral("最近一次整理維護資料庫：") + at);
  });
  LoadSaSet();
  // Must be set before the call below, which returns at once while it is false and would leave the
  // example and maxSerial_ without a value for the loaded settings.
  loaded_ = true;
  numberExample();
}

// Builds a sample number and works out how wide the serial may be, taking a document number as 12
// characters. Republic of China year 114 with month and day uses 3 + 2 + 2 = 7, which leaves 5 for
// the serial; a Western year alone uses 4 and leaves 8. The month 12 and the day 22 are fixed
// samples, while the year is the current one.
void frmSET::numberExample() {
  if (!loaded_) return;
  const QDate today = platform::clock().today();
  const bool roc = Cmb_Num->currentIndex() == 0;
  int widths = roc ? 3 : 4;
  // Padded to three digits, so that 2005 gives 094 and the width stays 3 for each year.
  QString example = roc ? QStringLiteral("%1").arg(today.year() - 1911, 3, 10, QLatin1Char('0')) : today.toString(QStringLiteral("yyyy"));
  if (Chk_Num[1]->isChecked()) {
    widths += 2;
    example += QStringLiteral("12");
  }
  if (Chk_Num[2]->isChecked()) {
    widths += 2;
    example += QStringLiteral("22");
  }
  const int serial = int(numberIn(Text1_0));
  const QString zeros = ZeroFormat(serial);
  // The last zero is replaced by a 9, so the zeros "000" give the serial 009.
  example += zeros.isEmpty() ? QStringLiteral("9") : QString(zeros.left(zeros.size() - 1) + QLatin1Char('9'));
  Label9_1->setText(QStringLiteral("例如：") + example);
  maxSerial_ = 12 - widths;
}

// Keeps the width between 3 and maxSerial_: with a maximum of 5, a 4 goes up to 5 and stops, and a
// 3 does not go down. The example is rebuilt by hand because no signal of the box is connected to
// it.
void frmSET::stepSerial(int step) {
  const double value = numberIn(Text1_0);
  if (step > 0 && value < maxSerial_) Text1_0->setText(plain(value + 1));
  if (step < 0 && value > 3) Text1_0->setText(plain(value - 1));
  numberExample();
}

void frmSET::LoadSaSet() {
  platform::openingRead(*this, [&] {
    db::Connection& other = openConnection(&Session::gConnOther);
    for (int i = 0; i < 6; ++i) Txt_Sa[size_t(i)]->setText(readWorkParameter(other, u(kRateRows[i])));
    for (int i = 0; i < 2; ++i) {
      // A stored index outside 0 to 3 selects the first item, no payment, instead of leaving the
      // combo box without a choice.
      const int index = int(text::readNumber(readWorkParameter(other, u(kBonusRows[i]))));
      Cmb_Sa[size_t(i)]->setCurrentIndex(index >= 0 && index < 4 ? index : 0);
    }
    for (int i = 0; i < 6; ++i) Txt_Sa2[size_t(i)]->setText(readWorkParameter(other, u(kLeaveRows[i])));
  });
}

// Gives the fourteen rows under the names that LoadSaSet reads. The rates go out as typed, the
// bonus choices as their index, and the leave figures as plain numbers, so text around a number is
// not stored there.
std::vector<WorkParameterChange> frmSET::payrollRows() const {
  std::vector<WorkParameterChange> rows;
  for (int i = 0; i < 6; ++i) rows.push_back({u(kRateRows[i]), Txt_Sa[size_t(i)]->text()});
  for (int i = 0; i < 2; ++i) rows.push_back({u(kBonusRows[i]), QString::number(Cmb_Sa[size_t(i)]->currentIndex())});
  for (int i = 0; i < 6; ++i) rows.push_back({u(kLeaveRows[i]), plain(numberIn(Txt_Sa2[size_t(i)]))});
  return rows;
}

bool frmSET::save() {
  // The thumbnail and the small picture differ in name by these suffixes alone, so equal ones are
  // refused, two empty ones included. Nothing has been collected or written at this point.
  if (Txt_Pic1->text() == Txt_Pic2->text()) {
    platform::inform(QStringLiteral("縮簡圖檔名設定不允許相同，請重新輸入!"), QStringLiteral("設定錯誤"));
    // The field may stand on a page that is not in front, where the focus would not be seen, so
    // the tab that contains it is brought forward first.
    for (int tab = 0; tab < SSTab1->count(); ++tab)
      if (SSTab1->widget(tab)->isAncestorOf(Txt_Pic2)) SSTab1->setCurrentIndex(tab);
    Txt_Pic2->setFocus();
    return false;
  }
  // The payroll parameters of table Reg and the settings file are stored together or not at all, also across a
  // kill (the save's journal, settled at the next start).
  const std::vector<WorkParameterChange> rows = payrollRows();
  // Collected before the write begins. It can also correct boxes on the screen, so the page shows
  // the corrected values even when the write then fails.
  const std::vector<SettingChange> settings = settingsToStore();
  if (!runShowingErrors([&] { saveWorkParametersWithSettings(rows, settings); })) return false;
  // Puts the new values to use in the running program. By now they are stored, so a failure here
  // is shown but does not turn the save into a failed one.
  runShowingErrors([] { LoadSystemParameters(); });
  return true;
}

// Mirrors load key by key and returns the changes without writing them. It is not free of side
// effects: values out of range and an empty serial width are corrected in their boxes on the way.
std::vector<SettingChange> frmSET::settingsToStore() {
  std::vector<SettingChange> out;
  store(out, "Settings", "gYMDate", Option1[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  store(out, "Sys", "gYMDateCts", flagOf(Check13));
  const char* decimals[] = {"QuDou", "PrDou", "AmDou", "AcDou"};
  for (int i = 0; i < 4; ++i) {
    // The number formats exist for 0 to 5 decimals: a typed value above 5 is held at 5.
    if (numberIn(DouTxt[size_t(i)]) > 5) DouTxt[size_t(i)]->setText(QStringLiteral("5"));
    store(out, "Settings", decimals[i], DouTxt[size_t(i)]->text());
  }
  store(out, "Settings", "Dtax", DouTxt2[2]->text());
  store(out, "Settings", "Itax", DouTxt2[3]->text());
  store(out, "Settings", "PRTNo2", Text5->text());
  store(out, "Settings", "PRTNa2", Text2->text());
  store(out, "Settings", "CmpLogo", TxtLogo->text());
  // The five lists are stored as one comma-separated text each, as joined builds it.
  store(out, "Settings", "ComSet1", currencies.joined());
  store(out, "Settings", "PayKn", payments.joined());
  store(out, "Settings", "TradPrHand", printHeadings.joined());
  store(out, "Settings", "TradSmNote", notePhrases.joined());
  store(out, "Settings", "TradSmNote2", otherPhrases.joined());
  store(out, "Sys", "AutoKeyF3", flagOf(Check1));
  store(out, "Sys", "ADStock", flagOf(Check2));
  const char* links[] = {"ADStkDvr", "ADStkDRn", "ADStkImp", "ADStkIRn", "ADStkDGPrt", "ADStkInStk"};
  for (int i = 0; i < 6; ++i) store(out, "Sys", links[i], flagOf(Check5[size_t(i)]));
  store(out, "Sys", "CTmA", flagOf(Check3));
  store(out, "Sys", "CUnit", flagOf(Check4));
  store(out, "Sys", "AutoNumSet1", flagOf(Chk_Num[1]));
  store(out, "Sys", "AutoNumSet2", flagOf(Chk_Num[2]));
  store(out, "Sys", "AutoNumSet3", QString::number(Cmb_Num->currentIndex()));
  // An emptied box falls back to 3, the least width that stepSerial and eventFilter allow.
  if (Text1_0->text().isEmpty()) Text1_0->setText(QStringLiteral("3"));
  store(out, "Sys", "AutoNumSet4", Text1_0->text());
  store(out, "Sys", "Pic_A", Txt_Pic1->text());
  store(out, "Sys", "Pic_B", Txt_Pic2->text());
  store(out, "Sys", "PicDir", Txt_PicNa->text());
  store(out, "Sys", "AutoRsPrMc", flagOf(Check12));
  // The name is written only while the option is on and a printer is chosen; otherwise the name
  // stored earlier stays as it is.
  if (Check12->isChecked() && !Combo1->currentText().isEmpty()) store(out, "Sys", "AutoRsPrMcNa", Combo1->currentText());
  store(out, "Sys", "vPromulgate", flagOf(Check6));
  storeNumber(out, "Sys", "Promulgate", Text6);
  store(out, "Sys", "Wks", flagOf(Check7));
  store(out, "Sys", "DStock", flagOf(Check8));
  storeNumber(out, "Sys", "DStock2", Txt4);
  // The detail grids fix at most five columns: a larger value is held at 5.
  storeNumber(out, "Sys", "TLockCol", TxtUp1);
  store(out, "Sys", "TNewStock", flagOf(Check11));
  storeNumber(out, "Sys", "P2mSCnt", TxtUp2);
  // The position in the group is the stored number, which choose turns back into a button on
  // loading.
  store(out, "Sys", "DefTax", QString::number(chosen(Op7)));
  store(out, "Sys", "DateNoteType", Op8[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  store(out, "Sys", "MdbMode", flagOf(Check9));
  store(out, "Sys", "AutoScreen", flagOf(Check10));
  store(out, "ACC", "CashNum", Text8->text());
  store(out, "ACC", "AutoCm", QString::number(chosen(Op5)));
  store(out, "Sys", "SetCmMdb1", Op6[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  storeNumber(out, "Sys", "SetCmMdb2", Txt5[0]);
  storeNumber(out, "Sys", "SetCmMdb3", Txt5[1]);
  const char* edits[] = {"CusAEdit", "FacAEdit", "PrtAEdit", "NspAEdit", "BkAEdit"};
  for (int i = 0; i < 5; ++i) store(out, "Sys", edits[i], flagOf(Chk[size_t(i)]));
  store(out, "Sys", "TradStSpe", flagOf(Check14));
  storeNumber(out, "Sys", "UserRecSET1", Text9);
  storeNumber(out, "PrintSet", "Prt881", Txt5[2]);
  storeNumber(out, "PrintSet", "Prt882", Txt5[3]);
  store(out, "Sys", "FCkNew", QString::number(chosen(Op91)));
  store(out, "Sys", "TradDIPrt", QString::number(chosen(Op92)));
  return out;
}

// Runs the upgrade that belongs to the button's name. An UpgradeError is shown and ends the
// method, so the success messages below appear only after an upgrade that ran through.
void frmSET::runUpgrade(const QString& button) {
  try {
    runSchemaUpgrade(button, platform::services().programFolder);
  } catch (const UpgradeError& e) {
    platform::inform(e.messageText(), QStringLiteral("錯誤"));
    return;
  }
  // This upgrade has its own closing message, which also asks whether the saved search keys should
  // be deleted; they go only on a yes.
  if (button == QLatin1String("Command22")) {
    if (platform::prompter().message(QStringLiteral("建立完成，請問是否刪除相關機碼？"), QStringLiteral("完成"),
                                     platform::Icon::Information, platform::Buttons::YesNo) == platform::Answer::Yes)
      deleteSavedSearchKeys();
    return;
  }
  platform::prompter().message(QStringLiteral("建立完成"), programTitle(), platform::Icon::None, platform::Buttons::Ok);
}

void frmSET::chooseLogo() {
  const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("開啟Logo圖形檔"), session().gPicDir,
                                                    QStringLiteral("圖形檔(所有檔案) (*)"));
  // Cancelling leaves the box as it was. After a choice the box changes only if keepPictureFile
  // returns a name, and the setting itself is not stored until the save.
  if (path.isEmpty()) {
    platform::inform(QStringLiteral("未選擇檔案!"), QStringLiteral("未選擇檔案"));
    return;
  }
  // The logo is kept in the picture folder that every workstation shares, by its plain name.
  if (const std::optional<QString> kept = keepPictureFile(path)) TxtLogo->setText(*kept);
}

void frmSET::choosePictureFolder() {
  QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("請選擇預設圖檔路徑的資料夾"), Txt_PicNa->text());
  // Cancelling is silent and keeps the current folder. A chosen one gets a slash at its end:
  // /data/pic becomes /data/pic/.
  if (folder.isEmpty()) return;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  Txt_PicNa->setText(folder);
}

// Sees a key before the box does: returning true swallows it, returning false lets the box handle
// it. Keys without a printable character, such as Tab and the arrows, go on untouched, apart from
// Backspace in the serial-width box.
bool frmSET::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  auto* box = qobject_cast<QLineEdit*>(watched);
  const QString typed = key->text();
  // Backspace counts in the serial-width box as a key like the digits.
  const bool backspace = box == Text1_0 && key->key() == Qt::Key_Backspace;
  if (!box || (!backspace && (typed.isEmpty() || !typed.at(0).isPrint()))) return QDialog::eventFilter(watched, event);
  if (box == Text1_0) {
    // KeyDigitsOnly answers 0 for a character it refuses, and that key is dropped before any width
    // is worked out.
    if (!backspace && KeyDigitsOnly(typed.at(0).unicode()) == 0) return true;
    // The width the box would hold with the key appended decides: 3 at least, the maximum at most.
    const double v = text::readNumber(backspace ? box->text() : box->text() + typed);
    // With a maximum of 5: a 4 typed into an empty box passes, a 2 becomes 3, and a 5 typed behind
    // a 4 reads as 45 and becomes 5. Backspace is judged by the present text, so it leaves a 3 or
    // a 5 standing but deletes a 4.
    if (v <= 3) {
      box->setText(QStringLiteral("3"));
      return true;
    }
    if (v >= maxSerial_) {
      box->setText(QString::number(maxSerial_));
      return true;
    }
    return false;
  }
  const int code = typed.at(0).unicode();
  // The tax rates, the months of usage records and the six payroll boxes accept a decimal number,
  // for which KeyDecimalOnly is also given the text already there. The other boxes that install
  // the filter take digits alone.
  const bool decimal = box == DouTxt2[2] || box == DouTxt2[3] || box == Text9 ||
                       std::find(Txt_Sa.begin(), Txt_Sa.end(), box) != Txt_Sa.end();
  if (decimal) return KeyDecimalOnly(code, box->text()) == 0;
  return KeyDigitsOnly(code) == 0;
}

}  // namespace ganu::admin::settings
