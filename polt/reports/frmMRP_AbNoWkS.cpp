/*
 * Searches abnormality reports by a range of acceptance days and a customer text, lists them in a
 * grid and returns the number of the one double-clicked. LoadReportGrid checks the dates, runs
 * findReports and rebuilds the grid, one row for each report below the header. The grid is the
 * only store of the result: MSHFlexGrid1_DblClick reads the number back from its cell text, so how
 * that cell is composed and how it is read must stay in step.
 */
#include "polt/reports/frmMRP_AbNoWkS.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Services.h"
#include "platform/text/Numbers.h"
#include "polt/core/Helpers.h"
#include "polt/core/RocDates.h"
#include "polt/core/Session.h"
#include "polt/reports/Abnormality.h"
#include "polt/reports/WindowParts.h"
#include "polt/shell/Named.h"

namespace polt::reports {

namespace {

// The columns of the abnormality grid this window reads back.
namespace abnormalcol {
// This cell can hold two lines, the report number and then the customer name, so a reader has to
// take the first line alone.
constexpr int kNumber = 1;
}

}  // namespace

using shell::named;

frmMRP_AbNoWkS::frmMRP_AbNoWkS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMRP_AbNoWkS"));
  setWindowTitle(QStringLiteral("異動處理單查詢"));
  const QDate today = platform::clock().today();
  Label1 = named(new QLabel(QStringLiteral("受理日期："), this), QStringLiteral("Label1"));
  // The search starts out covering the last 60 days up to today, both taken from the same reading
  // of the clock.
  DTPicker1 = datePicker(this, QStringLiteral("DTPicker1"), QStringLiteral("查詢開始日期"), today.addDays(-60));
  Label2 = named(new QLabel(QStringLiteral("~"), this), QStringLiteral("Label2"));
  DTPicker2 = datePicker(this, QStringLiteral("DTPicker2"), QStringLiteral("查詢結尾日期"), today);
  Label3 = named(new QLabel(QStringLiteral("客戶名稱："), this), QStringLiteral("Label3"));
  Text1 = named(new QLineEdit(this), QStringLiteral("Text1"));
  Command2 = named(new QPushButton(QStringLiteral("查   詢 (&S)"), this), QStringLiteral("Command2"));
  Command1 = named(new QPushButton(QStringLiteral("離  開 (&X)"), this), QStringLiteral("Command1"));
  MSHFlexGrid1 = named(new grid::FlexGrid(this), QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setEditable(grid::EditMode::None);
  twoLineRows(MSHFlexGrid1);
  MSHFlexGrid1->setRows(2);
  InitReportGridHeader();
  auto* top = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, DTPicker1, Label2, DTPicker2, Label3, Text1, Command2, Command1})
    top->addWidget(w);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(MSHFlexGrid1, 1);
  resize(1000, 520);
  // Push buttons in a dialog are auto-default unless told otherwise; with this off, Enter in the
  // customer box neither starts the search nor leaves the window.
  Command2->setAutoDefault(false);
  Command1->setAutoDefault(false);
  connect(Command2, &QPushButton::clicked, this, &frmMRP_AbNoWkS::LoadReportGrid);
  connect(Command1, &QPushButton::clicked, this, [this] {
    FindNum.clear();
    reject();
  });
  MSHFlexGrid1->onDblClick = [this] { MSHFlexGrid1_DblClick(); };
}

// Writes the captions into row 0 and sets the ten widths. It runs at construction and again after
// each Clear; the order of the captions is the order of the cells array in LoadReportGrid.
void frmMRP_AbNoWkS::InitReportGridHeader() {
  static const char* heads[] = {"日期", "編號", "產品編號 / 名稱", "異常原因", "受理人\r處理人", "預定完成日", "實際完成日", "差異天數", "主管確認", "費用"};
  static const int widths[] = {730, 1050, 3300, 3220, 1250, 1050, 1050, 850, 850, 800};
  MSHFlexGrid1->setCols(10);
  for (int c = 0; c < 10; ++c) {
    MSHFlexGrid1->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    MSHFlexGrid1->setColWidth(c, widths[c]);
  }
}

