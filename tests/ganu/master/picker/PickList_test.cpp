// Leaving the picker: collecting the picks from its list in list order, and what OK, cancel and Esc leave in the
// pick count.
#include "ganu/master/picker/PickList.h"
#include "tests/ganu/master/picker/PickFixture.h"

namespace ganu::picker::test {
namespace {

class PickListTest : public PickTest {
 protected:
  // The picker's list: captions, then products 品1 .. 品n with their figures in columns 1, 2, 4, 5, 6, 7.
  std::unique_ptr<grid::FlexGrid> productList(int products) {
    auto list = std::make_unique<grid::FlexGrid>();
    list->setCols(8);
    list->setRows(products + 1);
    for (int r = 1; r <= products; ++r) {
      const QStringList cells = {"", QStringLiteral("P%1").arg(r), QStringLiteral("品%1").arg(r), "類", "3.00",
                                 "個", QStringLiteral("%1.00").arg(r * 10), QStringLiteral("%1.00").arg(r)};
      for (int c = 0; c < cells.size(); ++c) list->setTextMatrix(r, c, cells.at(c));
    }
    return list;
  }
  // Fills the pick list with earlier content: five entries and a text in every slot of block 6.
  void earlierPicks() {
    for (int i = 0; i < 5; ++i) setPick(i, {"舊號", "舊名", "0", "舊", "0", "0", "外"});
    session.gPickCnt = 5;
  }
};

TEST_F(PickListTest, MarkedRowsArriveInListOrderWithTheirSixFields) {
  auto list = productList(10);
  // Marked in the order 5, 2, 9; a row with another mark does not count.
  for (int r : {5, 2, 9}) list->setTextMatrix(r, 0, kPickMark);
  list->setTextMatrix(7, 0, QStringLiteral("○"));
  earlierPicks();

  collectPicks(*list, true);

  ASSERT_EQ(session.gPickCnt, 3);
  EXPECT_EQ(session.gPickBuf[0], QStringLiteral("P2"));
  EXPECT_EQ(session.gPickBuf[1], QStringLiteral("P5"));
  EXPECT_EQ(session.gPickBuf[2], QStringLiteral("P9"));
  for (int field = 0; field < 6; ++field) {
    EXPECT_EQ(session.gPickBuf.at(1, field), QStringList({"P5", "品5", "3.00", "個", "50.00", "5.00"}).at(field));
  }
  // Slots beyond the picks keep what an earlier user left there.
  EXPECT_EQ(session.gPickBuf.at(3, PickCode), QStringLiteral("舊號"));
  EXPECT_EQ(session.gPickBuf.at(0, 6), QStringLiteral("外"));
}

TEST_F(PickListTest, NothingToTakeLeavesACountOfZeroAndAnEmptyFirstSlot) {
  earlierPicks();
  collectPicks(*productList(0), true);  // an empty list
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(session.gPickBuf[0], QString());
  EXPECT_EQ(session.gPickBuf[100], QStringLiteral("舊名"));

  earlierPicks();
  collectPicks(*productList(0), false);
  EXPECT_EQ(session.gPickCnt, 0);
  EXPECT_EQ(session.gPickBuf[0], QString());
}

// With no row marked the row the cursor stands on is taken, whatever the selection mode: an OK never closes the
// picker on nothing while the user points at a product.
TEST_F(PickListTest, WithNoRowMarkedTheCurrentRowIsTaken) {
  for (bool multiple : {false, true}) {
    SCOPED_TRACE(multiple);
    auto list = productList(4);
    list->setRow(3);
    collectPicks(*list, multiple);
    ASSERT_EQ(session.gPickCnt, 1);
    EXPECT_EQ(session.gPickBuf[0], QStringLiteral("P3"));
  }
}

TEST_F(PickListTest, AtMostTwentyPicksAreCollected) {
  auto list = productList(25);
  for (int r = 1; r <= 25; ++r) list->setTextMatrix(r, 0, kPickMark);
  collectPicks(*list, true);
  EXPECT_EQ(session.gPickCnt, kMaxPicks);
  EXPECT_EQ(session.gPickBuf[19], QStringLiteral("P20"));
}

TEST_F(PickListTest, OkCancelAndEscapeLeaveThePickCountAsTheyShould) {
  struct Case {
    PickerEnd end;
    int count;           // gPickCnt afterwards, from an earlier count of 5
    bool linesWritten;   // whether the calling window got the marked product
  };
  const Case cases[] = {
      {PickerEnd::Ok, 1, true},
      {PickerEnd::Cancel, 0, false},
      {PickerEnd::Escape, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.end));
    auto list = productList(3);
    list->setTextMatrix(2, 0, kPickMark);
    earlierPicks();
    auto g = oldLines(2);
    PickTargetRegistration registration(QStringLiteral("出貨"), g.get());

    finishPicking(c.end, *list, true, QStringLiteral("出貨"));

    EXPECT_EQ(session.gPickCnt, c.count);
    EXPECT_EQ(g->TextMatrix(1, 1), c.linesWritten ? QStringLiteral("P2") : kOld);
    // Cancel and Esc touch nothing of the pick list but (for cancel) its count; OK only the slots it fills.
    EXPECT_EQ(session.gPickBuf.at(1, PickName), QStringLiteral("舊名"));
    if (c.end != PickerEnd::Ok) {
      EXPECT_EQ(session.gPickBuf[0], QStringLiteral("舊號"));
    }
  }
}

}  // namespace
}  // namespace ganu::picker::test
