/*
 * Supplies the bank-account part of a RecordWindow: the form, its link to the columns of 往來銀行, and
 * the steps around browsing, adding, editing and saving. buildForm creates the boxes and registers
 * them in the field map, through which the later methods read and set them by column name.
 * editStarted remembers the stored account and name and finds out whether the balance may be
 * typed; validateSave checks these again and may set carryName_, which writeDetails acts on.
 * eventFilter handles focus and keys for the boxes, with enterChain giving the order Enter
 * follows.
 */
#include "ganu/finance/banks/frmBankTr.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/PhraseCapture.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowParts.h"
#include "platform/widgets/WindowPlacement.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/dialogs/DialogInputs.h"
#include "ganu/finance/banks/BankAccount.h"
#include "ganu/finance/banks/BankCard.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/finance/banks/frmBankTrSet.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordPrint.h"
#include "platform/db/Snapshot.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"

namespace ganu::finance::banks {

namespace {

records::RecordParameters bankWindow() {
  records::RecordParameters p;
  p.functionItem = 10;
  p.functionName = QStringLiteral("往來銀行");
  p.title = QStringLiteral("往來銀行管理");
  p.database = &Session::gConnMaster;
  p.headerTable = QStringLiteral("往來銀行");
  p.saveFiles = {&Session::gConnStmt};
  p.numbering.kind = records::RecordNumbering::Kind::MasterCode;
  p.numbering.settingSection = QStringLiteral("Settings");
  p.numbering.settingKey = QStringLiteral("BkTrSet1");
  p.emptyDeleteText = QStringLiteral("往來銀行資料庫尚內無資料!");
  p.deleteQuestion = QStringLiteral("確定要刪除往來銀行嗎?");
  p.widthTwips = 12060;
  p.heightTwips = 7200;
  return p;
}

const QString kKind = QStringLiteral("種類");
const QString kCurrency = QStringLiteral("幣別");

}  // namespace

// Built once, at the first call. The order counts: prepareNewRecord selects index 0, so a new
// account starts as 活儲.
const QStringList& BankAccountKinds() {
  static const QStringList kinds{text::u("活儲"), text::u("甲存"), text::u("活存"), text::u("定存"), text::u("薪資"), text::u("外幣"), text::u("貸款")};
  return kinds;
}

frmBankTr::frmBankTr(QWidget* parent) : RecordWindow(bankWindow(), parent) {
  setObjectName(QStringLiteral("frmBankTr"));
  setWindowTitle(QStringLiteral("往來銀行管理"));
  pickLedgerAccount = [](QWidget* owner) { return accounts::pickFromChart(owner); };
}

void frmBankTr::buildForm() {
  Frame3 = placeChild<QGroupBox>(this, QStringLiteral("Frame3"), twips(120, 720, 11820, 5280), text::u("往來銀行編輯"));
  // Rows are 420 twips apart, so row 2 starts at 330 + 840 = 1170.
  const auto rowY = [](int row) { return 330 + row * 420; };
  const auto label = [&](int row, int column, const char* caption) {
    placeChild<QLabel>(Frame3, QStringLiteral("Label%1_%2").arg(row).arg(column),
                       twips(column == 0 ? 120 : 5880, rowY(row) + 30, 1400, 300), text::u(caption));
  };
  const auto boxAt = [&](int row, int column, const QString& name, int width = 3000) {
    return placeChild<QLineEdit>(Frame3, name, twips(column == 0 ? 1560 : 7320, rowY(row), width, 330));
  };
  const auto dots = [&](const QString& name, int x, int row) {
    auto* b = placeChild<QPushButton>(Frame3, name, twips(x, rowY(row), 360, 330), QStringLiteral("..."));
    b->setAutoDefault(false);
    // Reached by Tab but not focused by a click, so clicking a picker leaves the focus in the box
    // being filled.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
  };
  // Creates a caption and its box and stores the box in the member passed by reference. txt goes
  // into the object name alone and need not follow the position: row 6 holds Txt10 and Txt14.
  const auto pair = [&](int row, int column, const char* caption, int txt, QLineEdit*& box, int width = 3000) {
    label(row, column, caption);
    box = boxAt(row, column, QStringLiteral("Txt%1").arg(txt), width);
  };

  pair(0, 0, "編號：", 0, numberEdit, 1800);
  pair(0, 1, "銀行代號：", 1, bankCodeEdit, 1800);
  Cmd_FacData = dots(QStringLiteral("Cmd_FacData"), 9150, 0);
  Cmd_FacData->setToolTip(QStringLiteral("銀行名稱 (F3)"));
  pair(1, 0, "銀行名稱：", 2, bankNameEdit);
  pair(1, 1, "帳號：", 3, accountNoEdit);
  label(2, 0, "種類：");
  Comb[0] = placeChild<QComboBox>(Frame3, QStringLiteral("Comb0"), twips(1560, rowY(2), 1300, 330));
  Comb[1] = placeChild<QComboBox>(Frame3, QStringLiteral("Comb1"), twips(2940, rowY(2), 1300, 330));
  label(2, 1, "開戶日期：");
  MBox_Imp0 = boxAt(2, 1, QStringLiteral("MBox_Imp0"), 1500);
  Cmd_Date0 = dots(QStringLiteral("Cmd_Date0"), 8850, 2);
  pair(3, 0, "餘額：", 4, balanceEdit, 1800);
  pair(3, 1, "票貼額度：", 5, discountLimitEdit, 1800);
  pair(4, 0, "貸款額度：", 6, loanLimitEdit, 1800);
  pair(4, 1, "已貸金額：", 7, loanedEdit, 1800);
  pair(5, 0, "銀行地址：", 8, addressEdit, 4200);
  pair(5, 1, "銀行電話：", 9, phoneEdit);
  pair(6, 0, "連絡人：", 10, contactEdit);
  pair(6, 1, "傳票號碼：", 14, voucherNoEdit, 1800);
  pair(7, 0, "編號號碼：", 12, ledgerCodeEdit, 1800);
  CmdAC[0] = dots(QStringLiteral("CmdAC0"), 3390, 7);
  pair(7, 1, "科目名稱：", 13, ledgerNameEdit);
  CmdAC[1] = dots(QStringLiteral("CmdAC1"), 10350, 7);
  pair(8, 1, "傳票名稱：", 15, voucherNameEdit);
  ownCheck = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk1"), twips(1560, rowY(8), 1600, 330), text::u("公司內部用"));
  disabledCheck = placeChild<QCheckBox>(Frame3, QStringLiteral("Chk2"), twips(3300, rowY(8), 1200, 330), text::u("停用"));
  label(9, 0, "備  註：");
  noteEdit = placeChild<QPlainTextEdit>(Frame3, QStringLiteral("Txt11"), twips(1560, rowY(9), 10000, 1000));

  placeChild<QLabel>(this, QStringLiteral("LabelFind"), twips(120, 6120, 1100, 300), text::u("快速查詢："));
  TxtFind = placeChild<QLineEdit>(this, QStringLiteral("TxtFind"), twips(1260, 6090, 2400, 330));
  setFindBox(TxtFind);

  auto* fields = new records::FieldMap(this, records::FieldStyle{});
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  // The first argument is the column name and also the key for fieldMap()->text() and setText(),
  // so a name changed here has to change in those calls too.
  fields->add(Field(QStringLiteral("編號"), numberEdit));
  fields->add(Field(QStringLiteral("銀行代號"), bankCodeEdit));
  fields->add(Field(QStringLiteral("銀行名稱"), bankNameEdit));
  fields->add(Field(QStringLiteral("帳號"), accountNoEdit));
  fields->add(Field(kKind, Comb[0]));
  fields->add(Field(kCurrency, Comb[1]));
  // Typed on a new account; locked (applyModeEditability) once bank entries move it.
  fields->add(Field(QStringLiteral("餘額"), balanceEdit, FieldKind::Number));
  fields->add(Field(QStringLiteral("票貼額度"), discountLimitEdit, FieldKind::Number));
  fields->add(Field(QStringLiteral("貸款額度"), loanLimitEdit, FieldKind::Number));
  fields->add(Field(QStringLiteral("已貸金額"), loanedEdit, FieldKind::Number));
  fields->add(Field(QStringLiteral("銀行地址"), addressEdit));
  fields->add(Field(QStringLiteral("銀行電話"), phoneEdit));
  fields->add(Field(QStringLiteral("連絡人"), contactEdit));
  fields->add(Field(QStringLiteral("備註"), noteEdit));
  fields->add(Field(QStringLiteral("科目編號"), ledgerCodeEdit));
  fields->add(Field(QStringLiteral("科目名稱"), ledgerNameEdit));
  fields->add(Field(QStringLiteral("開戶日期"), MBox_Imp0, FieldKind::Date));
  // Printed on the card; no window writes them.
  fields->add(Field(QStringLiteral("傳票號碼"), voucherNoEdit, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field(QStringLiteral("傳票名稱"), voucherNameEdit, FieldKind::Text, {}, FieldAccess::Locked));
  fields->add(Field(QStringLiteral("內部用"), ownCheck, FieldKind::Flag));
  fields->add(Field(QStringLiteral("停用"), disabledCheck, FieldKind::Flag));
  setFieldMap(fields);

  // Tab walks the frame in the order of the form: the Enter chain, then the lists, the ticks and the pickers.
  std::vector<QWidget*> order = enterChain();
  for (QWidget* w : {static_cast<QWidget*>(Comb[0]), static_cast<QWidget*>(Comb[1]), static_cast<QWidget*>(ownCheck),
                     static_cast<QWidget*>(disabledCheck), static_cast<QWidget*>(TxtFind)})
    order.push_back(w);
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

  onSignal(Cmd_FacData, &QPushButton::clicked, [this] { pickBankName(); });
  onSignal(CmdAC[0], &QPushButton::clicked, [this] { pickLedger(); });
  onSignal(CmdAC[1], &QPushButton::clicked, [this] { pickLedger(); });
  onSignal(Cmd_Date0, &QPushButton::clicked, [this] {
    if (mode() != RecordMode::Browse) dialogs::datePickerInput(MBox_Imp0, this);
  });
  // This signal also comes when code changes the selection, so the currency list follows a record
  // being shown as well as a choice by the user.
  onSignal(Comb[0], &QComboBox::currentTextChanged, [this] { showCurrencyForKind(); });
}

void frmBankTr::prepareWindow() {
  platform::placeFromScreenCorner(this, QPoint(twipsToPx(80), twipsToPx(1200)));
  MBox_Imp0->setInputMask(DateInputMask(session().gDateMask));
  // Cleared first, so that a repeated call does not list the kinds twice; kinds added by
  // offerStored go as well.
  Comb[0]->clear();
  Comb[0]->addItems(BankAccountKinds());
  Comb[1]->clear();
  // One currency between commas: the default gives the two entries NT$ and US$.
  Comb[1]->addItems(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("ComSet1"), QStringLiteral("NT$,US$"))
                        .split(QLatin1Char(',')));
  showCurrencyForKind();
}

// Serves two purposes: eventFilter moves along it on Enter, and buildForm starts the Tab order
// with it. The combo boxes and ticks are not in it, so Enter passes them by.
std::vector<QWidget*> frmBankTr::enterChain() const {
  return {numberEdit,   bankCodeEdit, bankNameEdit, accountNoEdit, balanceEdit,    discountLimitEdit, loanLimitEdit,
          loanedEdit,   addressEdit,  phoneEdit,    contactEdit,   noteEdit,       ledgerCodeEdit,    ledgerNameEdit,
          MBox_Imp0};
}

// A combo box can select just what it lists, so a stored kind or currency that is not among the
// choices is added before the record is shown. It stays in the list for the records shown after
// it, until prepareWindow fills the list again.
void frmBankTr::offerStored(QComboBox* list, const QString& stored) {
  if (!stored.isEmpty() && list->findText(stored) < 0) list->addItem(stored);
}

void frmBankTr::showRecord() {
  const db::Snapshot& row = records();
  // Both offers have to come before the base class shows the record in the combo boxes.
  offerStored(Comb[0], row.value(kKind).toString());
  offerStored(Comb[1], row.value(kCurrency).toString());
  RecordWindow::showRecord();
  showCurrencyForKind();
}

// Hiding the list does not clear its selection; writeRecord therefore blanks the currency for the
// other kinds.
void frmBankTr::showCurrencyForKind() { Comb[1]->setVisible(Comb[0]->currentText() == kForeignKind); }

void frmBankTr::prepareNewRecord() {
  // Whatever was shown before: an own 活儲 account in use, nothing on it.
  records::FieldMap& f = *fieldMap();
  for (const char* amount : {"餘額", "票貼額度", "貸款額度", "已貸金額"}) f.setText(text::u(amount), QStringLiteral("0"));
  Comb[0]->setCurrentIndex(0);
  Comb[1]->setCurrentIndex(-1);
  ownCheck->setChecked(true);
  disabledCheck->setChecked(false);
  // Called directly because setCurrentIndex(0) emits no change when the first kind was already
  // selected.
  showCurrencyForKind();
}

// The balance can be typed on a new account, or in an edit as long as the account has no bank
// entries. applyModeEditability tests the same condition, so the two have to change together.
bool frmBankTr::balanceTypable() const {
  return mode() == RecordMode::Adding || (mode() == RecordMode::Editing && balanceOpen_);
}

void frmBankTr::applyModeEditability(RecordMode m) {
  // The base class sets the boxes for the mode first; the lock on the balance is then put on top.
  RecordWindow::applyModeEditability(m);
  if (m != RecordMode::Adding && !(m == RecordMode::Editing && balanceOpen_)) fieldMap()->lock(balanceEdit);
  Frame3->setEnabled(m != RecordMode::Browse);
  // Enabling Frame3 does not enable a child that was disabled by itself, so the buttons have to be
  // switched back on one by one when Browse ends.
  for (QWidget* button : {static_cast<QWidget*>(Cmd_FacData), static_cast<QWidget*>(CmdAC[0]),
                          static_cast<QWidget*>(CmdAC[1]), static_cast<QWidget*>(Cmd_Date0)})
    button->setEnabled(m != RecordMode::Browse);
}

// Without automatic numbering the proposal is empty and the user types the number, which
// validateSave then checks for duplicates.
QString frmBankTr::proposeNumber() {
  const BankNumbering numbering = BankNumbering::load();
  return numbering.automatic ? NextBankAccountNumber(numbering) : QString();
}

void frmBankTr::editStarted() {
  nameBefore_ = fieldMap()->text(QStringLiteral("銀行名稱"));
  // Taken from the stored record and not from the box, because the user may change the account
  // number during the edit, while the existing bank entries are looked up by the old one.
  accountBefore_ = NzStr(records().value(QStringLiteral("帳號")));
  carryName_ = false;
  // Has to be set before applyModeEditability, which reads it to decide on the lock.
  balanceOpen_ = !AccountHasBankRows(accountBefore_);
  applyModeEditability(mode());
}

// False stops the save after a message has told the user why. The checks run from the number to
// the balance, and the rename question is last, so it is not asked for a save that one of these
// checks refuses.
bool frmBankTr::validateSave() {
  if (numberEdit->text().trimmed().isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    numberEdit->setFocus();
    return false;
  }
  // A typed number another account has: said before anything is written, and typed again in its box.
  if (mode() == RecordMode::Adding && !BankNumbering::load().automatic &&
      CodeExistsInBasic(QStringLiteral("往來銀行"), numberEdit->text())) {
    platform::inform(QStringLiteral("編號重複，請重新輸入！"), QStringLiteral("編號重複"));
    numberEdit->setFocus();
    return false;
  }
  // A balance corrected in an edit while another workstation entered the account's first bank entry: the entries
  // own the balance now, and the typed one would undo them.
  if (mode() == RecordMode::Editing && balanceOpen_ &&
      text::readTypedLeadingNumber(balanceEdit->text()) != NzNum(records().value(QStringLiteral("餘額"))) &&
      AccountHasBankRows(accountBefore_)) {
    platform::inform(text::u("此帳戶已有銀行收支，餘額由銀行收支異動，不可修改!"), text::u("餘額"));
    // The box goes back to the stored balance and is locked, and the user has to save again. With
    // balanceOpen_ now false, the next save skips this check and the other edits can go through.
    balanceOpen_ = false;
    fieldMap()->setText(QStringLiteral("餘額"), records::formats::show(records().value(QStringLiteral("餘額")), {}));
    applyModeEditability(mode());
    return false;
  }
  // The rename question comes before the save's run, so that no open box holds the files.
  carryName_ = false;
  // Asked just when the name differs from the one at the start of the edit and the setting BkAEdit
  // is "1"; by default it is "0" and the name is not carried over.
  if (mode() == RecordMode::Editing && fieldMap()->text(QStringLiteral("銀行名稱")) != nameBefore_ &&
      platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("BkAEdit"), QStringLiteral("0")) == QStringLiteral("1"))
    carryName_ = platform::prompter().message(
                     QStringLiteral("重大更新！\n變更往來銀行名稱，請問是否同時修正系統內相關單據銀行名稱？"),
                     QStringLiteral("變更名稱"), platform::Icon::Information,
                     platform::Buttons::YesNo) == platform::Answer::Yes;
  // Answering No does not cancel the save; it merely leaves carryName_ false.
  return true;
}

