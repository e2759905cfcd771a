// The shop-floor terminal worked from the keyboard alone: a key on the grid opens the code entry, the worker types
// the rest of the code (and the quantity) and Enter runs it.
#include "polt/scheduling/frmWork.h"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "platform/grid/FlexGrid.h"
#include "polt/core/PoltSettings.h"
#include "polt/scheduling/ShopFloor.h"
#include "polt/scheduling/frmWorkChang.h"
#include "tests/polt/scheduling/SchedulingFixture.h"
#include "tests/support/KeyInput.h"

namespace polt::scheduling {
namespace {

using ganu::test::pressKey;
using ganu::test::typeText;

class TerminalTest : public test::SchedulingTest {
 protected:
  void SetUp() override {
    SchedulingTest::SetUp();
    frmWork::PeID.clear();
    frmWork::ContrlWork = 0;
    frmWork::Worki = 0;
    addUser(QStringLiteral("AB"), QStringLiteral("甲"), QString(), 0);
    addUser(QStringLiteral("CD"), QStringLiteral("乙"), QString(), 0);
    for (qint32 n : {1, 2}) {
      Job j{n, QStringLiteral("O%1").arg(n), QStringLiteral("1"), QStringLiteral("P%1").arg(n), QStringLiteral("品")};
      j.flow = QStringLiteral("00111111");
      addJob(j, true);
      addQueueRow(j, n);
    }
    frmWork::showCodeEntry = [this](frmWorkChang& entry) {
      entry.show();
      QApplication::setActiveWindow(&entry);
      entry.Text1->setFocus();
      ASSERT_FALSE(typing.empty()) << "no typing left for the code entry";
      const auto [rest, quantity] = typing.front();
      if (chooseNext) entry.optNext->click();
      typing.pop_front();
      typeText(entry.Text1, rest);
      if (!quantity.isEmpty()) {
        // A finish or a pause puts the focus on the quantity as soon as its code is complete.
        QWidget* box = QApplication::focusWidget();
        ASSERT_EQ(box, entry.Text2);
        entry.Text2->selectAll();
        typeText(box, quantity);
        pressKey(box, Qt::Key_Return);
      } else {
        pressKey(entry.Text1, Qt::Key_Return);
      }
      if (entry.isVisible()) entry.reject();
    };
  }
  void TearDown() override { frmWork::showCodeEntry = [](frmWorkChang& d) { d.exec(); }; }

