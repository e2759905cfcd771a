/*
 * Lets the user tick customers or suppliers, set a period and month, and build their statements in
 * one run. Index 0 means receivable and 1 payable for the tabs, the lists, their buttons and the
 * kind arguments. The constructor lays out the controls; the first show loads settings, default
 * period and lists. The run button checks the right, takes the run lock, asks for confirmation and
 * passes the ticked parties to RunStatements, whose callback fills in the result column. That
 * callback processes events, so running_ and stop_ govern clicks and closing meanwhile. Closing
 * stores the settings and column widths.
 */
#include "ganu/finance/statements/frmFCkNew.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTabBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Rights.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::finance::statements {

namespace {

const QString kTrade = QStringLiteral("Trade");
// Widths of the name, code, closing day and result columns, in the comma-ended form that
// saveSettings writes; the tick column has a fixed width and is not stored.
const QString kDefaultWidths = QStringLiteral("2800,1200,800,2500,");
const char* const kWidthKeys[2] = {"FCkNewLWs", "FCkNewLWs2"};
const QString kRunRight = QStringLiteral("新增對帳單作業");

// Reads a setting as a rounded whole number. The range is not checked here, so a caller that uses
// the result as an array index must clamp it.
int settingIndex(const QString& section, const char* key, const char* fallback) {
  return int(text::roundHalfAway(text::readNumber(
      platform::GetSetting(section, QString::fromUtf8(key), QString::fromUtf8(fallback)))));
}

// Scrolls the list so that `row` is its top row.
void scrollToTop(grid::FlexGrid& fa, int row) {
  fa.scrollTo(fa.model()->index(row, 0), QAbstractItemView::PositionAtTop);
}

}  // namespace

// Builds the controls without reading data; load() does that at the first show, where a failed
// read can still keep the window from opening.
frmFCkNew::frmFCkNew(QWidget* parent) : QWidget(parent), rights_(kStatementRunFunction, kRunRight) {
  setObjectName(QStringLiteral("frmFCkNew"));
  // The window deletes itself once a close is accepted, which is why closeEvent has to refuse
  // while run() is still using its members.
  setAttribute(Qt::WA_DeleteOnClose);
  buildForm();
}

