// The sign-back slips and the number stock's window: the slip list and its slips by keyboard, the slips to PDF with
// the print-format settings, and a number added, picked and deleted with keys alone.
#include "ganu/finance/cheques/frmFBillPr.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/Session.h"
#include "ganu/finance/cheques/frmFBillSet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Output.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PdfText.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::cheques::test {
namespace {

using ganu::test::Keyboard;

// Each test starts with the same four cheques, of which only P1 is issued, open and not void. The
// list, the slips and the number stock are then driven through real key presses, so the windows
// must be active and the right field focused before each key.
class SlipTest : public ganu::test::RecordTest {
 protected:
  SlipTest() {
    db::Connection& ck = *session.gConnStmt;
    const char* rows[] = {
        "('P1', '付', 20240110, 20050531, '大華', 'C1', 'A-1', 12345, '一銀', '台銀', '111', 0, 0, '五月貨款')",
        "('P2', '付', 20240112, 20240301, '永豐', 'C2', 'A-2', 500, '一銀', '台銀', '111', 1, 0, '')",
        "('P3', '付', 20240112, 20240301, '永豐', 'C3', 'A-3', 700, '一銀', '台銀', '111', 0, 1, '')",  // void
        "('R1', '收', 20240112, 20240301, '甲', 'C4', 'A-4', 900, '一銀', '台銀', '111', 0, 0, '')",    // received
    };
    for (const char* r : rows)
      ck.execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 日期, 兌現日, 廠商名稱, 票據號碼, 票據帳號, 金額, "
                                "付款行庫, 存提銀行, 存提帳號, 兌現, 作廢, 備註) VALUES ") +
                 QString::fromUtf8(r));
    // The slips take their heading from the session; the PDF test looks for this name and
    // telephone number.
    session.gCompanyName = QStringLiteral("大同機械");
    session.gCompanyFax = QStringLiteral("02-2345-6789");
    session.gCompanyTel = QStringLiteral("02-1111-2222");
  }
  // Key presses reach only the active window, so the helper waits until it is. It uses EXPECT
  // because ASSERT cannot be used in a function that returns a value. The caller deletes the
  // window.
  template <class W, class... Args>
  W* open(Args&&... args) {
    auto* w = new W(std::forward<Args>(args)...);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
};

TEST_F(SlipTest, TheListAndTheSlipsOfTheTickedChequesByKeyboard) {
  auto* w = open<frmFBillPr>();
  EXPECT_EQ(w->Text2->text(), QStringLiteral("112年12月份貨款支票如下："));
  // The fourth row is the heading. P3 is void and R1 is received, so neither is listed; P2 is
  // listed with its cashed tick, but its 500 is not in the total.
  ASSERT_EQ(w->fa->Rows(), 4);  // P1, P2 and the total
  EXPECT_EQ(w->fa->TextMatrix(1, 2), QStringLiteral("P1"));
  EXPECT_EQ(w->fa->TextMatrix(3, 2), QStringLiteral("合計金額："));
  EXPECT_EQ(w->fa->TextMatrix(3, 9), QStringLiteral("12,345"));  // the cashed P2 stays out
  EXPECT_TRUE(w->fa->CellChecked(2, 1));
  // Only the tick in column 0 can be changed, and not on the total row. Column 1 shows whether the
  // cheque is cashed and is closed to editing.
  EXPECT_FALSE(w->fa->onBeforeEdit(3, 0));
  EXPECT_FALSE(w->fa->onBeforeEdit(1, 1));

  prompter->clear();
  w->print();
  EXPECT_EQ(prompter->last().text, QStringLiteral("未選擇要列印的項目！"));
  w->fa->setFocus();
  w->fa->select(1, 0);
  Keyboard::press(Qt::Key_Space);
  const std::vector<FeedRow> slips = w->slips();
  ASSERT_EQ(slips.size(), 1u);
  // The due date is split into three texts with the year counted from 1911: 20050531 gives 2005 -
  // 1911 = 94, then 05 and 31.
  EXPECT_EQ(slips[0].P, (QStringList{"大華", "94", "05", "31", "C1", "A-1", "$12,345.00", "五月貨款"}));

  // The filter compares whole values.
  w->Combo2->setCurrentIndex(0);
  // The partner is 大華, so 大 alone matches nothing and only the heading and the total row remain.
  w->Text1->setText(QStringLiteral("大"));
  w->loadList();
  EXPECT_EQ(w->fa->Rows(), 2);
  delete w;
}

