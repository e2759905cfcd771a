// The queue editor and its dialogs as the production office works them: buttons, scripted answers, dialogs
// answered by clicks, the printout to PDF.
#include "polt/queue/frmMRP_Work.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "polt/core/PoltSettings.h"
#include "polt/queue/WorkQueue.h"
#include "polt/queue/frmMRP_WorkC.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/queue/frmMRP_WorkO.h"
#include "polt/queue/frmMRP_Work_Dvr.h"
#include "polt/queue/frmSAn.h"
#include "tests/polt/queue/QueueFixture.h"
#include "tests/support/PdfText.h"

namespace polt::queue {
namespace {

using platform::Answer;

// Drives the queue editor over five jobs, of which job 2 has an open work record at process 4 and
// job 3 an ended one. Commands that open a dialog or a report go through two static hooks, so a
// test scripts the answer first and then calls the command, which runs the script before it
// returns. Results are checked three ways: in the grid, in the message prompter and in the
// database through a separate connection.
class QueueEditorTest : public test::QueueTest {
 protected:
  void SetUp() override {
    QueueTest::SetUp();
    queueJobs(5);
    addRecord(2, 4, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"));
    addRecord(3, 4, QStringLiteral("05"), QStringLiteral("2024-01-10 08:00:00"), QStringLiteral("2024-01-10 09:00:00"));
  }
  void TearDown() override {
    frmMRP_Work::showDialog = [](QDialog& d) { d.exec(); };
    // Reports fall back to doing nothing, so a test that prints without its own hook opens no
    // window.
    frmMRP_Work::showReport = [](const report::Report&, QWidget*) {};
  }
  // The script stays in place until it is replaced, so a command called twice gets the same
  // answers twice.
  void answer(const std::function<void(QDialog&)>& click) { frmMRP_Work::showDialog = click; }
  QStringList column(const frmMRP_Work& w, int c) {
    QStringList out;
    // Row 0 is the header, so entry k of the list belongs to grid row k + 1.
    for (int r = 1; r < w.MSHFlexGrid1->Rows(); ++r) out << w.MSHFlexGrid1->TextMatrix(r, c);
    return out;
  }
};

TEST_F(QueueEditorTest, TheEditorListsTheQueueWithStatusValueTotalsMarksAndTodaysValue) {
  // Yearm counts years from 1911, so 113 is 2024. The title shows the value rounded to a whole
  // number with a thousands separator.
  open()->execute(QStringLiteral("INSERT INTO U_Week (Yearm, Weekm, DayQu) VALUES (113, 3, 85000.4)"));
  // Points 7 and 8 both lie on job 3, whose mark cell then shows the 7 alone.
  setPoint(*open(), 7, 3);
  setPoint(*open(), 8, 3);
  frmMRP_Work w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  EXPECT_EQ(w.windowTitle(), "生管製令編輯 ( 本日預估產值為：85,000 )");
  EXPECT_EQ(g->Rows(), 6);
  EXPECT_EQ(column(w, 0), (QStringList{"1", "2", "3", "4", "5"}));
  EXPECT_EQ(g->TextMatrix(2, queuecol::kStatus), "4折床加工中：05" + CR + "01/10 08:00");
  // The upper line is the job's own value and the lower one the running total: jobs 1 and 2 bring
  // 2,000, job 3 adds 3,000.
  EXPECT_EQ(g->TextMatrix(3, queuecol::kValue), "3,000" + CR + "5,000");
  EXPECT_EQ(g->TextMatrix(1, queuecol::kDue), "03/05");
  EXPECT_EQ(g->TextMatrix(3, queuecol::kMark), "7");
  EXPECT_EQ(g->CellBackColor(3, 9), QColor(255, 196, 255));
  EXPECT_EQ(g->CellBackColor(2, 3), QColor(192, 255, 192));
  // Job 1 has no work record, so the first idle row lies above the jobs that have one.
  EXPECT_EQ(w.FirstIdleRow, 1);
  // Indexed by grid row; the 0 in front fills the place of the header.
  EXPECT_EQ(w.RowSNum, (std::vector<qint32>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(g->TextMatrix(0, 8), "總金額 / " + CR + "累計金額");
}

// Job 1 was started by 05 and joined by 07, who finished its whole quantity at process 5 and so stopped 05's record
// with nothing done: the editor's status names 07, who finished it.
TEST_F(QueueEditorTest, TheStatusNamesTheWorkerWhoFinishedNotTheOneStoppedWithNothingDone) {
  // Both records end at 10:00, so the end time cannot decide between them; the quantity done does.
  // The time shown is the start of the chosen record, 08:30.
  addRecord(1, 5, QStringLiteral("05"), QStringLiteral("2024-01-11 08:00:00"), QStringLiteral("2024-01-11 10:00:00"));
  addRecord(1, 5, QStringLiteral("07"), QStringLiteral("2024-01-11 08:30:00"), QStringLiteral("2024-01-11 10:00:00"),
            false, 10, 5400);
  // Job 2 at process 4: 05 still running it, 07 stopped with nothing done; and a job stopped with none alone.
  addRecord(2, 4, QStringLiteral("07"), QStringLiteral("2024-01-10 07:00:00"), QStringLiteral("2024-01-10 07:30:00"));
  addRecord(4, 6, QStringLiteral("07"), QStringLiteral("2024-01-12 07:00:00"), QStringLiteral("2024-01-12 07:30:00"));
  frmMRP_Work w;
  w.Form_Load();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, queuecol::kStatus), "5焊接完成_07 01/11 08:30");
  // The open record wins over the stopped one.
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kStatus), "4折床加工中：05" + CR + "01/10 08:00");
  // With no better record to prefer, the worker who stopped with nothing done is still named.
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(4, queuecol::kStatus), "6塗裝完成_07 01/12 07:00");
}

