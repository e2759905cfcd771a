// The uncashed-cheque reminder: shown at start-up exactly when an uncashed, unvoided cheque exists for a user with
// the right; its grids per day or per cheque beside the own accounts with their totals; the real splitter bar
// re-lays the grids when dragged; the link to the register checks its right; the printout.
#include "ganu/finance/cheques/frmMainNRck.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/cheques/Windows.h"
#include "ganu/shell/StartupJobs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tarvo2/Tarvo.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::cheques::test {
namespace {

// The tests here share one pattern: store cheques and accounts first, then open the reminder and
// read its grids. The cheques go through gConnStmt and the accounts through gConnMaster, so a test
// that needs both fills two connections.
class ReminderTest : public ganu::test::RecordTest {
 protected:
  // Both the start-up job and the link to the register are checked through loadedWindow by window
  // name, so the cheque windows are registered before a test body runs.
  ReminderTest() { registerWindows(); }
  // Writes the row directly, without the register window. `due` is a yyyymmdd number, with 0 for
  // no due date. The cheque number becomes 'N' plus `number`, so "R1" is listed as "NR1".
  void cheque(const char* number, const char* direction, qint32 due, double amount, int cashed = 0, int voided = 0) {
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 兌現日, 金額, 兌現, 作廢, 票據號碼, 付款行庫, 票據帳號, 廠商名稱) "
                       "VALUES (?, ?, ?, ?, ?, ?, 'N' || ?, '一銀', '222', '大華')"),
        {QString::fromUtf8(number), QString::fromUtf8(direction), due, amount, cashed, voided, QString::fromUtf8(number)});
  }
  // Waits until the window is exposed, not until it is active; a test that types must activate it
  // first. The caller owns the window.
  frmMainNRck* open() {
    auto* w = new frmMainNRck;
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  // Row 0 holds the headings and is skipped, so entry i of the list is grid row i + 1.
  static QStringList column(const grid::FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
};

TEST_F(ReminderTest, StartUpShowsItExactlyWhenAnOpenChequeExistsForAUserWithTheRight) {
  struct Case {
    const char* name;
    std::function<void()> state;
    bool shown;
  };
  // The cases build on each other in one database: C1 and C2 stay when C3 is added, and the last
  // case changes nothing but the right. Their order therefore matters. C3 is due in 2025 and still
  // brings the window up, so the start-up check does not stop at a due date.
  const std::vector<Case> cases = {
      {"no cheque", [] {}, false},
      {"only cashed and voided", [&] { cheque("C1", "收", 0, 1, 1, 0); cheque("C2", "付", 0, 1, 0, 1); }, false},
      {"an open cheque due next year, without the right",
       [&] { cheque("C3", "付", 20250101, 1); setRights(QStringLiteral("P00001"), 79, QStringLiteral("0111111")); }, false},
      {"the same with the right", [&] { setRights(QStringLiteral("P00001"), 79, QStringLiteral("1111111")); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.state();
    prompter->clear();
    shell::ShowChequeReminder();
    QWidget* w = loadedWindow(QStringLiteral("frmMainNRck"));
    EXPECT_EQ(w != nullptr, c.shown);
    EXPECT_TRUE(prompter->shown.empty());  // a refused right says nothing at start-up
    if (!w) continue;
    auto* reminder = qobject_cast<frmMainNRck*>(w);
    ASSERT_NE(reminder, nullptr);
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_TRUE(reminder->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(reminder->Cmd_Print->isEnabled());
    EXPECT_NE(qobject_cast<tarvo2::Tarvo*>(reminder->Tarvo1), nullptr);
    EXPECT_EQ(reminder->Tarvo1->BorderStyle(), 8);
    EXPECT_EQ(reminder->Tarvo1->SplitStyle(), 1);
    delete reminder;
  }
}

// Receivables come first, then payables, then the difference: 1000 + 500 = 1500 less 300 + 200 =
// 500 gives 1000. The accounts add up to 1000 + 20500 = 21500, and with the cheque difference to
// 22500. B9 is not marked 內部用, so its 77777 counts nowhere.
TEST_F(ReminderTest, TheGridsSetTheDueChequesBesideTheOwnAccounts) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 種類, 幣別, 內部用, 餘額) VALUES "
      "('B1', '111', '台銀', '活存', 'NT$', 1, 20000), ('B2', '112', '台銀', '支存', 'NT$', 1, 500), "
      "('B3', '222', '一銀', '支存', 'NT$', 1, 1000), ('B9', '999', '他行', '', 'NT$', 0, 77777)"));
  cheque("R1", "收", 20240110, 1000);
  cheque("R2", "收", 20240110, 500);
  cheque("R3", "收", 20240120, 9999);  // after the cut-off
  cheque("R4", "收", 20240101, 8888, 1);  // cashed
  cheque("P1", "付", 20240112, 300);
  cheque("P2", "付", 0, 200);  // without a due date: always within the cut-off
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("MainNRck1"), QStringLiteral("0"));
  frmMainNRck* w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("未收付票提示  [王小明]"));
  EXPECT_EQ(w->fa->Cols(), 3);
  // The text for a missing date is taken from the formatter itself, so the expected column follows
  // whatever it gives for 0.
  const QString blank = LongToDateStr(0);
  EXPECT_EQ(column(w->fa, 1), (QStringList{"2024/01/10", "應收合計", "", blank, "2024/01/12", "應付合計", "收付差額"}));
  EXPECT_EQ(w->fa->ValueMatrix(1, 2), 1500);
  EXPECT_EQ(w->fa->ValueMatrix(7, 2), 1000);
  // Row 4 is P2, the first payable row; payables are set apart by this dark red.
  EXPECT_EQ(w->fa->CellForeColor(4, 1), QColor(192, 0, 0));
  EXPECT_EQ(column(w->fa2, 1), (QStringList{"一銀", "台銀", "", "餘額合計", "票款差額"}));
  EXPECT_EQ(w->fa2->ValueMatrix(2, 2), 20500);
  EXPECT_EQ(w->fa2->ValueMatrix(4, 2), 21500);
  EXPECT_EQ(w->fa2->ValueMatrix(5, 2), 22500);
  // Row 1 is 一銀 with 1000. Without it the last row is 20500 + 1000 = 21500. The totals are
  // recalculated explicitly after the tick is changed in code.
  w->fa2->setCellChecked(1, 0, false);
  w->RecalcAccountTotals();
  EXPECT_EQ(w->fa2->ValueMatrix(5, 2), 21500);
  EXPECT_FALSE(w->fa2->onBeforeEdit(4, 0));  // a total row cannot be ticked

  // Per cheque and per account.
  w->Check1->setChecked(true);
  w->Check2->setChecked(true);
  w->Cmd_RestView->click();
  EXPECT_EQ(w->fa->Cols(), 7);
  // Each cheque now has its own row, so R1 and R2 no longer merge into one day. P2 precedes P1
  // because its due date of 0 sorts first.
  EXPECT_EQ(column(w->fa, 3), (QStringList{"NR1", "NR2", "", "", "NP2", "NP1", "", ""}));
  // 台銀 splits into its two accounts, one row more than in the view per bank.
  EXPECT_EQ(column(w->fa2, 4), (QStringList{"222", "111", "112", "", "", ""}));
  delete w;
}

