// A customer order edited here while another workstation, in a process of its own, writes the same order: what
// the edit left alone keeps the other workstation's values (a conversion's link, a delivery's 已交量 and mark);
// what the edit changes and the other workstation changed too refuses the save; a deleted order offers the reload.
#include <functional>

#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {
namespace {

using platform::Answer;

class OrderConcurrencyTest : public OrderTest {
 protected:
  OrderConcurrencyTest() {
    storeOrder(QStringLiteral("O0"), {{QStringLiteral("C"), 1}});
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 5}});
  }
  // The last order, O1, open in 修改.
  frmDCusOrder* editLastOrder() {
    frmDCusOrder* w = open();
    w->RunToolbarKey(keys::Edit);
    EXPECT_EQ(w->mode(), records::RecordMode::Editing);
    EXPECT_EQ(ganu::test::box(*w, "編號")->text(), QStringLiteral("O1"));
    return w;
  }
  std::string orderLines() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 項次, 品號, 數量, 單價, 已交量, ifnull(單號, '-') FROM 訂貨單明細 WHERE 編號 = 'O1' ORDER BY 項次");
  }
};

TEST_F(OrderConcurrencyTest, ASaveKeepsWhatAnotherWorkstationWroteIntoWhatTheEditLeftAlone) {
  // A conversion on the other workstation links the order and a delivery note marks its first line.
  std::unique_ptr<test::ChildStep> other = anotherProcess([](Session& s) {
    s.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單 SET 批轉單號 = '銷D001' WHERE 編號 = 'O1'"));
    s.gConnSubTrade->execute(
        QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 100, 單號 = '銷D001' WHERE 編號 = 'O1' AND 項次 = 1"));
  });
  frmDCusOrder* w = editLastOrder();
  ganu::test::box(*w, "備註")->setText(QStringLiteral("改過的備註"));
  w->fa->setTextMatrix(2, 4, QStringLiteral("7"));
  w->fa->setTextMatrix(2, 7, QStringLiteral("70"));
  w->RecalcTotals();
  ASSERT_TRUE(other->run());

  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(shownTexts().join(QLatin1Char('|')).toStdString(), "");
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 備註, 批轉單號, 合計 FROM 訂貨單 WHERE 編號 = 'O1'"),
            "改過的備註 銷D001 1070");
  EXPECT_EQ(orderLines(), "1 A 100 10 100 銷D001|2 B 7 10 0 -");
  // The window shows the order as stored.
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), QStringLiteral("銷D001"));
  EXPECT_EQ(w->fa->TextMatrix(1, 9), QStringLiteral("100"));
  EXPECT_EQ(w->fa->TextMatrix(1, 11), QStringLiteral("銷D001"));
}

TEST_F(OrderConcurrencyTest, AnEditOfWhatAnotherWorkstationChangedOrDeletedIsRefusedWithTheReload) {
  const QString reload = QStringLiteral("本資料已被其他使用者刪除,請問使否自動更新資料？");
  const struct Case {
    const char* what;
    const char* otherSql;
    std::function<void(frmDCusOrder*)> edit;
    QString text, title;
    std::string header, lines;  // stored afterwards
  } cases[] = {
      {"the header's note", "UPDATE 訂貨單 SET 備註 = '別人的' WHERE 編號 = 'O1'",
       [](frmDCusOrder* w) { ganu::test::box(*w, "備註")->setText(QStringLiteral("我的")); }, reload, QStringLiteral("資料刪除"),
       "O1 別人的", "1 A 100 10 0 -|2 B 5 10 0 -"},
      {"a line's price", "UPDATE 訂貨單明細 SET 單價 = 6 WHERE 編號 = 'O1' AND 項次 = 1",
       [](frmDCusOrder* w) {
         w->fa->setTextMatrix(1, 6, QStringLiteral("5"));
         ganu::test::box(*w, "備註")->setText(QStringLiteral("我的"));
       },
       reload, QStringLiteral("資料刪除"), "O1 ", "1 A 100 6 0 -|2 B 5 10 0 -"},
      {"the order deleted", "DELETE FROM 訂貨單 WHERE 編號 = 'O1'",
       [](frmDCusOrder* w) { ganu::test::box(*w, "備註")->setText(QStringLiteral("我的")); }, reload, QStringLiteral("資料刪除"), "",
       "1 A 100 10 0 -|2 B 5 10 0 -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    closeWindows();
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 訂貨單 WHERE 編號 = 'O1'"));
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 訂貨單明細 WHERE 編號 = 'O1'"));
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 5}});
    const QString sql = QString::fromUtf8(c.otherSql);
    std::unique_ptr<test::ChildStep> other = anotherProcess([sql](Session& s) { s.gConnSubTrade->execute(sql); });
    frmDCusOrder* w = editLastOrder();
    c.edit(w);
    ASSERT_TRUE(other->run());

    prompter->clear();
    prompter->queue(Answer::Yes);
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(prompter->shown.size(), 1u) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompter->last().text, c.text);
    EXPECT_EQ(prompter->last().title, c.title);
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, ifnull(備註, '') FROM 訂貨單 WHERE 編號 = 'O1'"), c.header);
    EXPECT_EQ(orderLines(), c.lines);
    // Reloaded in browse mode, its lock given back: the same order as stored now, or the one before a deleted one.
    EXPECT_TRUE(browsing(w));
    EXPECT_EQ(ganu::test::box(*w, "編號")->text(), c.header.empty() ? QStringLiteral("O0") : QStringLiteral("O1"));
    EXPECT_EQ(lockHolders(22, QStringLiteral("O1")), QStringList());
  }
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
