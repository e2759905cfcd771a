// The settings dialogs' saves: a settings file that cannot be written is told with the settings window's error,
// the dialog stays open with nothing stored, and its OK stores and closes once the file can be written again.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>

#include "ganu/accounting/vouchers/frmAccCkKeySET.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/finance/banks/frmBankTrSet.h"
#include "ganu/finance/banks/frmFBkPRSet.h"
#include "ganu/master/companies/frmCompSET.h"
#include "ganu/master/product/frmPRTSET.h"
#include "ganu/master/product/frmPRT_CostAm.h"
#include "ganu/master/staff/frmStufSET.h"
#include "ganu/print/staging/frmFBillPrSet.h"
#include "ganu/sales/delivery/frmDDvr_SET.h"
#include "platform/settings/Settings.h"
#include "tests/support/RecordFixture.h"

namespace ganu::test {
namespace {

using Snapshot = std::map<QString, std::vector<std::pair<QString, QString>>>;

// Each test turns the settings file unwritable and back again around a click on OK, with the store
// and the prompter inherited from RecordTest.
class SettingsDialogSavesTest : public RecordTest {
 protected:
  SettingsDialogSavesTest() { LoadSystemParameters(); }
  // Reads through the settings object, not the file, so it still answers while a folder stands in
  // the file's place. Comparing two snapshots covers each section and each key in it.
  Snapshot everything() const {
    Snapshot s;
    for (const QString& section : settings->sections()) s[section] = settings->all(section);
    return s;
  }
  // The file's place taken by a folder: no write can replace it, as on a full or read-only disk.
  void makeFileUnwritable() {
    // The file has to go first, because mkdir fails where the name is taken. The result of the
    // removal is not checked, since there may be no file yet; the mkdir is what must succeed.
    QFile::remove(settings->path());
    ASSERT_TRUE(QDir().mkdir(settings->path()));
  }
  // Leaves no file at all, so a file found at that path later was written by the OK that followed.
  void makeFileWritable() { ASSERT_TRUE(QDir().rmdir(settings->path())); }
};

TEST_F(SettingsDialogSavesTest, AnUnwritableFileIsToldOnceAndKeepsTheDialogOpenWithNothingStored) {
  const struct {
    const char* name;
    std::function<QDialog*()> open;
  } dialogs[] = {
      {"frmAccCkKeySET", [] { return new vouchers::frmAccCkKeySET; }},
      {"frmBankTrSet", [] { return new finance::banks::frmBankTrSet; }},
      {"frmFBkPRSet", [] { return new finance::banks::frmFBkPRSet; }},
      {"frmCompSET", [] { return new companies::frmCompSET; }},
      {"frmStufSET", [] { return new staff::frmStufSET; }},
      {"frmPRTSET", [] { return new product::frmPRTSET; }},
      {"frmFBillPrSet", [] { return new print::staging::frmFBillPrSet; }},
      {"frmDDvr_SET", [] { return new sales::delivery::frmDDvr_SET; }},
  };
  const QString told = QStringLiteral("75 設定無法寫入設定檔，未儲存任何設定：") + settings->path();
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.name);
    std::unique_ptr<QDialog> w(d.open());
    w->show();
    auto* ok = w->findChild<QPushButton*>(QStringLiteral("CmdOK"));
    ASSERT_NE(ok, nullptr);
    // Taken after show(), so that anything the dialog stores while opening is not blamed on its
    // OK.
    const Snapshot before = everything();
    makeFileUnwritable();
    prompter->clear();
    ok->click();
    // Exactly one message: a save that reported each failed key separately would show more.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, told);
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(everything(), before);

    makeFileWritable();
    prompter->clear();
    ok->click();
    // The text after << is evaluated only when the check fails, so last() is not asked of an empty
    // list.
    EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(settings->path()));
  }
}

TEST_F(SettingsDialogSavesTest, ACostRollUpChoiceWhoseSaveFailedRunsNothingOnceTheDialogIsClosed) {
  product::frmPRT_CostAm w;
  w.show();
  makeFileUnwritable();
  // The save fails here, so the dialog stays open with the choice made but not stored.
  w.CmdOK->click();
  EXPECT_TRUE(w.isVisible());
  w.reject();  // Esc
  EXPECT_EQ(w.Yn, 0);
  makeFileWritable();
}

TEST_F(SettingsDialogSavesTest, TheProductSettingsReachTheSessionOnlyOnceStored) {
  product::frmPRTSET w;
  w.show();
  const QString mark = session.gSpecMark;
  const int levels = session.gPrtLevel;
  w.Text6->setText(mark + QStringLiteral("※"));
  // The new level has to differ from the current one whatever that is: 3 becomes 4, anything else
  // becomes 3.
  w.Txt2->setText(QString::number(levels == 3 ? 4 : 3));
  makeFileUnwritable();
  w.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
  // The session still holds the old values, so they are assigned only after the store has
  // succeeded.
  EXPECT_EQ(session.gSpecMark, mark);
  EXPECT_EQ(session.gPrtLevel, levels);

  makeFileWritable();
  w.findChild<QPushButton*>(QStringLiteral("CmdOK"))->click();
  EXPECT_EQ(session.gSpecMark, mark + QStringLiteral("※"));
  EXPECT_EQ(session.gPrtLevel, levels == 3 ? 4 : 3);
}

}  // namespace
}  // namespace ganu::test
