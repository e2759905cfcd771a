// The scheduling window: its fill and the job commands as the office uses them, dialogs answered by clicks.
#include "polt/scheduling/frmMRP.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <map>

#include "platform/grid/FlexGrid.h"
#include "polt/core/PoltSettings.h"
#include "polt/scheduling/JobActions.h"
#include "polt/scheduling/JobGrid.h"
#include "polt/scheduling/Register.h"
#include "polt/scheduling/frmDel.h"
#include "polt/scheduling/frmMRP_AbNor.h"
#include "polt/scheduling/frmMRP_Dvr.h"
#include "polt/scheduling/frmMRP_SQL.h"
#include "polt/scheduling/frmSwork.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/ShellHooks.h"
#include "tests/polt/scheduling/SchedulingFixture.h"

namespace polt::scheduling {
namespace {

// Starts each test with jobs 1 to 5, from order O1 and product P1 up to O5 and P5, of which only
// job 2 is queued. After an unfiltered fill, grid row n therefore shows job n, which the tests
// rely on when they select rows.
class ScheduleWindowTest : public test::SchedulingTest {
 protected:
  void SetUp() override {
    SchedulingTest::SetUp();
    for (qint32 n = 1; n <= 5; ++n)
      addJob({n, QStringLiteral("O%1").arg(n), QStringLiteral("1"), QStringLiteral("P%1").arg(n), QStringLiteral("品")},
             n == 2);
    // Only the number ties this row to job 2; its order and product are the defaults of Job, O1
    // and P1.
    addQueueRow({2}, 1);
  }
  // showDialog is static, so a handler left in place would reach the next test with references to
  // locals that no longer exist.
  void TearDown() override { frmMRP::showDialog = [](QDialog& d) { d.exec(); }; }
  // The handler runs in place of exec(), so no event loop waits for a user: the clicks are made on
  // the dialog handed over, and the command carries on when the handler returns.
  void answer(const std::function<void(QDialog&)>& click) { frmMRP::showDialog = click; }
  const QColor blue{0, 0, 255}, red{255, 0, 0};
};

TEST_F(ScheduleWindowTest, AFillListsTheJobsOnAtLeastFourteenShadedRows) {
  frmMRP w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  // One heading row and fourteen below it; rows 6 to 14 hold no job. Checking the shades of rows
  // 13 and 14 shows that the colouring reaches these empty rows too.
  EXPECT_EQ(g->Rows(), 15);
  EXPECT_EQ(g->TextMatrix(5, jobcol::kSNum), "5");
  EXPECT_EQ(g->TextMatrix(6, jobcol::kSNum), "");
  EXPECT_EQ(g->CellForeColor(2, 0), blue);
  EXPECT_NE(g->CellForeColor(1, 0), blue);
  EXPECT_EQ(g->CellBackColor(14, 3), QColor(192, 255, 192));
  EXPECT_EQ(g->CellBackColor(13, 3), QColor(255, 255, 255));
  EXPECT_EQ(g->TextMatrix(0, 15), "出貨單號" + CR + "日期" + CR + "金額");
  // A query that finds nothing keeps the rows.
  open()->execute(QStringLiteral("DELETE FROM Mark"));
  w.Form_Load();
  EXPECT_EQ(prompter->last().text, "查無資料,請重新輸入查詢條件!");
  EXPECT_EQ(g->TextMatrix(5, jobcol::kSNum), "5");
}

// The abnormality report command is usable only once its window is part of the program.
TEST_F(ScheduleWindowTest, TheAbnormalityReportCommandIsUsableOnlyWithItsWindow) {
  const auto command = [](frmMRP& w) -> QAction* {
    for (QAction* a : w.actions())
      if (a->text() == QStringLiteral("異常處理")) return a;
    return nullptr;
  };
  {
    frmMRP w;
    ASSERT_NE(command(w), nullptr);
    EXPECT_FALSE(command(w)->isEnabled());
  }
  // Declared outside the block because the static hook below holds a reference to it until it is
  // reset at the end of the test.
  QStringList opened;
  frmMRP::openAbnormalityForm = [&opened](const QStringList& prefill) { opened = prefill; };
  {
    frmMRP w;
    w.Form_Load();
    EXPECT_TRUE(command(w)->isEnabled());
    command(w)->trigger();
    EXPECT_FALSE(opened.isEmpty());
  }
  frmMRP::openAbnormalityForm = nullptr;
}

TEST_F(ScheduleWindowTest, QueueingCopiesTheUnqueuedJobsAndPaintsThemBlue) {
  frmMRP w;
  w.Form_Load();
  w.mnuQueue_Click();
  EXPECT_EQ(prompter->last().text, " 轉入加工程資料庫完畢！");
  EXPECT_EQ(prompter->last().title, "資料轉換完成");
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(w.MSHFlexGrid1->CellForeColor(r, 0), blue) << r;
  // Job 2 keeps its place 1 and is not copied again; jobs 1, 3, 4 and 5 get the places after it, 2
  // to 5. The inner SELECT sorts first because group_concat itself takes rows as they come.
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(SNum || ':' || SOp) FROM (SELECT * FROM Tmp_Mark "
                                          "ORDER BY SOp)")).toString(),
            "2:1,1:2,3:3,4:4,5:5");
}

