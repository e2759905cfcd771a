/*
 * Shows and prints the ledger of a single account over a period. The account code is typed or
 * comes from a picker, runBook refuses to start without one, and the lines that Ledger returns
 * through compute are what printout later reads back for the report.
 */
#include "ganu/accounting/books/frmAccALKm.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/accounting/vouchers/VoucherNumbers.h"
#include "ganu/core/WindowParts.h"
#include "platform/services/Services.h"

namespace ganu::books {

frmAccALKm::frmAccALKm(QWidget* parent) : BookWindow(QStringLiteral("frmAccALKm"), QStringLiteral("明細分類帳"), parent) {
  resize(at(0, 0, 11800, 7600).size());
  placePeriod(QStringLiteral("傳票日期："), 120);
  placeButtons(8200, 80);
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(120, 640, 1080, 255), QStringLiteral("會計科目："));
  Txt1 = placeChild<QLineEdit>(this, QStringLiteral("Txt1"), at(1200, 600, 1575, 315));
  Cmd1 = placeChild<QPushButton>(this, QStringLiteral("Cmd1"), at(2800, 600, 375, 315), QStringLiteral("..."));
  // Without focus the button stays out of the tab chain, and a click on it does not take the focus
  // from the field being edited.
  Cmd1->setFocusPolicy(Qt::NoFocus);
  Txt2 = placeChild<QLineEdit>(this, QStringLiteral("Txt2"), at(3250, 600, 2800, 315));
  Txt2->setReadOnly(true);
  Txt2->setFocusPolicy(Qt::NoFocus);
  placeGrid(1100, 11400, 6300);
  gridBottom_ = 150;
  setTabOrder(box(0), box(1));
  setTabOrder(box(1), Txt1);
  setTabOrder(Txt1, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);

  setMonthPeriod();
  // Read once here, so a changed setting takes effect in the next window opened, not in this one.
  quickPicker_ = vouchers::QuickAccountPicker();
  pickAccount = [](QWidget* owner, bool quick) {
    return quick ? accounts::pickQuickly(owner) : accounts::pickFromChart(owner);
  };
  // The handler calls through the pickAccount member at the time of the click, so a function
  // assigned after construction replaces the picker set above. With nothing chosen it returns
  // early, and code and name both keep their former text.
  connect(Cmd1, &QPushButton::clicked, this, [this] {
    const accounts::AccountPick pick = pickAccount(this, quickPicker_);
    if (!pick.chosen()) return;
    Txt1->setText(pick.code);
    Txt2->setText(pick.name);
  });
  showColumns(LedgerColumns());
}

void frmAccALKm::runBook() {
  if (Txt1->text().isEmpty()) {
    platform::inform(QStringLiteral("請輸入要查詢的的會計科目！"), QStringLiteral("會計科目"));
    return;
  }
  const qint32 from = periodStart(), to = periodEnd();
  // Only the code selects the ledger; the name in Txt2 is for display and takes no part in the
  // query.
  const QString account = Txt1->text();
  compute([&](RunProgress* progress) { return Ledger(from, to, account, progress); });
}

report::Report frmAccALKm::printout() const {
  namespace col = ledgercol;
  return RptAccALKm(printRows({col::kDate, col::kNumber, col::kSummary, col::kDebit, col::kCredit, col::kBalance}));
}

void frmAccALKm::printBook() {
  if (!askPrint(QStringLiteral("明細分類帳"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("明細分類帳報表 列印"));
}

}  // namespace ganu::books
