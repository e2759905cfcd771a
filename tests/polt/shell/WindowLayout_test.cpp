// Every window of the production program, opened offscreen in the program's font: no caption or label needs more
// room than its control gives it, no window lies outside its screen, and the message boxes speak Chinese.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QLineEdit>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QMessageBox>
#include <QTimer>
#include <QToolBar>

#include "polt/queue/frmDVR.h"
#include "polt/queue/frmDVR_Sel.h"
#include "polt/queue/frmMRP_Work.h"
#include "polt/queue/frmMRP_WorkC.h"
#include "polt/queue/frmMRP_WorkF.h"
#include "polt/queue/frmMRP_WorkO.h"
#include "polt/queue/frmMRP_Work_Dvr.h"
#include "polt/queue/frmSAn.h"
#include "polt/remnants/frmSrp.h"
#include "polt/remnants/frmSrpNote.h"
#include "polt/remnants/frmSrpNs.h"
#include "polt/reports/frmMRP_AbNoWk.h"
#include "polt/reports/frmMRP_AbNoWkP.h"
#include "polt/reports/ClosingCodeDialog.h"
#include "polt/reports/frmMRP_AbNoWkS.h"
#include "polt/reports/frmMRP_AbNoWkg.h"
#include "polt/reports/frmMaDate.h"
#include "polt/reports/frmQuSet.h"
#include "polt/reports/frmQuSet_ASK.h"
#include "polt/reports/frmSales.h"
#include "polt/reports/frmSalesDv.h"
#include "polt/reports/frmSalesYear.h"
#include "polt/reports/frmTxt.h"
#include "polt/reports/frmUser_Sel.h"
#include "polt/reports/frmWkum.h"
#include "polt/reports/frmWorkDateR.h"
#include "polt/reports/frmWorkDateR_wkr.h"
#include "polt/scheduling/frmDel.h"
#include "polt/scheduling/frmMRP.h"
#include "polt/scheduling/frmMRP_AbNor.h"
#include "polt/scheduling/frmMRP_Dvr.h"
#include "polt/scheduling/frmMRP_SQL.h"
#include "polt/scheduling/frmMRP_SQLQ.h"
#include "polt/scheduling/frmSwork.h"
#include "polt/scheduling/frmWorkChang.h"
#include "polt/scheduling/frmWork.h"
#include "polt/shell/frmDate.h"
#include "polt/shell/frmInMrpS.h"
#include "polt/shell/frmLogIn.h"
#include "polt/shell/frmMain.h"
#include "polt/shell/frmSET.h"
#include "polt/shell/frmST.h"
#include "polt/shell/frmUser.h"
#include "polt/shell/Placement.h"
#include "polt/shell/frmUser_Edit.h"
#include "tests/polt/support/PoltFixture.h"
#include "tests/support/layout/LayoutCheck.h"

