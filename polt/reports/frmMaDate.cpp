/*
 * Shows a month's management figures for sales, production control and purchasing. Command1_Click
 * checks the input, clears the grids, loads the month's plan, fills the three grids and then
 * derives the purchase results. The steps are chained through the widgets: the planned output is
 * read back from Text4 and the shipped amount from the second grid, so their order matters. The
 * month in Text5 and the period in the pickers move together through stepMonth, though the pickers
 * can also be set alone. Purchase dates, amounts and the ratio are restored at construction and
 * stored on closing.
 */
#include "polt/reports/frmMaDate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/Session.h"
#include "polt/reports/Performance.h"
#include "polt/reports/ShopReports.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

namespace {

// The columns of the shipment grid this window reads back.
namespace shipcol {
// Column of MSHFlexGrid2 from which Command1_Click takes the shipped amount for the purchase
// figures.
constexpr int kShippedAmount = 0;
}

QLabel* blueLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setStyleSheet(QStringLiteral("color: #0000FF"));
  return label;
}

// Empties the grid and rebuilds it with a caption row and one blank row for the figures. A width
// of 0 or less keeps the grid's own column width. Every column is right-aligned, so a different
// alignment has to be set after this call.
void gridShape(grid::FlexGrid* g, const std::vector<std::pair<const char*, int>>& columns) {
  g->Clear();
  g->setFixedCols(0);
  g->setCols(int(columns.size()));
  g->setRows(2);
  for (int c = 0; c < int(columns.size()); ++c) {
    g->setTextMatrix(0, c, QString::fromUtf8(columns[size_t(c)].first));
    if (columns[size_t(c)].second > 0) g->setColWidth(c, columns[size_t(c)].second);
    g->setColAlignment(c, grid::Align::Right);
  }
}

}  // namespace

