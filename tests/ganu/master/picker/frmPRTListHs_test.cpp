// The price history window: its lines on SQLite (newest first, ties of the last date included, one partner or
// all), its caption, and applying a line's unit and price to the picker's row.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "ganu/master/picker/PriceHistory.h"
#include "tests/ganu/master/picker/PickerFixture.h"
#include "tests/support/GridTexts.h"

namespace ganu::picker::test {
namespace {

class PriceHistoryTest : public PickerTest {
 protected:
  PriceHistoryTest() {
    addProduct({QStringLiteral("P01"), QStringLiteral("螺絲"), QStringLiteral("成品"), 5, 150, 90});
    addProduct({QStringLiteral("P02"), QStringLiteral("墊片"), QStringLiteral("成品"), 5, 15, 9});
  }
  // A document of `table` (header K單, lines K單明細) with one line of `product` per price.
  void addDocument(const QString& kind, const QString& no, int date, const QString& partner,
                   const QString& product, std::initializer_list<double> prices, const QString& unit = "個") {
    db::Connection& db = *session.gConnTrade;
    db.execute(QStringLiteral("INSERT INTO %1 (編號, 日期, 廠商編號, 廠商名稱) VALUES (?, ?, ?, ?)").arg(kind + "單"),
               {no, date, partner, QString(partner + QStringLiteral("公司"))});
    for (double price : prices) {
      db.execute(QStringLiteral("INSERT INTO %1 (編號, 品號, 數量, 單位, 單價) VALUES (?, ?, 3, ?, ?)")
                     .arg(kind + QStringLiteral("單明細")),
                 {no, product, unit, price});
    }
  }
  // The picker with the history of row 1 (P01) open: the row is marked with the history option on.
  frmPRTListHs* openHistory(const QString& kind = QStringLiteral("出貨")) {
    if (frmPRTList* open = frmPRTList::instance()) open->close();
    QApplication::processEvents();
    picker = openPicker(kind);
    clickRow(*picker, 1);
    QApplication::processEvents();
    return frmPRTListHs::instance();
  }
  frmPRTList* picker = nullptr;
};

// Twelve documents of the partner, the last three on one date, beside one of another partner and one of another
// product: the first fill lists the ten newest and the two further lines of the tenth one's date.
TEST_F(PriceHistoryTest, TheNewestLinesWithTiesOfTheLastDate) {
  for (int i = 1; i <= 9; ++i) {
    addDocument("出貨", QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0')), 20240100 + 10 + i, "C001", "P01",
                {100.0 + i});
  }
  addDocument("出貨", "D10", 20240105, "C001", "P01", {90, 91});  // one document, the product on two lines
  addDocument("出貨", "D11", 20240105, "C001", "P01", {92});
  addDocument("出貨", "D12", 20240101, "C001", "P01", {80});
  addDocument("出貨", "X01", 20240130, "C002", "P01", {70});
  addDocument("出貨", "Y01", 20240131, "C001", "P02", {60});

  frmPRTListHs* history = openHistory();
  ASSERT_NE(history, nullptr);
  grid::FlexGrid& fa = *history->fa;
  EXPECT_EQ(fa.Rows(), 13);  // 9 + the three lines of 2024-01-05
  EXPECT_EQ(fa.TextMatrix(1, HsDate), QStringLiteral("2024/01/19"));
  EXPECT_EQ(fa.TextMatrix(1, HsPrice), QStringLiteral("109.00"));
  EXPECT_EQ(ganu::test::columnTexts(fa, HsDocNo).mid(9), (QStringList{"D10", "D10", "D11"}));
  EXPECT_EQ(fa.TextMatrix(1, HsPartner), QStringLiteral("C001公司"));
  EXPECT_EQ(history->windowTitle(), QStringLiteral("P01 出貨歷史價格 : 109"));

  history->Command2_Click();
  EXPECT_EQ(history->rowLimit(), 20);
  EXPECT_EQ(fa.Rows(), 14);  // every line of the partner
  history->Check1->click();
  EXPECT_EQ(history->rowLimit(), 20);
  EXPECT_EQ(ganu::test::columnTexts(fa, HsDocNo).first(), QStringLiteral("X01"));
  EXPECT_EQ(settings->get("Settings", "frmPRTListHs1"), QStringLiteral("1"));
  history->close();
  QApplication::processEvents();

  // The box is kept; the limit starts at ten again.
  history = openHistory();
  EXPECT_TRUE(history->Check1->isChecked());
  EXPECT_EQ(history->rowLimit(), 10);
}

// A product without lines, or a partner without documents, lists the captions only, and applying does nothing.
TEST_F(PriceHistoryTest, NoLinesNoPriceNothingToApply) {
  addDocument("出貨", "D01", 20240101, "", "P01", {55});
  frmPRTListHs* history = openHistory();
  EXPECT_EQ(history->fa->Rows(), 1);
  EXPECT_EQ(history->windowTitle(), QStringLiteral("P01 出貨歷史價格"));
  history->Command1_Click();
  EXPECT_EQ(picker->fa->TextMatrix(1, ColSelling), QStringLiteral("150.00"));
  history->close();

  PickerMembers::InCuaName.clear();  // a document without a partner yet: the lines of partnerless documents
  history = openHistory();
  EXPECT_EQ(history->fa->Rows(), 2);
}

// Applying writes the line's unit and its price as shown: into the selling price of a sales kind, the cost of a
// purchase kind. Enter applies and closes; a row the picker has since filled with another product is left alone.
TEST_F(PriceHistoryTest, ApplyingWritesTheUnitAndPriceIntoThePickersRow) {
  addDocument("出貨", "D01", 20240101, "C001", "P01", {12.5}, "箱");
  addDocument("進貨", "I01", 20240101, "C001", "P01", {7.25}, "打");
  frmPRTListHs* history = openHistory();
  EXPECT_EQ(history->windowTitle(), QStringLiteral("P01 出貨歷史價格 : 12.5"));
  history->fa->onDblClick();
  EXPECT_EQ(picker->fa->TextMatrix(1, ColUnit), QStringLiteral("箱"));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColSelling), QStringLiteral("12.50"));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColCost), QStringLiteral("90.00"));
  EXPECT_EQ(frmPRTListHs::instance(), history);  // still open
  picker->close();
  QApplication::processEvents();
  EXPECT_EQ(frmPRTListHs::instance(), nullptr);  // the picker closes it

  history = openHistory(QStringLiteral("進貨"));
  QTest::keyClick(history->fa, Qt::Key_Escape);  // closes without applying
  QApplication::processEvents();
  EXPECT_EQ(frmPRTListHs::instance(), nullptr);
  EXPECT_EQ(picker->fa->TextMatrix(1, ColCost), QStringLiteral("90.00"));

  history = openHistory(QStringLiteral("進貨"));
  history->fa->setFocus();
  QTest::keyClick(history->fa, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(picker->fa->TextMatrix(1, ColUnit), QStringLiteral("打"));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColCost), QStringLiteral("7.25"));
  EXPECT_EQ(picker->fa->TextMatrix(1, ColSelling), QStringLiteral("150.00"));
  EXPECT_EQ(frmPRTListHs::instance(), nullptr);

  history = openHistory(QStringLiteral("進貨"));
  picker->Text2->setText(QStringLiteral("墊片"));  // row 1 now holds P02
  history->Command1_Click();
  EXPECT_EQ(picker->fa->TextMatrix(1, ColCost), QStringLiteral("9.00"));
}

