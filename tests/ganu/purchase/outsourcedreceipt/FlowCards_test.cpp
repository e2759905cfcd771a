// The outsourced receipt's flow cards: how many cards a line's delivered unit counts, the card rows of the marked
// lines with the customer's work-order note, the row height, and the print key's flow cards printed to PDF with
// the marks emptied afterwards.
#include "ganu/purchase/outsourcing/FlowCards.h"

#include <QApplication>
#include <QTimer>

#include "ganu/purchase/outsourcing/OutsourcedLines.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/purchase/HeaderBoxes.h"
#include "tests/ganu/purchase/outsourcedreceipt/OutsourcedReceiptFixture.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/LaidOut.h"

namespace ganu::purchase::outsourcing::test {
namespace {

TEST(FlowCardCount, TheDeliveredUnitCountsTheCards) {
  // The whole part and the digits after the point are added as two numbers: "3.2" gives 3 + 2 = 5
  // and "3.25" gives 3 + 25 = 28. Empty text, zero and text that is no number still give one card.
  const std::pair<const char*, int> cases[] = {{"", 1},  {"0", 1},   {"abc", 1}, {"3", 3},
                                               {"4", 4}, {"10", 10}, {"3.2", 5}, {"3.25", 28}};
  for (const auto& [text, cards] : cases) EXPECT_EQ(CountFlowCards(QString::fromUtf8(text)), cards) << text;
}

// Both ways to the cards share this data: the tests call the row builder directly or go through
// the print key, and markLines sets the grid up the same way for each.
class FlowCardTest : public OutsourcedReceiptTest {
 protected:
  FlowCardTest() {
    session.gCompanyName = QStringLiteral("大明加工");
    // The work-order lines of A: the last one naming receipt R1 gives the note; B's names another receipt.
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 品號, 規格, 加工種類, 數量, 單號1, 明細備註, 項次) VALUES "
        "('W1', 'A', '', '電鍍', 2, '委入分R1', '工令甲', 1), ('W2', 'A', '', '電鍍', 2, '委入R1', '工令乙', 1), "
        "('W3', 'A', '', '電鍍', 2, '委入R2', '工令丙', 1), ('W4', 'B', '', '電鍍', 3, '委入R2', '工令丁', 1)"));
  }
  // Lines A (2), B (3), C (4) and A (2) with delivered units and remarks, all but C marked.
  static void markLines(frmDEntImp* w, const QStringList& units) {
    for (int row = 1; row <= 4; ++row) {
      // QStringList::value gives an empty string past the end, so a list shorter than four leaves
      // the remaining units empty.
      w->fa->setTextMatrix(row, receiptcol::kDeliveredUnit, units.value(row - 1));
      w->fa->setTextMatrix(row, receiptcol::kNote, QStringLiteral("客%1").arg(row));
      // A "+" in the record column marks a line for printing. Row 3 is emptied explicitly, so an
      // earlier mark there does not survive.
      w->fa->setTextMatrix(row, receiptcol::kRecord, row == 3 ? QString() : QStringLiteral("+"));
    }
  }
  // Joins cells with commas and rows with bars. Empty cells stay visible as adjacent commas, so a
  // value in the wrong column fails the comparison.
  static std::string cardRows(const report::Table& t) {
    QStringList out;
    for (const auto& r : t.rows) {
      QStringList cells;
      for (const QVariant& v : r) cells << v.toString();
      out << cells.join(',');
    }
    return out.join('|').toStdString();
  }
};

