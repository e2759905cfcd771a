// The order window's 批轉出貨 and its dialog frmDcDvr: the checks and the question before the dialog, the dialog's
// lines, marks, quantities and remembered choices, and what the order shows after OK.
#include "ganu/sales/conversions/frmDcDvr.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/core/EditLocks.h"
#include "ganu/core/WindowRegistry.h"
#include "ganu/sales/conversions/Windows.h"
#include "ganu/sales/delivery/DeliveryWriting.h"
#include "ganu/sales/delivery/frmDDvr.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/conversions/ConversionFixture.h"
#include "tests/ganu/sales/HeaderBoxes.h"
#include "tests/support/KeyInput.h"

namespace ganu::sales::conversions::test {
namespace {

using platform::Answer;

// The data rows of a grid, cells joined by "|" and rows by a line feed.
std::string gridText(const grid::FlexGrid& fa) {
  QStringList rows;
  for (int r = 1; r < fa.Rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < fa.Cols(); ++c) cells << fa.TextMatrix(r, c);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows.join(QLatin1Char('\n')).toStdString();
}

class OrderToDeliveryWindowTest : public ConversionTest {
 protected:
  OrderToDeliveryWindowTest() {
    registerWindows();
    storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 2}, {QStringLiteral("SalesTax"), 1}, {QStringLiteral("B"), 3}});
  }
  ~OrderToDeliveryWindowTest() override { unregisterWindow(QStringLiteral("frmDcDvr")); }

  orders::frmDCusOrder* openOrder() {
    orders::frmDCusOrder* w = open();
    w->RunToolbarKey(records::keys::First);
    return w;
  }
  // A dialog over the stored order O1, opened as the order window opens it.
  std::unique_ptr<frmDcDvr> dialogFor(int oldALSake) {
    auto d = std::make_unique<frmDcDvr>();
    d->OldALSake = oldALSake;
    d->setOrderNo(QStringLiteral("O1"));
    return d;
  }
};

TEST_F(OrderToDeliveryWindowTest, TheDialogListsTheOrderLinesMarkedAndRecomputesAnEditedQuantity) {
  auto d = dialogFor(2);
  EXPECT_EQ(d->windowTitle(), "訂單整批拋轉出貨單 (共3個)");
  // The tax line in the middle stays an empty, unmarked row.
  EXPECT_EQ(gridText(*d->fa),
            "●|A|A名|100|2|個|10|20|98||註\n||||||||||\n●|B|B名|100|3|個|10|30|97||註");
  d->fa->setTextMatrix(3, 4, QStringLiteral("x"));
  d->fa->onAfterEdit(3, 4);
  EXPECT_EQ(d->fa->TextMatrix(3, 4), "0");
  EXPECT_EQ(d->fa->TextMatrix(3, 7), "0");
  EXPECT_FALSE(d->fa->onBeforeEdit(1, 6));
  EXPECT_TRUE(d->fa->onBeforeEdit(1, 4));
  EXPECT_EQ(d->choice().quantities, (std::map<int, double>{{1, 2}, {3, 0}}));
  // A re-conversion takes only the whole order.
  EXPECT_FALSE(dialogFor(0)->Op1[1]->isEnabled());
  EXPECT_FALSE(dialogFor(1)->Op1[0]->isEnabled());
}

// A quantity typed is read as every number cell reads it; one that is no number ("1e400", "abc") becomes 0 without
// a word, its amount 0, and the delivery takes 0.
TEST_F(OrderToDeliveryWindowTest, ATypedQuantityThatIsNoNumberBecomes0AndItsAmount0) {
  auto d = dialogFor(2);
  d->Op3[1]->setChecked(true);
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  const struct {
    const char* typed;
    double quantity;
  } cases[] = {{"1,200", 1200}, {" 1 2", 12}, {"1,5", 0}, {"abc", 0}, {"1e400", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    prompter->clear();
    d->fa->select(1, 4);
    ganu::test::typeCell(d->fa, QString::fromUtf8(c.typed));
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(d->fa->ValueMatrix(1, 4), c.quantity);
    EXPECT_EQ(d->fa->ValueMatrix(1, 7), c.quantity * d->fa->ValueMatrix(1, 6));
  }
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "拋轉出貨單完成");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 品號, 數量, 小計 FROM 出貨單明細 ORDER BY 項次").substr(0, 6), "A 0 0|");
}

