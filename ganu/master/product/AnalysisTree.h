#pragma once
#include <QString>
#include <utility>
#include <vector>

class QStandardItem;
class QStandardItemModel;

// The product analysis tree of the product editor: the product's components down to gPrtLevel levels ("組成件"),
// its process steps ("加工道次") and the products that use it ("被組成件"), as a Qt tree model. Every node carries
// its key (kKeyRole) and, for a component, its code (kTagRole); its text colour is its foreground.

namespace ganu::product {

// The deepest level of the analysis (level 1 is the product itself).
inline constexpr int kDeepestLevel = 9;

inline constexpr int kKeyRole = 0x0100 + 1;  // Qt::UserRole + 1
inline constexpr int kTagRole = 0x0100 + 2;

struct AnalysisInput {
  QString code;                                        // the product shown
  std::vector<std::pair<QString, QString>> components;  // the bill's lines as on screen: code, name
  std::vector<std::pair<QString, QString>> steps;       // the routing's lines as on screen: step name, quantity
  int levels = 2;                                       // gPrtLevel; clamped to 9, the deepest level kept
  bool analysisOn = true;                               // setting PRTSet12
};

// Empties the model and builds the three sections (or the one node "無使用產品分析功能" when the analysis is off).
// Deeper components and the where-used products are read from 產品組成件 and 產品 through gConnMaster; database
// errors are raised to the caller, with the nodes built so far left in the model.
void buildAnalysisTree(QStandardItemModel& model, const AnalysisInput& input);

// The node of a key, or null.
QStandardItem* findNode(const QStandardItemModel& model, const QString& key);

}  // namespace ganu::product
