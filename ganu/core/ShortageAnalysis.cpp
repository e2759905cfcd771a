#include "ganu/core/ShortageAnalysis.h"

#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"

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

    db::Statement productClass = openConnection(&Session::gConnMaster)
                                     .prepare(QStringLiteral("SELECT 類別 FROM 產品 WHERE 編號 = ? LIMIT 1"));
    int counter = 0;
    for (int i = 0; i < lines.lineCount(); ++i) {
      const DocLine line = lines.line(i);
      if (!IsStockLine(line) || IsSpecLine(line.name)) continue;
      AnalysisRow row;
      productClass.bind(1, line.code);
      if (productClass.step()) row.productClass = productClass.text(0);
      productClass.reset();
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
