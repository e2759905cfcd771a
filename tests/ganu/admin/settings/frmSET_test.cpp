// The settings window: every default on an empty store and the written form of each, a round trip of every key,
// the clamps and number examples as cases, the payroll page over table Reg, the upgrade buttons' messages and a
// save keyed by keyboard alone.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ganu/admin/settings/frmSET.h"
#include "ganu/core/ProgramTitle.h"
#include "ganu/core/SettingsCatalogue.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WorkParameters.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordFixture.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings::test {
namespace {

using text::u;

// Each test drives the real settings window against a settings store that starts empty and the
// rows of table Reg. A window reads both while it is constructed and writes them only through
// save(), so the tests change widgets, save, and then either read the stores directly or build a
// second window to see what comes back. Messages are checked through the prompter, which also
// hands out queued answers. Cases within one test share the store, so what an earlier window saved
// is what the next one loads.
class SettingsWindowTest : public ganu::test::RecordTest {
 protected:
  // The fixed day makes the document number examples predictable: 2024-12-22 is 1131222 with the
  // year counted from 1911 and 20241222 in the Gregorian form.
  SettingsWindowTest() {
    setToday(QDate(2024, 12, 22));
    LoadSystemParameters();
  }
  static QString stored(const char* section, const char* key) {
    return platform::GetSetting(u(section), u(key), u("<none>"));
  }
  static QStringList entries(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
  }
};

TEST_F(SettingsWindowTest, AnEmptyStoreShowsEveryDefaultAndSavingWritesEachInItsForm) {
  frmSET w;
  EXPECT_EQ(w.windowTitle(), u("系統資料設定 [王小明]"));
  EXPECT_TRUE(w.Option1[1]->isChecked());
  EXPECT_FALSE(w.Check13->isChecked());
  EXPECT_EQ(w.DouTxt[0]->text(), u("0"));
  EXPECT_EQ(w.DouTxt2[2]->text(), u("5.00"));
  EXPECT_EQ(w.DouTxt2[3]->text(), u("5.00"));
  EXPECT_EQ(w.Text5->text(), u("產品編號"));
  EXPECT_EQ(w.Text2->text(), u("產品名稱"));
  EXPECT_EQ(entries(w.currencies.list), QStringList({u("NT$"), u("US$")}));
  EXPECT_EQ(entries(w.payments.list).join(QLatin1Char(',')), u("現金,支票,月結現金,月結支票"));
  EXPECT_EQ(entries(w.printHeadings.list).size(), 11);
  EXPECT_EQ(entries(w.notePhrases.list).join(QLatin1Char(',')), u("帶料,加工,無帶料"));
  EXPECT_EQ(entries(w.otherPhrases.list).join(QLatin1Char(',')), u("1籃,1箱,1組"));
  for (QCheckBox* on : {w.Check1, w.Check2, w.Check5[0], w.Check5[5], w.Chk_Num[1], w.Chk_Num[2], w.Check6, w.Check8, w.Check9})
    EXPECT_TRUE(on->isChecked()) << on->objectName().toStdString();
  for (QCheckBox* off : {w.Check3, w.Check4, w.Check7, w.Check10, w.Check11, w.Check12, w.Check14, w.Chk[0], w.Chk[4]})
    EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
  EXPECT_EQ(w.Cmb_Num->currentIndex(), 0);
  EXPECT_EQ(w.Text1_0->text(), u("3"));
  EXPECT_EQ(w.Txt_Pic1->text(), u("_A"));
  EXPECT_EQ(w.Txt_Pic2->text(), u("_B"));
  EXPECT_EQ(w.Txt_PicNa->text(), dataFolder() + u("Pic/"));
  EXPECT_EQ(w.Text6->text(), u("5"));
  EXPECT_EQ(w.Txt4->text(), u("10"));
  EXPECT_EQ(w.TxtUp1->text(), u("0"));
  EXPECT_EQ(w.TxtUp2->text(), u("8"));
  EXPECT_TRUE(w.Op7[0]->isChecked());
  EXPECT_TRUE(w.Op8[0]->isChecked());
  EXPECT_TRUE(w.Op5[2]->isChecked());
  EXPECT_EQ(w.Text8->text(), u("1101"));
  EXPECT_TRUE(w.Op6[0]->isChecked());
  EXPECT_EQ(w.Txt5[0]->text(), u("3"));
  EXPECT_EQ(w.Txt5[1]->text(), u("30"));
  EXPECT_EQ(w.Txt5[2]->text(), u("10"));
  EXPECT_EQ(w.Txt5[3]->text(), u("10"));
  EXPECT_EQ(w.Text9->text(), u("6"));
  EXPECT_TRUE(w.Op91[0]->isChecked());
  EXPECT_TRUE(w.Op92[0]->isChecked());
  EXPECT_EQ(w.Txt_DB1->text(), dataFolder());
  // Year 113, month 12, day 22 and the serial 9 padded to the default width of 3 give 113 12 22
  // 009.
  EXPECT_EQ(w.Label9_1->text(), u("例如：1131222009"));
  // The prefix and the serial share 12 digits: 1131222 takes 7 of them, which leaves 5 for the
  // serial.
  EXPECT_EQ(w.maxSerialWidth(), 5);
  // The payroll page shows the rows the payroll run reads.
  EXPECT_EQ(w.Txt_Sa[0]->text(), readWorkParameter(u("勞保費率")));
  EXPECT_EQ(w.Txt_Sa[5]->text(), readWorkParameter(u("全勤獎金")));
  EXPECT_EQ(w.Cmb_Sa[0]->currentText(), u("不發放"));
  EXPECT_EQ(w.Txt_Sa2[0]->text(), u("14"));
  // With nothing stored neither of the two options is preselected, unlike the other option groups
  // on the window.
  EXPECT_FALSE(w.Op3[0]->isChecked() || w.Op3[1]->isChecked());

  ASSERT_TRUE(w.save());
  for (const SettingKey& e : settingsCatalogue()) {
    // The catalogue lists the payroll keys too, but the window keeps them in table Reg, so saving
    // must leave this section of the settings store empty.
    if (e.section == u("SaSet")) {
      EXPECT_EQ(platform::GetSetting(e.section, e.key, u("<none>")), u("<none>")) << e.key.toStdString();
      continue;
    }
    QString expected = settingDefault(e.section, e.key);
    // The two tax rates are written as the box formats them, with two decimals, so their expected
    // text is set here instead of being taken from the catalogue.
    if (e.key == u("Dtax") || e.key == u("Itax")) expected = u("5.00");
    // These two keys stay absent after saving an untouched window; the next test shows
    // AutoRsPrMcNa being written once a name has been entered.
    if (e.key == u("PoltMDB") || e.key == u("AutoRsPrMcNa")) expected = u("<none>");
    EXPECT_EQ(platform::GetSetting(e.section, e.key, u("<none>")).toStdString(), expected.toStdString())
        << e.section.toStdString() << "/" << e.key.toStdString();
  }
}

TEST_F(SettingsWindowTest, EveryKeyComesBackAsSaved) {
  {
    frmSET w;
    // Wherever the first test shows a default, the value set here differs from it. A key that
    // save() skipped, or that the constructor did not read, would therefore come back as its
    // default and fail.
    w.Option1[0]->setChecked(true);
    w.Check13->setChecked(true);
    for (int i = 0; i < 4; ++i) w.DouTxt[size_t(i)]->setText(QString::number(i + 1));
    w.DouTxt2[2]->setText(u("6.50"));
    w.DouTxt2[3]->setText(u("0.00"));
    w.Text5->setText(u("料號"));
    w.Text2->setText(u("品名"));
    w.TxtLogo->setText(u("/srv/logo.png"));
    // The list is stored as one comma-joined string, so this single entry turns into two: the
    // store holds NT$,US$,A,B and the next window splits it into four rows.
    w.currencies.entry->setText(u("A,B"));
    w.currencies.addEntry();
    // Removal works on the current row, so the row must be set first; taking away row 0 leaves the
    // other three payment kinds in their order.
    w.payments.list->setCurrentRow(0);
    w.payments.removeEntry();
    w.printHeadings.entry->setText(u("出貨單"));
    w.printHeadings.addEntry();
    for (QCheckBox* b : {w.Check1, w.Check2, w.Check5[2], w.Check8, w.Chk_Num[1], w.Check6, w.Check9}) b->setChecked(false);
    for (QCheckBox* b : {w.Check3, w.Check4, w.Check7, w.Check10, w.Check11, w.Check14, w.Chk[1], w.Chk[4], w.Check12}) b->setChecked(true);
    w.Cmb_Num->setCurrentIndex(1);
    w.Text1_0->setText(u("4"));
    w.Txt_Pic1->setText(u("_S"));
    w.Txt_Pic2->setText(u("_T"));
    w.Txt_PicNa->setText(u("/srv/pic/"));
    // Qt lets setCurrentText enter a text that is not among the items only while the combo box is
    // editable; otherwise the call would change nothing unless HP happened to be listed.
    w.Combo1->setEditable(true);
    w.Combo1->setCurrentText(u("HP"));
    w.Text6->setText(u("12"));
    w.Txt4->setText(u("07"));
    w.TxtUp1->setText(u("3"));
    w.TxtUp2->setText(u("12"));
    w.Op7[2]->setChecked(true);
    w.Op8[1]->setChecked(true);
    w.Op5[0]->setChecked(true);
    w.Text8->setText(u("1102"));
    w.Op6[1]->setChecked(true);
    for (int i = 0; i < 4; ++i) w.Txt5[size_t(i)]->setText(QString::number(20 + i));
    w.Text9->setText(u("2.5"));
    w.Op91[2]->setChecked(true);
    w.Op92[1]->setChecked(true);
    ASSERT_TRUE(w.save());
  }
  // Whatever the window stores, the catalogue (and so a settings import) accepts as it stands.
  for (const SettingKey& e : settingsCatalogue()) {
    const QString value = platform::GetSetting(e.section, e.key, u("<none>"));
    // Keys that were not written, the payroll section among them, have no value to check.
    if (value == u("<none>")) continue;
    // Accepting the value is not enough: the check must also hand it back unchanged, so the window
    // has to write the normalised form. A typed 07 has to be in the store as 7 already.
    EXPECT_EQ(checkedSettingValue(e, value).value_or(u("<refused>")).toStdString(), value.toStdString()) << e.key.toStdString();
  }
  EXPECT_EQ(stored("Settings", "ComSet1"), u("NT$,US$,A,B"));
  EXPECT_EQ(stored("Sys", "DStock2"), u("7"));
  EXPECT_EQ(stored("Sys", "AutoRsPrMcNa"), u("HP"));
  EXPECT_EQ(session.gTLockCol, 3);  // the parameters were reloaded
  frmSET w;
  EXPECT_TRUE(w.Option1[0]->isChecked());
  EXPECT_TRUE(w.Check13->isChecked());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.DouTxt[size_t(i)]->text(), QString::number(i + 1));
  EXPECT_EQ(w.DouTxt2[2]->text(), u("6.50"));
  EXPECT_EQ(w.DouTxt2[3]->text(), u("0.00"));
  EXPECT_EQ(w.Text5->text(), u("料號"));
  EXPECT_EQ(w.Text2->text(), u("品名"));
  EXPECT_EQ(w.TxtLogo->text(), u("/srv/logo.png"));
  EXPECT_EQ(entries(w.currencies.list), QStringList({u("NT$"), u("US$"), u("A"), u("B")}));  // a comma splits
  EXPECT_EQ(entries(w.payments.list).join(QLatin1Char(',')), u("支票,月結現金,月結支票"));
  EXPECT_EQ(entries(w.printHeadings.list).size(), 12);
  for (QCheckBox* b : {w.Check1, w.Check2, w.Check5[2], w.Check8, w.Chk_Num[1], w.Check6, w.Check9})
    EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
  for (QCheckBox* b : {w.Check3, w.Check4, w.Check7, w.Check10, w.Check11, w.Check14, w.Chk[1], w.Chk[4], w.Check12})
    EXPECT_TRUE(b->isChecked()) << b->objectName().toStdString();
  // With these settings the box is disabled, yet its value is still loaded and shown as 7 further
  // down.
  EXPECT_FALSE(w.Txt4->isEnabled());
  EXPECT_EQ(w.Cmb_Num->currentIndex(), 1);
  EXPECT_EQ(w.Text1_0->text(), u("4"));
  EXPECT_EQ(w.Txt_Pic1->text(), u("_S"));
  EXPECT_EQ(w.Txt_Pic2->text(), u("_T"));
  EXPECT_EQ(w.Txt_PicNa->text(), u("/srv/pic/"));
  EXPECT_EQ(w.Text6->text(), u("12"));
  EXPECT_EQ(w.Txt4->text(), u("7"));
  EXPECT_EQ(w.TxtUp1->text(), u("3"));
  EXPECT_EQ(w.TxtUp2->text(), u("12"));
  EXPECT_TRUE(w.Op7[2]->isChecked());
  EXPECT_TRUE(w.Op8[1]->isChecked());
  EXPECT_TRUE(w.Op5[0]->isChecked());
  EXPECT_EQ(w.Text8->text(), u("1102"));
  EXPECT_TRUE(w.Op6[1]->isChecked());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.Txt5[size_t(i)]->text(), QString::number(20 + i));
  EXPECT_EQ(w.Text9->text(), u("2.5"));
  EXPECT_TRUE(w.Op91[2]->isChecked());
  EXPECT_TRUE(w.Op92[1]->isChecked());
}

