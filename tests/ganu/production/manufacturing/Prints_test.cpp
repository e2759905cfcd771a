// The printouts to PDF: the manufacturing order with every one of its three hundred lines (quantity and unit
// joined, 是 / 否, the routing under the item) and its header; the assembly note with stock, quantity and unit
// and no customer-order caption; figures as the grid shows them (the fixture's quantity format "#,##0.00");
// cancelling the print options prints nothing.
#include <QLineEdit>

#include "ganu/production/manufacturing/frmMarkg.h"
#include "ganu/production/manufacturing/frmMks.h"
#include "tests/ganu/production/records/ProductionFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::production::manufacturing::test {
namespace {

class PrintTest : public ProductionTest {
 protected:
  QString print(records::RecordWindow* w, int mode) {
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("prints/out%1").arg(++printed_)), mode,
                                  [w] { w->RunToolbarKey(records::keys::Print); });
  }
  int printed_ = 0;
};

TEST_F(PrintTest, AManufacturingOrderPrintsEveryOneOfItsLines) {
  std::vector<MfgOrderLine> lines;
  lines.push_back({QStringLiteral("A　A名"), 12, QStringLiteral("支"), QStringLiteral("○切割○焊接"), true, QStringLiteral("急件")});
  for (int i = 2; i <= 300; ++i) lines.push_back({QStringLiteral("└ D　第%1行").arg(i), 1, QStringLiteral("支"), {}, false, {}});
  MfgOrder order;
  order.number = QStringLiteral("11301150001");
  order.date = 20240115;
  order.productCode = QStringLiteral("A");
  order.productName = QStringLiteral("A名");
  order.quantity = 12;
  order.orderNo = QStringLiteral("O123");
  saveMfgOrder(order, lines, true);
  frmMarkg w;
  w.show();
  const QString text = print(&w, 3);
  for (const char* expected : {"11301150001", "O123", "A名", "12.00支", "○切割○焊接", "是", "急件", "└D第2行", "└D第255行",
                               "└D第300行", "否"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_EQ(print(&w, -1), "");  // cancelled: nothing printed
}

TEST_F(PrintTest, AnAssemblyNotePrintsItsLinesWithStockQuantityAndUnit) {
  session.gPrtLevel = 2;
  AssemblyNote note;
  note.number = QStringLiteral("11301150001");
  note.productCode = QStringLiteral("A");
  note.productName = QStringLiteral("A名");
  note.quantity = 2;
  saveAssemblyNote(note, assemblyLinesFromTree(explodeProductTree(QStringLiteral("A"), QStringLiteral("A名"), 2)), true);
  frmMks w;
  w.show();
  const QString text = print(&w, 3);
  for (const char* expected : {"11301150001", "A100.002.00個", "└BB名100.004.00組", "└CC名100.002.00片"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " in " << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("訂單編號")));
}

}  // namespace
}  // namespace ganu::production::manufacturing::test
