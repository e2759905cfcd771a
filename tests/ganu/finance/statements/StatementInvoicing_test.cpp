// Invoicing from a statement: the figures, 稅別, the number checks and the overwrite question as a table of cases,
// an overwritten invoice's lines replaced, every write failing in turn leaving no partial invoice, the payable
// statement invoiced from its own lines, the window by keyboard alone, and the statement's cheque view.
#include "ganu/finance/statements/frmFCkRacDNu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ganu/core/Lookups.h"
#include "ganu/core/Session.h"
#include "ganu/finance/statements/frmFCkRacSk.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::statements::test {
namespace {

QString inv8(const char* text) { return QString::fromUtf8(text); }

class StatementInvoicingTest : public ganu::test::DocumentTest {
 protected:
  StatementInvoicingTest() {
    session.gTaxRateOut = 0.05;
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 統一編號, 發票郵號, 發票地址) VALUES ('C1', '永豐五金', '12345678', '104', '民生路2號')"));
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 統一編號, 發票郵號, 發票地址) VALUES ('C1', '順發行', '87654321', '300', '光復路3號')"));
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('B-2', '墊圈')"));
    // The same number on both kinds: the payable invoicing must take its own.
    for (StatementKind kind : {StatementKind::Receivable, StatementKind::Payable}) {
      const bool receivable = kind == StatementKind::Receivable;
      session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號) VALUES ('1130201-C1')").arg(tablesOf(kind).header));
      const struct {
        int item;
        const char* text;
        double amount;
        const char* invoice;
      } lines[] = {{1, receivable ? "A-1　六角螺栓　M8" : "P-1　鋼板", 100.4, ""},
                   {2, "B-2", 200.4, "ZZ00000001"},
                   {3, "墊圈", receivable ? 50.0 : 70.0, ""}};
      for (const auto& l : lines)
        session.gConnStmt->execute(QStringLiteral("INSERT INTO %1 (編號, 項次, 日期, 單號, 品項, 數量, 單位, 單價, 小計, 發票號碼) "
                                                  "VALUES ('1130201-C1', ?, 20240210, 'D1', ?, 2, '個', ?, ?, ?)")
                                       .arg(tablesOf(kind).lines),
                                   {l.item, inv8(l.text), l.amount / 2, l.amount, QString::fromLatin1(l.invoice)});
    }
  }
  frmFCkRacDNu* open(StatementKind kind = StatementKind::Receivable) {
    auto* w = new frmFCkRacDNu(kind, QStringLiteral("1130201-C1"));
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  std::string invoices() const {
    return rows(&Session::gConnStmt,
                "SELECT h.編號, h.廠商編號, h.廠商名稱, h.統編, h.稅別, h.銷售額, h.營業稅, h.總計, h.單據, h.單號, "
                "(SELECT group_concat(項次 || ':' || ifnull(品號, '') || '/' || 品名 || '/' || 金額, ',') FROM 發票單明細 d "
                "WHERE d.編號 = h.編號) FROM 發票單 h ORDER BY h.編號");
  }
};

