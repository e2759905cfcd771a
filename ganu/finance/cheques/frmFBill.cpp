/*
 * Shows, edits, voids, prints and cashes single cheques in a form built on RecordWindow, whose
 * hooks it overrides. A FieldMap links most boxes to columns; the direction, the void mark and the
 * source line are carried by hand in showRecord, and the first two are written in writeRecord. A
 * save passes validateSave, which may ask or inform the user, and writeRecord, which checks again
 * against the stored rows inside the run before booking a cashing. The default banks in defBk_
 * fill new cheques and are read again after the settings dialog.
 */
#include "ganu/finance/cheques/frmFBill.h"

#include "ganu/finance/banks/BankDefaults.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Rights.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/UsageLog.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/cheques/BankEntriesOpener.h"
#include "ganu/finance/cheques/ChequePrints.h"
#include "ganu/finance/cheques/frmFBillCk.h"
#include "ganu/finance/cheques/frmFBillSet.h"
#include "ganu/records/RecordPrint.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/HalfWidth.h"
#include "platform/text/Literal.h"

namespace ganu::finance::cheques {

using text::u;

namespace {


// Settings handed to the record base. With proposedByWindow the number of a new cheque comes from
// proposeNumber, and with deleteAskedByWindow the only delete question is the one in canDelete,
// whose second answer voids.
records::RecordParameters chequeWindow() {
  records::RecordParameters p;
  p.functionItem = kFunctionItem;
  p.functionName = kFunctionName;
  p.title = QStringLiteral("票據登錄管理");
  p.database = &Session::gConnStmt;
  p.headerTable = kTable;
  p.orderBy = QStringLiteral("編號");
  p.numbering.proposedByWindow = true;
  p.emptyDeleteText = QStringLiteral("票據登錄資料庫尚內無資料!");
  // Delete or void: canDelete asks.
  p.deleteAskedByWindow = true;
  p.widthTwips = 12060;
  p.heightTwips = 6900;
  return p;
}

// The columns of the boxes Txt(0) .. Txt(9).
const char* const kColumns[10] = {"編號", "廠商名稱", "存提銀行", "存提帳號", "金額",
                                  "餘額", "票據號碼", "票據帳號", "付款行庫", "備註"};
// In the order of MBox_Imp: index 0 is the receipt or payment date, 1 the issue date, 2 the due
// date.
const char* const kDateColumns[3] = {"日期", "發票日", "兌現日"};

}  // namespace

frmFBill::frmFBill(QWidget* parent) : RecordWindow(chequeWindow(), parent) {
  setObjectName(QStringLiteral("frmFBill"));
  setWindowTitle(QStringLiteral("票據登錄作業"));
}

// Creates the controls, then the field map, then the connections. The order matters at the end,
// since directionChanged works on the field map and on labels made here.
void frmFBill::buildForm() {
  // The settings key keeps the own cheque-number stock.
  if (QAction* stock = Toolbar1->action(records::keys::Settings)) stock->setText(u("票號(&S)"));
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 840, 11820, 4920), QStringLiteral("票據登錄單"));
  // Unlike the window's own controls, those in the frame are placed relative to the frame's
  // corner.
  const auto inFrame = [this](int x, int y, int w, int h) {
    return QRect(twipsToPx(x), twipsToPx(y), twipsToPx(w), twipsToPx(h));
  };
  // The index is the label's place in LabPRT and follows no order on screen. directionChanged
  // changes the captions of 2, 11, 18 and 24, so these four have to keep their indices.
  const auto label = [&](int index, const char* text, int x, int y) {
    LabPRT[index] = placeChild<QLabel>(Frame3, QStringLiteral("LabPRT%1").arg(index), inFrame(x, y + 30, 1300, 300), u(text));
  };
  receivedOption = placeChild<QRadioButton>(Frame3, QStringLiteral("Op0"), inFrame(240, 300, 1500, 300), u("應收票據"));
  issuedOption = placeChild<QRadioButton>(Frame3, QStringLiteral("Op1"), inFrame(1800, 300, 1500, 300), u("應付票據"));
  Op = new QButtonGroup(this);
  Op->addButton(receivedOption, 0);
  Op->addButton(issuedOption, 1);
  receivedOption->setChecked(true);

  const int left = 1440, right = 6120;
  // Rows are 400 twips apart: row 0 lies at 720 and row 9 at 4320, where a box 330 high ends at
  // 4650, inside the frame's 4920.
  const auto row = [](int r) { return 720 + r * 400; };
  // The index is also the position in kColumns, which the field map and the Enter key rely on: box
  // 4 is 金額, box 6 is 票據號碼.
  const auto box = [&](int i, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), inFrame(left, y, w, 330));
    return Txt[size_t(i)];
  };
  label(0, "登錄編號：", 120, row(0));
  QLineEdit* number = box(0, row(0), 1800);
  label(24, "廠商名稱：", 120, row(1));
  box(1, row(1), 3000);
  Cmd_FacData = placeChild<QPushButton>(Frame3, QStringLiteral("Cmd_FacData"), inFrame(left + 3030, row(1), 330, 330), u("..."));
  label(2, "存提銀行：", 120, row(2));
  box(2, row(2), 3000);
  label(18, "存提帳號：", 120, row(3));
  box(3, row(3), 3000);
  Command1 = placeChild<QPushButton>(Frame3, QStringLiteral("Command1"), inFrame(left + 3030, row(3), 330, 330), u("..."));
  label(1, "金額：", 120, row(4));
  box(4, row(4), 1800);
  label(19, "餘額：", 120, row(5));
  box(5, row(5), 1800);
  label(7, "票據號碼：", 120, row(6));
  box(6, row(6), 3000);
  Command5 = placeChild<QPushButton>(Frame3, QStringLiteral("Command5"), inFrame(left + 3030, row(6), 330, 330), u("..."));
  label(4, "票據帳號：", 120, row(7));
  box(7, row(7), 3000);
  Command4 = placeChild<QPushButton>(Frame3, QStringLiteral("Command4"), inFrame(left + 3030, row(7), 330, 330), u("..."));
  label(5, "付款行庫：", 120, row(8));
  box(8, row(8), 3000);
  Command2 = placeChild<QPushButton>(Frame3, QStringLiteral("Command2"), inFrame(left + 3030, row(8), 330, 330), u("..."));
  label(10, "備  註：", 120, row(9));
  box(9, row(9), 7600);

  label(3, "狀態：", 4920, row(0));
  Pxt = placeChild<QLineEdit>(Frame3, QStringLiteral("Pxt"), inFrame(right, row(0), 1200, 330));
  // Shows the word 作廢 or nothing. It cannot be typed into, because voiding goes through canDelete.
  Pxt->setReadOnly(true);
  Pxt->setFocusPolicy(Qt::NoFocus);
  const char* dateLabels[3] = {"收款日期：", "發票日期：", "兌現日期："};
  const int dateLabel[3] = {11, 12, 13};
  for (int i = 0; i < 3; ++i) {
    label(dateLabel[i], dateLabels[i], 4920, row(2 + i));
    MBox_Imp[i] = placeChild<QLineEdit>(Frame3, QStringLiteral("MBox_Imp%1").arg(i), inFrame(right, row(2 + i), 1500, 330));
    Cmd_Date[i] = placeChild<QPushButton>(Frame3, QStringLiteral("Cmd_Date%1").arg(i),
                                          inFrame(right + 1530, row(2 + i), 330, 330), u("..."));
    // Without focus of its own, the button leaves the cursor in the box the user was in.
    Cmd_Date[i]->setFocusPolicy(Qt::NoFocus);
    // The index is captured by value, since the loop variable is gone by the time the button is
    // clicked.
    onSignal(Cmd_Date[i], &QPushButton::clicked, [this, i] { dialogs::datePickerInput(MBox_Imp[i], this); });
  }
  Chk = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk"), inFrame(4920, row(6), 2000, 330), u("自動拋轉傳票"));
  Chk2 = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk2"), inFrame(4920, row(7), 2000, 330), u("兌現"));
  LabCS = placeChild<QLabel>(Frame3, QStringLiteral("LabCS"), inFrame(4920, row(8), 4200, 300));
  for (QPushButton* b : {Cmd_FacData, Command1, Command2, Command4, Command5}) b->setFocusPolicy(Qt::NoFocus);

  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(120, 5880, 1800, 330));
  Command3 = placeChild<QPushButton>(this, QStringLiteral("Command3"), twips(2160, 5850, 1800, 390), u("多票據兌現"));
  Command6 = placeChild<QPushButton>(this, QStringLiteral("Command6"), twips(4080, 5850, 1800, 390), u("票據簽回單列印"));
  Command7 = placeChild<QPushButton>(this, QStringLiteral("Command7"), twips(6000, 5850, 1800, 390), u("開啟銀行收支"));
  setFindBox(TxtFind);

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  fields->add(Field(u("編號"), number, FieldKind::Text, {}, FieldAccess::Locked));
  // Starts at 1 because the number was added above as a locked field. Boxes 4 and 5, amount and
  // balance, are numbers.
  for (int i = 1; i < 10; ++i)
    fields->add(Field(u(kColumns[i]), Txt[i], i == 4 || i == 5 ? FieldKind::Number : FieldKind::Text));
  // The receipt or payment date is the cheque's own; the issue and due dates may stay blank.
  fields->add(Field::requiredDate(u(kDateColumns[0]), MBox_Imp[0]));
  for (int i = 1; i < 3; ++i) fields->add(Field(u(kDateColumns[i]), MBox_Imp[i], FieldKind::Date));
  // Manual, because the box shows a word while the column holds 0 or 1; showRecord and writeRecord
  // translate between them.
  fields->add(Field(u("作廢"), Pxt, FieldKind::Text, {}, FieldAccess::Manual));
  fields->add(Field(u("傳票"), Chk, FieldKind::Flag));
  fields->add(Field(u("兌現"), Chk2, FieldKind::Flag));
  setFieldMap(fields);

  // idClicked comes from a user's click and not from setChecked, so showing a stored cheque never
  // fills in default banks.
  onSignal(Op, &QButtonGroup::idClicked, [this] { directionChanged(true); });
  onSignal(Cmd_FacData, &QPushButton::clicked, [this] { pickPartner(); });
  onSignal(Command1, &QPushButton::clicked, [this] { pickAccount(false); });
  onSignal(Command4, &QPushButton::clicked, [this] { pickAccount(true); });
  onSignal(Command2, &QPushButton::clicked, [this] { pickBankName(); });
  onSignal(Command5, &QPushButton::clicked, [this] { pickChequeNumber(); });
  onSignal(Command3, &QPushButton::clicked, [this] { openCashing(); });
  onSignal(Command6, &QPushButton::clicked, [] {
    QWidget* w = loadWindow(QStringLiteral("frmFBillPr"));
    w->show();
    w->raise();
  });
  onSignal(Command7, &QPushButton::clicked, [] { OpenBankEntries(); });
  // Sets the captions for the option checked above. It has to follow setFieldMap, because
  // directionChanged dereferences the map.
  directionChanged(false);
}

