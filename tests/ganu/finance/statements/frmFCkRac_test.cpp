// The statement registers: the money a statement books on the change to 入帳 (once, however often it is saved),
// the voucher with its full date, the carry-forward after the question, a failure at every write of the save
// leaving everything as it was, the delete's refusals and what it takes along, the run kept off a statement being
// edited, and a statement keyed by keyboard alone.
#include "ganu/finance/statements/frmFCkRac.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QStatusBar>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ganu/core/EditLocks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/finance/statements/StatementBuild.h"
#include "ganu/finance/statements/StatementInvoicing.h"
#include "ganu/finance/statements/StatementRegister.h"
#include "ganu/finance/statements/Windows.h"
#include "ganu/finance/statements/frmFCkNew.h"
#include "ganu/finance/statements/frmFCkRacDNu.h"
#include "ganu/finance/statements/frmFCkRacSk.h"
#include "ganu/dialogs/frmPhrase.h"
#include "tests/ganu/finance/banks/BankWindowSupport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/ModalDialogs.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "tests/support/TypedNumberCells.h"
#include "tests/support/layout/LayoutCheck.h"

namespace ganu::finance::statements::test {
namespace {

namespace keys = records::keys;
using ganu::test::Keyboard;
using platform::Answer;

class StatementRegisterTest : public ganu::test::DocumentTest {
 protected:
  StatementRegisterTest() {
    session.gTaxRateOut = 0.05;
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 往來銀行 (編號, 帳號, 銀行名稱, 內部用, 餘額) VALUES ('B1', '111', '台銀', 1, 20000), "
        "('B2', '222', '一銀', 1, 1000)"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱) VALUES ('C1', '甲公司')"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 廠商 (編號, 名稱) VALUES ('F1', '乙工廠')"));
    const char* defaults[4][2] = {{"DefBk1", "台銀"}, {"DefBk2", "111"}, {"DefBk3", "一銀"}, {"DefBk4", "222"}};
    for (const auto& d : defaults)
      platform::SaveSetting(QStringLiteral("Trade"), QString::fromUtf8(d[0]), QString::fromUtf8(d[1]));
  }
  // A statement of `added` in one line of document `doc`, carrying `forward`, with its documents stamped.
  void statement(StatementKind kind, const char* number, double forward, double added, const char* doc,
                 bool booked = false) {
    const StatementTables& t = tablesOf(kind);
    const QString n = QString::fromUtf8(number);
    session.gConnStmt->execute(
        QStringLiteral("INSERT INTO %1 (編號, %4, 上期款, 本期增加, 增加張數, 本期新增, %2, %3, 稅金計算, 入帳, 開始日, 結束日) "
                       "VALUES (?, ?, ?, ?, 1, ?, ?, ?, 0, ?, 20231226, 20240125)")
            .arg(t.header, t.total, t.open, t.partnerCode),
        {n, StatementPartner(n), forward, added, added, forward + added, forward + added, booked ? 1 : 0});
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, 項次, 日期, 單號, 品項, 數量, 單價, 小計) "
                                              "VALUES (?, 1, 20240110, ?, 'P1　螺絲', 10, ?, ?)")
                                   .arg(t.lines),
                               {n, QString::fromUtf8(doc), added / 10, added});
  }
  frmFCkRac* open(StatementKind kind) {
    auto* w = new frmFCkRac(kind);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  QStringList bankRows() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 收付, 日期, 帳號, 銀行名, 金額, 餘額, 摘要, 單據, 入帳, 幣別, 匯率 "
                                               "FROM 銀行收支 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  QStringList cheques() const {
    return ganu::test::rowTexts(*session.gConnStmt,
                                QStringLiteral("SELECT 收付, 日期, 廠商名稱, 存提銀行, 存提帳號, 金額, 餘額, 票據帳號, 付款行庫, "
                                               "兌現, 單據 FROM 票據登錄 ORDER BY 編號"),
                                {}, QLatin1Char(' '));
  }
  std::string balances() const { return rows(&Session::gConnMaster, "SELECT 編號, 餘額 FROM 往來銀行 ORDER BY 編號"); }
  std::string header(StatementKind kind, const char* number) const {
    const StatementTables& t = tablesOf(kind);
    return rows(&Session::gConnStmt, QStringLiteral("SELECT 上期款, %1, %2, %3, 折讓款, 現金, 票據, 入帳, 傳票 FROM %4 "
                                                    "WHERE 編號 = '%5'")
                                         .arg(t.total, t.open, t.paid, t.header, QString::fromUtf8(number))
                                         .toUtf8()
                                         .constData());
  }
  std::string vouchers() const {
    return rows(&Session::gConnAcct, "SELECT v.傳票來源, v.日期, d.科目名稱, d.借貸欄, d.金額, d.摘要欄 FROM 傳票 v JOIN "
                                     "傳票明細 d ON d.編號 = v.編號 ORDER BY v.編號, d.項次");
  }
  // Edit, the receipt boxes typed, the ticks set, save.
  static void receive(frmFCkRac* w, const char* discount, const char* cash, const char* cheque, bool book, bool voucher) {
    if (w->mode() == RecordMode::Browse) w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->Txt[12]->setText(QString::fromUtf8(discount));
    w->Txt[13]->setText(QString::fromUtf8(cash));
    w->Txt[14]->setText(QString::fromUtf8(cheque));
    w->Chk2->setChecked(book);
    w->Chk->setChecked(voucher);
    w->RunToolbarKey(keys::Save);
  }
};