  // The first key goes to the grid; the rest of the code, and the quantity, to the code entry.
  void code(frmWork& w, const QString& text, const QString& quantity = {}) {
    typing.push_back({text.mid(1), quantity});
    w.MSHFlexGrid1->setFocus();
    typeText(w.MSHFlexGrid1, text.left(1));
    EXPECT_TRUE(typing.empty());
    typing.clear();
  }
  QString records() {
    QStringList out;
    const db::Recordset rs = open()->query(QStringLiteral(
        "SELECT SNum, Worker, HTime, MarkQ, Pause, EDate IS NULL FROM Mark_son ORDER BY rowid"));
    for (const auto& r : rs.rows())
      out << QStringLiteral("%1 %2 %3s %4%5%6")
                 .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                      r[4].toInt() ? QStringLiteral(" paused") : QString(),
                      r[5].toInt() ? QStringLiteral(" running") : QString());
    return out.join(QStringLiteral(" | "));
  }
  std::deque<std::pair<QString, QString>> typing;
  bool chooseNext = false;
};

TEST_F(TerminalTest, AWorkerListsStartsPausesAndFinishesByKeyboardAlone) {
  frmWork w;
  w.Form_Load();
  w.show();
  EXPECT_EQ(w.windowTitle(), "現場作業  (尚有 2.0 件工程，金額：2,000 未完成)");
  EXPECT_EQ(w.Label2->text(), "0 / 0  0 D:0");

  // A start before any process is listed is refused by the entry.
  code(w, QStringLiteral("AB3+"));
  EXPECT_EQ(prompter->last().title, "工作流程控制權錯誤") << shownTexts().join("\n").toStdString();
  EXPECT_EQ(records(), "");

  code(w, QStringLiteral("AB3/"));
  EXPECT_EQ(frmWork::PeID, "AB");
  EXPECT_EQ(frmWork::ContrlWork, 3);
  EXPECT_EQ(w.MSHFlexGrid1->Rows(), 3);
  EXPECT_TRUE(w.windowTitle().startsWith("現場作業 (使用者:AB , 查詢 [沖孔_3] 工程 10:30:00)  (尚有 2.0"));

  code(w, QStringLiteral("AB3+"));
  EXPECT_EQ(records(), "1 AB 0s 0 running");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, workcol::kWorkers), "AB");

  clock->advanceSecs(3600);
  prompter->queue(platform::Answer::Yes);  // fewer than the remaining pieces: pause
  code(w, QStringLiteral("AB3-"), QStringLiteral("4"));
  EXPECT_EQ(records(), "1 AB 3600s 4 paused");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, workcol::kQuantity), "4" + CR + "10");

  // Another worker takes control and starts the second job.
  pressKey(w.MSHFlexGrid1, Qt::Key_Down);
  code(w, QStringLiteral("CD3/"));
  pressKey(w.MSHFlexGrid1, Qt::Key_Down);
  EXPECT_EQ(w.CurRow, 2);
  code(w, QStringLiteral("CD3+"));
  EXPECT_EQ(records(), "1 AB 3600s 4 paused | 2 CD 0s 0 running");

  // AB lists again, resumes after a break and finishes the rest.
  code(w, QStringLiteral("AB3/"));
  clock->advanceSecs(1800);
  code(w, QStringLiteral("AB3+"));
  clock->advanceSecs(600);
  code(w, QStringLiteral("AB3-"), QStringLiteral("6"));
  EXPECT_EQ(records(), "1 AB 4200s 10 | 2 CD 0s 0 running");
  EXPECT_EQ(w.MSHFlexGrid1->Rows(), 2);  // job 1 is done in process 3
  EXPECT_EQ(w.Label2->text(), "1,000 / 0  1,000 D:1,000");

  pressKey(w.MSHFlexGrid1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TerminalTest, AFinishedJobStopsTheOtherWorkerOnItAndSaysSo) {
  frmWork w;
  w.Form_Load();
  w.show();
  code(w, QStringLiteral("AB3/"));
  code(w, QStringLiteral("AB3+"));
  clock->advanceSecs(300);
  code(w, QStringLiteral("CD3/"));
  code(w, QStringLiteral("CD3+"));
  clock->advanceSecs(300);
  code(w, QStringLiteral("AB3/"));
  code(w, QStringLiteral("AB3-"), QStringLiteral("10"));
  EXPECT_EQ(records(), "1 AB 600s 10 | 1 CD 300s 0");
  EXPECT_TRUE(shownTexts().contains(QStringLiteral("本工程已完成，作員 CD 的加工同時結束!"))) << shownTexts().join("\n").toStdString();
  EXPECT_EQ(w.MSHFlexGrid1->Rows(), 2);
}

