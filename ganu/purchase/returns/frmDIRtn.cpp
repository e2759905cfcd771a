#include "ganu/purchase/returns/frmDIRtn.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/purchase/returns/frmDIRtn_SET.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::returns {

using records::FieldAccess;
using records::FieldKind;
using records::RecordMode;

namespace {

const QString kReturn = QStringLiteral("進退單");

// The remembered widths of grid columns 1 to 10.
const documents::ColumnWidthSetting& widthSetting() {
  static const documents::ColumnWidthSetting setting{QStringLiteral("Trade"), QStringLiteral("IRtnLWs"),
                                                     QStringLiteral("2000,3200,1000,900,650,1100,1300,1000,2200,1000,"),
                                                     10};
  return setting;
}

}  // namespace

frmDIRtn::Parameters frmDIRtn::parametersOfReturn() {
  Parameters p = tradeParameters(37, kReturn, QStringLiteral("進貨退出管理"), &Session::gConnTrade,
                                 QStringLiteral("IRtnANum"));
  p.stockSign = Sign::Minus;  // the goods leave the stock
  // A return moves its lines only and records no component rows.
  p.componentRows = false;
  return p;
}

frmDIRtn::frmDIRtn(QWidget* parent) : DocumentWindow(parametersOfReturn(), parent) {
  setObjectName(QStringLiteral("frmDIRtn"));
  useSettingsDialog<frmDIRtn_SET>();
  settings_ = LoadReturnSettings();
  setColumnWidths(widthSetting(), QStringLiteral("IRtnLW"));
}

frmDIRtn::~frmDIRtn() = default;

void frmDIRtn::buildForm() { buildTradeForm(Txt, 6720, true); }  // the supplier is paid: 現付 / 應付

// --- Layout -------------------------------------------------------------------------------------------------------

QWidget* frmDIRtn::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // Rows 1 to 3: number, date, maker, the stock box; supplier, salesperson, department, the voucher box and
  // the outsourced box beside them.
  placeLedgerRows(page, "進貨單號：", "進貨日期：", Chk, "入庫", "委外進貨");
  // Row 4: link number, billing date, the note's label.
  placeLinkRow(page, "批轉單號：", 2200);
  // Row 5: currency and rate, the receipt import, the note box.
  placeCurrencyRow(page, 1610);
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(3450, 1590, 1900, 370), QStringLiteral("進貨單轉入"));
  placeNoteBox(page);
  return page;
}

QWidget* frmDIRtn::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  const char* boxes[] = {"發票號碼：", "支票號碼：", "對帳單號："};
  const int numbers[] = {16, 17, 19};
  for (int i = 0; i < 3; ++i) {
    placeLabel(page, boxes[i], 120, 90 + 380 * i);
    placeBox(page, numbers[i], 1220, 90 + 380 * i, 1500);
  }
  placePaymentList(page, 1220, 1230);
  placeLabel(page, "發票日期：", 2900, 90);
  placeDateBox(page, 2, 4000, 90);
  placeLabel(page, "付款日期：", 2900, 470);
  placeDateBox(page, 3, 4000, 470);
  placeLabelledBox(page, "備註：", 6100, 18, 6800, 90, 4655);
  return page;
}

