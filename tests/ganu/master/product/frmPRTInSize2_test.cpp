// The specification picker of the document lines: its list, the marks and their limit, and the hand-over of the
// marked lines to the line lookup through the exchange buffer.
#include "ganu/master/product/frmPRTInSize2.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "ganu/core/Pickers.h"
#include "ganu/core/ProductLookup.h"
#include "ganu/core/Session.h"
#include "ganu/master/product/Windows.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/master/product/ProductFixture.h"

namespace ganu::product {
namespace {

// Checks the specification picker from its list to the exchange buffer in the session. Entry 0 of
// the buffer brings the product in and becomes list row 1, with the product's variants after it in
// 項次 order. Marked rows are written back over the same buffer, and gPickCnt says how many entries
// count. The last test runs the whole path from the line lookup through the modal picker.
class SpecPickerTest : public ProductTest {
 protected:
  SpecPickerTest() {
    session.gSpecMark = QStringLiteral("《");
    session.gQtyFmt = QStringLiteral("0.00");
    session.gPriceFmt = QStringLiteral("0.00");
    master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱, 庫存, 單位, 成本, 合計成本, 售價) VALUES "
                                    "('P00001', '襯衫', 10, '件', 50, 60, 99)"));
  }
  // 項次 runs against the numbering: with n = 3, 規1 gets 3 and 規3 gets 1, so list order differs from
  // insertion order. 規2 gets stock 3.456 to make the rounding visible.
  void addVariants(int n) {
    for (int i = 1; i <= n; ++i)
      master().execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 成本, 售價, 項次) VALUES ('P00001', ?, ?, 5, 9, ?)"),
                       {QStringLiteral("規%1").arg(i), i == 2 ? 3.456 : double(i), n + 1 - i});
  }
  // Entry 0 as the line lookup fills it.
  void productInEntry0() {
    const QString entry[] = {QStringLiteral("P00001"), QStringLiteral("襯衫"), QStringLiteral("10"), QStringLiteral("件"),
                             QStringLiteral("99"),     QStringLiteral("60"),   QStringLiteral("Shirt")};
    for (int b = 0; b < 7; ++b) session.gPickBuf.at(0, b) = entry[b];
  }
  // Reads only the first gPickCnt entries; whatever older picks left behind them does not count.
  QStringList picks() const {
    QStringList out;
    for (int r = 0; r < session.gPickCnt; ++r) {
      QStringList blocks;
      for (int b = 0; b < 7; ++b) blocks << session.gPickBuf.at(r, b);
      out << blocks.join(QLatin1Char('|'));
    }
    return out;
  }
};

TEST_F(SpecPickerTest, MarkedLinesComeBackInListOrderWithTheShownFigures) {
  addVariants(3);  // stored in reverse 項次: 規3, 規2, 規1
  productInEntry0();
  // A leftover count, which load must reset to 0 while still reading the product from entry 0.
  session.gPickCnt = 7;
  frmPRTInSize2 w;
  w.SelProNa = QStringLiteral("P00001");
  w.SelProNa3 = QStringLiteral("件");
  w.load();
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("P00001產品多種規格選取"));
  // Header, the product itself, then 規3, 規2 and 規1, which puts 規2 in row 3.
  ASSERT_EQ(w.fa->Rows(), 5);
  EXPECT_EQ(w.fa->TextMatrix(3, frmPRTInSize2::ColSpec), QStringLiteral("襯衫《規2"));
  EXPECT_EQ(w.fa->TextMatrix(3, frmPRTInSize2::ColStock), QStringLiteral("3.46"));
  // Marked in the order 3, 1 but handed back as 1, 3. The variant's stock returns as the shown
  // 3.46, not 3.456.
  w.toggleMark(3);
  w.toggleMark(1);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("產品規格 ( 共選取 2 個 )"));
  w.Command1->click();
  EXPECT_EQ(picks(), (QStringList{QStringLiteral("P00001|襯衫|10|件|99|60|Shirt"),
                                  QStringLiteral("P00001|襯衫《規2|3.46|件|9|5|")}));
}

TEST_F(SpecPickerTest, TwentyMarksAtMostAndMarkAllOnlyForShortLists) {
  addVariants(20);
  productInEntry0();
  frmPRTInSize2 w;
  w.SelProNa = QStringLiteral("P00001");
  w.load();
  // The product and 20 variants give 21 rows to mark, one more than the limit.
  ASSERT_EQ(w.fa->Rows(), 22);
  w.Command3->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("表列產品數超過20個無法使用全選功能!"));
  EXPECT_EQ(w.marked(), 0);
  for (int r = 1; r <= 20; ++r) w.toggleMark(r);
  w.toggleMark(21);
  EXPECT_EQ(prompter->last().text, QStringLiteral("產品選取一次不得超過20個!"));
  EXPECT_TRUE(w.fa->TextMatrix(21, frmPRTInSize2::ColMark).isEmpty());
  // Taking one mark away makes room for the row refused before.
  w.toggleMark(5);
  w.toggleMark(21);
  EXPECT_EQ(w.fa->TextMatrix(21, frmPRTInSize2::ColMark), QStringLiteral("●"));
  w.Command2->click();
  EXPECT_EQ(w.marked(), 0);
  w.Command4->click();
  EXPECT_EQ(session.gPickCnt, 0);

  // 項次 is 21 - i here, so five variants remain; with the product that is six rows, few enough for
  // marking all.
  master().execute(QStringLiteral("DELETE FROM 產品規格 WHERE 項次 > 5"));
  // Set before load, which hides the column by it.
  session.gStockPriceRight = 1;
  frmPRTInSize2 few;
  few.SelProNa = QStringLiteral("P00001");
  few.load();
  EXPECT_TRUE(few.fa->ColHidden(3));
  few.Command3->click();
  EXPECT_EQ(few.windowTitle(), QStringLiteral("產品規格 ( 共選取 6 個 )"));
  few.Command1->click();
  ASSERT_EQ(session.gPickCnt, 6);
  EXPECT_EQ(session.gPickBuf.at(5, 5), QStringLiteral("5"));  // the hidden cost is still handed back
}

TEST_F(SpecPickerTest, TheLineLookupHandsOverToThePickerAndTakesItsPicks) {
  addVariants(2);
  // Starts without pickers, so the specPicker found below is the one registerWindows put in.
  const PickersScope none(Pickers{});
  registerWindows();
  ASSERT_TRUE(pickers().specPicker);
  // Queued before the lookup, because the lookup does not return until the modal picker closes;
  // the timer fires inside the picker's own event loop.
  QTimer::singleShot(0, [] {
    auto* picker = qobject_cast<frmPRTInSize2*>(QApplication::activeModalWidget());
    ASSERT_TRUE(picker);
    picker->toggleMark(2);
    picker->Command1->click();
  });
  LookupProductForEntry(1, QStringLiteral("P00001"));
  EXPECT_EQ(picks(), QStringList{QStringLiteral("P00001|襯衫《規2|3.46|件|9|5|")});
}

}  // namespace
}  // namespace ganu::product
