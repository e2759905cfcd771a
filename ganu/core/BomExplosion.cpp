#include "ganu/core/BomExplosion.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/PickBuffer.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu {

namespace {

std::shared_ptr<CompositionWindow>& registeredWindow() {
  static std::shared_ptr<CompositionWindow> w;
  return w;
}

// One bill-of-materials line with what the explosion needs of its component's product row.
struct BillLine {
  QString component;
  QString componentName;
  double quantity = 0;
  double price = 0;
  bool found = false;  // the component is in 產品
  double stock = 0;
  QString productClass;
  double processingCost = 0;
  QString unit;
  QString sourcing;
  int lineNo = 0;
};

struct CodeHash {
  size_t operator()(const QString& s) const { return qHash(s); }
};
using Bills = std::unordered_map<QString, std::vector<BillLine>, CodeHash>;

// The distinct codes of `codes` as one JSON array, the parameter of a json_each join.
template <class Codes, class CodeOf>
QString codeList(const Codes& codes, CodeOf codeOf) {
  std::unordered_set<QString, CodeHash> seen;
  QJsonArray list;
  for (const auto& item : codes)
    if (seen.insert(codeOf(item)).second) list.append(codeOf(item));
  return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// The bill-of-materials lines of every distinct code of one level, each code's lines in 項次 order, with their
// components' product rows: one query per level. Codes compare as 產品組成件 and 產品 compare them (without regard
// to case); each code of the level gets the lines found for it.
Bills readBills(db::Connection& master, const std::vector<AnalysisRow>& parents) {
  const QString list = codeList(parents, [](const AnalysisRow& row) { return row.code; });
  // Stepped directly: a posting explodes its lines level by level, and each level's rows are read once.
  db::Statement rows = master.prepare(
      QStringLiteral("SELECT j.value, b.組件號, b.組件名, b.組成量, b.價格, p.編號 IS NOT NULL, p.庫存, p.類別, p.加工成本, "
                     "p.單位, p.外購, p.自製, p.委外加工, b.項次 "
                     "FROM json_each(?) AS j "
                     "JOIN 產品組成件 AS b ON b.編號 = j.value "
                     "LEFT JOIN 產品 AS p ON p.編號 = b.組件號 "
                     "ORDER BY j.key, b.項次, b.rowid"));
  rows.bind(1, list);
  Bills bills;
  while (rows.step()) {
    BillLine line;
    line.component = rows.text(1);
    line.componentName = rows.text(2);
    // A line without a quantity counts as none of the component (a NULL reads as 0).
    line.quantity = rows.real(3);
    line.price = rows.real(4);
    line.found = rows.int64(5) != 0;
    line.stock = rows.real(6);
    line.productClass = rows.text(7);
    line.processingCost = rows.real(8);
    line.unit = rows.text(9);
    line.sourcing = bom::sourcingText(rows.int64(10) != 0, rows.int64(11) != 0, rows.int64(12) != 0);
    line.lineNo = static_cast<int>(rows.int64(13));
    bills[rows.text(0)].push_back(std::move(line));
  }
  return bills;
}

// The rows writeAnalysis last committed, with the scratch file's stamp just after: a posting that follows its
// analysis takes them instead of reading the table back, for as long as the stamp shows nothing changed since.
struct WrittenAnalysis {
  std::optional<db::Connection::ChangeStamp> stamp;
  std::vector<AnalysisRow> rows;
};

WrittenAnalysis& lastWritten() {
  static WrittenAnalysis written;
  return written;
}

}  // namespace

std::shared_ptr<CompositionWindow> compositionWindow() { return registeredWindow(); }

std::shared_ptr<CompositionWindow> setCompositionWindow(std::shared_ptr<CompositionWindow> window) {
  auto previous = std::move(registeredWindow());
  registeredWindow() = std::move(window);
  return previous;
}

namespace bom {

std::unordered_map<QString, QString> productClasses(const std::vector<QString>& codes) {
  std::unordered_map<QString, QString> classes;
  if (codes.empty()) return classes;
  // One statement for all the codes: each statement outside a transaction locks and checks the file anew.
  db::Statement rows = openConnection(&Session::gConnMaster)
                           .prepare(QStringLiteral("SELECT j.value, p.類別 FROM json_each(?) AS j "
                                                   "JOIN 產品 AS p ON p.編號 = j.value"));
  rows.bind(1, codeList(codes, [](const QString& code) { return code; }));
  while (rows.step()) classes.try_emplace(rows.text(0), rows.text(1));
  return classes;
}

int levelLimit() {
  const int limit = session().gPrtLevel;
  if (limit < 1 || limit > 9) throw PickBuffer::outOfRange();
  return limit;
}

QString sourcingText(bool boughtIn, bool madeInHouse, bool processedOutside) {
  QStringList names;
  if (boughtIn) names << QStringLiteral("外購");
  if (madeInHouse) names << QStringLiteral("自製");
  if (processedOutside) names << QStringLiteral("委外加工");
  return names.join(QStringLiteral("；"));
}

QString pathNumber(int n) {
  // Two digits at least, zero-padded; built directly, as it runs once for every row of an explosion.
  if (n >= 0 && n < 100) {
    const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
  }
  return QString::number(n);
}

void expandLevels(std::vector<std::vector<AnalysisRow>>& levels, const Expansion& how) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  int lastNu = 0;
  for (const auto& level : levels) lastNu += static_cast<int>(level.size());
  for (size_t l = 0; l + 1 < levels.size(); ++l) {
    if (levels[l].empty()) continue;
    const Bills bills = readBills(master, levels[l]);
    const int childLevel = static_cast<int>(l) + 2;
    const QString levelDigit = QString::number(childLevel);
    std::vector<AnalysisRow>& children = levels[l + 1];
    int counter = 0;
    for (const AnalysisRow& parent : levels[l]) {
      const auto it = bills.find(parent.code);
      if (it == bills.end()) continue;
      for (const BillLine& line : it->second) {
        AnalysisRow row;
        row.nu = ++lastNu;
        row.code = line.component;
        row.name = line.componentName;
        row.path = parent.path + levelDigit + pathNumber(++counter);
        row.level = childLevel;
        row.perParent = line.quantity;
        row.lineNo = line.lineNo;
        if (how.workOrder) {
          if (!line.found)
            throw RuntimeError(3021, QStringLiteral("找不到組成件 ") + line.component + QStringLiteral(" 的產品資料"));
          row.a3 = line.processingCost;
          row.a4 = parent.a4 * line.quantity;
          row.productClass = line.productClass;
          row.unit = line.unit;
          row.orderText = line.sourcing;
        } else if (!how.shortage) {
          row.a3 = line.found ? line.processingCost : 0;
          row.a4 = line.price;
          row.a5 = line.found ? line.stock : 0;
          row.productClass = line.found ? line.productClass : QStringLiteral("遺失");
        } else {
          const double stock =
              (line.found ? line.stock : 0) + (how.pendingStock ? how.pendingStock(line.component) : 0);
          const double required = parent.a4 * line.quantity;
          row.a3 = stock;
          row.a4 = required;
          row.a5 = (how.receiving || stock >= required) ? 0 : required - stock;
          row.productClass = line.found ? line.productClass : QString();
          row.orderText = parent.orderText;
        }
        children.push_back(std::move(row));
      }
    }
  }
}

int writeAnalysis(std::vector<std::vector<AnalysisRow>>& levels, int upTo) {
  WrittenAnalysis& written = lastWritten();
  written.stamp.reset();
  written.rows.clear();
  std::optional<db::Connection::ChangeStamp> stamp;
  const int count = inSaveRun(&Session::gConnTemp, {}, [&](SaveRun& run) {
    int nu = 0;
    run.execute(QStringLiteral("DELETE FROM 產品分析"));
    RowInserter insert(run, QStringLiteral("產品分析"));
    for (int l = 0; l < upTo && l < static_cast<int>(levels.size()); ++l) {
      for (AnalysisRow& row : levels[l]) {
        row.nu = ++nu;
        insert.insert({{QStringLiteral("Nu"), row.nu},
                       {QStringLiteral("A1"), row.code},
                       {QStringLiteral("A2"), row.name},
                       {QStringLiteral("A3"), row.a3},
                       {QStringLiteral("A4"), row.a4},
                       {QStringLiteral("A5"), row.a5},
                       {QStringLiteral("A6"), row.path},
                       {QStringLiteral("A7"), row.level},
                       {QStringLiteral("A8"), row.productClass},
                       {QStringLiteral("A9"), row.perParent},
                       {QStringLiteral("A10"), row.unit},
                       {QStringLiteral("A11"), row.orderText}});
      }
    }
    // Taken inside the run, where the file is locked already: the commit leaves the stamp as it is (a
    // connection's own commits count among its own changes, which the last write has counted).
    stamp = run.connection().changeStamp();
    return nu;
  });
  // Kept only once committed: a run this one joined may still roll the rows back.
  db::Connection& scratch = openConnection(&Session::gConnTemp);
  if (!scratch.inTransaction()) {
    for (int l = 0; l < upTo && l < static_cast<int>(levels.size()); ++l)
      written.rows.insert(written.rows.end(), levels[l].begin(), levels[l].end());
    written.stamp = stamp;
  }
  return count;
}

std::vector<AnalysisRow> readAnalysis() {
  db::Connection& scratch = openConnection(&Session::gConnTemp);
  const WrittenAnalysis& written = lastWritten();
  if (written.stamp && *written.stamp == scratch.changeStamp()) return written.rows;
  return readAnalysisTable();
}

std::vector<AnalysisRow> readAnalysisTable() {
  const db::Recordset rows = openConnection(&Session::gConnTemp).query(QStringLiteral("SELECT Nu, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11 "
                                                       "FROM 產品分析 ORDER BY Nu"));
  std::vector<AnalysisRow> result;
  result.reserve(rows.rowCount());
  for (const auto& r : rows.rows()) {
    AnalysisRow row;
    row.nu = static_cast<int>(NzNum(r[0]));
    row.code = NzStr(r[1]);
    row.name = NzStr(r[2]);
    row.a3 = NzNum(r[3]);
    row.a4 = NzNum(r[4]);
    row.a5 = NzNum(r[5]);
    row.path = NzStr(r[6]);
    row.level = static_cast<int>(NzNum(r[7]));
    row.productClass = NzStr(r[8]);
    row.perParent = NzNum(r[9]);
    row.unit = NzStr(r[10]);
    row.orderText = NzStr(r[11]);
    result.push_back(std::move(row));
  }
  return result;
}

}  // namespace bom

