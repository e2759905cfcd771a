// Every grid with frozen columns, opened in its window at the window's opening size: each of its cells can be
// reached where the user sees it, and the outsourcing conversion's quantity, price and vendor are edited there.
#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "ganu/core/Session.h"
#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "ganu/export/quotations/frmDExQu.h"
#include "ganu/production/notes/frmDFmPrt.h"
#include "ganu/production/notes/frmDGPrt.h"
#include "ganu/production/schedule/frmDEwkSc.h"
#include "ganu/production/workorders/frmDEwk.h"
#include "ganu/production/workorders/frmDEwkToEI.h"
#include "ganu/purchase/outsourcing/frmDEntDvr.h"
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "ganu/purchase/outsourcing/frmDEntImpToDvr.h"
#include "ganu/purchase/receipts/frmDIMP.h"
#include "ganu/purchase/receipts/frmDImpFromDc.h"
#include "ganu/purchase/requisitions/frmDCmp.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "ganu/sales/orders/frmDCusOrder.h"
#include "ganu/sales/quotations/frmDQuote.h"
#include "ganu/shell/frmLogIn.h"
#include "ganu/stock/frmPRTNoQsp.h"
#include "ganu/stock/frmPRTNoQspToEd.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/shell/ShellFixture.h"

namespace ganu::shell {
namespace {

// The cells of a grid with frozen columns that the user cannot reach: made the current cell, a cell must lie whole
// in the grid's cells (as far as the cells' width allows), and what lies under the mouse at its middle must be the
// view that draws it (the frozen columns' own view for a frozen column while it is shown, the grid for every other
// column), so that clicks and the cell's editor land on it and not under the frozen columns.
QStringList unreachableCells(QWidget* window, grid::FlexGrid* g) {
  QStringList found;
  if (g->Rows() <= g->FixedRows()) g->setRows(g->FixedRows() + 1);
  const int row = g->FixedRows();
  const auto* frozen = g->findChild<QTableView*>(QStringLiteral("frozenCols"));
  const bool frozenShown = frozen && frozen->isVisible();
  for (int col = g->FixedCols(); col < g->Cols(); ++col) {
    const int viewCol = col - g->FixedCols();
    if (g->ColHidden(col) || g->columnWidth(viewCol) == 0) continue;
    g->select(row, col);
    QApplication::processEvents();
    const QRect cell = g->visualRect(g->model()->index(row - g->FixedRows(), viewCol));
    const bool isFrozen = viewCol < g->FrozenCols() && frozenShown;
    const QWidget* drawnBy = isFrozen ? frozen->viewport() : g->viewport();
    const QWidget* under = window->childAt(g->viewport()->mapTo(window, cell.center()));
    const bool whole = cell.left() >= 0 && (cell.right() < g->viewport()->width() || cell.left() == 0);
    if (!whole || under != drawnBy)
      found << QStringLiteral("%1/%2 column %3 (%4 frozen): cell %5..%6 of %7, under the mouse %8")
                   .arg(window->objectName(), g->objectName())
                   .arg(col)
                   .arg(g->FrozenCols())
                   .arg(cell.left())
                   .arg(cell.right())
                   .arg(g->viewport()->width())
                   .arg(under ? under->parentWidget()->objectName() : QStringLiteral("nothing"));
  }
  return found;
}

class FrozenColumnsTest : public test::ShellTest {
 protected:
  FrozenColumnsTest() {
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
  }
  bool logIn() {
    frmLogIn* login = frmLogIn::open(0);
    if (!login) return false;
    login->Txt0->setText(QStringLiteral("wang"));
    login->Txt1->setText(QStringLiteral("pw"));
    login->CmdOK_Click();
    return frmMain::instance() != nullptr;
  }
  // Shows the window at its opening size and checks each of its grids with frozen columns.
  void check(QWidget* window) {
    window->show();
    QApplication::processEvents();
    int grids = 0;
    for (grid::FlexGrid* g : window->findChildren<grid::FlexGrid*>()) {
      if (g->FrozenCols() == 0 || !g->isVisible()) continue;
      ++grids;
      problems << unreachableCells(window, g);
    }
    if (grids == 0) problems << window->objectName() + QStringLiteral(": no grid with frozen columns");
  }
  QStringList problems;
};

TEST_F(FrozenColumnsTest, EveryCellOfEveryGridWithFrozenColumnsIsReachedWhereItIsSeen) {
  ASSERT_TRUE(logIn());
  session.gTLockCol = 3;  // the document line grids keep their first columns in view
  // The windows that freeze columns, each made by its own factory.
  const std::vector<std::function<QWidget*()>> windows = {
      [] { return new stock::frmPRTNoQspToEd({{QStringLiteral("A"), QStringLiteral("甲"), 1, {}}}); },
      [] { return new stock::frmPRTNoQsp; },
      [] { return new purchase::receipts::frmDImpFromDc; },
      [] { return new production::schedule::frmDEwkSc; },
      [] { return new sales::delivery::frmDDvr; },
      [] { return new sales::orders::frmDCusOrder; },
      [] { return new sales::quotations::frmDQuote; },
      [] { return new purchase::requisitions::frmDCmp; },
      [] { return new purchase::receipts::frmDIMP; },
      [] { return new purchase::outsourcing::frmDEntDvr; },
      [] { return new production::notes::frmDGPrt; },
      [] { return new production::notes::frmDFmPrt; },
      [] { return new exporting::quotations::frmDExQu; },
      [] { return new exporting::orders::frmDExOrder; },
      [] { return new exporting::orders::frmDExMk; },

  };
  for (const auto& make : windows) {
    std::unique_ptr<QWidget> window(make());
    check(window.get());
  }
  {
    // The conversions opened over a document's lines.
    production::workorders::frmDEwk workOrder;
    workOrder.show();
    std::unique_ptr<QWidget> toReceipt(new production::workorders::frmDEwkToEI(*workOrder.fa, 2));
    check(toReceipt.get());
    purchase::outsourcing::frmDEntImp receipt;
    receipt.show();
    std::unique_ptr<QWidget> toDelivery(new purchase::outsourcing::frmDEntImpToDvr(*receipt.fa, QString(), 2));
    check(toDelivery.get());
  }
  EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The outsourcing conversion at its opening size: quantity, price and vendor are typed after F2 and after a
// double click where the user sees them, and a frozen column's cell is edited in place as well.
TEST_F(FrozenColumnsTest, TheOutsourcingConversionEditsItsCellsAtItsOpeningSize) {
  ASSERT_TRUE(logIn());
  stock::frmPRTNoQspToEd dialog({{QStringLiteral("A"), QStringLiteral("甲"), 1, {}}});
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  grid::FlexGrid* g = dialog.fa;
  if (g->Rows() < 2) g->setRows(2);
  const auto editor = [g]() -> QLineEdit* {
    for (QLineEdit* e : g->findChildren<QLineEdit*>())
      if (e->isVisible()) return e;
    return nullptr;
  };
  const struct {
    int col;
    bool byMouse;
    const char* typed;
  } cases[] = {{5, false, "12"}, {7, false, "3.5"}, {8, false, "加工廠"}, {5, true, "7"},
               {7, true, "8"},   {8, true, "乙廠"},   {3, false, "規格一"}, {3, true, "規格二"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.col);
    g->setFocus();
    g->select(1, c.col == 3 ? 5 : 3);
    g->select(1, c.col);
    QApplication::processEvents();
    if (c.byMouse) {
      const QRect cell = g->visualRect(g->model()->index(0, c.col));
      const QPoint at = g->viewport()->mapTo(&dialog, cell.center());
      QWidget* under = dialog.childAt(at);
      ASSERT_NE(under, nullptr);
      QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, at));
      QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(&dialog, at));
    } else {
      QTest::keyClick(g, Qt::Key_F2);
    }
    QLineEdit* e = editor();
    ASSERT_NE(e, nullptr);
    // The editor lies where the user sees the cell, in front of everything.
    EXPECT_EQ(dialog.childAt(e->mapTo(&dialog, e->rect().center())), e);
    e->selectAll();
    e->insert(QString::fromUtf8(c.typed));
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g->TextMatrix(1, c.col), QString::fromUtf8(c.typed));
  }
}

}  // namespace
}  // namespace ganu::shell