// The quantity box proposes the open quantity, for a pause as for a finish. A pause must report fewer pieces, so
// Enter on the proposal is refused and counts nothing; the worker counts down to what he did.
TEST_F(TerminalTest, APauseProposesTheOpenQuantityWhichEnterDoesNotBook) {
  frmWork w;
  w.Form_Load();
  w.show();
  code(w, QStringLiteral("AB3/"));
  code(w, QStringLiteral("AB3+"));
  clock->advanceSecs(600);
  QStringList proposed;
  bool openAfterEnter = false;
  frmWork::showCodeEntry = [&](frmWorkChang& entry) {
    entry.show();
    QApplication::setActiveWindow(&entry);
    entry.Text1->setFocus();
    typeText(entry.Text1, QStringLiteral("B3-"));
    proposed << entry.Text2->text();
    pressKey(entry.Text1, Qt::Key_Backspace);
    typeText(entry.Text1, QStringLiteral("*"));
    proposed << entry.Text2->text();
    ASSERT_EQ(QApplication::focusWidget(), entry.Text2);
    pressKey(entry.Text2, Qt::Key_Return);
    openAfterEnter = entry.isVisible();
    EXPECT_EQ(records(), "1 AB 0s 0 running");
    pressKey(entry.Text2, Qt::Key_Down);
    pressKey(entry.Text2, Qt::Key_Return);
    if (entry.isVisible()) entry.reject();
  };
  w.MSHFlexGrid1->setFocus();
  typeText(w.MSHFlexGrid1, QStringLiteral("A"));
  EXPECT_EQ(proposed, (QStringList{"10", "10"}));
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(shownTexts(), QStringList{"您所輸入的暫停數量超過貨等於要加工的數量,請重新輸入!"});
  EXPECT_EQ(records(), "1 AB 600s 9 paused");
}

// Two terminals on one job: the other one finishes it, which ends this worker's record too. His pause here is told
// that the process is done, writes nothing, and the list shows the job gone.
TEST_F(TerminalTest, APauseAfterAnotherTerminalFinishedTheJobSaysTheProcessIsDone) {
  frmWork w;
  w.Form_Load();
  w.show();
  code(w, QStringLiteral("AB3/"));
  code(w, QStringLiteral("AB3+"));
  auto other = open();  // the terminal at another machine
  startWork(*other, 1, 3, QStringLiteral("CD"), clock->now().addSecs(60));
  clock->advanceSecs(600);
  EXPECT_EQ(stopWork(*other, 1, 3, QStringLiteral("CD"), clock->now(), 10, true), QStringList{"AB"});
  const QString finished = records();
  prompter->clear();
  code(w, QStringLiteral("AB3*"), QStringLiteral("4"));
  EXPECT_EQ(shownTexts(), QStringList{"本工程已完成,不允許輸入暫停時間!"});
  EXPECT_EQ(prompter->last().title, "本工程已完成");
  EXPECT_EQ(records(), finished);
  EXPECT_EQ(w.MSHFlexGrid1->Rows(), 2);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, workcol::kProduct).left(2), "P2");
}

// Two terminals on a 2-piece job: what this terminal proposed when its list was filled is no longer open once the
// other one reported a piece. The finish takes what is left, a pause of what is left is refused, and the
// process is never credited more pieces than the job has.
TEST_F(TerminalTest, TwoTerminalsOnAJobNeverCreditMorePiecesThanItHas) {
  open()->execute(QStringLiteral("UPDATE Mark SET MarkQ = 2, Amount = 500"));
  open()->execute(QStringLiteral("UPDATE Tmp_Mark SET MarkQ = 2, Amount = 500"));
  frmWork w;
  w.Form_Load();
  w.show();
  auto other = open();  // the terminal at another machine
  code(w, QStringLiteral("AB3/"));
  code(w, QStringLiteral("AB3+"));
  startWork(*other, 1, 3, QStringLiteral("CD"), clock->now());
  clock->advanceSecs(600);
  stopWork(*other, 1, 3, QStringLiteral("CD"), clock->now(), 1, false);
  ASSERT_EQ(w.MSHFlexGrid1->TextMatrix(1, workcol::kQuantity), "0" + CR + "2");
  code(w, QStringLiteral("AB3-"), QStringLiteral("2"));
  EXPECT_EQ(records(), "1 AB 600s 1 | 1 CD 600s 1");
  const QDate today = clock->now().date();
  EXPECT_EQ(workerCredit(*other, QStringLiteral("AB"), today, today).amount() +
                workerCredit(*other, QStringLiteral("CD"), today, today).amount(),
            1000);

  code(w, QStringLiteral("AB3+"));  // job 2, now the first row
  startWork(*other, 2, 3, QStringLiteral("CD"), clock->now());
  stopWork(*other, 2, 3, QStringLiteral("CD"), clock->now(), 1, false);
  const QString before = records();
  prompter->clear();
  code(w, QStringLiteral("AB3*"), QStringLiteral("1"));
  EXPECT_EQ(shownTexts(), QStringList{"您所輸入的暫停數量超過貨等於要加工的數量,請重新輸入!"});
  EXPECT_EQ(records(), before);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, workcol::kQuantity), "1" + CR + "2");
}