TEST_F(StatementRegisterTest, APaymentBooksItsBankAndChequeRowsOnceHoweverOftenItIsSaved) {
  statement(StatementKind::Payable, "1130101-F1", 0, 5000, "進G1");
  frmFCkRac* w = open(StatementKind::Payable);
  EXPECT_EQ(w->objectName(), QStringLiteral("frmFCkPac"));
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-F1"));
  // "1,000" is a thousand (one number reader).
  receive(w, "0", "1,000", "2500", true, false);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(bankRows(), QStringList{QStringLiteral("付 20240115 111 台銀 1000 19000 現金-乙工廠 應付款現提1130101-F1 0 NT$ 1")});
  EXPECT_EQ(cheques(), QStringList{QStringLiteral("付 20240115 乙工廠 台銀 111 2500 1000 222 一銀 0 應付款票提1130101-F1")});
  EXPECT_EQ(balances(), "B1 20000|B2 1000");  // pending rows move no balance
  EXPECT_EQ(header(StatementKind::Payable, "1130101-F1"), "0 5000 1500 3500 0 1000 2500 1 0");
  EXPECT_TRUE(w->Chk2->isChecked());

  // Saved again (after the edit warning), with 入帳 still ticked: nothing is booked a second time.
  for (int i = 0; i < 2; ++i) {
    prompter->clear();
    w->RunToolbarKey(keys::Edit);
    EXPECT_EQ(prompter->last().text, QStringLiteral("本對帳已入帳，若任意修改可能將造成\r\n銀行存款及票據資料的不正確，確定修改？"));
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    EXPECT_FALSE(w->Chk2->isEnabled());
    w->Txt[1]->setText(QStringLiteral("再存"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse);
  }
  EXPECT_EQ(bankRows().size(), 1);
  EXPECT_EQ(cheques().size(), 1);

  // Nothing to book: 入帳 is stored unticked.
  statement(StatementKind::Payable, "1130201-F1", 1500, 0, "進G2");
  w->showStoredRecord(QStringLiteral("1130201-F1"));
  receive(w, "0", "0", "0", true, false);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_FALSE(w->Chk2->isChecked());
  EXPECT_EQ(header(StatementKind::Payable, "1130201-F1"), "1500 1500 1500 0 0 0 0 0 0");
  EXPECT_EQ(bankRows().size(), 1);
  delete w;
}

TEST_F(StatementRegisterTest, ReceiptsVoucherAndCarryForwardInTheSave) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  statement(StatementKind::Receivable, "1130201-C1", 1000, 500, "銷D2");
  statement(StatementKind::Receivable, "1130301-C1", 1500, 200, "銷D3");
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::First);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-C1"));
  // Discount 100 and a cheque of 900 settle it; the two later statements follow after Yes.
  prompter->queue(Answer::Yes);
  receive(w, "100", "0", "900", true, true);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(prompter->shown.front().text,
            QStringLiteral("系統檢查本客戶在本帳單後，尚有2筆對帳單，\r\n與本對帳單未付款關聯，請問是否更新？"));
  EXPECT_EQ(prompter->shown.front().title, QStringLiteral("帳單未付款關聯"));
  EXPECT_EQ(header(StatementKind::Receivable, "1130101-C1"), "0 1000 0 900 100 0 900 1 1");
  EXPECT_EQ(header(StatementKind::Receivable, "1130201-C1"), "0 500 500 0 0 0 0 0 0");
  EXPECT_EQ(header(StatementKind::Receivable, "1130301-C1"), "500 700 700 0 0 0 0 0 0");
  EXPECT_TRUE(bankRows().isEmpty());
  EXPECT_EQ(cheques(), QStringList{QStringLiteral("收 20240115 甲公司 台銀 111 900 1000 222 一銀 0 應收款票存1130101-C1")});
  // The voucher carries the full date; cheques and discount against the receivable.
  EXPECT_EQ(vouchers(), "應收對帳單:1130101-C1 20240115 應收票據 借 900 |應收對帳單:1130101-C1 20240115 銷貨折讓 借 100 |"
                        "應收對帳單:1130101-C1 20240115 應收帳款 貸 1000 甲公司");
  // The two accounts the chart lacks were told before the voucher was written.
  bool told = false;
  for (const auto& box : prompter->shown)
    told = told || (box.text == QStringLiteral("會計科目中沒有下列科目，傳票明細的科目編號將為空白：\n應收票據\n銷貨折讓") &&
                    box.title == QStringLiteral("拋轉傳票"));
  EXPECT_TRUE(told);

  // No to the question: the later statements stay as they are.
  w->RunToolbarKey(keys::Next);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130201-C1"));
  prompter->clear();
  prompter->queue(Answer::No);
  receive(w, "0", "300", "0", true, false);
  ASSERT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(prompter->last().title, QStringLiteral("帳單未付款關聯"));
  EXPECT_EQ(header(StatementKind::Receivable, "1130201-C1"), "0 500 200 300 0 300 0 1 0");
  EXPECT_EQ(header(StatementKind::Receivable, "1130301-C1"), "500 700 700 0 0 0 0 0 0");
  EXPECT_EQ(bankRows(), QStringList{QStringLiteral("收 20240115 111 台銀 300 20300 現金-甲公司 應收款現存1130201-C1 0 NT$ 1")});
  delete w;
}

// The receipt boxes take any text: a blank inside a figure ("1 200") is skipped as the statement stores it, and the
// amount paid, the outstanding amount, the bank and cheque rows, the voucher and the carry-forward are the figures
// the statement stores.
TEST_F(StatementRegisterTest, ReceiptsWithABlankInsideMoveWhatTheStatementStores) {
  statement(StatementKind::Payable, "1130101-F1", 0, 5000, "進G1");
  statement(StatementKind::Payable, "1130201-F1", 5000, 500, "進G2");
  frmFCkRac* w = open(StatementKind::Payable);
  w->RunToolbarKey(keys::First);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-F1"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Txt[13]->setText(QStringLiteral("1 200"));
  EXPECT_EQ(w->Txt[11]->text(), QStringLiteral("1200"));  // 本期付款
  EXPECT_EQ(w->Txt[10]->text(), QStringLiteral("3800"));  // 本期未付
  prompter->queue(Answer::Yes);  // the later statement follows
  receive(w, "1 00", "1 200", "2 500", true, true);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(header(StatementKind::Payable, "1130101-F1"), "0 5000 1200 3700 100 1200 2500 1 1");
  EXPECT_EQ(header(StatementKind::Payable, "1130201-F1"), "1200 1700 1700 0 0 0 0 0 0");
  EXPECT_EQ(bankRows(), QStringList{QStringLiteral("付 20240115 111 台銀 1200 18800 現金-乙工廠 應付款現提1130101-F1 0 NT$ 1")});
  EXPECT_EQ(cheques(), QStringList{QStringLiteral("付 20240115 乙工廠 台銀 111 2500 1000 222 一銀 0 應付款票提1130101-F1")});
  EXPECT_EQ(vouchers(), "應付對帳單:1130101-F1 20240115 應付帳款 借 3800 乙工廠|應付對帳單:1130101-F1 20240115 現金 貸 1200 |"
                        "應付對帳單:1130101-F1 20240115 應付票據 貸 2500 |應付對帳單:1130101-F1 20240115 進貨折讓 貸 100 ");
  delete w;
}

TEST_F(StatementRegisterTest, AFailureAtEveryWriteOfTheSaveLeavesEverythingAsItWas) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  statement(StatementKind::Receivable, "1130102-C1", 1000, 500, "銷D2");
  statement(StatementKind::Receivable, "1130201-C1", 1500, 200, "銷D3");
  installWriteCounters({{&Session::gConnStmt, {QStringLiteral("應收對帳單"), QStringLiteral("應收對帳單明細"),
                                               QStringLiteral("銀行收支"), QStringLiteral("票據登錄")}},
                        {&Session::gConnAcct, {QStringLiteral("傳票"), QStringLiteral("傳票明細")}}});
  const auto state = [&] {
    return rows(&Session::gConnStmt, "SELECT 編號, 上期款, 應收合計, 本期未收, 現金, 票據, 入帳 FROM 應收對帳單 ORDER BY 編號") +
           " // " + rows(&Session::gConnStmt, "SELECT 編號, 項次, 小計 FROM 應收對帳單明細 ORDER BY 編號, 項次") + " // " +
           rows(&Session::gConnStmt, "SELECT 單據, 金額 FROM 銀行收支") + " // " +
           rows(&Session::gConnStmt, "SELECT 單據, 金額 FROM 票據登錄") + " // " + vouchers() + " // " + balances();
  };
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::First);
  for (ConnectionMember file : {&Session::gConnStmt, &Session::gConnAcct}) {
    const int writes = failEachWriteInTurn(file, [&] {
      receive(w, "0", "400", "600", true, true);
      return w->mode() == RecordMode::Browse;
    }, state);
    EXPECT_GT(writes, 1);
    failAt(file, 1000);            // this file no longer fails
    w->RunToolbarKey(keys::Next);  // the next statement for the other file
  }
  // Each statement booked once, its later statements carried once.
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 單據, 金額 FROM 銀行收支 ORDER BY 編號"),
            "應收款現存1130101-C1 400|應收款現存1130102-C1 400");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 票據登錄"), "2");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 上期款, 本期未收 FROM 應收對帳單 ORDER BY 編號"),
            "1130101-C1 0 0|1130102-C1 0 -500|1130201-C1 -500 -300");
  delete w;
}

