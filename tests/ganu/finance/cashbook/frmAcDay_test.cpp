// The cash-book journal window: pages numbered per month (a number another workstation saved meanwhile is drawn
// again), a line without its day refused, stored figures shown and kept as stored, header and lines written in one
// run (a failure at any write leaves everything as it was), keyed in by keyboard alone, and printed whole.
#include <QLineEdit>
#include <QTest>

#include "ganu/core/Dates.h"
#include "ganu/core/RecordHeld.h"
#include "ganu/core/Session.h"
#include "ganu/core/VoucherPosting.h"
#include "ganu/finance/cashbook/frmAcDay.h"
#include "platform/grid/FlexGrid.h"
#include "tests/support/KeyInput.h"
#include "tests/support/PrintToPdf.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::finance::cashbook::test {
namespace {

namespace keys = records::keys;
using Col = frmAcDay::Column;
using platform::Answer;
using records::RecordMode;

class JournalWindowTest : public ganu::test::DocumentTest {
 protected:
  JournalWindowTest() { session.gTaxRateOut = 0.05; }

  template <class Window = frmAcDayRm>
  frmAcDay* open() {
    auto* w = new Window;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  void storePage(const char* table, const QString& number, double total = 0) {
    session.gConnAcct->execute(QStringLiteral("INSERT INTO %1 (編號, 總計合) VALUES (?, ?)").arg(QString::fromUtf8(table)),
                               {number, total});
  }
  // "編號 小計合 稅金合 總計合 備註" of every receipt page, then "編號 項次 日期 品項 數量 單價 稅金 總計" of every line.
  std::string state() const {
    const QStringList pages = ganu::test::rowTexts(
        *session.gConnAcct, QStringLiteral("SELECT 編號, 小計合, 稅金合, 總計合, 備註 FROM 日常帳收款 ORDER BY 編號"), {},
        QLatin1Char(' '));
    const QStringList lines = ganu::test::rowTexts(
        *session.gConnAcct,
        QStringLiteral("SELECT 編號, 項次, 日期, 品項, 數量, 單價, 稅金, 總計 FROM 日常帳收款明細 ORDER BY 編號, 項次"), {},
        QLatin1Char(' '));
    return QString(pages.join(QLatin1Char('|')) + QStringLiteral(" // ") + lines.join(QLatin1Char('|'))).toStdString();
  }
  static void typeInto(frmAcDay* w, int row, int col, const QString& text) {
    w->fa->select(row, col);
    ganu::test::typeCell(w->fa, text);
  }
};

TEST_F(JournalWindowTest, PagesAreNumberedByMonthAndANumberSavedMeanwhileElsewhereIsDrawnAgain) {
  for (int serial = 1; serial <= 7; ++serial) storePage("日常帳收款", QStringLiteral("11301%1").arg(serial, 3, 10, QLatin1Char('0')));
  storePage("日常帳收款", QStringLiteral("11212020"));
  storePage("日常帳付款", QStringLiteral("11301050"));  // the other journal counts on its own
  frmAcDay* w = open();
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11301007"));  // the newest page is shown
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 8/8"));
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11301008"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("0"));
  EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 9/9"));
  // Another workstation starts a page of the same month and saves it first.
  secondComputer().run([] {
    const QString number = NextJournalNumber(receiptJournal(), QDate(2024, 1, 20));
    EXPECT_EQ(number, QStringLiteral("11301008"));
    ganu::session().gConnAcct->execute(QStringLiteral("INSERT INTO 日常帳收款 (編號) VALUES (?)"), {number});
  });
  typeInto(w, 1, Col::kDay, QStringLiteral("3"));
  w->fieldMap()->setText(QStringLiteral("備註"), QStringLiteral("文具"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11301009"));
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT 備註 FROM 日常帳收款 WHERE 編號 = '11301009'")).toString(),
            QStringLiteral("文具"));
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 日常帳收款明細 WHERE 編號 = '11301009'")).toInt(), 1);

  // A new month starts at 001 while the last month's page is shown; a month past its 999th page goes on.
  clock->set(QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
  w->RunToolbarKey(keys::New);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11302001"));
  w->RunToolbarKey(keys::Cancel);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11301009"));
  storePage("日常帳收款", QStringLiteral("11302999"));
  storePage("日常帳收款", QStringLiteral("113021000"));
  EXPECT_EQ(NextJournalNumber(receiptJournal(), QDate(2024, 2, 10)), QStringLiteral("113021001"));
  delete w;
}

TEST_F(JournalWindowTest, ALineWithoutItsDayIsRefusedAndStoredFiguresAreShownAndKeptAsStored) {
  storePage("日常帳收款", QStringLiteral("11301001"), 13.5);
  session.gConnAcct->execute(QStringLiteral(
      "INSERT INTO 日常帳收款明細 (編號, 項次, 日期, 品項, 數量, 單價, 稅金, 總計) VALUES "
      "('11301001', 1, 4, '郵票', 1.25, 10.2, 0.63, 13.5)"));
  const std::string before = state();
  frmAcDay* w = open();
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kQuantity), QStringLiteral("1.25"));
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kPrice), QStringLiteral("10.2"));
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kTax), QStringLiteral("0.63"));
  EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("13.5"));
  w->RunToolbarKey(keys::Edit);
  ASSERT_EQ(w->mode(), RecordMode::Editing);
  // A second line with an item and amounts but no day: the save says so and writes nothing.
  typeInto(w, 2, Col::kItem, QStringLiteral("茶葉"));
  typeInto(w, 2, Col::kQuantity, QStringLiteral("2"));
  typeInto(w, 2, Col::kPrice, QStringLiteral("100"));
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Editing);
  ASSERT_FALSE(prompter->shown.empty());
  EXPECT_EQ(prompter->last().text, QStringLiteral("第 2 筆明細未輸入日期，請輸入日期！"));
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(w->fa->Col(), int(Col::kDay));
  EXPECT_EQ(state(), before);
  // Without that line (the totals follow the lines again), the first line's figures are stored as they were.
  w->fa->select(2, Col::kItem);
  ganu::test::pressKey(w->fa, Qt::Key_Delete);
  w->fieldMap()->setText(QStringLiteral("備註"), QStringLiteral("改"));
  w->fieldMap()->setText(QStringLiteral("總計合"), QStringLiteral("1,350"));  // a total typed over reads whole
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(state(), "11301001 12.75 0.63 1350 改 // 11301001 1 4 郵票 1.25 10.2 0.63 13.5");
  delete w;
}