TEST_F(QueueEditorTest, MovesRemovalsAndConfirmationsChangeTheStoredQueueAndShowIt) {
  frmMRP_Work w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  g->select(5, 1);
  // Moves the selected job to the top. In queueText each pair is job:position, so 5:1 means job 5
  // now stands first.
  w.Command1_Click();
  EXPECT_EQ(queueText(), "5:1 1:2 2:3 3:4 4:5");
  // The selection follows the moved job, which is why the next command acts on row 1 and is
  // refused.
  EXPECT_EQ(g->Row(), 1);
  EXPECT_EQ(g->TextMatrix(1, queuecol::kProduct), "P5" + CR + "名稱");
  w.Command2_Click();
  EXPECT_EQ(prompter->last().text, "第一筆記錄無法再上移!");
  EXPECT_EQ(prompter->last().title, "無法上移");
  g->select(5, 1);
  w.Command3_Click();
  EXPECT_EQ(prompter->last().text, "無法再下移最後一筆記錄!");
  // Another workstation removed job 1 meanwhile: the move acts on the queue as stored.
  removeJobs(*open(), {1});
  // The removal went through another connection, so this grid still has five rows while the stored
  // queue has closed up to four. The move must change nothing, and it also rereads the grid: rows
  // 2 and 3 are then jobs 2 and 3, where the old grid had jobs 1 and 2.
  g->select(2, 1);  // job 1 in this window's grid
  w.Command3_Click();
  EXPECT_EQ(queueText(), "5:1 2:2 3:3 4:4");
  // Remove rows 2 to 3: asked first, cancelled, then confirmed.
  g->select(2, 1);
  // Model rows start at 0 below the header, so model row 2 is grid row 3 and the selection becomes
  // rows 2 to 3.
  g->selectionModel()->select(g->model()->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  prompter->queue(Answer::Cancel);
  w.Command5_Click();
  EXPECT_EQ(prompter->last().text, "確定刪除項次 : 2 到 3 的製程嗎?");
  EXPECT_EQ(queueText(), "5:1 2:2 3:3 4:4");
  // Selected again so that the confirmed removal covers the same two rows whatever the cancelled
  // one left selected.
  g->selectionModel()->select(g->model()->index(2, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  prompter->queue(Answer::Ok);
  w.Command5_Click();
  EXPECT_EQ(queueText(), "5:1 4:2");
  EXPECT_EQ(column(w, 0), (QStringList{"1", "2"}));
  // Shipment confirmation of row 1.
  g->select(1, 1);
  prompter->queue(Answer::Ok);
  w.Command16_Click();
  EXPECT_EQ(prompter->last().text, "確定出貨時間 2024/1/15 10:30:00；項次：1 到 1 的製程嗎?");
  EXPECT_EQ(queueText(), "4:1");
  // Confirming a shipment takes the job out of the queue but keeps its Mark row, which receives
  // the time. The question shows that time without padding, the table stores it padded.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT DvrMDate FROM Mark WHERE SNum = 5")).toString(), "2024-01-15 10:30:00");
}

// Both captions carry &D, and Qt does not click a button whose mnemonic is ambiguous. Each button
// therefore needs a key of its own: Alt+D moves down and Alt+Delete removes.
TEST_F(QueueEditorTest, MoveDownAndRemoveAnswerDistinctAltKeys) {
  frmMRP_Work w;
  w.Form_Load();
  w.show();
  QApplication::setActiveWindow(&w);
  // Shortcuts reach the active window only, so the keys must wait for the activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  const auto alt = [&w](Qt::Key key) {
    // A command may leave no widget with the focus; the window then takes the key.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, key, Qt::AltModifier);
    // Qt animates a button pressed by its shortcut and delivers the click when the button comes
    // up, so the queue may be read only after that.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.Command[3]->isDown() && !w.Command[5]->isDown(); }));
  };
  w.MSHFlexGrid1->select(2, 1);
  w.MSHFlexGrid1->setFocus();
  alt(Qt::Key_D);
  EXPECT_EQ(queueText(), "1:1 3:2 2:3 4:4 5:5");
  // Removing asks first, so an empty list proves that Alt+D did not reach the remove button.
  EXPECT_TRUE(prompter->shown.empty());
  prompter->queue(Answer::Cancel);
  alt(Qt::Key_Delete);
  // The selection followed job 2 down to row 3, hence 3 to 3.
  EXPECT_EQ(prompter->last().text, "確定刪除項次 : 3 到 3 的製程嗎?");
  EXPECT_EQ(queueText(), "1:1 3:2 2:3 4:4 5:5");
  // The captions stay as they are.
  EXPECT_EQ(w.Command[3]->text(), "下  移 (&D)");
  EXPECT_EQ(w.Command[5]->text(), "刪  除 (&D)");
}

TEST_F(QueueEditorTest, AFailedMoveLeavesTheQueueAndTheGridAndShowsTheError) {
  frmMRP_Work w;
  w.Form_Load();
  countEveryWrite();
  // The very first write of the move fails, so neither the stored order nor the grid may change.
  failAt(1);
  w.MSHFlexGrid1->select(3, 1);
  w.Command1_Click();
  failAt(0);
  EXPECT_EQ(queueText(), "1:1 2:2 3:3 4:4 5:5");
  // Entry 2 is grid row 3, which still holds job 3.
  EXPECT_EQ(column(w, 2).at(2), "P3" + CR + "名稱");
  EXPECT_TRUE(prompter->last().text.contains("注入的寫入失敗"));
  EXPECT_EQ(prompter->last().title, "");
}

TEST_F(QueueEditorTest, TheSortDialogRefusesWhatItsListsDoNotAllowAndThePreviewSavesOnConfirmation) {
  {
    frmMRP_WorkO o;
    const auto pick = [&](int box, const QString& caption) { o.CmbSort[size_t(box)]->setCurrentText(caption); };
    // In a list that cannot be edited, setCurrentText picks an existing entry and ignores a
    // caption it does not find.
    EXPECT_FALSE(o.CmbSort[0]->isEditable());
    pick(0, QStringLiteral("(無)"));
    o.Command1_Click();
    EXPECT_EQ(prompter->last().text, "主要鍵不可為 < 無 >");
    pick(0, QStringLiteral("客戶"));
    // The third box still holds its starting choice, and a later key may not be set while the
    // second is none.
    pick(1, QStringLiteral("(無)"));
    o.Command1_Click();
    EXPECT_EQ(prompter->last().text, "請先選擇主要鍵及次要鍵!");
    // Now the third box repeats one of the first two keys, so the choice is refused until it is
    // set to none.
    pick(1, QStringLiteral("交貨日期"));
    o.Command1_Click();
    EXPECT_EQ(prompter->last().text, "條件重複!");
    pick(2, QStringLiteral("(無)"));
    o.Command1_Click();
    EXPECT_EQ(o.WorksYN, 1);
    // The columns follow the order of the boxes, and a box set to none adds nothing.
    EXPECT_EQ(o.WkOrder, "CusName, OrderDate");
    // The click itself stores the setting; no confirmation follows it.
    o.Check1->click();
    EXPECT_EQ(poltSetting(QStringLiteral("PWorkS")), "1");
  }
  // Plain sort keys that fall as the job number rises: job 1 gets 1130400 and job 5 gets 1130396,
  // so sorting by due date reverses the queue.
  open()->execute(QStringLiteral("UPDATE Tmp_Mark SET OrderDate = 1130401 - SNum"));
  frmMRP_Work w;
  w.Form_Load();
  answer([](QDialog& d) {
    auto& o = static_cast<frmMRP_WorkO&>(d);
    o.CmbSort[0]->setCurrentText(QStringLiteral("交貨日期"));
    o.CmbSort[1]->setCurrentText(QStringLiteral("(無)"));
    o.CmbSort[2]->setCurrentText(QStringLiteral("(無)"));
    o.Command1_Click();
  });
  // The sorted order is a preview: the frame with its two answers appears, the move button is
  // locked, and the stored queue stays as it was until the confirmation.
  w.Command10_Click();
  EXPECT_TRUE(w.Frame2->isVisibleTo(&w));
  EXPECT_FALSE(w.Command[1]->isEnabled());
  EXPECT_EQ(column(w, 0), (QStringList{"5", "4", "3", "2", "1"}));  // old positions in the new order
  EXPECT_EQ(queueText(), "1:1 2:2 3:3 4:4 5:5");
  // Dropping the preview hides the frame and writes nothing.
  w.Command14_Click();
  EXPECT_FALSE(w.Frame2->isVisibleTo(&w));
  EXPECT_EQ(queueText(), "1:1 2:2 3:3 4:4 5:5");
  // The same scripted answer builds the preview again, this time to be confirmed.
  w.Command10_Click();
  w.Command13_Click();
  EXPECT_EQ(queueText(), "5:1 4:2 3:3 2:4 1:5");
  EXPECT_EQ(prompter->last().text, "重新按交期排序完成!");
  EXPECT_TRUE(w.Command[1]->isEnabled());
}

TEST_F(QueueEditorTest, TheDueDateDialogWritesOnlyWhatChanged) {
  frmMRP_Work w;
  w.Form_Load();
  w.MSHFlexGrid1->select(2, 1);
  QString caption;
  answer([&](QDialog& d) {
    auto& c = static_cast<frmMRP_WorkC&>(d);
    caption = c.CapStr;
    // The queue stores due dates as year since 1911, month and day in one number: 1130305 is 5
    // March 2024.
    EXPECT_EQ(c.DTPicker1->date(), QDate(2024, 3, 5));
    EXPECT_EQ(c.Text1->text(), "10");
    // Two steps of one take the quantity from 10 to 12.
    c.StepUp();
    c.StepUp();
    c.Command1_Click();
  });
  w.Command12_Click();
  EXPECT_EQ(caption, "第2項次：\r\nP2" + CR + "名稱");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kQuantity), "12");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT MarkQ FROM Mark WHERE SNum = 2")).toDouble(), 12);
  answer([](QDialog& d) {
    auto& c = static_cast<frmMRP_WorkC&>(d);
    // The same day a year earlier: 2023 less 1911 is 112, stored as 1120305. The grid shows month
    // and day alone, so the change of year can be seen only in the two tables.
    c.DTPicker1->setDate(QDate(2023, 3, 5));
    c.Command1_Click();
  });
  w.Command12_Click();
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate FROM Tmp_Mark WHERE SNum = 2")).toInt(), 1120305);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate FROM Mark WHERE SNum = 2")).toInt(), 1120305);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kDue), "03/05");
  // Typed keys: a letter is refused with its message, a double-byte character silently, the arrows step.
  frmMRP_WorkC c;
  // Used without the editor, the dialog takes its date and quantity from these fields before
  // Form_Load. On confirmation it hands the quantity back in WorkQu2 and sets CYN to 1.
  c.OrderDate2 = QDate(2024, 3, 5);
  c.WorkQu2 = 2.5;
  c.Form_Load();
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(c.Text1, &letter);
  EXPECT_EQ(prompter->last().text, "產品數量只允許輸入數字!");
  prompter->clear();
  QKeyEvent wide(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("數"));
  QApplication::sendEvent(c.Text1, &wide);
  EXPECT_TRUE(prompter->shown.empty());
  // The box goes from 2.5 to 1.5, which also shows that neither refused character was entered. The
  // next step would leave 0.5 and is not taken.
  c.StepDown();
  EXPECT_EQ(c.Text1->text(), "1.5");
  c.StepDown();
  EXPECT_EQ(c.Text1->text(), "1.5");
  c.Command1_Click();
  EXPECT_EQ(c.CYN, 1);
  EXPECT_EQ(c.WorkQu2, 1.5);
}

