/*
 * Runs the delivery-note window from its form and line grid to the writes of the note and
 * everything that hangs on it. A save passes validateSave, then planSave, which asks the questions
 * and fills plan_; writeRecord and writeDetails carry that plan out inside the run, and
 * recordSaved reports after the commit. A delete goes the same way, from planDelete through
 * deleting_ to deleteDetails. The fields are read by column name through fields_, the lines
 * through the line map.
 */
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
#include "platform/errors/ErrorText.h"
#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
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
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

using records::FieldAccess;
using records::FieldKind;
using records::LineKind;
using records::RecordMode;
namespace formats = records::formats;

// Called while the base class is still being constructed, so it must not touch any member of the
// window.
frmDDvr::Parameters frmDDvr::parametersOfNote() {
  Parameters p = tradeParameters(34, QStringLiteral("出貨單"), QStringLiteral("出貨管理"), &Session::gConnTrade,
                                 QStringLiteral("DvrANum"));
  // A delivery takes its quantities out of stock; planSave passes the same sign when it posts.
  p.stockSign = Sign::Minus;
  return p;
}

frmDDvr::frmDDvr(QWidget* parent) : DocumentWindow(parametersOfNote(), parent) {
  setObjectName(QStringLiteral("frmDDvr"));
  useSettingsDialog<frmDDvr_SET>();
  // Held as a replaceable function. planSave calls it if one is set and otherwise takes 0 as the
  // answer.
  oldInvoiceQuestion = askOldInvoice;
  // Both start from one read. Later reloadSettings replaces settings_ alone, so layout_ keeps the
  // columns, captions and lists with which the window was opened.
  settings_ = layout_ = LoadNoteSettings();
  setColumnWidths(noteWidthSetting(), QStringLiteral("DvrLW"));
}

frmDDvr::~frmDDvr() = default;

// --- Layout -------------------------------------------------------------------------------------------------------

void frmDDvr::buildForm() {
  // An index that gets no box then reads as null and not as a stray pointer.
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
  // Hidden, yet still created: Chk is handed whole to mapLedgerHeader, and this slot then holds a
  // control rather than null.
  Chk[kOutsourcedFlag] =
      placeChild<QCheckBox>(page, QStringLiteral("Chk1"), twips(9700, 1230, 1500, 330), QStringLiteral("委外出貨"));
  Chk[kOutsourcedFlag]->setVisible(false);
  return page;
}

QWidget* frmDDvr::buildAdvancedPage() {
  QWidget* page = newPage("Page2");
  placeLabel(page, "付款日期：", 120, 90);
  placeDateBox(page, 3, 1100, 90);
  placeLabel(page, "發票號碼：", 2750, 90);
  platform::limitTyping(placeBox(page, 16, 3850, 90, 1300), 10);
  Cmd_AcPyn = placeChild<QToolButton>(page, QStringLiteral("Cmd_AcPyn"), twips(5160, 60, 390, 390));
  Cmd_AcPyn->setText(QStringLiteral("..."));
  Cmd_AcPyn->setToolTip(QStringLiteral("選取發票號碼"));
  placeLabel(page, "備註：", 7000, 90, 700);
  Txt18 = placeChild<QPlainTextEdit>(page, QStringLiteral("Txt18"), twips(7000, 450, 4455, 1560));
  // Tab moves on to the next control instead of typing a tab into the remark.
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

// Ties the detail table to the grid. The map calls back into the window for the layout and for
// each loaded line, and the line context tells the shared line handling which note and customer it
// works for.
void frmDDvr::buildLines() {
  placeLinesFrame(QStringLiteral("出貨單明細 (F4)"), 3375);
  records::LineMap& lines = setTradeLines({&Session::gConnTrade, QStringLiteral("出貨單明細")},
                                          {{notecol::kLink, QStringLiteral("單號")},
                                           {notecol::kOther, QStringLiteral("其他")},
                                           {notecol::kLineNote, QStringLiteral("明細備註")}});
  lines.layout = [this] { ResetLineGrid(); };
  lines.lineLoaded = [this](int row) { lineLoaded(row); };
  documents::LineContext context;
  context.pickKind = QStringLiteral("出貨");
  context.documentTable = QStringLiteral("出貨單");
  // Read at the moment of use. A text copied here would go stale as soon as the customer or the
  // link changes, and fields_ itself is only made in mapFields.
  context.partner = [this] { return fields_->text(QStringLiteral("廠商編號")); };
  context.sourceLink = [this] { return fields_->text(QStringLiteral("批轉單號")); };
  setDocumentLines(lines, {}, context);
}

// Has to run after the pages are built: Txt18, Txt[21] and Txt[22] are passed as pointers, and
// buildAdvancedPage is what places them.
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
  onSignal(Cmd_AcPyn, &QToolButton::clicked, [this] { pickInvoiceNumber(); });
  // The picker is a service that may not be set; the button depends on whether it is there.
  addCommandNeeding(Cmd_AcPyn, [] { return bool(documents::documentDialogs().pickInvoiceNumber); });
  onSignal(Command1, &QPushButton::clicked, [this] { importOrderLines(); });
  onSignal(Command2, &QPushButton::clicked, [this] { analyseStock(); });
  onSignal(Command3, &QPushButton::clicked, [this] { importReceiptLines(); });
  onSignal(Command4, &QPushButton::clicked, [this] { importWorkOrderLines(); });
}