// Places the controls at twips positions and connects them. The object names carry an index where
// controls come in arrays, and the two list pages are built by one loop so that they stay alike.
void frmFCkNew::buildForm() {
  resize(platform::twipsToPx(this, 11900), platform::twipsToPx(this, 7300));
  SSTab1 = placeChild<QTabWidget>(this, QStringLiteral("SSTab1"), platform::twipsRect(this, 90, 90, 11700, 6500));
  const char* listNames[2] = {"fa", "fa2"};
  const char* tabTitles[3] = {"應收對帳單", "應付對帳單", "對帳設定"};
  for (int k = 0; k < 2; ++k) {
    auto* page = new QWidget;
    SSTab1->addTab(page, QString::fromUtf8(tabTitles[k]));
    lists[size_t(k)] = placeChild<grid::FlexGrid>(page, QString::fromUtf8(listNames[k]), platform::twipsRect(page, 60, 540, 11500, 5000));
    placeChild<QLabel>(page, QStringLiteral("Label%1").arg(k), platform::twipsRect(page, 60, 120, 1000, 300), QStringLiteral("搜尋名稱："));
    Txt[size_t(k)] = placeChild<QLineEdit>(page, QStringLiteral("Txt%1").arg(k), platform::twipsRect(page, 1060, 90, 2000, 330));
    placeChild<QLabel>(page, QStringLiteral("LabelNo%1").arg(k), platform::twipsRect(page, 3200, 120, 700, 300), QStringLiteral("編號："));
    Txt2[size_t(k)] = placeChild<QLineEdit>(page, QStringLiteral("Txt2%1").arg(k), platform::twipsRect(page, 3900, 90, 1500, 330));
    Command2[size_t(k)] = placeChild<QPushButton>(page, QStringLiteral("Command2%1").arg(k), platform::twipsRect(page, 5600, 60, 1400, 400),
                                                  QStringLiteral("(&A)全  選"));
    Command3[size_t(k)] = placeChild<QPushButton>(page, QStringLiteral("Command3%1").arg(k), platform::twipsRect(page, 7100, 60, 1400, 400),
                                                  QStringLiteral("(&C)全 不 選"));
    PrBar[size_t(k)] = placeChild<QProgressBar>(page, QStringLiteral("PrBar%1").arg(k), platform::twipsRect(page, 8600, 90, 2900, 330));
    PrBar[size_t(k)]->hide();
    // Row 0 holds the headings, so ticking starts at row 1. The loop index is captured by value
    // because the lambda outlives the loop.
    connect(Command2[size_t(k)], &QPushButton::clicked, this, [this, k] {
      for (int r = 1; r < lists[size_t(k)]->Rows(); ++r) lists[size_t(k)]->setCellChecked(r, ColTick, true);
    });
    connect(Command3[size_t(k)], &QPushButton::clicked, this, [this, k] {
      for (int r = 1; r < lists[size_t(k)]->Rows(); ++r) lists[size_t(k)]->setCellChecked(r, ColTick, false);
    });
    connect(Txt[size_t(k)], &QLineEdit::textChanged, this, [this, k](const QString& t) { search(k, t, ColName); });
    connect(Txt2[size_t(k)], &QLineEdit::textChanged, this, [this, k](const QString& t) { search(k, t, ColCode); });
    // The tick and the name may be changed; the build takes the name a new statement receives from the list.
    lists[size_t(k)]->onBeforeEdit = [](int, int col) { return col == ColTick || col == ColName; };
  }
  auto* settings = new QWidget;
  SSTab1->addTab(settings, QString::fromUtf8(tabTitles[2]));
  const auto group = [&](const char* title, int left, int top, int width, int height) {
    return placeChild<QGroupBox>(settings, QString(), platform::twipsRect(settings, left, top, width, height), QString::fromUtf8(title));
  };
  // The box is the button's parent, and Qt makes radio buttons exclusive among siblings, so the
  // three groups keep separate choices. Index 2 sits at 300 + 2 * 360 = 1020 twips, still inside a
  // box 1500 high.
  const auto radio = [&](QWidget* box, const QString& name, int index, const char* caption) {
    return placeChild<QRadioButton>(box, name + QString::number(index), platform::twipsRect(box, 200, 300 + index * 360, 5000, 330),
                                    QString::fromUtf8(caption));
  };
  QGroupBox* items = group("對帳品項", 120, 120, 5500, 1500);
  const char* itemCaptions[3] = {"品號 + 品名", "品號", "品名"};
  // The position in the array is the number stored in the settings, here and for Op and Op2 below;
  // reordering the captions would change what a stored number selects.
  for (int i = 0; i < 3; ++i) Op91[size_t(i)] = radio(items, QStringLiteral("Op91"), i, itemCaptions[i]);
  QGroupBox* data = group("對帳資料", 120, 1740, 5500, 1500);
  const auto check = [&](QWidget* box, const char* name, int row, const char* caption) {
    return placeChild<QCheckBox>(box, QString::fromUtf8(name), platform::twipsRect(box, 200, 300 + row * 360, 5200, 330),
                                 QString::fromUtf8(caption));
  };
  Chk4 = check(data, "Chk4", 0, "應收帳銷退單單價為 0 時，則不入帳");
  Chk1 = check(data, "Chk1", 1, "應付帳包含請採驗單資料");
  Chk2 = check(data, "Chk2", 2, "應付帳包含委外入庫單對帳資料");
  QGroupBox* other = group("其他", 120, 3360, 5500, 1500);
  Chk5 = check(other, "Chk5", 0, "對帳明細小計欄自動取整數");
  Chk3 = check(other, "Chk3", 1, "原進銷單明細備註同時轉入對帳單");
  Chk = check(other, "Chk", 2, "結轉上期未收款");
  QGroupBox* duplicates = group("新增對帳重複", 5800, 120, 5700, 1500);
  const char* dupCaptions[3] = {"刪除原對帳單，另產生新的對帳單", "直接加入原對帳單明細", "產生遞增序號新的對帳單"};
  for (int i = 0; i < 3; ++i) Op[size_t(i)] = radio(duplicates, QStringLiteral("Op"), i, dupCaptions[i]);
  QGroupBox* sums = group("收付款及稅金加總方式", 5800, 1740, 5700, 1500);
  const char* sumCaptions[3] = {"銷(進)退貨明細加總後重新計算", "依銷(進)退貨單合計價重新計算", "依原銷(進)退貨單自訂"};
  for (int i = 0; i < 3; ++i) Op2[size_t(i)] = radio(sums, QStringLiteral("Op2"), i, sumCaptions[i]);

  const int bottom = 6700;
  Check2 = placeChild<QCheckBox>(this, QStringLiteral("Check20"), platform::twipsRect(this, 90, bottom, 1300, 330), QStringLiteral("僅列結帳日"));
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text20"), platform::twipsRect(this, 1400, bottom, 450, 330), QStringLiteral("25"));
  UpDown2 = placeChild<QSpinBox>(this, QStringLiteral("UpDown20"), platform::twipsRect(this, 1860, bottom, 260, 330));
  UpDown2->setRange(-1, 1);  // the arrows step the day in the box, as typed; the box's own value only tells which way
  UpDown2->setValue(0);
  UpDown2->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  placeChild<QLabel>(this, QStringLiteral("LabelDay"), platform::twipsRect(this, 2140, bottom + 30, 250, 300), QStringLiteral("日"));
  placeChild<QLabel>(this, QStringLiteral("LabelPeriod"), platform::twipsRect(this, 2400, bottom + 30, 990, 300), QStringLiteral("對帳期間："));
  for (int k = 0; k < 2; ++k) {
    // The date boxes start at 3400 and 5300. The first one's button ends at 3400 + 1310 + 330 =
    // 5040, which leaves room for the \"~\" label at 5080.
    const int left = 3400 + k * 1900;
    MBox_Imp[size_t(k)] = placeChild<QLineEdit>(this, QStringLiteral("MBox_Imp%1").arg(k), platform::twipsRect(this, left, bottom, 1300, 330));
    MBox_Imp[size_t(k)]->setInputMask(DateInputMask(session().gDateMask));
    Cmd_Date[size_t(k)] = placeChild<QPushButton>(this, QStringLiteral("Cmd_Date%1").arg(k), platform::twipsRect(this, left + 1310, bottom, 330, 330),
                                                  QStringLiteral("..."));
    connect(Cmd_Date[size_t(k)], &QPushButton::clicked, this, [this, k] { pickDate(k); });
  }
  placeChild<QLabel>(this, QStringLiteral("LabelTo"), platform::twipsRect(this, 5080, bottom + 30, 200, 300), QStringLiteral("~"));
  placeChild<QLabel>(this, QStringLiteral("LabelMonth"), platform::twipsRect(this, 7090, bottom + 30, 1000, 300), QStringLiteral("對帳月份："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), platform::twipsRect(this, 8100, bottom, 800, 330));
  UpDown1 = placeChild<QSpinBox>(this, QStringLiteral("UpDown1"), platform::twipsRect(this, 8910, bottom, 260, 330));
  UpDown1->setRange(-1000000, 1000000);
  // Lets in digits but sets no length; runButton checks that the month has five characters.
  for (QLineEdit* digits : {Text1, Text2}) digits->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), digits));
  Command1 = placeChild<QPushButton>(this, QStringLiteral("Command1"), platform::twipsRect(this, 9300, bottom - 60, 1900, 420),
                                     QStringLiteral("新增應收對帳單"));
  Command5 = placeChild<QPushButton>(this, QStringLiteral("Command5"), platform::twipsRect(this, 6800, 60, 1000, 330), QStringLiteral("應收表"));
  Command5->setToolTip(QStringLiteral("切換到應收對帳單管理"));
  Command6 = placeChild<QPushButton>(this, QStringLiteral("Command6"), platform::twipsRect(this, 7850, 60, 1000, 330), QStringLiteral("應付表"));
  Command6->setToolTip(QStringLiteral("切換到應付對帳單管理"));
  Command4 = placeChild<QPushButton>(this, QStringLiteral("Command4"), platform::twipsRect(this, 10500, 60, 1300, 330), QStringLiteral("離       開"));
  // The three buttons overlap the tab widget's area, so they are raised after it; otherwise it
  // would cover them and take their clicks.
  SSTab1->raise();
  Command5->raise();
  Command6->raise();
  Command4->raise();

  // The settings tab (index 2) has nothing to build, so the button is disabled there unless a run
  // needs it as its stop button.
  connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
    Command1->setText(tab == 0 ? QStringLiteral("新增應收對帳單") : QStringLiteral("新增應付對帳單"));
    Command1->setEnabled(tab != 2 || running_);
  });
  // One button both starts and stops. During a run the click arrives through processEvents in the
  // run's callback, which then returns the changed stop_ to RunStatements.
  connect(Command1, &QPushButton::clicked, this, [this] {
    if (running_) {
      stop_ = true;  // the run ends after the party it is building
      return;
    }
    runButton();
  });
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);
  // The window names here and below must match those given to registerWindow; 72 and 73 are the
  // function numbers passed along for the two registers.
  connect(Command5, &QPushButton::clicked, this,
          [this] { openRegister(72, QStringLiteral("應收對帳單"), QStringLiteral("frmFCkRac")); });
  connect(Command6, &QPushButton::clicked, this,
          [this] { openRegister(73, QStringLiteral("應付對帳單"), QStringLiteral("frmFCkPac")); });
  connect(Check2, &QCheckBox::clicked, this, [this] { loadLists(); });
  connect(UpDown2, &QSpinBox::valueChanged, this, [this](int step) {
    {
      // Back to 0 so that the next click is a change again, in either direction. Without the
      // blocker this setValue would call the handler a second time.
      const QSignalBlocker hold(UpDown2);
      UpDown2->setValue(0);
    }
    const int day = int(text::readNumber(Text2->text()));
    if (step > 0 && day < 31) Text2->setText(QString::number(day + 1));
    if (step < 0 && day > 1) Text2->setText(QString::number(day - 1));
  });
  // The arrows step the month; the box's own value only tells which way.
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int value) {
    // The box keeps counting, so the direction comes from the difference to the last value: 4 to 5
    // steps forward. A typed jump from 5 to 12 also moves a single month.
    const int step = value - monthArrow_;
    monthArrow_ = value;
    if (step != 0) stepMonth(step > 0 ? 1 : -1);
  });
}

