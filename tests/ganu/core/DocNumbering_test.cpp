/*
 * Checks how the next document number or master code is drawn from those already stored: a prefix
 * followed by a serial that is padded with zeros and counted on from an earlier row. The functions
 * differ in which rows they read, by length tag, by prefix, by code length or only the greatest of
 * the table, and small tables bring out these differences. Rows are written through the session's
 * connections, while prefix and width come from session fields or arguments. Some functions raise
 * database errors and others show them, which the tests check as well.
 */
#include <vector>

#include "ganu/core/DocNumbering.h"
#include "platform/errors/ErrorText.h"
#include "tests/support/ChildProcess.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/SystemParameters.h"
#include "platform/settings/Settings.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using test::DataFolderTest;

// Opens the databases in the constructor, so the session's connections are ready when a test body
// starts.
class DocNumberingTest : public DataFolderTest {
 protected:
  DocNumberingTest() { openDatabases(); }

  // Nu is the length tag the search filters by, for example 10 for a seven-character prefix and
  // three digits. The rows that stand for numbers typed by hand carry 0.
  void addDelivery(const QString& number, int nu) {
    session.gConnTrade->execute(QStringLiteral("INSERT INTO 出貨單 (編號, Nu) VALUES (?, ?)"), {number, nu});
  }
  // Empties the table first, so a case sees exactly the numbers it lists. A table name cannot be
  // bound as a parameter and is quoted into the statement, while the numbers are bound.
  static void addNumbers(db::Connection& db, const QString& table, const std::vector<QString>& numbers) {
    db.execute(QStringLiteral("DELETE FROM ") + db::quoteId(table));
    for (const QString& n : numbers)
      db.execute(QStringLiteral("INSERT INTO ") + db::quoteId(table) + QStringLiteral(" (編號) VALUES (?)"), {n});
  }
};

TEST_F(DocNumberingTest, FirstDocumentOfTheDayUnderEitherYearFormOfThePrefix) {
  // 15 January 2024 with the default parameters: ROC year 113, month and day, three digits.
  LoadSystemParameters();
  EXPECT_EQ(session.gDocNoPrefix, QStringLiteral("1130115"));
  // The tag is the full length expected, 7 + 3 = 10. With the four-digit year below, the prefix
  // grows to eight characters and the tag to 11.
  EXPECT_EQ(GetNextDocNo(QStringLiteral("出貨單"), 10), QStringLiteral("1130115001"));

  settings->save(QStringLiteral("Sys"), QStringLiteral("AutoNumSet3"), QStringLiteral("1"));
  // The prefix is built while the parameters load, so they are loaded again after the setting is
  // saved.
  LoadSystemParameters();
  EXPECT_EQ(GetNextDocNo(QStringLiteral("出貨單"), 11), QStringLiteral("20240115001"));
}

