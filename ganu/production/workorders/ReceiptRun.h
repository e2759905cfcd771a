#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The conversion of a stored contract work order into outsourced receipts (委入單): the whole work order into one
// receipt, or chosen lines into a new receipt or into receipts they went into before, with the work order's link
// ("委入" + receipt) in its header or its lines, the lines' 已交量 raised by the quantities converted, and the
// receipts' goods into stock; all in one run.

namespace ganu {
class PickBuffer;
}

namespace ganu::production::workorders {

// One line to convert, in the order of the work order's lines.
struct ConvertedLine {
  int lineNo = 0;        // 項次 of the work-order line
  double quantity = 0;   // 拋轉量
  QString unit{};
  bool merge = false;    // 併單: into `target`, an earlier receipt; otherwise into the run's new receipt
  QString target{};
  QString proposed{};      // the receipt the line went into before
};

struct ReceiptRunChoice {
  QString vendorNo, vendorName;
  bool whole = true;           // the whole work order (整批拋轉), else the chosen lines
  bool intoStock = true;       // 拋轉後同時更新出貨庫存: a new receipt takes its goods into stock
  bool removeEarlier = false;  // the receipt of an earlier whole conversion is deleted first
  std::vector<ConvertedLine> lines;
};

// The merge-or-new answers of the exchange buffer (block 0 the choice, 2 the target, 3 the proposal; slot k for
// the k-th chosen line) applied to a conversion of chosen lines; a whole conversion takes none.
void applyMergeAnswers(ReceiptRunChoice& choice, const PickBuffer& answers);

// How the work order stood when the user was asked: its header link and its lines' receipt marks (單號1).
struct ReceiptHistory {
  QString link;
  std::map<int, QString> marks;
  bool operator==(const ReceiptHistory&) const = default;
};
ReceiptHistory receiptHistoryOf(const QString& workOrderNo);
// The receipt an earlier whole conversion made: the link without "委入"; "" when there is none.
QString earlierWholeReceipt(const ReceiptHistory& history);

// Converts the stored work order as `choice` says and returns the receipts written, in order. A receipt that goes
// or goods merged into a receipt that takes its goods into stock (狀況) are booked as that receipt's window would;
// every receipt written gets its amounts from its lines as its window computes them; a quantity merged is added
// once, to the first line of the same product, specification and process (or appended when it has none). Deleting
// the earlier receipt gives back its stock and takes its quantities off the work order's lines. When the work
// order is no longer as `seen` inside the run, purchase::outsourcing::ConvertedMeanwhile is raised; any failure writes nothing.
QStringList ConvertWorkOrderToReceipts(const QString& workOrderNo, const ReceiptRunChoice& choice,
                                       const ReceiptHistory& seen);

}  // namespace ganu::production::workorders
