/*
 * Reports the work of a chosen list of employees between two dates, on screen and in print. List1
 * is the shared state: it is loaded from a setting at opening, replaced through the picker,
 * shortened by the delete button, read by the query and written back on closing. Command3_Click
 * passes its texts and the dates to dailyWorkReport and copies the ten columns of each row into
 * the grid. Command5_Click prints from the grid, so a query has to come first.
 */
#include "polt/reports/frmWorkDateR.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/PoltSettings.h"
#include "polt/core/PrintBuffer.h"
#include "polt/core/Session.h"
#include "polt/reports/ReportLayouts.h"
#include "polt/reports/ShopReports.h"
#include "polt/reports/WindowParts.h"
#include "polt/reports/frmWorkDateR_wkr.h"
#include "polt/shell/Named.h"

namespace polt::reports {

using shell::named;

// The call has to block until the picker is closed, because Command1_Click reads the picker's
// CWker straight afterwards.
std::function<void(frmWorkDateR_wkr&)> frmWorkDateR::showPicker = [](frmWorkDateR_wkr& picker) { picker.exec(); };

namespace {

// The columns of the work grid this window reads back.
namespace workdatecol {
constexpr int kPosition = 0;
}
// Used for both reading and saving, so the list written on closing is the one found at the next
// opening.
const QString kEmployeeListKey = QStringLiteral("SCuser");
}

frmWorkDateR::frmWorkDateR(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmWorkDateR"));
  setWindowTitle(QStringLiteral("現場工作工作日報表"));
  const QDate today = platform::clock().today();
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  twoLineRows(MSHFlexGrid1);
  Label1 = named(new QLabel(QStringLiteral("查詢期間(&D)："), this), QStringLiteral("Label1"));
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), today);
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), today);
  Label1->setBuddy(DTPicker1);
  Label2 = named(new QLabel(QStringLiteral("查詢員工(&P)："), this), QStringLiteral("Label2"));
  List1 = named(new QListWidget(this), QStringLiteral("List1"));
  Label2->setBuddy(List1);
  Command1 = named(new QPushButton(QStringLiteral("增加"), this), QStringLiteral("Command1"));
  Command2 = named(new QPushButton(QStringLiteral("刪除"), this), QStringLiteral("Command2"));
  Command3 = named(new QPushButton(QStringLiteral("確 認 查 詢"), this), QStringLiteral("Command3"));
  Command5 = named(new QPushButton(QStringLiteral("列     印"), this), QStringLiteral("Command5"));
  Command4 = named(new QPushButton(QStringLiteral("離     開"), this), QStringLiteral("Command4"));
  InitWorkGridHeader();

  auto* side = new QVBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DTPicker1, DTPicker2, Label2, List1}) side->addWidget(w);
  auto* listButtons = new QHBoxLayout;
  listButtons->addWidget(Command1);
  listButtons->addWidget(Command2);
  side->addLayout(listButtons);
  for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command5, Command4}) side->addWidget(w);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(MSHFlexGrid1, 1);
  layout->addLayout(side);
  resize(960, 560);

  // The setting is one text with commas between the items. Splitting an empty text still yields
  // one empty item, which the check below keeps out of the list.
  for (const QString& item : poltSetting(kEmployeeListKey).split(QLatin1Char(',')))
    if (!item.isEmpty()) List1->addItem(item);

  connect(Command1, &QPushButton::clicked, this, &frmWorkDateR::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmWorkDateR::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &frmWorkDateR::Command3_Click);
  connect(Command5, &QPushButton::clicked, this, &frmWorkDateR::Command5_Click);
  connect(Command4, &QPushButton::clicked, this, &QWidget::close);
}

frmWorkDateR::~frmWorkDateR() = default;

// Sets the headings, widths and alignment for the ten report columns. It runs at opening and again
// after each Clear, and its column order has to match that of the rows from dailyWorkReport.
void frmWorkDateR::InitWorkGridHeader() {
  static const char* heads[] = {"項次", "訂單/發料單號", "產品編號 / 名稱", " 數量", "交期", "客戶", "製程", "開始T", "結束T", "小計T"};
  static const int widths[] = {900, 1350, 3300, 600, 750, 600, 800, 750, 750, 650};
  MSHFlexGrid1->setCols(10);
  // A grid that already has its result rows keeps them; a new one gets the headings and one blank
  // row.
  if (MSHFlexGrid1->Rows() < 2) MSHFlexGrid1->setRows(2);
  for (int c = 0; c < 10; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, widths[c]);
  }
  for (int c : {0, 1, 2, 7, 8}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(3, grid::Align::Right);
  MSHFlexGrid1->setColAlignment(9, grid::Align::Center);
}

