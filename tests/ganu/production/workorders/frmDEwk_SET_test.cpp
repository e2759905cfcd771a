// The work-order settings: the defaults shown, the keys stored, the row height's floor, and the window taking the
// settings over (column widths stored once, numbering and the 委外 default of later work orders).
#include "ganu/production/workorders/frmDEwk_SET.h"

#include <QComboBox>
#include <QPushButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/production/workorders/WorkOrderFixture.h"

namespace ganu::production::workorders::test {
namespace {

QString stored(const char* key) {
  return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QStringLiteral("-"));
}

TEST_F(WorkOrderTest, TheSettingsDialogShowsTheDefaultsAndStoresItsOptionsUnderTheirKeys) {
  frmDEwk_SET dialog;
  EXPECT_EQ(dialog.windowTitle(), "託工單設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1->text(), "300");
  EXPECT_EQ(dialog.Combo1->currentText(), "12");
  EXPECT_TRUE(dialog.Opt[0]->isChecked());
  EXPECT_TRUE(dialog.Op1->isChecked());
  EXPECT_TRUE(dialog.Op3[0]->isChecked());
  for (QCheckBox* box : {dialog.Check1, dialog.Check2, dialog.Check3, dialog.Check4, dialog.Check5})
    EXPECT_FALSE(box->isChecked());
  dialog.Text1->setText(QStringLiteral("abc"));  // no number: counts as 0, stored as the floor
  dialog.Op2->setChecked(true);
  dialog.Op3[1]->setChecked(true);
  dialog.Check3->setChecked(true);
  dialog.Check4->setChecked(true);
  dialog.CmdKs->click();
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(stored("EwkLHW"), "200");
  dialog.Text1->setText(QStringLiteral("150"));  // below the floor: the floor
  dialog.CmdKs->click();
  EXPECT_EQ(dialog.Text1->text(), "200");
  const std::pair<const char*, const char*> keys[] = {{"EwkLHW", "200"},   {"EwkType", "1"},   {"EwkSmUi3", "1"},
                                                      {"DefEwkToEi", "1"}, {"EwkSmUi2", "1"},  {"EwkLisPr", "0"},
                                                      {"EwkANum", "1"},    {"EwkAUnit", "0"},  {"EwkShowPic", "0"}};
  for (const auto& [key, value] : keys) EXPECT_EQ(stored(key), value) << key;
  dialog.Check3->setChecked(false);
  dialog.CmdCan->click();
  EXPECT_EQ(stored("DefEwkToEi"), "1");  // what 套用 stored stays
}

TEST_F(WorkOrderTest, TheWindowTakesTheSettingsOverAfterTheDialog) {
  storeWorkOrder(QStringLiteral("W1"), {{QStringLiteral("A"), 10}});
  frmDEwk* w = open();
  EXPECT_FALSE(w->Chk[1]->isChecked());
  w->settingsDialog = [](QWidget*) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("EwkANum"), QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DefEwkToEi"), QStringLiteral("1"));
  };
  w->fa->setColWidth(3, 2500);
  w->RunToolbarKey(keys::Settings);
  EXPECT_EQ(stored("EwkLWs"), "2000,2800,2500,1200,900,650,1100,1300,1000,700,1000,1200,1200,800,2400,");
  EXPECT_EQ(w->fa->TextMatrix(1, kCode), "A");  // the work order's lines shown again
  EXPECT_TRUE(w->Chk[0]->isChecked());          // the stored work order keeps its own box
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單 SET 狀況 = 0"));
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(w->fieldMap()->text(QStringLiteral("編號")).isEmpty());  // numbers typed now
  EXPECT_TRUE(w->Chk[0]->isChecked());
}

}  // namespace
}  // namespace ganu::production::workorders::test