TEST_F(StatementInvoicingTest, TheInvoiceOfTheTickedLinesAsATableOfCases) {
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("FCkNew"), QStringLiteral("1"));
  // AB00000007 was issued from this statement, AB00000008 from a delivery note of another buyer.
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票單 (編號, 銷售額, 單據, 單號) VALUES ('AB00000007', 1, '應收對帳單', "
                                            "'1130201-C1'), ('AB00000008', 1, NULL, NULL)"));
  session.gConnStmt->execute(QStringLiteral("UPDATE 發票單 SET 出貨單號 = 'D9' WHERE 編號 = 'AB00000008'"));
  session.gConnStmt->execute(
      QStringLiteral("INSERT INTO 發票單明細 (編號, 項次, 品名) VALUES ('AB00000007', 1, '舊一'), ('AB00000007', 2, '舊二')"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 已開發票號 (發票號碼) VALUES ('AB00000009')"));
  const QString again2 = inv8("下列明細已開立發票：\r\n項次 2 發票號碼 ZZ00000001\r\n請問是否再次開立發票？");
  const QString againAB1 = inv8("下列明細已開立發票：\r\n項次 2 發票號碼 AB00000001\r\n請問是否再次開立發票？");
  const QString againAB2 = inv8("下列明細已開立發票：\r\n項次 3 發票號碼 AB00000002\r\n請問是否再次開立發票？");
  const QString againAB1Line1 = inv8("下列明細已開立發票：\r\n項次 1 發票號碼 AB00000001\r\n請問是否再次開立發票？");
  const QString overwrite = inv8("此發票編號已開立，請問是否覆蓋！");
  using platform::Answer;
  const struct {
    const char* number;
    std::vector<int> ticked;  // grid rows
    std::vector<Answer> answers;
    std::vector<QString> messages;  // the boxes shown, in order
    const char* figures;      // Lab(0) Lab(1) Lab(2)
    bool writes;
    const char* stored;       // the invoice then stored under the number ("" none)
  } cases[] = {
      // Line 2 carries ZZ00000001: invoiced again only after the question naming it.
      {"AB00000001", {1, 2}, {Answer::Yes}, {again2}, "301.00 15.00 316.00", true,
       "AB00000001 C1 永豐五金 12345678 應稅 301 15 316 應收對帳單 1130201-C1 1:A-1/六角螺栓　M8/100.4,2:B-2/墊圈/200.4"},
      {"ab00000002", {3}, {}, {}, "50.00 3.00 53.00", true,  // 2.5 rounds away from zero
       "AB00000002 C1 永豐五金 12345678 應稅 50 3 53 應收對帳單 1130201-C1 1:墊圈//50.0"},
      {"AB0000001", {1}, {}, {inv8("發票編號輸入錯誤!")}, "100.00 5.00 105.00", false, ""},
      {"1B00000003", {1}, {}, {inv8("發票編號輸入錯誤!")}, "100.00 5.00 105.00", false, ""},
      {"AB00000004", {}, {}, {inv8("未選取欲開發票之品項！")}, "0.00 0.00 0.00", false, ""},
      // No to either question leaves the line and the invoices as they are.
      {"AB00000005", {2}, {Answer::No}, {againAB1}, "200.00 10.00 210.00", false, ""},
      {"AB00000007", {2}, {Answer::Yes, Answer::No}, {againAB1, overwrite}, "200.00 10.00 210.00", false,
       "AB00000007     1 0 0 應收對帳單 1130201-C1 1:/舊一/0.0,2:/舊二/0.0"},
      {"AB00000007", {2}, {Answer::Yes, Answer::Yes}, {againAB1, overwrite}, "200.00 10.00 210.00", true,
       "AB00000007 C1 永豐五金 12345678 應稅 200 10 210 應收對帳單 1130201-C1 1:B-2/墊圈/200.4"},
      // Another source's invoice is never replaced from a statement: refused, naming it, without the question.
      {"AB00000008", {3}, {Answer::Yes}, {againAB2, inv8("發票號碼 AB00000008 已由出貨單 D9 開立，不能覆蓋！")},
       "50.00 3.00 53.00", false, "AB00000008     1 0 0   "},
      {"AB00000009", {1}, {Answer::Yes}, {againAB1Line1, inv8("3022 發票號碼已被使用: AB00000009")}, "100.00 5.00 105.00",
       false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    frmFCkRacDNu* w = open();
    w->Text1->setText(QString::fromLatin1(c.number));
    for (int row : c.ticked) w->fa->setCellChecked(row, 0, true);
    w->recomputeTotals();
    EXPECT_EQ(w->Lab[0]->text() + ' ' + w->Lab[1]->text() + ' ' + w->Lab[2]->text(), QString::fromLatin1(c.figures));
    prompter->clear();
    for (Answer a : c.answers) prompter->queue(a);
    const bool written = w->issue();
    std::vector<QString> shown;
    for (const auto& m : prompter->shown) shown.push_back(m.text);
    EXPECT_EQ(shown, c.messages);
    EXPECT_EQ(written, c.writes);
    const QString number = QString::fromLatin1(c.number).toUpper();
    const std::string own = rows(&Session::gConnStmt, QStringLiteral("SELECT h.編號, h.廠商編號, h.廠商名稱, h.統編, h.稅別, h.銷售額, "
                                                                     "h.營業稅, h.總計, h.單據, h.單號, (SELECT group_concat(項次 || ':' || "
                                                                     "ifnull(品號, '') || '/' || 品名 || '/' || 金額, ',') FROM 發票單明細 d "
                                                                     "WHERE d.編號 = h.編號) FROM 發票單 h WHERE h.編號 = '%1'")
                                                          .arg(number)
                                                          .toUtf8()
                                                          .constData());
    EXPECT_EQ(own, c.stored);
    if (written) {
      EXPECT_EQ(w->issuedNumber(), number);
      std::vector<int> expected;
      for (int row : c.ticked) expected.push_back(row - 1);
      EXPECT_EQ(w->invoicedRows(), expected);
    }
    delete w;
  }
  // The invoiced lines carry the number of their last invoice, written with it; the declined and refused cases
  // wrote none.
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(coalesce(nullif(發票號碼, ''), '-')) FROM 應收對帳單明細"),
            "AB00000001,AB00000007,AB00000002");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT group_concat(coalesce(nullif(發票號碼, ''), '-')) FROM 應付對帳單明細"),
            "-,ZZ00000001,-");
}

