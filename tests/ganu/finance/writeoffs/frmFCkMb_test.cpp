// The write-off window and its run: the worked example of both kinds (rows, balances, statement figures, texts,
// a second press), the question, the usage row and the run's own edit right, a failure at every write, amounts
// kept as stored, statements being edited elsewhere, statements booked meanwhile, the editing rules and a run
// keyed by keyboard alone.
#include "ganu/finance/writeoffs/frmFCkMb.h"
#include "ganu/finance/writeoffs/WriteOffs.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "ganu/core/Dates.h"
#include "ganu/core/EditLocks.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/SaveRun.h"
#include "ganu/finance/cheques/Cheques.h"
#include "ganu/finance/statements/StatementRegister.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/ganu/finance/writeoffs/WriteOffFixture.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::finance::writeoffs::test {
namespace {

using ganu::test::Keyboard;

class WriteOffWindowTest : public WriteOffTest {
 protected:
  frmFCkMb* open(const char* year = "113", const char* month = "01") {
    auto* w = new frmFCkMb;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    setMonth(w->Combo1, w->Combo2, year, month);
    w->LoadWriteOffStatements();
    return w;
  }
  // Types `text` into a cell as the user does: the cell's editor, then Enter.
  static void type(grid::FlexGrid* g, int row, int col, const QString& text) {
    g->select(row, col);
    ganu::test::typeCell(g, text);
  }
  static void tick(grid::FlexGrid* g, int row) {
    g->setFocus();
    g->select(row, frmFCkMb::ColPosted);
    Keyboard::press(Qt::Key_Space);
  }
  static QStringList column(const grid::FlexGrid* g, int col) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
    return out;
  }
};

struct Example {
  StatementKind kind;
  const char* partner;
  const char* question;
  const char* summary;
  const char* again;
  QStringList statements;
  const char* bankRow;
  const char* chequeRow;
};

