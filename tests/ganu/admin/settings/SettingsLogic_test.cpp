// The settings catalogue's checks, the settings file, the exchange rates, the footer clauses and the diary's
// notes and marks, over the test's own data folder.
#include <QFile>

#include "ganu/admin/settings/DiaryNotes.h"
#include "ganu/admin/settings/ExchangeRates.h"
#include "ganu/admin/settings/FooterClauses.h"
#include "ganu/admin/settings/SettingsFile.h"
#include "ganu/core/Lookups.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/SettingsCatalogue.h"
#include "ganu/core/SystemParameters.h"
#include "platform/settings/Settings.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"
#include "platform/text/Literal.h"

namespace ganu::admin::settings::test {
namespace {

using text::u;

// Runs the tests over the fixture's open databases. Results are compared as one line of text, so a
// single comparison covers which rows are there, their values and their order.
class SettingsLogicTest : public ganu::test::DocumentTest {
 protected:
  // Rows are joined with a semicolon, and the expected texts below show a bar between columns. The
  // text depends on row order, so a query that can return several rows needs its own ORDER BY. It
  // reads through gConnOther only, the connection that holds both the rates and the diary.
  std::string rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnOther, u(sql)).join(QLatin1Char(';')).toStdString();
  }
};

// A value can be accepted as it stands, accepted in a changed form, or refused. "05" is written as
// "5", while "5.00" keeps its decimals, so normalising depends on the key and is not a general
// number conversion.
TEST(SettingsCatalogue, ValuesAreCheckedAndWrittenInTheirForm) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* written;  // nullptr: refused
  } cases[] = {
      {"Sys", "TLockCol", "05", "5"},        {"Sys", "TLockCol", "6", nullptr},     {"Sys", "TLockCol", "-1", nullptr},
      {"Sys", "P2mSCnt", "14", "14"},        {"Sys", "P2mSCnt", "1", nullptr},      {"Sys", "CUnit", "1", "1"},
      {"Sys", "CUnit", "2", nullptr},        {"Sys", "CUnit", "", nullptr},         {"Sys", "DefTax", "2", "2"},
      {"Sys", "DefTax", "3", nullptr},       {"Settings", "QuDou", "5", "5"},       {"Settings", "QuDou", "6", nullptr},
      {"Settings", "Dtax", "5.00", "5.00"},  {"Settings", "Dtax", "abc", nullptr},  {"Settings", "PRTNo2", "料號", "料號"},
      {"Settings", "PRTNo2", "產品的編號", nullptr}, {"Settings", "ComSet1", "NT$,US$,JPY", "NT$,US$,JPY"},
      {"Settings", "ComSet1", "NT$,EURO1", nullptr}, {"Sys", "Pic_A", "_AB", nullptr},
      {"Sys", "AutoNumSet4", "10", nullptr}, {"PrintSet", "Prt881", "0", nullptr}, {"ACC", "CashNum", "1101", "1101"},
      {"Sys", "gYMDateCts", "1\r\nSys", nullptr},
  };
  for (const auto& c : cases) {
    const SettingKey* e = findSetting(u(c.section), u(c.key));
    // This must stop the test, because the entry is dereferenced on the next line.
    ASSERT_TRUE(e) << c.key;
    // An empty result means refusal, which differs from an accepted value that happens to be empty
    // text.
    const std::optional<QString> got = checkedSettingValue(*e, u(c.value));
    if (c.written)
      EXPECT_EQ(got.value_or(u("<refused>")).toStdString(), c.written) << c.key << "=" << c.value;
    else
      EXPECT_FALSE(got) << c.key << "=" << c.value;
  }
  // Names match without regard to case, and both spellings must yield the same catalogue entry,
  // since it is the pointers that are compared.
  EXPECT_EQ(findSetting(u("sys"), u("tlockcol")), findSetting(u("Sys"), u("TLockCol")));
  EXPECT_FALSE(findSetting(u("Sys"), u("NoSuchKey")));
  // Secrecy is decided by the key name alone; no section is passed.
  EXPECT_TRUE(isSecretSetting(u("DbPasswordProof")));
  EXPECT_FALSE(isSecretSetting(u("TLockCol")));
}

