/*
 * Builds the payslip report: a group header with the payslip's number, name and totals, a detail
 * row for each earning and deduction pair, and a group footer that ends the page. The caller
 * stages the data first, takes it from StagedPayslips and passes the table to RptSalary, which
 * lays out the controls and attaches the table last. Margins and company name come from the
 * session at the time of the call.
 */
#include "ganu/records/RecordPrint.h"
#include "ganu/hr/payroll/RptSalary.h"

#include <QHash>

#include "ganu/core/DocTables.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/text/Literal.h"

namespace ganu::payroll {

namespace {

using report::Align;
using report::FontSpec;
using text::u;

// Returns the same control it was given, so a label can be shaded in the expression that adds it.
report::Control& shaded(report::Control& c) {
  c.Filled = true;
  c.FillColor = QColor(0xC0, 0xFF, 0xFF);
  return c;
}

}  // namespace

report::Table StagedPayslips() { return records::StagedRecordsWithLines(9, 4); }

// The text boxes name their columns: 編號 and A01 to A07 in the group header, B01 to B04 and 項次 in
// the detail. The table passed in has to carry those names.
report::Report RptSalary(const report::Table& payslips) {
  report::Report r;
  r.Name = u("RptSalary");
  r.ReportWidth = 10380;
  const Session& s = session();
  r.TopMargin = s.gTopMargin;
  r.LeftMargin = s.gLeftMargin;
  r.BottomMargin = s.gBottomMargin;
  // The page header has no height; the heading stands in the group header instead, so it belongs
  // to the payslip rather than to the page.
  r.pageHeader().Name = u("Section2");
  r.pageHeader().Height = 0;
  r.detail().Name = u("Section1");
  r.pageFooter().Name = u("Section3");
  r.pageFooter().Height = 360;
  const FontSpec title{u("標楷體"), 14.25, true}, label{u("標楷體"), 12}, bold{u("標楷體"), 12, true},
      number{u("標楷體"), 11.25}, body{u("Arial"), 11.25};

  r.addGroup(u("Section4"), 1635, u("Section5"), 195);
  report::Section& h = r.groupHeader();
  h.addLabel(u("Label2"), s.gCompanyName + u("薪資表"), 1200, 30, 5640, 300, title, Align::Center);
  shaded(h.addLabel(u("Label27"), u("單號："), 7365, 60, 780, 255, label));
  h.addTextBox(u("Text2"), u("編號"), 8055, 60, 2265, 255, number);
  shaded(h.addLabel(u("Label8"), u("月份："), 0, 450, 765, 255, label));
  h.addTextBox(u("Text6"), u("A01"), 675, 450, 510, 255, label, Align::Center);
  shaded(h.addLabel(u("Label13"), u("年"), 1215, 450, 375, 255, label, Align::Center));
  h.addTextBox(u("Text13"), u("A02"), 1575, 450, 465, 255, label, Align::Center);
  shaded(h.addLabel(u("Label14"), u("月"), 2055, 450, 330, 255, label, Align::Center));
  shaded(h.addLabel(u("Label28"), u("員工姓名："), 3585, 450, 1320, 255, label));
  h.addTextBox(u("Text14"), u("A03"), 4830, 450, 1485, 255, label);
  shaded(h.addLabel(u("Label16"), u("帳號："), 6810, 450, 870, 255, label));
  h.addTextBox(u("Text1"), u("A04"), 7605, 450, 2430, 240, label);
  shaded(h.addLabel(u("Label1"), u("應領合計："), 60, 795, 1305, 255, label));
  h.addTextBox(u("Text8"), u("A05"), 1305, 795, 1605, 255, label);
  shaded(h.addLabel(u("Label4"), u("應扣合計："), 3585, 795, 1305, 255, label));
  h.addTextBox(u("Text9"), u("A06"), 4830, 795, 1680, 255, label);
  shaded(h.addLabel(u("Label7"), u("實領金額："), 6810, 795, 1320, 255, label));
  h.addTextBox(u("Text10"), u("A07"), 8070, 795, 1665, 255, label);
  shaded(h.addLabel(u("Label3"), u("應領項目"), 75, 1320, 1395, 255, bold));
  shaded(h.addLabel(u("Label5"), u("金    額"), 3480, 1320, 1455, 255, bold, Align::Right));
  shaded(h.addLabel(u("Label6"), u("應扣項目"), 5220, 1320, 2490, 255, bold));
  shaded(h.addLabel(u("Label15"), u("金    額"), 8520, 1320, 1620, 255, bold, Align::Right));
  h.addLine(u("Line1"), 0, 1290, 10330, 0);
  h.addLine(u("Line2"), 0, 1620, 10330, 0);
  // Two vertical rules 45 units apart separate the earnings from the deductions. The detail
  // section repeats them at the same x positions, 5070 and 5115, so they run on down the table; a
  // column moved here must be moved there too.
  h.addLine(u("Line3"), 5070, 1290, 0, 330);
  h.addLine(u("Line4"), 5115, 1290, 0, 330);
  h.addLine(u("Line5"), 0, 1305, 0, 330);
  h.addLine(u("Line6"), 10320, 1305, 0, 330);

  report::Section& d = r.detail();
  d.Height = 330;
  d.addTextBox(u("Text11"), u("B01"), 75, 45, 3315, 240, body);
  // CanGrow lets a long value take more height than the 240 given.
  d.addTextBox(u("Text4"), u("B02"), 3480, 45, 1485, 240, body, Align::Right).CanGrow = true;
  d.addTextBox(u("Text5"), u("B03"), 5190, 45, 3060, 240, body).CanGrow = true;
  d.addTextBox(u("Text7"), u("B04"), 8565, 30, 1590, 240, body, Align::Right);
  // The line position is bound but not printed.
  d.addTextBox(u("Text3"), u("項次"), 8235, 60, 420, 195, FontSpec{u("Arial"), 9}).Visible = false;
  d.addLine(u("Line7"), 0, 315, 10330, 0);
  d.addLine(u("Line8"), 0, 0, 0, 315);
  d.addLine(u("Line9"), 5070, 0, 0, 315);
  d.addLine(u("Line10"), 5115, 0, 0, 315);
  d.addLine(u("Line11"), 10320, 0, 0, 315);

  // The break hangs on the group footer, so it comes after the last line of a payslip, however
  // many lines there are.
  r.groupFooter().ForcePageBreak = report::PageBreak::After;
  r.setDataSource(payslips);
  return r;
}

}  // namespace ganu::payroll
