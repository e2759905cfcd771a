// The import of outsourced-receipt lines into the delivery note being edited: which lines are offered and under
// which work-order customer, the rows it writes, the customer it hands over, the remembered customers, and that it
// writes no table of its own (the workstation's print feed included).
#include "ganu/sales/conversions/frmDDvrFromEI.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/ReceiptImport.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::conversions::test {
namespace {

class ReceiptImportTest : public ConversionTest {
 protected:
  ReceiptImportTest() {
    registerWindows();
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 客戶 (編號, 名稱, 折扣率) VALUES ('C2', '乙公司', 90)"));
    // R1 comes from W1 (甲公司) by conversion; R2's line is marked on a line of W2 (乙公司); R3 has no work order.
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單 (編號, 廠商編號, 廠商名稱, 批轉單號) VALUES ('W1', 'C1', '甲公司', '委入R1'), "
        "('W2', 'C2', '乙公司', ''), ('W3', 'C9', '甲公司分部', '委入R10')"));
    session.gConnAddDoc->execute(QStringLiteral(
        "INSERT INTO 託工單明細 (編號, 項次, 品號, 規格, 加工種類, 單號1) VALUES ('W2', 1, 'A', 'S', '車', '委入R2')"));
    storeReceipt("R1", {{"A", 100, 95, ""},      // delivered at the ratio exactly: offered
                        {"B", 100, 94.99, ""},   // just below: not offered
                        {"C", 10, 10, "出貨N1"}}); // linked: never offered
    storeReceipt("R2", {{"A", 10, 10, ""}});
    storeReceipt("R3", {{"D", 5, 5, ""}});
    note.setCols(13);
    note.setRows(2);
  }
  ~ReceiptImportTest() override { unregisterWindow(QStringLiteral("frmDDvrFromEI")); }

  struct Line {
    const char* code;
    double quantity, delivered;
    const char* link;
  };
  void storeReceipt(const char* number, const std::vector<Line>& lines) {
    session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 委入單 (編號, 日期) VALUES (?, 20240110)"),
                                   {QString::fromUtf8(number)});
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      const QString code = QString::fromUtf8(l.code);
      session.gConnSubTrade->execute(
          QStringLiteral("INSERT INTO 委入單明細 (編號, 項次, 品號, 品名, 規格, 加工種類, 數量, 單位, 單價, 小計, 已交量, "
                         "單號, 明細備註) VALUES (?, ?, ?, ?, 'S', '車', ?, '個', 2, ?, ?, ?, ?)"),
          {QString::fromUtf8(number), int(i) + 1, code, QString(code + QStringLiteral("名")), l.quantity,
           2 * l.quantity, l.delivered, QString::fromUtf8(l.link), QString(QStringLiteral("工令") + code)});
    }
  }

  std::unique_ptr<frmDDvrFromEI> dialog(const QString& code = QStringLiteral("C1"),
                                        const QString& name = QStringLiteral("甲公司")) {
    auto d = std::make_unique<frmDDvrFromEI>();
    d->setTargetGrid(&note);
    d->setCustomerName(name);
    d->setCustomer(code);
    return d;
  }
  // The listed rows as "customer/receipt/code", top to bottom.
  static QString listed(const frmDDvrFromEI& d) {
    QStringList rows;
    for (int r = 1; r < d.fa->Rows(); ++r)
      rows << d.fa->TextMatrix(r, 1) + QLatin1Char('/') + d.fa->TextMatrix(r, 2) + QLatin1Char('/') +
                  d.fa->TextMatrix(r, 4);
    return rows.join(QLatin1Char(','));
  }
  std::string receipts() const {
    return rows(&Session::gConnSubTrade,
                "SELECT 編號, 項次, 已交量, IFNULL(單號, '') FROM 委入單明細 ORDER BY 編號, 項次");
  }

  grid::FlexGrid note;
};