void frmMRP_AbNoWkS::LoadReportGrid() {
  const QChar cr(13);
  if (!shell::datesRead({DTPicker1, DTPicker2})) return;
  try {
    BusyPointer busy;
    const auto reports = findReports(*openDatabase(), DateToRocNum(DTPicker1->date()), DateToRocNum(DTPicker2->date()),
                                     Text1->text());
    // An empty result returns before the grid is touched, so the rows of the previous search stay
    // on display.
    if (reports.empty()) {
      platform::inform(QStringLiteral("查無資料,請重新輸入查詢條件!"), QStringLiteral("查無資料"));
      return;
    }
    // Drawing is held back while the rows are rebuilt. Both the normal end and the catch block
    // switch it on again; a new way out of this stretch must do so too, or the grid stays frozen.
    MSHFlexGrid1->setRedraw(false);
    MSHFlexGrid1->Clear();
    // Row 0 is the header, so report i goes to row i + 1: three reports need four rows.
    MSHFlexGrid1->setRows(int(reports.size()) + 1);
    InitReportGridHeader();
    for (int c : {0, 1, 2, 3}) MSHFlexGrid1->setColAlignment(c, grid::Align::Left);
    for (int c : {7, 8}) MSHFlexGrid1->setColAlignment(c, grid::Align::Center);
    auto v = [](const AbnormalityReport& r, const char* c) { return r.value(QString::fromUtf8(c)); };
    for (size_t i = 0; i < reports.size(); ++i) {
      const AbnormalityReport& r = reports[i];
      const int row = int(i) + 1;
      // Days are kept as numbers, and a missing one reads as 0. A zero leaves its date cell blank,
      // and the delay is figured only when both the planned and the closing day are there.
      const qint32 planned = qint32(v(r, "預完成日").toLongLong());
      const qint32 closed = qint32(v(r, "結案日期").toLongLong());
      QString number = NullToStr(v(r, "編號"));
      // The customer is added after a carriage return only when there is one, which keeps the
      // number on the first line in either case.
      if (!NullToStr(v(r, "客戶名稱")).isEmpty()) number += cr + NullToStr(v(r, "客戶名稱"));
      // Ten cells in caption order. The last adds the rework, scrap and replenishment costs, a
      // missing one counting as 0: 1200, none and 300 give 1500.
      const QString cells[] = {
          RocNumToText(qint32(v(r, "受理日期").toLongLong())),
          number,
          NullToStr(v(r, "貨品編號")) + cr + NullToStr(v(r, "品名規格")),
          NullToStr(v(r, "異常原因")),
          NullToStr(v(r, "受理人")) + cr + NullToStr(v(r, "指定處理")),
          planned ? RocNumToText(planned) : QString(),
          closed ? RocNumToText(closed) : QString(),
          planned && closed ? QString::number(closingDelay(planned, closed)) : QString(),
          NullToStr(v(r, "主管結案")),
          text::numberText(v(r, "重工費用").toDouble() + v(r, "報廢費用").toDouble() + v(r, "補料費用").toDouble())};
      for (int c = 0; c < 10; ++c) MSHFlexGrid1->setTextMatrix(row, c, cells[c]);
    }
    paintBands(MSHFlexGrid1, 1, QColor(0xD0, 0xFF, 0xD0), kWhite);
    MSHFlexGrid1->setRedraw(true);
  } catch (const std::exception& e) {
    MSHFlexGrid1->setRedraw(true);
    reportFailure(e, QString(), true);
  }
}

// A current row outside the data, such as the header, gives an empty FindNum, yet the dialog still
// accepts. The opener therefore has to test FindNum and not just the dialog's result.
void frmMRP_AbNoWkS::MSHFlexGrid1_DblClick() {
  const int r = MSHFlexGrid1->Row();
  FindNum =
      r >= 1 && r < MSHFlexGrid1->Rows() ? GetFirstLine(MSHFlexGrid1->TextMatrix(r, abnormalcol::kNumber)) : QString();
  accept();
}

}  // namespace polt::reports
