#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

#include "ganu/purchase/outsourcing/ReceiptLinks.h"

// The conversion of a stored outsourced receipt (委入單) into customer delivery notes (出貨單), the processed goods
// going back to the customer who ordered the work: the whole receipt into one new note (or its quantities added to
// the note of an earlier whole conversion, or that note deleted first), or chosen lines each into the run's one new
// note or into an earlier note. The receipt keeps the marks ("出貨" + the note's number: its 批轉來源 after a whole
// conversion, each converted line's 單號 otherwise); the lines' 已交量, the quantity each line received, stay as
// they are, since the conversion offers it again as the quantity to convert. Every note written or changed gets its
// stock and amounts as its own window computes them. All in one run.

namespace ganu {
class PickBuffer;
}

namespace ganu::purchase::outsourcing {

// kNoteMark, the mark of the notes made of a receipt, is the links' (ReceiptLinks.h).

// One receipt line to convert.
struct NoteLineChoice {
  int lineNo = 0;        // 項次 of the receipt line
  double quantity = 0;   // 拋轉量
  bool merge = false;    // 併單: into `target`, an earlier note; otherwise into the run's new note
  QString target;
  QString proposed;      // the note the line went into before
};

struct NoteRunChoice {
  QString customerCode, customerName;
  bool whole = true;            // 整批拋轉
  bool takeStock = true;        // 拋轉後同時更新出貨庫存: a new note takes its goods out of stock
  bool removeEarlier = false;   // the note of an earlier whole conversion is deleted first
  bool processInName = false;   // 出貨品項名稱包含加工種類
  bool remarkAsName = false;    // 本出貨單之備註工令提為品號
  std::vector<NoteLineChoice> lines;
};

// The merge-or-new answers of the exchange buffer applied to the chosen lines (slot k for the k-th line).
void applyMergeAnswers(NoteRunChoice& choice, const PickBuffer& answers);

// How the receipt stood when the user was asked: its 批轉來源 and, per stored line in 項次 order, its code and mark.
struct NoteHistory {
  QString source;
  std::vector<std::pair<QString, QString>> lines;
  bool operator==(const NoteHistory&) const = default;
};
NoteHistory noteHistoryOf(const QString& receiptNo);
// The note an earlier whole conversion made: 批轉來源 after its "出貨"; "" for any other link (a receipt made in
// one piece from an outsourced delivery says "委" + that delivery).
QString earlierWholeNote(const QString& source);

// The stored notes a run of `choice` deletes or changes, each once, with whether it deletes it: the note of an
// earlier whole conversion (`earlier`) when the run deletes it or adds the whole receipt to it, then the notes
// chosen lines are merged into. Their locks and statement stamps are checked before the run.
std::vector<std::pair<QString, bool>> notesChangedBy(const NoteRunChoice& choice, const QString& earlier);

// The customers the receipt's contract work orders suggest, by name: those converted into it whole, then those with
// a line it took, each name once.
QStringList suggestedCustomers(const QString& receiptNo);

// Converts the stored receipt as `choice` says and returns the notes written or changed, in order. When the
// receipt is no longer as `seen` inside the run, ConvertedMeanwhile is raised; a note to delete or change that a
// statement or a reviewed voucher has taken refuses the run; any failure writes nothing.
QStringList ConvertReceiptToDeliveryNotes(const QString& receiptNo, const NoteRunChoice& choice, const NoteHistory& seen);

}  // namespace ganu::purchase::outsourcing