TEST_F(ReminderTest, ACutOffIsTypedAndTheRegisterOpenedByKeyboardAlone) {
  using ganu::test::Keyboard;
  cheque("R1", "收", 20240110, 1000);
  cheque("R2", "收", 20240301, 2000);
  frmMainNRck* w = open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // R2, due in March, lies beyond the cut-off the window opens with. The count of 4 includes the
  // heading row.
  EXPECT_EQ(w->fa->Rows(), 4);  // R1, its total, the difference
  w->MBox_Imp0->setFocus();
  w->MBox_Imp0->selectAll();
  Keyboard::type(QStringLiteral("2024/03/31"));
  // The limit of 30 makes a broken tab order fail at the next assertion instead of looping
  // forever.
  for (int i = 0; i < 30 && ganu::test::focused() != w->Cmd_RestView; ++i) Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Cmd_RestView);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(w->fa->Rows(), 5);  // R2 as well
  EXPECT_EQ(w->chequeDifference(), 3000);
  // Opening the register ends the reminder, so from here on its life is followed through a guarded
  // pointer, not through `w`.
  QPointer<frmMainNRck> reminder(w);
  for (int i = 0; i < 30 && ganu::test::focused() != static_cast<QWidget*>(w->Label1); ++i) Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), static_cast<QWidget*>(w->Label1));
  Keyboard::press(Qt::Key_Return);
  QWidget* reg = loadedWindow(QStringLiteral("frmFBill"));
  ASSERT_NE(reg, nullptr);
  // A deleteLater takes effect when its event is delivered; the test delivers it here, as no event
  // loop runs in between.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(reminder.isNull());
  delete reg;
}

