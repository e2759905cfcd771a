/*
 * Shows completed quantities by month or by day in a grid and hands that grid to the print. The
 * constructor builds the controls and sets the criteria to the current month, but reads no
 * figures; that waits for Cmd_RestView. Either display resets the grid, appends a row whenever the
 * reading function calls back, and closes with a total row once the read has run through. The two
 * radio buttons decide which criteria are visible, which display runs and which period text is
 * printed.
 */
#include "ganu/production/schedule/frmDEwkAm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Dates.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/production/schedule/CompletionStats.h"
#include "ganu/production/schedule/SchedulePrints.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/text/RocDates.h"

namespace ganu::production::schedule {

namespace {

const QColor kStatsTotalColour(255, 70, 163);

// Quantities are shown whole and amounts with two decimals: 12345 becomes 12,345 and 2.5 becomes
// 2.50.
QString quantityText(double v) { return grid::formatNumber(v, QStringLiteral("#,##0")); }
QString amountText(double v) { return grid::formatNumber(v, QStringLiteral("0.00")); }

}  // namespace

frmDEwkAm::frmDEwkAm(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("frmDEwkAm"));
  setWindowTitle(QStringLiteral("託工已交(回報)量統計"));
  resize(platform::twipsToPx(this, 8400), platform::twipsToPx(this, 7365));
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 0, 2775, 735));
  Opt[0] = placeChild<QRadioButton>(Frame1, QStringLiteral("Opt0"), at(240, 270, 1215, 300), QStringLiteral("按月份"));
  Opt[1] = placeChild<QRadioButton>(Frame1, QStringLiteral("Opt1"), at(1440, 270, 1215, 300), QStringLiteral("按期間"));
  // Both criteria frames lie on each other; the mode shows one.
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), at(3000, 0, 5295, 735));
  placeChild<QLabel>(Frame3, QStringLiteral("LabPRT1"), at(60, 270, 720, 300), QStringLiteral("期間："));
  // Serves the month boxes as well as the year boxes. They are editable, so a year outside the
  // offered list can be typed.
  const auto yearBox = [&](const char* name, int left, int width) {
    auto* c = placeChild<QComboBox>(Frame3, QString::fromUtf8(name), at(left, 240, width, 330));
    c->setEditable(true);
    return c;
  };
  Combo1 = yearBox("Combo1", 780, 840);
  placeChild<QLabel>(Frame3, QStringLiteral("Label3"), at(1635, 270, 255, 300), QStringLiteral("年"));
  Combo2 = yearBox("Combo2", 1900, 720);
  placeChild<QLabel>(Frame3, QStringLiteral("Label4"), at(2635, 270, 255, 300), QStringLiteral("月"));
  placeChild<QLabel>(Frame3, QStringLiteral("Label5"), at(2900, 270, 200, 300), QStringLiteral("~"));
  Combo3 = yearBox("Combo3", 3110, 840);
  placeChild<QLabel>(Frame3, QStringLiteral("Label6"), at(3965, 270, 255, 300), QStringLiteral("年"));
  Combo4 = yearBox("Combo4", 4230, 720);
  placeChild<QLabel>(Frame3, QStringLiteral("Label7"), at(4965, 270, 255, 300), QStringLiteral("月"));
  Frame2 = placeChild<QGroupBox>(this, QStringLiteral("Frame2"), at(3000, 0, 5295, 735));
  placeChild<QLabel>(Frame2, QStringLiteral("LabPRT0"), at(90, 270, 1185, 300), QStringLiteral("日期區間："));
  const QString mask = DateInputMask(session().gDateMask);
  for (int i = 0; i < 2; ++i) {
    // The picker button sits 1590 twips right of its box's left edge: at 2850 for the first box
    // and at 4920 for the second.
    const int left = i == 0 ? 1260 : 3330;
    MBox_Imp[size_t(i)] = placeChild<QLineEdit>(Frame2, QStringLiteral("MBox_Imp%1").arg(i), at(left, 240, 1575, 315));
    MBox_Imp[size_t(i)]->setInputMask(mask);
    Cmd_Date[size_t(i)] = placeChild<QPushButton>(Frame2, QStringLiteral("Cmd_Date%1").arg(i), at(left + 1590, 270, 315, 255),
                                                  QStringLiteral("..."));
    // Without a focus policy the button is skipped by Tab, and a click leaves the focus where it
    // was.
    Cmd_Date[size_t(i)]->setFocusPolicy(Qt::NoFocus);
    connect(Cmd_Date[size_t(i)], &QPushButton::clicked, this, [this, i] { pickDate(i); });
  }
  placeChild<QLabel>(Frame2, QStringLiteral("Label8"), at(3170, 270, 160, 300), QStringLiteral("~"));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), at(120, 840, 6480, 6420));
  Cmd_RestView = placeChild<QPushButton>(this, QStringLiteral("Cmd_RestView"), at(6720, 840, 1575, 405), QStringLiteral("重新顯示"));
  Cmd_Print = placeChild<QPushButton>(this, QStringLiteral("Cmd_Print"), at(6720, 1320, 1575, 400), QStringLiteral("列印"));
  Cmd_Quit = placeChild<QPushButton>(this, QStringLiteral("Cmd_Quit"), at(6720, 1800, 1575, 400), QStringLiteral("結束"));
  setTabOrder(Opt[0], Opt[1]);
  // A change of mode fires toggled on both buttons. switchMode derives everything from the present
  // state, so running twice gives the same result.
  for (QRadioButton* o : Opt) connect(o, &QRadioButton::toggled, this, [this] { switchMode(); });
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] {
    if (Opt[0]->isChecked())
      ShowMonthTotals();
    else
      ShowPeriodList();
  });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { print(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, &QWidget::close);
  closeOnEscape(this);

  // The clock is read once, so the dates, the years and the months all start from the same day. On
  // 15 March 2024 the date boxes get 1 March and the end of March.
  const QDate today = platform::clock().today();
  const QDate first(today.year(), today.month(), 1);
  MBox_Imp[0]->setText(FormatDispDate(first));
  MBox_Imp[1]->setText(FormatDispDate(MonthEnd(first)));
  const int roc = text::rocYear(today);
  // The list reaches ten years to either side of the current Republic-of-China year: for 2024,
  // year 113, it runs from 103 to 123.
  for (QComboBox* years : {Combo1, Combo3}) {
    for (int y = roc - 10; y <= roc + 10; ++y) years->addItem(QString::number(y));
    years->setCurrentText(QString::number(roc));
  }
  // Months are padded to two digits, so March is offered and preset as 03.
  for (QComboBox* months : {Combo2, Combo4}) {
    for (int m = 1; m <= 12; ++m) months->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    months->setCurrentText(QStringLiteral("%1").arg(today.month(), 2, 10, QLatin1Char('0')));
  }
  SetupStatsGrid();
  // The window opens in month mode, with Opt(0) first in the tab order.
  Opt[0]->setChecked(true);
  switchMode();
  Opt[0]->setFocus();
}