void frmFBill::prepareWindow() {
  move(twipsToPx(80), twipsToPx(1000));
  for (QLineEdit* box : MBox_Imp) box->setInputMask(DateInputMask(session().gDateMask));
  // Kept for the window's cashings, so a changed currency setting takes effect only when this runs
  // again.
  currency_ = HomeCurrency();
  loadDefaultBanks();
}

void frmFBill::loadDefaultBanks() {
  const banks::BankDefaults defaults = banks::BankDefaults::load();
  // Used by index elsewhere: 0 and 1 are the deposit bank and account, 2 and 3 the paying bank and
  // cheque account.
  defBk_ = {defaults.depositBank, defaults.depositAccount, defaults.chequeBank, defaults.chequeAccount};
}

// Adapts captions and the stock button to the direction. With filling set, an issued cheque also
// gets the default paying bank and cheque account.
void frmFBill::directionChanged(bool filling) {
  const bool received = receivedOption->isChecked();
  LabPRT[11]->setText(received ? u("收款日期：") : u("付款日期："));
  LabPRT[2]->setText(received ? u("託收銀行：") : u("付款銀行："));
  LabPRT[18]->setText(received ? u("託收帳號：") : u("付款帳號："));
  LabPRT[24]->setText(received ? u("客戶名稱：") : u("廠商名稱："));
  // The number stock serves issued cheques only. applyModeEditability repeats this condition,
  // since direction and mode can change independently.
  Command5->setEnabled(!received && mode() != RecordMode::Browse);
  const records::FieldMap& f = *fieldMap();
  // Both boxes have to be empty: with an account typed and the bank still blank nothing is filled,
  // so a default bank is never paired with another account.
  if (filling && !received && f.text(u("付款行庫")).isEmpty() && f.text(u("票據帳號")).isEmpty()) {
    f.setText(u("付款行庫"), defBk_[2]);
    f.setText(u("票據帳號"), defBk_[3]);
  }
}

