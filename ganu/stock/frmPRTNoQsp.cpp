/*
 * Lists the products short of stock in a grid and turns the ticked rows into a purchase order or
 * hands them to the outsourcing dialog. StartKg picks the source and must be set before the first
 * show, because showEvent runs load once and load reads it then. From there on the grid holds the
 * data: addRow writes the cells, and tickedRows and printRows read them back, so a quantity the
 * user typed is the one converted. Closing stores the column widths for the next opening.
 */
#include "ganu/stock/frmPRTNoQsp.h"

#include <QApplication>
#include <QPushButton>

#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/production/workorders/frmDEwkEFc.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/stock/frmPRTNoQspToEd.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::stock {

namespace {
// A quantity to order that is no number stays as typed and counts 0.
const text::NonNumberRule kTypedQuantity = text::NonNumberRule::keptAs(0);

const QString kNoQspWidthsKey = QStringLiteral("PRTNoQspLWs");
// Ten widths in twips, for ColPrt to ColState. The comma at the end is needed because noQspWidths
// appends "1300," directly: without it "1600" and "1300," would join into 16001300, which is over
// the limit and throws.
const QString kNoQspDefaultWidths = QStringLiteral("3000,900,1020,920,900,900,900,900,900,1600,");
constexpr int kNoQspWidth = 11760;
constexpr int kNoQspHeight = 6900;

QString qty(double value) { return grid::formatNumber(value, session().gQtyFmt); }

// The widths of columns 1 to 11: the stored ten with "1300," behind them. A list that cannot be read as eleven
// whole numbers fails the opening.
std::vector<int> noQspWidths() {
  const QStringList items = QString(platform::GetSetting(QStringLiteral("Trade"), kNoQspWidthsKey, kNoQspDefaultWidths) +
                                    QStringLiteral("1300,"))
                                .split(QLatin1Char(','));
  std::vector<int> widths;
  // Eleven widths are read, so widths[0] belongs to ColPrt and widths[10] to ColMkOrd. A list that
  // is too short yields an empty item here, which fails toInt and throws like any other unreadable
  // entry.
  for (int i = 0; i < 11; ++i) {
    bool ok = false;
    const int w = items.value(i).trimmed().toInt(&ok);
    if (!ok || w < -32768 || w > 32767) throw RuntimeError(13, QStringLiteral("型態不符合"));
    widths.push_back(w);
  }
  return widths;
}

}  // namespace

frmPRTNoQsp::frmPRTNoQsp(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPRTNoQsp"));
  setWindowTitle(QStringLiteral("產品不足量分析"));
  resize(platform::twipsToPx(this, kNoQspWidth), platform::twipsToPx(this, kNoQspHeight));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 110, 120, kNoQspWidth - 220, kNoQspHeight - 700));
  const int top = kNoQspHeight - 500;
  // Places one button of the bottom row. The left edges are 1920 twips apart and a button is 1815
  // wide, which leaves 105 between neighbours.
  const auto button = [&](const char* name, int left, const char* caption) {
    auto* b = placeChild<QPushButton>(this, QString::fromUtf8(name), platform::twipsRect(this, left, top, 1815, 405),
                                      QString::fromUtf8(caption));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one
    // while the user is working in the grid.
    b->setAutoDefault(false);
    return b;
  };
  Command2 = button("Command2", 120, "(&A)全  選");
  Command3 = button("Command3", 2040, "(&C)全 不 選");
  Command4 = button("Command4", 3960, "拋轉採購");
  Command1 = button("Command1", 5880, "拋轉委外");
  Cmd_Print = button("Cmd_Print", 7800, "列印(&P)");
  Cmd_Quit = button("Cmd_Quit", 9720, "結束(&X)");
  connect(Command2, &QPushButton::clicked, this, [this] { selectAll(true); });
  connect(Command3, &QPushButton::clicked, this, [this] { selectAll(false); });
  connect(Command4, &QPushButton::clicked, this, [this] { convertToPurchaseOrder(); });
  connect(Command1, &QPushButton::clicked, this, [this] { convertToDeliveries(); });
  connect(Cmd_Print, &QPushButton::clicked, this, [this] { printList(); });
  connect(Cmd_Quit, &QPushButton::clicked, this, [this] { close(); });
  // Only the tick and the quantity to order can be edited; the other cells show what the analysis
  // found.
  fa->onBeforeEdit = [](int, int col) { return col == ColTick || col == ColToQty; };
  // A quantity to order that is no number stays as the user left it and counts 0.
  fa->setColNumberRule(ColToQty, kTypedQuantity);
  // Both hooks are plain members, so a caller can replace them after construction. The default one
  // runs the prompt modally and reads the vendor's code and name from it once it has closed.
  vendorPrompt = [](QWidget* parent) {
    production::workorders::frmDEwkEFc prompt(parent);
    prompt.setWindowTitle(QStringLiteral("請輸入採購廠商名稱"));
    prompt.exec();
    return std::make_pair(prompt.sFacNu, prompt.sFacNa);
  };
  outsourcingDialog = [](const std::vector<ShortagePick>& picks, QWidget* parent) {
    frmPRTNoQspToEd dialog(picks, parent);
    dialog.exec();
  };
}