TEST_F(SlipTest, SlipsPrintToPdfWithTheChosenWordingAndRemark) {
  struct Case {
    const char* middle;
    const char* remark;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // The first value chooses the wording, 0 for the built-in text and 1 for the user's own. The
  // second chooses the remark: 0 prints none, 1 the cheque's note and 2 the fixed remark. Both
  // free texts are saved in every case, so only the choice decides what is printed.
  const std::vector<Case> cases = {
      {"0", "0", {"簽回單", "大同機械", "TEL:02-1111-2222", "倘若無誤", "$12,345.00", "大華", "貨款如下"},
       {"五月貨款"}},
      {"1", "1", {"自訂的文字", "五月貨款"}, {"倘若無誤"}},
      {"0", "2", {"固定備註", "倘若無誤"}, {"五月貨款"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.middle + std::string("/") + c.remark);
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm1"), QString::fromUtf8(c.middle));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm2"), QStringLiteral("自訂的文字"));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm3"), QString::fromUtf8(c.remark));
    platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("FBillPrSetm4"), QStringLiteral("固定備註"));
    FeedRow slip{1, {"大華", "94", "05", "31", "C1", "A-1", "$12,345.00", "五月貨款"}};
    const QString path = tempPath(QStringLiteral("slip%1%2.pdf").arg(QString::fromUtf8(c.middle), QString::fromUtf8(c.remark)));
    report::exportPdf(RptFBillPr({slip}, QStringLiteral("貨款如下")), path);
    // Blanks are removed before comparing, so the expected texts must be written without them.
    const QString text = ganu::test::pdfText(path, ganu::test::Blanks::Removed, ganu::test::Order::Drawn);
    for (const char* p : c.present)
      EXPECT_TRUE(text.contains(QString::fromUtf8(p))) << p << " missing from " << text.toStdString();
    for (const char* p : c.absent) EXPECT_FALSE(text.contains(QString::fromUtf8(p))) << p;
  }
}

TEST_F(SlipTest, TheNumberStockIsFilledPickedAndThinnedByKeyboard) {
  // With false the window manages the stock; with true, further down, it serves to pick one
  // number.
  auto* manage = open<frmFBillSet>(false);
  manage->Txt->setFocus();
  Keyboard::type(QStringLiteral("AB"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::type(QStringLiteral("0x1"));  // the letter is refused
  EXPECT_EQ(manage->Txt1->text(), QStringLiteral("01"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::type(QStringLiteral("03"));
  // The answer is queued before the key press because the question comes up while the press is
  // being handled.
  prompter->queue(platform::Answer::Ok);
  manage->Command1->setFocus();
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, QStringLiteral("新增支票完成!"));
  // Both ends belong to the range: 01 to 03 gives three numbers, plus the heading row. The highest
  // number stands first.
  ASSERT_EQ(manage->fa->Rows(), 4);
  EXPECT_EQ(manage->fa->TextMatrix(1, 1), QStringLiteral("AB03"));
  // A number counts as used when a cheque in the register carries it, so changing P1 is enough:
  // after reloading, its row shows the partner and can no longer be deleted.
  session.gConnStmt->execute(QStringLiteral("UPDATE 票據登錄 SET 票據號碼 = 'AB02' WHERE 編號 = 'P1'"));
  manage->loadList();
  EXPECT_EQ(manage->fa->TextMatrix(2, 5), QStringLiteral("大華"));
  manage->fa->setFocus();
  manage->fa->select(2, 1);
  Keyboard::press(Qt::Key_Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本支票已開出無法刪除"));
  manage->fa->select(1, 1);
  prompter->queue(platform::Answer::Ok);
  Keyboard::press(Qt::Key_Delete);
  EXPECT_EQ(manage->fa->Rows(), 3);

  // A book's letters and serials typed in full-width are its numbers in half-width.
  manage->Txt->setText(QStringLiteral("ＣＤ"));
  manage->Txt1->setText(QStringLiteral("０７"));
  manage->Txt2->setText(QStringLiteral("０８"));
  prompter->queue(platform::Answer::Ok);
  manage->addRange();
  EXPECT_EQ(prompter->last().text, QStringLiteral("新增支票完成!"));
  EXPECT_EQ(manage->fa->Rows(), 3);  // the list of the letters: CD08, CD07
  EXPECT_EQ(manage->fa->TextMatrix(1, 1), QStringLiteral("CD08"));
  manage->close();
  delete manage;
  // The second book is removed so that the picking list below depends on the first one alone: AB03
  // was deleted and AB02 is used, which leaves AB01.
  session.gConnStmt->execute(QStringLiteral("DELETE FROM 票號 WHERE 支票號碼 LIKE 'CD%'"));

  auto* pick = open<frmFBillSet>(true);
  ASSERT_EQ(pick->fa->Rows(), 2);  // AB01 only: AB02 is used
  pick->fa->setFocus();
  pick->fa->select(1, 1);
  Keyboard::press(Qt::Key_Return);
  EXPECT_EQ(pick->YnGet, QStringLiteral("AB01"));
  delete pick;
  auto* none = open<frmFBillSet>(true);
  none->Cmd_Quit->click();
  // An empty YnGet is how a caller sees that the window was left without a choice.
  EXPECT_TRUE(none->YnGet.isEmpty());
  delete none;
}

}  // namespace
}  // namespace ganu::finance::cheques::test
