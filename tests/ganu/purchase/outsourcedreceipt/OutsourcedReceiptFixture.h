#pragma once
// An outsourced-receipt window over the test's files (the outsourcing fixture's supplier, products and process
// items), with a helper that stores a receipt as another workstation or a statement run would have left it.
#include "ganu/purchase/outsourcing/frmDEntImp.h"
#include "tests/ganu/purchase/outsourcing/OutsourcedFixture.h"

namespace ganu::purchase::outsourcing::test {

class OutsourcedReceiptTest : public OutsourcedWindowTest<frmDEntImp> {
 protected:
  // A new receipt of F1 with `lines` in the grid, "入庫" as given.
  frmDEntImp* newReceipt(const std::vector<Line>& lines, bool intoStock = true) { return newDocument(lines, intoStock); }

  std::string receiptRows(const char* sql) const { return rows(&Session::gConnSubTrade, sql); }
};

}  // namespace ganu::purchase::outsourcing::test
