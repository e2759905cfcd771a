// The production program's windows and commands that read Polt.db, each pressed while another workstation holds the
// file in the middle of its commit: the failure is said once, in the busy box without the file's path; a window or
// dialog whose opening read fails does not open, and the window a command ran in goes on. A damaged file keeps a
// window from opening too; any other failure of an opening read (the file gone, a table without its row) is said in
// the window's own words, and a window whose rules open it after its box opens.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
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
#include "platform/errors/ErrorText.h"
#include "platform/grid/FlexGrid.h"
#include "polt/core/PoltSettings.h"
#include "polt/queue/Register.h"
#include "polt/queue/frmDVR.h"
#include "polt/queue/frmMRP_Work.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/remnants/frmSrpNs.h"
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
#include "polt/shell/frmUser_Edit.h"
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
    frmUser::showEditor = [](frmUser_Edit& editor) { editor.exec(); };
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

  // The notices (title|text) `press` showed, and the windows it brought on screen, modal ones closed as they show.
  struct Seen {
    QStringList boxes;
    QStringList onScreen;
  };
  Seen seenAt(const std::function<void()>& press) {
    prompter->clear();
    WindowsOnScreen onScreen;
    {
      const ganu::test::ClosingModals closing;
      try {
        press();
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the failure left the handler: " << e.what();
      }
      QTest::qWait(20);
    }
    Seen seen;
    for (const auto& shown : prompter->shown)
      if (shown.buttons == platform::Buttons::Ok) seen.boxes << shown.title + QLatin1Char('|') + shown.text;
    seen.onScreen = onScreen.names;
    return seen;
  }
  // The failure the program's connection meets now.
  static platform::ErrorText openingFailure() {
    try {
      openDatabase();
    } catch (const std::exception& e) {
      return platform::errorText(e);
    }
    ADD_FAILURE() << "the database opened";
    return {};
  }
  template <class W>
  static W* topLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<W*>(w)) return found;
    return nullptr;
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

// A command that fails under a held file leaves the window as it was: the abnormality form's 新增 keeps the report
// shown and browsing (刪除 then asks about that report), and the terminal's caption keeps saying what was stored
// last, not a start or a finish that never was.
TEST_F(WhileTheFileIsHeldTest, ACommandThatFailsUnderAHeldFileLeavesTheFormAndTheCaptionAsTheyWere) {
  auto* form = opened(new reports::frmMRP_AbNoWk);
  form->Form_Load();
  form->RunCommand(QStringLiteral("mButton1"));
  form->setBoxText(1, QStringLiteral("客戶甲"));
  form->RunCommand(QStringLiteral("mButton5"));
  ASSERT_TRUE(form->FormMode.isEmpty());
  const QString number = form->boxText(0);
  ASSERT_FALSE(number.isEmpty());
  pressWhileHeld(QStringLiteral("異常處理 新增"), [&] { form->RunCommand(QStringLiteral("mButton1")); });
  EXPECT_EQ(form->boxText(0), number);
  EXPECT_EQ(form->boxText(1), QStringLiteral("客戶甲"));
  EXPECT_TRUE(form->FormMode.isEmpty());
  EXPECT_EQ(form->stbPanel[0]->text(), QStringLiteral("資料錄: 1/1"));
  prompter->clear();
  prompter->queue(platform::Answer::No);
  form->RunCommand(QStringLiteral("mButton3"));
  EXPECT_EQ(shownTexts(), QStringList{"確定要刪除異常單 " + number + " 嗎?"});
  // A move that cannot read the report it goes to leaves the report shown, and its place.
  form->RunCommand(QStringLiteral("mButton1"));
  form->setBoxText(1, QStringLiteral("客戶乙"));
  form->RunCommand(QStringLiteral("mButton5"));
  const QString second = form->boxText(0);
  pressWhileHeld(QStringLiteral("異常處理 上筆"), [&] { form->RunCommand(QStringLiteral("mButton7")); });
  EXPECT_EQ(form->boxText(0), second);
  EXPECT_EQ(form->boxText(1), QStringLiteral("客戶乙"));
  EXPECT_EQ(form->stbPanel[0]->text(), QStringLiteral("資料錄: 2/2"));
  form->RunCommand(QStringLiteral("mButton7"));
  EXPECT_EQ(form->boxText(0), number);
  EXPECT_EQ(form->stbPanel[0]->text(), QStringLiteral("資料錄: 1/2"));

  auto* terminal = new scheduling::frmWork;
  terminal->Form_Load();
  terminal->show();
  terminal->RunWorkCode(QStringLiteral("A11/"));
  terminal->RunWorkCode(QStringLiteral("A11+"));
  const QString started = terminal->windowTitle();
  ASSERT_TRUE(started.contains(QStringLiteral(" , 開始 [拆圖_1] 工程 10:30:00)"))) << started.toStdString();
  clock->advanceSecs(600);
  pressWhileHeld(QStringLiteral("現場工作 完成"), [&] { terminal->RunWorkCode(QStringLiteral("A11-")); });
  EXPECT_EQ(terminal->windowTitle().toStdString(), started.toStdString());
  pressWhileHeld(QStringLiteral("現場工作 開始"), [&] { terminal->RunWorkCode(QStringLiteral("A11+")); });
  EXPECT_EQ(terminal->windowTitle().toStdString(), started.toStdString());
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) || ' ' || COUNT(EDate) FROM Mark_son")).toString(),
            QStringLiteral("1 0"));
}