TEST_F(SettingsWindowTest, ClampsAndNumberExamples) {
  // Numbers out of range move to the nearest bound: TxtUp1 keeps 0 to 5, TxtUp2 2 to 14. An empty
  // box is not stored as empty but as a number of its own: 1 for Text6, 3 for Text1_0 and 0 for
  // Text9.
  const struct {
    const char* box;
    const char* typed;
    const char* key;
    const char* saved;
  } clamps[] = {
      {"TxtUp1", "8", "TLockCol", "5"}, {"TxtUp1", "-3", "TLockCol", "0"}, {"TxtUp2", "1", "P2mSCnt", "2"},
      {"TxtUp2", "20", "P2mSCnt", "14"}, {"Text6", "0", "Promulgate", "1"}, {"Text6", "", "Promulgate", "1"},
      {"DouTxt_0", "7", "QuDou", "5"},   {"Text1_0", "", "AutoNumSet4", "3"}, {"Txt4", "07", "DStock2", "7"},
      {"Txt5_0", "0", "SetCmMdb2", "1"},   {"Text9", "", "UserRecSET1", "0"},
  };
  for (const auto& c : clamps) {
    frmSET w;
    // The table names the boxes by their object names, so renaming a widget breaks this lookup;
    // the assertion below then stops the test with the name it looked for.
    auto* box = w.findChild<QLineEdit*>(u(c.box));
    ASSERT_TRUE(box) << c.box;
    box->setText(u(c.typed));
    ASSERT_TRUE(w.save());
    // Only QuDou lives in section Settings, the other keys in Sys. Wrapping the literal in
    // std::string makes this a comparison of the characters and not of two pointers.
    const QString section = c.key == std::string("QuDou") ? u("Settings") : u("Sys");
    EXPECT_EQ(platform::GetSetting(section, u(c.key)).toStdString(), c.saved) << c.box << "=" << c.typed;
  }
  // This value goes past the window's own clamp on saving, as an edited settings file could;
  // loading has to clamp it as well, from 20 to 14.
  platform::SaveSetting(u("Sys"), u("P2mSCnt"), u("20"));
  EXPECT_EQ(frmSET().TxtUp2->text(), u("14"));
  {
    frmSET w;  // the months and locked-column buttons step down from 1 and up to 4 only, fractions included
    for (QLineEdit* box : {w.Text9, w.TxtUp1}) {
      // The two step buttons are siblings of the box under one parent. Searching direct children
      // only keeps out buttons of nested widgets, and the first found is up, the second down.
      const auto spin = box->parentWidget()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
      ASSERT_EQ(spin.size(), 2) << box->objectName().toStdString();
      // Stepping down needs at least 1, so 0.5 stays as it is instead of becoming -0.5, while 1
      // goes to 0.
      box->setText(u("0.5"));
      spin[1]->click();
      EXPECT_EQ(box->text(), u("0.5")) << box->objectName().toStdString();
      box->setText(u("1"));
      spin[1]->click();
      EXPECT_EQ(box->text(), u("0")) << box->objectName().toStdString();
    }
    const auto lockSpin = w.TxtUp1->parentWidget()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    // Stepping up needs at most 4, so 4.5 stays and does not pass the limit of 5, while 4 reaches
    // it.
    w.TxtUp1->setText(u("4.5"));
    lockSpin[0]->click();
    EXPECT_EQ(w.TxtUp1->text(), u("4.5"));
    w.TxtUp1->setText(u("4"));
    lockSpin[0]->click();
    EXPECT_EQ(w.TxtUp1->text(), u("5"));
  }
  {
    frmSET w;  // a two-digit box's up button stops at 99
    w.Txt4->setText(u("99"));
    w.UpDown4[0]->click();
    EXPECT_EQ(w.Txt4->text(), u("99"));
  }

  // Prefix and maximum serial width add up to 12 in each case: 20241222 and 4, 1131222 and 5, 113
  // and 9, 202422 and 6. In the last case the typed width of 12 is above the maximum of 6, and the
  // example then shows the serial 9 without padding.
  const struct {
    int year;  // 0 民國年, 1 西元年
    bool month, day;
    const char* width;
    const char* example;
    int maxWidth;
  } examples[] = {
      {1, true, true, "4", "例如：202412220009", 4}, {0, true, true, "3", "例如：1131222009", 5},
      {0, false, false, "9", "例如：113000000009", 9}, {1, false, true, "12", "例如：2024229", 6},
  };
  for (const auto& e : examples) {
    frmSET w;
    w.Text1_0->setText(u(e.width));
    w.Cmb_Num->setCurrentIndex(e.year);
    w.Chk_Num[1]->setChecked(e.month);
    w.Chk_Num[2]->setChecked(e.day);
    w.numberExample();
    EXPECT_EQ(w.Label9_1->text().toStdString(), e.example);
    EXPECT_EQ(w.maxSerialWidth(), e.maxWidth);
  }
  frmSET w;
  w.Cmb_Num->setCurrentIndex(1);
  w.Text1_0->setText(u("4"));
  w.UpDown3[0]->click();
  EXPECT_EQ(w.Text1_0->text(), u("4"));  // the Gregorian year leaves room for 4
  // The box is emptied first so that the key alone decides: 1 is below the smallest width of 3,
  // and the box shows 3 instead.
  w.Text1_0->clear();
  QTest::keyClick(w.Text1_0, Qt::Key_1);
  EXPECT_EQ(w.Text1_0->text(), u("3"));
  // The shorter year raises the maximum from 4 to 5, so the 9 typed next ends as 5.
  w.Cmb_Num->setCurrentIndex(0);
  w.Text1_0->setText(u("4"));
  QTest::keyClick(w.Text1_0, Qt::Key_9);
  EXPECT_EQ(w.Text1_0->text(), u("5"));
  QTest::keyClick(w.Text1_0, Qt::Key_Backspace);  // Backspace counts like a digit: at the maximum it is dropped
  EXPECT_EQ(w.Text1_0->text(), u("5"));
  // The minimum behaves like the maximum: at 3 Backspace is dropped too.
  w.Text1_0->setText(u("3"));
  QTest::keyClick(w.Text1_0, Qt::Key_Backspace);
  EXPECT_EQ(w.Text1_0->text(), u("3"));
  w.Text1_0->setText(u("4"));
  QTest::keyClick(w.Text1_0, Qt::Key_Backspace);  // within the bounds it deletes
  EXPECT_EQ(w.Text1_0->text(), QString());
  QTest::keyClick(w.DouTxt[0], Qt::Key_A);
  EXPECT_EQ(prompter->last().title, u("字元錯誤"));
  // This box steps by a whole 1 and is not stopped at zero, so 0.50 goes to -0.50.
  w.DouTxt2[2]->setText(u("0.50"));
  w.UpDown2[2][1]->click();
  EXPECT_EQ(w.DouTxt2[2]->text(), u("-0.50"));
  // Here the down button has a floor of -1: the first click reaches it and the second changes
  // nothing.
  w.Txt_Sa2[0]->setText(u("0"));
  w.UpDown_Sa2[0][1]->click();
  w.UpDown_Sa2[0][1]->click();
  EXPECT_EQ(w.Txt_Sa2[0]->text(), u("-1"));
}

