// The employee picker and the staff settings dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/master/staff/StaffSettings.h"
#include "ganu/master/staff/frmStufSET.h"
#include "ganu/master/staff/frmStufSel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/staff/StaffFixture.h"

namespace ganu::staff {
namespace {

class StaffPickerTest : public test::StaffTest {};

TEST_F(StaffPickerTest, TheDepartmentFilterIsRememberedAndAPickHandsBackTheEmployee) {
  addDepartment(QStringLiteral("D1"), QStringLiteral("業務'部"));
  addDepartment(QStringLiteral("D2"), QStringLiteral("生產部"));
  addEmployee(QStringLiteral("S1"), QStringLiteral("林一"), QStringLiteral("業務'部"));
  addEmployee(QStringLiteral("S2"), QStringLiteral("林二"), QStringLiteral("生產部"));
  addEmployee(QStringLiteral("S3"), QStringLiteral("林三"));
  {
    frmStufSel picker;
    EXPECT_EQ(picker.Combo1->count(), 3);
    EXPECT_EQ(picker.fa->Rows(), 5);  // headings, three employees, the blank row
    EXPECT_EQ(picker.windowTitle(), QStringLiteral("員工姓名選取 S1 林一"));
    picker.chooseDepartment(QStringLiteral("業務'部"));  // a name with an apostrophe lists like any other
    EXPECT_EQ(picker.fa->Rows(), 3);
    picker.pickRow(1);
    EXPECT_EQ(picker.SelStufNo, QStringLiteral("S1"));
    EXPECT_EQ(picker.SelStufName, QStringLiteral("林一"));
    EXPECT_EQ(picker.SelStufPName, QStringLiteral("業務'部"));
  }
  frmStufSel again;
  EXPECT_EQ(again.Combo1->currentText(), QStringLiteral("業務'部"));
  EXPECT_EQ(again.fa->Rows(), 3);
  EXPECT_TRUE(again.SelStufName.isEmpty());
  again.pickRow(2);  // the blank row: nothing
  EXPECT_TRUE(again.SelStufName.isEmpty());
  EXPECT_TRUE(again.SelStufNo.isEmpty());

  // A remembered department that no longer exists lists nobody until another is chosen.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("XStufSel1"), QStringLiteral("已撤銷"));
  frmStufSel gone;
  EXPECT_EQ(gone.fa->Rows(), 2);
  EXPECT_EQ(gone.windowTitle(), QStringLiteral("員工姓名選取  "));
}

TEST_F(StaffPickerTest, TheSettingsDialogShowsTheDefaultsAndStoresWhatItShows) {
  frmStufSET dialog;
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("5"));
  EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("S"));
  EXPECT_EQ(dialog.List1->count(), 7);
  EXPECT_TRUE(dialog.Check1->isChecked());

  // The digits box keeps "3" on Backspace and its value on a refused key.
  dialog.Text1[0]->setText(QStringLiteral("3"));
  dialog.Text1[0]->setCursorPosition(1);
  QTest::keyClick(dialog.Text1[0], Qt::Key_Backspace);
  EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("3"));
  dialog.Text1[0]->setText(QStringLiteral("6"));
  QTest::keyClick(dialog.Text1[0], Qt::Key_A);
  EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("6"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("字元輸入錯誤，請輸入數字!"));

  dialog.Option1[0]->setChecked(true);
  EXPECT_FALSE(dialog.Text1[0]->isEnabled());
  dialog.Text1[0]->clear();
  dialog.Text2->setText(QStringLiteral("廠長"));
  dialog.Command1->click();
  dialog.Check1->setChecked(false);
  dialog.CmdKs->click();
  const StaffSettings s = StaffSettings::load();
  EXPECT_FALSE(s.generatedCodes);
  EXPECT_EQ(s.digits, QStringLiteral("3"));  // an empty digits box stores 3
  EXPECT_EQ(s.titles.last(), QStringLiteral("廠長"));
  EXPECT_EQ(s.titles.size(), 8);
  EXPECT_FALSE(s.helperInput);

  // "-" never removes the last phrase, and asks for a choice when none is made.
  while (dialog.List1->count() > 1) {
    dialog.List1->setCurrentRow(0);
    dialog.Command2->click();
  }
  dialog.List1->setCurrentRow(0);
  dialog.Command2->click();
  EXPECT_EQ(dialog.List1->count(), 1);
}

}  // namespace
}  // namespace ganu::staff