void frmFCkNew::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The rights and the customers' lists are the window's opening read: a file held says so once, and the window
  // does not open.
  if (!loaded_) platform::openingRead(*this, [this] { load(); });
}

void frmFCkNew::load() {
  // Set before the reading starts, so a later show event does not load again and overwrite what
  // the user has entered, even if this read fails.
  loaded_ = true;
  const Session& s = session();
  setWindowTitle(QStringLiteral("新增對帳單作業  [") + s.gUserName + QLatin1Char(']'));
  platform::readSayingFailures(*this, [&] {
    rights_.open(0);  // the run's own rights, whatever function was opened last
    // A stored number outside 0 to 2 would index past the array, so 7 selects the last button and
    // -1 the first.
    Op[size_t(std::clamp(settingIndex(kTrade, "FCkNewOp", "0"), 0, 2))]->setChecked(true);
    Op2[size_t(std::clamp(settingIndex(kTrade, "FCkNewOp2", "0"), 0, 2))]->setChecked(true);
    Chk->setChecked(settingIndex(kTrade, "FCkPdNoM", "1") != 0);
    Chk1->setChecked(settingIndex(kTrade, "FCkNewCmp", "0") != 0);
    Chk2->setChecked(settingIndex(kTrade, "FCkNewEi", "0") != 0);
    Chk3->setChecked(settingIndex(kTrade, "FCkNewSmNote", "0") != 0);
    Chk4->setChecked(settingIndex(kTrade, "FCkNewSmPrZ", "0") != 0);
    Chk5->setChecked(settingIndex(kTrade, "FCkNewSmIntg", "0") != 0);
    // This setting lives in section Sys, not Trade. The member keeps the number as read, and just
    // the button index below is clamped.
    itemTextMode_ = settingIndex(QStringLiteral("Sys"), "FCkNew", "0");
    Op91[size_t(std::clamp(itemTextMode_, 0, 2))]->setChecked(true);
    // With closing day 25, 26 March 2024 gives 26 February to 25 March and month 11303; 10 March
    // gives 26 January to 25 February and month 11302.
    const StatementPeriod period = DefaultStatementPeriod(platform::clock().today(), s.gCompanyCloseDay);
    setPeriod(period.start, period.end);
    Text1->setText(period.month);
    // Remembers whether each date began as a month end, for stepMonth. It is not worked out again
    // after a step: 30 January moves to 29 February 2024 and then to 29 March, not to the 31st.
    for (int k = 0; k < 2; ++k) monthEnd_[size_t(k)] = IsMonthEnd(k == 0 ? period.start : period.end);
    noteCodeCustomers_ = platform::GetSetting(kTrade, QStringLiteral("DcEwToChCus"), QString());
    loadLists();
    SSTab1->setCurrentIndex(0);
  }, [](const std::exception& e) { platform::showError(e); });
}

