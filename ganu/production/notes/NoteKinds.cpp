/*
 * Supplies the two stock note configurations as constant objects. Each is built on the first call
 * of its function and returned by reference from then on, so every caller shares one instance and
 * may hold the reference without copying it.
 */
#include "ganu/production/notes/NoteKinds.h"

namespace ganu::production::notes {

const StockNoteKind& requisitionNote() {
  // The values fill StockNoteKind by position, so their order must follow the struct's fields. Two
  // neighbouring texts swapped would still compile, and a value left off at the end would silently
  // take the field's default, such as a height of 0.
  static const StockNoteKind kind{kRequisitionFunction,
                                  QStringLiteral("領料單"),
                                  QStringLiteral("領料單明細"),
                                  QStringLiteral("領料人"),
                                  QStringLiteral("領料人："),
                                  QStringLiteral("出庫"),
                                  QStringLiteral("領料單管理"),
                                  QStringLiteral("領料"),
                                  QStringLiteral("DGPrtFind"),
                                  QStringLiteral("DGprt"),
                                  QStringLiteral("ADStkDGPrt"),
                                  Sign::Minus,
                                  QStringLiteral("領   料   單"),
                                  QStringLiteral("已出庫"),
                                  QStringLiteral("未出庫"),
                                  11970,
                                  7695};
  return kind;
}

const StockNoteKind& stockInNote() {
  // The sixth and eighth values read alike here but are separate fields, the tick box caption and
  // the product picker's kind; the requisition note has different texts for them.
  static const StockNoteKind kind{kStockInFunction,
                                  QStringLiteral("入庫單"),
                                  QStringLiteral("入庫單明細"),
                                  QStringLiteral("入庫人"),
                                  QStringLiteral("入庫人："),
                                  QStringLiteral("入庫"),
                                  QStringLiteral("入庫單管理"),
                                  QStringLiteral("入庫"),
                                  QStringLiteral("DInStockFind"),
                                  QStringLiteral("DInSt"),
                                  QStringLiteral("ADStkInStk"),
                                  Sign::Plus,
                                  QStringLiteral("入   庫   單"),
                                  QStringLiteral("已入庫"),
                                  QStringLiteral("未入庫"),
                                  11895,
                                  7515};
  return kind;
}

}  // namespace ganu::production::notes
