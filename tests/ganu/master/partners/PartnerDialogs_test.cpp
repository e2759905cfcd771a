// The settings dialogs of both editors and the two name pickers.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "ganu/master/partners/frmPartnerSET.h"
#include "ganu/master/partners/frmPartnerSel.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::partners {
namespace {

using test::PartnerTest;

QString setting(const QString& key) { return platform::GetSetting("Settings", key, "<none>"); }

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int r = 0; r < list->count(); ++r) out << list->item(r)->text();
  return out;
}

TEST_F(PartnerTest, TheSettingsDialogsShowTheirDefaultsAndSaveEachSidesKeys) {
  frmCuFacSET dialog;
  EXPECT_EQ(dialog.windowTitle(), "廠商管理參數設定");
  EXPECT_TRUE(dialog.Option1[1]->isChecked());
  EXPECT_EQ(dialog.Digits->text(), "5");
  EXPECT_EQ(dialog.Prefix->text(), "F");
  EXPECT_EQ(dialog.ShortName->text(), "2");
  EXPECT_EQ(items(dialog.Lists[3].list).join(','), "現金,月結現金,月結30天票,月結60天票");
  EXPECT_TRUE(dialog.Check[0]->isChecked() && dialog.Check[1]->isChecked() && dialog.Check[2]->isChecked());
  EXPECT_EQ(dialog.DouTxt2[7]->text(), "100");

  // Numbering typed by the user greys the digits and prefix; their values are still saved.
  dialog.Option1[0]->click();
  EXPECT_FALSE(dialog.Digits->isEnabled());
  EXPECT_FALSE(dialog.UpDown1[0]->isEnabled());
  dialog.Lists[3].entry->setText("匯款");
  dialog.Lists[3].add->click();
  dialog.DouTxt2[1]->setText("85");
  dialog.Check[2]->setChecked(false);
  dialog.Digits->clear();
  dialog.CmdKs->click();  // apply: saved, the dialog stays
  EXPECT_EQ(dialog.Digits->text(), "3");
  EXPECT_EQ(setting("CusFcSet1"), "0");
  EXPECT_EQ(setting("CusFcSet2"), "3");
  EXPECT_EQ(setting("CusFcSet11"), "現金,月結現金,月結30天票,月結60天票,匯款");
  EXPECT_EQ(setting("CusFcSet8"), "優良,佳,尚可,不佳");
  EXPECT_EQ(setting("CusFcSet13"), "86,85,90,92,94,96,98,100");
  EXPECT_EQ(setting("Mail2"), "0");
  EXPECT_EQ(setting("CusSet1"), "<none>");  // the customer keys are the customer dialog's
  dialog.Prefix->setText("X");
  dialog.CmdCan->click();  // cancel after apply keeps what was applied
  EXPECT_EQ(setting("CusFcSet3"), "F");

  frmCusSET customers;
  EXPECT_EQ(customers.windowTitle(), "客戶參數設定");
  EXPECT_EQ(customers.Prefix->text(), "C");
  EXPECT_FALSE(customers.Check[2]->isChecked());  // Mail2 is shared
}

