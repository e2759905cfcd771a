#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/report/Report.h"

// The printouts of the manufacturing order (RptMarkg, "製令單管理 列印") and of the assembly note (RptMKs,
// "組拆單管理 列印"): the header values in the page header's labels and one print row per line (SNu, P01 ..
// P06), however many lines the document has.

namespace ganu::production {

// The page-header values both printouts take from the window, by label name (Lab1 number, Lab2 date, Lab3
// customer order, Lab4 finished, Lab6 product code, Lab7 product name, Lab8 quantity, Lab9 unit, Lab10 maker,
// Lab11 department, Lab12 note).
struct PrintHeader {
  QString number, date, orderNo, finished, productCode, productName, quantity, unit, maker, department, note;
};

// One print row: P01 .. P05 (P06 is never filled).
using PrintRow = QStringList;

// RptMarkg over its rows: P01 item, P02 quantity and unit, P03 routing, P04 "是" / "否", P05 note.
report::Report mfgOrderReport(const PrintHeader& header, const std::vector<PrintRow>& rows);
// RptMKs over its rows: P01 item, P02 stock, P03 quantity, P04 unit, P05 note; 訂單編號 hidden.
report::Report assemblyNoteReport(const PrintHeader& header, const std::vector<PrintRow>& rows);

}  // namespace ganu::production