TEST_F(StatementRegisterTest, DeleteRefusesBookedMoneyAndOtherwiseTakesItsLinksAlong) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1", true);
  statement(StatementKind::Receivable, "1130201-C1", 1000, 500, "銷D2");
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 對帳單號) VALUES "
                                             "('D1', 'C1', 20240110, '1130101-C1'), ('D2', 'C1', 20240210, '1130201-C1')"));
  frmFCkRac* w = open(StatementKind::Receivable);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130201-C1"));
  // Its voucher, not reviewed, goes with it; the booked one before it is refused.
  session.gConnAcct->execute(QStringLiteral("INSERT INTO 傳票 (編號, 傳票來源, 公司編號, 覆核) VALUES ('1130115-0001', "
                                            "'應收對帳單:1130201-C1', ?, '王小明')"),
                             {session.gCompanyNo});
  // Reviewed, the voucher holds its statement.
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("應收對帳單:1130201-C1 已產生會計傳票且已覆核，不能刪除！"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 應收對帳單"), "2");
  session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 覆核 = NULL"));
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("確定要刪除應收對帳單嗎?"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號 FROM 應收對帳單"), "1130101-C1");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT DISTINCT 編號 FROM 應收對帳單明細"), "1130101-C1");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 編號, 對帳單號 FROM 出貨單 ORDER BY 編號"), "D1 1130101-C1|D2 未入帳");
  EXPECT_EQ(rows(&Session::gConnAcct, "SELECT count(*) FROM 傳票"), "0");
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-C1"));
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, QStringLiteral("應收對帳單 1130101-C1 已入帳，不能刪除！"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號 FROM 應收對帳單"), "1130101-C1");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 對帳單號 FROM 出貨單 WHERE 編號 = 'D1'"), "1130101-C1");
  delete w;
}

TEST_F(StatementRegisterTest, AStatementBeingEditedIsNotRenewedUnderIt) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  BuildOptions o;
  o.month = QStringLiteral("11301");
  const BuildOutcome out = BuildStatement(o, Party{QStringLiteral("C1"), QStringLiteral("甲公司")}, 20231226, 20240125);
  EXPECT_TRUE(out.refused);
  EXPECT_EQ(out.texts.last(), QStringLiteral("編號：1130101-C1 正被 PC-ONE 使用中，請稍後！"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 應收對帳單明細"), "1");
  w->RunToolbarKey(keys::Cancel);
  EXPECT_TRUE(lockHolders(72, QStringLiteral("1130101-C1")).isEmpty());
  delete w;
}

// The run renews the statement a register shows (its document now takes off an allowance of 50, a fourth line):
// 修改 starts from the statement as stored now, header and lines, the invoicing's lines too, and the save keeps every
// renewed line, the lines adding up to the header's figures; a statement the run removed is refused as deleted.
// Both registers.
TEST_F(StatementRegisterTest, AnEditStartsFromTheStatementTheRunRenewedSinceItWasShown) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    const bool rec = kind == StatementKind::Receivable;
    SCOPED_TRACE(rec ? "receivable" : "payable");
    const StatementTables& t = tablesOf(kind);
    const QString document = rec ? QStringLiteral("出貨單") : QStringLiteral("進貨單");
    const QString partner = rec ? QStringLiteral("C1") : QStringLiteral("F1");
    session.gConnTrade->execute(QStringLiteral("INSERT INTO %1 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                                               "VALUES ('D1', ?, 20240110, 600, 30, 630, 0, 0, '未入帳')")
                                    .arg(document),
                                {partner});
    for (int item = 1; item <= 3; ++item)
      session.gConnTrade->execute(QStringLiteral("INSERT INTO %1明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) "
                                                 "VALUES ('D1', ?, ?, '螺絲', 1, 'PCS', ?, ?)")
                                      .arg(document),
                                  {item, QStringLiteral("P%1").arg(item), item * 100, item * 100});
    BuildOptions o;
    o.kind = kind;
    o.month = QStringLiteral("11301");
    o.taxSum = TaxSum::DocumentTotals;
    o.taxRate = 0.05;
    const Party party{partner, QStringLiteral("甲公司")};
    ASSERT_EQ(BuildStatement(o, party, 20231226, 20240125).statements, 1);
    const QString number = QStringLiteral("1130101-") + partner;
    frmFCkRac* w = open(kind);
    ASSERT_EQ(w->Txt[0]->text(), number);
    ASSERT_EQ(w->fa->Rows() - 1, 3);

    session.gConnTrade->execute(QStringLiteral("UPDATE %1 SET 折讓額 = 50, 合計 = 550, 總計 = 578 WHERE 編號 = 'D1'").arg(document));
    ASSERT_EQ(BuildStatement(o, party, 20231226, 20240125).statements, 1);
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    EXPECT_EQ(w->fa->Rows() - 1, 4);
    EXPECT_EQ(w->fa->TextMatrix(4, frmFCkRac::ColItemText), QStringLiteral("折讓"));
    EXPECT_EQ(w->Txt[3]->text(), QStringLiteral("550"));
    if (rec) {
      size_t listed = 0;
      banks::test::onModal<frmFCkRacDNu>([&](frmFCkRacDNu* d) {
        listed = d->lines().size();
        d->close();
      });
      w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
      EXPECT_EQ(listed, 4u);
    }
    w->Txt[1]->setText(QStringLiteral("續"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(rows(&Session::gConnStmt, QStringLiteral("SELECT h.本期增加, h.稅額, h.本期新增, h.備註, (SELECT count(*) FROM %2 d WHERE "
                                                       "d.編號 = h.編號), (SELECT sum(小計) FROM %2 d WHERE d.編號 = h.編號) "
                                                       "FROM %1 h")
                                            .arg(t.header, t.lines)
                                            .toUtf8()
                                            .constData()),
              "550 28 578 續 4 550");

    // Its document left the period: the renewal leaves no statement, and 修改 is refused as deleted elsewhere.
    session.gConnTrade->execute(QStringLiteral("UPDATE %1 SET 日期 = 20240301 WHERE 編號 = 'D1'").arg(document));
    ASSERT_EQ(BuildStatement(o, party, 20231226, 20240125).statements, 0);
    prompter->clear();
    prompter->queue(Answer::Yes);
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
    EXPECT_EQ(w->mode(), RecordMode::Browse);
    EXPECT_TRUE(w->Txt[0]->text().isEmpty());
    EXPECT_TRUE(lockHolders(t.editFunction, number).isEmpty());
    delete w;
  }
}

TEST_F(StatementRegisterTest, TheRegistersAddNoStatements) {
  frmFCkRac* w = open(StatementKind::Receivable);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("應收對帳管理 - 無資料 [王小明]"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 0/0"));
  QString enabled;
  for (int p = 1; p <= records::kToolbarPositions; ++p)
    enabled += records::isSeparatorPosition(p) ? QLatin1Char('-') : (w->Toolbar1->isPositionEnabled(p) ? QLatin1Char('1') : QLatin1Char('0'));
  EXPECT_EQ(enabled, QStringLiteral("000-00-0000-00-11"));
  EXPECT_EQ(w->Toolbar1->action(keys::Settings)->iconText(), QStringLiteral("票據(S)"));
  delete w;
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  w = open(StatementKind::Receivable);
  EXPECT_FALSE(w->isKeyEnabled(keys::New));
  ganu::test::pressKey(w, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("應收對帳管理 - 流覽模式 ( 1130101-C1 ) [王小明]"));
  delete w;
}

TEST_F(StatementRegisterTest, TheRunWindowOpensEachKindsRegister) {
  registerWindows();
  for (int kind = 0; kind < 2; ++kind) {
    QPointer<frmFCkNew> run = new frmFCkNew;
    run->show();
    (kind == 0 ? run->Command5 : run->Command6)->click();
    auto* w = qobject_cast<frmFCkRac*>(loadedWindow(kind == 0 ? QStringLiteral("frmFCkRac") : QStringLiteral("frmFCkPac")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind(), kind == 0 ? StatementKind::Receivable : StatementKind::Payable);
    EXPECT_TRUE(w->isVisible());
    delete w;
    delete run.data();  // closed by its button
  }
}

// The settled ticks are saved like the other line cells: a tick the user sets is stored, and one another
// workstation set meanwhile on a line the user left alone is kept.
TEST_F(StatementRegisterTest, ASaveStoresTheTicksSetAndKeepsTheOnesSetElsewhere) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 項次, 日期, 單號, 品項, 數量, 單價, 小計) "
                                            "VALUES ('1130101-C1', 2, 20240111, '銷D2', 'P2', 1, 50, 50)"));
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 結帳 = 1 WHERE 項次 = 2"));
  w->fa->setCellChecked(1, frmFCkRac::ColSettled, true);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 結帳 FROM 應收對帳單明細 ORDER BY 項次"), "1 1|2 1");
  delete w;
}