// A statement of 5,000 settled with 1,000 in cash and a cheque of 2,500: its figures, the partner's next statement
// carried forward, the cash row (not entered, the account's balance after it noted) and the open cheque row on
// the default accounts, the texts, and nothing more from a second press.
TEST_F(WriteOffWindowTest, TheWorkedExampleOfBothKindsBooksOnceWithTheTextsOfTheKind) {
  const Example examples[] = {
      {StatementKind::Payable, "S01", "確定執行應付對帳沖帳作業？", "完成 1 筆應付對帳單沖帳完成作業，\n1 筆入帳作業！",
       "完成 0 筆應付對帳單沖帳完成作業，\n0 筆入帳作業！",
       {"1130101-S01 0 5000 1500 3500 0 1000 2500 1", "1130101-S02 0 700 700 0 0 0 0 0", "1130201-S01 1500 4500 4500 0 0 0 0 0"},
       "1130115001 付 20240115 111 台銀 1000 19000 現金  0 應付款現提1130101-S01 0 NT$ 1",
       "1130115001 付 20240115 20240115 20240115 永豐公司 台銀 111 2500 8000  222 一銀 0 0 0 應付款票提1130101-S01"},
      {StatementKind::Receivable, "C01", "確定執行應收對帳沖帳作業？", "完成 1 筆應收對帳單沖帳作業，\n1 筆入帳作業！",
       "完成 0 筆應收對帳單沖帳作業，\n0 筆入帳作業！",
       {"1130101-C01 0 5000 1500 3500 0 1000 2500 1", "1130101-C02 0 700 700 0 0 0 0 0", "1130201-C01 1500 4500 4500 0 0 0 0 0"},
       "1130115001 收 20240115 111 台銀 1000 21000 現金  0 應收款現存1130101-C01 0 NT$ 1",
       "1130115001 收 20240115 20240115 20240115 大同公司 台銀 111 2500 8000  222 一銀 0 0 0 應收款票存1130101-C01"},
  };
  session.gTrackUse = true;
  for (const Example& e : examples) {
    SCOPED_TRACE(e.partner);
    const QString p = QString::fromUtf8(e.partner);
    const QString other = p.left(2) + QStringLiteral("2");
    statement(e.kind, QStringLiteral("1130101-") + p, 0, 5000, 5000);
    statement(e.kind, QStringLiteral("1130101-") + other, 0, 700, 700);
    statement(e.kind, QStringLiteral("1130201-") + p, 5000, 8000, 8000);
    frmFCkMb* w = open();
    const int tab = e.kind == StatementKind::Receivable ? 0 : 1;
    w->SSTab1->setCurrentIndex(tab);
    grid::FlexGrid* g = tab == 0 ? w->fa : w->fa2;
    EXPECT_EQ(column(g, 1), (QStringList{QStringLiteral("1130101-") + p, QStringLiteral("1130101-") + other, "//合計//"}));
    type(g, 1, frmFCkMb::ColCash, QStringLiteral("1,000"));
    type(g, 1, frmFCkMb::ColCheque, QStringLiteral("2500"));
    tick(g, 1);
    EXPECT_EQ(g->TextMatrix(1, frmFCkMb::ColOpen), QStringLiteral("1,500"));
    EXPECT_EQ(g->TextMatrix(3, frmFCkMb::ColPaid), QStringLiteral("3,500"));
    prompter->clear();
    w->CmdMb->click();
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(prompter->shown[0].text, QString::fromUtf8(e.question));
    EXPECT_EQ(prompter->shown[0].buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(e.summary));
    EXPECT_EQ(prompter->last().title, QStringLiteral("沖帳完成"));
    EXPECT_EQ(stored(e.kind), e.statements);
    EXPECT_EQ(bankRows(), QStringList{QString::fromUtf8(e.bankRow)});
    EXPECT_EQ(chequeRows(), QStringList{QString::fromUtf8(e.chequeRow)});
    EXPECT_EQ(balances(), QStringLiteral("111=20000.0 222=8000.0"));  // rows written not entered move nothing
    EXPECT_EQ(logRows().last(), QStringLiteral("收付款沖帳作業/沖帳"));
    EXPECT_FALSE(g->onBeforeEdit(1, frmFCkMb::ColCash));  // booked: locked
    EXPECT_TRUE(g->CellChecked(1, frmFCkMb::ColPosted));

    w->CmdMb->click();
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(e.again));
    EXPECT_EQ(stored(e.kind), e.statements);
    EXPECT_EQ(bankRows().size(), 1);
    EXPECT_EQ(chequeRows().size(), 1);
    delete w;
    for (const char* table : {"銀行收支", "票據登錄", "應收對帳單", "應付對帳單"})
      session.gConnStmt->execute(QStringLiteral("DELETE FROM ") + QString::fromUtf8(table));
  }
}

// One run books many statements: its bank rows and its cheques each count on from the day's highest number,
// compared as a number past the day's 999th, as each drawn alone would; other days' numbers count for nothing.
TEST_F(WriteOffTest, OneRunNumbersItsRowsOnFromTheDaysHighestAsEachDrawnAlone) {
  for (const char* number : {"1130115998", "1130115999", "1130114999999"})
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 銀行收支 (編號, 收付, 日期, 金額) VALUES (?, '收', 20240115, 1)"),
                               {QString::fromUtf8(number)});
  for (const char* number : {"1130115007", "1130116001"})
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 收付, 金額) VALUES (?, '收', 1)"),
                               {QString::fromUtf8(number)});
  // Cash and cheque, cash alone, cheque alone, a discount (no row), cash and cheque again.
  const double parts[][3] = {{0, 100, 200}, {0, 300, 0}, {0, 0, 400}, {500, 0, 0}, {0, 600, 700}};
  for (int i = 0; i < 5; ++i)
    statement(StatementKind::Receivable, QStringLiteral("1130101-C%1").arg(i, 2, 10, QLatin1Char('0')), 0, 1000, 1000);
  std::vector<WriteOffLine> lines = LoadWriteOffStatements(StatementKind::Receivable, QStringLiteral("11301"), QString(), false);
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < lines.size(); ++i) {
    lines[i].setParts(parts[i][0], parts[i][1], parts[i][2]);
    lines[i].ticked = true;
  }
  const WriteOffResult result = RunWriteOff(StatementKind::Receivable, lines, true);
  EXPECT_EQ(result.written, 5);
  EXPECT_EQ(result.booked, 4);
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 編號 || ' ' || coalesce(單據, '') FROM 銀行收支 ORDER BY rowid")),
            (QStringList{"1130115998 ", "1130115999 ", "1130114999999 ", "11301151000 應收款現存1130101-C00",
                         "11301151001 應收款現存1130101-C01", "11301151002 應收款現存1130101-C04"}));
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnStmt, QStringLiteral("SELECT 編號 || ' ' || coalesce(單據, '') FROM 票據登錄 ORDER BY rowid")),
            (QStringList{"1130115007 ", "1130116001 ", "1130115008 應收款票存1130101-C00", "1130115009 應收款票存1130101-C02",
                         "1130115010 應收款票存1130101-C04"}));
}

