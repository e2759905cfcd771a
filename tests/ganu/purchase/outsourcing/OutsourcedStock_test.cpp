// The stock of outsourced deliveries: what a save, an edit, a cancelled edit and a delete leave in stock with and
// without the material, in each stock mode, with the components recorded; the shortage check against the stock
// the lines draw on; a failure at every write of a save and a delete.
#include "ganu/purchase/outsourcing/frmDEntDvr.h"

#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"

namespace ganu::purchase::outsourcing::test {
namespace {

using platform::Answer;

class OutsourcedStockTest : public OutsourcedTest {
 protected:
  OutsourcedStockTest() { setBill(QStringLiteral("A"), {{QStringLiteral("C"), 2}}); }

  std::string stockOf() const {
    return QString(QStringLiteral("A=") + QString::number(stock(QStringLiteral("A"))) + QStringLiteral(" C=") +
                   QString::number(stock(QStringLiteral("C"))))
        .toStdString();
  }
  std::string components() const { return rows(&Session::gConnSubTrade, "SELECT 品號, 數量 FROM 委出單明細組件 ORDER BY 項次"); }
};

TEST_F(OutsourcedStockTest, SaveEditCancelAndDeleteMoveTheMaterialInEachStockMode) {
  struct Case {
    bool material;
    int Ts;
    const char* saved;
    const char* savedComponents;
    const char* edited;  // the quantity changed from 10 to 12
    const char* editedComponents;
  };
  const Case cases[] = {
      {false, 0, "A=100 C=100", "", "A=100 C=100", ""},
      {false, 2, "A=100 C=100", "", "A=100 C=100", ""},
      {true, 0, "A=90 C=100", "", "A=88 C=100", ""},
      {true, 1, "A=100 C=80", "C 20", "A=100 C=76", "C 24"},
      {true, 2, "A=90 C=80", "C 20", "A=88 C=76", "C 24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.material << " Ts " << c.Ts);
    frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}}, c.material, c.Ts);
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(stockOf(), c.saved);
    EXPECT_EQ(components(), c.savedComponents);
    // An edit given up leaves stock as the save left it.
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), records::RecordMode::Editing);
    w->fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("99"));
    w->RunToolbarKey(keys::Cancel);
    EXPECT_EQ(stockOf(), c.saved);
    // An edit saved moves the difference only.
    w->RunToolbarKey(keys::Edit);
    w->fa->setTextMatrix(1, linecol::kQuantity, QStringLiteral("12"));
    w->RunToolbarKey(keys::Save);
    ASSERT_TRUE(browsing(w));
    EXPECT_EQ(stockOf(), c.edited);
    EXPECT_EQ(components(), c.editedComponents);
    // The delete gives everything back and leaves no line or component row.
    prompter->answers.push_back(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    EXPECT_EQ(prompter->last().text, "確定要刪除委出單嗎?");
    EXPECT_EQ(stockOf(), "A=100 C=100");
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT (SELECT COUNT(*) FROM 委出單) + (SELECT COUNT(*) FROM 委出單明細) + "
                                            "(SELECT COUNT(*) FROM 委出單明細組件)"),
              "0");
    closeWindows();
  }
}

TEST_F(OutsourcedStockTest, AShortLineIsReportedAndTheAnswerDecidesWhatIsStored) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5 WHERE 編號 = 'A'"));
  struct Case {
    int answer;
    const char* stored;  // 帶料 of the stored delivery, nothing when none was stored
    double stockAfter;
  };
  const Case cases[] = {{0, "", 5}, {1, "0", 5}, {2, "1", -5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    shortage->answer = c.answer;
    shortage->shown = 0;
    frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}}, true, 0);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(shortage->shown, 1);  // the product line itself is short: 10 of 5
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 帶料 FROM 委出單"), c.stored);
    EXPECT_EQ(stock(QStringLiteral("A")), c.stockAfter);
    closeWindows();
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 委出單"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5 WHERE 編號 = 'A'"));
  }
}

