// The bank defaults dialog: what it loads, apply and cancel, a cancelled picker, and the bank-entry window taking
// the new defaults when the dialog closes.
#include "ganu/finance/banks/frmFBkPRSet.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ganu/finance/banks/BankDefaults.h"
#include "ganu/finance/banks/frmFBkPR.h"
#include "platform/settings/Settings.h"
#include "ganu/finance/banks/frmFBillBkSel.h"
#include "tests/ganu/finance/banks/BankWindowSupport.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::banks::test {
namespace {

class BankDefaultsTest : public ganu::test::RecordTest {
 protected:
  static QString stored(const char* key) { return platform::GetSetting(QStringLiteral("Trade"), QString::fromLatin1(key), QStringLiteral("absent")); }
};

TEST_F(BankDefaultsTest, DefaultsReadAsStoredWithEnteredTickedWhenAbsent) {
  BankDefaults d = BankDefaults::load();
  EXPECT_EQ(d.depositBank, QString());
  EXPECT_EQ(d.chequeAccount, QString());
  EXPECT_TRUE(d.entered);
  for (const auto& [text, entered] : {std::pair{"0", false}, std::pair{"1", true}, std::pair{"-1", true}, std::pair{"x", false}}) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DefBk5"), QString::fromLatin1(text));
    EXPECT_EQ(BankDefaults::load().entered, entered) << text;
  }
}

TEST_F(BankDefaultsTest, ApplyStoresCancelKeepsWhatWasStoredAndACancelledPickerChangesNothing) {
  {
    frmFBkPRSet dialog;
    EXPECT_TRUE(dialog.Chk1->isChecked());
    dialog.Txt[2]->setText(QStringLiteral("台銀"));
    dialog.Txt[3]->setText(QStringLiteral("111"));
    dialog.Txt[7]->setText(QStringLiteral("土銀"));
    dialog.Txt[8]->setText(QStringLiteral("222"));
    dialog.Chk1->setChecked(false);
    dialog.CmdKs->click();
    EXPECT_EQ(stored("DefBk1"), QStringLiteral("台銀"));
    EXPECT_EQ(stored("DefBk2"), QStringLiteral("111"));
    EXPECT_EQ(stored("DefBk3"), QStringLiteral("土銀"));
    EXPECT_EQ(stored("DefBk4"), QStringLiteral("222"));
    EXPECT_EQ(stored("DefBk5"), QStringLiteral("0"));
    // The picker closed without a choice: both boxes of the pair stay.
    onModal<frmFBillBkSel>([](frmFBillBkSel* picker) { picker->Cmd_Cancel->click(); });
    dialog.pickInto(dialog.Txt[2], dialog.Txt[3]);
    EXPECT_EQ(dialog.Txt[3]->text(), QStringLiteral("111"));
    dialog.Txt[3]->setText(QStringLiteral("999"));
    dialog.CmdCan->click();
  }
  EXPECT_EQ(stored("DefBk2"), QStringLiteral("111"));
  frmFBkPRSet again;
  EXPECT_EQ(again.Txt[3]->text(), QStringLiteral("111"));
  EXPECT_FALSE(again.Chk1->isChecked());
}

TEST_F(BankDefaultsTest, TheEntryWindowTakesTheDefaultsWhenItsSettingsDialogCloses) {
  auto* w = new frmFBkPR;
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<frmFBkPRSet*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->Txt[3]->setText(QStringLiteral("222"));
    dialog->CmdOK->click();
  });
  w->RunToolbarKey(records::keys::Settings);
  EXPECT_EQ(w->defaults().depositAccount, QStringLiteral("222"));
  w->RunToolbarKey(records::keys::New);
  EXPECT_EQ(w->Txt[1]->text(), QStringLiteral("222"));
  delete w;
}

}  // namespace
}  // namespace ganu::finance::banks::test