TEST_F(SettingsWindowTest, EqualSuffixesSaveNothingAndAListKeepsOneEntry) {
  frmSET w;
  // The first suffix still has its default _A, so both are now equal. Text5 is changed as well to
  // show that the refusal comes before anything is written: its key PRTNo2 stays absent.
  w.Txt_Pic2->setText(u("_A"));
  w.Text5->setText(u("料號"));
  EXPECT_FALSE(w.save());
  EXPECT_EQ(prompter->last().text, u("縮簡圖檔名設定不允許相同，請重新輸入!"));
  EXPECT_EQ(prompter->last().title, u("設定錯誤"));
  EXPECT_EQ(stored("Settings", "PRTNo2"), u("<none>"));

  // Removal needs a chosen row, so both the selection and the current row are cleared to bring up
  // the message.
  w.currencies.list->clearSelection();
  w.currencies.list->setCurrentRow(-1);
  w.currencies.removeEntry();
  EXPECT_EQ(prompter->last().text, u("請先選擇要移除的項目!"));
  // Of the two default entries the second can go; the attempt on the remaining one has no effect,
  // so the list never becomes empty this way.
  w.currencies.list->setCurrentRow(1);
  w.currencies.removeEntry();
  w.currencies.list->setCurrentRow(0);
  w.currencies.removeEntry();  // the last entry stays
  EXPECT_EQ(entries(w.currencies.list), QStringList({u("NT$")}));
  w.currencies.addEntry();  // an empty entry adds nothing
  EXPECT_EQ(w.currencies.list->count(), 1);
}

