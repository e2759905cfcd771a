#include "ganu/documents/MissingProducts.h"

#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveChecks.h"
#include "ganu/core/Session.h"

namespace ganu::documents {

void offerMissingProducts(const std::vector<MissingProductLine>& lines, const QString& priceColumn,
                          const std::function<void()>& dialog) {
  Session& s = session();
  s.gAddPriceCol = priceColumn;
  s.gPickCnt = 0;
  const auto offer = [&] {
    if (s.gPickCnt > 0 && dialog) dialog();
    s.gPickCnt = 0;
  };
  for (const MissingProductLine& line : lines) {
    if (line.code.isEmpty() || line.code == QStringLiteral("SalesTax")) continue;
    // Looked up as the round reaches it: a product the previous round created is known by then.
    CollectMissingProduct(line.code, line.name, line.stock, line.unit, line.price);
    if (s.gPickCnt >= PickBuffer::kRows) offer();
  }
  offer();
}

}  // namespace ganu::documents
