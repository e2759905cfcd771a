// The payslip window: keyed by keyboard alone, amounts read as typed ("30,000" is 30000) with the totals following
// the grids, a failed save keeping the stored lines and the log, Alt keys of disabled commands, delete under the
// edit lock, find of a number no payslip has, New through the run, and the printout of a page per payslip.
#include "ganu/hr/payroll/frmSalary.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "ganu/core/EditLocks.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/hr/payroll/PayrollRun.h"
#include "ganu/hr/payroll/RptSalary.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/hr/payroll/PayrollFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/ShownFromStart.h"
#include "tests/support/LaidOut.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::payroll {
namespace {

namespace keys = records::keys;
using ganu::test::focused;
using K = ganu::test::Keyboard;

// Runs the payslip window against a real payroll run: the constructor seeds three employees with
// the same pay items and executes the January run, so each test starts with payslips
// 1130101-S00001 to 1130101-S00003. Each one earns 30000 + 2000 = 32000, deducts 600 and pays
// 31400, and the expected totals below start from these figures. Tests open the window, drive it
// by keys or toolbar commands, then compare the stored payslip, the log and the locks with what
// the window shows.
class PayslipWindowTest : public test::PayrollTest {
 protected:
  PayslipWindowTest() {
    session.gTrackUse = true;
    for (const char* code : {"S00001", "S00002", "S00003"}) {
      const QString c = QString::fromLatin1(code);
      addEmployee({c, QStringLiteral("員工") + c.right(1), 20200301});
      addPayItem(c, QStringLiteral("本薪"), QStringLiteral("+"), 30000);
      addPayItem(c, QStringLiteral("職務加給"), QStringLiteral("+"), 2000);
      addPayItem(c, QStringLiteral("勞保費"), QStringLiteral("-"), 600);
    }
    RunRequest r;
    // ROC year 113 is 2024, so the request names the same month as the two dates given to planRun.
    r.rocYear = 113;
    r.month = 1;
    r.workDays = 22;
    executeRun(planRun(r, PayrollParameters::read(), QDate(2024, 1, 31), QDate(2024, 1, 15)), false);
  }
  // Made active because Qt gives keyboard focus only within the active window, and the tests press
  // keys at whatever has focus. The window reads its list on opening, so rows a test needs in that
  // list must be stored before this call.
  frmSalary* open() {
    auto* w = new frmSalary;
    w->show();
    QApplication::setActiveWindow(w);
    return w;
  }
};

TEST_F(PayslipWindowTest, AnEditKeyedByKeyboardStoresAmountsAsTypedAndTheTotalsOfTheLines) {
  frmSalary* w = open();
  // Opens on the last of the three numbers, which is why the tests work on S00003.
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-S00003"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("薪資單結算管理 - 流覽模式 ( 1130101-S00003 ) [王小明]"));
  // Row 0 is the heading, so two earned items make 3 rows and the single deduction in fa2 makes 2;
  // the first item sits in row 1.
  EXPECT_EQ(w->fa->Rows(), 3);
  EXPECT_EQ(w->fa2->Rows(), 2);
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("0"));  // no leave days set yet
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("32000"));

  K::press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_EQ(focused(), w->Txt[1]);
  // The bounded loop lets a broken tab order end in the assertion below instead of tabbing
  // forever.
  for (int i = 0; i < 20 && focused() != w->Txt[4]; ++i) K::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->Txt[4]);
  K::type(QStringLiteral("1,500"));  // annual-leave days, read as the whole number
  for (int i = 0; i < 5 && focused() != w->fa; ++i) K::press(Qt::Key_Tab);
  ASSERT_EQ(focused(), w->fa);
  w->fa->select(1, 2);
  K::type(QStringLiteral("30,500"));
  K::press(Qt::Key_Return);
  // The totals follow the cell as soon as Enter is pressed, before any save: 30500 + 2000 = 32500
  // earned, and 32500 - 600 = 31900 net.
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("32500"));
  EXPECT_EQ(w->Txt[7]->text(), QStringLiteral("31900"));
  K::press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  // Earned and deducted items are paired by position, so the second earned item stands beside an
  // empty deduction of 0.
  EXPECT_EQ(payslip(QStringLiteral("1130101-S00003")),
            QStringLiteral("員工3|薪資|4|22|32500|600|31900|1|1:本薪 30500/勞保費 600|2:職務加給 2000/ 0"));
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT 特休假 FROM 薪資單 WHERE 編號 = '1130101-S00003'")).toDouble(), 1500);
  EXPECT_EQ(logRows().last(), QStringLiteral("薪資單/修改"));
  // Saving must also give up the edit lock, or the payslip would stay closed to other computers.
  EXPECT_TRUE(lockHolders(103, QStringLiteral("1130101-S00003")).isEmpty());
}

