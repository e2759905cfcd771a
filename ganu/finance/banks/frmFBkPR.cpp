/*
 * Edits the rows of 銀行收支, deposits to and withdrawals from a bank account, on the record-window
 * base. Lab holds the balance before the entry, and the 餘額 box is worked out from it whenever the
 * direction, the amount or the account changes; filling_ silences this while code fills the form.
 * In a save, validateSave settles and checks the boxes, planSave plans the voucher, and
 * writeRecord and writeDetails store the row and the voucher in one run, sharing voucher_ and
 * voucherKept_. An entry with 入帳 is refused for editing and deletion.
 */
#include "ganu/finance/banks/frmFBkPR.h"

#include <QButtonGroup>
#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include "ganu/core/Dates.h"
#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/banks/BankEntries.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/banks/frmFBkPRSet.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

namespace {

using records::Field;
using records::FieldAccess;
using records::FieldKind;
using text::u;

// A number box's figure is the one the row stores for it: what the balance, the voucher and the entering move by
// can never differ from the stored amount ("1 200" is 1200 in all of them).
double figureIn(const records::FieldMap& f, const QString& column) { return f.value(column).toDouble(); }

}  // namespace

frmFBkPR::frmFBkPR(QWidget* parent) : RecordWindow(BankEntryParameters(), parent) {
  setObjectName(QStringLiteral("frmFBkPR"));
  setWindowTitle(QStringLiteral("銀行收支管理"));
}

// --- Form ------------------------------------------------------------------------------------------------------