// The due date typed into the dialog's picker is read as typed: a day that does not exist is answered with the
// date message and the dialog stays open with the text as typed, storing nothing; a day that exists is stored.
TEST_F(QueueEditorTest, TheDueDateDialogRefusesADayThatDoesNotExist) {
  frmMRP_Work w;
  w.Form_Load();
  w.MSHFlexGrid1->select(2, 1);
  const auto type = [](frmMRP_WorkC& c, const char* typed) {
    // The picker's inner line edit receives real key presses; setDate could not express a day that
    // does not exist.
    QLineEdit* box = c.DTPicker1->findChild<QLineEdit*>();
    box->setFocus();
    // With the old date selected, the typed text replaces it instead of mixing with it.
    box->selectAll();
    QTest::keyClicks(box, QString::fromUtf8(typed));
    c.Command1_Click();
  };
  answer([&](QDialog& d) {
    auto& c = static_cast<frmMRP_WorkC&>(d);
    type(c, "2026/02/30");
    EXPECT_EQ(c.CYN, 0);
    // A fatal check inside a callback leaves the callback, not the test; here it guards the call
    // to last on an empty list.
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_EQ(prompter->last().title, "日期格式錯誤");
    EXPECT_EQ(c.DTPicker1->findChild<QLineEdit*>()->text(), "2026/02/30");
    // The refusal leaves the dialog's date at the one it was opened with.
    EXPECT_EQ(c.OrderDate2, QDate(2024, 3, 5));
    c.Command2->click();
  });
  w.Command12_Click();
  // The due date is kept both in the queue and in the job's Mark row, and both must still hold the
  // old one.
  for (const char* table : {"Tmp_Mark", "Mark"})
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate FROM %1 WHERE SNum = 2").arg(QLatin1String(table))).toInt(),
              1130305)
        << table;
  prompter->clear();
  answer([&](QDialog& d) {
    auto& c = static_cast<frmMRP_WorkC&>(d);
    // 2026 less 1911 is 115, so this day is stored as 1150228.
    type(c, "2026/02/28");
    EXPECT_EQ(c.CYN, 1);
  });
  w.Command12_Click();
  EXPECT_TRUE(prompter->shown.empty());
  for (const char* table : {"Tmp_Mark", "Mark"})
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT OrderDate FROM %1 WHERE SNum = 2").arg(QLatin1String(table))).toInt(),
              1150228)
        << table;
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kDue), "02/28");
}

