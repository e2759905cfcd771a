// The month's run: payslips from the pay items and from the template (seniority, leavers, the insurance shares,
// the full-attendance bonus and overtime from the attendance sheet), one rule for one employee and for all, the
// question before hand-corrected payslips are replaced, and a failure at every write leaving the state before.
#include "ganu/hr/payroll/PayrollRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ganu/hr/payroll/frmSalaryNew.h"
#include "tests/ganu/hr/payroll/PayrollFixture.h"
#include "tests/support/KeyInput.h"

namespace ganu::payroll {
namespace {

const QString kRun = QStringLiteral("1130101");

class PayrollRunTest : public test::PayrollTest {
 protected:
  PayrollRunTest() {
    addEmployee({QStringLiteral("S00001"), QStringLiteral("陳一"), 20200301});
    addEmployee({QStringLiteral("S00003"), QStringLiteral("林三"), 20190101, 20231231});  // has left
    addEmployee({QStringLiteral("S00004"), QStringLiteral("黃四"), 0});                    // no hire date
    addPayItem(QStringLiteral("S00001"), QStringLiteral("本薪"), QStringLiteral("+"), 30000);
    addPayItem(QStringLiteral("S00001"), QStringLiteral("勞保費"), QStringLiteral("-"), 600);
    addPayItem(QStringLiteral("S00001"), QStringLiteral("伙食津貼"), QStringLiteral("+"), 2400);
    addPayItem(QStringLiteral("S00001"), QStringLiteral("職務加給"), QStringLiteral("+"), 1000);
    addPayItem(QStringLiteral("S00001"), QStringLiteral("健保費"), QStringLiteral("-"), 400);
    addPayItem(QStringLiteral("S00001"), QStringLiteral("交通津貼"), QStringLiteral("+"), 500.5);
    addPayItem(QStringLiteral("S00003"), QStringLiteral("本薪"), QStringLiteral("+"), 25000);
  }
  void templateStaff() {
    setParameter(QStringLiteral("薪資計算方式"), QStringLiteral("1"));
    addEmployee({QStringLiteral("S00002"), QStringLiteral("王二"), 20231201, 0, 100, 1000, 25200, 25201, 1, true});
    addEmployee({QStringLiteral("S00005"), QStringLiteral("張五"), 20200101, 0, 100, 1000, 25200, 0, 0, true});
    addBracket(QStringLiteral("勞保對照表"), 25200, 328);
    addBracket(QStringLiteral("健保對照表"), 25200, 344);
    addBracket(QStringLiteral("健保對照表"), 26400, 360);
    addDay(QStringLiteral("S00002"), 3, QStringLiteral("0130"));
    addDay(QStringLiteral("S00002"), 4, QStringLiteral("0030"));
    addDay(QStringLiteral("S00002"), 5, QString(), QString(), QStringLiteral("遲到"), QStringLiteral("0005"));
    addDay(QStringLiteral("S00005"), 10, QString(), QStringLiteral("事假"), QString(), QString());
    // Overtime outside the period (the 31st when the period ends on the 30th) is not paid.
    addDay(QStringLiteral("S00005"), 31, QStringLiteral("0800"));
  }
  RunPlan plan(const RunRequest& r) const {
    return planRun(r, PayrollParameters::read(), QDate(2024, 1, r.endDay), QDate(2024, 1, 15));
  }
  // The run dialog set for January, all employees or one, OK pressed; its UseType.
  QString runDialog(const QString& employee = {}) {
    frmSalaryNew d;
    d.Combo4->setCurrentIndex(21);  // 22 working days
    d.Combo6->setCurrentIndex(29);  // the 30th
    if (!employee.isEmpty()) {
      d.Op1[0]->setChecked(true);
      d.Text1->setText(employee);
    }
    d.runPayroll();
    return d.UseType;
  }
};

TEST_F(PayrollRunTest, ARunByItemsPutsEveryItemOnItsSideWithSeniorityAndSkipsLeavers) {
  EXPECT_EQ(runDialog(), QStringLiteral("@全體員工"));
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00001")),
            QStringLiteral("陳一|薪資|4|22|33900.5|1000|32900.5|0|"
                           "1:本薪 30000/勞保費 600|2:伙食津貼 2400/健保費 400|3:職務加給 1000/ 0|4:交通津貼 500.5/ 0"));
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00003")), QStringLiteral("<none>"));
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00004")), QStringLiteral("<none>"));
  EXPECT_EQ(rows(&Session::gConnPayroll, "SELECT 編號, 本旬天數, 上班天數, 開始日, 結束日 FROM 薪資主檔"), "1130101 31 22 1 30");
}

TEST_F(PayrollRunTest, ATemplateRunComputesEachLineFromItsOwnRule) {
  templateStaff();
  runDialog();
  // Hired December 2023: one year in January. 績效獎金 22 x (1000 - 100 - 100 - 10); the full-attendance bonus of
  // Reg (a five-minute lateness is within the allowance); overtime 1:30 + 0:30 at 1000 / 8 an hour. Health: 25,201
  // lies between two brackets and takes 26,400's share, times 1 + 1 dependant.
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00002")),
            QStringLiteral("王二|薪資|1|22|23250|1048|22202|0|1:底薪 2200/勞保費 328|2:伙食津貼 2200/健保費 720|"
                           "3:年資津貼 220/借支 0|4:績效獎金 17380/遲到早退 0|5:全勤獎金 1000/貸款 0|6:加班費 250/扣款一 0"));
  // A day of personal leave loses the bonus; no health insurance deducts nothing; the 31st lies after the period.
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00005")),
            QStringLiteral("張五|薪資|4|22|22000|328|21672|0|1:底薪 2200/勞保費 328|2:伙食津貼 2200/健保費 0|"
                           "3:年資津貼 880/借支 0|4:績效獎金 16720/遲到早退 0|5:全勤獎金 0/貸款 0|6:加班費 0/扣款一 0"));
}

