// The integrated query window: keyed by keyboard alone, its grids, ticks and figures, and its three printouts by
// the print mode, payable cheques under the headings of what they hold.
#include "ganu/finance/banks/frmAccSQ.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "ganu/core/Dates.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/finance/banks/QueryFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::finance::banks {
namespace {

using ganu::test::Keyboard;

QStringList column(const grid::FlexGrid* g, int col) {
  QStringList texts;
  for (int r = 1; r < g->Rows(); ++r) texts << g->TextMatrix(r, col);
  return texts;
}

class frmAccSQTest : public QueryFixture {
 protected:
  // Two own accounts, a partner's account; cheques due in January 2024 (today is 2024-01-15).
  void seed() {
    account("B01", "111", 1600);
    account("B02", "222", 500, true, false, QStringLiteral("外幣"), QStringLiteral("US$"));
    account("B03", "333", 9, false);
    row("1130103001", 20240103, "111", "收", 500, 1500, true, "存入");
    row("1130104001", 20240104, "111", "收", 999, 2499, false, "未入帳");
    row("1130105001", 20240105, "111", "付", 200, 1300, true, "提款");
    row("1130120001", 20240120, "111", "收", 300, 1600, true, "之後");
    cheque("R1", "收", 20240110, 1000, true, "大同", "111");
    cheque("R2", "收", 20240120, 2500.4, false, "聲寶", "111");
    cheque("P1", "付", 20240120, 800, false, "中鋼", "111");
  }
  void setPeriod(frmAccSQ& w, qint32 from, qint32 to) {
    w.MBox_Imp[0]->setText(LongToDateStr(from));
    w.MBox_Imp[1]->setText(LongToDateStr(to));
  }
  static int openPreviews() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<report::PreviewWindow*>(w) && w->isVisible()) ++n;
    return n;
  }
  // Prints with the given reports chosen in print mode `mode`, each report to its own PDF file named after its
  // print title; the files' texts by that title.
  QHash<QString, QString> print(frmAccSQ& w, int mode, bool bank, bool cheques, bool combined) {
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt6"), bank ? QStringLiteral("1") : QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt7"), cheques ? QStringLiteral("1") : QStringLiteral("0"));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt8"), combined ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList written;
    {
      const ganu::test::PdfPrintScope scope(
          [&](const records::PrintRequest& r) {
            EXPECT_EQ(r.kind, QStringLiteral("整合性財務查詢"));
            EXPECT_EQ(r.defaultPage, 2);
            session.gPrintMode = mode;
            return true;
          },
          [&](const QString&, const QString& name) -> QString {
            written << name;
            return tempPath(name);
          });
      w.printReport();
    }
    QHash<QString, QString> texts;
    for (const QString& name : written) texts.insert(name, ganu::test::pdfText(tempPath(name)));
    return texts;
  }
};