// A job gone from the queue since the list was read, or one whose due date is none, stops the command before the
// dialog with its own text alone in an untitled box (no error number), and nothing is written.
TEST_F(QueueEditorTest, TheDueDateCommandOnAJobGoneOrWithoutADueDateSaysSoAndOpensNoDialog) {
  struct Case {
    const char* change;
    const char* said;
  };
  // The order matters: the first case changes the queue row of job 2 and the second deletes it, so
  // reversed there would be nothing left to update.
  const Case cases[] = {{"UPDATE Tmp_Mark SET OrderDate = 0 WHERE SNum = 2", "交期錯誤"},
                        {"DELETE FROM Tmp_Mark WHERE SNum = 2", "此製程已不在製令中"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    frmMRP_Work w;
    w.Form_Load();
    w.MSHFlexGrid1->select(2, 1);
    // Changed after the load, so the grid still shows job 2 as it was and the command has to look
    // at the stored row.
    open()->execute(QString::fromUtf8(c.change));
    bool dialogShown = false;
    answer([&](QDialog&) { dialogShown = true; });
    prompter->clear();
    w.Command12_Click();
    EXPECT_FALSE(dialogShown);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(c.said));
    EXPECT_EQ(prompter->last().title, QString());
    EXPECT_EQ(prompter->last().icon, platform::Icon::Information);
    // The deletion touches Tmp_Mark alone, so the Mark row remains to show that its quantity was
    // not written.
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT MarkQ FROM Mark WHERE SNum = 2")).toDouble(), 10);
  }
}

