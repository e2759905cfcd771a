// The quotation window: its totals under the purchase tax rate, a quotation keyed in by keyboard alone, what a save
// stores at which control, the extra line column by the settings, the mode of the action buttons, lines that go
// with a deleted quotation, the locked leading columns of the line grid, and a failure at every write of a save and
// a delete.
#include "ganu/sales/quotations/frmDQuote.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ganu/documents/DocumentDialogs.h"
#include "tests/ganu/sales/quotations/QuoteFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/ganu/sales/HeaderBoxes.h"

namespace ganu::sales::quotations::quotetest {
namespace {

using platform::Answer;
using records::RecordMode;
using test::focused;
using test::pressKey;
using test::typeCell;
using test::typeText;

TEST_F(QuoteTest, TotalsFollowTheTaxModeTheDiscountAndTheCashReceivedAtThePurchaseRate) {
  expectTotals({
      {1, "0", 1050, "100", "0", "0", "0", "1000", "50", "1050", "1050"},  // included
      {2, "0", 1001, "100", "0", "0", "0", "1001", "50", "1051", "1051"},  // added, whole
      {2, "0.00", 1001, "100", "0", "0", "0.00", "1001.00", "50.05", "1051.05", "1051.05"},
      {0, "0", 1000, "0", "0", "0", "0", "1000", "0", "1000", "1000"},     // rate 0: no discount
      {0, "0.00", 1000, "95", "100", "0", "50.00", "850.00", "0.00", "850.00", "850.00"},
      {1, "0", 1050, "100", "0", "300", "0", "1000", "50", "1050", "750"},  // cash received
  });
}

// A new user keys whole quotations in without the mouse. Each line walks from its quantity through the columns
// shown to 備註 and then starts the next line: the extra column (hidden by default) is never a stop, nor are 庫存
// and 新庫存 while the new-stock columns are switched off.
TEST_F(QuoteTest, AWholeQuotationIsKeyedInByKeyboardAlone) {
  frmDQuote* w = open();
  test::Keyboard keys(w->fa);
  const auto keyHeader = [&] {
    keys.press(Qt::Key_A, Qt::AltModifier);  // Alt + A: new
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(ganu::test::box(*w, "有效期限")->text(), "30天");  // the default validity
    EXPECT_EQ(ganu::test::box(*w, "製單員")->text(), session.gUserName);
    ASSERT_EQ(focused(), ganu::test::box(*w, "日期"));
    keys.enter();
    ASSERT_EQ(focused(), ganu::test::box(*w, "廠商編號"));
    keys.type(QStringLiteral("C1"));
    keys.enter();  // the customer lookup
    EXPECT_EQ(ganu::test::box(*w, "廠商名稱")->text(), "甲公司");
    keys.enter(3);  // the name, the maker, the billing date, which leads to 批轉單號
    ASSERT_EQ(focused(), ganu::test::box(*w, "批轉單號"));
    keys.type(QStringLiteral("X1"));
    keys.enter();
    ASSERT_EQ(focused(), ganu::test::box(*w, "業務員"));
    keys.type(QStringLiteral("李業務"));
    keys.enter();
    ASSERT_EQ(focused(), w->fa);
  };
  keyHeader();
  ASSERT_TRUE(w->fa->ColHidden(10));
  const char* codes[] = {"A", "B"};
  for (int i = 0; i < 2; ++i) {
    const int row = i + 1;
    test::keyLine(keys, QString::fromUtf8(codes[i]),
                  {{4, QString::number(row * 10)}, {5}, {6, QStringLiteral("5")}, {7}, {8}, {9, QStringLiteral("備註")}}, row);
    EXPECT_EQ(w->fa->TextMatrix(row, 2), QString::fromUtf8(codes[i]) + "名");
    EXPECT_EQ(w->fa->TextMatrix(row, 7), QString::number(row * 50));
  }
  // 50 + 100 = 150, taxed on top at the purchase rate of 5 %.
  EXPECT_EQ(ganu::test::box(*w, "總計")->text(), "158");
  keys.press(Qt::Key_I, Qt::AltModifier);  // Alt + I: save
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 項次, 品號, 數量, 單價, 小計, 明細備註, 其他 FROM 報價單明細 ORDER BY 項次"),
            "1 A 10 5 50 備註 |2 B 20 5 100 備註 ");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 批轉單號, 業務員, 有效期限, 稅金, 總計, Nu FROM 報價單"),
            "1130115001 X1 李業務 30天 8 158 10");

  // The new-stock columns switched off: the walk passes from 小計 to 備註.
  session.gTNewStock = 1;
  keyHeader();
  ASSERT_TRUE(w->fa->ColHidden(8));
  test::keyLine(keys, QStringLiteral("C"), {{4, QStringLiteral("3")}, {5}, {6, QStringLiteral("7")}, {7}, {9}}, 1);
  keys.press(Qt::Key_I, Qt::AltModifier);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, 小計 FROM 報價單明細 WHERE 編號 = '1130115002'"), "C 3 21");
}

