// The exchange-rate, footer-clause, settings-file and diary windows: each keyed by keyboard alone, the rates of
// a typed day, the questions before a delete, and the diary's fortnight saved and printed.
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>

#include "ganu/admin/settings/ExchangeRates.h"
#include "ganu/admin/settings/FooterClauses.h"
#include "ganu/admin/settings/RptDateNote.h"
#include "ganu/admin/settings/frmDateNote.h"
#include "ganu/admin/settings/frmDateNoteTxt.h"
#include "ganu/admin/settings/frmExchangeRate.h"
#include "ganu/admin/settings/frmSet2.h"
#include "ganu/admin/settings/frmSetIO.h"
#include "ganu/core/Dates.h"
#include "ganu/core/SystemParameters.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/support/TypedNumberCells.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings::test {
namespace {

using ganu::test::Keyboard;
using ganu::test::focused;

using text::u;

// The window is on the heap and belongs to the test, which deletes it at its end. The wait for
// activation matters because the tests check focused() and press keys straight after, and focus
// settles only in an active window.
template <class W>
W* opened() {
  auto* w = new W;
  w->show();
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  return w;
}

// A button pressed by its letter clicks a moment later.
bool waitFor(const std::function<bool()>& done) {
  // Up to 300 turns of 10 ms, about three seconds. qWait runs the event loop, so the click can
  // arrive meanwhile. The condition is asked again on return, so it may be evaluated many times
  // and must change nothing itself.
  for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  return done();
}

// Runs `act` on the note editor once it shows.
void onEditor(std::function<void(frmDateNoteTxt*)> act, int triesLeft = 200) {
  // Must be called before the double click that opens the editor: that call does not return until
  // the editor closes, so only a timer firing inside the editor's own event loop can reach it.
  // Each try that finds no editor passes `act` on to the next, 200 tries 10 ms apart.
  QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
    auto* editor = qobject_cast<frmDateNoteTxt*>(QApplication::activeModalWidget());
    if (!editor) {
      if (triesLeft > 0) return onEditor(std::move(act), triesLeft - 1);
      ADD_FAILURE() << "the note editor did not show";
      // Some other modal window is in the way. Left open, it would hold the test in the call that
      // showed it, so it is closed after the failure is noted.
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    act(editor);
  });
}

class SettingsWindowsTest : public ganu::test::RecordTest {
 protected:
  SettingsWindowsTest() { LoadSystemParameters(); }
  // One string for a whole result: columns parted by | and rows by ;, as in "NT$|1;US$|12". The
  // order of rows counts in the comparison, so a query that gives several needs an ORDER BY.
  std::string rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, u(sql)).join(QLatin1Char(';')).toStdString();
  }
};

// A rate typed is read as every number cell reads it: a refused text is answered in the cell, and the save stores
// what the cell held.
TEST_F(SettingsWindowsTest, ARateTypedIsReadAsEveryNumberCellReadsIt) {
  saveDayRates(QDate(2024, 1, 15), {{u("NT$"), 1}, {u("US$"), 30.5}});
  auto* w = opened<frmExchangeRate>();
  // Row 2, column 2 is the US$ rate. The 12 expected in the table below is what the typing leaves
  // in that cell in place of 30.5, while the NT$ row keeps its 1.
  ganu::test::typeNumberForms(w->fa, 2, 2, *prompter, ::text::NonNumberRule::keptAs(0));
  EXPECT_TRUE(w->saveRates());
  EXPECT_EQ(rows("SELECT 幣別, 匯率 FROM 匯率表 WHERE 日期 LIKE '2024-01-15%' ORDER BY 幣別"), "NT$|1;US$|12");
  delete w;
}