TEST_F(ReminderTest, DraggingTheBarReLaysBothGrids) {
  frmMainNRck* w = open();
  tarvo2::Tarvo* bar = w->Tarvo1;
  // The bar keeps its position in twips while the grids are measured in pixels, so expected values
  // are converted with the bar's own scale and rounded.
  const double perPixel = bar->TwipsPerPixelX();
  const auto px = [&](double twips) { return static_cast<int>(std::lround(twips / perPixel)); };
  EXPECT_FLOAT_EQ(bar->Left(), 7510);
  EXPECT_EQ(w->fa->width(), px(7480));
  EXPECT_EQ(w->fa2->x(), px(7620));
  const QPointF grab(1, 10);
  QMouseEvent press(QEvent::MouseButtonPress, grab, bar->mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &press);
  // Coordinates are relative to the bar, so dragging 100 pixels to the left gives a negative x.
  const QPointF to(1 - 100, 10);
  // Qt reports a held button during a move in the set of buttons, with NoButton as the one that
  // changed; the release is the reverse.
  QMouseEvent move(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &move);
  QMouseEvent release(QEvent::MouseButtonRelease, to, bar->mapToGlobal(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &release);
  // Just the direction of the drag is fixed here; the grid positions below are then derived from
  // wherever the bar came to rest.
  EXPECT_LT(bar->Left(), 7510);
  EXPECT_EQ(w->fa->width(), px(bar->Left()));
  EXPECT_EQ(w->fa2->x(), px(bar->Left() + bar->Width() + 10));
  EXPECT_EQ(w->fa2->width(), px(11370 - bar->Left() - bar->Width() - 60));
  // Close to the right edge the account grid keeps no width rather than a negative one.
  bar->setLeft(11250);
  // By the width formula above, 11370 - 11250 - 60 leaves 60 twips before the bar's own width is
  // taken off, which is where the result could turn negative.
  w->layOutAroundBar();
  EXPECT_EQ(w->fa2->width(), 0);
  delete w;
}

// The printout and the refused link come first, because a successful openRegister ends the
// reminder they need.
TEST_F(ReminderTest, TheLinkOpensTheRegisterOnlyWithItsRightAndThePrintoutSetsBothListsSideBySide) {
  session.gConnMaster->execute(QStringLiteral(
      "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 幣別, 內部用, 餘額) VALUES ('B1', '111', '台銀', 'NT$', 1, 20000)"));
  cheque("R1", "收", 20240110, 1000);
  frmMainNRck* w = open();
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/reminder")), 3, [w] { w->print(); });
  for (const char* part : {"未收付票據提示報表", "(外幣自動換算)", "2024/01/10", "應收合計", "收付差額", "台銀", "餘額合計",
                           "票款差額"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << " missing from " << text.toStdString();

  // The two rights strings differ in their first place alone, so that place decides whether the
  // register opens.
  setRights(QStringLiteral("P00001"), 76, QStringLiteral("0111111"));
  w->openRegister();
  EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
  EXPECT_EQ(loadedWindow(QStringLiteral("frmFBill")), nullptr);
  EXPECT_TRUE(w->isVisible());
  setRights(QStringLiteral("P00001"), 76, QStringLiteral("1111111"));
  QPointer<frmMainNRck> reminder(w);
  w->openRegister();
  QWidget* reg = loadedWindow(QStringLiteral("frmFBill"));
  ASSERT_NE(reg, nullptr);
  EXPECT_TRUE(reg->isVisible());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Either outcome counts, deleted or merely hidden; the null test must come first, as the pointer
  // is followed after it.
  EXPECT_TRUE(reminder.isNull() || !reminder->isVisible());
  delete reg;
}

}  // namespace
}  // namespace ganu::finance::cheques::test
