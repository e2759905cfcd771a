// The production program's windows and commands that read Polt.db, each pressed while another workstation holds the
// file in the middle of its commit: the failure is said once, in the busy box without the file's path; a window or
// dialog whose opening read fails does not open, and the window a command ran in goes on.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "polt/core/PoltSettings.h"
#include "polt/queue/Register.h"
#include "polt/queue/frmDVR.h"
#include "polt/queue/frmMRP_Work.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/remnants/frmSrp.h"
#include "polt/reports/Register.h"
#include "polt/reports/frmMRP_AbNoWk.h"
#include "polt/reports/frmMaDate.h"
#include "polt/reports/frmQuSet.h"
#include "polt/reports/frmSales.h"
#include "polt/reports/frmSalesDv.h"
#include "polt/reports/frmSalesYear.h"
#include "polt/reports/frmTxt.h"
#include "polt/reports/frmWkum.h"
#include "polt/reports/frmWorkDateR.h"
#include "polt/scheduling/JobActions.h"
#include "polt/scheduling/Register.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/CsvCommands.h"
#include "polt/shell/ShellHooks.h"
#include "polt/shell/frmInMrpS.h"
#include "polt/shell/frmMain.h"
#include "polt/shell/frmSET.h"
#include "polt/shell/frmUser.h"
#include "tests/polt/support/PoltFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ModalDialogs.h"

namespace polt::shell {
namespace {

// The windows that came on screen while it lives, by object name. A window whose opening read failed is shown, if at
// all, off the screen only.
class WindowsOnScreen : public QObject {
 public:
  WindowsOnScreen() { qApp->installEventFilter(this); }
  ~WindowsOnScreen() override { qApp->removeEventFilter(this); }
  QStringList names;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Sent once the window's own show event has run, where a window may read its opening.
    if (event->type() == QEvent::ShowToParent)
      if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow() && !w->testAttribute(Qt::WA_DontShowOnScreen))
        names << w->objectName();
    return false;
  }
};

class WhileTheFileIsHeldTest : public test::PoltTest {
 protected:
  void SetUp() override {
    prepareDatabase();
    addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
    addUser(QStringLiteral("B2"), QStringLiteral("作員乙"), QStringLiteral("pw"), 3);
    auto c = open();
    for (int job : {1, 2})
      c->execute(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, OrderDate, PlanStart, "
                                "SWork, Amount, DvrNo) VALUES (?, 'O1', ?, 'P1', '名稱', 10, 1130305, 1130301, "
                                "'11111111', 100, 'D1')"),
                 {job, QString::number(job)});
    queueJobs(*c, {1, 2});
    for (const QString& k : {key::kExcelFile, key::kAmountFile, key::kCusNaFile}) {
      const QString path = tempPath(k + QStringLiteral(".csv"));
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      rememberPoltSetting(k, path);
    }
    queue::registerWindows();
    scheduling::registerWindows();
    remnants::registerWindows();
    reports::registerWindows();
    showImportOptions = [](frmInMrpS& dialog) { dialog.InStype = 1; };
    session.busyWaitMs = 20;
  }
  void TearDown() override {
    showImportOptions = [](frmInMrpS& dialog) { dialog.exec(); };
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (!w->parent()) windows << w;
    qDeleteAll(windows);
  }

  // Presses `press` while another workstation holds Polt.db: one box, the busy box without the path, nothing of the
  // failure out of the handler, and the window `notOpening` (when named) never on screen.
  void pressWhileHeld(const QString& name, const std::function<void()>& press, const char* notOpening = nullptr) {
    SCOPED_TRACE(name.toStdString());
    prompter->clear();
    WindowsOnScreen onScreen;
    {
      ganu::test::LockHolder other(dbPath(), ganu::test::LockHolder::Committer);
      ASSERT_TRUE(other.held());
      const ganu::test::ClosingModals closing;
      try {
        press();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the handler: " << e.what();
      }
      QTest::qWait(20);  // a window that does not open closes a moment later
    }
    QStringList boxes;  // the notices, questions aside
    for (const auto& s : prompter->shown)
      if (s.buttons == platform::Buttons::Ok) boxes << s.title + QLatin1Char('|') + s.text;
    // The house's text alone: no number, and not the path of the file.
    EXPECT_EQ(boxes.join(QLatin1Char('\n')).toStdString(), "資料庫使用中|" + db::busyText().toStdString());
    if (notOpening) {
      EXPECT_FALSE(onScreen.names.contains(QString::fromLatin1(notOpening))) << notOpening << " opened";
    }
  }

  template <class W>
  W* opened(W* w) {
    w->show();
    return w;
  }
};