// The 20th is given a US$ rate only. Its NT$ cell must therefore show 0 and not the 1 stored for
// the 15th, which would otherwise be saved under the wrong day.
TEST_F(SettingsWindowsTest, RatesAreKeyedForATypedDayAndNeverTakeThePreviousDays) {
  saveDayRates(QDate(2024, 1, 15), {{u("NT$"), 1}, {u("US$"), 30.5}});
  saveDayRates(QDate(2024, 1, 20), {{u("US$"), 31}});
  auto* w = opened<frmExchangeRate>();
  EXPECT_EQ(w->windowTitle(), u("匯率設定 [王小明]"));
  EXPECT_EQ(w->fa->TextMatrix(2, 1), u("US$"));
  EXPECT_EQ(w->fa->TextMatrix(2, 2), u("30.5"));
  EXPECT_FALSE(w->fa->onBeforeEdit(1, 1));  // the currency cells refuse editing
  ASSERT_EQ(focused(), w->MBox_Imp0);
  // A new day typed into the box shows that day's rates at once.
  Keyboard::press(Qt::Key_Home);
  // The year is counted from 1911: 113 is 2024, so 1130120 is 20 January 2024. Home comes first so
  // that the digits fill the box from its start.
  Keyboard::type(u("1130120"));
  EXPECT_EQ(w->shownDay(), QDate(2024, 1, 20));
  EXPECT_EQ(w->fa->TextMatrix(1, 2), u("0"));
  EXPECT_EQ(w->fa->TextMatrix(2, 2), u("31"));
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->fa);
  w->fa->select(1, 2);
  Keyboard::type(u("1"));
  Keyboard::press(Qt::Key_Return);
  Keyboard::press(Qt::Key_S, Qt::AltModifier);
  // Only US$ was stored for the 20th, so the count goes from 1 to 2 when the save has added the
  // NT$ row. The full comparison after it also shows the 15th untouched.
  ASSERT_TRUE(waitFor([&] { return rows("SELECT count(*) FROM 匯率表 WHERE 日期 LIKE '2024-01-20%'") == "2"; }));
  EXPECT_EQ(rows("SELECT 日期, 幣別, 匯率 FROM 匯率表 ORDER BY 日期, 幣別"),
            "2024-01-15 00:00:00|NT$|1;2024-01-15 00:00:00|US$|30.5;2024-01-20 00:00:00|NT$|1;2024-01-20 00:00:00|US$|31");
  // A day in the box that the grid does not show: its rates are loaded and the save says it stored nothing.
  const std::string stored = rows("SELECT 日期, 幣別, 匯率 FROM 匯率表 ORDER BY 日期, 幣別");
  // The grid still holds the 20th when the box is set to the 15th. Had the save gone through, the
  // 31 on screen would have replaced the 30.5 stored for the 15th.
  w->MBox_Imp0->setText(u("113/01/15"));
  EXPECT_FALSE(w->saveRates());
  EXPECT_EQ(prompter->last().text, u("日期已變更，已載入 113/01/15 的匯率，本次未儲存。請確認匯率後再按儲存。"));
  EXPECT_EQ(w->fa->TextMatrix(2, 2), u("30.5"));
  EXPECT_EQ(rows("SELECT 日期, 幣別, 匯率 FROM 匯率表 ORDER BY 日期, 幣別"), stored);
  // A box that holds no date saves nothing.
  w->MBox_Imp0->setText(u("113/02/30"));
  // February has no 30th day, so the text has the shape of a date but names none.
  EXPECT_FALSE(w->saveRates());
  EXPECT_EQ(prompter->last().title, u("日期格式錯誤"));
  Keyboard::press(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }));
  delete w;
}