// Both frames follow Opt[0] alone, so exactly one of them is set visible, even while neither
// button is checked yet.
void frmDEwkAm::switchMode() {
  Frame3->setVisible(Opt[0]->isChecked());
  Frame2->setVisible(!Opt[0]->isChecked());
}

// Leaves the header and one blank row, which the displays cut off with setRows(1) before they
// append. The order of the headers must agree with the statscol constants, because the rows are
// filled through those.
void frmDEwkAm::SetupStatsGrid() {
  grid::FlexGrid* g = fa;
  g->Clear();
  g->setFixedRows(1);
  g->setFixedCols(1);
  g->setCols(4);
  g->setRows(2);
  g->setDefaultRowHeight(330);
  g->setFontSize(12);
  const char* const headers[4] = {"", "日期", "已交(完工)量", "單位(桶)"};
  const int widths[4] = {220, 1400, 2500, 1700};
  const grid::Align aligns[4] = {grid::Align::Center, grid::Align::Left, grid::Align::Right, grid::Align::Right};
  for (int c = 0; c < 4; ++c) {
    g->setTextMatrix(0, c, QString::fromUtf8(headers[c]));
    g->setColWidth(c, widths[c]);
    g->setColAlignment(c, aligns[c]);
  }
  g->setEditable(grid::EditMode::KeyboardMouse);
}

