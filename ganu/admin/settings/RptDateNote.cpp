/*
 * Turns the fortnight's boxes into three-column text rows and lays a report over them.
 * diaryPrintRows does the flattening, RptDateNote places the header labels and the boxes bound to
 * P01 to P03, and printDiary asks for the options, joins the two and sends out the result.
 * timeFormat has to be the same for rows and report: it decides which lines are kept and whether a
 * time column is drawn.
 */
#include "ganu/admin/settings/RptDateNote.h"

#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/PageLine.h"

namespace ganu::admin::settings {

namespace {

using print::reports::designFont;

constexpr int kFieldLength = 100;


// A note in pieces of at most a print field's length.
QStringList pieces(const QString& note) {
  // A 250-character note gives pieces of 100, 100 and 50. An empty note still gives one empty
  // piece, so a time-format line with a time but no note keeps its row.
  QStringList out;
  for (int at = 0; at < note.size(); at += kFieldLength) out << note.mid(at, kFieldLength);
  if (out.isEmpty()) out << QString();
  return out;
}

}  // namespace

std::vector<QStringList> diaryPrintRows(const QDate& monday, const Fortnight& boxes, bool timeFormat) {
  std::vector<QStringList> rows;
  // A day yields at least two rows, its own and the blank one, so an empty fortnight still gives
  // 28.
  for (int k = 0; k < 14; ++k) {
    const QDate day = monday.addDays(k);
    QStringList dayRow = {day.toString(QStringLiteral("MM/dd")) + QLatin1Char(' ') + weekdayCaption(k),
                          QString(), QString()};
    rows.push_back(dayRow);
    const auto& lines = boxes[size_t(k)];
    for (size_t j = 0; j < lines.size(); ++j) {
      if ((timeFormat ? lines[j].time : lines[j].note).isEmpty()) continue;
      const QStringList parts = pieces(lines[j].note);
      for (int p = 0; p < parts.size(); ++p) {
        const QString time = timeFormat && p == 0 ? lines[j].time : QString();
        if (j == 0 && p == 0) {
          rows.back()[1] = time;
          rows.back()[2] = parts[p];
        } else {
          rows.push_back({QString(), time, parts[p]});
        }
      }
    }
    rows.push_back({QString(), QString(), QString()});
  }
  return rows;
}

report::Report RptDateNote(const std::vector<QStringList>& rows, const QString& headings, bool timeFormat) {
  report::Report r = print::reports::marginedReport(QStringLiteral("RptDateNote"), 11115);
  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 1170;
  const report::FontSpec ming12 = designFont("新細明體", 12);
  const report::FontSpec ming12b = designFont("新細明體", 12, true);
  const report::FontSpec kai14 = designFont("標楷體", 14.25, true);
  head.addLabel(QStringLiteral("Label2"), session().gCompanyName, 150, 0, 4665, 300, designFont("標楷體", 15.75, true));
  head.addLabel(QStringLiteral("Label1"), QStringLiteral("行事曆"), 4815, 0, 2115, 300, kai14, report::Align::Center);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7155, 30, 1380, 270, ming12);
  head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8385, 15, 1230, 270, ming12);
  report::placePageLine(r, head, {.left = 9675, .top = 15, .height = 255, .captionFont = ming12, .numbersFont = ming12});
  head.addLabel(QStringLiteral("Label7"), headings, 225, 420, 10530, 300, kai14, report::Align::Center);
  head.addLabel(QStringLiteral("Label6"), QStringLiteral("日期"), 0, 870, 1530, 285, ming12b);
  // Without a time column the note moves left into its place and widens: 10755 - 1590 = 9165
  // against 10755 - 2325 = 8430.
  const int noteLeft = timeFormat ? 2325 : 1590;
  if (timeFormat) head.addLabel(QStringLiteral("Label8"), QStringLiteral("時間"), 1590, 870, 675, 285, ming12b);
  head.addLabel(QStringLiteral("Label9"), QStringLiteral("事項"), noteLeft, 870, 1005, 285, ming12b);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 285;
  detail.addTextBox(QStringLiteral("Text1"), QStringLiteral("P01"), 15, 0, 1485, 240, ming12);
  if (timeFormat) detail.addTextBox(QStringLiteral("Text2"), QStringLiteral("P02"), 1590, 0, 645, 240, ming12);
  detail.addTextBox(QStringLiteral("Text3"), QStringLiteral("P03"), noteLeft, 0, 10755 - noteLeft, 240, ming12);
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 192;
  report::fitLabelsToText(r);
  // The 3 matches the strings per row from diaryPrintRows.
  r.setDataSource(print::reports::printFieldTable(rows, 3));
  return r;
}

bool printDiary(const QDate& monday, const Fortnight& boxes, bool timeFormat, const QString& headings, QWidget* parent) {
  records::PrintRequest request;
  request.defaultPage = 2;
  // Cancelling returns before the rows or the report are built.
  if (!records::askPrintOptions(request)) return false;
  report::Report r = RptDateNote(diaryPrintRows(monday, boxes, timeFormat), headings, timeFormat);
  records::outputReport(r, QStringLiteral("行事曆 列印"), parent, true);
  return true;
}

}  // namespace ganu::admin::settings
