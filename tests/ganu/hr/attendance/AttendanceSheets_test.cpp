// Attendance sheets: numbers and months, one employee's sheet and every employee's, re-creation after the
// question, the edit lock of a sheet in use, the clock texts and the totals of durations.
#include "ganu/hr/attendance/AttendanceSheets.h"

#include "ganu/core/EditLocks.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"
#include "tests/support/RowTexts.h"

namespace ganu::attendance::test {
namespace {

using platform::Answer;

// Pure text functions, so this runs as a plain TEST with neither databases nor a session.
TEST(SheetTimes, ShowWithAColonStoreWithoutAndTotalWithTheMinutesCarried) {
  // The number is the year in three digits, the month in two, a dash and the employee code: 99 and
  // 12 give 09912. Year 113 stands for 2024 (add 1911), as the month read back below shows.
  EXPECT_EQ(sheetNumber(113, 5, QStringLiteral("S00001")), QStringLiteral("11305-S00001"));
  EXPECT_EQ(sheetNumber(99, 12, QStringLiteral("A")), QStringLiteral("09912-A"));
  EXPECT_EQ(sheetMonth(QStringLiteral("11302-S00001")), QDate(2024, 2, 1));
  // Month 13 has the right shape but is no date, so the result is nullopt, the same as for text
  // that is no sheet number at all.
  EXPECT_EQ(sheetMonth(QStringLiteral("11313-S1")), std::nullopt);
  EXPECT_EQ(sheetMonth(QStringLiteral("abc")), std::nullopt);

  EXPECT_EQ(clockText(QStringLiteral("0830")), QStringLiteral("08:30"));
  // The colon goes before the last two digits and the hour is not padded. A single digit leaves no
  // hour to split off and gives nullopt, while an empty text is a valid empty time.
  EXPECT_EQ(clockText(QStringLiteral("830")), QStringLiteral("8:30"));
  EXPECT_EQ(clockText(QString()), QString());
  EXPECT_EQ(clockText(QStringLiteral("8")), std::nullopt);
  EXPECT_EQ(storedTime(QStringLiteral("08:30")), QStringLiteral("0830"));

  // Cells count with or without the colon, and an empty cell adds nothing. Minutes are carried
  // even when one cell holds more than 59: 05:90 is 5 h + 90 min = 6:30. In the last case 22 h +
  // 60 min make 23:00.
  const struct {
    QStringList cells;
    const char* total;
  } cases[] = {
      {{QStringLiteral("01:30"), QStringLiteral("01:30")}, "3:00"},
      {{QStringLiteral("0130"), QString(), QStringLiteral("0045")}, "2:15"},
      {{QStringLiteral("05:90")}, "6:30"},
      {{}, "0:00"},
      {{QStringLiteral("12:05"), QStringLiteral("00:55"), QStringLiteral("10:00")}, "23:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(sumDurations(c.cells), QString::fromLatin1(c.total)) << c.cells.join(u',').toStdString();
}

class SheetsTest : public ganu::test::RecordTest {
 protected:
  // Joins the columns of each row with a space, so an empty column shows as two separators side by
  // side.
  QStringList rows(const char* sql) const {
    return ganu::test::rowTexts(*session.gConnPayroll, QString::fromUtf8(sql), {}, QLatin1Char(' '));
  }
  int dayCount(const QString& number) const {
    return session.gConnPayroll->scalar(QStringLiteral("SELECT COUNT(*) FROM 出勤明細 WHERE 編號 = ?"), {number}).toInt();
  }
  // Dates are numbers in the form yyyymmdd. 0 means that no date is set: such an employee counts
  // as already started, or as not having left.
  void addEmployee(const char* code, const char* name, int started, int left) {
    session.gConnMaster->execute(QStringLiteral("INSERT INTO 員工 (編號, 姓名, 到職日, 離職日) VALUES (?, ?, ?, ?)"),
                                 {QString::fromUtf8(code), QString::fromUtf8(name), started, left});
  }
};

TEST_F(SheetsTest, OneEmployeesSheetHasADayRowForEveryDayOfTheMonthAndIsReplacedOnlyAfterTheQuestion) {
  EXPECT_EQ(CreateSheet(113, 2, QStringLiteral("S00001"), QStringLiteral("王小明")), Created::Written);
  // The day count follows the Gregorian year behind the number: 113 is 2024 with 29 days in
  // February, 112 is 2023 with 28.
  EXPECT_EQ(dayCount(QStringLiteral("11302-S00001")), 29);  // February of a leap year
  EXPECT_EQ(rows("SELECT 編號, 姓名 FROM 出勤"), QStringList{QStringLiteral("11302-S00001 王小明")});
  EXPECT_EQ(CreateSheet(113, 4, QStringLiteral("S00001"), QString()), Created::Written);
  EXPECT_EQ(dayCount(QStringLiteral("11304-S00001")), 30);
  EXPECT_EQ(CreateSheet(112, 2, QStringLiteral("S00001"), QString()), Created::Written);
  EXPECT_EQ(dayCount(QStringLiteral("11202-S00001")), 28);
  EXPECT_TRUE(prompter->shown.empty());

  // Typed times; No keeps them, Yes replaces header and days with fresh ones.
  session.gConnPayroll->execute(QStringLiteral("UPDATE 出勤明細 SET 上班1 = '0800' WHERE 編號 = '11302-S00001'"));
  // The answer has to be queued before the call, because CreateSheet asks its question while it
  // runs.
  prompter->queue(Answer::No);
  EXPECT_EQ(CreateSheet(113, 2, QStringLiteral("S00001"), QStringLiteral("新名")), Created::Kept);
  EXPECT_EQ(prompter->last().text, QStringLiteral("出勤紀錄：11302-S00001已存在，請問是否刪除重新建立？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("出勤紀錄已存在"));
  // COUNT of a column skips NULL, so 29 means that every typed time is still there. After Yes the
  // same count is 0 over 29 rows: the fresh days hold NULL, not empty text, which would be
  // counted.
  EXPECT_EQ(rows("SELECT COUNT(上班1) FROM 出勤明細 WHERE 編號 = '11302-S00001'"), QStringList{QStringLiteral("29")});
  prompter->queue(Answer::Yes);
  EXPECT_EQ(CreateSheet(113, 2, QStringLiteral("S00001"), QStringLiteral("新名")), Created::Written);
  EXPECT_EQ(rows("SELECT COUNT(*), COUNT(上班1) FROM 出勤明細 WHERE 編號 = '11302-S00001'"), QStringList{QStringLiteral("29 0")});
  EXPECT_EQ(rows("SELECT 姓名 FROM 出勤 WHERE 編號 = '11302-S00001'"), QStringList{QStringLiteral("新名")});

  // A header without day rows is replaced without a question; a month that is no date is refused.
  prompter->clear();
  session.gConnPayroll->execute(QStringLiteral("INSERT INTO 出勤 VALUES ('11305-S00002', '舊')"));
  EXPECT_EQ(CreateSheet(113, 5, QStringLiteral("S00002"), QStringLiteral("新")), Created::Written);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(rows("SELECT 姓名 FROM 出勤 WHERE 編號 = '11305-S00002'"), QStringList{QStringLiteral("新")});
  // Unlike the question answered with No, which gives Kept, a month that cannot exist gives Failed
  // with a message box.
  EXPECT_EQ(CreateSheet(113, 13, QStringLiteral("S00002"), QString()), Created::Failed);
  EXPECT_EQ(prompter->last().title, QStringLiteral("日期錯誤"));
  // Neither the replacing nor the declined run may leave its lock behind, or the sheet would stay
  // blocked for other computers.
  EXPECT_TRUE(lockHolders(kAttendanceItem, QStringLiteral("11302-S00001")).isEmpty());
}

TEST_F(SheetsTest, ASheetAnotherComputerEditsIsNotReplaced) {
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王")), Created::Written);
  // The lock is taken in the name of a second computer, under the same item and sheet number that
  // CreateSheet has to lock.
  secondComputer().run([] { ASSERT_TRUE(AcquireDocLock(kAttendanceItem, QStringLiteral("11305-S00001"))); });
  session.gConnPayroll->execute(QStringLiteral("UPDATE 出勤明細 SET 加班 = '0130' WHERE 編號 = '11305-S00001'"));
  // With Yes waiting, a declined question cannot be the reason for the refusal; only the lock can.
  prompter->queue(Answer::Yes);
  EXPECT_EQ(CreateSheet(113, 5, QStringLiteral("S00001"), QStringLiteral("王")), Created::Failed);
  EXPECT_EQ(prompter->last().title, QStringLiteral("重複使用"));
  // May has 31 days and all still carry the overtime, so the refusal came before any row was
  // deleted.
  EXPECT_EQ(rows("SELECT COUNT(加班) FROM 出勤明細"), QStringList{QStringLiteral("31")});
}

TEST_F(SheetsTest, EveryEmployeeOfTheMonthGetsASheetAndTypedSheetsAreKept) {
  addEmployee("S00001", "王小明", 0, 0);
  addEmployee("S00002", "李大華", 20240301, 0);
  addEmployee("S00003", "陳離職", 20200101, 20240430);  // left before May
  addEmployee("S00004", "林新人", 20240601, 0);          // starts after May
  // Leaving on 15 May is still within the month, so this employee gets a sheet, and with all 31
  // days rather than 15.
  addEmployee("S00005", "張月中", 20200101, 20240515);
  ASSERT_EQ(CreateSheet(113, 5, QStringLiteral("S00002"), QStringLiteral("李大華")), Created::Written);
  // Only the sheet of S00002 exists at this point, so the update without an employee marks exactly
  // one row. That is the single overtime counted for it below.
  session.gConnPayroll->execute(QStringLiteral("UPDATE 出勤明細 SET 加班 = '0100' WHERE 日 = 3"));

  // The result names just the sheets written by this call. S00002 is missing from it although its
  // sheet is in the table, and S00003 and S00004 were not employed in May.
  EXPECT_EQ(createSheetsForAll(113, 5), (QStringList{QStringLiteral("11305-S00001"), QStringLiteral("11305-S00005")}));
  EXPECT_EQ(rows("SELECT 編號, 姓名 FROM 出勤 ORDER BY 編號"),
            (QStringList{QStringLiteral("11305-S00001 王小明"), QStringLiteral("11305-S00002 李大華"),
                         QStringLiteral("11305-S00005 張月中")}));
  EXPECT_EQ(rows("SELECT 編號, COUNT(*), COUNT(加班) FROM 出勤明細 GROUP BY 編號 ORDER BY 編號"),
            (QStringList{QStringLiteral("11305-S00001 31 0"), QStringLiteral("11305-S00002 31 1"),
                         QStringLiteral("11305-S00005 31 0")}));
  // Unlike CreateSheet for one employee, the run for all passes over a typed sheet without asking.
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_TRUE(lockHolders(kAttendanceItem, QStringLiteral("11305-S00001")).isEmpty());
  // The code is matched without regard to case, and an employee without sheets gives an empty
  // text.
  EXPECT_EQ(latestSheetOf(QStringLiteral("s00002")), QStringLiteral("11305-S00002"));
  EXPECT_EQ(latestSheetOf(QStringLiteral("S00009")), QString());
}

// The sheets are written; the locks taken for them then meet a lasting fault of the locks' file: one error box.
TEST_F(SheetsTest, SheetsForAllWhoseLocksCannotBeGivenBackSayItOnce) {
  addEmployee("S00001", "王小明", 20200101, 0);
  addEmployee("S00002", "李大華", 20200101, 0);
  addEmployee("S00003", "陳美玉", 20200101, 0);
  // The trigger stops deletes only, so locks can still be entered in LgFun but not removed.
  session.gConnOther->executeScript(
      QStringLiteral("CREATE TRIGGER 不放 BEFORE DELETE ON LgFun BEGIN SELECT RAISE(ABORT, '磁碟故障'); END;"));
  // All three numbers are returned: a lock that cannot be released does not undo or hide a written
  // sheet.
  EXPECT_EQ(createSheetsForAll(113, 5).size(), 3);
  // Three releases fail but one box is shown; a box for each sheet would be unbearable with many
  // employees.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
}

TEST_F(SheetsTest, DayRowsAreWrittenByColumnAndReadBackAlike) {
  SheetDay first;
  first.day = 1;
  // Four pairs of clock times, with index 3 as the last pair. 2300 to 0700 runs past midnight and
  // is stored as typed.
  first.clockIn = {QStringLiteral("0830"), QString(), QString(), QStringLiteral("2300")};
  first.clockOut = {QStringLiteral("1730"), QString(), QString(), QStringLiteral("0700")};
  first.overtime = QStringLiteral("0130");
  first.leaveType = QStringLiteral("事假");
  first.leaveHours = QStringLiteral("0200");
  first.absenceType = QStringLiteral("遲到");
  first.absenceHours = QStringLiteral("0010");
  SheetDay second;
  second.day = 2;
  // The writer needs a save run opened on the payroll connection. The test makes no header row, as
  // the day rows are written on their own.
  inSaveRun(&Session::gConnPayroll, {}, [&](SaveRun& run) { writeSheetDays(run, QStringLiteral("11305-S1"), {first, second}); });
  // SELECT * fixes the column order too: in and out alternate for the four pairs, then overtime,
  // leave and absence. The four empty columns after 1730 are pairs two and three.
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnPayroll, QStringLiteral("SELECT * FROM 出勤明細 ORDER BY 日"), {}, QLatin1Char('|')),
            (QStringList{QStringLiteral("11305-S1|1|0830|1730|||||2300|0700|0130|事假|0200|遲到|0010"),
                         QStringLiteral("11305-S1|2|||||||||||||")}));
  // Reading back by index proves that the fourth pair returns to its own place and does not move
  // up into the empty ones.
  const std::vector<SheetDay> back = loadSheetDays(QStringLiteral("11305-S1"));
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].clockOut[3], QStringLiteral("0700"));
  EXPECT_EQ(back[0].absenceHours, QStringLiteral("0010"));
}

}  // namespace
}  // namespace ganu::attendance::test
