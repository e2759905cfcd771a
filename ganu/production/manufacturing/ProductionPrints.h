#pragma once
#include <QString>
#include <vector>

#include "ganu/production/records/AssemblyNotes.h"
#include "ganu/production/records/ManufacturingOrders.h"
#include "platform/report/Report.h"

// The printouts of the manufacturing order (RptMarkg, "製令單管理 列印") and of the assembly note (RptMKs,
// "組拆單管理 列印"), from their records: the header values in the page header's labels as the window shows a
// stored document (the date in the display form, the quantities as stored) and one print row per line (SNu, P01 ..
// P06), however many lines the document has.

namespace ganu::production::manufacturing {

// RptMarkg over the order's lines. Page header: Lab1 number, Lab2 date, Lab3 customer order, Lab4 finished, Lab6
// product code, Lab7 product name, Lab8 quantity, Lab9 unit, Lab10 maker, Lab11 department, Lab12 note. One row
// per line: P01 item, P02 quantity (in the quantity format) and unit, P03 routing, P04 "是" / "否", P05 note.
report::Report mfgOrderReport(const MfgOrder& order, const std::vector<MfgOrderLine>& lines);
// RptMKs over the note's lines, with the same page header (the customer order hidden). One row per line: P01
// item, P02 stock, P03 quantity (both in the quantity format; no stock prints empty), P04 unit, P05 note.
report::Report assemblyNoteReport(const AssemblyNote& note, const std::vector<AssemblyLine>& lines);

}  // namespace ganu::production::manufacturing
