// The list-price discount: its rate list, the computed price, and that only OK hands a result back.
#include "ganu/documents/frmDDPsAm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "platform/settings/Settings.h"
#include "tests/support/SessionFixture.h"

namespace ganu::documents {
namespace {

class DiscountDialogTest : public test::SessionTest {
 protected:
  DiscountDialogTest() { session.gPriceFmt = QStringLiteral("0"); }
  static QString setting(const char* key) {
    return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QStringLiteral("-"));
  }
};

TEST_F(DiscountDialogTest, OkHandsBackThePriceAndRateAndEveryOtherCloseAppliesNothing) {
  frmDDPsAm d;
  d.sPsAm = 1000;
  d.show();
  EXPECT_EQ(d.Text1->text(), "1000");
  EXPECT_EQ(d.Combo1->currentText(), "90");
  EXPECT_EQ(d.Text2->text(), "900");
  d.Combo1->setCurrentIndex(1);
  d.Combo1->activated(1);
  EXPECT_EQ(d.Text2->text(), "800");
  // A rate typed without Enter: OK returns the price computed for the earlier rate with the typed rate.
  d.Combo1->setEditText(QStringLiteral("85"));
  d.CmdOK->click();
  EXPECT_EQ(d.sPsAm2, 800);
  EXPECT_DOUBLE_EQ(d.sPsAm, 0.85);

  // The close box after an earlier OK: nothing to apply, not the earlier result.
  frmDDPsAm closed;
  closed.sPsAm2 = 800;
  closed.sPsAm = 1000;
  closed.show();
  closed.close();
  EXPECT_EQ(closed.sPsAm2, 0);
  frmDDPsAm cancelled;
  cancelled.sPsAm = 500;
  cancelled.show();
  QTest::keyClick(cancelled.Combo1->lineEdit(), Qt::Key_Escape);
  EXPECT_EQ(cancelled.sPsAm2, 0);
  EXPECT_EQ(cancelled.sPsAm, 500);
}

TEST_F(DiscountDialogTest, TheRateListIsEditedAndStoredAtOnce) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DPsAm"), QStringLiteral("90,085"));
  frmDDPsAm d;
  d.show();
  d.List1->setCurrentRow(1);
  d.moveRate(-1);  // the moved item is written back as its number
  EXPECT_EQ(setting("DPsAm"), "85,90");
  d.moveRate(-1);  // the first item stays first
  EXPECT_EQ(setting("DPsAm"), "85,90");
  d.Text3->setText(QStringLiteral("75"));
  d.addRate();
  EXPECT_EQ(setting("DPsAm"), "85,90,75");
  d.List1->clearSelection();
  d.List1->setCurrentRow(-1);
  d.removeRate();
  EXPECT_EQ(prompter->last().text, "請先選擇要移除的項目!");
  EXPECT_EQ(prompter->last().title, "選擇項目錯誤");
  d.List1->setCurrentRow(0);
  d.removeRate();
  EXPECT_EQ(setting("DPsAm"), "90,75");
  d.Check1->click();  // ticked by default: now cleared and stored
  EXPECT_EQ(setting("DPsAm2"), "0");
  d.CmdCan->click();
  EXPECT_EQ(setting("DPsAm"), "90,75");  // a cancel keeps what the list editor stored
}

}  // namespace
}  // namespace ganu::documents
