#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/production/notes/InspectionNotes.h"
#include "ganu/production/notes/NoteKinds.h"
#include "ganu/production/notes/StockNotes.h"
#include "platform/report/Report.h"

// The printouts of the production notes, each built afresh for every print from the note on screen: the header
// values in the page header's labels, and one print row per line (SNu 1, 2 ... and the line's values as the window
// shows a stored note: dates in the display form, figures in the session's formats), however many lines the note
// has. The margins are the print options'.

namespace ganu::production::notes {

// RptDGPrt, the requisition and stock-in note: Lab1 number, Lab2 date, Lab3 department code and name, Lab4 the
// person, Lab5 the maker, Lab6 the remark, Lab8 the stock stamp ("已出庫" / "未出庫", stock-in "已入庫" / "未入庫");
// the title and the person's label by the kind. One row per line: P01 code, P02 name, P03 quantity, P04 unit.
report::Report stockNoteReport(const StockNoteKind& kind, const StockNote& note);

// RptDFmPrt, the inspection note: Lab1 number, Lab2 date, Lab3 supplier code and name, Lab4 kind and source
// number, Lab5 inspector, Lab6 maker, Lab7 department, Lab8 remark. One row per line: P01 .. P10 code, name,
// price, inspected, unit, sampled, defective, defect value, ratio and verdict, printed in two rows per band.
report::Report inspectionReport(const InspectionNote& note);

}  // namespace ganu::production::notes
