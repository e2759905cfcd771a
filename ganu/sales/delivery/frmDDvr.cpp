#include "ganu/sales/delivery/frmDDvr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <QTime>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "ganu/core/StockPosting.h"
#include "ganu/core/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowPlacement.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/records/FieldMap.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/frmDDvrAcPyAsk.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"
#include "platform/grid/FlexGrid.h"
#include "platform/grid/NumberFormat.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;
namespace formats = records::formats;

frmDDvr::Parameters frmDDvr::parametersOfNote() {
  Parameters p = tradeParameters(34, QStringLiteral("出貨單"), QStringLiteral("出貨管理"), &Session::gConnTrade,
                                 QStringLiteral("DvrANum"));
  p.stockSign = Sign::Minus;
  return p;
}

frmDDvr::frmDDvr(QWidget* parent) : DocumentWindow(parametersOfNote(), parent) {
  setObjectName(QStringLiteral("frmDDvr"));
  useSettingsDialog<frmDDvr_SET>();
  oldInvoiceQuestion = askOldInvoice;
  settings_ = layout_ = LoadNoteSettings();
  setColumnWidths(noteWidthSetting(), QStringLiteral("DvrLW"));
}

frmDDvr::~frmDDvr() = default;

// --- Layout -------------------------------------------------------------------------------------------------------

void frmDDvr::buildForm() {
  Txt.fill(nullptr);
  buildTradeForm(Txt, 6720);
}

QWidget* frmDDvr::buildBasicPage() {
  QWidget* page = newPage("Page1");
  // Rows 1 to 3: number, delivery date, maker, stock box; customer, salesperson, department, the voucher box and
  // the outsourced-receipt and work-order imports beside them.
  placeLedgerRows(page, "出貨單號：", "出貨日期：", Chk, "出貨");
  Command3 = placeChild<QPushButton>(page, QStringLiteral("Command3"), twips(9700, 830, 1000, 360), QStringLiteral("委入單"));
  // Its right edge inside the page (the page is narrower than the tabs by their frame).
  Command4 = placeChild<QPushButton>(page, QStringLiteral("Command4"), twips(10650, 830, 1000, 360), QStringLiteral("託工單"));
  Command4->setToolTip(QStringLiteral("匯入委入單資料"));
  // Row 4: source link, billing date, the note's label.
  placeLinkRow(page);
  // Row 5: currency and rate, stock analysis, order import, the note box.
  placeCurrencyRow(page, 1610);
  Command2 = placeChild<QPushButton>(page, QStringLiteral("Command2"), twips(3150, 1590, 1900, 370), QStringLiteral("產品庫存分析"));
  Command1 = placeChild<QPushButton>(page, QStringLiteral("Command1"), twips(5100, 1590, 1900, 370), QStringLiteral("訂單轉入(&M)"));
  placeNoteBox(page);
  Chk[1] = placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(9700, 1230, 1500, 330), QStringLiteral("委外出貨"));
  Chk[1]->setVisible(false);
  return page;
}

QWidget* frmDDvr::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabel(page, "付款日期：", 120, 90);
  placeDateBox(page, 3, 1100, 90);
  placeLabel(page, "發票號碼：", 2750, 90);
  placeBox(page, 16, 3850, 90, 1300)->setMaxLength(10);
  Cmd_AcPyn = placeChild<QToolButton>(page, QStringLiteral("Cmd_AcPyn"), twips(5160, 60, 390, 390));
  Cmd_AcPyn->setText(QStringLiteral("..."));
  Cmd_AcPyn->setToolTip(QStringLiteral("選取發票號碼"));
  placeLabel(page, "備註：", 7000, 90, 700);
  Txt18 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt18"), twips(7000, 450, 4455, 1560));
  Txt18->setTabChangesFocus(true);
  placePaymentList(page, 1100, 470);
  placeLabel(page, "發票日期：", 2750, 470);
  placeDateBox(page, 2, 3850, 470);
  placeLabel(page, "支票號碼：", 120, 850);
  placeBox(page, 17, 1100, 850, 1500);
  placeStockModeList(page, 3850, 850);
  placeLabel(page, "對帳單號：", 120, 1230);
  placeBox(page, 19, 1100, 1230, 1500);
  placeLabel(page, "收貨人：", 2750, 1230, 1000);
  placeBox(page, 22, 3850, 1230, 2000);
  placeLabel(page, "送貨地址：", 120, 1610);
  placeBox(page, 21, 1100, 1610, 5535);
  return page;
}