TEST_F(OrderToDeliveryWindowTest, TheCheckBoxesAndTheReferenceAreRememberedAndSharedWithTheImport) {
  {
    auto d = dialogFor(2);
    EXPECT_TRUE(d->Check1->isChecked());
    EXPECT_TRUE(d->Check2->isEnabled());
    d->Check1->click();
    EXPECT_FALSE(d->Check2->isEnabled());
    EXPECT_FALSE(d->Check2->isChecked());
    d->Check3->setChecked(true);
    d->Op3[1]->setChecked(true);
    d->Cmd_Cancel->click();
    EXPECT_EQ(d->ALShake, 2);
  }
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("DcDvrSt3"), {}), "1");
  auto d = dialogFor(2);
  EXPECT_FALSE(d->Check1->isChecked());
  EXPECT_FALSE(d->Check2->isEnabled());
  EXPECT_TRUE(d->Check3->isChecked());
  EXPECT_TRUE(d->Op3[1]->isChecked());
}

TEST_F(OrderToDeliveryWindowTest, OkWithoutACustomerOrderNumberStaysOpenAndWritesNothing) {
  setOrder("客戶單號 = NULL");
  auto d = dialogFor(2);
  const std::string before = everything();
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "未輸入客戶訂單號！");
  EXPECT_EQ(prompter->last().title, "客戶訂單號");
  EXPECT_EQ(everything(), before);
  EXPECT_EQ(d->result(), 0);
  // Choosing it converts.
  d->Op3[1]->setChecked(true);
  d->Cmd_Ok->click();
  EXPECT_EQ(prompter->last().text, "拋轉出貨單完成");
  EXPECT_EQ(rows(&Session::gConnTrade, "SELECT 批轉單號 FROM 出貨單"), "訂SO1");
}

TEST_F(OrderToDeliveryWindowTest, TheOrderWindowConvertsThenAsksBeforeConvertingAgain) {
  orders::frmDCusOrder* w = openOrder();
  onNextDialog<frmDcDvr>([](frmDcDvr& d) { d.Cmd_Ok->click(); });
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "拋轉出貨單完成");
  EXPECT_EQ(prompter->last().title, "拋轉完成");
  // The order shows what the conversion stored.
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "銷1130115001");
  EXPECT_EQ(w->fa->TextMatrix(3, 9), "3");
  EXPECT_EQ(noteLines(), "1130115001 1 A 100 2 10 20 - 註|1130115001 2 B 100 3 10 30 - 註");
  EXPECT_TRUE(lockHolders(delivery::kOrderFunction, QStringLiteral("O1")).isEmpty());

  // Cancel at the question: nothing happens.
  const std::string first = everything();
  prompter->clear();
  prompter->queue(Answer::Cancel);
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "本訂貨單已轉出貨單，編號：1130115001，\r\n確定重新再轉一次嗎？");
  EXPECT_EQ(prompter->shown.size(), 1u);
  // Another computer editing the earlier note: refused with the lock's message.
  ASSERT_TRUE(secondComputer().run([] { return AcquireDocLock(delivery::kNoteFunction, QStringLiteral("1130115001")); }));
  prompter->clear();
  prompter->queue(Answer::Ok);
  w->Command2->click();
  EXPECT_EQ(prompter->last().title, "重複使用");
  EXPECT_EQ(everything(), first);
  secondComputer().run([] { ReleaseDocLock(delivery::kNoteFunction, QStringLiteral("1130115001")); });
  // OK at the question: the dialog opens for the whole order only and replaces the note.
  prompter->clear();
  prompter->queue(Answer::Ok);
  onNextDialog<frmDcDvr>([](frmDcDvr& d) {
    EXPECT_FALSE(d.Op1[1]->isEnabled());
    d.fa->setTextMatrix(1, 4, QStringLiteral("1"));
    d.fa->onAfterEdit(1, 4);
    d.Cmd_Ok->click();
  });
  w->Command2->click();
  EXPECT_EQ(noteLines(), "1130115001 1 A 100 1 10 10 - 註|1130115001 2 B 100 3 10 30 - 註");
  EXPECT_EQ(stockText(), "A=99,B=97,C=100,D=100");
}