void frmFBkPR::buildForm() {
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 900, 11820, 4500), u("銀行收支登錄"));
  const auto label = [this](const QString& name, int x, int y, int w, const char* caption) {
    // The caption sits 30 twips lower than the box beside it, so the two texts line up.
    return placeChild<QLabel>(Frame3, name, twips(x, y + 30, w, 300), u(caption));
  };
  const auto box = [this](int i, int x, int y, int w) {
    Txt[size_t(i)] = placeChild<QLineEdit>(Frame3, QStringLiteral("Txt%1").arg(i), twips(x, y, w, 330));
    return Txt[size_t(i)];
  };
  const auto dots = [this](const QString& name, int x, int y) {
    auto* b = placeChild<QPushButton>(Frame3, name, twips(x, y, 360, 330), QStringLiteral("..."));
    // A mouse click on such a button does not take the focus. Pressing Command4 therefore does not
    // end the editing of the account box and start a lookup just before the picker opens.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  label(QStringLiteral("Label0"), 120, 330, 900, "編號：");
  QLineEdit* number = box(0, 1020, 330, 1800);
  label(QStringLiteral("Label1"), 3060, 330, 700, "日期：");
  MBox_Imp0 = placeChild<QLineEdit>(Frame3, QStringLiteral("MBox_Imp0"), twips(3780, 330, 1500, 330));
  Cmd_Date0 = dots(QStringLiteral("Cmd_Date0"), 5310, 330);

  depositOption = placeChild<QRadioButton>(Frame3, QStringLiteral("Op0"), twips(1020, 750, 1700, 330), u("收款(存入)"));
  withdrawalOption = placeChild<QRadioButton>(Frame3, QStringLiteral("Op1"), twips(2820, 750, 1700, 330), u("付款(提出)"));
  direction = new QButtonGroup(this);
  // The ids go with the order 收款, 付款, but the rest of the code asks depositOption whether it is
  // checked and does not use the ids.
  direction->addButton(depositOption, 0);
  direction->addButton(withdrawalOption, 1);
  depositOption->setChecked(true);

  label(QStringLiteral("Label2"), 120, 1170, 900, "帳號：");
  QLineEdit* account = box(1, 1020, 1170, 2400);
  Command4 = dots(QStringLiteral("Command4"), 3450, 1170);
  label(QStringLiteral("Label3"), 3960, 1170, 900, "銀行名：");
  QLineEdit* bank = box(2, 4860, 1170, 3200);

  label(QStringLiteral("Label4"), 120, 1590, 900, "金額：");
  QLineEdit* amount = box(3, 1020, 1590, 1800);
  Lab = placeChild<QLabel>(Frame3, QStringLiteral("Lab"), twips(3060, 1590, 1800, 330), QStringLiteral("0"));
  Lab->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Lab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  label(QStringLiteral("Label5"), 120, 2010, 900, "餘額：");
  QLineEdit* balance = box(4, 1020, 2010, 1800);
  label(QStringLiteral("Label10"), 3060, 2010, 700, "幣別：");
  Comb1 = placeChild<QComboBox>(Frame3, QStringLiteral("Comb1"), twips(3780, 2010, 1300, 330));
  Comb1->setEditable(true);
  label(QStringLiteral("Label11"), 5220, 2010, 700, "匯率：");
  QLineEdit* rate = box(7, 5940, 2010, 1300);
  Command1 = dots(QStringLiteral("Command1"), 7270, 2010);

  label(QStringLiteral("Label6"), 120, 2430, 900, "摘要：");
  QLineEdit* summary = box(5, 1020, 2430, 6240);
  Command2 = dots(QStringLiteral("Command2"), 7290, 2430);

  label(QStringLiteral("Label7"), 120, 2850, 900, "備  註：");
  // The remark carries the name Txt6 but is kept in Memo, and box() is not called for index 6.
  // That is why eventFilter tests Memo apart from the Txt array.
  Memo = placeChild<QPlainTextEdit>(Frame3, QStringLiteral("Txt6"), twips(1020, 2850, 6630, 900));

  Chk2 = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk2"), twips(1020, 3900, 1000, 330), u("入帳"));
  Chk = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk"), twips(2160, 3900, 1900, 330), u("自動拋轉傳票"));
  LabCS = placeChild<QLabel>(Frame3, QStringLiteral("LabCS"), twips(4200, 3930, 3900, 300));

  placeChild<QLabel>(this, QStringLiteral("Label8"), twips(120, 5550, 1100, 300), u("快速查詢："));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(1260, 5520, 2400, 330));
  setFindBox(TxtFind);

  records::FieldStyle style;
  style.selectOnFocus = true;
  auto* fields = new records::FieldMap(this, style);
  // The map ties a column to its box for loading and saving. 收付 has no entry because two radio
  // buttons show it: showRecord reads it from the row and writeRecord stores it.
  fields->add(Field(QStringLiteral("編號"), number, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field::requiredDate(QStringLiteral("日期"), MBox_Imp0));
  fields->add(Field(QStringLiteral("帳號"), account));
  fields->add(Field(QStringLiteral("銀行名"), bank));
  fields->add(Field(QStringLiteral("金額"), amount, FieldKind::Number));
  fields->add(Field(QStringLiteral("餘額"), balance, FieldKind::Number));
  fields->add(Field(QStringLiteral("摘要"), summary));
  fields->add(Field(QStringLiteral("備註"), Memo));
  fields->add(Field(QStringLiteral("傳票"), Chk, FieldKind::Flag));
  fields->add(Field(QStringLiteral("入帳"), Chk2, FieldKind::Flag));
  fields->add(Field(QStringLiteral("幣別"), Comb1));
  fields->add(Field(QStringLiteral("匯率"), rate, FieldKind::Number));
  setFieldMap(fields);

  // Typing order: the date, the direction, the account to the remark, the ticks, the currency and its rate.
  QWidget* order[] = {MBox_Imp0, depositOption, withdrawalOption, account, Command4, bank, amount, balance, Comb1, rate, Command1,
                      summary,   Command2, Memo, Chk2, Chk};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  setTabOrder(Chk, TxtFind);

  onSignal(Cmd_Date0, &QPushButton::clicked, [this] { dialogs::datePickerInput(MBox_Imp0, this); });
  onSignal(Command4, &QPushButton::clicked, [this] { pickAccount(); });
  // An account typed and confirmed (Enter, Tab or a click elsewhere) shows its bank and balance as a pick does.
  onSignal(account, &QLineEdit::editingFinished, [this] { lookUpTypedAccount(); });
  onSignal(Command2, &QPushButton::clicked, [this] { pickBankName(); });
  onSignal(Command1, &QPushButton::clicked, [this] { storeRate(); });
  // activated comes from a choice by the user, not from code that sets the currency. Showing a
  // stored entry thus keeps the rate it was saved with.
  onSignal(Comb1, &QComboBox::activated, [this](int) { currencyChosen(); });
  // idClicked reports clicks by the user, so the setChecked calls in showRecord do not recompute
  // the balance.
  onSignal(direction, &QButtonGroup::idClicked, [this](int) { recomputeBalance(); });
  // textChanged, unlike the two signals above, also fires when code sets the amount. Methods that
  // fill the form must hold filling_ for that reason.
  onSignal(amount, &QLineEdit::textChanged, [this] { recomputeBalance(); });
}

