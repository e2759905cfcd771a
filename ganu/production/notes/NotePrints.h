#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/production/notes/NoteKinds.h"
#include "platform/report/Report.h"

// The printouts of the production notes, each built afresh for every print from the note on screen: the header
// values as the window shows them in the page header's labels, and one print row per line (SNu 1, 2 ... and the
// line's cells as displayed), however many lines the note has. The margins are the print options'.

namespace ganu::production {

// RptDGPrt, the requisition and stock-in note: Lab1 number, Lab2 date, Lab3 department code and name, Lab4 the
// person, Lab5 the maker, Lab6 the remark, Lab8 the stock stamp; the title and the person's label by the kind.
struct StockNotePrint {
  QString number, date, departmentCode, departmentName, person, maker, note;
  bool posted = false;  // the stock box: the stamp "已出庫" / "未出庫" (stock-in "已入庫" / "未入庫")
};
// One row per line: P01 code, P02 name, P03 quantity, P04 unit.
report::Report stockNoteReport(const StockNoteKind& kind, const StockNotePrint& note,
                               const std::vector<QStringList>& rows);

// RptDFmPrt, the inspection note: Lab1 number, Lab2 date, Lab3 supplier code and name, Lab4 kind and source
// number, Lab5 inspector, Lab6 maker, Lab7 department, Lab8 remark.
struct InspectionPrint {
  QString number, date, supplierCode, supplierName, kind, sourceNo, inspector, maker, department, note;
};
// One row per line: P01 .. P10 the cells of columns 1 to 10 as displayed, printed in two rows per band.
report::Report inspectionReport(const InspectionPrint& note, const std::vector<QStringList>& rows);

}  // namespace ganu::production
