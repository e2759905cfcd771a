#include "ganu/sales/delivery/DeliveryWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/sales/delivery/DeliverySave.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::delivery {

namespace {

const QString kUnbilled = QStringLiteral("未入帳");

const QString kNoteLines = QStringLiteral("出貨單明細");

// A note line as stored, under its line number; an empty link left Null.
NamedValues lineRow(const QString& number, const NoteLine& l, const QVariant& lineNo) {
  return {{QStringLiteral("編號"), number},
          {QStringLiteral("品號"), l.code},
          {QStringLiteral("品名"), l.name},
          {QStringLiteral("庫存"), l.stock},
          {QStringLiteral("數量"), l.quantity},
          {QStringLiteral("單位"), l.unit},
          {QStringLiteral("單價"), l.price},
          {QStringLiteral("小計"), l.amount},
          {QStringLiteral("單號"), l.link.isEmpty() ? QVariant() : QVariant(l.link)},
          {QStringLiteral("明細備註"), l.note},
          {QStringLiteral("項次"), lineNo}};
}

// Read again under the run's write lock: a statement or a review since the check before the run still refuses.
// `action` names what the run would do to the note ("刪除", "修改").
void requireUntaken(SaveRun& run, const QString& number, const QVariant& stamp, const QString& action) {
  if (!stamp.isNull() && NzStr(stamp) != kUnbilled)
    throw NoteTaken(noteVoucherSource(number) + QStringLiteral(" 已產生對帳單，不能") + action + QStringLiteral("！"),
                    QStringLiteral("對帳單已存在"));
  if (!run.scalar(QStringLiteral("SELECT 1 FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                      QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = ? AND IFNULL(覆核, '') <> '' LIMIT 1"),
                  {noteVoucherSource(number), session().gCompanyNo})
           .isNull())
    throw NoteTaken(noteVoucherSource(number) + QStringLiteral(" 已產生會計傳票且已覆核，不能") + action + QStringLiteral("！"),
                    QStringLiteral("傳票已存在"));
}

// Whether the note's stock mode records a line's product as a component row, so that the reversal gives it back.
bool recordsAsComponent(int stockMode, const QString& code, const QString& name) {
  const std::optional<StockTarget> target = LineStockTarget(kNoteTable, code, name);
  return stockMode == 1 && target && !target->variant;
}

}  // namespace

NoteHeader headerTakenFrom(const db::Recordset& source) {
  const auto value = [&](const char* column) { return source.value(0, QString::fromUtf8(column)); };
  NoteHeader h;
  h.maker = NzStr(value("製單員"));
  h.salesperson = NzStr(value("業務員"));
  h.department = NzStr(value("部門"));
  h.documentNote = NzStr(value("單據附註"));
  h.remark = NzStr(value("備註"));
  h.payment = NzStr(value("付款方式"));
  h.currency = NzStr(value("幣別"));
  h.discountRate = NzNum(value("折扣率"));
  h.exchangeRate = text::readNumber(NzStr(value("匯率")));
  h.date = qint32(NzNum(value("日期")));
  h.billingDate = qint32(NzNum(value("請款日期")));
  h.taxMode = text::clampToInt<int>(NzNum(value("稅金種類")));
  return h;
}

double takenAmount(double quantity, double price, double wholeQuantity, double wholeAmount) {
  if (quantity == wholeQuantity) return wholeAmount;
  return text::readNumber(records::lineAmount(quantity, price, session().gPriceFmt));
}

records::Totals NoteTotals(const NoteContent& content) {
  records::TotalsInput in;
  for (const NoteLine& l : content.lines) in.lineSum += l.amount;
  in.discountRate = content.header.discountRate;
  in.taxMode = content.header.taxMode;
  in.taxRate = session().gTaxRateOut;  // the delivery window's rate
  in.amountFormat = session().gAmtFmt;
  return records::RecalcTotals(in);
}

InvoiceContent invoiceOfNote(const NoteContent& note, const PartnerInfo& partner, const QString& time) {
  const NoteHeader& h = note.header;
  InvoiceContent c;
  c.customerCode = h.customerCode;
  // The invoice bears the buyer's invoice title, as every invoice of a buyer does; a buyer typed by hand, the
  // name on the note.
  c.customerName = partner.found ? InvoiceTitle(partner) : h.customerName;
  c.taxId = partner.taxId;
  c.address = partner.invoiceAddress;
  c.noteNo = h.number;
  c.maker = h.maker;
  c.allowance = h.discount + h.allowance;
  c.sales = h.subtotal;
  c.tax = h.tax;
  c.total = h.total;
  c.date = h.invoiceDate;
  c.time = time;
  c.exempt = h.taxMode == 0;
  for (const NoteLine& l : note.lines)
    if (!l.code.isEmpty())
      c.lines.push_back({.lineNo = l.lineNo, .code = l.code, .name = l.name, .quantity = l.quantity, .unit = l.unit,
                         .price = l.price, .amount = l.amount});
  return c;
}