// The cheque as the form shows it, for the checks and the bank rows; the stored row itself is
// written through the field map. The source document is not carried over, so document stays empty
// here.
Cheque frmFBill::chequeOnForm() const {
  Cheque c;
  const records::FieldMap* f = fieldMap();
  c.number = f->text(u("編號"));
  c.direction = receivedOption->isChecked() ? kReceived : kIssued;
  c.date = f->value(u("日期")).toInt();
  c.issueDate = f->value(u("發票日")).toInt();
  c.dueDate = f->value(u("兌現日")).toInt();
  c.partner = f->text(u("廠商名稱"));
  c.depositBank = f->text(u("存提銀行"));
  c.depositAccount = f->text(u("存提帳號"));
  c.amount = f->value(u("金額")).toDouble();
  c.balance = f->value(u("餘額")).toDouble();
  c.chequeNo = text::typedCode(f->text(u("票據號碼")));
  c.chequeAccount = f->text(u("票據帳號"));
  c.payingBank = f->text(u("付款行庫"));
  // Any text in the status box means void.
  c.voided = !Pxt->text().isEmpty();
  c.note = f->text(u("備註"));
  c.voucher = Chk->isChecked();
  c.cashed = Chk2->isChecked();
  return c;
}

// The status box and the source line are not filled by the field map's ordinary handling, so they
// are emptied here; otherwise a new cheque would show the previous one's void mark.
void frmFBill::clearForm() {
  RecordWindow::clearForm();
  Pxt->clear();
  LabCS->clear();
}