// A name wider than its box shows from its first character while browsing, and still when 修改 puts the typing in
// its box.
TEST_F(PayslipWindowTest, ANameWiderThanItsBoxShowsFromItsFirstCharacterWhenTheEditStartsInIt) {
  const QString name = QStringLiteral("臺灣北部地區精密機械零件製造暨國際貿易股份有限公司附屬第一加工廠營業部門");
  payroll().execute(QStringLiteral("UPDATE 薪資單 SET 姓名 = ? WHERE 編號 = '1130101-S00003'"), {name});
  frmSalary* w = open();
  ASSERT_EQ(w->Txt[1]->text(), name);
  EXPECT_TRUE(ganu::test::showsFromStart(w->Txt[1]));
  // Checked a second time because a line edit scrolls to keep its cursor in view: a cursor put at
  // the end on taking focus would hide the start of the name.
  K::press(Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(focused(), w->Txt[1]);
  EXPECT_TRUE(ganu::test::showsFromStart(w->Txt[1]));
}

TEST_F(PayslipWindowTest, AFailedSaveKeepsTheStoredLinesIsNotLoggedAndStaysInEdit) {
  frmSalary* w = open();
  w->RunToolbarKey(keys::Edit);
  // Setting the cell directly skips the typing path, so the totals are recomputed by hand: 1 +
  // 2000 = 2001 earned, and 2001 - 600 = 1401 net.
  w->fa->setTextMatrix(1, 2, QStringLiteral("1"));
  w->recomputeTotals();
  const QStringList logBefore = logRows();
  installWriteCounters({{&Session::gConnPayroll, {QStringLiteral("薪資單"), QStringLiteral("薪資單明細")}}});
  const int writes = failEachWriteInTurn(
      &Session::gConnPayroll,
      [&] {
        w->RunToolbarKey(keys::Save);
        // Return to browse mode is the sign of a completed save. After a failure the window is
        // still in edit with its figures, so the next attempt can save again without keying them
        // anew.
        return w->mode() == RecordMode::Browse;
      },
      [&] { return payrollState() + logRows().join(u',').toStdString(); });
  EXPECT_GE(writes, 3);  // the header, the old lines' delete, the new lines
  EXPECT_TRUE(payslip(QStringLiteral("1130101-S00003")).startsWith(QStringLiteral("員工3|薪資|4|22|2001|600|1401|1|1:本薪 1/")));
}

TEST_F(PayslipWindowTest, AltKeysNeverRunDisabledCommandsAndDeleteTakesTheLock) {
  frmSalary* w = open();
  QTest::keyClick(w->Txt[8], Qt::Key_I, Qt::AltModifier);  // save, disabled while browsing
  QTest::keyClick(w->Txt[8], Qt::Key_C, Qt::AltModifier);  // cancel, likewise
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(logRows().filter(QStringLiteral("薪資單")).size(), 0);

  // Another computer edits the payslip on display: delete is refused with the lock's message.
  secondComputer().run([] { AcquireDocLock(103, QStringLiteral("1130101-S00003")); });
  QTest::keyClick(w->Txt[8], Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(prompter->last().title, QStringLiteral("重複使用"));
  EXPECT_NE(payslip(QStringLiteral("1130101-S00003")), QStringLiteral("<none>"));
  // The other computer's lock has to go first, or the second delete would be refused like the
  // first.
  secondComputer().run([] { ReleaseDocLock(103, QStringLiteral("1130101-S00003")); });

  // The answer is queued ahead because the key click returns only after the confirmation has been
  // dealt with.
  prompter->queue(platform::Answer::Yes);
  QTest::keyClick(w->Txt[8], Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(payslip(QStringLiteral("1130101-S00003")), QStringLiteral("<none>"));
  // The lines live in their own table, so removing the header alone would leave them orphaned.
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT count(*) FROM 薪資單明細 WHERE 編號 = '1130101-S00003'")).toInt(), 0);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-S00002"));
  EXPECT_TRUE(lockHolders(103, QStringLiteral("1130101-S00003")).isEmpty());

  // With no payslip left, edit and delete are disabled: their keys do nothing.
  payroll().execute(QStringLiteral("DELETE FROM 薪資單"));
  // A second window is opened because the first still holds the list it read before the rows were
  // deleted.
  auto* empty = open();
  // Earlier messages are still recorded here; without clearing them the check for no prompt would
  // fail.
  prompter->clear();
  QTest::keyClick(empty->Txt[8], Qt::Key_E, Qt::AltModifier);
  QTest::keyClick(empty->Txt[8], Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(empty->mode(), RecordMode::Browse);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(empty->statusText(2), QStringLiteral("無資料"));
}

// Takes the place of the find dialog without waiting for a user: exec returns at once, leaving the
// chosen number in the ToPrtNo property, where the window picks it up once the dialog is accepted.
struct FindStandIn : QDialog {
  explicit FindStandIn(QString chosen) : chosen_(std::move(chosen)) {}
  int exec() override {
    setProperty("ToPrtNo", chosen_);
    return Accepted;
  }
  QString chosen_;
};

TEST_F(PayslipWindowTest, FindOfANumberNoPayslipHasSaysSo) {
  frmSalary* w = open();
  QString chosen = QStringLiteral("1130101-S00009");
  // `chosen` is captured by reference, so assigning it later changes what the next find returns
  // without registering again.
  registerWindow(QStringLiteral("frmDIMPFind"), [&] { return new FindStandIn(chosen); });
  w->RunToolbarKey(keys::Find);
  EXPECT_EQ(prompter->last().text, QStringLiteral("薪資單號：1130101-S00009 查無資料！"));
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-S00003"));
  // A payslip a run elsewhere made after the list was read is found.
  payroll().execute(QStringLiteral("INSERT INTO 薪資單 (編號, 姓名) VALUES ('1130101-S00009', '新人')"));
  w->RunToolbarKey(keys::Find);
  EXPECT_EQ(w->Txt[1]->text(), QStringLiteral("新人"));
  chosen = QStringLiteral("1130101-S00001");
  w->RunToolbarKey(keys::Find);
  // Removed before the test ends, since the registered function refers to the local `chosen`.
  unregisterWindow(QStringLiteral("frmDIMPFind"));
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-S00001"));
}

TEST_F(PayslipWindowTest, NewRunsThePayrollAndShowsTheReopenedList) {
  frmSalary* w = open();
  // An empty result stands for a run that was not carried out: the window keeps its list and its
  // payslip. The previous dialog is kept for restoring.
  const frmSalary::RunDialog before = frmSalary::setRunDialog([](QWidget*) { return QString(); });
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-S00003"));
  // Inserts a payslip as a run would, then returns a non-empty text so that the window reopens its
  // list. 1130102-S00001 sorts after the January 1130101 numbers and is therefore shown as record
  // 4 of 4.
  frmSalary::setRunDialog([this](QWidget*) {
    payroll().execute(QStringLiteral("INSERT INTO 薪資單 (編號, 姓名) VALUES ('1130102-S00001', '員工1')"));
    return QStringLiteral("@全體員工");
  });
  w->RunToolbarKey(keys::New);
  // The dialog is a static setting that outlives this window, and the replacement captures the
  // fixture, so it must not stay in place.
  frmSalary::setRunDialog(before);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130102-S00001"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 4/4"));
}