TEST_F(SettingsWindowTest, TheLogoDialogOffersAllFilesAndCancellingKeepsThePath) {
  platform::SaveSetting(u("Settings"), u("CmpLogo"), u("logo.png"));
  frmSET w;
  QString title;
  QStringList filters;
  // The handler has to be in place before the click, because the click returns only after the
  // dialog has closed. It copies the title and filters out while the dialog still exists, then
  // cancels it.
  ganu::test::onModal<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    filters = d->nameFilters();
    d->reject();
  });
  w.CmdLogo->click();
  EXPECT_EQ(title, u("開啟Logo圖形檔"));
  EXPECT_EQ(filters, QStringList({u("圖形檔(所有檔案) (*)")}));
  EXPECT_EQ(prompter->last().text, u("未選擇檔案!"));
  EXPECT_EQ(prompter->last().title, u("未選擇檔案"));
  EXPECT_EQ(w.TxtLogo->text(), u("logo.png"));
}

TEST_F(SettingsWindowTest, TheLastCompactionIsShownByTheScheduleMode) {
  session.gConnSys->execute(u("UPDATE Rgm SET RgDate = NULL"));
  // The label is filled during construction, so a new window is built after each change to the
  // table or the setting.
  EXPECT_EQ(frmSET().Label19_2->text(), u("最近一次整理維護資料庫："));  // never compacted
  session.gConnSys->execute(u("UPDATE Rgm SET RgDate = '2024-12-01 08:05:09', RgCnt = 7"));
  EXPECT_EQ(frmSET().Label19_2->text(), u("最近一次整理維護資料庫：113/12/01 08:05:09"));
  // With this mode set, the label leads with the usage count from RgCnt and puts the last date in
  // brackets. The year is shown as 113, that is 2024 less 1911.
  platform::SaveSetting(u("Sys"), u("SetCmMdb1"), u("1"));
  EXPECT_EQ(frmSET().Label19_2->text(), u("系統已使用次數：7  (前次整理日：113/12/01 08:05:09)"));
}