// The greatest number with the right tag and prefix sets the start, and then each candidate is
// compared with all stored numbers whatever their tag. With 001 tagged 10 and 002 and 003 tagged
// 0, the result is 004.
TEST_F(DocNumberingTest, NextDocumentNumberSearchesOnlyItsLengthTagAndPrefix) {
  struct Case {
    const char* what;
    std::vector<std::pair<QString, int>> rows;  // number, length tag
    QString prefix;
    QString digits;
    int nu;
    // The expected text may be longer than the tag: after 1130115999 the serial becomes 1000 and
    // the number has 11 characters. If 11301151000 is stored too, the next is 11301151001.
    QString expected;
  } cases[] = {
      {"yesterday's numbers", {{"1130114007", 10}}, "1130115", "3", 10, "1130115001"},
      {"after gaps", {{"1130115001", 10}, {"1130115002", 10}, {"1130115005", 10}}, "1130115", "3", 10,
       "1130115006"},
      {"a greater typed number is ignored", {{"1130115004", 10}, {"9999999999", 0}}, "1130115", "3", 10,
       "1130115005"},
      {"a number made under another width is ignored", {{"1130115004", 10}, {"11301150200", 11}}, "1130115", "3",
       10, "1130115005"},
      {"a new width starts a new sequence", {{"1130115004", 10}}, "1130115", "4", 11, "11301150001"},
      {"a computer started on an earlier day keeps its prefix", {{"1130115003", 10}}, "1130114", "3", 10,
       "1130114001"},
      {"the serial after the last grows and is not cut", {{"1130115999", 10}}, "1130115", "3", 10,
       "11301151000"},
      {"numbers typed by hand that hold the next ones are passed over",
       {{"1130115001", 10}, {"1130115002", 0}, {"1130115003", 0}}, "1130115", "3", 10, "1130115004"},
      {"a taken number is passed over in any letter case", {{"A001", 4}, {"a002", 0}}, "A", "3", 4, "A003"},
      {"past the width every taken number is passed over", {{"1130115999", 10}, {"11301151000", 10}}, "1130115",
       "3", 10, "11301151001"},
      {"a width outside 1 to 9 is not padded", {}, "1130115", "12", 19, "11301151"},
      {"width 0", {}, "1130115", "0", 7, "11301151"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases share one table, and a row left from the case before could be taken for the greatest
    // or for a taken number.
    session.gConnTrade->execute(QStringLiteral("DELETE FROM 出貨單"));
    for (const auto& [number, nu] : c.rows) addDelivery(number, nu);
    session.gDocNoPrefix = c.prefix;
    // The width is held as text. For "12" and "0" the serial is appended without padding, which
    // gives 11301151.
    session.gDocNoDigits = c.digits;
    EXPECT_EQ(GetNextDocNo(QStringLiteral("出貨單"), c.nu), c.expected);
  }
}

TEST_F(DocNumberingTest, ANumberTheCallerRefusesIsPassedOverLikeATakenOne) {
  addDelivery(QStringLiteral("1130115002"), 0);
  session.gDocNoPrefix = QStringLiteral("1130115");
  session.gDocNoDigits = QStringLiteral("3");
  // No row is tagged 10, so the search starts at 001. The caller refuses that one, 002 is stored
  // already, and 003 is given.
  const auto refused = [](const QString& number) { return number == QStringLiteral("1130115001"); };
  EXPECT_EQ(GetNextDocNo(QStringLiteral("出貨單"), 10, refused), QStringLiteral("1130115003"));
}

// The tag is worked out as prefix length plus width, 2 + 4 = 6, so only EQ0007 sets the start. EQ9
// and EQ00090 carry other tags, and EQ0008 is merely skipped because it exists.
TEST_F(DocNumberingTest, FixedPrefixNumbersTagTheirLengthFromPrefixAndWidth) {
  addDelivery(QStringLiteral("EQ0007"), 6);
  addDelivery(QStringLiteral("EQ9"), 0);
  addDelivery(QStringLiteral("EQ00090"), 7);
  addDelivery(QStringLiteral("EQ0008"), 0);  // typed by hand: passed over
  EXPECT_EQ(GetNextDocNoWithPrefix(QStringLiteral("出貨單"), QStringLiteral("EQ"), 4), QStringLiteral("EQ0009"));
  EXPECT_EQ(GetNextDocNoWithPrefix(QStringLiteral("出貨單"), QStringLiteral("EX"), 4), QStringLiteral("EX0001"));
}

// The error reaches the caller and no box is shown, unlike GetNextCode, which shows its own for a
// missing table.
TEST_F(DocNumberingTest, DocumentNumberingRaisesDatabaseErrors) {
  EXPECT_THROW(GetNextDocNo(QStringLiteral("沒有此表"), 10), db::Error);
  EXPECT_TRUE(prompter->shown.empty());
}

// These numbers keep the ROC year even when dates are displayed in Gregorian years, so switching
// the display does not break a running sequence.
TEST_F(DocNumberingTest, FixedFormatsUseTheRocCalendarInEitherDisplayMode) {
  for (int ymDate : {0, 1}) {
    SCOPED_TRACE(ymDate);
    session.gYMDate = ymDate;
    EXPECT_EQ(RocYmd(clock->today()), QStringLiteral("1130115"));
    EXPECT_EQ(GetNextOdDocNo(QStringLiteral("盤點單")), QStringLiteral("1130115001"));
  }
  EXPECT_EQ(RocYm(QDate(2024, 1, 15)), QStringLiteral("11301"));
  // The year is padded to three digits: 1920 - 1911 = 9 gives "009". This keeps prefixes the same
  // length and in order when compared as text.
  EXPECT_EQ(RocYear(QDate(1920, 5, 1)), QStringLiteral("009"));
}

// Only the single greatest number of the table is looked at. If it belongs to today, the serial
// goes on from it; if it is a later date or a typed text such as X1, the result is 001.
TEST_F(DocNumberingTest, UnfilteredSearchContinuesOnlyFromTodaysGreatestNumber) {
  struct Case {
    const char* what;
    std::vector<QString> numbers;
    QString expected;
  } cases[] = {
      {"empty table", {}, "1130115001"},
      {"today's numbers", {"1130115001", "1130115004", "1130114009"}, "1130115005"},
      {"a later date sorts above today", {"1130115004", "1130116001"}, "1130115001"},
      {"a typed number sorts above today", {"1130115004", "X1"}, "1130115001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addNumbers(*session.gConnSubTrade, QStringLiteral("盤點單"), c.numbers);
    EXPECT_EQ(GetNextOdDocNo(QStringLiteral("盤點單")), c.expected);
  }
}

// Here the rows are narrowed to the prefix before the greatest is taken, so the later 1130116001
// has no influence and 1130115007 leads to 008.
TEST_F(DocNumberingTest, FilteredSearchContinuesFromTheGreatestNumberOfThePrefix) {
  const QString today = RocYmd(clock->today());
  addNumbers(*session.gConnAddDoc, QStringLiteral("領料單"), {});
  EXPECT_EQ(GetNextAddlDocNo(QStringLiteral("領料單"), today), QStringLiteral("1130115001"));
  addNumbers(*session.gConnAddDoc, QStringLiteral("領料單"),
             {"1130115002", "1130115007", "1130114009", "1130116001"});
  EXPECT_EQ(GetNextAddlDocNo(QStringLiteral("領料單"), today), QStringLiteral("1130115008"));
  // A prefix of another day, given by the caller, continues that day's numbers.
  EXPECT_EQ(GetNextAddlDocNo(QStringLiteral("領料單"), QStringLiteral("1130114")), QStringLiteral("1130114010"));
}

TEST_F(DocNumberingTest, AdditionalNotesCountOnPastTheDaysNineHundredNinetyNinthNote) {
  const QString today = RocYmd(clock->today());
  // 999 + 1 needs four digits, so the number grows from 10 to 11 characters and keeps its prefix.
  addNumbers(*session.gConnAddDoc, QStringLiteral("入庫單"), {"1130115998", "1130115999"});
  EXPECT_EQ(GetNextAddlDocNo(QStringLiteral("入庫單"), today), QStringLiteral("11301151000"));
  // As text the thousandth note sorts below the 999th; as a number it is the greatest.
  addNumbers(*session.gConnAddDoc, QStringLiteral("入庫單"), {"1130115998", "1130115999", "11301151000"});
  EXPECT_EQ(GetNextAddlDocNo(QStringLiteral("入庫單"), today), QStringLiteral("11301151001"));
}

TEST_F(DocNumberingTest, BankChequeAndTransferNumbersCountOnPastTheDaysNineHundredNinetyNinthRow) {
  // The serial after today's prefix is compared as a number. 11301141500 is larger than 1130115004
  // as a whole, but it belongs to the day before and must not count.
  struct Case {
    const char* what;
    std::vector<QString> numbers;
    QString expected;
  } cases[] = {
      {"the thousandth of the day", {"1130115998", "1130115999"}, "11301151000"},
      // As text the thousandth sorts below the 999th; as a number it is the greatest.
      {"after the thousandth", {"1130115999", "11301151000"}, "11301151001"},
      {"far past the width", {"1130115999", "11301151000", "113011512345"}, "113011512346"},
      {"another day's long serial is not read", {"11301141500", "1130115004"}, "1130115005"},
      {"a typed number is not today's", {"1130115004", "X1"}, "1130115005"},
  };
  // The three tables follow the same rule, so the whole list of cases runs against each of them.
  for (const char* name : {"銀行收支", "票據登錄", "轉帳交易"}) {
    const QString table = QString::fromUtf8(name);
    for (const Case& c : cases) {
      SCOPED_TRACE(table.toStdString() + " " + c.what);
      addNumbers(*session.gConnStmt, table, c.numbers);
      EXPECT_EQ(GetNextCkDocNo(table), c.expected);
      // Drawn inside a writer's run: the same number, and the next once it is stored.
      inSaveRun(&Session::gConnStmt, {}, [&](SaveRun& run) {
        // Inside the run, the first draw must match the one made outside it, since nothing has
        // been stored in between.
        const QString drawn = GetNextCkDocNoInRun(run, table);
        EXPECT_EQ(drawn, c.expected);
        // The row is stored through the same run, so the second draw has to see it before the run
        // has ended. Otherwise one run could hand out the same number twice.
        run.execute(QStringLiteral("INSERT INTO %1 (編號) VALUES (?)").arg(run.table(&Session::gConnStmt, table)),
                    {drawn});
        EXPECT_NE(GetNextCkDocNoInRun(run, table), drawn);
      });
    }
  }
}

// The prefix is only the three-digit ROC year, so the serial runs through the whole year and
// starts at 00001 in the next. The greatest serial counts and not the last row: 00041 followed by
// 00009 gives 00042.
TEST_F(DocNumberingTest, AssetNumbersRunPerRocYearToFiveDigits) {
  const QString table = QStringLiteral("固定資產");
  struct Case {
    const char* what;
    std::vector<QString> numbers;
    QString expected;
  } cases[] = {
      {"first asset of a new year", {"11200577"}, "11300001"},
      {"continues this year", {"11200577", "11300041", "11300009"}, "11300042"},
      {"beyond a 16-bit serial", {"11332767"}, "11332768"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addNumbers(*session.gConnAcct, table, c.numbers);
    EXPECT_EQ(GetNextYearSerialNo(table, RocYear(clock->today())), c.expected);
  }
}

// A code is read only if it has the prefix and exactly the given number of characters after it:
// with width 5, C00099 counts and C1 does not. If "%" acted as a wildcard, C00099 would match and
// the result would be %00100 instead of %00001.
TEST_F(DocNumberingTest, MasterCodesReadOnlyCodesOfTheirPrefixAndLength) {
  struct Case {
    const char* what;
    std::vector<QString> codes;
    QString prefix;
    int width;
    QString expected;
  } cases[] = {
      {"empty table", {}, "P", 5, "P00001"},
      {"a typed code of another length is not read", {"C00098", "C00099", "C1"}, "C", 5, "C00100"},
      {"another prefix is not read", {"C00099", "D00500"}, "D", 5, "D00501"},
      {"a width outside 1 to 9 is not padded", {}, "C", 12, "C1"},
      {"an apostrophe in the prefix is matched as typed", {"O'00003", "O00009"}, "O'", 5, "O'00004"},
      {"a wildcard in the prefix matches only itself", {"C00099"}, "%", 5, "%00001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    addNumbers(*session.gConnMaster, QStringLiteral("客戶"), c.codes);
    EXPECT_EQ(GetNextCode(QStringLiteral("客戶"), c.prefix, c.width), c.expected);
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(DocNumberingTest, CompanyCodesOfAnyLengthTakePartAndArePaddedToTheWidthAsked) {
  const QString table = QStringLiteral("公司");
  // The delivered file holds the shared folder's company A0001 alone.
  EXPECT_EQ(GetNextCodeA(table, QStringLiteral("A"), 5), QStringLiteral("A00002"));
  for (int i = 2; i <= 9; ++i)
    session.gConnCompany->execute(QStringLiteral("INSERT INTO 公司 (編號) VALUES (?)"),
                                  {QStringLiteral("A000%1").arg(i)});
  // After A0009 the serial is 10 in both calls; the width only decides the padding, A0010 or
  // A00010.
  EXPECT_EQ(GetNextCodeA(table, QStringLiteral("A"), 4), QStringLiteral("A0010"));
  EXPECT_EQ(GetNextCodeA(table, QStringLiteral("A"), 5), QStringLiteral("A00010"));
}

// The caller cannot tell the reason from the result, which is empty text; the reason is in the
// box, here with SQLite's own message.
TEST_F(DocNumberingTest, MasterCodeErrorIsShownAndGivesEmptyText) {
  EXPECT_EQ(GetNextCode(QStringLiteral("沒有此表"), QStringLiteral("C"), 5), QString());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("no such table")));

  // A connection that is not there is handled like a failed query, with a box and empty text.
  session.gConnCompany.reset();
  EXPECT_EQ(GetNextCodeA(QStringLiteral("公司"), QStringLiteral("A"), 5), QString());
  // The first box was not cleared, so two in total means one for each call.
  EXPECT_EQ(prompter->shown.size(), 2u);
}

// A file another workstation holds past the busy wait gives no number and no box of its own: the caller says it.
TEST_F(DocNumberingTest, AMasterCodeUnderAHeldFileIsRaisedForTheCallerToSay) {
  db::Connection& master = openConnection(&Session::gConnMaster);
  // Keeps the wait for the locked file short, so the test does not sit through the usual timeout.
  master.setBusyTimeout(20);
  test::LockHolder other(master.path(), test::LockHolder::Committer);
  // Without the lock the call would simply return a code and the test would prove nothing, so it
  // stops here.
  ASSERT_TRUE(other.held());
  try {
    GetNextCode(QStringLiteral("客戶"), QStringLiteral("C"), 5);
    ADD_FAILURE() << "a number was given";
  } catch (const std::exception& e) {
    // The failure must still be recognisable as a busy file, because the caller relies on that to
    // choose its message.
    EXPECT_TRUE(platform::isBusyFailure(e)) << e.what();
  }
  EXPECT_TRUE(prompter->shown.empty());
}

}  // namespace
}  // namespace ganu
