/*
 * Fills and prints the trial balance of a period. The two dates are the only input: runBook passes
 * them to TrialBalance through compute, and printBook, once askPrint agrees, outputs the report
 * that printout builds from the grid.
 */
#include "ganu/accounting/books/frmAccTm.h"

#include <QLineEdit>
#include <QPushButton>

namespace ganu::books {

frmAccTm::frmAccTm(QWidget* parent) : BookWindow(QStringLiteral("frmAccTm"), QStringLiteral("試算表"), parent) {
  resize(at(0, 0, 11800, 7600).size());
  placePeriod(QStringLiteral("傳票日期："), 120);
  placeButtons(8200, 80);
  placeGrid(700, 11400, 6700);
  setTabOrder(box(0), box(1));
  setTabOrder(box(1), Cmd_RestView);
  setMonthPeriod();
  showColumns(TrialBalanceColumns());
}

void frmAccTm::runBook() {
  const qint32 from = periodStart(), to = periodEnd();
  compute([&](RunProgress* progress) { return TrialBalance(from, to, progress); });
}

report::Report frmAccTm::printout() const {
  namespace col = trialcol;
  // RptAccTm is shared with the general ledger, which uses all seven places. The trial balance has
  // five columns, so two empty captions and two -1 entries fill the rest.
  const QStringList captions{QStringLiteral("科目編號"), QStringLiteral("科目名稱"), QStringLiteral("借貸別"),
                             QStringLiteral("借方金額"), QStringLiteral("貸方金額"), QString(), QString()};
  return RptAccTm(QStringLiteral("試 算 表 報 表"), captions,
                  printRows({col::kCode, col::kName, col::kSide, col::kDebit, col::kCredit, -1, -1}));
}

void frmAccTm::printBook() {
  if (!askPrint(QStringLiteral("試算表"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("試算表 列印"));
}

}  // namespace ganu::books