void frmFBkPR::prepareWindow() {
  platform::placeFromScreenCorner(this, QPoint(twipsToPx(80), twipsToPx(1500)));
  Comb1->clear();
  // The currencies are a comma-separated setting; the default "NT$,US$" gives two items. The first
  // one is the currency of a new entry.
  Comb1->addItems(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"), QStringLiteral("NT$,US$"))
                      .split(QLatin1Char(',')));
  // Kept for prepareNewRecord, so that a new entry does not load them again; runSettings refreshes
  // them.
  defaults_ = BankDefaults::load();
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
}

void frmFBkPR::clearForm() {
  // Emptying the amount box would otherwise trigger recomputeBalance in the middle of the
  // clearing. The rollback restores the earlier value on every way out, also when an exception
  // passes through.
  const QScopedValueRollback<bool> quiet(filling_, true);
  RecordWindow::clearForm();
  Comb1->setEditText(QString());
  Lab->setText(QStringLiteral("0"));
  LabCS->clear();
}

void frmFBkPR::showRecord() {
  const QScopedValueRollback<bool> quiet(filling_, true);
  RecordWindow::showRecord();
  const db::Snapshot& row = records();
  // A stored value other than kDeposit is shown as a withdrawal.
  const bool deposit = NzStr(row.value(QStringLiteral("收付"))) == kDeposit;
  (deposit ? depositOption : withdrawalOption)->setChecked(true);
  // The row's account counts as already looked up. Leaving the box unchanged during an edit then
  // does not replace the stored bank name and the balance worked out below with the register's
  // present ones.
  lookedUpAccount_ = NzStr(row.value(QStringLiteral("帳號")));
  const QString document = NzStr(row.value(QStringLiteral("單據")));
  LabCS->setText(document.isEmpty() ? QString() : QStringLiteral("轉單：") + document);
  const double amount = NzNum(row.value(QStringLiteral("金額")));
  const double after = NzNum(row.value(QStringLiteral("餘額")));
  // The row stores the balance after the entry, so the one before it is worked back: a deposit of
  // 300 that left 1300 started from 1000, and so did a withdrawal of 300 that left 700.
  showBalanceBefore(deposit ? after - amount : after + amount);
}

void frmFBkPR::applyModeEditability(RecordMode m) {
  RecordWindow::applyModeEditability(m);
  // TxtFind is a child of the window and not of Frame3, so disabling the frame leaves quick find
  // usable while browsing.
  Frame3->setEnabled(m != RecordMode::Browse);
}

QWidget* frmFBkPR::firstBoxToFill() const { return MBox_Imp0; }

// --- Values ----------------------------------------------------------------------------------------------------

BankRow frmFBkPR::shownEntry() const {
  // Takes the entry from the form, not from the stored row. The voucher plan and writeRecord both
  // start from here, so they work with the same figures; writeRecord calls it again because the
  // number may have been redrawn since.
  const records::FieldMap& f = *fieldMap();
  BankRow e;
  e.number = f.text(QStringLiteral("編號"));
  e.direction = depositOption->isChecked() ? kDeposit : kWithdrawal;
  e.date = DateStrToLong(MBox_Imp0->text());
  e.accountNo = f.text(QStringLiteral("帳號"));
  e.bankName = f.text(QStringLiteral("銀行名"));
  e.amount = figureIn(f, QStringLiteral("金額"));
  e.balance = figureIn(f, QStringLiteral("餘額"));
  e.summary = f.text(QStringLiteral("摘要"));
  e.remark = f.text(QStringLiteral("備註"));
  e.voucher = Chk->isChecked();
  e.entered = Chk2->isChecked();
  e.currency = Comb1->currentText();
  e.rate = figureIn(f, QStringLiteral("匯率"));
  return e;
}