// Two computers saving the same statement into 入帳 at once: the save's run reads the stored mark again under its
// write lock, so the cash and the cheque are booked by one of them only.
TEST_F(StatementRegisterTest, TwoComputersBookingOneStatementBookItOnce) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1500, "銷D1");
  const auto book = [](Session&) {
    inSaveRun(&Session::gConnStmt, {&Session::gConnMaster}, [](SaveRun& run) {
      StatementMoney money =
          PlanStatementMoney(StatementKind::Receivable, QStringLiteral("1130101-C1"), QStringLiteral("甲公司"), 1000, 500);
      const bool booked = BookStatementMoney(run, money);
      run.execute(QStringLiteral("UPDATE 應收對帳單 SET 入帳 = ? WHERE 編號 = '1130101-C1'"), {booked ? 1 : 0});
    });
  };
  std::unique_ptr<ganu::test::ChildStep> first = anotherProcess(book);
  std::unique_ptr<ganu::test::ChildStep> second = anotherProcess(book);
  first->go();
  second->go();
  EXPECT_TRUE(first->wait());
  EXPECT_TRUE(second->wait());
  EXPECT_EQ(bankRows().size(), 1);
  EXPECT_EQ(cheques().size(), 1);
  EXPECT_EQ(balances(), "B1 20000|B2 1000");  // rows written not entered move nothing
}

// The 票據 key shows the cheque view of the statement on show; the invoice cell button, while editing, the invoicing
// of the receivable register's own statement.
TEST_F(StatementRegisterTest, TheChequeViewAndTheInvoicingOpenOnTheShownStatement) {
  statement(StatementKind::Payable, "1130101-F1", 0, 1000, "進G1");
  frmFCkRac* w = open(StatementKind::Payable);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-F1"));
  bool viewed = false;
  banks::test::onModal<frmFCkRacSk>([&](frmFCkRacSk* d) {
    viewed = d->SkKg == 1 && d->SkNum == QStringLiteral("1130101-F1");
    d->close();
  });
  w->RunToolbarKey(keys::Settings);
  EXPECT_TRUE(viewed);
  delete w;

  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  bool invoicing = false;
  banks::test::onModal<frmFCkRacDNu>([&](frmFCkRacDNu* d) {
    invoicing = d->lines().size() == 1 && d->lines().front().docNo == QStringLiteral("銷D1");
    d->close();
  });
  w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
  EXPECT_TRUE(invoicing);
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

// A payable statement's invoice number is the supplier's: typed on the line and stored with it, whatever its
// number (one of the company's own stock included), and never among the invoices the company issued. The cell
// offers no invoicing, and the invoicing itself refuses a payable statement.
TEST_F(StatementRegisterTest, APayableLineKeepsTheSuppliersInvoiceOnItsOwnLine) {
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票號 (發票號碼) VALUES ('AB00000001')"));
  statement(StatementKind::Payable, "1130101-F1", 0, 1000, "進G1");
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 應付對帳單明細 (編號, 項次, 品項, 小計) VALUES ('1130101-F1', 2, '運費', 0)"));
  frmFCkRac* w = open(StatementKind::Payable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  bool invoicing = false;
  QTimer::singleShot(50, [&] {  // a window the button opened is closed again
    if (QWidget* modal = QApplication::activeModalWidget()) {
      invoicing = true;
      modal->close();
    }
  });
  w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
  QTest::qWait(100);
  EXPECT_FALSE(invoicing);
  w->fa->setFocus();
  w->fa->select(1, frmFCkRac::ColInvoice);
  Keyboard::type(QStringLiteral("ZZ00000001"));
  Keyboard::enter();
  w->fa->select(2, frmFCkRac::ColInvoice);
  Keyboard::type(QStringLiteral("AB00000001"));
  Keyboard::enter();
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 發票號碼 FROM 應付對帳單明細 ORDER BY 項次"), "1 ZZ00000001|2 AB00000001");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 發票單"), "0");
  delete w;

  const std::vector<StatementInvoiceLine> lines = ReadStatementInvoiceLines(StatementKind::Payable, QStringLiteral("1130101-F1"));
  EXPECT_ANY_THROW(IssueStatementInvoice(
      StatementKind::Payable,
      StatementInvoice(StatementKind::Payable, QStringLiteral("1130101-F1"), QStringLiteral("ZZ00000002"), 20240110,
                       QStringLiteral("10:00"), lines, 0.05, 0),
      lines, false));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 發票單"), "0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 發票號碼 FROM 應付對帳單明細 ORDER BY 項次"), "1 ZZ00000001|2 AB00000001");
}