// A failure that is no failed read (the file gone from its folder, KeyPro without its row): each window says it in
// its own words, and the windows whose rules open them after the box open, with what they read so far. The
// abnormality form opened so still works on its own connection: 新增 says the failure again, still browsing.
TEST_F(WhileTheFileIsHeldTest, AWindowWhoseOpeningMeetsNoFailedReadSaysItsOwnTextAndTheWindowsThatOpenAfterItOpen) {
  auto* panel = opened(new frmMain);
  panel->Form_Load();
  panel->ApplyPowerLevel(1);

  // KeyPro without its row: the settings window says so and opens, its box unticked.
  open()->execute(QStringLiteral("UPDATE KeyPro SET SWork = 1"));
  open()->execute(QStringLiteral("DELETE FROM KeyPro"));
  Seen seen = seenAt([&] { panel->Command2->click(); });
  EXPECT_EQ(seen.boxes.join(QLatin1Char('\n')).toStdString(), "|3021 目前的資料錄不存在。");
  EXPECT_TRUE(seen.onScreen.contains(QStringLiteral("frmSET")));
  ASSERT_TRUE(topLevel<frmSET>());
  EXPECT_FALSE(topLevel<frmSET>()->Check4->isChecked());
  delete topLevel<frmSET>();

  // The file gone from its folder.
  ASSERT_TRUE(QFile::rename(dbPath(), dbPath() + QStringLiteral(".away")));
  const platform::ErrorText gone = openingFailure();
  const QString number = QString::number(gone.number);
  scheduling::frmMRP::askQuery = [](QWidget*) { return std::optional<JobQuery>(storedJobQuery()); };
  const struct {
    const char* name;
    std::function<void()> press;
    const char* window;
    QString box;
  } rows[] = {
      {"生管排程系統", [] { openRegistered(QStringLiteral("Command4")); }, "frmMRP", "|" + gone.description},
      {"生管製令編輯", [&] { panel->Command6->click(); }, "frmMRP_Work", "|" + gone.description},
      {"異常處理", [&] { panel->Command11->click(); }, "frmMRP_AbNoWk", "|" + number + "," + gone.description},
      {"餘料管理", [&] { panel->Command15->click(); }, "frmSrp", "錯誤|" + number + " " + gone.description},
      {"餘料統計", [&] {
         if (auto* leftovers = topLevel<remnants::frmSrp>()) leftovers->Command10->click();
       }, "frmSrpNs",
       "錯誤|" + number + " " + gone.description},
      {"使用者權限設定", [&] { panel->Command3->click(); }, "frmUser", programTitle() + "|" + number + gone.description},
      {"辭庫編輯", [] { openRegistered(QStringLiteral("frmSET.Command9")); }, "frmTxt",
       "錯誤|" + number + " " + gone.description},
      // Opened as the panel opens it, without the panel's own check of its file after it.
      {"參數設定", [] { (new frmSET)->show(); }, "frmSET", "|" + number + " " + gone.description},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    seen = seenAt(row.press);
    EXPECT_EQ(seen.boxes.join(QLatin1Char('\n')).toStdString(), row.box.toStdString());
    EXPECT_TRUE(seen.onScreen.contains(QString::fromLatin1(row.window))) << row.window << " did not open";
  }
  auto* form = topLevel<reports::frmMRP_AbNoWk>();
  ASSERT_TRUE(form);
  seen = seenAt([&] { form->RunCommand(QStringLiteral("mButton1")); });
  EXPECT_EQ(seen.boxes.join(QLatin1Char('\n')).toStdString(),
            QString("系統錯誤|執行錯誤,代碼:  " + number + " " + gone.description).toStdString());
  EXPECT_TRUE(form->FormMode.isEmpty());
  EXPECT_EQ(form->stbPanel[0]->text(), QStringLiteral("資料錄: 0/0"));
}

