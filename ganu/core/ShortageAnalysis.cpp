#include "ganu/core/ShortageAnalysis.h"

#include <QHash>
#include <algorithm>
#include <optional>
#include <vector>

#include "ganu/core/BomExplosion.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "platform/db/ReadTransaction.h"
#include "platform/text/CodeKey.h"

namespace ganu {

namespace {

std::shared_ptr<ShortageDialog>& registeredDialog() {
  static std::shared_ptr<ShortageDialog> d;
  return d;
}

// Charges every row that takes stock out with what the document's earlier rows took of the same product, so that
// a product named on several lines, or on a line and among another line's components, is short by what the whole
// document needs of it. Rows are charged in the order the dialog lists them (by path: each line followed by its
// components). The product's stock is the figure of its first use: for a line the one its window showed (its new
// stock plus its quantity, in `lineStock` by path), for a component the stored one. A later use's stock (A3)
// becomes what the earlier uses left of it and its shortage (A5) what that does not cover; the first use keeps its
// own figures, so a product used once is judged as before. Lines take part only where the
// posting moves them and their window shows stock (`linesTake`), components only where they were exploded, and a
// receipt takes nothing.
void chargeRunningStock(std::vector<std::vector<AnalysisRow>>& levels, int written, bool linesTake,
                        const QHash<QString, double>& lineStock) {
  std::vector<AnalysisRow*> rows;
  for (int l = 0; l < written; ++l)
    for (AnalysisRow& row : levels[static_cast<size_t>(l)])
      if (row.level > 1 || linesTake) rows.push_back(&row);
  std::stable_sort(rows.begin(), rows.end(), [](const AnalysisRow* a, const AnalysisRow* b) { return a->path < b->path; });
  struct Use {
    double stock = 0;  // the figure of the product's first use
    double taken = 0;  // what the rows so far took
  };
  QHash<QString, Use> uses;  // by code key
  for (AnalysisRow* row : rows) {
    const QString code = text::codeKey(row->code);
    const auto found = uses.find(code);
    if (found == uses.end()) {
      uses.insert(code, {row->level == 1 ? lineStock.value(row->path) : row->a3, row->a4});
      continue;
    }
    row->a3 = std::max(0.0, found->stock - found->taken);
    row->a5 = std::max(0.0, row->a4 - row->a3);
    found->taken += row->a4;
  }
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

StoredStockLines::StoredStockLines(const LineSource& lines, const StockPlan* pending) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  for (int i = 0; i < lines.lineCount(); ++i) {
    DocLine line = lines.line(i);
    if (IsStockLine(line)) {
      if (IsSpecLine(line.name)) {
        line.stock = NzNum(master.scalar(QStringLiteral("SELECT 庫存 FROM 產品規格 WHERE 編號 = ? AND 規格 = ?"),
                                         {line.code, GetSpecFromItemName(line.name)}));
      } else {
        line.stock = GetProductStock(line.code);
        if (pending) line.stock += pending->pendingProductStock(line.code);
      }
      line.newStock = line.stock - line.quantity;
    }
    lines_.push_back(std::move(line));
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
    QHash<QString, double> lineStock;  // by path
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
      lineStock.insert(row.path, line.newStock + line.quantity);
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
    const bool receiving = kindLetter == QStringLiteral("進");
    const bool linesTake = stockMode != 1;
    if (!receiving) chargeRunningStock(levels, explode ? limit : 1, linesTake, lineStock);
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
