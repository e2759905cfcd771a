// Printing a quotation: on the A4 quotation when PrintSet / Prt71 is 1, else on the document style; both carry
// every line and the payment and price terms, and the A4 line count is given back afterwards.
#include <QComboBox>
#include <QLineEdit>

#include "tests/ganu/sales/quotations/QuoteFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::sales::quotations::quotetest {
namespace {

TEST_F(QuoteTest, AQuotationPrintsEveryLineAndItsTermsOnTheA4QuotationAndOnTheDocumentStyle) {
  std::vector<std::pair<QString, double>> lines;
  for (const char* code : {"A", "B", "C"}) lines.push_back({QString::fromUtf8(code), 2});
  storeQuote(QStringLiteral("Q1"), lines);
  session.gConnSubTrade->execute(
      QStringLiteral("UPDATE 報價單 SET 付款方式 = '月結現金', 價格條件 = 'FOB基隆', 有效期限 = '45天'"));
  struct Case {
    const char* a4;
    int mode;
  };
  int prints = 0;
  for (const Case& c : {Case{"1", 3}, Case{"0", 1}}) {
    SCOPED_TRACE(c.a4);
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt71"), QString::fromUtf8(c.a4));
    frmDQuote* w = open();
    int defaultPage = -1;
    const QString text = test::printToPdf(
        session, tempPath(QStringLiteral("out/quote%1").arg(++prints)), c.mode,
        [&] { w->RunToolbarKey(keys::Print); }, [&](const records::PrintRequest& r) { defaultPage = r.defaultPage; });
    EXPECT_EQ(defaultPage, 2);
    EXPECT_EQ(text.contains(QStringLiteral("客戶確認簽章")), c.a4 == std::string("1"));  // the A4 quotation's footer
    for (const char* name : {"A名", "B名", "C名"}) EXPECT_TRUE(text.contains(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(text.contains(QStringLiteral("月結現金/價格條件：FOB基隆"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("45天")));
    EXPECT_EQ(session.gQuSmLines, 0);
    closeWindows();
  }
}

}  // namespace
}  // namespace ganu::sales::quotations::quotetest
