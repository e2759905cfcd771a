#include "ganu/purchase/receipts/frmDIMP.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/purchase/receipts/frmDIMP_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::receipts {

using records::FieldAccess;
using records::FieldKind;
using records::RecordMode;

namespace {

const QString kReceiptKind = QStringLiteral("進貨單");
constexpr int kProductFunction = 17;  // 產品: the master the cost write-back changes

}  // namespace

frmDIMP::Parameters frmDIMP::parametersOfReceipt() {
  Parameters p = tradeParameters(36, kReceiptKind, QStringLiteral("進貨管理"), &Session::gConnTrade,
                                 QStringLiteral("ImpANum"));
  p.stockSign = Sign::Plus;
  return p;
}

frmDIMP::frmDIMP(QWidget* parent) : DocumentWindow(parametersOfReceipt(), parent) {
  setObjectName(QStringLiteral("frmDIMP"));
  useSettingsDialog<frmDIMP_SET>();
  settings_ = LoadReceiptSettings();
  setColumnWidths(receiptWidthSetting(), QStringLiteral("ImpLW"));
}

frmDIMP::~frmDIMP() = default;

void frmDIMP::buildForm() { buildTradeForm(Txt, 6720, true); }  // the supplier is paid: 現付 / 應付

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* frmDIMP::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // Rows 1 to 3: number, date, maker, the stock box; supplier, salesperson, department, the voucher box and
  // the acceptance box beside them.
  placeLedgerRows(page, "進貨單號：", "進貨日期：", Chk, "入庫", "驗收進貨");
  // Row 4: source link, billing date, the note's label, the requisition import.
  placeLinkRow(page);
  Command4 = placeChild<QPushButton>(page, QStringLiteral("Command4"), twips(9700, 1210, 1300, 360), QStringLiteral("驗收進貨"));
  Command4->setToolTip(QStringLiteral("匯入請採驗單資料"));
  // Row 5: currency and rate, stock analysis, the note box.
  placeCurrencyRow(page, 1610);
  Command2 = placeChild<QPushButton>(page, QStringLiteral("Command2"), twips(3150, 1590, 1900, 370), QStringLiteral("產品庫存分析"));
  placeNoteBox(page);
  return page;
}

QWidget* frmDIMP::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabel(page, "發票號碼：", 120, 90);
  placeBox(page, 16, 1100, 90, 1500);
  placeLabel(page, "支票號碼：", 120, 470);
  placeBox(page, 17, 1100, 470, 1500);
  placePaymentList(page, 1100, 850);
  placeLabel(page, "發票日期：", 2750, 90);
  placeDateBox(page, 2, 3850, 90);
  placeLabel(page, "付款日期：", 2750, 470);
  placeDateBox(page, 3, 3850, 470);
  placeStockModeList(page, 3850, 850);
  placeLabel(page, "對帳單號：", 120, 1230);
  placeBox(page, 19, 1100, 1230, 1500);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  return page;
}