// The main road by keyboard: the period typed, the query run with Enter, the combined tab reached with the keys,
// an account unticked with Space, the print started with Enter.
TEST_F(frmAccSQTest, KeyedByKeyboardAlone) {
  seed();
  frmAccSQ w;
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_EQ(ganu::test::focused(), w.MBox_Imp[0]);
  Keyboard keys(w.fa);
  keys.press(Qt::Key_A, Qt::ControlModifier);
  keys.type(LongToDateStr(20240101));
  keys.enter();
  ASSERT_EQ(ganu::test::focused(), w.MBox_Imp[1]);
  keys.press(Qt::Key_A, Qt::ControlModifier);
  keys.type(LongToDateStr(20240131));
  keys.enter(6);  // 銀行帳號, 廠商名稱, 票據顯示, the box, the layout, the query button
  ASSERT_EQ(ganu::test::focused(), w.Cmd_RestView);
  keys.enter();
  EXPECT_EQ(column(w.fa, frmAccSQ::LNumber),
            (QStringList{"銀行B01", "1130103001", "1130105001", "1130120001", "//合計//", "", "銀行B02", "//合計//", "",
                         "//彙總合計//"}));
  EXPECT_EQ(column(w.fa2, frmAccSQ::CNumber), (QStringList{"R1", "R2", "合計金額：", "兌現合計：", "未兌現合計："}));
  EXPECT_EQ(w.Lab[0]->text(), QStringLiteral("2700"));  // 1,000 + 2,500 - 800
  EXPECT_EQ(w.Lab[1]->text(), QStringLiteral("2100"));
  EXPECT_EQ(w.Lab[2]->text(), QStringLiteral("4800"));

  keys.press(Qt::Key_Tab);  // the print button
  keys.press(Qt::Key_Tab);  // the close button
  keys.press(Qt::Key_Tab);  // the tabs
  ASSERT_EQ(ganu::test::focused(), w.SSTab1->tabBar());
  for (int i = 0; i < 3; ++i) keys.press(Qt::Key_Right);
  ASSERT_EQ(w.SSTab1->currentIndex(), 3);
  keys.press(Qt::Key_Tab);
  keys.press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w.fa5);
  keys.press(Qt::Key_Home);  // the tick of the first account
  keys.press(Qt::Key_Space);
  EXPECT_FALSE(w.fa5->CellChecked(1, frmAccSQ::STick));
  EXPECT_EQ(w.Lab[1]->text(), QStringLiteral("500"));
  EXPECT_EQ(w.Lab[2]->text(), QStringLiteral("3200"));

  for (int i = 0; i < 4; ++i) keys.press(Qt::Key_Tab, Qt::ShiftModifier);  // fa4, the tabs, the close button
  ASSERT_EQ(ganu::test::focused(), w.Cmd_Print);
  QHash<QString, QString> printed;
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt8"), QStringLiteral("1"));
  {
    const ganu::test::PdfPrintScope scope([&](const records::PrintRequest&) { session.gPrintMode = 3; return true; },
                                          [&](const QString&, const QString& name) -> QString { return tempPath(name); });
    keys.enter();
  }
  EXPECT_TRUE(ganu::test::pdfText(tempPath(QStringLiteral("票據與銀行存款查詢 列印.pdf"))).contains(QStringLiteral("銀行存款餘額：500")));
}

TEST_F(frmAccSQTest, LedgersShowEnteredRowsTheirTotalsAndTheGrandTotalOfTheTickedAccounts) {
  seed();
  frmAccSQ w;
  setPeriod(w, 20240101, 20240110);
  w.Chk1->setChecked(false);
  w.restView();
  const grid::FlexGrid* fa = w.fa;
  // 銀行B01: header, two entered rows (the one not entered is left out), total; 銀行B02: header and total.
  EXPECT_EQ(column(fa, frmAccSQ::LDate), (QStringList{"111", LongToDateStr(20240103), LongToDateStr(20240105), "", "", "222",
                                                      "", "", ""}));
  EXPECT_EQ(column(fa, frmAccSQ::LDeposit), (QStringList{"活存", "500.00", "", "500.00", "", "外幣 (US$)", "0.00", "", "500.00"}));
  EXPECT_EQ(column(fa, frmAccSQ::LWithdrawal), (QStringList{"", "", "200.00", "200.00", "", "", "0.00", "", "200.00"}));
  // The header shows today's balance; the rows and the total the balances of their day.
  EXPECT_EQ(column(fa, frmAccSQ::LBalance),
            (QStringList{"1,600.00", "1,500.00", "1,300.00", "1,300.00", "", "500.00", "500.00", "", "1,800.00"}));
  EXPECT_EQ(fa->CellBackColor(1, 1), QColor(125, 255, 190));
  EXPECT_EQ(fa->CellBackColor(4, 8), QColor(255, 221, 255));
  EXPECT_EQ(fa->CellBackColor(9, 1), QColor(255, 70, 163));
  EXPECT_EQ(column(w.fa5, frmAccSQ::SBalance), (QStringList{"1,300.00", "500.00", "1,800.00"}));

  // Unticking an account total lowers the ledgers' grand total only; unticking in the summary the figures.
  w.fa->setCellChecked(4, 0, false);
  w.fa->onAfterEdit(4, 0);
  EXPECT_EQ(fa->TextMatrix(9, frmAccSQ::LBalance), QStringLiteral("500.00"));
  EXPECT_EQ(w.fa5->TextMatrix(3, frmAccSQ::SBalance), QStringLiteral("1,800.00"));
  EXPECT_FALSE(w.fa->onBeforeEdit(2, 0));  // an entry row has no tick
  EXPECT_FALSE(w.fa->onBeforeEdit(4, 5));  // nor can a figure be typed over
  EXPECT_FALSE(w.fa5->onBeforeEdit(3, 0));  // nor the summary's grand total

  // The simple layout: the same totals without the entry rows.
  w.Op2->setChecked(true);
  w.restView();
  EXPECT_EQ(column(fa, frmAccSQ::LBalance), (QStringList{"1,600.00", "1,300.00", "", "500.00", "500.00", "", "1,800.00"}));
}