void frmFCkNew::setPeriod(const QDate& start, const QDate& end) {
  MBox_Imp[0]->setText(FormatDispDateB(start));
  MBox_Imp[1]->setText(FormatDispDateB(end));
}

void frmFCkNew::loadLists() {
  // Day 0 means no filter: loadList then leaves out the WHERE clause and lists the whole table.
  const int day = Check2->isChecked() ? int(text::readNumber(Text2->text())) : 0;
  loadList(0, day);
  loadList(1, day);
}

// Rebuilds one list from the customer or supplier table. Clear drops the old rows, so ticks,
// edited names and results of an earlier run do not survive a reload.
void frmFCkNew::loadList(int kind, int closeDay) {
  grid::FlexGrid& fa = *lists[size_t(kind)];
  const QStringList widths = platform::GetSetting(kTrade, QString::fromUtf8(kWidthKeys[kind]), kDefaultWidths).split(QLatin1Char(','));
  fa.setRedraw(false);
  fa.Clear();
  fa.setCols(ColCount);
  fa.setFixedRows(1);
  fa.setFixedCols(0);
  fa.setRowHeight(0, 300);
  fa.setEditable(grid::EditMode::KeyboardMouse);
  fa.setWordWrap(false);
  fa.setTabLeavesGrid(true);  // Tab walks on to the buttons; the arrows move in the list
  fa.horizontalHeader()->setStretchLastSection(true);  // the result texts take the room the list has
  const QString captions[ColCount] = {QString(), kind == 0 ? QStringLiteral("客戶名稱") : QStringLiteral("廠商名稱"),
                                      kind == 0 ? QStringLiteral("客戶編號") : QStringLiteral("廠商編號"),
                                      QStringLiteral("結帳日"), QStringLiteral("對帳執行內容")};
  for (int col = 0; col < ColCount; ++col) {
    fa.setTextMatrix(0, col, captions[col]);
    // The stored widths begin at the name column, hence col - 1. An entry missing from the setting
    // reads as empty text and gives width 0.
    fa.setColWidth(col, col == ColTick ? 320 : widths.value(col - 1).toInt());
    fa.setColAlignment(col, col == ColTick ? grid::Align::Center : col == ColCloseDay ? grid::Align::Right : grid::Align::Left);
  }
  fa.setColDataType(ColTick, grid::ColType::Check);
  QString sql = QStringLiteral("SELECT 名稱, 編號, 結帳日 FROM %1").arg(kind == 0 ? QStringLiteral("客戶") : QStringLiteral("廠商"));
  db::Params params;
  if (closeDay != 0) {
    sql += QStringLiteral(" WHERE 結帳日 = ?");
    params.push_back(closeDay);
  }
  const db::Recordset rs = openConnection(&Session::gConnMaster).query(sql + QStringLiteral(" ORDER BY 編號"), params);
  // One row more than the records, for the headings; an empty result leaves the heading row alone.
  fa.setRows(rs.rowCount() + 1);
  const int companyDay = session().gCompanyCloseDay;
  for (int i = 0; i < rs.rowCount(); ++i) {
    const int day = int(NzNum(rs.value(i, 2)));
    fa.setTextMatrix(i + 1, ColName, NzStr(rs.value(i, 0)));
    fa.setTextMatrix(i + 1, ColCode, NzStr(rs.value(i, 1)));
    // A party with no closing day of its own (NULL or 0) is shown with the company's.
    fa.setTextMatrix(i + 1, ColCloseDay, QString::number(day == 0 ? companyDay : day));
  }
  fa.setRedraw(true);
}

