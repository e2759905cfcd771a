/*
 * Builds the product analysis as three top-level sections in a fixed order: components, process
 * steps, then the products that use this one. The first component level and the steps come from
 * the input as shown on screen, while deeper components and the uses are queried through
 * gConnMaster, which must therefore be open when the analysis is on. A section with nothing to
 * show gets a single placeholder node. findNode later locates a node by the key stored in it.
 */
#include "ganu/master/product/AnalysisTree.h"

#include <QColor>
#include <QStandardItemModel>
#include <algorithm>
#include <functional>

#include "ganu/core/Session.h"
#include "ganu/master/product/Text.h"
#include "platform/db/Connection.h"

namespace ganu::product {

namespace {

const QColor kDarkBlue(0, 0, 128);

// The text colour of a component of level 3 to 9: the palette entry of the level less one.
QColor levelColour(int level) {
  // Seven entries serve levels 3 to 9: level 3 takes index 0 and level 9 index 6. The cap keeps a
  // larger level on the last entry.
  static const QColor colours[] = {QColor(0, 128, 0),   QColor(0, 128, 128), QColor(128, 0, 0),  QColor(128, 0, 128),
                                   QColor(128, 128, 0), QColor(192, 192, 192), QColor(128, 128, 128)};
  return level <= 2 ? kDarkBlue : colours[std::min(level, kDeepestLevel) - 3];
}

// The item has no owner until the caller appends it to the model or to a parent. An invalid colour
// sets no foreground, which leaves the choice to the view.
QStandardItem* node(const QString& key, const QString& text, const QColor& colour = QColor()) {
  auto* item = new QStandardItem(text);
  item->setData(key, kKeyRole);
  item->setEditable(false);
  if (colour.isValid()) item->setForeground(colour);
  return item;
}

// Pads to five digits, so 2 becomes "00002" and the first component's key is "CV200002".
QString running(int i) { return QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')); }

void addComponents(QStandardItemModel& model, const AnalysisInput& input) {
  const int levels = std::min(input.levels, kDeepestLevel);
  const bool anyCoded = std::any_of(input.components.begin(), input.components.end(),
                                    [](const auto& line) { return !line.first.isEmpty(); });
  // Level 1 is the product itself, so a depth of 1 or less leaves no components to list, just like
  // a bill whose codes are all blank.
  if (levels <= 1 || !anyCoded) {
    model.appendRow(node(u("RV"), u("無組成件")));
    return;
  }
  QStandardItem* root = node(u("RV"), u("組成件"), Qt::black);
  model.appendRow(root);
  // One counter runs through all levels and is raised before use, so the first component gets 2
  // and no number is used twice.
  int running_number = 1;
  std::vector<QStandardItem*> level;
  for (const auto& [code, name] : input.components) {
    if (code.isEmpty()) continue;
    QStandardItem* item = node(u("CV2") + running(++running_number), code + QLatin1Char(' ') + name, kDarkBlue);
    item->setData(code, kTagRole);
    root->appendRow(item);
    level.push_back(item);
  }
  db::Connection& master = *session().gConnMaster;
  // The level bound also ends the walk when a bill contains itself, directly or through a
  // component. Otherwise it stops once a level has no children.
  for (int L = 3; L <= levels && !level.empty(); ++L) {
    // One statement a level: the lines of every parent of the level, parent by parent, each in 項次 order.
    QStringList parents;
    // The list is sent in the order of level, and json_each returns each entry's zero-based
    // position as j.key. A code that occurs under two parents has two positions, so both nodes get
    // their own children.
    for (const QStandardItem* parent : level) parents << parent->data(kTagRole).toString();
    const db::Recordset rows = master.query(
        u("SELECT j.key, b.組件號, b.組件名 FROM json_each(?) AS j JOIN 產品組成件 AS b ON b.編號 = j.value "
          "ORDER BY j.key, b.項次, b.rowid"),
        {jsonList(parents)});
    std::vector<QStandardItem*> next;
    for (int r = 0; r < rows.rowCount(); ++r) {
      // j.key is the index into level, so the order of that vector must not change between
      // building parents and this lookup.
      QStandardItem* parent = level[size_t(rows.value(r, 0).toLongLong())];
      const QString code = rows.value(r, 1).toString();
      QStandardItem* item = node(u("CV") + QString::number(L) + running(++running_number),
                                 code + QLatin1Char(' ') + rows.value(r, 2).toString(), levelColour(L));
      item->setData(code, kTagRole);
      parent->appendRow(item);
      next.push_back(item);
    }
    level = std::move(next);
  }
}

void addSteps(QStandardItemModel& model, const AnalysisInput& input) {
  QStandardItem* root = nullptr;
  int n = 0;
  for (const auto& [name, quantity] : input.steps) {
    if (name.isEmpty()) continue;
    if (!root) {
      root = node(u("RV2"), u("加工道次"), Qt::black);
      model.appendRow(root);
    }
    // Counts only named steps: with a blank second line, the third line is shown as "2." and keyed
    // "HV2".
    ++n;
    root->appendRow(node(u("HV") + QString::number(n), QString::number(n) + u(".") + name + QLatin1Char(' ') + quantity,
                         kDarkBlue));
  }
  if (!root) model.appendRow(node(u("RV2"), u("無加工道次")));
}

void addUses(QStandardItemModel& model, const AnalysisInput& input) {
  db::Connection& master = *session().gConnMaster;
  // The LEFT JOIN keeps a parent that has no row in 產品; its name and category then come back null.
  // A parent that lists the component on two lines appears twice.
  const db::Recordset parents = master.query(
      u("SELECT c.編號, p.名稱, p.類別 FROM 產品組成件 AS c LEFT JOIN 產品 AS p ON p.編號 = c.編號 "
        "WHERE c.組件號 = ? ORDER BY c.編號, c.項次"),
      {input.code});
  if (parents.isEmpty()) {
    model.appendRow(node(u("RV3"), u("無被組成件")));
    return;
  }
  QStandardItem* root = node(u("RV3"), u("被組成件"), Qt::black);
  model.appendRow(root);
  for (int r = 0; r < parents.rowCount(); ++r) {
    const QString category = parents.value(r, 2).toString();
    QString text = QString::number(r + 1) + u(".") + parents.value(r, 0).toString() + QLatin1Char(' ') +
                   parents.value(r, 1).toString();
    if (!category.isEmpty()) text += u(" (") + category + u(")");
    root->appendRow(node(u("GV") + QString::number(r + 1), text, kDarkBlue));
  }
}

}  // namespace

void buildAnalysisTree(QStandardItemModel& model, const AnalysisInput& input) {
  // Deletes the previous nodes, so pointers obtained earlier from findNode must not be used after
  // a rebuild.
  model.clear();
  if (!input.analysisOn) {
    model.appendRow(node(u("RV"), u("無使用產品分析功能")));
    return;
  }
  addComponents(model, input);
  addSteps(model, input);
  addUses(model, input);
}

QStandardItem* findNode(const QStandardItemModel& model, const QString& key) {
  // Depth-first: a child is tested before its own children and before its next sibling. It is a
  // std::function because the lambda has to call itself by name.
  std::function<QStandardItem*(QStandardItem*)> search = [&](QStandardItem* parent) -> QStandardItem* {
    for (int r = 0; r < parent->rowCount(); ++r) {
      QStandardItem* child = parent->child(r);
      if (child->data(kKeyRole).toString() == key) return child;
      if (QStandardItem* found = search(child)) return found;
    }
    return nullptr;
  };
  return search(model.invisibleRootItem());
}

}  // namespace ganu::product
