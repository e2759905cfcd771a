#pragma once
// The printout of the diary calendar's fortnight, as the boxes hold it (saved or not).
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

#include "ganu/admin/settings/DiaryNotes.h"
#include "platform/report/Report.h"

class QWidget;

namespace ganu::admin::settings {

// The printed rows (P01 date and weekday on a day's first row, P02 time, P03 note): per day its row, a row for
// every further line whose first column is not empty, and an empty row after the day. A note longer than a print
// field continues on rows of its own.
std::vector<QStringList> diaryPrintRows(const QDate& monday, const Fortnight& boxes, bool timeFormat);

// The report over the rows with the two week headings joined by " ~ ".
report::Report RptDateNote(const std::vector<QStringList>& rows, const QString& headings, bool timeFormat);

// Asks for the print options (A4 preview by default) and prints; false when they were cancelled.
bool printDiary(const QDate& monday, const Fortnight& boxes, bool timeFormat, const QString& headings,
                QWidget* parent = nullptr);

}  // namespace ganu::admin::settings