// Finds the first row whose text in the given column begins with what was typed, ignoring case,
// and brings it to the top. Without a match the current row and scroll position stay.
void frmFCkNew::search(int kind, const QString& text, int col) {
  grid::FlexGrid& fa = *lists[size_t(kind)];
  for (int r = 1; r < fa.Rows(); ++r) {
    if (fa.TextMatrix(r, col).startsWith(text, Qt::CaseInsensitive)) {
      fa.setRow(r);
      scrollToTop(fa, r);
      return;
    }
  }
}

// Moves the statement month and both period dates together: 11312 with an end of 25 December 2024
// becomes 11401 and 25 January 2025. A date box that does not hold a valid date is left as typed.
void frmFCkNew::stepMonth(int months) {
  Text1->setText(StepStatementMonth(Text1->text(), months));
  for (int k = 0; k < 2; ++k) {
    const QDate d = DispStrToDate(MBox_Imp[size_t(k)]->text());
    if (d.isValid()) MBox_Imp[size_t(k)]->setText(FormatDispDateB(StepPeriodDate(d, monthEnd_[size_t(k)], months)));
  }
}

void frmFCkNew::pickDate(int box) {
  const qint32 current = DateStrToLong(MBox_Imp[size_t(box)]->text());
  // The picker is a hook that may be unset, in which case the button does nothing.
  if (!documents::documentDialogs().pickDate) return;
  const auto picked = documents::documentDialogs().pickDate(this, current);
  // No value means that nothing was picked; the box and its month-end mark stay as they were.
  if (!picked) return;
  MBox_Imp[size_t(box)]->setText(LongToDateStr(*picked));
  // The mark must follow the new date, or stepMonth would treat a picked 30 April as an ordinary
  // day and move it to 30 May instead of 31 May.
  monthEnd_[size_t(box)] = IsMonthEnd(DispStrToDate(MBox_Imp[size_t(box)]->text()));
}

