// Invoicing from deliveries over a small year: what was delivered, invoiced (已開) and not invoiced (未開) in a
// period, the product's yearly purchased, invoiced and remaining quantities, with void invoices counting nowhere;
// and the dialog's choice of lines within the form's line limit.
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/finance/invoices/DeliveryInvoicing.h"
#include "ganu/finance/invoices/frmAcPyNDvr.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/support/RecordFixture.h"

namespace ganu::finance::invoices::test {
namespace {

class DeliveryInvoicingTest : public ganu::test::RecordTest {
 protected:
  DeliveryInvoicingTest() {
    db::Connection& dv = *session.gConnTrade;
    // C1's deliveries: January (two lines, invoiced by AB00000001), February (one line, not invoiced); C2 in
    // January; and C1 in December of the year before.
    dv.execute(QStringLiteral(
        "INSERT INTO 出貨單 (編號, 日期, 廠商編號, 發票號碼, 發票日期) VALUES "
        "('D1', 20240110, 'C1', 'AB00000001', 20240110), ('D2', 20240205, 'C1', NULL, 0), "
        "('D3', 20240112, 'C2', NULL, 0), ('D0', 20231220, 'C1', NULL, 0)"));
    dv.execute(QStringLiteral(
        "INSERT INTO 出貨單明細 (編號, 項次, 品號, 品名, 數量, 單位, 單價, 小計) VALUES "
        "('D1', 1, 'A', 'A名', 10, '個', 100, 1000), ('D1', 2, 'B', 'B名', 5, '個', 20, 100), "
        "('D2', 1, 'A', 'A名', 4, '個', 100, 400), ('D3', 1, 'A', 'A名', 7, '個', 100, 700), "
        "('D0', 1, 'A', 'A名', 9, '個', 100, 900)"));
    // Receipts and returns of A: only those that move stock count; the one of 2023 does not.
    dv.execute(QStringLiteral(
        "INSERT INTO 進貨單 (編號, 日期, 狀況) VALUES ('R1', 20240103, 1), ('R2', 20240601, 1), ('R3', 20240701, 0), "
        "('R0', 20231201, 1)"));
    dv.execute(QStringLiteral(
        "INSERT INTO 進貨單明細 (編號, 項次, 品號, 數量) VALUES ('R1', 1, 'A', 30), ('R2', 1, 'A', 20), "
        "('R3', 1, 'A', 100), ('R0', 1, 'A', 100), ('R1', 2, 'B', 8)"));
    dv.execute(QStringLiteral("INSERT INTO 進退單 (編號, 日期, 狀況) VALUES ('T1', 20240201, 1), ('T2', 20240202, 0)"));
    dv.execute(QStringLiteral("INSERT INTO 進退單明細 (編號, 項次, 品號, 數量) VALUES ('T1', 1, 'A', 5), ('T2', 1, 'A', 50)"));
    // Invoices: C1's of January, a voided one of C1 in February, C2's of January.
    db::Connection& ck = *session.gConnStmt;
    ck.execute(QStringLiteral(
        "INSERT INTO 發票單 (編號, 日期, 廠商編號, 作廢) VALUES ('AB00000001', 20240110, 'C1', 0), "
        "('AB00000002', 20240206, 'C1', 1), ('AB00000003', 20240113, 'C2', 0)"));
    ck.execute(QStringLiteral(
        "INSERT INTO 發票單明細 (編號, 項次, 品號, 數量, 金額) VALUES ('AB00000001', 1, 'A', 10, 1000), "
        "('AB00000001', 2, 'B', 5, 100), ('AB00000002', 1, 'A', 4, 400), ('AB00000003', 1, 'A', 7, 700)"));
  }
};

TEST_F(DeliveryInvoicingTest, TheYearsInvoicedAndRemainingQuantitiesLeaveVoidInvoicesOut) {
  const DeliveryListing all = ListCustomerDeliveries(QStringLiteral("C1"), 20240101, 20240229, QString(), false);
  ASSERT_EQ(all.lines.size(), 3u);
  EXPECT_TRUE(all.lines[0].firstOfDelivery);
  EXPECT_FALSE(all.lines[1].firstOfDelivery);
  EXPECT_EQ(all.lines[0].invoiceNo, "AB00000001");
  EXPECT_EQ(all.lines[2].deliveryNo, "D2");
  EXPECT_EQ(all.deliveredQuantity, 19);
  EXPECT_EQ(all.deliveredAmount, 1500);
  // The February invoice is void: it invoiced nothing, so February's delivery is still open.
  EXPECT_EQ(all.invoicedQuantity, 15);
  EXPECT_EQ(all.invoicedAmount, 1100);
  EXPECT_EQ(all.openQuantity(), 4);
  EXPECT_EQ(all.openAmount(), 400);
  EXPECT_FALSE(all.year);

  const DeliveryListing a = ListCustomerDeliveries(QStringLiteral("C1"), 20240101, 20240229, QStringLiteral("A"), true);
  EXPECT_EQ(a.lines.size(), 2u);
  EXPECT_EQ(a.invoicedQuantity, 10);
  ASSERT_TRUE(a.year);
  EXPECT_EQ(a.year->purchased, 45);  // 30 + 20 received, 5 returned
  EXPECT_EQ(a.year->invoiced, 17);   // C1's 10 and C2's 7; the void 4 left out
  EXPECT_EQ(a.year->remaining(), 28);

  // A period from mid-December to mid-January takes the December's year.
  const DeliveryListing turn = ListCustomerDeliveries(QStringLiteral("C1"), 20231215, 20240115, QStringLiteral("A"), true);
  EXPECT_EQ(turn.lines.size(), 2u);
  EXPECT_EQ(turn.year->purchased, 100);
  EXPECT_EQ(turn.year->invoiced, 0);

  // No buyer: no deliveries.
  EXPECT_TRUE(ListCustomerDeliveries(QString(), 20240101, 20241231, QString(), false).lines.empty());
}

TEST_F(DeliveryInvoicingTest, TheDialogMarksLinesUpToTheFormsLimitAndHandsBackTheMarkedOnes) {
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt881"), QStringLiteral("2"));
  frmAcPyNDvr w(QStringLiteral("C1"), QStringLiteral("新增"));
  w.MBox_Imp[0]->setText(FormatDispDate(QDate(2024, 1, 1)));
  w.MBox_Imp[1]->setText(FormatDispDate(QDate(2024, 2, 29)));
  w.LoadCustomerDeliveryLines();
  // Three lines, the empty row, then 合計, 已開 and 未開.
  ASSERT_EQ(w.fa->Rows(), 8);
  EXPECT_EQ(w.fa->TextMatrix(5, 1), "//合計//");
  EXPECT_EQ(w.fa->TextMatrix(6, 1) + w.fa->TextMatrix(6, 5) + "/" + w.fa->TextMatrix(6, 8), "已開：15/1100");
  EXPECT_EQ(w.fa->TextMatrix(7, 1) + w.fa->TextMatrix(7, 5) + "/" + w.fa->TextMatrix(7, 8), "未開：4/400");
  EXPECT_EQ(w.fa->TextMatrix(1, 9), "AB00000001");
  EXPECT_TRUE(w.fa->TextMatrix(2, 9).isEmpty());  // on the first line of its delivery only

  w.chooseLine(5);  // a summary row: nothing
  w.chooseLine(1);
  w.chooseLine(3);
  prompter->clear();
  w.chooseLine(2);
  EXPECT_EQ(prompter->last().text, "單張發票僅可列出2品項！");
  EXPECT_EQ(prompter->last().title, "品項數過多");
  EXPECT_EQ(w.windowTitle(), "C1 - 出貨資料 ( 共選取 2 項 )");
  w.chooseLine(1);  // unmarked
  w.chooseLine(2);
  w.Cmd_Ok->click();
  ASSERT_EQ(w.chosenLines.size(), 2u);
  EXPECT_EQ(w.chosenLines[0].code, "B");
  EXPECT_EQ(w.chosenLines[1].deliveryNo, "D2");
  EXPECT_EQ(w.pALPyAm, 500);

  // While the invoice is only browsed the dialog lists: no mark, no OK.
  frmAcPyNDvr list(QStringLiteral("C1"), QString());
  EXPECT_FALSE(list.Cmd_Ok->isEnabled());
}

}  // namespace
}  // namespace ganu::finance::invoices::test
