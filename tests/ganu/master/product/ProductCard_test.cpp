// The product cards printed to PDF through the print options, and the detail lines of the A4 cards by option.
#include "ganu/master/product/ProductCard.h"

#include <QLineEdit>
#include <QStandardPaths>

#include "ganu/core/Session.h"
#include "ganu/master/product/frmPRT.h"
#include "ganu/records/RecordPrint.h"
#include "platform/report/Printers.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/master/product/ProductFixture.h"
#include "tests/support/PrintToPdf.h"

namespace ganu::product {
namespace {

// Works on product P, which the constructor stores with its components and uses. The tests set
// options first, then either print through the editor window or build the detail lines directly.
class ProductCardTest : public ProductTest {
 protected:
  ProductCardTest() {
    session.gCompanyName = QStringLiteral("甲乙股份有限公司");
    master().execute(QStringLiteral(
        "INSERT INTO 產品 (編號, 名稱, 庫存, 單位, 類別, 成本, 合計成本, 售價, 暫停使用, 外購, 計量方式, 機密備註, 委工廠編號, "
        "委工廠名稱, 備註) VALUES ('P', '齒輪箱', 12, '個', '成品', 80, 125, 300, 0, -1, 1, '內部價', 'F1', '甲廠', '易碎')"));
    master().execute(QStringLiteral("INSERT INTO 產品 (編號, 名稱) VALUES ('C1', '軸'), ('M', '機台')"));
    // P is made of two C1 and is itself used by M on two lines and by GONE, a code with no product
    // row. That gives the section of uses a repeated product and one without a name.
    master().execute(QStringLiteral("INSERT INTO 產品組成件 (編號, 組件號, 組件名, 組成量, 價格, 項次) VALUES "
                                    "('P', 'C1', '軸', 2, 10, 1), ('M', 'P', '齒輪箱', 1, 0, 1), ('M', 'P', '齒輪箱', 3, 0, 2), "
                                    "('GONE', 'P', '齒輪箱', 1, 0, 1)"));
  }
  // Each character of `sections` sets one key in the order of the list, so "01001" gives Prt3 and
  // Prt62 a 1 and the other three a 0. All eight keys are written on every call, so no value from
  // an earlier case stays.
  void options(const char* prt1, const char* sections, const char* prt61, const char* prt69) {
    const QString on = QString::fromUtf8(sections);
    const char* const keys[] = {"Prt2", "Prt3", "Prt4", "Prt5", "Prt62"};
    for (int i = 0; i < 5; ++i)
      platform::SaveSetting(QStringLiteral("PrintSet"), QString::fromUtf8(keys[i]), on.mid(i, 1));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt1"), QString::fromUtf8(prt1));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt61"), QString::fromUtf8(prt61));
    platform::SaveSetting(QStringLiteral("PrintSet"), QStringLiteral("Prt69"), QString::fromUtf8(prt69));
  }
  // The text of the PDF the editor's print key writes in `mode`, without blanks.
  QString printToPdf(int mode) {
    const auto print = [] {
      auto* w = new frmPRT;
      w->show();
      EXPECT_TRUE(w->goToRecord(QStringLiteral("P")));
      w->RunToolbarKey(records::keys::Print);
    };
    // Every print of a test gets its own file, card1, card2 and so on, so the text read back
    // cannot come from an earlier print.
    return ganu::test::printToPdf(session, tempPath(QStringLiteral("out/card%1").arg(++prints_)), mode, print,
                                  [](const records::PrintRequest& r) {
                                    EXPECT_EQ(r.kind, QStringLiteral("產品"));
                                    EXPECT_EQ(r.defaultPage, 2);
                                  });
  }
  static QStringList lines(const report::Table& t) {
    QStringList out;
    for (const auto& row : t.rows) {
      QStringList cells;
      // Column 0 is skipped and empty cells at the end of a row are dropped, so a row without text
      // becomes an empty string.
      for (size_t c = 1; c < row.size(); ++c) cells << row[c].toString();
      while (!cells.isEmpty() && cells.last().isEmpty()) cells.removeLast();
      out << cells.join(QLatin1Char('|'));
    }
    return out;
  }

 private:
  int prints_ = 0;
};

