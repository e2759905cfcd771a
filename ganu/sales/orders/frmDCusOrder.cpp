/*
 * Builds the customer order window on top of the shared sales document window: its two pages, line
 * grid, field map and command buttons. The pages must be built before the lines and the field map,
 * because both take over the link box and the map also takes the partial-delivery box. Each line
 * keeps its production mark twice: a hidden column holds the stored text, and a visible one shows
 * that text or the progress looked up for it. The settings are loaded in the constructor and again
 * by reloadSettings; they steer the grid's look, the stock mode of new orders and the kind of
 * hand-over.
 */
#include "ganu/sales/orders/frmDCusOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/orders/frmDCusOrder_SET.h"
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::sales::orders {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;

namespace {

// The remembered widths of grid columns 1 to 13.
const documents::ColumnWidthSetting& widthSetting() {
  // Thirteen default widths for thirteen columns; the hidden column 14 with the stored mark has
  // none. Adding a visible column means extending both the list and the count.
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("OrdLWs"),
      QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,1000,1000,2200,2000,1000,"), 13};
  return setting;
}

}  // namespace

frmDCusOrder::frmDCusOrder(QWidget* parent)
    : SalesDocumentWindow({22, "訂貨單", "訂貨管理", "OrdANum", 8145, "成本"}, parent) {
  setObjectName(QStringLiteral("frmDCusOrder"));
  useSettingsDialog<frmDCusOrder_SET>();
  settings_ = LoadOrderSettings();
  setColumnWidths(widthSetting(), QStringLiteral("OrdLW"));
  // The default ignores both arguments and works on the order on display. Code that replaces the
  // function receives the window and the order number.
  handOverToProduction = [this](QWidget*, const QString&) { HandOverToProduction(); };
}

frmDCusOrder::~frmDCusOrder() = default;

void frmDCusOrder::buildForm() { buildTradeForm(Txt, 6840); }

// --- Layout -------------------------------------------------------------------------------------------------------


QWidget* frmDCusOrder::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // The production and delivery conversions beside the partner rows, the stock analysis under them.
  const std::vector<QPushButton*> commands = placeSalesBasicPage(
      page, "訂單編號：", "訂單日期：", "客戶單號：",
      {{"Command1", "轉製令單"}, {"Command2", "批轉出貨"}, {"Command3", "產品分析"}});
  // The buttons come back in the order of the list above, so the two must be changed together.
  Command1 = commands[0];
  Command2 = commands[1];
  Command3 = commands[2];
  return page;
}

QWidget* frmDCusOrder::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  // Left: the planned date, payment and stock mode; middle: the links; right: the remarks.
  placeLabel(page, "計畫日期：", 120, 90);
  placeDateBox(page, 2, 1100, 90);
  placePaymentList(page, 1100, 470);
  placeStockModeList(page, 1220, 850);
  Chk[kPartialFlag] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(4400, 850, 1500, 330), QStringLiteral("分批交"));
  placeLabelledBox(page, "批轉來源：", 2750, 16, 3850, 90, 2000);
  // Kept as a member because the lines and the field map both refer to this box later.
  linkBox_ = placeLabelledBox(page, "批轉單號：", 2750, 17, 3850, 470, 2000);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  // Box 19 is created but stays hidden, and mapFields ties no column to it.
  placeBox(page, 19, 6800, 470, 1500)->setVisible(false);
  return page;
}

void frmDCusOrder::buildLines() {
  placeLinesFrame(QStringLiteral("訂貨單明細 (F4)"), 3495);
  // The shown mark has no database column and is computed; 製程 is loaded into and saved from the
  // hidden column. A progress text on display therefore never overwrites the stored mark.
  records::LineMap& lines = setTradeLines({&Session::gConnSubTrade, QStringLiteral("訂貨單明細")},
                                          {{kDelivered, QStringLiteral("已交量"), LineKind::Number, records::formats::Quantity, documents::kLineFigure},
                                           {kDueDate, QStringLiteral("預交日"), LineKind::Date},
                                           {kLink, QStringLiteral("單號")},
                                           {kShownMark, QString(), LineKind::Computed},
                                           {kLineNote, QStringLiteral("明細備註")},
                                           {kStoredMark, QStringLiteral("製程")}});
  lines.layout = [this] { ResetLineGrid(); };
  // The shared line handling runs first, then the production column is filled from the mark just
  // loaded.
  lines.lineLoaded = [this](int row) {
    documentLines()->lineLoaded(row);
    showProductionColumn(row);
  };
  documents::LineColumns columns;
  columns.link = kLink;
  columns.other = -1;
  columns.note = kLineNote;
  columns.record = -1;
  setSalesLines(lines, columns, "訂貨", linkBox_);
  setLineDateColumn(kDueDate);
  // A mark typed into the shown column is the one the save stores.
  fa->onAfterEdit = [this, afterEdit = fa->onAfterEdit](int row, int col) {
    if (col == kShownMark) lineMap()->setText(row, QStringLiteral("製程"), fa->TextMatrix(row, kShownMark));
    if (afterEdit) afterEdit(row, col);
  };
}

