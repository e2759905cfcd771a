/*
 * Stores one goods-receipt line as a detail row under its receipt number, through the save run it
 * is given.
 */
#include "ganu/purchase/receipts/GoodsReceipt.h"

#include <QVariant>

#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"

namespace ganu::purchase::receipts {

void WriteGoodsReceiptLine(SaveRun& run, const QString& number, const GoodsReceiptLine& line) {
  // A null mark string goes in as an empty QVariant, an empty one as text. 項次 is taken from the
  // line as given, so the caller numbers the lines.
  insertRow(run, run.table(&Session::gConnTrade, QStringLiteral("進貨單明細")),
            {{QStringLiteral("編號"), number},
             {QStringLiteral("品號"), line.code},
             {QStringLiteral("品名"), line.name},
             {QStringLiteral("庫存"), line.stock},
             {QStringLiteral("數量"), line.quantity},
             {QStringLiteral("單位"), line.unit},
             {QStringLiteral("單價"), line.price},
             {QStringLiteral("小計"), line.amount},
             {QStringLiteral("單號"), line.marks.isNull() ? QVariant() : QVariant(line.marks)},
             {QStringLiteral("明細備註"), line.note},
             {QStringLiteral("項次"), line.lineNo}});
}

}  // namespace ganu::purchase::receipts
