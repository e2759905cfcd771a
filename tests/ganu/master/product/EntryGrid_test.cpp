// The entry-grid model of the product editor's detail grids, and each grid's after-edit rule.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <functional>

#include "ganu/core/PickBuffer.h"
#include "ganu/master/product/ProductGrids.h"
#include "ganu/master/product/frmPRTInSize.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"
#include "tests/support/SessionFixture.h"

namespace ganu::product {
namespace {

// A grid as text: each row "number:cell,cell" from row 1 to the entry row, joined by " / ".
QString rowsOf(const EntryGrid& g) {
  QStringList rows;
  for (int r = 1; r <= g.lastRow(); ++r) {
    QStringList cells;
    // Column 0 holds the line number, so it goes before the colon and not among the cells. The
    // entry row is printed as well, so a lost or doubled blank row changes the text: five lines of
    // two cells end in "6:,".
    for (int c = 1; c < g.cols(); ++c) cells << g.text(r, c);
    rows << g.text(r, 0) + QLatin1Char(':') + cells.join(QLatin1Char(','));
  }
  return rows.join(QStringLiteral(" / "));
}

EntryGrid detailGrid(const QStringList& lines) {
  ProductGrids grids;
  EntryGrid g = grids.details;
  for (const QString& line : lines) {
    const int r = g.lastRow();
    g.setText(r, 1, line);
    g.startLine(r);
  }
  return g;
}

class EntryGridTest : public test::SessionTest {};

TEST_F(EntryGridTest, TheKeysAndMovesKeepOneBlankNumberedEntryRow) {
  const QStringList five{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                         QStringLiteral("e")};
  struct Case {
    const char* what;
    std::function<bool(EntryGrid&)> act;
    // What the action returns. Deleting the entry row reports true although the text stays the
    // same, while a refused copy or move reports false.
    bool done;
    const char* rows;
  } cases[] = {
      {"delete the third", [](EntryGrid& g) { return g.deleteRow(3); }, true,
       "1:a, / 2:b, / 3:d, / 4:e, / 5:,"},
      {"delete the entry row", [](EntryGrid& g) { return g.deleteRow(6); }, true,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"F8 on the third", [](EntryGrid& g) { return g.insertRow(3); }, true,
       "1:a, / 2:b, / 3:, / 4:c, / 5:d, / 6:e, / 7:,"},
      {"F7 on the first", [](EntryGrid& g) { return g.copyAbove(1); }, false,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"F7 on the entry row", [](EntryGrid& g) { return g.copyAbove(6); }, true,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:e, / 7:,"},
      {"up on the first", [](EntryGrid& g) { return g.moveUp(1); }, false,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"up on the second", [](EntryGrid& g) { return g.moveUp(2); }, true,
       "1:b, / 2:a, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"up on the entry row", [](EntryGrid& g) { return g.moveUp(6); }, false,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"down on the last line", [](EntryGrid& g) { return g.moveDown(5); }, false,
       "1:a, / 2:b, / 3:c, / 4:d, / 5:e, / 6:,"},
      {"down on the fourth", [](EntryGrid& g) { return g.moveDown(4); }, true,
       "1:a, / 2:b, / 3:c, / 4:e, / 5:d, / 6:,"},
  };
  for (const Case& c : cases) {
    EntryGrid g = detailGrid(five);
    EXPECT_EQ(c.act(g), c.done) << c.what;
    EXPECT_EQ(rowsOf(g), QString::fromUtf8(c.rows)) << c.what;
  }
  EntryGrid one = detailGrid({QStringLiteral("a")});
  one.deleteRow(1);
  EXPECT_EQ(rowsOf(one), QStringLiteral("1:,"));
  // Deleting the single line brings the entry row up to number 1. rows() counts heading row 0 too,
  // hence 2.
  EXPECT_EQ(one.rows(), 2);
}

class ProductGridsTest : public ProductTest {};

TEST_F(ProductGridsTest, AfterEditRulesLookUpNumberAndMoveTheCursor) {
  // Figures are brought to these patterns as they are entered, so 2.4 becomes 2 and 12.5 becomes
  // 12.50. They have to be set before the first edit.
  session.gQtyFmt = QStringLiteral("0");
  session.gPriceFmt = QStringLiteral("0.00");
  addComponent(QStringLiteral("C1"), 12.5);
  ProductGrids grids;
  // Takes the place of the form's record: a new variant line gets its cost, 40, from 合計成本 and its
  // price, 55, from the other column it asks for.
  grids.productField = [](const QString& column) {
    return column == QStringLiteral("合計成本") ? QStringLiteral("40") : QStringLiteral("55");
  };
  // Does what a user's edit does, first the cell text and then the after-edit rule, and returns
  // the cursor's new place as "row,col". The edits below share one set of grids, so each starts
  // from what the last one left.
  const auto type = [&grids](GridId id, int row, int col, const char* text) -> QString {
    grids.grid(id).setText(row, col, QString::fromUtf8(text));
    const GridCursor to = grids.afterEdit(id, row, col);
    return QString::number(to.row) + QLatin1Char(',') + QString::number(to.col);
  };
  // A known code fills name, quantity 1 and total cost, numbers the line and appends an entry row.
  EXPECT_EQ(type(GridId::Bom, 1, 1, "C1"), QStringLiteral("1,2"));
  EXPECT_EQ(rowsOf(grids.bom), QStringLiteral("1:C1,C1名,1,12.50,12.50, / 2:,,,,,"));
  EXPECT_EQ(type(GridId::Bom, 1, 3, "2.4"), QStringLiteral("1,4"));
  EXPECT_EQ(type(GridId::Bom, 1, 4, "abc"), QStringLiteral("2,1"));  // the next line's code
  // Text that is no number counts as 0, so the line total is 2 x 0 = 0.00.
  EXPECT_EQ(rowsOf(grids.bom), QStringLiteral("1:C1,C1名,2,0.00,0.00, / 2:,,,,,"));
  // A figure that overflows is no number: shown and counted as 0, as it is stored.
  EXPECT_EQ(type(GridId::Bom, 1, 3, "1e400"), QStringLiteral("1,4"));
  EXPECT_EQ(type(GridId::Bom, 1, 4, "12"), QStringLiteral("2,1"));
  // The quantity is still 0 from the edit before, so the total is 0 x 12.00 = 0.00. The next edits
  // put the quantity back to 2 and overflow the price instead.
  EXPECT_EQ(rowsOf(grids.bom), QStringLiteral("1:C1,C1名,0,12.00,0.00, / 2:,,,,,"));
  EXPECT_EQ(type(GridId::Bom, 1, 3, "2"), QStringLiteral("1,4"));
  EXPECT_EQ(type(GridId::Bom, 1, 4, "1e400"), QStringLiteral("2,1"));
  EXPECT_EQ(rowsOf(grids.bom), QStringLiteral("1:C1,C1名,2,0.00,0.00, / 2:,,,,,"));
  // An unknown code only numbers the line.
  EXPECT_EQ(type(GridId::Bom, 2, 1, "ZZ"), QStringLiteral("2,2"));
  EXPECT_EQ(grids.bom.lastRow(), 3);
  // A supplier's name by its code; an unknown one stays as typed.
  EXPECT_EQ(type(GridId::Suppliers, 1, 1, "F1"), QStringLiteral("1,2"));
  EXPECT_EQ(grids.suppliers.text(1, 2), QStringLiteral("甲廠"));
  // The grouping comma is accepted and dropped, so 1,234.5 is kept as 1234.50.
  EXPECT_EQ(type(GridId::Suppliers, 1, 5, "1,234.5"), QStringLiteral("2,1"));
  EXPECT_EQ(grids.suppliers.text(1, 5), QStringLiteral("1234.50"));
  // A new variant with no stock takes the product's cost and price.
  EXPECT_EQ(type(GridId::Variants, 1, 1, "白色"), QStringLiteral("1,2"));
  EXPECT_EQ(rowsOf(grids.variants), QStringLiteral("1:白色,,40.00,55.00 / 2:,,,"));
  EXPECT_EQ(type(GridId::Variants, 1, 2, "abc"), QStringLiteral("1,3"));
  EXPECT_EQ(grids.variants.text(1, 2), QStringLiteral("0"));
  // The routing cost counts every row above the entry row.
  type(GridId::Routing, 1, 1, "車削");
  type(GridId::Routing, 1, 3, "30");
  // Row 2 is still the entry row, because a cost without a step in column 1 does not start a line.
  // Its 5 is left out and the sum is 30, not 35.
  type(GridId::Routing, 2, 3, "5");
  EXPECT_EQ(grids.routingCost(), 30);
  EXPECT_TRUE(grids.hasVariants());

  // The component check's list: a known component with its figures, an unknown one as new.
  EXPECT_EQ(grids.fillComponentList(), 2);
  const PickBuffer& b = session.gPickBuf;
  EXPECT_EQ(QStringList({b.at(0, 0), b.at(0, 2), b.at(0, 4), b.at(0, 6)}).join('|'), QStringLiteral("C1|8|12.5|舊品"));
  EXPECT_EQ(QStringList({b.at(1, 0), b.at(1, 2), b.at(1, 6)}).join('|'), QStringLiteral("ZZ||新品"));
}

TEST_F(ProductGridsTest, PickedPhrasesSkipTheSpecificationsOtherRowsHoldAndTheDialogGivesItsChoices) {
  ProductGrids grids;
  grids.productField = [](const QString& column) {
    return column == QStringLiteral("合計成本") ? QStringLiteral("40") : QStringLiteral("55");
  };
  grids.variants.setText(1, 1, QStringLiteral("白色"));
  grids.afterEdit(GridId::Variants, 1, 1);
  EXPECT_EQ(grids.writeSpecPhrases(2, {QStringLiteral("白色"), QStringLiteral("紅色")}), 1);
  EXPECT_EQ(rowsOf(grids.variants), QStringLiteral("1:白色,,40.00,55.00 / 2:紅色,0.00,40.00,55.00 / 3:,,,"));
  EXPECT_EQ(grids.writeSpecPhrases(3, {QStringLiteral("白")}), 0);  // "白色" holds it
  EXPECT_EQ(grids.variants.lastRow(), 3);

  // The dialog has its list as soon as it exists, so this comma-separated setting must be stored
  // before the dialog is constructed.
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet8"), QStringLiteral("白色,藍色,紅色"));
  frmPRTInSize dialog;
  EXPECT_EQ(dialog.List1->count(), 3);
  dialog.List1->item(0)->setSelected(true);
  dialog.List1->item(2)->setSelected(true);
  dialog.Command2->click();
  EXPECT_EQ(dialog.Chosen, QStringList({QStringLiteral("白色"), QStringLiteral("紅色")}));
  frmPRTInSize cancelled;
  cancelled.Command1->click();
  cancelled.Command3->click();
  EXPECT_TRUE(cancelled.Chosen.isEmpty());
}

}  // namespace
}  // namespace ganu::product