// Switches to a register window. This window closes after the other has opened, so a refused
// opening leaves the user here; during a run the switch is ignored.
void frmFCkNew::openRegister(int item, const QString& name, const QString& window) {
  if (running_ || !openFunctionWindow(item, name, window)) return;
  close();
}

// Gathers the settings into a value of its own, taken once as the run starts, so edits made while
// events are processed do not reach the parties still to be built.
BuildOptions frmFCkNew::options(int kind) const {
  const Session& s = session();
  BuildOptions o;
  o.kind = kind == 0 ? StatementKind::Receivable : StatementKind::Payable;
  o.month = Text1->text();
  // Renew is the fallback when neither of the other two options is checked; the tax rule below
  // falls back to Lines in the same way.
  o.duplicate = appendOption->isChecked() ? DuplicateRule::Append : nextSerialOption->isChecked() ? DuplicateRule::NextSerial : DuplicateRule::Renew;
  o.carryForward = Chk->isChecked();
  o.taxSum = documentTotalsOption->isChecked() ? TaxSum::DocumentTotals : documentsOwnOption->isChecked() ? TaxSum::DocumentsOwn : TaxSum::Lines;
  o.itemTextMode = itemTextMode_;
  o.copyNotes = Chk3->isChecked();
  o.wholeNumbers = Chk5->isChecked();
  // The caption of this option speaks of receivables, so for payables it is off whatever the box
  // says.
  o.skipZeroPriceReturns = kind == 0 && Chk4->isChecked();
  o.requisitions = Chk1->isChecked();
  o.outsourced = Chk2->isChecked();
  o.noteCodeCustomers = noteCodeCustomers_;
  o.taxRate = s.gTaxRateOut;
  o.purchaseTaxRate = s.gTaxRateIn;
  o.specMark = s.gSpecMark;
  return o;
}

