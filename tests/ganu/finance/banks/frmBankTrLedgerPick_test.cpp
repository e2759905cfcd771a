// The bank account's ledger account picked from the chart: rows typed in the chart opened as the picker reach the
// bank account only once the chart's one save has stored them.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/finance/banks/frmBankTr.h"
#include "ganu/records/FieldMap.h"
#include "tests/ganu/accounting/accounts/ChartPickerScript.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::banks::test {
namespace {

using platform::Answer;

class BankLedgerPickTest : public ganu::test::RecordTest {};

TEST_F(BankLedgerPickTest, AnAccountTypedInTheChartPickerIsStoredBeforeItReachesTheBankAccount) {
  auto w = std::make_unique<frmBankTr>();
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  w->RunToolbarKey(records::keys::New);
  bool ran = false;
  ganu::test::onModal<accounts::frmAccFgClassSet>([&](accounts::frmAccFgClassSet* picker) {
    ran = true;
    accounts::test::keyGroup91(picker);
    prompter->queue(Answer::Yes);
    picker->Cmd_Sel->click();
  });
  w->CmdAC[0]->click();
  ASSERT_TRUE(ran);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->shown.front().text, "會計科目已變更，請問是否存檔？");
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnAcct, QStringLiteral("SELECT 大類編號, 中類編號 FROM 科目中類"), {},
                                 QLatin1Char(' ')),
            QStringList{"I 91"});
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnAcct, QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 ORDER BY 科目編號"),
                                 {}, QLatin1Char(' ')),
            (QStringList{"1171 應收票據", "9101 所得稅費用"}));
  EXPECT_EQ(w->fieldMap()->text(QStringLiteral("科目編號")) + ' ' + w->fieldMap()->text(QStringLiteral("科目名稱")),
            QStringLiteral("9101 所得稅費用"));
}

}  // namespace
}  // namespace ganu::finance::banks::test
