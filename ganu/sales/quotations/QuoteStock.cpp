/*
 * Turns the lines of a quotation into shortage-analysis rows, stores them and opens the shortage
 * table on them. The rows are complete before anything is written, and the dialog opens only after
 * a successful write.
 */
#include "ganu/sales/quotations/QuoteStock.h"

#include "ganu/core/RuntimeError.h"
#include "ganu/core/Session.h"
#include "ganu/core/ShortageAnalysis.h"
#include "platform/errors/ErrorText.h"

namespace ganu::sales::quotations {

namespace {

constexpr int kMaxLevels = 9;

// Runs twice: with a level setting of 0, a quotation without any analysed line still yields an
// empty list instead of an error.
void checkLevels(bool atLine) {
  const int levels = session().gPrtLevel;
  if (levels > kMaxLevels || (atLine && levels < 1)) throw RuntimeError(9, QStringLiteral("陣列索引超出範圍"));
}

bool analysed(const DocLine& line) {
  const QString& mark = session().gSpecMark;
  // The empty mark is tested first because every name contains the empty text, which would drop
  // all lines.
  return !line.code.isEmpty() && line.code != QStringLiteral("SalesTax") && (mark.isEmpty() || !line.name.contains(mark));
}

}  // namespace

std::vector<AnalysisRow> quotationStockRows(const LineSource& lines) {
  checkLevels(false);
  std::vector<DocLine> taken;
  for (int i = 0; i < lines.lineCount(); ++i)
    if (DocLine line = lines.line(i); analysed(line)) taken.push_back(std::move(line));
  if (taken.empty()) return {};
  checkLevels(true);
  std::vector<QString> codes;
  for (const DocLine& line : taken) codes.push_back(line.code);
  // One call fetches the classes of all codes taken.
  const auto classes = bom::productClasses(codes);
  std::vector<AnalysisRow> rows;
  for (const DocLine& line : taken) {
    AnalysisRow row;
    row.nu = int(rows.size()) + 1;
    row.code = line.code.left(60);
    row.name = line.name.left(60);
    row.a3 = line.stock;
    row.a4 = line.quantity;
    // A new stock of -3 gives a shortage of 3; a new stock of 5 gives 0.
    row.a5 = line.newStock < 0 ? -line.newStock : 0;
    row.path = QStringLiteral("1") + bom::pathNumber(row.nu);
    row.level = 1;
    if (const auto found = classes.find(line.code); found != classes.end()) row.productClass = found->second.left(6);
    row.perParent = 1;
    rows.push_back(std::move(row));
  }
  return rows;
}

int AnalyzeQuotationStock(const LineSource& lines) {
  std::vector<std::vector<AnalysisRow>> levels(1);
  int written = 0;
  try {
    levels[0] = quotationStockRows(lines);
    if (levels[0].empty()) return 0;
    written = bom::writeAnalysis(levels, 1);
  } catch (const std::exception& e) {
    platform::showError(e);
    return 0;
  }
  // Without a dialog the rows stay written and their count is still returned.
  if (const std::shared_ptr<ShortageDialog> dialog = shortageDialog()) {
    dialog->setKind(QString());
    dialog->setStockModeText(StockModeText(0));
    dialog->showModal(0, written);
  }
  return written;
}

}  // namespace ganu::sales::quotations