TEST_F(SettingsWindowTest, ThePayrollPageKeepsTheRowsThePayrollRunReads) {
  {
    frmSET w;
    w.Txt_Sa[0]->setText(u("7.0"));
    w.Txt_Sa[4]->setText(u("45800"));
    // The row stores the index of the chosen entry, here 2, and not its text; the text seen in the
    // second window is looked up from that index.
    w.Cmb_Sa[1]->setCurrentIndex(2);
    // Only the leading number of a count is kept, so 12天 is stored as 12, and a text without a
    // number such as abc becomes 0.
    w.Txt_Sa2[1]->setText(u("12天"));
    w.Txt_Sa2[3]->setText(u("abc"));
    ASSERT_TRUE(w.save());
  }
  EXPECT_EQ(readWorkParameter(u("勞保費率")), u("7.0"));
  EXPECT_EQ(readWorkParameter(u("勞保最高")), u("45800"));
  EXPECT_EQ(readWorkParameter(u("獎金按季")), u("2"));
  EXPECT_EQ(readWorkParameter(u("病假天數")), u("12"));
  EXPECT_EQ(readWorkParameter(u("遲到次數")), u("0"));
  EXPECT_TRUE(platform::GetAllSettings(u("SaSet")).empty());  // no second copy
  frmSET w;
  EXPECT_EQ(w.Txt_Sa[0]->text(), u("7.0"));
  EXPECT_EQ(w.Cmb_Sa[1]->currentText(), u("2,5,8,11月發放"));
  EXPECT_EQ(w.Txt_Sa2[1]->text(), u("12"));

  // Table Reg refusing the save stores nothing of the window.
  session.gConnOther->execute(u("CREATE TRIGGER 拒絕 BEFORE UPDATE ON Reg BEGIN SELECT RAISE(ABORT, '唯讀'); END"));
  w.Text5->setText(u("貨號"));
  EXPECT_FALSE(w.save());
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_EQ(stored("Settings", "PRTNo2"), u("產品編號"));
}