// Windows that opened without their file (gone from its folder) say each command's failure in that command's own
// box while the file is away, writing nothing, and open the file at the command once it is back and do their work.
TEST_F(WhileTheFileIsHeldTest, AWindowThatOpenedWithoutItsFileSaysEachCommandsFailureAndWorksOnceTheFileIsBack) {
  const QString away = dbPath() + QStringLiteral(".away");
  ASSERT_TRUE(QFile::rename(dbPath(), away));
  const platform::ErrorText gone = openingFailure();
  const QString number = QString::number(gone.number);
  const QString spaced = "錯誤|" + number + " " + gone.description;
  auto* leftovers = opened(new remnants::frmSrp);
  auto* users = opened(new frmUser);
  remnants::frmSrpNs statistics;
  auto* form = opened(new reports::frmMRP_AbNoWk);
  form->Form_Load();
  ASSERT_EQ(prompter->shown.size(), 4u) << shownTexts().join(QLatin1Char('\n')).toStdString();
  const auto fillRemnant = [leftovers] {
    leftovers->Combo1->setEditText(QStringLiteral("鐵板"));
    leftovers->Combo2->setEditText(QStringLiteral("2T"));
    leftovers->Txt[3]->setText(QStringLiteral("300"));
    leftovers->Txt[4]->setText(QStringLiteral("500"));
    leftovers->Txt[5]->setText(QStringLiteral("2"));
  };
  QString typedName = QStringLiteral("操作丙");
  frmUser::showEditor = [&typedName](frmUser_Edit& e) {
    if (e.txtField0->isEnabled()) e.txtField0->setText(QStringLiteral("C3"));
    e.txtField1->setText(typedName);
    e.Option1_1->setChecked(true);
    e.refreshOk();
    e.cmdOK->click();
  };
  const QString notSelected = programTitle() + QStringLiteral("|請點選一列記錄。");
  const struct {
    const char* name;
    std::function<void()> press;
    QString box;
  } rows[] = {
      {"餘料管理 新增", [&] { leftovers->Command1->click(); }, spaced},
      {"餘料管理 產生編號", [&] { fillRemnant(); leftovers->Command6_Click(); }, spaced},
      {"餘料管理 存檔", [&] { leftovers->Command4->click(); }, "錯誤|" + number + gone.description},
      {"餘料管理 材質", [&] { leftovers->Op[1]->click(); }, spaced},
      {"餘料管理 餘料", [&] { leftovers->Op[0]->click(); }, spaced},
      {"使用者設定 新增", [&] { users->Command1->click(); }, programTitle() + "|" + number + gone.description},
      // Nothing is listed to edit or delete.
      {"使用者設定 修改", [&] { users->Command2->click(); }, notSelected},
      {"使用者設定 刪除", [&] { users->Command3->click(); }, notSelected},
      {"餘料統計 查詢", [&] { statistics.Command2->click(); }, spaced},
      {"異常處理 新增", [&] { form->RunCommand(QStringLiteral("mButton1")); },
       "系統錯誤|執行錯誤,代碼:  " + number + " " + gone.description},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(seenAt(row.press).boxes.join(QLatin1Char('\n')).toStdString(), row.box.toStdString());
  }
  EXPECT_TRUE(leftovers->SrpMode.isEmpty());
  EXPECT_TRUE(form->FormMode.isEmpty());

  ASSERT_TRUE(QFile::rename(away, dbPath()));
  const auto stored = [this] {
    return open()
        ->scalar(QStringLiteral("SELECT (SELECT COUNT(*) FROM 餘料) || ' ' || (SELECT group_concat(ID || Name, ',') FROM "
                                "CUser) || ' ' || (SELECT COUNT(*) FROM 異常單)"))
        .toString()
        .toStdString();
  };
  EXPECT_EQ(stored(), "0 A1生管甲,B2作員乙 0");
  const Seen back = seenAt([&] {
    leftovers->Command1->click();
    EXPECT_EQ(leftovers->SrpMode, QStringLiteral("新增"));
    fillRemnant();
    leftovers->Command6->click();
    EXPECT_FALSE(leftovers->Txt[0]->text().isEmpty());
    leftovers->Command4->click();
    users->Command1->click();
    ASSERT_EQ(users->ListView1->topLevelItemCount(), 3);
    users->ListView1->setCurrentItem(users->ListView1->topLevelItem(2));
    typedName = QStringLiteral("操作丁");
    users->Command2->click();
    EXPECT_EQ(stored(), "1 A1生管甲,B2作員乙,C3操作丁 0");
    prompter->queue(platform::Answer::Ok);
    users->Command3->click();
    statistics.Command2->click();
    EXPECT_EQ(statistics.DataGrid1->Rows(), 2);
    form->RunCommand(QStringLiteral("mButton1"));
    form->setBoxText(1, QStringLiteral("客戶甲"));
    form->RunCommand(QStringLiteral("mButton5"));
  });
  EXPECT_TRUE(back.boxes.isEmpty()) << back.boxes.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(stored(), "1 A1生管甲,B2作員乙 1");
}