namespace polt::shell {
namespace {

// The actions of the window's toolbars that do not fit their bar and hide behind its "»"; one description each.
QStringList hiddenToolbarActions(const QWidget* window) {
  QStringList hidden;
  for (const QToolBar* bar : window->findChildren<const QToolBar*>()) {
    // isVisibleTo() asks whether the bar would show once the window does, so a bar that the
    // current state of the window switches off is skipped instead of being reported as cut short.
    if (!bar->isVisibleTo(window)) continue;
    for (QAction* action : bar->actions()) {
      // Null for an action that has no widget in this bar; the next line drops it before the
      // pointer is used.
      const QWidget* button = bar->widgetForAction(action);
      if (action->isSeparator() || !action->isVisible() || !button) continue;
      // An action that does not fit shows in one of two ways: the bar's layout has hidden its
      // button, or the button lies wholly or partly beyond the bar. The geometry of a child is in
      // its parent's coordinates, so it compares directly with the bar's own rect().
      if (!button->isVisibleTo(bar) || !bar->rect().contains(button->geometry()))
        hidden << QStringLiteral("%1/%2: %3 hides behind the toolbar's »")
                      .arg(window->objectName(), bar->objectName(), action->text());
    }
  }
  return hidden;
}

// Gathers the complaints of many windows and lets the test fail once at its end, so one run names
// every text and window that does not fit. GoogleTest builds a new fixture for each test, so the
// list starts empty each time.
class PoltWindowLayoutTest : public test::PoltTest {
 protected:
  // Runs before the test body, and so before any window of the test is made.
  PoltWindowLayoutTest() { keepWindowsOnScreen(); }
  // Put low on the screen, as a desktop cascades a window below the panel and the windows open there, each window
  // comes up whole on its screen.
  void check(QWidget* window) {
    window->hide();  // shown afresh: a window checked in several states is put low each time
    const QString outside = ganu::test::outsideScreenWhenPutLow(window);
    if (!outside.isEmpty()) problems << outside;
    // Lets the posted layout, resize and paint events run first. The two checks below read the
    // geometry of child widgets, which may still be that of an earlier size until then.
    QApplication::processEvents();
    for (const QString& f : ganu::test::clippedTexts(window)) problems << f;
    for (const QString& f : hiddenToolbarActions(window)) problems << f;
    // Pictures are optional: with the variable unset or empty nothing is written. The folder has
    // to exist, as save() creates none. The file is named after the window's object name, so a
    // window checked in several states keeps the picture of the last one.
    const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
    if (!folder.isEmpty()) window->grab().save(folder + QLatin1Char('/') + window->objectName() + QStringLiteral(".png"));
  }
  // Filled by check() and read once, by the closing expectation of a test; a test that calls
  // check() without that expectation would pass whatever was found.
  QStringList problems;

  // The work-queue editor with its dialogs, and the delivery screen with its note selection.
  void checkQueueWindows() {
    // The UPDATE needs job 1 in Mark, which the calling test inserts beforehand. Without that row
    // it would change nothing and raise no error, and the delivery screen would be measured
    // without this job's note number.
    open()->executeScript(QStringLiteral(
        "UPDATE Mark SET DvrNo = 'A11301' WHERE SNum = 1; INSERT INTO Custom (CusNu, CusNa) VALUES ('C1', '甲乙工業');"
        "INSERT INTO CUser (ID, Name) VALUES ('05', '送貨甲')"));
    queue::frmMRP_Work editor;
    editor.Form_Load();
    check(&editor);
    queue::frmMRP_WorkO sort;
    check(&sort);
    queue::frmMRP_WorkC due;
    // The caption separates its parts once by CR LF and once by a lone carriage return, QChar(13),
    // so both kinds of line break are measured in the label.
    due.CapStr = QStringLiteral("第1項次：\r\nP1") + QChar(13) + QStringLiteral("機架");
    due.OrderDate2 = QDate(2024, 3, 5);
    due.WorkQu2 = 10;
    due.Form_Load();
    check(&due);
    // The dialog is handed the editor's own grid, so the editor has to outlive it; as locals of
    // one function they are destroyed in reverse order, the dialog first.
    queue::frmMRP_Work_Dvr numbers(editor.MSHFlexGrid1, 1, QStringLiteral("製程流水號:1  發料單號:1   產品編號/名稱:\nP1  機架"), {1});
    check(&numbers);
    queue::frmSAn announcements;
    check(&announcements);
    // A new dialog for each value, so nothing that the first mode set up carries over into the
    // second.
    for (quint8 mode : {0, 1}) {
      queue::frmMRP_WorkF customers;
      customers.CusFun = mode;
      customers.Form_Load();
      check(&customers);
    }
    queue::frmDVR delivery;
    delivery.Form_Load();
    check(&delivery);
    // Declared after the delivery window whose grid and address it is given, and therefore
    // destroyed before it.
    queue::frmDVR_Sel notes(delivery.MSHFlexGrid1, delivery.WoUser, &delivery);
    notes.FirstWord2 = QStringLiteral("0");
    notes.Form_Load();
    check(&notes);
    // The schedule's dialogs that act on the queue's jobs.
    const QString label = QStringLiteral("製程流水號:1  發料單號:1   產品編號/名稱:\nP1  機架");
    // Not checked here, as the calling test has already done so; it is loaded only to supply the
    // grid that frmMRP_Dvr takes below.
    scheduling::frmMRP schedule;
    schedule.Form_Load();
    scheduling::frmDel deletion(QStringLiteral("確定刪除發料流水號 : 1 到 1 的製程嗎?"));
    check(&deletion);
    // The same eight-character work string that the calling test stores in SWork for job 1.
    scheduling::frmSwork flow(1, QStringLiteral("00111111"), 2500, label);
    check(&flow);
    scheduling::frmMRP_AbNor marks(1, QStringLiteral("00100000"));
    check(&marks);
    scheduling::frmMRP_Dvr scheduleNumbers(schedule.MSHFlexGrid1, 1, label);
    check(&scheduleNumbers);
    scheduling::frmMRP_SQL query;
    check(&query);
    scheduling::frmMRP_SQLQ quick;
    check(&quick);
    scheduling::frmWorkChang entry({QStringLiteral("05"), 3, 1, QStringLiteral("05,")}, QStringLiteral("0"), 10, 10,
                                   QStringLiteral("P1 / 機架"), 1);
    check(&entry);
  }