TEST_F(PayrollRunTest, TemplateAmountsRoundHalvesToTheEvenNeighbour) {
  SlipHeader header{QStringLiteral("1130101-X"), QStringLiteral("X"), 20240115, QStringLiteral("薪資"), 0, 1};
  Employee e;
  e.basePay = 2.5;
  e.dailyPay = 6;
  e.hourlyPay = 0.5;
  PayrollParameters p;
  p.mealAllowance = 3.5;
  Attendance overtime;
  overtime.overtimeHours = 5;  // 2.5 at 0.5 an hour
  const Payslip s = MakeSlipFromTemplate(header, e, p, overtime, 0, 0);
  EXPECT_EQ(s.earnings[0].amount, 2);   // 底薪 2.5
  EXPECT_EQ(s.earnings[1].amount, 4);   // 伙食津貼 3.5
  EXPECT_EQ(s.earnings[3].amount, 0);   // 績效獎金 6 - 2.5 - 3.5 = 0
  EXPECT_EQ(s.earnings[5].amount, 2);   // 加班費 2.5
  e.dailyPay = 5;
  EXPECT_EQ(MakeSlipFromTemplate(header, e, p, overtime, 0, 0).earnings[3].amount, -1);  // below: negative
}

TEST_F(PayrollRunTest, OneEmployeeFollowsThePayMethodAsTheWholeRunDoes) {
  templateStaff();
  addPayItem(QStringLiteral("S00002"), QStringLiteral("本薪"), QStringLiteral("+"), 40000);
  EXPECT_EQ(runDialog(QStringLiteral("S00002")), QStringLiteral("11301-S00002"));
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00002")).contains(QStringLiteral("1:底薪 2200")));
  EXPECT_EQ(payslip(kRun + QStringLiteral("-S00001")), QStringLiteral("<none>"));
  // By items, the same employee's items; a pay method the parameters do not offer makes no payslip for anyone.
  setParameter(QStringLiteral("薪資計算方式"), QStringLiteral("0"));
  EXPECT_EQ(plan(january(QStringLiteral("S00002"))).slips.at(0).earnings.at(0).item, QStringLiteral("本薪"));
  setParameter(QStringLiteral("薪資計算方式"), QStringLiteral("2"));
  EXPECT_TRUE(plan(january(QStringLiteral("S00002"))).slips.empty());
  EXPECT_TRUE(plan(january()).slips.empty());
}