TEST_F(SettingsWindowTest, TheSettingsFileAndThePayrollRowsAreStoredTogetherOrNotAtAll) {
  const QString rate = readWorkParameter(u("勞保費率"));
  frmSET w;
  w.Txt_Sa[0]->setText(u("7.5"));
  w.Text5->setText(u("貨號"));
  // The settings file cannot be written, as on a full or read-only disk: table Reg keeps its rows too.
  const QString ini = platform::currentSettings().path();
  // A directory in place of the file makes writing fail for whoever runs the test, where a
  // read-only flag would not stop a privileged user.
  ASSERT_TRUE(QFile::remove(ini));
  ASSERT_TRUE(QDir().mkdir(ini));
  EXPECT_FALSE(w.save());
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_TRUE(prompter->last().text.startsWith(u("75 設定無法寫入設定檔，未儲存任何設定："))) << prompter->last().text.toStdString();
  EXPECT_EQ(readWorkParameter(u("勞保費率")), rate);
  // The directory has to go before the next part, which needs a real file at this path again.
  ASSERT_TRUE(QDir().rmdir(ini));

  // Table Reg failing at its commit, after the settings file was written: the file gets its settings back.
  platform::SaveSetting(u("Settings"), u("PRTNo2"), u("產品編號"));
  // SQLite enforces foreign keys only when a connection asks for it; without this the commit below
  // would succeed.
  session.gConnOther->execute(u("PRAGMA foreign_keys = ON"));
  session.gConnOther->execute(u("CREATE TABLE 核對 (鍵 INTEGER PRIMARY KEY)"));
  session.gConnOther->execute(u("CREATE TABLE 待核 (鍵 INTEGER REFERENCES 核對(鍵) DEFERRABLE INITIALLY DEFERRED)"));
  // Each update of Reg adds a row that points to a missing parent. As the reference is deferred,
  // the updates themselves pass and only the commit fails, which is the moment after the settings
  // file has been written.
  session.gConnOther->execute(u("CREATE TRIGGER 待核對 AFTER UPDATE ON Reg BEGIN INSERT INTO 待核 VALUES (1); END"));
  EXPECT_FALSE(w.save());
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_EQ(readWorkParameter(u("勞保費率")), rate);
  // A new store on the same path reads what is on disk, while stored() asks the store the program
  // is using; both must be back at the old value.
  EXPECT_EQ(platform::SettingsStore(ini).get(u("Settings"), u("PRTNo2")), u("產品編號"));
  EXPECT_EQ(stored("Settings", "PRTNo2"), u("產品編號"));

  // Both stored once nothing refuses them.
  session.gConnOther->execute(u("DROP TRIGGER 待核對"));
  // The window still holds the edits made at the start, since a failed save leaves its boxes
  // alone, so saving again needs no new input.
  EXPECT_TRUE(w.save());
  EXPECT_EQ(readWorkParameter(u("勞保費率")), u("7.5"));
  EXPECT_EQ(platform::SettingsStore(ini).get(u("Settings"), u("PRTNo2")), u("貨號"));
}