TEST_F(ReceiptImportTest, LinesAtTheRatioAreOfferedUnderTheWholeCustomerNameSortedByIt) {
  struct Case {
    const char* name;
    const char* listed;
  } cases[] = {{"", "不詳/R3/D,乙公司/R2/A,甲公司/R1/A"},
               {"甲公司", "甲公司/R1/A"},
               {"甲", ""},                        // a name is matched whole, never as a part
               {"甲公司' OR '1'='1", ""}};        // a typed name is a value, never part of the query
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto d = dialog(QString(), QString::fromUtf8(c.name));
    EXPECT_EQ(listed(*d), QString::fromUtf8(c.listed));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("拋轉委外入庫單 (共%1個)").arg(d->fa->Rows() - 1));
  }
  // A receipt numbered as another's prefix is not that receipt's.
  EXPECT_EQ(delivery::FindReceiptCustomer("Z", "S", "車", "R1"), "甲公司");
  EXPECT_EQ(delivery::FindReceiptCustomer("Z", "S", "車", "R"), "不詳");
}

TEST_F(ReceiptImportTest, ThePrintFeedAndTheReceiptsStayAsTheyAre) {
  session.gConnTemp->execute(QStringLiteral("INSERT INTO 暫存表 (SNum, P01) VALUES (1, '列印中')"));
  const std::string before = receipts();
  auto d = dialog(QString(), QString());
  d->toggleRow(1);
  d->Cmd_Ok->click();
  ASSERT_EQ(d->sOpenEntimp, 1);
  EXPECT_EQ(rows(&Session::gConnTemp, "SELECT SNum, P01 FROM 暫存表"), "1 列印中");
  EXPECT_EQ(receipts(), before);
}

// A line is listed and written with the amount of its 拋轉量: the stored subtotal while that is the line's whole
// quantity, else the quantity times the price, and after every edit of it.
TEST_F(ReceiptImportTest, MarkedLinesAreWrittenFromTheCurrentRowWithTheTypedQuantityAndItsAmount) {
  auto d = dialog(QString(), QString());
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未選取要拋轉之項目！");
  EXPECT_EQ(prompter->last().title, "未選取");
  EXPECT_EQ(d->sOpenEntimp, 0);
  for (int r = 1; r <= 3; ++r) d->toggleRow(r);
  EXPECT_EQ(d->windowTitle(), "匯入委外入庫單 (共3項)");
  EXPECT_FALSE(d->fa->onBeforeEdit(1, 12));
  EXPECT_TRUE(d->fa->onBeforeEdit(1, 9));
  EXPECT_EQ(d->fa->TextMatrix(3, 12), "190");  // R1/A: 95 of 100 delivered, at 2
  EXPECT_EQ(d->fa->TextMatrix(2, 12), "20");   // R2/A: the whole of its 10
  d->fa->setTextMatrix(3, 9, QStringLiteral("60"));  // 60 taken
  d->fa->onAfterEdit(3, 9);
  EXPECT_EQ(d->fa->TextMatrix(3, 12), "120");
  // Header and rows 1 to 4, row 4 current (its column 9 kept): rows 4 to 6 written, row 7 left empty.
  note.setRows(5);
  note.setRow(4);
  note.setTextMatrix(4, 9, QStringLiteral("留"));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->sOpenEntimp, 1);
  EXPECT_EQ(d->ALShake, 1);
  EXPECT_EQ(note.Rows(), 8);
  QStringList cells;
  for (int c = 0; c < 13; ++c) cells << note.TextMatrix(6, c);
  // The stock the line takes from, and what is left after it; the amount of what is shipped.
  EXPECT_EQ(cells.join(QLatin1Char('|')), "6|A|A名《S|100|60|個|2|120|40|||工令A|R1");
  EXPECT_EQ(note.TextMatrix(4, 9), "留");
  EXPECT_EQ(note.TextMatrix(4, 12), "R3");
  EXPECT_EQ(note.TextMatrix(5, 4), "10");
  EXPECT_TRUE(note.TextMatrix(7, 1).isEmpty());
}

// The quantity to ship reads as every number cell reads it: a refused text is answered in the cell and the note
// takes what the cell held before.
TEST_F(ReceiptImportTest, ATypedQuantityIsReadAsEveryNumberCellReadsIt) {
  auto d = dialog();
  ASSERT_EQ(listed(*d), "甲公司/R1/A");
  d->toggleRow(1);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  ganu::test::typeNumberForms(d->fa, 1, 9, *prompter, ::text::NonNumberRule::stored(0));
  d->Cmd_Ok->click();
  EXPECT_EQ(d->sOpenEntimp, 1);
  EXPECT_EQ(note.TextMatrix(1, 4), "12");
  EXPECT_EQ(note.TextMatrix(1, 7), "24");
}