// The base class writes the form into the row first. The currency is blanked afterwards, or the
// selection left in the hidden list could be stored with the account.
void frmBankTr::writeRecord(db::Snapshot& rows, SaveRun& run) {
  RecordWindow::writeRecord(rows, run);
  // Only a foreign-currency account keeps a currency.
  if (Comb[0]->currentText() != kForeignKind) rows.setValue(kCurrency, QString());
}

// carryName_ comes from validateSave, which resets it at each save. The old account number and old
// name are passed because the documents to be changed still carry them.
void frmBankTr::writeDetails(SaveRun& run) {
  if (carryName_)
    CarryBankName(run, accountBefore_, ownCheck->isChecked(), nameBefore_, fieldMap()->text(QStringLiteral("銀行名稱")));
}

void frmBankTr::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("往來銀行");
  if (!records::askPrintOptions(request)) return;
  printBankCard(numberEdit->text(), this);
}

void frmBankTr::pickBankName() {
  if (mode() == RecordMode::Browse) return;
  const std::optional<PickedBank> picked = PickBankName(this);
  if (!picked) return;
  // 帳號 starts with the bank code and the branch code, a branch code with a leading zero by its last three digits.
  const QString& bank = picked->bankCode;
  const QString& branch = picked->branchCode;
  // Bank 004 with branch 0037 gives 037 here, so 銀行代號 becomes 004-0037 and 帳號 becomes 004-037.
  // Branch 1234 is kept whole: 004-1234. With no branch, 銀行代號 is 004 and 帳號 is 004- with the rest
  // to be typed.
  const QString branchPart = branch.startsWith(QLatin1Char('0')) ? branch.right(3) : branch;
  records::FieldMap& fields = *fieldMap();
  fields.setText(QStringLiteral("銀行代號"), branch.isEmpty() ? bank : bank + QLatin1Char('-') + branch);
  fields.setText(QStringLiteral("銀行名稱"), picked->name);
  fields.setText(QStringLiteral("帳號"), bank + QLatin1Char('-') + branchPart);
  // setFocus can bring a FocusIn to eventFilter before it returns, and that would select the whole
  // text. The flag prevents this, and the caret is then put at the end, so the next key adds to
  // the prefix instead of replacing it.
  keepCaret_ = true;
  accountNoEdit->setFocus();
  keepCaret_ = false;
  accountNoEdit->deselect();
  accountNoEdit->setCursorPosition(int(accountNoEdit->text().size()));
}

