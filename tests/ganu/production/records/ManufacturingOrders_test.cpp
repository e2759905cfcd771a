// The manufacturing order's records: the explosion into lines with level texts, routes and sourcing; the
// scratch table; header and lines stored, replaced and deleted together; every write failing in turn; a number
// taken or an order deleted elsewhere; orders of hundreds of lines; the day's serial past 9999.
#include "ganu/core/DocNumbering.h"
#include "ganu/core/SaveRun.h"
#include "ganu/production/records/LineTree.h"
#include "platform/db/Error.h"
#include "tests/ganu/production/records/ProductionFixture.h"

namespace ganu::production::test {
namespace {

// Explodes product A into order lines, stores them under a header, and checks the result by
// reading it back or by querying the tables as text. The level count given to linesOfA goes into
// the shared session, and each explosion also refills the scratch table, so a test that inspects
// that table depends on the explosion just before it. In saveMfgOrder the last argument is true
// for a new order and false for an edit; the two fail with different errors when the number is
// taken or the order is gone. Orders move no stock, so one connection holds all they write.
class MfgOrderTest : public ProductionTest {
 protected:
  MfgOrder order(const QString& number, double quantity) const {
    MfgOrder o;
    o.number = number;
    o.date = 20240115;
    o.productCode = QStringLiteral("A");
    o.productName = QStringLiteral("A名");
    o.quantity = quantity;
    o.unit = QStringLiteral("個");
    o.maker = QStringLiteral("王小明");
    return o;
  }
  std::vector<MfgOrderLine> linesOfA(int levels, double quantity) {
    session.gPrtLevel = levels;
    return mfgOrderLinesFromTree(explodeProductTree(QStringLiteral("A"), QStringLiteral("A名"), quantity));
  }
  // Joins item, quantity, unit and route with bars, so an empty unit or route still shows as an
  // empty field.
  static std::vector<std::string> texts(const std::vector<MfgOrderLine>& lines) {
    std::vector<std::string> out;
    for (const MfgOrderLine& l : lines)
      out.push_back(QString(l.item + "|" + QString::number(l.quantity) + "|" + l.unit + "|" + l.route).toStdString());
    return out;
  }
};

TEST_F(MfgOrderTest, AProductExplodesIntoTheTreeOfLinesWithLevelTextsRoutesAndSourcing) {
  // 10 A need 20 B, and 20 B need 60 D. B has no sourcing mark in the fixture, so its route lists
  // its process steps in order, each led by ○; the other lines show how they are sourced.
  EXPECT_EQ(texts(linesOfA(3, 10)), (std::vector<std::string>{
                                        "A　A名|10|個|自製",
                                        "└ B　B名|20|組|○切割○焊接",
                                        "　└ D　D名|60|支|外購",
                                        "　└ E　E名|20|支|外購",
                                        "└ C　C名|10|片|委外加工",
                                        "　└ D　D名|20|支|外購",
                                    }));
  // The scratch table holds the tree level by level, with the path codes.
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT Nu, A1, A6, A7, A3, A4, A9, A10 FROM 產品分析 ORDER BY Nu"),
            "1 A 101 1 10 10 1 個|2 B 101201 2 7 20 2 組|3 C 101202 2 0 10 1 片|4 D 101201301 3 0 60 3 支|"
            "5 E 101201302 3 0 20 1 支|6 D 101202303 3 0 20 2 支");
  EXPECT_EQ(texts(linesOfA(1, 10)), (std::vector<std::string>{"A　A名|10|個|自製"}));
}

TEST_F(MfgOrderTest, TheExplosionsEdgesLeaveTheScratchTableAsTheyShould) {
  session.gPrtLevel = 2;
  // A product that is not in 產品: no unit, no sourcing, its components listed.
  setBill(QStringLiteral("X"), {{QStringLiteral("D"), 1}});
  // A quantity of 0 is accepted and carries down to the components instead of dropping their
  // lines.
  EXPECT_EQ(texts(mfgOrderLinesFromTree(explodeProductTree(QStringLiteral("X"), QStringLiteral("某品"), 0))),
            (std::vector<std::string>{"X　某品|0||", "└ D　D名|0|支|外購"}));
  const std::string before = rows(&Session::gConnTemp, "SELECT Nu, A1 FROM 產品分析 ORDER BY Nu");
  // A component missing from 產品 fails and leaves the scratch table as it was; so does a level limit of 12.
  setBill(QStringLiteral("F"), {{QStringLiteral("缺"), 1}});
  EXPECT_THROW(explodeProductTree(QStringLiteral("F"), QStringLiteral("F名"), 1), RuntimeError);
  session.gPrtLevel = 12;
  EXPECT_THROW(explodeProductTree(QStringLiteral("A"), QStringLiteral("A名"), 1), RuntimeError);
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT Nu, A1 FROM 產品分析 ORDER BY Nu"), before);
  // The limit goes back to a permitted value, so the next call tests the empty code and not the
  // refused level.
  session.gPrtLevel = 2;
  // An empty code is no error: it gives no lines and clears the scratch table, whereas the failed
  // explosions above keep the old rows.
  EXPECT_TRUE(explodeProductTree(QString(), QString(), 1).empty());
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT COUNT(*) FROM 產品分析"), "0");
}

TEST_F(MfgOrderTest, HeaderAndLinesAreStoredReplacedAndDeletedTogether) {
  saveMfgOrder(order(QStringLiteral("M1"), 10), linesOfA(3, 10), true);
  // M2 is there to show that editing and deleting M1 leaves another order's lines alone.
  saveMfgOrder(order(QStringLiteral("M2"), 1), linesOfA(2, 1), true);
  EXPECT_EQ(texts(readMfgOrderLines(QStringLiteral("M1"))), texts(linesOfA(3, 10)));
  ASSERT_TRUE(readMfgOrder(QStringLiteral("M1")));
  EXPECT_EQ(readMfgOrder(QStringLiteral("M1"))->maker, "王小明");
  // The edit swaps six lines for three. The count of 3 for M1 below proves that the old lines
  // went; keeping them would give 9.
  saveMfgOrder(order(QStringLiteral("M1"), 2), linesOfA(2, 2), false);
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT 編號, 生產數量, COUNT(*) FROM 製令單 JOIN 製令單明細 USING (編號) "
                                      "GROUP BY 編號 ORDER BY 編號"),
            "M1 2 3|M2 1 3");
  // Deleting an order takes its lines with it.
  deleteMfgOrder(QStringLiteral("M1"));
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT DISTINCT 編號 FROM 製令單明細"), "M2");
  EXPECT_EQ(mfgOrderNumbers(), QStringList{QStringLiteral("M2")});
}

