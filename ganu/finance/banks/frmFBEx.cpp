/*
 * Runs the register of transfers between two accounts, one row at a time, on the record-window
 * base. The form speaks of a first and a second account, and the direction option decides which of
 * them receives; formTransfer gathers the boxes into a Transfer and showTransfer spreads one back
 * over them. A save passes validateSave, then writeRecord books the transfer and fills the row,
 * and the balances read on the way wait in posted_ until recordSaved shows them. Once a transfer
 * is entered, checkEditable refuses to change or delete it.
 */
#include "ganu/finance/banks/frmFBEx.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "platform/errors/ErrorText.h"
#include "platform/widgets/TypingLimit.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/banks/RptFBEx.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

namespace {

namespace keys = records::keys;

// The boxes of the two account pairs are shown and written by the window: which columns they hold depends on the
// direction.
const QString kFirstAccount = QStringLiteral("第一帳號");
const QString kFirstBank = QStringLiteral("第一銀行");
const QString kSecondAccount = QStringLiteral("第二帳號");
const QString kSecondBank = QStringLiteral("第二銀行");

// A free function, because the base class takes these parameters before any member of the window
// exists.
records::RecordParameters transferWindow() {
  records::RecordParameters p;
  p.functionItem = 78;
  p.functionName = kTransfers;
  p.title = QStringLiteral("轉帳交易管理");
  p.database = &Session::gConnStmt;
  p.headerTable = kTransfers;
  // Entering moves the balances of the own accounts in the master file, in the save's run.
  p.saveFiles = {&Session::gConnMaster};
  p.numbering.kind = records::RecordNumbering::Kind::Document;  // the day's number, proposed by the window
  p.emptyDeleteText = QStringLiteral("轉帳交易資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除轉帳交易嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 6780;
  return p;
}

// The balance labels hold amounts in this form, and amountChanged reads Lab back with
// text::readNumber, so the text must stay readable by it.
QString transferAmountText(double value) { return text::numberText(value); }

}  // namespace

frmFBEx::frmFBEx(QWidget* parent) : RecordWindow(transferWindow(), parent) {
  setObjectName(QStringLiteral("frmFBEx"));
  setWindowTitle(QStringLiteral("轉帳交易管理"));
}

// --- The form ------------------------------------------------------------------------------------------------------

void frmFBEx::buildForm() {
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(9900, 870, 2000, 330));
  TxtFind->setToolTip(QStringLiteral("條碼輸入區"));
  setFindBox(TxtFind);

  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(90, 1260, 11880, 4830),
                                 QStringLiteral("轉帳交易登錄"));
  QWidget* f = Frame3;
  const auto label = [&](const QString& name, const char* text, int x, int y, int w = 1000) {
    return placeChild<QLabel>(f, name, twips(x, y + 30, w, 300), QString::fromUtf8(text));
  };
  // The index gives both the place in Txt and the object name, so box(3, ...) is Txt[3] and
  // "Txt3". The note is a different kind of control and is kept apart as Txt9.
  const auto box = [&](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(f, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
    return Txt[size_t(i)];
  };
  const auto button = [&](const char* name, int x, int y) {
    return placeChild<QPushButton>(f, QString::fromUtf8(name), twips(x, y, 330, 330), QStringLiteral("..."));
  };
  const int left = 150, boxLeft = 1200, right = 5400, rightBox = 6450;

  int y = 300;
  label(QStringLiteral("Label_No"), "編號：", left, y);
  QLineEdit* number = box(0, boxLeft, y, 1500);
  receivesOption = placeChild<QRadioButton>(f, QStringLiteral("Op0"), twips(2900, y, 1500, 330), QStringLiteral("收款(轉入)"));
  paysOption = placeChild<QRadioButton>(f, QStringLiteral("Op1"), twips(4500, y, 1500, 330), QStringLiteral("付款(轉出)"));
  OpGroup = new QButtonGroup(this);
  OpGroup->addButton(receivesOption, 0);
  OpGroup->addButton(paysOption, 1);
  receivesOption->setChecked(true);
  Chk2 = placeChild<QCheckBox>(f, QStringLiteral("Chk2"), twips(10500, y, 1200, 330), QStringLiteral("入帳"));

  y = 720;
  label(QStringLiteral("Label_Date"), "日期：", left, y);
  MBox_Imp0 = placeChild<QLineEdit>(f, QStringLiteral("MBox_Imp0"), twips(boxLeft, y, 1500, 330));
  Cmd_Date0 = placeChild<QPushButton>(f, QStringLiteral("Cmd_Date0"), twips(boxLeft + 1510, y, 330, 330),
                                      QStringLiteral("…"));

  y = 1140;
  // The four account captions are created empty because their wording depends on the direction;
  // showDirection fills them.
  LabPRT[4] = label(QStringLiteral("LabPRT4"), "", left, y);
  QLineEdit* firstAccount = box(1, boxLeft, y, 2500);
  // Both pairs carry the same limits, 20 for the account number and 16 for the bank name. Keep
  // them equal, since either pair can be the receiving or the paying side.
  platform::limitTyping(firstAccount, 20);
  Command4 = button("Command4", boxLeft + 2510, y);
  LabPRT[5] = label(QStringLiteral("LabPRT5"), "", right, y);
  QLineEdit* firstBank = box(2, rightBox, y, 2200);
  platform::limitTyping(firstBank, 16);
  Command2 = button("Command2", rightBox + 2210, y);
  // Lab is more than a display: it keeps the first account's balance before the transfer, from
  // which amountChanged works out 餘額.
  Lab = placeChild<QLabel>(f, QStringLiteral("Lab"), twips(rightBox + 2600, y + 30, 2700, 300));

  y = 1560;
  label(QStringLiteral("Label_Amount"), "金額：", left, y);
  QLineEdit* amount = box(3, boxLeft, y, 2000);
  label(QStringLiteral("Label_Balance"), "餘額：", right, y);
  QLineEdit* balance = box(4, rightBox, y, 2000);

  y = 1980;
  LabPRT[3] = label(QStringLiteral("LabPRT3"), "", left, y);
  QLineEdit* secondAccount = box(5, boxLeft, y, 2500);
  platform::limitTyping(secondAccount, 20);
  Command1 = button("Command1", boxLeft + 2510, y);
  LabPRT[1] = label(QStringLiteral("LabPRT1"), "", right, y);
  QLineEdit* secondBank = box(6, rightBox, y, 2200);
  platform::limitTyping(secondBank, 16);
  Command3 = button("Command3", rightBox + 2210, y);
  Lab2 = placeChild<QLabel>(f, QStringLiteral("Lab2"), twips(rightBox + 2600, y + 30, 2700, 300));

  y = 2400;
  label(QStringLiteral("Label_Fee"), "匯費：", left, y);
  QLineEdit* fee = box(7, boxLeft, y, 2000);
  Chk = placeChild<QCheckBox>(f, QStringLiteral("Chk"), twips(right, y, 2400, 330), QStringLiteral("自動拋轉傳票"));

  y = 2820;
  label(QStringLiteral("Label_Summary"), "摘要：", left, y);
  QLineEdit* summary = box(8, boxLeft, y, 10500);

  y = 3240;
  label(QStringLiteral("Label_Note"), "備  註：", left, y);
  Txt9 = placeChild<QPlainTextEdit>(f, QStringLiteral("Txt9"), twips(left, y + 330, 11550, 1080));
  Txt9->setLineWrapMode(QPlainTextEdit::NoWrap);
  Txt9->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Txt9->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Without this, Tab would type a tab character into the note and the walk through the frame
  // would stop there.
  Txt9->setTabChangesFocus(true);

  // Tab walks the frame as it reads; the two ticks come last.
  const std::vector<QWidget*> tabs = {receivesOption, paysOption, number,        MBox_Imp0, Cmd_Date0,  firstAccount, Command4,
                                      firstBank,  Command2, amount,       balance,   secondAccount, Command1,
                                      secondBank, Command3, fee,          summary,   Txt9,       Chk,          Chk2};
  // Links each control to its successor, so the 20 entries take 19 calls; the bound i + 1 keeps
  // the last entry from reaching past the end.
  for (size_t i = 0; i + 1 < tabs.size(); ++i) setTabOrder(tabs[i], tabs[i + 1]);

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  fields->add(Field(QStringLiteral("編號"), number, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field::requiredDate(QStringLiteral("日期"), MBox_Imp0));
  fields->add(Field(kFirstAccount, firstAccount, FieldKind::Text, {}, FieldAccess::Manual));
  fields->add(Field(kFirstBank, firstBank, FieldKind::Text, {}, FieldAccess::Manual));
  fields->add(Field(QStringLiteral("金額"), amount, FieldKind::Number));
  fields->add(Field(QStringLiteral("餘額"), balance, FieldKind::Number));
  fields->add(Field(kSecondAccount, secondAccount, FieldKind::Text, {}, FieldAccess::Manual));
  fields->add(Field(kSecondBank, secondBank, FieldKind::Text, {}, FieldAccess::Manual));
  fields->add(Field(QStringLiteral("匯費"), fee, FieldKind::Number));
  fields->add(Field(QStringLiteral("摘要"), summary));
  fields->add(Field(QStringLiteral("備註"), Txt9));
  fields->add(Field(QStringLiteral("傳票"), Chk, FieldKind::Flag));
  fields->add(Field(QStringLiteral("入帳"), Chk2, FieldKind::Flag));
  // The map is set before the amount signal is connected below, because amountChanged reads and
  // writes through fieldMap().
  setFieldMap(fields);

  // A change of direction toggles both options, one off and one on; reacting to the one switched
  // on refreshes the captions once.
  onSignal(OpGroup, &QButtonGroup::idToggled, [this](int, bool on) {
    if (on) showDirection();
  });
  // The first option was ticked before the signal was connected, so the captions need this call to
  // get their first text.
  showDirection();
  // A transfer posts no voucher, and its voucher box says whether a voucher exists: the user who ticks it is
  // told, and the box stays unticked, as the save stores it.
  onSignal(Chk, &QCheckBox::clicked, [this](bool ticked) {
    if (!ticked) return;
    platform::inform(QStringLiteral("轉帳交易不拋轉傳票，請至傳票登錄自行輸入傳票！"), QStringLiteral("拋轉傳票"));
    // setChecked does not send clicked, so taking the tick back does not run this handler again.
    Chk->setChecked(false);
  });
  onSignal(amount, &QLineEdit::textChanged, [this] { amountChanged(); });
  onSignal(TxtFind, &QLineEdit::returnPressed, [this] { quickFind(); });
  onSignal(Cmd_Date0, &QPushButton::clicked, [this] { dialogs::datePickerInput(MBox_Imp0, this); });
  // Number, bank name and balance label change together, so the label belongs to the account
  // shown. If nothing is picked, all three stay as they are.
  const auto pickAccount = [this](QLineEdit* number, QLineEdit* bank, QLabel* balance) {
    if (const std::optional<PickedAccount> picked = PickBankAccount(this)) {
      number->setText(picked->accountNo);
      bank->setText(picked->bankName);
      balance->setText(transferAmountText(picked->balance));
    }
  };
  const auto pickBank = [this](QLineEdit* bank) {
    if (const std::optional<PickedBank> picked = PickBankName(this)) bank->setText(picked->name);
  };
  // The handlers outlive buildForm, so they copy the local pointers and the helper; capturing the
  // locals by reference would leave them dangling.
  onSignal(Command4, &QPushButton::clicked, [=, this] { pickAccount(firstAccount, firstBank, Lab); });
  onSignal(Command1, &QPushButton::clicked, [=, this] { pickAccount(secondAccount, secondBank, Lab2); });
  onSignal(Command2, &QPushButton::clicked, [=, this] { pickBank(firstBank); });
  onSignal(Command3, &QPushButton::clicked, [=, this] { pickBank(secondBank); });

}

// The boxes in which F5 may add a phrase, as eventFilter tests them. The number and the date are
// left out.
std::vector<QWidget*> frmFBEx::phraseBoxes() const {
  const records::FieldMap& f = *fieldMap();
  return {f.box(kFirstAccount),  f.box(kFirstBank),          f.box(QStringLiteral("金額")),
          f.box(QStringLiteral("餘額")), f.box(kSecondAccount), f.box(kSecondBank),
          f.box(QStringLiteral("匯費")), f.box(QStringLiteral("摘要")), Txt9};
}

void frmFBEx::prepareWindow() {
  platform::placeFromScreenCorner(this, QPoint(twipsToPx(80), twipsToPx(1500)));
  // Kept for the window's lifetime and handed to BookTransfer with every save.
  currency_ = homeCurrency();
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
}

// The one reading of the direction, shared by the captions, the balance arithmetic and
// formTransfer, so that they cannot disagree.
bool frmFBEx::firstReceives() const { return receivesOption->isChecked(); }

// With 收款 ticked the first pair reads 轉入 and the second 轉出; with 付款 it is the other way round.
// Only the captions swap: what was typed stays in its boxes and takes on the other role.
void frmFBEx::showDirection() {
  const bool receives = firstReceives();
  const QString in = QStringLiteral("轉入"), out = QStringLiteral("轉出");
  const QString first = receives ? in : out, second = receives ? out : in;
  LabPRT[4]->setText(first + QStringLiteral("帳號："));
  LabPRT[5]->setText(first + QStringLiteral("銀行："));
  LabPRT[3]->setText(second + QStringLiteral("帳號："));
  LabPRT[1]->setText(second + QStringLiteral("銀行："));
}

// Works out 餘額 from the balance before the transfer: with 5000 in Lab and an amount of 1200 it
// shows 6200 when the first account receives and 3800 when it pays. textChanged also fires when
// code fills the box, so browsing is excluded; there Lab may still hold the previous row's figure.
void frmFBEx::amountChanged() {
  if (mode() == RecordMode::Browse) return;
  // The amount the row stores ("1 200" is 1200), as the entering moves it.
  const double amount = fieldMap()->value(QStringLiteral("金額")).toDouble();
  const double before = text::readNumber(Lab->text());
  fieldMap()->setText(QStringLiteral("餘額"), transferAmountText(firstReceives() ? before + amount : before - amount));
}

// Only reads the form. The accounts stay in box order as first and second with the direction
// beside them, and writeRecord gets the row's columns from the result through transferColumns.
Transfer frmFBEx::formTransfer() const {
  const records::FieldMap& f = *fieldMap();
  Transfer t;
  t.number = f.text(QStringLiteral("編號"));
  t.date = qint32(f.value(QStringLiteral("日期")).toLongLong());
  t.direction = firstReceives() ? kDeposit : kWithdrawal;
  t.first = {f.text(kFirstAccount), f.text(kFirstBank)};
  t.second = {f.text(kSecondAccount), f.text(kSecondBank)};
  t.amount = f.value(QStringLiteral("金額")).toDouble();
  t.balance = f.value(QStringLiteral("餘額")).toDouble();
  t.fee = f.value(QStringLiteral("匯費")).toDouble();
  t.summary = f.text(QStringLiteral("摘要"));
  t.note = f.text(QStringLiteral("備註"));
  t.voucher = f.value(QStringLiteral("傳票")).toInt() != 0;
  t.entered = f.value(QStringLiteral("入帳")).toInt() != 0;
  return t;
}

void frmFBEx::showTransfer(const Transfer& t) {
  const records::FieldMap& f = *fieldMap();
  f.setText(QStringLiteral("編號"), t.number);
  (t.firstReceives() ? receivesOption : paysOption)->setChecked(true);
  // Ticking an option that is already ticked sends no signal, so the captions are refreshed here
  // in either case.
  showDirection();
  f.setText(kFirstAccount, t.first.accountNo);
  f.setText(kFirstBank, t.first.bankName);
  f.setText(kSecondAccount, t.second.accountNo);
  f.setText(kSecondBank, t.second.bankName);
  f.setText(QStringLiteral("金額"), transferAmountText(t.amount));
  // Set after 金額, whose change can make amountChanged write this box: the stored balance has the
  // last word.
  f.setText(QStringLiteral("餘額"), transferAmountText(t.balance));
  f.setText(QStringLiteral("匯費"), transferAmountText(t.fee));
  f.setText(QStringLiteral("摘要"), t.summary);
  f.setText(QStringLiteral("備註"), t.note);
  // Set from code, the tick sends no clicked, so the notice about vouchers does not appear while
  // rows are shown.
  Chk->setChecked(t.voucher);
  Chk2->setChecked(t.entered);
  f.setText(QStringLiteral("日期"), LongToDateStr(t.date));
}

// --- The record steps ------------------------------------------------------------------------------------------

QString frmFBEx::proposeNumber() { return GetNextCkDocNo(kTransfers); }

// Lab is set before the amount, because changing the amount can run amountChanged, which starts
// from Lab. A new transfer starts as a receipt from a balance of 0, so typing 500 before an
// account is picked gives a 餘額 of 500.
void frmFBEx::prepareNewRecord() {
  Lab->setText(QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("金額"), QStringLiteral("0"));
  fieldMap()->setText(QStringLiteral("餘額"), QStringLiteral("0"));
  receivesOption->setChecked(true);
  showDirection();
}

// The two balance labels are not fields of the map, so they are emptied here; otherwise the
// figures of the last account would remain beside empty boxes.
void frmFBEx::clearForm() {
  RecordWindow::clearForm();
  Lab->clear();
  Lab2->clear();
}

// Lab is derived by undoing the transfer: a receipt of 1200 with a stored 餘額 of 6200 gives 5000.
// If an edit then changes the amount to 1000, amountChanged starts from that 5000 and shows 6000.
void frmFBEx::showRecord() {
  const db::Snapshot& rows = records();
  const Transfer t = transferFromRow([&rows](const QString& column) { return rows.value(column); });
  showTransfer(t);
  // The first account's balance before the transfer.
  Lab->setText(transferAmountText(t.firstReceives() ? t.balance - t.amount : t.balance + t.amount));
  // A transfer carries one balance, that of the first account, so there is no figure for the
  // second until it is picked or a save reads it.
  Lab2->clear();
}

bool frmFBEx::validateSave() {
  const records::FieldMap& f = *fieldMap();
  if (f.text(QStringLiteral("編號")).isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    numberBox()->setFocus();
    return false;
  }
  // Only the account numbers are compared, not the banks. Two empty numbers are equal as well, so
  // a save needs at least one of them filled in.
  if (f.text(kFirstAccount) == f.text(kSecondAccount)) {
    platform::inform(QStringLiteral("轉入轉出帳號不得一樣！"), QStringLiteral("帳號錯誤"));
    return false;
  }
  return true;
}

void frmFBEx::writeRecord(db::Snapshot& records, SaveRun& run) {
  // Drops what an earlier save may have left, so that if this one throws on the way, recordSaved
  // has no old balances to show.
  posted_ = {};
  Transfer t = formTransfer();
  const bool adding = mode() == RecordMode::Adding;
  // The number drawn again inside the run when taken meanwhile, the stored transfer checked, the transfer entered
  // when ticked: all in the run that writes the row below.
  const TransferPosting posting = BookTransfer(run, t, adding, currency_);
  // BookTransfer may have given t another number than the one proposed; the box follows, so the
  // form and the row carry the same one.
  if (t.number != fieldMap()->text(QStringLiteral("編號"))) fieldMap()->setText(QStringLiteral("編號"), t.number);
  // Example: in an edit, an empty 摘要 over a stored Null is skipped, while an empty 摘要 over stored
  // text is written and clears it. When adding, every column is written.
  for (const auto& [column, value] : transferColumns(t)) {
    // In an edit an empty text over a stored Null stays as stored: it is no change of the user's.
    if (!adding && value.typeId() == QMetaType::QString && value.toString().isEmpty() && records.value(column).isNull())
      continue;
    records.setValue(column, value);
  }
  // Handed on last, after every column has been set.
  posted_ = posting;
}

// The labels change here and not in writeRecord, where the run is still open and can fail. A
// balance that was not read leaves its label alone, and posted_ is emptied so that the figures are
// shown once.
void frmFBEx::recordSaved() {
  if (posted_.firstRead) Lab->setText(transferAmountText(*posted_.firstRead));
  if (posted_.secondRead) Lab2->setText(transferAmountText(*posted_.secondRead));
  posted_ = {};
}

// The tick on the form is tried first; if it is off, the stored flag is asked, so a transfer
// entered elsewhere since it was shown is refused too. Without a current number there is no row to
// ask about. The key only selects the wording, for a deletion or for another change.
bool frmFBEx::checkEditable(const QString& key) {
  const QString number = currentKey();
  bool entered = Chk2->isChecked();
  if (!entered && !number.isEmpty())
    entered = openConnection(&Session::gConnStmt)
                  .scalar(QStringLiteral("SELECT 入帳 FROM 轉帳交易 WHERE 編號 = ?"), {number})
                  .toInt() != 0;
  if (!entered) return true;
  platform::inform(enteredRowText(key == keys::Delete), kEnteredTitle);
  return false;
}

// checkEditable asks outside the save run; this check goes through the run of the deletion itself,
// so both work on the same state of the data.
void frmFBEx::checkStoredBeforeDelete(SaveRun& run, const QString& key) { CheckTransferDeletable(run, key); }

// Returns true only for a failed posting, which it has then shown to the user. The pointer form of
// dynamic_cast gives null for any other failure, and false leaves that one to the caller.
bool frmFBEx::reportOwnFailure(const std::exception& failure) {
  if (const auto* posting = dynamic_cast<const TransferPostingFailed*>(&failure)) {
    // Nothing of the transfer was stored; a further save keeps it as not entered unless 入帳 is ticked again.
    platform::showError(platform::ErrorText{posting->number(), posting->description()}, QStringLiteral(","), QString());
    Chk2->setChecked(false);
    return true;
  }
  return false;
}

// The dialog is owned here and lives until the return, so its ToPrtNo property can still be read
// after it has closed. No dialog and an empty number both count as nothing chosen.
std::optional<QString> frmFBEx::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find =
      runDialogByName(QStringLiteral("frmCusFind"), {{"STy", kTransfers}, {"SetTy", QStringLiteral("FBExFind2")}});
  const QString number = find ? find->property("ToPrtNo").toString() : QString();
  if (number.isEmpty()) return std::nullopt;
  return number;
}

