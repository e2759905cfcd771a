// Taking a delivery note's marks off order and work-order lines: the mark cut, the lines deleted from a note
// (one candidate, several with the chooser, imported twice, deleted and imported again in one edit), the whole
// note's work-order marks, the reset of a converted order, and a failed run leaving everything as it was.
#include "ganu/sales/delivery/LinkRemoval.h"

#include <QStringList>

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/DocumentLines.h"
#include "ganu/records/LineMap.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::sales::delivery {
namespace {

// Seeds orders, work orders and their lines, runs the mark-removal functions on them, and reads
// marks and quantities back as short strings to compare. Deleted grid lines go in as
// newline-joined entries. A plan is made from them first, and that plan is then applied inside a
// save run that covers the files named by linkFiles(). Order lines live on gConnSubTrade and carry
// a mark list plus 已交量, while work-order lines live on gConnAddDoc and give back a mark alone.
// Where several lines fit one entry, the chooser callback and the session's pick buffer settle
// which one is meant.
class LinkRemovalTest : public test::DocumentTest {
 protected:
  // The work-order tests need this character: it separates the name from the specification inside
  // the 品名 of an entry, as in 名#M6#黑.
  LinkRemovalTest() { session.gSpecMark = QStringLiteral("#"); }

  // The customer order number is what a 訂PO-7 link in an entry is matched against. Tests that
  // never use such a link pass a null string.
  void addOrder(const QString& number, const QString& customer, const QString& customerOrder) {
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 訂貨單 (編號, 廠商編號, 客戶單號, 日期) VALUES (?, ?, ?, 20240105)"),
                                   {number, customer, customerOrder});
  }
  // Marks is the comma-separated list in 單號, and delivered goes into 已交量 as given. Nothing ties
  // the two together here, so a test must seed a quantity that fits the marks it writes.
  void addOrderLine(const QString& order, int lineNo, const QString& code, const QString& marks, double delivered) {
    session.gConnSubTrade->execute(
        QStringLiteral("INSERT INTO 訂貨單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單號, 已交量) VALUES (?, ?, ?, '名', 10, '個', ?, ?)"),
        {order, lineNo, code, marks, delivered});
  }
  // Gives the mark list, a space and 已交量, for example "分銷N0 3". A NULL or empty list reads as
  // nothing before the space, so a line fully taken back shows as " 0". The line must exist, since
  // its first row is read without a check.
  QString orderLine(const QString& order, int lineNo) const {
    const db::Recordset r = session.gConnSubTrade->query(
        QStringLiteral("SELECT 單號, 已交量 FROM 訂貨單明細 WHERE 編號 = ? AND 項次 = ?"), {order, lineNo});
    return NzStr(r.rows().at(0)[0]) + QStringLiteral(" ") + NzStr(r.rows().at(0)[1]);
  }
  void addWorkOrder(const QString& number, const QString& customer) {
    session.gConnAddDoc->execute(QStringLiteral("INSERT INTO 託工單 (編號, 廠商編號, 日期) VALUES (?, ?, 20240105)"), {number, customer});
  }
  // The marks go into 單號2 here, not into 單號 as on an order line. The 規格 is a parameter because it
  // decides which of several lines with the same 品號 an entry belongs to.
  void addWorkOrderLine(const QString& order, int lineNo, const QString& code, const QString& spec, const QString& marks) {
    session.gConnAddDoc->execute(
        QStringLiteral("INSERT INTO 託工單明細 (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單號2) "
                       "VALUES (?, ?, ?, '名', ?, '電鍍', 100, '個', ?)"),
        {order, lineNo, code, spec, marks});
  }
  QString workOrderMarks(const QString& order, int lineNo) const {
    return NzStr(session.gConnAddDoc->scalar(QStringLiteral("SELECT 單號2 FROM 託工單明細 WHERE 編號 = ? AND 項次 = ?"),
                                             {order, lineNo}));
  }
  // An order entry of a deleted grid line: 品號, 品名, 庫存, 數量, 單位, 單價, 單號 and the row.
  static QString orderEntry(const QString& code, double quantity, const QString& link = {}, int row = 1) {
    // An empty link still takes up its place, so the row stays the eighth field: code A with
    // quantity 5 gives A, 名, 100, 5, 個, 10, an empty field and 1, each ended by a line break.
    return QStringList{code, QStringLiteral("名"), QStringLiteral("100"), QString::number(quantity), QStringLiteral("個"),
                       QStringLiteral("10"), link, QString::number(row)}
               .join(QLatin1Char('\n')) + QLatin1Char('\n');
  }
  // A work-order entry: 品號, 品名, 庫存, 數量, 單位 and the row.
  static QString workOrderEntry(const QString& code, const QString& name, int row = 1) {
    // The quantity can stay fixed at 5, because taking a delivery off a work order changes its
    // mark and the tests compare no quantity there.
    return QStringList{code, name, QStringLiteral("100"), QStringLiteral("5"), QStringLiteral("個"), QString::number(row)}
               .join(QLatin1Char('\n')) + QLatin1Char('\n');
  }
  void unmarkOrders(const QStringList& entries, const QString& customer, const QString& note) {
    // The plan is made before the save run opens, and the run does the writing. The note number is
    // needed in both steps: to find the lines that hold its mark, and to cut that mark.
    const std::vector<SourceLine> plan = planOrderUnmarks(entries, customer, note);
    inSaveRun(&Session::gConnTrade, linkFiles(), [&](SaveRun& run) { applyOrderUnmarks(run, plan, note); });
  }
  void unmarkWorkOrders(const QStringList& entries, const QString& customer, const QString& note) {
    const std::vector<SourceLine> plan = planWorkOrderUnmarks(entries, customer, note);
    // Unlike the order side, applying this plan also takes the customer.
    inSaveRun(&Session::gConnTrade, linkFiles(), [&](SaveRun& run) { applyWorkOrderUnmarks(run, plan, customer, note); });
  }
};

