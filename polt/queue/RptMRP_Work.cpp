/*
 * Turns the work queue's grid rows into a printable report in three stages. queuePrintRows makes
 * ten texts of each grid row, stageQueuePrint writes them to TmpPrint as P1 to P10 and reads them
 * back in order, and RptMRP_Work lays out the page and binds one text box to each of those fields.
 * The stages are tied together by column position, so a change to one column has to be made in all
 * three.
 */
#include "polt/queue/RptMRP_Work.h"

#include "platform/db/NamedRow.h"
#include "platform/db/SaveTransaction.h"
#include "polt/core/Helpers.h"

namespace polt::queue {

namespace {
// Must agree with the P fields in the SELECT of stageQueuePrint and with the entries of titles and
// boxes.
constexpr int kPrintColumns = 10;

report::FontSpec ming(double size, bool bold = false) { return {QStringLiteral("新細明體"), size, bold}; }

// Blanks go first, since the separator put in afterwards contains blanks of its own: "A 1", kCr,
// "B" prints as "A1 / B".
QString printedCell(QString cell) {
  cell.remove(QLatin1Char(' '));
  return cell.replace(kCr, QStringLiteral(" / "));
}
}  // namespace

std::vector<QStringList> queuePrintRows(const std::vector<QStringList>& gridRows) {
  std::vector<QStringList> rows;
  for (const QStringList& g : gridRows) {
    QStringList p;
    for (int c = 0; c < 8; ++c) p << printedCell(g.value(c));
    // Grid column 8 holds two figures on two lines and fills both P9 and P10; without a line break
    // P10 stays empty.
    p << GetFirstLine(g.value(8));
    p << (g.value(8).contains(kCr) ? GetSecondLine(g.value(8)) : QString());
    rows.push_back(p);
  }
  return rows;
}

report::Table stageQueuePrint(db::Connection& connection, const std::vector<QStringList>& rows) {
  return db::inTransaction(connection, [&](db::SaveTransaction& run) {
    // Emptying, filling and reading back share one transaction, so rows of an earlier print or
    // another workstation's do not mix with these.
    run.execute(QStringLiteral("DELETE FROM TmpPrint"));
    int item = 0;
    for (const QStringList& row : rows) {
      // Numbered from 1 in the order given; the ORDER BY below relies on it to restore that order.
      db::NamedValues values{{QStringLiteral("ItemS"), ++item}};
      for (int c = 0; c < kPrintColumns; ++c) values.emplace_back(QStringLiteral("P%1").arg(c + 1), row.value(c));
      db::insertRow(run, QStringLiteral("TmpPrint"), values);
    }
    return report::tableFrom(run.query(
        QStringLiteral("SELECT ItemS, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10 FROM TmpPrint ORDER BY ItemS")));
  });
}

report::Report RptMRP_Work(report::Table rows) {
  report::Report r;
  r.Name = QStringLiteral("RptMRP_Work");
  r.Title = QStringLiteral("生管發料製程報表");
  r.Tag = r.Title;
  r.ReportWidth = 11115;
  r.LeftMargin = 300;
  r.RightMargin = 200;
  r.TopMargin = 500;
  r.BottomMargin = 800;
  r.PaperSize = report::Paper::A4;

  report::Section& header = r.reportHeader();
  header.Height = 585;
  header.addLabel(QStringLiteral("Label1"), r.Title, 3225, 0, 4560, 360, {QStringLiteral("標楷體"), 15.75, true},
                  report::Align::Center);
  header.addLine(QStringLiteral("Line1"), 3255, 330, 4515, 0);

  const report::Align L = report::Align::Left;
  const report::Align R = report::Align::Right;
  struct Title {
    const char* text;
    int x, width;
    report::Align align;
  };
  const Title titles[] = {{"項次", 0, 465, L},      {"訂單號/發料單號", 465, 1545, L}, {"產品編號/名稱", 2070, 2760, L},
                          {"數量", 5940, 525, R},   {"交期", 6510, 450, L},           {"客戶", 7005, 450, L},
                          {"計畫", 7500, 450, L},   {"加 工 狀 況", 7995, 1335, L},    {"總金額", 9630, 630, L},
                          {"累計金額", 10290, 825, L}};
  report::Section& page = r.pageHeader();
  page.Height = 270;
  // Label1 is the report title, so the column captions run from Label2 to Label11.
  int n = 0;
  for (const Title& t : titles)
    page.addLabel(QStringLiteral("Label%1").arg(++n + 1), QString::fromUtf8(t.text), t.x, 0, t.width, 225,
                  {QStringLiteral("細明體"), 9, true}, t.align);

  struct Box {
    int x, width;
    report::Align align;
  };
  const Box boxes[] = {{60, 375, L},   {495, 1485, L}, {2085, 3735, L}, {5895, 540, R},  {6495, 480, L},
                       {7020, 435, L}, {7515, 435, L}, {8010, 1605, L}, {9615, 630, R}, {10305, 765, R}};
  report::Section& detail = r.detail();
  detail.Height = 273;
  for (int i = 0; i < kPrintColumns; ++i) {
    const Box& b = boxes[i];
    auto& box = detail.addTextBox(QStringLiteral("Text%1").arg(i + 1), QStringLiteral("P%1").arg(i + 1), b.x, 0, b.width,
                                  225, ming(9), b.align);
    // Index 2 is P3, the widest box; it alone may grow downwards when its text needs more than one
    // line.
    if (i == 2) box.CanGrow = true;
  }
  r.pageFooter().Height = 12;
  r.reportFooter().Height = 135;
  r.setDataSource(std::move(rows));
  return r;
}

}  // namespace polt::queue