// Cancelled, or without the write-off's own edit right, nothing is written; the rights are the window's own.
TEST_F(WriteOffWindowTest, TheRunAsksFirstAndNeedsItsOwnEditRight) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  const std::string before = everything();
  setRights(QStringLiteral("P00001"), kWriteOffFunction, QStringLiteral("1101111"));
  frmFCkMb* w = open();
  type(w->fa, 1, frmFCkMb::ColCash, QStringLiteral("5000"));
  tick(w->fa, 1);
  prompter->clear();
  w->CmdMb->click();
  ASSERT_EQ(prompter->shown.size(), 1u) << prompter->shown[0].text.toStdString();
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[修改]權限！"));
  EXPECT_EQ(everything(), before);
  delete w;

  setRights(QStringLiteral("P00001"), kWriteOffFunction, QStringLiteral("1111111"));
  setRights(QStringLiteral("P00001"), 72, QStringLiteral("1000000"));  // another function's rights do not count
  w = open();
  type(w->fa, 1, frmFCkMb::ColCash, QStringLiteral("5000"));
  tick(w->fa, 1);
  prompter->queue(platform::Answer::Cancel);
  w->CmdMb->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定執行應收對帳沖帳作業？"));
  EXPECT_EQ(everything(), before);
  w->CmdMb->click();
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n1 筆入帳作業！"));
  delete w;
}

// Every write of the run failing in turn leaves every statement, row and balance as before and keeps the grid's
// state, so the run that goes through books once.
TEST_F(WriteOffWindowTest, AFailureAtEveryWriteLeavesTheStateBeforeAndTheRetryBooksOnce) {
  statement(StatementKind::Payable, QStringLiteral("1130101-S01"), 0, 5000, 5000);
  statement(StatementKind::Payable, QStringLiteral("1130101-S02"), 0, 700, 700);
  statement(StatementKind::Payable, QStringLiteral("1130201-S01"), 5000, 8000, 8000);
  installWriteCounters({{&Session::gConnStmt, {"應付對帳單", "銀行收支", "票據登錄"}}});
  frmFCkMb* w = open();
  w->SSTab1->setCurrentIndex(1);
  type(w->fa2, 1, frmFCkMb::ColCash, QStringLiteral("1000"));
  type(w->fa2, 1, frmFCkMb::ColCheque, QStringLiteral("2500"));
  type(w->fa2, 1, frmFCkMb::ColChequeNo, QStringLiteral("AB123"));
  tick(w->fa2, 1);
  type(w->fa2, 2, frmFCkMb::ColDiscount, QStringLiteral("700"));
  const int writes = failEachWriteInTurn(
      &Session::gConnStmt,
      [&] {
        w->runWriteOff();
        return prompter->last().title == QStringLiteral("沖帳完成");
      },
      [&] { return everything(); }, QString());
  // details, amounts, carry-forward, bank row, cheque row, 入帳 of S01; amounts and carry-forward of S02 (none)
  EXPECT_EQ(writes, 8);
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 2 筆應付對帳單沖帳完成作業，\n1 筆入帳作業！"));
  EXPECT_EQ(stored(StatementKind::Payable),
            (QStringList{"1130101-S01 0 5000 1500 3500 0 1000 2500 1", "1130101-S02 0 700 0 700 700 0 0 0",
                         "1130201-S01 1500 4500 4500 0 0 0 0 0"}));
  EXPECT_EQ(bankRows().size(), 1);
  EXPECT_EQ(chequeRows().size(), 1);
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 支票號碼 FROM 應付對帳單 WHERE 編號 = '1130101-S01'")).toString(),
            QStringLiteral("AB123"));
  delete w;
}