TEST_F(QueueEditorTest, APastedQuantityIsCheckedAsTheKeysWould) {
  frmMRP_Work w;
  w.Form_Load();
  w.MSHFlexGrid1->select(2, 1);
  // One pasted text, whether it is accepted, and the quantity both tables hold afterwards; a
  // refused text leaves the 10. Blanks are dropped, so " 1 2" becomes 12, and an empty box counts
  // as 0. A sign, a decimal point or an exponent is refused like a letter.
  struct Case {
    const char* pasted;
    bool taken;
    double stored;
  };
  // The largest quantity a file keeps is 10^13.
  const Case cases[] = {{"1e999", false, 10}, {"-5", false, 10},          {"2.5", false, 10},
                        {"12abc", false, 10}, {" 1 2", true, 12},         {"", true, 0},
                        {"10000000000000", true, 1e13}, {"10000000000001", false, 10}};
  for (const Case& c : cases) {
    prompter->clear();
    bool refused = false;
    answer([&](QDialog& d) {
      auto& dialog = static_cast<frmMRP_WorkC&>(d);
      // setText passes by the key handler just as a paste does, so the check has to happen on
      // confirmation.
      dialog.Text1->setText(QString::fromUtf8(c.pasted));
      dialog.Command1_Click();
      // CYN stays 0 when the confirmation is refused, and the box keeps its text for correction.
      refused = dialog.CYN == 0;
      EXPECT_EQ(dialog.Text1->text(), QString::fromUtf8(c.pasted));
      if (refused) dialog.Command2->click();
    });
    w.Command12_Click();
    EXPECT_EQ(refused, !c.taken) << c.pasted;
    if (!c.taken) {
      ASSERT_FALSE(prompter->shown.empty()) << c.pasted;
      EXPECT_EQ(prompter->last().text, "產品數量只允許輸入數字!");
      EXPECT_EQ(prompter->last().title, "只允許輸入數字");
    }
    for (const char* table : {"Tmp_Mark", "Mark"})
      EXPECT_EQ(open()->scalar(QStringLiteral("SELECT MarkQ FROM %1 WHERE SNum = 2").arg(QLatin1String(table))).toDouble(),
                c.stored)
          << c.pasted << " " << table;
    // A refused case left the 10 in place; an accepted one has to be undone, because later cases
    // expect 10 as the untouched quantity.
    if (c.taken) {
      // Back to the job's quantity for the next case.
      answer([](QDialog& d) {
        auto& dialog = static_cast<frmMRP_WorkC&>(d);
        dialog.Text1->setText(QStringLiteral("10"));
        dialog.Command1_Click();
      });
      w.Command12_Click();
    }
  }
}

