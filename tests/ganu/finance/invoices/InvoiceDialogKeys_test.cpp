// The number stock and the deliveries dialog used with the keyboard alone.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/finance/invoices/InvoiceStock.h"
#include "ganu/finance/invoices/frmAcPyNDvr.h"
#include "ganu/finance/invoices/frmAcPyNSet.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::invoices::test {
namespace {

using ganu::test::Keyboard;

// Drives two dialogs through key events sent to whichever widget has the focus, then reads the
// outcome from the dialog's public members or the database. Each dialog has to go through activate
// first, since key input needs an active window.
class InvoiceDialogKeysTest : public ganu::test::RecordTest {
 protected:
  // Returns void because ASSERT_TRUE can only be used in such a function; a failure leaves
  // activate, not the calling test.
  template <class W>
  static void activate(W& w) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

TEST_F(InvoiceDialogKeysTest, ARangeIsAddedAndANumberPickedByKeyboardAlone) {
  {
    frmAcPyNSet setup{QString()};
    activate(setup);
    setup.Txt->setFocus();
    // Typed in lower case, yet the stored numbers begin with "AB".
    Keyboard::type(QStringLiteral("ab"));
    Keyboard::press(Qt::Key_Tab);
    Keyboard::type(QStringLiteral("00000001x"));  // the serial boxes take digits only
    Keyboard::press(Qt::Key_Tab);
    Keyboard::type(QStringLiteral("00000003"));
    EXPECT_EQ(setup.Txt1->text(), "00000001");
    Keyboard::press(Qt::Key_Tab);
    EXPECT_EQ(ganu::test::focused(), setup.Command1);
    Keyboard::press(Qt::Key_Space);
    // Both ends of the range are included: 1 to 3 gives three numbers.
    EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 發票號碼 FROM 發票號 ORDER BY 1")),
              (QStringList{"AB00000001", "AB00000002", "AB00000003"}));
    // The heading row and the three new numbers.
    EXPECT_EQ(setup.fa->Rows(), 4);
  }
  frmAcPyNSet pick{QStringLiteral("True")};
  activate(pick);
  EXPECT_EQ(ganu::test::focused(), pick.fa);
  // The list opens on its first number, so one step down reaches AB00000002, which Return hands
  // over in YnGet while closing the dialog.
  Keyboard::press(Qt::Key_Down);
  Keyboard::press(Qt::Key_Return);
  EXPECT_EQ(pick.YnGet, "AB00000002");
  EXPECT_FALSE(pick.isVisible());
}

TEST_F(InvoiceDialogKeysTest, DeliveryLinesAreChosenByKeyboardAlone) {
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 日期, 廠商編號) VALUES ('D1', 20240110, 'C1')"));
  session.gConnTrade->execute(QStringLiteral(
      "INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單價, 小計) VALUES ('D1', 1, 'A', 'A名', 1, 10, 10), "
      "('D1', 2, 'B', 'B名', 2, 10, 20)"));
  frmAcPyNDvr w(QStringLiteral("C1"), QStringLiteral("修改"));
  activate(w);
  // Seven rows: the heading, two delivery lines, the empty row and the three summary rows.
  ASSERT_EQ(w.fa->Rows(), 7);  // today is in January 2024: the month's deliveries are listed
  EXPECT_EQ(ganu::test::focused(), w.fa);
  Keyboard::press(Qt::Key_Down);
  Keyboard::press(Qt::Key_Space);
  // The amount of the marked second line, 2 at 10 each; the unmarked first line adds nothing.
  EXPECT_EQ(w.Lab3->text(), "20");
  Keyboard::press(Qt::Key_Tab);  // out of the list, onto OK
  EXPECT_EQ(ganu::test::focused(), w.Cmd_Ok);
  Keyboard::press(Qt::Key_Space);
  EXPECT_FALSE(w.isVisible());
  ASSERT_EQ(w.chosenLines.size(), 1u);
  EXPECT_EQ(w.chosenLines[0].code, "B");
  EXPECT_EQ(w.pALPyAm, 20);
}

}  // namespace
}  // namespace ganu::finance::invoices::test
