// The bank-account picker: every account listed own ones first, the current row taken by OK, Enter or a
// double-click, and nothing returned after a cancel, Esc or the close box, whatever an earlier pick chose.
#include "ganu/finance/banks/frmFBillBkSel.h"

#include <QPushButton>

#include "ganu/finance/banks/BankPickers.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/finance/banks/BankWindowSupport.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::banks::test {
namespace {

using ganu::test::Keyboard;

class AccountPickerTest : public ganu::test::RecordTest {
 protected:
  AccountPickerTest() {
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 銀行名稱, 帳號, 種類, 餘額, 內部用, 停用) VALUES "
        "('B00003', '客戶銀行', 'C-1', '甲存', 0, 0, 0), ('B00002', ' 一銀  ', '222 ', '活存', 50.5, 1, 1), "
        "('B00001', '台銀', '111', '活儲', 1000, 1, 0)"));
  }
  static QString text(const std::optional<PickedAccount>& p) {
    return p ? p->accountNo + QLatin1Char('|') + p->bankName + QLatin1Char('|') + QString::number(p->balance)
             : QStringLiteral("none");
  }
};

TEST_F(AccountPickerTest, OkTakesTheCurrentRowAndEveryOtherWayOutTakesNothingEvenAfterAPick) {
  onModal<frmFBillBkSel>([](frmFBillBkSel* d) {
    EXPECT_EQ(d->fa->TextMatrix(0, frmFBillBkSel::kBankName), QStringLiteral("銀行名稱"));
    QStringList listed;
    for (int r = 1; r < d->fa->Rows(); ++r) listed << d->fa->TextMatrix(r, frmFBillBkSel::kAccountNo);
    EXPECT_EQ(listed, (QStringList{"111", "222 ", "C-1"}));  // own accounts first, the disabled one too
    EXPECT_EQ(d->fa->TextMatrix(2, frmFBillBkSel::kBalance), QStringLiteral("50.5"));
    d->Cmd_Ok->click();  // no row clicked: the first listed
  });
  EXPECT_EQ(text(PickBankAccount(nullptr)), QStringLiteral("111|台銀|1000"));

  onModal<frmFBillBkSel>([](frmFBillBkSel* d) {
    d->fa->select(2, 1);
    d->fa->onDblClick();
  });
  // The bank name without its blanks, the account number exactly as stored; a disabled account as any other.
  EXPECT_EQ(text(PickBankAccount(nullptr)), QStringLiteral("222 |一銀|50.5"));

  const std::function<void(frmFBillBkSel*)> ways[] = {
      [](frmFBillBkSel* d) { d->Cmd_Cancel->click(); },
      [](frmFBillBkSel* d) { d->close(); },
      [](frmFBillBkSel*) { Keyboard::press(Qt::Key_Escape); },
  };
  for (const auto& way : ways) {
    onModal<frmFBillBkSel>([way](frmFBillBkSel* d) {
      d->fa->select(3, 1);
      way(d);
    });
    EXPECT_EQ(text(PickBankAccount(nullptr)), QStringLiteral("none"));
  }
}

TEST_F(AccountPickerTest, APartnersAccountIsPickedByKeyboardAlone) {
  onModal<frmFBillBkSel>([](frmFBillBkSel* d) {
    ASSERT_EQ(ganu::test::focused(), d->fa);
    Keyboard::press(Qt::Key_Down);
    Keyboard::press(Qt::Key_Down);
    Keyboard::press(Qt::Key_Return);
  });
  EXPECT_EQ(text(PickBankAccount(nullptr)), QStringLiteral("C-1|客戶銀行|0"));
}

TEST_F(AccountPickerTest, AnEmptyRegisterOffersNothingToPick) {
  session.gConnMaster->execute(QStringLiteral("DELETE FROM 往來銀行"));
  onModal<frmFBillBkSel>([](frmFBillBkSel* d) {
    EXPECT_EQ(d->fa->Rows(), 1);
    d->Cmd_Ok->click();
  });
  EXPECT_EQ(text(PickBankAccount(nullptr)), QStringLiteral("none"));
}

}  // namespace
}  // namespace ganu::finance::banks::test