TEST_F(SettingsLogicTest, TheSystemParametersTakeTheCataloguesDefaults) {
  LoadSystemParameters();
  EXPECT_EQ(session.gP2mSCnt, 8);
  EXPECT_EQ(session.gAutoCm, 2);
  EXPECT_EQ(session.gLocalCurrency, u("NT$"));
  EXPECT_EQ(session.gPrtNoLabel, u("產品編號"));
  // The rate is held as a fraction, so 0.05 stands for five percent.
  EXPECT_DOUBLE_EQ(session.gTaxRateOut, 0.05);
}

// Export, then import into a clean store, gives the same settings; the file is UTF-8 with CR LF, and neither a
// secret nor a value with a line break leaves the store.
TEST_F(SettingsLogicTest, ExportThenImportOnACleanStoreGivesTheSameSettings) {
  // Eight settings are stored and three cannot travel: the secret, the memo with a line break, and
  // the value containing the file's own separator. That leaves the count of 5 expected below.
  platform::SaveSetting(u("Sys"), u("TLockCol"), u("3"));
  platform::SaveSetting(u("Settings"), u("PayKn"), u("現金,支票"));
  platform::SaveSetting(u("Trade"), u("DefBk1"), u("B001"));
  platform::SaveSetting(u("SaSet"), u("WkTm8"), u("7.5"));
  platform::SaveSetting(u("Settings"), u("PoltMDB"), u("/srv/資料"));
  platform::SaveSetting(u("Sys"), u("DbPasswordProof"), u("secret-proof"));
  platform::SaveSetting(u("Mark"), u("Memo"), u("第一行\n第二行"));
  platform::SaveSetting(u("AccSet"), u("Odd"), u("a Stg=b"));
  const SettingsExport out = buildSettingsExport();
  EXPECT_EQ(out.count, 5);
  EXPECT_EQ(out.leftOut, QStringList({u("AccSet/Odd"), u("Mark/Memo"), u("Sys/DbPasswordProof")}));
  EXPECT_FALSE(out.content.contains("secret-proof"));
  // One setting takes one line: section, key and value, parted by " Stg=" and closed by CR LF. A
  // line break or a further separator inside a value would therefore be misread on import.
  EXPECT_TRUE(out.content.contains(u("Settings Stg=PayKn Stg=現金,支票\r\n").toUtf8()));
  EXPECT_TRUE(out.content.endsWith("\r\n\r\n"));

  const QString path = tempPath(u("匯出/設定.gns"));
  EXPECT_THROW(writeSettingsFile(path, out.content), db::Error);  // the folder does not exist
  writeSettingsFile(tempPath(u("設定.gns")), out.content);
  QFile file(tempPath(u("設定.gns")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray written = file.readAll();
  EXPECT_EQ(written, out.content);

  // The snapshot has to be taken before the store is emptied, as it is the only record the
  // imported settings can be compared with.
  std::map<QString, std::vector<std::pair<QString, QString>>> before;
  for (const QString& s : settingsFileSections()) before[s] = platform::GetAllSettings(s);
  deleteAllSettings();
  // Proves the store is really empty, so that whatever is found after the import came from the
  // file.
  for (const QString& s : settingsFileSections()) EXPECT_TRUE(platform::GetAllSettings(s).empty()) << s.toStdString();
  // Import has two stages: planning checks the bytes and lists the values, and only applying the
  // plan writes to the store.
  const SettingsImport plan = planSettingsImport(written);
  EXPECT_TRUE(plan.skipped.isEmpty());
  applySettingsImport(plan);
  for (const QString& s : settingsFileSections()) {
    auto expected = before[s];
    // Removes from the snapshot what the export left out, by the same three reasons, so that the
    // rest must match exactly and in the same order.
    std::erase_if(expected, [](const auto& kv) {
      return isSecretSetting(kv.first) || kv.second.contains(QLatin1Char('\n')) || kv.second.contains(u(" Stg="));
    });
    EXPECT_EQ(platform::GetAllSettings(s), expected) << s.toStdString();
  }
}

// Line numbers start at 1 and blank lines count: in the second case the faulty line follows an
// empty one and is reported as 3.
TEST_F(SettingsLogicTest, AFileWithABadLineImportsNothingAndSaysWhichLine) {
  const struct {
    const char* content;
    int line;
  } bad[] = {
      {"Sys Stg=CUnit Stg=1\r\nSys Stg=TLockCol Stg=9\r\n", 2},
      {"Sys Stg=CUnit Stg=1\r\n\r\nSys Stg=TLockCol\r\n", 3},
      {"Settings Stg=QuDou Stg=x\r\n", 1},
      // The store would file these names under sub-sections that no reader and no export reaches.
      {"Sys Stg=CUnit Stg=1\r\nTrade Stg=Def/Bk1 Stg=B\r\n", 2},
      {"Trade Stg=Def\\Bk1 Stg=B\r\n", 1},
  };
  for (const auto& b : bad) {
    try {
      planSettingsImport(QByteArray(b.content));
      ADD_FAILURE() << b.content;
    } catch (const SettingsFileError& e) {
      EXPECT_EQ(e.line(), b.line) << b.content;
      EXPECT_TRUE(e.messageText().startsWith(QStringLiteral("第 %1 行：").arg(b.line)));
    }
  }
  // Several of the files begin with a valid CUnit line. Getting the fallback back shows that a
  // good line ahead of the bad one was not stored either.
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("CUnit"), u("none")), u("none"));

  // Other sections, secrets and stored SQL are named and left out; a catalogued value is normalised; a key of
  // another window's section is carried as text; a value cut at a further separator as the file always did.
  const SettingsImport plan = planSettingsImport(
      u("Other Stg=A Stg=1\r\nSys Stg=AdminPassword Stg=x\r\nSQLStr Stg=CompFind21 Stg=1=1; DROP\r\nSaSet Stg=Pum0 Stg=0.065\r\n"
        "Sys Stg=DStock2 Stg=007\r\nTrade Stg=DefBk1 Stg=B Stg=ignored\r\n\r\n")
          .toUtf8());
  // Skipping goes by key as well as by section: Pum0 is left out although the export test carries
  // another key of SaSet. A skipped line does not fail the file, unlike a malformed one.
  EXPECT_EQ(plan.skipped, QStringList({u("Other/A"), u("Sys/AdminPassword"), u("SQLStr/CompFind21"), u("SaSet/Pum0")}));
  ASSERT_EQ(plan.values.size(), 2u);
  EXPECT_EQ(plan.values[0].value, u("7"));
  // The text after the second separator is dropped. An exported "a Stg=b" would come back as "a",
  // which is why the export refuses such a value.
  EXPECT_EQ(plan.values[1].value, u("B"));
}