// Every invoice of a buyer bears its invoice title, the name where it has none, as the invoice window's does.
TEST_F(StatementInvoicingTest, TheInvoiceBearsTheBuyersInvoiceTitle) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 簡稱 = '永豐', 發票抬頭 = '永豐五金股份有限公司' WHERE 編號 = 'C1'"));
  for (const char* title : {"永豐五金股份有限公司", ""}) {
    SCOPED_TRACE(title);
    session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 發票抬頭 = ? WHERE 編號 = 'C1'"), {inv8(title)});
    const PartnerInfo info = LoadPartnerInfo(QStringLiteral("C1"), QStringLiteral("客戶"));
    const documents::InvoiceRecord r = StatementInvoice(StatementKind::Receivable, QStringLiteral("1130201-C1"),
                                                        QStringLiteral("AB00000001"), 20240210, QStringLiteral("10:00"),
                                                        {}, 0.05, 0);
    EXPECT_EQ(r.customerName, *title ? inv8(title) : inv8("永豐五金"));
    EXPECT_EQ(InvoiceTitle(info), r.customerName);
  }
}

TEST_F(StatementInvoicingTest, TheItemTextGivesTheProductByTheFormTheStatementsWereBuiltWith) {
  const struct {
    const char* text;
    int form;
    const char* code;
    const char* name;
  } cases[] = {{"A-1　六角螺栓　M8", 2, "A-1", "六角螺栓　M8"},
               {"B-2", 1, "B-2", "墊圈"},
               {"X-9", 1, "X-9", ""},
               {"墊圈", 2, "B-2", "墊圈"},
               {"墊圈", 0, "", "墊圈"}};
  for (const auto& c : cases) {
    const ItemProduct p = ProductOfItemText(inv8(c.text), c.form);
    EXPECT_EQ(p.code + '|' + p.name, inv8(c.code) + '|' + inv8(c.name)) << c.text;
  }
}

