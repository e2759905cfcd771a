#include "ganu/core/ShortageAnalysis.h"

#include <optional>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/db/ReadTransaction.h"

namespace ganu {

namespace {

std::shared_ptr<ShortageDialog>& registeredDialog() {
  static std::shared_ptr<ShortageDialog> d;
  return d;
}

}  // namespace

std::shared_ptr<ShortageDialog> shortageDialog() { return registeredDialog(); }

std::shared_ptr<ShortageDialog> setShortageDialog(std::shared_ptr<ShortageDialog> dialog) {
  auto previous = std::move(registeredDialog());
  registeredDialog() = std::move(dialog);
  return previous;
}

QString StockModeText(int stockMode) {
  switch (stockMode) {
    case 0: return QStringLiteral("僅增減交易產品，不增減組成件");
    case 1: return QStringLiteral("不增減交易產品，僅增減組成件");
    case 2: return QStringLiteral("交易產品與組成件同時增減");
    default: return {};
  }
}

int AnalyzeStockShortage(const LineSource& lines, int messageMode, int stockMode, int ksMode,
                         const QString& kindLetter, const StockPlan* pending, bool* shortFound) {
  int result = 0;
  if (shortFound) *shortFound = false;
  const bool done = runShowingErrors([&] {
    if (stockMode < 0 || stockMode > 2) throw RuntimeError(5, QStringLiteral("程序呼叫或引數不正確"));
    const int limit = bom::levelLimit();
    std::vector<std::vector<AnalysisRow>> levels(static_cast<size_t>(limit));

    std::vector<DocLine> taken;
    for (int i = 0; i < lines.lineCount(); ++i) {
      DocLine line = lines.line(i);
      if (IsStockLine(line) && !IsSpecLine(line.name)) taken.push_back(std::move(line));
    }
    std::vector<QString> codes;
    for (const DocLine& line : taken) codes.push_back(line.code);
    // The classes and every level of the bills read as one state of the master file, locked once.
    std::optional<db::ReadTransaction> reading(std::in_place, openConnection(&Session::gConnMaster));
    const auto classes = bom::productClasses(codes);
    int counter = 0;
    for (const DocLine& line : taken) {
      AnalysisRow row;
      if (const auto found = classes.find(line.code); found != classes.end()) row.productClass = found->second;
      row.nu = ++counter;
      row.code = line.code;
      row.name = line.name;
      row.a3 = line.stock;
      row.a4 = line.quantity;
      row.a5 = stockMode != 1 && line.newStock < 0 ? -line.newStock : 0;
      row.path = QLatin1Char('1') + bom::pathNumber(counter);
      row.level = 1;
      row.perParent = 1;
      row.unit = line.unit;
      if (kindLetter == QStringLiteral("訂")) row.orderText = line.orderText;
      levels[0].push_back(std::move(row));
    }

    if (counter == 0) {
      reading.reset();
      bom::writeAnalysis(levels, 0);
      result = 2;
      return;
    }
    const bool explode = stockMode != 0 && limit >= 2;
    if (explode) {
      bom::Expansion how;
      how.shortage = true;
      how.receiving = kindLetter == QStringLiteral("進");
      if (pending) how.pendingStock = [pending](const QString& code) { return pending->pendingProductStock(code); };
      bom::expandLevels(levels, how);
    }
    reading.reset();
    const int written = bom::writeAnalysis(levels, explode ? limit : 1);
    double shortage = 0;
    for (int l = 0; l < (explode ? limit : 1); ++l)
      for (const AnalysisRow& row : levels[static_cast<size_t>(l)]) shortage += row.a5;
    result = shortage > 0 ? 0 : 2;
    if (shortFound) *shortFound = shortage > 0;

    const auto dialog = shortageDialog();
    if (dialog) dialog->setKind(kindLetter);
    if (messageMode == 0) return;
    if (dialog) dialog->setStockModeText(StockModeText(stockMode));
    if (messageMode == 1 && result == 2) return;
    result = dialog ? dialog->showModal(ksMode, written) : 0;
  });
  return done ? result : 0;
}

}  // namespace ganu
