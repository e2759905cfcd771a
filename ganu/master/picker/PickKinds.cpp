/*
 * Answers from one constant table how the picks of a document kind are laid out, which price they
 * carry and where the cursor goes afterwards. The table is built on the first call and lives until
 * the program ends, so pointers from findPickKind() stay valid.
 */
#include "ganu/master/picker/PickKinds.h"

namespace ganu::picker {

const std::vector<PickKind>& pickKinds() {
  using L = PickLayout;
  using P = PickPrice;
  // For example, 進貨 uses the Stock layout with the cost as price in column 6, and the cursor ends
  // in column 4, the quantity.
  static const std::vector<PickKind> kinds = {
      {QStringLiteral("組成件"), L::Bom, P::Cost, 3},
      {QStringLiteral("進貨"), L::Stock, P::Cost, 4},
      {QStringLiteral("出貨"), L::Stock, P::Selling, 4},
      {QStringLiteral("進退"), L::Stock, P::Cost, 4},
      {QStringLiteral("銷退"), L::Stock, P::Selling, 4},
      {QStringLiteral("堪退"), L::Stock, P::Selling, 4},
      {QStringLiteral("訂貨"), L::Stock, P::Selling, 4},
      {QStringLiteral("報價"), L::Stock, P::Selling, 4},
      {QStringLiteral("採購"), L::Stock, P::Cost, 4},
      {QStringLiteral("委出"), L::Process, P::Cost, 3},
      {QStringLiteral("委入"), L::Process, P::Cost, 4},
      {QStringLiteral("領料"), L::StockOnly, P::None, 4},
      {QStringLiteral("入庫"), L::StockOnly, P::None, 4},
      {QStringLiteral("驗貨"), L::Inspection, P::Cost, 4},
      {QStringLiteral("託工"), L::Process, P::Cost, 3},
      {QStringLiteral("請採"), L::Requisition, P::Cost, 4},
      {QStringLiteral("發票"), L::Invoice, P::Selling, 4},
      {QStringLiteral("交易歷史查詢"), L::TextBoxes, P::None, -1},
      {QStringLiteral("出報"), L::ExportWithSecondName, P::Selling, 4},
      {QStringLiteral("出訂"), L::ExportWithSecondName, P::Selling, 4},
      {QStringLiteral("製造"), L::Export, P::Selling, 4},
  };
  return kinds;
}

const PickKind* findPickKind(const QString& startMe) {
  for (const PickKind& kind : pickKinds()) {
    if (kind.startMe == startMe) return &kind;
  }
  return nullptr;
}

// Everything but TextBoxes counts as a grid, including any layout added later.
bool isGridLayout(PickLayout layout) { return layout != PickLayout::TextBoxes; }

// For these layouts writePicksIntoGrid() inserts the product's detail lines below each pick.
bool isExportLayout(PickLayout layout) {
  return layout == PickLayout::ExportWithSecondName || layout == PickLayout::Export;
}

}  // namespace ganu::picker
