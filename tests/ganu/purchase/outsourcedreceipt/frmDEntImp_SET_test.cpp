// The outsourced-receipt settings: what a fresh store shows, the keys written, and the window taking them over.
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

// The fallback "(none)" makes a key that was never written differ from one stored as "0" or as an
// empty string.
QString stored(const char* key) {
  return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QStringLiteral("(none)"));
}

TEST_F(OutsourcedReceiptTest, TheSettingsDialogShowsTheDefaultsAndStoresItsOptionsUnderTheirKeys) {
  frmDEntImp_SET dialog;
  EXPECT_EQ(dialog.windowTitle(), "委外進貨設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1->text(), "300");
  EXPECT_EQ(dialog.Combo1->currentText(), "12");
  EXPECT_TRUE(dialog.Opt[0]->isChecked());
  EXPECT_TRUE(dialog.Op1->isChecked());
  EXPECT_TRUE(dialog.Op3[0]->isChecked());
  for (QCheckBox* box : {dialog.Check1, dialog.Check2, dialog.Check3, dialog.Check4, dialog.Check5, dialog.Check8,
                         dialog.Check9})
    EXPECT_FALSE(box->isChecked()) << box->text().toStdString();
  dialog.Text1->setText(QStringLiteral("abc"));  // no number: counts as 0, stored as the floor
  dialog.Op2->setChecked(true);
  dialog.Op3[1]->setChecked(true);
  dialog.Check4->setChecked(true);
  dialog.Check9->setChecked(true);
  dialog.CmdKs->click();
  // The unreadable width is replaced without a prompt, so the user gets no message about it.
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("EntImpLHW"), "200");
  dialog.Text1->setText(QStringLiteral("150"));  // below the floor: the floor
  // The dialog stays usable after the first click, so the same instance saves twice; this time the
  // box itself must also show the corrected value, 150 becoming 200.
  dialog.CmdKs->click();
  EXPECT_EQ(dialog.Text1->text(), "200");
  const std::pair<const char*, const char*> keys[] = {
      {"EntImpANum", "1"},  {"EntImpLHW", "200"},  {"EntImpLW", "0"},     {"EntImpType", "1"}, {"EntImpSmUi2", "1"},
      {"EntImpSmUi3", "1"}, {"EntImpDelEwk", "0"}, {"EntImpDelEd", "1"}, {"EntImpLisPr", "0"}};
  for (const auto& [key, value] : keys) EXPECT_EQ(stored(key), value) << key;
  // Saving must leave this key in the "Sys" section unwritten, so the fallback comes back.
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("TradADStED"), QStringLiteral("(none)")), "(none)");
  // Changed after the last save and then cancelled, so the stored "1" must survive.
  dialog.Check9->setChecked(false);
  dialog.CmdCan->click();
  EXPECT_EQ(stored("EntImpDelEd"), "1");  // what 套用 stored stays
}

TEST_F(OutsourcedReceiptTest, TheWindowTakesTheSettingsOverAfterTheDialog) {
  frmDEntImp* w = open();
  // The replaced hook writes straight to the store in place of a dialog, so the window can only
  // learn the new values by reading the settings again once the hook returns.
  w->settingsDialog = [](QWidget*) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntImpANum"), QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntImpDelEwk"), QStringLiteral("1"));
  };
  // Set before the Settings key runs, because the widths are checked in the store right after it.
  // The list starts at column 1, so column 13 is its thirteenth and last entry, 2500, followed by
  // a closing comma.
  w->fa->setColWidth(13, 2500);
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(stored("EntImpLWs"), "2000,2800,2000,1200,900,650,1100,1300,1000,700,1000,2200,2500,");
  // Follows from the "1" the hook stored under EntImpDelEwk.
  EXPECT_TRUE(w->settings().unlinkWorkOrders);
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(ganu::test::box(*w, "編號")->text().isEmpty());  // numbers typed now
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