TEST_F(StatementRegisterTest, F5InALineNoteAddsAPickedPhraseToTheNoteBeingTyped) {
  session.gConnOther->execute(QStringLiteral("INSERT INTO 片語表 (編號, 片語) VALUES ('A01', '貨到付款')"));
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setFocus();
  w->fa->select(1, frmFCkRac::ColNote);
  Keyboard::type(QStringLiteral("ab"));
  ganu::test::onModal<dialogs::frmPhrase>([](dialogs::frmPhrase* picker) {
    picker->fa->select(1, 1);
    picker->Command4->click();
  });
  Keyboard::press(Qt::Key_F5);
  w->fa->commitEditor();
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColNote), QStringLiteral("ab貨到付款"));
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(w->fa->Col(), frmFCkRac::ColNote);
  w->RunToolbarKey(keys::Cancel);
  delete w;
}

TEST_F(StatementRegisterTest, TheLineGridTakesTheWindowsHeightDownToAFloor) {
  frmFCkRac* w = open(StatementKind::Receivable);
  const auto px = [w](int twips) { return platform::twipsToPixels(twips, w->logicalDpiX()); };
  w->resize(w->width(), px(12000));
  EXPECT_EQ(w->Frame2->geometry().bottom() + 1, w->stbTool->y());
  EXPECT_EQ(w->fa->height(), w->Frame2->height() - px(400));
  const int tall = w->fa->height();
  EXPECT_GT(tall, px(6000));
  w->resize(w->width(), px(5000));  // below the floor: the grid keeps its height
  EXPECT_EQ(w->fa->height(), tall);
  delete w;
}

// Enter goes through the boxes in their order and stays in the last one (票據), and in the payable register's number
// box. The amount received follows the receipt boxes, and on the payable register the period's boxes too.
TEST_F(StatementRegisterTest, EnterGoesThroughTheBoxesAndTheReceiptsFollowTheirBoxes) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    const bool payable = kind == StatementKind::Payable;
    SCOPED_TRACE(payable ? "payable" : "receivable");
    statement(kind, payable ? "1130101-F1" : "1130101-C1", 0, 1000, payable ? "進G1" : "銷D1");
    session.gConnStmt->execute(QStringLiteral("UPDATE %1 SET 現金 = 100").arg(tablesOf(kind).header));
    frmFCkRac* w = open(kind);
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    const struct {
      int from, to;
    } steps[] = {{0, payable ? 0 : 1}, {1, 2}, {2, 3}, {13, 14}, {14, 14}};
    for (const auto& step : steps) {
      w->Txt[size_t(step.from)]->setFocus();
      Keyboard::enter();
      EXPECT_EQ(ganu::test::focused(), w->Txt[size_t(step.to)]) << step.from;
    }
    w->Txt[2]->setText(QStringLiteral("50"));  // 上期款
    EXPECT_EQ(w->Txt[11]->text(), payable ? QStringLiteral("100") : QStringLiteral("0"));
    w->Txt[13]->setText(QStringLiteral("200"));  // 現金
    EXPECT_EQ(w->Txt[11]->text(), QStringLiteral("200"));
    w->RunToolbarKey(keys::Cancel);
    delete w;
  }
}

TEST_F(StatementRegisterTest, AStatementIsReceivedByKeyboardAlone) {
  statement(StatementKind::Receivable, "1130101-C1", 200, 1000, "銷D1");
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 發票號碼 = 'AB12345678'"));
  frmFCkRac* w = open(StatementKind::Receivable);
  ganu::test::pressKey(ganu::test::focused() ? ganu::test::focused() : w, Qt::Key_E, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  for (int i = 0; i < 40 && ganu::test::focused() != w->Txt[1]; ++i) Keyboard::press(Qt::Key_Tab);
  ASSERT_EQ(ganu::test::focused(), w->Txt[1]);
  Keyboard::type(QStringLiteral("月結"));
  Keyboard::enter(11);
  ASSERT_EQ(ganu::test::focused(), w->Txt[12]);
  Keyboard::type(QStringLiteral("100"));
  Keyboard::enter();
  Keyboard::type(QStringLiteral("1,200"));
  Keyboard::enter();
  Keyboard::type(QStringLiteral("300"));
  EXPECT_EQ(w->Txt[11]->text(), QStringLiteral("1500"));
  EXPECT_EQ(w->Txt[10]->text(), QStringLiteral("-400"));
  // The grid: F4, then the quantity of the first line is corrected, and the totals follow.
  Keyboard::press(Qt::Key_F4);
  ASSERT_EQ(ganu::test::focused(), w->fa);
  Keyboard::press(Qt::Key_Right);
  Keyboard::press(Qt::Key_Right);
  Keyboard::press(Qt::Key_Right);
  Keyboard::type(QStringLiteral("5"));
  Keyboard::enter();
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColSubtotal), QStringLiteral("500.00"));
  EXPECT_EQ(w->Txt[8]->text(), QStringLiteral("525"));  // 500 and its tax
  EXPECT_EQ(w->Txt[9]->text(), QStringLiteral("725"));
  EXPECT_EQ(w->Txt[10]->text(), QStringLiteral("-875"));
  // Delete empties the invoice number.
  ASSERT_EQ(w->fa->Col(), frmFCkRac::ColUnit);
  for (int i = 0; i < 5; ++i) Keyboard::press(Qt::Key_Right);
  ASSERT_EQ(w->fa->Col(), frmFCkRac::ColInvoice);
  Keyboard::press(Qt::Key_Delete);
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColInvoice), QString());
  ganu::test::pressKey(ganu::test::focused(), Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(header(StatementKind::Receivable, "1130101-C1"), "200 725 -875 1500 100 1200 300 0 0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 備註, 本期新增, 稅額 FROM 應收對帳單"), "月結 525 25");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 項次, 數量, 小計, 發票號碼 FROM 應收對帳單明細"), "1 5 500 ");
  delete w;
}

