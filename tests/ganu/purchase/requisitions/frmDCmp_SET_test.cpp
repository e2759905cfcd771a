// The requisition settings dialog: its first-use values, the smallest line height, and the options taking effect
// in the open window when the dialog closes.
#include "ganu/purchase/requisitions/frmDCmp_SET.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/requisitions/RequisitionFixture.h"

namespace ganu::purchase::requisitions::reqtest {
namespace {

QString trade(const char* key) { return platform::GetSetting(QStringLiteral("Trade"), QString::fromUtf8(key), QString()); }

TEST_F(RequisitionTest, TheSettingsDialogStartsFromTheDefaultsStoresItsOptionsAndTheWindowFollows) {
  {
    frmDCmp_SET dialog;
    EXPECT_EQ(dialog.windowTitle(), "請採單設定");
    // First use: automatic numbers, rows of 300 in 12 points, widths as set, no sketches, units from the list,
    // suppliers by short name.
    const std::pair<QAbstractButton*, bool> ticks[] = {{dialog.Option1[1], true}, {dialog.Opt[0], true},
                                                       {dialog.Check1, false},    {dialog.Check2, false},
                                                       {dialog.Check3, true}};
    for (const auto& [box, ticked] : ticks) EXPECT_EQ(box->isChecked(), ticked) << box->objectName().toStdString();
    EXPECT_EQ(dialog.Text1->text() + dialog.Combo1->currentText(), "30012");
    dialog.Text1->setText(QStringLiteral("150"));
    dialog.Check2->setChecked(true);
    dialog.Check3->setChecked(false);
    dialog.CmdOK->click();
  }
  EXPECT_EQ(trade("DCmpLHW"), "200");
  EXPECT_EQ(trade("DCmpAUnit"), "1");
  EXPECT_EQ(trade("DCmpFacNa"), "0");
  EXPECT_EQ(trade("DCmpANum"), "1");

  // The window lays its grid out again when its settings dialog closes: no unit list, no supplier button.
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpAUnit"), QStringLiteral("0"));
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpFacNa"), QStringLiteral("1"));
  frmDCmp* w = open();
  EXPECT_EQ(w->fa->ColComboList(frmDCmp::kSupplier), "...");
  EXPECT_FALSE(w->fa->ColComboList(frmDCmp::kUnit).isEmpty());
  w->settingsDialog = [](QWidget*) {
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpAUnit"), QStringLiteral("1"));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DCmpFacNa"), QStringLiteral("0"));
  };
  w->RunToolbarKey(keys::Settings);
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->fa->ColComboList(frmDCmp::kSupplier), "");
  EXPECT_EQ(w->fa->ColComboList(frmDCmp::kUnit), "");
}

TEST_F(RequisitionTest, TheOtherOptionsAreStoredUnderTheirKeysAndShownAgain) {
  {
    frmDCmp_SET dialog;
    for (QCheckBox* box : {dialog.Check1, dialog.Check2, dialog.Check3}) box->setChecked(!box->isChecked());
    dialog.CmdKs->click();
  }
  EXPECT_EQ(trade("DCmpShowPic") + trade("DCmpAUnit") + trade("DCmpFacNa"), "110");
  frmDCmp_SET again;
  EXPECT_TRUE(again.Check1->isChecked());
  EXPECT_TRUE(again.Check2->isChecked());
  EXPECT_FALSE(again.Check3->isChecked());
}

}  // namespace
}  // namespace ganu::purchase::requisitions::reqtest
