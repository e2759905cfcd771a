/*
 * Turns a stored quotation and its reviewed lines into an export order. Rights and edit locks are
 * settled first, outside the save run. One run then rechecks the link, removes the earlier order,
 * draws a number, writes the new order and points the quotation at it. Header values come from the
 * database row, while line values come from the caller.
 */
#include "ganu/export/quotations/QuoteToOrder.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/ConversionGuards.h"
#include "ganu/export/orders/ExportOrders.h"
#include "ganu/export/quotations/ExportQuotes.h"
#include "platform/text/Numbers.h"

namespace ganu::exporting::quotations {

using namespace ganu::exporting::common;
using namespace ganu::exporting::orders;

QString linkedOrderNumber(const QString& link) {
  QString number = link;
  return number.remove(kOrderMark);
}

std::optional<QString> ConvertExportQuoteToOrder(const QString& quoteNo, const QString& shownLink,
                                                 const std::vector<OutlineLine>& lines) {
  const QString earlier = linkedOrderNumber(shownLink);
  if (!documents::mayWriteTargets(kExportOrderFunction, kExportOrderName, !earlier.isEmpty())) return std::nullopt;
  // Declared at function scope, so it outlives the save run below.
  documents::ConversionLocks locks;
  if (!locks.take(kExportQuoteFunction, quoteNo) || !locks.take(kExportOrderFunction, earlier)) return std::nullopt;

  return inSaveRun(&Session::gConnExport, {}, [&](SaveRun& run) {
    const QString quotes = run.table(&Session::gConnExport, QStringLiteral("出報單"));
    const db::Recordset header =
        run.query(QStringLiteral("SELECT * FROM ") + quotes + QStringLiteral(" WHERE 編號 = ?"), {quoteNo});
    if (header.isEmpty()) throw RuntimeError(3021, QStringLiteral("出報單 ") + quoteNo + QStringLiteral(" 已不存在"));
    const auto stored = [&](const QString& column) { return header.value(0, column); };
    // shownLink is what the user saw and confirmed. Comparing it with the row inside the run stops
    // a conversion started from an outdated window before anything is deleted.
    if (NzStr(stored(QStringLiteral("批轉單號"))) != shownLink) throw documents::ConvertedMeanwhile();

    if (!earlier.isEmpty() &&
        documents::earlierTarget(run, &Session::gConnExport, QStringLiteral("出訂單"), QStringLiteral("批轉單號"), earlier,
                                 QStringList{kQuoteMark + quoteNo}) == documents::EarlierTarget::Own)
      deleteExportOrder(run, earlier);

    ExportNumbering numbering = readExportOrderNumbering();
    // A conversion has no box for typing a number, so one must be drawn automatically.
    if (numbering.mode == NumberingMode::Typed) numbering.mode = NumberingMode::System;
    const QString number = numbering.nextNumber(kExportOrderName);

    std::vector<ExportOrderLine> orderLines;
    double total = 0;
    for (const OutlineLine& l : lines) {
      ExportOrderLine o;
      o.item = l.item;
      o.type = l.type;
      o.code = l.code;
      o.name = l.name;
      o.name2 = l.name2;
      o.unit = l.unit;
      o.quantity = text::readNumber(l.quantity);
      o.price = l.price;
      // The amount is computed anew and l.amount is ignored, because the user may have changed
      // quantity or price. Lines of 3 × 10 and 2 × 5 give a total of 40.
      o.amount = lineAmount(o.quantity, o.price);
      total += o.amount;
      orderLines.push_back(std::move(o));
    }
    ExportOrderHeader values;
    // These columns are copied as text under the same name, so each must exist in both tables.
    // Numeric and date columns are added separately below to keep their types.
    for (const char* column : {"廠商編號", "廠商名稱", "製單員", "業務員", "部門", "報價項目", "報價項目2", "交貨條件",
                               "交貨條件2", "付款條件", "付款條件2", "其他事項", "其他事項2", "交貨時間", "交貨時間2",
                               "有效期限", "有效期限2", "備註", "幣別"})
      values.emplace_back(QString::fromUtf8(column), NzStr(stored(QString::fromUtf8(column))));
    values.emplace_back(QStringLiteral("匯率"), NzNum(stored(QStringLiteral("匯率"))));
    values.emplace_back(QStringLiteral("合計"), total);
    values.emplace_back(QStringLiteral("批轉單號"), kQuoteMark + quoteNo);
    values.emplace_back(QStringLiteral("日期"), qint64(NzNum(stored(QStringLiteral("日期")))));
    values.emplace_back(QStringLiteral("預交日期"), qint64(NzNum(stored(QStringLiteral("預交日期")))));
    values.emplace_back(QStringLiteral("Nu"), numbering.lengthTag());
    writeExportOrder(run, number, values, orderLines);
    // Written after the order itself, in the marked form that linkedOrderNumber undoes: order A001
    // is stored as 訂A001.
    run.execute(QStringLiteral("UPDATE ") + quotes + QStringLiteral(" SET 批轉單號 = ? WHERE 編號 = ?"),
                {QString(kOrderMark + number), quoteNo});
    return number;
  });
}

}  // namespace ganu::exporting::quotations