TEST_F(StatementInvoicingTest, AFailureAtEveryWriteLeavesNoPartialInvoice) {
  installWriteCounters({{&Session::gConnStmt, {QStringLiteral("發票單"), QStringLiteral("發票單明細"), QStringLiteral("已開發票號"),
                                               QStringLiteral("應收對帳單明細")}}});
  session.gConnStmt->execute(
      QStringLiteral("INSERT INTO 發票單 (編號, 單據, 單號) VALUES ('AB00000005', '應收對帳單', '1130201-C1')"));
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 發票單明細 (編號, 項次, 品名) VALUES ('AB00000005', 1, '舊')"));
  for (const char* number : {"AB00000001", "AB00000005"}) {
    const int writes = failEachWriteInTurn(
        &Session::gConnStmt,
        [&] {
          frmFCkRacDNu* w = open();
          w->Text1->setText(QString::fromLatin1(number));
          w->tickAll(true);
          // Lines carrying an invoice are invoiced again (the first question), AB00000005 replaced (the second).
          prompter->queue(platform::Answer::Yes);
          if (QLatin1String(number) == QLatin1String("AB00000005")) prompter->queue(platform::Answer::Yes);
          const bool done = w->issue();
          delete w;
          return done;
        },
        [&] { return invoices() + " // " + rows(&Session::gConnStmt, "SELECT 項次, 發票號碼 FROM 應收對帳單明細 ORDER BY 項次"); },
        inv8("錯誤"));
    EXPECT_GT(writes, 3) << number;
  }
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT 編號, count(*) FROM 發票單明細 GROUP BY 編號 ORDER BY 編號"),
            "AB00000001 3|AB00000005 3");
}

// A payable statement's invoice is the supplier's: opened on one, OK refuses to issue an invoice of the company and
// writes nothing.
TEST_F(StatementInvoicingTest, APayableStatementIsNeverInvoicedAmongTheCompanysInvoices) {
  frmFCkRacDNu* w = open(StatementKind::Payable);
  w->Text1->setText(QStringLiteral("CD00000001"));
  w->tickAll(true);
  EXPECT_FALSE(w->issue());
  EXPECT_EQ(prompter->last().text.toStdString(),
            inv8("應付對帳單的發票號碼為廠商開立，請於明細的發票號碼欄輸入，不列入本公司開立的發票！").toStdString());
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 發票單"), "0");
  EXPECT_EQ(rows(&Session::gConnStmt, "SELECT count(*) FROM 應付對帳單明細 WHERE 發票號碼 = 'CD00000001'"), "0");
  delete w;
}

TEST_F(StatementInvoicingTest, TheChequeViewShowsTheStatementsChequeUnderItsKindsDateLabel) {
  session.gConnStmt->execute(QStringLiteral(
      "UPDATE 應付對帳單 SET 付款日 = 20240305, 到期日 = 20240410, 帳號 = '0123', 付款行庫 = '台銀', 票據備註 = '分兩張'"));
  session.gYMDate = 1;
  frmFCkRacSk view(1, QStringLiteral("1130201-C1"));
  view.show();
  EXPECT_EQ(view.LabPRT[0]->text(), inv8("付款日："));
  QStringList shown;
  for (QLineEdit* box : view.Txt) shown << box->text();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("113/03/05"), QStringLiteral("113/04/10"), QString(), QStringLiteral("0123"),
                                inv8("台銀"), inv8("分兩張")}));
  // The receivable statement of the same number: its own label, its own (empty) cheque.
  view.SkKg = 0;
  view.ShowStatementCheque();
  EXPECT_EQ(view.LabPRT[0]->text(), inv8("收款日："));
  EXPECT_EQ(view.Txt[3]->text(), QString());
  // No statement: every box empty. Alt+X closes.
  view.SkNum = QStringLiteral("1130299-C9");
  view.SkKg = 1;
  view.ShowStatementCheque();
  EXPECT_EQ(view.Txt[4]->text(), QString());
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  ganu::test::Keyboard::press(Qt::Key_Return);  // the close button is the default
  EXPECT_FALSE(view.isVisible());
}

}  // namespace
}  // namespace ganu::finance::statements::test