// Lists the ticked rows from top to bottom. The row number travels with the party so that the
// outcome can be written back to its own line.
std::vector<RunParty> frmFCkNew::tickedParties(int kind) const {
  const grid::FlexGrid& fa = *lists[size_t(kind)];
  std::vector<RunParty> parties;
  for (int r = 1; r < fa.Rows(); ++r) {
    if (fa.CellChecked(r, ColTick)) parties.push_back({Party{fa.TextMatrix(r, ColCode), fa.TextMatrix(r, ColName)}, r});
  }
  return parties;
}

// Takes the user from the click to the run: right, lock, checks, questions, build, unlock. The
// lock is held while the questions are open, so another computer cannot start a run in between.
void frmFCkNew::runButton() {
  const int kind = SSTab1->currentIndex();
  if (kind > 1 || running_) return;
  if (rights_.checkButton(QStringLiteral("mButton1")) == 0) return;
  // Kept in a local so that the lock is released under the month it was taken with, even if the
  // box is edited during the run.
  const QString month = Text1->text();
  // A refusal has already shown its own message, and there is no lock to give back, so returning
  // here is right.
  if (!AcquireStatementRun(month)) return;
  grid::FlexGrid& fa = *lists[size_t(kind)];
  for (int r = 1; r < fa.Rows(); ++r) fa.setTextMatrix(r, ColResult, QString());
  const auto ask = [](const QString& text, const QString& title) {
    return platform::prompter().message(text, title, platform::Icon::Information, platform::Buttons::OkCancel) ==
           platform::Answer::Ok;
  };
  const QString startText = MBox_Imp[0]->text(), endText = MBox_Imp[1]->text();
  const QDate start = DispStrToDate(startText), end = DispStrToDate(endText);
  // From here to the release the cases form one if chain without a return; an early return added
  // inside it would leave the run locked.
  if (tickedParties(kind).empty()) {
    platform::inform(kind == 0 ? QStringLiteral("請點選您要新增對帳單的客戶!") : QStringLiteral("請點選您要新增對帳單的廠商!"),
                     kind == 0 ? QStringLiteral("未選取客戶") : QStringLiteral("未選取廠商"));
  } else if (!start.isValid() || !end.isValid() || month.size() != 5) {
    // The next condition asks about a long period first, and Cancel there skips the second
    // question. 1 January to 1 February is 31 days and passes without a warning; to 2 February is
    // 32 and asks.
    platform::inform(QStringLiteral("對帳期間或對帳月份錯誤，請重新輸入！"), QStringLiteral("確定對帳"));
  } else if ((!PeriodOverAMonth(start, end) ||
              ask(QStringLiteral("帳單期間") + startText + QStringLiteral("~") + endText + QStringLiteral(" 超過一個月，\r請問確定以此日期對帳嗎？"),
                  QStringLiteral("帳單期間警告"))) &&
             ask(QStringLiteral("確定對帳期間為：") + startText + QStringLiteral(" ~ ") + endText + QStringLiteral("\r\n對帳單號為：") +
                     month + QStringLiteral(" - 客戶編號"),
                 QStringLiteral("確定對帳"))) {
    run(kind);
  }
  ReleaseStatementRun(month);
}

