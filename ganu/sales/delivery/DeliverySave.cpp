#include "ganu/sales/delivery/DeliverySave.h"

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/documents/LinkMarks.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {


// A link record split at its line feeds, when it has at least `fields` fields.
std::optional<QStringList> linkFields(const QString& link, int fields) {
  QStringList parts = link.split(QLatin1Char('\n'));
  if (parts.size() < fields) return std::nullopt;
  return parts;
}

// Order link: 0 "訂單", 1 order number, 2 code, 3 ordered, 4 open, 5 taken, 6 customer's order number, 7 項次.
// The mark says whether the order line is delivered in full once this delivery is added, judged by what the line
// holds inside the run: after the save's own give-backs of deleted lines, and after other notes stored since the
// import dialog listed it.
bool markOrderLine(SaveRun& run, const LinkedLine& line, const QString& noteNo) {
  const std::optional<QStringList> f = linkFields(line.link, 8);
  if (!f) return false;
  const QString lines = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
  const QString orderNo = f->at(1);
  const double lineNo = text::readNumber(f->at(7));
  const db::Recordset found = run.query(QStringLiteral("SELECT 單號, IFNULL(數量, 0), IFNULL(已交量, 0) FROM ") + lines +
                                            QStringLiteral(" WHERE 編號 = ? AND 項次 = ? LIMIT 1"),
                                        {orderNo, lineNo});
  if (found.isEmpty()) return false;
  const bool full = found.value(0, 2).toDouble() + line.quantity >= found.value(0, 1).toDouble();
  const QString list = documents::appendMark(NzStr(found.value(0, 0)), QStringLiteral("銷"), noteNo, full);
  run.execute(QStringLiteral("UPDATE ") + lines +
                  QStringLiteral(" SET 單號 = ?, 已交量 = IFNULL(已交量, 0) + ? WHERE 編號 = ? AND 項次 = ?"),
              {list, line.quantity, orderNo, lineNo});
  return true;
}

// Work-order link: 0 "託工", 1 work-order number, 2 code, 3 specification, 4 process kind, 5 the line's quantity,
// 6 delivered including this note. An empty specification or process kind matches a missing one.
bool markWorkOrderLine(SaveRun& run, const LinkedLine& line, const QString& noteNo, double factor) {
  const std::optional<QStringList> f = linkFields(line.link, 7);
  if (!f) return false;
  const QString lines = run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細"));
  const double quantity = text::readNumber(f->at(5));
  const db::Recordset found = run.query(
      QStringLiteral("SELECT 項次, 單號2 FROM ") + lines +
          QStringLiteral(" WHERE 編號 = ? AND 品號 = ? AND IFNULL(規格, '') = ? AND IFNULL(加工種類, '') = ? "
                         "AND 數量 = ? ORDER BY 項次 LIMIT 1"),
      {f->at(1), f->at(2), f->at(3), f->at(4), quantity});
  if (found.isEmpty()) return false;
  const bool full = text::readNumber(f->at(6)) >= quantity * factor;
  const QString list = documents::appendMark(NzStr(found.value(0, 1)), QStringLiteral("出貨"), noteNo, full);
  // Lines equal in all five are told apart by their 項次: only the first one found is marked.
  run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 單號2 = ? WHERE 編號 = ? AND 項次 = ?"),
              {list, f->at(1), found.value(0, 0)});
  return true;
}

bool isOrderLink(const QString& link) { return link.startsWith(QStringLiteral("訂單")); }
bool isWorkOrderLink(const QString& link) { return link.startsWith(QStringLiteral("託工")); }

}  // namespace

int MarkOrderLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo) {
  int marked = 0;
  for (const LinkedLine& line : lines)
    if (isOrderLink(line.link) && markOrderLine(run, line, noteNo)) ++marked;
  return marked;
}

int MarkWorkOrderLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo, double factor) {
  int marked = 0;
  for (const LinkedLine& line : lines)
    if (isWorkOrderLink(line.link) && markWorkOrderLine(run, line, noteNo, factor)) ++marked;
  return marked;
}

MarkResult MarkSourceLines(SaveRun& run, const std::vector<LinkedLine>& lines, const QString& noteNo,
                           double workOrderFactor) {
  return {MarkOrderLines(run, lines, noteNo), MarkWorkOrderLines(run, lines, noteNo, workOrderFactor)};
}

std::vector<ConnectionMember> markFiles(const std::vector<LinkedLine>& lines) {
  std::vector<ConnectionMember> files;
  for (const LinkedLine& line : lines) {
    if (isOrderLink(line.link)) addFile(files, &Session::gConnSubTrade);
    if (isWorkOrderLink(line.link)) addFile(files, &Session::gConnAddDoc);
  }
  return files;
}

std::optional<InvoiceStep> ChooseInvoiceStep(bool adding, const QString& newNo, const QString& oldNo,
                                             const std::function<int()>& askOld) {
  if (adding || oldNo.isEmpty()) {
    if (newNo.isEmpty()) return std::nullopt;
    return InvoiceStep{InvoiceWay::Write, newNo, QString()};
  }
  if (text::codesEqual(newNo, oldNo)) return InvoiceStep{InvoiceWay::DeleteOld, newNo, oldNo};
  switch (askOld ? askOld() : 0) {
    case 1:
      return InvoiceStep{InvoiceWay::VoidOld, newNo, oldNo};
    case 2:
      return InvoiceStep{InvoiceWay::DeleteOld, newNo, oldNo};
    case 3:
      if (newNo.isEmpty()) return std::nullopt;
      return InvoiceStep{InvoiceWay::Write, newNo, QString()};
    default:
      return std::nullopt;
  }
}

void WriteInvoiceFromNote(SaveRun& run, const InvoiceStep& step, const InvoiceContent& c) {
  const bool rewrite = step.way == InvoiceWay::DeleteOld && !step.newNo.isEmpty() &&
                       text::codesEqual(step.newNo, step.oldNo);
  if (step.way == InvoiceWay::DeleteOld && !rewrite) documents::DeleteInvoice(run, step.oldNo);
  else if (step.way == InvoiceWay::VoidOld) documents::VoidInvoice(run, step.oldNo);
  if (step.newNo.isEmpty()) return;
  documents::InvoiceRecord invoice;
  invoice.number = step.newNo;
  invoice.customerCode = c.customerCode;
  invoice.customerName = c.customerName;
  invoice.taxId = c.taxId;
  invoice.address = c.address;
  invoice.deliveryNo = c.noteNo;
  invoice.maker = c.maker;
  invoice.allowance = c.allowance;
  // The note's own figures, as its window computed them in its tax mode.
  invoice.sales = c.sales;
  invoice.taxAmount = c.tax;
  invoice.total = c.total;
  invoice.date = c.date;
  invoice.time = c.time;
  invoice.tax = c.exempt ? documents::InvoiceTax::Exempt : documents::InvoiceTax::Taxable;
  invoice.lines = c.lines;
  if (rewrite) documents::RewriteInvoice(run, invoice);
  else documents::WriteInvoice(run, invoice);
}

bool InvoiceNamesNote(const QString& noteNo) {
  return !openConnection(&Session::gConnStmt)
              .scalar(QStringLiteral("SELECT 1 FROM 發票單 WHERE 出貨單號 = ? AND IFNULL(作廢, 0) = 0 LIMIT 1"), {noteNo})
              .isNull();
}

}  // namespace ganu::sales::delivery
