// The company window: the company record in GanuA, numbering by setting, the folder made before the row, the
// delete rules, the settings dialog and the card.
#include "ganu/master/companies/frmComp.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>

#include "ganu/core/Dates.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/master/companies/CompanyCard.h"
#include "ganu/master/companies/Windows.h"
#include "ganu/master/companies/frmCompSET.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "tests/ganu/master/companies/CompanyFixture.h"

namespace ganu::companies {
namespace {

using platform::Answer;
using text::u;
namespace keys = records::keys;

// The tests work frmComp as a user does, by toolbar keys and by text put into its boxes, and then
// compare four places: the window, the company table, the folders under DBS and the messages
// shown. New puts the window in Adding mode and proposes a code; Save checks the input, makes the
// folder and writes the row, and returns to Browse, while a refusal keeps Adding with the typed
// text. Answers to questions must be queued before the key that asks them. Settings read by the
// window are stored before the step that uses them.
class CompanyWindowTest : public test::CompanyTest {
 protected:
  // Opens on the last company. Rows meant to be in its list are added before this call; a row
  // added later stands for another workstation's work.
  frmComp* open() {
    auto* w = new frmComp;
    w->show();
    return w;
  }
  // A column name cannot be a bound value, so it is joined into the statement; the code is bound.
  QVariant stored(const QString& code, const QString& column) const {
    return companies().scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM 公司 WHERE 編號 = ?"), {code});
  }
  void addCompanyRow(const QString& code, const QString& name) {
    companies().execute(QStringLiteral("INSERT INTO 公司 (編號, 名稱) VALUES (?, ?)"), {code, name});
  }
};

TEST_F(CompanyWindowTest, ANewCompanyGetsTheNextCodeItsDefaultsItsRowInGanuAAndItsFolder) {
  // Switches the usage log on, which the last check of this test reads.
  session.gTrackUse = true;
  frmComp* w = open();
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0001"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("公司管理 - 流覽模式 ( A0001 ) [王小明]"));

  w->RunToolbarKey(keys::New);
  // The new record counts as the second of two although no row is stored yet.
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 2/2"));
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  EXPECT_EQ(w->box(u("結帳日"))->text(), QStringLiteral("25"));
  // Both sides are turned into date numbers, so the check does not depend on how the box writes a
  // date.
  EXPECT_EQ(DateStrToLong(w->MBox_Imp0->text()), DateToLong(platform::clock().today()));
  EXPECT_EQ(w->Cmb_Cus[0]->currentText(), QStringLiteral("代工"));
  EXPECT_EQ(w->Cmb_Cus[1]->currentText(), QStringLiteral("會計"));
  EXPECT_TRUE(w->box(u("編號"))->isReadOnly());  // generated codes are not typed
  w->box(u("名稱"))->setText(QStringLiteral("大同精機股份有限公司"));
  w->Memo->setPlainText(QStringLiteral("第一行\n第二行"));
  w->RunToolbarKey(keys::Save);

  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(companyCodes(), (QStringList{"A0001", "A0002"}));
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("結帳日")).toInt(), 25);
  // The memo goes to 備註二 with its line break kept.
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("備註二")).toString(), QStringLiteral("第一行\n第二行"));
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("建檔日")).toInt(), DateToLong(platform::clock().today()));
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);
  EXPECT_EQ(logRows(), QStringList{"公司/新增"});
}

TEST_F(CompanyWindowTest, AFailedCopyStoresNoRowLeavesNoFolderAndKeepsWhatWasTyped) {
  session.gTrackUse = true;
  frmComp* w = open();
  int copies = 0;
  // Calls 1 to 3 copy, and from the fourth on the result is false without touching a file. The
  // lambda holds a reference to the counter and is taken out again before the retry.
  w->setFileCopier([&](const QString& from, const QString& to) { return ++copies < 4 && QFile::copy(from, to); });
  w->RunToolbarKey(keys::New);
  w->box(u("名稱"))->setText(QStringLiteral("新公司"));
  w->RunToolbarKey(keys::Save);

  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.startsWith(QStringLiteral("執行錯誤,代碼:  75 "))) << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
  EXPECT_EQ(companyCodes(), QStringList{"A0001"});
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
  // Staying in Adding is what lets the same Save key be pressed again with the text still there.
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->box(u("名稱"))->text(), QStringLiteral("新公司"));
  // The use is logged for a stored company only; the failed attempt leaves no entry.
  EXPECT_TRUE(logRows().isEmpty());

  // The retry, with the disk free again, stores the company once with its folder.
  w->setFileCopier({});
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(companyCodes(), (QStringList{"A0001", "A0002"}));
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);
}