frmMaDate::frmMaDate(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmMaDate"));
  setWindowTitle(QStringLiteral("管理項目報表"));
  // The period and the month box start from the same pair of days, so they agree when the window
  // opens.
  const auto [first, last] = previousMonth(platform::clock().today());
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), first);
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), last);
  Text5 = named(new QLineEdit(monthText(first), this), QStringLiteral("Text5"));
  // Read-only, so the month changes only through stepMonth, which moves the pickers along with it.
  Text5->setReadOnly(true);
  Command1 = named(new QPushButton(QStringLiteral("查　　詢"), this), QStringLiteral("Command1"));
  Command3 = named(new QPushButton(QStringLiteral("離　　開"), this), QStringLiteral("Command3"));
  auto box = [this](const QString& name, bool readOnly) {
    auto* b = named(new QLineEdit(this), name);
    b->setReadOnly(readOnly);
    return b;
  };
  Text1 = box(QStringLiteral("Text1"), true);
  Text2 = box(QStringLiteral("Text2"), true);
  Text3 = box(QStringLiteral("Text3"), true);
  Text4 = box(QStringLiteral("Text4"), true);
  Text6 = box(QStringLiteral("Text6"), false);
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid2 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid2"));
  MSHFlexGrid3 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid3"));
  for (grid::FlexGrid* g : {MSHFlexGrid1, MSHFlexGrid2, MSHFlexGrid3}) {
    g->setEditable(grid::EditMode::None);
    g->setMinimumHeight(60);
  }
  for (int i = 0; i < 7; ++i) {
    MBox_Imp[size_t(i)] = box(QStringLiteral("MBox_Imp%1").arg(i), false);
    // The mask takes two digits, a slash and two digits, with underscores for blanks; the default
    // "__/__" is therefore an empty date. It is set before the text so that the stored value is
    // fitted to it.
    MBox_Imp[size_t(i)]->setInputMask(QStringLiteral("99/99;_"));
    MBox_Imp[size_t(i)]->setText(platform::GetSetting(key::kSection, QStringLiteral("MaDA%1").arg(i), QStringLiteral("__/__")));
  }
  // Boxes 0 to 6 take the typed purchase amounts; 7 to 10 are read-only results: target, total,
  // actual ratio and difference.
  for (int i = 0; i < 11; ++i) txt[size_t(i)] = box(QStringLiteral("txt%1").arg(i), i >= 7);
  for (QLineEdit* b : {txt[7], txt[8], txt[9]}) b->setStyleSheet(QStringLiteral("background: #FFC0FF"));
  txt[10]->setStyleSheet(QStringLiteral("background: #C0FFC0"));

  auto* layout = new QGridLayout(this);
  auto* top = new QHBoxLayout;
  auto* periodLabel = new QLabel(QStringLiteral("查詢期間(&D)："), this);
  periodLabel->setBuddy(DTPicker1);
  top->addWidget(periodLabel);
  top->addWidget(DTPicker1);
  top->addWidget(DTPicker2);
  auto* monthLabel = new QLabel(QStringLiteral("查詢月份(&D)："), this);
  monthLabel->setBuddy(Text5);
  top->addWidget(monthLabel);
  top->addWidget(Text5);
  // The two arrow buttons come into being in this call, so their connections further down must
  // follow it.
  top->addLayout(upDown(this, UpDown1Up, UpDown1Down));
  top->addWidget(Command1);
  top->addWidget(Command3);
  layout->addLayout(top, 0, 0, 1, 8);
  const std::pair<const char*, QLineEdit*> heads[] = {
      {"當月總天數：", Text1}, {"公休天數：", Text2}, {"應出勤天數：", Text3}, {"月產值：", Text4}};
  // Each caption takes column 2i and its box 2i + 1. The fourth pair ends in column 7, which is
  // why the full-width rows span 8 columns.
  for (int i = 0; i < 4; ++i) {
    layout->addWidget(new QLabel(QString::fromUtf8(heads[i].first), this), 1, 2 * i);
    layout->addWidget(heads[i].second, 1, 2 * i + 1);
  }
  layout->addWidget(blueLabel(this, QStringLiteral("業務部份：")), 2, 0, 1, 8);
  layout->addWidget(MSHFlexGrid1, 3, 0, 1, 8);
  layout->addWidget(blueLabel(this, QStringLiteral("生管部份：")), 4, 0, 1, 8);
  layout->addWidget(MSHFlexGrid2, 5, 0, 1, 8);
  layout->addWidget(MSHFlexGrid3, 6, 0, 1, 8);
  auto* purchase = new QGridLayout;
  purchase->addWidget(blueLabel(this, QStringLiteral("採購部份：")), 0, 0);
  purchase->addWidget(new QLabel(QStringLiteral("採購比率："), this), 0, 1);
  purchase->addWidget(Text6, 0, 2);
  purchase->addWidget(new QLabel(QStringLiteral("%"), this), 0, 3);
  purchase->addWidget(new QLabel(QStringLiteral("實際採購比率："), this), 0, 4);
  purchase->addWidget(txt[9], 0, 5);
  purchase->addWidget(new QLabel(QStringLiteral("%"), this), 0, 6);
  purchase->addWidget(new QLabel(QStringLiteral("採購日期："), this), 1, 0);
  purchase->addWidget(new QLabel(QStringLiteral("採購金額："), this), 2, 0);
  // Each date stands above its amount. Column 0 holds the row captions, so pair i goes to column i
  // + 1; the seventh lands in column 7 and the total follows in 8.
  for (int i = 0; i < 7; ++i) {
    purchase->addWidget(MBox_Imp[size_t(i)], 1, i + 1);
    purchase->addWidget(txt[size_t(i)], 2, i + 1);
  }
  purchase->addWidget(new QLabel(QStringLiteral("合計金額："), this), 1, 8);
  purchase->addWidget(txt[8], 2, 8);
  purchase->addWidget(new QLabel(QStringLiteral("採購目標值："), this), 3, 0);
  purchase->addWidget(txt[7], 3, 1, 1, 2);
  purchase->addWidget(new QLabel(QStringLiteral("差異金額："), this), 3, 3);
  purchase->addWidget(txt[10], 3, 4, 1, 2);
  layout->addLayout(purchase, 7, 0, 1, 8);
  resize(980, 560);
  SetupReportGrids();

  // Any change to an amount recomputes the total from all seven boxes. The connection is made
  // before the stored amounts are put in below, so restoring them also fills the total.
  for (int i = 0; i < 7; ++i)
    connect(txt[size_t(i)], &QLineEdit::textChanged, this, [this] {
      std::array<QString, 7> amounts;
      for (int k = 0; k < 7; ++k) amounts[size_t(k)] = txt[size_t(k)]->text();
      txt[8]->setText(purchaseTotal(amounts));
    });
  for (int i = 0; i < 7; ++i)
    txt[size_t(i)]->setText(platform::GetSetting(key::kSection, QStringLiteral("MaDB%1").arg(i)));
  // The ratio has the key MaDB9, apart from MaDB0 to MaDB6 of the amounts; closeEvent writes the
  // same keys.
  Text6->setText(platform::GetSetting(key::kSection, QStringLiteral("MaDB9")));
  connect(Command1, &QPushButton::clicked, this, &frmMaDate::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &QWidget::close);
  connect(UpDown1Up, &QToolButton::clicked, this, [this] { stepMonth(1); });
  connect(UpDown1Down, &QToolButton::clicked, this, [this] { stepMonth(-1); });
}