// --- Start, grid layout -------------------------------------------------------------------------------------------

void frmDDvr::applyLineRules() {
  // The rules come back by reference, so the assignments below change the ones the lines use.
  // reloadSettings calls this again to bring changed settings into an open window.
  documents::LineRules& rules = setLineRules(settings_.rowHeight, settings_.pickerKeys, settings_.showPictures);
  rules.unitsTyped = layout_.unitsTyped;  // the unit column's list follows the layout until the window reopens
  rules.historyPrice = settings_.historyPrice;
  rules.unlinkWorkOrders = settings_.unlinkWorkOrders;
  rules.unlinkOrders = settings_.unlinkOrders;
}

void frmDDvr::ResetLineGrid() {
  const Session& s = session();
  std::vector<documents::GridColumnLayout> columns;
  // Link, other and line note follow the order given to setTradeLines. The fourth column, without
  // a caption, is the spare one hidden below.
  for (const QString& caption : {QStringLiteral("單號"), layout_.otherCaption, QStringLiteral("備註"), QString()})
    columns.push_back({caption});
  layoutTradeGrid(columns, layout_.fontSize, settings_.rowHeight);
  freezeLeadingLineColumns();
  fa->setColWidth(notecol::kSpare, 1200);
  if (!layout_.linkTyped) fa->setColComboList(notecol::kLink, QStringLiteral("..."));
  if (!layout_.unitsTyped) fa->setColComboList(notecol::kUnit, s.gUnitList);
  if (layout_.notePhrases) fa->setColComboList(notecol::kLineNote, s.gTradNoteList);
  if (layout_.otherPhrases) fa->setColComboList(notecol::kOther, s.gTradNoteList2);
  fa->setColHidden(notecol::kOther, !layout_.otherColumn);
  fa->setColHidden(notecol::kSpare, true);
  hideLineMoneyWithoutStockPriceRight();
  // Storing follows visibility, so a column the user cannot see is not written with the lines.
  lineMap()->setStored(notecol::kOther, layout_.otherColumn);
}

void frmDDvr::lineLoaded(int row) {
  // The shared handling runs first; the text of a switched-off column is emptied afterwards, on
  // the finished row.
  documentLines()->lineLoaded(row);
  if (!settings_.otherColumn) lineMap()->setText(row, QStringLiteral("其他"), QString());
}

// --- Record steps -------------------------------------------------------------------------------------------------

void frmDDvr::prepareNewRecord() {
  // Lives to the end of the method, so it covers the base step as well as the defaults filled in
  // after it.
  const Filling quiet(*this);
  DocumentWindow::prepareNewRecord();
  // A new note has no invoice of its own yet. A number left from an earlier edit would be passed
  // to ChooseInvoiceStep as if it belonged to this note.
  rememberedInvoice_.clear();
  fillNewLedgerDocument(Chk[kStockFlag], settings_.stockDefault, Chk[kVoucherFlag]);
  Comb[kStockModeList]->setCurrentIndex(settings_.stockMode);
}