TEST_F(SettingsWindowTest, TheUpgradeButtonsTellWhatTheyDid) {
  session.services.programFolder = ganu::test::binFolder();
  frmSET w;
  ASSERT_EQ(w.upgradeButtons.size(), 10u);
  w.upgradeButtons[0]->click();
  EXPECT_EQ(prompter->last().text, u("建立完成"));
  EXPECT_EQ(prompter->last().title, programTitle());
  // A step that fails is named, and no success follows.
  session.gConnSubTrade->execute(u("ALTER TABLE 報價單明細 DROP COLUMN 其他"));
  session.gConnSubTrade->execute(u("ALTER TABLE 報價單明細 RENAME TO 舊明細"));
  session.gConnSubTrade->execute(u("CREATE VIEW 報價單明細 AS SELECT * FROM 舊明細"));
  prompter->clear();
  w.upgradeButtons[0]->click();
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(u("報價單明細 增加欄位 其他 失敗："))) << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->last().title, u("錯誤"));

  platform::SaveSetting(u("Settings"), u("PrtSet22"), u("編號"));
  // Answers are queued before the click because the question is asked and answered while the click
  // runs. No leaves the old key in the store, Yes deletes it.
  prompter->queue(platform::Answer::No);
  w.upgradeButtons[6]->click();
  EXPECT_EQ(prompter->last().text, u("建立完成，請問是否刪除相關機碼？"));
  EXPECT_EQ(stored("Settings", "PrtSet22"), u("編號"));
  prompter->queue(platform::Answer::Yes);
  w.upgradeButtons[6]->click();
  EXPECT_EQ(stored("Settings", "PrtSet22"), u("<none>"));
}