// The line grid keeps its columns up to the system's locked column in view when it scrolls sideways, and follows
// the setting at its next layout.
TEST_F(QuoteTest, TheLineGridKeepsItsColumnsUpToTheLockedColumnInView) {
  session.gTLockCol = 2;
  frmDQuote* w = newQuote({{QStringLiteral("A"), 2, 10, QString()}});
  EXPECT_EQ(w->fa->FrozenCols(), 2);
  session.gTLockCol = 0;
  w->ResetLineGrid();
  EXPECT_EQ(w->fa->FrozenCols(), 0);
}

TEST_F(QuoteTest, ASaveStoresEachBoxInItsColumnAndTheExtraColumnOnlyWhenItIsShown) {
  setTrade("QutOtr1", "1");
  setTrade("QutOtr2", "1");
  frmDQuote* w = newQuote({{QStringLiteral("A"), 2, 10, QStringLiteral("  表面 處理  ")},
                           {QStringLiteral("B"), 1, 7, QStringLiteral("一二三四五六七八九十甲乙丙")}});
  ganu::test::box(*w, "批轉單號")->setText(QStringLiteral("訂O1;訂O2;"));
  ganu::test::box(*w, "客戶單號")->setText(QStringLiteral("PO-7"));
  ganu::test::box(*w, "有效期限")->setText(QStringLiteral("60天"));
  ganu::test::box(*w, "價格條件")->setText(QStringLiteral("FOB 基隆"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 批轉單號, 客戶單號, 有效期限, 價格條件 FROM 報價單"),
            "訂O1;訂O2; PO-7 60天 FOB 基隆");
  // Trimmed at both ends, blanks inside kept; cut to twelve characters.
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 明細備註, 其他 FROM 報價單明細 ORDER BY 項次"),
            "A 備A 表面 處理|B 備B 一二三四五六七八九十甲乙");
  // Switched off, the column is neither shown nor written: an edit that changes the lines keeps what it holds, and
  // a line added then has none.
  setTrade("QutOtr1", "0");
  w->settingsDialog = [](QWidget*) {};
  w->RunToolbarKey(keys::Settings);
  EXPECT_TRUE(w->fa->ColHidden(10));
  w->RunToolbarKey(keys::Edit);
  w->fa->setTextMatrix(1, 4, QStringLiteral("3"));
  w->fa->setTextMatrix(3, 0, QStringLiteral("3"));
  w->fa->setTextMatrix(3, 1, QStringLiteral("C"));
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 品號, 數量, IFNULL(其他, '-') FROM 報價單明細 ORDER BY 項次"),
            "A 3 表面 處理|B 1 一二三四五六七八九十甲乙|C 0 -");
}

TEST_F(QuoteTest, TheExtraColumnFollowsItsSettingsAndANineWidthListGivesItTwelveHundred) {
  struct Case {
    const char* shown;
    const char* kind;
    bool hidden;
    const char* caption;
    const char* list;
  };
  const Case cases[] = {
      {"0", "1", true, "其他", ""},
      {"1", "0", false, "加工類型", "切割|車床|烤漆| |"},  // in 編號 order, a blank item last
      {"1", "1", false, "尺寸", ""},
  };
  setTrade("QutOtr3", "尺寸");
  setTrade("QutLWs", "2000,3200,1000,900,650,1100,1300,1000,1000,");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown + std::string(c.kind));
    setTrade("QutOtr1", c.shown);
    setTrade("QutOtr2", c.kind);
    frmDQuote* w = open();
    EXPECT_EQ(w->fa->ColHidden(10), c.hidden);
    if (!c.hidden) {
      EXPECT_EQ(w->fa->TextMatrix(0, 10), c.caption);
    }
    EXPECT_EQ(w->fa->ColComboList(10), c.list);
    EXPECT_EQ(w->fa->ColWidth(10), 1200);
    closeWindows();
  }
  // Closed with width memory on, the list holds ten widths.
  setTrade("QutLW", "1");
  open()->close();
  closeWindows();
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Trade"), QStringLiteral("QutLWs"), QString()).count(QLatin1Char(',')), 10);
}

TEST_F(QuoteTest, TheActionButtonsAndTheLinkBoxFollowTheMode) {
  storeQuote(QStringLiteral("Q1"), {{QStringLiteral("A"), 1}});
  CompositionWindowScope composition(std::make_shared<RecordingComposition>());
  frmDQuote* w = open();
  EXPECT_EQ(w->windowTitle().left(5), "報價單管理");
  for (QPushButton* b : {w->Command1, w->Command2, w->Command3, w->Command4}) EXPECT_TRUE(b->isEnabled());
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Command3->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_TRUE(w->Command4->isEnabled());
  EXPECT_FALSE(ganu::test::box(*w, "批轉單號")->isReadOnly());  // 批轉單號 is typed in this window
  EXPECT_FALSE(ganu::test::box(*w, "有效期限")->isReadOnly());
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(ganu::test::box(*w, "有效期限")->text(), "15天");
}