TEST_F(FlowCardTest, MarkedLinesGiveCardRowsNumberedPerLine) {
  // W1 and W2 both match A, its process and quantity 2, and both name R1, one as 委入分R1 and one as
  // 委入R1; the later 工令乙 wins over 工令甲.
  EXPECT_EQ(LookupWorkOrderNote(QStringLiteral("A"), QString(), QStringLiteral("電鍍"), 2, QStringLiteral("R1")), "工令乙");
  EXPECT_EQ(LookupWorkOrderNote(QStringLiteral("B"), QString(), QStringLiteral("電鍍"), 3, QStringLiteral("R1")), "");
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), 4},
                              {QStringLiteral("A"), 2}});
  // C's unit of 9 would add nine cards if the unmarked line were not skipped.
  markLines(w, {QString(), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("4")});
  // Two cards share a row and each line starts a new one: 1, 3 and 4 cards take 1 + 2 + 2 = 5
  // rows. An odd last card leaves the right five cells empty. The first cell runs on over all
  // lines, while the card count restarts; an empty unit prints "1 / " with no total.
  EXPECT_EQ(cardRows(FlowCardRows(*w->fa, QStringLiteral("R1"))),
            "1,客1,工令乙,,A名,1 / ,,,,,|"
            "2,客2,,,B名,1 / 3,客2,,,B名,2 / 3|3,客2,,,B名,3 / 3,,,,,|"
            "4,客4,工令乙,,A名,1 / 4,客4,工令乙,,A名,2 / 4|5,客4,工令乙,,A名,3 / 4,客4,工令乙,,A名,4 / 4");
}

TEST_F(FlowCardTest, TheCardRowsStandTheSetHeightApart) {
  for (int height : {4710, 5250}) {
    report::Report r = flowCardReport(QStringLiteral("大明加工"), height);
    report::Table rows({QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
                        QStringLiteral("P04"), QStringLiteral("P05"), QStringLiteral("P06"), QStringLiteral("P07"),
                        QStringLiteral("P08"), QStringLiteral("P09"), QStringLiteral("P10")},
                       {{1, "a", "", "", "", "1 / 2", "a", "", "", "", "2 / 2"}, {2, "b", "", "", "", "1 / 1", "", "", "", "", ""}});
    r.setDataSource(rows);
    const report::Document doc = report::laidOut(r);
    const auto frames = doc.pages.at(0).find(QStringLiteral("LFrame"));
    // One left frame per data row; the check comes first because both are indexed below.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1]->rect.top() - frames[0]->rect.top(), height);
  }
}

// The print key with flow cards chosen: the options mark lines 1, 2 and 4, the preview's print key writes the
// PDF, and the marks are gone afterwards.
TEST_F(FlowCardTest, ThePrintKeyPrintsTheMarkedLinesFlowCardsToPdf) {
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71t7"), QStringLiteral("1"));
  frmDEntImp* w = newReceipt({{QStringLiteral("A"), 2}, {QStringLiteral("B"), 3}, {QStringLiteral("C"), 4},
                              {QStringLiteral("A"), 2}});
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  const QString receipt = ganu::test::box(*w, "編號")->text();
  // The saved receipt has its own number, so W2 must name that one instead of R1 for the note 工令乙
  // to be found.
  session.gConnAddDoc->execute(QStringLiteral("UPDATE 託工單明細 SET 單號1 = ? WHERE 編號 = 'W2'"),
                               {QString(QStringLiteral("委入") + receipt)});
  const auto printPreview = [] {
    // The zero timer fires only once an event loop runs, so it must be queued before the print
    // key, whose preview it then finds among the visible top-level windows.
    QTimer::singleShot(0, [] {
      for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* preview = qobject_cast<report::PreviewWindow*>(top); preview && preview->isVisible()) preview->print();
    });
  };
  const QString text = ganu::test::printToPdf(
      session, tempPath(QStringLiteral("cards/flow")), 1,
      [&] {
        printPreview();
        w->RunToolbarKey(keys::Print);
      },
      [&](const records::PrintRequest& r) {
        ASSERT_EQ(r.lines, w->fa);
        EXPECT_EQ(r.documentKind, "委入單");
        // Marking happens inside the print request, after the save, since imports keep their
        // source links in this same column.
        markLines(w, {QString(), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("4")});
      });
  // The counters are looked for without spaces, "2/3" for the card text "2 / 3".
  for (const char* shown : {"大明加工", "客戶名稱", "生產工令", "客1", "工令乙", "2/3", "3/3", "4/4", "KG"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
  // 客3 is the remark of the unmarked line C, so its absence shows that no card was printed for it.
  EXPECT_FALSE(text.contains(QStringLiteral("客3")));
  for (int row = 1; row <= 4; ++row) EXPECT_EQ(w->fa->TextMatrix(row, receiptcol::kRecord), "") << row;
}

}  // namespace
}  // namespace ganu::purchase::outsourcing::test
