/*
 * Shows the stock movements of one chosen snapshot day and prints them. Opening fills the day
 * list; the redisplay button clears the grid, has BuildDailyStock compute the day and
 * ReadDailyStock fetch the rows, and writes them into the grid as formatted text. Printing takes
 * its rows from the grid, so it shows the last computation and not a day picked since. The column
 * widths are read at opening and stored at closing.
 */
#include "ganu/stock/frmDateStock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/UiHooks.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/stock/DailyStock.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::stock {

namespace {

const QString kDateStockWidthsKey = QStringLiteral("DateStockLW");
// These equal the first eight entries of the fallback text in dateStockWidths, so a change to one
// calls for the same change to the other.
constexpr int kDateStockDefaultWidths[8] = {1700, 3000, 1000, 1000, 1000, 1000, 1000, 1000};

// The widths of columns 1 to 8; an entry that is missing or no number keeps its default.
std::vector<int> dateStockWidths() {
  const QStringList items = platform::GetSetting(QStringLiteral("Trade"), kDateStockWidthsKey,
                                                 QStringLiteral("1700,3000,1000,1000,1000,1000,1000,1000,1000,"))
                                .split(QLatin1Char(','));
  std::vector<int> widths;
  // Exactly eight entries are read, so a ninth is ignored and a short text is filled up:
  // "1500,x,40000" gives 1500, then the defaults 3000 and 1000 because x is no number and 40000 is
  // above 32767, then the defaults for the other five.
  for (int i = 0; i < 8; ++i) {
    bool ok = false;
    const int w = items.value(i).trimmed().toInt(&ok);
    widths.push_back(ok && w >= 0 && w <= 32767 ? w : kDateStockDefaultWidths[i]);
  }
  return widths;
}

// The window's error box: number and description joined by a comma, with no title.
void showFailure(const std::exception& e) { platform::showError(e, QStringLiteral(","), QString()); }

}  // namespace

frmDateStock::frmDateStock(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmDateStock"));
  setWindowTitle(QStringLiteral("庫存日報表 ") + QStringLiteral(" [") + session().gUserName + QLatin1Char(']'));
  resize(platform::twipsToPx(this, 11505), platform::twipsToPx(this, 7215));
  LabPRT11 = placeChild<QLabel>(this, QStringLiteral("LabPRT11"), platform::twipsRect(this, 120, 120, 1200, 270), QStringLiteral("查詢日期："));
  Cmb = placeChild<QComboBox>(this, QStringLiteral("Cmb"), platform::twipsRect(this, 1320, 60, 1575, 330));
  Chk = placeChild<QCheckBox>(this, QStringLiteral("Chk"), platform::twipsRect(this, 3000, 120, 2000, 270), QStringLiteral("顯示全部產品"));
  const auto button = [&](const char* name, int left, const char* caption) {
    return placeChild<QPushButton>(this, QString::fromUtf8(name), platform::twipsRect(this, left, 50, 1815, 405), QString::fromUtf8(caption));
  };
  Cmd_RestView = button("Cmd_RestView", 5760, "重新顯示");
  Cmd_Print = button("Cmd_Print", 7680, "列印");
  Cmd_Quit = button("Cmd_Quit", 9600, "結束");
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 540, 11280, 6555));
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { restView(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printReport(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // initGrid reads widths_, so the widths have to be loaded before it runs.
  widths_ = dateStockWidths();
  initGrid();
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    try {
      for (qint32 day : SnapshotDays()) Cmb->addItem(LongToDateStr(day));
    } catch (const std::exception& e) {
      // A busy failure is passed on to openingRead, which keeps the window from opening. Other
      // failures are shown here, and the window opens with whatever days the list has.
      if (platform::isBusyFailure(e)) throw;
      showFailure(e);
    }
  });
  if (Cmb->count() > 0) Cmb->setCurrentIndex(0);
}

void frmDateStock::initGrid() {
  const Session& s = session();
  fa->Clear();
  fa->setCols(ColCount);
  fa->setRows(2);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setEditable(grid::EditMode::None);
  const QString captions[ColCount] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("上期庫存"), QStringLiteral("進貨量"),
                               QStringLiteral("進退量"), QStringLiteral("銷貨量"), QStringLiteral("銷退量"), QStringLiteral("期末量")};
  for (int col = ColNo; col < ColCount; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    // widths_ begins with the code column, so ColPrt uses widths_[0]. The narrow first column has
    // a fixed width and is not stored.
    fa->setColWidth(col, col == ColNo ? 180 : widths_[size_t(col - ColPrt)]);
    fa->setColAlignment(col, col == ColNo ? grid::Align::Center : col <= ColName ? grid::Align::Left : grid::Align::Right);
  }
}