// Amounts keep what is stored or typed: a fraction shown rounded is neither a change nor written back rounded.
// A discount, cash or cheque amount typed is read as every number cell reads it: a refused text is answered in the
// cell, and the open amount goes on from what the cell held.
TEST_F(WriteOffWindowTest, TheAmountsTypedAreReadAsEveryNumberCellReadsThem) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  frmFCkMb* w = open();
  for (int col : {frmFCkMb::ColDiscount, frmFCkMb::ColCash, frmFCkMb::ColCheque}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *prompter, ::text::NonNumberRule::stored(0));
  }
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkMb::ColOpen), QStringLiteral("4,964"));
  delete w;
}

TEST_F(WriteOffWindowTest, AmountsAreWrittenBackAsStoredNeverRoundedToTheGrid) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000.4, 5000.4);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 900.6, 900.6);
  frmFCkMb* w = open();
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkMb::ColOpen), QStringLiteral("5,000"));
  type(w->fa, 2, frmFCkMb::ColCash, QStringLiteral("300.3"));
  EXPECT_EQ(w->fa->TextMatrix(2, frmFCkMb::ColCash), QStringLiteral("300"));
  EXPECT_EQ(w->fa->TextMatrix(2, frmFCkMb::ColOpen), QStringLiteral("600"));
  w->runWriteOff();
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n0 筆入帳作業！"));
  EXPECT_EQ(stored(StatementKind::Receivable),
            (QStringList{"1130101-C01 0 5000.4 5000.4 0 0 0 0 0", "1130101-C02 0 900.6 600.3 300.3 0 300.3 0 0"}));
  delete w;
}