void frmPRTNoQsp::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The shortages are the dialog's opening read: a file held says so once, and the dialog does not open.
  if (!loaded_) platform::openingRead(*this, [this] { load(); });
}

// Lays out the grid first, since layoutGrid cuts it back to the heading row and addRow appends
// below whatever is there.
void frmPRTNoQsp::load() {
  // Set before anything can fail, so a failed read is not tried again when the window is shown
  // once more.
  loaded_ = true;
  setWindowTitle(QStringLiteral("不足量分析  [") + session().gUserName + QLatin1Char(']'));
  try {
    layoutGrid(noQspWidths());
    if (StartKg != 0) {
      for (const ShortageRow& r : ListHandedProducts(HandedProductsFromBuffer())) addRow(r);
    } else {
      for (const ShortageRow& r : ListBelowSafety()) addRow(r);
    }
  } catch (const std::exception& e) {
    // A busy failure goes on to openingRead in showEvent, which handles it for the whole window.
    // Any other error is shown here and ends the listing, also one thrown by noQspWidths.
    if (platform::isBusyFailure(e)) throw;
    platform::showError(e);
    return;
  }
  // Row 0 is the heading. The blue text marks the quantity column, which the user may change.
  for (int row = 1; row < fa->Rows(); ++row) {
    fa->setCellForeColor(row, ColToQty, QColor(0, 0, 192));
  }
}

void frmPRTNoQsp::layoutGrid(const std::vector<int>& widths) {
  const Session& s = session();
  fa->Clear();
  fa->setCols(ColCount);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setFrozenCols(2);  // the tick and the product stay in view
  fa->setRowHeight(0, 330);
  fa->setDefaultRowHeight(350);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  // The signs in the captions make the heading read as a calculation from left to right, so the
  // order here has to follow enum Col.
  const QString captions[ColCount] = {QString(), s.gPrtNoLabel + QLatin1Char(' ') + s.gPrtNaLabel, QStringLiteral("庫存量"),
                                QStringLiteral("-安全存量"), QStringLiteral("= 不足量"), QStringLiteral("- 客訂量"),
                                QStringLiteral("+ 採購量"), QStringLiteral("+ 在製量"), QStringLiteral("= 短少量"),
                                QStringLiteral("拋轉量"), QStringLiteral("生管/委外狀況"), QStringLiteral("製令")};
  for (int col = ColTick; col < ColCount; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    // The tick column has a fixed width and no entry in the list, hence the shift by ColPrt:
    // column 1 takes widths[0], column 11 takes widths[10].
    fa->setColWidth(col, col == ColTick ? 300 : widths[size_t(col - ColPrt)]);
    const bool left = col == ColPrt || col == ColState || col == ColMkOrd;
    fa->setColAlignment(col, col == ColTick ? grid::Align::Center : left ? grid::Align::Left : grid::Align::Right);
  }
  fa->setColDataType(ColTick, grid::ColType::Check);
}

void frmPRTNoQsp::addRow(const ShortageRow& r) {
  const int row = fa->Rows();
  fa->setRows(row + 1);
  // Code and name share one cell with a tab between them, and tickedRows splits the cell at the
  // first tab. A change of separator has to be made in both places.
  fa->setTextMatrix(row, ColPrt, r.code + QLatin1Char('\t') + r.name);
  fa->setTextMatrix(row, ColStock, qty(r.stock));
  fa->setTextMatrix(row, ColSafe, qty(r.safety));
  fa->setTextMatrix(row, ColBelow, qty(r.below));
  fa->setTextMatrix(row, ColCusOrd, qty(r.customerOrders));
  fa->setTextMatrix(row, ColBuyOrd, qty(r.purchaseOrders));
  // A product whose orders already cover the shortage shows "x" in place of a net figure.
  fa->setTextMatrix(row, ColShort, r.isShort() ? qty(r.net()) : QStringLiteral("x"));
  fa->setTextMatrix(row, ColToQty, qty(r.toOrder()));
  fa->setTextMatrix(row, ColMkOrd, r.workOrder);
}

void frmPRTNoQsp::selectAll(bool ticked) {
  for (int row = 1; row < fa->Rows(); ++row) fa->setCellChecked(row, ColTick, ticked);
}

// Reads the quantity from the cell as a number, so text that is no number arrives as 0 under the
// rule set for ColToQty. A ticked row with quantity 0 is still handed over.
std::vector<ShortagePick> frmPRTNoQsp::tickedRows() const {
  std::vector<ShortagePick> picks;
  for (int row = 1; row < fa->Rows(); ++row) {
    if (!fa->CellChecked(row, ColTick)) continue;
    const QString prt = fa->TextMatrix(row, ColPrt);
    // With a cell of "A01", a tab and "Bolt", section 0 gives A01 and the rest gives Bolt. Taking
    // everything from section 1 on keeps a name whole even if it contains a tab itself.
    picks.push_back({prt.section(QLatin1Char('\t'), 0, 0), prt.section(QLatin1Char('\t'), 1),
                     fa->ValueMatrix(row, ColToQty), fa->TextMatrix(row, ColMkOrd)});
  }
  return picks;
}