// The label's text is the one place where the balance before the entry is kept, and
// balanceBefore() reads it back. What is written here must therefore stay readable as a number.
void frmFBkPR::showBalanceBefore(double balance) { Lab->setText(text::numberText(balance)); }

double frmFBkPR::balanceBefore() const { return text::readNumber(Lab->text()); }

void frmFBkPR::recomputeBalance() {
  // Without this guard, loading a stored entry would overwrite its 餘額 with a computed one, because
  // loading changes the amount box.
  if (!editing() || filling_) return;
  const double amount = figureIn(*fieldMap(), QStringLiteral("金額"));
  // The result depends on Lab, the direction and the amount alone. A balance typed by hand lasts
  // until one of them changes, or until roundMoneyBoxes calls this during the checks of a save.
  fieldMap()->setText(QStringLiteral("餘額"),
                      text::numberText(balanceBefore() + signedAmount(depositOption->isChecked() ? kDeposit : kWithdrawal, amount)));
}

bool frmFBkPR::enteredNow() const {
  // A tick on the form is enough to answer yes without a query. An empty box is not enough for no,
  // since another workstation may have entered the row after it was shown, so the database is
  // asked.
  if (Chk2->isChecked()) return true;
  const QString number = currentKey();
  if (number.isEmpty()) return false;
  return NzNum(database().scalar(QStringLiteral("SELECT 入帳 FROM 銀行收支 WHERE 編號 = ?"), {number})) != 0;
}

// --- Pickers, rate, quick find -----------------------------------------------------------------------------------

void frmFBkPR::pickAccount() {
  const std::optional<PickedAccount> picked = PickBankAccount(this);
  // A cancelled pick leaves the boxes, Lab and the remembered account as they were.
  if (!picked || picked->accountNo.isEmpty()) return;
  fieldMap()->setText(QStringLiteral("帳號"), picked->accountNo);
  fieldMap()->setText(QStringLiteral("銀行名"), picked->bankName);
  // Remembered so that leaving the account box later does not look the same account up again.
  lookedUpAccount_ = picked->accountNo;
  // Must come before recomputeBalance, which starts from the figure in Lab.
  showBalanceBefore(picked->balance);
  recomputeBalance();
}

void frmFBkPR::pickBankName() {
  const std::optional<PickedBank> picked = PickBankName(this);
  if (!picked || picked->bankCode.isEmpty()) return;
  // The button stands beside the summary box, and the picked name goes there; 銀行名 keeps the name
  // that came with the account.
  fieldMap()->setText(QStringLiteral("摘要"), picked->name);
}

void frmFBkPR::currencyChosen() {
  // The rate is replaced only while adding or editing, so a row that is merely shown keeps its
  // own.
  if (!editing()) return;
  fieldMap()->setText(QStringLiteral("匯率"), text::numberText(GetLatestExchangeRate(Comb1->currentText())));
}

void frmFBkPR::storeRate() {
  const QString currency = Comb1->currentText();
  QLineEdit* rateBox = fieldMap()->box(QStringLiteral("匯率"));
  const QString typed = rateBox->text().trimmed();
  const QString title = QStringLiteral("存入匯率表");
  // An empty or unreadable box, or a rate of 0, is no rate: nothing is stored.
  const std::optional<double> rate = text::readTypedNumber(typed);
  if (currency.isEmpty() || typed.isEmpty() || !rate || *rate <= 0) {
    platform::inform(QStringLiteral("請輸入幣別與匯率！"), title);
    rateBox->setFocus();
    return;
  }
  // The question quotes the text as typed, while the number read from it is what gets stored. An
  // answer other than OK stores nothing.
  if (platform::prompter().message(QStringLiteral("確定將") + currency + QStringLiteral(" 的匯率 ") + typed +
                                       QStringLiteral("存入今日匯率表？"),
                                   title, platform::Icon::Question, platform::Buttons::OkCancel) != platform::Answer::Ok)
    return;
  runShowingErrors([&] { StoreTodaysRate(currency, *rate); });
}

