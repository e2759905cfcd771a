/*
 * Fills and prints the balance sheet of a period in summary or detail. runBook lets BalanceSheet
 * fill the grid's book and a BalanceFigures beside it, and tells the user when the two sides
 * differ. printout reads both halves of the grid back for the report that printBook sends out.
 */
#include "ganu/accounting/books/frmAccFsg.h"

#include <QLineEdit>
#include <QPushButton>

#include <QLineEdit>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::books {

frmAccFsg::frmAccFsg(QWidget* parent) : BookWindow(QStringLiteral("frmAccFsg"), QStringLiteral("資產負債表"), parent) {
  resize(at(0, 0, 12800, 7800).size());
  placePeriod(QStringLiteral("期間："), 120);
  Op1 = placeChild<QRadioButton>(this, QStringLiteral("Op1"), at(4900, 150, 950, 300), QStringLiteral("簡表"));
  Op2 = placeChild<QRadioButton>(this, QStringLiteral("Op2"), at(5900, 150, 950, 300), QStringLiteral("詳表"));
  Op1->setChecked(true);
  placeButtons(9200, 60);
  placeGrid(700, 12600, 6900);
  gridHeightLess_ = 600;
  setTabOrder(box(0), box(1));
  setTabOrder(box(1), Op1);
  setTabOrder(Op1, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);
  setYearPeriod();
  showColumns(BalanceSheetColumns());
}

void frmAccFsg::runBook() {
  const qint32 from = periodStart(), to = periodEnd();
  const Depth depth = Op2->isChecked() ? Depth::Detail : Depth::Summary;
  BalanceFigures figures;
  // figures is written while compute runs and read only after it returns true. When compute
  // returns false the sheet was not completed, so its balance is not judged.
  if (!compute([&](RunProgress* progress) { return BalanceSheet(from, to, depth, progress, &figures); })) return;
  if (!figures.balanced) platform::inform(UnbalancedSheetText(figures), windowTitle());
}

report::Report frmAccFsg::printout() const {
  // Each half's text, amount and ratio.
  std::vector<int> printed;
  // Yields columns 1, 3, 4 for the assets and 7, 9, 10 for the other half, which starts at 6 after
  // the gap. Code and side are not printed.
  for (SheetHalf half : {SheetHalf::Assets, SheetHalf::LiabilitiesAndEquity})
    for (SheetCol col : {SheetCol::Name, SheetCol::Amount, SheetCol::Ratio}) printed.push_back(sheetColumn(half, col));
  return RptAccFsg(MBox_Imp[0]->text(), MBox_Imp[1]->text(), printRows(printed));
}

void frmAccFsg::printBook() {
  if (!askPrint(QStringLiteral("資產負債表"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("資產負債表 列印"));
}

}  // namespace ganu::books