void frmDDvr::applyModeEditability(RecordMode m) {
  // The base sets the common controls first; the import buttons are then settled on top of that.
  DocumentWindow::applyModeEditability(m);
  const bool edit = m != RecordMode::Browse;
  if (edit) {
    // With a link filled, the button stays as the last mode left it, which after browsing is
    // disabled. A note already tied to a source thus does not get the order import opened by the
    // change to editing.
    if (fields_->text(QStringLiteral("批轉單號")).isEmpty()) Command1->setEnabled(true);
  } else {
    Command1->setEnabled(false);
  }
  Command3->setEnabled(edit);
  Command4->setEnabled(edit);
}

bool frmDDvr::confirmEdit() {
  QString link = fields_->text(QStringLiteral("批轉單號"));
  // Only a link beginning "訂" needs the question, so notes from other sources or typed by hand
  // open for editing at once. For "訂S1001" the message names order S1001.
  if (!link.startsWith(QStringLiteral("訂"))) return true;
  link.remove(QStringLiteral("訂"));
  return platform::prompter().message(QStringLiteral("注意：本出貨係由訂單 ") + link + QStringLiteral(" 拋轉而來，") +
                                          QStringLiteral("\r\n若進行修改，可能會成與訂單關聯錯誤，確定要修改？"),
                                      QStringLiteral("訂單拋轉單"), platform::Icon::Information,
                                      platform::Buttons::OkCancel) == platform::Answer::Ok;
}

// --- Save: checks, questions, then one run --------------------------------------------------------------------

bool frmDDvr::validateSave() {
  // Each failed check ends the save before the next one speaks, so the user sees one message at a
  // time. Nothing has been planned or written yet at this stage.
  if (!checkNumberFilled()) return false;
  if (mode() == RecordMode::Editing && !checkTypedNumberFree()) return false;
  if (!checkInvoiceNumber()) return false;
  if (!checkPartnerOnSave()) return false;
  if (!checkLineCodes()) return false;
  // Its outcome is not read: the user may leave the products missing and the save still goes on.
  offerMissingProducts(QStringLiteral("售價"));
  return true;
}

// An empty number is valid and means there is nothing to check. On a failure the focus goes to the
// number box and the save stops.
bool frmDDvr::checkInvoiceNumber() {
  const QString number = fields_->text(QStringLiteral("發票號碼"));
  if (number.isEmpty()) return true;
  QString probe = number;  // the check reads it in capitals; the number is stored as typed
  if (!IsValidInvoiceNo(probe)) {
    platform::inform(QStringLiteral("發票編號輸入錯誤!"), QStringLiteral("編號錯誤"));
    box(QStringLiteral("發票號碼"))->setFocus();
    return false;
  }
  // An edit that keeps its number finds its own invoice: not a duplicate.
  const bool changed = mode() == RecordMode::Adding || rememberedInvoice_.isEmpty() ||
                       !text::codesEqual(rememberedInvoice_, number);
  // This is an early look outside the run. Should the number be taken between here and the write,
  // reportOwnFailure shows the same message.
  if (changed && documents::InvoiceNumberIssued(number)) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    box(QStringLiteral("發票號碼"))->setFocus();
    return false;
  }
  return true;
}

QString frmDDvr::proposeNumber() { return NextNoteNumber(); }

// Deleting a note leaves its invoice, so a number no note uses can still be named by one. Giving
// that number out again would tie the new note to the old invoice.
bool frmDDvr::numberTakenElsewhere(const QString& number) const { return InvoiceNamesNote(number); }

