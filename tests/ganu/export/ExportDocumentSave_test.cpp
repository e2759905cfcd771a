// What the three export document windows share at save: a customer added by answering the save's own question is
// stored with the document or not at all; a number beyond the range of numbers is refused, typed or stored.
#include <QTest>

#include "ganu/export/orders/frmDExMk.h"
#include "ganu/export/orders/frmDExOrder.h"
#include "tests/ganu/export/ExportFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::exporting::test {
namespace {

template <class Window>
class ExportSaveTest : public ExportWindowTest<Window> {
 protected:
  QString table() const { return Window().kind().parameters.headerTable; }
};

using ExportWindows = ::testing::Types<frmDExQu, frmDExOrder, frmDExMk>;
TYPED_TEST_SUITE(ExportSaveTest, ExportWindows);

TYPED_TEST(ExportSaveTest, ACustomerAddedByTheSaveQuestionIsStoredOnlyWithTheDocument) {
  const QString header = this->table();
  this->installWriteCounters({{&Session::gConnExport, {header, header + QStringLiteral("明細")}},
                              {&Session::gConnMaster, {QStringLiteral("客戶")}}});
  auto* w = this->newQuote(outline());
  box(w, "廠商編號")->setText(QStringLiteral("C9"));
  box(w, "廠商名稱")->setText(QStringLiteral("丙公司"));
  const auto stored = [&] {
    return this->rows(&Session::gConnMaster, "SELECT COUNT(*) FROM 客戶 WHERE 編號 = 'C9'") + " " +
           this->rows(&Session::gConnExport, QString(QStringLiteral("SELECT COUNT(*) FROM ") + header).toUtf8().constData());
  };
  // The customer's row fails: the document is not stored either.
  this->failAt(&Session::gConnMaster, 1);
  this->prompter->queue(Answer::Yes);  // "...請問是否自動加入客戶資料庫？"
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(this->prompter->shown.front().title, QStringLiteral("存檔客戶資料"));
  EXPECT_NE(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(stored(), "0 0");

  this->failAt(&Session::gConnMaster, 0);
  this->prompter->clear();
  this->prompter->queue(Answer::Yes);
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), records::RecordMode::Browse) << this->prompter->last().text.toStdString();
  EXPECT_EQ(stored(), "1 1");
  EXPECT_EQ(this->rows(&Session::gConnMaster, "SELECT 名稱, 結帳日, 折扣率 FROM 客戶 WHERE 編號 = 'C9'"), "丙公司 25 100");
}

// A line's quantity and price read as every number cell reads them: a refused text is answered in the cell and the
// totals go on from what the cell held before.
TYPED_TEST(ExportSaveTest, ATypedQuantityAndPriceAreReadAsEveryNumberCellReadsThem) {
  auto* w = this->newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                             QStringLiteral("個"), QStringLiteral("2.50")}});
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (int col : {kQuantity, kPrice}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa, 1, col, *this->prompter);
  }
  EXPECT_EQ(box(w, "合計")->text(), "144.00");
}

TYPED_TEST(ExportSaveTest, ANumberBeyondTheRangeOfNumbersIsRefusedTypedOrStored) {
  const QString header = this->table();
  auto* w = this->newQuote({{{}, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("螺絲"), {}, QStringLiteral("10"),
                             QStringLiteral("個"), QStringLiteral("2.50")}});
  w->activateWindow();
  for (int col : {kQuantity, kPrice, kAmount}) {
    SCOPED_TRACE(col);
    const QString before = w->fa->TextMatrix(1, col);
    this->prompter->clear();
    w->fa->setRow(1);
    w->fa->setCol(col);
    ganu::test::typeCell(w->fa, QStringLiteral("1e400"));
    EXPECT_EQ(this->prompter->last().text, "字元輸入錯誤，請輸入數字!");
    EXPECT_EQ(this->prompter->last().title, "字元錯誤");
    if (w->fa->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(w->fa->TextMatrix(1, col), before);
    EXPECT_EQ(box(w, "合計")->text(), "25.00");
  }
  // A rate beyond the range converts no price.
  this->prompter->clear();
  box(w, "匯率")->setText(QStringLiteral("1e400"));
  w->rateEntered();
  EXPECT_EQ(this->prompter->shown.size(), 1u);
  EXPECT_EQ(this->prompter->last().text, "字元輸入錯誤，請輸入數字!");
  EXPECT_EQ(w->fa->TextMatrix(1, kPrice), "2.50");
  box(w, "匯率")->setText(QStringLiteral("1"));
  // A number that reached a cell another way (an import) stops the save, on that cell.
  w->fa->setTextMatrix(1, kQuantity, QStringLiteral("1e400"));
  this->prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(this->prompter->last().text, "字元輸入錯誤，請輸入數字!");
  EXPECT_NE(w->mode(), records::RecordMode::Browse);
  EXPECT_EQ(w->fa->Row(), 1);
  EXPECT_EQ(w->fa->Col(), int(kQuantity));
  EXPECT_EQ(this->rows(&Session::gConnExport, QString(QStringLiteral("SELECT COUNT(*) FROM ") + header).toUtf8().constData()), "0");
}

}  // namespace
}  // namespace ganu::exporting::test