TEST_F(ProductCardTest, EachCardPrintsToPdfWithItsFields) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
  struct Case {
    int mode;
    const char* prt69;
    std::vector<const char*> present;
    std::vector<const char*> absent;
  };
  // Captions and values of the full card. Stored flags print as words: 暫停使用 0 as 否, 外購 -1 as 有 and
  // 計量方式 1 as 全部客戶計量. Blanks are gone from the text, so code and name meet in F1甲廠.
  const std::vector<const char*> fields = {"甲乙股份有限公司", "產品基本報表", "產品編號:", "P", "產品名稱:", "齒輪箱",
                                           "庫存:", "12", "合計成本:", "125", "暫停使用:", "否", "外購:", "有",
                                           "計量方式:", "全部客戶計量", "機密備註:", "內部價", "委工廠商：", "F1甲廠",
                                           "易碎"};
  const Case cases[] = {
      {3, "0", fields, {}},
      {3, "1", {"甲乙股份有限公司", "產品基本報表", "產品編號：", "P", "產品名稱：", "齒輪箱", "組成件：", "C1/軸", "被組成件：", "M/機台"},
       {"合計成本", "機密備註"}},
      {1, "0", fields, {"組成件："}},
  };
  for (const Case& c : cases) {
    options("0", "01001", "1", c.prt69);
    const QString text = printToPdf(c.mode);
    for (const char* field : c.present)
      EXPECT_TRUE(text.contains(QString::fromUtf8(field))) << c.mode << c.prt69 << " " << field << " missing from "
                                                           << text.toStdString();
    for (const char* field : c.absent)
      EXPECT_FALSE(text.contains(QString::fromUtf8(field))) << c.mode << c.prt69 << " " << field;
  }
  // Without price output the price values go, their captions stay; the confidential right hides its note.
  options("0", "00000", "0", "0");
  // The value 1 withholds the note, it does not grant it.
  session.gConfNoteRight = 1;
  const QString text = printToPdf(3);
  EXPECT_TRUE(text.contains(QStringLiteral("合計成本:")));
  EXPECT_FALSE(text.contains(QStringLiteral("125")));
  EXPECT_FALSE(text.contains(QStringLiteral("內部價")));
}

TEST_F(ProductCardTest, TheDetailLinesFollowTheSectionsAndThePriceRules) {
  CardGrids grids;
  grids.variants = {{QString(), QStringLiteral("規格"), QStringLiteral("庫存"), QStringLiteral("成本"), QStringLiteral("售價")}};
  grids.components = {{QString(), QStringLiteral("產品編號"), QStringLiteral("產品名稱"), QStringLiteral("組量"),
                       QStringLiteral("單價"), QStringLiteral("小計"), QStringLiteral("庫存")},
                      {QStringLiteral("1"), QStringLiteral("C1"), QStringLiteral("軸"), QStringLiteral("2"),
                       QStringLiteral("10"), QStringLiteral("20")}};
  // Unlike the two grids above, this one has no heading row, and the expected lines have none for
  // suppliers either.
  grids.suppliers = {{QStringLiteral("1"), QStringLiteral("F1"), QStringLiteral("甲廠"), QStringLiteral("供應商"),
                      QStringLiteral("1"), QStringLiteral("7.5")}};
  CardOptions none;
  none.prices = true;
  // The price option is no section of its own: with the sections off, one blank line is left.
  EXPECT_EQ(lines(productCardLines(QStringLiteral("P"), none, grids)), QStringList{QString()});

  CardOptions o;
  o.components = true;
  o.suppliers = true;
  o.uses = true;
  // Code and name share one cell, and the grid's stock column is not printed. Uses come in code
  // order, one for each component line, so M stands twice, and GONE shows an empty name. The price
  // option is left at its default, which prints 單價 and 小計.
  EXPECT_EQ(lines(productCardLines(QStringLiteral("P"), o, grids)),
            (QStringList{QString(), QString(), QStringLiteral("組成件："), QStringLiteral("產品編號 / 產品名稱|組量|單價|小計"),
                         QStringLiteral("C1 / 軸|2|10|20"), QString(), QStringLiteral("供應/加工廠商："),
                         QStringLiteral("F1 / 甲廠|供應商|1|7.5"), QString(), QStringLiteral("被組成件："),
                         QStringLiteral("GONE / "), QStringLiteral("M / 機台"), QStringLiteral("M / 機台")}));
  o.prices = false;
  o.uses = false;
  // mid skips the two blank lines and the section caption. The option takes the prices from the
  // component lines, while the supplier's 7.5 stays.
  EXPECT_EQ(lines(productCardLines(QStringLiteral("P"), o, grids)).mid(3, 5),
            (QStringList{QStringLiteral("產品編號 / 產品名稱|組量"), QStringLiteral("C1 / 軸|2"), QString(),
                         QStringLiteral("供應/加工廠商："), QStringLiteral("F1 / 甲廠|供應商|1|7.5")}));
  session.gPriceRight = 1;
  // The supplier's price depends on the user's right instead, and the value 1 removes it.
  EXPECT_EQ(lines(productCardLines(QStringLiteral("P"), o, grids)).last(), QStringLiteral("F1 / 甲廠|供應商|1"));
}

TEST_F(ProductCardTest, AnUnsavedProductPrintsNothing) {
  EXPECT_FALSE(productCardRow(QStringLiteral("NEW")));
  // This dialog answers false, as a cancelled one does, so even the stored product P is not
  // printed. The call returns the dialog it replaces, which is put back at the end for the tests
  // that follow.
  const records::PrintOptionsDialog dialog = records::setPrintOptionsDialog([](const records::PrintRequest&) { return false; });
  EXPECT_FALSE(printProductCard(QStringLiteral("P"), {}, {}, {}, nullptr));
  records::setPrintOptionsDialog(dialog);
}

}  // namespace
}  // namespace ganu::product