namespace {

// The root row of one product's composition-and-cost explosion.
AnalysisRow compositionRoot(const QString& productCode) {
  const db::Recordset product =
      openConnection(&Session::gConnMaster)
          .query(QStringLiteral("SELECT 名稱, 類別, 庫存, 加工成本 FROM 產品 WHERE 編號 = ? LIMIT 1"), {productCode});
  AnalysisRow root;
  root.nu = 1;
  root.code = productCode;
  if (!product.isEmpty()) {
    root.name = NzStr(product.value(0, 0));
    root.productClass = NzStr(product.value(0, 1));
    root.a5 = NzNum(product.value(0, 2));
    root.a3 = NzNum(product.value(0, 3));
  }
  root.a4 = root.a3;
  root.path = QStringLiteral("101");
  root.level = 1;
  root.perParent = 1;
  return root;
}

// The level lists of an explosion down to gPrtLevel, the root in the first.
std::vector<std::vector<AnalysisRow>> levelsFrom(AnalysisRow root) {
  std::vector<std::vector<AnalysisRow>> levels(static_cast<size_t>(bom::levelLimit()));
  levels[0].push_back(std::move(root));
  return levels;
}

}  // namespace

std::vector<AnalysisRow> bom::compositionTree(const QString& productCode) {
  std::vector<std::vector<AnalysisRow>> levels = levelsFrom(compositionRoot(productCode));
  expandLevels(levels, {});
  std::vector<AnalysisRow> rows;
  int nu = 0;
  for (auto& level : levels)
    for (AnalysisRow& row : level) {
      row.nu = ++nu;
      rows.push_back(std::move(row));
    }
  return rows;
}