void frmDDvr::buildLines() {
  placeLinesFrame(QStringLiteral("出貨單明細 (F4)"), 3375);
  records::LineMap& lines = setTradeLines({&Session::gConnTrade, QStringLiteral("出貨單明細")},
                                          {{9, QStringLiteral("單號")},
                                        {10, QStringLiteral("其他")},
                                        {11, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  lines.lineLoaded = [this](int row) { lineLoaded(row); };
  documents::LineContext context;
  context.pickKind = QStringLiteral("出貨");
  context.documentTable = QStringLiteral("出貨單");
  context.partner = [this] { return Txt[1]->text(); };
  context.sourceLink = [this] { return Txt[3]->text(); };
  setDocumentLines(lines, {}, context);
}

void frmDDvr::mapFields() {
  fields_ = new records::FieldMap(this);
  mapLedgerHeader(*fields_, Txt18, FieldAccess::Locked, Chk);
  fields_->add({QStringLiteral("送貨地址"), Txt[21]});
  fields_->add({QStringLiteral("收貨人"), Txt[22]});
  mapStockMode(*fields_);
  setFieldMap(fields_);
}

void frmDDvr::wireHeader() {
  wireTradeHeader(QStringLiteral("客戶"));
  addHeaderBox(Txt18);
  connect(Cmd_AcPyn, &QToolButton::clicked, this, [this] { pickInvoiceNumber(Txt[16]); });
  addCommandNeeding(Cmd_AcPyn, [] { return bool(documents::documentDialogs().pickInvoiceNumber); });
  connect(Command1, &QPushButton::clicked, this, [this] { importOrderLines(); });
  connect(Command2, &QPushButton::clicked, this, [this] { analyseStock(); });
  connect(Command3, &QPushButton::clicked, this, [this] { importReceiptLines(); });
  connect(Command4, &QPushButton::clicked, this, [this] { importWorkOrderLines(); });
}

// --- Start, grid layout -------------------------------------------------------------------------------------------

void frmDDvr::applyLineRules() {
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.unitsTyped = layout_.unitsTyped;  // the unit column's list follows the layout until the window reopens
  rules.historyPrice = settings_.historyPrice;
  rules.unlinkWorkOrders = settings_.unlinkWorkOrders;
  rules.unlinkOrders = settings_.unlinkOrders;
}

void frmDDvr::ResetLineGrid() {
  const Session& s = session();
  std::vector<documents::GridColumnLayout> columns;
  for (const QString& caption : {QStringLiteral("單號"), layout_.otherCaption, QStringLiteral("備註"), QString()})
    columns.push_back({caption});
  layoutTradeGrid(columns, layout_.fontSize, settings_.rowHeight);
  freezeLeadingLineColumns();
  fa->setColWidth(12, 1200);
  if (!layout_.linkTyped) fa->setColComboList(9, QStringLiteral("..."));
  if (!layout_.unitsTyped) fa->setColComboList(5, s.gUnitList);
  if (layout_.notePhrases) fa->setColComboList(11, s.gTradNoteList);
  if (layout_.otherPhrases) fa->setColComboList(10, s.gTradNoteList2);
  fa->setColHidden(10, !layout_.otherColumn);
  fa->setColHidden(12, true);
  hideLineMoneyWithoutStockPriceRight();
  lineMap()->setStored(10, layout_.otherColumn);
}

void frmDDvr::lineLoaded(int row) {
  documentLines()->lineLoaded(row);
  if (!settings_.otherColumn) fa->setTextMatrix(row, 10, QString());
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDDvr::prepareNewRecord() {
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  rememberedInvoice_.clear();
  fillNewLedgerDocument(Chk[0], settings_.stockDefault, Chk[2]);
  Comb[2]->setCurrentIndex(settings_.stockMode);
}

void frmDDvr::applyModeEditability(RecordMode m) {
  DocumentWindow::applyModeEditability(m);
  const bool edit = m != RecordMode::Browse;
  if (edit) {
    if (Txt[3]->text().isEmpty()) Command1->setEnabled(true);
  } else {
    Command1->setEnabled(false);
  }
  Command3->setEnabled(edit);
  Command4->setEnabled(edit);
}

bool frmDDvr::confirmEdit() {
  if (!Txt[3]->text().startsWith(QStringLiteral("訂"))) return true;
  QString link = Txt[3]->text();
  link.remove(QStringLiteral("訂"));
  return platform::prompter().message(QStringLiteral("注意：本出貨係由訂單 ") + link + QStringLiteral(" 拋轉而來，") +
                                          QStringLiteral("\r\n若進行修改，可能會成與訂單關聯錯誤，確定要修改？"),
                                      QStringLiteral("訂單拋轉單"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

// --- Save: checks, questions, then one run --------------------------------------------------------------------

bool frmDDvr::validateSave() {
  if (!checkNumberFilled()) return false;
  if (mode() == RecordMode::Editing && !checkTypedNumberFree()) return false;
  if (!checkInvoiceNumber()) return false;
  if (!checkPartnerOnSave()) return false;
  if (!checkLineCodes()) return false;
  offerMissingProducts(QStringLiteral("售價"));
  return true;
}

bool frmDDvr::checkInvoiceNumber() {
  const QString number = Txt[16]->text();
  if (number.isEmpty()) return true;
  QString probe = number;  // the check reads it in capitals; the number is stored as typed
  if (!IsValidInvoiceNo(probe)) {
    platform::inform(QStringLiteral("發票編號輸入錯誤!"), QStringLiteral("編號錯誤"));
    Txt[16]->setFocus();
    return false;
  }
  // An edit that keeps its number finds its own invoice: not a duplicate.
  const bool changed = mode() == RecordMode::Adding || rememberedInvoice_.isEmpty() ||
                       rememberedInvoice_.compare(number, Qt::CaseInsensitive) != 0;
  if (changed && CodeExistsInStatements(QStringLiteral("發票單"), number)) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    Txt[16]->setFocus();
    return false;
  }
  return true;
}

QString frmDDvr::proposeNumber() { return NextNoteNumber(); }

bool frmDDvr::numberTakenElsewhere(const QString& number) const { return InvoiceNamesNote(number); }

std::optional<records::RecordPostings> frmDDvr::planSave() {
  plan_ = SavePlan();
  records::RecordPostings postings;
  const int Ts = Comb[2]->currentIndex();
  const GridLines source = lineMap()->lineSource(8);
  bool post = false;
  if (Chk[0]->isChecked()) {
    const std::optional<bool> answer =
        askShortage(source, settings_.shortageMessage ? 1 : 0, Ts, QStringLiteral("出"));
    if (!answer) return std::nullopt;
    post = *answer;
  }
  if (!checkTypedNumberFree()) return std::nullopt;
  // The questions give other workstations time to store a new note's proposed number: it is drawn again after
  // them, before the voucher check and the components name it.
  const auto settleNumber = [this] {
    recordController().redrawTakenNumber();
    return voucherSource(Txt[0]->text());
  };
  postings.voucher = planTradeVoucher(
      Chk[2]->isChecked(),
      {QStringLiteral("應收帳款"), QStringLiteral("銷貨收入"), QStringLiteral("銷項稅額"), true}, settleNumber);
  plan_.voucherPosted = postings.voucher && postings.voucher->result == 1;
  if (post) {
    postings.stock = PostDocStockFromAnalysis(source, Sign::Minus, QStringLiteral("出貨單"), Ts, Txt[0]->text());
    plan_.stockPosted = true;
  }
  plan_.invoice = ChooseInvoiceStep(mode() == RecordMode::Adding, Txt[16]->text(), rememberedInvoice_,
                                    [this] { return oldInvoiceQuestion ? oldInvoiceQuestion(this) : 0; });
  if (plan_.invoice) {
    plan_.invoiceContent = invoiceContent();
    addFile(postings.files, &Session::gConnStmt);
  }
  plan_.links = linkedLines();
  for (ConnectionMember f : markFiles(plan_.links)) addFile(postings.files, f);
  // The lines deleted during the edit give back their deliveries, as the settings say at the moment of the save;
  // every chooser is answered here, before the run holds the files.
  const DeliverySettings now = LoadNoteSettings();
  plan_.removal = planSaveRemoval(documentLines()->workOrderLines, documentLines()->orderLines, now.unlinkWorkOrders,
                                  now.unlinkOrders, Txt[1]->text(), Txt[0]->text());
  if (!plan_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  if (settings_.priceToProduct || partnerRepairPending())
    addFile(postings.files, &Session::gConnMaster);
  // A corrected number takes the note's voucher, invoice and delivery marks along.
  renumberedFrom_.clear();
  if (mode() == RecordMode::Editing && lockedNumber().compare(Txt[0]->text(), Qt::CaseInsensitive) != 0) {
    renumberedFrom_ = lockedNumber();
    for (ConnectionMember f : {&Session::gConnAcct, &Session::gConnStmt}) addFile(postings.files, f);
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  }
  return postings;
}

InvoiceContent frmDDvr::invoiceContent() const {
  InvoiceContent c;
  const PartnerInfo partner = LoadPartnerInfo(Txt[1]->text(), QStringLiteral("客戶"));
  c.customerCode = Txt[1]->text();
  c.customerName = Txt[2]->text();
  c.taxId = partner.taxId;
  c.address = partner.invoiceAddress;
  c.noteNo = Txt[0]->text();
  c.maker = Txt[4]->text();
  c.allowance = text::readNumber(Txt[8]->text()) + text::readNumber(Txt[10]->text());
  c.sales = text::readNumber(Txt[11]->text());
  c.tax = text::readNumber(Txt[12]->text());
  c.total = text::readNumber(Txt[13]->text());
  c.date = DateStrToLong(MBox_Imp[2]->text());
  c.time = platform::clock().now().time().toString(QStringLiteral("HH:mm"));
  c.exempt = Op[0]->isChecked();
  for (int row = 1; row <= lineMap()->lineCount(); ++row) {
    if (fa->TextMatrix(row, 1).isEmpty()) continue;
    c.lines.push_back({text::clampToInt<int>(text::readNumber(fa->TextMatrix(row, 0))), fa->TextMatrix(row, 1),
                       fa->TextMatrix(row, 2), fa->TextMatrix(row, 5), fa->ValueMatrix(row, 4),
                       fa->ValueMatrix(row, 6), fa->ValueMatrix(row, 7)});
  }
  return c;
}

void frmDDvr::SaveDeliveryNote() { RunToolbarKey(records::keys::Save); }

void frmDDvr::LoadDetailLines() { lineMap()->load(Txt[0]->text()); }

void frmDDvr::writeRecord(db::Snapshot& records, SaveRun& run) { WriteHeaderRecord(records, run); }

void frmDDvr::writeDetails(SaveRun& run) { WriteDetailLines(run); }

void frmDDvr::WriteHeaderRecord(db::Snapshot& records, SaveRun& run) {
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
  // The stored boxes say what the save really posts: no stock after the shortage dialog's OK, no voucher when it
  // was declined or vouchers are never posted.
  records.setValue(QStringLiteral("狀況"), plan_.stockPosted ? 1 : 0);
  records.setValue(QStringLiteral("拋轉傳票"), plan_.voucherPosted ? 1 : 0);
}

void frmDDvr::WriteDetailLines(SaveRun& run) {
  DocumentWindow::writeDetails(run);
  if (!renumberedFrom_.isEmpty()) takeAlongRenumbered(run, renumberedFrom_, Txt[0]->text());
  if (plan_.invoice) WriteInvoiceFromNote(run, *plan_.invoice, plan_.invoiceContent);
  // Deleted lines give back first: a source line imported again in this edit is then marked as it will stand.
  applyLinkRemoval(run, plan_.removal);
  marked_ = MarkSourceLines(run, plan_.links, Txt[0]->text(), settings_.deliveredFactor);
  if (settings_.priceToProduct) WriteBackCostOrPrice(run, lineMap()->lineSource(8), 1);
}

void frmDDvr::takeAlongRenumbered(SaveRun& run, const QString& from, const QString& to) {
  MoveSourceVouchers(run, voucherSource(from), voucherSource(to), session().gCompanyNo);
  run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnStmt, QStringLiteral("發票單")) +
                  QStringLiteral(" SET 出貨單號 = ? WHERE 出貨單號 = ?"),
              {to, from});
  RenameNoteMarks(run, from, to);
}

void frmDDvr::recordSaved() {
  // Only after the commit: a failed save keeps the link records for the retry, which then marks once.
  if (marked_.orders > 0)
    platform::inform(QStringLiteral("從訂單匯入出貨 ") + QString::number(marked_.orders) + QStringLiteral(" 筆資料。"),
                     QStringLiteral("訂單匯入出貨"));
  if (marked_.workOrders > 0)
    platform::inform(QStringLiteral("從託工單出貨 ") + QString::number(marked_.workOrders) +
                         QStringLiteral(" 筆資料。"),
                     QStringLiteral("託工單出貨"));
  marked_ = MarkResult();
  DocumentWindow::recordSaved();
}

bool frmDDvr::reportOwnFailure(const std::exception& failure) {
  if (!dynamic_cast<const InvoiceNumberTaken*>(&failure)) return DocumentWindow::reportOwnFailure(failure);
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  Txt[16]->setFocus();
  return true;
}

void frmDDvr::editStarted() {
  DocumentWindow::editStarted();
  rememberedInvoice_ = Txt[16]->text();
}

// --- Delete: the note with its lines, components and unreviewed voucher; the invoice stays -----------------------

records::RecordPostings frmDDvr::planDelete(const QString& key) {
  records::RecordPostings postings;
  addFile(postings.files, &Session::gConnAcct);
  const DeliverySettings now = LoadNoteSettings();
  deleting_ = {key, planDeleteRemoval(*fa, documentLines()->columns(), now.unlinkWorkOrders, now.unlinkOrders,
                                      Txt[3]->text(), Txt[1]->text(), key)};
  if (!deleting_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  return postings;
}

void frmDDvr::deleteDetails(SaveRun& run, const QString& key) {
  RemoveSourceVouchers(run, voucherSource(key), session().gCompanyNo);
  applyLinkRemoval(run, deleting_.removal);
}

std::optional<QString> frmDDvr::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DDvrFind")); }

void frmDDvr::reloadSettings() {
  settings_ = LoadNoteSettings();
  applyLineRules();
}

}  // namespace ganu::delivery
