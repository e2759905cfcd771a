// The open-order import into the delivery note being edited: the listed lines, the rows and link records it
// writes, the refusal of a quantity beyond what the order line has open now, and the note's save marking the
// order lines with 已交量 the sum of what stored notes deliver.
#include "ganu/sales/conversions/frmDDvrOd.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::sales::conversions::test {
namespace {

class OpenOrderImportTest : public ConversionTest {
 protected:
  OpenOrderImportTest() {
    registerWindows();
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 3}});
    storeOrder(QStringLiteral("O2"), {{QStringLiteral("Z"), 4}});
    setOrder("客戶單號 = NULL", QStringLiteral("O2"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 4 WHERE 編號 = 'O1' AND 項次 = 1"));
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 3 WHERE 編號 = 'O1' AND 項次 = 2"));
    note.setCols(13);
    note.setRows(2);
  }
  ~OpenOrderImportTest() override { unregisterWindow(QStringLiteral("frmDDvrOd")); }

  std::unique_ptr<frmDDvrOd> dialog() {
    auto d = std::make_unique<frmDDvrOd>();
    d->setTargetGrid(&note);
    d->setCustomer(QStringLiteral("C1"));
    return d;
  }
  // The listed row of an order line.
  static int rowOf(const frmDDvrOd& d, const char* orderNo) {
    for (int r = 1; r < d.fa->Rows(); ++r)
      if (d.fa->TextMatrix(r, 1) == QString::fromUtf8(orderNo)) return r;
    return -1;
  }
  QString noteRow(int row) const {
    QStringList cells;
    for (int c = 0; c < note.Cols(); ++c) cells << note.TextMatrix(row, c);
    return cells.join(QLatin1Char('|'));
  }

  grid::FlexGrid note;
};