TEST_F(ScheduleWindowTest, DeletingARangeTakesTheJobsAndOnRequestTheirQueueRows) {
  frmMRP w;
  w.Form_Load();
  w.MSHFlexGrid1->select(3, 1);
  // select() counts grid rows with the heading as 0, while the model counts from the first row
  // below it. Model row 1 is thus grid row 2, and the range covers rows 2 and 3, with the current
  // cell at its lower end.
  w.MSHFlexGrid1->selectionModel()->select(w.MSHFlexGrid1->model()->index(1, 1),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
  QString asked;
  answer([&](QDialog& d) {
    auto& del = dynamic_cast<frmDel&>(d);
    asked = del.Label1->text();
    // Ticking Check1 also removes the queue rows of the deleted jobs. Job 2 had the only one, so
    // Tmp_Mark is empty afterwards.
    del.Check1->click();
    del.cmdOK->click();
  });
  w.mnuDelete_Click();
  EXPECT_EQ(asked, "確定刪除發料流水號 : 2 到 3 的製程嗎?");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(SNum) FROM Mark")).toString(), "1,4,5");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Tmp_Mark")).toInt(), 0);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kSNum), "4");
}

// A range reaching into the rows below the last job, selected either way, is refused whole with the window's
// message for a row without a job; the question is not asked.
TEST_F(ScheduleWindowTest, ARangeIntoTheRowsWithoutJobsIsRefusedWhole) {
  frmMRP w;
  w.Form_Load();
  // The first number is the current row, the second the other end: 3 to 6 downwards, the same
  // range upwards, and row 7 alone. Rows 3 to 5 have jobs, so the first two would delete something
  // if only the rows without a job were skipped.
  for (const auto& [current, end] : {std::pair{3, 6}, std::pair{6, 3}, std::pair{7, 7}}) {
    w.MSHFlexGrid1->select(current, 1);
    w.MSHFlexGrid1->selectionModel()->select(w.MSHFlexGrid1->model()->index(end - 1, 1),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    bool asked = false;
    answer([&asked](QDialog& d) {
      asked = true;
      // Should the question be asked after all, it is confirmed, so that the check on Mark below
      // would also notice the loss.
      dynamic_cast<frmDel&>(d).cmdOK->click();
    });
    prompter->clear();
    w.mnuDelete_Click();
    EXPECT_FALSE(asked) << current << "-" << end;
    ASSERT_EQ(prompter->shown.size(), 1u) << current << "-" << end;
    EXPECT_EQ(prompter->last().text, "無法查詢您所選擇的編號,請重新選擇!");
    EXPECT_EQ(prompter->last().title, "查無您所選擇的編號");
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(SNum) FROM Mark")).toString(), "1,2,3,4,5");
    EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(5, jobcol::kSNum), "5");
  }
}