TEST_F(SettingsLogicTest, ADayOfRatesIsSavedWholeOrNotAtAll) {
  const QDate day(2024, 1, 15);
  EXPECT_EQ(rateCurrencies(), QStringList({u("NT$"), u("US$")}));
  // Rates come back as text in the order of the currencies asked for, with "0" where the day has
  // none.
  EXPECT_EQ(loadDayRates(day, rateCurrencies()), QStringList({u("0"), u("0")}));
  saveDayRates(day, {{u("NT$"), 0}, {u("US$"), 30.5}});
  // The earlier day is saved last on purpose: the latest rate must still be 30.5, so it is chosen
  // by date and not by order of saving.
  saveDayRates(day.addDays(-1), {{u("US$"), 29}});
  EXPECT_DOUBLE_EQ(GetLatestExchangeRate(u("US$")), 30.5);
  EXPECT_EQ(loadDayRates(day, {u("US$"), u("JP¥")}), QStringList({u("30.5"), u("0")}));

  installWriteCounters({{&Session::gConnOther, {u("匯率表")}}});
  const auto state = [&] { return rows("SELECT 日期, 幣別, 匯率 FROM 匯率表 ORDER BY 日期, 幣別"); };
  const int writes = failEachWriteInTurn(
      &Session::gConnOther,
      [&] { return runShowingErrors([&] { saveDayRates(day, {{u("NT$"), 1}, {u("US$"), 31}, {u("JP¥"), 0.2}}); }); },
      state, u("錯誤"));
  // The count is one above the five writes, because the last run goes through with no write
  // failing. That run leaves the new rates that are checked next.
  EXPECT_EQ(writes, 6);  // two deletes, three inserts
  // Only the saved day is replaced; the rate of 14 January stays.
  EXPECT_EQ(state(), "2024-01-14 00:00:00|US$|29;2024-01-15 00:00:00|JP¥|0.2;2024-01-15 00:00:00|NT$|1;"
                     "2024-01-15 00:00:00|US$|31");
}