// A booked statement's cash and cheque are in the bank and cheque registers: an edit that changes them (a tick of
// the settled lines recalculates 票據) is refused with a message, nothing written; other changes are saved.
TEST_F(StatementRegisterTest, ABookedStatementKeepsItsBookedReceiptsThroughAnEdit) {
  statement(StatementKind::Receivable, "1130101-C1", 520, 2000, "銷D1", true);
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單 SET 現金 = 1000, 票據 = 1520, 本期收款 = 2520, 本期未收 = 0"));
  frmFCkRac* w = open(StatementKind::Receivable);
  prompter->queue(Answer::Ok);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setCellChecked(1, frmFCkRac::ColSettled, true);
  w->recalcSettled();
  ASSERT_NE(w->Txt[14]->text(), QStringLiteral("1520"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("本對帳已入帳，折讓款、現金及票據金額不能修改！"));
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_EQ(header(StatementKind::Receivable, "1130101-C1"), "520 2520 0 2520 0 1000 1520 1 0");
  // Back to what was booked (as shown: "1,520" is the same amount), the note is saved.
  w->fa->setCellChecked(1, frmFCkRac::ColSettled, false);
  w->Txt[14]->setText(QStringLiteral("1,520"));
  w->Txt[1]->setText(QStringLiteral("已收"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 備註, 現金, 票據, 入帳 FROM 應收對帳單"), "已收 1000 1520 1");
  delete w;
}

// A booked statement is refused before the delete question is asked; nothing is deleted.
TEST_F(StatementRegisterTest, ABookedStatementIsRefusedBeforeTheDeleteQuestion) {
  statement(StatementKind::Payable, "1130101-F1", 0, 1000, "進G1", true);
  frmFCkRac* w = open(StatementKind::Payable);
  prompter->clear();
  w->RunToolbarKey(keys::Delete);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("應付對帳單 1130101-F1 已入帳，不能刪除！"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("無法刪除"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 應付對帳單明細"), "1");
  EXPECT_TRUE(lockHolders(73, QStringLiteral("1130101-F1")).isEmpty());
  delete w;
}

// Two computers: the register of the second is told at 修改 that the first is editing the statement. A save refused
// because another computer changed the statement meanwhile reloads that same statement on Yes.
TEST_F(StatementRegisterTest, TwoComputersEditingOneStatement) {
  for (const char* n : {"1130101-C1", "1130201-C1", "1130301-C1"}) statement(StatementKind::Receivable, n, 0, 1000, "銷D1");
  // The other computer's register in 修改 holds the statement's edit lock.
  std::unique_ptr<ganu::test::ChildStep> otherEdits = anotherProcess([](Session&) {
    if (!AcquireDocLock(tablesOf(StatementKind::Receivable).editFunction, QStringLiteral("1130201-C1"))) throw 1;
  });
  std::unique_ptr<ganu::test::ChildStep> otherChanges = anotherProcess([](Session& s) {
    s.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單 SET 本期未收 = 650, 備註 = '別處改' WHERE 編號 = '1130301-C1'"));
  });
  frmFCkRac* w = open(StatementKind::Receivable);
  ASSERT_TRUE(otherEdits->run());
  w->RunToolbarKey(keys::Previous);
  ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130201-C1"));
  prompter->clear();
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("編號：1130201-C1 正被 PC-TWO 使用中，請稍後！"));
  EXPECT_EQ(w->mode(), RecordMode::Browse);

  w->RunToolbarKey(keys::Last);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->Txt[13]->setText(QStringLiteral("300"));  // typed here while the other computer changes the open amount
  prompter->clear();
  ASSERT_TRUE(otherChanges->run());
  prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("資料刪除"));
  EXPECT_EQ(w->mode(), RecordMode::Browse);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("1130301-C1"));
  EXPECT_EQ(w->Txt[1]->text(), QStringLiteral("別處改"));
  EXPECT_EQ(w->Txt[10]->text(), QStringLiteral("650"));
  EXPECT_TRUE(lockHolders(72, QStringLiteral("1130301-C1")).isEmpty());
  delete w;
}

// The lines: no date shows as an empty cell and is stored back as 0; the payable grid shows quantities and unit
// prices with digit-group separators, the receivable grid without.
TEST_F(StatementRegisterTest, TheLineGridShowsDatesAndNumbersInTheirForms) {
  session.gQtyFmt = QStringLiteral("0");
  session.gPriceFmt = QStringLiteral("0.00");
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    const bool rec = kind == StatementKind::Receivable;
    statement(kind, rec ? "1130101-C1" : "1130101-F1", 0, 24680, rec ? "銷D1" : "進G1");
    session.gConnStmt->execute(QStringLiteral("UPDATE %1 SET 數量 = 1234").arg(tablesOf(kind).lines));
    session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, 項次, 日期, 品項, 數量, 單價, 小計) VALUES (?, 2, 0, 'P2', 1, 5, 5)")
                                   .arg(tablesOf(kind).lines),
                               {rec ? QStringLiteral("1130101-C1") : QStringLiteral("1130101-F1")});
    frmFCkRac* w = open(kind);
    ASSERT_EQ(w->fa->Rows(), 3);
    EXPECT_EQ(w->fa->TextMatrix(2, frmFCkRac::ColDate), QString());
    EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColQuantity), rec ? QStringLiteral("1234") : QStringLiteral("1,234"));
    EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColPrice), rec ? QStringLiteral("2468.00") : QStringLiteral("2,468.00"));
    w->RunToolbarKey(keys::Edit);
    w->Txt[1]->setText(QStringLiteral("改"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(rows(&Session::gConnStmt, QStringLiteral("SELECT 項次, 日期, 數量, 單價 FROM %1 ORDER BY 項次")
                                            .arg(tablesOf(kind).lines)
                                            .toUtf8()
                                            .constData()),
              "1 20240110 1234 2468|2 0 1 5");
    delete w;
  }
}

// A line's quantity, price, amount and tax are read as every number cell reads them: a text that is no finite
// number ("1e400") is answered where it is typed and the cell keeps what it held, so that the totals never reach
// a figure beyond any number; the line's date keeps its own check.
// A line's figures read as every number cell reads them; a text that is no number becomes 0 without a word.
TEST_F(StatementRegisterTest, ALinesFiguresAreReadAsEveryNumberCellReadsThem) {
  for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
    const bool rec = kind == StatementKind::Receivable;
    SCOPED_TRACE(rec ? "receivable" : "payable");
    statement(kind, rec ? "1130101-C1" : "1130101-F1", 0, 1000, rec ? "銷D1" : "進G1");
    frmFCkRac* w = open(kind);
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    for (int col : {frmFCkRac::ColQuantity, frmFCkRac::ColPrice, frmFCkRac::ColSubtotal, frmFCkRac::ColTax}) {
      SCOPED_TRACE(col);
      ganu::test::typeNumberForms(w->fa, 1, col, *prompter, text::NonNumberRule::stored(0));
    }
    w->fa->select(1, frmFCkRac::ColDate);
    ganu::test::typeCell(w->fa, QStringLiteral("2024/13/45"));
    if (w->fa->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << (prompter->shown.empty() ? "" : prompter->last().text.toStdString());
    EXPECT_EQ(rows(&Session::gConnStmt, QStringLiteral("SELECT 數量, 單價, 小計, 稅金 FROM %1")
                                            .arg(tablesOf(kind).lines)
                                            .toUtf8()
                                            .constData()),
              "12 12 12 12");
    delete w;
  }
}

