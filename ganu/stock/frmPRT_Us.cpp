/*
 * Values one category's stock in an editable grid and prints what the grid then shows. The
 * constructor places the widgets, restores the remembered category, filter text and percentage,
 * and ends with refresh(), which lays the grid out anew and fills it from the products read.
 * Filling and the recalculation after an edit both reach the cells through GridCells, with rules()
 * carrying the inputs. Printing takes its texts from the cells, so edited figures are printed as
 * they stand. Closing stores the inputs and column widths.
 */
#include "ganu/stock/frmPRT_Us.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/stock/CountNotes.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::stock {

namespace {

// The statistics cells over the window's grid.
class GridCells : public StatsCells {
 public:
  // Holds only a reference, so the grid must outlive the adapter; the callers here make one on the
  // stack for a single fill or recalculation.
  explicit GridCells(grid::FlexGrid& g) : g_(g) {}
  int rowCount() const override { return g_.Rows(); }
  QString text(int row, int col) const override { return g_.TextMatrix(row, col); }
  void setText(int row, int col, const QString& text) override { g_.setTextMatrix(row, col, text); }

 private:
  grid::FlexGrid& g_;
};

QString setting(const char* key, const char* fallback) {
  return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString::fromUtf8(fallback));
}

}  // namespace

frmPRT_Us::frmPRT_Us(QWidget* parent) : QWidget(parent, Qt::Window) {
  closeOnEscape(this);
  setObjectName(QStringLiteral("frmPRT_Us"));
  setWindowTitle(QStringLiteral("原物料庫存統計"));
  resize(platform::twipsToPx(this, 11640), platform::twipsToPx(this, 7800));
  LabPRT20 = placeChild<QLabel>(this, QStringLiteral("LabPRT20"), platform::twipsRect(this, 120, 100, 1575, 270), QStringLiteral("原物料種類："));
  Cmb_PRT = placeChild<QComboBox>(this, QStringLiteral("Cmb_PRT"), platform::twipsRect(this, 1560, 60, 1515, 330));
  Cmb_PRT->setEditable(true);
  const auto button = [&](const char* name, int left, const char* caption) {
    return placeChild<QPushButton>(this, QString::fromUtf8(name), platform::twipsRect(this, left, 30, 1695, 405), QString::fromUtf8(caption));
  };
  Cmd_RestView = button("Cmd_RestView", 3240, "重新顯示");
  Cmd_Print = button("Cmd_Print", 5040, "列印");
  Cmd_Quit = button("Cmd_Quit", 6960, "結束");
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 120, 480, 11400, 6840));
  LabPRT[0] = placeChild<QLabel>(this, QStringLiteral("LabPRT0"), platform::twipsRect(this, 120, 7440, 1500, 270), QStringLiteral("品名內含字元"));
  Txt = placeChild<QLineEdit>(this, QStringLiteral("Txt"), platform::twipsRect(this, 1680, 7410, 1215, 330));
  LabPRT[1] = placeChild<QLabel>(this, QStringLiteral("LabPRT1"), platform::twipsRect(this, 3000, 7440, 1500, 270), QStringLiteral("，自動分離量"));
  Txt2 = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), platform::twipsRect(this, 4560, 7410, 975, 330));
  LabPRT[2] = placeChild<QLabel>(this, QStringLiteral("LabPRT2"), platform::twipsRect(this, 5620, 7440, 300, 270), QStringLiteral("%"));
  // Sends the keys typed into Txt2 through eventFilter() before the box itself sees them.
  Txt2->installEventFilter(this);
  connect(Cmd_RestView, &QPushButton::clicked, this, [this] { refresh(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printReport(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // A figure that is no number stays as typed and counts 0.
  for (int col : {statscol::kStock, statscol::kSeparated, statscol::kCost})
    fa->setColNumberRule(col, ::text::NonNumberRule::keptAs(0));
  // rules() is called at each edit, so a filter text or percentage changed since the last refresh
  // is the one handed to the recalculation.
  fa->onAfterEdit = [this](int row, int col) {
    GridCells cells(*fa);
    RecalcAfterEdit(cells, rules(), row, col);
  };

  // The list is filled before the text is set, because itemText(0) is the fallback when no
  // category is remembered. As the box is editable, a remembered category that has left the list
  // is still shown and queried.
  Cmb_PRT->addItems(CategoryList());
  const QString last = setting("PrtUs1", "");
  Cmb_PRT->setCurrentText(last.isEmpty() ? Cmb_PRT->itemText(0) : last);
  // Must come before the opening refresh(): setupGrid() indexes this list for each column from
  // kCode on, so it needs kCount - kCode entries.
  widths_ = StatsColumnWidths();
  Txt->setText(setting("PrtUs2", "混料"));
  // Reading the text as a number and writing it back brings the remembered percentage into one
  // form; closeEvent() does the same when it stores it.
  Txt2->setText(text::numberText(text::readNumber(setting("PrtUs3", "70"))));
  // The statistics are the window's opening read: a file held says so once, and the window does not open.
  platform::openingRead(*this, [this] { refresh(); });
}

StatsRules frmPRT_Us::rules() const {
  const Session& s = session();
  return {Txt->text(), Txt2->text(), s.gQtyFmt, s.gPriceFmt};
}

// Drops the old contents and leaves only the heading row; refresh() adds the data rows afterwards.
// The captions stand in the order of the statscol columns, so a new column needs its caption at
// the same position.
void frmPRT_Us::setupGrid() {
  const Session& s = session();
  fa->Clear();
  fa->setCols(statscol::kCount);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(1);
  fa->setFontSize(12);
  fa->setDefaultRowHeight(380);  // rows tall enough for the 12-point figures
  fa->setEditable(grid::EditMode::KeyboardMouse);
  const QString captions[statscol::kCount] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("庫存"), QStringLiteral("單位"),
                               QStringLiteral("分離量"), QStringLiteral("單價"), QStringLiteral("小計")};
  for (int col = 0; col < statscol::kCount; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    // Column 0 is the narrow fixed one with a set width and has no entry in widths_, hence the
    // shift: kCode takes entry 0, the next column entry 1.
    fa->setColWidth(col, col == 0 ? 300 : widths_[size_t(col - statscol::kCode)]);
    const bool left = col == statscol::kCode || col == statscol::kName;
    fa->setColAlignment(col, col == 0 || col == statscol::kUnit ? grid::Align::Center
                             : left                            ? grid::Align::Left
                                                               : grid::Align::Right);
  }
}

// The busy cursor is cleared on both ways out: in the failure handler before the message appears,
// so the user doesn't answer it under a busy cursor, and at the end after a good read. The grid is
// emptied before the query, so a query that fails leaves just the headings, not the figures of the
// category shown before.
void frmPRT_Us::refresh() {
  session().services.setBusyCursor(true);
  setupGrid();
  const bool read = platform::readSayingFailures(*this, [&] {
    const std::vector<StatsProduct> products = ProductsOfCategory(Cmb_PRT->currentText());
    // The heading row and two rows beyond the products: 10 products give 13 rows, and an empty
    // category still gives 3. The size is set before FillStats() writes into the cells.
    fa->setRows(int(products.size()) + 3);
    GridCells cells(*fa);
    FillStats(cells, products, rules());
  }, [&](const std::exception& e) {
    session().services.setBusyCursor(false);
    platform::showError(e, QStringLiteral(" "), QStringLiteral("查詢錯誤"));
  });
  if (!read) return;
  session().services.setBusyCursor(false);
}

// Takes every row below the heading, the two beyond the products included. SNu is the grid row,
// counting from 1, and P holds the cell texts from kCode to the last column in grid order, so the
// report must read them by that order.
std::vector<PrintRow> frmPRT_Us::printRows() const {
  std::vector<PrintRow> rows;
  for (int row = 1; row < fa->Rows(); ++row) {
    PrintRow p;
    p.SNu = row;
    for (int col = statscol::kCode; col < statscol::kCount; ++col) p.P << fa->TextMatrix(row, col);
    rows.push_back(std::move(p));
  }
  return rows;
}

void frmPRT_Us::printReport() {
  records::PrintRequest request;
  request.defaultPage = 2;
  request.documentKind = QStringLiteral("原物料庫存統計");
  // A declined options dialog ends here, before any row is gathered.
  if (!records::askPrintOptions(request)) return;
  try {
    report::Report report = RptPRT_Us(printRows());
    report.Title = QStringLiteral("原物料庫存統計 列印");
    records::outputReport(report, QStringLiteral("原物料庫存統計 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Swallows a printable key that KeyDecimalOnly() answers with 0, given the text already in the
// box. Keys without printable text, such as the arrows or Backspace, skip that test and go on to
// the box.
bool frmPRT_Us::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Txt2 && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (!k->text().isEmpty() && k->text().at(0).isPrint() && KeyDecimalOnly(k->text().at(0).unicode(), Txt2->text()) == 0)
      return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmPRT_Us::closeEvent(QCloseEvent* event) {
  // A window can receive more than one close event; the flag lets only the first one store the
  // settings.
  if (!saved_) {
    saved_ = true;
    QString widths;
    // Widths are joined from kCode on, each followed by a comma, so 900 and 2000 begin the text as
    // "900,2000,". Column 0 is left out, as it is in widths_.
    for (int col = statscol::kCode; col < statscol::kCount; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
    platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("PrtUsLWs"), widths);
    platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs1"), Cmb_PRT->currentText());
    platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs2"), Txt->text());
    platform::RememberSetting(QStringLiteral("Trade"), QStringLiteral("PrtUs3"), text::numberText(text::readNumber(Txt2->text())));
  }
  QWidget::closeEvent(event);
}

// Works in twips like the constructor and keeps the bottom row at a fixed distance from the lower
// edge. At the starting height of 7800 the grid gets 7800 - 960 = 6840, the labels stand at 7440
// and the boxes at 7410, the constructor's own places. The widgets must exist by now: Qt holds
// back the resize event of a hidden window until it is shown.
void frmPRT_Us::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const double w = platform::pxToTwips(this, width());
  const double h = platform::pxToTwips(this, height());
  // Below these limits the grid keeps its last size, since the subtraction would give it none or a
  // negative one.
  if (w > 200 && h > 960) fa->resize(platform::twipsToPx(this, w - 200), platform::twipsToPx(this, h - 960));
  for (QLabel* l : LabPRT) l->move(l->x(), platform::twipsToPx(this, h - 360));
  for (QLineEdit* b : {Txt, Txt2}) b->move(b->x(), platform::twipsToPx(this, h - 390));
}

}  // namespace ganu::stock