QString noteVoucherSource(const QString& number) { return kNoteTable + QLatin1Char(':') + number; }

QString NextNoteNumber() { return GetNextDocNo(kNoteTable, AutomaticDocNoLength(), InvoiceNamesNote); }

std::vector<ConnectionMember> noteFiles() { return {&Session::gConnMaster, &Session::gConnAcct}; }

void RemoveStoredNote(SaveRun& run, const QString& number) {
  const QString notes = run.table(&Session::gConnTrade, kNoteTable);
  const db::Recordset stored =
      run.query(QStringLiteral("SELECT 對帳單號 FROM ") + notes + QStringLiteral(" WHERE 編號 = ?"), {number});
  if (stored.isEmpty()) return;
  requireUntaken(run, number, stored.value(0, 0), QStringLiteral("刪除"));

  StockPlan giveBack = RepostStoredDocStock(number, Sign::Plus, kNoteTable);
  giveBack.replaceComponents(kNoteTable, number, {});
  giveBack.write(run);
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnTrade, kNoteLines) +
                  QStringLiteral(" WHERE 編號 = ?"),
              {number});
  run.execute(QStringLiteral("DELETE FROM ") + notes + QStringLiteral(" WHERE 編號 = ?"), {number});
  RemoveSourceVouchers(run, noteVoucherSource(number), session().gCompanyNo);
}

void WriteNote(SaveRun& run, const QString& number, const NoteContent& content) {
  const NoteHeader& h = content.header;
  const records::Totals totals = NoteTotals(content);
  if (content.voucher) {
    VoucherPlan plan = *content.voucher;
    plan.source = noteVoucherSource(number);
    WriteVoucher(run, plan);
  }
  const bool voucherWritten = content.voucher && content.voucher->result == 1;
  insertRow(run, run.table(&Session::gConnTrade, kNoteTable),
            {{QStringLiteral("編號"), number},
             {QStringLiteral("廠商編號"), h.customerCode},
             {QStringLiteral("廠商名稱"), h.customerName},
             {QStringLiteral("批轉單號"), h.sourceLink},
             {QStringLiteral("製單員"), h.maker},
             {QStringLiteral("業務員"), h.salesperson},
             {QStringLiteral("部門"), h.department},
             {QStringLiteral("單據附註"), h.documentNote},
             {QStringLiteral("折扣款"), text::readNumber(totals.discount)},
             {QStringLiteral("折扣率"), h.discountRate},
             {QStringLiteral("折讓額"), 0},
             {QStringLiteral("合計"), text::readNumber(totals.subtotal)},
             {QStringLiteral("稅金"), text::readNumber(totals.tax)},
             {QStringLiteral("總計"), text::readNumber(totals.total)},
             {QStringLiteral("現款"), 0},
             {QStringLiteral("應款"), text::readNumber(totals.receivable)},
             {QStringLiteral("備註"), h.remark},
             {QStringLiteral("對帳單號"), kUnbilled},
             {QStringLiteral("匯率"), h.exchangeRate},
             {QStringLiteral("日期"), h.date},
             {QStringLiteral("請款日期"), h.billingDate},
             {QStringLiteral("付款方式"), h.payment},
             {QStringLiteral("狀況"), content.takeStock ? 1 : 0},
             {QStringLiteral("拋轉傳票"), voucherWritten ? 1 : 0},
             {QStringLiteral("幣別"), h.currency},
             {QStringLiteral("稅金種類"), h.taxMode},
             {QStringLiteral("Nu"), AutomaticDocNoLength()},
             {QStringLiteral("Ts"), h.stockMode}});

  std::vector<NamedValues> rows;
  StockPlan stock;
  std::vector<ComponentRow> recorded;
  int lineNo = 0;
  for (const NoteLine& l : content.lines) {
    if (l.code.isEmpty()) continue;
    rows.push_back(lineRow(number, l, ++lineNo));
    if (!content.takeStock) continue;
    PostLineStock(stock, Sign::Minus, l.quantity, kNoteTable, l.code, l.name);
    // A stored note of stock mode 1 gives back its recorded components, not its lines.
    if (recordsAsComponent(h.stockMode, l.code, l.name)) recorded.push_back({QString::number(lineNo), l.code, l.quantity});
  }
  insertRows(run, run.table(&Session::gConnTrade, kNoteLines), rows);
  if (!recorded.empty()) stock.replaceComponents(kNoteTable, number, std::move(recorded));
  stock.write(run);
}

