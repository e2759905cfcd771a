/*
 * Turns one stored work order into receipts inside a single save run. The entry point rereads the
 * link and marks and compares them with what the caller saw; then a Run loads the work order's
 * lines into a map, and convert() adds to, creates or removes receipts. Its helpers share pending
 * state: the changed work lines, the stock plan and the list of receipts written. These are
 * settled at the end, totals first, then stock, then the work order's lines.
 */
#include "ganu/production/workorders/ReceiptRun.h"

#include <set>

#include "ganu/core/DocNumbering.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/MergeOrNewDialog.h"
#include "ganu/production/workorders/WorkOrders.h"
#include "ganu/purchase/outsourcing/ReceiptConversion.h"
#include "ganu/purchase/outsourcing/ReceiptWriting.h"
#include "ganu/records/DocumentTotals.h"
#include "platform/text/CodeKey.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

using purchase::outsourcing::ReceiptLine;

namespace {

const QString kMark = QStringLiteral("委入");

// Takes the query as a parameter, so the same reading serves the plain connection before the
// question and the save run afterwards; the two results can be compared because both are built
// here. A missing work order gives an empty link and no marks.
template <class Query>
ReceiptHistory historyFrom(Query&& query, const QString& header, const QString& lines, const QString& number) {
  ReceiptHistory h;
  const db::Recordset link = query(QStringLiteral("SELECT 批轉單號 FROM ") + header + QStringLiteral(" WHERE 編號 = ?"), number);
  if (!link.isEmpty()) h.link = NzStr(link.value(0, 0));
  const db::Recordset marks =
      query(QStringLiteral("SELECT 項次, 單號1 FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"), number);
  for (const auto& r : marks.rows()) h.marks[text::clampToInt<int>(NzNum(r[0]))] = NzStr(r[1]);
  return h;
}

// A stored work-order line as the run reads and changes it.
struct WorkLine {
  QString code, name, spec, process, unit, note, marks;
  double quantity = 0, price = 0, delivered = 0;
  qint64 due = 0;
  // Set by line() and takeBackQuantitiesOf(); storeWorkLines() passes over lines without it.
  bool changed = false;
};

class Run {
 public:
  Run(SaveRun& run, const QString& workOrderNo, const ReceiptRunChoice& choice)
      : run_(run), number_(workOrderNo), choice_(choice) {
    receipts_ = run.table(&Session::gConnSubTrade, QStringLiteral("委入單"));
    receiptLines_ = run.table(&Session::gConnSubTrade, QStringLiteral("委入單明細"));
    workLines_ = run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細"));
    // The lines are read once here, and the helpers then change only this copy until
    // storeWorkLines() writes it back. A missing work order throws before a number is taken or a
    // receipt touched.
    std::optional<WorkOrder> order = readWorkOrder(run, workOrderNo);
    if (!order) throw RuntimeError(3021, QStringLiteral("託工單 ") + workOrderNo + QStringLiteral(" 已不存在"));
    order_ = std::move(*order);
    for (const WorkOrderLine& l : order_.lines)
      lines_[l.lineNo] = {l.code, l.name, l.spec, l.process, l.unit, l.note, l.receiptMark, l.quantity, l.price,
                          l.delivered, l.due.value_or(0)};
  }

  QStringList convert() {
    // Only the link is filled in, since earlierWholeReceipt() does not look at the marks. A linked
    // receipt that is no longer stored counts as none, so a whole conversion then makes a new one.
    QString earlier = earlierWholeReceipt({order_.link, {}});
    if (!earlier.isEmpty() && !exists(earlier)) earlier.clear();
    if (choice_.removeEarlier && !earlier.isEmpty()) {
      // The quantities must come off first, because they are read from the lines of the receipt
      // that the next call deletes.
      takeBackQuantitiesOf(earlier);
      purchase::outsourcing::RemoveReceipt(run_, earlier);
      earlier.clear();
    }
    if (choice_.whole) {
      // When the earlier receipt still stands, the lines are topped up into it and
      // choice_.intoStock has no say: topUp() goes by that receipt's own 狀況.
      const QString n = earlier.isEmpty() ? newReceipt(true) : earlier;
      for (const ConvertedLine& c : choice_.lines) {
        if (earlier.isEmpty()) appendTo(n, c, choice_.intoStock);
        else topUp(n, c);
      }
      run_.execute(QStringLiteral("UPDATE ") + run_.table(&Session::gConnAddDoc, QStringLiteral("託工單")) +
                       QStringLiteral(" SET 批轉單號 = ? WHERE 編號 = ?"),
                   {QString(kMark + n), number_});
    } else {
      // Filled at the first line that is not merged. All such lines share this one receipt, and no
      // number is taken when every line is merged.
      QString fresh;
      for (const ConvertedLine& c : choice_.lines) {
        if (!c.merge) {
          if (fresh.isEmpty()) fresh = newReceipt(false);
          appendTo(fresh, c, choice_.intoStock);
          line(c).marks = kMark + fresh;
        } else if (!text::codesEqual(c.target, c.proposed)) {
          // The target differs from the proposal, so the line is appended there and its mark moves
          // along: proposed A1 and target B2 give the mark 委入B2.
          requireStored(c.target);
          appendTo(c.target, c, takesStock(c.target));
          line(c).marks = kMark + c.target;
        } else {
          // Target and proposal agree, so the quantity joins what the receipt already holds and
          // the mark stays as it is.
          requireStored(c.target);
          topUp(c.target, c);
        }
      }
    }
    // Totals wait until all lines are in, so a receipt that took several lines is recalculated
    // once, from its final lines.
    for (const QString& r : written_) purchase::outsourcing::RewriteReceiptTotals(run_, r);
    stock_.write(run_);
    storeWorkLines();
    return written_;
  }

