// The voucher printouts from the window: both layouts to PDF over the staged vouchers, a page per voucher or
// several on one, the row rules of the parallel layout.
#include "ganu/accounting/vouchers/VoucherPrint.h"

#include "ganu/print/staging/Stagings.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/accounting/vouchers/VoucherFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/LaidOut.h"

namespace ganu::vouchers::test {
namespace {

using ganu::test::pressKey;

class VoucherPrintTest : public VoucherTest {
 protected:
  VoucherPrintTest() {
    storedVoucher("09903010001", 1200);
    session.gConnAcct->execute(QStringLiteral("UPDATE 傳票 SET 日期 = 20100301, 單據 = 2 WHERE 編號 = '09903010001'"));
    storedVoucher("09903010002", 300);
    session.gQtyFmt = QStringLiteral("0");
  }
  void setting(const char* key, const char* value) {
    platform::SaveSetting(QStringLiteral("PrintSet"), QString::fromUtf8(key), QString::fromUtf8(value));
  }
  // The window's print of both vouchers to PDF, staged as the print options dialog stages them on OK.
  QString printBoth(frmAccCkKey* w, const QString& name, bool parallel) {
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/") + name), 3,
                                  [&] { pressKey(w, Qt::Key_P, Qt::AltModifier); },
                                  [&](const records::PrintRequest& r) {
                                    EXPECT_EQ(r.kind, "傳票");
                                    EXPECT_EQ(r.shownNumber, "09903010002");
                                    print::staging::VoucherOptions o;
                                    o.range = print::staging::VoucherOptions::Numbers;
                                    o.fromNumber = QStringLiteral("09903010001");
                                    o.toNumber = QStringLiteral("09903010002");
                                    o.parallel = parallel;
                                    print::staging::stageVoucherPrint(o);
                                  });
  }
};

TEST_F(VoucherPrintTest, TheParallelLayoutPrintsEachLineWithItsAmountColumn) {
  setting("Prt53", "1");
  setting("Prt55", "0");
  setting("Prt52", "1");
  frmAccCkKey* w = open();
  const QString pdf = printBoth(w, QStringLiteral("parallel"), true);
  for (const char* text : {"甲公司", "傳票編號：", "09903010001", "1101現金", "4101銷貨收入", "1,200", "合計：", "附單據：",
                           "99年", "03月01日"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text << "\n" << pdf.toStdString();

  const report::Report layout = VoucherPrintout(StagedVouchers());
  EXPECT_EQ(layout.Name, "RptAccCkKey");
  EXPECT_FALSE(layout.section(QStringLiteral("Section1")).control(QStringLiteral("Line1")).Visible);
  // A page per voucher: the second starts on a page of its own, and nothing follows it.
  const report::Document printed = report::laidOut(layout);
  ASSERT_EQ(printed.pages.size(), 2u);
  const auto numbersOn = [&](size_t page) {
    QStringList found;
    for (const report::Item& item : printed.pages[page].items)
      if (item.text.startsWith(QStringLiteral("0990301"))) found << item.text;
    return found;
  };
  EXPECT_EQ(numbersOn(0), QStringList{QStringLiteral("09903010001")});
  EXPECT_EQ(numbersOn(1), QStringList{QStringLiteral("09903010002")});
}

TEST_F(VoucherPrintTest, TheSideBySideLayoutPrintsDebitAndCreditHalves) {
  setting("Prt53", "0");
  setting("Prt52", "0");
  frmAccCkKey* w = open();
  const QString pdf = printBoth(w, QStringLiteral("sides"), false);
  for (const char* text : {"甲公司", "中華民國", "(借方)", "(貸方)", "借方合計：", "貸方合計：", "現金", "銷貨收入", "300"})
    EXPECT_TRUE(pdf.contains(QString::fromUtf8(text))) << text << "\n" << pdf.toStdString();
  const report::Report layout = VoucherPrintout(StagedVouchers());
  EXPECT_EQ(layout.Name, "RptAccCkKey2");
  EXPECT_EQ(report::laidOut(layout).pages.size(), 1u);  // both vouchers on one page
}

}  // namespace
}  // namespace ganu::vouchers::test