// Each row gives a list and what remains of it once note B is taken off, first by cutMark, which
// drops every entry of the note, then by cutOneMark, which drops the first one. In the fourth row,
// 出貨B goes either way, but 分出貨B outlives cutOneMark. An entry counts with or without 分 before the
// mark, 出貨B1 is another note, and empty entries between commas vanish from the result.
TEST(MarkCut, DropsOnlyTheNotesOwnEntries) {
  const struct {
    const char* list;
    const char* all;  // cutMark
    const char* one;  // cutOneMark
  } cases[] = {
      {"出貨A,分出貨B,出貨C", "出貨A,出貨C", "出貨A,出貨C"},
      {"分出貨B", "", ""},
      {"出貨B1,出貨B", "出貨B1", "出貨B1"},
      {"出貨B,出貨B1,分出貨B", "出貨B1", "出貨B1,分出貨B"},
      {"", "", ""},
      {",出貨A,,出貨B,", "出貨A", "出貨A"},
      {"出貨b", "", ""},  // document numbers compare without regard to case
  };
  const QString mark = QStringLiteral("出貨");
  for (const auto& c : cases) {
    EXPECT_EQ(cutMark(QString::fromUtf8(c.list), mark, QStringLiteral("B")), QString::fromUtf8(c.all)) << c.list;
    EXPECT_EQ(cutOneMark(QString::fromUtf8(c.list), mark, QStringLiteral("B")), QString::fromUtf8(c.one)) << c.list;
  }
  // The mark text is a parameter: the same cut works for the 銷 of order lines as for the 出貨 of
  // work orders.
  EXPECT_EQ(cutMark(QStringLiteral("銷N1,分銷N2"), QStringLiteral("銷"), QStringLiteral("N2")), "銷N1");
  // Whole numbers are compared, so neither B1 nor B2 counts as a mark of B.
  EXPECT_FALSE(holdsMarkOf(QStringLiteral("出貨B1,分出貨B2"), mark, QStringLiteral("B")));
}