TEST_F(PayrollRunTest, AnInsuredAmountAboveEveryBracketIsNamedAndNothingIsWritten) {
  templateStaff();
  master().execute(QStringLiteral("UPDATE 員工 SET 勞保金額 = 50000 WHERE 編號 = 'S00005'"));
  const std::string before = payrollState();
  EXPECT_EQ(runDialog(), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("員工 S00005 勞保投保金額 50,000 超出勞保對照表，請先修正！"));
  EXPECT_EQ(payrollState(), before);
}

TEST_F(PayrollRunTest, ARunForAllWithNobodyInServiceSaysWhyAndWritesNothing) {
  // 陳一 without his hire date: no employee in service has one.
  master().execute(QStringLiteral("UPDATE 員工 SET 到職日 = 0 WHERE 編號 = 'S00001'"));
  const std::string before = payrollState();
  EXPECT_EQ(runDialog(), QString());
  EXPECT_EQ(prompter->last().text, QStringLiteral("沒有在職且已填到職日的員工，未建立任何薪資紀錄！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("薪資紀錄新增"));
  EXPECT_EQ(payrollState(), before);
  // The run itself refuses such a plan, whoever hands it over.
  const RunPlan empty = plan(january());
  EXPECT_FALSE(empty.nothingToMake.isEmpty());
  EXPECT_EQ(executeRun(empty, false), 0);
  EXPECT_EQ(payrollState(), before);
}

TEST_F(PayrollRunTest, ASecondRunAsksNamingTheHandCorrectedPayslipsAndKeepsThemOnNo) {
  addEmployee({QStringLiteral("S00006"), QStringLiteral("周六"), 20210101});
  addPayItem(QStringLiteral("S00006"), QStringLiteral("本薪"), QStringLiteral("+"), 28000);
  runDialog();
  payroll().execute(QStringLiteral("UPDATE 薪資單 SET 人工修改 = 1, 備註 = '已改' WHERE 編號 = '1130101-S00001'"));
  master().execute(QStringLiteral("UPDATE 員工薪資 SET 金額 = 29000 WHERE 編號 IN ('S00001', 'S00006') AND 薪資科目 = '本薪'"));

  prompter->clear();
  prompter->queue(platform::Answer::No);
  EXPECT_EQ(runDialog(), QStringLiteral("@全體員工"));
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("薪資紀錄：1130101 已有 1 筆薪資單經人工修改，請問是否一併刪除重新建立？\n（選「否」保留人工修改的薪資單）"));
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00001")).contains(QStringLiteral("1:本薪 30000")));
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00006")).contains(QStringLiteral("1:本薪 29000")));

  prompter->queue(platform::Answer::Yes);
  runDialog();
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00001")).contains(QStringLiteral("1:本薪 29000")));
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT 人工修改 FROM 薪資單 WHERE 編號 = '1130101-S00001'")).toInt(), 0);
}

TEST_F(PayrollRunTest, OneEmployeesExistingPayslipIsAskedForAndKeptOnNo) {
  runDialog(QStringLiteral("S00001"));
  payroll().execute(QStringLiteral("UPDATE 薪資單 SET 備註 = '留' WHERE 編號 = '1130101-S00001'"));
  prompter->clear();
  prompter->queue(platform::Answer::No);
  runDialog(QStringLiteral("S00001"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("薪資紀錄：1130101-S00001 已存在，請問是否刪除重新建立？"));
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT 備註 FROM 薪資單 WHERE 編號 = '1130101-S00001'")).toString(), "留");
}

TEST_F(PayrollRunTest, AFailureAtEveryWriteLeavesTheStateBefore) {
  addEmployee({QStringLiteral("S00006"), QStringLiteral("周六"), 20210101});
  addPayItem(QStringLiteral("S00006"), QStringLiteral("本薪"), QStringLiteral("+"), 28000);
  runDialog(QStringLiteral("S00006"));  // a payslip the run replaces, and the run's row already stored
  payroll().execute(QStringLiteral("DELETE FROM 薪資主檔"));
  installWriteCounters({{&Session::gConnPayroll, {QStringLiteral("薪資主檔"), QStringLiteral("薪資單"), QStringLiteral("薪資單明細")}}});
  const int writes = failEachWriteInTurn(
      &Session::gConnPayroll, [&] { return !runDialog().isEmpty(); }, [&] { return payrollState(); },
      QStringLiteral("錯誤"));
  EXPECT_GT(writes, 10);
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00001")).contains(QStringLiteral("1:本薪 30000")));
}

// Two computers running the same month at once: one run row, and each employee's payslip once with its lines once.
TEST_F(PayrollRunTest, TwoComputersRunningOneMonthWriteEachPayslipOnce) {
  const RunPlan expected = plan(january());
  ASSERT_FALSE(expected.slips.empty());
  const auto run = [](Session&) {
    executeRun(planRun(january(), PayrollParameters::read(), QDate(2024, 1, 30), QDate(2024, 1, 15)), true);
  };
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess(run);
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess(run);
  first->go();
  second->go();
  EXPECT_TRUE(first->wait());
  EXPECT_TRUE(second->wait());
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT count(*) FROM 薪資主檔")).toInt(), 1);
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT count(*) FROM 薪資單")).toInt(), int(expected.slips.size()));
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT count(*) FROM (SELECT 編號, 項次, count(*) n FROM 薪資單明細 "
                                            "GROUP BY 編號, 項次 HAVING n > 1)"))
                .toInt(),
            0);
  EXPECT_TRUE(payslip(kRun + QStringLiteral("-S00001")).contains(QStringLiteral("1:本薪 30000")));
}