void frmFBill::showRecord() {
  RecordWindow::showRecord();
  const db::Snapshot& r = records();
  // Without a current row there is nothing to read for the parts below.
  if (r.bof() || r.eof()) return;
  (NzStr(r.value(u("收付"))) == kReceived ? receivedOption : issuedOption)->setChecked(true);
  // Needed because setChecked above sends no idClicked. False keeps defaults from being filled
  // into a stored cheque whose bank and account are blank.
  directionChanged(false);
  Pxt->setText(NzNum(r.value(u("作廢"))) != 0 ? u("作廢") : QString());
  const QString source = NzStr(r.value(u("單據")));
  LabCS->setText(source.isEmpty() ? QString() : u("轉單：") + source);
}

// The proposal reserves nothing; writeRecord draws again if the number has been stored meanwhile.
QString frmFBill::proposeNumber() { return GetNextCkDocNo(kTable); }

bool frmFBill::startNew() {
  // Read before the form changes: a file held past the busy wait leaves the cheque shown as it was.
  newBalance_ = GetBankBalance(defBk_[1]);
  return true;
}

// Relies on startNew having read newBalance_, the balance of the default deposit account that is
// filled in beside it. The default cheque account is added only when the direction option stands
// on issued.
void frmFBill::prepareNewRecord() {
  fieldMap()->setText(u("存提銀行"), defBk_[0]);
  fieldMap()->setText(u("存提帳號"), defBk_[1]);
  fieldMap()->setText(u("金額"), u("0"));
  fieldMap()->setText(u("餘額"), records::formats::show(newBalance_, {}));
  if (issuedOption->isChecked()) {
    fieldMap()->setText(u("付款行庫"), defBk_[2]);
    fieldMap()->setText(u("票據帳號"), defBk_[3]);
  }
}

void frmFBill::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  // The frame's controls work while a cheque is added or edited, the three buttons below it only
  // while browsing. The cashing window therefore cannot be opened from here with an edit in
  // progress.
  const bool open = mode != RecordMode::Browse;
  Frame3->setEnabled(open);
  for (QPushButton* b : {Cmd_FacData, Command1, Command2, Command4}) b->setEnabled(open);
  for (QPushButton* b : Cmd_Date) b->setEnabled(open);
  Command5->setEnabled(open && issuedOption->isChecked());
  for (QPushButton* b : {Command3, Command6, Command7}) b->setEnabled(!open);
}

