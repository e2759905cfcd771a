#include <QComboBox>
#include <QCheckBox>
// The customer-order window: its totals under the purchase tax rate, an order keyed in by keyboard alone, what a
// save stores, the rate a new order starts from, lines that go with a deleted or renumbered order, and a failure
// at every write of a save and a delete.
#include "ganu/sales/orders/frmDCusOrder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "ganu/core/Dates.h"
#include "ganu/core/InputFilters.h"
#include "ganu/documents/DocumentDialogs.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/sales/orders/OrderFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::orders::ordertest {
namespace {

using platform::Answer;
using records::RecordMode;
using test::focused;
using test::pressKey;
using test::typeCell;
using test::typeText;

TEST_F(OrderTest, TotalsFollowTheTaxModeTheAmountFormatTheDiscountAndTheCashReceived) {
  expectTotals({
      {1, "0", 1050, "100", "0", "0", "0", "1000", "50", "1050", "1050"},               // included
      {2, "0", 1001, "100", "0", "0", "0", "1001", "50", "1051", "1051"},               // added, whole
      {2, "0.00", 1001, "100", "0", "0", "0.00", "1001.00", "50.05", "1051.05", "1051.05"},
      {1, "0.00", 1000.40, "100", "0", "0", "0.00", "952.00", "48.00", "1000.00", "1000.00"},
      {0, "0.00", 1000.45, "100", "0", "0", "0.00", "1000.45", "0.00", "1000.45", "1000.45"},  // exempt
      {0, "0", 1000, "0", "0", "0", "0", "1000", "0", "1000", "1000"},                  // rate 0: no discount
      {0, "0", 1000, "95", "0", "0", "50", "950", "0", "950", "950"},
      {0, "0.00", 1000, "95", "100", "0", "50.00", "850.00", "0.00", "850.00", "850.00"},
      {0, "0", 1000, "-1", "0", "0", "1010", "-10", "0", "-10", "-10"},                 // stepped below 0
      {1, "0", 1050, "100", "0", "300", "0", "1000", "50", "1050", "750"},               // cash received
  });
  frmDCusOrder* w = newOrder({{QStringLiteral("A"), 1, 0}});
  // The receivable typed gives the cash received back: 1050 receivable of 1050 leaves nothing received.
  session.gAmtFmt = QStringLiteral("0");
  putLines(w, {{QStringLiteral("A"), 1, 1050}});
  w->Op[1]->click();
  ganu::test::box(*w, "折扣率")->setText(QStringLiteral("100"));
  ganu::test::box(*w, "折讓額")->setText(QStringLiteral("0"));
  ganu::test::box(*w, "應款")->setText(QStringLiteral("1050"));
  EXPECT_EQ(ganu::test::box(*w, "現款")->text(), "0");
}

// A new user keys a whole order in without the mouse: every key goes to the control that has the focus. Each line
// walks from its quantity through every column shown to 備註, typing the quantity, the price, a promised date and
// a note; the hidden column behind 備註 (the line's production link) is never a stop.
TEST_F(OrderTest, AWholeOrderIsKeyedInByKeyboardAlone) {
  frmDCusOrder* w = open();
  test::Keyboard keys(w->fa);
  keys.press(Qt::Key_A, Qt::AltModifier);  // Alt + A: new
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(ganu::test::box(*w, "匯率")->text(), "1");
  EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
  EXPECT_EQ(focused(), ganu::test::box(*w, "日期"));  // the number is drawn: the order date is the first box to fill
  keys.enter();
  EXPECT_EQ(focused(), ganu::test::box(*w, "廠商編號"));
  keys.type(QStringLiteral("C1"));
  keys.enter();  // the customer lookup
  EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲公司");
  EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
  for (QWidget* next : std::initializer_list<QWidget*>{ganu::test::box(*w, "廠商名稱"), ganu::test::box(*w, "製單員"), ganu::test::box(*w, "請款日期"), ganu::test::box(*w, "客戶單號")}) {
    EXPECT_EQ(focused(), next);
    keys.enter();
    if (next == ganu::test::box(*w, "請款日期")) break;
  }
  ASSERT_EQ(focused(), ganu::test::box(*w, "客戶單號"));
  keys.type(QStringLiteral("PO-7"));
  keys.enter();
  ASSERT_EQ(focused(), ganu::test::box(*w, "業務員"));
  keys.type(QStringLiteral("李業務"));
  keys.enter();
  ASSERT_EQ(focused(), w->fa);
  ASSERT_TRUE(w->fa->ColHidden(14));
  const char* codes[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) {
    const int row = i + 1;
    test::keyLine(keys, QString::fromUtf8(codes[i]),
                  {{4, QString::number(row * 10)}, {5}, {6, QStringLiteral("5")}, {7}, {8}, {9},
                   {10, LongToDateStr(20240200 + row)}, {11}, {12}, {13, QStringLiteral("急件")}},
                  row);
    EXPECT_EQ(w->fa->TextMatrix(row, 2), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, 7), QString::number(row * 50));
    EXPECT_EQ(w->fa->TextMatrix(row, 8), QString::number(100 - row * 10));
  }
  // 50 + 100 + 150 = 300, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "300");
  EXPECT_EQ(ganu::test::box(*w, "稅金")->text(), "15");
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "315");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade,
                 "SELECT 項次, 品號, 數量, 單位, 單價, 小計, 預交日, 明細備註, 製程 FROM 訂貨單明細 ORDER BY 項次"),
            "1 A 10  5 50 20240201 急件 |2 B 20  5 100 20240202 急件 |3 C 30  5 150 20240203 急件 ");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 廠商編號, 客戶單號, 業務員, 總計, 匯率, Nu FROM 訂貨單"),
            "1130115001 C1 PO-7 李業務 315 1 10");
}