void frmFBkPR::quickFind() { quickFindFrom(TxtFind); }

// --- New, edit, delete ---------------------------------------------------------------------------------------------

QString frmFBkPR::proposeNumber() { return GetNextCkDocNo(parameters().headerTable); }

void frmFBkPR::prepareNewRecord() {
  // The amount is set below while the form is half filled, so the recomputing is held off and the
  // balance box is written directly.
  const QScopedValueRollback<bool> quiet(filling_, true);
  records::FieldMap& f = *fieldMap();
  f.setText(QStringLiteral("帳號"), defaults_.depositAccount);
  f.setText(QStringLiteral("銀行名"), defaults_.depositBank);
  lookedUpAccount_ = defaults_.depositAccount;
  // Read anew for each new entry. With an amount of 0 the balance after the entry equals the one
  // before it, so the same figure goes into Lab and into 餘額.
  const double balance = GetBankBalance(defaults_.depositAccount);
  showBalanceBefore(balance);
  f.setText(QStringLiteral("金額"), QStringLiteral("0"));
  f.setText(QStringLiteral("餘額"), text::numberText(balance));
  LabCS->clear();
  Chk2->setChecked(defaults_.entered);
  // The same test as in planSave: from 2 upward vouchers are switched off, and the box starts
  // empty.
  Chk->setChecked(session().gAutoCm < 2);
  Comb1->setCurrentIndex(Comb1->count() > 0 ? 0 : -1);
  if (Comb1->count() > 0) Comb1->setEditText(Comb1->itemText(0));
  // The rate starts at 1 whatever currency heads the list. The rate table is asked when the user
  // chooses a currency, through currencyChosen.
  f.setText(QStringLiteral("匯率"), QStringLiteral("1"));
}

bool frmFBkPR::confirmEdit() {
  // Asks enteredNow() rather than trusting the form alone, so an entry that another workstation
  // has entered meanwhile is refused as well.
  if (!enteredNow()) return true;
  platform::inform(enteredRowText(false), kEnteredTitle);
  return false;
}

bool frmFBkPR::canDelete() {
  if (!enteredNow()) return true;
  platform::inform(enteredRowText(true), kEnteredTitle);
  return false;
}

bool frmFBkPR::checkEditable(const QString& key) {
  const QString number = currentKey();
  // The voucher is looked for under the current number; without one there is no voucher that could
  // stand in the way.
  if (number.isEmpty()) return true;
  return CheckDocEditable(key, entryVoucherSource(number), QStringLiteral("未入帳"));
}

// --- Save ------------------------------------------------------------------------------------------------------

void frmFBkPR::roundMoneyBoxes() {
  // A money box holds the decimals its amounts show ("#,##" + the price format: two for "0.00"): 10000.005 is
  // stored, and moves the balance, as 10000.01.
  const QString& format = session().gPriceFmt;
  // The decimals are counted from the format: "0.00" has 4 characters with the point at index 1,
  // which gives 4 - 1 - 1 = 2. A format without a point gives 0, whole amounts.
  const qsizetype dot = format.indexOf(QLatin1Char('.'));
  const int decimals = dot < 0 ? 0 : int(format.size() - dot - 1);
  for (const QString& column : {QStringLiteral("金額"), QStringLiteral("餘額")}) {
    const double typed = figureIn(*fieldMap(), column);
    const double rounded = text::roundHalfAway(typed, decimals);
    // Written back only when rounding changed the figure, so a box that is already right keeps its
    // text and sends no change signal.
    if (rounded != typed) fieldMap()->setText(column, text::numberText(rounded));
  }
  // Runs last, so the balance finally shown is worked out from the rounded amount.
  recomputeBalance();
}

