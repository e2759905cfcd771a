/*
 * Lists and prints the journal of a period, narrowed by voucher type, account and summary text.
 * The constructor builds the filter fields and wires the account picker; runBook gathers the
 * fields into one JournalFilter for Journal, and compute runs it. The printout is made from the
 * grid's rows, so it needs no second query.
 */
#include "ganu/accounting/books/frmAccDateWk.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/accounting/vouchers/VoucherNumbers.h"
#include "ganu/core/WindowParts.h"

namespace ganu::books {

frmAccDateWk::frmAccDateWk(QWidget* parent) : BookWindow(QStringLiteral("frmAccDateWk"), QStringLiteral("日記簿作業"), parent) {
  resize(at(0, 0, 12600, 7600).size());
  placePeriod(QStringLiteral("傳票日期："), 120);
  placeButtons(8900, 80);
  placeChild<QLabel>(this, QStringLiteral("LabPRT1"), at(120, 640, 1080, 255), QStringLiteral("傳票類別："));
  Comb0 = placeChild<QComboBox>(this, QStringLiteral("Comb0"), at(1200, 600, 1575, 315));
  // Editable, so the type handed to the filter may be any typed text, not just one of the three
  // listed.
  Comb0->setEditable(true);
  Comb0->addItems({QStringLiteral("轉帳"), QStringLiteral("現金收入"), QStringLiteral("現金支出")});
  // Adding items to an empty combo box makes the first one current. Without this line the box
  // would open on 轉帳, and the first run would carry that type in its filter.
  Comb0->setCurrentText(QString());
  placeChild<QLabel>(this, QStringLiteral("LabPRT2"), at(3000, 640, 1080, 255), QStringLiteral("科目編號："));
  Text1 = placeChild<QLineEdit>(this, QStringLiteral("Text1"), at(4080, 600, 1500, 315));
  Cmd1 = placeChild<QPushButton>(this, QStringLiteral("Cmd1"), at(5600, 600, 375, 315), QStringLiteral("..."));
  Cmd1->setFocusPolicy(Qt::NoFocus);
  placeChild<QLabel>(this, QStringLiteral("LabPRT3"), at(6150, 640, 700, 255), QStringLiteral("摘要："));
  Text2 = placeChild<QLineEdit>(this, QStringLiteral("Text2"), at(6850, 600, 1900, 315));
  placeGrid(1100, 12200, 6300);
  setTabOrder(box(0), box(1));
  // The tab chain goes from the type straight to the account code and then the summary text; Cmd1
  // takes no focus and is left out.
  setTabOrder(box(1), Comb0);
  setTabOrder(Comb0, Text1);
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Cmd_RestView);
  setTabOrder(Cmd_RestView, Cmd_Print);
  setTabOrder(Cmd_Print, Cmd_Quit);

  setMonthPeriod();
  // The choice of picker is made once per window and passed to pickAccount at each click.
  quickPicker_ = vouchers::QuickAccountPicker();
  pickAccount = [](QWidget* owner, bool quick) {
    return quick ? accounts::pickQuickly(owner) : accounts::pickFromChart(owner);
  };
  connect(Cmd1, &QPushButton::clicked, this, [this] {
    // Only the code is taken; nothing chosen leaves the box as it was.
    const accounts::AccountPick pick = pickAccount(this, quickPicker_);
    if (pick.chosen()) Text1->setText(pick.code);
  });
  showColumns(JournalColumns());
}

void frmAccDateWk::runBook() {
  // The fields are copied into the filter before the run starts, so the journal is computed from
  // one fixed set of values. Texts go in as typed, without trimming or checking.
  JournalFilter f;
  f.from = periodStart();
  f.to = periodEnd();
  f.type = Comb0->currentText();
  f.account = Text1->text();
  f.summary = Text2->text();
  compute([&](RunProgress* progress) { return Journal(f, progress); });
}

report::Report frmAccDateWk::printout() const {
  namespace col = journalcol;
  // The report has ten places but the journal has no balance column. The empty last caption and
  // the -1 at the end of the column list keep that place blank and both lists at the same length.
  const QStringList captions{QStringLiteral("日  期"),   QStringLiteral("傳票別"),   QStringLiteral("傳票編號"),
                             QStringLiteral("科目編號"), QStringLiteral("科目名稱"), QStringLiteral("借貸"),
                             QStringLiteral("摘   要"),  QStringLiteral("借方金額"), QStringLiteral("貸方金額"),
                             QString()};
  return RptAccDateWK(QStringLiteral("日 記 簿 作 業 報 表"), captions,
                      printRows({col::kDate, col::kType, col::kNumber, col::kCode, col::kName, col::kSide, col::kSummary,
                                 col::kDebit, col::kCredit, -1}));
}

void frmAccDateWk::printBook() {
  if (!askPrint(QStringLiteral("日記簿"))) return;
  report::Report r = printout();
  output(r, QStringLiteral("日記簿作業報表 列印"));
}

}  // namespace ganu::books