TEST_F(PayrollRunTest, TheDialogChecksItsChoicesBeforeItWrites) {
  frmSalaryNew d;
  EXPECT_EQ(d.Combo1->currentText(), "113");
  EXPECT_EQ(d.Combo1->count(), 11);
  EXPECT_EQ(d.Combo3->currentText(), "31");
  EXPECT_EQ(d.Combo5->currentText(), "1");
  // February of a leap year; the start day kept.
  d.Combo5->setCurrentIndex(4);
  d.Combo2->setCurrentIndex(1);
  d.SetPeriodDays();
  EXPECT_EQ(d.Combo4->currentText(), "29");
  EXPECT_EQ(d.Combo6->currentText(), "29");
  EXPECT_EQ(d.Combo5->currentText(), "5");
  // The run's box wraps upwards only.
  d.TxtN0->setText(QStringLiteral("99"));
  d.stepRun(1);
  EXPECT_EQ(d.TxtN0->text(), "01");
  d.stepRun(-1);
  EXPECT_EQ(d.TxtN0->text(), "01");

  const std::string before = payrollState();
  d.Combo6->setCurrentIndex(30);  // 31 February
  d.runPayroll();
  EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  for (QCheckBox* c : d.Chk) c->setChecked(false);
  d.runPayroll();
  EXPECT_EQ(prompter->last().text, QStringLiteral("請選取要新增的薪資類別！"));
  EXPECT_EQ(d.UseType, QString());
  EXPECT_EQ(payrollState(), before);
  for (QCheckBox* c : d.Chk) c->setChecked(true);
  EXPECT_EQ(payKindsText(d.request().kinds), QStringLiteral("薪資+月獎金+季獎金+年獎金"));
}

TEST_F(PayrollRunTest, TheDialogIsKeyedByKeyboardAlone) {
  frmSalaryNew d;
  d.show();
  QApplication::setActiveWindow(&d);
  using K = ganu::test::Keyboard;
  ASSERT_EQ(ganu::test::focused(), d.Combo1);
  K::press(Qt::Key_Tab);  // month
  K::press(Qt::Key_Tab);  // run
  ASSERT_EQ(ganu::test::focused(), d.TxtN0);
  K::press(Qt::Key_Up);
  EXPECT_EQ(d.TxtN0->text(), "02");
  K::press(Qt::Key_Tab);  // 1.月薪資
  K::press(Qt::Key_Tab);  // 2.月獎金
  K::press(Qt::Key_Space);
  EXPECT_TRUE(d.Chk[1]->isChecked());
  // On through the other kinds, the day lists and the employee option (the disabled code box is passed over).
  for (int i = 0; i < 20 && ganu::test::focused() != d.Cmd_Ok; ++i) K::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), d.Cmd_Ok);
  K::press(Qt::Key_Space);
  EXPECT_EQ(d.UseType, QStringLiteral("@全體員工"));
  EXPECT_EQ(payroll().scalar(QStringLiteral("SELECT 類別 FROM 薪資單 WHERE 編號 = '1130102-S00001'")).toString(),
            QStringLiteral("薪資+月獎金"));
}

}  // namespace
}  // namespace ganu::payroll
