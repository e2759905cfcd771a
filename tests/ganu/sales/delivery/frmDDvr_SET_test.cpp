// The delivery-note settings dialog: its defaults on a fresh profile, the limits of its boxes and spinners, and
// which button saves.
#include "ganu/sales/delivery/frmDDvr_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "ganu/sales/delivery/DeliverySettings.h"
#include "platform/settings/Settings.h"
#include "tests/support/SessionFixture.h"

namespace ganu::sales::delivery {
namespace {

class DeliverySettingsTest : public test::SessionTest {
 protected:
  static QString stored(const char* section, const char* key) {
    return platform::GetSetting(QString::fromUtf8(section), QString::fromUtf8(key), QStringLiteral("-"));
  }
};

TEST_F(DeliverySettingsTest, AFreshProfileShowsTheDefaults) {
  frmDDvr_SET d;
  EXPECT_TRUE(d.Option1[1]->isChecked());
  EXPECT_EQ(d.Text1->text(), "300");
  EXPECT_EQ(d.Combo1->currentText(), "12");
  EXPECT_TRUE(d.Opt[0]->isChecked());
  EXPECT_EQ(d.UDnTxt1->text(), "95");
  EXPECT_EQ(d.Text2->text(), "其他");
  EXPECT_TRUE(d.Op4[0]->isChecked());
  EXPECT_TRUE(d.Check[7]->isChecked());
  EXPECT_FALSE(d.Check[7]->isEnabled());  // the shortage warning waits for a stock mode with components
  EXPECT_TRUE(d.Check[9]->isChecked());
  d.Op4[2]->setChecked(true);
  EXPECT_TRUE(d.Check[7]->isEnabled());
  const DeliverySettings s = LoadNoteSettings();
  EXPECT_TRUE(s.autoNumber);
  EXPECT_EQ(s.rowHeight, 300);
  EXPECT_DOUBLE_EQ(s.deliveredFactor, 0.95);
  EXPECT_TRUE(s.stockDefault);
}

// The factor and the row height are read as every number box reads them: "1,200" is 1200, and "1e400" is no
// number, stored as the box's figure for one (the factor 0, the row height its floor) with the other options.
TEST_F(DeliverySettingsTest, ANumberBoxStoresItsNumberOrItsFigureForATextThatIsNone) {
  frmDDvr_SET d;
  for (QLineEdit* box : {d.UDnTxt1, d.Text1}) box->setText(QStringLiteral("1e400"));
  d.Check[5]->setChecked(true);
  prompter->clear();
  d.CmdKs->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("Trade", "DvrMks"), "0");
  EXPECT_EQ(stored("Trade", "DvrLHW"), "200");
  EXPECT_EQ(stored("Trade", "DvrSmOt"), "1");
  for (QLineEdit* box : {d.UDnTxt1, d.Text1}) box->setText(QStringLiteral("1,200"));
  d.CmdKs->click();
  EXPECT_EQ(stored("Trade", "DvrMks"), "1200");
  EXPECT_EQ(stored("Trade", "DvrLHW"), "1200");
}

TEST_F(DeliverySettingsTest, LimitsSpinnersAndWhichButtonSaves) {
  frmDDvr_SET d;
  d.Text1->setText(QStringLiteral("150"));
  d.UDnTxt1->setText(QStringLiteral("87.5"));
  d.Option1[0]->setChecked(true);
  d.Check[5]->setChecked(true);
  d.CmdKs->click();  // saves and stays open
  EXPECT_EQ(stored("Trade", "DvrLHW"), "200");
  EXPECT_EQ(stored("Trade", "DvrMks"), "87.5");
  EXPECT_EQ(stored("Trade", "DvrANum"), "0");
  EXPECT_EQ(stored("Trade", "DvrSmOt"), "1");
  EXPECT_DOUBLE_EQ(LoadNoteSettings().deliveredFactor, 0.88);
  d.UpDown1Down->click();
  EXPECT_EQ(d.Text1->text(), "200");  // never below 200
  d.UpDown1Up->click();
  EXPECT_EQ(d.Text1->text(), "201");
  d.UDnTxt1->setText(QStringLiteral("1"));
  d.UDn1Down->click();
  EXPECT_EQ(d.UDnTxt1->text(), "1");  // never below 1
  d.Check[1]->setChecked(true);
  d.CmdCan->click();  // closes without saving, and without undoing the earlier save
  EXPECT_EQ(stored("Trade", "DvrShowPic"), "0");  // as 套用 stored it
  EXPECT_EQ(stored("Trade", "DvrLHW"), "200");
  frmDDvr_SET again;
  again.Check[11]->setChecked(true);
  again.Op4[1]->setChecked(true);
  again.CmdOK->click();
  EXPECT_EQ(stored("Trade", "DvrHsPr"), "1");
  EXPECT_EQ(stored("Sys", "TradADSt"), "1");
  EXPECT_EQ(LoadNoteSettings().stockMode, 1);
}

}  // namespace
}  // namespace ganu::sales::delivery