TEST_F(LinkRemovalTest, ADeletedLineWithOneMatchingOrderLineLosesItsMarkAndQuantity) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("PO-7"));
  addOrderLine(QStringLiteral("O1"), 1, QStringLiteral("A"), QStringLiteral("分銷N0,分銷N1"), 8);
  addOrderLine(QStringLiteral("O1"), 2, QStringLiteral("B"), QStringLiteral("銷N1"), 4);
  int asked = 0;
  // The callback only counts. With a single candidate the chooser must not open, which the zero
  // further down confirms.
  LineChooserScope chooser([&](const QString&, const QString&) { ++asked; });
  unmarkOrders({orderEntry(QStringLiteral("A"), 5)}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "分銷N0 3");
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), "銷N1 4");
  EXPECT_EQ(asked, 0);
  // Another customer's order, another customer order number, a note whose number only begins alike: nothing.
  addOrder(QStringLiteral("O2"), QStringLiteral("C2"), QStringLiteral("PO-8"));
  addOrderLine(QStringLiteral("O2"), 1, QStringLiteral("B"), QStringLiteral("銷N1"), 4);
  // Both entries are tried for note N, with and without a customer order number. The stored marks
  // name N1, so a comparison by prefix would wrongly change the lines here.
  unmarkOrders({orderEntry(QStringLiteral("B"), 1, QStringLiteral("訂PO-9")), orderEntry(QStringLiteral("B"), 1)},
               QStringLiteral("C1"), QStringLiteral("N"));
  // The note now fits, but PO-9 belongs to neither order: O1 has PO-7, and O2 has PO-8 and another
  // customer.
  unmarkOrders({orderEntry(QStringLiteral("B"), 1, QStringLiteral("訂PO-9"))}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), "銷N1 4");
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 1), "銷N1 4");
  // With PO-7 the entry fits O1 alone. 4 less 4 leaves 0, and the list becomes empty. O2 holds the
  // same mark and 品號 but belongs to C2, so it must not move.
  unmarkOrders({orderEntry(QStringLiteral("B"), 4, QStringLiteral("訂PO-7"))}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), " 0");
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 1), "銷N1 4");
}

TEST_F(LinkRemovalTest, SeveralCandidatesAskTheChooserWhichGetsTheProtocol) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("PO-1"));
  addOrder(QStringLiteral("O2"), QStringLiteral("C1"), QStringLiteral("PO-2"));
  addOrderLine(QStringLiteral("O1"), 3, QStringLiteral("A"), QStringLiteral("銷N1"), 6);
  addOrderLine(QStringLiteral("O2"), 4, QStringLiteral("A"), QStringLiteral("銷N1"), 6);
  QStringList seen;
  QString chosen;
  // The callback stands in for the dialog. Row 0 of the pick buffer describes the deleted line
  // (its grid row 3, its 品號 A and its quantity 6), and rows 1 to gPickCnt hold the candidates:
  // order number in column 0, customer order number in column 1, line number in column 7. The
  // strings it fills are declared before the scope object, so they outlive the callback that
  // refers to them.
  LineChooserScope chooser([&](const QString& dialog, const QString&) {
    PickBuffer& buf = session.gPickBuf;
    seen << dialog << QString::number(session.gPickCnt) << buf.at(0, 0) << buf.at(0, 3) << buf.at(0, 5);
    for (int r = 1; r <= session.gPickCnt; ++r) seen << buf.at(r, 0) + QLatin1Char('/') + buf.at(r, 1) + QLatin1Char('/') + buf.at(r, 7);
    // The answer goes back through row 0, overwriting what was there: the order number in column 0
    // and the line number in column 1. This is why the heading cells are read before this point.
    buf.at(0, 0) = buf.at(2, 0);  // the second candidate
    buf.at(0, 1) = buf.at(2, 7);
    chosen = buf.at(2, 0);
  });
  unmarkOrders({orderEntry(QStringLiteral("A"), 6, {}, 3)}, QStringLiteral("C1"), QStringLiteral("N1"));
  // Sorting makes the comparison independent of the order in which the candidates are listed.
  // Capitals sort before small letters, so the dialog's name comes last.
  seen.sort();
  EXPECT_EQ(seen.join(QLatin1Char(' ')), "2 3 6 A O1/PO-1/3 O2/PO-2/4 frmDDvrDelOd");
  // Which order is listed second is not assumed. The expectations follow the recorded choice: the
  // chosen line loses its mark and its 6, and the other keeps both.
  const bool first = chosen == QStringLiteral("O1");
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 3), first ? " 0" : "銷N1 6");
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 4), first ? "銷N1 6" : " 0");

  // Work orders: the specification after the mark must match, an empty one only an empty 規格.
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addWorkOrderLine(QStringLiteral("W1"), 1, QStringLiteral("A"), QStringLiteral("M6"), QStringLiteral("分出貨N0,出貨N1"));
  addWorkOrderLine(QStringLiteral("W1"), 2, QStringLiteral("A"), QStringLiteral("M8"), QStringLiteral("出貨N1"));
  addWorkOrderLine(QStringLiteral("W1"), 3, QStringLiteral("A"), QString(), QStringLiteral("出貨N1"));
  seen.clear();
  unmarkWorkOrders({workOrderEntry(QStringLiteral("A"), QStringLiteral("名#M6#黑"))}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 1), "分出貨N0");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 2), "出貨N1");
  unmarkWorkOrders({workOrderEntry(QStringLiteral("A"), QStringLiteral("名"))}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 3), "");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 2), "出貨N1");
}