TEST_F(OutsourcedStockTest, AShortageIsNeverPassedOverInSilence) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 5 WHERE 編號 = 'A'"));
  // No dialog to ask: the save stops and says why.
  {
    ShortageDialogScope none(nullptr);
    frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}}, true, 0);
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), records::RecordMode::Adding);
    EXPECT_EQ(prompter->last().text, "產品庫存不足，無法存檔！");
    EXPECT_EQ(prompter->last().title, "庫存不足");
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 委出單"), "0");
    closeWindows();
  }
  // The warning switched off: the user asked not to be stopped, and the material is issued.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("TradADMsgED"), QStringLiteral("0"));
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}}, true, 0);
  w->RunToolbarKey(keys::Save);
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(shortage->shown, 0);
  EXPECT_EQ(stock(QStringLiteral("A")), -5);
}

TEST_F(OutsourcedStockTest, AnEditCountsTheMaterialItGivesBack) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 10 WHERE 編號 = 'A'"));
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}}, true, 0);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(stock(QStringLiteral("A")), 0);
  w->RunToolbarKey(keys::Edit);
  w->RunToolbarKey(keys::Save);  // the 10 it holds cover its 10
  EXPECT_TRUE(browsing(w));
  EXPECT_EQ(shortage->shown, 0);
  EXPECT_EQ(stock(QStringLiteral("A")), 0);
}

TEST_F(OutsourcedStockTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryWritesOnce) {
  const std::vector<ganu::test::WrittenFile> files = {
      {&Session::gConnSubTrade, {"委出單", "委出單明細", "委出單明細組件"}}, {&Session::gConnMaster, {"產品"}}};
  installWriteCounters(files);
  const auto state = [this] {
    return rows(&Session::gConnSubTrade, "SELECT 編號, 帶料, 總計 FROM 委出單") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT 項次, 品號, 數量 FROM 委出單明細 ORDER BY 項次") + "\n" + components() +
           "\n" + stockOf() + " B=" + std::to_string(int(stock(QStringLiteral("B"))));
  };
  // The save: a header, two lines and a component row; the stock of A, B and C.
  frmDEntDvr* w = newDelivery({{QStringLiteral("A"), 10, 10}, {QStringLiteral("B"), 5, 10}}, true, 2);
  const auto otherFile = [](ConnectionMember file) {
    return file == &Session::gConnMaster ? &Session::gConnSubTrade : &Session::gConnMaster;
  };
  for (ConnectionMember file : {&Session::gConnSubTrade, &Session::gConnMaster}) {
    failAt(otherFile(file), 0);
    const int n = failEachWriteInTurn(file, [&] {
      w->RunToolbarKey(keys::Save);
      return browsing(w);
    }, state);
    EXPECT_GT(n, 1);
    EXPECT_EQ(state(), "1130115001 1 158\n1 A 10|2 B 5\nC 20\nA=90 C=80 B=95");
    if (file == &Session::gConnSubTrade) {
      // Again from the state before, failing in the other file.
      prompter->answers.push_back(Answer::Yes);
      failAt(&Session::gConnSubTrade, 0);
      failAt(&Session::gConnMaster, 0);
      w->RunToolbarKey(keys::Delete);
      ASSERT_EQ(stockOf(), "A=100 C=100");
      closeWindows();
      w = newDelivery({{QStringLiteral("A"), 10, 10}, {QStringLiteral("B"), 5, 10}}, true, 2);
    }
  }
  // The delete: the header with its lines and component rows, the stock given back.
  for (ConnectionMember file : {&Session::gConnSubTrade, &Session::gConnMaster}) {
    failAt(otherFile(file), 0);
    const std::string before = state();
    const int n = failEachWriteInTurn(file, [&] {
      prompter->answers.push_back(Answer::Yes);
      w->RunToolbarKey(keys::Delete);
      return state() != before;
    }, state);
    EXPECT_GT(n, 1);
    EXPECT_EQ(state(), "\n\n\nA=100 C=100 B=100");
    if (file == &Session::gConnSubTrade) {
      failAt(&Session::gConnSubTrade, 0);
      failAt(&Session::gConnMaster, 0);
      closeWindows();
      w = newDelivery({{QStringLiteral("A"), 10, 10}, {QStringLiteral("B"), 5, 10}}, true, 2);
      w->RunToolbarKey(keys::Save);
      ASSERT_TRUE(browsing(w));
    }
  }
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
