#include "ganu/sales/delivery/DeliveryWriting.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/sales/delivery/DeliverySave.h"
#include "platform/text/Numbers.h"

namespace ganu::delivery {

namespace {

const QString kUnbilled = QStringLiteral("未入帳");

QString refusal(const QString& number, const char* what) {
  return noteVoucherSource(number) + QString::fromUtf8(what);
}

}  // namespace

records::Totals NoteTotals(const NoteContent& content) {
  records::TotalsInput in;
  for (const NoteLine& l : content.lines) in.lineSum += l.amount;
  in.discountRate = content.header.discountRate;
  in.taxMode = content.header.taxMode;
  in.taxRate = session().gTaxRateOut;  // the delivery window's rate
  in.amountFormat = session().gAmtFmt;
  return records::RecalcTotals(in);
}

QString noteVoucherSource(const QString& number) { return kNoteTable + QLatin1Char(':') + number; }

int automaticNumberLength() {
  const Session& s = session();
  return int(s.gDocNoPrefix.size()) + text::clampToInt<int>(text::roundHalfAway(text::readNumber(s.gDocNoDigits)));
}

QString NextNoteNumber() {
  const Session& s = session();
  const int width = text::clampToInt<int>(text::roundHalfAway(text::readNumber(s.gDocNoDigits)));
  QString number = GetNextDocNo(kNoteTable, automaticNumberLength());
  while (!number.isEmpty() && InvoiceNamesNote(number)) number = FollowingDocNo(number, width);
  return number;
}

std::vector<ConnectionMember> noteFiles() { return {&Session::gConnMaster, &Session::gConnAcct}; }

void RemoveStoredNote(SaveRun& run, const QString& number) {
  const QString notes = run.table(&Session::gConnTrade, kNoteTable);
  const db::Recordset stored =
      run.query(QStringLiteral("SELECT 對帳單號 FROM ") + notes + QStringLiteral(" WHERE 編號 = ?"), {number});
  if (stored.isEmpty()) return;
  // Read again under the run's write lock: a statement or a review since the check before the run still refuses.
  const QVariant stamp = stored.value(0, 0);
  if (!stamp.isNull() && NzStr(stamp) != kUnbilled) throw NoteTaken(refusal(number, " 已產生對帳單，不能刪除！"), QStringLiteral("對帳單已存在"));
  if (!run.scalar(QStringLiteral("SELECT 1 FROM ") + run.table(&Session::gConnAcct, QStringLiteral("傳票")) +
                      QStringLiteral(" WHERE 傳票來源 = ? AND 公司編號 = ? AND IFNULL(覆核, '') <> '' LIMIT 1"),
                  {noteVoucherSource(number), session().gCompanyNo})
           .isNull())
    throw NoteTaken(refusal(number, " 已產生會計傳票且已覆核，不能刪除！"), QStringLiteral("傳票已存在"));

  StockPlan giveBack = RepostStoredDocStock(number, Sign::Plus, kNoteTable);
  giveBack.replaceComponents(kNoteTable, number, {});
  giveBack.write(run);
  run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnTrade, QStringLiteral("出貨單明細")) +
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
  run.execute(
      QStringLiteral("INSERT INTO ") + run.table(&Session::gConnTrade, kNoteTable) +
          QStringLiteral(" (編號, 廠商編號, 廠商名稱, 批轉單號, 製單員, 業務員, 部門, 單據附註, 折扣款, 折扣率, 折讓額, "
                         "合計, 稅金, 總計, 現款, 應款, 備註, 對帳單號, 匯率, 日期, 請款日期, 付款方式, 狀況, 拋轉傳票, "
                         "幣別, 稅金種類, Nu, Ts) VALUES (?,?,?,?,?,?,?,?,?,?,0,?,?,?,0,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
      {number, h.customerCode, h.customerName, h.sourceLink, h.maker, h.salesperson, h.department, h.documentNote,
       text::readNumber(totals.discount), h.discountRate, text::readNumber(totals.subtotal),
       text::readNumber(totals.tax), text::readNumber(totals.total), text::readNumber(totals.receivable), h.remark,
       kUnbilled, h.exchangeRate, h.date, h.billingDate, h.payment, content.takeStock ? 1 : 0,
       voucherWritten ? 1 : 0, h.currency, h.taxMode, automaticNumberLength(), h.stockMode});

  db::Statement insert = run.prepare(
      QStringLiteral("INSERT INTO ") + run.table(&Session::gConnTrade, QStringLiteral("出貨單明細")) +
      QStringLiteral(" (編號, 品號, 品名, 庫存, 數量, 單位, 單價, 小計, 單號, 明細備註, 項次) VALUES (?,?,?,?,?,?,?,?,?,?,?)"));
  StockPlan stock;
  std::vector<ComponentRow> recorded;
  int lineNo = 0;
  for (const NoteLine& l : content.lines) {
    if (l.code.isEmpty()) continue;
    const QVariantList values = {number,   l.code,  l.name,   l.stock,
                                 l.quantity, l.unit, l.price, l.amount,
                                 l.link.isEmpty() ? QVariant() : QVariant(l.link), l.note, ++lineNo};
    for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values[i]);
    insert.run();
    insert.reset();
    if (!content.takeStock) continue;
    UpdateStock(stock, Sign::Minus, l.quantity, l.code, l.name);
    // A stored note of stock mode 1 gives back its recorded components, not its lines.
    if (h.stockMode == 1 && l.code != QStringLiteral("SalesTax") && !IsSpecLine(l.name))
      recorded.push_back({QString::number(lineNo), l.code, l.quantity});
  }
  if (!recorded.empty()) stock.replaceComponents(kNoteTable, number, std::move(recorded));
  stock.write(run);
}

}  // namespace ganu::delivery