TEST_F(QueueEditorTest, DeliveryNumbersKeepTheStatusLinesOfAJobInProgress) {
  frmMRP_Work w;
  w.Form_Load();
  w.MSHFlexGrid1->select(2, 1);
  answer([](QDialog& d) {
    auto& dvr = static_cast<frmMRP_Work_Dvr&>(d);
    // The list starts at the selected row, so it holds jobs 2 to 5 and its items 0 and 2 are jobs
    // 2 and 4.
    EXPECT_EQ(dvr.ListView1->topLevelItemCount(), 4);
    EXPECT_EQ(dvr.ListView1->topLevelItem(0)->text(0), "2");
    EXPECT_EQ(dvr.Text1->text(), "A11301");
    // Nothing is ticked yet, so this click is refused and the dialog goes on with the same list.
    dvr.CmdOk_Click();
    dvr.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    dvr.ListView1->topLevelItem(2)->setCheckState(0, Qt::Checked);
    dvr.Text1->setText(QStringLiteral("A11301-7"));
    dvr.CmdOk_Click();
  });
  w.Command17_Click();
  EXPECT_EQ(prompter->shown.at(prompter->shown.size() - 1).text, "請點選您要輸入出貨單編號的製令!");
  // The number goes below the two lines of the work status; job 4 has no status, so there it
  // stands alone.
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kStatus),
            "4折床加工中：05" + CR + "01/10 08:00" + CR + "出貨單:A11301-7");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(4, queuecol::kStatus), "出貨單:A11301-7");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE DvrNo = 'A11301-7'")).toInt(), 2);
  // The number shows again after a refresh, as stored.
  w.Command7_Click();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, queuecol::kStatus),
            "4折床加工中：05" + CR + "01/10 08:00" + CR + "出貨單:A11301-7");
}

