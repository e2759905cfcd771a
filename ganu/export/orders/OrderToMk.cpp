/*
 * Looks up the manufacturing order made from an export order, and makes a new one from it. The two
 * meet in the column 批轉單號: the conversion writes kOrderMark plus the order's number there, and the
 * lookup searches for the same text. Rights and edit locks come first, then one save run reads the
 * order, settles the number, deletes a replaced order and writes the new one.
 */
#include "ganu/export/orders/OrderToMk.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/export/orders/ExportOrders.h"
#include "platform/errors/ErrorText.h"

namespace ganu::exporting::orders {

using namespace ganu::exporting::common;

QString linkedMkNumber(const QString& orderNo) {
  // Several manufacturing orders can carry the same link, since a conversion may add a new one
  // beside the old; the lowest rowid wins.
  const db::Recordset rows = openConnection(&Session::gConnExport)
                                 .query(QStringLiteral("SELECT 編號 FROM 製造單 WHERE 批轉單號 = ? ORDER BY rowid LIMIT 1"),
                                        {QString(kOrderMark + orderNo)});
  return rows.isEmpty() ? QString() : NzStr(rows.value(0, 0));
}

std::optional<QString> ConvertExportOrderToMk(const MkConversion& c) {
  const bool overwriting = !c.overwrite.isEmpty();
  const ExportNumbering numbering = readExportMkNumbering();
  // An overwrite passes without a typed number because it normally reuses the number of the order
  // it replaces.
  if (!overwriting && numbering.mode == NumberingMode::Typed && c.typedNumber.isEmpty()) return std::nullopt;
  if (!documents::mayWriteTargets(kExportMkFunction, kExportMkName, overwriting)) return std::nullopt;
  documents::ConversionLocks locks;
  if (!locks.take(kExportOrderFunction, c.orderNo) || !locks.take(kExportMkFunction, c.overwrite)) return std::nullopt;

  return inSaveRun(&Session::gConnExport, {}, [&](SaveRun& run) {
    const db::Recordset header = run.query(QStringLiteral("SELECT * FROM ") + run.table(&Session::gConnExport, kExportOrderName) +
                                               QStringLiteral(" WHERE 編號 = ?"),
                                           {c.orderNo});
    if (header.isEmpty()) throw RuntimeError(3021, kExportOrderName + QLatin1Char(' ') + c.orderNo + QStringLiteral(" 已不存在"));
    const auto stored = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };

    QString number;
    QVariant length;
    // The link is tested again inside the run, as the target may have changed since the user chose
    // it. For order A1 it must still read kOrderMark + "A1"; otherwise the target stays and a
    // fresh number is drawn below.
    if (overwriting &&
        documents::earlierTarget(run, &Session::gConnExport, kExportMkName, QStringLiteral("批轉單號"), c.overwrite,
                                 QStringList{kOrderMark + c.orderNo}) == documents::EarlierTarget::Own) {
      const db::Recordset old = run.query(QStringLiteral("SELECT Nu FROM ") + run.table(&Session::gConnExport, kExportMkName) +
                                              QStringLiteral(" WHERE 編號 = ?"),
                                          {c.overwrite});
      // Nu has to be read before the deletion, which removes the row holding it.
      length = old.isEmpty() ? 0 : NzNum(old.value(0, 0));
      deleteManufacturingOrder(run, c.overwrite);
      number = c.overwrite;
    } else if (numbering.mode == NumberingMode::Typed && !c.typedNumber.isEmpty()) {
      number = c.typedNumber;
      length = 0;
    } else {
      // Typed numbering without a typed number (an overwrite whose target went meanwhile) draws the system's.
      ExportNumbering drawn = numbering;
      // Only the local copy changes mode, so the numbering read above keeps what the settings say.
      if (drawn.mode == NumberingMode::Typed) drawn.mode = NumberingMode::System;
      number = drawn.nextNumber(kExportMkName);
      length = drawn.lengthTag();
    }

    ExportOrderHeader values;
    for (const char* column : {"廠商編號", "廠商名稱", "製單員", "業務員", "部門", "佣金", "幣別"})
      values.emplace_back(QString::fromUtf8(column), NzStr(stored(column)));
    for (const char* column : {"合計", "匯率"}) values.emplace_back(QString::fromUtf8(column), NzNum(stored(column)));
    // Dates are carried over as whole numbers, while the texts above turn null into an empty
    // string through NzStr.
    for (const char* column : {"日期", "預交日期"}) values.emplace_back(QString::fromUtf8(column), qint64(NzNum(stored(column))));
    values.emplace_back(QStringLiteral("批轉單號"), kOrderMark + c.orderNo);
    values.emplace_back(QStringLiteral("Nu"), length);
    std::vector<ExportOrderLine> lines = storedExportOrderLines(c.orderNo);
    // The remark stays with the order.
    for (ExportOrderLine& l : lines) l.note = QString();
    writeManufacturingOrder(run, number, values, lines);
    return number;
  });
}

}  // namespace ganu::exporting::orders
