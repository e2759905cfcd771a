#pragma once
#include <QString>
#include <functional>
#include <vector>

// The offer of a save to create the products its lines name but 產品 lacks, through the add-products dialog
// (frmPRT_Add), which reads its list from the exchange buffer. The buffer holds 100 entries, so a document naming
// more unknown products is offered them in rounds of at most 100, one dialog after the other: every unknown code is
// offered, and none is lost to the buffer's size. A code created in an earlier round is not offered again.

namespace ganu::documents {

struct MissingProductLine {
  QString code;
  QString name;
  double stock = 0;  // the figure the dialog proposes as the new product's stock
  QString unit;
  double price = 0;
};

// Sets gAddPriceCol to `priceColumn` ("售價" or "成本") and shows `dialog` once per round of unknown products
// (lines without a code and the tax line "SalesTax" are never offered). The save goes on whatever the dialog did.
void offerMissingProducts(const std::vector<MissingProductLine>& lines, const QString& priceColumn,
                          const std::function<void()>& dialog);

}  // namespace ganu::documents