TEST_F(MfgOrderTest, ATakenNumberOrAnOrderDeletedElsewhereStoresNothing) {
  saveMfgOrder(order(QStringLiteral("M1"), 10), linesOfA(2, 10), true);
  const std::string before = orders();
  try {
    // A new order under a stored number must fail on the unique key and not overwrite: M1 keeps
    // its quantity of 10 and its old lines.
    saveMfgOrder(order(QStringLiteral("M1"), 3), linesOfA(2, 3), true);
    ADD_FAILURE() << "a taken number was stored";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.kind(), db::ErrorKind::UniqueKey);
  }
  EXPECT_EQ(orders(), before);
  deleteMfgOrder(QStringLiteral("M1"));
  try {
    // An edit must not fall back to inserting. It fails as a changed row, and the empty tables
    // afterwards show that no lines were left without a header.
    saveMfgOrder(order(QStringLiteral("M1"), 3), linesOfA(2, 3), false);
    ADD_FAILURE() << "the edit of a deleted order was stored";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
  }
  EXPECT_EQ(orders(), "\n");
}

TEST_F(MfgOrderTest, AFailureAtAnyWriteOfSaveOrDeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  const std::vector<ganu::test::WrittenFile> files = {{&Session::gConnProd, {QStringLiteral("製令單"), QStringLiteral("製令單明細")}}};
  installWriteCounters(files);
  // Exploding beforehand keeps the scratch table's writes out of the attempts that are made to
  // fail.
  const std::vector<MfgOrderLine> three = linesOfA(3, 1);
  const std::vector<MfgOrderLine> two = linesOfA(2, 2);
  const auto state = [&] { return orders(); };
  const auto attempt = [](const std::function<void()>& work) { return [work] { return runShowingErrors(work); }; };
  failEachWriteInTurn(&Session::gConnProd, attempt([&] { saveMfgOrder(order(QStringLiteral("M1"), 1), three, true); }), state,
                      QStringLiteral("錯誤"));
  // Six lines mean that the failed attempts left none behind and that the successful one stored
  // its lines once.
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "6");
  failEachWriteInTurn(&Session::gConnProd, attempt([&] { saveMfgOrder(order(QStringLiteral("M1"), 2), two, false); }), state,
                      QStringLiteral("錯誤"));
  EXPECT_EQ(rows(&Session::gConnProd, "SELECT COUNT(*) FROM 製令單明細"), "3");
  failEachWriteInTurn(&Session::gConnProd, attempt([&] { deleteMfgOrder(QStringLiteral("M1")); }), state, QStringLiteral("錯誤"));
  EXPECT_EQ(orders(), "\n");
}

TEST_F(MfgOrderTest, AnOrderOfThreeHundredLinesIsStoredAndReadBackWhole) {
  std::vector<MfgOrderLine> lines(300);
  // Quantities run from 0 to 299 and the texts from 1 to 300, so each line can be told from its
  // neighbours, and the first shows that a line with quantity 0 is kept.
  for (int i = 0; i < 300; ++i) lines[size_t(i)] = {QStringLiteral("└ D　第%1行").arg(i + 1), double(i), QStringLiteral("支")};
  saveMfgOrder(order(QStringLiteral("M1"), 1), lines, true);
  const std::vector<MfgOrderLine> read = readMfgOrderLines(QStringLiteral("M1"));
  // Stops the test on a short result, since the indexes below would otherwise run past the end.
  ASSERT_EQ(read.size(), 300u);
  // The lines must come back in numeric order of position; sorted as text, position 10 would come
  // before 2 and this would be another line.
  EXPECT_EQ(read[254].item, "└ D　第255行");
  EXPECT_EQ(read[299].quantity, 299);
}

TEST_F(MfgOrderTest, TheDaysSerialRunsOnPastNineThousandNineHundredNinetyNine) {
  // An order without lines can be stored, which is enough here because the next number depends on
  // the headers. The serial grows from four digits to five, so the stored numbers differ in length
  // and comparing them as text would rank 9999 above 10000.
  saveMfgOrder(order(QStringLiteral("11301159999"), 1), {}, true);
  EXPECT_EQ(GetNextWorkOrderNo(QStringLiteral("製令單"), QStringLiteral("1130115")), "113011510000");
  saveMfgOrder(order(QStringLiteral("113011510000"), 1), {}, true);
  EXPECT_EQ(GetNextWorkOrderNo(QStringLiteral("製令單"), QStringLiteral("1130115")), "113011510001");
}

}  // namespace
}  // namespace ganu::production::test