TEST_F(WhileTheFileIsHeldTest, APanelButtonWhoseWindowCannotReadItsOpeningSaysSoOnceAndTheWindowDoesNotOpen) {
  auto* panel = opened(new frmMain);
  panel->Form_Load();
  panel->ApplyPowerLevel(1);
  const struct {
    const char* name;
    QPushButton* button;
    const char* window;
  } rows[] = {
      {"生管製令編輯", panel->Command6, "frmMRP_Work"},    {"出貨作業系統", panel->Command7, "frmDVR"},
      {"現場工作系統", panel->Command5, "frmWork"},        {"發料轉生管排程系統", panel->Command4, "frmMRP_SQL"},
      {"餘料管理", panel->Command15, "frmSrp"},            {"異常處理", panel->Command11, "frmMRP_AbNoWk"},
      {"使用者權限設定", panel->Command3, "frmUser"},      {"參數設定", panel->Command2, "frmSET"},
      {"CSV檔轉生管資料庫", panel->Command1, nullptr},
      // Last: a login that did not happen leaves no power level.
      {"登入生管權限", panel->Command9, "frmLogIn"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(row.button->isEnabled()) << row.name;
    pressWhileHeld(QString::fromUtf8(row.name), [&] { row.button->click(); }, row.window);
  }
  // None of them is left behind, shown or not.
  QTest::qWait(20);
  for (const auto& row : rows) {
    if (!row.window) continue;
    for (const QWidget* w : QApplication::topLevelWidgets())
      EXPECT_NE(w->objectName(), QString::fromLatin1(row.window)) << "left: " << row.window;
  }

  // Once the file is free the editor opens with the queue, and its refresh lists it again without a word.
  prompter->clear();
  panel->ApplyPowerLevel(1);
  panel->Command6->click();
  QPointer<queue::frmMRP_Work> editor;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* e = qobject_cast<queue::frmMRP_Work*>(w)) editor = e;
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->MSHFlexGrid1->Rows(), 3);
  editor->Command[7]->click();
  EXPECT_EQ(editor->MSHFlexGrid1->Rows(), 3);
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(WhileTheFileIsHeldTest, ACommandOfAnOpenWindowSaysAFileHeldOnceAndTheWindowGoesOn) {
  auto* editor = opened(new queue::frmMRP_Work);
  editor->Form_Load();
  auto* delivery = new queue::frmDVR;
  ASSERT_TRUE(delivery->Form_Load());
  delivery->show();
  auto* schedule = opened(new scheduling::frmMRP);
  schedule->Form_Load();
  auto* terminal = new scheduling::frmWork;
  terminal->Form_Load();
  terminal->show();
  auto* leftovers = opened(new remnants::frmSrp);
  auto* settings = opened(new frmSET);
  auto* users = opened(new frmUser);
  auto* form = opened(new reports::frmMRP_AbNoWk);
  form->Form_Load();
  auto* monthly = opened(new reports::frmSales);
  auto* annual = opened(new reports::frmSalesYear);
  auto* accuracy = opened(new reports::frmSalesDv);
  auto* units = opened(new reports::frmWkum);
  auto* daily = opened(new reports::frmWorkDateR);
  auto* management = opened(new reports::frmMaDate);
  auto* plan = opened(new reports::frmQuSet);
  auto* customers = new queue::frmMRP_WorkF;
  customers->Form_Load();
  customers->show();
  auto* phrases = opened(new reports::frmTxt(0));
  ASSERT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
  settings->Text2->setText(dbPath());
  const auto action = [](QWidget* w, const QString& text) {
    for (QAction* a : w->findChildren<QAction*>())
      if (a->text() == text) return a;
    ADD_FAILURE() << "no action " << text.toStdString();
    return static_cast<QAction*>(nullptr);
  };
  const auto onSecondJob = [editor] { editor->MSHFlexGrid1->select(2, 1); };

  const struct {
    const char* name;
    std::function<void()> press;
    const char* window = nullptr;  // a dialog the command opens with a read of its own
  } rows[] = {
      {"生管製令編輯 重整", [&] { editor->Command[7]->click(); }},
      {"生管製令編輯 首行", [&] { onSecondJob(); editor->Command[1]->click(); }},
      {"生管製令編輯 刪除", [&] { onSecondJob(); editor->Command[5]->click(); }},
      {"生管製令編輯 列印", [&] { editor->Command[6]->click(); }},
      {"生管製令編輯 改交/量", [&] { onSecondJob(); editor->Command[12]->click(); }},
      {"生管製令編輯 出貨確認", [&] { onSecondJob(); editor->Command[16]->click(); }},
      {"生管製令編輯 完成點", [&] { onSecondJob(); editor->mCntr[0]->trigger(); }},
      {"生管製令編輯 自動計算完成點", [&] { editor->mCntr_Auto->trigger(); }},
      {"生管製令編輯 公告", [&] { editor->Command[11]->click(); }, "frmSAn"},
      {"生管製令編輯 搜尋", [&] { editor->Command[15]->click(); }, "frmMRP_WorkF"},
      {"搜尋客戶 輸入名稱", [&] { QTest::keyClick(customers->Text2, Qt::Key_A); }},
      {"辭庫片語 輸入編號", [&] { QTest::keyClick(phrases->Text1[0], Qt::Key_1); }},
      {"出貨作業系統 F4", [&] { QTest::keyClick(delivery->MSHFlexGrid1, Qt::Key_F4); }},
      {"排程 查詢及排序方式", [&] { schedule->mnuQuery_Click(); }, "frmMRP_SQL"},
      {"排程 轉入加工", [&] { schedule->mnuQueue_Click(); }},
      {"排程 金額匯入", [&] { action(schedule, QStringLiteral("金額匯入"))->trigger(); }},
      {"排程 異常設定", [&] { schedule->MSHFlexGrid1->select(1, 1); schedule->mnuAbNor_Click(); }, "frmMRP_AbNor"},
      {"現場工作 查詢", [&] { terminal->RunWorkCode(QStringLiteral("A11/")); }},
      {"餘料管理 材質", [&] { leftovers->Op[1]->click(); }},
      {"餘料管理 統計", [&] { leftovers->Command10->click(); }, "frmSrpNs"},
      {"參數設定 匯入客戶簡稱", [&] { settings->Command8->click(); }},
      {"參數設定 辭庫編輯", [&] { settings->Command9->click(); }, "frmTxt"},
      {"參數設定 建立資料表", [&] { settings->Command10->click(); }},
      {"參數設定 套用", [&] { settings->Command3->click(); }},
      {"使用者設定 刪除", [&] {
         users->ListView1->setCurrentItem(users->ListView1->topLevelItem(1));
         users->Command3->click();
       }},
      {"異常處理 新增", [&] { form->RunCommand(QStringLiteral("mButton1")); }},
      {"異常處理 員工", [&] { form->Cmd_User_Click(0); }, "frmUser_Sel"},
      {"異常處理 辭庫", [&] { form->openPhrases(7); }, "frmTxt"},
      {"業績統計 查詢", [&] { monthly->Command1_Click(); }},
      {"年度業績 查詢", [&] { annual->Command1_Click(); }},
      {"交期準確率 查詢", [&] { accuracy->Command1_Click(); }},
      {"單位現況 查詢", [&] { units->Command1_Click(); }},
      {"現場日報表 員工", [&] { daily->Command1_Click(); }, "frmWorkDateR_wkr"},
      {"現場日報表 查詢", [&] { daily->Command3_Click(); }},
      {"管理項目報表 查詢", [&] { management->Command1_Click(); }},
      {"產值計畫 執行", [&] { plan->Command1_Click(); }},
  };
  for (const auto& row : rows) pressWhileHeld(QString::fromUtf8(row.name), row.press, row.window);

  // Every window the commands ran in is still there, the editor with the queue it showed.
  for (const QWidget* w : std::initializer_list<const QWidget*>{editor, delivery, schedule, terminal, leftovers, settings,
                                                                users, form, monthly, annual, accuracy, units, daily,
                                                                management, plan, customers, phrases})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(editor->MSHFlexGrid1->Rows(), 3);
}

// An editor that opened on an empty queue has no current row; once jobs are queued its refresh lists them.
TEST_F(WhileTheFileIsHeldTest, TheEditorOpenedOnAnEmptyQueueRefreshesToTheJobsQueuedSince) {
  open()->executeScript(QStringLiteral("DELETE FROM Tmp_Mark; UPDATE Mark SET CWork = 0;"));
  queue::frmMRP_Work editor;
  editor.Form_Load();
  ASSERT_EQ(shownTexts(), QStringList{QStringLiteral("查無資料,請重新輸入查詢條件!")});
  queueJobs(*open(), {1, 2});
  prompter->clear();
  editor.Command[7]->click();
  EXPECT_TRUE(prompter->shown.empty()) << shownTexts().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(editor.MSHFlexGrid1->Rows(), 3);
  EXPECT_EQ(editor.MSHFlexGrid1->Row(), 1);
}

}  // namespace
}  // namespace polt::shell