// The order's note deleted in the delivery window takes its link off the order; a note keyed by hand then draws
// the freed number; the order's next conversion is a first one, into a note of its own, and leaves the hand-keyed
// note, its lines and its stock as they were.
TEST_F(OrderToDeliveryWindowTest, ANoteKeyedUnderTheNumberOfADeletedConvertedNoteIsNeverRemovedByTheOrder) {
  orders::frmDCusOrder* w = openOrder();
  onNextDialog<frmDcDvr>([](frmDcDvr& d) { d.Cmd_Ok->click(); });
  w->Command2->click();
  ASSERT_EQ(ganu::test::box(*w, "批轉單號")->text(), "銷1130115001");

  delivery::frmDDvr notes;
  notes.addProductsDialog = [](QWidget*) {};
  notes.oldInvoiceQuestion = [](QWidget*) { return 0; };
  notes.show();
  ASSERT_TRUE(notes.goToRecord(QStringLiteral("1130115001")));
  prompter->clear();
  prompter->queue(Answer::Yes);
  notes.RunToolbarKey(records::keys::Delete);
  ASSERT_EQ(rows(&Session::gConnTrade, "SELECT COUNT(*) FROM 出貨單"), "0");
  EXPECT_EQ(order(), "- / 1 100 0 -|2 100 0 -|3 100 0 -");

  // A note keyed by hand under the freed number: one line of D.
  notes.RunToolbarKey(records::keys::New);
  ganu::test::box(notes, "編號")->setText(QStringLiteral("1130115001"));
  ganu::test::box(notes, "廠商編號")->setText(QStringLiteral("C1"));
  ganu::test::box(notes, "廠商名稱")->setText(QStringLiteral("甲公司"));
  ganu::test::box<QCheckBox>(notes, "狀況")->setChecked(true);
  notes.fa->setRows(3);
  const QString cells[] = {QStringLiteral("1"), QStringLiteral("D"), QStringLiteral("D名"), QStringLiteral("100"),
                           QStringLiteral("7"), QStringLiteral("個"), QStringLiteral("10"), QStringLiteral("70"),
                           QStringLiteral("93")};
  for (int col = 0; col < 9; ++col) notes.fa->setTextMatrix(1, col, cells[col]);
  notes.RecalcTotals();
  notes.RunToolbarKey(records::keys::Save);
  ASSERT_EQ(notes.mode(), records::RecordMode::Browse) << prompter->last().text.toStdString();
  const std::string handKeyed = noteLines() + "\n" + stockText().toStdString();
  ASSERT_EQ(handKeyed, "1130115001 1 D 100 7 10 70  \nA=100,B=100,C=100,D=93");

  // The order asks nothing and converts into a note of its own.
  w->RunToolbarKey(records::keys::First);
  prompter->clear();
  onNextDialog<frmDcDvr>([](frmDcDvr& d) {
    EXPECT_TRUE(d.Op1[1]->isEnabled());  // a first conversion
    d.Cmd_Ok->click();
  });
  w->Command2->click();
  EXPECT_EQ(prompter->last().text, "拋轉出貨單完成");
  EXPECT_EQ(ganu::test::box(*w, "批轉單號")->text(), "銷1130115002");
  EXPECT_EQ(noteLines(), "1130115001 1 D 100 7 10 70  |"
                         "1130115002 1 A 100 2 10 20 - 註|1130115002 2 B 100 3 10 30 - 註");
  EXPECT_EQ(stockText(), "A=98,B=97,C=100,D=93");
}

TEST_F(OrderToDeliveryWindowTest, LinesDeliveredOneByOneOrNoLinesStopTheConversion) {
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 單號 = '銷D1,分銷D2' WHERE 項次 = 1"));
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 單號 = '銷D1,分銷D2' WHERE 項次 = 3"));
  orders::frmDCusOrder* w = openOrder();
  w->Command2->click();
  EXPECT_EQ(prompter->last().text,
            "本訂貨單已分批轉出貨單，編號：D1,分D2,，\r\n無法再整批拋轉，請使用出貨單訂單轉入功能！");
  EXPECT_EQ(prompter->last().title, "已轉出貨單");
  closeWindows();
  // An order without lines, converted before: the question first, then the refusal.
  session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 訂貨單明細"));
  setOrder("批轉單號 = '銷D9'");
  w = openOrder();
  prompter->clear();
  prompter->queue(Answer::Ok);
  w->Command2->click();
  ASSERT_EQ(prompter->shown.size(), 2u);
  EXPECT_EQ(prompter->last().text, "本訂貨單尚未輸入明細，無法執行拋轉作業！");
  EXPECT_EQ(prompter->last().title, "無法拋轉");
}

TEST_F(OrderToDeliveryWindowTest, TheConversionNeedsTheDeliveryNotesAddRight) {
  setRights(QStringLiteral("P00001"), delivery::kNoteFunction, QStringLiteral("1011111"));
  orders::frmDCusOrder* w = openOrder();
  const std::string before = everything();
  w->Command2->click();
  EXPECT_EQ(prompter->last().title, "權限不足");
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace ganu::sales::conversions::test
