#pragma once
#include <QString>
#include <vector>

#include "ganu/core/StockPosting.h"
#include "ganu/production/notes/NoteKinds.h"

// The records of the requisition and stock-in notes (領料單 / 入庫單 with their lines 領料單明細 / 入庫單明細, in the
// additional-documents file) and the stock they move.
//
// A note moves stock exactly while it is stored with 狀況 set: each line moves its own product's 庫存 by its
// quantity, in the note's direction (a requisition takes out, a stock-in note brings in). No component is
// exploded, no specification variant booked, and no record of the posting is kept: what a stored note moved is
// read back from its stored lines, and what a save posts is read back the same way inside its run, once the header
// and the lines are written (an edit keeps the figures another workstation stored in what it did not change, and
// the stock follows what is stored). The window's save and delete write the header row, the lines and the stock in
// one run, so a failure leaves the note and the stock as they were; an edit moves nothing until it is saved.

namespace ganu {
class SaveRun;
}

namespace ganu::production::notes {

// One line of a note as stored.
struct StockNoteLine {
  int lineNo = 0;       // 項次
  QString code;         // 品號; a line without a code is not stored
  QString name;         // 品名
  double stock = 0;     // 庫存: the stock shown when the line was entered, never updated
  double quantity = 0;  // 數量
  QString unit;         // 單位
};

// A requisition or stock-in note as the window holds it: its header and the lines it stores.
struct StockNote {
  QString number;          // 編號
  qint32 date = 0;         // 日期, yyyymmdd, 0 = none
  QString departmentCode;  // 部門編號
  QString departmentName;  // 部門.名稱, shown beside the code; not stored with the note
  QString person;          // 領料人 / 入庫人 (the kind's person column)
  QString maker;           // 製單員
  QString note;            // 備註
  bool posted = false;     // 狀況: the note moves stock
  std::vector<StockNoteLine> lines;
};

// The moves of `lines` with `sign` (Plus adds the quantities to the products' stock): each line with a code moves
// its product; a code no product has moves nothing when written.
StockPlan noteStockPlan(const std::vector<StockNoteLine>& lines, Sign sign);

// What the stored note `number` moved, with `sign` (the opposite of the note's own sign gives it back): its stored
// lines when its 狀況 is set; nothing when it is unset or the note is not stored.
StockPlan storedNoteStock(const StockNoteKind& kind, const QString& number, Sign sign);
// The same, read inside `run` (which holds the notes' file), so that what the run wrote counts.
StockPlan storedNoteStock(SaveRun& run, const StockNoteKind& kind, const QString& number, Sign sign);

// The name of the department `code` (部門.名稱), "" when there is none.
QString departmentName(const QString& code);

// The stored lines of `number` by 項次.
std::vector<StockNoteLine> readStockNoteLines(const StockNoteKind& kind, const QString& number);

}  // namespace ganu::production::notes