TEST_F(PartnerTest, TheSettingsDialogsKeyFiltersSpinnersAndPhraseLists) {
  frmCusSET dialog;
  struct Case {
    const char* before;
    Qt::Key key;
    const char* after;
  } digits[] = {{"", Qt::Key_2, "3"}, {"", Qt::Key_7, "7"}, {"3", Qt::Key_Backspace, "3"}, {"", Qt::Key_A, "3"}};
  for (const Case& c : digits) {
    dialog.Digits->setText(c.before);
    dialog.Digits->setFocus();
    QTest::keyClick(dialog.Digits, c.key);
    EXPECT_EQ(dialog.Digits->text(), c.after) << c.before << ' ' << int(c.key);
  }
  EXPECT_EQ(prompter->last().text, "字元輸入錯誤，請輸入數字!");

  struct Spin {
    QLineEdit* box;
    QToolButton* button;
    const char* before;
    const char* after;
  } spins[] = {{dialog.Digits, dialog.UpDown1[0], "9", "9"},   {dialog.Digits, dialog.UpDown1[1], "3", "3"},
               {dialog.ShortName, dialog.UpDown3[0], "9", "9"}, {dialog.ShortName, dialog.UpDown3[1], "2", "2"},
               {dialog.DouTxt2[0], dialog.UpDown2[0][1], "0", "0"}, {dialog.DouTxt2[0], dialog.UpDown2[0][0], "120", "121"}};
  for (const Spin& s : spins) {
    s.box->setText(s.before);
    s.button->click();
    EXPECT_EQ(s.box->text(), s.after) << s.before;
  }

  // "-": nothing selected asks for a selection; the last item stays.
  QListWidget* list = dialog.Lists[0].list;
  prompter->clear();
  list->clearSelection();
  dialog.Lists[0].remove->click();
  EXPECT_EQ(prompter->last().text, "請先選擇要移除的項目!");
  EXPECT_EQ(prompter->last().title, "選擇項目錯誤");
  while (list->count() > 1) {
    list->setCurrentRow(0);
    dialog.Lists[0].remove->click();
  }
  prompter->clear();
  dialog.Lists[0].remove->click();
  EXPECT_EQ(list->count(), 1);
  EXPECT_TRUE(prompter->shown.empty());
  dialog.CmdOK->click();
  EXPECT_EQ(setting("CusSet6"), "董事長");
}

TEST_F(PartnerTest, ThePickersFilterByCodeAndNameAndHandBackTheChoice) {
  addPartner("客戶", "C001", "台北商行");
  addPartner("客戶", "C002", "台中50%行");
  master("INSERT INTO 客戶 (編號) VALUES ('X9')");  // no name
  frmCuCusSel picker;
  EXPECT_EQ(picker.windowTitle(), "客戶名稱選取表單");
  EXPECT_EQ(picker.fa->Rows(), 4);  // every row at loading, the nameless one too
  picker.Text2->setText("行");
  EXPECT_EQ(picker.fa->Rows(), 3);
  picker.Text1->setText("02");
  ASSERT_EQ(picker.fa->Rows(), 2);
  EXPECT_EQ(picker.fa->TextMatrix(1, 2), "台中50%行");
  picker.Text1->clear();
  picker.Text2->setText("0%");  // typed wildcards are plain characters
  EXPECT_EQ(picker.fa->Rows(), 2);
  picker.Text2->clear();
  EXPECT_EQ(picker.fa->Rows(), 3);  // once filtered, a missing name never matches
  picker.Text2->setText("'");
  EXPECT_EQ(picker.fa->Rows(), 1);
  picker.Cmd_Ok->click();  // nothing listed: stays open, nothing chosen
  EXPECT_EQ(picker.FacNum, "");
  picker.Text2->clear();
  picker.choose();
  EXPECT_EQ(picker.FacNum, "C001");
  EXPECT_EQ(picker.FacNa, "台北商行");

  // A pasted text too long to search for is refused in plain words; the list and the pasted text stay.
  picker.Text2->setText("商");
  ASSERT_EQ(picker.fa->Rows(), 2);
  ASSERT_TRUE(prompter->shown.empty());
  const QString pasted(picker.Text1->maxLength(), QChar(0x7247));  // as long as the box takes: 98 kB in UTF-8
  picker.Text1->setText(pasted);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, "查詢文字過長，請縮短後再查詢！");
  ASSERT_EQ(picker.fa->Rows(), 2);
  EXPECT_EQ(picker.fa->TextMatrix(1, 1), "C001");
  EXPECT_EQ(picker.Text1->text(), pasted);

  addPartner("廠商", "F001", "供應");
  frmCuFacSel suppliers;
  EXPECT_EQ(suppliers.windowTitle(), "廠商名稱選取表單");
  suppliers.Cmd_Cancel->click();
  EXPECT_EQ(suppliers.FacNum, "");
}

}  // namespace
}  // namespace ganu::partners
