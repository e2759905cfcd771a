#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "ganu/core/BomExplosion.h"

// The one owner of the manufacturing orders (製令單, the lines in 製令單明細, both in the production file). Every
// writer (the manufacturing-order window, the customer order's conversion, the export order's) stores through
// these functions, which fill every column a reader relies on (編號, 日期, 生產數量, 完成數量 of the header;
// 編號, 項次, 數量 of a line) and write a header together with its lines, in one run: all or nothing.

namespace ganu {
class SaveRun;
}

namespace ganu::production {

// The function item of manufacturing orders: its rights, the function number of its edit locks.
inline constexpr int kMfgOrderFunction = 52;

struct MfgOrder {
  QString number{};      // 編號
  qint32 date = 0;     // 日期, yyyymmdd, 0 = none
  QString productCode{}; // 產品號
  QString productName{}; // 產品名
  double quantity = 0; // 生產數量
  double finished = 0; // 完成數量
  QString unit{};        // 生產單位
  QString maker{};       // 製單員
  QString department{};  // 部門
  QString orderNo{};     // 訂單編號
  QString note{};        // 備註
};

struct MfgOrderLine {
  QString item{};        // 品項
  double quantity = 0; // 數量
  QString unit{};        // 單位
  QString route{};       // 製程別
  bool confirmed = false;  // 確認
  QString note{};        // 附註
};

// The lines of a manufacturing order from an exploded tree (LineTree.h): item text by level, the extended
// quantity, the unit, and as 製程別 the item's route ("○" + each step of 產品加工流程) or, without steps, its
// sourcing text.
std::vector<MfgOrderLine> mfgOrderLinesFromTree(const std::vector<AnalysisRow>& tree);
// The route text of a product: "○" + each step of 產品加工流程 in step order; empty without steps.
QString routeText(const QString& productCode);

// --- Writes inside a caller's run over the production file -------------------------------------------------------
// Inserts a new order with its lines (項次 1, 2, 3 ...). A number stored already raises the duplicate-key error.
void insertMfgOrder(SaveRun& run, const MfgOrder& order, const std::vector<MfgOrderLine>& lines);
// Replaces a stored order's header and lines; an order that is no longer stored raises the row-changed error
// (another workstation deleted it), so nothing is written for it.
void replaceMfgOrder(SaveRun& run, const MfgOrder& order, const std::vector<MfgOrderLine>& lines);
// Deletes the orders with their lines.
void removeMfgOrders(SaveRun& run, const QStringList& numbers);
// Replaces the lines of the order `number` (項次 1, 2, 3 ...): for a window whose record base writes the header row
// in the same run; no lines removes them.
void writeMfgOrderLines(SaveRun& run, const QString& number, const std::vector<MfgOrderLine>& lines);

// --- Runs of their own --------------------------------------------------------------------------------------------
// Stores a new order (isNew) or an edited one, header and lines in one run.
void saveMfgOrder(const MfgOrder& order, const std::vector<MfgOrderLine>& lines, bool isNew);
// Deletes a stored order with its lines, in one run.
void deleteMfgOrder(const QString& number);

// --- Reads ------------------------------------------------------------------------------------------------------
std::optional<MfgOrder> readMfgOrder(const QString& number);
std::vector<MfgOrderLine> readMfgOrderLines(const QString& number);
// Every order number in number order.
QStringList mfgOrderNumbers();
// The numbers of the orders made for the customer order `orderNo` (訂單編號).
QStringList mfgOrdersOfCustomerOrder(const QString& orderNo);

}  // namespace ganu::production