void frmDCusOrder::mapFields() {
  fields_ = &mapSalesFields({{"編號", 0}, {"廠商編號", 1}, {"廠商名稱", 2}, {"製單員", 4}, {"業務員", 5}, {"部門", 6},
                             {"客戶單號", 3}, {"批轉來源", 16}, {"備註", 18}, {"匯率", 20}});
  // Locked against typing: the link is written by conversions, not by the user.
  fields_->add({QStringLiteral("批轉單號"), linkBox_, FieldKind::Text, {}, FieldAccess::Locked});
  // The partial-delivery box keeps the tick of the order shown before when a new order starts.
  fields_->add({QStringLiteral("分批交"), Chk[kPartialFlag], FieldKind::Flag, {}, FieldAccess::Edit, true});
  fields_->add({QStringLiteral("Ts"), Comb[kStockModeList], FieldKind::Choice, {}, FieldAccess::Edit, true});
}

void frmDCusOrder::wireHeader() {
  wireSalesHeader();
  // The two conversions work from the stored order, so they are offered only while browsing;
  // changes not yet saved would be missing from their result.
  setBrowseOnlyCommands({Command1, Command2, Command3});
  addEditOnly(Chk[kPartialFlag]);
  onSignal(Command1, &QPushButton::clicked, [this] { convertToWorkOrders(); });
  onSignal(Command2, &QPushButton::clicked, [this] { convertToDelivery(); });
  onSignal(Command3, &QPushButton::clicked, [this] { analyseStock(); });
}

// --- Start, grid layout -------------------------------------------------------------------------------------------

void frmDCusOrder::ResetLineGrid() {
  const Session& s = session();
  // These six captions belong to columns 9 to 14, from kDelivered to kStoredMark, and must keep
  // the order of those constants. The last one is empty because its column is hidden below.
  std::vector<documents::GridColumnLayout> columns{{QStringLiteral("已交量"), grid::Align::Right}};
  for (const char* caption : {"預交日", "單號", "製程(令)", "備註", ""}) columns.push_back({QString::fromUtf8(caption)});
  layoutTradeGrid(columns, settings_.fontSize, settings_.rowHeight);
  freezeLeadingLineColumns();
  fa->setColHidden(kStoredMark, true);
  fa->setColComboList(kUnit, s.gUnitList);
  // "..." gives the cell a button instead of a list, here for choosing the date.
  fa->setColComboList(kDueDate, QStringLiteral("..."));
}

void frmDCusOrder::showProductionColumn(int row) {
  const QString mark = fa->TextMatrix(row, kStoredMark);
  QString shown = mark;
  // The first data row marks the start of a new showing, which gives the lookup a fresh chance
  // after an earlier failure. This relies on rows being loaded from the top.
  if (row == fa->FixedRows()) progress_ = std::make_unique<ProductionProgress>();  // a new showing
  if (settings_.handOver == 1 && !mark.isEmpty()) {
    // A production database that cannot be read is reported once per showing; the lines keep their marks.
    if (progress_) {
      try {
        // An empty status leaves the stored mark on display.
        if (const QString status = progress_->GetProductionProgress(mark); !status.isEmpty()) shown = status;
      } catch (const platform::NumberedError& e) {
        // Dropping the object makes the remaining rows skip the lookup, so an order of 20 lines
        // brings one message and not 20.
        progress_.reset();
        platform::showError(e);
      }
    }
  }
  fa->setTextMatrix(row, kShownMark, shown);
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDCusOrder::prepareNewRecord() {
  SalesDocumentWindow::prepareNewRecord();
  const Filling quiet(*this);
  // Set after the base class has prepared the record, so the stock mode from the settings is the
  // one that remains, although the field is mapped to keep its value.
  Comb[kStockModeList]->setCurrentIndex(settings_.stockMode);
}

std::optional<QString> frmDCusOrder::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DOrdFind")); }

void frmDCusOrder::reloadSettings() {
  // A changed hand-over mode counts from the next command or line load, since it is read at each
  // use. The row height is applied at once, but the font size only when ResetLineGrid next runs.
  settings_ = LoadOrderSettings();
  setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
}

}  // namespace ganu::sales::orders