void frmDIRtn::buildLines() {
  placeLinesFrame(QStringLiteral("進貨退出單明細 (F4)"), 3375);
  records::LineMap& lines = setTradeLines({&Session::gConnTrade, QStringLiteral("進退單明細")},
                                          {{kReceiptNo, QStringLiteral("單號")}, {kNote, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  documents::LineColumns columns;
  columns.link = kReceiptNo;
  columns.other = -1;
  columns.note = kNote;
  columns.record = -1;
  documents::LineContext context;
  context.pickKind = QStringLiteral("進退");
  context.documentTable = QStringLiteral("進貨單");  // the history price comes from the goods receipts
  context.partner = [this] { return partnerCode(); };
  context.sourceLink = [this] { return fieldMap()->text(QStringLiteral("批轉單號")); };
  setDocumentLines(lines, columns, context);
}

void frmDIRtn::mapFields() {
  fields_ = new records::FieldMap(this);
  mapLedgerHeader(*fields_, Txt[18], FieldAccess::Locked, Chk);
  setFieldMap(fields_);
}

void frmDIRtn::wireHeader() {
  wireTradeHeader(QStringLiteral("廠商"));
  // The note and the first two money boxes walk on to the next box.
  const records::FieldMap& f = *fields_;
  setEnter(Txt7, f.box(QStringLiteral("折扣款")));
  setEnter(f.box(QStringLiteral("折扣款")), f.box(QStringLiteral("折扣率")));
  setEnter(f.box(QStringLiteral("折扣率")), f.box(QStringLiteral("折讓額")));
  // 進貨單轉入: the receipt-line dialog fills the lines from the current row, while adding or editing.
  addEditOnly(Command1);
  onSignal(Command1, &QPushButton::clicked,
           [this] { importLines(QStringLiteral("frmDIRtnIm"), "ALShakeDod", QStringLiteral("進貨單轉入")); });
}

void frmDIRtn::ResetLineGrid() {
  std::vector<documents::GridColumnLayout> columns{{QStringLiteral("單號")}, {QStringLiteral("備註")}};
  layoutTradeGrid(columns, settings_.fontSize, settings_.rowHeight);
  fa->setColComboList(kReceiptNo, QStringLiteral("..."));
  fa->setColComboList(kUnit, session().gUnitList);
}

double frmDIRtn::totalsTaxRate() const { return session().gTaxRateIn; }

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDIRtn::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  fillNewLedgerDocument(Chk[0], settings_.stockDefault, Chk[2]);
}

// --- Save: checks, questions, then one run --------------------------------------------------------------------

bool frmDIRtn::validateSave() { return checkNumberPartnerAndLines(QStringLiteral("成本")); }

std::optional<records::RecordPostings> frmDIRtn::planSave() {
  if (!checkTypedNumberFree()) return std::nullopt;
  records::RecordPostings postings;
  // The stock box and the voucher box are read now; the questions come before the run.
  std::optional<VoucherPlan> voucher = planTradeVoucher(
      Chk[2]->isChecked(), {QStringLiteral("應付帳款"), QStringLiteral("進貨退出"), QStringLiteral("進項稅額"), true},
      [this] {
        recordController().redrawTakenNumber();
        return voucherSource(numberBox()->text());
      });
  voucherPosted_ = voucher && voucher->result == 1;
  postings.voucher = std::move(voucher);
  // A corrected number takes the return's voucher along.
  if (mode() == RecordMode::Editing && !text::codesEqual(lockedNumber(), numberBox()->text()))
    addFile(postings.files, &Session::gConnAcct);
  if (Chk[0]->isChecked()) {
    useUnitOption();
    postings.stock = PostGridStock(lineMap()->lineSource(kNewStock), Sign::Minus, kReturn, 0, numberBox()->text());
  }
  if (partnerRepairPending()) addFile(postings.files, &Session::gConnMaster);
  return postings;
}

void frmDIRtn::writeRecord(db::Snapshot& records, SaveRun& run) {
  const QString stored = lockedNumber();
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
  // The stored voucher box says whether the return has a voucher: a declined question leaves it unticked.
  records.setValue(QStringLiteral("拋轉傳票"), voucherPosted_ ? 1 : 0);
  if (!stored.isEmpty() && !text::codesEqual(stored, numberBox()->text()))
    MoveSourceVouchers(run, voucherSource(stored), voucherSource(numberBox()->text()), session().gCompanyNo);
}

void frmDIRtn::useUnitOption() const { session().gImpUnitCs = settings_.unitConversion ? 1 : 0; }

bool frmDIRtn::confirmEdit() {
  useUnitOption();
  return true;
}

// --- Delete: the return with its lines and its unreviewed voucher -------------------------------------------------

records::RecordPostings frmDIRtn::planDelete(const QString&) {
  records::RecordPostings postings;
  addFile(postings.files, &Session::gConnAcct);
  useUnitOption();
  return postings;
}

void frmDIRtn::deleteDetails(SaveRun& run, const QString& key) {
  RemoveSourceVouchers(run, voucherSource(key), session().gCompanyNo);
}

std::optional<QString> frmDIRtn::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DIRtnFind")); }

void frmDIRtn::reloadSettings() {
  settings_ = LoadReturnSettings();
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.historyPrice = settings_.historyPrice;
  rules.pickCost = true;
}

void frmDIRtn::PrintReturn() {
  printTradeDocument(kReturn, [this] { return tradePrintWithInvoice(kReturn, QStringLiteral("廠商")); });
}

PurchaseReturn frmDIRtn::purchaseReturn() const {
  const records::FieldMap& f = *fields_;
  const auto flag = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toInt() != 0; };
  PurchaseReturn r;
  documents::readInvoicedTradeHeader(f, r);
  r.outOfStock = flag("狀況");
  r.outsourced = flag("委外");
  r.lines = documents::readTradeLines<PurchaseReturnLine>(*lineMap());
  return r;
}

}  // namespace ganu::purchase::returns