TEST_F(TerminalTest, StartingTheNextJobTakesTheRowBelowAndNeverPassesTheLast) {
  // CD reported part of both jobs: AB may start them again (row state 3), where the next job can be chosen.
  for (qint32 n : {1, 2}) addRecord(n, 3, QStringLiteral("CD"), stored(at(14, 8)), stored(at(14, 9)), false, 5, 3600);
  frmWork w;
  w.Form_Load();
  code(w, QStringLiteral("AB3/"));
  chooseNext = true;
  pressKey(w.MSHFlexGrid1, Qt::Key_Down);
  code(w, QStringLiteral("AB3+"));
  EXPECT_EQ(prompter->last().text, "無產品可供製作，請洽詢生管人員。");
  EXPECT_TRUE(w.windowTitle().contains(QStringLiteral(" , 開始 ["))) << w.windowTitle().toStdString();
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark_son WHERE Worker = 'AB'")).toInt(), 0);
  pressKey(w.MSHFlexGrid1, Qt::Key_Up);
  code(w, QStringLiteral("AB3+"));
  EXPECT_EQ(w.CurRow, 2);
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT group_concat(SNum) FROM Mark_son WHERE Worker = 'AB'")).toString(), "2");
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(2, workcol::kWorkers), "CDAB");
}

TEST_F(TerminalTest, TheCodeEntryRefusesWhatItMustInOrder) {
  frmWork::PeID = QStringLiteral("AB");
  frmWork::ContrlWork = 3;
  const frmWorkChang::Terminal t{QStringLiteral("AB"), 3, 2, QStringLiteral("AB,CD,")};
  struct Case {
    const char* typed;
    const char* quantity;
    const char* title;
  };
  const Case cases[] = {
      {"AB3", "", "指令字元錯誤"},         {"XY3/", "", "員工代號錯誤"},   {"AB9/", "", "排程代碼錯誤"},
      {"AB3?", "", "功能代碼錯誤"},        {"AB4+", "", "工作流程控制權錯誤"}, {"CD3*", "2", "工作流程控制權錯誤"},
      {"AB3-", "11", "完成數量錯誤"},      {"AB3*", "6", "完成數量錯誤"},   {"AB3*", "0", "完成數量錯誤"},
      {"AB3+", "", "已有開始時間"},
  };
  for (const Case& c : cases) {
    frmWorkChang entry(t, QString::fromUtf8(c.typed), 10, 6, QStringLiteral("P1"), 1);
    entry.Text2->setText(QString::fromUtf8(c.quantity));
    prompter->clear();
    entry.cmdOK_Click();
    EXPECT_EQ(entry.WCYN, 0) << c.typed;
    ASSERT_FALSE(prompter->shown.empty()) << c.typed;
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(c.title)) << c.typed;
  }
  frmWorkChang refused(t, QStringLiteral("CD3*"), 10, 6, QStringLiteral("P1"), 1);
  refused.cmdOK_Click();
  EXPECT_EQ(refused.Text1->text(), "CD3/");
  EXPECT_FALSE(refused.Text2->isEnabled());
  frmWorkChang accepted(t, QStringLiteral("AB3*"), 10, 6, QStringLiteral("P1"), 1);
  accepted.Text2->setText(QStringLiteral("2"));
  accepted.cmdOK_Click();
  EXPECT_EQ(accepted.WCYN, 1);
  EXPECT_EQ(accepted.NwSQL, "AB3*");
  EXPECT_EQ(accepted.WcPRTQ, 2);
}

