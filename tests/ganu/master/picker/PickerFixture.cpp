/*
 * Sets up the session and the picker's members, adds products and variants through the master
 * connection, and drives the picker as a user would. Products have to be added before openPicker
 * for its first fill to list them.
 */
#include "tests/ganu/master/picker/PickerFixture.h"

#include <QApplication>

#include "ganu/master/picker/ProductList.h"
#include "tests/support/GridTexts.h"

namespace ganu::picker::test {

PickerTest::PickerTest() {
  openDatabases();
  session.gQtyFmt = QStringLiteral("0.00");
  session.gPriceFmt = QStringLiteral("#,##0.00");
  session.gSpecMark = kMark;
  session.gPrtNoLabel = QStringLiteral("產品編號");
  session.gPrtNaLabel = QStringLiteral("產品名稱");
  session.gPickRowHeight = 300;
  // These members outlive a single test, and openPicker changes StartMe, so each test sets them
  // afresh.
  PickerMembers::StartMe = QStringLiteral("出貨");
  PickerMembers::InCuaName = QStringLiteral("C001");
  PickerMembers::OtherSQL.reset();
  PickerMembers::PrtLiR = 0;
}

// Runs before the base fixture's destructor, so the windows are closed and pending events handled
// while that fixture still exists.
PickerTest::~PickerTest() {
  frmPRTListHs::closeOpen();
  if (frmPRTList* open = frmPRTList::instance()) open->close();
  QApplication::processEvents();
}

// Two columns are derived: P01 with stock 5 gets 不堪品量 2.5 and 委工廠編號 FP01.
void PickerTest::addProduct(const Product& p) {
  session.gConnMaster->execute(
      QStringLiteral("INSERT INTO 產品 (編號, 名稱, 類別, 庫存, 不堪品量, 單位, 售價, 合計成本, 規格品, 暫停使用, "
                     "委工廠編號) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {p.code, p.name, p.category, p.stock, p.stock / 2, p.unit, p.selling, p.cost, p.variants ? 1 : 0,
       p.suspended ? 1 : 0, QString(QStringLiteral("F") + p.code)});
}

void PickerTest::addVariant(const QString& code, const QString& spec, double stock, double selling, double cost,
                            int item) {
  // The statement names cost before selling price, the reverse of the parameters, so the bound
  // values are swapped to match.
  session.gConnMaster->execute(
      QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 成本, 售價, 項次) VALUES (?, ?, ?, ?, ?, ?)"),
      {code, spec, stock, cost, selling, item});
}

// Number 3 becomes P03 with stock 3, selling price 30 and cost 15; the zero padding keeps text
// order equal to number order up to 99.
void PickerTest::addNumberedProducts(int count) {
  for (int i = 1; i <= count; ++i) {
    Product p;
    p.code = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
    p.name = QStringLiteral("品%1").arg(i, 2, 10, QLatin1Char('0'));
    p.stock = i;
    p.selling = 10 * i;
    p.cost = 5 * i;
    addProduct(p);
  }
}

frmPRTList* PickerTest::openPicker(const QString& kind) {
  PickerMembers::StartMe = kind;
  frmPRTList* picker = frmPRTList::showPicker();
  QApplication::processEvents();
  return picker;
}

QStringList PickerTest::listedCodes(const frmPRTList& picker) { return ganu::test::columnTexts(*picker.fa, ColCode); }

void PickerTest::clickRow(frmPRTList& picker, int row) {
  picker.fa->setRow(row);
  picker.fa_Click();
}

}  // namespace ganu::picker::test
