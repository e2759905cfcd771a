/*
 * Loads one product's composition tree as a flat list of lines, works out subtotals and the cost
 * total from it, and writes one edited component row back to its bill line. Loading puts the rows
 * in tree order first, because parents are found from the rows already passed, and then reads step
 * prices and, on request, suppliers from the master file. The text helpers build and take apart
 * the item text that carries a row's level, code and name. Storing works from the values read
 * earlier, so a line changed meanwhile is not overwritten.
 */
#include "ganu/master/costing/CostAnalysis.h"

#include <algorithm>
#include <unordered_map>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/Literal.h"

namespace ganu::costing {

using text::u;

namespace {

const QString kSpace = QStringLiteral("\u3000");
const QString kMark = QStringLiteral("\u2514 ");

// The routing of one product: the price of the first step of each process name.
std::unordered_map<QString, double> stepPrices(db::Connection& master, const QString& code) {
  // Rows come in 項次 order and try_emplace ignores a name already present, so a process listed
  // twice keeps the price of its earlier step.
  std::unordered_map<QString, double> prices;
  const db::Recordset steps = master.query(
      u("SELECT 加工流程, 價格 FROM 產品加工流程 WHERE 編號 = ? ORDER BY 項次, rowid"), {code});
  for (const auto& r : steps.rows()) prices.try_emplace(NzStr(r[0]), NzNum(r[1]));
  return prices;
}

void readSuppliers(db::Connection& master, AnalysisLine& line) {
  const db::Recordset rows =
      master.query(u("SELECT 廠商編號 FROM 產品之廠商 WHERE 編號 = ? ORDER BY 項次, rowid"), {line.row.code});
  // With short names A and B the line gets supplier "A" and allSuppliers "A|B|"; a product without
  // suppliers leaves both empty but still gets its remark.
  bool first = true;
  for (const auto& r : rows.rows()) {
    const QString name = GetShortNameByCode(NzStr(r[0]), u("廠商"));
    if (first) line.supplier = name;
    first = false;
    line.allSuppliers += name + QLatin1Char('|');
  }
  line.remark = NzStr(master.scalar(u("SELECT 備註 FROM 產品 WHERE 編號 = ?"), {line.row.code}));
}

}  // namespace

CostAnalysis CostAnalysis::load(const QString& productCode, const QStringList& processNames, bool withSuppliers) {
  CostAnalysis a;
  a.processNames_ = processNames;
  std::vector<AnalysisRow> rows = bom::compositionTree(productCode);
  // Tree order: the roots in row order, each followed by its rows sorted by path code.
  std::vector<AnalysisRow> ordered;
  for (const AnalysisRow& root : rows) {
    if (root.level != 1) continue;
    ordered.push_back(root);
    std::vector<AnalysisRow> below;
    // The first three characters of a root's path select the rows that belong to it. The sort is
    // stable, so rows with equal paths keep the order of the explosion.
    for (const AnalysisRow& r : rows)
      if (r.level != 1 && r.path.startsWith(root.path.left(3))) below.push_back(r);
    std::stable_sort(below.begin(), below.end(),
                     [](const AnalysisRow& x, const AnalysisRow& y) { return x.path < y.path; });
    ordered.insert(ordered.end(), below.begin(), below.end());
  }
  db::Connection& master = openConnection(&Session::gConnMaster);
  // The parent of a row is the nearest row above it one level up.
  std::vector<int> lastAtLevel(11, -1);
  for (AnalysisRow& r : ordered) {
    AnalysisLine line;
    line.row = r;
    line.quantity = r.perParent;
    line.price = r.a4;
    line.code = r.code;
    line.name = r.name;
    const int index = int(a.lines_.size());
    // The clamp keeps the index inside the 11 slots; rows deeper than 10 share slot 10 and take
    // their parent from slot 9. Levels 1, 2, 3, 2 give the parents -1, 0, 1, 0.
    const int level = std::clamp(r.level, 1, 10);
    line.parent = level == 1 ? -1 : lastAtLevel[size_t(level - 1)];
    lastAtLevel[size_t(level)] = index;
    const std::unordered_map<QString, double> prices = stepPrices(master, r.code);
    for (const QString& name : processNames) {
      const auto it = prices.find(name);
      // One entry is pushed per process name, found or not, so index k means the same process in
      // every line's steps and in processNames.
      line.steps.push_back(it == prices.end() ? std::nullopt : std::optional<double>(it->second));
    }
    if (withSuppliers) readSuppliers(master, line);
    a.lines_.push_back(std::move(line));
  }
  return a;
}

double CostAnalysis::subtotal(int line) const {
  const AnalysisLine& l = lines_[size_t(line)];
  return l.quantity * l.price;
}

double CostAnalysis::total() const {
  double sum = 0;
  for (int i = 0; i < int(lines_.size()); ++i)
    if (!lines_[size_t(i)].isRoot()) sum += subtotal(i);
  return sum;
}

bool CostAnalysis::stepUnused(int k) const {
  // k must be an index into processNames; with no lines loaded the answer is true.
  return std::none_of(lines_.begin(), lines_.end(),
                      [k](const AnalysisLine& l) { return l.steps[size_t(k)].has_value(); });
}

QString treePrefix(int level) {
  if (level <= 1) return {};
  // Level 2 gives the mark alone, level 4 two full-width spaces and the mark.
  return kSpace.repeated(level - 2) + kMark;
}

QString itemText(int level, const QString& code, const QString& name) { return treePrefix(level) + code + kSpace + name; }

bool hasTreeMark(const QString& text) { return text.contains(kMark); }

QString afterTreeMark(const QString& text) {
  const qsizetype at = text.indexOf(kMark);
  return at < 0 ? text : text.mid(at + kMark.size());
}

std::pair<QString, QString> splitItem(const QString& text) {
  // Needs the text without its tree prefix, as afterTreeMark returns it: from level 3 on the
  // prefix itself begins with a full-width space, which would make the code empty.
  const qsizetype at = text.indexOf(kSpace);
  if (at < 0) return {text, QString()};
  return {text.left(at), text.mid(at + 1)};
}

bool storeComponent(const ComponentEdit& e) {
  // The columns the edit changes, each with the value it read; the column names are the program's own.
  QStringList sets, still;
  db::Params values, read;
  // Each changed column adds to all four lists at once, so placeholders and values stay in step.
  // The IFNULL forms let a stored NULL match the empty text or 0 it is compared with.
  const auto change = [&](const char* column, const QVariant& now, const QVariant& before, const char* asStored) {
    if (now == before) return;
    sets << u(column) + u(" = ?");
    values.push_back(now);
    still << u(asStored) + u(" = ?");
    read.push_back(before);
  };
  change("組件號", e.component, e.readComponent, "組件號");
  change("組件名", e.componentName, e.readName, "IFNULL(組件名, '')");
  change("組成量", e.quantity, e.readQuantity, "IFNULL(組成量, 0)");
  change("價格", e.price, e.readPrice, "IFNULL(價格, 0)");
  // The line the row came from: its parent's line with that 項次 that still holds the component read.
  QString line = u("SELECT rowid FROM 產品組成件 WHERE 編號 = ? AND 項次 = ? AND 組件號 = ?");
  db::Params keys{e.parentCode, e.lineNo, e.readComponent};
  for (int i = 0; i < still.size(); ++i) {
    line += u(" AND ") + still[i];
    keys.push_back(read[size_t(i)]);
  }
  line += u(" ORDER BY rowid LIMIT 1");
  return inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) {
    // With nothing changed no update runs; the result only tells whether the line is still there.
    if (sets.isEmpty()) return !run.connection().query(line, keys).isEmpty();
    // The SET placeholders come before those of the subquery, so the new values go first. Changing
    // only the quantity from 2 to 3 binds 3, parent code, 項次, component, 2.
    db::Params params = values;
    params.insert(params.end(), keys.begin(), keys.end());
    return run.execute(u("UPDATE 產品組成件 SET ") + sets.join(u(", ")) + u(" WHERE rowid = (") + line + u(")"), params) > 0;
  });
}

}  // namespace ganu::costing