// Judges by the tick on the form. The stored cheque may have been cashed elsewhere since, which
// writeRecord and checkStoredBeforeDelete find out inside their runs. The key only selects the
// wording, delete or change.
bool frmFBill::checkEditable(const QString& key) {
  if (!Chk2->isChecked()) return true;
  platform::inform(cashedChequeText(key == records::keys::Delete), kCashedTitle);
  return false;
}

bool frmFBill::validateSave() {
  if (fieldMap()->text(u("編號")).trimmed().isEmpty()) {
    platform::inform(u("編號空白,請重新輸入!"), u("編號空白"));
    numberBox()->setFocus();
    return false;
  }
  // A cheque number is kept as typed in half-width and without blanks around it, so that "KB200 ", "ＫＢ２００"
  // and "KB200" are one number.
  if (QLineEdit* chequeNo = fieldMap()->box(u("票據號碼")); chequeNo->text() != text::typedCode(chequeNo->text()))
    chequeNo->setText(text::typedCode(chequeNo->text()));
  // Taken after the number box has been normalised, so that the checks and the later write see the
  // same number.
  const Cheque cheque = chequeOnForm();
  // A cashing with no account to book into would mark the cheque cashed while no money moves.
  if (Chk2->isChecked() && !cheque.voided) {
    // A void cheque with the tick set skips this question and is refused in writeRecord with the
    // void message.
    if (const std::optional<QString> missing = MissingCashingAccount(cheque)) {
      platform::inform(*missing, kCashingTitle);
      // For an issued cheque both accounts are blank at this point; the cursor goes to the cheque
      // account.
      focusField(u(cheque.received() ? "存提帳號" : "票據帳號"));
      return false;
    }
  }
  // A received cheque that is stored already (same number, bank and account) is most likely keyed twice.
  if (cheque.received()) {
    if (const std::optional<QString> stored = SameReceivedCheque(cheque)) {
      // Asked here, where no run is passed in, so that the user's answer is not awaited inside
      // writeRecord. Anything but Yes stops the save and returns to the cheque number.
      if (platform::prompter().message(DuplicateReceivedText(*stored), kDuplicateChequeTitle, platform::Icon::Question,
                                       platform::Buttons::YesNo) != platform::Answer::Yes) {
        focusField(u("票據號碼"));
        return false;
      }
    }
  }
  return true;
}

// Order matters: settle the number, check the stored cheque, check the cheque number, book the
// cashing, then write the row. The refusals are thrown, so a save refused here has not reached the
// row itself.
void frmFBill::writeRecord(db::Snapshot& records, SaveRun& run) {
  const bool adding = mode() == RecordMode::Adding;
  // The number 新增 proposed, drawn again when another workstation stored it meanwhile: here, under the run's
  // write lock, no other workstation can store it before this commit.
  if (adding) recordController().redrawTakenNumber();
  // What other workstations did to the stored cheque since it was read, seen under the run's lock: a cashed
  // cheque is no longer edited, and a cheque cashed or voided meanwhile is not cashed again.
  if (!adding) {
    // Since a stored cashed cheque is refused here, a tick found further down is always a new one,
    // and saving an edited cheque again cannot book its rows twice.
    const std::optional<Cheque> stored = ReadCheque(run, currentKey());
    if (stored && stored->cashed) throw RecordHeld(cashedChequeText(false), kCashedTitle);
  }
  // An issued cheque's number is drawn once: one typed, or picked from the stock by two computers at once, is
  // refused when another cheque carries it as stored in this run.
  CheckIssuedChequeNumber(run, chequeOnForm());
  if (Chk2->isChecked()) {
    const Cheque cheque = chequeOnForm();
    if (cheque.voided) throw RecordHeld(voidedChequeText(), kVoidedTitle);
    // The cashed case was settled above; what this adds is a cheque voided elsewhere since it was
    // read.
    if (!adding) CheckCashable(run, currentKey());
    // Books from the form's values, unlike CashStoredCheque: an amount changed from 1000 to 1200
    // and ticked as cashed in the same save books 1200. The mark follows with the row, through the
    // field map.
    const Cashing done = PostChequeCashing(run, cheque, currency_, DateToLong(platform::clock().today()));
    if (done.firstBalance) {
      // The old text is kept so that reportOwnFailure can put it back. The new balance has to be
      // in the box before the base writes the fields, or the row would store the old figure.
      balanceBefore_ = fieldMap()->text(u("餘額"));
      fieldMap()->setText(u("餘額"), records::formats::show(*done.firstBalance, {}));
    }
  }
  RecordWindow::writeRecord(records, run);
  // The direction belongs to no field of the map, so it is set by hand.
  records.setValue(u("收付"), receivedOption->isChecked() ? kReceived : kIssued);
  // An edited cheque without the void mark leaves the column untouched; only a new one gets an
  // explicit 0.
  if (!Pxt->text().isEmpty())
    records.setValue(u("作廢"), 1);
  else if (adding)
    records.setValue(u("作廢"), 0);
}