// What each ledger row is, the entries' remarks, and the printout's rows as the grid shows them after an account
// total is unticked: its tick off, the other's on, the grand total's figures of the ticked account only.
TEST_F(frmAccSQTest, TheLedgerPrintoutReadsTheRowsAndTicksAsTheGridShowsThem) {
  seed();
  frmAccSQ w;
  setPeriod(w, 20240101, 20240110);
  w.Chk1->setChecked(false);
  w.restView();
  grid::FlexGrid* fa = w.fa;
  std::vector<int> kinds;
  for (int r = 1; r < fa->Rows(); ++r) kinds.push_back(fa->RowData(r).toInt());
  EXPECT_EQ(kinds, (std::vector<int>{frmAccSQ::HeaderRow, frmAccSQ::EntryRow, frmAccSQ::EntryRow, frmAccSQ::TotalRow,
                                     frmAccSQ::BlankRow, frmAccSQ::HeaderRow, frmAccSQ::TotalRow, frmAccSQ::BlankRow,
                                     frmAccSQ::GrandTotalRow}));
  EXPECT_EQ(column(fa, frmAccSQ::LRemark), (QStringList{"", "備1130103001", "備1130105001", "", "", "", "", "", ""}));
  EXPECT_FALSE(fa->CellBackColor(2, frmAccSQ::LNumber).isValid());

  ASSERT_TRUE(fa->onBeforeEdit(4, frmAccSQ::LTick));
  fa->setCellChecked(4, frmAccSQ::LTick, false);
  fa->onAfterEdit(4, frmAccSQ::LTick);
  EXPECT_EQ(fa->TextMatrix(9, frmAccSQ::LDeposit), QStringLiteral("0.00"));
  EXPECT_EQ(fa->TextMatrix(9, frmAccSQ::LWithdrawal), QStringLiteral("0.00"));

  QStringList printed;
  for (const LedgerPrintRow& p : w.ledgerPrintRows())
    printed << QStringList{p.number, p.date, p.deposit, p.withdrawal, p.balance, p.summary, p.ticked ? "ˇ" : ""}.join('|');
  const QString first = LongToDateStr(20240103), second = LongToDateStr(20240105);
  EXPECT_EQ(printed, (QStringList{"銀行B01|111|活存||1,600.00||", "1130103001|" + first + "|500.00||1,500.00|存入|",
                                  "1130105001|" + second + "||200.00|1,300.00|提款|", "//合計//||500.00|200.00|1,300.00||",
                                  "||||||", "銀行B02|222|外幣 (US$)||500.00||", "//合計//||0.00|0.00|500.00||ˇ",
                                  "||||||"}));
}

