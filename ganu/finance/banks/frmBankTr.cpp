#include "ganu/finance/banks/frmBankTr.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/core/WindowParts.h"
#include "ganu/finance/banks/BankAccount.h"
#include "ganu/finance/banks/BankCard.h"
#include "ganu/finance/banks/BankPickers.h"
#include "ganu/records/RecordPrint.h"
#include "ganu/finance/banks/frmBankTrSet.h"
#include "ganu/records/FieldMap.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"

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
  p.heightTwips = 6600;
  return p;
}

}  // namespace

frmBankTr::frmBankTr(QWidget* parent) : RecordWindow(bankWindow(), parent) {
  setObjectName(QStringLiteral("frmBankTr"));
  setWindowTitle(QStringLiteral("往來銀行管理"));
}

void frmBankTr::buildForm() {
  int row = 0;
  const auto place = [&](int column, const char* label, QLineEdit*& box, int width = 3000) {
    const int x = column == 0 ? 120 : 5100;
    const int y = 840 + row * 420;
    placeChild<QLabel>(this, QStringLiteral("Label%1_%2").arg(row).arg(column), twips(x, y + 30, 1500, 300),
                       QString::fromUtf8(label));
    box = placeChild<QLineEdit>(this, QStringLiteral("Txt%1_%2").arg(row).arg(column), twips(x + 1560, y, width, 330));
  };
  place(0, "編號：", numberEdit, 1800);
  place(1, "銀行代號：", bankCodeEdit, 1800);
  Cmd_FacData = placeChild<QPushButton>(this, QStringLiteral("Cmd_FacData"), twips(8580, 840, 360, 330), QStringLiteral("..."));
  Cmd_FacData->setToolTip(QStringLiteral("銀行名稱 (F3)"));
  Cmd_FacData->setAutoDefault(false);
  connect(Cmd_FacData, &QPushButton::clicked, this, &frmBankTr::pickBankName);
  ++row;
  place(0, "銀行名稱：", bankNameEdit);
  place(1, "帳號：", accountNoEdit);
  ++row;
  place(0, "種類：", kindEdit, 1800);
  place(1, "幣別：", currencyEdit, 1800);
  ++row;
  place(0, "餘額：", balanceEdit, 1800);
  place(1, "票貼額度：", discountLimitEdit, 1800);
  ++row;
  place(0, "貸款額度：", loanLimitEdit, 1800);
  place(1, "已貸金額：", loanedEdit, 1800);
  ++row;
  place(0, "銀行地址：", addressEdit);
  place(1, "銀行電話：", phoneEdit);
  ++row;
  place(0, "連絡人：", contactEdit);
  place(1, "建檔日期：", openedEdit, 1800);
  ++row;
  place(0, "編號號碼：", ledgerCodeEdit, 1800);
  place(1, "科目名稱：", ledgerNameEdit);
  ++row;
  place(0, "傳票號碼：", voucherNoEdit, 1800);
  place(1, "傳票名稱：", voucherNameEdit);
  ++row;
  place(0, "備  註：", noteEdit, 8000);
  ++row;
  ownCheck = placeChild<QCheckBox>(this, QStringLiteral("Chk1"), twips(1680, 840 + row * 420, 1500, 330),
                                   QStringLiteral("公司內部用"));
  disabledCheck = placeChild<QCheckBox>(this, QStringLiteral("Chk2"), twips(3300, 840 + row * 420, 1500, 330),
                                        QStringLiteral("停用"));

  auto* fields = new records::FieldMap(this, records::FieldStyle{});
  using records::Field;
  using records::FieldAccess;
  using records::FieldKind;
  fields->add(Field(QStringLiteral("編號"), numberEdit));
  fields->add(Field(QStringLiteral("銀行代號"), bankCodeEdit));
  fields->add(Field(QStringLiteral("銀行名稱"), bankNameEdit));
  fields->add(Field(QStringLiteral("帳號"), accountNoEdit));
  fields->add(Field(QStringLiteral("種類"), kindEdit));
  fields->add(Field(QStringLiteral("幣別"), currencyEdit));
  // The balance belongs to the postings: shown, never typed.
  fields->add(Field(QStringLiteral("餘額"), balanceEdit, FieldKind::Number, records::formats::Price, FieldAccess::Locked));
  fields->add(Field(QStringLiteral("票貼額度"), discountLimitEdit, FieldKind::Number, records::formats::Price));
  fields->add(Field(QStringLiteral("貸款額度"), loanLimitEdit, FieldKind::Number, records::formats::Price));
  fields->add(Field(QStringLiteral("已貸金額"), loanedEdit, FieldKind::Number, records::formats::Price));
  fields->add(Field(QStringLiteral("銀行地址"), addressEdit));
  fields->add(Field(QStringLiteral("銀行電話"), phoneEdit));
  fields->add(Field(QStringLiteral("連絡人"), contactEdit));
  fields->add(Field(QStringLiteral("開戶日期"), openedEdit, FieldKind::Date));
  fields->add(Field(QStringLiteral("科目編號"), ledgerCodeEdit));
  fields->add(Field(QStringLiteral("科目名稱"), ledgerNameEdit));
  fields->add(Field(QStringLiteral("傳票號碼"), voucherNoEdit));
  fields->add(Field(QStringLiteral("傳票名稱"), voucherNameEdit));
  fields->add(Field(QStringLiteral("備註"), noteEdit));
  fields->add(Field(QStringLiteral("內部用"), ownCheck, FieldKind::Flag));
  fields->add(Field(QStringLiteral("停用"), disabledCheck, FieldKind::Flag));
  setFieldMap(fields);
  for (QWidget* box : enterChain()) box->installEventFilter(this);
}