// Runs at construction and at the start of each query, wiping the figures of the query before.
void frmMaDate::SetupReportGrids() {
  gridShape(MSHFlexGrid1, {{"單月接單金額", 1600}, {"差異", 1000}, {"達成率", 1000}, {"接單件數", 1000}, {"新圖件數", 2100},
                           {"舊圖件數", 2100}, {"設變件數", 2100}});
  // Nine columns are laid out, but only the first four have captions and receive figures.
  gridShape(MSHFlexGrid2, {{"出貨金額", 1600}, {"差異", 1300}, {"達成率", 1000}, {"當月生產值", 1400}, {"", 1000},
                           {"", 1000}, {"", 1000}, {"", 1000}, {"", 1000}});
  // Has to follow gridShape, which right-aligns all the columns.
  MSHFlexGrid2->setColAlignment(8, grid::Align::Left);
  gridShape(MSHFlexGrid3, {{"應完工件數", 1600}, {"準時完工數", 1300}, {"準時完工金額", 1400}, {"遲交件數", 1300},
                           {"遲交金額", 1400}, {"未交件數", 1400}, {"未交金額", 1400}});
}

// Moves the month box and both pickers by whole months. The end of the period is a month after its
// start, less a day: from 1 February 2024 that is 1 March, then 29 February, so month lengths and
// leap years need no table. A month text that cannot be read changes nothing.
void frmMaDate::stepMonth(int months) {
  const QDate shown = monthTextToDate(Text5->text());
  if (!shown.isValid()) return;
  const QDate next = shown.addMonths(months);
  Text5->setText(monthText(next));
  DTPicker1->setDate(next);
  DTPicker2->setDate(next.addMonths(1).addDays(-1));
}

void frmMaDate::Command1_Click() {
  // The purchase ratio and amounts are typed numbers: one that is none is refused before anything is figured.
  for (QLineEdit* typed : {Text6, txt[0], txt[1], txt[2], txt[3], txt[4], txt[5], txt[6]})
    if (!platform::acceptTypedNumber(typed)) return;
  // The grids are cleared after the typed numbers pass but before the dates are checked: a refused
  // number leaves the old figures visible, a refused date leaves blank grids.
  SetupReportGrids();
  const QDate month = monthTextToDate(Text5->text());
  if (!month.isValid()) return;
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    auto connection = openDatabase();
    // The plan goes into the boxes first because managementFigures below takes the planned output
    // from Text4. Total days are the sum of holidays and working days: 8 and 22 give 30.
    if (const auto plan = monthPlanFigures(*connection, month)) {
      Text2->setText(text::numberText(plan->hmDays));
      Text3->setText(text::numberText(plan->workDays));
      Text4->setText(text::numberText(plan->monthQu));
      Text1->setText(text::numberText(plan->hmDays + plan->workDays));
    }
    const ManagementFigures f =
        managementFigures(*connection, DTPicker1->date(), DTPicker2->date(), month, text::readNumber(Text4->text()));
    // Row 1 is the single figure row that gridShape left under the captions.
    for (int c = 0; c < 7; ++c) MSHFlexGrid1->setTextMatrix(1, c, f.sales[size_t(c)]);
    for (int c = 0; c < 4; ++c) MSHFlexGrid2->setTextMatrix(1, c, f.control[size_t(c)]);
    for (int c = 0; c < 7; ++c) MSHFlexGrid3->setTextMatrix(1, c, f.punctuality[size_t(c)]);
    std::array<QString, 7> amounts;
    for (int k = 0; k < 7; ++k) amounts[size_t(k)] = txt[size_t(k)]->text();
    // Must come after the second grid is filled, since the shipped amount is read from its cell.
    // The ratio and the amounts are passed as typed text.
    const PurchaseFigures p =
        purchaseFigures(Text6->text(), amounts, MSHFlexGrid2->TextMatrix(1, shipcol::kShippedAmount));
    txt[7]->setText(p.target);
    txt[8]->setText(p.total);
    txt[9]->setText(p.ratio);
    txt[10]->setText(p.difference);
  } catch (const std::exception& e) {
    // Whatever was written before the failure stays on display; the boxes and grids are not rolled
    // back.
    reportFailure(e);
  }
}

// Stores the seven date and amount pairs and the ratio under the keys the constructor reads, so
// the entries return the next time the window is created. A key changed here must be changed there
// too.
void frmMaDate::closeEvent(QCloseEvent* event) {
  for (int i = 0; i < 7; ++i) {
    platform::RememberSetting(key::kSection, QStringLiteral("MaDA%1").arg(i), MBox_Imp[size_t(i)]->text());
    platform::RememberSetting(key::kSection, QStringLiteral("MaDB%1").arg(i), txt[size_t(i)]->text());
  }
  platform::RememberSetting(key::kSection, QStringLiteral("MaDB9"), Text6->text());
  QWidget::closeEvent(event);
}

}  // namespace polt::reports
