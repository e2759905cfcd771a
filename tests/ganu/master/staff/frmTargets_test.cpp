// The target windows: figures stored under the year that was loaded, a save all rows or none.
#include "ganu/master/staff/frmTargets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/HeldFile.h"
#include "tests/ganu/master/staff/StaffFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::staff {
namespace {

class TargetsTest : public test::StaffTest {
 protected:
  TargetsTest() {
    addEmployee(QStringLiteral("S00002"), QStringLiteral("林二"));
    addEmployee(QStringLiteral("S00001"), QStringLiteral("林一"));
  }
  frmStufGm* open() {
    auto* w = new frmStufGm;
    w->show();
    return w;
  }
  // "month:amount" of the stored rows of one employee and year.
  QStringList stored(const QString& code, int year) const {
    QStringList rows;
    const db::Recordset r = master().query(
        QStringLiteral("SELECT 月, 責任額 FROM 員工績效 WHERE 編號 = ? AND 年 = ? ORDER BY 月"), {code, year});
    for (int i = 0; i < r.rowCount(); ++i) rows << r.value(i, 0).toString() + QLatin1Char(':') + r.value(i, 1).toString();
    return rows;
  }
};

TEST_F(TargetsTest, AYearTypedWithoutEnterIsNotWhereTheFiguresGo) {
  frmStufGm* w = open();
  EXPECT_EQ(w->Text1->text(), QStringLiteral("113"));  // 2024 in ROC years
  EXPECT_EQ(w->loadedCode(), QStringLiteral("S00001"));  // the list in code order
  EXPECT_EQ(w->fa->TextMatrix(1, frmTargets::FigTarget), QStringLiteral("0"));
  w->fa->setTextMatrix(1, frmTargets::FigTarget, QStringLiteral("5000"));
  w->Text1->setText(QStringLiteral("114"));  // typed, not confirmed
  EXPECT_TRUE(w->save());
  EXPECT_EQ(stored(QStringLiteral("S00001"), 113).size(), 13);
  EXPECT_EQ(stored(QStringLiteral("S00001"), 113).first(), QStringLiteral("1:5000"));
  EXPECT_TRUE(stored(QStringLiteral("S00001"), 114).isEmpty());

  // Enter loads the typed year; its figures are then saved under it.
  QTest::keyClick(w->Text1, Qt::Key_Return);
  EXPECT_EQ(w->loadedYear(), 114);
  EXPECT_EQ(w->fa->TextMatrix(1, frmTargets::FigTarget), QStringLiteral("0"));
  w->fa->setTextMatrix(2, frmTargets::FigTarget, QStringLiteral("700"));
  w->save();
  EXPECT_EQ(stored(QStringLiteral("S00001"), 114).at(1), QStringLiteral("2:700"));
  // A quick search that finds nothing leaves the employee shown.
  w->Text2->setText(QStringLiteral("X"));
  EXPECT_EQ(w->loadedCode(), QStringLiteral("S00001"));
  w->Text2->setText(QStringLiteral("s00002"));
  EXPECT_EQ(w->loadedCode(), QStringLiteral("S00002"));
}

// A month's figures typed are read as every number cell reads them: a refused text is answered in the cell, which
// keeps what it held, and the save stores what the cells held.
TEST_F(TargetsTest, AMonthsFiguresTypedAreReadAsEveryNumberCellReadsThem) {
  frmStufGm* w = open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (int col = frmTargets::FigTarget; col < frmTargets::FigCols; ++col) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::keptAs(0));
  }
  EXPECT_TRUE(w->save());
  EXPECT_EQ(stored(QStringLiteral("S00001"), 113).first(), QStringLiteral("1:12"));
  delete w;
}