TEST_F(frmAccSQTest, ChequeListsColourTheirRowsAndSumTheirTotalsAndTheDueDays) {
  seed();
  frmAccSQ w;
  setPeriod(w, 20240101, 20240131);
  w.restView();
  EXPECT_EQ(column(w.fa2, frmAccSQ::CAmount), (QStringList{"1,000", "2,500", "3,500", "1,000", "2,500"}));
  EXPECT_TRUE(w.fa2->CellChecked(1, 0));
  EXPECT_EQ(w.fa2->CellForeColor(1, 3), QColor(168, 0, 168));  // cashed
  EXPECT_EQ(w.fa2->CellForeColor(2, 3), QColor(26, 26, 255));  // due after today
  EXPECT_EQ(column(w.fa3, frmAccSQ::CPayingBank), (QStringList{"行庫P1", "", "", ""}));
  EXPECT_EQ(column(w.fa3, frmAccSQ::CPayableAccount), (QStringList{"111", "", "", ""}));
  EXPECT_EQ(column(w.fa4, frmAccSQ::DDate), (QStringList{LongToDateStr(20240110), LongToDateStr(20240120), "//合計//"}));
  EXPECT_EQ(column(w.fa4, frmAccSQ::DNet), (QStringList{"1,000", "1,700", "2,700"}));

  // A partner no cheque carries: empty lists with their totals, no due day, the ledgers as before.
  w.Text2->setText(QStringLiteral("無此廠商"));
  w.restView();
  EXPECT_EQ(w.fa2->Rows(), 4);
  EXPECT_EQ(column(w.fa4, frmAccSQ::DDate), QStringList{"//合計//"});
  EXPECT_EQ(w.Lab[0]->text(), QStringLiteral("0"));
  EXPECT_EQ(w.fa5->Rows(), 4);
}

// A period box holding something that is no date refuses the query with the date message and takes the focus;
// nothing is read.
TEST_F(frmAccSQTest, AnUnreadablePeriodIsRefusedWithAMessage) {
  seed();
  frmAccSQ w;
  w.MBox_Imp[1]->setText(QStringLiteral("2024/02/30"));
  w.restView();
  EXPECT_EQ(prompter->last().title, QStringLiteral("日期格式錯誤"));
  EXPECT_EQ(w.fa->Rows(), 1);
  EXPECT_EQ(w.focusWidget(), w.MBox_Imp[1]);  // the box that holds no date
  // An empty start reaches back to the first entry.
  w.MBox_Imp[0]->clear();
  w.MBox_Imp[1]->setText(LongToDateStr(20240131));
  w.restView();
  EXPECT_EQ(w.fa->TextMatrix(2, frmAccSQ::LNumber), QStringLiteral("1130103001"));
}

// The three printouts from what the window shows, to PDF in a direct-print mode: the bank report goes where the
// mode says (no preview stays open), the payable cheques print the bank and account they are paid from and their
// remark under those headings.
TEST_F(frmAccSQTest, PrintsTheChosenReportsAsThePrintModeSays) {
  seed();
  session.gCompanyName = QStringLiteral("甲公司");
  frmAccSQ w;
  setPeriod(w, 20240101, 20240131);
  w.restView();

  const QHash<QString, QString> texts = print(w, 3, true, true, true);
  EXPECT_EQ(openPreviews(), 0);
  ASSERT_EQ(texts.size(), 3);
  const QString bank = texts.value(QStringLiteral("銀行存款明細報表 列印.pdf"));
  for (const char* expected : {"銀行存款明細報表", "甲公司", "1130103001", "//合計//", "1,300.00", "ˇ"})
    EXPECT_TRUE(bank.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(bank.contains(QStringLiteral("//彙總合計//")));
  EXPECT_FALSE(bank.contains(QStringLiteral("未入帳")));
  const QString cheques = texts.value(QStringLiteral("票據明細報表 列印.pdf"));
  for (const char* expected : {"應收/應付票據明細報表", "應收票據明細：", "應付票據明細：", "聲寶", "中鋼", "存提P1", "註P1", "未兌現合計："})
    EXPECT_TRUE(cheques.contains(QString::fromUtf8(expected))) << expected;
  EXPECT_FALSE(cheques.contains(QStringLiteral("行庫P1")));
  const QString combined = texts.value(QStringLiteral("票據與銀行存款查詢 列印.pdf"));
  for (const char* expected : {"票據與銀行存款查詢", "票據餘額：2700", "銀行存款餘額：2100", "估價差額：4800", "銀行B02"})
    EXPECT_TRUE(combined.contains(QString::fromUtf8(expected))) << expected;

  // The payable rows: 付款銀行, 付款帳號 and the remark in the places headed 託收/付款銀行, 帳號 and 備註.
  const std::vector<BillCkRow> rows = w.chequePrintRows();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].number, QStringLiteral("應收票據明細："));
  EXPECT_EQ(rows[1].bank, QStringLiteral("存提R1"));
  EXPECT_EQ(rows[1].account, QStringLiteral("111"));
  EXPECT_EQ(rows[1].remark, QStringLiteral("註R1"));
  EXPECT_TRUE(rows[1].ticked);
  EXPECT_EQ(rows[7].number, QStringLiteral("應付票據明細："));
  EXPECT_EQ(rows[8].bank, QStringLiteral("存提P1"));
  EXPECT_EQ(rows[8].account, QStringLiteral("111"));
  EXPECT_EQ(rows[8].remark, QStringLiteral("註P1"));

  // A preview mode previews every chosen report, the A4 previews standing open beside the window.
  EXPECT_TRUE(print(w, 2, true, true, false).isEmpty());
  EXPECT_EQ(openPreviews(), 2);
  // None chosen: nothing, and no message.
  const size_t shown = prompter->shown.size();
  EXPECT_TRUE(print(w, 0, false, false, false).isEmpty());
  EXPECT_EQ(prompter->shown.size(), shown);
}

