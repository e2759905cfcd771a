#pragma once
#include <QString>
#include <array>
#include <map>
#include <vector>

#include "ganu/purchase/requisitions/Requisition.h"
#include "platform/report/Report.h"

namespace grid {
class FlexGrid;
}

namespace ganu::purchase::requisitions {

// The grid column where the print options mark the lines to print with "+".
inline constexpr int kPrintMarkColumn = 13;

// One row of a requisition printout: its running number and the texts of grid columns 1 to 13 (P01 .. P13). A
// filler row holds a single blank in P01 and nothing else.
struct RequisitionPrintRow {
  int SNu = 0;
  std::array<QString, 13> P;
};

// The rows of the lines marked "+" in the print-mark column, in grid order, numbered from 1, then filler rows up to
// the next multiple of nine. P09 (the delivered quantity) stays empty unless `printDelivered`. Every line's mark is
// emptied, marked or not.
std::vector<RequisitionPrintRow> RequisitionPrintRows(grid::FlexGrid& lines, bool printDelivered);

// The three printouts, one per stage of the document.
enum class Printout { Requisition, Purchase, Acceptance };
// PrintSet / Prt301: 0 the requisition, 1 the purchase, any other value the acceptance printout.
Printout printoutOf(int prt301);
// "請購單報表", "採購單報表", "驗收單報表".
QString printoutTitle(Printout printout);

// What a printout shows besides its rows: the captions of its header and footer labels by name ("Label1",
// "Lab7", "Lab10", "Lab301" .. "Lab307", "Lab21" .. "Lab23"); `formsOnly` (Prt302 1) hides the frames, rules and
// a few captions for pre-printed forms, `separators` (Prt303) shows the column separators.
struct RequisitionPrint {
  Printout printout = Printout::Requisition;
  std::map<QString, QString> captions;
  bool formsOnly = false;
  bool separators = true;
};

// The captions a printout takes from the requisition (every one but the company's "Label1"): its number, then
// the date, people, choices and note of the printout's stage, and the purchase printout's amounts in the amount
// format.
std::map<QString, QString> RequisitionCaptions(const Requisition& requisition, Printout printout);

// The half-page report of a printout over its rows, with the margins of the print options (the requisition
// printout 60 twips further left, never beyond the paper's edge). Built afresh for every print.
report::Report RequisitionReport(const RequisitionPrint& print, const std::vector<RequisitionPrintRow>& rows);

}  // namespace ganu::purchase::requisitions
