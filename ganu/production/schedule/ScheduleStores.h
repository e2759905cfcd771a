#pragma once
#include <QString>
#include <vector>

// What the work-order schedule writes: the machines and due dates of work-order lines, and the completion
// bookings, which add the reported amounts to the lines and to the day's completion record together. Each store is
// one run on the work orders' file: all of it or nothing.

namespace ganu::production::schedule {

// The function item of the schedule, whose rights its commands need wherever the window was opened from.
constexpr int kScheduleFunction = 53;
// Whether the signed-in user may use a command of the schedule: the rights of its function item read afresh and
// checked for the toolbar key (mButton2 the edit right, mButton11 the print right), refused with the usual box.
bool scheduleAllows(const QString& buttonKey);

// A work-order line: 託工單明細.編號 and 項次.
struct LineKey {
  QString number;
  double lineNo = 0;
};

struct MachineEntry {
  LineKey line;
  QString machine;
};
// Sets 製別 of each line.
void storeMachines(const std::vector<MachineEntry>& entries);

struct DueDateEntry {
  LineKey line;
  qint32 date = 0;
};
// Sets 預交日 of each line.
void storeDueDates(const std::vector<DueDateEntry>& entries);

// A line's completed quantity (added to 已交量) and amount in its second measure (added to 交單位).
struct CompletionEntry {
  LineKey line;
  double quantity = 0;
  double amount = 0;
};
struct CompletionTotals {
  double quantity = 0;
  double amount = 0;
};
// Books a completion of day `date`: each line gets the amounts that are not 0 added to what is stored, and the day's
// row of 完工紀錄 gets their sums added (made when the day has none), in one run, so that a failure anywhere books
// nothing and a second press books once. Returns the day's sums of this booking.
CompletionTotals bookCompletion(qint32 date, const std::vector<CompletionEntry>& entries);

}  // namespace ganu::production::schedule
