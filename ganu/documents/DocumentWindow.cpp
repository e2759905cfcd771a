/*
 * Carries the behaviour that trade-document windows share on top of RecordWindow: totals,
 * currency, partner, pickers, save checks and keys. A window first registers its boxes and lines
 * through the set and add functions, and the later steps work on what was registered. A change in
 * a money box goes through moneyChanged to the totals, which are written under Filling so that
 * they start nothing further. Keys arrive in eventFilter and are handled by headerKey. Two members
 * carry state between steps: partnerTyped_ marks a code not looked up yet, rememberedRate_ holds
 * the exchange rate to convert prices from.
 */
#include "ganu/documents/DocumentWindow.h"

#include "ganu/documents/MissingProducts.h"

#include <algorithm>

#include <QButtonGroup>
#include <QGroupBox>
#include <QTabWidget>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/Pickers.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/documents/DocumentDialogs.h"
#include "ganu/master/product/frmPRT_Add.h"
#include "ganu/records/DocumentTotals.h"
#include "ganu/records/FieldMap.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::documents {

using records::RecordMode;

namespace {

const QString kExpand = QStringLiteral("展開單據附註編輯");
const QString kCollapse = QStringLiteral("關閉單據附註編輯");

// The keys of the codes among `codes` that 產品 holds.
QSet<QString> existingProducts(const QStringList& codes) {
  QSet<QString> found;
  // Without codes the statement would end in an empty IN list, which is not valid SQL.
  if (codes.isEmpty()) return found;
  db::Params params;
  for (const QString& c : codes) params.push_back(c);
  // One mark for each code, with the last comma cut off: three codes give "?,?,?". The codes
  // themselves are bound as parameters, so a quote in one cannot break the statement.
  const QString marks = QStringLiteral("?,").repeated(int(codes.size())).chopped(1);
  const db::Recordset rows = openConnection(&Session::gConnMaster)
                                 .query(QStringLiteral("SELECT 編號 FROM 產品 WHERE 編號 IN (") + marks + QLatin1Char(')'), params);
  // Stored under codeKey, so a caller has to look up with codeKey as well, not with the raw code.
  for (const auto& row : rows.rows()) found.insert(text::codeKey(row[0].toString()));
  return found;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool isReadOnly(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->isReadOnly();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->isReadOnly();
  // Other controls have no read-only state here, so a disabled one counts as read-only.
  return !box->isEnabled();
}

QString selectedText(QWidget* box) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->selectedText();
  if (auto* text = qobject_cast<QPlainTextEdit*>(box)) return text->textCursor().selectedText();
  return {};
}

void appendText(QWidget* box, const QString& more) {
  if (auto* line = qobject_cast<QLineEdit*>(box)) line->setText(line->text() + more);
  else if (auto* text = qobject_cast<QPlainTextEdit*>(box)) text->setPlainText(text->toPlainText() + more);
}

}  // namespace

DocumentWindow::DocumentWindow(Parameters parameters, QWidget* parent) : RecordWindow(std::move(parameters), parent) {
  findChangesBeforeQuestions();
  // Held as a function object that can be replaced or emptied; offerMissingProducts tests it
  // before the call.
  addProductsDialog = [](QWidget* owner) {
    product::frmPRT_Add dialog(product::frmPRT_Add::Kind::DocumentProducts, owner);
    dialog.exec();
  };
}

DocumentWindow::ConversionOutcome DocumentWindow::runConversion(const std::function<void()>& convert) {
  bool meanwhile = false;
  setBusy(true);
  const bool done = runShowingErrors([&] {
    // Caught inside the error runner, so a document converted in the meantime is reported to the
    // caller as an outcome and not shown as an error.
    try {
      convert();
    } catch (const ConvertedMeanwhile&) {
      meanwhile = true;
    }
  });
  setBusy(false);
  // Tested first: the runner saw no exception in this case, so its own result cannot tell it from
  // success.
  if (meanwhile) return ConversionOutcome::Meanwhile;
  return done ? ConversionOutcome::Done : ConversionOutcome::Failed;
}

std::unique_ptr<grid::FlexGrid> DocumentWindow::storedLines(const QString& number) const {
  const records::LineMap& shown = *lineMap();
  // A separate grid with the same columns and mapping receives the stored lines, so the unsaved
  // edits in the shown grid stay untouched. The caller owns the result.
  auto lines = std::make_unique<grid::FlexGrid>();
  lines->setCols(shown.grid().Cols());
  lines->setFixedRows(shown.grid().FixedRows());
  records::LineMap stored(*lines, shown.table(), shown.columns());
  stored.load(number);
  return lines;
}

