#pragma once
#include "ganu/core/Session.h"
#include "ganu/records/FieldMap.h"
#include "ganu/records/RecordWindow.h"
#include "ganu/production/records/AssemblyNotes.h"
#include "ganu/production/records/LineTree.h"
#include "ganu/production/records/ManufacturingOrders.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/RecordFixture.h"

#include <QLineEdit>
#include <QTest>
#include <stdexcept>

namespace ganu::production::test {

// A header box of the window by the column its field map shows in it.
inline QLineEdit* box(const records::RecordWindow* w, const QString& column) {
  auto* found = qobject_cast<QLineEdit*>(w->fieldMap()->control(column));
  if (!found) throw std::logic_error("no text box for " + column.toStdString());
  return found;
}

// Products with stock and a three-level bill of materials:
//   A (stock 100, 個)  = 2 B + 1 C        B (組, route 切割, 焊接) = 3 D + 1 E        C (委外加工) = 2 D
// D and E are bought in (外購) with stock 100 each; F is a product without components.
class ProductionTest : public ganu::test::DocumentTest {
 protected:
  ProductionTest() {
    for (const char* code : {"A", "B", "C", "D", "E", "F"}) addProduct(QString::fromUtf8(code), 100);
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '個', 自製 = 1 WHERE 編號 = 'A'"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '組', 加工成本 = 7 WHERE 編號 = 'B'"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '片', 委外加工 = 1 WHERE 編號 = 'C'"));
    session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 單位 = '支', 外購 = 1 WHERE 編號 IN ('D', 'E')"));
    setBill(QStringLiteral("A"), {{QStringLiteral("B"), 2}, {QStringLiteral("C"), 1}});
    setBill(QStringLiteral("B"), {{QStringLiteral("D"), 3}, {QStringLiteral("E"), 1}});
    setBill(QStringLiteral("C"), {{QStringLiteral("D"), 2}});
    session.gConnMaster->execute(
        QStringLiteral("INSERT INTO 產品加工流程 (編號, 加工流程, 項次) VALUES ('B', '切割', 1), ('B', '焊接', 2)"));
  }

  AssemblyNote note(const QString& number, double quantity, bool assemble, bool inStock = true) const {
    AssemblyNote n;
    n.number = number;
    n.date = 20240115;
    n.productCode = QStringLiteral("A");
    n.productName = QStringLiteral("A名");
    n.quantity = quantity;
    n.assemble = assemble;
    n.inStock = inStock;
    n.maker = QStringLiteral("王小明");
    return n;
  }
  // The lines of A exploded to `levels` levels for `quantity`.
  std::vector<AssemblyLine> linesOfA(int levels, double quantity) {
    session.gPrtLevel = levels;
    return assemblyLinesFromTree(explodeProductTree(QStringLiteral("A"), QStringLiteral("A名"), quantity));
  }
  std::string notes() const {
    return rows(&Session::gConnTrade, "SELECT 編號, 組拆數量, 完成數量, 組拆別, 狀況 FROM 組拆單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnTrade, "SELECT 編號, 項次, 品項, 品號, 層級, 數量 FROM 組拆單明細 ORDER BY 編號, 項次");
  }
  std::string orders() const {
    return rows(&Session::gConnProd, "SELECT 編號, 產品號, 生產數量 FROM 製令單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnProd, "SELECT 編號, 項次, 品項, 數量 FROM 製令單明細 ORDER BY 編號, 項次");
  }
  std::string stockAndNotes() const { return allStock().toStdString() + "\n" + notes(); }
};

// A double click with the mouse on a line cell (row and column counted with the fixed ones) of a grid.
inline void doubleClickCell(grid::FlexGrid* g, int row, int col) {
  const QPoint at(g->columnViewportPosition(col - 1) + 5, g->rowViewportPosition(row - 1) + 5);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

}  // namespace ganu::production::test

// The window tests of the manufacturing documents use the same fixture.
namespace ganu::production::manufacturing::test {
using namespace ganu::production::test;
}  // namespace ganu::production::manufacturing::test