TEST_F(SettingsWindowsTest, AClauseIsKeyedSavedAndDeletedAfterTheQuestion) {
  saveClause(u("一般"), u("貨物簽收後恕不退換"));
  auto* w = opened<frmSet2>();
  EXPECT_EQ(w->Combo1->currentText(), u("一般"));
  EXPECT_EQ(w->Text1->toPlainText(), u("貨物簽收後恕不退換"));
  ASSERT_EQ(focused(), w->Combo1);
  // A new kind typed keeps the clause on screen: saving copies it under the new name.
  w->Combo1->lineEdit()->selectAll();
  Keyboard::type(u("外銷"));
  Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Text1);
  // The cursor goes to the end of the clause first, so the typed words follow the old text instead
  // of landing inside it or replacing it.
  Keyboard::press(Qt::Key_End, Qt::ControlModifier);
  Keyboard::type(u("，運費另計"));
  Keyboard::press(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(waitFor([&] { return !prompter->shown.empty(); }));
  EXPECT_EQ(prompter->last().text, u("表尾條文外銷存檔完成！"));
  EXPECT_EQ(prompter->last().title, u("存檔"));
  EXPECT_EQ(clauseText(u("外銷")), u("貨物簽收後恕不退換，運費另計"));
  EXPECT_EQ(w->Combo1->itemText(w->Combo1->count() - 1), u("外銷"));

  // The answer is queued before the key is pressed, because the question takes it as soon as it is
  // asked. Two prompts are then on record: the message of the save and this question.
  prompter->queue(platform::Answer::Cancel);
  Keyboard::press(Qt::Key_D, Qt::AltModifier);
  ASSERT_TRUE(waitFor([&] { return prompter->shown.size() == 2; }));
  EXPECT_EQ(prompter->last().text, u("確定刪除外銷表尾條文？"));
  EXPECT_EQ(clauseKinds().size(), 2);
  prompter->queue(platform::Answer::Ok);
  // Called directly, so the question has been asked and answered by the time it returns and no
  // wait is needed. With 外銷 gone, the window falls back to the kind that is left and its text.
  w->deleteKind();
  EXPECT_EQ(clauseKinds(), QStringList({u("一般")}));
  EXPECT_EQ(w->Combo1->currentText(), u("一般"));
  EXPECT_EQ(w->Text1->toPlainText(), u("貨物簽收後恕不退換"));
  delete w;
}

TEST_F(SettingsWindowsTest, TheSettingsFileGoesWhereTheUserSaysAndDeleteAsksFirst) {
  platform::SaveSetting(u("Sys"), u("TLockCol"), u("4"));
  const QString path = tempPath(u("我的設定.gns"));
  auto* w = opened<frmSetIO>();
  QStringList asked;
  // Stands in for the file dialog and notes which direction was asked for. Export and import get
  // the same path, so the import further down reads back what the export wrote.
  w->chooseFile = [&](QWidget*, bool forExport) {
    asked << (forExport ? u("export") : u("import"));
    return path;
  };
  ASSERT_TRUE(w->Op0->isChecked());
  EXPECT_EQ(platform::GetSetting(u("Trade"), u("CopyRegUse")), u("0"));
  Keyboard::press(Qt::Key_Return);  // the default button runs the chosen operation
  ASSERT_TRUE(waitFor([&] { return QFile::exists(path); }));
  EXPECT_EQ(prompter->last().text, u("匯出設定完成(共 10 項)！"));
  EXPECT_EQ(prompter->last().title, u("匯出設定"));

  prompter->queue(platform::Answer::No);
  w->Command1->click();
  EXPECT_EQ(prompter->last().title, u("刪除"));
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("TLockCol")), u("4"));
  prompter->queue(platform::Answer::Yes);
  w->Command1->click();
  EXPECT_EQ(prompter->last().text, u("Orlune 刪除完成"));
  // The default "gone" comes back only when the key is absent, which tells a deleted setting from
  // one that was merely emptied.
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("TLockCol"), u("gone")), u("gone"));

  w->Op1->setChecked(true);
  EXPECT_TRUE(w->importSettings());
  EXPECT_EQ(prompter->last().text, u("匯入設定完成(共 10 項)！"));
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("TLockCol")), u("4"));
  EXPECT_EQ(asked, QStringList({u("export"), u("import")}));

  // A bad line: nothing is imported and the line is named.
  QFile bad(path);
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  // The first line is well formed and would set TLockCol to 2; the second has no value. That
  // TLockCol is still 4 afterwards shows the good line was not applied ahead of the bad one.
  bad.write("Sys Stg=TLockCol Stg=2\r\nSys Stg=CUnit\r\n");
  bad.close();
  EXPECT_FALSE(w->importSettings());
  EXPECT_TRUE(prompter->last().text.startsWith(u("第 2 行："))) << prompter->last().text.toStdString();
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("TLockCol")), u("4"));
  delete w;
}