TEST_F(CompanyWindowTest, AClosingDayThatIsNoNumberIsRefusedNotStoredAsZero) {
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  w->box(u("名稱"))->setText(QStringLiteral("新公司"));
  // A text in the number box is refused by the typed-number check; an empty box by the write's type check.
  const struct {
    const char* day;
    // Only a part of the message, looked for with contains().
    const char* refusal;
  } cases[] = {{"", "13 型態不符合"}, {"abc", "字元輸入錯誤，請輸入數字!"}, {"2x", "字元輸入錯誤，請輸入數字!"}};
  for (const auto& [day, refusal] : cases) {
    // Cleared in each round so that the count of one below speaks of this save alone.
    prompter->clear();
    w->box(u("結帳日"))->setText(QString::fromUtf8(day));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u) << day;
    EXPECT_TRUE(prompter->last().text.contains(QString::fromUtf8(refusal))) << prompter->last().text.toStdString();
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(companyCodes(), QStringList{"A0001"});
    EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
  }
  // The same window takes a valid day after three refusals, so a refusal leaves nothing behind
  // that blocks the next save.
  w->box(u("結帳日"))->setText(QStringLiteral("5"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("結帳日")).toInt(), 5);
}

TEST_F(CompanyWindowTest, ATypedCodeMustBeAPlainFolderNameAndNotTaken) {
  // With CompSet1 at 0 the window generates no code: the box starts empty and can be typed in.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("CompSet1"), QStringLiteral("0"));
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  EXPECT_TRUE(w->box(u("編號"))->text().isEmpty());
  EXPECT_FALSE(w->box(u("編號"))->isReadOnly());
  w->box(u("名稱"))->setText(QStringLiteral("新公司"));
  // CreateCompanyFolder throws on such codes too, but the window stops them earlier with a message
  // of its own.
  for (const char* code : {"../X", "..", "A/B", "C:", "A\\B"}) {
    prompter->clear();
    w->box(u("編號"))->setText(QString::fromUtf8(code));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u) << code;
    EXPECT_EQ(prompter->last().title, QStringLiteral("編號錯誤")) << code;
  }
  prompter->clear();
  w->box(u("編號"))->setText(QStringLiteral("a0001"));  // codes are keys without regard to case
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號重複，請重新輸入！"));
  EXPECT_EQ(companyCodes(), QStringList{"A0001"});
  // On a file system that tells case apart, a0001 would be a new folder beside A0001, so this
  // shows the duplicate was found before any folder was made.
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
  EXPECT_EQ(w->mode(), RecordMode::Adding);

  // A typed code need not follow the letter and four digits of the generated ones.
  w->box(u("編號"))->setText(QStringLiteral("B01"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(companyCodes(), (QStringList{"A0001", "B01"}));
  EXPECT_EQ(filesOf(QStringLiteral("B01")).size(), 8);
}

TEST_F(CompanyWindowTest, ACodeTakenByAnotherWorkstationMeanwhileIsReplacedByTheNextOne) {
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  // If the window had not proposed A0002, the row added below would not collide and the test would
  // prove nothing.
  ASSERT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  w->box(u("名稱"))->setText(QStringLiteral("乙公司"));
  // Stored after New proposed the code and before Save uses it. A generated code moves on silently
  // to A0003, whereas a typed duplicate is refused.
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(stored(QStringLiteral("A0003"), QStringLiteral("名稱")).toString(), QStringLiteral("乙公司"));
  // The folder follows the code finally stored, not the one first proposed.
  EXPECT_EQ(filesOf(QStringLiteral("A0003")).size(), 8);
}

TEST_F(CompanyWindowTest, SavingAnExistingCompanyGivesBackAMissingFolderAndLeavesAnExistingOne) {
  // Adds the row alone, so A0002 is a company without a folder.
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  frmComp* w = open();
  ASSERT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  w->RunToolbarKey(keys::Edit);
  // Edit takes the lock on this company in the name of this computer; the save below has to give
  // it back.
  EXPECT_EQ(lockHolders(9, QStringLiteral("A0002")), QStringList{"PC-ONE"});
  w->box(u("負責人"))->setText(QStringLiteral("陳董"));
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("負責人")).toString(), QStringLiteral("陳董"));
  EXPECT_TRUE(lockHolders(9, QStringLiteral("A0002")).isEmpty());

  // A document stored meanwhile stays: an existing folder is never copied over.
  auto trade = db::Connection::open(dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));
  trade->execute(QStringLiteral("INSERT INTO 出貨單 (編號) VALUES ('D0001')"));
  // Closed before the window works on the folder, and opened anew afterwards so that the count
  // comes from the file as it is then.
  trade.reset();
  w->RunToolbarKey(keys::Edit);
  // Saves without a change, which still passes the folder step. A fresh copy of the empty database
  // would bring the count to 0.
  w->RunToolbarKey(keys::Save);
  trade = db::Connection::open(dataPath(QStringLiteral("DBS/A0002/GanuDv.db")));
  EXPECT_EQ(trade->scalar(QStringLiteral("SELECT count(*) FROM 出貨單")).toInt(), 1);
}

