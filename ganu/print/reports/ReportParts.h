#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/grid/RowSource.h"
#include "platform/report/Report.h"

// The pieces every program-drawn printout of a document or note is built from.

namespace ganu::print::reports {

// A face of the design at `size` points.
report::FontSpec designFont(const char* face, double size, bool bold = false);
// An empty report named `name`, `width` twips wide, on the paper of the chosen output mode (the half-letter form
// for the half-page modes, A4 otherwise), with the print options' top, left and bottom margins.
report::Report marginedReport(const QString& name, int width);
// One label of a section: its control name, caption and font at (x, y, w, h) twips.
struct ReportLabel {
  const char* name;
  QString caption;
  report::FontSpec font;
  int x, y, w, h;
  report::Align align = report::Align::Left;
};
void addLabels(report::Section& section, const std::vector<ReportLabel>& labels);
// The data of a printout: SNu (1, 2, ...) and P01 .. P<fields>, each cell cut to the 100 characters the print fields
// hold; a row with fewer cells leaves the rest empty.
report::Table printFieldTable(const std::vector<QStringList>& rows, int fields);
// The same data formed from a long listing's rows as the layout reads them: `form` turns the texts of one row
// into its fields P01, P02 ...
using FieldsOfRow = std::function<QStringList(const QStringList& cells)>;
report::Table printFieldTable(std::shared_ptr<const grid::RowSource> rows, FieldsOfRow form, int fields);
// Today in the display form of the printouts' date label.
QString printedToday();

}  // namespace ganu::print::reports