// The note delivered 5 from the order line; the edit deletes that delivery line and imports the same order line
// again with 3, so the save first marks (a second entry, 已交量 8) and then unmarks the deleted line: the line keeps
// the mark of the delivery that stays and 已交量 is what the stored note delivers.
TEST_F(LinkRemovalTest, DeletingAndImportingOneOrderLineInOneSaveKeepsTheNewDelivery) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QString());
  addOrderLine(QStringLiteral("O1"), 1, QStringLiteral("A"), QStringLiteral("分銷N1,分銷N1"), 8);
  // The entry asks for 5 off the 8, which leaves the 3 of the new import. Exactly one of the two
  // equal marks may go: cutting both would leave a delivered quantity that no note accounts for.
  unmarkOrders({orderEntry(QStringLiteral("A"), 5)}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "分銷N1 3");
}

// Each deleted line cuts one mark, the first in the list, and takes off its own quantity: 10 less
// 4 leaves 6 with 銷N1, then 6 less 6 leaves 0 with no mark. The third call finds no mark of N1, so
// the quantity cannot fall to -6.
TEST_F(LinkRemovalTest, ALineImportedTwiceLosesOneDeliveryPerDeletedLine) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QString());
  addOrderLine(QStringLiteral("O1"), 1, QStringLiteral("A"), QStringLiteral("分銷N1,銷N1"), 10);
  unmarkOrders({orderEntry(QStringLiteral("A"), 4)}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "銷N1 6");
  unmarkOrders({orderEntry(QStringLiteral("A"), 6)}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), " 0");
  // Nothing left of the note: a further deleted line changes nothing.
  unmarkOrders({orderEntry(QStringLiteral("A"), 6)}, QStringLiteral("C1"), QStringLiteral("N1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), " 0");
}

TEST_F(LinkRemovalTest, AWholeNoteTakesItsWorkOrderMarksOffTheCustomersLinesOnly) {
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addWorkOrder(QStringLiteral("W2"), QStringLiteral("C2"));
  addWorkOrderLine(QStringLiteral("W1"), 1, QStringLiteral("A"), {}, QStringLiteral("分出貨A,出貨B"));
  addWorkOrderLine(QStringLiteral("W1"), 2, QStringLiteral("A"), {}, QStringLiteral("出貨B"));
  addWorkOrderLine(QStringLiteral("W1"), 3, QStringLiteral("A"), {}, QStringLiteral("出貨A,出貨B,分出貨B"));
  addWorkOrderLine(QStringLiteral("W1"), 4, QStringLiteral("A"), {}, QStringLiteral("出貨B1"));
  addWorkOrderLine(QStringLiteral("W2"), 1, QStringLiteral("A"), {}, QStringLiteral("出貨B"));
  inSaveRun(&Session::gConnTrade, linkFiles(),
            [&](SaveRun& run) { RemoveWorkOrderMarks(run, QStringLiteral("C1"), QStringLiteral("B")); });
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 1), "分出貨A");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 2), "");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 3), "出貨A");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 4), "出貨B1");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W2"), 1), "出貨B");
}