TEST_F(TerminalTest, TheCodeEntrysConfirmAndCancelAnswerDistinctAltKeys) {
  const frmWorkChang::Terminal t{QStringLiteral("AB"), 3, 2, QStringLiteral("AB,CD,")};
  for (const auto& [key, handedBack] : {std::pair{Qt::Key_Y, 1}, std::pair{Qt::Key_C, 0}}) {
    frmWorkChang entry(t, QStringLiteral("AB3/"), 10, 6, QStringLiteral("P1"), 1);
    entry.show();
    QApplication::setActiveWindow(&entry);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&entry));
    QTest::keyClick(entry.Text1, key, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !entry.isVisible(); })) << key;
    EXPECT_EQ(entry.WCYN, handedBack) << key;
    EXPECT_EQ(entry.cmdCancel->text(), "取  消 (&Y)");
  }
}

TEST_F(TerminalTest, ARowsStateComesFromItsOwnRecordNotTheLastOneListed) {
  // Job 1: AB paused; job 2, listed after it: CD running.
  addRecord(1, 3, QStringLiteral("AB"), stored(at(15, 8)), stored(at(15, 9)), true, 2, 3600);
  addRecord(2, 3, QStringLiteral("CD"), stored(at(15, 9)));
  frmWork w;
  w.Form_Load();
  w.show();
  code(w, QStringLiteral("AB3/"));
  ASSERT_EQ(w.MSHFlexGrid1->Rows(), 3);
  int stateSeen = -1;
  frmWork::showCodeEntry = [&stateSeen](frmWorkChang& entry) {
    stateSeen = frmWork::Worki;
    entry.reject();
  };
  w.MSHFlexGrid1->select(1, 1);
  typeText(w.MSHFlexGrid1, QStringLiteral("A"));
  EXPECT_EQ(stateSeen, 3);  // AB's paused record: he may start again, with the options
  w.MSHFlexGrid1->select(2, 1);
  typeText(w.MSHFlexGrid1, QStringLiteral("A"));
  EXPECT_EQ(stateSeen, 1);  // CD runs it: AB may join
}

TEST_F(TerminalTest, TheRowHighlightTakesInThePositionColumn) {
  frmWork w;
  w.Form_Load();
  grid::FlexGrid* g = w.MSHFlexGrid1;
  const QColor darkBlue(0, 0, 192), black(0, 0, 0);
  const auto headerBack = [g](int row) {
    return g->model()->headerData(row - 1, Qt::Vertical, Qt::BackgroundRole).value<QBrush>().color();
  };
  EXPECT_EQ(g->CellBackColor(1, 0), darkBlue);
  EXPECT_EQ(headerBack(1), darkBlue);
  g->select(2, 1);
  EXPECT_EQ(headerBack(2), darkBlue);
  EXPECT_EQ(headerBack(1), black);
  EXPECT_EQ(g->CellBackColor(1, 5), black);
}

TEST_F(TerminalTest, TheQuantityBoxDropsWideCharactersHoweverTheyCome) {
  const frmWorkChang::Terminal t{QStringLiteral("AB"), 3, 2, QStringLiteral("AB,")};
  frmWorkChang entry(t, QStringLiteral("AB3*"), 10, 6, QStringLiteral("P1"), 1);
  entry.show();
  entry.updateStatus();
  ASSERT_TRUE(entry.Text2->isEnabled());
  entry.Text2->clear();
  prompter->clear();
  typeText(entry.Text2, QStringLiteral("1中５"));
  QInputMethodEvent composed;
  composed.setCommitString(QStringLiteral("5中"));
  QApplication::sendEvent(entry.Text2, &composed);
  EXPECT_EQ(entry.Text2->text(), "15");
  EXPECT_TRUE(prompter->shown.empty());
  typeText(entry.Text2, QStringLiteral("a"));
  EXPECT_EQ(prompter->last().text, "完成數量只允許輸入數字!");
  EXPECT_EQ(entry.Text2->text(), "15");
}

