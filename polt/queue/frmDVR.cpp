/*
 * Shows the open deliveries in a grid with one merged number cell per note and hands typed
 * characters to the note selection dialog. Form_Load opens the connection, reads the worker ids
 * and fills the grid through list(); Reload repeats the connection and the list but keeps the
 * worker ids read at opening. Keys reach the window through an event filter on the grid. GridKey
 * passes the grid itself to frmDVR_Sel, which paints ticks and writes shipping times straight into
 * it, so cell texts and colours are state shared by both windows until list() rebuilds them.
 */
#include "polt/queue/frmDVR.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/widgets/WindowOpening.h"
#include "polt/core/Helpers.h"
#include "polt/core/Session.h"
#include "polt/core/Startup.h"
#include "polt/queue/GridWidths.h"
#include "polt/queue/WorkQueue.h"
#include "polt/queue/frmDVR_Sel.h"
#include "polt/shell/Named.h"
#include "polt/shell/ShellHooks.h"

namespace polt::queue {

using shell::named;

// Runs the dialog modally by default; as a public static it can be replaced to drive the dialog
// without a nested event loop.
std::function<void(QDialog&)> frmDVR::showDialog = [](QDialog& d) { d.exec(); };

namespace {
const QColor kGreen(0, 255, 0), kYellow(255, 255, 0);
const QString kNothing = QStringLiteral("查無出貨單資料,請連絡生管人員!");
}  // namespace

frmDVR::frmDVR(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("frmDVR"));
  setWindowTitle(QStringLiteral("出貨作業系統"));
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  MSHFlexGrid1->setCols(8);
  MSHFlexGrid1->setRows(1);
  // The note number is a column of its own, so that one note's rows merge into one cell.
  MSHFlexGrid1->setFixedCols(0);
  QFont f(QStringLiteral("細明體"));
  f.setPointSize(12);
  f.setBold(true);
  MSHFlexGrid1->setFont(f);
  // Order and product cells can hold two lines, so the default height is two lines of the bold
  // font plus 8 pixels, with 600 twips as the floor. The font must be set before this, because its
  // metrics are measured here.
  MSHFlexGrid1->setDefaultRowHeight(
      qMax(600, MSHFlexGrid1->pixelsToTwips(2 * QFontMetrics(MSHFlexGrid1->font()).lineSpacing() + 8)));
  MSHFlexGrid1->setStyleSheet(QStringLiteral(
      "QTableView { background-color: black; color: rgb(0, 255, 0); gridline-color: rgb(64, 64, 64); "
      "selection-background-color: blue; } "
      "QHeaderView::section { background-color: black; color: rgb(254, 24, 18); }"));
  MSHFlexGrid1->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MSHFlexGrid1);
  resize(1000, 700);
}

frmDVR::~frmDVR() = default;

// Expects connection_ to be open. The rows are read before the grid is touched, so a read that
// throws leaves the earlier rows on the screen.
bool frmDVR::list() {
  const std::vector<OpenDelivery> rows = openDeliveries(*connection_);
  if (rows.empty()) {
    platform::inform(kNothing, QStringLiteral("查無資料"));
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MSHFlexGrid1->setRedraw(false);
  MSHFlexGrid1->Clear();
  MSHFlexGrid1->setRows(int(rows.size()) + 1);
  const std::pair<int, const char*> cols[8] = {{1800, "出貨單號"}, {1050, "訂單/發料單號"}, {5200, "產品編號/名稱"},
                                               {750, " 數量"},     {800, "交期"},          {380, "客戶"},
                                               {800, "出貨時間"},  {680, "人員"}};
  for (int c = 0; c < 8; ++c) {
    MSHFlexGrid1->setColWidth(c, cols[c].first);
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(cols[c].second));
  }
  for (int c : {0, 1, 2, 7}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
  MSHFlexGrid1->setColAlignment(3, grid::Align::Right);
  int r = 0;
  for (const OpenDelivery& d : rows) {
    ++r;
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kNumber, d.dvrNo);
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kOrder,
                                NullToStr(d.orderNum) + (d.markNum.isNull() ? QString() : kCr + NullToStr(d.markNum)));
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kProduct,
                                NullToStr(d.prtNum) + (d.prtName.isNull() ? QString() : kCr + NullToStr(d.prtName)));
    // Quantities are shown as whole numbers; under the default rounding mode halves go to the even
    // neighbour, so 12.5 shows as 12 and 13.5 as 14.
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kQuantity, QString::number(std::nearbyint(d.markQ.toDouble())));
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kDue, rocMonthDay(d.orderDate));
    MSHFlexGrid1->setTextMatrix(r, dvrcol::kCustomer, NullToStr(d.cusName));
    // The green equals the dialog's unticked colour, so a fresh fill also drops ticks that were
    // not confirmed.
    for (int c = 0; c < 8; ++c) MSHFlexGrid1->setCellForeColor(r, c, c == 4 || c == 5 ? kYellow : kGreen);
  }
  // Merging joins equal neighbours, so it relies on the rows of one note standing together.
  MSHFlexGrid1->setMergeCol(0, true);
  widenColumnsToTexts(*MSHFlexGrid1);
  MSHFlexGrid1->select(1, dvrcol::kQuantity);
  MSHFlexGrid1->setRedraw(true);
  QApplication::restoreOverrideCursor();
  return true;
}

bool frmDVR::Form_Load() {
  CloseOnActivate = false;
  // The worker ids and the list are the window's opening read: a failure is said once, and the window does not
  // open.
  bool listed = false;
  const bool read = platform::openingRead(*this, [&] {
    connection_ = openDatabase();
    WoUser = readWorkerIds(*connection_);
    listed = list();
  }, QStringLiteral(" "), QString());
  if (!read) return false;
  // The read worked but found no delivery, and list() has already told the user. The flag lets
  // event() close the window should it still be activated.
  if (!listed) {
    CloseOnActivate = true;
    return false;
  }
  setWindowTitle(QStringLiteral("出貨作業系統  按<ESC>離開，<F4>重整"));
  return true;
}

void frmDVR::FillDeliveryGrid() { list(); }

void frmDVR::Reload() {
  try {
    connection_ = openDatabase();
    list();
  } catch (const std::exception& e) {
    platform::showError(e, QStringLiteral(" "), QString());
  }
}

void frmDVR::GridKey(const QString& character) {
  if (character == QString(QChar(27))) {
    close();
    return;
  }
  frmDVR_Sel dialog(MSHFlexGrid1, WoUser, this);
  dialog.FirstWord2 = character;
  dialog.Form_Load();
  showDialog(dialog);
}

bool frmDVR::eventFilter(QObject* watched, QEvent* e) {
  if (watched == MSHFlexGrid1 && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_F4) {
      Reload();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      GridKey(QString(QChar(27)));
      return true;
    }
    const QString typed = key->text();
    // Arrow and function keys carry no printable text and fall through to the grid, so the usual
    // navigation keeps working.
    if (typed.size() == 1 && typed.at(0).isPrint()) {
      GridKey(typed);
      return true;
    }
  }
  return QWidget::eventFilter(watched, e);
}

bool frmDVR::event(QEvent* e) {
  // The close is queued for the event loop, so the window is not closed in the middle of handling
  // its own activation.
  if (e->type() == QEvent::WindowActivate && CloseOnActivate) QTimer::singleShot(0, this, &QWidget::close);
  return QWidget::event(e);
}

}  // namespace polt::queue