void ExplodeBom(const QString& productCode, const QString& productName, int startKind) {
  BusyCursor busy;
  runShowingErrors([&] {
    AnalysisRow root = compositionRoot(productCode);
    if (startKind == 1 && (productCode.isEmpty() || root.name.isEmpty())) {
      platform::prompter().message(QStringLiteral("找不到產品 ") + productCode + QStringLiteral("，無法分析組成及加工流程！"),
                                   QString(), platform::Icon::Information, platform::Buttons::Ok);
      return;
    }
    std::vector<std::vector<AnalysisRow>> levels = levelsFrom(std::move(root));
    bom::expandLevels(levels, {});
    bom::writeAnalysis(levels, static_cast<int>(levels.size()));

    if (const auto window = compositionWindow()) {
      if (startKind == 1)
        window->show(startKind, productCode, productName);
      else
        window->show(startKind, QString(), QString());
    }
  });
}

void WriteBackCostOrPrice(SaveRun& run, const LineSource& lines, int target) {
  const QString column = target == 0 ? QStringLiteral("合計成本") : QStringLiteral("售價");
  db::Statement update = run.prepare(QStringLiteral("UPDATE ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                     QStringLiteral(" SET ") + column + QStringLiteral(" = ? WHERE 編號 = ?"));
  for (int i = 0; i < lines.lineCount(); ++i) {
    const DocLine line = lines.line(i);
    if (line.code.isEmpty()) continue;
    update.bind(1, line.unitPrice);
    update.bind(2, line.code);
    update.run();
  }
}

void WriteBackCostOrPrice(const LineSource& lines, int target) {
  runShowingErrors([&] {
    inSaveRun(&Session::gConnMaster, {}, [&](SaveRun& run) { WriteBackCostOrPrice(run, lines, target); });
  });
}

}  // namespace ganu