TEST_F(PayslipWindowTest, ThreePayslipsPrintThreePages) {
  frmSalary* w = open();
  session.gCompanyName = QStringLiteral("甲公司");
  // The 3 is the mode in which the print options are confirmed, not the number of pages;
  // CompanyTest::printToPdf passes its `mode` in the same position.
  const QString pdf = ganu::test::printToPdf(
      session, tempPath(QStringLiteral("out/payslips")), 3, [&] { QTest::keyClick(w->Txt[8], Qt::Key_P, Qt::AltModifier); },
      [](const records::PrintRequest& r) {
        EXPECT_EQ(r.kind, QStringLiteral("薪資單"));
        EXPECT_EQ(r.shownNumber, QStringLiteral("1130101-S00003"));
        print::staging::PayslipOptions o;
        // The request names only the payslip on display; choosing the month widens the printout to
        // all three.
        o.range = print::staging::PayslipOptions::Month;
        o.year = QStringLiteral("113");
        o.month = QStringLiteral("01");
        print::staging::stagePayslipPrint(o);
      });
  for (const char* text : {"甲公司薪資表", "1130101-S00001", "1130101-S00003", "員工姓名：", "帳S00002", "32,000", "31,400",
                           "職務加給", "勞保費"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text << "\n" << pdf.toStdString();
  // Text found in the PDF says nothing about which page it is on, so the staged rows are laid out
  // again and examined page by page.
  const report::Document printed = report::laidOut(RptSalary(StagedPayslips()));
  ASSERT_EQ(printed.pages.size(), 3u);
  for (size_t page = 0; page < 3; ++page) {
    QStringList numbers;
    for (const report::Item& item : printed.pages[page].items)
      if (item.text.startsWith(QStringLiteral("1130101-"))) numbers << item.text;
    // Exactly one number per page, in order: page index 0 must hold S00001 alone, so a payslip
    // spilling over or sharing a page fails.
    EXPECT_EQ(numbers, QStringList{QStringLiteral("1130101-S0000%1").arg(page + 1)});
  }
}

}  // namespace
}  // namespace ganu::payroll