// No own account: a blank row and the grand total of 0.00; the summary holds its grand total alone.
TEST_F(frmAccSQTest, WithoutOwnAccountsTheLedgersHoldOnlyTheirGrandTotal) {
  account("B03", "333", 9, false);
  frmAccSQ w;
  w.restView();
  EXPECT_EQ(column(w.fa, frmAccSQ::LNumber), (QStringList{"", "//彙總合計//"}));
  EXPECT_EQ(w.fa->TextMatrix(2, frmAccSQ::LBalance), QStringLiteral("0.00"));
  EXPECT_EQ(column(w.fa5, frmAccSQ::SBankName), QStringList{"//彙總合計//"});
  EXPECT_EQ(w.Lab[1]->text(), QStringLiteral("0"));
}

// Before any query the reports print their headings only.
TEST_F(frmAccSQTest, BeforeAQueryThePrintoutsHoldTheirHeadings) {
  frmAccSQ w;
  EXPECT_TRUE(w.ledgerPrintRows().empty());
  const std::vector<BillCkRow> rows = w.chequePrintRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].number, QStringLiteral("應付票據明細："));
  EXPECT_TRUE(w.combinedPrintRows().empty());
}

TEST_F(frmAccSQTest, TheConversionBoxIsRememberedAndTheQuickPicksFillTheFilters) {
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("AccSQ1"), QStringLiteral("0"));
  {
    frmAccSQ w;
    EXPECT_FALSE(w.Chk1->isChecked());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("整合性財務查詢  [") + session.gUserName + QStringLiteral("]"));
    const auto previous = frmAccSQ::quickPick;
    frmAccSQ::quickPick = [](QWidget*, int list) {
      return std::optional<queries::QuickPick>(
          list == 3 ? queries::QuickPick{QStringLiteral("111"), QStringLiteral("台銀"), 1}
                    : queries::QuickPick{QStringLiteral("C001"), QStringLiteral("大同"), 2});
    };
    w.Cmd1->click();
    w.Cmd2->click();
    frmAccSQ::quickPick = previous;
    EXPECT_EQ(w.Text1->text(), QStringLiteral("111"));
    EXPECT_EQ(w.Text1->toolTip(), QStringLiteral("台銀"));
    EXPECT_EQ(w.Text2->text(), QStringLiteral("大同"));
    w.Chk1->setChecked(true);
    w.close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("AccSQ1"), QString()), QStringLiteral("1"));
}

}  // namespace
}  // namespace ganu::finance::banks