void AddToStoredNote(SaveRun& run, const QString& number, const NoteLine& line, bool topUp) {
  const db::Recordset header = run.query(QStringLiteral("SELECT 對帳單號, 狀況, Ts FROM ") +
                                             run.table(&Session::gConnTrade, kNoteTable) + QStringLiteral(" WHERE 編號 = ?"),
                                         {number});
  if (header.isEmpty()) throw RuntimeError(3021, kNoteTable + QLatin1Char(' ') + number + QStringLiteral(" 已不存在"));
  requireUntaken(run, number, header.value(0, 0), QStringLiteral("修改"));
  const QString lines = run.table(&Session::gConnTrade, kNoteLines);
  QVariant lineNo;
  if (topUp) {
    const db::Recordset first = run.query(
        QStringLiteral("SELECT rowid, 項次, 數量, 單價 FROM ") + lines +
            QStringLiteral(" WHERE 編號 = ? AND 品號 = ? COLLATE NOCASE AND IFNULL(品名, '') = ? ORDER BY 項次, rowid LIMIT 1"),
        {number, line.code, line.name});
    if (!first.isEmpty()) {
      const double quantity = NzNum(first.value(0, 2)) + line.quantity;
      run.execute(QStringLiteral("UPDATE ") + lines + QStringLiteral(" SET 數量 = ?, 小計 = ? WHERE rowid = ?"),
                  {quantity, text::readNumber(records::lineAmount(quantity, NzNum(first.value(0, 3)), session().gPriceFmt)),
                   first.value(0, 0)});
      lineNo = first.value(0, 1);
    }
  }
  if (lineNo.isNull()) {
    lineNo = NzNum(run.scalar(QStringLiteral("SELECT IFNULL(MAX(項次), 0) + 1 FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"),
                              {number}));
    insertRow(run, run.table(&Session::gConnTrade, kNoteLines), lineRow(number, line, lineNo));
  }
  if (NzNum(header.value(0, 1)) == 0) return;
  StockPlan stock;
  PostLineStock(stock, Sign::Minus, line.quantity, kNoteTable, line.code, line.name);
  if (recordsAsComponent(text::clampToInt<int>(NzNum(header.value(0, 2))), line.code, line.name)) {
    std::vector<ComponentRow> rows;
    const db::Recordset recorded = run.query(
        QStringLiteral("SELECT 階層, 品號, 數量 FROM ") + run.table(&Session::gConnTrade, kNoteTable + QStringLiteral("明細組件")) +
            QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
        {number});
    for (const auto& r : recorded.rows()) rows.push_back({NzStr(r[0]), NzStr(r[1]), NzNum(r[2])});
    rows.push_back({QString::number(NzNum(lineNo)), line.code, line.quantity});
    stock.replaceComponents(kNoteTable, number, std::move(rows));
  }
  stock.write(run);
}

void RewriteNoteTotals(SaveRun& run, const QString& number) {
  const QString notes = run.table(&Session::gConnTrade, kNoteTable);
  const db::Recordset header =
      run.query(QStringLiteral("SELECT 折扣率, 稅金種類, 折讓額, 現款 FROM ") + notes + QStringLiteral(" WHERE 編號 = ?"), {number});
  if (header.isEmpty()) return;
  records::TotalsInput in;
  // The window sums the amounts of the lines that hold a product code, the sales-tax line among them.
  in.lineSum = NzNum(run.scalar(QStringLiteral("SELECT TOTAL(小計) FROM ") + run.table(&Session::gConnTrade, kNoteLines) +
                                    QStringLiteral(" WHERE 編號 = ? AND IFNULL(品號, '') <> ''"),
                                {number}));
  in.discountRate = NzNum(header.value(0, 0));
  in.taxMode = text::clampToInt<int>(NzNum(header.value(0, 1)));
  in.allowance = NzNum(header.value(0, 2));
  in.cash = NzNum(header.value(0, 3));
  in.taxRate = session().gTaxRateOut;
  in.amountFormat = session().gAmtFmt;
  const records::Totals t = records::RecalcTotals(in);
  updateRow(run, notes,
            {{QStringLiteral("折扣款"), text::readNumber(t.discount)},
             {QStringLiteral("合計"), text::readNumber(t.subtotal)},
             {QStringLiteral("稅金"), text::readNumber(t.tax)},
             {QStringLiteral("總計"), text::readNumber(t.total)},
             {QStringLiteral("應款"), text::readNumber(t.receivable)}},
            QStringLiteral("編號"), number);
}

}  // namespace ganu::sales::delivery