TEST_F(QueueEditorTest, TheCustomerSearchWalksTheRowsOfTheCustomerAndThePickerHandsTheNameBack) {
  // CHAR(13) parts the product number from its name in one field, so job 4 becomes number P4 with
  // the name 支架.
  open()->executeScript(QStringLiteral("INSERT INTO Custom (CusNu, CusNa) VALUES ('C1', 'AB工業'), ('C2', 'AB電子'), ('C3', 'CD');"
                                       "UPDATE Tmp_Mark SET CusName = 'AB' WHERE SNum IN (2, 4);"
                                       "UPDATE Tmp_Mark SET PrtNum = 'P4' || CHAR(13) || '支架' WHERE SNum = 4;"));
  frmMRP_Work w;
  w.Form_Load();
  std::vector<int> found;
  answer([&](QDialog& d) {
    auto& f = static_cast<frmMRP_WorkF&>(d);
    // Opened from the editor, the dialog offers the search button and hides the one that hands a
    // name back.
    EXPECT_TRUE(f.Command1->isVisibleTo(&f));
    EXPECT_FALSE(f.Command3->isVisibleTo(&f));
    EXPECT_EQ(f.List1->count(), 3);
    f.Text2->setText(QStringLiteral("AB"));
    // setText does not emit textEdited, and setCurrentRow below does not emit itemClicked, so the
    // test sends both signals itself.
    Q_EMIT f.Text2->textEdited(QStringLiteral("AB"));
    EXPECT_EQ(f.List1->count(), 2);
    f.List1->setCurrentRow(1);
    Q_EMIT f.List1->itemClicked(f.List1->item(1));
    EXPECT_EQ(f.Text2->text(), "AB");
    // The four searches stop at rows 2 and 4, then find nothing further and stay on 4 with the
    // message, then begin again at 2.
    for (int i = 0; i < 4; ++i) {
      f.Command1_Click();
      found.push_back(w.MSHFlexGrid1->Row());
    }
    EXPECT_TRUE(w.Text1->isVisibleTo(&w));
    // Customer and product text now apply together, which leaves job 4 alone.
    f.Text3->setText(QStringLiteral("支架"));
    f.Command1_Click();
    found.push_back(w.MSHFlexGrid1->Row());
    f.reject();
  });
  w.Command15_Click();
  EXPECT_EQ(found, (std::vector<int>{2, 4, 4, 2, 4}));
  EXPECT_EQ(prompter->last().text, "查無資料!");
  // The editor's Text1 is shown while the search runs and hidden again once the dialog has closed.
  EXPECT_FALSE(w.Text1->isVisibleTo(&w));
  frmMRP_WorkF picker;
  // With CusFun at 1 the dialog serves as a picker: Command3 returns the typed name in CusName.
  picker.CusFun = 1;
  picker.Form_Load();
  EXPECT_TRUE(picker.Command3->isVisibleTo(&picker));
  picker.Text2->setText(QStringLiteral("CD"));
  picker.Command3_Click();
  EXPECT_EQ(picker.CusName, "CD");
  picker.Form_Load();
  picker.Text2->setText(QStringLiteral("CD"));
  // Leaving without choosing must return an empty name, not the CD of the first round.
  picker.reject();
  EXPECT_EQ(picker.CusName, "");
}