void frmDIMP::buildLines() {
  placeLinesFrame(QStringLiteral("進貨單明細 (F4)"), 3375);
  records::LineMap& lines =
      setTradeLines({&Session::gConnTrade, QStringLiteral("進貨單明細")},
                    {{kMarks, QStringLiteral("單號")}, {kNote, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns columns;
  columns.other = -1;
  columns.note = kNote;
  documents::LineContext context;
  context.pickKind = QStringLiteral("進貨");
  context.documentTable = kReceiptKind;
  context.partner = [this] { return fields_->text(QStringLiteral("廠商編號")); };
  setDocumentLines(lines, columns, context);
}

void frmDIMP::mapFields() {
  fields_ = new records::FieldMap(this);
  mapLedgerHeader(*fields_, Txt[18], FieldAccess::Locked, Chk);
  mapStockMode(*fields_);
  setFieldMap(fields_);
}

void frmDIMP::wireHeader() {
  wireTradeHeader(QStringLiteral("廠商"));
  onSignal(Command2, &QPushButton::clicked, [this] { analyseStock(); });
  onSignal(Command4, &QPushButton::clicked, [this] { importRequisitionLines(); });
  addEditOnly(Command4);  // it fills the lines being entered: nothing to do while browsing
}

void frmDIMP::ResetLineGrid() {
  const Session& s = session();
  layoutTradeGrid({{QStringLiteral("單號")}, {QStringLiteral("備註")}, {}, {}}, settings_.fontSize,
                  settings_.rowHeight);
  freezeLeadingLineColumns();
  fa->setColWidth(kSpare, 1600);
  fa->setColWidth(kRecord, 1200);
  fa->setColComboList(kUnit, s.gUnitList);
  fa->setColComboList(kMarks, QStringLiteral("..."));
  fa->setColHidden(kSpare, true);
  fa->setColHidden(kRecord, true);
  hideLineMoneyWithoutStockPriceRight();
}

double frmDIMP::totalsTaxRate() const { return session().gTaxRateIn; }

// --- Settings -----------------------------------------------------------------------------------------------------

void frmDIMP::reloadSettings() {
  settings_ = LoadReceiptSettings();
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.historyPrice = settings_.historyPrice;
  rules.pickCost = true;       // a product entered takes its cost
  rules.stockComesIn = true;   // the new stock is the stock plus the quantity received
  // The receipt's removed-line entries have the form of the work-order list: that list keeps them.
  rules.unlinkWorkOrders = settings_.unlinkRequisitions;
  useUnitOption();
}

void frmDIMP::useUnitOption() const { session().gImpUnitCs = settings_.unitConversion ? 1 : 0; }

bool frmDIMP::confirmEdit() {
  useUnitOption();
  return true;
}

void frmDIMP::windowClosing() {
  DocumentWindow::windowClosing();
  session().gImpUnitCs = 0;
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDIMP::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fillNewLedgerDocument(Chk[0], settings_.stockDefault, Chk[2]);
  Comb[2]->setCurrentIndex(settings_.stockMode);
}

std::optional<QString> frmDIMP::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DIMPFind")); }

// --- Save: checks, questions, then one run --------------------------------------------------------------------

bool frmDIMP::validateSave() {
  if (!checkNumberFilled()) return false;
  if (mode() == RecordMode::Editing && !checkTypedNumberFree()) return false;
  if (!checkPartnerOnSave()) return false;
  if (!checkLineCodes()) return false;
  offerMissingProducts(QStringLiteral("成本"));
  return true;
}

bool frmDIMP::mayWriteCost() const {
  WindowRights products(kProductFunction, QStringLiteral("產品"));
  products.open(0);
  return products.checkButton(records::keys::Edit) == 1;
}

std::optional<records::RecordPostings> frmDIMP::planSave() {
  plan_ = SavePlan();
  useUnitOption();
  records::RecordPostings postings;
  const int Ts = Comb[2]->currentIndex();
  const GridLines source = lineMap()->lineSource(kNewStock);
  if (Chk[0]->isChecked()) {
    // A receipt is never short: the analysis only explodes the lines for the posting.
    bool shortFound = false;
    if (AnalyzeStockShortage(source, 0, Ts, 0, QStringLiteral("進"), controller().giveBack(), &shortFound) == 0 &&
        !shortFound)
      return std::nullopt;
  }
  if (!checkTypedNumberFree()) return std::nullopt;
  const auto settleNumber = [this]() -> QString {
    recordController().redrawTakenNumber();
    return voucherSource(numberBox()->text());
  };
  postings.voucher = planTradeVoucher(
      Chk[2]->isChecked(),
      {QStringLiteral("應付帳款"), QStringLiteral("進貨"), QStringLiteral("進項稅額"), false}, settleNumber);
  plan_.voucherPosted = postings.voucher && postings.voucher->result == 1;
  if (Chk[0]->isChecked())
    postings.stock = PostDocStockFromAnalysis(source, Sign::Plus, kReceiptKind, Ts, numberBox()->text());
  plan_.links = linkedLines();
  if (marksRequisitions(plan_.links)) addFile(postings.files, &Session::gConnAddDoc);
  // The lines deleted during the edit give back their marks, as the settings say at the moment of the save; every
  // chooser is answered here, before the run holds the files.
  if (LoadReceiptSettings().unlinkRequisitions && documentLines()->workOrderLines.count() > 0) {
    plan_.removal = planReqUnmarks(documentLines()->workOrderLines.entries(), fields_->text(QStringLiteral("廠商編號")),
                                    numberBox()->text());
    if (!plan_.removal.empty()) addFile(postings.files, &Session::gConnAddDoc);
  }
  plan_.costWritten = settings_.costToProduct && mayWriteCost();
  if (plan_.costWritten || partnerRepairPending()) addFile(postings.files, &Session::gConnMaster);
  // A corrected number takes the receipt's voucher and requisition marks along.
  if (mode() == RecordMode::Editing && !text::codesEqual(lockedNumber(), numberBox()->text())) {
    plan_.renumberedFrom = lockedNumber();
    for (ConnectionMember f : {&Session::gConnAcct, &Session::gConnAddDoc}) addFile(postings.files, f);
  }
  return postings;
}

void frmDIMP::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
  // The stored voucher box says whether the receipt has a voucher: none when it was declined or never posted.
  records.setValue(QStringLiteral("拋轉傳票"), plan_.voucherPosted ? 1 : 0);
}

void frmDIMP::writeDetails(SaveRun& run) {
  DocumentWindow::writeDetails(run);
  const QString number = numberBox()->text();
  if (!plan_.renumberedFrom.isEmpty()) {
    MoveSourceVouchers(run, voucherSource(plan_.renumberedFrom), voucherSource(number), session().gCompanyNo);
    RenameReceiptMarks(run, plan_.renumberedFrom, number);
  }
  // Deleted lines give back first: a requisition line imported again in this edit is then marked as it will stand.
  applyReqUnmarks(run, plan_.removal);
  marked_ = MarkReqLines(run, plan_.links, number, settings_.doneRatio);
  if (plan_.costWritten) WriteBackCostOrPrice(run, lineMap()->lineSource(kNewStock), 0);
}

void frmDIMP::recordSaved() {
  // Only after the commit: a failed save keeps the link records for the retry, which then marks once.
  for (int row : marked_)
    if (row < fa->Rows()) fa->setTextMatrix(row, kRecord, QString());
  if (!marked_.empty())
    platform::inform(QStringLiteral("從請採單出貨 ") + QString::number(marked_.size()) + QStringLiteral(" 筆資料。"),
                     QStringLiteral("請採單出貨"));
  marked_.clear();
  DocumentWindow::recordSaved();
}

// --- Delete: the receipt with its lines, components and unreviewed voucher ---------------------------------------

records::RecordPostings frmDIMP::planDelete(const QString& key) {
  records::RecordPostings postings;
  addFile(postings.files, &Session::gConnAcct);
  addFile(postings.files, &Session::gConnSubTrade);  // the purchase order the receipt was converted from
  useUnitOption();
  deleting_ = RequisitionUnmarks();
  if (LoadReceiptSettings().unlinkRequisitions) {
    QStringList entries;
    for (int row = 1; row <= lineMap()->lineCount(); ++row)
      entries << documents::workOrderEntry(*fa, documentLines()->columns(), row);
    deleting_ = planReqUnmarks(entries, fields_->text(QStringLiteral("廠商編號")), key);
    if (!deleting_.empty()) addFile(postings.files, &Session::gConnAddDoc);
  }
  return postings;
}

void frmDIMP::deleteDetails(SaveRun& run, const QString& key) {
  RemoveSourceVouchers(run, voucherSource(key), session().gCompanyNo);
  applyReqUnmarks(run, deleting_);
  // A purchase order converted whole into this receipt no longer names it.
  documents::unlinkSources(run, &Session::gConnSubTrade, QStringLiteral("採購單"), QStringLiteral("批轉單號"),
                           QStringLiteral("進") + key);
}

// --- Commands beyond the receipt's own rows --------------------------------------------------------------------

void frmDIMP::importRequisitionLines() {
  runLineImport(QStringLiteral("frmDImpFromDc"), "sOpenEntimp",
                {{"sOpenEntimp", 0}, {"sLhw", settings_.rowHeight}, {"targetWindow", QVariant::fromValue<QObject*>(this)}});
}

void frmDIMP::takeSupplier(const QString& code, const QString& name) {
  const Filling quiet(*this);
  fields_->setText(QStringLiteral("廠商編號"), code);
  fields_->setText(QStringLiteral("廠商名稱"), name);
  const PartnerInfo partner = LoadPartnerInfo(code, QStringLiteral("廠商"));
  Lab_Imp->setText(partner.summary);
  Lab_Imp->setToolTip(partner.summary);
  fields_->setText(QStringLiteral("折扣率"), text::numberText(partner.discount));
}

GoodsReceipt frmDIMP::receipt() const {
  const records::FieldMap& f = *fields_;
  const auto flag = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toInt() != 0; };
  GoodsReceipt r;
  documents::readInvoicedTradeHeader(f, r);
  r.inStock = flag("狀況");
  r.accepted = flag("委外");
  r.stockMode = f.value(QStringLiteral("Ts")).toInt();
  r.lines = documents::readTradeLines<GoodsReceiptLine>(*lineMap());
  return r;
}

void frmDIMP::analyseStock() {
  AnalyzeStockShortage(lineMap()->lineSource(kNewStock), 2, std::max(0, Comb[2]->currentIndex()), 0, QStringLiteral("進"),
                       controller().giveBack());
}

void frmDIMP::PrintReceipt() {
  printTradeDocument(kReceiptKind, [this] { return tradePrintWithInvoice(kReceiptKind, QStringLiteral("廠商")); });
}

}  // namespace ganu::purchase::receipts