TEST_F(SettingsWindowsTest, AnImportTheSettingsFileCannotTakeSaysSoAndKeepsNothing) {
  platform::SaveSetting(u("Sys"), u("TLockCol"), u("4"));
  const QString path = tempPath(u("設定.gns"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Sys Stg=TLockCol Stg=2\r\nSys Stg=CUnit Stg=1\r\n");
  file.close();
  // The settings file's place taken by a folder: no write reaches it, as on a full or read-only disk.
  ASSERT_TRUE(QFile::remove(settings->path()));
  ASSERT_TRUE(QDir().mkdir(settings->path()));
  auto* w = opened<frmSetIO>();
  w->chooseFile = [&](QWidget*, bool) { return path; };
  w->Op1->setChecked(true);
  EXPECT_FALSE(w->importSettings());
  EXPECT_EQ(prompter->last().title, u("錯誤"));
  EXPECT_TRUE(prompter->last().text.startsWith(u("75 "))) << prompter->last().text.toStdString();
  // CUnit was never set before, so the default shows that the refused import left no value in
  // memory either. Otherwise the running program would go by a setting that its file does not
  // hold.
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("CUnit"), u("none")), u("none"));
  delete w;
}

class DiaryWindowTest : public SettingsWindowsTest {
 protected:
  DiaryWindowTest() {
    // 10 January 2024 is a Wednesday, so the fortnight starts on Monday the 8th and box n is the
    // 8th plus n days: today is box 2, the holiday on Saturday the 13th box 5, and the last Sunday
    // box 13. The day must be set before a window is made.
    setToday(QDate(2024, 1, 10));
    session.gConnOther->execute(u("INSERT INTO 特定假日 (日期, 名稱) VALUES ('01/13', '尾牙')"));
    // An UPDATE adds no row, so this takes effect only because Reg already holds 週休設定 when the
    // test starts.
    session.gConnOther->execute(u("UPDATE Reg SET 數值 = '4' WHERE 名稱 = '週休設定'"));
  }
};