// The production link a line keeps in the hidden column behind 備註 survives an edit walked through by keyboard:
// Enter after 備註 goes to the next line's code, so the code typed next starts that line.
TEST_F(OrderTest, EnterAfterTheNoteStartsTheNextLineAndLeavesTheProductionLink) {
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 製程 = 'MK-1'"));
  frmDCusOrder* w = open();
  test::Keyboard keys(w->fa);
  keys.press(Qt::Key_E, Qt::AltModifier);  // Alt + E: edit
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  keys.press(Qt::Key_F4);
  ASSERT_EQ(keys.cell(), "1,1");
  for (int col = 2; col <= 13; ++col) keys.enter();  // along a line that has its product
  ASSERT_EQ(keys.cell(), "1,13");
  keys.type(QStringLiteral("急件"));
  keys.enter();
  EXPECT_EQ(keys.cell(), "2,1");
  keys.type(QStringLiteral("B"));
  keys.enter();
  EXPECT_EQ(w->fa->TextMatrix(2, 1), "B");
  EXPECT_EQ(w->fa->TextMatrix(1, 14), "MK-1");
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 明細備註, 製程 FROM 訂貨單明細 ORDER BY 項次"), "A 急件 MK-1|B  ");
}

// The "..." button of a line's 預交日 opens the date picker on the cell's date; the date chosen goes into the cell
// and is stored. Cancelled, the cell keeps its date.
TEST_F(OrderTest, TheDueDateButtonPicksTheLinesDate) {
  std::vector<qint32> asked;
  std::optional<qint32> answer = 20240315;
  documents::DocumentDialogs dialogs = documents::documentDialogs();
  dialogs.pickDate = [&](QWidget*, qint32 shown) {
    asked.push_back(shown);
    return answer;
  };
  const documents::DocumentDialogs previous = documents::setDocumentDialogs(dialogs);
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 預交日 = 20240301"));
  frmDCusOrder* w = open();
  w->RunToolbarKey(keys::Edit);
  const auto pressButton = [w] {
    w->fa->setFocus();
    w->fa->select(1, 10);
    ASSERT_TRUE(w->fa->EditCell());
    QToolButton* button = nullptr;
    for (QToolButton* b : w->fa->viewport()->findChildren<QToolButton*>())
      if (b->isVisible()) button = b;
    ASSERT_NE(button, nullptr) << "the cell shows no button";
    QTest::mouseClick(button, Qt::LeftButton);
    if (w->fa->isEditing()) QTest::keyClick(focused(), Qt::Key_Return);
  };
  pressButton();
  EXPECT_EQ(w->fa->TextMatrix(1, 10), LongToDateStr(20240315));
  answer.reset();
  pressButton();
  EXPECT_EQ(w->fa->TextMatrix(1, 10), LongToDateStr(20240315));
  EXPECT_EQ(asked, (std::vector<qint32>{20240301, 20240315}));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 預交日 FROM 訂貨單明細"), "20240315");
  documents::setDocumentDialogs(previous);
}