// The picked employees replace the whole list instead of being added to it.
void frmWorkDateR::Command1_Click() {
  frmWorkDateR_wkr picker(this);
  // A picker whose user list could not be read has already reported that, so it is dropped without
  // being shown and the list stays.
  if (platform::openingFailed(picker)) return;
  showPicker(picker);
  CWker = picker.CWker;
  // A cancel and a confirmation with nothing ticked both arrive as an empty text, and both keep
  // the present list.
  if (CWker.isEmpty()) return;
  List1->clear();
  // Each item ends in a comma, so "1 A,2 B," splits into "1 A", "2 B" and an empty piece that is
  // skipped.
  for (const QString& item : CWker.split(QLatin1Char(',')))
    if (!item.isEmpty()) List1->addItem(item);
  if (List1->count() > 0) List1->setCurrentRow(0);
}

void frmWorkDateR::Command2_Click() {
  const int row = List1->currentRow();
  // A row can be current without being selected, so both are required before anything is removed.
  if (row < 0 || !List1->currentItem() || !List1->currentItem()->isSelected()) {
    platform::inform(QStringLiteral("請先選取要移除的員工!"), QStringLiteral("選取錯誤"));
    return;
  }
  // takeItem takes the item out of the list and gives up its ownership, so it has to be deleted
  // here.
  delete List1->takeItem(row);
  List1->clearSelection();
  // The row above becomes current, so removing row 2 moves to row 1. After removing row 0 no row
  // is current, and the next removal needs a new choice.
  if (row > 0) {
    List1->setCurrentRow(row - 1);
  } else {
    List1->setCurrentRow(-1);
  }
}

void frmWorkDateR::Command3_Click() {
  QStringList employees;
  // The items are passed as whole texts, in the list's order, just as the picker or the setting
  // supplied them.
  for (int i = 0; i < List1->count(); ++i) employees << List1->item(i)->text();
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    // Comes before the grid is cleared, so a failing query leaves the earlier table on screen.
    const auto rows = dailyWorkReport(*openDatabase(), employees, DTPicker1->date(), DTPicker2->date());
    BusyPointer busy;
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    // At least one row stays under the headings: 0 results give 2 grid rows, 5 give 6. The blank
    // row left by an empty result is what Command5_Click recognises as nothing to print.
    MSHFlexGrid1->setRows(int(std::max<size_t>(rows.size(), 1)) + 1);
    InitWorkGridHeader();
    for (size_t i = 0; i < rows.size(); ++i)
      for (int c = 0; c < 10; ++c) MSHFlexGrid1->setTextMatrix(int(i) + 1, c, rows[i][size_t(c)]);
    paintBands(MSHFlexGrid1, 1, kBandGreen, kWhite);
    MSHFlexGrid1->setRedraw(true);
  } catch (const std::exception& e) {
    // The exception may have come while redrawing was off, so it is switched on before the failure
    // is reported.
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e, QString(), true);
  }
}

void frmWorkDateR::Command5_Click() {
  // An empty first cell in row 1 means that no query has filled the grid, or that the last one
  // found nothing.
  if (MSHFlexGrid1->Rows() < 2 || MSHFlexGrid1->TextMatrix(1, workdatecol::kPosition).isEmpty()) {
    platform::inform(QStringLiteral("無資料列印,請先查詢統計資料!"), QStringLiteral("無資料"));
    return;
  }
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    const db::Recordset staged = stagePrintRows(*openDatabase(), gridRows(MSHFlexGrid1, 0, 9));
    showReport(RptWorkDateR(staged, DTPicker1->date(), DTPicker2->date(), platform::clock().today()), this);
  } catch (const std::exception& e) {
    reportFailure(e);
  }
}

// Joins the items with commas, the form the constructor splits again. An empty list is not
// written, so the setting keeps the last list that had items.
void frmWorkDateR::saveList() {
  QStringList items;
  for (int i = 0; i < List1->count(); ++i) items << List1->item(i)->text();
  if (!items.isEmpty()) rememberPoltSetting(kEmployeeListKey, items.join(QLatin1Char(',')));
}

// The leave button also ends up here, since it calls close, so the list is saved whichever way the
// window is closed.
void frmWorkDateR::closeEvent(QCloseEvent* event) {
  saveList();
  QWidget::closeEvent(event);
}

}  // namespace polt::reports