TEST_F(ScheduleWindowTest, TheFlowDialogWritesBothValuesOrNoneAndTheGridShowsWhatWasStored) {
  frmMRP w;
  w.Form_Load();
  // Job 2 is the queued one, so its flow is stored twice, in Mark and in Tmp_Mark. Failing the
  // second write proves that the first is taken back.
  w.MSHFlexGrid1->select(2, 1);
  installWriteCounters();
  failAt(2);  // the queue row's flow
  answer([](QDialog& d) {
    auto& flow = dynamic_cast<frmSwork&>(d);
    flow.Check1[0]->click();
    flow.Text1->setText(QStringLiteral("1,250"));
    flow.cmdOK->click();
    // OK must not have accepted the dialog: it is still open or, as exec() is not running, its
    // result is still Rejected.
    EXPECT_TRUE(flow.isVisible() || flow.result() == QDialog::Rejected);
    flow.cmdCancel->click();
  });
  w.mnuSwork_Click();
  EXPECT_EQ(prompter->last().title, "");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kFlow), "1111" + CR + "1111");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT SWork || ' ' || Amount FROM Mark WHERE SNum = 2")).toString(),
            "11111111 100.0");
  failAt(0);
  answer([](QDialog& d) {
    auto& flow = dynamic_cast<frmSwork&>(d);
    // The failed attempt left the flow at 11111111, so the same click again turns the first place
    // to 0 and gives 01111111; the grid breaks it after four places.
    flow.Check1[0]->click();
    flow.Text1->setText(QStringLiteral("1,250"));
    flow.cmdOK->click();
  });
  w.mnuSwork_Click();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kFlow), "0111" + CR + "1111");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kDelivery).section(CR, 2), "$1,250");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT SWork || ' ' || Amount FROM Mark WHERE SNum = 2")).toString(),
            "01111111 1250.0");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT SWork FROM Tmp_Mark WHERE SNum = 2")).toString(), "01111111");
}

TEST_F(ScheduleWindowTest, AbnormalityMarksAndDeliveryNumbersSetFromTheGridStayAfterTheNextFill) {
  frmMRP w;
  w.Form_Load();
  w.MSHFlexGrid1->select(1, 1);
  answer([](QDialog& d) {
    auto& marks = dynamic_cast<frmMRP_AbNor&>(d);
    marks.Check1[4]->click();
    marks.cmdOK->click();
  });
  w.mnuAbNor_Click();
  EXPECT_EQ(w.MSHFlexGrid1->CellForeColor(1, 12), red);
  answer([](QDialog& d) {
    auto& dvr = dynamic_cast<frmMRP_Dvr&>(d);
    EXPECT_EQ(dvr.Text1->text(), "A11301");
    // The second list entry is job 2, so the number goes to row 2 although row 1 is selected.
    dvr.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    dvr.cmdOK->click();
  });
  w.mnuDvr_Click();
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kDelivery).section(CR, 0, 0), "A11301   ");
  // A second fill reads everything from the database again, so the marks and numbers have to have
  // been stored and not just painted.
  w.Form_Load();
  EXPECT_EQ(w.MSHFlexGrid1->CellForeColor(1, 12), red);
  EXPECT_NE(w.MSHFlexGrid1->CellForeColor(1, 11), red);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, jobcol::kDelivery).section(CR, 0, 0), "A11301   ");
}

TEST_F(ScheduleWindowTest, TheDeliveryNumberingReturnsToTheNumberAndTitlesItsFailure) {
  frmMRP w;
  w.Form_Load();
  w.MSHFlexGrid1->select(1, 1);
  answer([this](QDialog& d) {
    auto& dvr = dynamic_cast<frmMRP_Dvr&>(d);
    dvr.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // The focus is moved away first; it can only be back on Text1 if the refusal puts it there.
    // The dialog's own focusWidget() is asked because it answers without the window being active.
    dvr.cmdOK->setFocus();
    dvr.Text1->clear();
    dvr.cmdOK->click();
    EXPECT_EQ(prompter->last().title, "出貨單編號錯誤");
    EXPECT_EQ(dvr.focusWidget(), dvr.Text1);
    dvr.Text1->setText(QStringLiteral("A11309"));
    // From here on each update of a row in Mark fails with this text. The message then carries the
    // title Polt instead of the one for a bad number, and includes the database's own words.
    open()->execute(QStringLiteral("CREATE TRIGGER fail_dvr BEFORE UPDATE ON Mark BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    dvr.cmdOK->click();
    EXPECT_EQ(prompter->last().title, "Polt");
    EXPECT_TRUE(prompter->last().text.contains("disk full")) << prompter->last().text.toStdString();
  });
  w.mnuDvr_Click();
}

}  // namespace
}  // namespace polt::scheduling