DocumentLines& DocumentWindow::setDocumentLines(records::LineMap& lines, LineColumns columns, LineContext context) {
  // Mode and totals callbacks given by the window are kept; only empty ones get the defaults. The
  // door is replaced in every case.
  if (!context.mode) context.mode = [this] { return mode(); };
  if (!context.totalsChanged) context.totalsChanged = [this] { RecalcTotals(); };
  context.door = guarded([](const std::function<void()>& command) { command(); });
  // Has to be read before the context is moved into DocumentLines below.
  pickKind_ = context.pickKind;
  documentLines_ = new DocumentLines(lines, columns, std::move(context), this);
  // Every stored line shown gets the line's own display (stock after it, row height, picture) unless the window
  // adds to it with a step of its own.
  if (!lines.lineLoaded) lines.lineLoaded = [this](int row) { documentLines_->lineLoaded(row); };
  addDeletedLineList(&documentLines_->workOrderLines);
  addDeletedLineList(&documentLines_->orderLines);
  return *documentLines_;
}

void DocumentWindow::setMoneyBoxes(const MoneyBoxes& boxes) {
  money_ = boxes;
  // Just the boxes that feed a calculation are watched. Subtotal, tax and total are results and
  // start nothing.
  for (QLineEdit* box : {money_.discount, money_.rate, money_.allowance, money_.cash, money_.receivable})
    if (box) onSignal(box, &QLineEdit::textChanged, [this, box] { moneyChanged(box); });
  if (money_.taxMode)
    onSignal(money_.taxMode, &QButtonGroup::idClicked, [this] {
      if (editing() && !filling()) RecalcTotals();
    });
}

void DocumentWindow::setCurrencyBoxes(QComboBox* currency, QLineEdit* rate) {
  currency_ = currency;
  rateBox_ = rate;
  // Only a choice from the list looks the rate up; filling the box from a stored note or from New does not.
  onSignal(currency_, &QComboBox::activated, [this] { currencyChosen(); });
  // No next box is given, so Enter in the rate box runs the rate check and leaves the focus where
  // it is.
  setEnter(rate, nullptr, [this] { rateEntered(); });
}

void DocumentWindow::setPartnerBoxes(const PartnerBoxes& boxes) {
  partner_ = boxes;
  // textEdited reports typing but not setText, so a code filled in by a picker or a record does
  // not count as typed.
  if (partner_.code) onSignal(partner_.code, &QLineEdit::textEdited, [this] { partnerTyped_ = true; });
}

void DocumentWindow::setEnter(QWidget* box, QWidget* next, std::function<void()> action) {
  // A box has one entry: a later call replaces both the next box and the action of an earlier one.
  enter_[box] = Enter{next, std::move(action)};
  addHeaderBox(box);
}

void DocumentWindow::addHeaderBox(QWidget* box) {
  if (std::find(headerBoxes_.begin(), headerBoxes_.end(), box) == headerBoxes_.end()) headerBoxes_.push_back(box);
}

void DocumentWindow::addEditOnly(QWidget* control) { editOnly_.push_back(control); }

void DocumentWindow::addBrowseOnly(QWidget* control) { browseOnly_.push_back(control); }

void DocumentWindow::addCommandNeeding(QWidget* control, std::function<bool()> available) {
  // The condition is asked again at each mode change in applyModeEditability, so it must stay
  // callable as long as the window lives.
  needing_.emplace_back(control, std::move(available));
}

void DocumentWindow::addDateBox(QLineEdit* box, QToolButton* button, QWidget* next) {
  // The key finds the box from an event's object, the value keeps it as a line edit. eventFilter
  // looks in this map too, so a date box needs no entry in headerBoxes_.
  dateBoxes_[box] = box;
  if (next) enter_[box] = Enter{next, {}};
  if (button) {
    onSignal(button, &QToolButton::clicked, [this, box] { pickDate(box); });
    addEditOnly(button);
  }
}

void DocumentWindow::setQuickFindBox(QLineEdit* box) {
  quickFind_ = box;
  setFindBox(box);
}

void DocumentWindow::setNoteBox(QWidget* box, QToolButton* button, QRect collapsed, QRect expanded) {
  noteBox_ = box;
  noteButton_ = button;
  noteCollapsed_ = collapsed;
  noteExpanded_ = expanded;
  // The tool tip is also the state: noteBoxExpanded compares it with the collapse text, so giving
  // the button another tip would break the toggle.
  noteButton_->setToolTip(kExpand);
  onSignal(noteButton_, &QToolButton::clicked, [this] { toggleNoteBox(); });
}

