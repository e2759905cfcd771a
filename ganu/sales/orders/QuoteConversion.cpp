/*
 * Turns a stored quote, whole or in part, into a new customer order. ConvertQuoteToOrder does
 * everything in one save run: it reads the quote, filters its lines, settles the amounts, inserts
 * header and lines, and notes the new order's number on the quote. storedQuoteLines reads the same
 * lines through the same query and mapping but outside a run, so the line numbers it returns are
 * those that choice.lineNos is matched against.
 */
#include "ganu/sales/orders/QuoteConversion.h"

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::orders {

namespace {

// The table name is left open because a run names its tables through run.table, while the plain
// connection uses the bare name. linesOf takes the columns by position, so their order here must
// match it.
const QString kQuoteLines = QStringLiteral(
    "SELECT 項次, 品號, 品名, 單位, 明細備註, 庫存, 數量, 單價, 小計 FROM %1 WHERE 編號 = ? ORDER BY 項次, rowid");

std::vector<QuoteLine> linesOf(const db::Recordset& rows) {
  std::vector<QuoteLine> lines;
  for (const auto& r : rows.rows())
    lines.push_back({int(NzNum(r[0])), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzNum(r[5]), NzNum(r[6]),
                     NzNum(r[7]), NzNum(r[8])});
  return lines;
}

}  // namespace

std::vector<QuoteLine> storedQuoteLines(const QString& quoteNo) {
  return linesOf(openConnection(&Session::gConnSubTrade).query(kQuoteLines.arg(QStringLiteral("報價單明細")), {quoteNo}));
}

QString ConvertQuoteToOrder(const QString& quoteNo, const QuoteOrderChoice& choice) {
  return inSaveRun(&Session::gConnSubTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    const QString quotes = run.table(&Session::gConnSubTrade, QStringLiteral("報價單"));
    const db::Recordset header =
        run.query(QStringLiteral("SELECT * FROM ") + quotes + QStringLiteral(" WHERE 編號 = ?"), {quoteNo});
    // Without its header there is nothing to copy, so a quote deleted meanwhile ends the run here.
    if (header.isEmpty()) throw RuntimeError(3021, QStringLiteral("報價單 ") + quoteNo + QStringLiteral(" 已不存在"));
    const auto value = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };
    const Session& s = session();
    const int length = AutomaticDocNoLength();
    const QString number = GetNextDocNo(QStringLiteral("訂貨單"), length);

    std::vector<QuoteLine> lines;
    for (QuoteLine& l : linesOf(run.query(kQuoteLines.arg(run.table(&Session::gConnSubTrade, QStringLiteral("報價單明細"))),
                                          {quoteNo}))) {
      // A line needs both to be chosen by its 項次 and to carry a stock code; any other line is left
      // out, also when the whole quote is converted.
      if (!choice.lineNos.count(l.lineNo) || !IsStockCode(l.code)) continue;
      // Replaces the stock figure kept in the quote with the product's present one.
      if (choice.freshStock)
        l.stock = NzNum(run.scalar(QStringLiteral("SELECT 庫存 FROM ") + run.table(&Session::gConnMaster, QStringLiteral("產品")) +
                                       QStringLiteral(" WHERE 編號 = ?"),
                                   {l.code}));
      lines.push_back(std::move(l));
    }

    // The positions are shared by the names, the copied values and the computed figures below, so
    // a change of order must be made in all of them.
    const char* amountColumns[] = {"折扣款", "折扣率", "折讓額", "合計", "稅金", "總計", "現款", "應款"};
    double amounts[8];
    // For a whole conversion the quote's stored amounts are taken over unchanged, not worked out
    // again from the lines.
    if (choice.whole) {
      for (int i = 0; i < 8; ++i) amounts[i] = NzNum(value(amountColumns[i]));
    } else {
      // As the order window computes them: the converted lines at the order's (purchase) rate.
      records::TotalsInput in;
      for (const QuoteLine& l : lines) in.lineSum += l.amount;
      in.discountRate = NzNum(value("折扣率"));
      in.taxMode = int(NzNum(value("稅金種類")));
      in.taxRate = s.gTaxRateIn;
      in.amountFormat = s.gAmtFmt;
      const records::Totals t = records::RecalcTotals(in);
      // In a partial conversion 折讓額 and 現款 are 0, since they belong to the quote as a whole; 應款
      // therefore equals 總計.
      const double figures[] = {text::readNumber(t.discount), in.discountRate, 0, text::readNumber(t.subtotal),
                                text::readNumber(t.tax), text::readNumber(t.total), 0, text::readNumber(t.total)};
      std::copy(std::begin(figures), std::end(figures), amounts);
    }
    NamedValues row = {{QStringLiteral("編號"), number}};
    for (const char* c : {"廠商編號", "廠商名稱", "製單員", "業務員", "部門", "單據附註"})
      row.emplace_back(QString::fromUtf8(c), value(c));
    for (int i = 0; i < 8; ++i) row.emplace_back(QString::fromUtf8(amountColumns[i]), amounts[i]);
    row.emplace_back(QStringLiteral("批轉來源"), QString(QStringLiteral("報") + quoteNo));
    for (const char* c : {"備註", "匯率", "日期", "請款日期", "計畫日期", "預交日期", "付款方式", "幣別", "稅金種類"})
      row.emplace_back(QString::fromUtf8(c), value(c));
    // The same length the number was made with is stored beside it.
    row.emplace_back(QStringLiteral("Nu"), length);
    insertRow(run, run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單")), row);
    const QString orderLines = run.table(&Session::gConnSubTrade, QStringLiteral("訂貨單明細"));
    int lineNo = 0;
    std::vector<NamedValues> rows;
    for (const QuoteLine& l : lines)
      rows.push_back({{QStringLiteral("編號"), number},
                 {QStringLiteral("品號"), l.code},
                 {QStringLiteral("品名"), l.name},
                 {QStringLiteral("庫存"), l.stock},
                 {QStringLiteral("數量"), l.quantity},
                 {QStringLiteral("單位"), l.unit},
                 {QStringLiteral("單價"), l.price},
                 {QStringLiteral("小計"), l.amount},
                 {QStringLiteral("明細備註"), l.note},
                 {QStringLiteral("項次"), ++lineNo}});
    insertRows(run, orderLines, rows);
    // Appends to the numbers already there, so a quote converted in parts lists every order:
    // "訂101;" becomes "訂101;訂102;". IFNULL is needed because joining text to a null gives null and
    // would lose the new number.
    run.execute(QStringLiteral("UPDATE ") + quotes +
                    QStringLiteral(" SET 批轉單號 = IFNULL(批轉單號, '') || ? WHERE 編號 = ?"),
                {QString(QStringLiteral("訂") + number + QLatin1Char(';')), quoteNo});
    return number;
  });
}

}  // namespace ganu::sales::orders