TEST_F(DiaryWindowTest, AFortnightIsKeyedSavedAndShownAgain) {
  auto* w = opened<frmDateNote>();
  EXPECT_EQ(w->windowTitle(), u("行事曆編輯 [王小明]"));
  EXPECT_EQ(w->boxDate(0), QDate(2024, 1, 8));
  EXPECT_EQ(w->Label1->text(), u("民國 113 年(2024)  1月  第 2 週"));
  EXPECT_EQ(w->Label2->text(), u("民國 113 年(2024)  1月  第 3 週"));
  EXPECT_TRUE(w->FSDayTxt[5]->isVisibleTo(w));
  EXPECT_EQ(w->FSDayTxt[5]->text(), u("尾牙"));
  EXPECT_EQ(w->Week[5]->palette().color(QPalette::WindowText), QColor(0, 0, 0));  // rule 4: Saturdays are worked
  EXPECT_EQ(w->Week[6]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(w->fa[0]->Rows(), 3);

  w->fa[2]->setFocus();
  w->fa[2]->select(0, 0);
  Keyboard::type(u("早會's"));
  Keyboard::press(Qt::Key_Return);
  w->fa[2]->select(2, 0);
  Keyboard::type(u("出差"));
  Keyboard::press(Qt::Key_Return);
  Keyboard::press(Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(waitFor([&] { return rows("SELECT count(*) FROM 行事曆") == "2"; }));
  // The seconds carry the line's number, which keeps two lines of the same minute apart: 10:30:01
  // and 10:30:02. The apostrophe in the first note checks that such text reaches the table whole.
  EXPECT_EQ(rows("SELECT 日期, 備註, 項次 FROM 行事曆 ORDER BY 日期"), "2024-01-10 10:30:01|早會's|1;2024-01-10 10:30:02|出差|2");

  // A fortnight on and back again shows the saved lines; unsaved typing is dropped.
  Keyboard::press(Qt::Key_Right, Qt::AltModifier);
  ASSERT_TRUE(waitFor([&] { return w->boxDate(0) == QDate(2024, 1, 22); }));
  // The picked day moves by 14 days, from the 10th to the 24th, and stays a Wednesday, while box 0
  // goes from Monday the 8th to Monday the 22nd.
  EXPECT_EQ(w->DTPicker1->date(), QDate(2024, 1, 24));
  w->fa[0]->setTextMatrix(0, 0, u("未存"));
  Keyboard::press(Qt::Key_Left, Qt::AltModifier);
  ASSERT_TRUE(waitFor([&] { return w->boxDate(0) == QDate(2024, 1, 8); }));
  EXPECT_EQ(w->fa[2]->TextMatrix(0, 0), u("早會's"));
  EXPECT_EQ(w->fa[2]->TextMatrix(1, 0), u("出差"));
  EXPECT_EQ(w->fa[2]->Rows(), 3);
  // Back on the fortnight where 未存 was typed: the empty cell shows that leaving it neither stored
  // the text nor kept it in the grid.
  w->fillFortnight(QDate(2024, 1, 24));
  EXPECT_EQ(w->fa[0]->TextMatrix(0, 0), QString());
  Keyboard::press(Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(waitFor([&] { return !w->isVisible(); }));
  delete w;
}

TEST_F(DiaryWindowTest, TheTimeFormatHoldsTimesAndAddsALine) {
  // Set before the window is constructed, since the grids already have their time column, column
  // 0, when the test first looks at them.
  platform::SaveSetting(u("Sys"), u("DateNoteType"), u("1"));
  frmDateNote w;
  ASSERT_TRUE(w.timeFormat());
  ASSERT_EQ(w.fa[0]->Cols(), 2);
  w.fa[0]->setTextMatrix(2, 1, u("午餐"));
  // setTextMatrix does not stand for a finished edit, so the handler is called by hand. A note
  // without a time gets 10:30, and filling the last of three rows adds a fourth.
  w.fa[0]->onAfterEdit(2, 1);
  EXPECT_EQ(w.fa[0]->TextMatrix(2, 0), u("10:30"));
  EXPECT_EQ(w.fa[0]->Rows(), 4);
  w.fa[0]->setTextMatrix(0, 0, u("25:70"));
  w.fa[0]->setTextMatrix(0, 1, u("晚會"));
  w.fa[0]->onAfterEdit(0, 0);
  // Hour and minute are each brought down to their highest value: 25 becomes 23 and 70 becomes 59.
  EXPECT_EQ(w.fa[0]->TextMatrix(0, 0), u("23:59"));
  ASSERT_TRUE(w.save());
  // Lines keep the order of the grid and are not sorted by time, so 23:59 comes before 10:30. The
  // empty row 1 between them is not stored.
  EXPECT_EQ(rows("SELECT 日期, 備註 FROM 行事曆 ORDER BY 項次"), "2024-01-08 23:59:01|晚會;2024-01-08 10:30:02|午餐");
  // A line whose time is no time refuses the save with its day and line, and nothing is lost.
  w.fa[1]->setTextMatrix(1, 0, u("9點"));
  // No onAfterEdit follows here, so the unreadable time stays in the cell and it is the save that
  // meets it. Box 1 is 9 January and row 1 its second line, as the message says.
  w.fa[1]->setTextMatrix(1, 1, u("會議"));
  EXPECT_FALSE(w.save());
  EXPECT_EQ(prompter->last().text, u("113/01/09 第 2 行：時間格式錯誤：9點"));
  EXPECT_EQ(rows("SELECT count(*) FROM 行事曆"), "2");
}

TEST_F(DiaryWindowTest, TheNoteEditorIsKeyedAndACancelChangesNothing) {
  platform::SaveSetting(u("Sys"), u("DateNoteType"), u("1"));
  frmDateNote w;
  w.fa[1]->setTextMatrix(0, 0, u("09:00"));
  w.fa[1]->setTextMatrix(0, 1, u("舊的"));
  w.fa[1]->select(0, 0);
  w.fa[1]->onDblClick();  // the time column opens nothing
  w.fa[1]->select(0, 1);
  onEditor([](frmDateNoteTxt* e) {
    EXPECT_EQ(e->Label3->text(), u("113/01/09"));
    EXPECT_EQ(e->Txt->toPlainText(), u("舊的"));
    EXPECT_EQ(e->DTPicker1->time(), QTime(9, 0));
    EXPECT_EQ(focused(), e->Txt);
    Keyboard::press(Qt::Key_End, Qt::ControlModifier);
    Keyboard::type(u("與新的"));
    Keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(focused(), e->DTPicker1);
    Keyboard::type(u("1015"));
    Keyboard::press(Qt::Key_Return, Qt::ControlModifier);
  });
  w.fa[1]->onDblClick();
  EXPECT_EQ(w.fa[1]->TextMatrix(0, 1), u("舊的與新的"));
  EXPECT_EQ(w.fa[1]->TextMatrix(0, 0), u("10:15"));
  // The text is emptied before Escape, so a cancel that still handed its text back would show as
  // an empty cell.
  onEditor([](frmDateNoteTxt* e) {
    e->Txt->clear();
    Keyboard::press(Qt::Key_Escape);
  });
  w.fa[1]->onDblClick();
  EXPECT_EQ(w.fa[1]->TextMatrix(0, 1), u("舊的與新的"));
}

TEST_F(DiaryWindowTest, TheFortnightPrintsAsTheBoxesHoldIt) {
  frmDateNote w;
  w.fa[0]->setTextMatrix(0, 0, u("盤點"));
  w.fa[3]->setTextMatrix(2, 0, u("第三行的事"));
  w.fa[13]->setRows(4);
  w.fa[13]->setTextMatrix(3, 0, QString(130, QChar(0x6587)));  // longer than a print field
  // Each printed row is date, time and note. Without the time format the middle one stays empty.
  const std::vector<QStringList> printed = diaryPrintRows(w.boxDate(0), w.boxLines(), false);
  EXPECT_EQ(printed.size(), 28u + 1 + 2);
  EXPECT_EQ(printed[0], QStringList({u("01/08 星期一"), QString(), u("盤點")}));
  // The first three days take up rows 0 to 5, so Thursday the 11th starts at row 6. Its first line
  // is blank, yet the row is kept because it carries the date; the note from the box's third line
  // follows without one.
  EXPECT_EQ(printed[6], QStringList({u("01/11 星期四"), QString(), QString()}));
  EXPECT_EQ(printed[7], QStringList({QString(), QString(), u("第三行的事")}));
  const QString text = ganu::test::printToPdf(session, tempPath(u("out/diary")), 3, [&] { w.print(); },
                                              [](const records::PrintRequest& r) { EXPECT_EQ(r.defaultPage, 2); });
  for (const char* expected : {"行事曆", "01/08星期一", "盤點", "第三行的事", "01/21星期日", "頁次：", "事項", "~"})
    EXPECT_TRUE(text.contains(u(expected))) << expected << " missing from " << text.toStdString();
  // The heading 時間 belongs to the time format, which this test leaves off, so it must not appear
  // on the page.
  EXPECT_FALSE(text.contains(u("時間")));
  EXPECT_TRUE(ganu::test::printToPdf(session, tempPath(u("out/none")), -1, [&] { EXPECT_FALSE(w.print()); }).isEmpty());
}

}  // namespace
}  // namespace ganu::admin::settings::test
