#pragma once
#include <QString>
#include <functional>

#include "ganu/print/queries/FindReport.h"
#include "platform/report/Report.h"

class QWidget;

// The print and label buttons of the query dialogs: the column chooser and the result list, the label chooser
// and the labels of the last query's rows.
namespace ganu::queries {

class QueryDialog;

// Shows a query's report under `caption`: a modal preview from which the user prints, or, when the program's
// current printer is the PDF entry, the PDF file the user names. Replaceable (tests).
extern std::function<void(report::Report& report, const QString& caption, QWidget* parent)> showQueryReport;

// The result grid of a dialog as the print reads it.
FindGrid findGridOf(const QueryDialog& dialog);

// The print button (CmdPr): the query data check, the column chooser, the laid-out list and its output. A
// failure shows "number description" titled "錯誤" and prints nothing.
void printQueryResult(QueryDialog& dialog);

// The label button (Cmd_LabPr) of the master and product queries: the label chooser, the chosen columns read
// again from the table with the last query's condition (a typed condition under restricted reading) and the
// labels' output.
void printQueryLabels(QueryDialog& dialog);

}  // namespace ganu::queries