// Runs the build on the window's own thread and shows progress from the callback. The parties are
// copied from the list first, so ticks changed during the run have no effect on it.
void frmFCkNew::run(int kind) {
  grid::FlexGrid& fa = *lists[size_t(kind)];
  const std::vector<RunParty> parties = tickedParties(kind);
  // Set before events can be processed: from now on the run button means stop, closing is refused
  // and the register buttons do nothing.
  running_ = true;
  stop_ = false;
  Command2[size_t(kind)]->setEnabled(false);
  Command3[size_t(kind)]->setEnabled(false);
  // Changing tabs would rewrite the run button's caption, which is about to read stop, and could
  // bring up the other list.
  SSTab1->tabBar()->setEnabled(false);
  const QString runCaption = Command1->text();
  Command1->setText(QStringLiteral("停止"));
  // Progress counts list rows, not ticked parties: with ticks in rows 3 and 150 of 200 the bar
  // goes to 3 and then to 150.
  PrBar[size_t(kind)]->setMaximum(fa.Rows() - 1);
  PrBar[size_t(kind)]->setValue(0);
  PrBar[size_t(kind)]->show();
  const RunReport report = RunStatements(
      options(kind), parties, DateToLong(DispStrToDate(MBox_Imp[0]->text())), DateToLong(DispStrToDate(MBox_Imp[1]->text())),
      [&](const RunParty& p, const BuildOutcome& outcome) {
        fa.setRow(p.row);
        // Keeps fourteen rows in view above the current one: for row 20 the top row becomes 6. The
        // first fourteen rows need no scrolling.
        if (p.row > 14) scrollToTop(fa, p.row - 14);
        // The row has room for one text, so the last one wins; for a database error that is the
        // failure text, which RunStatements appends last.
        if (!outcome.texts.isEmpty()) fa.setTextMatrix(p.row, ColResult, outcome.texts.last());
        PrBar[size_t(kind)]->setValue(p.row);
        // Repaints the list and delivers a click on stop; without it stop_ could not change while
        // the run lasts. A batch is committed before its outcomes arrive here, so after a stop the
        // rest of that batch is still reported.
        QApplication::processEvents();
        return !stop_;
      });
  const QString label = kind == 0 ? QStringLiteral("應收對帳單") : QStringLiteral("應付對帳單");
  // The ticked parties a failure or a stop left unbuilt say so in their rows.
  for (const RunParty& p : report.notBuilt) fa.setTextMatrix(p.row, ColResult, QStringLiteral("對帳中止，未產生") + label);
  // Holds text when an error ended the run. A party that was merely refused leaves it empty and
  // shows its reason in its row.
  if (!report.failure.isEmpty()) {
    platform::prompter().message(report.failure, label, platform::Icon::Critical, platform::Buttons::Ok);
  } else {
    platform::inform(QStringLiteral("新增") + label + QStringLiteral("完成 (產生 ") + QString::number(report.statements) +
                         QStringLiteral(" 筆)！"),
                     label);
  }
  PrBar[size_t(kind)]->hide();
  Command1->setText(runCaption);
  SSTab1->tabBar()->setEnabled(true);
  Command2[size_t(kind)]->setEnabled(true);
  Command3[size_t(kind)]->setEnabled(true);
  // Cleared last, after the message boxes, whose event loops could otherwise let the window close
  // or a second run start before the controls are restored.
  running_ = false;
}

// Writes back what load() and loadList read, under the same sections and keys. The period, the
// month, the ticks and the closing day filter are not stored.
void frmFCkNew::saveSettings() {
  for (int k = 0; k < 2; ++k) {
    QString widths;
    // Starts at the name column and ends with a comma, the form that loadList splits again.
    for (int col = ColName; col < ColCount; ++col) widths += QString::number(lists[size_t(k)]->ColWidth(col)) + QLatin1Char(',');
    platform::RememberSetting(kTrade, QString::fromUtf8(kWidthKeys[k]), widths);
  }
  // Gives the position of the checked button, or 0 when none is checked, which is also the default
  // that load() uses.
  const auto index = [](const std::array<QRadioButton*, 3>& buttons) {
    for (int i = 0; i < 3; ++i)
      if (buttons[size_t(i)]->isChecked()) return i;
    return 0;
  };
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewOp"), QString::number(index(Op)));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewOp2"), QString::number(index(Op2)));
  const auto tick = [](QCheckBox* box) { return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
  platform::RememberSetting(kTrade, QStringLiteral("FCkPdNoM"), tick(Chk));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewCmp"), tick(Chk1));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewEi"), tick(Chk2));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewSmNote"), tick(Chk3));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewSmPrZ"), tick(Chk4));
  platform::RememberSetting(kTrade, QStringLiteral("FCkNewSmIntg"), tick(Chk5));
  platform::RememberSetting(QStringLiteral("Sys"), QStringLiteral("FCkNew"), QString::number(index(Op91)));
}

void frmFCkNew::closeEvent(QCloseEvent* event) {
  // The refused close is not repeated when the run ends; the user has to close the window again.
  if (running_) {  // a run ends at a party's end: closing waits for the stop
    stop_ = true;
    event->ignore();
    return;
  }
  if (loaded_ && !platform::openingFailed(*this)) saveSettings();  // a window that never came on screen keeps its settings
  QWidget::closeEvent(event);
}

}  // namespace ganu::finance::statements