// A statement being edited in a register (its lock held by another computer, or by another window here) is left
// alone and named, also when a carry-forward would move it; the rest is booked.
TEST_F(WriteOffWindowTest, StatementsBeingEditedAreSkippedAndNamed) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 700);
  statement(StatementKind::Receivable, QStringLiteral("1130201-C02"), 700, 900, 900);
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (72, 'PC-TWO', '1130101-C01'), "
                                             "(72, 'PC-TWO', '1130201-C02'), (73, 'PC-TWO', '1130101-C02')"));
  frmFCkMb* w = open();
  w->Check2->setChecked(true);
  type(w->fa, 1, frmFCkMb::ColCash, QStringLiteral("5000"));
  tick(w->fa, 1);
  type(w->fa, 2, frmFCkMb::ColCash, QStringLiteral("700"));
  tick(w->fa, 2);
  const std::string before = everything();
  prompter->clear();
  w->runWriteOff();
  ASSERT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("下列對帳單未執行沖帳：\n編號：1130101-C01 正被 PC-TWO 使用中\n"
                                                    "編號：1130201-C02 正被 PC-TWO 使用中"));
  EXPECT_EQ(prompter->shown[1].title, QStringLiteral("沖帳作業"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 0 筆應收對帳單沖帳作業，\n0 筆入帳作業！"));
  EXPECT_EQ(everything(), before);
  EXPECT_TRUE(w->fa->CellChecked(1, frmFCkMb::ColPosted));  // kept for a later run
  // The other computer's locks stay; the run's own are gone.
  EXPECT_EQ(session.gConnOther->scalar(QStringLiteral("SELECT count(*) FROM LgFun")).toInt(), 3);

  // Without the carry-forward the second statement no longer touches the locked later one.
  w->Check2->setChecked(false);
  w->runWriteOff();
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n1 筆入帳作業！"));
  EXPECT_EQ(stored(StatementKind::Receivable),
            (QStringList{"1130101-C01 0 5000 5000 0 0 0 0 0", "1130101-C02 0 700 0 700 0 700 0 1",
                         "1130201-C02 700 900 900 0 0 0 0 0"}));
  delete w;
}

// Ticked rows with nothing paid, or a discount only, book nothing and lose their tick; a statement booked
// elsewhere after the load is never booked again.
TEST_F(WriteOffWindowTest, NothingPaidOrBookedMeanwhileBooksNothing) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 700);
  statement(StatementKind::Payable, QStringLiteral("1130101-S01"), 0, 300, 300);
  frmFCkMb* w = open();
  tick(w->fa, 1);  // nothing paid
  type(w->fa, 2, frmFCkMb::ColDiscount, QStringLiteral("700"));
  tick(w->fa, 2);  // a discount only
  w->runWriteOff();
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n0 筆入帳作業！"));
  EXPECT_FALSE(w->fa->CellChecked(1, frmFCkMb::ColPosted));
  EXPECT_FALSE(w->fa->CellChecked(2, frmFCkMb::ColPosted));
  EXPECT_TRUE(bankRows().isEmpty());

  w->SSTab1->setCurrentIndex(1);
  type(w->fa2, 1, frmFCkMb::ColCash, QStringLiteral("300"));
  tick(w->fa2, 1);
  session.gConnStmt->execute(QStringLiteral("UPDATE 應付對帳單 SET 入帳 = 1"));  // a register booked it meanwhile
  prompter->clear();
  w->runWriteOff();
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("下列對帳單未執行沖帳：\n編號：1130101-S01 已入帳"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 0 筆應付對帳單沖帳完成作業，\n0 筆入帳作業！"));
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_FALSE(w->fa2->onBeforeEdit(1, frmFCkMb::ColCash));
  delete w;
}

// The cheque typed with its details is booked with them; a statement written with money on it but not booked
// says why; the booking of a statement left unticked here later still takes the typed cheque number.
TEST_F(WriteOffWindowTest, ATypedChequeIsBookedWithItsDetailsAndAnUnbookedOneSaysWhy) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 700);
  frmFCkMb* w = open();
  type(w->fa, 1, frmFCkMb::ColCheque, QStringLiteral("5000"));
  type(w->fa, 1, frmFCkMb::ColDue, LongToDateStr(20240220));
  type(w->fa, 1, frmFCkMb::ColChequeNo, QStringLiteral("AA0000009"));
  type(w->fa, 1, frmFCkMb::ColAccount, QStringLiteral("765-43"));
  type(w->fa, 1, frmFCkMb::ColBank, QStringLiteral("華南"));
  tick(w->fa, 1);
  type(w->fa, 2, frmFCkMb::ColCheque, QStringLiteral("700"));
  type(w->fa, 2, frmFCkMb::ColChequeNo, QStringLiteral("AA0000010"));
  prompter->clear();
  w->runWriteOff();
  ASSERT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("下列對帳單未入帳：\n編號：1130101-C02 未勾選入帳"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 2 筆應收對帳單沖帳作業，\n1 筆入帳作業！"));
  EXPECT_EQ(chequeRows(),
            QStringList{QStringLiteral("1130115001 收 20240115 20240115 20240220 大同公司 台銀 111 5000 8000 AA0000009 "
                                       "765-43 華南 0 0 0 應收款票存1130101-C01")});

  // Ticked with nothing but a discount: the reason is named.
  statement(StatementKind::Receivable, QStringLiteral("1130101-C03"), 0, 300, 300);
  delete w;
  w = open();
  type(w->fa, 3, frmFCkMb::ColDiscount, QStringLiteral("300"));
  tick(w->fa, 3);
  prompter->clear();
  w->runWriteOff();
  ASSERT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("下列對帳單未入帳：\n編號：1130101-C03 無現金或票據金額，未入帳"));

  // The unticked statement booked later by the register's routine: its cheque carries the number typed here.
  statements::StatementMoney money = statements::PlanStatementMoney(
      StatementKind::Receivable, QStringLiteral("1130101-C02"), QStringLiteral("華新公司"), 0, 700);
  inSaveRun(&Session::gConnStmt, {&Session::gConnMaster},
            [&](SaveRun& run) { EXPECT_TRUE(statements::BookStatementMoney(run, money)); });
  EXPECT_EQ(session.gConnStmt
                ->scalar(QStringLiteral("SELECT 票據號碼 FROM 票據登錄 WHERE 單據 = '應收款票存1130101-C02'"))
                .toString(),
            QStringLiteral("AA0000010"));
  delete w;
}