// A partly delivered line is listed, and taken unchanged, with the amount of what is open on it, a line never
// delivered with its stored amount; the order's tax line is never listed.
TEST_F(OpenOrderImportTest, TheAmountIsThatOfTheOpenQuantityAndTheTaxLineIsNoGoods) {
  storeOrder(QStringLiteral("O3"), {{QStringLiteral("C"), 5}, {QStringLiteral("SalesTax"), 1}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 小計 = 51 WHERE 編號 = 'O3' AND 項次 = 1"));
  auto d = dialog();
  QStringList listed;
  for (int r = 1; r < d->fa->Rows(); ++r)
    listed << d->fa->TextMatrix(r, 1) + QLatin1Char(' ') + d->fa->TextMatrix(r, 3) + QLatin1Char(' ') +
                  d->fa->TextMatrix(r, 8) + QLatin1Char(' ') + d->fa->TextMatrix(r, 11);
  listed.sort();
  // A: 10 ordered at 10, 4 delivered: 6 open for 60, not the 100 of the whole line.
  EXPECT_EQ(listed.join(QLatin1Char('|')), "O1 A 6 60|O2 Z 4 40|O3 C 5 51");
  d->toggleRow(rowOf(*d, "O1"));
  d->Cmd_Ok->click();
  EXPECT_EQ(note.TextMatrix(1, 4), "6");
  EXPECT_EQ(note.TextMatrix(1, 7), "60");
}

TEST_F(OpenOrderImportTest, OpenLinesAreListedAndTakenIntoTheNoteWithTheirLinkRecords) {
  session.gQtyFmt = QStringLiteral("0.00");
  auto d = dialog();
  // O1's line 2 is delivered in full; Z is no product: no stock.
  EXPECT_EQ(d->windowTitle(), "訂單拋轉出貨單 (共2項)");
  const int a = rowOf(*d, "O1"), z = rowOf(*d, "O2");
  ASSERT_GT(a, 0);
  EXPECT_EQ(d->fa->TextMatrix(a, 7), "6.00");
  EXPECT_EQ(d->fa->TextMatrix(a, 8), "6.00");
  EXPECT_EQ(d->fa->TextMatrix(z, 5), "");
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  d->toggleRow(a);
  d->toggleRow(z);
  EXPECT_EQ(d->windowTitle(), "訂單拋轉出貨單 (共2項)");
  d->fa->setTextMatrix(a, 8, QStringLiteral("2.5"));
  d->fa->onAfterEdit(a, 8);
  d->Check3->setChecked(true);
  note.setRows(3);
  for (int r = 1; r <= 2; ++r) note.setTextMatrix(r, 10, QStringLiteral("其他"));  // kept: never written
  d->Cmd_Ok->click();
  EXPECT_EQ(d->ALShakeDod, 1);
  // Written from row 1 (the header was current), in the order of the list.
  const int aRow = a < z ? 1 : 2, zRow = 3 - aRow;
  EXPECT_EQ(noteRow(aRow), QString::number(aRow) +
                               QStringLiteral("|A|A名|100.00|2.50|個|10|25|97.50|訂PO-7|其他||訂單\nO1\nA\n10.00\n6\n2.5\nPO-7\n1"));
  // No customer's order number: the link cell is emptied.
  EXPECT_EQ(noteRow(zRow), QString::number(zRow) +
                               QStringLiteral("|Z|Z名|0.00|4.00|個|10|40|-4.00||其他||訂單\nO2\nZ\n4.00\n4\n4\n\n1"));
  // The last row was written: one empty row is appended.
  EXPECT_EQ(note.Rows(), 4);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcDvrSt3"), {}), "1");
}

TEST_F(OpenOrderImportTest, AQuantityBeyondWhatTheOrderLineHasOpenNowIsRefused) {
  struct Case {
    const char* what;
    double take;
    double inNote;         // an unsaved line of the note already taking from O1 line 1
    double deliveredSince; // another note stored since the list was read
    bool refused;
  } cases[] = {{"all that is open", 6, 0, 0, false},
               {"more than open", 7, 0, 0, true},
               {"taken twice into one note", 4, 3, 0, true},
               {"delivered meanwhile", 6, 0, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 4 WHERE 編號 = 'O1' AND 項次 = 1"));
    note.setRows(3);
    note.setTextMatrix(1, 12, c.inNote > 0 ? QStringLiteral("訂單\nO1\nA\n10\n6\n3\nPO-7\n1") : QString());
    note.setTextMatrix(1, 4, QString::number(c.inNote));
    note.setTextMatrix(2, 12, QString());
    note.setRow(2);
    auto d = dialog();
    const int a = rowOf(*d, "O1");
    d->toggleRow(a);
    d->fa->setTextMatrix(a, 8, QString::number(c.take));
    d->fa->onAfterEdit(a, 8);
    session.gConnSubTrade->execute(
        QStringLiteral("UPDATE 訂貨單明細 SET 已交量 = 已交量 + ? WHERE 編號 = 'O1' AND 項次 = 1"), {c.deliveredSince});
    prompter->clear();
    d->Cmd_Ok->click();
    EXPECT_EQ(d->ALShakeDod, c.refused ? 0 : 1);
    EXPECT_EQ(note.TextMatrix(2, 12).isEmpty(), c.refused);
    if (c.refused) {
      EXPECT_EQ(prompter->last().title, "超過未交量");
    }
  }
}

// The quantity to take reads as every number cell reads it: a refused text is answered in the cell and the note
// takes what the cell held before.
TEST_F(OpenOrderImportTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  storeOrder(QStringLiteral("O3"), {{QStringLiteral("C"), 2000}});
  auto d = dialog();
  const int c = rowOf(*d, "O3");
  d->toggleRow(c);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  ganu::test::typeNumberForms(d->fa, c, 8, *prompter, ::text::NonNumberRule::stored(0));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->ALShakeDod, 1);
  EXPECT_EQ(note.TextMatrix(1, 1), "C");
  EXPECT_EQ(note.ValueMatrix(1, 4), 12);
  EXPECT_EQ(note.ValueMatrix(1, 7), 120);
}

TEST_F(OpenOrderImportTest, SavingTheNoteMarksTheOrderLinesAndAddsWhatItDelivers) {
  auto* w = new delivery::frmDDvr;
  w->show();
  w->RunToolbarKey(records::keys::New);
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  onNextDialog<frmDDvrOd>([](frmDDvrOd& d) {
    d.toggleRow(1);
    d.Cmd_Ok->click();
  });
  w->Command1->click();
  ASSERT_EQ(w->fa->TextMatrix(1, 1), "A");
  w->RunToolbarKey(records::keys::Save);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 已交量, IFNULL(單號, '-') FROM 訂貨單明細 WHERE 編號 = 'O1' ORDER BY 項次"),
            "1 10 銷1130115001|2 3 -");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 數量 FROM 出貨單明細"), "6");
  w->close();
}

}  // namespace
}  // namespace ganu::sales::conversions::test