namespace ganu::payroll {
namespace {

// An amount that is no number ("1e400") is 0 where it is typed, as it is stored, without a word. An earned and a
// deducted amount read every typed form as every number cell reads them, and the totals and the stored payslip
// follow.
TEST_F(PayslipWindowTest, AnAmountIsReadAsEveryNumberCellReadsItAndTheTotalsFollow) {
  frmSalary* w = open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setFocus();
  w->fa->select(1, 2);
  ganu::test::typeCell(w->fa, QStringLiteral("1e400"));
  EXPECT_TRUE(prompter->shown.empty());
  // Unlike the bracket grids, which keep such text in the cell, this grid replaces it with 0,
  // leaving 0 + 2000 = 2000 earned.
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("0"));
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("2000"));
  ganu::test::typeNumberForms(w->fa, 1, 2, *prompter, ::text::NonNumberRule::stored(0));
  ganu::test::typeNumberForms(w->fa2, 1, 2, *prompter, ::text::NonNumberRule::stored(0));
  // The last form typed leaves 12 in each grid: 12 + 2000 = 2012 earned, less 12 deducted, gives
  // the 2000 net stored below.
  EXPECT_EQ(w->Txt[5]->text(), QStringLiteral("2012"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(payslip(QStringLiteral("1130101-S00003")),
            QStringLiteral("員工3|薪資|4|22|2012|12|2000|1|1:本薪 12/勞保費 12|2:職務加給 2000/ 0"));
  delete w;
}

}  // namespace
}  // namespace ganu::payroll