// An invoice issued from a statement being edited stays tied to its line when the edit is cancelled: the line shows
// the number as stored, and the invoicing lists it as invoiced. The register's later save keeps it.
TEST_F(StatementRegisterTest, AnInvoicedLineKeepsItsNumberWhenTheEditIsCancelled) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 5000, "銷D1");
  frmFCkRac* w = open(StatementKind::Receivable);
  const auto invoice = [&](const char* number) {
    bool greyed = false;
    banks::test::onModal<frmFCkRacDNu>([&](frmFCkRacDNu* d) {
      greyed = d->fa->CellBackColor(1, 3) == QColor(192, 192, 192);
      d->Text1->setText(QString::fromLatin1(number));
      d->tickAll(true);
      d->issue();
    });
    w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
    return greyed;
  };
  w->RunToolbarKey(keys::Edit);
  EXPECT_FALSE(invoice("AB00000001"));
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColInvoice), QStringLiteral("AB00000001"));
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColInvoice), QStringLiteral("AB00000001"));
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 發票號碼 FROM 應收對帳單明細"), "AB00000001");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 總計, 單號 FROM 發票單"), "AB00000001 5250 1130101-C1");

  // Invoiced, the line shows grey in the next invoicing; a save of the edit keeps the number.
  w->RunToolbarKey(keys::Edit);
  banks::test::onModal<frmFCkRacDNu>([](frmFCkRacDNu* d) {
    EXPECT_EQ(d->fa->CellBackColor(1, 3), QColor(192, 192, 192));
    d->close();
  });
  w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
  w->Txt[1]->setText(QStringLiteral("已開發票"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 發票號碼 FROM 應收對帳單明細"), "AB00000001");

  // Invoiced again in an edit, after the question naming its invoice, and saved: the line carries the new number.
  w->RunToolbarKey(keys::Edit);
  prompter->clear();
  prompter->queue(Answer::Yes);
  invoice("AB00000002");
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("下列明細已開立發票：\r\n項次 1 發票號碼 AB00000001\r\n請問是否再次開立發票？"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 發票號碼 FROM 應收對帳單明細"), "AB00000002");
  delete w;
}

// Another computer invoices lines 1 and 2 while this register shows the statement: the invoicing opened after 修改
// shows them with that invoice, asks before invoicing them again (No leaves them), and invoices line 3 alone; the
// register shows every line's invoice and its save keeps them.
TEST_F(StatementRegisterTest, LinesInvoicedOnAnotherComputerAreShownAndNotInvoicedAgainUnasked) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  for (int item : {2, 3})
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 項次, 品項, 數量, 單價, 小計) VALUES "
                                              "('1130101-C1', ?, 'P2', 1, 1000, 1000)"),
                               {item});
  std::unique_ptr<ganu::test::ChildStep> otherInvoices = anotherProcess([](Session&) {
    std::vector<StatementInvoiceLine> lines = ReadStatementInvoiceLines(StatementKind::Receivable, QStringLiteral("1130101-C1"));
    lines.pop_back();
    IssueStatementInvoice(StatementKind::Receivable,
                          StatementInvoice(StatementKind::Receivable, QStringLiteral("1130101-C1"), QStringLiteral("AB00000011"),
                                           20240131, QStringLiteral("10:00"), lines, 0.05, 0),
                          lines, false);
  });
  frmFCkRac* w = open(StatementKind::Receivable);
  ASSERT_TRUE(otherInvoices->run());
  EXPECT_EQ(w->fa->TextMatrix(1, frmFCkRac::ColInvoice), QString());  // read before the other computer invoiced
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  QStringList shown;
  banks::test::onModal<frmFCkRacDNu>([&](frmFCkRacDNu* d) {
    for (int r = 1; r < d->fa->Rows(); ++r)
      shown << d->fa->TextMatrix(r, 10) + (d->fa->CellBackColor(r, 3) == QColor(192, 192, 192) ? "/grey" : "");
    d->Text1->setText(QStringLiteral("AB00000012"));
    d->tickAll(true);
    prompter->clear();
    prompter->queue(Answer::No);
    EXPECT_FALSE(d->issue());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("下列明細已開立發票：\r\n項次 1 發票號碼 AB00000011\r\n項次 2 發票號碼 "
                                                    "AB00000011\r\n請問是否再次開立發票？"));
    d->tickAll(false);
    d->fa->setCellChecked(3, 0, true);
    EXPECT_TRUE(d->issue());
  });
  w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
  EXPECT_EQ(shown, (QStringList{"AB00000011/grey", "AB00000011/grey", ""}));
  QStringList onRegister;
  for (int r = 1; r < w->fa->Rows(); ++r) onRegister << w->fa->TextMatrix(r, frmFCkRac::ColInvoice);
  EXPECT_EQ(onRegister, (QStringList{"AB00000011", "AB00000011", "AB00000012"}));
  w->Txt[1]->setText(QStringLiteral("已開發票"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(發票號碼) FROM (SELECT 發票號碼 FROM 應收對帳單明細 ORDER BY 項次)"),
            "AB00000011,AB00000011,AB00000012");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, 銷售額 FROM 發票單 ORDER BY 編號"), "AB00000011 2000|AB00000012 1000");
  delete w;
}

// A number the user emptied in the edit stays empty through an invoicing of other lines, in the invoicing and on
// the register, and the save clears it; a line emptied and then invoiced is asked about with its stored invoice.
TEST_F(StatementRegisterTest, AnInvoiceNumberEmptiedInTheEditStaysEmptyThroughAnotherInvoicing) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  for (int item : {2, 3})
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 應收對帳單明細 (編號, 項次, 品項, 數量, 單價, 小計) VALUES "
                                              "('1130101-C1', ?, 'P2', 1, 1000, 1000)"),
                               {item});
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 發票號碼 = 'AB00000001' WHERE 項次 <= 2"));
  frmFCkRac* w = open(StatementKind::Receivable);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  w->fa->setFocus();
  for (int row : {1, 2}) {
    w->fa->select(row, frmFCkRac::ColInvoice);
    Keyboard::press(Qt::Key_Delete);
  }
  const auto onRegister = [&] {
    QStringList numbers;
    for (int r = 1; r < w->fa->Rows(); ++r) numbers << w->fa->TextMatrix(r, frmFCkRac::ColInvoice);
    return numbers.join(QLatin1Char(',')).toStdString();
  };
  ASSERT_EQ(onRegister(), ",,");
  const auto invoice = [&](int row, const char* number) {
    QStringList shown;
    banks::test::onModal<frmFCkRacDNu>([&](frmFCkRacDNu* d) {
      for (int r = 1; r < d->fa->Rows(); ++r)
        shown << d->fa->TextMatrix(r, frmFCkRacDNu::ColInvoice) +
                     (d->fa->CellBackColor(r, frmFCkRacDNu::ColTick) == QColor(192, 192, 192) ? "/grey" : "");
      d->Text1->setText(QString::fromLatin1(number));
      d->fa->setCellChecked(row, frmFCkRacDNu::ColTick, true);
      EXPECT_TRUE(d->issue()) << prompter->last().text.toStdString();
    });
    w->fa->onCellButtonClick(1, frmFCkRac::ColInvoice);
    return shown.join(QLatin1Char(',')).toStdString();
  };
  EXPECT_EQ(invoice(3, "AB00000002"), ",,");
  EXPECT_EQ(onRegister(), ",,AB00000002");

  prompter->clear();
  prompter->queue(Answer::Yes);
  EXPECT_EQ(invoice(2, "AB00000003"), ",,AB00000002/grey");
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("下列明細已開立發票：\r\n項次 2 發票號碼 AB00000001\r\n請問是否再次開立發票？"));
  EXPECT_EQ(onRegister(), ",AB00000003,AB00000002");

  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(coalesce(發票號碼, '')) FROM "
                                      "(SELECT 發票號碼 FROM 應收對帳單明細 ORDER BY 項次)"),
            ",AB00000003,AB00000002");
  delete w;
}