TEST_F(SettingsWindowTest, ASettingIsChangedAndAppliedByKeyboardAlone) {
  using ganu::test::Keyboard;
  auto* w = new frmSET;
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // To the fifth page (交易單據's neighbour 會計設定), into the cash account box.
  w->SSTab1->setFocus();
  // The focus is on the tabs, where each press moves one page on: four presses go from index 0 to
  // index 4.
  for (int i = 0; i < 4; ++i) Keyboard::press(Qt::Key_Right);
  EXPECT_EQ(w->SSTab1->currentIndex(), 4);
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Op5[0]);
  // Right moves the focus within the option group and Space checks the option that has it. The
  // choice is stored as its index, hence the 1 under AutoCm at the end.
  Keyboard::press(Qt::Key_Right);
  Keyboard::press(Qt::Key_Space);
  ASSERT_TRUE(w->Op5[1]->isChecked());  // 詢問式拋轉
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Text8) << ganu::test::focused()->objectName().toStdString();
  // Selecting the whole text first makes the typed number replace the default 1101 instead of
  // being added to it.
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(u("1113"));
  Keyboard::press(Qt::Key_A, Qt::AltModifier);  // a button pressed by its letter clicks a moment later
  // The wait polls the store for at most 300 times 10 ms, about three seconds, and ends as soon as
  // the value is there, so a missing save fails in the check below and does not hang.
  for (int i = 0; i < 300 && stored("ACC", "CashNum") != u("1113"); ++i) QTest::qWait(10);
  EXPECT_EQ(stored("ACC", "CashNum"), u("1113"));
  EXPECT_EQ(stored("ACC", "AutoCm"), u("1"));
  // The value was already stored by the step before; this key must close the window and leave that
  // value in place.
  Keyboard::press(Qt::Key_O, Qt::AltModifier);
  for (int i = 0; i < 300 && w->isVisible(); ++i) QTest::qWait(10);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(stored("ACC", "CashNum"), u("1113"));
  delete w;
}

}  // namespace
}  // namespace ganu::admin::settings::test