// A cheque number typed in full-width or with blanks around it is booked in half-width, as the cheque register
// stores it: the register's check of issued cheques then finds the number the write-off issued.
TEST_F(WriteOffWindowTest, ATypedChequeNumberIsBookedInHalfWidth) {
  statement(StatementKind::Payable, QStringLiteral("1130101-S01"), 0, 5000, 5000);
  frmFCkMb* w = open();
  w->SSTab1->setCurrentIndex(1);
  type(w->fa2, 1, frmFCkMb::ColCheque, QStringLiteral("5000"));
  type(w->fa2, 1, frmFCkMb::ColChequeNo, QStringLiteral("ＫＢ２００ "));
  tick(w->fa2, 1);
  prompter->clear();
  w->runWriteOff();
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 票據號碼 FROM 票據登錄")).toString(), QStringLiteral("KB200"));
  for (const char* again : {"KB200", "ｋｂ２００"}) {
    SCOPED_TRACE(again);
    cheques::Cheque typed;
    typed.direction = cheques::kIssued;
    typed.number = QStringLiteral("1130102001");
    typed.chequeNo = QString::fromUtf8(again);
    EXPECT_THROW(inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { cheques::CheckIssuedChequeNumber(run, typed); }),
                 RecordHeld);
  }
  // The registers' receipt posting books the statement's cheque through the same writer.
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 700, 700);
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單 SET 支票號碼 = 'ＱＱ９ ' WHERE 編號 = '1130101-C01'"));
  statements::StatementMoney money = statements::PlanStatementMoney(
      StatementKind::Receivable, QStringLiteral("1130101-C01"), QStringLiteral("大同公司"), 0, 700);
  inSaveRun(&Session::gConnStmt, {&Session::gConnMaster},
            [&](SaveRun& run) { EXPECT_TRUE(statements::BookStatementMoney(run, money)); });
  EXPECT_EQ(session.gConnStmt->scalar(QStringLiteral("SELECT 票據號碼 FROM 票據登錄 WHERE 單據 = '應收款票存1130101-C01'")).toString(),
            QStringLiteral("QQ9"));
  delete w;
}

// A cheque's dates are typed as into any date box: a text that names no day is answered and the cell keeps its
// day; a date number in digits is its day.
TEST_F(WriteOffWindowTest, AChequesDatesTakeEveryDateFormAndRefuseAnyOtherText) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  frmFCkMb* w = open();
  type(w->fa, 1, frmFCkMb::ColDue, QStringLiteral("1130220"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkMb::ColDue), "113/02/20");
  for (const char* refused : {"113/02/30", "C3", "abc"}) {
    prompter->clear();
    type(w->fa, 1, frmFCkMb::ColDue, QString::fromUtf8(refused));
    if (w->fa->isEditing()) ganu::test::pressKey(ganu::test::focused(), Qt::Key_Escape);
    ASSERT_EQ(prompter->shown.size(), 1u) << refused;
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_EQ(w->fa->TextMatrix(1, frmFCkMb::ColDue), "113/02/20") << refused;
  }
  delete w;
}