// Another workstation, in a process of its own, changes the head of the company whose head is changed here: the
// save asks the reload question, and its Yes shows the company as stored.
TEST_F(CompanyWindowTest, ACompanyChangedElsewhereInWhatTheEditChangesOffersTheReload) {
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  // Only prepared here; the update happens at run(), after the window has read the old 負責人 and
  // begun its edit.
  std::unique_ptr<ganu::test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnCompany->execute(QStringLiteral("UPDATE 公司 SET 負責人 = '林董' WHERE 編號 = 'A0002'"));
  });
  frmComp* w = open();
  ASSERT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  w->RunToolbarKey(keys::Edit);
  w->box(u("負責人"))->setText(QStringLiteral("陳董"));
  // The order makes the conflict: run before Edit, the change would already be part of what the
  // window starts from.
  ASSERT_TRUE(other->run());
  prompter->clear();
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u) << shownTexts().join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(prompter->last().text, QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  // Yes gives up the typed 陳董; the other workstation's 林董 is what remains stored.
  EXPECT_EQ(stored(QStringLiteral("A0002"), QStringLiteral("負責人")).toString(), QStringLiteral("林董"));
  w->RunToolbarKey(keys::Last);
  EXPECT_EQ(w->box(u("負責人"))->text(), QStringLiteral("林董"));
  // The lock is given back although the edit ended without its own write.
  EXPECT_TRUE(lockHolders(9, QStringLiteral("A0002")).isEmpty());
}

TEST_F(CompanyWindowTest, TheLastCompanyAndTheDefaultCompanyAreNeverDeleted) {
  frmComp* w = open();
  // A0001 is both the only company and the default one, so the message also shows which rule is
  // tested first.
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("公司資料庫不允許全部刪除！"));
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  // A new window is needed to have A0002 in its list. With two companies the first rule no longer
  // applies and the default company's rule answers.
  delete w;
  w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("預設公司資料不允許刪除！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法刪除"));

  // Another company goes after the question; its folder stays.
  CreateCompanyFolder(QStringLiteral("A0002"));
  w->RunToolbarKey(keys::Last);
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定要刪除公司嗎?"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("確認刪除維修"));
  EXPECT_EQ(companyCodes(), QStringList{"A0001"});
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0001"));
  // Deleting removes the row only; the eight databases with their documents remain on disk.
  EXPECT_EQ(filesOf(QStringLiteral("A0002")).size(), 8);
}

