/*
 * Drives the settings window in code and compares its boxes, the prompter's recorded messages and
 * what was saved. The fixture prepares a database before each test, and the test then builds a
 * frmSET, changes boxes and saves with the Apply button or checkAndSave(). A save has two
 * destinations: the settings file, read back through stored(), and the database, read back through
 * readMultiPause() on a connection separate from the window. The settings half has to succeed
 * before the database half is written.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "polt/core/KeyOptions.h"
#include "polt/core/PoltSettings.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmSET.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::shell {
namespace {

class SettingsWindowTest : public test::PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }
  // The fallback "-" stands for a name that was never stored, so a test can tell "nothing saved"
  // from a saved "0" or a saved empty text.
  QString stored(const QString& name) { return platform::GetSetting(key::kSection, name, QStringLiteral("-")); }
};

TEST_F(SettingsWindowTest, ShowsTheDefaultsEveryReaderUses) {
  // The count is removed first, so the 20 expected in Text7 below is a default and not a stored
  // value.
  platform::DeleteSetting(key::kSection, key::kCompactCount);
  frmSET w;
  EXPECT_EQ(w.Text1->text(), QDir::homePath() + QStringLiteral("/~tmp.csv"));
  EXPECT_EQ(w.Text8->text(), QDir::homePath() + QStringLiteral("/~金額.csv"));
  EXPECT_EQ(w.Text9->text(), QDir::homePath() + QStringLiteral("/~客戶簡稱.csv"));
  EXPECT_EQ(w.Text3->text(), QStringLiteral("6"));
  EXPECT_EQ(w.Text4->text(), QStringLiteral("*"));
  EXPECT_EQ(w.Text2->text(), dbPath());
  // The start counter counts from 0 here as at start-up.
  EXPECT_EQ(w.Text5->text(), QStringLiteral("0"));
  // No compaction has run: no date, and no box that says one ended normally.
  EXPECT_EQ(w.Text6->text(), QString());
  EXPECT_FALSE(w.Check1->isChecked());
  EXPECT_FALSE(w.Check3->isChecked());
  EXPECT_EQ(w.Text7->text(), QStringLiteral("20"));
  // Text7 follows Check3: it is disabled while the box is off, and the Apply test sees it enabled
  // once the box is on.
  EXPECT_FALSE(w.Text7->isEnabled());
  EXPECT_TRUE(w.Option1_1->isChecked());
  EXPECT_FALSE(w.Check4->isChecked());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SettingsWindowTest, ChecksThePathsInOrderBeforeSaving) {
  frmSET w;
  struct Case {
    QString csv, db, text, title;
  };
  const QString missing = tempPath(QStringLiteral("none.db"));
  const QString wrongKind = tempPath(QStringLiteral("Polt.txt"));
  // The copy gives an existing file with the wrong extension. Without it the third case would stop
  // at the existence check and never reach the extension check.
  QFile::copy(dbPath(), wrongKind);
  // The first row has a bad CSV name and a missing database together; getting the CSV message
  // proves that the CSV box is checked first. The second row also shows that an upper-case .CSV
  // extension is accepted, since the check moves on to the database.
  const Case cases[] = {
      {QStringLiteral("/data/jobs.txt"), missing, QStringLiteral("/data/jobs.txt副檔名錯誤,應為csv!"),
       QStringLiteral("副檔名錯誤")},
      // A missing file is refused before its extension is looked at.
      {QStringLiteral("/data/JOBS.CSV"), missing, QStringLiteral("生管資料庫不存在,請重新輸入!"),
       QStringLiteral("檔案不存在")},
      {QStringLiteral("/data/jobs.csv"), wrongKind, wrongKind + QStringLiteral("副檔名錯誤,應為db!"), QString()},
  };
  for (const Case& c : cases) {
    w.Text1->setText(c.csv);
    w.Text2->setText(c.db);
    EXPECT_FALSE(w.checkAndSave()) << c.text.toStdString();
    EXPECT_EQ(prompter->last().text, c.text);
    EXPECT_EQ(prompter->last().title, c.title);
  }
  // Three refusals in a row must leave the settings untouched, including the CSV paths that passed
  // their own check.
  EXPECT_EQ(stored(key::kExcelFile), QStringLiteral("-"));
}

TEST_F(SettingsWindowTest, ApplyStoresAtOnceAndCancelKeepsWhatApplyStored) {
  // Allocated with new because closing the window deletes it; an object on the stack would be
  // destroyed a second time at the end of the test.
  frmSET* w = new frmSET;
  w->Text1->setText(QStringLiteral("/data/JOBS.CSV"));
  w->Text3->setText(QStringLiteral("3"));
  w->Option1_0->setChecked(true);
  w->Check3->setChecked(true);
  EXPECT_TRUE(w->Text7->isEnabled());
  w->Check4->setChecked(true);
  w->Command3->click();
  EXPECT_EQ(stored(key::kExcelFile), QStringLiteral("/data/JOBS.CSV"));
  EXPECT_EQ(stored(key::kExcelInS), QStringLiteral("3"));
  EXPECT_EQ(stored(key::kWksmrg), QStringLiteral("0"));
  EXPECT_EQ(stored(key::kCompactAuto), QStringLiteral("1"));
  // Text2 was not touched, yet its path is stored too: Apply saves the default shown in the box.
  EXPECT_EQ(stored(key::kPoltMDB), dbPath());
  EXPECT_TRUE(readMultiPause(*open()));
  // This 9 is typed after Apply and must be lost, so the stored value stays 3.
  w->Text3->setText(QStringLiteral("9"));
  w->Command2->click();  // closes (and deletes) the window without saving
  EXPECT_EQ(stored(key::kExcelInS), QStringLiteral("3"));
}

TEST_F(SettingsWindowTest, ASettingsFileThatCannotBeWrittenIsToldAndTheSaveStopsThere) {
  frmSET w;
  w.Text1->setText(QStringLiteral("/data/JOBS.CSV"));
  w.Check4->setChecked(true);
  // The file's place taken by a folder: no write can replace it, as on a full or read-only disk.
  QFile::remove(settings->path());
  // Must succeed, or the save below could simply create the file again and the test would prove
  // nothing.
  ASSERT_TRUE(QDir().mkdir(settings->path()));
  EXPECT_FALSE(w.checkAndSave());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("75 設定無法寫入設定檔，未儲存任何設定：") + settings->path());
  EXPECT_EQ(stored(key::kExcelFile), QStringLiteral("-"));
  // The database's half of the save waits for the settings' half.
  EXPECT_FALSE(readMultiPause(*open()));
}

TEST_F(SettingsWindowTest, ArrowsAndNumberBoxes) {
  frmSET w;
  w.Text3->setText(QStringLiteral("1"));
  w.UpDown1Down->click();
  // The second click finds 0 already and must stay there. Three clicks up then give 3; had the
  // value gone to -1 unseen, they would give 2.
  w.UpDown1Down->click();
  EXPECT_EQ(w.Text3->text(), QStringLiteral("0"));
  for (int i = 0; i < 3; ++i) w.UpDown1Up->click();
  EXPECT_EQ(w.Text3->text(), QStringLiteral("3"));
  w.Check3->setChecked(true);
  w.UpDown2Up->click();
  EXPECT_EQ(w.Text7->text(), QStringLiteral("21"));

  w.Text3->setText(QString());
  // The digit is taken and the letter is refused with a message, which leaves "1".
  QTest::keyClicks(w.Text3, QStringLiteral("1a"));
  EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("行數只允許輸入數字!"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("只允許輸入數字"));
  prompter->clear();
  // The event is built by hand to carry a character that has no plain key, as an input method
  // might deliver it. It is dropped without a message, unlike the letter above.
  QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("二"));
  QApplication::sendEvent(w.Text3, &wide);
  EXPECT_EQ(w.Text3->text(), QStringLiteral("1"));
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SettingsWindowTest, AKeyProTableWithoutItsRowGetsOneOnSaving) {
  open()->execute(QStringLiteral("DELETE FROM KeyPro"));
  frmSET w;
  EXPECT_FALSE(prompter->shown.empty());  // the failed read is reported; the window still opens
  prompter->clear();
  w.Check4->setChecked(true);
  ASSERT_TRUE(w.checkAndSave());
  EXPECT_TRUE(prompter->shown.empty());
  // With the row deleted, an UPDATE alone would match nothing, so reading true here shows that
  // saving inserted a row.
  EXPECT_TRUE(readMultiPause(*open()));
}

TEST_F(SettingsWindowTest, TheFilePickerFillsItsBoxUnlessCancelled) {
  QString chosen = QStringLiteral("/data/other.db");
  QStringList asked;
  ShellHooks hooks = defaultShellHooks();
  // The hook captures chosen by reference, so changing that variable later changes the next answer
  // without installing the hook again.
  hooks.chooseFile = [&](const QString& title, const QString& filter, const QString&) {
    asked << title + QLatin1Char('|') + filter;
    return chosen;
  };
  ShellHooksScope scope(hooks);
  frmSET w;
  w.Command4->click();
  EXPECT_EQ(w.Text2->text(), chosen);
  EXPECT_EQ(asked.last(), QStringLiteral("開啟設定生管資料庫|生管資料庫(*.db)"));
  // An empty answer is how the hook reports a cancelled picker; Text1 then keeps its default path.
  chosen.clear();
  w.cmdChoose->click();
  EXPECT_EQ(w.Text1->text(), QDir::homePath() + QStringLiteral("/~tmp.csv"));
  EXPECT_EQ(asked.last(), QStringLiteral("開啟CSV製令單來源檔|CSV檔案(*.csv)"));
}

}  // namespace
}  // namespace polt::shell
