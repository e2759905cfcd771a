// The query dialogs' layout on a resize: the result grid follows the window, and the totals and the tax box keep
// their places relative to the grid or the window's bottom edge.
#include <QCheckBox>
#include <QLabel>

#include "platform/services/Twips.h"
#include "ganu/print/queries/frmCusFind.h"
#include "ganu/print/queries/frmDIMPFind.h"
#include "ganu/print/queries/frmPRTFind.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/print/queries/QueryTestSupport.h"

namespace ganu::queries {
namespace {

class QueryDialogLayoutTest : public test::QueryWindowTest {
 protected:
  // Shows the dialog (which loads its kind) and gives it an inner size in twips.
  void showAt(QueryDialog& dialog, int widthTwips, int heightTwips) {
    dialog.show();
    dialog.resize(platform::twipsToPx(&dialog, widthTwips), platform::twipsToPx(&dialog, heightTwips));
  }
  // A place in twips as the dialog turns it into pixels.
  int px(const QueryDialog& dialog, int twips) const { return platform::twipsToPx(&dialog, twips); }
};

// Grid: 100 from the left, 3250 from the top, inner width less 200 wide; its bottom edge lies at inner height
// less 650 (master with a period), 550 (document) or 350 (product, master without a period).
TEST_F(QueryDialogLayoutTest, TheGridAndTheTotalsFollowTheWindowByVariant) {
  struct Case {
    const char* name;
    int bottomBand;    // inner height less the grid's bottom edge
    int captionBelow;  // the totals captions below the grid's bottom edge
    int valueBelow;
  };
  const auto check = [&](QueryDialog& dialog, const Case& c) {
    for (const auto& [w, h] : {std::pair{12000, 9000}, std::pair{15000, 11000}}) {
      showAt(dialog, w, h);
      const QRect grid = dialog.fa->geometry();
      EXPECT_NEAR(grid.left(), px(dialog, 100), 1) << c.name;
      EXPECT_NEAR(grid.top(), px(dialog, 3250), 1) << c.name;
      EXPECT_NEAR(grid.width(), px(dialog, w - 200), 1) << c.name;
      EXPECT_NEAR(grid.bottom() + 1, px(dialog, h - c.bottomBand), 2) << c.name << " " << h;
      EXPECT_NEAR(dialog.LabTotalValue[0]->y(), grid.bottom() + 1 + px(dialog, c.valueBelow), 2) << c.name << " " << h;
      if (!dialog.LabTotal[0]->text().isEmpty()) {
        EXPECT_NEAR(dialog.LabTotal[0]->y(), grid.bottom() + 1 + px(dialog, c.captionBelow), 2) << c.name << " " << h;
      }
    }
  };
  {
    frmCusFind bankBook;
    bankBook.STy = QStringLiteral("銀行收支");
    check(bankBook, {"master with a period", 650, 55, 45});
  }
  {
    frmPRTFind products;
    check(products, {"product", 350, 45, 45});
  }
}

TEST_F(QueryDialogLayoutTest, WithoutAPeriodTheMasterTotalsStayWhereTheOpeningPutThem) {
  frmCusFind customers;
  customers.STy = QStringLiteral("客戶");
  showAt(customers, 12000, 9000);
  const QPoint caption = customers.LabTotal[0]->pos();
  const QPoint value = customers.LabTotalValue[1]->pos();
  showAt(customers, 15000, 11000);
  EXPECT_NEAR(customers.fa->geometry().bottom() + 1, px(customers, 11000 - 350), 2);
  EXPECT_EQ(customers.LabTotal[0]->pos(), caption);
  EXPECT_EQ(customers.LabTotalValue[1]->pos(), value);

  // Below 2800 twips nothing moves, the grid included.
  const QRect grid = customers.fa->geometry();
  customers.resize(px(customers, 15000), px(customers, 2700));
  EXPECT_EQ(customers.fa->geometry(), grid);
}

// Document: the tax box 300 above the bottom edge, the totals' values level with it and their captions 30 below
// its top; the grid's bottom edge 550 above the window's, clear of the tax box.
TEST_F(QueryDialogLayoutTest, TheDocumentTaxBoxAndTotalsFollowTheBottomEdge) {
  frmDIMPFind find;
  find.STy = QStringLiteral("出貨單");
  find.SetTy = QStringLiteral("DDvrFind");
  for (int h : {8000, 10500}) {
    showAt(find, 12000, h);
    const int boxTop = find.Check1->y();
    EXPECT_NEAR(boxTop, px(find, h - 300), 1) << h;
    EXPECT_NEAR(find.fa->geometry().bottom() + 1, px(find, h - 550), 2) << h;
    EXPECT_LT(find.fa->geometry().bottom(), boxTop);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(find.LabTotalValue[i]->y(), boxTop) << i;
      EXPECT_NEAR(find.LabTotal[i]->y(), boxTop + px(find, 30), 1) << i;
      // In one row, none over the tax box or its neighbour, all inside the window.
      EXPECT_GE(find.LabTotal[i]->x(), find.Check1->geometry().right()) << i;
      if (i > 0) { EXPECT_GT(find.LabTotal[i]->x(), find.LabTotalValue[i - 1]->geometry().right()) << i; }
      EXPECT_LE(find.LabTotalValue[i]->geometry().right(), find.width()) << i;
    }
  }
}

}  // namespace
}  // namespace ganu::queries
