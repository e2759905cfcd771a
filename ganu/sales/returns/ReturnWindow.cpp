#include "ganu/sales/returns/ReturnWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/returns/frmDBRtn_SET.h"
#include "ganu/sales/returns/frmDDRtn_SET.h"
#include "ganu/sales/returns/ReturnStock.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/CodeKey.h"

namespace ganu::sales::returns {

using records::FieldAccess;
using records::FieldKind;
using records::RecordMode;

ReturnWindow::Parameters ReturnWindow::parametersOf(const ReturnKind& kind) {
  Parameters p = tradeParameters(kind.functionItem, kind.table, kind.title, &Session::gConnTrade,
                                 kind.settingsPrefix + QStringLiteral("ANum"));
  p.heightTwips = kind.heightTwips;
  // A return brings goods in; its give-back and its delete read the stored lines by the return's own rule.
  p.stockSign = Sign::Plus;
  p.storedStock = [&kind](const QString& number, Sign sign) { return StoredReturnStock(kind, number, sign); };
  p.componentRows = false;
  return p;
}

ReturnWindow::ReturnWindow(const ReturnKind& kind, QWidget* parent)
    : DocumentWindow(parametersOf(kind), parent), kind_(kind) {
  setObjectName(kind.windowName);
  setWindowTitle(kind.designCaption);
  // Each kind has a settings dialog of its own.
  if (&kind == &ReturnKind::defective())
    useSettingsDialog<frmDBRtn_SET>();
  else
    useSettingsDialog<frmDDRtn_SET>();
  settings_ = layout_ = LoadReturnSettings(kind);
  setColumnWidths(returnWidthSetting(kind), kind.settingsPrefix + QStringLiteral("LW"));
}

ReturnWindow::~ReturnWindow() = default;

void ReturnWindow::buildForm() { buildTradeForm(Txt, 6720, kind_.payingPartner); }

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* ReturnWindow::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // Row 1: number, return date, maker, the stock box; rows 2 and 3: customer, salesperson, department with the
  // voucher and outsourcing boxes beside them.
  placeLedgerRows(page, kind_.numberLabel, kind_.dateLabel, Chk, "入庫", "委外進貨");
  // Row 4: source link, billing date, the note's label; row 5: currency and rate, the delivery import, the note.
  placeLinkRow(page);
  placeCurrencyRow(page, 1610);
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(3150, 1590, 1900, 370),
                                     QStringLiteral("出貨單轉入"));
  Command1->setVisible(kind_.deliveryImport);
  placeNoteBox(page);
  return page;
}

QWidget* ReturnWindow::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  // Left: the invoice, cheque and statement numbers; middle: the invoice and payment dates and the payment list;
  // right: the remark.
  const char* numbers[] = {"發票號碼：", "支票號碼：", "對帳單號："};
  const int boxes[] = {16, 17, 19};
  for (int i = 0; i < 3; ++i) {
    placeLabel(page, numbers[i], 120, 90 + 380 * i);
    placeBox(page, boxes[i], 1100, 90 + 380 * i, 1500);
  }
  placeLabel(page, "發票日期：", 2750, 90);
  placeDateBox(page, 2, 3850, 90);
  placeLabel(page, "付款日期：", 2750, 470);
  placeDateBox(page, 3, 3850, 470);
  placePaymentList(page, 3850, 850);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  return page;
}