// A line's due date takes the forms every date box takes; any other text is answered and never stored, and a
// stored date comes back as it was.
TEST_F(OrderTest, ALinesDueDateTakesEveryDateFormAndRefusesAnyOtherText) {
  session.gYMDate = 1;
  session.gROCYearFmt = QStringLiteral("000");
  session.gDateMask = QStringLiteral("###/##/##");
  session.gDateBlank = QStringLiteral("___/__/__");
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單明細 SET 預交日 = 20261231 WHERE 品號 = 'B'"));
  frmDCusOrder* w = open();
  w->RunToolbarKey(keys::Edit);
  EXPECT_EQ(w->fa->TextMatrix(2, 10), "115/12/31");
  for (const char* refused : {"C3", "113/02/30", "1000/01/01"}) {
    prompter->clear();
    w->fa->select(1, 10);
    typeCell(w->fa, QString::fromUtf8(refused));
    if (w->fa->isEditing()) pressKey(focused(), Qt::Key_Escape);
    ASSERT_EQ(prompter->shown.size(), 1u) << refused;
    EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
    EXPECT_EQ(w->fa->TextMatrix(1, 10), session.gDateBlank) << refused;
  }
  prompter->clear();
  w->fa->select(1, 10);
  typeCell(w->fa, QStringLiteral("1151230"));
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(w->fa->TextMatrix(1, 10), "115/12/30");
  // A text put into the cell past its editor is refused at the save, which writes nothing.
  w->fa->setTextMatrix(1, 10, QStringLiteral("C3"));
  w->RunToolbarKey(keys::Save);
  EXPECT_FALSE(browsing(w));
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, "日期格式錯誤，請重新輸入!");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 預交日 FROM 訂貨單明細 ORDER BY 項次"), "A 0|B 20261231");
  w->fa->setTextMatrix(1, 10, QStringLiteral("1151230"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w)) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 預交日 FROM 訂貨單明細 ORDER BY 項次"),
            "A 20261230|B 20261231");
}

TEST_F(OrderTest, ASaveStoresTheHeaderAndTheLinesWithCodesAsTyped) {
  frmDCusOrder* w = newOrder({{QStringLiteral("A"), 2, 10}, {QString(), 5, 5}, {QStringLiteral("B"), 1, 7}});
  w->fa->setTextMatrix(1, 10, LongToDateStr(20240201));
  w->fa->setTextMatrix(2, 0, QStringLiteral("2"));
  w->fa->setTextMatrix(3, 0, QStringLiteral("4"));  // a gap left in the line numbers stays
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("31.5"));      // typed without Enter: stored as typed, nothing repriced
  ganu::test::box<QCheckBox>(*w, "分批交")->setChecked(true);
  ganu::test::box<QComboBox>(*w, "Ts")->setCurrentIndex(2);
  ganu::test::box(*w, "預交日期")->setText(LongToDateStr(20240301));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 品號, 單價, 預交日 FROM 訂貨單明細 ORDER BY 項次"),
            "1 A 10 20240201|4 B 7 0");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 匯率, 分批交, Ts, 預交日期 FROM 訂貨單"), "31.5 1 2 20240301");
  // Shown again: the gap and the stored date come back as stored.
  w->RunToolbarKey(keys::Last);
  EXPECT_EQ(w->fa->TextMatrix(2, 0), "4");
  EXPECT_EQ(w->fa->TextMatrix(1, 10), LongToDateStr(20240201));
  EXPECT_EQ(ganu::test::box<QComboBox>(*w, "Ts")->currentText(), "交易產品與組成件同時增減");
}

TEST_F(OrderTest, ANewOrderConvertsItsPricesFromRateOneNotFromThePreviousOrdersRate) {
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}});
  session.gConnSubTrade->execute(QStringLiteral("UPDATE 訂貨單 SET 匯率 = '30'"));
  frmDCusOrder* w = open();
  ASSERT_EQ(ganu::test::box(*w, "匯率")->text(), "30");
  w->RunToolbarKey(keys::New);
  putLines(w, {{QStringLiteral("A"), 2, 63}});
  prompter->answers.push_back(Answer::Yes);
  ganu::test::box(*w, "匯率")->setText(QStringLiteral("3"));
  ganu::test::box(*w, "匯率")->setFocus();
  pressKey(ganu::test::box(*w, "匯率"), Qt::Key_Return);  // the rate check: from 1 to 3
  EXPECT_EQ(prompter->last().text, "匯率變更是否修正明細的[單價]欄位？");
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "21");
  EXPECT_EQ(w->fa->TextMatrix(1, 7), "42");
}

TEST_F(OrderTest, TheLinesGoWithADeletedOrderAndMoveWithARenumberedOne) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("OrdANum"), QStringLiteral("0"));
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
  storeOrder(QStringLiteral("O2"), {{QStringLiteral("C"), 3}});
  frmDCusOrder* w = open();
  w->RunToolbarKey(keys::First);
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_FALSE(ganu::test::box(*w, "編號")->isReadOnly());  // a typed number may change in an edit
  ganu::test::box(*w, "編號")->setText(QStringLiteral("O9"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號 FROM 訂貨單明細 ORDER BY 編號, 項次"),
            "O2 1 C|O9 1 A|O9 2 B");
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除訂貨單嗎?");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 訂貨單"), "1");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 訂貨單明細 WHERE 編號 <> 'O2'"), "0");
}