namespace polt::scheduling {
namespace {

TEST_F(ScheduleWindowTest, ThePanelOpensTheScheduleOnceAndTheTerminal) {
  shell::ShellHooksScope hooks(shell::defaultShellHooks());
  registerWindows();
  // The query dialog first: jobs 3 to 5, the highest number first; Cancel opens nothing.
  int asked = 0;
  answer([&](QDialog& d) {
    auto& q = dynamic_cast<frmMRP_SQL&>(d);
    // The first request is cancelled, the second and third are answered alike. That makes three
    // questions but one window, as the second accepted query does not open another.
    if (++asked == 1) {
      q.cmdCancel->click();
      return;
    }
    q.rows[0].column->setCurrentIndex(1);
    q.rows[0].op->setCurrentIndex(3);  // "><"
    q.rows[0].value->setText(QStringLiteral("3"));
    q.rows[0].value2->setText(QStringLiteral("5"));
    q.cmbSort->setCurrentIndex(5);
    q.cmdOK->click();
  });
  // Job 3 becomes Z7, job 4 Z6 and job 5 Z5. Ascending by PrtNum, jobs 3 to 5 come out as 5, 4, 3,
  // which an ascending order by SNum would not give.
  open()->execute(QStringLiteral("UPDATE Mark SET PrtNum = 'Z' || (10 - SNum)"));
  shell::openRegistered(QStringLiteral("Command4"));
  for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_EQ(qobject_cast<frmMRP*>(w), nullptr);
  ASSERT_TRUE(shell::hasOpener(QStringLiteral("Command4")));
  ASSERT_TRUE(shell::hasOpener(QStringLiteral("Command5")));
  shell::openRegistered(QStringLiteral("Command4"));
  shell::openRegistered(QStringLiteral("Command4"));
  int schedules = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = qobject_cast<frmMRP*>(w); s && s->isVisible()) {
      ++schedules;
      EXPECT_EQ(s->MSHFlexGrid1->TextMatrix(1, jobcol::kSNum), "5");
      EXPECT_EQ(s->MSHFlexGrid1->TextMatrix(3, jobcol::kSNum), "3");
      EXPECT_EQ(s->MSHFlexGrid1->TextMatrix(4, jobcol::kSNum), "");
      s->close();
    }
  EXPECT_EQ(schedules, 1);
  EXPECT_EQ(asked, 3);
  frmMRP::askQuery = nullptr;
  shell::openRegistered(QStringLiteral("Command5"));
  int terminals = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<frmWork*>(w); t && t->isVisible()) {
      ++terminals;
      t->close();
    }
  EXPECT_EQ(terminals, 1);
  // Events posted by closing the windows are handled while the hooks and the database are still
  // there.
  QApplication::processEvents();
}

}  // namespace
}  // namespace polt::scheduling