void frmFBkPR::lookUpTypedAccount() {
  if (!editing() || filling_) return;
  const QString account = fieldMap()->text(QStringLiteral("帳號")).trimmed();
  // editingFinished can come twice for one input, at Enter and again when the focus leaves. The
  // second call finds the account already remembered and stops here.
  if (account.isEmpty() || account == lookedUpAccount_) return;
  // Remembered before the read, so an account that is not found is not read again each time the
  // box is left.
  lookedUpAccount_ = account;
  const std::optional<OwnAccount> own = ReadOwnAccount(account);
  // For an account that is not an own one, the typed bank name and the balance in Lab stay as they
  // are.
  if (!own) return;
  fieldMap()->setText(QStringLiteral("銀行名"), own->bankName);
  showBalanceBefore(own->balance);
  recomputeBalance();
}

bool frmFBkPR::validateSave() {
  // A save can start while the cursor is still in the account box, before its editing has ended.
  // The lookup comes first, so that the balance computed next starts from the typed account's
  // figure.
  lookUpTypedAccount();
  // Rounding has to precede the amount check below: with two decimals an amount of 0.004 becomes 0
  // and is refused for entering, instead of passing as positive and being stored as 0.
  roundMoneyBoxes();
  if (fieldMap()->text(QStringLiteral("編號")).isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    fieldMap()->box(QStringLiteral("編號"))->setFocus();
    return false;
  }
  // The remaining checks concern entering. Without the tick no balance is to move, so an amount of
  // 0 or an account outside the own ones may be stored.
  if (!Chk2->isChecked()) return true;
  if (figureIn(*fieldMap(), QStringLiteral("金額")) <= 0) {
    platform::inform(QStringLiteral("金額未輸入,無法入帳!"), kCannotEnterTitle);
    fieldMap()->box(QStringLiteral("金額"))->setFocus();
    return false;
  }
  // 入帳 on an account that no own account has would move nothing: refused rather than stored as entered.
  const QString account = fieldMap()->text(QStringLiteral("帳號"));
  if (!IsOwnAccount(account)) {
    platform::inform(notOwnAccountText(account), kCannotEnterTitle);
    fieldMap()->box(QStringLiteral("帳號"))->setFocus();
    return false;
  }
  return true;
}

std::optional<records::RecordPostings> frmFBkPR::planSave() {
  records::RecordPostings postings;
  // The voucher question gives other workstations time to store a new entry's proposed number: it is drawn again
  // after it, before the voucher is looked for under it.
  const auto settleNumber = [this] {
    recordController().redrawTakenNumber();
    return entryVoucherSource(fieldMap()->text(QStringLiteral("編號")));
  };
  // Both members outlive a save. Left over from an earlier one, they would make writeRecord tick
  // 傳票 or writeDetails write a voucher that belongs to another entry.
  voucherKept_ = false;
  voucher_.reset();
  if (Chk->isChecked() && session().gAutoCm < 2) {
    // settleNumber is handed over as a function and not called here, because the number has to be
    // settled after the planner's question, not before it.
    voucher_ = PlanEntryVoucher(shownEntry(), settleNumber);
    // result and write are separate answers: result tells whether 傳票 is stored as ticked, write
    // whether this run has a voucher to write.
    voucherKept_ = voucher_->result == 1;
    // Written by writeDetails, under the number the run settles; its file is part of the run.
    if (voucher_->write) addFile(postings.files, &Session::gConnAcct);
  } else if (Chk->isChecked()) {
    // Vouchers switched off: an entry whose voucher exists keeps it, and the user learns what the box does.
    const QString source = settleNumber();
    // An edit also passes the source of the number the record was locked under, next to that of
    // the number in the box. For a new entry both arguments are the same.
    const bool editing = mode() == RecordMode::Editing;
    const std::optional<VoucherPlan> kept =
        VoucherWhilePostingOff(source, editing ? entryVoucherSource(lockedNumber()) : source, toldVouchersOff_);
    // No plan at all counts as no voucher, and the stored box is left empty.
    voucherKept_ = kept && kept->result == 1;
  } else {
    // An entry without a voucher needs no source, but its proposed number is still checked and
    // redrawn if taken.
    settleNumber();
  }
  return postings;
}