// The run's locks go with its commit; a lock row this computer left behind (a run that could not give it back)
// does not stop its next run, while a window of this program editing the statement still does.
TEST_F(WriteOffWindowTest, TheRunGivesItsLocksBackWithItsCommitAndALeftoverRowStopsNothing) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 700);
  const QString me = session.gComputerName;
  session.gConnOther->execute(QStringLiteral("INSERT INTO LgFun (FunNu, FCmp, SNum) VALUES (72, ?, '1130101-C01')"), {me});
  ASSERT_TRUE(AcquireDocLock(72, QStringLiteral("1130101-C02")));  // a register window of this program edits it
  frmFCkMb* w = open();
  type(w->fa, 1, frmFCkMb::ColCash, QStringLiteral("5000"));
  tick(w->fa, 1);
  type(w->fa, 2, frmFCkMb::ColCash, QStringLiteral("700"));
  tick(w->fa, 2);
  prompter->clear();
  w->runWriteOff();
  EXPECT_EQ(prompter->shown[1].text, QStringLiteral("下列對帳單未執行沖帳：\n編號：1130101-C02 正被 ") + me +
                                         QStringLiteral(" 使用中"));
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n1 筆入帳作業！"));
  EXPECT_EQ(stored(StatementKind::Receivable),
            (QStringList{"1130101-C01 0 5000 0 5000 0 5000 0 1", "1130101-C02 0 700 700 0 0 0 0 0"}));
  // The leftover row went with the run; the window's lock stays.
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnOther, QStringLiteral("SELECT SNum FROM LgFun ORDER BY SNum")),
            QStringList{QStringLiteral("1130101-C02")});
  ReleaseDocLock(72, QStringLiteral("1130101-C02"));
  delete w;
}

// The grid: blue statement columns, the red totals row, the edit guard, the sums that follow a typed amount, the
// month key and the partner filter of both grids.
TEST_F(WriteOffWindowTest, TheGridFollowsTypedAmountsAndGuardsItsCells) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  statement(StatementKind::Receivable, QStringLiteral("1130101-C02"), 0, 700, 0);
  statement(StatementKind::Receivable, QStringLiteral("1130201-C01"), 0, 1, 1);
  statement(StatementKind::Payable, QStringLiteral("1130101-C01"), 0, 10, 10);
  frmFCkMb* w = open("113", "1");
  EXPECT_EQ(column(w->fa, 2), (QStringList{"大同", "華新", ""}));
  EXPECT_EQ(w->fa->CellForeColor(1, 5), QColor(0, 0, 227));
  EXPECT_EQ(w->fa->CellForeColor(3, 9), QColor(217, 0, 0));
  EXPECT_FALSE(w->fa->onBeforeEdit(1, 5));
  EXPECT_TRUE(w->fa->onBeforeEdit(1, 6));
  EXPECT_TRUE(w->fa->onBeforeEdit(1, 15));
  EXPECT_FALSE(w->fa->onBeforeEdit(3, 7));  // totals
  type(w->fa, 1, frmFCkMb::ColCash, QStringLiteral("1234.6"));
  EXPECT_EQ(w->fa->TextMatrix(1, 7), QStringLiteral("1,235"));
  EXPECT_EQ(w->fa->TextMatrix(1, 5), QStringLiteral("1,235"));
  EXPECT_EQ(w->fa->TextMatrix(1, 4), QStringLiteral("3,765"));
  EXPECT_EQ(w->fa->TextMatrix(3, 4), QStringLiteral("3,765"));
  EXPECT_EQ(w->fa->TextMatrix(3, 3), QStringLiteral("5,700"));
  type(w->fa, 1, frmFCkMb::ColDiscount, QStringLiteral("abc"));
  EXPECT_EQ(w->fa->TextMatrix(1, 6), QStringLiteral("0"));

  w->Check1->setChecked(true);
  frmFCkMb::pickPartner = [](QWidget*) { return std::make_optional(std::make_pair(QStringLiteral("C01"), QStringLiteral("大同公司"))); };
  w->Cmd_FSQ->click();
  w->LoadWriteOffStatements();
  EXPECT_EQ(column(w->fa, 1), (QStringList{"1130101-C01", "//合計//"}));
  EXPECT_EQ(column(w->fa2, 1), (QStringList{"1130101-C01", "//合計//"}));  // the same code filters both grids
  w->Command3->click();
  w->Check1->setChecked(false);
  w->LoadWriteOffStatements();
  EXPECT_EQ(column(w->fa, 1), (QStringList{"1130101-C01", "1130101-C02", "//合計//"}));
  EXPECT_EQ(w->CmdMb->text(), QStringLiteral("確認執行應收對帳沖帳"));
  w->SSTab1->setCurrentIndex(1);
  EXPECT_EQ(w->CmdMb->text(), QStringLiteral("確認執行 應付 對帳沖帳"));
  delete w;
}

