#pragma once
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

#include "ganu/core/NamedRow.h"
#include "ganu/export/common/ExportSettings.h"

namespace ganu {
class SaveRun;
}

// The owner of the export orders' records: 出訂單 (header) and 出訂單明細 (lines) in the export database, their
// numbering (Trade / ExOrderANum and the rows ExOdANumTxt / ExOdANumS of 設定), the link that names the
// quotation an order was made from (批轉單號 "報" + the quotation's number), and the writes a conversion or the
// order window makes inside its run.

namespace ganu::exporting::orders {

// The export order's function item: its rights and the function number of its edit locks.
inline constexpr int kExportOrderFunction = 162;
inline const QString kExportOrderName = QStringLiteral("出訂單");
// The mark an order's 批轉單號 names its quotation with, and the quotation's 批轉單號 names the order with.
inline const QString kQuoteMark = QStringLiteral("報");
inline const QString kOrderMark = QStringLiteral("訂");

common::ExportNumbering readExportOrderNumbering();

// The export manufacturing order's function item, its records 製造單 / 製造單明細 and its numbering
// (Trade / ExMkANum with the rows ExMkANumTxt / ExMkANumS of 設定).
inline constexpr int kExportMkFunction = 163;
inline const QString kExportMkName = QStringLiteral("製造單");
common::ExportNumbering readExportMkNumbering();

// An order line as stored.
struct ExportOrderLine {
  QString item, type, code, name, name2, unit, note;
  double quantity = 0, price = 0, amount = 0;
};

// An order's header values by column (texts, 匯率 and 合計 numbers, 日期 and 預交日期 date numbers, Nu); the
// columns not named keep their defaults.
using ExportOrderHeader = NamedValues;

// Inside `run` (which holds the export database): the order `number` with its header and its lines numbered 1, 2, 3
// ... in the order given. A number already stored fails with the duplicate-key error and writes nothing.
void writeExportOrder(SaveRun& run, const QString& number, const ExportOrderHeader& header,
                      const std::vector<ExportOrderLine>& lines);
// Inside `run`: the order `number` removed with its lines, and every quotation whose link names it loses the link,
// so that an order drawn later under the same number is never taken for that quotation's order.
void deleteExportOrder(SaveRun& run, const QString& number);

// Inside `run`: the manufacturing order `number` with its header and lines (品名2 not kept), as writeExportOrder.
void writeManufacturingOrder(SaveRun& run, const QString& number, const ExportOrderHeader& header,
                             const std::vector<ExportOrderLine>& lines);
// Inside `run`: the manufacturing order `number` removed with its lines.
void deleteManufacturingOrder(SaveRun& run, const QString& number);

// The stored lines of an order, by 項次.
std::vector<ExportOrderLine> storedExportOrderLines(const QString& number);

}  // namespace ganu::exporting::orders