bool DocumentWindow::noteBoxExpanded() const { return noteButton_ && noteButton_->toolTip() == kCollapse; }

void DocumentWindow::toggleNoteBox() {
  if (!noteBox_) return;
  const bool expand = !noteBoxExpanded();
  const QRect r = expand ? noteExpanded_ : noteCollapsed_;
  noteBox_->setGeometry(r);
  if (expand) noteBox_->raise();
  // QRect::right is the last pixel inside, hence the 1: left 100 and width 200 give 299, and the
  // button goes 30 twips past 300.
  noteButton_->move(r.right() + 1 + twipsToPx(30), r.top());
  // Raised after the note box, which would otherwise cover the button when expanded.
  noteButton_->raise();
  noteButton_->setToolTip(expand ? kCollapse : kExpand);
}

bool DocumentWindow::pickerKeysOn() const {
  // On when nothing is stored; any stored text other than "1" turns the keys off.
  return platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("AutoKeyF3"), QStringLiteral("1")) ==
         QStringLiteral("1");
}

// --- Record steps --------------------------------------------------------------------------------------------------

void DocumentWindow::prepareWindow() {
  fitHeaderPages();
  // Takes the Enter chain as registered up to now, so steps added later do not enter the tab order
  // unless this runs again.
  orderTabsByEnterChain();
  const QString mask = DateInputMask(session().gDateMask);
  for (const auto& [watched, box] : dateBoxes_) box->setInputMask(mask);
  // By its frame: placing the client area there would put the title bar above the screen.
  platform::placeWindow(this, QPoint(0, twipsToPx(10)));
  if (SSTab1) SSTab1->setCurrentIndex(0);
  if (Comb[0]) {
    // Emptied first, so that preparing the window again does not list the choices twice.
    Comb[0]->clear();
    Comb[0]->addItems(tradeList(QStringLiteral("PayKn"), QStringLiteral("現金,支票,月結現金,月結支票")));
  }
  if (Comb[1]) {
    Comb[1]->clear();
    Comb[1]->addItems(tradeList(QStringLiteral("ComSet1"), QStringLiteral("NT$,US$")));
  }
  // The product picker serves this window from its start.
  if (std::shared_ptr<ProductPicker> picker = pickers().productPicker; picker && partner_.code)
    picker->setCaller(pickKind_, partner_.code->text());
  reloadSettings();
}

void DocumentWindow::showRecord() {
  // Held for the whole step: filling the boxes raises textChanged, and without this moneyChanged
  // could replace stored amounts with calculated ones.
  const Filling quiet(*this);
  partnerTyped_ = false;
  RecordWindow::showRecord();
  // Read after the base has filled the boxes; earlier it would remember the rate of the record
  // shown before.
  if (rateBox_) rememberedRate_ = value(rateBox_);
  if (partner_.info) showPartnerInfo(partner_.code->text());
}

void DocumentWindow::clearForm() {
  const Filling quiet(*this);
  partnerTyped_ = false;
  RecordWindow::clearForm();
  if (partner_.info) partner_.info->clear();
  for (QComboBox* list : {Comb[0], Comb[1]})
    if (list) list->setCurrentText(QString());
  if (money_.taxMode)
    if (QAbstractButton* b = money_.taxMode->button(session().gDefTax)) b->setChecked(true);
}

void DocumentWindow::prepareNewRecord() {
  partnerTyped_ = false;
  // Matches the "1" put into the rate box below, so a new document does not offer to convert its
  // prices straight away.
  rememberedRate_ = 1;
  if (partner_.info) partner_.info->setToolTip(QString());
  if (money_.taxMode)
    if (QAbstractButton* b = money_.taxMode->button(session().gDefTax)) b->setChecked(true);
  for (QLineEdit* box : {money_.discount, money_.rate, money_.allowance, money_.subtotal, money_.tax, money_.total,
                         money_.cash, money_.receivable})
    if (box) box->setText(QStringLiteral("0"));
  // An empty list gets index -1, which means no selection.
  if (currency_) currency_->setCurrentIndex(currency_->count() > 0 ? 0 : -1);
  if (rateBox_) rateBox_->setText(QStringLiteral("1"));
}

void DocumentWindow::editStarted() {
  const Filling quiet(*this);
  // The lines are read again as the edit starts, so it works on what is stored now and not on what
  // was read when the record was shown.
  if (records::LineMap* lines = lineMap(); lines && numberBox()) lines->load(numberBox()->text());
}

