#include "ganu/production/workorders/WorkOrders.h"

#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

namespace {

QString textOf(const QVariant& v) { return v.isNull() ? QString() : NzStr(v); }
std::optional<double> numberOf(const QVariant& v) { return v.isNull() ? std::nullopt : std::optional<double>(NzNum(v)); }
std::optional<qint64> wholeOf(const QVariant& v) {
  return v.isNull() ? std::nullopt : std::optional<qint64>(qint64(NzNum(v)));
}

}  // namespace

std::optional<WorkOrder> readWorkOrder(SaveRun& run, const QString& number) {
  const db::Recordset header = run.query(
      QStringLiteral("SELECT * FROM ") + run.table(&Session::gConnAddDoc, QStringLiteral("託工單")) + QStringLiteral(" WHERE 編號 = ?"),
      {number});
  if (header.isEmpty()) return std::nullopt;
  const auto value = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };
  WorkOrder o;
  o.number = textOf(value("編號"));
  o.link = textOf(value("批轉單號"));
  o.maker = textOf(value("製單員"));
  o.salesperson = textOf(value("業務員"));
  o.department = textOf(value("部門"));
  o.documentNote = textOf(value("單據附註"));
  o.note = textOf(value("備註"));
  o.customerOrderNo = textOf(value("客戶單號"));
  o.payment = textOf(value("付款方式"));
  o.currency = textOf(value("幣別"));
  o.rate = numberOf(value("匯率"));
  o.date = wholeOf(value("日期"));
  o.billingDate = wholeOf(value("請款日期"));
  o.plannedDate = wholeOf(value("計畫日期"));
  o.dueDate = wholeOf(value("預交日期"));
  o.taxKind = wholeOf(value("稅金種類"));
  o.discountRate = numberOf(value("折扣率"));
  o.discount = numberOf(value("折扣款"));
  o.allowance = numberOf(value("折讓額"));
  o.subtotal = numberOf(value("合計"));
  o.tax = numberOf(value("稅金"));
  o.total = numberOf(value("總計"));
  o.cash = numberOf(value("現款"));
  o.receivable = numberOf(value("應款"));
  o.withMaterial = NzNum(value("帶料")) != 0;

  const db::Recordset lines = run.query(
      QStringLiteral("SELECT 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, 預交日, 明細備註, 單號1 FROM ") +
          run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細")) + QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
      {number});
  o.lines.reserve(size_t(lines.rowCount()));
  for (const auto& r : lines.rows()) {
    WorkOrderLine l;
    l.lineNo = text::clampToInt<int>(NzNum(r[0]));
    l.code = textOf(r[1]);
    l.name = textOf(r[2]);
    l.spec = textOf(r[3]);
    l.process = textOf(r[4]);
    l.quantity = NzNum(r[5]);
    l.unit = textOf(r[6]);
    l.price = NzNum(r[7]);
    l.amount = NzNum(r[8]);
    l.delivered = NzNum(r[9]);
    l.due = wholeOf(r[10]);
    l.note = textOf(r[11]);
    l.receiptMark = textOf(r[12]);
    o.lines.push_back(std::move(l));
  }
  return o;
}

NamedValues takenOverColumns(const WorkOrder& o) {
  return {{QStringLiteral("製單員"), storedText(o.maker)},
          {QStringLiteral("業務員"), storedText(o.salesperson)},
          {QStringLiteral("部門"), storedText(o.department)},
          {QStringLiteral("單據附註"), storedText(o.documentNote)},
          {QStringLiteral("備註"), storedText(o.note)},
          {QStringLiteral("匯率"), storedValue(o.rate)},
          {QStringLiteral("日期"), storedValue(o.date)},
          {QStringLiteral("請款日期"), storedValue(o.billingDate)},
          {QStringLiteral("計畫日期"), storedValue(o.plannedDate)},
          {QStringLiteral("預交日期"), storedValue(o.dueDate)},
          {QStringLiteral("付款方式"), storedText(o.payment)},
          {QStringLiteral("幣別"), storedText(o.currency)},
          {QStringLiteral("稅金種類"), storedValue(o.taxKind)},
          {QStringLiteral("折扣率"), storedValue(o.discountRate)},
          {QStringLiteral("帶料"), o.withMaterial ? 1 : 0}};
}

}  // namespace ganu::production::workorders
