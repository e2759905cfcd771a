#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "ganu/core/DocTables.h"
#include "ganu/documents/LinkMarks.h"

// Taking a delivery note's delivery marks off the order lines and work-order lines it delivered: for lines
// deleted from the note during an edit, for a whole note deleted, and the reset of an order a note was made from.
//
// A save or delete works in two steps. Before its run begins, plan*() finds the source line each deleted line
// names and, when several could be meant, asks the user through the line chooser: no question is asked while the
// run holds its files. Inside the run, apply*() writes the planned changes, each from the line's list as it is
// stored at that moment; a failure fails the whole run.

namespace ganu {
class SaveRun;
}

namespace grid {
class FlexGrid;
}

namespace ganu::documents {
struct LineColumns;
}

namespace ganu::records {
class DeletedLines;
}

namespace ganu::sales::delivery {

// The delivery marks: "銷"/"分銷" on order lines (單號), "出貨"/"分出貨" on work-order lines (單號2).
inline const QString kOrderMark = QStringLiteral("銷");
inline const QString kWorkOrderMark = QStringLiteral("出貨");

// The mark grammar, the source line and the line chooser are the documents' shared ones.
using documents::cutMark;
using documents::cutOneMark;
using documents::holdsMarkOf;
using documents::isMarkOf;
using documents::LineChooserScope;
using documents::renameMark;
using documents::SourceLine;

// The work-order lines the entries of DelEwkList name (UnmarkWorkOrderLines, before the run): per entry, the
// lines of the customer's work orders with the entry's product and specification (the part of its name after
// the specification mark) that hold a mark of the note; none: the entry is passed over; several: the chooser
// decides. More than 99 candidates for one entry raise RuntimeError 9.
std::vector<SourceLine> planWorkOrderUnmarks(const QStringList& entries, const QString& customer, const QString& note);
// The order lines the entries of DelOdList name (UnmarkOrderLines, before the run), likewise; the entry's 單號
// without "訂", when not empty, must be the order's 客戶單號.
std::vector<SourceLine> planOrderUnmarks(const QStringList& entries, const QString& customer, const QString& note);

// The files the link changes write, for the run's file list.
std::vector<ConnectionMember> linkFiles();

// Inside the run: each planned work-order line loses one mark of the note (its work order still the customer's).
void applyWorkOrderUnmarks(SaveRun& run, const std::vector<SourceLine>& lines, const QString& customer, const QString& note);
// Inside the run: each planned order line loses one mark of the note and 已交量 falls by the line's quantity. A
// line that no longer holds a mark of the note (taken off since the plan) is left alone: no quantity goes twice.
void applyOrderUnmarks(SaveRun& run, const std::vector<SourceLine>& lines, const QString& note);
// Inside the delete's run: every mark of the note (both forms) taken off the work-order lines of the customer's
// work orders.
void RemoveWorkOrderMarks(SaveRun& run, const QString& customer, const QString& note);
// Inside the save's run of a note whose number changed: every mark of note `from` on order lines, work-order lines
// and outsourced-receipt lines, and the links of the order and the receipt a whole conversion made it of, become
// marks and links of note `to`, so that the note's deliveries and its conversion stay its own.
void RenameNoteMarks(SaveRun& run, const QString& from, const QString& to);
// Inside the delete's run: the links that name the note as a whole conversion's target go from the documents it was
// made from: an order's 批轉單號 "銷" + the note, an outsourced receipt's 批轉來源 "出貨" + the note and the receipt
// lines' marks of it. A later note that draws the number is then never taken for theirs.
void RemoveLinksToNote(SaveRun& run, const QString& note);
// Inside the delete's run: a note made from a whole order ("訂S" + order number, or "訂C" + the customer's order
// number) sets 已交量 to 0 on that order's product lines (the tax line and lines without a product keep theirs); any
// other text does nothing.
void ResetOrderDelivered(SaveRun& run, const QString& sourceLink);

// What a save or a delete of a note takes back of its links, planned before the run (every chooser answered),
// written by applyLinkRemoval inside it.
struct LinkRemovalPlan {
  QString customer;
  QString note;
  std::vector<SourceLine> workOrders;  // one mark each
  std::vector<SourceLine> orders;      // one mark and the quantity each
  bool allWorkOrderMarks = false;      // the whole note: every work-order mark of the note on the customer's lines
  QString resetLink;                   // the whole note made from an order: its 批轉單號
  bool noteDeleted = false;            // the whole note: the links naming it as a conversion's target go
  bool empty() const {
    return workOrders.empty() && orders.empty() && !allWorkOrderMarks && resetLink.isEmpty() && !noteDeleted;
  }
};

// The save: the lines deleted during the edit (DelEwkList when `workOrders` is on, DelOdList when `orders` is
// on, the settings DvrDelEwk and DvrDelOd at save time).
LinkRemovalPlan planSaveRemoval(const records::DeletedLines& deletedWorkOrderLines,
                                const records::DeletedLines& deletedOrderLines, bool workOrders, bool orders,
                                const QString& customer, const QString& note);
// The delete of a whole note: the links naming it go (RemoveLinksToNote); a note with a 批轉單號 resets that order
// and nothing else; otherwise, with
// `workOrders` on, every work-order mark of the note goes, and with `orders` on every line of the grid (rows 1 to
// Rows - 2) is unmarked as a deleted line.
LinkRemovalPlan planDeleteRemoval(const grid::FlexGrid& lines, const documents::LineColumns& columns, bool workOrders,
                                  bool orders, const QString& sourceLink, const QString& customer, const QString& note);
// Inside the save's or delete's run: the plan written, the work orders first, then the orders.
void applyLinkRemoval(SaveRun& run, const LinkRemovalPlan& plan);

}  // namespace ganu::sales::delivery