void frmFBkPR::writeRecord(db::Snapshot& records, SaveRun& run) {
  const bool adding = mode() == RecordMode::Adding;
  // The number 新增 proposed, drawn again when another workstation stored it after the check before the run:
  // here, under the run's write lock, no other workstation can store it before this commit.
  if (adding) recordController().redrawTakenNumber();
  // Read after the redraw above, so the entry carries the number it is stored under.
  const BankRow entry = shownEntry();
  // Checked against the row as stored now, under the run's write lock: the balance moves only at the change from
  // not entered to entered, whatever this window read.
  const BankRow asRead = adding ? BankRow() : BankRowAsRead(records);
  // A new entry has no earlier state, so a null pointer is passed in place of the stored row.
  const std::optional<double> after = SettleEntryInRun(run, entry, adding ? nullptr : &asRead);
  // The base goes first because it writes the mapped boxes, 餘額 and 傳票 among them. The lines below
  // then replace those values; in the reverse order the form's figures would overwrite the settled
  // ones.
  RecordWindow::writeRecord(records, run);
  records.setValue(QStringLiteral("收付"), entry.direction);
  // Without a returned balance the figure from the form, just written by the base, stays in the
  // row.
  if (after) records.setValue(QStringLiteral("餘額"), *after);
  // The stored box says whether the entry has a voucher: a declined question or vouchers switched off leave it empty.
  records.setValue(QStringLiteral("傳票"), voucherKept_ ? 1 : 0);
}

void frmFBkPR::writeDetails(SaveRun& run) {
  RecordWindow::writeDetails(run);
  // No plan means that the voucher box was empty or vouchers are switched off; a plan without
  // write leaves nothing to store here.
  if (!voucher_ || !voucher_->write) return;
  // The voucher belongs to the number the entry is stored under, drawn again in this run if it had to be.
  voucher_->source = entryVoucherSource(fieldMap()->text(QStringLiteral("編號")));
  WriteVoucher(run, *voucher_);
}

records::RecordPostings frmFBkPR::planDelete(const QString&) {
  records::RecordPostings postings;
  // Deleting an entry also removes its voucher in deleteDetails, so the accounting file has to be
  // part of the delete run from the start.
  addFile(postings.files, &Session::gConnAcct);
  return postings;
}

// canDelete looked before the run began. This check is made within it, since another workstation
// may have entered the row in between.
void frmFBkPR::checkStoredBeforeDelete(SaveRun& run, const QString& key) { CheckEntryDeletable(run, key); }

void frmFBkPR::deleteDetails(SaveRun& run, const QString& key) { RemoveEntryVoucher(run, key); }

// --- Find, print, settings -------------------------------------------------------------------------------------

std::optional<QString> frmFBkPR::chooseRecordToFind() {
  // The dialog is opened by name and its choice is read through the property ToPrtNo, so these
  // names must match the dialog's own. A dialog that does not come back and an empty choice both
  // count as nothing chosen.
  const std::unique_ptr<QWidget> find =
      runDialogByName(QStringLiteral("frmCusFind"), {{"STy", kEntryFunction}, {"SetTy", QStringLiteral("FBkPR2")}});
  const QString chosen = find ? find->property("ToPrtNo").toString() : QString();
  if (chosen.isEmpty()) return std::nullopt;
  return chosen;
}

void frmFBkPR::printRecord() {
  records::PrintRequest request;
  request.defaultPage = 0;
  // Declining the options prints nothing.
  if (!records::askPrintOptions(request)) return;
  printBankEntry(fieldMap()->text(QStringLiteral("編號")), this);
}

void frmFBkPR::runSettings() {
  frmFBkPRSet dialog(this);
  dialog.exec();
  // Loaded again however the dialog was closed. The entry on the form keeps its values; the next
  // new one starts from the fresh defaults.
  defaults_ = BankDefaults::load();
}