void frmFBEx::printRecord() {
  records::PrintRequest request;
  request.defaultPage = 0;
  // Declining the options ends here, before anything is printed.
  if (!records::askPrintOptions(request)) return;
  printTransfer(fieldMap()->text(QStringLiteral("編號")), this);
  ShowModeState();
}

void frmFBEx::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  // Disabling the frame disables everything inside it, including the pick buttons and direction
  // options that are not in the field map. TxtFind sits on the window itself, so quick find stays
  // usable while browsing.
  Frame3->setEnabled(mode != RecordMode::Browse);
}

void frmFBEx::quickFind() { quickFindFrom(TxtFind); }

bool frmFBEx::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtFind && event->type() == QEvent::FocusIn) {
    // Deferred until the current event is finished: when a click brings the focus, the box places
    // its caret after this point and would undo a selection made now.
    QTimer::singleShot(0, TxtFind, &QLineEdit::selectAll);
    return RecordWindow::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress || watched == TxtFind) return RecordWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool editing = mode() != RecordMode::Browse;
  // The note is left out because it takes several lines.
  if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
      watched != Txt9) {
    if (!editing) return RecordWindow::eventFilter(watched, event);
    // Enter walks the fields from the number down to the note.
    static const QString chain[] = {QStringLiteral("編號"), QStringLiteral("日期"), kFirstAccount,
                                    kFirstBank,             QStringLiteral("金額"), QStringLiteral("餘額"),
                                    kSecondAccount,         kSecondBank,            QStringLiteral("匯費"),
                                    QStringLiteral("摘要"), QStringLiteral("備註")};
    // Stays null for a control outside the chain, such as a button or an option, and for the note,
    // which is last and has no successor; the base then handles the key. Example: Enter in 金額 goes
    // to 餘額, and from there to the second account number, passing over the pick buttons.
    QWidget* next = nullptr;
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
      if (watched == fieldMap()->control(chain[i])) next = qobject_cast<QWidget*>(fieldMap()->control(chain[i + 1]));
    if (!next) return RecordWindow::eventFilter(watched, event);
    next->setFocus();
    return true;
  }
  // F5 is used up here even where it adds nothing, as while browsing or in the date box. The cast
  // is sound because the control was just found in a list of widgets.
  if (key->key() == Qt::Key_F5) {
    const std::vector<QWidget*> boxes = phraseBoxes();
    if (editing && std::find(boxes.begin(), boxes.end(), watched) != boxes.end())
      dialogs::appendPhrase(static_cast<QWidget*>(watched));
    return true;
  }
  // Unlike F5 this does not ask for editing or for one of the phrase boxes: a selection in any
  // watched line box will do, the number and the date included. Keys in TxtFind were passed on
  // above and do not get here.
  if (key->key() == Qt::Key_F6) {
    if (auto* line = qobject_cast<QLineEdit*>(watched)) SavePhraseFromSelection(line->selectedText());
    else if (watched == Txt9) SavePhraseFromSelection(Txt9->textCursor().selectedText());
    return true;
  }
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::finance::banks
