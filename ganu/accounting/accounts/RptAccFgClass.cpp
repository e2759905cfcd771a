/*
 * Builds the chart list as a report object, with a fixed page header, one detail band and a data
 * table; showing or printing it is left to the caller. Boxes and table meet only through the
 * column names P01 to P06, so a renamed column must change in both places. Margins, company name
 * and date are taken at the moment of the call.
 */
#include "ganu/accounting/accounts/RptAccFgClass.h"

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"
#include "platform/report/PageLine.h"

namespace ganu::accounts {

report::Report RptAccFgClass(const std::vector<ChartPrintRow>& rows) {
  using report::Align;
  using report::FontSpec;
  const Session& s = session();
  report::Report r;
  r.Name = QStringLiteral("RptAccFgClass");
  r.ReportWidth = 10695;
  r.PaperSize = report::Paper::A4;
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  const FontSpec title{QStringLiteral("標楷體"), 14.25, true};
  const FontSpec label{QStringLiteral("新細明體"), 11.25};
  const FontSpec heading{QStringLiteral("新細明體"), 11.25, true};

  report::Section& h = r.pageHeader();
  h.Name = QStringLiteral("Section2");
  h.Height = 855;
  h.addLabel(QStringLiteral("Label1"), s.gCompanyName, 30, 45, 4560, 285, title, Align::Center);
  h.addLabel(QStringLiteral("Label2"), QStringLiteral("會計科目列表"), 4800, 30, 2205, 300, title, Align::Center);
  h.addLabel(QStringLiteral("Label3"), QStringLiteral("製表日期："), 7110, 60, 1335, 255, label);
  h.addLabel(QStringLiteral("Label4"), FormatDispDateB(platform::clock().today()), 8235, 60, 1065, 255, label);
  report::placePageLine(r, h, {.left = 9345, .top = 45, .height = 255, .captionFont = label, .numbersFont = label});
  // Left edges of the three code headings; each name heading starts 1110 further right, so the
  // pairs begin at 30/1140, 3510/4620 and 7170/8280. The boxes below have their own positions and
  // do not follow a change made here.
  const struct {
    const char* code;
    const char* name;
    int left;
  } headings[3] = {{"Label6", "Label7", 30}, {"Label5", "Label8", 3510}, {"Label9", "Label10", 7170}};
  for (const auto& p : headings) {
    h.addLabel(QString::fromUtf8(p.code), QStringLiteral("科目編號"), p.left, 570, 1065, 240, heading);
    h.addLabel(QString::fromUtf8(p.name), QStringLiteral("科目名稱"), p.left + 1110, 570, 1725, 240, heading);
  }

  report::Section& d = r.detail();
  d.Name = QStringLiteral("Section1");
  d.Height = 345;
  const struct {
    int left;
    int width;
    bool grows;
  } boxes[6] = {{30, 1140, false}, {1185, 2310, true}, {3585, 1140, false},
                {4740, 2310, false}, {7185, 1140, true}, {8340, 2310, false}};
  // Box names count from 1 and column names are padded to two digits: i = 0 gives Text1 on P01, i
  // = 5 gives Text6 on P06.
  for (int i = 0; i < 6; ++i)
    d.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                 boxes[i].left, 35, boxes[i].width, 255, label)
        .CanGrow = boxes[i].grows;
  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 225;

  report::Table table({QStringLiteral("SNu"), QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03"),
                       QStringLiteral("P04"), QStringLiteral("P05"), QStringLiteral("P06")},
                      {});
  for (const ChartPrintRow& row : rows) {
    // Cell order must follow the column list above: SNu first, then P[0] to P[5] under P01 to P06.
    std::vector<QVariant> values{row.SNu};
    for (const QString& p : row.P) values.emplace_back(p);
    table.rows.push_back(std::move(values));
  }
  r.setDataSource(std::move(table));
  return r;
}

}  // namespace ganu::accounts
