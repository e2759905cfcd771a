/*
 * Turns a stored delivery into a receipt within one save run, or rebuilds the receipt that an
 * earlier conversion left. A caller first asks receiptOfDelivery for the earlier number and hands
 * it to ConvertDeliveryToReceipt, which works the number out again inside the run and stops if the
 * two differ. Both use ownEarlierReceipt and pass it their own way of looking the receipt up. The
 * run then undoes the earlier receipt, writes the header, the lines and the stock, and last stores
 * the new link in the delivery.
 */
#include "ganu/purchase/outsourcing/ReceiptConversion.h"

#include <vector>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/StockPosting.h"
#include "ganu/purchase/outsourcing/ReceiptLinks.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

// The stored delivery line as the receipt takes it.
struct DeliveryLine {
  // The line's 項次. It matches the line against the chosen numbers and later finds it again to
  // raise its 已交量.
  int lineNo = 0;
  QString code, name, spec, process, unit;
  double quantity = 0, price = 0, amount = 0;
  qint64 due = 0;
};

// A link that does not begin with the mark, an empty one included, yields "". Otherwise each
// occurrence of the mark is removed, not just the first, so "委A12" gives "A12".
QString earlierOf(const QString& link) {
  if (!link.startsWith(kDeliveryMark.full)) return {};
  QString number = link;
  return number.remove(kDeliveryMark.full);
}

const QString kReceipts = QStringLiteral("委入單");
const QString kReceiptLink = QStringLiteral("批轉來源");

// The receipt the delivery's 批轉單號 names as its earlier conversion: "" when that number now belongs to a receipt
// that does not name the delivery in its 批轉來源 (the delivery's receipt was deleted and a later receipt drew its
// number), which is not the conversion's to replace. A receipt converted into delivery notes since holds the
// notes' link there instead, as its delete reads it (deliveryMadeInto).
template <class Target>
QString ownEarlierReceipt(const QString& link, const QString& deliveryNo, Target target) {
  // `target` is the caller's lookup, so one rule serves both the plain read and the read inside a
  // run. It is called even when the link names no receipt, with `receipt` then empty.
  const QString receipt = earlierOf(link);
  const QString own = kDeliveryMark.full + deliveryNo;
  const documents::LinkTest namesDelivery = [own](const QString& source) {
    return text::codesEqual(source, own) || source.startsWith(kNoteMark);
  };
  // Only Foreign drops the number. With each other result the number from the link is returned as
  // it stands.
  if (target(receipt, namesDelivery) == documents::EarlierTarget::Foreign) return {};
  return receipt;
}

// Reads the delivery's product lines inside the run. Ordering by 項次 and then rowid keeps lines
// that share a 項次 in a fixed order, and the receipt's lines are appended in that order.
std::vector<DeliveryLine> convertedLines(SaveRun& run, const QString& deliveryNo, const ReceiptChoice& choice) {
  const db::Recordset rows = run.query(
      QStringLiteral("SELECT 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 預交日 FROM ") +
          run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細")) +
          QStringLiteral(" WHERE 編號 = ? AND IFNULL(品號, '') <> '' AND 品號 <> 'SalesTax' ORDER BY 項次, rowid"),
      {deliveryNo});
  std::vector<DeliveryLine> lines;
  for (const auto& r : rows.rows()) {
    // The values follow the member order of DeliveryLine, not the SELECT: the unit, r[6], comes
    // before the quantity, r[5]. A change to either list has to be matched here.
    DeliveryLine l{int(NzNum(r[0])), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzStr(r[4]), NzStr(r[6]),
                   NzNum(r[5]),      NzNum(r[7]), NzNum(r[8]), qint64(NzNum(r[9]))};
    // With `whole` set, lineNos is not looked at, so it may stay empty. In a partial conversion a
    // number that fits no line simply adds nothing.
    if (choice.whole || choice.lineNos.count(l.lineNo)) lines.push_back(std::move(l));
  }
  return lines;
}

