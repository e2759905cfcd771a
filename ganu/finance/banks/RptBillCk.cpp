/*
 * Copies the cells of a cheque list grid into rows of plain text and lays them out as a report
 * with a captioned page header, one detail line per row and a narrow footer. Grid rows become
 * BillCkRow values, and RptBillCk binds those to its text boxes through the field names P01 to
 * P10. printBillCk builds the report and passes it on for output. No state is kept between calls,
 * so a caller gathers its complete list of rows first, headings and blank lines included.
 */
#include "ganu/finance/banks/RptBillCk.h"

#include "ganu/core/Session.h"
#include "ganu/print/reports/ReportParts.h"
#include "ganu/records/RecordPrint.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PageLine.h"

namespace ganu::finance::banks {

namespace {

using print::reports::designFont;

const QString kTick = QStringLiteral("ˇ");

}  // namespace

BillCkRow billCkHeading(const QString& text) {
  BillCkRow row;
  row.number = text;
  return row;
}

// The first six places have fixed columns, while the last three are counted from `bankCol`. With
// CBank (7) they come from columns 7, 8 and 9; with CPayableBank (8) from 8, 9 and 10, which steps
// over the paying bank in column 7.
BillCkRow billCkRowFromGrid(const grid::FlexGrid& list, int row, int bankCol) {
  // A column past the grid's last one gives an empty text, so the grid is not asked for a cell it
  // does not have.
  const auto cell = [&](int col) { return col < list.Cols() ? list.TextMatrix(row, col) : QString(); };
  BillCkRow r;
  r.number = cell(CNumber);
  r.dueDate = cell(CDue);
  r.partner = cell(CPartner);
  r.chequeNo = cell(CChequeNo);
  r.chequeAccount = cell(CChequeAccount);
  r.amount = cell(CAmount);
  r.bank = cell(bankCol);
  r.account = cell(bankCol + 1);
  r.remark = cell(bankCol + 2);
  r.ticked = list.CellChecked(row, CTick);
  return r;
}

void appendBillCkRows(std::vector<BillCkRow>& rows, const grid::FlexGrid& list) {
  // Row 0 holds the captions. Totals rows at the end of the list are copied like the cheques above
  // them.
  for (int row = 1; row < list.Rows(); ++row) rows.push_back(billCkRowFromGrid(list, row));
}

report::Report RptBillCk(const QString& title, const std::vector<BillCkRow>& rows) {
  report::Report r = print::reports::marginedReport(QStringLiteral("RptBillCk"), 11220);

  report::Section& head = r.pageHeader();
  head.Name = QStringLiteral("Section2");
  head.Height = 795;
  const report::FontSpec kai14 = designFont("標楷體", 14.25, true);
  const report::FontSpec kai12 = designFont("標楷體", 12, true);
  const report::FontSpec times12 = designFont("Times New Roman", 12);
  const report::FontSpec times9 = designFont("Times New Roman", 9);
  const report::FontSpec heading = designFont("新細明體", 9.75, true);
  head.addLabel(QStringLiteral("Label1"), session().gCompanyName, 0, 0, 4320, 345, kai14);
  head.addLabel(QStringLiteral("Label2"), title, 4365, 45, 2700, 300, kai14);
  head.addLabel(QStringLiteral("Label3"), QStringLiteral("列印日期："), 7140, 105, 1335, 255, kai12);
  head.addLabel(QStringLiteral("Label4"), print::reports::printedToday(), 8355, 120, 1095, 240, designFont("新細明體", 12));
  report::placePageLine(r, head, {.left = 9540, .top = 105, .height = 255, .captionFont = kai12, .numbersFont = times9});
  struct Heading {
    const char* name;
    const char* caption;
    int x, w;
    report::Align align = report::Align::Left;
  };
  const Heading headings[] = {{"Label16", "兌", 15, 255},
                              {"Label5", "編號", 315, 1050},
                              {"Label6", "兌現日", 1410, 780},
                              {"Label7", "客戶/廠商名稱", 2235, 1260},
                              {"Label8", "支票號碼", 3525, 1155},
                              {"Label9", "支票帳號", 4755, 1035},
                              {"Label10", "金    額", 6375, 900, report::Align::Right},
                              {"Label11", "託收/付款銀行", 7350, 1380},
                              {"Label12", "帳號", 8910, 1410},
                              {"Label13", "備    註", 10380, 750}};
  // The captions stand at 525 and are 225 high, so they end at 750; the rule at 780 is 15 thick
  // and closes the section at its height of 795. Moving one of these means moving the others.
  for (const Heading& h : headings)
    head.addLabel(QString::fromUtf8(h.name), QString::fromUtf8(h.caption), h.x, 525, h.w, 225, heading, h.align);
  head.addShape(QStringLiteral("Shape2"), 0, 780, 11205, 15);

  report::Section& detail = r.detail();
  detail.Name = QStringLiteral("Section1");
  detail.Height = 348;
  detail.KeepTogether = true;
  const report::FontSpec text = designFont("新細明體", 9.75);
  struct Place {
    int field;
    int x, w;
    report::Align align = report::Align::Left;
  };
  // `field` is the number of the place, and it gives both the control's name and the field it
  // prints: 3 becomes Text3 bound to P03. The zero padding to two digits matters, because P3 would
  // not match the field name.
  const Place places[] = {{1, 300, 1095}, {2, 1425, 765}, {3, 2220, 1260},
                          {4, 3540, 1185}, {5, 4770, 1575}, {6, 6375, 900, report::Align::Right},
                          {7, 7350, 1590}, {8, 8970, 1380}, {9, 10365, 810}};
  for (const Place& p : places)
    detail.addTextBox(QStringLiteral("Text%1").arg(p.field), QStringLiteral("P%1").arg(p.field, 2, 10, QLatin1Char('0')), p.x,
                      p.field == 9 ? 52 : 45, p.w, 210, text, p.align);
  // The tick stands leftmost on the paper although it is the tenth field, so it is placed apart
  // from the loop.
  detail.addTextBox(QStringLiteral("Text10"), QStringLiteral("P10"), 30, 45, 225, 210, designFont("新細明體", 9.75, true));
  detail.addShape(QStringLiteral("Shape5"), 0, 300, 11190, 15);

  r.pageFooter().Name = QStringLiteral("Section3");
  r.pageFooter().Height = 90;
  report::fitLabelsToText(r);  // a longer title than the designed box still prints whole

  std::vector<QStringList> fields;
  fields.reserve(rows.size());
  // The order of the texts has to follow P01 to P10, since a text is tied to its place by position
  // alone. An unticked row gives an empty tenth text, which keeps the count at ten.
  for (const BillCkRow& row : rows)
    fields.push_back({row.number, row.dueDate, row.partner, row.chequeNo, row.chequeAccount, row.amount, row.bank,
                      row.account, row.remark, row.ticked ? kTick : QString()});
  r.setDataSource(print::reports::printFieldTable(fields, 10));
  return r;
}

void printBillCk(const QString& title, const std::vector<BillCkRow>& rows, const QString& messageTitle,
                 PreviewKind preview, QWidget* parent) {
  report::Report r = RptBillCk(title, rows);
  records::outputReport(r, messageTitle, parent, preview == PreviewKind::Modal);
}

}  // namespace ganu::finance::banks
