// The partner cards: the printed forms of the row, and the four layouts printed to PDF from the editors' print key.
#include "ganu/master/partners/PartnerCard.h"

#include <QStandardPaths>

#include "ganu/master/partners/frmPartner.h"
#include "tests/ganu/master/partners/PartnerFixture.h"

namespace ganu::partners {
namespace {

namespace keys = records::keys;

// Seeds one customer, C001, and one supplier, F001, so each test can name its partner by code. The
// columns the supplier insert leaves out keep whatever the table gives them.
class PartnerCardTest : public test::PartnerTest {
 protected:
  PartnerCardTest() {
    session.gCompanyName = QStringLiteral("甲乙股份有限公司");
    master(QStringLiteral(
        "INSERT INTO 客戶 (編號, 名稱, 簡稱, 負責人, 電話, 結帳日, 公司郵號, 公司地址, 送貨郵號, 送貨地址, 業務員, 建檔日, "
        "折扣率, 月結天數, 信用額度, 帳款額度, 交易週期, 等級, 暫停往來, 同廠商, 備註一, 備註二) VALUES ('C001', '大同貿易', "
        "'大同', '王大同', '02-2345-6789', 25, '100', '臺北市中正區館前路1號', '106', '臺北市大安區復興南路', '李業務', "
        "20070315, 95, 30, 12345678, 0, 3, 'A', -1, -1, '第一備註', '第二備註')"));
    master(QStringLiteral(
        "INSERT INTO 廠商 (編號, 名稱, 簡稱, 採購員, 建檔日, 結帳日, 公司郵號, 公司地址, 暫停往來, 同客戶) VALUES ('F001', "
        "'永豐材料', '永豐', '陳採購', 20110102, 5, '300', '新竹市東區光復路', 0, 0)"));
  }
  QString value(const report::Table& row, const char* column) const {
    const int i = row.columnIndex(QString::fromUtf8(column));
    return i < 0 ? QStringLiteral("<none>") : row.rows.at(0).at(size_t(i)).toString();
  }
};

TEST_F(PartnerCardTest, TheRowTakesThePrintedForms) {
  struct Case {
    int ymDate;
    const char* priceFormat;
    const char *created, *credit;
  };
  // With gYMDate 0 the stored 20070315 prints as 2007/03/15; with 1 the year is counted from 1911,
  // so 2007 - 1911 = 96. The thousands separators appear under both price formats, the decimals
  // only under ".00".
  for (const Case& c : {Case{0, ".00", "2007/03/15", "12,345,678.00"}, Case{1, "", "96/03/15", "12,345,678"}}) {
    session.gYMDate = c.ymDate;
    session.gPriceFmt = QString::fromUtf8(c.priceFormat);
    // The row is fetched again on each pass because the session settings are applied while it is
    // built, not when it is printed.
    const std::optional<report::Table> row = partnerCardRow(customerSide(), QStringLiteral("C001"));
    ASSERT_TRUE(row);
    ASSERT_EQ(row->columns.size(), 42);
    EXPECT_EQ(value(*row, "建檔日期"), QString::fromUtf8(c.created));
    EXPECT_EQ(value(*row, "信用額度"), QString::fromUtf8(c.credit));
  }
  const report::Table customer = *partnerCardRow(customerSide(), QStringLiteral("C001"));
  EXPECT_EQ(value(customer, "客戶編號"), QStringLiteral("C001"));
  EXPECT_EQ(value(customer, "結帳日"), QStringLiteral("25 日"));
  EXPECT_EQ(value(customer, "折扣率"), QStringLiteral("95 %"));
  EXPECT_EQ(value(customer, "月結天數"), QStringLiteral("30 天"));
  EXPECT_EQ(value(customer, "交易週期"), QStringLiteral("3 月"));
  EXPECT_EQ(value(customer, "暫停往來"), QStringLiteral("是"));
  EXPECT_EQ(value(customer, "同廠商"), QStringLiteral("是"));
  EXPECT_EQ(value(customer, "業務員"), QStringLiteral("李業務"));
  // Positions matter as well as captions: of the 42 customer columns this is the last but one.
  EXPECT_EQ(customer.columns.at(40), QStringLiteral("備註一"));

  // 2011 - 1911 = 100, so the supplier's creation date checks a three-digit year.
  session.gYMDate = 1;
  const report::Table supplier = *partnerCardRow(supplierSide(), QStringLiteral("F001"));
  ASSERT_EQ(supplier.columns.size(), 41);
  EXPECT_EQ(supplier.columns.at(0), QStringLiteral("廠商編號"));
  EXPECT_EQ(supplier.columns.at(19), QStringLiteral("採購員"));
  EXPECT_EQ(supplier.columns.at(31), QStringLiteral("行業別"));
  EXPECT_EQ(supplier.columns.at(38), QStringLiteral("同客戶"));
  EXPECT_EQ(value(supplier, "交易週期"), QStringLiteral("<none>"));
  EXPECT_EQ(value(supplier, "建檔日期"), QStringLiteral("100/01/02"));
  EXPECT_EQ(value(supplier, "暫停往來"), QStringLiteral("否"));
  EXPECT_EQ(value(supplier, "同客戶"), QStringLiteral("否"));
  // Each side reads its own table, so a supplier's code finds nothing among the customers.
  EXPECT_FALSE(partnerCardRow(customerSide(), QStringLiteral("F001")));
}

TEST_F(PartnerCardTest, EachCardPrintsToPdfFromTheEditorsPrintKey) {
  // A machine without pdftotext fails here at once, rather than with a list of missing fields
  // further down.
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  session.gPriceFmt = QStringLiteral(".00");
  struct Case {
    bool customer;
    int mode;
    std::vector<const char*> fields;
  };
  // printToPdf returns the text without blanks, so the row's "25 日" and "95 %" are expected as
  // "25日" and "95%".
  const std::vector<const char*> customerFields = {
      "甲乙股份有限公司", "客戶基本報表", "列印日期：", "客戶編號:", "C001", "客戶名稱:", "大同貿易", "電話號碼:",
      "02-2345-6789", "結帳日:", "25日", "100", "臺北市中正區館前路1號", "106", "臺北市大安區復興南路", "業務員:",
      "李業務", "建檔日期:", "2007/03/15", "折扣率:", "95%", "信用額度:", "12,345,678.00", "交易週期:", "3月",
      "同廠商:", "是", "備註一:", "第一備註", "備註二:", "第二備註"};
  const std::vector<const char*> supplierFields = {
      "甲乙股份有限公司", "廠商基本報表", "廠商編號:", "F001", "廠商名稱:", "永豐材料", "採購員:", "陳採購",
      "2011/01/02", "300", "新竹市東區光復路", "同客戶:", "否", "備註二:"};
  // The print mode chooses between two layouts on each side, so two modes for two sides cover all
  // four; both layouts of a side must show the same fields.
  for (const Case& c : {Case{true, 3, customerFields}, Case{true, 1, customerFields}, Case{false, 3, supplierFields},
                        Case{false, 1, supplierFields}}) {
    const QString text = printToPdf(c.mode, [&] {
      // No record is picked before the print key is sent, so the card expected is that of the
      // partner the editor opens on.
      frmPartner* w = c.customer ? static_cast<frmPartner*>(new frmCus) : new frmCuFac;
      w->show();
      w->RunToolbarKey(keys::Print);
      w->close();
    });
    for (const char* field : c.fields)
      EXPECT_TRUE(text.contains(QString::fromUtf8(field)))
          << c.customer << " mode " << c.mode << ": " << field << " missing from " << text.toStdString();
    // A supplier has no 交易週期, so not even its caption may be left on the card.
    if (!c.customer) {
      EXPECT_FALSE(text.contains(QStringLiteral("交易週期")));
    }
  }
}

TEST_F(PartnerCardTest, TheLayoutsByPrintModeAndNothingPrintedWhenCancelledOrGone) {
  const report::Table row = *partnerCardRow(customerSide(), QStringLiteral("C001"));
  session.gTopMargin = 100;
  session.gLeftMargin = 700;
  session.gBottomMargin = 300;
  struct Case {
    bool customer;
    int mode;
    const char* name;
    int left, bottom;
  };
  // Modes 2 and 3 expect the layouts that shift the session margins: left 700 - 100 = 600, bottom
  // 300 + 500 = 800 for customers and 300 + 1300 = 1600 for suppliers. Modes 0 and 1 expect the
  // layouts whose names end in 2, which take 700 and 300 unchanged.
  for (const Case& c : {Case{true, 2, "RptCus", 600, 800}, Case{true, 0, "RptCus2", 700, 300},
                        Case{false, 3, "RptCuFac", 600, 1600}, Case{false, 1, "RptCuFac2", 700, 300}}) {
    const PartnerSide& side = c.customer ? customerSide() : supplierSide();
    const report::Report r = buildPartnerCard(side, *partnerCardRow(side, c.customer ? "C001" : "F001"), c.mode);
    EXPECT_EQ(r.Name, QString::fromUtf8(c.name));
    EXPECT_EQ(r.LeftMargin, c.left) << c.name;
    EXPECT_EQ(r.BottomMargin, c.bottom) << c.name;
    // The postcode boxes print without a caption.
    EXPECT_FALSE(r.detail().find(QStringLiteral("Label19"))->Visible);
    // A caption that does stay visible, so hiding every label would not pass.
    EXPECT_TRUE(r.detail().find(QStringLiteral("Label18"))->Visible);
  }
  // Mode -1 cancels the print options; in the next call they are confirmed but the code has no
  // row. Both must end without a PDF and without a message to the user.
  EXPECT_EQ(printToPdf(-1, [] { printPartnerCard(customerSide(), QStringLiteral("C001"), nullptr); }), QString());
  EXPECT_EQ(printToPdf(3, [] { printPartnerCard(customerSide(), QStringLiteral("GONE"), nullptr); }), QString());
  EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace ganu::partners