// The link is 訂S followed by an order number, or 訂C followed by a customer order number. The reset
// sets 已交量 to 0 on the order's item lines and leaves their marks in place. A line with 品號
// SalesTax, like one with no 品號, keeps its quantity.
TEST_F(LinkRemovalTest, AConvertedOrderIsResetByItsNumberOrCustomerOrderNumber) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QStringLiteral("PO-1"));
  addOrder(QStringLiteral("O2"), QStringLiteral("C2"), QStringLiteral("PO-2"));
  addOrder(QStringLiteral("O3"), QStringLiteral("C3"), QStringLiteral("PO-2"));
  for (const char* order : {"O1", "O2", "O3"})
    for (int line : {1, 2}) addOrderLine(QString::fromUtf8(order), line, QStringLiteral("A"), QStringLiteral("銷N"), 5);
  addOrderLine(QStringLiteral("O1"), 3, QStringLiteral("SalesTax"), QStringLiteral("銷N"), 1);
  addOrderLine(QStringLiteral("O2"), 3, QString(), QStringLiteral("銷N"), 1);
  const auto reset = [&](const QString& link) {
    inSaveRun(&Session::gConnTrade, linkFiles(), [&](SaveRun& run) { ResetOrderDelivered(run, link); });
  };
  // Neither text is a usable link: the first does not begin with 訂, and the second names no order.
  // Both must pass without changing the order.
  reset(QStringLiteral("XSO1"));
  reset(QStringLiteral("訂"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), "銷N 5");
  reset(QStringLiteral("訂SO1"));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "銷N 0");
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), "銷N 0");
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 3), "銷N 1");  // the tax line was never the note's to deliver
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 1), "銷N 5");
  // PO-2 stands on two orders of different customers, and both O2 and O3 are reset: the customer
  // order number is matched without regard to the customer.
  reset(QStringLiteral("訂CPO-2"));
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 2), "銷N 0");
  EXPECT_EQ(orderLine(QStringLiteral("O2"), 3), "銷N 1");
  EXPECT_EQ(orderLine(QStringLiteral("O3"), 1), "銷N 0");
}

// The links of whole conversions name a note alone: a deleted note takes them off, a renumbered one along, and the
// links of another note whose number begins with this one's stay.
TEST_F(LinkRemovalTest, TheLinksOfWholeConversionsFollowTheNoteTheyName) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QString());
  addOrder(QStringLiteral("O2"), QStringLiteral("C1"), QString());
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單 SET 批轉單號 = CASE 編號 WHEN 'O1' THEN '銷n1' ELSE '銷N12' END"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單 (編號, 批轉來源) VALUES ('R1', '出貨N1'), ('R2', '委D1'), ('R3', '出貨N12')"));
  session.gConnSubTrade->execute(QStringLiteral(
      "INSERT INTO 委入單明細 (編號, 項次, 品號, 單號) VALUES ('R2', 1, 'A', '出貨N1'), ('R2', 2, 'B', '出貨N12')"));
  // A NULL link prints as "-", so the expected text tells a link set to NULL from one left as an
  // empty string. The leading letter names the table and, with the second column, fixes the order
  // of the rows.
  const auto links = [this] {
    return test::rowTexts(*session.gConnSubTrade,
                          QStringLiteral("SELECT 'O', 編號, IFNULL(批轉單號, '-') FROM 訂貨單 UNION ALL "
                                         "SELECT 'R', 編號, IFNULL(批轉來源, '-') FROM 委入單 UNION ALL "
                                         "SELECT 'L', 項次, IFNULL(單號, '-') FROM 委入單明細 ORDER BY 1, 2"),
                          {}, QLatin1Char(' '))
        .join(QLatin1Char('|'))
        .toStdString();
  };
  inSaveRun(&Session::gConnTrade, linkFiles(),
            [](SaveRun& run) { RenameNoteMarks(run, QStringLiteral("N1"), QStringLiteral("N7")); });
  // The rename keeps the prefix of each link and writes the new number as given, so 銷n1 becomes
  // 銷N7 and 出貨N1 becomes 出貨N7. R2 keeps its own source 委D1 although its first line is renamed.
  EXPECT_EQ(links(), "L 1 出貨N7|L 2 出貨N12|O O1 銷N7|O O2 銷N12|R R1 出貨N7|R R2 委D1|R R3 出貨N12");
  inSaveRun(&Session::gConnTrade, linkFiles(), [](SaveRun& run) { RemoveLinksToNote(run, QStringLiteral("n7")); });
  EXPECT_EQ(links(), "L 1 -|L 2 出貨N12|O O1 -|O O2 銷N12|R R1 -|R R2 委D1|R R3 出貨N12");
}