// Both CmdAC buttons come here. Code and name are set together from one pick, so they belong to
// the same ledger account; closing the picker without a choice changes neither.
void frmBankTr::pickLedger() {
  if (mode() == RecordMode::Browse || !pickLedgerAccount) return;
  const accounts::AccountPick pick = pickLedgerAccount(this);
  if (!pick.chosen()) return;
  fieldMap()->setText(QStringLiteral("科目編號"), pick.code);
  fieldMap()->setText(QStringLiteral("科目名稱"), pick.name);
}

void frmBankTr::quickFind() { quickFindFrom(TxtFind); }

// The order of the tests matters: focus first, then the quick-find box, which must answer Enter in
// Browse too, and after that the keys that apply while a record is being added or edited.
// Returning true ends the handling of a key here; what is not handled goes on to the base class.
bool frmBankTr::eventFilter(QObject* watched, QEvent* event) {
  // Focus coming back with the window (a closed picker) keeps the caret where it was.
  if (event->type() == QEvent::FocusIn &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // The quick-find box, and a box open to typing (the date box aside), take the focus with the whole text selected.
    // Selected now and again once the click or key that moved the focus is through (a click places the caret).
    if (watched == TxtFind) {
      TxtFind->selectAll();
      QTimer::singleShot(0, TxtFind, &QLineEdit::selectAll);
    } else if (auto* line = qobject_cast<QLineEdit*>(watched);
               line && line != MBox_Imp0 && !line->isReadOnly() && !keepCaret_) {
      line->selectAll();
      // Runs after the current event. It selects again just when the box still has the focus,
      // nothing is selected and the caret is at 0, so a caret placed further in by a click is left
      // alone. With line as context, the call is dropped if the box is deleted first.
      QTimer::singleShot(0, line, [this, line] {
        if (QApplication::focusWidget() == line && !keepCaret_ && !line->hasSelectedText() && line->cursorPosition() == 0)
          line->selectAll();
      });
    } else if (watched == noteEdit && !noteEdit->isReadOnly()) {
      noteEdit->selectAll();
    }
  }
  if (event->type() != QEvent::KeyPress) return RecordWindow::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (watched == TxtFind) {
    if (enter && key->modifiers() == Qt::NoModifier) {
      quickFind();
      return true;
    }
    return RecordWindow::eventFilter(watched, event);
  }
  if (mode() == RecordMode::Browse) return RecordWindow::eventFilter(watched, event);
  // Plain Enter in the note moves on like in the other boxes; Ctrl+Enter is left out here and
  // reaches the line break below.
  if (enter && !(watched == noteEdit && key->modifiers() & Qt::ControlModifier)) {
    const std::vector<QWidget*> chain = enterChain();
    const auto at = std::find(chain.begin(), chain.end(), watched);
    if (at != chain.end()) {
      // Locked boxes (the number under automatic numbering, a balance the entries own) are passed over.
      auto next = at + 1;
      while (next != chain.end() && qobject_cast<QLineEdit*>(*next) && static_cast<QLineEdit*>(*next)->isReadOnly())
        ++next;
      // From accountNoEdit with a locked balance this goes to discountLimitEdit. After the last
      // open box the focus stays, but the key is still consumed.
      if (next != chain.end()) (*next)->setFocus();
      return true;
    }
  }
  if (enter && watched == noteEdit) {
    noteEdit->insertPlainText(QStringLiteral("\n"));
    return true;
  }
  const bool typable = (qobject_cast<QLineEdit*>(watched) && !static_cast<QLineEdit*>(watched)->isReadOnly() &&
                        watched != MBox_Imp0) ||
                       (watched == noteEdit && !noteEdit->isReadOnly());
  // Read-only boxes and the date box do not count as typable; there F5 and F6 go to the base
  // class.
  if (key->key() == Qt::Key_F5 && typable) {
    dialogs::appendPhrase(static_cast<QWidget*>(watched));
    return true;
  }
  if (key->key() == Qt::Key_F6 && typable) {
    if (auto* line = qobject_cast<QLineEdit*>(watched)) SavePhraseFromSelection(line->selectedText());
    else SavePhraseFromSelection(noteEdit->textCursor().selectedText());
    return true;
  }
  if (key->key() == Qt::Key_F3 && watched == bankCodeEdit) {
    pickBankName();
    return true;
  }
  // The amount boxes take digits, one decimal point and digit-group commas ("100,000" reads as 100000).
  const bool amount =
      watched == balanceEdit || watched == discountLimitEdit || watched == loanLimitEdit || watched == loanedEdit;
  // Keys without printable text, such as Backspace and the arrows, skip this test and keep
  // working. A result of 0 from KeyDecimalOnly means the character is refused, and returning true
  // keeps it out of the box.
  if (amount && !key->text().isEmpty() && key->text().at(0).isPrint() && key->modifiers() == Qt::NoModifier &&
      key->text().at(0) != QLatin1Char(',') &&
      KeyDecimalOnly(key->text().at(0).unicode(), static_cast<QLineEdit*>(watched)->text()) == 0)
    return true;
  return RecordWindow::eventFilter(watched, event);
}

std::optional<QString> frmBankTr::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find =
      runDialogByName(QStringLiteral("frmCusFind"), {{"STy", QStringLiteral("往來銀行")}, {"SetTy", QStringLiteral("BkTrFind2")}});
  // The number is read while find still owns the dialog. No dialog and no choice both give an
  // empty number, and so no record to look for.
  const QString number = find ? find->property("ToPrtNo").toString() : QString();
  if (number.isEmpty()) return std::nullopt;
  return number;
}

void frmBankTr::runSettings() {
  frmBankTrSet dialog(this);
  dialog.exec();
  // Called however the settings dialog was closed, since its result is not looked at.
  ShowModeState();
}

}  // namespace ganu::finance::banks