bool DocumentWindow::checkTypedValues() {
  // A save can come while the focus is still in the partner box. Looking the code up first lets
  // the base check see the name and rate that belong to it.
  lookUpTypedPartner();
  return RecordWindow::checkTypedValues();
}

std::optional<bool> DocumentWindow::askShortage(const LineSource& lines, int messageMode, int stockMode,
                                                const QString& kindLetter) {
  // Turns the analysis into three outcomes: answer 2 gives true, answer 1 gives false, and
  // anything else gives no value, except a shortage found under message mode 0, which gives true.
  bool shortFound = false;
  const int answer =
      AnalyzeStockShortage(lines, messageMode, stockMode, 1, kindLetter, controller().giveBack(), &shortFound);
  if (answer == 2) return true;
  if (answer == 1) return false;
  // With the warning switched off the user asked not to be stopped by a shortage: the document posts into it.
  if (messageMode == 0 && shortFound) return true;
  // A failed analysis has shown its error.
  if (shortFound && !shortageDialog())
    platform::inform(QStringLiteral("產品庫存不足，無法存檔！"), QStringLiteral("庫存不足"));
  return std::nullopt;
}

bool DocumentWindow::checkEditable(const QString& key) {
  const QString number = currentKey();
  // Without a current number there is no stored document to protect.
  if (number.isEmpty()) return true;
  const QString stampColumn = QStringLiteral("對帳單號");
  // Stands when the table has no statement column, so such a document counts as not on a
  // statement.
  QString stamp = QStringLiteral("未入帳");
  if (text::holdsCode(records().columnNames(), stampColumn)) {
    // Read now: a statement run on another workstation since the window read its rows counts.
    const db::Recordset stored = database().query(QStringLiteral("SELECT ") + db::quoteId(stampColumn) +
                                                      QStringLiteral(" FROM ") + db::quoteId(parameters().headerTable) +
                                                      QStringLiteral(" WHERE ") + db::quoteId(parameters().keyColumn) +
                                                      QStringLiteral(" = ?"),
                                                  {number});
    // When the row is no longer found, the value the window read earlier is used; a null becomes
    // text through NzStr.
    stamp = NzStr(stored.isEmpty() ? records().value(stampColumn) : stored.value(0, stampColumn));
  }
  return CheckDocEditable(key, voucherSource(number), stamp);
}

void DocumentWindow::applyModeEditability(RecordMode m) {
  // The base goes first because the lines below override part of what it sets, such as Frame2.
  RecordWindow::applyModeEditability(m);
  const bool edit = m != RecordMode::Browse;
  for (QWidget* control : editOnly_) control->setEnabled(edit);
  for (QWidget* control : browseOnly_) control->setEnabled(!edit);
  for (const auto& [control, available] : needing_) {
    const auto listed = [control](const std::vector<QWidget*>& list) {
      return std::find(list.begin(), list.end(), control) != list.end();
    };
    // A control listed for one mode needs both that mode and its condition. One in editOnly_ stays
    // disabled while browsing even if available() is true; one in neither list follows its
    // condition alone.
    const bool modeAllows = listed(editOnly_) ? edit : listed(browseOnly_) ? !edit : true;
    control->setEnabled(modeAllows && available());
  }
  if (Frame2) Frame2->setEnabled(true);  // the grid stays browsable; the base made it read-only
  if (Frame3) Frame3->setEnabled(edit);
  for (QComboBox* list : Comb)
    if (list) list->setEnabled(edit);
  if (documentLines_) documentLines_->modeChanged();
  // A mode change folds the note box back, so it does not stay over the boxes beneath it.
  if (noteBoxExpanded()) toggleNoteBox();
}

QWidget* DocumentWindow::firstBoxToFill() const {
  // Follows the Enter chain from the number box past locked and disabled boxes. A numbering box
  // the user cannot fill thus hands over to the box after it.
  QWidget* box = numberBox();
  // The chain ends at the grid or loops back to the number box; a few steps always reach an open box.
  for (size_t steps = 0; box && steps <= enter_.size() + dateBoxes_.size(); ++steps) {
    if (box->isEnabled() && !isReadOnly(box)) return box;
    const auto next = enter_.find(box);
    box = next == enter_.end() ? nullptr : next->second.next;
  }
  return nullptr;
}

void DocumentWindow::orderTabsByEnterChain() {
  std::vector<std::pair<QWidget*, QWidget*>> chain;
  for (const auto& [box, enter] : enter_)
    if (box->isWidgetType()) chain.emplace_back(static_cast<QWidget*>(box), enter.next);
  records::orderTabsByEnter(numberBox(), chain);
}

// --- Totals, currency ----------------------------------------------------------------------------------------------