 private:
  // Marks the line as changed even when the caller only reads it. The reference stays valid
  // through later lookups because lines_ is a std::map.
  WorkLine& line(const ConvertedLine& c) {
    const auto it = lines_.find(c.lineNo);
    if (it == lines_.end()) throw RuntimeError(3021, QStringLiteral("託工單明細 ") + QString::number(c.lineNo) + QStringLiteral(" 已不存在"));
    it->second.changed = true;
    return it->second;
  }
  bool exists(const QString& receipt) {
    return !run_.query(QStringLiteral("SELECT 1 FROM ") + receipts_ + QStringLiteral(" WHERE 編號 = ?"), {receipt}).isEmpty();
  }
  void requireStored(const QString& receipt) {
    if (!exists(receipt)) throw RuntimeError(3021, QStringLiteral("委入單 ") + receipt + QStringLiteral(" 已不存在"));
  }
  bool takesStock(const QString& receipt) {
    // newReceipt() stores this flag from choice_.intoStock; for an existing receipt the stored
    // value decides, whatever the present choice says.
    return NzNum(run_.scalar(QStringLiteral("SELECT 狀況 FROM ") + receipts_ + QStringLiteral(" WHERE 編號 = ?"), {receipt})) != 0;
  }
  void touched(const QString& receipt) {
    // Keeps each receipt once, in the order of first use; this list drives the totals and is what
    // the caller gets back.
    if (!written_.contains(receipt)) written_ << receipt;
  }

  // The new receipt of the run, with the work order's header; a whole conversion keeps its allowance and cash.
  QString newReceipt(bool whole) {
    const int length = AutomaticDocNoLength();
    const QString n = GetNextDocNo(QStringLiteral("委入單"), length);
    const WorkOrder& o = order_;
    // Allowance and cash belong to the work order as a whole. A receipt for chosen lines starts
    // both at 0, since otherwise each partial conversion would carry the full sums again.
    NamedValues row = takenOverColumns(o);
    row.insert(row.end(), {{QStringLiteral("編號"), n},
                           {QStringLiteral("廠商編號"), choice_.vendorNo},
                           {QStringLiteral("廠商名稱"), choice_.vendorName},
                           {QStringLiteral("狀況"), choice_.intoStock ? 1 : 0},
                           {QStringLiteral("Nu"), length},
                           {QStringLiteral("折讓額"), whole ? o.allowance.value_or(0) : 0.0},
                           {QStringLiteral("現款"), whole ? o.cash.value_or(0) : 0.0},
                           {QStringLiteral("對帳單號"), QStringLiteral("未入帳")}});
    insertRow(run_, receipts_, row);
    touched(n);
    return n;
  }

  ReceiptLine receiptLine(const ConvertedLine& c) {
    const WorkLine& w = line(c);
    return {w.code, w.name, w.spec, w.process, c.unit, c.quantity, w.price,
            text::readNumber(records::lineAmount(c.quantity, w.price, session().gPriceFmt)), w.due, w.delivered, w.note};
  }

  void appendTo(const QString& receipt, const ConvertedLine& c, bool stock) {
    // The receipt line is built before 已交量 is raised, so it carries the earlier figure: with 4
    // delivered and 6 converted, the receipt line gets 4 and the work-order line ends at 10.
    purchase::outsourcing::AppendReceiptLines(run_, receipt, {receiptLine(c)}, stock ? &stock_ : nullptr);
    line(c).delivered += c.quantity;
    touched(receipt);
  }