// Adds two rows, a blank one as a gap and the total below it. With a header and three data rows
// the count goes from 4 to 6, the gap is row 4 and the total row 5. A range without data still
// gets a total of 0.
void frmDEwkAm::addTotalRow(double quantity, double amount) {
  grid::FlexGrid* g = fa;
  g->setRows(g->Rows() + 2);
  const int total = g->Rows() - 1;
  g->setTextMatrix(total, statscol::kPeriod, QStringLiteral("//總計//"));
  g->setTextMatrix(total, statscol::kQuantity, quantityText(quantity));
  g->setTextMatrix(total, statscol::kAmount, amountText(amount));
  for (int c = statscol::kPeriod; c <= statscol::kAmount; ++c) g->setCellBackColor(total, c, kStatsTotalColour);
}

// The criteria are turned into dates inside the guarded run, so an error raised there is shown
// like a failed read. The end value is the start of the last month, not its last day.
void frmDEwkAm::ShowMonthTotals() {
  SetupStatsGrid();
  fa->setRows(1);
  StatsTotals totals;
  // A failure keeps the rows filled so far, without a total row.
  const bool done = runShowingErrors([&] {
    const QDate start = monthStart(Combo1->currentText(), Combo2->currentText());
    const QDate end = monthStart(Combo3->currentText(), Combo4->currentText());
    // Rows appear in the grid while the read is under way, but totals is assigned only when
    // sumMonths returns.
    totals = sumMonths(start, end, [this](const StatsRow& r) {
      fa->setRows(fa->Rows() + 1);
      const int row = fa->Rows() - 1;
      fa->setTextMatrix(row, statscol::kPeriod, r.period);
      fa->setTextMatrix(row, statscol::kQuantity, quantityText(r.quantity));
      fa->setTextMatrix(row, statscol::kAmount, amountText(r.amount));
    });
  });
  if (done) addTotalRow(totals.quantity, totals.amount);
}

// Works like ShowMonthTotals with one row per StatsRow of listDays. A Null amount is left as an
// empty cell here, which keeps it apart from a stored 0 shown as 0.00.
void frmDEwkAm::ShowPeriodList() {
  SetupStatsGrid();
  fa->setRows(1);
  StatsTotals totals;
  const qint32 from = DateStrToLong(MBox_Imp[0]->text()), to = DateStrToLong(MBox_Imp[1]->text());
  const bool done = runShowingErrors([&] {
    totals = listDays(from, to, [this](const StatsRow& r) {
      fa->setRows(fa->Rows() + 1);
      const int row = fa->Rows() - 1;
      fa->setTextMatrix(row, statscol::kPeriod, r.period);
      fa->setTextMatrix(row, statscol::kQuantity, quantityText(r.quantity));
      fa->setTextMatrix(row, statscol::kAmount, r.amountNull ? QString() : amountText(r.amount));
    });
  });
  if (done) addTotalRow(totals.quantity, totals.amount);
}

// Does nothing when no date picker is installed. A picker closed without a choice returns no
// value, and the box keeps its text.
void frmDEwkAm::pickDate(int box) {
  if (!documents::documentDialogs().pickDate) return;
  QLineEdit* dateBox = MBox_Imp[size_t(box)];
  const std::optional<qint32> picked = documents::documentDialogs().pickDate(this, DateStrToLong(dateBox->text()));
  if (picked) dateBox->setText(LongToDateStr(*picked));
}

// Month mode gives a text such as 113/01 ~ 113/03; date mode joins the two boxes as they are
// displayed.
QString frmDEwkAm::periodText() const {
  if (Opt[1]->isChecked()) return MBox_Imp[0]->text() + QStringLiteral(" ~ ") + MBox_Imp[1]->text();
  return Combo1->currentText() + QLatin1Char('/') + Combo2->currentText() + QStringLiteral(" ~ ") +
         Combo3->currentText() + QLatin1Char('/') + Combo4->currentText();
}

void frmDEwkAm::print() { printStats(*fa, periodText(), this); }

}  // namespace ganu::production::schedule
