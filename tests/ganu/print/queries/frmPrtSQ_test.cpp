// The quick pick pop-up over the master data of a real data folder.
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/services/Twips.h"
#include "ganu/print/queries/frmPrtSQ.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"

namespace ganu::queries {
namespace {

// Opens the quick pick pop-up over a small set of master data and checks what it hands back. SQKg
// chooses the list and is set before show(), which fills the grid below a heading row.
// Cmd_Sel_Click copies the current row into SQPrtNu and SQPrtNa and the current column into SQCol.
// Cancelling leaves the code empty but still stores the font size, the column widths and the
// window's place for the next pop-up.
class QuickPickTest : public test::QueryWindowTest {
 protected:
  QuickPickTest() {
    // C2 goes in before C1, so a grid that starts with C1 proves the sorting. The doubled quote is
    // SQL's way of writing the single one in 王's 行.
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES ('C2', '王''s 行'), ('C1', '50%五金')"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 類別) VALUES ('P1', '螺絲', '零件')"));
  }
  frmPrtSQ popup;
};

TEST_F(QuickPickTest, ReturnsCodeNameAndColumnOfTheListShown) {
  popup.SQKg = 0;
  popup.show();
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("快速搜尋客戶資料"));
  // Two customers and the heading row.
  ASSERT_EQ(popup.fa->Rows(), 3);
  EXPECT_EQ(popup.fa->TextMatrix(1, frmPrtSQ::ColCode), QStringLiteral("C1"));  // ordered by code
  // The quote typed here has to reach the query as plain text. Left unescaped in a statement it
  // would end the string literal.
  popup.Txt[frmPrtSQ::kNameFilter]->setText(QStringLiteral("'s"));
  ASSERT_EQ(popup.fa->Rows(), 2);
  popup.fa->select(1, frmPrtSQ::ColName);
  popup.Cmd_Sel_Click();
  EXPECT_EQ(popup.SQPrtNu, QStringLiteral("C2"));
  EXPECT_EQ(popup.SQPrtNa, QStringLiteral("王's 行"));
  // The selection stood on the name column, so 2 comes back. With the code column selected the
  // answer is 1.
  EXPECT_EQ(popup.SQCol, 2);
}

TEST_F(QuickPickTest, SwitchedToProductsReturnsAProduct) {
  popup.SQKg = 0;
  popup.show();
  // The list is changed after opening, so the result must follow the option now checked and not
  // the SQKg the pop-up was opened with.
  popup.Op[2]->setChecked(true);
  EXPECT_EQ(popup.windowTitle(), QStringLiteral("快速搜尋產品資料"));
  popup.fa->select(1, frmPrtSQ::ColCode);
  popup.Cmd_Sel_Click();
  EXPECT_EQ(popup.SQPrtNu, QStringLiteral("P1"));
  EXPECT_EQ(popup.SQCol, 1);
}

TEST_F(QuickPickTest, ChoosingFromAnEmptyListDoesNothing) {
  popup.SQKg = 3;  // no bank accounts
  popup.show();
  // The heading row alone, so there is no data row to choose, and the pop-up stays open.
  ASSERT_EQ(popup.fa->Rows(), 1);
  popup.Cmd_Sel_Click();
  EXPECT_TRUE(popup.SQPrtNu.isEmpty());
  EXPECT_TRUE(popup.isVisible());
  popup.Cmd_Cancel_Click();
  EXPECT_TRUE(popup.SQPrtNu.isEmpty());
}

TEST_F(QuickPickTest, ADateReturnsTodayInDisplayFormOnTheCodeColumn) {
  popup.SQKg = 4;
  popup.show();
  popup.Cmd_Sel_Click();
  EXPECT_EQ(popup.SQPrtNu, FormatDispDate(QDate(2024, 1, 15)));
  // A date has no separate name, so both results carry the same text.
  EXPECT_EQ(popup.SQPrtNa, popup.SQPrtNu);
  EXPECT_EQ(popup.SQCol, 1);
}

TEST_F(QuickPickTest, KeepsItsFontSizeAndTheProductListsWidthsForTheNextOpening) {
  popup.SQKg = 2;
  popup.show();
  EXPECT_EQ(popup.Combo1->currentText(), QStringLiteral("10"));
  EXPECT_NEAR(popup.fa->ColWidth(2), 2600, 20);
  popup.Combo1->setCurrentText(QStringLiteral("8"));
  popup.fa->setColWidth(2, 3000);
  // Leaving by Cancel must store the size and the width too, since no row is chosen in this test.
  popup.Cmd_Cancel_Click();
  EXPECT_TRUE(popup.SQPrtNu.isEmpty());
  frmPrtSQ next;
  next.SQKg = 2;
  next.show();
  EXPECT_EQ(next.Combo1->currentText(), QStringLiteral("8"));
  EXPECT_EQ(next.fa->font().pointSizeF(), 8);  // the list shows the size, not only the box
  EXPECT_NEAR(next.fa->ColWidth(2), 3000, 20);
}

TEST_F(QuickPickTest, ItsFrameTakesTheStoredPlaceKeptWholeOnTheScreen) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("QFromLeft"), QStringLiteral("300"));
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("QFromTop"), QStringLiteral("150"));
  popup.show();
  // The window system may place the frame only when its events are handled, so the geometry is
  // read afterwards.
  QApplication::processEvents();
  EXPECT_NEAR(popup.frameGeometry().x(), platform::twipsToPx(&popup, 300), 1);
  EXPECT_NEAR(popup.frameGeometry().y(), platform::twipsToPx(&popup, 150), 1);
  popup.Cmd_Cancel_Click();
  // The place goes from twips to whole pixels and back. At 96 dpi a pixel is 15 twips, so 20
  // allows for one pixel of rounding.
  EXPECT_NEAR(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("QFromLeft")).toInt(), 300, 20);
  EXPECT_NEAR(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("QFromTop")).toInt(), 150, 20);

  // A place off the screen (another screen's, gone) puts the whole frame back on it.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("QFromLeft"), QStringLiteral("200000"));
  frmPrtSQ next;
  next.show();
  QApplication::processEvents();
  // At 96 dpi 200000 twips are about 13333 pixels, far to the right of an ordinary screen. The
  // frame is compared, not the client area, so the title bar has to be reachable too.
  EXPECT_TRUE(next.screen()->availableGeometry().contains(next.frameGeometry()));
}

}  // namespace
}  // namespace ganu::queries
