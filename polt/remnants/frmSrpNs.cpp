/*
 * Shows the leftover statistics of a chosen period in a grid. The constructor builds the widgets,
 * fills in a starting period and then opens the connection, but runs no query; the grid holds just
 * its heading row until Command2_Click reads the two dates, has leftoverStatistics compute the
 * result and hands it to show().
 */
#include "polt/remnants/frmSrpNs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/services/Twips.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Session.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::remnants {

using shell::named;

namespace {

// Numbering starts at 1 because column 0 is the narrow leading column without a heading. The
// arrays in the constructor are indexed by column - 1, so kItem (1) takes headings[0] and kScrap
// (7) takes headings[6]; a new column needs an entry in the enum and in both arrays.
enum Column { kItem = 1, kNumbers, kKind, kReceived, kUsed, kStock, kScrap, kColumns };

void reportError(const std::exception& e) {
  platform::showError(e);
}

}  // namespace

frmSrpNs::frmSrpNs(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSrpNs"));
  setWindowTitle(QStringLiteral("餘料統計查詢"));
  Label1 = named(new QLabel(QStringLiteral("查詢期間："), this), QStringLiteral("Label1"));
  DTPicker1 = named(new shell::DatePicker(QDate(), this), QStringLiteral("DTPicker1"));
  DTPicker1->setToolTip(QStringLiteral("查詢開始日期"));
  Label2 = named(new QLabel(QStringLiteral("~"), this), QStringLiteral("Label2"));
  DTPicker2 = named(new shell::DatePicker(QDate(), this), QStringLiteral("DTPicker2"));
  DTPicker2->setToolTip(QStringLiteral("查詢結尾日期"));
  Command2 = named(new QPushButton(QStringLiteral("查   詢 (&S)"), this), QStringLiteral("Command2"));
  Command1 = named(new QPushButton(QStringLiteral("離   開 (&X)"), this), QStringLiteral("Command1"));
  DataGrid1 = named(new grid::FlexGrid(this), QStringLiteral("DataGrid1"));
  DataGrid1->setCols(kColumns);
  DataGrid1->setRows(1);
  const char* headings[] = {"項次", "編號", "材質", "進貨重量", "用料", "餘料", "廢料"};
  const int widths[] = {600, 2400, 3000, 1400, 1400, 1400, 1200};
  DataGrid1->setColWidth(0, 280);
  int total = 280;
  for (int c = kItem; c < kColumns; ++c) {
    DataGrid1->setTextMatrix(0, c, QString::fromUtf8(headings[c - 1]));
    DataGrid1->setColWidth(c, widths[c - 1]);
    DataGrid1->setColAlignment(c, c == kItem ? grid::Align::Center : c >= kReceived ? grid::Align::Right : grid::Align::Left);
    total += widths[c - 1];
  }
  // Only 廢料 takes typing, and what is typed there is kept nowhere.
  DataGrid1->onBeforeEdit = [](int, int col) { return col == kScrap; };
  // Widths are summed in twips: 280 + 11400 = 11680, and 400 more are added before the conversion
  // to pixels.
  DataGrid1->setMinimumSize(DataGrid1->twipsToPixels(total + 400), platform::twipsToPx(this, 4500));

  auto* top = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DTPicker1, Label2, DTPicker2}) top->addWidget(w);
  top->addStretch();
  top->addWidget(Command2);
  top->addWidget(Command1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(DataGrid1);

  connect(Command2, &QPushButton::clicked, this, &frmSrpNs::Command2_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::close);

  const auto [from, to] = previousMonth(platform::clock().today());
  DTPicker1->setDate(from);
  DTPicker2->setDate(to);
  // Its connection is the dialog's opening: a file held or damaged is said once, and the dialog does not open; any
  // other failure (a file gone) is said as "number description" titled "錯誤", and the dialog opens without it.
  platform::openingRead(*this, [this] { connection_ = openDatabase(); }, [](const std::exception& e) { reportError(e); });
}

frmSrpNs::~frmSrpNs() = default;

// Unread dates end the call before any query. The connection can be null when the dialog opened
// without its file, so it is passed through windowConnection inside the try. The statistics are
// complete before show() starts, which is why an exception leaves the old rows standing.
void frmSrpNs::Command2_Click() {
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    show(leftoverStatistics(windowConnection(connection_), DTPicker1->date(), DTPicker2->date()));
  } catch (const std::exception& e) {
    reportError(e);
  }
}

// This overload hides QWidget::show() for the class, so a call without arguments does not compile
// on a frmSrpNs.
void frmSrpNs::show(const std::vector<KindStatistic>& result) {
  DataGrid1->setRedraw(false);
  // The row count is set outright, so rows left from a longer earlier result disappear.
  DataGrid1->setRows(1 + static_cast<int>(result.size()));
  int row = 0;
  for (const KindStatistic& k : result) {
    ++row;
    DataGrid1->setTextMatrix(row, kItem, QString::number(row));
    DataGrid1->setTextMatrix(row, kNumbers, k.numbers);
    DataGrid1->setTextMatrix(row, kKind, k.kind);
    DataGrid1->setTextMatrix(row, kReceived, weightText(k.received));
    DataGrid1->setTextMatrix(row, kUsed, weightText(k.used()));
    DataGrid1->setTextMatrix(row, kStock, weightText(k.stock));
    // Blanked on purpose: text typed here for an earlier result would otherwise stand beside a
    // different material.
    DataGrid1->setTextMatrix(row, kScrap, QString());
  }
  DataGrid1->setRedraw(true);
}

}  // namespace polt::remnants