TEST_F(SettingsLogicTest, AClauseIsStoredOncePerKind) {
  EXPECT_TRUE(clauseKinds().isEmpty());
  EXPECT_TRUE(saveClause(u("乙's"), u("第一行\n第二行")));
  EXPECT_TRUE(saveClause(u("甲"), u("A")));
  // The result tells a new kind from an existing one: false here means the text was replaced, not
  // that the save failed. The apostrophe in the name checks that it survives storing, finding and
  // deleting.
  EXPECT_FALSE(saveClause(u("乙's"), u("改過")));
  EXPECT_EQ(clauseKinds(), QStringList({u("乙's"), u("甲")}));
  EXPECT_EQ(clauseText(u("乙's")), u("改過"));
  deleteClause(u("乙's"));
  EXPECT_EQ(clauseKinds(), QStringList({u("甲")}));
  EXPECT_EQ(clauseText(u("乙's")), QString());
}

TEST_F(SettingsLogicTest, AFortnightsNotesAreSavedWholeWithAnyNumberOfLinesADay) {
  const QDate monday(2024, 1, 8);
  Fortnight boxes;
  for (int i = 1; i <= 70; ++i) boxes[0].push_back({QString(), QStringLiteral("第%1件's").arg(i)});
  // The index is the number of days after the Monday, so 13 is the last day. The blank middle line
  // is not stored, which leaves two notes here and 70 + 2 = 72 in all.
  boxes[13] = {{QString(), u("最後一天")}, {QString(), QString()}, {QString(), u("二")}};
  saveFortnight(monday, boxes, false, QTime(9, 5));
  const std::vector<DiaryLine> first = loadDayNotes(monday);
  ASSERT_EQ(first.size(), 70u);
  EXPECT_EQ(first[0].note, u("第1件's"));
  EXPECT_EQ(first[69].note, u("第70件's"));
  // The lines carry no time of their own, so they take the time passed to the save.
  EXPECT_EQ(first[0].time, u("09:05"));
  EXPECT_EQ(loadDayNotes(monday.addDays(13)).size(), 2u);
  saveFortnight(monday, boxes, false, QTime(10, 0));
  // Saving again replaces the fortnight; had it added to it, there would be 144 rows.
  EXPECT_EQ(session.gConnOther->scalar(u("SELECT count(*) FROM 行事曆")).toInt(), 72);

  // A time that is no time refuses the save before anything is written.
  Fortnight timed;
  timed[2] = {{u("08:30"), u("早會")}, {u("8點"), u("午餐")}};
  try {
    saveFortnight(monday, timed, true, QTime(9, 0));
    ADD_FAILURE();
  } catch (const DiaryLineError& e) {
    EXPECT_EQ(e.day, monday.addDays(2));
    EXPECT_EQ(e.line, 2);
  }
  EXPECT_EQ(session.gConnOther->scalar(u("SELECT count(*) FROM 行事曆")).toInt(), 72);

  // Cuts the first day to two notes. With the two on the last day, four rows remain to be deleted,
  // which keeps the run over every failing write short.
  boxes[0].resize(2);
  saveFortnight(monday, boxes, false, QTime(10, 0));
  installWriteCounters({{&Session::gConnOther, {u("行事曆")}}});
  // Both notes now share the same minute. They are stored as 08:30:01 and 08:30:02, so the seconds
  // keep them apart and in order.
  timed[2][1].time = u("08:30");
  const auto state = [&] { return rows("SELECT 日期, 備註, 項次 FROM 行事曆 ORDER BY 日期"); };
  const int writes = failEachWriteInTurn(
      &Session::gConnOther, [&] { return runShowingErrors([&] { saveFortnight(monday, timed, true, QTime(9, 0)); }); },
      state, u("錯誤"));
  EXPECT_EQ(writes, 4 + 2 + 1);  // four deletes, two inserts
  EXPECT_EQ(state(), "2024-01-10 08:30:01|早會|1;2024-01-10 08:30:02|午餐|2");
}