// The amounts of a receipt made of some of the delivery's lines, as the receipt window computes them.
records::Totals partialTotals(const db::Recordset& header, const std::vector<DeliveryLine>& lines) {
  // Only the chosen lines' 小計 enter the sum: chosen amounts of 100 and 250 give a lineSum of 350,
  // whatever the delivery's other lines hold.
  records::TotalsInput in;
  for (const DeliveryLine& l : lines) in.lineSum += l.amount;
  in.discountRate = NzNum(header.value(0, QStringLiteral("折扣率")));
  in.taxMode = int(NzNum(header.value(0, QStringLiteral("稅金種類"))));
  in.taxRate = session().gTaxRateIn;
  in.amountFormat = session().gAmtFmt;
  return records::RecalcTotals(in);
}

}  // namespace

// Reads the link on the ordinary connection, outside any run. The answer can be out of date by the
// time the conversion starts, which is why the conversion compares it again.
QString receiptOfDelivery(const QString& deliveryNo) {
  return ownEarlierReceipt(NzStr(openConnection(&Session::gConnSubTrade)
                                     .scalar(QStringLiteral("SELECT 批轉單號 FROM 委出單 WHERE 編號 = ?"), {deliveryNo})),
                           deliveryNo, [](const QString& receipt, const documents::LinkTest& namesDelivery) {
                             return documents::earlierTarget(&Session::gConnSubTrade, kReceipts, kReceiptLink, receipt,
                                                             namesDelivery);
                           });
}