std::optional<records::RecordPostings> frmDDvr::planSave() {
  // Starts from an empty plan, since a save that failed or was broken off may have left steps of
  // its own behind.
  plan_ = SavePlan();
  records::RecordPostings postings;
  const int Ts = Comb[kStockModeList]->currentIndex();
  const GridLines source = lineMap()->lineSource(notecol::kNewStock);
  bool post = false;
  // askShortage has three outcomes: no value ends the save, false saves the note without moving
  // stock, true posts it. With the box unticked nothing is asked and post stays false.
  if (Chk[kStockFlag]->isChecked()) {
    const std::optional<bool> answer =
        askShortage(source, settings_.shortageMessage ? 1 : 0, Ts, QStringLiteral("出"));
    if (!answer) return std::nullopt;
    post = *answer;
  }
  // Asked again after validateSave, because the shortage question may have stood open while
  // another workstation stored the same number.
  if (!checkTypedNumberFree()) return std::nullopt;
  // The questions give other workstations time to store a new note's proposed number: it is drawn again after
  // them, before the voucher check and the components name it.
  const auto settleNumber = [this] {
    recordController().redrawTakenNumber();
    return voucherSource(fields_->text(QStringLiteral("編號")));
  };
  // The number is settled through the function passed in here. The stock, invoice, removal and
  // renumbering steps read 編號 and must stay below this call, or they could work with a number that
  // is then redrawn.
  postings.voucher = planTradeVoucher(
      Chk[kVoucherFlag]->isChecked(),
      {QStringLiteral("應收帳款"), QStringLiteral("銷貨收入"), QStringLiteral("銷項稅額"), true}, settleNumber);
  plan_.voucherPosted = postings.voucher && postings.voucher->result == 1;
  if (post) {
    postings.stock = PostDocStockFromAnalysis(source, Sign::Minus, QStringLiteral("出貨單"), Ts,
                                              fields_->text(QStringLiteral("編號")));
    // Set in this branch alone, so it stays false both when the box is unticked and when posting
    // was declined. WriteHeaderRecord stores 狀況 from it.
    plan_.stockPosted = true;
  }
  // The question is passed as a function, so it is up to ChooseInvoiceStep whether the user is
  // asked. No step returned means that the save writes no invoice.
  plan_.invoice = ChooseInvoiceStep(mode() == RecordMode::Adding, fields_->text(QStringLiteral("發票號碼")), rememberedInvoice_,
                                    [this] { return oldInvoiceQuestion ? oldInvoiceQuestion(this) : 0; });
  if (plan_.invoice) {
    // Taken after the number is settled, and kept in the plan so that the run writes this content
    // without reading the form again.
    const NoteContent shown = note();
    plan_.invoiceContent =
        invoiceOfNote(shown, LoadPartnerInfo(shown.header.customerCode, QStringLiteral("客戶")),
                      platform::clock().now().time().toString(QStringLiteral("HH:mm")));
    // The list of files must be complete when planSave returns: each step that writes to a further
    // database adds it here, under the same condition that later decides the write.
    addFile(postings.files, &Session::gConnStmt);
  }
  plan_.links = linkedLines();
  for (ConnectionMember f : markFiles(plan_.links)) addFile(postings.files, f);
  // The lines deleted during the edit give back their deliveries, as the settings say at the moment of the save;
  // every chooser is answered here, before the run holds the files.
  const DeliverySettings now = LoadNoteSettings();
  plan_.removal = planSaveRemoval(documentLines()->workOrderLines, documentLines()->orderLines, now.unlinkWorkOrders,
                                  now.unlinkOrders, fields_->text(QStringLiteral("廠商編號")),
                                  fields_->text(QStringLiteral("編號")));
  if (!plan_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  // Both the price write-back and a pending partner repair need the master file, so either one is
  // enough to add it.
  if (settings_.priceToProduct || partnerRepairPending())
    addFile(postings.files, &Session::gConnMaster);
  // A corrected number takes the note's voucher, invoice and delivery marks along.
  renumberedFrom_.clear();
  if (mode() == RecordMode::Editing &&
      !text::codesEqual(lockedNumber(), fields_->text(QStringLiteral("編號")))) {
    // When A001 is corrected to A002, this keeps A001, and WriteDetailLines uses it to find what
    // still names the old number. Left empty, it means that nothing has to be moved.
    renumberedFrom_ = lockedNumber();
    for (ConnectionMember f : {&Session::gConnAcct, &Session::gConnStmt}) addFile(postings.files, f);
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  }
  return postings;
}

// Callers set the focus on the result unchecked, so the column must be one that mapFields binds to
// a widget.
QWidget* frmDDvr::box(const QString& column) const { return static_cast<QWidget*>(fields_->control(column)); }

NoteHeader frmDDvr::noteHeader() const {
  const records::FieldMap& f = *fields_;
  // The figures the note stores for its number boxes, so that its invoice carries what the note keeps.
  const auto number = [&f](const char* column) { return f.value(QString::fromUtf8(column)).toDouble(); };
  NoteHeader h;
  h.number = f.text(QStringLiteral("編號"));
  h.customerCode = f.text(QStringLiteral("廠商編號"));
  h.customerName = f.text(QStringLiteral("廠商名稱"));
  h.sourceLink = f.text(QStringLiteral("批轉單號"));
  h.maker = f.text(QStringLiteral("製單員"));
  h.salesperson = f.text(QStringLiteral("業務員"));
  h.department = f.text(QStringLiteral("部門"));
  h.documentNote = f.text(QStringLiteral("單據附註"));
  h.remark = f.text(QStringLiteral("備註"));
  h.payment = f.text(QStringLiteral("付款方式"));
  h.currency = f.text(QStringLiteral("幣別"));
  h.discountRate = number("折扣率");
  h.exchangeRate = number("匯率");
  h.date = DateStrToLong(f.text(QStringLiteral("日期")));
  h.billingDate = DateStrToLong(f.text(QStringLiteral("請款日期")));
  const QVariant tax = f.value(QStringLiteral("稅金種類"));
  // An unset tax kind becomes -1, which keeps it apart from the real choice 0.
  h.taxMode = tax.isNull() ? -1 : tax.toInt();
  h.stockMode = f.value(QStringLiteral("Ts")).toInt();
  h.invoiceNo = f.text(QStringLiteral("發票號碼"));
  h.invoiceDate = DateStrToLong(f.text(QStringLiteral("發票日期")));
  h.deliveryAddress = f.text(QStringLiteral("送貨地址"));
  h.consignee = f.text(QStringLiteral("收貨人"));
  h.discount = number("折扣款");
  h.allowance = number("折讓額");
  h.subtotal = number("合計");
  h.tax = number("稅金");
  h.total = number("總計");
  return h;
}

// Takes the header and the lines as they stand in the form, unsaved changes included.
NoteContent frmDDvr::note() const {
  NoteContent n;
  n.header = noteHeader();
  n.takeStock = fields_->value(QStringLiteral("狀況")).toInt() != 0;
  const records::LineMap& m = *lineMap();
  const int count = m.lineCount();
  n.lines.reserve(size_t(count));
  // Grid rows count from 1, so the loop runs up to and including count; three lines are rows 1, 2
  // and 3.
  for (int row = 1; row <= count; ++row) {
    NoteLine l;
    // A 項次 outside the range of int is clamped to its limit rather than overflowing.
    l.lineNo = text::clampToInt<int>(text::readNumber(m.text(row, QStringLiteral("項次"))));
    l.code = m.text(row, QStringLiteral("品號"));
    l.name = m.text(row, QStringLiteral("品名"));
    l.unit = m.text(row, QStringLiteral("單位"));
    l.stock = m.value(row, QStringLiteral("庫存")).toDouble();
    l.quantity = m.value(row, QStringLiteral("數量")).toDouble();
    l.price = m.value(row, QStringLiteral("單價")).toDouble();
    l.amount = m.value(row, QStringLiteral("小計")).toDouble();
    l.link = m.text(row, QStringLiteral("單號"));
    l.other = m.text(row, QStringLiteral("其他"));
    l.note = m.text(row, QStringLiteral("明細備註"));
    n.lines.push_back(std::move(l));
  }
  return n;
}

// Goes through the toolbar key, so a save started from code meets the same checks and questions as
// one started by the user.
void frmDDvr::SaveDeliveryNote() { RunToolbarKey(records::keys::Save); }

void frmDDvr::LoadDetailLines() { lineMap()->load(fields_->text(QStringLiteral("編號"))); }

void frmDDvr::writeRecord(db::Snapshot& records, SaveRun& run) { WriteHeaderRecord(records, run); }

void frmDDvr::writeDetails(SaveRun& run) { WriteDetailLines(run); }

void frmDDvr::WriteHeaderRecord(db::Snapshot& records, SaveRun& run) {
  // Must come first: the base writes the mapped fields, and the two flags below then replace what
  // the tick boxes gave. A ticked stock box with posting declined is stored as 0.
  DocumentWindow::writeRecord(records, run);
  storeNumberLength(records, settings_.autoNumber);
  // The stored boxes say what the save really posts: no stock after the shortage dialog's OK, no voucher when it
  // was declined or vouchers are never posted.
  records.setValue(QStringLiteral("狀況"), plan_.stockPosted ? 1 : 0);
  records.setValue(QStringLiteral("拋轉傳票"), plan_.voucherPosted ? 1 : 0);
}

void frmDDvr::WriteDetailLines(SaveRun& run) {
  DocumentWindow::writeDetails(run);
  // Runs before the removal and the marking below, which work with the new number; marks still
  // carrying the old one would not be found under it.
  if (!renumberedFrom_.isEmpty()) takeAlongRenumbered(run, renumberedFrom_, fields_->text(QStringLiteral("編號")));
  if (plan_.invoice) WriteInvoiceFromNote(run, *plan_.invoice, plan_.invoiceContent);
  // Deleted lines give back first: a source line imported again in this edit is then marked as it will stand.
  applyLinkRemoval(run, plan_.removal);
  // The counts wait in marked_ for recordSaved, because inside the run the save can still fail and
  // be undone.
  marked_ = MarkSourceLines(run, plan_.links, fields_->text(QStringLiteral("編號")), settings_.deliveredFactor);
  if (settings_.priceToProduct) WriteBackCostOrPrice(run, lineMap()->lineSource(notecol::kNewStock), 1);
}

// Moves over what refers to the note by its number: vouchers by their source, invoices by 出貨單號,
// and the delivery marks on the source lines. It belongs in the same run as the note, so that
// either all of them carry the new number or none does.
void frmDDvr::takeAlongRenumbered(SaveRun& run, const QString& from, const QString& to) {
  MoveSourceVouchers(run, voucherSource(from), voucherSource(to), session().gCompanyNo);
  // The new number is bound first, for SET, and the old one second, for WHERE. A note without an
  // invoice simply matches no row.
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
  // Cleared once shown, so the same counts are not announced a second time.
  marked_ = MarkResult();
  DocumentWindow::recordSaved();
}

// Returns true once the failure has been shown here. Both failures concern the invoice number, so
// each puts the focus back into its box for the user to correct.
bool frmDDvr::reportOwnFailure(const std::exception& failure) {
  if (const auto* other = dynamic_cast<const documents::InvoiceOfAnotherSource*>(&failure)) {
    // The number box names an invoice this note did not issue: the note never replaces it.
    platform::inform(platform::errorText(*other).description, QStringLiteral("已開立"));
    box(QStringLiteral("發票號碼"))->setFocus();
    return true;
  }
  // Any other kind of failure is left to the base class.
  if (!dynamic_cast<const InvoiceNumberTaken*>(&failure)) return DocumentWindow::reportOwnFailure(failure);
  platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
  box(QStringLiteral("發票號碼"))->setFocus();
  return true;
}

void frmDDvr::editStarted() {
  DocumentWindow::editStarted();
  // Taken before the user can type. checkInvoiceNumber compares with it to let an unchanged number
  // pass, and planSave hands it to ChooseInvoiceStep.
  rememberedInvoice_ = fields_->text(QStringLiteral("發票號碼"));
}

// --- Delete: the note with its lines, components and unreviewed voucher; the invoice stays -----------------------

records::RecordPostings frmDDvr::planDelete(const QString& key) {
  records::RecordPostings postings;
  // Added without a condition, since deleteDetails asks for the removal of the note's vouchers
  // whether or not it has one.
  addFile(postings.files, &Session::gConnAcct);
  // Read afresh, so a change made at the settings since this window loaded them already counts for
  // this delete.
  const DeliverySettings now = LoadNoteSettings();
  // The removal is planned from the rows in the grid, so the note shown must be the one that `key`
  // names.
  deleting_ = {key, planDeleteRemoval(*fa, documentLines()->columns(), now.unlinkWorkOrders, now.unlinkOrders,
                                      fields_->text(QStringLiteral("批轉單號")),
                                      fields_->text(QStringLiteral("廠商編號")), key)};
  if (!deleting_.removal.empty())
    for (ConnectionMember f : linkFiles()) addFile(postings.files, f);
  return postings;
}

// Relies on planDelete having filled deleting_ for the same note. All choices were made there, so
// nothing is asked while the run holds the files.
void frmDDvr::deleteDetails(SaveRun& run, const QString& key) {
  RemoveSourceVouchers(run, voucherSource(key), session().gCompanyNo);
  applyLinkRemoval(run, deleting_.removal);
}

std::optional<QString> frmDDvr::chooseRecordToFind() { return chooseDocumentToFind(QStringLiteral("DDvrFind")); }

// layout_ is deliberately not touched: captions, hidden columns and font size stay until the
// window is opened again, while the line rules change at once.
void frmDDvr::reloadSettings() {
  settings_ = LoadNoteSettings();
  applyLineRules();
}

}  // namespace ganu::sales::delivery