TEST_F(JournalWindowTest, AFailureAtAnyWriteOfSaveOrDeleteLeavesThePagesAsTheyWere) {
  storePage("日常帳收款", QStringLiteral("11301001"), 11);
  session.gConnAcct->execute(QStringLiteral(
      "INSERT INTO 日常帳收款明細 (編號, 項次, 日期, 品項, 數量, 單價, 稅金, 總計) VALUES "
      "('11301001', 1, 2, '舊', 1, 10, 1, 11), ('11301001', 2, 3, '舊二', 1, 20, 1, 21)"));
  installWriteCounters({{&Session::gConnAcct, {QStringLiteral("日常帳收款"), QStringLiteral("日常帳收款明細")}}});
  frmAcDay* w = open();
  const int editWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        if (w->mode() == RecordMode::Browse) {
          w->RunToolbarKey(keys::Edit);
          typeInto(w, 3, Col::kDay, QStringLiteral("9"));
          typeInto(w, 3, Col::kQuantity, QStringLiteral("3"));
          typeInto(w, 3, Col::kPrice, QStringLiteral("10"));
        }
        w->RunToolbarKey(keys::Save);
        return w->mode() == RecordMode::Browse;
      },
      [&] { return state(); });
  EXPECT_GT(editWrites, 4);  // the header, the old lines out, the three lines in
  EXPECT_EQ(state(),
            "11301001 60 4 64  // 11301001 1 2 舊 1 10 1 11|11301001 2 3 舊二 1 20 1 21|11301001 3 9  3 10 2 32");
  const int newWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        if (w->mode() == RecordMode::Browse) {
          w->RunToolbarKey(keys::New);
          typeInto(w, 1, Col::kDay, QStringLiteral("15"));
          typeInto(w, 1, Col::kQuantity, QStringLiteral("1"));
          typeInto(w, 1, Col::kPrice, QStringLiteral("100"));
        }
        w->RunToolbarKey(keys::Save);
        return w->mode() == RecordMode::Browse;
      },
      [&] { return state(); });
  EXPECT_GT(newWrites, 2);
  EXPECT_EQ(w->Txt[0]->text(), QStringLiteral("11301002"));
  const int deleteWrites = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        prompter->queue(Answer::Yes);
        w->RunToolbarKey(keys::Delete);
        return session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 日常帳收款 WHERE 編號 = '11301002'")).toInt() == 0;
      },
      [&] { return state(); });
  EXPECT_GT(deleteWrites, 2);  // the page and its line
  EXPECT_EQ(prompter->shown.back().text, QStringLiteral("確定要刪除日常帳收款嗎?"));
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 日常帳收款明細 WHERE 編號 = '11301002'")).toInt(), 0);
  delete w;
}