QString ConvertDeliveryToReceipt(const QString& deliveryNo, const QString& earlier, const ReceiptChoice& choice) {
  // The earlier receipt's stock and the new receipt's goods both move product stock.
  return inSaveRun(&Session::gConnSubTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    const QString deliveries = run.table(&Session::gConnSubTrade, QStringLiteral("委出單"));
    const QString receipts = run.table(&Session::gConnSubTrade, QStringLiteral("委入單"));
    // The whole header row is fetched because the receipt's header below is copied from it field
    // by field, by column name.
    const db::Recordset header =
        run.query(QStringLiteral("SELECT * FROM ") + deliveries + QStringLiteral(" WHERE 編號 = ?"), {deliveryNo});
    if (header.isEmpty()) throw RuntimeError(3021, QStringLiteral("委出單 ") + deliveryNo + QStringLiteral(" 已不存在"));
    const QString stored = ownEarlierReceipt(
        NzStr(header.value(0, QStringLiteral("批轉單號"))), deliveryNo,
        [&](const QString& receipt, const documents::LinkTest& namesDelivery) {
          return documents::earlierTarget(run, &Session::gConnSubTrade, kReceipts, kReceiptLink, receipt, namesDelivery);
        });
    // This check has to come before the first write. The steps below undo and remove the receipt
    // numbered `earlier`, so going on with a number the delivery no longer names would destroy
    // some other receipt.
    if (!text::codesEqual(stored, earlier)) throw ConvertedMeanwhile();

    const int length = AutomaticDocNoLength();
    QString number;
    if (!earlier.isEmpty()) {
      // The earlier receipt gives back what it put into stock and makes room for the new one under its number.
      // It first takes back the delivered quantities it brought in, so that those of other receipts stay.
      std::vector<RemovedLine> earlierLines;
      // The earlier lines must be read before RemoveReceipt, as they tell
      // GiveBackConvertedDelivery what to take back. This recordset hides the outer `stored`,
      // which is the receipt number.
      const db::Recordset stored = run.query(
          QStringLiteral("SELECT 品號, 品名, IFNULL(規格, ''), IFNULL(加工種類, ''), 數量, 單位 FROM ") +
              run.table(&Session::gConnSubTrade, QStringLiteral("委入單明細")) +
              QStringLiteral(" WHERE 編號 = ? ORDER BY 項次"),
          {earlier});
      for (const auto& r : stored.rows())
        earlierLines.push_back({NzStr(r[0]), NzStr(r[1]), NzStr(r[2]), NzStr(r[3]), NzNum(r[4]), NzStr(r[5])});
      GiveBackConvertedDelivery(run, kDeliveryMark.full + deliveryNo, earlier, earlierLines);
      RemoveReceipt(run, earlier);
      number = earlier;
    } else {
      number = GetNextDocNo(QStringLiteral("委入單"), length);
    }

    const std::vector<DeliveryLine> lines = convertedLines(run, deliveryNo, choice);
    // Fetches a header field of the delivery by its UTF-8 column name, which lets the loops below
    // run over plain literals.
    const auto value = [&](const char* column) { return header.value(0, QString::fromUtf8(column)); };
    // 帶料 is reduced to 1 or 0, so a stored -1 arrives as 1 and NULL as 0.
    NamedValues row = {{QStringLiteral("編號"), number},
                       {QStringLiteral("批轉來源"), QString(kDeliveryMark.full + deliveryNo)},
                       {QStringLiteral("帶料"), NzNum(value("帶料")) != 0 ? 1 : 0}};
    for (const char* c : {"廠商編號", "廠商名稱", "製單員", "業務員", "部門", "單據附註"})
      row.emplace_back(QString::fromUtf8(c), value(c));
    if (choice.whole) {
      // A whole conversion computes nothing anew. The amounts pass through NzNum, so one the
      // delivery left NULL is stored as 0.
      for (const char* c : {"折扣款", "折扣率", "折讓額", "合計", "稅金", "總計", "現款", "應款"})
        row.emplace_back(QString::fromUtf8(c), NzNum(value(c)));
    } else {
      const records::Totals t = partialTotals(header, lines);
      // RecalcTotals returns its amounts as text, so they are read back into numbers. 總計 is kept
      // because it also serves as 應款: with no allowance and no cash, a total of 1050 leaves 1050
      // due.
      const double total = text::readNumber(t.total);
      row.insert(row.end(), {{QStringLiteral("折扣款"), text::readNumber(t.discount)},
                             {QStringLiteral("折扣率"), NzNum(value("折扣率"))},
                             {QStringLiteral("折讓額"), 0.0},
                             {QStringLiteral("合計"), text::readNumber(t.subtotal)},
                             {QStringLiteral("稅金"), text::readNumber(t.tax)},
                             {QStringLiteral("總計"), total},
                             {QStringLiteral("現款"), 0.0},
                             {QStringLiteral("應款"), total}});
    }
    for (const char* c : {"備註", "匯率", "日期", "請款日期", "計畫日期", "預交日期", "付款方式", "幣別", "稅金種類"})
      row.emplace_back(QString::fromUtf8(c), value(c));
    // The length is stored with a reused number too, although only a newly drawn number was made
    // with it.
    row.emplace_back(QStringLiteral("Nu"), length);
    // The same choice decides below whether the lines get a stock plan, so 狀況 and the posted stock
    // agree.
    row.emplace_back(QStringLiteral("狀況"), choice.takeIntoStock ? 1 : 0);
    row.emplace_back(QStringLiteral("對帳單號"), QStringLiteral("未入帳"));
    insertRow(run, receipts, row);

    StockPlan stock;
    std::vector<ReceiptLine> written;
    for (const DeliveryLine& l : lines) {
      written.push_back({l.code, l.name, l.spec, l.process, l.unit, l.quantity, l.price, l.amount, l.due});
      // The quantity is added to what is there, since other receipts may have brought in part of
      // the line. This relies on the give-back above: for a line of 10 converted twice, 已交量 goes
      // 10, 0, 10, where without it the second conversion would reach 20.
      if (choice.deliveredQuantities)
        run.execute(QStringLiteral("UPDATE ") + run.table(&Session::gConnSubTrade, QStringLiteral("委出單明細")) +
                        QStringLiteral(" SET 已交量 = IFNULL(已交量, 0) + ? WHERE 編號 = ? AND 項次 = ?"),
                    {l.quantity, deliveryNo, l.lineNo});
    }
    // Without a plan the lines are written but no goods are collected, and `stock` is still empty
    // when it is written.
    AppendReceiptLines(run, number, written, choice.takeIntoStock ? &stock : nullptr);
    stock.write(run);
    // Leaves the link that the next conversion starts from: the number A12 is stored as "委A12",
    // and earlierOf turns it back into A12.
    run.execute(QStringLiteral("UPDATE ") + deliveries + QStringLiteral(" SET 批轉單號 = ? WHERE 編號 = ?"),
                {QString(kDeliveryMark.full + number), deliveryNo});
    return number;
  });
}

}  // namespace ganu::purchase::outsourcing
