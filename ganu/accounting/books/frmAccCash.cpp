/*
 * Fills and prints the cash book of a period. The constructor fixes the cash account, runBook
 * passes it with the two dates to CashBook, and printBook sends the grid's rows, laid out by
 * printout, to the chosen output.
 */
#include "ganu/accounting/books/frmAccCash.h"

#include <QLineEdit>
#include <QPushButton>

namespace ganu::books {

frmAccCash::frmAccCash(QWidget* parent) : BookWindow(QStringLiteral("frmAccCash"), QStringLiteral("現金簿作業"), parent) {
  resize(at(0, 0, 12600, 7600).size());
  placePeriod(QStringLiteral("傳票日期："), 120);
  placeButtons(8900, 80);
  placeGrid(700, 12200, 6700);
  setTabOrder(box(0), box(1));
  setTabOrder(box(1), Cmd_RestView);
  setMonthPeriod();
  cash_ = CashAccountSetting();
  showColumns(CashBookColumns());
}

void frmAccCash::runBook() {
  const qint32 from = periodStart(), to = periodEnd();
  // The function holds the dates by reference, so it is valid only while runBook is running;
  // compute must not keep it for later.
  compute([&](RunProgress* progress) { return CashBook(from, to, cash_, progress); });
}

report::Report frmAccCash::printout() const {
  namespace col = cashcol;
  // Ten captions for ten grid columns, matched by position. RptAccDateWK also serves the journal,
  // which leaves the tenth place blank where this book has its balance.
  const QStringList captions{QStringLiteral("日  期"),   QStringLiteral("傳票別"),   QStringLiteral("傳票編號"),
                             QStringLiteral("科目編號"), QStringLiteral("科目名稱"), QStringLiteral("借貸"),
                             QStringLiteral("摘   要"),  QStringLiteral("借方金額"), QStringLiteral("貸方金額"),
                             QStringLiteral("結  餘")};
  return RptAccDateWK(QStringLiteral("現 金 簿 作 業 報 表"), captions,
                      printRows({col::kDate, col::kType, col::kNumber, col::kCode, col::kName, col::kSide, col::kSummary,
                                 col::kDebit, col::kCredit, col::kBalance}));
}

void frmAccCash::printBook() {
  if (!askPrint(QStringLiteral("現金簿"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("現金簿作業報表 列印"));
}

}  // namespace ganu::books