double DocumentWindow::value(QLineEdit* box) const {
  // A box the window does not have counts as 0, so callers need not test for it.
  if (!box) return 0;
  // A number box has one reading: what the window computes from it (the totals, the receivable, the rate check,
  // the voucher's amount) is the figure the field map stores for it, never its text read again another way.
  if (const records::FieldMap* fields = fieldMap())
    for (const records::Field& f : fields->fields())
      if (f.control == box && f.kind == records::FieldKind::Number) return fields->value(f.column).toDouble();
  // Reached by a box that is no Number field of the map, and by every box of a window without a
  // map.
  return text::readTypedLeadingNumber(box->text());
}

void DocumentWindow::RecalcTotals() {
  // The total box marks a window with totals. Such a window has to supply the subtotal and tax
  // boxes too, as they are written below without a test.
  if (!money_.total || !documentLines_) return;
  records::TotalsInput in;
  in.lineSum = documentLines_->amountSum();
  in.discountRate = value(money_.rate);
  in.allowance = value(money_.allowance);
  in.cash = value(money_.cash);
  in.taxMode = money_.taxMode ? money_.taxMode->checkedId() : 2;
  // checkedId gives -1 when no button is checked; that is treated like a window without tax
  // buttons, as mode 2.
  if (in.taxMode < 0) in.taxMode = 2;
  in.taxRate = totalsTaxRate();
  in.amountFormat = session().gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  const Filling quiet(*this);  // the boxes written here start nothing further
  if (money_.discount) money_.discount->setText(t.discount);  // a document without a discount has no box for it
  money_.total->setText(t.total);
  money_.subtotal->setText(t.subtotal);
  money_.tax->setText(t.tax);
  if (money_.receivable) money_.receivable->setText(t.receivable);
}

void DocumentWindow::moneyChanged(QLineEdit* box) {
  // Filling a record or writing results also raises textChanged; only a change made during an edit
  // may go on.
  if (!editing() || filling()) return;
  // Cash and receivable each rework the other from the total and leave the total alone, so they do
  // not go through RecalcTotals.
  if (box == money_.cash) {
    money_.receivable->setText(records::receivableAfterCash(value(money_.total), value(box), session().gAmtFmt));
  } else if (box == money_.receivable) {
    money_.cash->setText(records::cashAfterReceivable(value(money_.total), value(box), session().gAmtFmt));
  } else {
    RecalcTotals();
  }
}

void DocumentWindow::currencyChosen() {
  if (!editing() || !rateBox_) return;
  // Setting the text does not run rateEntered, which hangs on the Enter key, so the comparison
  // with the remembered rate is made here.
  rateBox_->setText(text::numberText(GetLatestExchangeRate(currency_->currentText())));
  if (value(rateBox_) != rememberedRate_) RepriceLinesForRate(rememberedRate_, value(rateBox_));
}

void DocumentWindow::rateEntered() {
  if (value(rateBox_) != rememberedRate_) RepriceLinesForRate(rememberedRate_, value(rateBox_));
}

void DocumentWindow::RepriceLinesForRate(double oldRate, double newRate) {
  // With two grid rows or fewer the question is not asked.
  if (!documentLines_ || documentLines_->grid().Rows() <= 2) return;
  // A rate of 0 cannot be divided by, and prices converted from 0 would all be 0: no offer.
  if (!records::canReprice(oldRate, newRate)) return;
  if (platform::prompter().message(QStringLiteral("匯率變更是否修正明細的[單價]欄位？"), QStringLiteral("匯率變更"),
                                   platform::Icon::Information, platform::Buttons::YesNo) != platform::Answer::Yes)
    return;
  documentLines_->reprice(oldRate, newRate);
  RecalcTotals();
  // Moves on only after a conversion. If the user goes from 1 to 30, answers No and then enters
  // 31, the prices are converted from 1 to 31, not from 30.
  rememberedRate_ = newRate;
}

// Replaces the Enter steps of these three boxes, actions included; where Enter leads from txt_[10]
// is not set here.
void DocumentWindow::enterThroughDiscount() {
  setEnter(Txt7, txt_[8]);
  setEnter(txt_[8], txt_[9]);
  setEnter(txt_[9], txt_[10]);
}