  // The quantity added once, to the receipt's first line of the product, specification and process.
  void topUp(const QString& receipt, const ConvertedLine& c) {
    const WorkLine& w = line(c);
    // A missing 規格 or 加工種類 is compared as an empty string, because in SQL a NULL never equals a
    // parameter and such a line would not be found.
    const db::Recordset first = run_.query(
        QStringLiteral("SELECT rowid, 數量, 單價 FROM ") + receiptLines_ +
            QStringLiteral(" WHERE 編號 = ? AND 品號 = ? AND IFNULL(規格, '') = ? AND IFNULL(加工種類, '') = ? "
                           "ORDER BY 項次, rowid LIMIT 1"),
        {receipt, w.code, w.spec, w.process});
    if (first.isEmpty()) {
      appendTo(receipt, c, takesStock(receipt));
      return;
    }
    // The receipt line keeps its own stored price, not the work order's. With 10 stored at 2.5 and
    // 5 added, the quantity becomes 15 and the amount is worked out from 15 × 2.5; stock and 已交量
    // rise by the 5 alone.
    const double quantity = NzNum(first.value(0, 1)) + c.quantity;
    run_.execute(QStringLiteral("UPDATE ") + receiptLines_ + QStringLiteral(" SET 數量 = ?, 單位 = ?, 小計 = ? WHERE rowid = ?"),
                 {quantity, c.unit, text::readNumber(records::lineAmount(quantity, NzNum(first.value(0, 2)), session().gPriceFmt)),
                  first.value(0, 0)});
    if (takesStock(receipt)) PostLineStock(stock_, Sign::Plus, c.quantity, QStringLiteral("委入單"), w.code, w.name);
    line(c).delivered += c.quantity;
    touched(receipt);
  }

  // The earlier receipt's lines leave the work order: each takes its quantity off the first line it came from.
  void takeBackQuantitiesOf(const QString& receipt) {
    const db::Recordset rows = run_.query(
        QStringLiteral("SELECT 品號, IFNULL(規格, ''), IFNULL(加工種類, ''), 數量 FROM ") + receiptLines_ +
            QStringLiteral(" WHERE 編號 = ? ORDER BY 項次, rowid"),
        {receipt});
    for (const auto& r : rows.rows())
      for (auto& [lineNo, w] : lines_)
        if (w.code == NzStr(r[0]) && w.spec == NzStr(r[1]) && w.process == NzStr(r[2])) {
          // Held at 0 or above: 10 delivered less 4 leaves 6, while 3 less 4 leaves 0. The break
          // keeps one receipt line from being taken off several equal work-order lines.
          w.delivered = std::max(0.0, w.delivered - NzNum(r[3]));
          w.changed = true;
          break;
        }
  }

  void storeWorkLines() {
    // Both columns are written for a changed line. Where only the quantity moved, 單號1 gets back
    // the mark loaded by the constructor.
    for (const auto& [lineNo, w] : lines_)
      if (w.changed)
        run_.execute(QStringLiteral("UPDATE ") + workLines_ + QStringLiteral(" SET 已交量 = ?, 單號1 = ? WHERE 編號 = ? AND 項次 = ?"),
                     {w.delivered, w.marks, number_, lineNo});
  }

  SaveRun& run_;
  QString number_;
  // Held by reference, so the choice must outlive the Run; the entry point uses a temporary Run
  // that ends within the call.
  const ReceiptRunChoice& choice_;
  QString receipts_, receiptLines_, workLines_;
  WorkOrder order_;
  std::map<int, WorkLine> lines_;
  // Gathers the postings of appended and topped-up lines, which reach the run in one write near
  // the end of convert().
  StockPlan stock_;
  QStringList written_;
};

}  // namespace

void applyMergeAnswers(ReceiptRunChoice& choice, const PickBuffer& answers) {
  // Has to happen before the conversion, because convert() decides line by line from merge, target
  // and proposed.
  if (!choice.whole) documents::applyMergeAnswers(choice.lines, answers);
}

ReceiptHistory receiptHistoryOf(const QString& workOrderNo) {
  db::Connection& c = openConnection(&Session::gConnAddDoc);
  return historyFrom([&](const QString& sql, const QString& n) { return c.query(sql, {n}); }, QStringLiteral("託工單"),
                     QStringLiteral("託工單明細"), workOrderNo);
}

QString earlierWholeReceipt(const ReceiptHistory& history) {
  QString number = history.link;
  // 委入123 gives 123. A link without this mark comes back unchanged apart from outer blanks, so the
  // result is only a candidate until convert() has looked it up.
  return number.remove(kMark).trimmed();
}

QStringList ConvertWorkOrderToReceipts(const QString& workOrderNo, const ReceiptRunChoice& choice,
                                       const ReceiptHistory& seen) {
  return inSaveRun(&Session::gConnSubTrade, {&Session::gConnAddDoc, &Session::gConnMaster}, [&](SaveRun& run) {
    const ReceiptHistory now = historyFrom([&](const QString& sql, const QString& n) { return run.query(sql, {n}); },
                                           run.table(&Session::gConnAddDoc, QStringLiteral("託工單")),
                                           run.table(&Session::gConnAddDoc, QStringLiteral("託工單明細")), workOrderNo);
    // The comparison covers the link and the whole map of marks, so a work-order line added or
    // removed since the question also stops the run, before a Run is built.
    if (!(now == seen)) throw purchase::outsourcing::ConvertedMeanwhile();
    return Run(run, workOrderNo, choice).convert();
  });
}

}  // namespace ganu::production::workorders