// The stock a row shows is that of what its line takes: the variant of a specification line while specification
// stock is on, else the product; a line without a specification is named without the mark.
TEST_F(ReceiptImportTest, ARowShowsTheStockItsLineTakesAndNoMarkForAnEmptySpecification) {
  session.gTradStSpe = 1;
  session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品規格 (編號, 規格, 庫存, 項次) VALUES ('A', 'S', 40, 1)"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 委入單明細 SET 規格 = '' WHERE 編號 = 'R3'"));
  auto d = dialog(QString(), QString());
  ASSERT_EQ(listed(*d), "不詳/R3/D,乙公司/R2/A,甲公司/R1/A");
  for (int r = 1; r <= 3; ++r) d->toggleRow(r);
  d->Cmd_Ok->click();
  QStringList written;
  for (int r = 1; r <= 3; ++r)
    written << note.TextMatrix(r, 2) + QLatin1Char(' ') + note.TextMatrix(r, 3) + QLatin1Char(' ') +
                   note.TextMatrix(r, 4) + QLatin1Char(' ') + note.TextMatrix(r, 8);
  EXPECT_EQ(written.join(QLatin1Char('|')), "D名 100 5 95|A名《S 40 10 30|A名《S 40 95 -55");
}

TEST_F(ReceiptImportTest, TheListFollowsEachKeyOfTheCustomerNumber) {
  auto d = dialog(QString(), QString());
  d->show();
  d->customerBox->setFocus();
  ganu::test::typeText(d->customerBox, QStringLiteral("C"));  // no such customer: every line
  EXPECT_EQ(d->customerNameBox->text(), "");
  EXPECT_EQ(d->fa->Rows(), 4);
  ganu::test::typeText(d->customerBox, QStringLiteral("2"));
  EXPECT_EQ(d->customerNameBox->text(), "乙公司");
  EXPECT_EQ(listed(*d), "乙公司/R2/A");
  ganu::test::pressKey(d->customerBox, Qt::Key_Backspace);
  EXPECT_EQ(d->fa->Rows(), 4);
}

TEST_F(ReceiptImportTest, TheRemarkCheckIsRememberedForTheWholeCustomerNumber) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToChCus"), QStringLiteral("C12、"));
  {
    auto d = dialog();
    EXPECT_FALSE(d->ChkMc->isChecked());
    d->ChkMc->setChecked(true);
    d->ChkA->setChecked(true);
    d->close();
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToChCus"), {}), "C12、C1、");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcEiToDvrA"), {}), "1");
  auto d = dialog();
  EXPECT_TRUE(d->ChkMc->isChecked());
  EXPECT_TRUE(d->ChkA->isChecked());
  d->toggleRow(1);
  d->Cmd_Ok->click();
  EXPECT_EQ(note.TextMatrix(1, 2), "工令A《S《車");
  EXPECT_EQ(note.TextMatrix(1, 11), "A名《S《車");
}

TEST_F(ReceiptImportTest, TheNoteTakesTheLinesAndTheDialogsCustomer) {
  auto* w = new delivery::frmDDvr;
  w->addProductsDialog = [](QWidget*) {};
  w->show();
  w->RunToolbarKey(records::keys::New);
  ganu::test::box(*w, "廠商編號")->setText(QStringLiteral("C1"));
  ganu::test::box(*w, "廠商名稱")->setText(QStringLiteral("甲公司"));
  onNextDialog<frmDDvrFromEI>([](frmDDvrFromEI& d) {
    EXPECT_EQ(listed(d), "甲公司/R1/A");  // opened for the note's customer
    d.Command1->click();
    d.toggleRow(1);
    d.Cmd_Ok->click();
  });
  w->Command3->click();
  // After 列出全部客戶 the note has no customer, and no discount.
  EXPECT_EQ(ganu::test::box(*w, "廠商編號")->text(), "");
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "");
  EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "100");
  EXPECT_EQ(w->Lab_Imp->text(), "");
  EXPECT_EQ(w->fa->TextMatrix(1, 12), "R3");
  EXPECT_EQ(text::readNumber(ganu::test::box(*w, "合計")->text()), 10);  // 合計 follows the line taken: R3's stored subtotal
  w->RunToolbarKey(records::keys::Cancel);
  w->close();
}

}  // namespace
}  // namespace ganu::sales::conversions::test