TEST_F(OrderTest, AnOrderKeepsEveryLineBeyondTwoHundredAndFiftyFour) {
  std::vector<Line> lines(255, Line{QStringLiteral("A"), 1, 1});
  frmDCusOrder* w = newOrder(lines);
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*), MAX(項次) FROM 訂貨單明細"), "255 255");
}

TEST_F(OrderTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  ConnectionMember file = &Session::gConnSubTrade;
  storeOrder(QStringLiteral("O1"), {{QStringLiteral("A"), 1}});
  installWriteCounters({{file, {"訂貨單", "訂貨單明細"}}});
  const auto state = [this, file] {
    return rows(file, "SELECT 編號, 總計 FROM 訂貨單 ORDER BY 編號") + "\n" +
           rows(file, "SELECT 編號, 項次, 品號 FROM 訂貨單明細 ORDER BY 編號, 項次");
  };
  // The save of a new order of three lines: a header row and three line rows, each refused once.
  frmDCusOrder* w = newOrder({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}, {QStringLiteral("C"), 3, 10}});
  EXPECT_EQ(failEachWriteInTurn(file, [&] {
              w->RunToolbarKey(keys::Save);
              return browsing(w);
            }, state),
            5);
  EXPECT_EQ(rows(file, "SELECT COUNT(*) FROM 訂貨單明細 WHERE 編號 = '1130115001'"), "3");
  // The delete of that order: the header row and its lines.
  const std::string saved = state();
  frmDCusOrder* shown = open();
  EXPECT_GT(failEachWriteInTurn(file, [&] {
              prompter->answers.push_back(Answer::Yes);
              shown->RunToolbarKey(keys::Delete);
              return state() != saved;
            }, state),
            1);
  EXPECT_EQ(state(), "O1 0\nO1 1 A");
}

TEST_F(OrderTest, AnEmptyTableOpensWithoutDataAndTheActionButtonsFollowTheMode) {
  frmDCusOrder* w = open();
  EXPECT_EQ(w->statusText(1), "資料錄: 0/0");
  EXPECT_EQ(w->statusText(2), "無資料");
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command3->isEnabled());
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->statusText(1), "資料錄: 1/1");
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(ganu::test::box(*w, "批轉單號")->isReadOnly());  // 批轉單號 is never typed
}

// A customer code typed and left by Tab, or saved straight from its box, is looked up as Enter looks it up: the
// name, the information label and the discount rate, so the save finds its customer.
TEST_F(OrderTest, ACustomerCodeLeftByTabOrSavedFromItsBoxIsLookedUp) {
  session.gConnMaster->execute(QStringLiteral("UPDATE 客戶 SET 折扣率 = 95 WHERE 編號 = 'C1'"));
  for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_I}) {
    SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Alt + I");
    closeWindows();
    session.gConnSubTrade->executeScript(QStringLiteral("DELETE FROM 訂貨單; DELETE FROM 訂貨單明細;"));
    frmDCusOrder* w = open();
    test::Keyboard keys(w->fa);
    keys.press(Qt::Key_A, Qt::AltModifier);
    keys.enter();
    ASSERT_EQ(focused(), ganu::test::box(*w, "廠商編號"));
    keys.type(QStringLiteral("C1"));
    if (leave == Qt::Key_Tab) {
      keys.press(Qt::Key_Tab);
      EXPECT_NE(focused(), ganu::test::box(*w, "廠商編號"));
      EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲公司");
      EXPECT_EQ(w->Lab_Imp->text(), "陳一 02-1234 台北市");
      EXPECT_EQ(ganu::test::box(*w, "折扣率")->text(), "95");
    }
    keys.press(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 廠商編號, 廠商名稱, 折扣率 FROM 訂貨單"), "C1 甲公司 95");
  }
}

TEST_F(OrderTest, Screenshot) {
  storeOrder(QStringLiteral("1130115001"), {{QStringLiteral("A"), 10}, {QStringLiteral("B"), 20}, {QStringLiteral("C"), 5}});
  session.gConnSubTrade->execute(QStringLiteral(
      "UPDATE 訂貨單 SET 業務員 = '李業務', 合計 = 350, 稅金 = 18, 總計 = 368, 應款 = 368, 客戶單號 = 'PO-7', "
      "預交日期 = 20240201, 單據附註 = '月底前交貨'"));
  frmDCusOrder* w = open();
  QApplication::processEvents();
  const QImage picture = w->grab().toImage();
  EXPECT_FALSE(picture.isNull());
  const QString folder = qEnvironmentVariable("GANU_SCREENSHOTS");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/customer-order.png"), "PNG"));
  }
}

}  // namespace
}  // namespace ganu::sales::orders::ordertest