// Takes every listed row, ticked or not. P gets the eight cells from ColPrt to ColShort in grid
// order, and SNu counts from 1.
std::vector<PrintRow> frmPRTNoQsp::printRows() const {
  std::vector<PrintRow> rows;
  for (int row = 1; row < fa->Rows(); ++row) {
    PrintRow p;
    p.SNu = row;
    for (int col = ColPrt; col <= ColShort; ++col) p.P << fa->TextMatrix(row, col);
    rows.push_back(std::move(p));
  }
  return rows;
}

void frmPRTNoQsp::printList() {
  records::PrintRequest request;
  request.defaultPage = 2;
  request.documentKind = QStringLiteral("不足量分析報表");
  if (!records::askPrintOptions(request)) return;
  try {
    report::Report report = RptPRTNoQsp(printRows());
    records::outputReport(report, QStringLiteral("不足量分析報表 列印"), this);
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// Asks for nothing until there are ticked rows and the user holds the right, and writes nothing
// until a vendor is chosen. An empty vendor code counts as cancelled and ends it silently, as does
// a vendorPrompt that is not set.
void frmPRTNoQsp::convertToPurchaseOrder() {
  const std::vector<ShortagePick> picks = tickedRows();
  if (picks.empty()) {
    platform::inform(QStringLiteral("請先選取要拋轉之項目！"), QStringLiteral("拋轉採購"));
    return;
  }
  // The conversion writes a purchase order: its add right.
  if (!documents::mayWriteTargets(kPurchaseOrderFunction, QStringLiteral("採購單"), false)) return;
  const auto [vendorNo, vendorName] = vendorPrompt ? vendorPrompt(this) : std::make_pair(QString(), QString());
  if (vendorNo.isEmpty()) return;
  QString number;
  // After a failure, which runShowingErrors reports, the dialog stays open with its ticks and
  // typed quantities.
  if (!runShowingErrors([&] { number = ConvertShortageToPurchaseOrder(picks, vendorNo, vendorName); })) return;
  const platform::Answer open = platform::prompter().message(
      QStringLiteral("拋轉採購單完成，單號：") + number + QStringLiteral("，\r\n請問是否開啟採購單？"),
      QStringLiteral("拋轉採購單"), platform::Icon::Information, platform::Buttons::YesNo);
  if (open != platform::Answer::Yes) return;
  // Closing comes before the order window is raised, and it also stores the widths. Nothing after
  // this line uses the dialog's own members.
  close();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("frmDDvrNoQ") && w->isVisible()) w->close();
  // The order window is opened only if it is registered; otherwise the conversion simply ends
  // here.
  if (isWindowRegistered(QStringLiteral("frmDBuy"))) {
    QWidget* orders = loadWindow(QStringLiteral("frmDBuy"));
    orders->show();
    orders->raise();
  }
}

// Passes the ticked rows on even when there are none. The add right is not checked here but in the
// outsourcing dialog, when its conversion is started.
void frmPRTNoQsp::convertToDeliveries() {
  if (outsourcingDialog) outsourcingDialog(tickedRows(), this);
}

void frmPRTNoQsp::saveWidths() {
  QString widths;
  // The widths kept are those of the product to the state; the order column keeps its default.
  for (int col = ColPrt; col <= ColState; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("Trade"), kNoQspWidthsKey, widths);
}

// Closing by the window frame reaches closeEvent first, and QDialog's closeEvent then rejects the
// dialog, which leads here. closed_ lets whichever comes first do the work, so the widths are
// stored once.
void frmPRTNoQsp::done(int result) {
  if (!closed_) {
    closed_ = true;
    saveWidths();
    StartKg = 0;
  }
  QDialog::done(result);
}

void frmPRTNoQsp::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    saveWidths();
    StartKg = 0;
  }
  QDialog::closeEvent(event);
}

// Uses the same margins as the constructor. At a height of 6900 the grid starts at 120 and is 6200
// high, ending at 6320, just above the buttons at 6400.
void frmPRTNoQsp::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double w = platform::pxToTwips(this, width());
  const double h = platform::pxToTwips(this, height());
  // At or below these sizes the grid would get no width or height, so the last layout stays.
  if (w <= 220 || h <= 700) return;
  fa->resize(platform::twipsToPx(this, w - 220), platform::twipsToPx(this, h - 700));
  for (QPushButton* b : {Command2, Command3, Command4, Command1, Cmd_Print, Cmd_Quit})
    b->move(b->x(), platform::twipsToPx(this, h - 500));
}

}  // namespace ganu::stock