// A kind whose documents are not in its database ends in the database's message, titled empty, with an empty
// list; the kinds without prices never open the window.
TEST_F(PriceHistoryTest, KindsWithoutDocumentsOrWithoutPrices) {
  frmPRTListHs* history = openHistory(QStringLiteral("傳票"));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(prompter->last().title, QString());
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("傳票單")));
  EXPECT_EQ(history->fa->Rows(), 1);
  history->close();
  picker->close();
  EXPECT_EQ(openHistory(QStringLiteral("領料")), nullptr);
}

TEST(PriceHistoryRules, ConnectionsAndPriceColumnsOfTheKinds) {
  EXPECT_EQ(historyConnection(QStringLiteral("報價")), &Session::gConnSubTrade);
  EXPECT_EQ(historyConnection(QStringLiteral("發票")), &Session::gConnStmt);
  EXPECT_EQ(historyConnection(QStringLiteral("託工")), &Session::gConnAddDoc);
  EXPECT_EQ(historyConnection(QStringLiteral("製造")), &Session::gConnExport);
  EXPECT_EQ(historyConnection(QStringLiteral("銷退")), &Session::gConnTrade);
  EXPECT_EQ(appliedPriceColumn(QStringLiteral("委入")), ColCost);
  EXPECT_EQ(appliedPriceColumn(QStringLiteral("出訂")), ColSelling);
  EXPECT_EQ(appliedPriceColumn(QStringLiteral("盤點")), -1);
}

}  // namespace
}  // namespace ganu::picker::test