void ReturnWindow::buildLines() {
  placeLinesFrame(kind_.linesCaption, 3375);
  records::LineMap& lines = setTradeLines({&Session::gConnTrade, kind_.table + QStringLiteral("明細")},
                                          {{kLinkColumn, QStringLiteral("單號")}, {kNoteColumn, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns columns;
  columns.other = -1;
  columns.note = kNoteColumn;
  columns.record = -1;
  documents::LineContext context;
  context.pickKind = kind_.pickKind;
  context.documentTable = QStringLiteral("出貨單");  // the history price is the customer's last delivery price
  context.partner = [this] { return fields_->text(QStringLiteral("廠商編號")); };
  context.sourceLink = [this] { return fields_->text(QStringLiteral("批轉單號")); };
  setDocumentLines(lines, columns, context);
}

void ReturnWindow::mapFields() {
  fields_ = new records::FieldMap(this);
  // The statement stamp is the statements' to set, unless the kind lets the user type it; 委外 is stored by the
  // kinds that have the box.
  // The sales return reads its rate as a number; the defective-goods return's write converts the text as typed.
  mapLedgerHeader(*fields_, Txt[18], kind_.statementTyped ? FieldAccess::Edit : FieldAccess::Locked,
                  {Chk[kStockFlag], kind_.outsourcedFlag ? Chk[kOutsourcedFlag] : nullptr, Chk[kVoucherFlag]},
                  kind_.defectiveStock);
  setFieldMap(fields_);
}

void ReturnWindow::wireHeader() {
  wireTradeHeader(QStringLiteral("客戶"));
  enterThroughDiscount();
  onSignal(Command1, &QPushButton::clicked, [this] { importDeliveryLines(); });
}

void ReturnWindow::ResetLineGrid() {
  const std::vector<documents::GridColumnLayout> own{{QStringLiteral("單號")}, {QStringLiteral("備註")}};
  layoutTradeGrid(own, layout_.fontSize, settings_.rowHeight);
  fa->setColComboList(kLinkColumn, QStringLiteral("..."));
  if (!layout_.unitsTyped) fa->setColComboList(kUnitColumn, session().gUnitList);
}

void ReturnWindow::reloadSettings() {
  settings_ = LoadReturnSettings(kind_);
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.unitsTyped = layout_.unitsTyped;  // the unit column's list follows the layout until the window reopens
  rules.historyPrice = settings_.historyPrice;
  rules.pickCost = kind_.costPrice;
  rules.stockComesIn = true;
}

double ReturnWindow::totalsTaxRate() const {
  return kind_.purchaseTax ? session().gTaxRateIn : session().gTaxRateOut;
}

// --- Modes --------------------------------------------------------------------------------------------------------

void ReturnWindow::clearForm() {
  DocumentWindow::clearForm();
  Chk[kOutsourcedFlag]->setChecked(false);  // also where the box is stored nowhere
}

void ReturnWindow::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fillNewLedgerDocument(Chk[kStockFlag], settings_.stockDefault, Chk[kVoucherFlag]);
}

void ReturnWindow::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  const bool edit = m != RecordMode::Browse;
  Command1->setEnabled(edit);
  if (!kind_.outsourcedFlag) Chk[kOutsourcedFlag]->setEnabled(edit);  // not in the field map, which enables the others
}

void ReturnWindow::importDeliveryLines() {
  importLines(QStringLiteral("frmDDRtnDv"), "ALShakeDod", QStringLiteral("出貨單轉入"));
}

std::optional<QString> ReturnWindow::chooseRecordToFind() { return chooseDocumentToFind(kind_.findKind); }

SalesReturn ReturnWindow::shownReturn() const {
  SalesReturn r;
  documents::readInvoicedTradeHeader(*fields_, r);
  r.inStock = fields_->value(QStringLiteral("狀況")).toInt() != 0;
  // The defective-goods return stores no 委外: its box is in no map.
  r.outsourced = kind_.outsourcedFlag && fields_->value(QStringLiteral("委外")).toInt() != 0;
  r.lines = documents::readTradeLines<SalesReturnLine>(*lineMap());
  return r;
}

// --- Save: checks, questions, then one run ------------------------------------------------------------------------

bool ReturnWindow::validateSave() { return checkNumberPartnerAndLines(QStringLiteral("售價")); }

std::optional<records::RecordPostings> ReturnWindow::planSave() {
  if (!checkTypedNumberFree()) return std::nullopt;
  records::RecordPostings postings;
  // The voucher question gives other workstations time to store a new return's proposed number: it is drawn
  // again after it, before the voucher names it.
  const auto settleNumber = [this] {
    recordController().redrawTakenNumber();
    return voucherSource(fields_->text(QStringLiteral("編號")));
  };
  const SalesReturn shown = shownReturn();
  postings.voucher = planTradeVoucher(shown.voucher, kind_.voucher, settleNumber);
  voucherPosted_ = postings.voucher && postings.voucher->result == 1;
  if (shown.inStock) postings.stock = PlanReturnStock(kind_, shown.lines, Sign::Plus);
  if (partnerRepairPending()) addFile(postings.files, &Session::gConnMaster);
  // A corrected number takes the return's voucher along (its lines move with the record).
  renumberedFrom_.clear();
  if (mode() == RecordMode::Editing &&
      !text::codesEqual(lockedNumber(), fields_->text(QStringLiteral("編號")))) {
    renumberedFrom_ = lockedNumber();
    addFile(postings.files, &Session::gConnAcct);
  }
  return postings;
}

void ReturnWindow::writeRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
  // The stored voucher box says whether the return has a voucher: not when it was declined or vouchers are off.
  records.setValue(QStringLiteral("拋轉傳票"), voucherPosted_ ? 1 : 0);
}

void ReturnWindow::writeDetails(SaveRun& run) {
  DocumentWindow::writeDetails(run);
  if (!renumberedFrom_.isEmpty())
    MoveSourceVouchers(run, voucherSource(renumberedFrom_), voucherSource(fields_->text(QStringLiteral("編號"))),
                       session().gCompanyNo);
}

// --- Delete: the return with its lines, its stock and its unreviewed voucher -----------------------------------

records::RecordPostings ReturnWindow::planDelete(const QString&) {
  records::RecordPostings postings;
  addFile(postings.files, &Session::gConnAcct);
  return postings;
}

void ReturnWindow::deleteDetails(SaveRun& run, const QString& key) {
  RemoveSourceVouchers(run, voucherSource(key), session().gCompanyNo);
}

// --- Print --------------------------------------------------------------------------------------------------------

void ReturnWindow::PrintReturn() {
  printTradeDocument(kind_.table, [this] { return tradePrintWithInvoice(kind_.table, QStringLiteral("客戶")); });
}

}  // namespace ganu::sales::returns
