// A new company's first day in the books, as its bookkeeper keys it: the chart's first classes, groups and
// accounts typed into the chart window, a delivery note whose save posts its voucher, the month's receivable
// statement run, and the trial balance window showing the amounts booked.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "ganu/accounting/books/frmAccTm.h"
#include "ganu/core/Dates.h"
#include "ganu/core/Session.h"
#include "ganu/finance/statements/StatementRun.h"
#include "ganu/records/RecordPattern.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/grid/FlexGrid.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/KeyInput.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::test {
namespace {

using accounts::frmAccFgClassSet;

class FirstDayTest : public DocumentTest {
 protected:
  FirstDayTest() {
    session.gAcctFmt = QStringLiteral("0");
    session.gQtyFmt = QStringLiteral("0");
    session.gPriceFmt = QStringLiteral("0");
    session.gAmtFmt = QStringLiteral("0");
    session.gTaxRateOut = 0.05;
    session.gDefTax = 1;
    session.gAutoCm = 0;  // vouchers posted without a question
    session.gCompanyNo = QStringLiteral("A0001");
    session.gCompanyName = QStringLiteral("新公司");
    // A new company: no group, no account yet.
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目清單"));
    session.gConnAcct->execute(QStringLiteral("DELETE FROM 科目中類"));
    addProduct(QStringLiteral("A"), 100);
    session.gConnMaster->execute(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 統一編號, 折扣率) VALUES ('C1', '甲公司', '12345678', 100)"));
  }

  // Types one class's first group and its accounts into the chart window and saves them.
  static void keyClass(frmAccFgClassSet* w, int option, const char* group, const char* groupName,
                       const std::vector<std::pair<const char*, const char*>>& accounts) {
    w->Opt[size_t(option)]->click();
    ASSERT_EQ(w->fa->Rows(), 2);  // nothing of the class yet
    w->fa->setFocus();
    w->fa->select(1, frmAccFgClassSet::kGroupName);
    typeCell(w->fa, QString::fromUtf8(groupName));
    w->fa->select(1, frmAccFgClassSet::kGroupNumber);
    typeCell(w->fa, QString::fromUtf8(group));
    w->fa1->setFocus();
    int row = 1;
    for (const auto& [code, name] : accounts) {
      w->fa1->select(row, frmAccFgClassSet::kCode);
      typeCell(w->fa1, QString::fromUtf8(code));
      w->fa1->select(row, frmAccFgClassSet::kName);
      typeCell(w->fa1, QString::fromUtf8(name));
      ++row;
    }
    ASSERT_TRUE(w->save());
  }
};

TEST_F(FirstDayTest, TheChartASaleItsStatementAndTheTrialBalanceOfTheFirstDay) {
  auto chart = std::make_unique<frmAccFgClassSet>();
  chart->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(chart.get()));
  keyClass(chart.get(), 0, "11", "流動資產", {{"1101", "現金"}, {"1123", "應收帳款"}});
  keyClass(chart.get(), 1, "21", "流動負債", {{"2171", "銷項稅額"}});
  keyClass(chart.get(), 3, "41", "營業收入", {{"4111", "銷貨收入"}});
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  EXPECT_EQ(rowTexts(*session.gConnAcct, QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 ORDER BY 科目編號"), {},
                     QLatin1Char(' ')),
            (QStringList{"1101 現金", "1123 應收帳款", "2171 銷項稅額", "4111 銷貨收入"}));
  chart.reset();

  // A sale of 100 pieces at 10, tax included: its save posts the voucher.
  auto note = std::make_unique<sales::delivery::frmDDvr>();
  note->oldInvoiceQuestion = [](QWidget*) { return 0; };
  note->addProductsDialog = [](QWidget*) {};
  note->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(note.get()));
  note->RunToolbarKey(records::keys::New);
  box(*note, "廠商編號")->setText(QStringLiteral("C1"));
  box(*note, "廠商名稱")->setText(QStringLiteral("甲公司"));
  box<QCheckBox>(*note, "狀況")->setChecked(true);
  box<QCheckBox>(*note, "拋轉傳票")->setChecked(true);
  grid::FlexGrid* fa = note->fa;
  fa->setRows(3);
  const char* const cells[] = {"1", "A", "A名", "100", "100", "個", "10", "1000", "0"};
  for (int c = 0; c < 9; ++c) fa->setTextMatrix(1, c, QString::fromUtf8(cells[c]));
  note->RecalcTotals();
  prompter->clear();
  note->RunToolbarKey(records::keys::Save);
  ASSERT_EQ(note->mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rowTexts(*session.gConnAcct, QStringLiteral("SELECT 借貸欄, 科目編號, 金額 FROM 傳票明細 ORDER BY 項次"), {},
                     QLatin1Char(' ')),
            (QStringList{"借 1123 1000", "貸 4111 952", "貸 2171 48"}));
  note.reset();

  // The month's receivable statement run bills the sale.
  finance::statements::BuildOptions options;
  options.month = QStringLiteral("11301");
  options.taxRate = 0.05;
  const finance::statements::RunReport run = finance::statements::RunStatements(
      options, {{{QStringLiteral("C1"), QStringLiteral("甲公司")}, 1}}, 20240101, 20240131,
      [](const finance::statements::RunParty&, const finance::statements::BuildOutcome&) { return true; });
  EXPECT_TRUE(run.failure.isEmpty()) << run.failure.toStdString();
  EXPECT_EQ(run.statements, 1);

  // The trial balance of the month shows what was booked, and balances.
  auto tb = std::make_unique<books::frmAccTm>();
  tb->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(tb.get()));
  tb->MBox_Imp[0]->setText(LongToDateStr(20240101));
  tb->MBox_Imp[1]->setText(LongToDateStr(20240131));
  tb->Cmd_RestView->click();
  QStringList rows;
  for (int r = 1; r < tb->fa->Rows(); ++r) {
    QStringList cells;
    for (int c = 1; c <= 5; ++c) cells << tb->fa->TextMatrix(r, c).trimmed();
    rows << cells.join(QLatin1Char('|'));
  }
  EXPECT_EQ(rows, (QStringList{"1123|應收帳款|借方|1,000|0", "2171|銷項稅額|貸方|0|48", "4111|銷貨收入|貸方|0|952",
                               "//總計//|||1,000|1,000"}));
}

}  // namespace
}  // namespace ganu::test