TEST_F(CompanyWindowTest, TheFindKeyGoesToTheCompanyTheQueryDialogChose) {
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  frmComp* w = open();
  w->RunToolbarKey(keys::First);
  QString asked;
  QString chosen = QStringLiteral("A0002");
  // Stands in for the query dialog. What is asked arrives as the properties STy and SetTy before
  // exec(), and the choice goes back in ToPrtNo.
  struct FindStandIn : QDialog {
    FindStandIn(QString* asked, const QString* chosen) : asked_(asked), chosen_(chosen) {}
    int exec() override {
      *asked_ = property("STy").toString() + '/' + property("SetTy").toString();
      setProperty("ToPrtNo", *chosen_);
      // Accepted is returned even with an empty code, so the second search below tests that the
      // window looks at ToPrtNo and not just at the result of exec().
      return Accepted;
    }
    QString* asked_;
    const QString* chosen_;
  };
  // The factory refers to this test's local variables, so it must be unregistered before the test
  // ends.
  registerWindow(QStringLiteral("frmCusFind"), [&] { return new FindStandIn(&asked, &chosen); });
  w->RunToolbarKey(keys::Find);
  EXPECT_EQ(asked, QStringLiteral("公司/CompFind2"));
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  // Nothing chosen: the company on display stays.
  chosen.clear();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Find);
  unregisterWindow(QStringLiteral("frmCusFind"));
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0001"));
}

TEST_F(CompanyWindowTest, CancellingAnAddWritesNothingAndReturnsToTheLastCompany) {
  addCompanyRow(QStringLiteral("A0002"), QStringLiteral("甲公司"));
  frmComp* w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::New);
  w->box(u("名稱"))->setText(QStringLiteral("丙公司"));
  w->RunToolbarKey(keys::Cancel);
  // New was pressed on A0001, yet Cancel goes to the last company and not back to where it
  // started.
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  EXPECT_EQ(companyCodes(), (QStringList{"A0001", "A0002"}));
  // New alone makes no folder; that happens at Save.
  EXPECT_EQ(dbsEntries(), QStringList{"A0001"});
}

TEST_F(CompanyWindowTest, FieldAidsProposeNamesStepTheClosingDayAndCopyTheAddress) {
  // Sets the length of the proposed short name: two characters make 大同 out of 大同精機股份.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("CompSet4"), QStringLiteral("2"));
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  w->box(u("名稱"))->setText(QStringLiteral("大同精機股份"));
  for (QLineEdit* box : {w->box(u("簡稱")), w->box(u("發票抬頭"))}) {
    // The event is sent straight to the box, so the proposal is tested without depending on which
    // window has the real focus.
    QFocusEvent in(QEvent::FocusIn);
    QApplication::sendEvent(box, &in);
  }
  EXPECT_EQ(w->box(u("簡稱"))->text(), QStringLiteral("大同"));
  EXPECT_EQ(w->box(u("發票抬頭"))->text(), QStringLiteral("大同精機股份"));

  // Start text, step and expected text. The day stays within 1 and 31: 31 up stays 31 and 1 down
  // stays 1. An empty box goes to 1 on a step up and stays empty on a step down.
  const std::pair<const char*, std::pair<int, const char*>> steps[] = {
      {"31", {1, "31"}}, {"1", {-1, "1"}}, {"", {1, "1"}}, {"", {-1, ""}}, {"25", {-1, "24"}}};
  for (const auto& [start, step] : steps) {
    w->box(u("結帳日"))->setText(QString::fromUtf8(start));
    w->stepClosingDay(step.first);
    EXPECT_EQ(w->box(u("結帳日"))->text(), QString::fromUtf8(step.second)) << start;
  }

  // The company postcode fills the address from the delivered postal areas, and the empty telephone and fax take
  // the area code.
  w->box(u("公司郵號"))->setText(QStringLiteral("10"));
  EXPECT_TRUE(w->box(u("公司地址"))->text().isEmpty());  // two characters start no lookup
  w->box(u("公司郵號"))->setText(QStringLiteral("100"));
  EXPECT_EQ(w->box(u("公司地址"))->text(), QStringLiteral("臺北市中正區"));
  EXPECT_EQ(w->box(u("電話"))->text(), QStringLiteral("(02)"));
  EXPECT_EQ(w->box(u("傳真"))->text(), QStringLiteral("(02)"));
  // Replaces the looked-up address, so the copy below must take what the box shows now; the
  // postcode 100 is still the one entered above.
  w->box(u("公司地址"))->setText(QStringLiteral("台北市中正區中正路1號"));
  w->copyCompanyAddress();
  EXPECT_EQ(w->box(u("發票郵號"))->text(), QStringLiteral("100"));
  EXPECT_EQ(w->box(u("發票地址"))->text(), QStringLiteral("台北市中正區中正路1號"));
}