// The order line and the work order are on different connections, and the exception comes after
// both were written. Both must come back as they were, and the exception must still reach the
// caller.
TEST_F(LinkRemovalTest, AFailedRunLeavesTheSourceLinesAsTheyWere) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QString());
  addOrderLine(QStringLiteral("O1"), 1, QStringLiteral("A"), QStringLiteral("銷N1"), 8);
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addWorkOrderLine(QStringLiteral("W1"), 1, QStringLiteral("A"), {}, QStringLiteral("出貨N1"));
  // The plan is kept outside the run on purpose, because the second run further down applies the
  // same plan again. Had the failed run left its write behind, the result would be -2 and not 8
  // less 5.
  const std::vector<SourceLine> plan = planOrderUnmarks({orderEntry(QStringLiteral("A"), 5)}, QStringLiteral("C1"), QStringLiteral("N1"));
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_THROW(inSaveRun(&Session::gConnTrade, linkFiles(),
                         [&](SaveRun& run) {
                           applyOrderUnmarks(run, plan, QStringLiteral("N1"));
                           RemoveWorkOrderMarks(run, QStringLiteral("C1"), QStringLiteral("N1"));
                           throw std::runtime_error("a later write of the save fails");
                         }),
               std::runtime_error);
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "銷N1 8");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 1), "出貨N1");
  // The retried save unmarks once.
  inSaveRun(&Session::gConnTrade, linkFiles(), [&](SaveRun& run) { applyOrderUnmarks(run, plan, QStringLiteral("N1")); });
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), " 3");
}

// The delete of a whole note: every line unmarked (a line imported twice loses both deliveries), a converted note
// resets its order and nothing else, and with both settings off nothing changes but that reset.
TEST_F(LinkRemovalTest, DeletingAWholeNoteTakesBackWhatItsLinesDelivered) {
  addOrder(QStringLiteral("O1"), QStringLiteral("C1"), QString());
  addOrderLine(QStringLiteral("O1"), 1, QStringLiteral("A"), QStringLiteral("分銷N0,分銷N1,銷N1"), 9);
  addOrderLine(QStringLiteral("O1"), 2, QStringLiteral("B"), QStringLiteral("銷N1"), 5);
  addWorkOrder(QStringLiteral("W1"), QStringLiteral("C1"));
  addWorkOrderLine(QStringLiteral("W1"), 1, QStringLiteral("A"), {}, QStringLiteral("出貨N1"));
  grid::FlexGrid lines;
  lines.setCols(13);
  lines.setRows(5);  // three lines and the entry row
  const struct {
    const char* code;
    const char* quantity;
  } rows[] = {{"A", "2"}, {"A", "3"}, {"B", "5"}};
  for (int r = 1; r <= 3; ++r) {
    lines.setTextMatrix(r, 1, QString::fromUtf8(rows[r - 1].code));
    lines.setTextMatrix(r, 4, QString::fromUtf8(rows[r - 1].quantity));
  }
  const documents::LineColumns columns;
  const auto remove = [&](const LinkRemovalPlan& plan) {
    inSaveRun(&Session::gConnTrade, linkFiles(), [&](SaveRun& run) { applyLinkRemoval(run, plan); });
  };
  // Both settings are off and there is no conversion link, so the plan has nothing to do and the
  // run changes nothing.
  remove(planDeleteRemoval(lines, columns, false, false, {}, QStringLiteral("C1"), QStringLiteral("N1")));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "分銷N0,分銷N1,銷N1 9");
  // The conversion link takes precedence over the grid lines even with both settings on: 已交量 goes
  // to 0, while the marks on the order and on the work order stay.
  remove(planDeleteRemoval(lines, columns, true, true, QStringLiteral("訂SO1"), QStringLiteral("C1"), QStringLiteral("N1")));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "分銷N0,分銷N1,銷N1 0");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 1), "出貨N1");

  // The reset has just cleared the quantities, so they are put back to 9 and 5 for the next
  // removal. The marks were not touched and need no repair.
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = CASE 項次 WHEN 1 THEN 9 ELSE 5 END"));
  remove(planDeleteRemoval(lines, columns, true, true, {}, QStringLiteral("C1"), QStringLiteral("N1")));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 1), "分銷N0 4");
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 2), " 0");
  EXPECT_EQ(workOrderMarks(QStringLiteral("W1"), 1), "");

  // The save: only the lists whose settings are on.
  addOrderLine(QStringLiteral("O1"), 3, QStringLiteral("C"), QStringLiteral("銷N2"), 4);
  records::DeletedLines workOrderList, orderList;
  orderList.add(orderEntry(QStringLiteral("C"), 4));
  remove(planSaveRemoval(workOrderList, orderList, true, false, QStringLiteral("C1"), QStringLiteral("N2")));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 3), "銷N2 4");
  remove(planSaveRemoval(workOrderList, orderList, false, true, QStringLiteral("C1"), QStringLiteral("N2")));
  EXPECT_EQ(orderLine(QStringLiteral("O1"), 3), " 0");
}

}  // namespace
}  // namespace ganu::sales::delivery
