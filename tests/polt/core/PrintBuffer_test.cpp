// The print buffer TmpPrint: each print reads back its own rows, in list order, even while another workstation
// prints against the same file; a failed fill leaves the buffer as it was.
#include "platform/db/Error.h"
#include "polt/core/PrintBuffer.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt::test {
namespace {

class PrintBufferTest : public PoltTest {
 protected:
  PrintBufferTest() { prepareDatabase(); }
  // Joins one column in row order, so a single comparison checks the values, their order and the
  // number of rows.
  static QString column(const db::Recordset& rows, const QString& name) {
    QStringList texts;
    for (int r = 0; r < rows.rowCount(); ++r) texts << rows.value(r, name).toString();
    return texts.join(QLatin1Char(','));
  }
};

TEST_F(PrintBufferTest, TwoWorkstationsPrintingAtOnceEachPrintTheirOwnRows) {
  auto first = open();
  auto second = open();
  std::vector<QStringList> many;
  // Twelve rows go past 9 on purpose: sorted as text, 10 would come before 2. The apostrophe would
  // end an SQL literal early if the text were pasted in unescaped.
  for (int i = 1; i <= 12; ++i) many.push_back({QStringLiteral("a%1").arg(i), QStringLiteral("王's")});
  const db::Recordset mine = stagePrintRows(*first, many);
  // The other workstation prints while the first one's preview is still open.
  const db::Recordset theirs = stagePrintRows(*second, {{QStringLiteral("b1")}});
  // These rows were read before the second fill and are compared after it, so the result must not
  // depend on what the table holds by now.
  EXPECT_EQ(column(mine, QStringLiteral("P1")), QStringLiteral("a1,a2,a3,a4,a5,a6,a7,a8,a9,a10,a11,a12"));
  EXPECT_EQ(column(mine, QStringLiteral("ItemS")), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12"));
  EXPECT_EQ(mine.value(0, QStringLiteral("P2")).toString(), QStringLiteral("王's"));
  EXPECT_EQ(column(theirs, QStringLiteral("P1")), QStringLiteral("b1"));
  // The table itself holds just the latest print, even when seen through the first connection.
  EXPECT_EQ(first->scalar(QStringLiteral("SELECT group_concat(P1) FROM TmpPrint")).toString(), QStringLiteral("b1"));
}

TEST_F(PrintBufferTest, ANarrowListAfterAWideOneLeavesTheOtherColumnsEmpty) {
  auto c = open();
  QStringList wide;
  for (int i = 1; i <= 15; ++i) wide << QStringLiteral("w%1").arg(i);
  // Puts a text in each of P1 to P15, so anything left over from this print would show up in the
  // narrow row.
  stagePrintRows(*c, {wide, wide});
  const db::Recordset narrow = stagePrintRows(*c, {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}});
  ASSERT_EQ(narrow.rowCount(), 1);
  EXPECT_EQ(narrow.value(0, QStringLiteral("P4")).toString(), QStringLiteral("4"));
  for (int p = 5; p <= 15; ++p) EXPECT_TRUE(narrow.value(0, QStringLiteral("P%1").arg(p)).toString().isEmpty()) << p;
}

TEST_F(PrintBufferTest, AFailedFillLeavesTheEarlierPrint) {
  auto c = open();
  stagePrintRows(*c, {{QStringLiteral("old")}});
  // Lets row 1 go in and stops row 2. RAISE(ABORT) undoes only the statement it stops, so "old"
  // comes back only if everything the fill did before that is undone too.
  c->execute(QStringLiteral("CREATE TRIGGER fail_print BEFORE INSERT ON TmpPrint WHEN NEW.ItemS = 2 "
                            "BEGIN SELECT RAISE(ABORT, '注入的寫入失敗'); END"));
  EXPECT_THROW(stagePrintRows(*c, {{QStringLiteral("x")}, {QStringLiteral("y")}}), db::Error);
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT group_concat(P1) FROM TmpPrint")).toString(), QStringLiteral("old"));
}

TEST_F(PrintBufferTest, CellTextsOfTheQueueAndAccuracyPrints) {
  // The CR between the two lines becomes " / " and the blanks inside each line go, so "O 1" reads
  // "O1".
  EXPECT_EQ(printCellText(QStringLiteral("O 1\rM 2")), QStringLiteral("O1 / M2"));
  EXPECT_EQ(printCellText(QStringLiteral("113/05/20\r下午 03:15:20")), QStringLiteral("113/05/20 / 下午03:15:20"));
  EXPECT_EQ(printCellText(QString()), QString());
}

}  // namespace
}  // namespace polt::test