TEST_F(QueueEditorTest, TheQueuePrintsToPdfFromThePrintBuffer) {
  open()->execute(QStringLiteral("UPDATE Tmp_Mark SET PrtNum = 'P-100' || CHAR(13) || '支架 A' WHERE SNum = 1"));
  frmMRP_Work w;
  w.Form_Load();
  const QString pdf = tempPath(QStringLiteral("RptMRP_Work.pdf"));
  // Stands in for the report window and writes the same report to a file whose text can be read
  // back.
  frmMRP_Work::showReport = [&](const report::Report& r, QWidget*) { report::exportPdf(r, pdf); };
  w.Command6_Click();
  const QString text = ganu::test::pdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("生管發料製程報表"))) << text.toStdString();
  // The PDF text is compared without blanks.
  EXPECT_TRUE(text.contains(QStringLiteral("P-100/支架A"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("累計金額"))) << text.toStdString();
  // The print buffer turns the line break into " / " and drops the blank inside the name.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT P3 FROM TmpPrint WHERE ItemS = 1")).toString(), "P-100 / 支架A");
  // The two lines of the value cell, own value and running total, are split into P9 and P10.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT P9 || ' ' || P10 FROM TmpPrint WHERE ItemS = 3")).toString(), "3,000 5,000");
  // An empty first row prints nothing.
  w.MSHFlexGrid1->setTextMatrix(1, 1, QString());
  w.Command6_Click();
  EXPECT_EQ(prompter->last().text, "無資料列印,請先查詢製程資料!");
}

TEST_F(QueueEditorTest, PointsFromTheMenuMoveTheMarkAndTheAutomaticOnesAreStored) {
  frmMRP_Work w;
  w.Form_Load();
  w.MSHFlexGrid1->select(4, 1);
  // The first menu entry sets point 8 on the selected job. A point belongs to one job at a time,
  // so setting it on job 5 below clears the mark of job 4.
  w.mCntr_Click(0);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(4, queuecol::kMark), "8");
  w.MSHFlexGrid1->select(5, 1);
  w.mCntr_Click(0);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(4, queuecol::kMark), "");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(5, queuecol::kMark), "8");
  EXPECT_EQ(readPoints(*open())[8], 5);
  w.mCntr_Auto_Click();
  EXPECT_EQ(prompter->last().text, "計算完成!");
  // 0 means that the point lies on no job; the automatic run drops the point set by hand and
  // places point 1 on job 1.
  EXPECT_EQ(readPoints(*open())[8], 0);
  EXPECT_EQ(readPoints(*open())[1], 1);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, queuecol::kMark), "1");
}

// 出貨確認 took the last jobs of the queue: the grid has no current row, and the menu's completion points act on none,
// without a word.
TEST_F(QueueEditorTest, APointFromTheMenuOnAnEmptiedQueueDoesNothing) {
  frmMRP_Work w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  g->select(1, 1);
  // Model rows 0 to 4 are grid rows 1 to 5, the whole queue.
  g->selectionModel()->select(QItemSelection(g->model()->index(0, 1), g->model()->index(4, 1)),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  prompter->queue(Answer::Ok);
  w.Command16_Click();
  ASSERT_EQ(queueText(), "");
  ASSERT_EQ(g->Rows(), 1);
  prompter->clear();
  // Taken after the shipment, which may itself have changed the points, so the comparison covers
  // the menu alone.
  const Points before = readPoints(*open());
  for (QAction* point : w.mCntr) {
    SCOPED_TRACE(point->text().toStdString());
    try {
      // Triggering the action takes the same path as the menu. An exception that escapes is
      // reported under the entry's caption, and the loop goes on to the remaining points.
      point->trigger();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the failure left the handler: " << e.what();
    }
  }
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(readPoints(*open()), before);
}

TEST_F(QueueEditorTest, AnnouncementsAreSavedTogetherOrNotAtAll) {
  {
    frmSAn a;
    EXPECT_EQ(a.Txt[kSymbolsLine]->text(), frmSAn::kDefaultSymbols);
    // The quotes check that the text reaches the table unchanged and does not break the statement.
    a.Txt[0]->setText(QStringLiteral("明天'停電'"));
    countEveryWrite();
    // Four lines are written before the fifth fails, and the count of 0 shows that those four were
    // taken back.
    failAt(5);
    a.CmdOk_Click();
    failAt(0);
    EXPECT_TRUE(prompter->last().text.contains("注入的寫入失敗"));
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM SAn WHERE MTxt IS NOT NULL")).toInt(), 0);
    // The dialog kept its texts through the failure, so the second click saves them without any
    // retyping.
    a.CmdOk_Click();
  }
  // Lines are numbered from 1 in the table, so Txt[0] is stored as Num 1; the untouched symbols
  // line is saved along with it as Num 11.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT MTxt FROM SAn WHERE Num = 1")).toString(), "明天'停電'");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT MTxt FROM SAn WHERE Num = 11")).toString(), frmSAn::kDefaultSymbols);
}

}  // namespace
}  // namespace polt::queue