  // The remnant store in each edit kind, ending on a search result, with its note and statistics dialogs.
  void checkRemnantWindows() {
    auto c = open();
    // The three remnants cover a filled, an empty and a NULL remark. Their dates are ROC numbers:
    // 1130110 is year 113, and 113 + 1911 = 2024, so 10 January 2024.
    c->executeScript(QStringLiteral(
        "INSERT INTO 材質 VALUES ('A', '鐵板', 7.85), ('B', '不銹鋼板', 7.93);"
        "INSERT INTO 板厚 VALUES ('A', '1.5T'), ('B', '2T');"
        "INSERT INTO 餘料 VALUES ('AB401', '鐵板', '2T', 800, 1200, 3, 1130110, '客戶退回'),"
        "('AB501', '鐵板', '2T', 900, 1500, 1, 1130112, ''), ('BA301', '不銹鋼板', '1.5T', 600, 1000, 2, 1130105, NULL);"));
    remnants::frmSrp store;
    // The remnants come last on purpose: the window stays in the kind chosen last, and the search
    // below goes on in it.
    for (auto kind : {remnants::frmSrp::kReceipts, remnants::frmSrp::kMaterials, remnants::frmSrp::kThicknesses,
                      remnants::frmSrp::kRemnants}) {
      store.chooseKind(kind);
      store.Command1_Click();
      check(&store);
    }
    // Material and thickness match the first two remnants above; the third differs in both.
    store.Combo1->setEditText(QStringLiteral("鐵板"));
    store.Combo2->setEditText(QStringLiteral("2T"));
    store.Txt[3]->setText(QStringLiteral("1000"));
    store.Txt[4]->setText(QStringLiteral("700"));
    store.Txt[5]->setText(QStringLiteral("2"));
    store.Command2_Click();
    check(&store);
    remnants::frmSrpNote note;
    note.CaSrpNote = QStringLiteral("請輸入餘料AB801的備註：");
    note.SrpNote = QStringLiteral("客戶退回");
    check(&note);
    remnants::frmSrpNs statistics;
    statistics.Command2_Click();
    check(&statistics);
  }
};

TEST_F(PoltWindowLayoutTest, EveryWindowFitsItsTextsAndItsScreen) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
  // Dates are shown in ROC years, such as 113/01/15 for 15 January 2024, so the windows are
  // measured with that form of text.
  session.gRocDateMode = 1;
  {
    frmMain panel;
    panel.Form_Load();
    check(&panel);
  }
  {
    frmLogIn login;
    check(&login);
  }
  {
    frmUser users;
    check(&users);
  }
  {
    frmUser_Edit editor(1, QStringLiteral("編輯"), {QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("生管"),
                                                     QStringLiteral("1500")});
    check(&editor);
  }
  {
    frmSET settings;
    check(&settings);
  }
  // Both forms of the waiting window: the progress bar belongs to every mode but 0.
  for (int mode : {0, 1}) {
    frmST wait(QStringLiteral("資料庫壓縮中，請稍後 . . ."), mode);
    check(&wait);
    // The timer's slot is called directly, so the test does not wait for a tick. One call has to
    // swap the pictures, Image1 giving way to Image2.
    wait.Timer1_Timer();
    EXPECT_TRUE(wait.Image2->isVisibleTo(&wait));
    EXPECT_FALSE(wait.Image1->isVisibleTo(&wait));
    EXPECT_EQ(wait.ProgressBar1->isVisibleTo(&wait), mode != 0);
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
  }
  {
    frmDate picker;
    check(&picker);
  }
  {
    frmInMrpS import;
    import.MsgStr = QStringLiteral("/home/user/製令單/~tmp.csv");
    check(&import);
  }
  checkRemnantWindows();
  {
    // Job 1 serves twice: the schedule and the terminal below load it, and checkQueueWindows()
    // later updates the same row. This insert must therefore stay ahead of that call.
    open()->executeScript(QStringLiteral("INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, SWork, CusName) "
                                         "VALUES (1, 'O1', '1', 'P1', '機架', 10, '00111111', '甲乙'); "
                                         "INSERT INTO Tmp_Mark (SNum, SOp, PrtNum, MarkQ, SWork) VALUES (1, 1, 'P1', 10, '00111111')"));
    scheduling::frmMRP schedule;
    schedule.Form_Load();
    check(&schedule);
    scheduling::frmWork terminal;
    terminal.Form_Load();
    check(&terminal);
  }
  checkQueueWindows();
  // The joined list is the failure message, one problem to a line.
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The production reports, the plan and the abnormality form with its dialogs, each after a query over a few rows.
TEST_F(PoltWindowLayoutTest, ReportWindowsFitTheirTextsAndTheirScreen) {
  prepareDatabase();
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw"), 1);
  // One job that agrees with itself: ordered for ROC 1121215, which is 15 December 2023, delivered
  // the day before, and worked on the 13th from 08:00 to 10:00, two hours, hence 7200 seconds in
  // HTime.
  open()->executeScript(QStringLiteral(
      "INSERT INTO Mark (SNum, OrderNum, MarkNum, PrtNum, PrtName, MarkQ, OrderDate, CusName, Amount, DvrDate, DvrUser) "
      "VALUES (1, 'O1', 'M1', 'P1', '機架', 10, 1121215, '甲乙', 100, '2023-12-14 10:00:00', 'A1');"
      "INSERT INTO Mark_son (SNum, WorkType, Worker, SDate, EDate, MarkQ, HTime) VALUES "
      "(1, 3, 'A1', '2023-12-13 08:00:00', '2023-12-13 10:00:00', 10, 7200);"
      "INSERT INTO Tmp_Mark (SNum, SOp, MarkQ, Amount, OrderDate, SWork) VALUES (1, 1, 10, 100, 1121215, '11111111');"
      "INSERT INTO 異常單 (編號, 客戶名稱, 受理日期, 貨品編號, 品名規格) VALUES ('11301001', '甲乙', 1130110, 'P1', '機架');"
      "INSERT INTO 辭庫 VALUES ('未歸類0000001', '孔位偏移');"));
  {
    reports::frmSales w;
    w.Command1_Click();
    check(&w);
  }
  {
    reports::frmSalesYear w;
    // The rows lie in December 2023, while the fixture's today, as the date picker tests show, is
    // 15 January 2024; hence one year back before the query.
    w.stepYear(-1);
    w.Command1_Click();
    check(&w);
  }
  {
    reports::frmSalesDv w;
    w.Command1_Click();
    check(&w);
  }
  {
    reports::frmWorkDateR w;
    // Worker and dates are set before the query runs; the range of 13 to 14 December takes in the
    // job's only work record, that of the 13th.
    w.List1->addItem(QStringLiteral("A1 生管甲"));
    w.DTPicker1->setDate(QDate(2023, 12, 13));
    w.DTPicker2->setDate(QDate(2023, 12, 14));
    w.Command3_Click();
    check(&w);
    w.List1->clear();
    reports::frmWorkDateR_wkr picker;
    check(&picker);
  }
  {
    reports::frmWkum w;
    w.Command1_Click();
    check(&w);
  }
  {
    reports::frmMaDate w;
    w.Command1_Click();
    check(&w);
  }
  {
    reports::frmQuSet w;
    // showPrompt is static and stands in for the modal dialog: the replacement fills in the amount
    // and presses OK itself, so the click below does not wait for a user who is not there.
    reports::frmQuSet::showPrompt = [](reports::frmQuSet_ASK& p) {
      p.Text1->setText(QStringLiteral("3650000"));
      p.CmdOk_Click();
    };
    w.Command1_Click();
    // Put back to a plain exec(), since a static hook outlives this block and would otherwise
    // answer the prompt in later tests of the same process.
    reports::frmQuSet::showPrompt = [](reports::frmQuSet_ASK& p) { p.exec(); };
    check(&w);
    reports::frmQuSet_ASK prompt;
    check(&prompt);
  }
  {
    reports::frmMRP_AbNoWk w;
    w.Form_Load();
    check(&w);
    // As the panel and the schedule open it: sized by its layout and centred over their window.
    frmMain panel;
    // Shown so that it has a real place on the screen to centre over; its data is not needed, so
    // Form_Load is left out.
    panel.show();
    centreOnOwner(&w, &panel);
    check(&w);
    reports::frmMRP_AbNoWkS query;
    query.LoadReportGrid();
    check(&query);
    reports::frmMRP_AbNoWkg lookup;
    check(&lookup);
    reports::frmUser_Sel users;
    check(&users);
    reports::frmMRP_AbNoWkP closing;
    check(&closing);
    reports::ClosingCodeDialog code;
    check(&code);
    reports::frmTxt phrases(7);
    check(&phrases);
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// message() blocks until its box closes, so the box is read from inside: the timer is set first
// and fires in the box's own event loop. Capturing captions by reference holds because message()
// returns while the list is still in scope.
TEST_F(PoltWindowLayoutTest, MessageBoxesShowChineseStandardButtons) {
  QStringList captions;
  QTimer::singleShot(0, [&captions] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    // Drops the access key marker from a copy of the text; the button itself keeps its caption.
    for (const QAbstractButton* b : box->findChildren<QAbstractButton*>()) captions << b->text().remove(QLatin1Char('&'));
    // Ends the box's event loop; without it message() would wait forever and the test would hang.
    box->close();
  });
  platform::QtPrompter().message(QStringLiteral("確定要刪除使用者編號：A1    姓名：甲  ?"), QStringLiteral("刪除資料錄"),
                                 platform::Icon::Critical, platform::Buttons::OkCancel);
  captions.sort();
  // Looks for the word within the joined captions, not for an equal caption, since a button may
  // also carry its access key letter, as in 確定(O).
  EXPECT_EQ(captions.join(QLatin1Char(',')).contains(QStringLiteral("確定")), true) << captions.join(',').toStdString();
  EXPECT_EQ(captions.join(QLatin1Char(',')).contains(QStringLiteral("取消")), true) << captions.join(',').toStdString();
}

}  // namespace
}  // namespace polt::shell
