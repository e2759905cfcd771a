// The order's stock analysis: the stored lines in the order's stock mode, shown always, with the lines'
// manufacturing-order links; the order itself stays as it was.
#include <QComboBox>
#include <QPushButton>

#include "ganu/core/ShortageAnalysis.h"
#include "tests/support/RecordingShortageDialog.h"
#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {
namespace {

using test::RecordingShortageDialog;

TEST_F(OrderTest, TheStockAnalysisShowsTheLinesInTheOrdersStockModeAndChangesNothing) {
  session.gPrtLevel = 2;
  setBill(QStringLiteral("A"), {{QStringLiteral("C"), 50}});
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 104}, {QStringLiteral("SalesTax"), 1}, {QStringLiteral("B"), 100}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 製程 = '轉製令單X' WHERE 品號 = 'A'"));
  const std::string before = rows(&Session::gConnSubTrade, "SELECT * FROM 訂貨單明細 ORDER BY 項次");
  auto dialog = std::make_shared<RecordingShortageDialog>();
  const ShortageDialogScope scope(dialog);
  struct Case {
    int stockMode;
    const char* rows;  // A1 A6 A4 A5 A11
  };
  const Case cases[] = {
      {0, "A 101 104 4 轉製令單X|B 102 100 0 "},
      {1, "A 101 104 0 轉製令單X|B 102 100 0 |C 101201 5200 5100 轉製令單X"},
  };
  frmDCusOrder* w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stockMode);
    ganu::test::box<QComboBox>(*w, "Ts")->setCurrentIndex(c.stockMode);
    w->Command3->click();
    EXPECT_EQ(dialog->kind, "訂");
    EXPECT_EQ(dialog->modeText, StockModeText(c.stockMode));
    EXPECT_EQ(dialog->ksMode, 0);
    EXPECT_EQ(rows(&Session::gConnTemp, "SELECT A1, A6, A4, A5, A11 FROM 產品分析 ORDER BY Nu"), c.rows);
  }
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT * FROM 訂貨單明細 ORDER BY 項次"), before);
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
