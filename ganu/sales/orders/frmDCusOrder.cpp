#include "ganu/sales/orders/frmDCusOrder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/ErrorText.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/orders/frmDCusOrder_SET.h"
#include "platform/grid/FlexGrid.h"

namespace ganu::orders {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;

namespace {

// The remembered widths of grid columns 1 to 13.
const documents::ColumnWidthSetting& widthSetting() {
  static const documents::ColumnWidthSetting setting{
      QStringLiteral("Trade"), QStringLiteral("OrdLWs"),
      QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,1000,1000,2200,2000,1000,"), 13};
  return setting;
}

}  // namespace

frmDCusOrder::Parameters frmDCusOrder::parametersOfOrder() {
  Parameters p = tradeParameters(22, QStringLiteral("訂貨單"), QStringLiteral("訂貨管理"), &Session::gConnSubTrade,
                                 QStringLiteral("OrdANum"));
  p.heightTwips = 8145;
  return p;
}

frmDCusOrder::frmDCusOrder(QWidget* parent) : DocumentWindow(parametersOfOrder(), parent) {
  setObjectName(QStringLiteral("frmDCusOrder"));
  useSettingsDialog<frmDCusOrder_SET>();
  settings_ = LoadOrderSettings();
  setColumnWidths(widthSetting(), QStringLiteral("OrdLW"));
  buildTradeForm(Txt, 6840);
  handOverToProduction = [this](QWidget*, const QString&) { HandOverToProduction(); };
}

frmDCusOrder::~frmDCusOrder() = default;

// --- Layout -------------------------------------------------------------------------------------------------------


QWidget* frmDCusOrder::buildBasicPage() {
  QWidget* page = newPage("Page1");
  const auto command = [&](const char* name, int top, const char* caption) {
    return placeChild<QPushButton>(page, QString::fromUtf8(name), twips(9700, top, 1300, 360), QString::fromUtf8(caption));
  };
  // Row 1: number, order date, maker.
  placeNumberRow(page, "訂單編號：", "訂單日期：");
  // Rows 2 and 3: customer, salesperson, department; the production and delivery conversions beside them.
  placePartnerRows(page);
  Command1 = command("Command1", 450, "轉製令單");
  Command2 = command("Command2", 830, "批轉出貨");
  // Row 4: the customer's order number, billing date, the note's label, the stock analysis.
  placeLabel(page, "客戶單號：", 120, 1230);
  placeBox(page, 3, 1100, 1230, 2200);
  placeLabel(page, "請款日期：", 3450, 1230);
  placeDateBox(page, 1, 4550, 1230);
  placeLabel(page, "單據附註：", 7100, 1230);
  Command3 = command("Command3", 1210, "產品分析");
  // Row 5: currency and rate, promised date, the note box.
  placeCurrencyRow(page, 1610);
  placeLabel(page, "預交日期：", 3450, 1610);
  placeDateBox(page, 3, 4550, 1610);
  placeNoteBox(page);
  return page;
}

QWidget* frmDCusOrder::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  // Left: the planned date, payment and stock mode; middle: the links; right: the remarks.
  placeLabel(page, "計畫日期：", 120, 90);
  placeDateBox(page, 2, 1100, 90);
  placePaymentList(page, 1100, 470);
  placeStockModeList(page, 1220, 850);
  Chk[0] = placeChild<QCheckBox>(page, QStringLiteral("Chk0"), twips(4400, 850, 1500, 330), QStringLiteral("分批交"));
  placeLabelledBox(page, "批轉來源：", 2750, 16, 3850, 90, 2000);
  placeLabelledBox(page, "批轉單號：", 2750, 17, 3850, 470, 2000);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  placeBox(page, 19, 6800, 470, 1500)->setVisible(false);
  return page;
}

void frmDCusOrder::buildLines() {
  placeLinesFrame(QStringLiteral("訂貨單明細 (F4)"), 3495);
  records::LineMap& lines = setTradeLines({&Session::gConnSubTrade, QStringLiteral("訂貨單明細")},
                                          {{9, QStringLiteral("已交量"), LineKind::Number, records::formats::Quantity},
                                           {10, QStringLiteral("預交日"), LineKind::Date},
                                           {11, QStringLiteral("單號")},
                                           {12, QString(), LineKind::Computed},
                                           {13, QStringLiteral("明細備註")},
                                           {kStoredMark, QStringLiteral("製程")}});
  lines.layout = [this] { ResetLineGrid(); };
  lines.lineLoaded = [this](int row) {
    documentLines()->lineLoaded(row);
    showProductionColumn(row);
  };
  documents::LineColumns columns;
  columns.link = 11;
  columns.other = -1;
  columns.note = 13;
  columns.record = -1;
  documents::LineContext context;
  context.pickKind = QStringLiteral("訂貨");
  context.documentTable = QStringLiteral("訂貨單");
  context.partner = [this] { return Txt[1]->text(); };
  context.sourceLink = [this] { return Txt[17]->text(); };
  setDocumentLines(lines, columns, context);
  // A mark typed into the shown column is the one the save stores.
  fa->onAfterEdit = [this, afterEdit = fa->onAfterEdit](int row, int col) {
    if (col == 12) fa->setTextMatrix(row, kStoredMark, fa->TextMatrix(row, 12));
    if (afterEdit) afterEdit(row, col);
  };
}

void frmDCusOrder::mapFields() {
  fields_ = new records::FieldMap(this);
  const std::pair<const char*, int> texts[] = {{"編號", 0},  {"廠商編號", 1}, {"廠商名稱", 2}, {"製單員", 4},
                                               {"業務員", 5}, {"部門", 6},     {"客戶單號", 3}, {"批轉來源", 16},
                                               {"備註", 18},  {"匯率", 20}};
  for (const auto& [column, i] : texts) fields_->add({QString::fromUtf8(column), Txt[size_t(i)]});
  fields_->add({QStringLiteral("批轉單號"), Txt[17], FieldKind::Text, {}, FieldAccess::Locked});
  fields_->add({QStringLiteral("單據附註"), Txt7});
  mapMoneyFields(*fields_);
  const char* dates[] = {"日期", "請款日期", "計畫日期", "預交日期"};
  for (int i = 0; i < 4; ++i) fields_->add({QString::fromUtf8(dates[i]), MBox_Imp[size_t(i)], FieldKind::Date});
  fields_->add({QStringLiteral("付款方式"), Comb[0]});
  fields_->add({QStringLiteral("幣別"), Comb[1]});
  // The partial-delivery box keeps the tick of the order shown before when a new order starts.
  fields_->add({QStringLiteral("分批交"), Chk[0], FieldKind::Flag, {}, FieldAccess::Edit, true});
  mapTaxAndStockMode(*fields_);
  setFieldMap(fields_);
}

void frmDCusOrder::wireHeader() {
  wireTradeHeader(QStringLiteral("客戶"));
  enterThroughDiscount();
  for (QPushButton* command : {Command1, Command2, Command3}) addBrowseOnly(command);
  addEditOnly(Chk[0]);
  connect(Command1, &QPushButton::clicked, this, [this] { convertToWorkOrders(); });
  connect(Command3, &QPushButton::clicked, this, [this] { analyseStock(); });
}

// --- Start, grid layout -------------------------------------------------------------------------------------------

void frmDCusOrder::ResetLineGrid() {
  const Session& s = session();
  std::vector<documents::GridColumnLayout> columns{{QStringLiteral("已交量"), grid::Align::Right}};
  for (const char* caption : {"預交日", "單號", "製程(令)", "備註", ""}) columns.push_back({QString::fromUtf8(caption)});
  layoutTradeGrid(columns, settings_.fontSize, settings_.rowHeight);
  fa->setColHidden(kStoredMark, true);
  fa->setColComboList(5, s.gUnitList);
  fa->setColComboList(10, QStringLiteral("..."));
}

void frmDCusOrder::showProductionColumn(int row) {
  const QString mark = fa->TextMatrix(row, kStoredMark);
  QString shown = mark;
  if (row == fa->FixedRows()) progress_ = std::make_unique<ProductionProgress>();  // a new showing
  if (settings_.handOver == 1 && !mark.isEmpty()) {
    // A production database that cannot be read is reported once per showing; the lines keep their marks.
    if (progress_) {
      try {
        if (const QString status = progress_->GetProductionProgress(mark); !status.isEmpty()) shown = status;
      } catch (const platform::NumberedError& e) {
        progress_.reset();
        showError(e);
      }
    }
  }
  fa->setTextMatrix(row, 12, shown);
}

double frmDCusOrder::totalsTaxRate() const { return session().gTaxRateIn; }

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDCusOrder::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  Txt[4]->setText(session().gUserName);
  Comb[2]->setCurrentIndex(settings_.stockMode);
}

bool frmDCusOrder::validateSave() { return checkNumberPartnerAndLines(QStringLiteral("成本")); }

std::optional<records::RecordPostings> frmDCusOrder::planSave() {
  if (!checkTypedNumberFree()) return std::nullopt;
  records::RecordPostings postings;
  if (partnerRepairPending()) postings.files.push_back(&Session::gConnMaster);
  return postings;
}

void frmDCusOrder::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
}

std::optional<QString> frmDCusOrder::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DOrdFind")); }

void frmDCusOrder::reloadSettings() {
  settings_ = LoadOrderSettings();
  setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
}

}  // namespace ganu::orders
