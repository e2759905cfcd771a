// The customer-order settings: what a fresh store shows, the row height's floor, the keys and sections written,
// and the window taking them over after the dialog.
#include "ganu/sales/orders/frmDCusOrder_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {
namespace {

QString stored(const char* section, const char* key) {
  return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("(none)"));
}

TEST_F(OrderTest, TheSettingsDialogShowsTheDefaultsAndStoresItsOptionsUnderTheirKeys) {
  frmDCusOrder_SET dialog;
  EXPECT_EQ(dialog.windowTitle(), "訂貨單設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1->text(), "300");
  EXPECT_EQ(dialog.Combo1->currentText(), "12");
  EXPECT_TRUE(dialog.Opt[0]->isChecked());
  EXPECT_TRUE(dialog.Op2[0]->isChecked());
  EXPECT_TRUE(dialog.Op4[0]->isChecked());
  EXPECT_TRUE(dialog.Frame3->isHidden());
  dialog.UpDown1Down->click();
  EXPECT_EQ(dialog.Text1->text(), "299");  // stepping down from 300 is allowed; from 200 it is not
  dialog.Text1->setText(QStringLiteral("150"));
  dialog.Op2[1]->setChecked(true);
  dialog.Op4[2]->setChecked(true);
  dialog.Option1[0]->setChecked(true);
  dialog.CmdKs->click();
  EXPECT_EQ(dialog.Text1->text(), "200");
  EXPECT_EQ(stored("Trade", "OrdLHW"), "200");
  EXPECT_EQ(stored("Trade", "OrdToMkg"), "1");
  EXPECT_EQ(stored("Trade", "OrdANum"), "0");
  EXPECT_EQ(stored("Trade", "OrdShowPic"), "0");
  EXPECT_EQ(stored("Sys", "TradADStOd"), "2");
  EXPECT_EQ(stored("Trade", "TradADStOd"), "(none)");
  dialog.UpDown1Down->click();
  EXPECT_EQ(dialog.Text1->text(), "200");
  dialog.UpDown1Up->click();
  EXPECT_EQ(dialog.Text1->text(), "201");
  dialog.CmdCan->click();
  EXPECT_EQ(stored("Trade", "OrdLHW"), "200");  // what 套用 stored stays
}

TEST_F(OrderTest, TheWindowTakesTheSettingsOverAfterTheDialogAndStoresItsWidths) {
  frmDCusOrder* w = open();
  w->settingsDialog = [](QWidget*) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdANum"), QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("TradADStOd"), QStringLiteral("1"));
  };
  w->fa->setColWidth(2, 2500);
  w->RunToolbarKey(keys::Settings);
  // Width mode 0: the widths as they stood when the dialog closed.
  EXPECT_TRUE(stored("Trade", "OrdLWs").startsWith(QStringLiteral("2000,2500,")));
  EXPECT_EQ(stored("Trade", "OrdLWs").count(QLatin1Char(',')), 13);
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(ganu::test::box(*w, "編號")->text().isEmpty());  // numbers typed now
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());
  EXPECT_EQ(ganu::test::box<QComboBox>(*w, "Ts")->currentIndex(), 1);
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