TEST_F(QuoteTest, ThePhraseKeysActInTheExtraColumnButNotInTheNote) {
  setTrade("QutOtr1", "1");
  setTrade("QutOtr2", "1");
  int asked = 0;
  documents::documentDialogs().pickPhrase = [&asked](QWidget*) {
    ++asked;
    return QStringLiteral("片語");
  };
  frmDQuote* w = newQuote({{QStringLiteral("A"), 1, 10}});
  for (int col : {9, 10}) {
    w->fa->setFocus();
    w->fa->select(1, col);
    ASSERT_TRUE(w->fa->EditCell());
    pressKey(w->fa->focusWidget(), Qt::Key_F5);
    pressKey(w->fa->focusWidget(), Qt::Key_Return);
  }
  documents::documentDialogs().pickPhrase = nullptr;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w->fa->TextMatrix(1, 9), "備A");
  EXPECT_EQ(w->fa->TextMatrix(1, 10), "片語");
}

TEST_F(QuoteTest, TheCalculatorsPriceBecomesTheLinesPriceAndTheTotalsFollow) {
  frmDQuote* w = newQuote({{QStringLiteral("A"), 3, 10}, {QStringLiteral("B"), 1, 10}});
  struct Call {
    QString code;
    double quantity = 0;
    bool mayTake = false;
  } call;
  std::optional<double> answer = 106;
  w->costCalculator = [&](QWidget*, const QString& code, const QString&, double quantity, bool mayTake) {
    call = {code, quantity, mayTake};
    return answer;
  };
  w->fa->select(1, 2);
  w->Command4->click();
  EXPECT_EQ(call.code, "A");
  EXPECT_EQ(call.quantity, 3);
  EXPECT_TRUE(call.mayTake);
  EXPECT_EQ(w->fa->TextMatrix(1, 6), "106");
  EXPECT_EQ(w->fa->TextMatrix(1, 7), "318");
  EXPECT_EQ(ganu::test::box(*w, "合計")->text(), "328");  // 318 + 10, without a further cell edit
  // The blank entry row: the message, no calculator.
  call = {};
  w->fa->select(3, 1);
  w->Command4->click();
  EXPECT_EQ(prompter->last().text, "請選擇要計算之產品項！");
  EXPECT_EQ(prompter->last().title, "產品加工計算");
  EXPECT_TRUE(call.code.isEmpty());
  // Browsing: the calculator opens without the price to take.
  w->RunToolbarKey(keys::Save);
  ASSERT_TRUE(browsing(w));
  answer.reset();
  w->fa->select(2, 1);
  w->Command4->click();
  EXPECT_EQ(call.code, "B");
  EXPECT_FALSE(call.mayTake);
}

TEST_F(QuoteTest, ADeletedQuotationTakesItsLinesWithIt) {
  storeQuote(QStringLiteral("Q1"), {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}});
  storeQuote(QStringLiteral("Q2"), {{QStringLiteral("C"), 3}});
  frmDQuote* w = open();
  w->RunToolbarKey(keys::First);
  prompter->answers.push_back(Answer::Yes);
  w->RunToolbarKey(keys::Delete);
  EXPECT_EQ(prompter->last().text, "確定要刪除報價單嗎?");
  EXPECT_EQ(prompter->last().title, "確認刪除");
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT 編號, 品號 FROM 報價單明細 ORDER BY 編號, 項次"), "Q2 C");
}

TEST_F(QuoteTest, AFailureAtEveryWriteOfASaveOrADeleteLeavesTheStateBeforeAndTheRetryStoresOnce) {
  installWriteCounters({{&Session::gConnSubTrade, {"報價單", "報價單明細"}}});
  storeQuote(QStringLiteral("Q1"), {{QStringLiteral("A"), 1}});
  const auto state = [this] {
    return rows(&Session::gConnSubTrade, "SELECT 編號, 總計, 有效期限 FROM 報價單 ORDER BY 編號") + "\n" +
           rows(&Session::gConnSubTrade, "SELECT 編號, 項次, 品號 FROM 報價單明細 ORDER BY 編號, 項次");
  };
  // A new quotation of two lines: its header and both lines were each refused once, then it is stored once.
  frmDQuote* w = newQuote({{QStringLiteral("A"), 1, 10}, {QStringLiteral("B"), 2, 10}});
  const int saved = failEachWriteInTurn(&Session::gConnSubTrade, [w] {
    w->RunToolbarKey(keys::Save);
    return browsing(w);
  }, state);
  EXPECT_EQ(saved, 4);
  EXPECT_EQ(rows(&Session::gConnSubTrade, "SELECT COUNT(*) FROM 報價單明細 WHERE 編號 = '1130115001'"), "2");
  // Its delete takes the header and the lines together or not at all.
  const std::string before = state();
  const int deleted = failEachWriteInTurn(&Session::gConnSubTrade, [&] {
    prompter->queue(Answer::Yes);
    w->RunToolbarKey(keys::Delete);
    return state() != before;
  }, state);
  EXPECT_EQ(deleted, 4);
  EXPECT_EQ(state(), "Q1 0 15天\nQ1 1 A");
}

}  // namespace
}  // namespace ganu::sales::quotations::quotetest
