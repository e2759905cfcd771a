// The outsourced-delivery settings: what a fresh store shows, the shortage warning following the stock mode, the
// keys and sections written, and the window taking them over after the dialog.
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

QString stored(const char* section, const char* key) {
  return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("(none)"));
}

TEST_F(OutsourcedTest, TheSettingsDialogShowsTheDefaultsAndStoresItsOptionsUnderTheirKeys) {
  frmDEntDvr_SET dialog;
  EXPECT_EQ(dialog.windowTitle(), "委外出貨設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1->text(), "300");
  EXPECT_EQ(dialog.Combo1->currentText(), "12");
  EXPECT_TRUE(dialog.Op1->isChecked());
  EXPECT_TRUE(dialog.Op4[0]->isChecked());
  // Products only: the warning box ticked but not usable; another mode makes it usable, keeping its tick.
  EXPECT_TRUE(dialog.Check7->isChecked());
  EXPECT_FALSE(dialog.Check7->isEnabled());
  dialog.Op4[1]->click();
  EXPECT_TRUE(dialog.Check7->isEnabled());
  dialog.Check7->setChecked(false);
  dialog.Op4[0]->click();
  EXPECT_FALSE(dialog.Check7->isEnabled());
  dialog.Text1->setText(QStringLiteral("150"));
  dialog.Op2->setChecked(true);
  dialog.Check5->setChecked(true);
  dialog.CmdKs->click();
  EXPECT_EQ(dialog.Text1->text(), "200");
  EXPECT_EQ(stored("Trade", "EntDvrLHW"), "200");
  EXPECT_EQ(stored("Trade", "EntDvrType"), "1");
  EXPECT_EQ(stored("Trade", "EntDvrLisPr"), "1");
  EXPECT_EQ(stored("Sys", "TradADMsgED"), "0");  // written while disabled too
  EXPECT_EQ(stored("Sys", "TradADStED"), "0");
  dialog.Check5->setChecked(false);
  dialog.CmdCan->click();
  EXPECT_EQ(stored("Trade", "EntDvrLisPr"), "1");  // what 套用 stored stays
}

TEST_F(OutsourcedTest, TheWindowTakesTheSettingsOverAfterTheDialog) {
  frmDEntDvr* w = open();
  w->settingsDialog = [](QWidget*) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EntDvrANum"), QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("TradADStED"), QStringLiteral("2"));
  };
  w->fa->setColWidth(3, 2500);
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(stored("Trade", "EntDvrLWs"), "2000,2800,2500,1200,900,650,1100,1300,1000,1000,2200,2000,");
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(ganu::test::box(*w, "編號")->text().isEmpty());  // numbers typed now
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  EXPECT_EQ(w->Comb[2]->currentIndex(), 2);
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