TEST_F(TargetsTest, AFailureAtAnyRowLeavesTheStoredRowsAndTheFiguresOnScreen) {
  frmStufGm* w = open();
  w->fa->setTextMatrix(1, frmTargets::FigTarget, QStringLiteral("100"));
  ASSERT_TRUE(w->save());
  const QStringList before = stored(QStringLiteral("S00001"), 113);
  w->fa->setTextMatrix(1, frmTargets::FigTarget, QStringLiteral("999"));
  for (int month : {0, 1, 7, 13}) {  // 0: the delete
    master().execute(month == 0 ? QStringLiteral("CREATE TRIGGER fail_row BEFORE DELETE ON 員工績效 BEGIN "
                                                 "SELECT RAISE(ABORT, '注入的寫入失敗'); END")
                                : QStringLiteral("CREATE TRIGGER fail_row BEFORE INSERT ON 員工績效 WHEN NEW.月 = %1 "
                                                 "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END")
                                      .arg(month));
    prompter->clear();
    w->Command2->click();  // 存檔離開: a failed save keeps the window
    EXPECT_EQ(stored(QStringLiteral("S00001"), 113), before) << month;
    EXPECT_TRUE(w->isVisible()) << month;
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_EQ(w->fa->TextMatrix(1, frmTargets::FigTarget), QStringLiteral("999"));
    master().execute(QStringLiteral("DROP TRIGGER fail_row"));
  }
  EXPECT_EQ(logRows(), QStringList());
  w->Command2->click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(stored(QStringLiteral("S00001"), 113).first(), QStringLiteral("1:999"));
  EXPECT_TRUE(lockHolders(6, QStringLiteral("A")).isEmpty());
}

TEST_F(TargetsTest, TheYearRowSumsWhenTickedAndTheArrowsStopBelow89) {
  frmStufGm* w = open();
  w->Check1->setChecked(true);
  w->fa->setTextMatrix(1, frmTargets::FigRate, QStringLiteral("1.5"));
  w->fa->setTextMatrix(2, frmTargets::FigRate, QStringLiteral("2.5"));
  w->fa->onAfterEdit(2, 2);
  EXPECT_EQ(w->fa->TextMatrix(13, frmTargets::FigRate), QStringLiteral("4"));
  w->Text1->setText(QStringLiteral("090"));
  w->stepYear(false);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("089"));
  w->stepYear(false);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("089"));
  w->Text1->setText(QStringLiteral("999"));
  w->stepYear(true);
  EXPECT_EQ(w->Text1->text(), QStringLiteral("1000"));
  w->close();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("StufGm")), QStringLiteral("1"));

  // Without departments the department window says so and writes nothing.
  frmParkGm departments;
  EXPECT_EQ(prompter->last().text, QStringLiteral("部門資料未設定！"));
  EXPECT_FALSE(departments.save());
}

// Another employee, or another year, chosen while another workstation holds the file: the failure is said, the
// window keeps the record it had loaded, its row and year chosen again and its figures shown, and the save that
// follows once the file is free stores those figures under that record and nothing under the other.
TEST_F(TargetsTest, ARecordThatCannotBeReadLeavesTheOneLoadedAndTheSaveStoresOnlyItsFigures) {
  frmStufGm* w = open();
  w->fa->setTextMatrix(1, frmTargets::FigTarget, QStringLiteral("5000"));
  ASSERT_TRUE(w->save());
  w->fa->setTextMatrix(2, frmTargets::FigTarget, QStringLiteral("800"));
  const std::function<void()> choices[] = {[&] {
                                             w->fa2->select(2, frmTargets::ListCode);
                                             w->fa2->onClick();
                                           },
                                           [&] { w->stepYear(true); }};
  for (const auto& choose : choices) {
    prompter->clear();
    {
      ganu::shell::test::HeldFile held(&Session::gConnMaster, 20);
      ASSERT_TRUE(held.held());
      choose();
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(w->loadedCode(), QStringLiteral("S00001"));
    EXPECT_EQ(w->loadedYear(), 113);
    EXPECT_EQ(w->fa2->Row(), 1);
    EXPECT_EQ(w->Text1->text(), QStringLiteral("113"));
    EXPECT_EQ(w->fa->TextMatrix(1, frmTargets::FigTarget), QStringLiteral("5000"));
    EXPECT_EQ(w->fa->TextMatrix(2, frmTargets::FigTarget), QStringLiteral("800"));
  }
  EXPECT_TRUE(w->save());
  EXPECT_EQ(stored(QStringLiteral("S00001"), 113).mid(0, 2), (QStringList{QStringLiteral("1:5000"), QStringLiteral("2:800")}));
  EXPECT_TRUE(stored(QStringLiteral("S00002"), 113).isEmpty());
  EXPECT_TRUE(stored(QStringLiteral("S00001"), 114).isEmpty());
  delete w;
}

}  // namespace
}  // namespace ganu::staff