// Inside the invoice's run the lines' numbers are read again: a line invoiced after the invoicing read it is
// named, and nothing is written.
TEST_F(StatementRegisterTest, ALineInvoicedMeanwhileIsNamedAndNothingIsWritten) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D1");
  const std::vector<StatementInvoiceLine> read = ReadStatementInvoiceLines(StatementKind::Receivable, QStringLiteral("1130101-C1"));
  session.gConnStmt->execute(QStringLiteral("UPDATE 應收對帳單明細 SET 發票號碼 = 'AB00000011'"));
  const documents::InvoiceRecord invoice = StatementInvoice(StatementKind::Receivable, QStringLiteral("1130101-C1"),
                                                            QStringLiteral("AB00000012"), 20240131, QStringLiteral("10:00"), read, 0.05, 0);
  try {
    IssueStatementInvoice(StatementKind::Receivable, invoice, read, false);
    ADD_FAILURE() << "invoiced again unasked";
  } catch (const StatementLinesInvoiced& meanwhile) {
    EXPECT_EQ(meanwhile.description(), QStringLiteral("下列明細已由其他使用者開立發票，未再開立：\r\n項次 1 發票號碼 AB00000011"));
  }
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 發票單"), "0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 發票號碼 FROM 應收對帳單明細"), "AB00000011");
}

// The register groups each line with the document it names: a return whose tax line comes first recalculates to
// the build's figures; a document's discount line shows its date and number, and no quantity or unit price.
TEST_F(StatementRegisterTest, TheRecalculationGroupsLinesByTheirDocuments) {
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                                             "VALUES ('D1', 'C1', 20240110, 60, 3, 63, 0, 0, '未入帳'), "
                                             "('D2', 'C1', 20240112, 250, 13, 263, 50, 0, '未入帳')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 銷退單 (編號, 廠商編號, 日期, 合計, 稅金, 總計, 折扣款, 折讓額, 對帳單號) "
                                             "VALUES ('R1', 'C1', 20240115, 220, 11, 231, 0, 0, '未入帳')"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單價, 小計) VALUES "
                                             "('D1', 1, 'P1', '螺絲', 1, 60, 60), ('D2', 1, 'P2', '墊圈', 3, 100, 300)"));
  session.gConnTrade->execute(QStringLiteral("INSERT INTO 銷退單明細 (編號, 項次, 品號, 品名, 數量, 單價, 小計) VALUES "
                                             "('R1', 1, 'SalesTax', '稅', 0, 0, 11), ('R1', 2, 'P3', '螺帽', 1, 220, 220)"));
  for (TaxSum rule : {TaxSum::Lines, TaxSum::DocumentTotals}) {
    SCOPED_TRACE(int(rule));
    BuildOptions o;
    o.month = QStringLiteral("11301");
    o.taxSum = rule;
    o.taxRate = 0.05;
    ASSERT_EQ(BuildStatement(o, Party{QStringLiteral("C1"), QStringLiteral("甲公司")}, 20231226, 20240125).statements, 1);
    const std::string built =
        rows(&Session::gConnStmt, "SELECT 本期增加, 本期減少, 稅額, 本期新增 FROM 應收對帳單 WHERE 編號 = '1130101-C1'");
    frmFCkRac* w = open(StatementKind::Receivable);
    ASSERT_EQ(w->Txt[0]->text(), QStringLiteral("1130101-C1"));
    w->RunToolbarKey(keys::Edit);
    ASSERT_EQ(w->mode(), RecordMode::Editing);
    w->Comb0->activated(w->Comb0->currentIndex());
    EXPECT_EQ(QStringList({w->Txt[3]->text(), w->Txt[5]->text(), w->Txt[7]->text(), w->Txt[8]->text()}).join(' ').toStdString(),
              built);
    if (rule == TaxSum::DocumentTotals) {
      EXPECT_EQ(built, "310 220 5 95");  // 60 and 300 less 50, less 220; tax from 90
      // D2's discount, below its goods line: its date and number, what it is, no quantity or unit price.
      const int discount = 3;
      QStringList cells;
      for (int c : {frmFCkRac::ColDate, frmFCkRac::ColDocNo, frmFCkRac::ColItemText, frmFCkRac::ColQuantity,
                    frmFCkRac::ColPrice, frmFCkRac::ColSubtotal})
        cells << w->fa->TextMatrix(discount, c);
      EXPECT_EQ(cells.join('|'), QStringLiteral("2024/01/12|銷D2|折扣|||-50.00"));
    }
    w->RunToolbarKey(keys::Cancel);
    delete w;
    session.gConnTrade->execute(QStringLiteral("UPDATE 出貨單 SET 對帳單號 = '未入帳'"));
    session.gConnTrade->execute(QStringLiteral("UPDATE 銷退單 SET 對帳單號 = '未入帳'"));
  }
}

// The register opens with its whole frame, title bar included, on the screen, and its lines' dates and document
// numbers fit their cells.
TEST_F(StatementRegisterTest, TheRegisterOpensOnTheScreenWithItsLinesWhole) {
  statement(StatementKind::Receivable, "1130101-C1", 0, 1000, "銷D240110001");
  frmFCkRac* w = open(StatementKind::Receivable);
  QApplication::processEvents();
  EXPECT_EQ(ganu::test::outsideScreen(w), QString());
  EXPECT_GT(w->geometry().top(), w->screen()->availableGeometry().top());  // below its title bar
  const QFontMetrics metrics(w->fa->font());
  for (int col : {frmFCkRac::ColDate, frmFCkRac::ColDocNo})
    EXPECT_LE(metrics.horizontalAdvance(w->fa->TextMatrix(1, col)) + 6, platform::twipsToPixels(w->fa->ColWidth(col), w->logicalDpiX()))
        << col << " " << w->fa->TextMatrix(1, col).toStdString();
  delete w;
}

}  // namespace
}  // namespace ganu::finance::statements::test