TEST_F(TerminalTest, TheCodeEntryShowsItsStatusLineOptionsAndLayoutAsTheCodeIsTyped) {
  const frmWorkChang::Terminal paused{QStringLiteral("AB"), 3, 3, QStringLiteral("AB,")};
  frmWorkChang entry(paused, QStringLiteral("A"), 10, 6, QStringLiteral("P1 支架"), 2);
  entry.show();
  EXPECT_FALSE(entry.Text2->isEnabled());
  EXPECT_FALSE(entry.Frame1->isVisibleTo(&entry));
  entry.Text1->setText(QStringLiteral("AB3+"));
  EXPECT_EQ(entry.Label2->text(), "項次：2，沖孔_3 開始時間：10:30:00\r\nP1 支架");
  EXPECT_TRUE(entry.Frame1->isVisibleTo(&entry));
  pressKey(entry.Text1, Qt::Key_Down);
  EXPECT_TRUE(entry.optNext->isChecked());
  entry.Text1->setText(QStringLiteral("AB3*"));
  EXPECT_TRUE(entry.Label2->text().startsWith("項次：2，沖孔_3 暫停時間："));
  EXPECT_TRUE(entry.Text2->isEnabled());
  EXPECT_EQ(entry.Text2->text(), "6");  // the open quantity, for a pause as for a finish
  pressKey(entry.Text2, Qt::Key_Up);
  EXPECT_EQ(entry.Text2->text(), "7");
  EXPECT_TRUE(entry.Label1->isVisibleTo(&entry));
  pressKey(entry.Text1, Qt::Key_F1);
  EXPECT_FALSE(entry.Label1->isVisibleTo(&entry));
  EXPECT_EQ(poltSetting(QStringLiteral("InMoveF")), "0");
  frmWorkChang next(paused, QStringLiteral("A"), 10, 6, QStringLiteral("P1"), 2);
  EXPECT_FALSE(next.fullLayout());
}

// In fixed-process mode the process that is checked is the process handed back, whether three or four characters
// were typed: the typed third character never slips past the checks.
TEST_F(TerminalTest, FixedProcessModeHandsBackTheProcessItChecked) {
  rememberPoltSetting(QStringLiteral("KsWkm"), QStringLiteral("1"));
  rememberPoltSetting(QStringLiteral("KsWkm2"), QStringLiteral("4"));
  const frmWorkChang::Terminal t{QStringLiteral("AB"), 4, 1, QStringLiteral("AB,CD,")};
  for (const char* typed : {"AB+", "AB3+", "AB9+"}) {
    frmWorkChang entry(t, QString::fromUtf8(typed), 10, 6, QStringLiteral("P1"), 1);
    ASSERT_TRUE(entry.chkFixed->isChecked());
    entry.cmdOK_Click();
    EXPECT_EQ(entry.WCYN, 1) << typed;
    EXPECT_EQ(entry.NwSQL, "AB4+") << typed;
  }
  frmWorkChang tooShort(t, QStringLiteral("AB"), 10, 6, QStringLiteral("P1"), 1);
  tooShort.cmdOK_Click();
  EXPECT_EQ(prompter->last().title, "指令字元錯誤");
}

TEST_F(TerminalTest, AnEmptyQueueClosesTheTerminalAndTheTickerScrollsTheAnnouncements) {
  open()->execute(QStringLiteral("UPDATE SAn SET MTxt = '停電' WHERE Num = 2"));
  {
    frmWork w;
    w.Form_Load();
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 250);
    for (int i = 0; i < 2; ++i) w.Timer1_Timer();
    EXPECT_EQ(w.Label1->text(), QString(22, QChar(0x3000)) + "【");
  }
  open()->execute(QStringLiteral("DELETE FROM Tmp_Mark"));
  open()->execute(QStringLiteral("UPDATE SAn SET MTxt = NULL"));
  frmWork w;
  w.Form_Load();
  EXPECT_EQ(prompter->last().text, "查無資料,請連絡生管人員!");
  w.show();
  QApplication::processEvents();
  EXPECT_FALSE(w.isVisible());
}

}  // namespace
}  // namespace polt::scheduling