// A damaged file keeps every window from opening, as a file held does: its failure is said once, and none of them
// comes on screen.
TEST_F(WhileTheFileIsHeldTest, ADamagedFileKeepsEveryWindowFromOpening) {
  auto* panel = opened(new frmMain);
  panel->Form_Load();
  panel->ApplyPowerLevel(1);
  {
    QFile file(dbPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(4096, 'x'));
  }
  const QString damaged = openingFailure().description;
  const struct {
    const char* name;
    std::function<void()> press;
    const char* window;
  } rows[] = {
      {"生管製令編輯", [&] { panel->Command6->click(); }, "frmMRP_Work"},
      {"出貨作業系統", [&] { panel->Command7->click(); }, "frmDVR"},
      {"現場工作系統", [&] { panel->Command5->click(); }, "frmWork"},
      {"發料轉生管排程系統", [&] { panel->Command4->click(); }, "frmMRP_SQL"},
      {"餘料管理", [&] { panel->Command15->click(); }, "frmSrp"},
      {"異常處理", [&] { panel->Command11->click(); }, "frmMRP_AbNoWk"},
      {"使用者權限設定", [&] { panel->Command3->click(); }, "frmUser"},
      {"參數設定", [&] { panel->Command2->click(); }, "frmSET"},
      {"辭庫編輯", [] { openRegistered(QStringLiteral("frmSET.Command9")); }, "frmTxt"},
      {"登入生管權限", [&] { panel->Command9->click(); }, "frmLogIn"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Seen seen = seenAt(row.press);
    ASSERT_EQ(seen.boxes.size(), 1) << seen.boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(seen.boxes.front().contains(damaged)) << seen.boxes.front().toStdString();
    EXPECT_FALSE(seen.onScreen.contains(QString::fromLatin1(row.window))) << row.window << " opened";
  }
}

}  // namespace
}  // namespace polt::shell