void DocumentWindow::importLines(const QString& dialogName, const char* doneFlag, const QString& title) {
  if (!editing()) return;
  // The dialog receives this code as its customer, so it must be filled before the dialog opens.
  if (partner_.code->text().isEmpty()) {
    platform::inform(QStringLiteral("請先輸入廠商(客戶)資料！"), title);
    return;
  }
  // The flag is handed over as 0 and read back by runLineImport; the totals are reworked only if
  // the dialog has set it to 1.
  runLineImport(dialogName, doneFlag,
                {{doneFlag, 0},
                 {"targetGrid", QVariant::fromValue<QObject*>(fa)},
                 // The stored number of the document being edited; "" while adding.
                 {"documentNo", mode() == records::RecordMode::Editing ? lockedNumber() : QString()},
                 {"customer", partner_.code->text()}});
}

std::optional<VoucherPlan> DocumentWindow::planTradeVoucher(bool ticked, const VoucherAccounts& accounts,
                                                            const std::function<QString()>& settleSource) {
  if (!ticked) {
    // The result is not used, yet the call is made, so the source is settled even when no voucher
    // is wanted.
    settleSource();
    return std::nullopt;
  }
  if (session().gAutoCm >= 2) return voucherWhilePostingOff(settleSource());
  const PostingLines lines = TradeVoucherLines(accounts, partner_.name->text(), money_.subtotal->text(),
                                               money_.tax->text(), money_.total->text());
  // Here settleSource is passed on uncalled, which leaves the moment of the call to the planning
  // function.
  return PlanVoucherFromDocument(settleSource, lines, QStringLiteral("轉帳"), value(money_.total), txt_[6]->text(),
                                 DateStrToLong(MBox_Imp[0]->text()));
}

std::optional<VoucherPlan> DocumentWindow::voucherWhilePostingOff(const QString& source) {
  // A renumbered document takes its voucher along under its new number.
  const bool editing = mode() == records::RecordMode::Editing;
  // When A1 is renumbered to A2, the second argument still names the source under A1, the number
  // held since the edit began. While adding, both arguments are the same source.
  return VoucherWhilePostingOff(source, editing ? voucherSource(lockedNumber()) : source, toldVouchersOff_);
}

// --- Save checks of the lines --------------------------------------------------------------------------------------

bool DocumentWindow::checkLineCodes() {
  records::LineMap& lines = *lineMap();
  const LineColumns& c = documentLines_->columns();
  grid::FlexGrid& g = documentLines_->grid();
  // Closes the cell editor first, so a code still being typed is checked as well.
  g.commitEditor();
  for (int row = 1; row <= lines.lineCount(); ++row) {
    const QString code = g.TextMatrix(row, c.code);
    if (!code.contains(QLatin1Char('\''))) continue;
    platform::inform(session().gPrtNoLabel + QStringLiteral("：") + code + QStringLiteral(" 不允許有 ' 字元！"),
                     QStringLiteral("字元錯誤"));
    // The first bad code ends the check with its cell selected; later ones show up at the next
    // save.
    g.select(row, c.code);
    return false;
  }
  return true;
}

void DocumentWindow::offerMissingProducts(const QString& priceColumn) {
  const LineColumns& c = documentLines_->columns();
  const grid::FlexGrid& g = documentLines_->grid();
  const int count = lineMap()->lineCount();
  QStringList codes;
  for (int row = 1; row <= count; ++row)
    if (const QString code = g.TextMatrix(row, c.code); !code.isEmpty()) codes << code;
  // One read for the whole document; only the codes it does not find are offered, in rounds the exchange buffer
  // holds.
  const QSet<QString> known = existingProducts(codes);
  std::vector<MissingProductLine> missing;
  for (int row = 1; row <= count; ++row) {
    const QString code = g.TextMatrix(row, c.code);
    if (code.isEmpty() || known.contains(text::codeKey(code))) continue;
    // A stock column below 0 means the grid has none, and the quantity is given as 0. A code used
    // on two lines is entered twice.
    missing.push_back({code, g.TextMatrix(row, c.name), c.stock >= 0 ? g.ValueMatrix(row, c.stock) : 0,
                       g.TextMatrix(row, c.unit), g.ValueMatrix(row, c.price)});
  }
  // The qualified name is needed: without it the call would find this member function instead of
  // the free one.
  documents::offerMissingProducts(missing, priceColumn, [this] {
    if (addProductsDialog) addProductsDialog(this);
  });
}

// --- Partner and pickers -------------------------------------------------------------------------------------------

PartnerInfo DocumentWindow::showPartnerInfo(const QString& code) {
  // The summary goes into the tool tip too, where a text longer than its box can be read. Callers
  // take the name and the discount from the result.
  PartnerInfo partner = LoadPartnerInfo(code, partner_.table);
  if (partner_.info) {
    partner_.info->setText(partner.summary);
    partner_.info->setToolTip(partner.summary);
  }
  return partner;
}

