// The printed forms: the computer-printed ruled form writes the total in capital numerals in all eight places, a
// total of ten million or more keeping its leading digit, and each invoice on a page of its own; the cash-register
// roll lists code and name, "X " and the quantity, and the amounts.
#include <QStringList>

#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/documents/Invoices.h"
#include "ganu/finance/invoices/InvoicePrint.h"
#include "ganu/finance/invoices/frmAcPyN.h"
#include "ganu/print/staging/Stagings.h"
#include "platform/settings/Settings.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/LaidOut.h"

namespace ganu::finance::invoices::test {
namespace {

class InvoicePrintTest : public ganu::test::RecordTest {
 protected:
  InvoicePrintTest() {
    session.gCompanyName = QStringLiteral("大元實業");
    issue(QStringLiteral("AB00000001"), 1234567, documents::InvoiceTax::Taxable);
    issue(QStringLiteral("AB00000002"), 12345678, documents::InvoiceTax::Exempt);
  }
  static void issue(const QString& number, double total, documents::InvoiceTax tax) {
    documents::InvoiceRecord r;
    r.number = number;
    r.date = 20240115;
    r.time = QStringLiteral("10:30");
    r.customerName = QStringLiteral("甲公司");
    r.tax = tax;
    r.sales = total;
    r.total = total;
    r.lines = {{.lineNo = 1, .code = QStringLiteral("A"), .name = QStringLiteral("A名"), .quantity = 2,
                .unit = QStringLiteral("個"), .price = total / 2, .amount = total}};
    inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) { documents::WriteInvoice(run, r); });
  }
  // Both invoices printed on the form that Prt81 names, staged as the print options dialog stages them.
  QString print(bool computerForm, const QString& name) {
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt81"), computerForm ? QStringLiteral("1") : QStringLiteral("0"));
    auto* w = new frmAcPyN;
    w->show();
    const QString text = ganu::test::printToPdf(
        session, tempPath(QStringLiteral("out/") + name), 1, [w] { w->RunToolbarKey(records::keys::Print); },
        [&](const records::PrintRequest& r) {
          EXPECT_EQ(r.kind, "發票單");
          EXPECT_EQ(r.shownNumber, "AB00000002");
          print::staging::InvoiceOptions options;
          options.computerForm = computerForm;
          options.range = true;
          options.from = QStringLiteral("AB00000001");
          options.to = QStringLiteral("AB00000002");
          print::staging::stageInvoicePrint(options);
        });
    delete w;
    return text;
  }
};

TEST_F(InvoicePrintTest, TheRuledFormWritesEveryDigitOfTheTotalInCapitalsOnAPagePerInvoice) {
  const QString text = print(true, QStringLiteral("ruled"));
  for (const char* expected : {"1,234,567", "12,345,678", "第1/2頁", "第2/2頁", "電子計算機統一發票", "大元實業", "甲公司",
                               "仟萬", "元整"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from " << text.toStdString();

  // The laid-out pages: one per invoice, the eight places of the total from 仟萬 to 元, the tax kind's mark.
  const report::Document pages = report::laidOut(RptAcPyN2(stagedInvoices(0)));
  ASSERT_EQ(pages.pageCount(), 2);
  const auto numerals = [&](int page) {
    QString digits;
    for (int i = 35; i <= 42; ++i) digits += pages.pages[size_t(page)].texts(QStringLiteral("Text%1").arg(i)).join(QString());
    return digits;
  };
  EXPECT_EQ(numerals(0), "零壹貳參肆伍陸柒");
  EXPECT_EQ(numerals(1), "壹貳參肆伍陸柒捌");
  EXPECT_EQ(pages.pages[0].texts(QStringLiteral("Text21")), QStringList{"v"});  // 應稅
  EXPECT_EQ(pages.pages[1].texts(QStringLiteral("Text23")), QStringList{"v"});  // 免稅
  EXPECT_EQ(pages.pages[0].texts(QStringLiteral("Text15")), QStringList{"AB00000001"});
  // One line and nine ruled empty rows of the ten the form lists.
  EXPECT_EQ(pages.pages[0].texts(QStringLiteral("Text2")).size(), 10);
}

TEST_F(InvoicePrintTest, TheCashRegisterRollListsItemsQuantitiesAndAmounts) {
  platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt82"), QStringLiteral("0"));
  const QString text = print(false, QStringLiteral("roll"));
  for (const char* expected : {"收銀機統一發票", "AA名", "X2", "1,234,567", "12,345,678", "AB", "00000001", "00000002"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " missing from " << text.toStdString();
}

}  // namespace
}  // namespace ganu::finance::invoices::test