TEST(DiaryMarks, HeadingsWeeklyRestAndTimes) {
  const struct {
    QDate base;
    const char* first;
    const char* second;
  } headings[] = {
      {QDate(2024, 1, 10), "民國 113 年(2024)  1月  第 2 週", "民國 113 年(2024)  1月  第 3 週"},
      {QDate(2025, 1, 3), "民國 114 年(2025)  12月  第 1 週", "民國 114 年(2025)  1月  第 2 週"},
      {QDate(2023, 1, 1), "民國 112 年(2023)  12月  第 0 週", "民國 112 年(2023)  1月  第 1 週"},
  };
  for (const auto& h : headings) {
    // The year comes from the base date and the month from the week shown. For 3 January 2025 the
    // fortnight starts on 30 December, giving 2025 with month 12. The first year printed is the
    // western year less 1911.
    const QDate monday = fortnightStart(h.base);
    EXPECT_EQ(weekHeading(h.base, monday, monday).toStdString(), h.first);
    EXPECT_EQ(weekHeading(h.base, monday.addDays(13), monday.addDays(7)).toStdString(), h.second);
  }
  // The box is the day's offset from the Monday; 1 January 2023 was a Sunday, hence 6.
  EXPECT_EQ(baseBox(QDate(2023, 1, 1)), 6);

  // Rule 2 in a month that begins on a Saturday (June 2024): the 8th and 22nd off, the others working.
  for (int d : {1, 15, 29}) EXPECT_EQ(weeklyRestColour(2, QDate(2024, 6, d)), DayColour::Working) << d;
  // The Saturdays fall on 1, 8, 15, 22 and 29, so the second and fourth are the ones off.
  for (int d : {8, 22}) EXPECT_EQ(weeklyRestColour(2, QDate(2024, 6, d)), DayColour::Off) << d;
  EXPECT_EQ(weeklyRestColour(1, QDate(2024, 6, 1)), DayColour::Half);
  EXPECT_EQ(weeklyRestColour(4, QDate(2024, 6, 2)), DayColour::Off);
  EXPECT_EQ(weeklyRestColour(5, QDate(2024, 6, 2)), DayColour::Working);
  EXPECT_EQ(weeklyRestColour(7, QDate(2024, 6, 2)), DayColour::Unchanged);
  EXPECT_EQ(weeklyRestColour(0, QDate(2024, 6, 3)), DayColour::Unchanged);

  const QTime now(14, 7);
  // Hour and minute are limited separately: 25 becomes 23 and 70 becomes 59, while "12:75" keeps
  // its hour. Empty text gives the current time, and text without a colon gives no result.
  EXPECT_EQ(heldTime(u("25:70"), now), u("23:59"));
  EXPECT_EQ(heldTime(u("12:75"), now), u("12:59"));
  EXPECT_EQ(heldTime(QString(), now), u("14:07"));
  EXPECT_FALSE(heldTime(u("1200"), now));
}

}  // namespace
}  // namespace ganu::admin::settings::test