// An address builder that confirms a fixed postcode and address.
class ConfirmingAddressBuilder : public QDialog {
 public:
  // Returns at once without showing anything. The result is left in properties: CusMail2 the
  // postcode, CusMail4 the address, and MaYn at 1 for a confirmed entry.
  int exec() override {
    setProperty("CusMail2", QStringLiteral("100"));
    setProperty("CusMail4", QStringLiteral("台北市中正區重慶南路1號"));
    setProperty("MaYn", 1);
    return Accepted;
  }
};

TEST_F(CompanyWindowTest, TheCompanyAddressFromTheBuilderFillsTheOtherAddressesWhenTheSwitchIsOn) {
  registerWindow(QStringLiteral("frmCusMail"), [] { return new ConfirmingAddressBuilder; });
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  struct Case {
    const char* mail2;
    const char* field;
    QStringList pairs;  // postcode + address of the company, English and invoice pairs
  };
  const QString address = QStringLiteral("台北市中正區重慶南路1號");
  // The switch matters for the company address alone: at 1 it fills all three pairs, at 0 only its
  // own. The English and invoice addresses fill just their own pair even with the switch on.
  for (const Case& c : {Case{"1", "公司地址", {"100" + address, "100" + address, "100" + address}},
                        Case{"0", "公司地址", {"100" + address, "", ""}}, Case{"1", "英文地址", {"", "100" + address, ""}},
                        Case{"1", "發票地址", {"", "", "100" + address}}}) {
    // Stored while the window is open, so the switch has to be read at each use of the helper.
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("Mail2"), QString::fromUtf8(c.mail2));
    for (const char* column : {"公司郵號", "公司地址", "電話", "傳真", "英文郵號", "英文地址", "發票郵號", "發票地址"})
      w->box(u(column))->clear();
    w->helperInput(u(c.field));
    // Postcode and address are joined, so an empty text means that both boxes stayed empty.
    const QStringList shown{w->box(u("公司郵號"))->text() + w->box(u("公司地址"))->text(), w->box(u("英文郵號"))->text() + w->box(u("英文地址"))->text(),
                            w->box(u("發票郵號"))->text() + w->box(u("發票地址"))->text()};
    EXPECT_EQ(shown, c.pairs) << c.mail2 << " " << c.field;
  }
  unregisterWindow(QStringLiteral("frmCusMail"));
}

TEST_F(CompanyWindowTest, TheMainWindowsCommandOpensTheCompanyWindowByItsName) {
  registerWindows();
  for (const char* name : {"frmComp", "frmCompSET"}) {
    const WindowFactory factory = windowFactory(QString::fromUtf8(name));
    ASSERT_TRUE(factory) << name;
    // The factory hands over a new window that the caller owns.
    std::unique_ptr<QWidget> window(factory());
    EXPECT_EQ(window->objectName(), QString::fromUtf8(name));
  }
}