void DocumentWindow::partnerLookup() {
  // Cleared before the lookup, so leaving the box after Enter does not repeat it and overwrite a
  // rate changed since.
  partnerTyped_ = false;
  if (!editing() || !partner_.code) return;
  const PartnerInfo partner = showPartnerInfo(partner_.code->text());
  if (partner_.name) partner_.name->setText(partner.name);
  if (partner_.rate) partner_.rate->setText(text::numberText(partner.discount));
}

void DocumentWindow::pickDate(QLineEdit* dateBox) {
  if (!editing() || !dateBox->isEnabled() || !documentDialogs().pickDate) return;
  if (const std::optional<qint32> date = documentDialogs().pickDate(this, DateStrToLong(dateBox->text())))
    dateBox->setText(LongToDateStr(*date));
}

void DocumentWindow::pickPartner() {
  if (!editing() || !partner_.code || !documentDialogs().pickPartner) return;
  const std::optional<CodeAndName> chosen = documentDialogs().pickPartner(this, partner_.table);
  if (!chosen || chosen->first.isEmpty()) return;
  takePartner(chosen->first, chosen->second);
}

QString DocumentWindow::partnerCode() const { return partner_.code ? partner_.code->text() : QString(); }

void DocumentWindow::lookUpTypedPartner() {
  if (partnerTyped_) partnerLookup();
}

void DocumentWindow::takePartner(const QString& code, const QString& name) {
  // The picked code replaces whatever was typed, so no lookup is left to do. Whether an edit is
  // running is not tested here; pickPartner does that before calling.
  partnerTyped_ = false;
  if (!partner_.code) return;
  partner_.code->setText(code);
  if (partner_.name) partner_.name->setText(name);
  const PartnerInfo partner = showPartnerInfo(code);
  if (partner_.rate) partner_.rate->setText(text::numberText(partner.discount));
}

void DocumentWindow::pickStaff(QLineEdit* name, QLineEdit* department) {
  if (!editing() || !documentDialogs().pickStaff) return;
  const std::optional<CodeAndName> chosen = documentDialogs().pickStaff(this);
  if (!chosen || chosen->first.isEmpty()) return;
  name->setText(chosen->first);
  if (department) department->setText(chosen->second);
}

void DocumentWindow::pickDepartment(QLineEdit* department) {
  if (!editing() || !documentDialogs().pickDepartment) return;
  const std::optional<QString> chosen = documentDialogs().pickDepartment(this);
  if (chosen && !chosen->isEmpty()) department->setText(*chosen);
}

void DocumentWindow::setLineDateColumn(int col) {
  fa->onCellButtonClick = guarded([this, col](int row, int clicked) {
    // The grid reports button clicks of all columns; those of other columns are ignored.
    if (clicked == col) pickLineDate(row, col);
  });
}

void DocumentWindow::pickLineDate(int row, int col) {
  if (!editing() || row < fa->FixedRows() || row >= fa->Rows() || !documentDialogs().pickDate) return;
  // An open cell editor holds newer text than the cell, so the picker starts from that.
  const QString shown = fa->isEditing() ? fa->EditText() : fa->TextMatrix(row, col);
  const std::optional<qint32> date = documentDialogs().pickDate(this, DateStrToLong(shown));
  // Asked again after the picker, which may have closed the editor. A still open editor gets the
  // date as its text, since a value set in the cell could be overwritten when the editor closes.
  if (date && fa->isEditing()) {
    fa->setEditText(LongToDateStr(*date));
    return;
  }
  // The picker took the focus from the cell's editor, which closed: the grid takes it back.
  if (date) fa->setTextMatrix(row, col, LongToDateStr(*date));
  fa->setFocus();
}

void DocumentWindow::pickInvoiceNumber() {
  // The picker may be open in every mode, but only an edit takes its number.
  if (!documentDialogs().pickInvoiceNumber) return;
  const std::optional<QString> chosen = documentDialogs().pickInvoiceNumber(this);
  if (!editing() || !chosen || chosen->isEmpty()) return;
  const records::FieldMap& fields = *fieldMap();
  fields.setText(QStringLiteral("發票號碼"), *chosen);
  // A number taken from the stock is issued today: offer today's date in place of another invoice date.
  const QString today = FormatDispDate(platform::clock().today());
  // Compared as displayed text, so an empty invoice date also differs from today and brings up the
  // question.
  if (fields.text(QStringLiteral("發票日期")) != today &&
      platform::prompter().message(QStringLiteral("發票日期不為今天，請問是否自動變更？"), QStringLiteral("發票日期"),
                                   platform::Icon::Information, platform::Buttons::YesNo) == platform::Answer::Yes)
    fields.setText(QStringLiteral("發票日期"), today);
}