// The user's way through the window with keys alone: the month, the load, an amount, the tick, the run.
TEST_F(WriteOffWindowTest, ARunKeyedByKeyboardAlone) {
  statement(StatementKind::Receivable, QStringLiteral("1130101-C01"), 0, 5000, 5000);
  auto* w = new frmFCkMb;
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const auto tabTo = [](QWidget* target) {
    for (int i = 0; i < 40 && ganu::test::focused() != target; ++i) Keyboard::press(Qt::Key_Tab);
    ASSERT_EQ(ganu::test::focused(), target) << (ganu::test::focused() ? ganu::test::focused()->objectName().toStdString() : "none");
  };
  w->Combo1->setFocus();
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("113"));
  Keyboard::press(Qt::Key_Tab);
  Keyboard::press(Qt::Key_A, Qt::ControlModifier);
  Keyboard::type(QStringLiteral("01"));
  tabTo(w->Cmd_RestView);
  Keyboard::press(Qt::Key_Space);
  ASSERT_EQ(w->fa->Rows(), 3);
  tabTo(w->fa);
  for (int i = 0; i < 20 && w->fa->Col() < frmFCkMb::ColCash; ++i) Keyboard::press(Qt::Key_Right);
  ASSERT_EQ(w->fa->Col(), frmFCkMb::ColCash);
  Keyboard::type(QStringLiteral("5000"));
  Keyboard::enter();
  for (int i = 0; i < 20 && w->fa->Col() < frmFCkMb::ColPosted; ++i) Keyboard::press(Qt::Key_Right);
  ASSERT_EQ(w->fa->Col(), frmFCkMb::ColPosted);
  Keyboard::press(Qt::Key_Space);
  EXPECT_TRUE(w->fa->CellChecked(1, frmFCkMb::ColPosted));
  tabTo(w->CmdMb);
  Keyboard::press(Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, QStringLiteral("完成 1 筆應收對帳單沖帳作業，\n1 筆入帳作業！"));
  EXPECT_EQ(stored(StatementKind::Receivable), QStringList{"1130101-C01 0 5000 0 5000 0 5000 0 1"});
  delete w;
}

// Two computers write off the same statement at once from what each loaded: its cash and cheque are booked once.
TEST_F(WriteOffWindowTest, TwoComputersWritingOffOneStatementBookItOnce) {
  statement(StatementKind::Payable, QStringLiteral("1130101-S01"), 0, 5000, 5000);
  const auto writeOff = [](Session&) {
    std::vector<WriteOffLine> lines = LoadWriteOffStatements(StatementKind::Payable, QStringLiteral("11301"), {}, false);
    if (lines.size() != 1) throw 1;
    lines[0].setParts(0, 1000, 2500);
    lines[0].ticked = true;
    RunWriteOff(StatementKind::Payable, lines, false);
  };
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess(writeOff);
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess(writeOff);
  first->go();
  second->go();
  EXPECT_TRUE(first->wait());
  EXPECT_TRUE(second->wait());
  EXPECT_EQ(bankRows().size(), 1);
  EXPECT_EQ(chequeRows().size(), 1);
  EXPECT_EQ(stored(StatementKind::Payable), QStringList{QStringLiteral("1130101-S01 0 5000 1500 3500 0 1000 2500 1")});
}

}  // namespace
}  // namespace ganu::finance::writeoffs::test