TEST_F(CompanyWindowTest, TheSettingsDialogRefusesACodeLongerThanFiveAndSavesNothingThen) {
  frmCompSET dialog;
  EXPECT_EQ(dialog.Text1[0]->text(), QStringLiteral("4"));
  EXPECT_EQ(dialog.Text1[1]->text(), QStringLiteral("A"));
  EXPECT_EQ(dialog.Text1[2]->text(), QStringLiteral("886"));
  EXPECT_EQ(dialog.List2->count(), 5);
  EXPECT_TRUE(dialog.Check3->isChecked());

  struct Case {
    const char* digits;
    const char* prefix;
    bool saved;
  };
  // Digits and prefix together may make five: 4 and AB are six and refused, 4 and C are five and
  // saved. Blank digits pass with AB but not with ABC, which fits a blank counted as three.
  for (const Case& c : {Case{"4", "AB", false}, Case{"", "ABC", false}, Case{"9", "", false}, Case{"", "AB", true},
                        Case{"4", "C", true}}) {
    prompter->clear();
    // Put back to A in each round, so a refused save is recognised by A still being there.
    platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("CompSet3"), QStringLiteral("A"));
    dialog.Text1[0]->setText(QString::fromUtf8(c.digits));
    dialog.Text1[1]->setText(QString::fromUtf8(c.prefix));
    EXPECT_EQ(dialog.apply(), c.saved) << c.digits << c.prefix;
    EXPECT_EQ(prompter->shown.empty(), c.saved);
    if (!c.saved) {
      EXPECT_EQ(prompter->last().title, QStringLiteral("位數合計錯誤"));
    }
    EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("CompSet3")),
              c.saved ? QString::fromUtf8(c.prefix) : QStringLiteral("A"));
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("CompSet2")), QStringLiteral("4"));

  // The window numbers by what was saved.
  frmComp* w = open();
  w->RunToolbarKey(keys::New);
  // Prefix C with four digits. The existing A0001 does not count for the new prefix, so numbering
  // begins at 1.
  EXPECT_EQ(w->box(u("編號"))->text(), QStringLiteral("C0001"));
}

TEST_F(CompanyWindowTest, TheCardIsHeadedByTheCompanyLoggedInToInBothLayouts) {
  companies().execute(QStringLiteral("INSERT INTO 公司 (編號, 名稱, 結帳日, 建檔日, 公司郵號, 公司地址) "
                                     "VALUES ('A0002', '乙方實業', 25, 20040202, '100', '台北市中正區')"));
  // Differs from the name on the card, so the heading can be told from the record's own field.
  session.gCompanyName = QStringLiteral("預設公司名稱");
  session.gYMDate = 1;
  const report::Table row = *companyCardRow(QStringLiteral("A0002"));
  EXPECT_EQ(row.rows[0][size_t(row.columnIndex(QStringLiteral("結帳日")))].toString(), QStringLiteral("25 日"));
  // With gYMDate at 1 the year is counted from 1911: 2004 - 1911 = 93. At 0 the same stored number
  // prints as 2004.
  EXPECT_EQ(row.rows[0][size_t(row.columnIndex(QStringLiteral("建檔日期")))].toString(), QStringLiteral("93/02/02"));
  session.gYMDate = 0;
  EXPECT_EQ((*companyCardRow(QStringLiteral("A0002"))).rows[0][19].toString(), QStringLiteral("2004/02/02"));
  // An unknown code gives an empty result, so the dereferences above rely on A0002 being stored.
  EXPECT_FALSE(companyCardRow(QStringLiteral("A0009")));

  frmComp* w = open();
  ASSERT_EQ(w->box(u("編號"))->text(), QStringLiteral("A0002"));
  // Each mode is printed to a PDF and checked by the text read back from it.
  for (int mode : {3, 1}) {
    const QString text = printToPdf(mode, [&] { w->RunToolbarKey(keys::Print); });
    EXPECT_TRUE(text.startsWith(QStringLiteral("預設公司名稱"))) << mode << text.left(80).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("乙方實業"))) << mode;  // its name in the card's own field
    EXPECT_TRUE(text.contains(QStringLiteral("公司基本報表"))) << mode;
    EXPECT_TRUE(text.contains(QStringLiteral("100台北市中正區"))) << mode;
  }
}

}  // namespace
}  // namespace ganu::companies