void DocumentWindow::quickFind() {
  if (quickFind_) quickFindFrom(quickFind_);
}

// --- Keys ----------------------------------------------------------------------------------------------------------

bool DocumentWindow::headerKey(QWidget* box, int key) {
  // A true result means the key is used up. The find box is handled before the edit test below, so
  // Enter searches while browsing too; its other keys are not taken here.
  if (box == quickFind_) {
    if (!isEnter(key)) return false;
    quickFind();
    return true;
  }
  if (isEnter(key)) {
    const auto it = enter_.find(box);
    if (it == enter_.end() || !editing()) return false;
    // The action runs before the focus moves: a partner lookup has cleared partnerTyped_ by the
    // time the box loses the focus, so it is not done twice.
    if (it->second.action) it->second.action();
    if (it->second.next) it->second.next->setFocus();
    return true;
  }
  if (key == Qt::Key_F3 && dateBoxes_.count(box)) {
    // With the setting off, F3 opens nothing but is still used up.
    if (pickerKeysOn()) pickDate(dateBoxes_[box]);
    return true;
  }
  if (key == Qt::Key_F4) {
    if (documentLines_) documentLines_->focusFirstRow();
    return true;
  }
  if (key == Qt::Key_F5) {
    // A phrase changes the box: only while adding or editing, and never in a locked box.
    if (editing() && !isReadOnly(box) && documentDialogs().pickPhrase) {
      const QString phrase = documentDialogs().pickPhrase(this);
      if (!phrase.isEmpty()) appendText(box, phrase);
    }
    return true;
  }
  if (key == Qt::Key_F6) {
    SavePhraseFromSelection(selectedText(box));
    return true;
  }
  return false;
}

bool DocumentWindow::refusesNumberKey(QObject* watched, const QKeyEvent& key) const {
  const auto* box = qobject_cast<const QLineEdit*>(watched);
  // Outside an edit and in locked boxes nothing is refused here, because typing cannot change the
  // text anyway.
  if (!box || box->isReadOnly() || !editing()) return false;
  const bool numberBox = box == rateBox_ || box == money_.discount || box == money_.rate ||
                         box == money_.allowance || box == money_.subtotal || box == money_.tax ||
                         box == money_.total || box == money_.cash || box == money_.receivable;
  // Only characters are filtered; Enter, Backspace and the arrows go on as keys.
  if (!numberBox || key.text().isEmpty() || !key.text().at(0).isPrint()) return false;
  // A result of 0 means the character may not follow what the box already holds.
  return KeyGroupedDecimalOnly(key.text().at(0).unicode(), box->text()) == 0;
}

bool DocumentWindow::eventFilter(QObject* watched, QEvent* event) {
  // Events of controls in another window, such as a dialog opened from here, go straight to the
  // base.
  if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
    // A key that cannot make a number is refused as it is typed; Alt and Ctrl keys stay commands.
    if (event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (!(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && refusesNumberKey(watched, *k)) return true;
    }
    const bool header = std::find(headerBoxes_.begin(), headerBoxes_.end(), watched) != headerBoxes_.end() ||
                        dateBoxes_.count(watched) || watched == quickFind_;
    // F4, named in the caption of the lines' frame, takes the focus to the lines from every control of the header
    // pages (a person, a list, a tick box, the page tabs themselves), not only from the boxes with key rules.
    if (!header && event->type() == QEvent::KeyPress && SSTab1 &&
        (watched == SSTab1 || SSTab1->isAncestorOf(static_cast<QWidget*>(watched)))) {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_F4 && !(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && documentLines_) {
        documentLines_->focusFirstRow();
        return true;
      }
    }
    if (header && event->type() == QEvent::KeyPress) {
      const auto* k = static_cast<QKeyEvent*>(event);
      if (!(k->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) &&
          headerKey(static_cast<QWidget*>(watched), k->key()))
        return true;
    } else if (watched == quickFind_ && event->type() == QEvent::FocusIn) {
      // Queued because a mouse click gives the focus first and then places the cursor, which would
      // clear a selection made at once.
      QMetaObject::invokeMethod(quickFind_, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (watched == partner_.code && event->type() == QEvent::FocusOut &&
               static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // Enter looked the code up already (its Enter step); leaving the box any other way does it here. The box's
      // own context menu gives the focus back: that is no leaving.
      lookUpTypedPartner();
    }
  }
  // Whatever was not used up above goes to the base, focus events included, so the controls still
  // receive them.
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::documents