// A 單價 of 1E+20 is no figure a file holds: in either journal the save is refused naming it, and neither the page
// nor its line is stored.
TEST_F(JournalWindowTest, APriceBeyondTheLargestFigureIsRefusedInEitherJournalAndNothingIsStored) {
  for (bool receipts : {true, false}) {
    SCOPED_TRACE(receipts ? "收款" : "付款");
    frmAcDay* w = receipts ? open<frmAcDayRm>() : open<frmAcDayPm>();
    const QString table = w->kind().table;
    w->RunToolbarKey(keys::New);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    typeInto(w, 1, Col::kDay, QStringLiteral("3"));
    typeInto(w, 1, Col::kItem, QStringLiteral("茶葉"));
    typeInto(w, 1, Col::kQuantity, QStringLiteral("1"));
    typeInto(w, 1, Col::kPrice, QStringLiteral("1E+20"));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().title, QStringLiteral("系統錯誤"));
    EXPECT_EQ(prompter->last().text,
              QStringLiteral("執行錯誤,代碼:  20 「小計合」的數值「1E+20」超出可存入的範圍，未能寫入資料庫。"));
    for (const QString& written : QStringList{table, table + QStringLiteral("明細")})
      EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM ") + written).toInt(), 0)
          << written.toStdString();
    delete w;
  }
}

