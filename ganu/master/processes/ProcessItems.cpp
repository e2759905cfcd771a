/*
 * Reads the process items from the production database and shapes them for lists and print.
 * loadProcessItemList turns each record into display text, so a grid and the report built from the
 * same rows read alike. buildProcessItemReport reads no items itself: it lays out the page and
 * binds the given rows to text boxes by column name.
 */
#include "ganu/master/processes/ProcessItems.h"

#include "ganu/core/Dates.h"
#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/Session.h"
#include "platform/services/Services.h"
#include "platform/text/Literal.h"
#include "platform/text/Numbers.h"

namespace ganu::processes {

using text::u;

namespace {

// A stored number as the list shows it: plain, "" for none.
QString plainNumber(const QVariant& value) { return value.isNull() ? QString() : text::numberText(NzNum(value)); }

}  // namespace

// Only the amount is dropped when it is null or 0: 0 with 時 and 日 gives "時/日", and 2.5 gives
// "2.5時/日".
QString capacityText(const QVariant& amount, const QString& unit, const QString& period) {
  const QString number = amount.isNull() || NzNum(amount) == 0 ? QString() : plainNumber(amount);
  return number + unit + QLatin1Char('/') + period;
}

std::vector<ProcessItemRow> loadProcessItemList() {
  // The rows are read by position below, so the order of the selected columns must match r[0] to
  // r[7]. Here 數單位 is the period after the slash.
  const db::Recordset rows = openConnection(&Session::gConnProd)
                                 .query(u("SELECT 編號, 名稱, 工作能量數, 單位, 數單位, 數量, 固定製程, 備註 "
                                          "FROM 加工項目 ORDER BY rowid"));
  std::vector<ProcessItemRow> list;
  for (const auto& r : rows.rows())
    list.push_back({NzStr(r[0]), NzStr(r[1]), capacityText(r[2], NzStr(r[3]), NzStr(r[4])), plainNumber(r[5]),
                    NzNum(r[6]) != 0, NzStr(r[7])});
  return list;
}

// Sorted by 編號, while loadProcessItemList follows rowid, so an index into one list does not fit
// the other.
QStringList processItemNames() {
  const db::Recordset rows =
      openConnection(&Session::gConnProd).query(u("SELECT 名稱 FROM 加工項目 ORDER BY 編號"));
  QStringList names;
  for (const auto& r : rows.rows()) names << NzStr(r[0]);
  return names;
}

report::Report buildProcessItemReport(const std::vector<ProcessItemRow>& rows) {
  report::Report r;
  r.Name = u("RptProItem");
  r.ReportWidth = 11310;
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;

  const report::FontSpec title{u("標楷體"), 14.25, true};
  const report::FontSpec heading{u("新細明體"), 12, true};
  report::Section& header = r.pageHeader();
  header.Height = 750;
  header.addLabel(u("Label2"), s.gCompanyName, 30, 30, 5085, 315, title);
  header.addLabel(u("Label1"), u("加工流程項目報表"), 5280, 45, 2925, 315, title);
  header.addLabel(u("Label3"), u("列印日期："), 8790, 90, 1545, 270, {u("標楷體"), 12, true});
  header.addLabel(u("Label4"), FormatDispDateB(platform::clock().today()), 10050, 90, 1140, 270, {u("新細明體"), 12});
  // The headings' left edges and those of the detail boxes belong together, as 名稱 at 1395 above
  // Text2 at 1395; move both when a column moves.
  header.addLabel(u("Label6"), u("編號"), 90, 435, 1185, 285, heading);
  header.addLabel(u("Label7"), u("名稱"), 1395, 435, 750, 270, heading);
  header.addLabel(u("Label8"), u("工作能量"), 3465, 435, 1290, 270, heading);
  header.addLabel(u("Label9"), u("數量"), 5250, 435, 615, 255, heading, report::Align::Right);
  header.addLabel(u("Label10"), u("固定製程"), 5940, 435, 1155, 270, heading);
  header.addLabel(u("Label11"), u("備註"), 7185, 435, 3405, 270, heading);
  header.addLine(u("Shape1"), 0, 360, 11205, 0);
  header.addLine(u("Shape2"), 0, 735, 11220, 0);
  header.addLine(u("Shape7"), 0, 390, 0, 360);
  header.addLine(u("Shape4"), 11205, 360, 0, 360);

  report::Section& detail = r.detail();
  // The same 345 is the offset of the bottom line and the length of both side lines, so the
  // borders of successive rows join.
  detail.Height = 345;
  const report::FontSpec text{u("新細明體"), 12};
  detail.addTextBox(u("Text1"), u("P01"), 60, 45, 1230, 270, text).CanGrow = true;
  detail.addTextBox(u("Text2"), u("P02"), 1395, 45, 2025, 270, text);
  detail.addTextBox(u("Text3"), u("P03"), 3480, 45, 1485, 270, text);
  detail.addTextBox(u("Text4"), u("P04"), 4995, 45, 840, 270, text, report::Align::Right);
  detail.addTextBox(u("Text5"), u("P05"), 6075, 45, 960, 270, text);
  detail.addTextBox(u("Text6"), u("P06"), 7200, 45, 3930, 270, text).CanGrow = true;
  detail.addLine(u("Line1"), 0, 345, 11220, 0);
  detail.addLine(u("Shape3"), 0, 0, 0, 345);
  detail.addLine(u("Shape5"), 11205, 0, 0, 345);

  report::Table data;
  // The names P01 to P06 are what the text boxes above are bound to, and each row's values must
  // follow this order.
  data.columns = {u("SNu"), u("P01"), u("P02"), u("P03"), u("P04"), u("P05"), u("P06")};
  int n = 0;
  for (const ProcessItemRow& item : rows)
    data.rows.push_back({++n, item.number, item.name, item.capacity, item.quantity,
                         item.fixed ? u("是") : u("否"), item.remark});
  r.setDataSource(data);
  return r;
}

}  // namespace ganu::processes
