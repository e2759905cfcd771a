// The documents the shortage conversions write open in their own windows as stored: the same number, lines and
// totals, and the window's own computation of the totals gives what was stored.
#include <QLineEdit>
#include <QTest>

#include "ganu/purchase/orders/frmDBuy.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/stock/Shortage.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/stock/StockFixture.h"

namespace ganu::stock::test {
namespace {

class ConvertedDocumentsTest : public StockTest {
 protected:
  ConvertedDocumentsTest() {
    product("A", 10, 30, 33.3);
    product("B", 0, 5, 0.75, "kg");
  }
  template <class W>
  std::string openedTotals(const QString& number) {
    W w;
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.Txt[0]->text(), number);
    const std::string shown = QString(w.Txt[11]->text() + ' ' + w.Txt[12]->text() + ' ' + w.Txt[13]->text()).toStdString();
    w.RecalcTotals();  // what the window itself computes from the lines it shows
    EXPECT_EQ(QString(w.Txt[11]->text() + ' ' + w.Txt[12]->text() + ' ' + w.Txt[13]->text()).toStdString(), shown);
    return shown;
  }
};

TEST_F(ConvertedDocumentsTest, EachTaxModeOpensWithTheTotalsItsWindowComputes) {
  for (int taxMode : {0, 1, 2}) {
    SCOPED_TRACE(taxMode);
    session.gDefTax = taxMode;
    const QString order = ConvertShortageToPurchaseOrder(
        {{QStringLiteral("A"), QStringLiteral("甲"), 3, {}}, {QStringLiteral("B"), QStringLiteral("乙"), 1, {}}},
        QStringLiteral("F1"), QStringLiteral("加工廠"));
    const std::string stored = rows(&Session::gConnSubTrade,
                                    ("SELECT 合計, 稅金, 總計 FROM 採購單 WHERE 編號 = '" + order.toStdString() + "'").c_str());
    EXPECT_EQ(openedTotals<purchase::orders::frmDBuy>(order), stored);
    const QStringList notes = ConvertStepsToDeliveries(
        {{true, "A", "甲", "", "電鍍", "3", "個", "33.3", "加工廠", "MK1"}, {true, "B", "乙", "", "烤漆", "1", "kg", "0.75", "加工廠", ""}},
        taxMode);
    ASSERT_EQ(notes.size(), 1);
    const std::string storedNote = rows(&Session::gConnSubTrade,
                                        ("SELECT 合計, 稅金, 總計 FROM 委出單 WHERE 編號 = '" + notes[0].toStdString() + "'").c_str());
    EXPECT_EQ(openedTotals<purchase::outsourcing::frmDEntDvr>(notes[0]), storedNote);
  }
}

}  // namespace
}  // namespace ganu::stock::test