TEST_F(JournalWindowTest, EachJournalIsKeyedInByKeyboardAlone) {
  using ganu::test::Keyboard;
  for (bool receipts : {true, false}) {
    frmAcDay* w = receipts ? open<frmAcDayRm>() : open<frmAcDayPm>();
    const QString table = w->kind().table;
    EXPECT_EQ(w->windowTitle(), w->kind().title + QStringLiteral(" - 無資料 [") + session.gUserName + QStringLiteral("]"));
    Keyboard keys(w->fa);
    ganu::test::pressKey(ganu::test::focused(), Qt::Key_A, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(ganu::test::focused(), w->Txt[1]);
    Keyboard::type(QStringLiteral("零用金"));
    Keyboard::press(Qt::Key_F4);
    EXPECT_EQ(keys.cell(), QStringLiteral("1,1"));
    Keyboard::type(QStringLiteral("12"));
    Keyboard::enter();
    Keyboard::press(Qt::Key_Right);
    Keyboard::type(QStringLiteral("車資"));
    Keyboard::enter();
    Keyboard::press(Qt::Key_Right);
    Keyboard::type(QStringLiteral("2"));
    Keyboard::enter();
    Keyboard::press(Qt::Key_Right);
    Keyboard::type(QStringLiteral("150"));
    Keyboard::enter();
    EXPECT_EQ(w->Txt[4]->text(), QStringLiteral("315"));
    Keyboard::press(Qt::Key_I, Qt::AltModifier);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(ganu::test::focused(), w->TxtFind);
    EXPECT_EQ(ganu::test::rowTexts(*session.gConnAcct,
                                   QStringLiteral("SELECT h.編號, h.備註, h.小計合, h.稅金合, h.總計合, l.項次, l.日期, l.品項 FROM %1 h "
                                                  "JOIN %1明細 l ON l.編號 = h.編號")
                                       .arg(table),
                                   {}, QLatin1Char(' ')),
              QStringList{QStringLiteral("11301001 零用金 300 15 315 1 12 車資")});
    // Alt + F goes to the first page in both journals; Alt + X closes.
    Keyboard::press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(w->statusText(1), QStringLiteral("資料錄: 1/1"));
    delete w;
  }
}

TEST_F(JournalWindowTest, ThePrintoutCarriesEveryLineOfALongPage) {
  storePage("日常帳收款", QStringLiteral("11301001"), 300);
  for (int i = 1; i <= 300; ++i)
    session.gConnAcct->execute(
        QStringLiteral("INSERT INTO 日常帳收款明細 (編號, 項次, 日期, 品項, 數量, 單價, 稅金, 總計, 發票號碼) "
                       "VALUES ('11301001', ?, 1, ?, 1, 1, 0, 1, ?)"),
        {i, QStringLiteral("品%1號").arg(i), QStringLiteral("AB%1").arg(10000000 + i)});
  session.gConnAcct->execute(QStringLiteral("UPDATE 日常帳收款 SET 備註 = '一月零用' WHERE 編號 = '11301001'"));
  frmAcDay* w = open();
  const QString text = ganu::test::printToPdf(session, tempPath(QStringLiteral("out/journal")), 3,
                                              [w] { w->RunToolbarKey(keys::Print); },
                                              [](const records::PrintRequest& r) { EXPECT_EQ(r.defaultPage, 2); });
  ASSERT_FALSE(text.isEmpty());
  for (int i = 1; i <= 300; ++i) {
    EXPECT_TRUE(text.contains(QStringLiteral("品%1號").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("AB%1").arg(10000000 + i))) << i;
  }
  for (const char* expected : {"日常帳收款管理", "月份：11301", "編號：001", "總計合：300", "備註：一月零用"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
  delete w;
}

}  // namespace
}  // namespace ganu::finance::cashbook::test

namespace ganu::finance::cashbook::test {
namespace {

// The day of a line is read as typed: a day, a month and day or a whole date of the page's month; anything else
// is named at once and refused by the save, which then stores nothing.
TEST_F(JournalWindowTest, ALineDayTypedAsADateIsReadAsThatDayOrRefused) {
  frmAcDay* w = open();
  w->RunToolbarKey(keys::New);
  ASSERT_EQ(w->Txt[0]->text().left(5), QStringLiteral("11301"));
  typeInto(w, 1, Col::kDay, LongToDateStr(20240118));  // the whole date as dates are shown
  EXPECT_EQ(w->fa->TextMatrix(1, Col::kDay), QStringLiteral("18"));
  typeInto(w, 2, Col::kDay, QStringLiteral("1/20"));
  EXPECT_EQ(w->fa->TextMatrix(2, Col::kDay), QStringLiteral("20"));
  EXPECT_TRUE(prompter->shown.empty());
  typeInto(w, 3, Col::kDay, QStringLiteral("12/18"));  // another month than the page's
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期錯誤，請重新輸入！"));
  EXPECT_EQ(w->fa->TextMatrix(3, Col::kDay), QStringLiteral("12/18"));
  typeInto(w, 3, Col::kItem, QStringLiteral("郵票"));
  const std::string before = state();
  prompter->clear();
  w->RunToolbarKey(keys::Save);
  EXPECT_EQ(w->mode(), RecordMode::Adding);
  EXPECT_EQ(prompter->last().text, QStringLiteral("日期錯誤，請重新輸入！"));
  EXPECT_EQ(w->fa->Row(), 3);
  EXPECT_EQ(state(), before);
  typeInto(w, 3, Col::kDay, QStringLiteral("9"));
  w->RunToolbarKey(keys::Save);
  ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnAcct, QStringLiteral("SELECT 日期 FROM 日常帳收款明細 ORDER BY 項次")),
            (QStringList{"18", "20", "9"}));
  delete w;
}

// A day the date check answered with its message (32) is refused again by the save, in either journal, and
// nothing of the page is written; the day corrected, the page is stored.
TEST_F(JournalWindowTest, ADayTheDateCheckRefusedIsNeverStored) {
  for (const bool receipts : {true, false}) {
    SCOPED_TRACE(receipts);
    const QString lineTable = receipts ? QStringLiteral("日常帳收款明細") : QStringLiteral("日常帳付款明細");
    const auto stored = [&] {
      return ganu::test::rowTexts(*session.gConnAcct, QStringLiteral("SELECT 日期 FROM %1 ORDER BY 項次").arg(lineTable));
    };
    frmAcDay* w = receipts ? open<frmAcDayRm>() : open<frmAcDayPm>();
    w->RunToolbarKey(keys::New);
    typeInto(w, 1, Col::kDay, QStringLiteral("5"));
    typeInto(w, 2, Col::kDay, QStringLiteral("32"));
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期錯誤，請重新輸入！"));
    typeInto(w, 2, Col::kItem, QStringLiteral("郵票"));
    prompter->clear();
    w->RunToolbarKey(keys::Save);
    EXPECT_EQ(w->mode(), RecordMode::Adding);
    EXPECT_EQ(prompter->last().text, QStringLiteral("日期錯誤，請重新輸入！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
    EXPECT_EQ(w->fa->Row(), 2);
    EXPECT_TRUE(stored().isEmpty());
    typeInto(w, 2, Col::kDay, QStringLiteral("31"));
    w->RunToolbarKey(keys::Save);
    ASSERT_EQ(w->mode(), RecordMode::Browse) << prompter->last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{"5", "31"}));
    delete w;
  }
}

// The day a line stores, and the same check made by the write itself.
TEST_F(JournalWindowTest, OnlyADayTheCheckAcceptsIsStoredAndTheWriteChecksAgain) {
  const struct {
    const char* typed;
    int day;  // -1: refused
  } cases[] = {{"0", 0}, {"31", 31}, {" 7 ", 7}, {"32", -1}, {"255", -1}, {"256", -1}, {"12/18", -1}, {"x", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(JournalDayToStore(QString::fromUtf8(c.typed), QStringLiteral("11312001")).value_or(-1), c.day);
  }
  EXPECT_NO_THROW(CheckJournalDays({QString(), QStringLiteral("5"), QStringLiteral("31")}, QStringLiteral("11312001")));
  try {
    CheckJournalDays({QStringLiteral("5"), QStringLiteral("32")}, QStringLiteral("11312001"));
    ADD_FAILURE() << "day 32 passed the write's check";
  } catch (const RecordHeld& refused) {
    EXPECT_EQ(refused.description(), QStringLiteral("日期錯誤，請重新輸入！"));
    EXPECT_EQ(refused.title(), QStringLiteral("錯誤"));
  }
}

TEST_F(JournalWindowTest, ALineDayIsADayAMonthAndDayOrAWholeDateOfThePagesMonth) {
  session.gROCYearFmt = QStringLiteral("000");
  struct Case {
    const char* typed;
    int ymDate;  // gYMDate: 0 Gregorian, 1 ROC
    const char* page;
    int day;  // -1: none
  };
  const Case cases[] = {
      {"18", 1, "11512001", 18},         {" 7 ", 1, "11512001", 7},         {"45", 1, "11512001", 45},
      {"115/12/18", 1, "11512001", 18},  {"12/18", 1, "11512001", 18},      {"2026/12/18", 0, "11512001", 18},
      {"12/18", 0, "11512001", 18},      {"115/11/18", 1, "11512001", -1},  {"11/18", 1, "11512001", -1},
      {"116/12/18", 1, "11512001", -1},  {"115/02/30", 1, "11502001", -1},  {"12/18", 1, "X0001", -1},
      {"18日", 1, "11512001", -1},      {"-3", 1, "11512001", -1},         {"", 1, "11512001", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " " + c.page);
    session.gYMDate = c.ymDate;
    const std::optional<int> day = JournalLineDay(QString::fromUtf8(c.typed), QString::fromUtf8(c.page));
    EXPECT_EQ(day.value_or(-1), c.day);
  }
}

}  // namespace
}  // namespace ganu::finance::cashbook::test