std::vector<QWidget*> frmBankTr::enterChain() const {
  return {numberEdit,      bankCodeEdit,   bankNameEdit,  accountNoEdit, kindEdit,      currencyEdit,
          discountLimitEdit, loanLimitEdit, loanedEdit,    addressEdit,   phoneEdit,     contactEdit,
          openedEdit,      ledgerCodeEdit, ledgerNameEdit, voucherNoEdit, voucherNameEdit, noteEdit,
          ownCheck,        disabledCheck};
}

bool frmBankTr::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && mode() != RecordMode::Browse) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      const std::vector<QWidget*> chain = enterChain();
      for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i] == watched) {
          // Locked boxes (the number under automatic numbering) are passed over.
          size_t next = i + 1;
          while (next < chain.size() && !chain[next]->isEnabled()) ++next;
          if (next < chain.size()) chain[next]->setFocus();
          return true;
        }
    }
    if (key->key() == Qt::Key_F3 && watched == bankCodeEdit) {
      pickBankName();
      return true;
    }
    // The amount boxes take digits and one decimal point.
    const bool amount = watched == discountLimitEdit || watched == loanLimitEdit || watched == loanedEdit;
    if (amount && !key->text().isEmpty() && key->text().at(0).isPrint() &&
        KeyDecimalOnly(key->text().at(0).unicode(), static_cast<QLineEdit*>(watched)->text()) == 0)
      return true;
  }
  return RecordWindow::eventFilter(watched, event);
}

QString frmBankTr::proposeNumber() {
  const BankNumbering numbering = BankNumbering::load();
  return numbering.automatic ? NextBankAccountNumber(numbering) : QString();
}

void frmBankTr::editStarted() {
  nameBefore_ = fieldMap()->text(QStringLiteral("銀行名稱"));
  accountBefore_ = fieldMap()->text(QStringLiteral("帳號"));
  carryName_ = false;
}

bool frmBankTr::validateSave() {
  if (numberEdit->text().trimmed().isEmpty()) {
    platform::inform(QStringLiteral("編號空白,請重新輸入!"), QStringLiteral("編號空白"));
    numberEdit->setFocus();
    return false;
  }
  // The rename question comes before the save's run, so that no open box holds the files.
  carryName_ = false;
  if (mode() == RecordMode::Editing && fieldMap()->text(QStringLiteral("銀行名稱")) != nameBefore_ &&
      platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("BkAEdit"), QStringLiteral("0")) == QStringLiteral("1"))
    carryName_ = platform::prompter().message(
                     QStringLiteral("重大更新！\n變更往來銀行名稱，請問是否同時修正系統內相關單據銀行名稱？"),
                     QStringLiteral("變更名稱"), platform::Icon::Information,
                     platform::Buttons::YesNo) == platform::Answer::Yes;
  return true;
}

void frmBankTr::writeDetails(SaveRun& run) {
  if (carryName_) CarryBankName(run, accountBefore_, nameBefore_, fieldMap()->text(QStringLiteral("銀行名稱")));
}

void frmBankTr::printRecord() {
  records::PrintRequest request;
  request.kind = QStringLiteral("往來銀行");
  if (!records::askPrintOptions(request)) return;
  printBankCard(numberEdit->text(), this);
}

void frmBankTr::applyModeEditability(RecordMode mode) {
  RecordWindow::applyModeEditability(mode);
  Cmd_FacData->setEnabled(mode != RecordMode::Browse);
}

void frmBankTr::pickBankName() {
  if (mode() == RecordMode::Browse) return;
  const std::optional<PickedBank> picked = PickBankName(this);
  if (!picked) return;
  // 帳號 starts with the bank code and the branch code, a branch code with a leading zero by its last three digits.
  const QString& bank = picked->bankCode;
  const QString& branch = picked->branchCode;
  const QString branchPart = branch.startsWith(QLatin1Char('0')) ? branch.right(3) : branch;
  records::FieldMap& fields = *fieldMap();
  fields.setText(QStringLiteral("銀行代號"), branch.isEmpty() ? bank : bank + QLatin1Char('-') + branch);
  fields.setText(QStringLiteral("銀行名稱"), picked->name);
  fields.setText(QStringLiteral("帳號"), bank + QLatin1Char('-') + branchPart);
  accountNoEdit->setFocus();
  accountNoEdit->deselect();
  accountNoEdit->setCursorPosition(int(accountNoEdit->text().size()));
}

std::optional<QString> frmBankTr::chooseRecordToFind() {
  const std::unique_ptr<QWidget> find =
      runDialogByName(QStringLiteral("frmCusFind"), {{"STy", QStringLiteral("往來銀行")}, {"SetTy", QStringLiteral("BkTrFind2")}});
  const QString number = find ? find->property("ToPrtNo").toString() : QString();
  if (number.isEmpty()) return std::nullopt;
  return number;
}

void frmBankTr::runSettings() {
  frmBankTrSet dialog(this);
  dialog.exec();
  ShowModeState();
}

}  // namespace ganu::finance::banks