// --- Keys ------------------------------------------------------------------------------------------------------

QWidget* frmFBkPR::nextOnEnter(QObject* box) const {
  // Enter moves down the fields from the number to the remark, the currency and its rate aside.
  static const QString chain[] = {QStringLiteral("編號"), QStringLiteral("日期"), QStringLiteral("帳號"),
                                  QStringLiteral("銀行名"), QStringLiteral("金額"), QStringLiteral("餘額"),
                                  QStringLiteral("摘要"), QStringLiteral("備註")};
  // The loop stops one short of the end because each box is paired with its successor: Enter in 金額
  // leads to 餘額, and 備註, the last, has no next box.
  for (size_t i = 0; i + 1 < std::size(chain); ++i)
    if (box == fieldMap()->control(chain[i])) return qobject_cast<QWidget*>(fieldMap()->control(chain[i + 1]));
  return nullptr;
}

// Returning true consumes the key, while the other paths pass the event on to the base. The filter
// sees a FocusIn before the box does, so the selection is queued with a zero timer to follow the
// box's own focus handling.
bool frmFBkPR::eventFilter(QObject* watched, QEvent* event) {
  // The quick-find box takes the focus with its whole text selected.
  if (watched == TxtFind && event->type() == QEvent::FocusIn) QTimer::singleShot(0, TxtFind, &QLineEdit::selectAll);
  if (event->type() != QEvent::KeyPress) return RecordWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  // Stands before the editing test, so quick find also works while browsing.
  if (watched == TxtFind) {
    if (enter && key->modifiers() == Qt::NoModifier) {
      quickFind();
      return true;
    }
    return RecordWindow::eventFilter(watched, event);
  }
  if (!editing()) return RecordWindow::eventFilter(watched, event);
  auto* widget = qobject_cast<QWidget*>(watched);
  // Keys meant for another window, such as a picker opened from here, are not treated as input to
  // this form.
  if (!widget || widget->window() != this) return RecordWindow::eventFilter(watched, event);
  // The number box is left out because its number is drawn and not composed from phrases. The date
  // box is not part of Txt, so F5 and F6 do nothing special there either.
  const bool textBox = watched == Memo || (watched != numberBox() && std::find(Txt.begin(), Txt.end(), watched) != Txt.end());
  if (key->key() == Qt::Key_F5 && textBox) {
    dialogs::appendPhrase(widget);
    return true;
  }
  if (key->key() == Qt::Key_F6 && textBox) {
    // The two kinds of box give their selection in different ways, a line edit directly and the
    // remark through its text cursor.
    if (auto* line = qobject_cast<QLineEdit*>(watched)) SavePhraseFromSelection(line->selectedText());
    else if (watched == Memo) SavePhraseFromSelection(Memo->textCursor().selectedText());
    return true;
  }
  // Enter starts a new line in the remark, so it is left to that box. Elsewhere it is consumed
  // even when nextOnEnter finds no box, as for the rate, so it moves nothing and triggers nothing
  // further.
  if (enter && watched != Memo) {
    if (QWidget* next = nextOnEnter(watched)) next->setFocus();
    return true;
  }
  // The amount, balance and rate boxes take digits and one decimal point.
  const records::FieldMap& f = *fieldMap();
  const bool moneyBox = watched == f.box(QStringLiteral("金額")) || watched == f.box(QStringLiteral("餘額")) ||
                        watched == f.box(QStringLiteral("匯率"));
  // Only printable characters are tested, so Backspace, Delete and the arrow keys still reach the
  // box. The box's present text goes along because whether a point is allowed depends on one being
  // there already; a result of 0 drops the key.
  if (moneyBox && !key->text().isEmpty() && key->text().at(0).isPrint() && key->modifiers() == Qt::NoModifier &&
      KeyDecimalOnly(key->text().at(0).unicode(), static_cast<QLineEdit*>(watched)->text()) == 0)
    return true;
  return RecordWindow::eventFilter(watched, event);
}

}  // namespace ganu::finance::banks