bool frmFBill::reportOwnFailure(const std::exception& failure) {
  // A failed save books nothing: the balance box shows again what it showed before.
  if (balanceBefore_) {
    // Set only if writeRecord had already replaced the figure, so a failure before the posting
    // leaves the box alone.
    fieldMap()->setText(u("餘額"), *balanceBefore_);
    balanceBefore_.reset();
  }
  // The refusal's box itself is the record controller's.
  const auto* taken = dynamic_cast<const RecordHeld*>(&failure);
  // The title tells the duplicate number from the other RecordHeld refusals, which move no focus.
  // For any other exception the cast gives null.
  if (taken && taken->title() == kDuplicateChequeTitle) focusField(u("票據號碼"));
  return false;
}

void frmFBill::recordSaved() {
  // The save stands, so the kept text is dropped; otherwise a later failed save would bring back
  // an outdated balance.
  balanceBefore_.reset();
  TxtFind->setFocus();
}

std::optional<records::RecordPostings> frmFBill::planSave() {
  // Cashing books the own accounts' balances in the save's run; a delete or a void writes the cheque alone.
  records::RecordPostings postings;
  // PostChequeCashing needs a run that also holds the master file. It is named for every save,
  // whether or not the cheque is being cashed.
  postings.files = {&Session::gConnMaster};
  return postings;
}

// Only Yes returns true and lets the record base delete. No voids the cheque at once in a run of
// its own and still returns false; the cheque is read again only if VoidCheque went through, not
// when its lock was refused. Cancel does nothing.
bool frmFBill::canDelete() {
  const platform::Answer answer = platform::prompter().message(
      u("確定要刪除票據登錄嗎?\n1.按<是>確定刪除。\n2.按<否>作廢本票據。\n3.按<取消>離開。"), u("確認刪除"),
      platform::Icon::Question, platform::Buttons::YesNoCancel);
  // 是: the record base deletes the cheque as read, and shows the one before it.
  if (answer == platform::Answer::No && VoidCheque(recordSet())) showStored(currentKey());
  return answer == platform::Answer::Yes;
}

// Runs inside the delete's run, where a cashing done elsewhere since the question was asked is
// seen. True selects the wording for deleting.
void frmFBill::checkStoredBeforeDelete(SaveRun& run, const QString& key) { CheckChequeMayGo(run, key, true); }

void frmFBill::showStored(const QString& number) { showStoredRecord(number); }

// The dialog is told through its properties which table to search and leaves the chosen number in
// ToPrtNo. An empty number means that nothing was chosen.
std::optional<QString> frmFBill::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find =
      runDialogByName(u("frmCusFind"), {{"STy", kTable}, {"SetTy", u("BillFind2")}});
  const QString chosen = find ? find->property("ToPrtNo").toString() : QString();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

void frmFBill::quickFind() { quickFindFrom(TxtFind); }

void frmFBill::printRecord() {
  records::PrintRequest request;
  request.defaultPage = 0;
  if (!records::askPrintOptions(request)) return;
  // The card is built from the stored cheque of this number; only the direction comes from the
  // form.
  printChequeCard(fieldMap()->text(u("編號")), receivedOption->isChecked(), this);
}

void frmFBill::runSettings() {
  frmFBillSet dialog(false, this);
  dialog.exec();
  // Read again after the dialog, so that the next new cheque starts from the settings as they then
  // stand.
  loadDefaultBanks();
}

void frmFBill::focusAfterCancel() { TxtFind->setFocus(); }

