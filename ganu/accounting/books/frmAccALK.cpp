/*
 * Takes a period and a range of account codes, fills the grid with the general ledger for them and
 * prints from that grid. The constructor lays out the fields, runBook hands their values to
 * GeneralLedger through compute, and printBook asks first, then sends the report that printout
 * makes from the grid's rows.
 */
#include "ganu/accounting/books/frmAccALK.h"

#include <QLineEdit>
#include <QPushButton>

#include <QLabel>
#include <QLineEdit>

#include "ganu/core/WindowParts.h"

namespace ganu::books {

frmAccALK::frmAccALK(QWidget* parent) : BookWindow(QStringLiteral("frmAccALK"), QStringLiteral("總分類帳作業"), parent) {
  resize(at(0, 0, 12000, 7600).size());
  placePeriod(QStringLiteral("傳票日期："), 120);
  placeButtons(8400, 80);
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(120, 640, 1500, 255), QStringLiteral("科目編號範圍："));
  Txt1 = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), at(1650, 600, 1500, 315));
  placeChild<QLabel>(this, QStringLiteral("Label2"), at(3250, 640, 200, 255), QStringLiteral("~"));
  Txt2 = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), at(3500, 600, 1500, 315));
  placeGrid(1100, 11600, 6300);
  gridBottom_ = 150;
  // setTabOrder links one pair at a time, so these calls form a chain from the first period box to
  // Cmd_Quit; a field put in between needs a link on both sides.
  setTabOrder(box(0), box(1));
  setTabOrder(box(1), Txt1);
  setTabOrder(Txt1, Txt2);
  setTabOrder(Txt2, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);
  setMonthPeriod();
  showColumns(GeneralLedgerColumns());
}

void frmAccALK::runBook() {
  const qint32 from = periodStart(), to = periodEnd();
  const QString low = Txt1->text(), high = Txt2->text();
  compute([&](RunProgress* progress) { return GeneralLedger(from, to, low, high, progress); });
}

report::Report frmAccALK::printout() const {
  namespace col = generalcol;
  // Captions and grid columns pair up by position: the fourth caption heads kOpening, the seventh
  // kBalance. A column added or moved in one list must change in the other too.
  const QStringList captions{QStringLiteral("科目編號"), QStringLiteral("科目名稱"), QStringLiteral("借貸別"),
                             QStringLiteral("期初金額"), QStringLiteral("借方金額"), QStringLiteral("貸方金額"),
                             QStringLiteral("結餘金額")};
  return RptAccTm(QStringLiteral("總 分 類 帳 報 表"), captions,
                  printRows({col::kCode, col::kName, col::kSide, col::kOpening, col::kDebit, col::kCredit, col::kBalance}));
}

void frmAccALK::printBook() {
  if (!askPrint(QStringLiteral("總分類帳作業"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("總分類帳報表 列印"));
}

}  // namespace ganu::books