namespace polt::scheduling {
namespace {

// Every row of a line's order and product shows the line's amount; a later line of the same order and product wins;
// a line naming no listed job changes no row. The database matches without regard to case, the grid exactly.
TEST_F(ScheduleWindowTest, TheAmountImportShowsTheNewAmountInEveryRowOfTheLinesOrderAndProduct) {
  addJob({6, QStringLiteral("O3"), QStringLiteral("2"), QStringLiteral("P3"), QStringLiteral("品")});
  addJob({7, QStringLiteral("O3"), QStringLiteral("1"), QStringLiteral("P4"), QStringLiteral("品")});
  addJob({8, QStringLiteral("Ab"), QStringLiteral("1"), QStringLiteral("Cd"), QStringLiteral("品")});
  frmMRP w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  QStringList before;
  for (int r = 0; r < g->Rows(); ++r) before << g->TextMatrix(r, jobcol::kDelivery);
  const QString path = tempPath(QStringLiteral("amounts.csv"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // Order, product and amount are the third, sixth and eleventh fields. O5 comes twice, and its
  // later 12.6 replaces the 10. The blanks around P1 and inside 1 234 are dropped, so job 1 gets
  // 1234.
  file.write("A,,O3,,,P3,,,,,2500\r\n"
             "A,,O4,,,p4,,,,,7\r\n"
             "A,,O9,,,P9,,,,,55\r\n"
             "A,,O5,,,P5,,,,,10\r\n"
             "A,,aB,,,cD,,,,,300\r\n"
             "A,,O1,,, P1 ,,,,,1 234\r\n"
             "A,,O5,,,P5,,,,,12.6\r\n");
  file.close();
  rememberPoltSetting(key::kAmountFile, path);
  rememberPoltSetting(key::kExcelInS, QStringLiteral("0"));
  prompter->queue(platform::Answer::Ok);
  w.mnuAmount_Click();
  // All seven lines count, including the one for O9, which matches no job, and both lines for O5.
  EXPECT_EQ(prompter->last().text, "金額 CSV檔 轉入生管資料庫完畢(共7筆)！\r\n略過0行(檔頭0行、註記或空白0行)。");
  // Rows by their job: 3 and 6 share order and product; 7 shares only the order; 2 is named by no line; 4 and 8 are
  // named only in another case, so their jobs take the amount and their rows keep the one shown.
  const std::map<int, QString> shown = {{1, "$1,234"}, {2, "$100"}, {3, "$2,500"}, {4, "$100"},
                                        {5, "$13"},    {6, "$2,500"}, {7, "$100"}, {8, "$100"}};
  for (const auto& [row, amount] : shown) {
    SCOPED_TRACE(row);
    ASSERT_EQ(g->TextMatrix(row, jobcol::kSNum), QString::number(row));
    EXPECT_EQ(g->TextMatrix(row, jobcol::kDelivery).section(CR, 0, 1), before[row].section(CR, 0, 1));
    // The cell shows whole numbers, so 12.6 appears as $13 while Mark keeps 12.6.
    EXPECT_EQ(g->TextMatrix(row, jobcol::kDelivery).section(CR, 2), amount);
  }
  for (int r = 9; r < g->Rows(); ++r) EXPECT_EQ(g->TextMatrix(r, jobcol::kDelivery), before[r]) << r;
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(Amount, ' ') FROM (SELECT Amount FROM Mark ORDER BY SNum)"))
                .toString(),
            "1234.0 100.0 2500.0 7.0 12.6 2500.0 100.0 300.0");
}

TEST_F(ScheduleWindowTest, TheAbnormalityDialogStartsFromTheStoredNoteAndNeverAddsASecondRow) {
  // A row whose flags were all cleared keeps its note: handed no flag, the dialog still shows it, and a new flag
  // updates that row.
  saveAbnormalFlags(*open(), 3, QStringLiteral("00000000"), QStringLiteral("焊道'不良'"));
  frmMRP_AbNor marks(3, QStringLiteral("00000000"));
  EXPECT_EQ(marks.Text1->toPlainText(), "焊道'不良'");
  EXPECT_EQ(marks.cmdOK->text(), "確       定 (&Y)");
  marks.Check1[2]->click();
  marks.cmdOK_Click();
  // Index 2 is the third place from the left, so 00000000 becomes 00100000.
  EXPECT_EQ(marks.Abnors, "00100000");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM AbNormal WHERE SNum = 3")).toInt(), 1);
  EXPECT_EQ(readAbnormalFlags(*open(), 3)->note, "焊道'不良'");
  EXPECT_EQ(readAbnormalFlags(*open(), 3)->flags, "00100000");
}

TEST_F(ScheduleWindowTest, TheQueryBuilderOffersOnlyItsListsAndRemembersRangeAndSort) {
  frmMRP_SQL q;
  EXPECT_EQ(q.Label3->text(), "製令資料筆數：5 / 5");
  EXPECT_EQ(q.cmbSort->currentText(), "製程流水號");
  EXPECT_EQ(q.txtStart->text(), "1");
  for (QComboBox* box : {q.rows[0].column, q.rows[0].op, q.cmbStart, q.cmbSort}) EXPECT_FALSE(box->isEditable());
  EXPECT_EQ(q.cmbStart->count(), 4);  // the empty entry and the three number fields
  EXPECT_FALSE(q.rows[0].op->isEnabled());
  // Selecting a caption refills the operator list, which is returned as one line. The list depends
  // on the column: two operators for 客戶, = alone for 列帳, four for 數量.
  const auto operators = [&](const QString& caption) {
    q.rows[0].column->setCurrentText(caption);
    QStringList shown;
    for (int i = 0; i < q.rows[0].op->count(); ++i) shown << q.rows[0].op->itemText(i);
    return shown.join(QLatin1Char(' '));
  };
  EXPECT_EQ(operators(QStringLiteral("客戶")), "* =");
  EXPECT_EQ(operators(QStringLiteral("列帳")), "=");
  EXPECT_EQ(operators(QStringLiteral("數量")), "= > < ><");
  EXPECT_TRUE(q.rows[0].op->isEnabled());
  // The dialog is never shown, so isVisible() would be false either way; isVisibleTo() tells
  // whether the field would appear with it.
  EXPECT_FALSE(q.rows[0].value2->isVisibleTo(&q));
  q.rows[0].op->setCurrentText(QStringLiteral("><"));
  EXPECT_TRUE(q.rows[0].value2->isVisibleTo(&q));
  // Range and sort are remembered when chosen, also when the dialog is then cancelled.
  q.cmbStart->setCurrentText(QStringLiteral("訂單編號"));
  q.txtStart->setText(QStringLiteral("A1"));
  q.cmbSort->setCurrentText(QStringLiteral("交期"));
  q.cmdCancel->click();
  EXPECT_EQ(q.mYn, 0);
  frmMRP_SQL again;
  EXPECT_EQ(again.cmbStart->currentText(), "訂單編號");
  EXPECT_EQ(again.txtStart->text(), "A1");
  EXPECT_EQ(again.cmbSort->currentText(), "交期");
  // A value that cannot stand for its field never reaches the query.
  again.rows[1].column->setCurrentText(QStringLiteral("數量"));
  again.rows[1].value->setText(QStringLiteral("十"));
  // The refused query leaves mYn at 0 and the dialog usable, so the next attempt changes the same
  // row and succeeds.
  again.cmdOK_Click();
  EXPECT_EQ(again.mYn, 0);
  EXPECT_EQ(prompter->last().text, "「數量」的查詢值無法使用,請重新輸入!");
  again.rows[1].column->setCurrentText(QStringLiteral("出貨日期"));
  again.rows[1].value->setText(QStringLiteral("950315"));
  again.cmdOK_Click();
  EXPECT_EQ(again.mYn, 1);
  // Row 0 was left empty and adds no condition, so row 1 of the dialog is the first in the query.
  // The captions chosen for range and sort come back as the column names OrderNum and OrderDate.
  EXPECT_EQ(again.query.conditions.at(0).value, "950315");
  EXPECT_EQ(again.query.startColumn, "OrderNum");
  EXPECT_EQ(again.query.sortColumn, "OrderDate");
}

TEST_F(ScheduleWindowTest, TheFlowDialogStoresTheTypedAmountAndHandsBackItsEvenWholeNumber) {
  frmSwork flow(3, QStringLiteral("11111111"), 100, QStringLiteral("製程流水號:3"));
  flow.Text1->setText(QStringLiteral("12.5"));
  flow.cmdOK_Click();
  // 12.5 lies halfway between two whole numbers and goes to the even one, 12; Mark keeps the 12.5.
  EXPECT_EQ(flow.SworkAmount, 12);
  EXPECT_EQ(flow.SworkMark, "11111111");
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark WHERE SNum = 3")).toDouble(), 12.5);
  // An amount that is no number is refused with the number message and nothing is stored, the flow neither.
  frmSwork letters(3, QStringLiteral("1111111"), 12, QStringLiteral("製程流水號:3"));
  // 12abc starts with a number but does not end as one, and 1e400 is beyond the range of a double,
  // about 1.8e308.
  for (const char* refused : {"12abc", "1e400"}) {
    prompter->clear();
    letters.Text1->setText(QString::fromUtf8(refused));
    letters.cmdOK_Click();
    EXPECT_EQ(prompter->last().text, "字元輸入錯誤，請輸入數字!") << refused;
    EXPECT_EQ(letters.SworkMark, "1111111");
    EXPECT_EQ(open()->scalar(QStringLiteral("SELECT Amount FROM Mark WHERE SNum = 3")).toDouble(), 12.5);
  }
  // The blanks and the comma are dropped, which makes 1250. The missing eighth place of the mask
  // is filled with 0, giving 11111110.
  letters.Text1->setText(QStringLiteral(" 1,2 50"));
  letters.cmdOK_Click();  // the short mask comes back whole
  EXPECT_EQ(letters.SworkMark, "11111110");
  EXPECT_EQ(letters.SworkAmount, 1250);
}

}  // namespace
}  // namespace polt::scheduling
