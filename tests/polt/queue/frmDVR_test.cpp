// The delivery screen and its note selection, worked from the keyboard as the deliverers do.
#include "polt/queue/frmDVR.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeWidget>

#include "platform/grid/FlexGrid.h"
#include "polt/queue/WorkQueue.h"
#include "polt/queue/frmDVR_Sel.h"
#include "tests/polt/queue/QueueFixture.h"

namespace polt::queue {
namespace {

// Runs the delivery screen over five queued jobs: N1 covers jobs 1, 3 and 4, N2 covers job 2, and
// job 5 has no note. The note selection never runs a modal loop here, because each test that opens
// it puts its own callback in the static frmDVR::showDialog and plays the deliverer from inside
// it.
class DeliveryScreenTest : public test::QueueTest {
 protected:
  void SetUp() override {
    QueueTest::SetUp();
    addUser(QStringLiteral("05"), QStringLiteral("送貨甲"), QString(), 0);
    addUser(QStringLiteral("57"), QStringLiteral("送貨乙"), QString(), 0);
    queueJobs(5);
    auto c = open();
    c->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'N1' WHERE SNum IN (1, 3, 4)"));
    c->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'N2', MarkQ = 2.5, OrderDate = NULL WHERE SNum = 2"));
  }
  // The hook is static and outlives the test, so a callback left in it would hold references to
  // locals that are gone.
  void TearDown() override { frmDVR::showDialog = [](QDialog& d) { d.exec(); }; }
  // The key code is 0, so the screen can recognise the character by the event's text alone.
  void type(QWidget* target, const QString& character) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QApplication::sendEvent(target, &key);
  }
};

TEST_F(DeliveryScreenTest, ANoteTickedAndConfirmedStampsAllItsJobsAndShowsTheStamp) {
  frmDVR w;
  ASSERT_TRUE(w.Form_Load());
  grid::FlexGrid* g = w.MSHFlexGrid1;
  EXPECT_EQ(w.windowTitle(), "出貨作業系統  按<ESC>離開，<F4>重整");
  // The header and four jobs: job 5 has no note and is not listed. Rows go by note, so job 2 comes
  // last.
  ASSERT_EQ(g->Rows(), 5);
  EXPECT_EQ(g->TextMatrix(1, dvrcol::kNumber), "N1");
  EXPECT_EQ(g->TextMatrix(3, dvrcol::kNumber), "N1");
  EXPECT_EQ(g->TextMatrix(4, dvrcol::kNumber), "N2");
  EXPECT_EQ(g->TextMatrix(4, dvrcol::kQuantity), "2");  // 2.5 to the even neighbour
  EXPECT_EQ(g->TextMatrix(4, dvrcol::kDue), "/");
  EXPECT_EQ(g->TextMatrix(1, dvrcol::kOrder), "O1" + CR + "1");
  // A job of N1 delivered earlier keeps its stamp.
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = 'N1', DvrDate = '2024-01-02 08:00:00', DvrUser = '57' WHERE SNum = 5"));
  int opened = 0;
  frmDVR::showDialog = [&](QDialog& d) {
    auto& sel = static_cast<frmDVR_Sel&>(d);
    ++opened;
    EXPECT_EQ(sel.Text1->text(), "0");
    ASSERT_EQ(sel.ListView1->topLevelItemCount(), 2);
    // The tick colours the note's rows at once, before anything is confirmed.
    sel.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(g->CellForeColor(3, 0), QColor(0, 0, 255));
    EXPECT_EQ(g->CellForeColor(4, 0), QColor(0, 255, 0));
    // User numbers match as text: 5 is refused although 05 exists, and the tick survives for the
    // second try.
    sel.Text1->setText(QStringLiteral("5"));
    sel.CmdOk_Click();
    EXPECT_EQ(prompter->last().text, "查無 5 員工代號,請重新輸入!");
    sel.Text1->setText(QStringLiteral("05"));
    sel.CmdOk_Click();
  };
  type(g, QStringLiteral("0"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(g->TextMatrix(1, dvrcol::kShipped), "01/15" + CR + "10:30");
  EXPECT_EQ(g->TextMatrix(3, dvrcol::kUser), "05");
  EXPECT_EQ(g->TextMatrix(4, dvrcol::kUser), "");
  auto c = open();
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE DvrUser = '05' AND DvrDate = '2024-01-15 10:30:00'")).toInt(), 3);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT DvrUser FROM Mark WHERE SNum = 5")).toString(), "57");
  // F4 leaves only the open note.
  QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
  // Every job of N1 is stamped by now, so the reload keeps the header and job 2.
  QApplication::sendEvent(g, &f4);
  EXPECT_EQ(g->Rows(), 2);
  EXPECT_EQ(g->TextMatrix(1, dvrcol::kNumber), "N2");
}

TEST_F(DeliveryScreenTest, AFailedStampWritesNoNoteAndShowsNone) {
  frmDVR w;
  ASSERT_TRUE(w.Form_Load());
  countEveryWrite();
  frmDVR::showDialog = [&](QDialog& d) {
    auto& sel = static_cast<frmDVR_Sel&>(d);
    sel.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    sel.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
    sel.Text1->setText(QStringLiteral("05"));
    // Writes one to three stamp N1 and succeed, so the zero count below proves that they were
    // rolled back with the fourth.
    failAt(4);  // the second note, after the three jobs of the first
    sel.CmdOk_Click();
    failAt(0);
    // A dialog's result is Rejected until something accepts it, so this fails if the failed
    // confirmation accepted the dialog.
    EXPECT_TRUE(sel.isVisible() || sel.result() == QDialog::Rejected);
  };
  type(w.MSHFlexGrid1, QStringLiteral("0"));
  EXPECT_TRUE(prompter->last().text.contains("注入的寫入失敗"));
  EXPECT_EQ(open()->scalar(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE DvrDate IS NOT NULL")).toInt(), 0);
  EXPECT_EQ(w.MSHFlexGrid1->TextMatrix(1, dvrcol::kUser), "");
}

TEST_F(DeliveryScreenTest, NothingToDeliverClosesTheScreenAtItsFirstActivation) {
  open()->execute(QStringLiteral("UPDATE Mark SET DvrNo = NULL"));
  frmDVR w;
  EXPECT_FALSE(w.Form_Load());
  EXPECT_EQ(prompter->last().text, "查無出貨單資料,請連絡生管人員!");
  // Loading does not close the window itself but leaves this flag for the activation.
  EXPECT_TRUE(w.CloseOnActivate);
}

}  // namespace
}  // namespace polt::queue