// Locks the controls during a computation. restView reads Chk only after the build, so a change in
// between would alter which rows are fetched. Each way out of the run has to call this with false,
// or the window stays locked.
void frmDateStock::setBusy(bool busy) {
  for (QWidget* w : std::initializer_list<QWidget*>{Cmd_RestView, Cmd_Print, Cmd_Quit, Cmb, Chk}) w->setEnabled(!busy);
  session().services.setBusyCursor(busy);
}

// The grid is emptied first and filled only when the build is done. A failure or a missing
// snapshot brings a message, other outcomes end without one, and in these cases the grid keeps a
// single blank row.
void frmDateStock::restView() {
  // The day is one of the listed snapshot days: the list takes no typing.
  const QString dayText = Cmb->currentText();
  const qint32 day = Cmb->count() ? DateStrToLong(dayText) : 0;
  // What the grid showed belongs to the last computation: it goes, whatever this one gives.
  fa->setRows(1);
  fa->setRows(2);
  std::unique_ptr<ProgressWindow> progress = session().ui.openProgress();
  if (progress) {
    progress->setCaption(QStringLiteral("計算庫存日報表"));
    progress->setStatus(QStringLiteral("執行計算庫存日報表(") + dayText + QStringLiteral(")，請稍後！"));
    progress->setMaximum(100);
    progress->offerStop();
  }
  // Serves both the build and the read: it shows the percentage and returns false once a stop has
  // been requested. Without a progress window it returns true, so the run goes on to its end.
  const Progress step = [&](int percent) {
    if (!progress) return true;
    progress->setValue(percent);
    progress->setPercent(QString::number(percent));
    return !progress->stopRequested();
  };
  setBusy(true);
  BuildOutcome outcome = BuildOutcome::Done;
  std::vector<DailyStockRow> rows;
  try {
    outcome = BuildDailyStock(day, step);
    if (outcome == BuildOutcome::Done) rows = ReadDailyStock(Chk->isChecked(), step);
  } catch (const std::exception& e) {
    // The progress window goes and the controls come back before the message box opens, so that it
    // does not wait on top of a locked window.
    progress.reset();
    setBusy(false);
    showFailure(e);
    return;
  }
  progress.reset();
  setBusy(false);
  if (outcome == BuildOutcome::NoSnapshot) {
    platform::inform(QStringLiteral("查無") + dayText + QStringLiteral("庫存紀錄！"), QStringLiteral("庫存紀錄"));
    return;
  }
  if (outcome != BuildOutcome::Done) return;
  const QString format = session().gQtyFmt;
  fa->setRedraw(false);
  // One row more than the products, for the heading: 3 products fill rows 1 to 3 of 4. With no
  // products only the heading is left, and printRows then gives no rows.
  fa->setRows(int(rows.size()) + 1);
  int row = 1;
  for (const DailyStockRow& r : rows) {
    fa->setTextMatrix(row, ColPrt, r.code);
    fa->setTextMatrix(row, ColName, r.name);
    // The loop picks a value by its column's distance from ColOpening, so this order must be that
    // of the columns.
    const double values[] = {r.opening, r.received, r.returnedOut, r.delivered, r.returnedIn, r.closing()};
    for (int col = ColOpening; col <= ColClosing; ++col)
      fa->setTextMatrix(row, col, grid::formatNumber(values[col - ColOpening], format));
    ++row;
  }
  fa->setRedraw(true);
}

// P01 joins code and name with a space, P02 to P07 take the six figures as displayed, and an empty
// P08 brings the row to the eight fields RptDateStock binds. The heading row is left out, so SNu
// starts at 1.
std::vector<PrintRow> frmDateStock::printRows() const {
  std::vector<PrintRow> rows;
  for (int row = 1; row < fa->Rows(); ++row) {
    PrintRow p;
    p.SNu = row;
    p.P << fa->TextMatrix(row, ColPrt) + QLatin1Char(' ') + fa->TextMatrix(row, ColName);
    for (int col = ColOpening; col <= ColClosing; ++col) p.P << fa->TextMatrix(row, col);
    p.P << QString();
    rows.push_back(std::move(p));
  }
  return rows;
}

void frmDateStock::printReport() {
  records::PrintRequest request;
  request.defaultPage = 2;
  request.documentKind = QStringLiteral("庫存日報表");
  if (!records::askPrintOptions(request)) return;
  try {
    report::Report report = RptDateStock(printRows());
    records::outputReport(report, QStringLiteral("庫存日報表 列印"), this);
  } catch (const std::exception& e) {
    showFailure(e);
  }
}

// Writes the widths of the eight data columns in the form dateStockWidths reads, a comma after
// each; the empty entry behind the last comma is not read back.
void frmDateStock::closeEvent(QCloseEvent* event) {
  QString widths;
  for (int col = ColPrt; col < ColCount; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("Trade"), kDateStockWidthsKey, widths);
  QWidget::closeEvent(event);
}

}  // namespace ganu::stock
