// The stock of outsourced receipts: what a save, an edit, a cancelled edit and a delete leave in stock with and
// without "入庫" (products and specification variants, with specification stock on or off; the sales-tax line and
// lines without a code move nothing), and a failure at every write of a save and a delete.
#include "ganu/purchase/outsourcing/frmDEntImp.h"

#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using platform::Answer;

class OutsourcedReceiptStockTest : public OutsourcedReceiptTest {
 protected:
  OutsourcedReceiptStockTest() {
    session.gSpecMark = QStringLiteral("#");
    session.gTradStSpe = 1;
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('B', '藍', 50, 1)"));
  }

  std::string stockOf() const {
    const QVariant variant = session.gConnMaster->scalar(QStringLiteral("SELECT 庫存 FROM 產品規格 WHERE 編號 = 'B'"));
    return QString(QStringLiteral("A=") + QString::number(stock(QStringLiteral("A"))) + QStringLiteral(" B=") +
                   QString::number(stock(QStringLiteral("B"))) + QStringLiteral(" B#藍=") + variant.toString())
        .toStdString();
  }
  // Lines of A (5 and 3), one of B's blue variant (4), a sales-tax line and a line without a code.
  frmDEntImp* receiptOfEveryKind(bool intoStock) {
    frmDEntImp* w = newReceipt({{QStringLiteral("A"), 5, 10},
                                {QStringLiteral("A"), 3, 10},
                                {QStringLiteral("B"), 4, 10},
                                {QStringLiteral("SalesTax"), 9, 1},
                                {QString(), 7, 1}},
                               intoStock);
    w->fa->setTextMatrix(3, linecol::kName, QStringLiteral("B名#藍"));
    return w;
  }
};

TEST_F(OutsourcedReceiptStockTest, SaveEditCancelAndDeleteMoveTheReceivedGoods) {
  struct Case {
    bool intoStock;
    const char* saved;
    const char* edited;  // the first line changed from 5 to 7
  };
  const Case cases[] = {{true, "A=108 B=100 B#藍=54", "A=110 B=100 B#藍=54"},
                        {false, "A=100 B=100 B#藍=50", "A=100 B=100 B#藍=50"}};
  // A receipt moves its lines one by one: a marked name moves its variant whether specification stock is on or not.
  for (int specStock : {1, 0})
  for (const Case& c : cases) {
    SCOPED_TRACE(c.intoStock);
    SCOPED_TRACE(specStock);
    session.gTradStSpe = specStock;
    frmDEntImp* w = receiptOfEveryKind(c.intoStock);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(shortage->shown, 0);  // a receipt never asks about shortage
    EXPECT_EQ(stockOf(), c.saved);
    // An edit given up leaves stock as the save left it.
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    w->fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("99"));
    w->RunToolbarKey(keys::Cancel);
    EXPECT_EQ(stockOf(), c.saved);
    // An edit saved moves the difference.
    w->RunToolbarKey(keys::Edit);
    w->fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("7"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(stockOf(), c.edited);
    // The delete takes the goods out again and leaves no line.
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(prompter->last().text, "確定要刪除委入單嗎?");
    EXPECT_EQ(stockOf(), "A=100 B=100 B#藍=50");
    EXPECT_EQ(receiptRows("SELECT (SELECT COUNT(*) FROM 委入單) + (SELECT COUNT(*) FROM 委入單明細)"), "0");
    closeWindows();
  }
}

TEST_F(OutsourcedReceiptStockTest, UntickingInAnEditTakesTheGoodsOutAndTickingBringsThemIn) {
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 5, 10}});
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(stock(QStringLiteral("A")), 105);
  w->RunToolbarKey(keys::Edit);
  w->Chk[0]->setChecked(false);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(stock(QStringLiteral("A")), 100);
  w->RunToolbarKey(keys::Edit);
  w->Chk[0]->setChecked(true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(stock(QStringLiteral("A")), 105);
}

TEST_F(OutsourcedReceiptStockTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryWritesOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnSubTrade, {"委入單", "委入單明細"}},
                                                      {&Session::gConnMaster, {"產品", "產品規格"}}};
  installWriteCounters(files);
  const auto state = [this] {
    return receiptRows("SELECT 編號, 狀況, 總計 FROM 委入單") + "\n" +
           receiptRows("SELECT 項次, 品號, 數量 FROM 委入單明細 ORDER BY 項次") + "\n" + stockOf();
  };
  const auto fresh = [&] {
    closeWindows();
    return receiptOfEveryKind(true);
  };
  frmDEntImp* w = fresh();
  for (ConnectionMember file : {&Session::gConnSubTrade, &Session::gConnMaster}) {
    const int n = failEachWriteInTurn(file, [&] {
      w->RunToolbarKey(keys::Save);
      return browsing(w);
    }, state);
    failAt(file, 0);
    EXPECT_GT(n, 1);
    // The row without a code is neither stored nor counted: 129 with 5 % on top.
    EXPECT_EQ(state(), "1130115001 1 135\n1 A 5|2 A 3|3 B 4|4 SalesTax 9\nA=108 B=100 B#藍=54");
    // The delete, failing at each of its writes in turn.
    const std::string saved = state();
    failEachWriteInTurn(file, [&] {
      prompter->answers.push_back(Answer::Yes);
      w->RunToolbarKey(keys::Delete);
      return state() != saved;
    }, state);
    failAt(file, 0);
    EXPECT_EQ(state(), "\n\nA=100 B=100 B#藍=50");
    w = fresh();
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
