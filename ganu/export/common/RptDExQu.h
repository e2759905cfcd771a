#pragma once
#include <QVariant>
#include <vector>

#include "ganu/export/common/ExportText.h"
#include "platform/report/Report.h"

// The banded report of the export documents, "RptDExQu": the company, customer and terms in the report header
// (Section4), the column headings between two rules on every page (Section2), one detail line per grid row
// (Section1: P01 item label, P02 indented description, P03 quantity and unit, P04 currency and price, P05 amount)
// and the page counter (Section3). The export quotation and the export order both print through it, each with its
// own kind (tag, titles, indents).

namespace ganu::exporting::common {

// The feed: one row per grid row (the entry row too), SNu the row number; fields a row does not set are null.
report::Table exportReportFeed(const ExportDocument& doc);
// An empty layout of the export prints: `width` twips wide, margins 400 left, 900 top, 800 bottom.
report::Report exportReportLayout(const QString& name, int width);
// The layout with its layout captions.
report::Report RptDExQuLayout();
// The report of a document: the layout, the captions of its language, the feed bound, the kind's tag.
report::Report RptDExQu(const ExportDocument& doc);

}  // namespace ganu::exporting::common