// The list depends on the direction, but both dialogs answer through the same two properties.
// FacNum only shows that something was picked; the form takes the name.
void frmFBill::pickPartner() {
  const std::unique_ptr<QWidget> picker =
      runDialogByName(receivedOption->isChecked() ? u("frmCuCusSel") : u("frmCuFacSel"));
  if (picker && !picker->property("FacNum").toString().isEmpty())
    fieldMap()->setText(u("廠商名稱"), picker->property("FacNa").toString());
}

// Account and bank name are replaced together so that they stay a pair. The balance box follows
// the deposit account alone and is left as it is when the cheque account is picked.
void frmFBill::pickAccount(bool cheque) {
  const std::optional<banks::PickedAccount> picked = banks::PickBankAccount(this);
  if (!picked || picked->accountNo.isEmpty()) return;
  if (cheque) {
    fieldMap()->setText(u("票據帳號"), picked->accountNo);
    fieldMap()->setText(u("付款行庫"), picked->bankName);
  } else {
    fieldMap()->setText(u("存提帳號"), picked->accountNo);
    fieldMap()->setText(u("存提銀行"), picked->bankName);
    fieldMap()->setText(u("餘額"), records::formats::show(picked->balance, {}));
  }
}

// Changes only the bank's name; the cheque account beside it stays as typed.
void frmFBill::pickBankName() {
  const std::optional<banks::PickedBank> picked = banks::PickBankName(this);
  if (picked && !picked->bankCode.isEmpty()) fieldMap()->setText(u("付款行庫"), picked->name);
}

void frmFBill::pickChequeNumber() {
  frmFBillSet dialog(true, this);
  dialog.exec();
  // An empty YnGet means no number was picked, and the box keeps its text.
  if (!dialog.YnGet.isEmpty()) fieldMap()->setText(u("票據號碼"), dialog.YnGet);
}

void frmFBill::openCashing() {
  auto* w = qobject_cast<frmFBillCk*>(loadWindow(u("frmFBillCk")));
  // The cast gives null if the loaded window is of another type; there is then nothing to connect
  // or show.
  if (!w) return;
  // A run there changes the cheques shown here: the register reads them again when it is not being edited. A plain
  // connection to the member, not onSignal: the cashing window is opened again and again, and Qt keeps a connection
  // unique only between members (onSignal connects a function object); the handler needs no guard of its own, since
  // showStoredRecord runs its reading through the window's guard.
  connect(w, &frmFBillCk::chequesCashed, this, &frmFBill::showCashedElsewhere, Qt::UniqueConnection);
  w->show();
  w->raise();
}

void frmFBill::showCashedElsewhere() {
  // While a cheque is being added or edited nothing is read again, so the user's entries stay. An
  // empty set has no current cheque to show.
  if (mode() == RecordMode::Browse && !records().isEmpty()) showStoredRecord(currentKey());
}

// Handles Enter, F5 and F6 for the boxes ahead of the base, which gets whatever is not consumed
// here.
bool frmFBill::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == TxtFind && enter) {
      if (mode() == RecordMode::Browse) quickFind();
      // Enter in the find box is consumed in every mode, though it searches only while browsing.
      return true;
    }
    if (mode() != RecordMode::Browse && key->modifiers() == Qt::NoModifier) {
      auto* box = qobject_cast<QLineEdit*>(watched);
      // The number box is left out because its number is proposed, not typed.
      if (box && key->key() == Qt::Key_F5 && box != numberBox()) {
        dialogs::appendPhrase(box);
        return true;
      }
      if (box && key->key() == Qt::Key_F6) {
        SavePhraseFromSelection(box->selectedText());
        return true;
      }
      if (enter) {
        if (watched == numberBox()) {
          // The number box leads to the receipt or payment date, not to the next column.
          MBox_Imp[0]->setFocus();
          return true;
        }
        // From the partner down to the note, the boxes in the order of their columns.
        for (int i = 1; i <= 8; ++i)
          if (watched == fieldMap()->control(u(kColumns[i]))) {
            // Example: Enter in 廠商名稱, index 1, goes to 存提銀行, index 2, and 付款行庫, index 8, goes to
            // 備註, index 9. The loop stops at 8 because 9 is the last column; Enter in the note
            // goes on to the base.
            fieldMap()->box(u(kColumns[i + 1]))->setFocus();
            return true;
          }
      }
    }
  }
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::finance::cheques
