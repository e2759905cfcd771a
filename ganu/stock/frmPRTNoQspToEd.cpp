/*
 * Shows the processing steps of the picked products in a grid and writes the ticked ones as
 * outsourced deliveries. The constructor reads the steps once; after that the grid is the only
 * store, and convert takes its input from rows. Entry i of that list is grid row i + 1, and the
 * numbers returned by the conversion are matched to rows the same way. A row's data holds the
 * delivery it went to, and that mark locks the row against editing and against a second
 * conversion. Column widths and the tax choice are stored when the dialog ends.
 */
#include "ganu/stock/frmPRTNoQspToEd.h"

#include <QColor>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/documents/ConversionGuards.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/NumberBox.h"
#include "platform/widgets/WindowOpening.h"

namespace ganu::stock {

namespace {

const QString kToEdWidthsKey = QStringLiteral("PQspToEdLWs");
const QString kToEdTaxKey = QStringLiteral("PQspToEdTax");
// One width for each column after the tick, used singly when a stored entry cannot be read. A new
// column needs its entry at the same position here.
constexpr int kToEdDefaultWidths[frmPRTNoQspToEd::ColCount - 1] = {1400, 2800, 1200, 1000, 1000, 700, 1000, 1600, 1200};
constexpr int kToEdWidth = 11900;
constexpr int kToEdHeight = 6600;

// A bad entry costs only its own column: "1400,abc,1200" gives 1400, then the default 2800, then
// 1200. Entries past the ninth are ignored, as are the last two of the default list.
std::vector<int> toEdWidths() {
  const QStringList items =
      platform::GetSetting(QStringLiteral("Trade"), kToEdWidthsKey, QStringLiteral("1400,2800,1200,1000,1000,700,1000,1600,1200,900,900,"))
          .split(QLatin1Char(','));
  std::vector<int> widths;
  for (int i = 0; i < frmPRTNoQspToEd::ColCount - 1; ++i) {
    bool ok = false;
    const int w = items.value(i).trimmed().toInt(&ok);
    widths.push_back(ok && w >= 0 ? w : kToEdDefaultWidths[i]);
  }
  return widths;
}

}  // namespace

// The picks serve only to list the steps and are not kept, so later changes in the shortage
// analysis do not reach this dialog.
frmPRTNoQspToEd::frmPRTNoQspToEd(std::vector<ShortagePick> picks, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPRTNoQspToEd"));
  setWindowTitle(QStringLiteral("拋轉委外出貨單"));
  setModal(true);
  resize(platform::twipsToPx(this, kToEdWidth), platform::twipsToPx(this, kToEdHeight));
  fa = placeChild<grid::FlexGrid>(this, QStringLiteral("fa"), platform::twipsRect(this, 100, 100, kToEdWidth - 200, kToEdHeight - 800));
  Frame16 = placeChild<QGroupBox>(this, QStringLiteral("Frame16"), platform::twipsRect(this, 120, kToEdHeight - 640, 3700, 560),
                                  QStringLiteral("稅金預設"));
  // The position is the tax mode itself: 0 免稅, 1 內含, 2 外加. taxMode returns it, the setting stores
  // it and the conversion receives it, so the order must not change.
  const char* taxes[3] = {"免稅", "內含", "外加"};
  for (int i = 0; i < 3; ++i)
    Op7[size_t(i)] = placeChild<QRadioButton>(Frame16, QStringLiteral("Op7_%1").arg(i), platform::twipsRect(this, 120 + 1180 * i, 240, 1100, 300),
                                              QString::fromUtf8(taxes[i]));
  Cmd_Ok = placeChild<QPushButton>(this, QStringLiteral("Cmd_Ok"), platform::twipsRect(this, kToEdWidth - 3900, kToEdHeight - 505, 1815, 405),
                                   QStringLiteral("確定(&O)"));
  Cmd_Cancel = placeChild<QPushButton>(this, QStringLiteral("Cmd_Cancel"),
                                       platform::twipsRect(this, kToEdWidth - 1980, kToEdHeight - 505, 1815, 405), QStringLiteral("取消(&C)"));
  // Keeps Enter in the grid from pressing a button, which for 確定 would start the conversion.
  Cmd_Ok->setAutoDefault(false);
  Cmd_Cancel->setAutoDefault(false);
  connect(Cmd_Ok, &QPushButton::clicked, this, [this] { convert(); });
  connect(Cmd_Cancel, &QPushButton::clicked, this, [this] { reject(); });

  // The stored mode is rounded to a whole number, and anything outside 0 to 2 falls back to 0; a
  // stored 5 selects 免稅. One button is therefore checked from the start.
  const int tax = int(std::lround(text::readNumber(platform::GetSetting(QStringLiteral("Trade"), kToEdTaxKey, QStringLiteral("0")))));
  Op7[size_t(tax >= 0 && tax <= 2 ? tax : 0)]->setChecked(true);
  // Must run before the steps are read, because it resets the grid to its heading row and the loop
  // appends below that.
  layoutGrid();
  // What it shows is its opening read: a file held says so once, and it does not open.
  platform::openingRead(*this, [&] {
    try {
      for (const StepRow& r : ListShortageSteps(picks)) {
        const int row = fa->Rows();
        fa->setRows(row + 1);
        fa->setTextMatrix(row, ColPrt, r.code);
        fa->setTextMatrix(row, ColName, r.name);
        fa->setTextMatrix(row, ColSpec, r.spec);
        fa->setTextMatrix(row, ColProcess, r.process);
        fa->setTextMatrix(row, ColQty, r.quantity);
        fa->setTextMatrix(row, ColUnit, r.unit);
        fa->setTextMatrix(row, ColPrice, r.price);
        fa->setTextMatrix(row, ColVendor, r.vendor);
        fa->setTextMatrix(row, ColMkOrd, r.workOrder);
      }
    } catch (const std::exception& e) {
      // A busy failure is left to openingRead, which keeps the dialog from opening. Other errors
      // are shown here, and the grid then has no step rows if the list could not be read.
      if (platform::isBusyFailure(e)) throw;
      platform::showError(e);
    }
  });
}

void frmPRTNoQspToEd::layoutGrid() {
  const Session& s = session();
  const std::vector<int> widths = toEdWidths();
  fa->Clear();
  fa->setCols(ColCount);
  fa->setRows(1);
  fa->setFixedRows(1);
  fa->setFixedCols(0);
  fa->setFrozenCols(ColQty);  // the tick, product, name, specification and process stay in view
  fa->setFontSize(9);
  fa->setRowHeight(0, 300);
  fa->setEditable(grid::EditMode::KeyboardMouse);
  const QString captions[ColCount] = {QString(), s.gPrtNoLabel, s.gPrtNaLabel, QStringLiteral("規格"), QStringLiteral("加工種類"),
                                QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"), QStringLiteral("廠商"),
                                QStringLiteral("製令單號")};
  for (int col = ColTick; col < ColCount; ++col) {
    fa->setTextMatrix(0, col, captions[col]);
    // widths starts at ColPrt, so column 1 takes widths[0] and column 9 takes widths[8].
    fa->setColWidth(col, col == ColTick ? 280 : widths[size_t(col - ColPrt)]);
    const bool right = col == ColQty || col == ColUnit;
    fa->setColAlignment(col, col == ColTick ? grid::Align::Center : right ? grid::Align::Right : grid::Align::Left);
  }
  fa->setColDataType(ColTick, grid::ColType::Check);
  // A row already converted stays as it was written; a vendor typed by its code shows the supplier's name.
  fa->onBeforeEdit = [this](int row, int) { return convertedTo(row).isEmpty(); };
  // Unlike the quantity in the shortage analysis, text that is no number is not accepted here,
  // since both cells are handed to the conversion as text.
  for (int col : {ColQty, ColPrice}) fa->setColNumberRule(col, ::text::NonNumberRule::refused());
  fa->onAfterEdit = [this](int row, int col) {
    if (col == ColVendor) lookUpVendor(row);
  };
}

// Returns unticked rows as well. Leaving them out would shift the positions by which convert finds
// a grid row again.
std::vector<StepRow> frmPRTNoQspToEd::rows() const {
  std::vector<StepRow> out;
  for (int row = 1; row < fa->Rows(); ++row) {
    StepRow r;
    r.ticked = fa->CellChecked(row, ColTick);
    r.code = fa->TextMatrix(row, ColPrt);
    r.name = fa->TextMatrix(row, ColName);
    r.spec = fa->TextMatrix(row, ColSpec);
    r.process = fa->TextMatrix(row, ColProcess);
    r.quantity = fa->TextMatrix(row, ColQty);
    r.unit = fa->TextMatrix(row, ColUnit);
    r.price = fa->TextMatrix(row, ColPrice);
    r.vendor = fa->TextMatrix(row, ColVendor);
    r.workOrder = fa->TextMatrix(row, ColMkOrd);
    out.push_back(std::move(r));
  }
  return out;
}

// The buttons share Frame16 as parent, so Qt keeps at most one checked. 0 is also the answer if
// none is.
int frmPRTNoQspToEd::taxMode() const {
  for (int i = 0; i < 3; ++i)
    if (Op7[size_t(i)]->isChecked()) return i;
  return 0;
}

// All checks come before the write, and each one that fails ends the run with nothing converted.
// The right is asked for only once something is ticked.
void frmPRTNoQspToEd::convert() {
  const std::vector<StepRow> all = rows();
  if (std::none_of(all.begin(), all.end(), [](const StepRow& r) { return r.ticked; })) {
    platform::inform(QStringLiteral("未選取要拋轉之項目！"), QStringLiteral("未選取"));
    return;
  }
  // The conversion writes outsourced deliveries: their add right.
  if (!documents::mayWriteTargets(kDeliveryFunction, QStringLiteral("委出單"), false)) return;
  // One ticked row that already has a delivery stops the whole run, also for the other ticked
  // rows. The editing lock keeps the user from ticking such a row; this check also covers a tick
  // set from code.
  for (size_t i = 0; i < all.size(); ++i) {
    const QString made = convertedTo(int(i) + 1);
    if (all[i].ticked && !made.isEmpty()) {
      platform::inform(QStringLiteral("第 ") + QString::number(i + 1) + QStringLiteral(" 列 ") + all[i].code +
                           QStringLiteral(" 已轉入委外出貨單 ") + made + QStringLiteral("，不再拋轉！"),
                       QStringLiteral("轉委外單"));
      return;
    }
  }
  // The text returned is the message for the user, and an empty one means that no row was refused.
  if (const QString refused = RefusedStepRow(all); !refused.isEmpty()) {
    platform::inform(refused, QStringLiteral("轉委外單"));
    return;
  }
  QStringList numbers;
  // Filled by the conversion with one entry per row of all, empty where nothing was written. If
  // rows 1 and 3 are converted, entries 0 and 2 hold numbers and the loop below marks just those
  // rows.
  std::vector<QString> numberOfRow;
  // If the conversion fails, no row is marked, so the ticks and entries remain for another try.
  if (!runShowingErrors([&] { numbers = ConvertStepsToDeliveries(all, taxMode(), &numberOfRow); })) return;
  // A converted row keeps the number it went to and can no longer be ticked: a second 確定 makes nothing twice.
  for (size_t i = 0; i < numberOfRow.size(); ++i) {
    if (numberOfRow[i].isEmpty()) continue;
    const int row = int(i) + 1;
    // This is the mark that convertedTo reads, and the lock depends on it alone; the grey text
    // only shows it.
    fa->setRowData(row, numberOfRow[i]);
    fa->setCellChecked(row, ColTick, false);
    for (int col = ColPrt; col < fa->Cols(); ++col) fa->setCellForeColor(row, col, QColor(128, 128, 128));
  }
  platform::inform(QStringLiteral("轉委外出貨單完成！") + QStringLiteral("\r\n單號：") + numbers.join(QStringLiteral("、")),
                   QStringLiteral("轉委外單"));
}

// A row without data gives an empty string, which the callers read as not converted.
QString frmPRTNoQspToEd::convertedTo(int row) const { return fa->RowData(row).toString(); }

void frmPRTNoQspToEd::lookUpVendor(int row) {
  const QString typed = fa->TextMatrix(row, ColVendor).trimmed();
  // An emptied cell stays empty, without a lookup or a message.
  if (typed.isEmpty()) return;
  try {
    const StepVendor vendor = ResolveStepVendor(typed);
    // The name replaces the typed code in the cell, so the name is what rows passes to the
    // conversion. If the lookup throws, the cell keeps what was typed and the unit is not filled.
    fa->setTextMatrix(row, ColVendor, vendor.name);
    // A unit already in the row is kept. An error in this query is shown too, but the vendor's
    // name is in place by then.
    if (fa->TextMatrix(row, ColUnit).isEmpty())
      fa->setTextMatrix(row, ColUnit,
                        NzStr(openConnection(&Session::gConnMaster)
                                  .scalar(QStringLiteral("SELECT 單位 FROM 產品 WHERE 編號 = ?"), {fa->TextMatrix(row, ColPrt)})));
  } catch (const std::exception& e) {
    platform::showError(e);
  }
}

// saved_ makes repeated calls harmless. The widths are written from ColPrt on, in the order
// toEdWidths reads them.
void frmPRTNoQspToEd::saveSettings() {
  if (saved_) return;
  saved_ = true;
  QString widths;
  for (int col = ColPrt; col < ColCount; ++col) widths += QString::number(fa->ColWidth(col)) + QLatin1Char(',');
  platform::RememberSetting(QStringLiteral("Trade"), kToEdWidthsKey, widths);
  platform::RememberSetting(QStringLiteral("Trade"), kToEdTaxKey, QString::number(taxMode()));
}

// Cancel and closing the window both end here through reject, so the settings are stored even when
// nothing was converted.
void frmPRTNoQspToEd::done(int result) {
  saveSettings();
  QDialog::done(result);
}

void frmPRTNoQspToEd::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const double w = platform::pxToTwips(this, width());
  const double h = platform::pxToTwips(this, height());
  // Each part has its own limit, so in a very low window the buttons still follow the edge after
  // the grid has stopped shrinking. At a height of 6600 the grid ends at 5900, the tax frame
  // starts at 5960 and the buttons at 6095.
  if (h > 800 && w > 200) fa->resize(platform::twipsToPx(this, w - 200), platform::twipsToPx(this, h - 800));
  if (h > 640) Frame16->move(Frame16->x(), platform::twipsToPx(this, h - 640));
  if (h > 505) {
    Cmd_Ok->move(Cmd_Ok->x(), platform::twipsToPx(this, h - 505));
    Cmd_Cancel->move(Cmd_Cancel->x(), platform::twipsToPx(this, h - 505));
  }
}

}  // namespace ganu::stock
