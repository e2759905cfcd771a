/*
 * Runs the jobs that follow a sign-in against a prepared data folder: the opening stock snapshot,
 * the compaction schedule, the usage log purge and the two pop-ups, first one by one and then as a
 * sequence. The fixture signs a user in and sends the progress windows' output to one Recorder,
 * whose event list shows what ran and in which order. Tests set the day and the Sys settings
 * first, then call a job and look at the tables, the recorder and the prompter. The sequence tests
 * make all the jobs due at once, and some kill a settings save midway to see how the next start
 * settles it.
 */
#include "ganu/shell/StartupJobs.h"

#include <QPushButton>

#include "ganu/core/Databases.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WorkParameterSave.h"
#include "ganu/core/WorkParameters.h"
#include "ganu/shell/CommandMap.h"
#include "ganu/shell/LoginLogic.h"
#include "tests/ganu/shell/ShellFixture.h"
#include "tests/support/ChildProcess.h"

namespace ganu::shell {
namespace {

using platform::GetSetting;
using platform::SaveSetting;

// What the jobs wrote into their progress window, and in which order the jobs ran.
struct Recorder {
  // Writes into the Recorder it refers to, so the texts outlive the window, which belongs to the
  // job that opened it. Captions also go into the event list, which places a job among the pop-ups
  // and the other steps.
  struct Progress : ProgressWindow {
    Progress(Recorder& r) : r(r) {}
    void setCaption(const QString& t) override {
      r.captions << t;
      r.events << QStringLiteral("progress:") + t;
    }
    void setStatus(const QString& t) override { r.statuses << t; }
    void setPercent(const QString& t) override { r.percents << t; }
    void setItem(const QString& t) override { r.items << t; }
    void setMaximum(int m) override { r.maximum = m; }
    void setValue(int v) override { r.values << v; }
    Recorder& r;
  };
  QStringList events, captions, statuses, percents, items;
  QList<int> values;
  // Stays -1 until a job sets a range, which tells a job without progress from one with a maximum
  // of 0.
  int maximum = -1;
};

class StartupJobsTest : public test::ShellTest {
 protected:
  // The user must be in the company's file before the sign-in can succeed. The check is an EXPECT
  // because ASSERT macros return from the function and cannot be used in a constructor.
  StartupJobsTest() {
    addUser(QStringLiteral("P00001"), QStringLiteral("wang"), QStringLiteral("王小明"), QStringLiteral("pw"));
    openDatabases();
    EXPECT_TRUE(checkUser(dataPath(), QStringLiteral("wang"), QStringLiteral("pw")));
    session.ui.openProgress = [this] { return std::make_unique<Recorder::Progress>(rec); };
  }
  // The registered factories capture this fixture, so they have to be gone before it is. This also
  // runs for tests that registered nothing.
  ~StartupJobsTest() override {
    unregisterWindow(QStringLiteral("frmMainPro"));
    unregisterWindow(QStringLiteral("frmMainNRck"));
  }

  // Stock runs 1, 2, 3 in list order, so a product's stock tells which one it is and a total can
  // be checked.
  void addProducts(const QStringList& codes) {
    double stock = 1;
    for (const QString& code : codes)
      session.gConnMaster->execute(QStringLiteral("INSERT INTO 產品 (編號, 庫存) VALUES (?, ?)"), {code, stock++});
  }
  // Stores snapshot days ending the day before `last`.
  void storeDays(int count, const QDate& last) {
    // Counts down so that the days are stored oldest first: 3 days before 2024-03-05 are 20240302,
    // 20240303 and 20240304. The yyyymmdd numbers sort in date order.
    for (int i = count; i >= 1; --i) {
      const QDate d = last.addDays(-i);
      session.gConnSubTrade->execute(QStringLiteral("INSERT INTO 初庫單 VALUES (?, 'P1', 1)"),
                                     {d.year() * 10000 + d.month() * 100 + d.day()});
    }
  }
  // A day has one row for each product, hence DISTINCT; the result is oldest first.
  QList<int> storedDays() {
    QList<int> days;
    const db::Recordset rows =
        session.gConnSubTrade->query(QStringLiteral("SELECT DISTINCT 編號 FROM 初庫單 ORDER BY 編號"));
    for (const auto& row : rows.rows()) days << row[0].toInt();
    return days;
  }
  // The date and the start count of the schedule's first row, in that order.
  QVariantList rgm() {
    const auto rs = session.gConnSys->query(QStringLiteral("SELECT RgDate, RgCnt FROM Rgm"));
    return {rs.value(0, 0), rs.value(0, 1)};
  }
  // Recognised by the caption of the progress window. The recorder is not cleared between runs, so
  // once this is true it stays true, and a test has to make its negative checks first.
  bool compacted() const { return rec.captions.contains(QStringLiteral("重整維護及壓縮資料庫 ") + dataFolder()); }

  // Fake pop-ups: each notes its opening in the event list.
  void registerPopups() {
    registerWindow(QStringLiteral("frmMainPro"), [this] {
      rec.events << QStringLiteral("bulletin");
      return new QWidget;
    });
    registerWindow(QStringLiteral("frmMainNRck"), [this] {
      rec.events << QStringLiteral("cheques");
      // The button is there because the reminder test looks it up by name in the opened window.
      auto* w = new QWidget;
      (new QPushButton(w))->setObjectName(QStringLiteral("Cmd_Print"));
      return w;
    });
  }

  Recorder rec;
};

TEST_F(StartupJobsTest, SnapshotKeepsTheConfiguredDaysTodayIncluded) {
  struct Case {
    int stored;
    QString keep;
    // What remains is the stored days plus today, capped at the number to keep but never below
    // one. 10 stored plus today is 11, cut to 10; 5 plus today is 6, under the limit of 10;
    // keeping 0 still leaves today.
    int remaining;
  } cases[] = {{10, "10", 10}, {12, "10", 10}, {5, "10", 6}, {3, "0", 1}};
  addProducts({QStringLiteral("P1"), QStringLiteral("P2")});
  const QDate today(2024, 3, 5);
  setToday(today);
  for (const Case& c : cases) {
    // Today's rows from the previous case must go too, or the job would take the day as already
    // recorded and do nothing.
    session.gConnSubTrade->execute(QStringLiteral("DELETE FROM 初庫單"));
    storeDays(c.stored, today);
    SaveSetting(QStringLiteral("Sys"), QStringLiteral("DStock2"), c.keep);
    TakeOpeningStockSnapshot();
    const QList<int> days = storedDays();
    EXPECT_EQ(days.size(), c.remaining) << c.stored << " stored, keep " << c.keep.toStdString();
    EXPECT_EQ(days.last(), 20240305);
    // The oldest days went, the newest stayed.
    if (c.remaining > 1) {
      EXPECT_EQ(days.at(days.size() - 2), 20240304);
    }
  }
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(StartupJobsTest, SnapshotRecordsEveryProductOnceADayWithItsProgress) {
  // The apostrophe would break an SQL text put together from the code itself, so it checks that
  // codes are passed as values.
  addProducts({QStringLiteral("P1"), QStringLiteral("O'Neil"), QStringLiteral("P3")});
  setToday(QDate(2024, 3, 5));
  TakeOpeningStockSnapshot();

  // Sorted by code, "O'Neil" comes before "P1". It was added second, so its stock is 2.
  const auto rows = session.gConnSubTrade->query(QStringLiteral("SELECT * FROM 初庫單 ORDER BY 品號"));
  ASSERT_EQ(rows.rowCount(), 3);
  EXPECT_EQ(rows.value(0, 0).toInt(), 20240305);
  EXPECT_EQ(rows.value(0, 1).toString(), QStringLiteral("O'Neil"));
  EXPECT_EQ(rows.value(0, 2).toDouble(), 2.0);
  EXPECT_EQ(rec.captions, QStringList{QStringLiteral("紀錄本日期初庫存")});
  EXPECT_EQ(rec.statuses, QStringList{QStringLiteral("執行紀錄本日(3/5)期初庫存，請稍後！")});
  EXPECT_EQ(rec.maximum, 3);
  EXPECT_EQ(rec.values, (QList<int>{1, 2, 3}));
  // Rounded, not cut off: 2 of 3 is 66.7 and shows as 67.
  EXPECT_EQ(rec.percents, (QStringList{"33", "67", "100"}));
  EXPECT_TRUE(rec.items.isEmpty());  // the item field keeps its "0"

  // A second start the same day: no progress window, nothing written.
  rec = Recorder{};
  // A second snapshot would now give 99 for each of the three products; the sum of 1 + 2 + 3 = 6
  // shows that the morning's figures stand.
  session.gConnMaster->execute(QStringLiteral("UPDATE 產品 SET 庫存 = 99"));
  TakeOpeningStockSnapshot();
  EXPECT_TRUE(rec.captions.isEmpty());
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT sum(庫存) FROM 初庫單")).toDouble(), 6.0);
}

TEST_F(StartupJobsTest, SnapshotSwitchedOffWritesNoDayAndACompanyWithoutProductsGetsItsDay) {
  setToday(QDate(2024, 3, 5));
  storeDays(10, QDate(2024, 3, 5));
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("DStock"), QStringLiteral("0"));
  TakeOpeningStockSnapshot();
  EXPECT_EQ(storedDays().size(), 10);
  EXPECT_TRUE(rec.captions.isEmpty());

  // Switched on, no products (the company's first day): the oldest day goes and today is recorded, with nothing
  // in stock; a later start the same day, after products came in, leaves the day's opening as it was.
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("DStock"), QStringLiteral("1"));
  TakeOpeningStockSnapshot();
  EXPECT_EQ(storedDays().size(), 10);
  EXPECT_EQ(storedDays().last(), 20240305);
  // No range was set, as there were no products to count through.
  EXPECT_EQ(rec.maximum, -1);
  EXPECT_TRUE(prompter->shown.empty());
  addProducts({QStringLiteral("P1")});
  TakeOpeningStockSnapshot();
  // The day is held by a single row with an empty code and stock 0.0, which is what makes a later
  // start see it as recorded. Had P1 been added to the day, it would appear in the joined text as
  // well.
  EXPECT_EQ(session.gConnSubTrade->scalar(QStringLiteral("SELECT group_concat(品號 || '=' || 庫存) FROM 初庫單 WHERE 編號 = 20240305"))
                .toString(),
            QStringLiteral("=0.0"));
}

TEST_F(StartupJobsTest, FailedSnapshotKeepsNothingAndSaysSo) {
  addProducts({QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")});
  storeDays(10, QDate(2024, 3, 5));
  setToday(QDate(2024, 3, 5));
  // P1 goes in and P2 fails. ABORT undoes only the failing statement and leaves the transaction
  // open, so the job itself has to roll back P1's row.
  session.gConnSubTrade->execute(QStringLiteral(
      "CREATE TRIGGER fail BEFORE INSERT ON 初庫單 WHEN NEW.品號 = 'P2' BEGIN SELECT RAISE(ABORT, '磁碟已滿'); END"));
  TakeOpeningStockSnapshot();

  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.endsWith(QStringLiteral(",磁碟已滿"))) << prompter->last().text.toStdString();
  // The snapshot reports its own failure in a box without a title; a failure that ends the whole
  // sequence carries the program's name instead.
  EXPECT_EQ(prompter->last().title, QString());
  const QList<int> days = storedDays();
  // All ten earlier days are still there, so a failed snapshot does not cost the oldest day
  // either.
  EXPECT_EQ(days.size(), 10);
  EXPECT_FALSE(days.contains(20240305));
  // A transaction left open would swallow the writes of the jobs that come after.
  EXPECT_FALSE(session.gConnSubTrade->inTransaction());
}

TEST_F(StartupJobsTest, CompactionScheduleInDayMode) {
  session.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgDate = '2024-03-01 17:00:00', RgCnt = 7"));
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb2"), QStringLiteral("3"));
  // Whole calendar days count, not hours. From 1 March 17:00 with an interval of 3, the 2nd and
  // 3rd are not due even at 23:00, while the 4th is due at 00:05, only some 55 hours later.
  for (int day : {2, 3}) {
    setToday(QDate(2024, 3, day), QTime(23, 0));
    CheckCompactionSchedule();
    EXPECT_FALSE(compacted()) << day;
  }
  setToday(QDate(2024, 3, 4), QTime(0, 5));
  CheckCompactionSchedule();
  EXPECT_TRUE(compacted());
  // Day mode neither counts starts nor resets the count.
  EXPECT_EQ(rgm(), (QVariantList{QStringLiteral("2024-03-04 00:05:00"), 7}));
}

TEST_F(StartupJobsTest, CompactionScheduleInStartCountMode) {
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb1"), QStringLiteral("1"));
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb3"), QStringLiteral("30"));
  // One short of the limit of 30. The first start finds 29, does not compact and counts to 30; the
  // second finds 30, compacts and sets the count back to 0.
  session.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgDate = '2024-01-01 08:00:00', RgCnt = 29"));
  CheckCompactionSchedule();
  EXPECT_FALSE(compacted());
  EXPECT_EQ(rgm().at(1).toInt(), 30);
  CheckCompactionSchedule();
  EXPECT_TRUE(compacted());
  EXPECT_EQ(rgm().at(1).toInt(), 0);
}

TEST_F(StartupJobsTest, EmptyScheduleNeitherCompactsNorCountsAndAnEmptyValueIsDue) {
  // Without a row there is no schedule: neither mode may compact, and the counting mode must not
  // add a row of its own.
  session.gConnSys->execute(QStringLiteral("DELETE FROM Rgm"));
  for (const char* mode : {"0", "1"}) {
    SaveSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb1"), QLatin1String(mode));
    CheckCompactionSchedule();
    EXPECT_FALSE(compacted()) << mode;
    EXPECT_EQ(session.gConnSys->scalar(QStringLiteral("SELECT count(*) FROM Rgm")).toInt(), 0);
  }
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("SetCmMdb1"), QStringLiteral("0"));
  // A row whose date is NULL is different from no row: it counts as never compacted and is due at
  // once.
  session.gConnSys->execute(QStringLiteral("INSERT INTO Rgm (RgDate, RgCnt) VALUES (NULL, 0)"));
  CheckCompactionSchedule();
  EXPECT_TRUE(compacted());
}

TEST_F(StartupJobsTest, PurgeCutOffGoesBackWholeMonths) {
  // A day missing from the target month falls back to its last day: 31 August less 6 months is 29
  // February in 2024 and 28 February in 2023. 15 January less 6 crosses into the previous year.
  // Zero and negative months both give today, so the cut-off never lies in the future.
  struct Case {
    QDate today;
    int months;
    QDate cutoff;
  } cases[] = {
      {{2024, 8, 31}, 6, {2024, 2, 29}}, {{2023, 8, 31}, 6, {2023, 2, 28}}, {{2024, 1, 15}, 6, {2023, 7, 15}},
      {{2024, 1, 15}, 0, {2024, 1, 15}}, {{2024, 1, 15}, -3, {2024, 1, 15}},
  };
  for (const Case& c : cases) EXPECT_EQ(usageLogCutoff(c.today, c.months), c.cutoff) << c.months;
}

TEST_F(StartupJobsTest, PurgeDeletesTheRowsBeforeTheCutOffDay) {
  // The first two rows stand one second apart on either side of the cut-off, 2024-02-29 00:00. The
  // day before goes, and midnight of the cut-off day itself stays.
  for (const char* at : {"2024-02-28 23:59:59", "2024-02-29 00:00:00", "2024-08-31 07:00:00"})
    session.gConnLog->execute(QStringLiteral("INSERT INTO ALRec (日期, 使用者) VALUES (?, 'x')"), {QLatin1String(at)});
  setToday(QDate(2024, 8, 31));
  PurgeUsageLog();
  EXPECT_EQ(session.gConnLog->scalar(QStringLiteral("SELECT min(日期) FROM ALRec")).toString(),
            QStringLiteral("2024-02-29 00:00:00"));
  // With 0 the cut-off moves up to today, so the February row goes and the one from 07:00 this
  // morning is the one left.
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("UserRecSET1"), QStringLiteral("0"));
  PurgeUsageLog();
  EXPECT_EQ(session.gConnLog->scalar(QStringLiteral("SELECT count(*) FROM ALRec")).toInt(), 1);
}

TEST_F(StartupJobsTest, PopUpsWaitForTheirWindows) {
  // Neither window exists yet: no table is read (they are not there either) and nothing shows. The cheque
  // reminder's silent right check still runs first, and is logged as the open right of 票據管理.
  session.gTrackUse = true;
  ShowBulletinPopup();
  ShowChequeReminder();
  EXPECT_TRUE(rec.events.isEmpty());
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(session.gConnLog->scalar(QStringLiteral("SELECT count(*) FROM ALRec WHERE 使用功能 = '票據管理'")).toInt(),
            1);
}

TEST_F(StartupJobsTest, BulletinPopUpShowsOnlyEntriesAddressedToTheUser) {
  registerPopups();
  // The two entries differ in their last name, and only the second carries the signed-in user's,
  // so that column decides whether the pop-up opens.
  session.gConnOther->execute(
      QStringLiteral("INSERT INTO 公佈欄 VALUES ('1130101001', 20240101, '盤點', '李四', '張三')"));
  ShowBulletinPopup();
  EXPECT_TRUE(rec.events.isEmpty());
  session.gConnOther->execute(
      QStringLiteral("INSERT INTO 公佈欄 VALUES ('1130101002', 20240101, '開會', '李四', '王小明')"));
  ShowBulletinPopup();
  EXPECT_EQ(rec.events, QStringList{QStringLiteral("bulletin")});
  // The window comes from the shell's own list of loaded windows, not from the factory, so this
  // also shows that it was opened through the registry.
  QWidget* popup = loadedWindow(QStringLiteral("frmMainPro"));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(StartupJobsTest, ChequeReminderNeedsTheRightAndAnOpenCheque) {
  registerPopups();
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 兌現, 作廢) VALUES ('C1', 0, 1)"));  // voided
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 兌現, 作廢) VALUES ('C2', 1, 0)"));  // cashed
  ShowChequeReminder();
  EXPECT_TRUE(rec.events.isEmpty());

  // An open cheque is stored before the right is withdrawn, so that the missing right alone keeps
  // the window away.
  session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 兌現, 作廢) VALUES ('C3', 0, 0)"));
  // The first of the seven flags is the one the reminder needs; the other six stay set and do not
  // help. The change is made after the sign-in and still takes effect, so the right is read at the
  // time of the check.
  onCompanyDb(QStringLiteral("UPDATE 密碼表明細 SET 權限 = '0111111' WHERE 項次 = 79"));
  ShowChequeReminder();
  EXPECT_TRUE(rec.events.isEmpty());
  EXPECT_TRUE(prompter->shown.empty());  // refused silently

  onCompanyDb(QStringLiteral("UPDATE 密碼表明細 SET 權限 = '1111111' WHERE 項次 = 79"));
  ShowChequeReminder();
  ASSERT_EQ(rec.events, QStringList{QStringLiteral("cheques")});
  QWidget* reminder = loadedWindow(QStringLiteral("frmMainNRck"));
  ASSERT_TRUE(reminder);
  // A new button is enabled, so it was the reminder that switched it off.
  EXPECT_FALSE(reminder->findChild<QWidget*>(QStringLiteral("Cmd_Print"))->isEnabled());
  EXPECT_TRUE(reminder->windowFlags() & Qt::WindowStaysOnTopHint);
}

class StartupSequenceTest : public StartupJobsTest {
 protected:
  // Gives each job something to do: an entry for the user, an open cheque, an old log row, a long
  // overdue compaction and a product to record. The step callbacks write into the same event list
  // as the jobs, so their order can be compared as one list.
  StartupSequenceTest() {
    registerPopups();
    session.gConnOther->execute(QStringLiteral("INSERT INTO 公佈欄 VALUES ('1', 20240101, '開會', '李四', '王小明')"));
    session.gConnStmt->execute(QStringLiteral("INSERT INTO 票據登錄 (編號, 兌現, 作廢) VALUES ('C3', 0, 0)"));
    session.gConnLog->execute(QStringLiteral("INSERT INTO ALRec (日期) VALUES ('2020-01-01 00:00:00')"));
    session.gConnSys->execute(QStringLiteral("UPDATE Rgm SET RgDate = '2020-01-01 00:00:00'"));
    addProducts({QStringLiteral("P1")});
    steps.progressText = [this](const QString& t) { rec.events << t; };
    steps.layOut = [this] { rec.events << QStringLiteral("layout"); };
    steps.closeLogin = [this] { rec.events << QStringLiteral("close login"); };
  }
  // The old row added by the constructor is the log's only one, so an empty log means the purge
  // has run.
  bool purged() { return session.gConnLog->scalar(QStringLiteral("SELECT count(*) FROM ALRec")).toInt() == 0; }
  // The settings window's save (勞保費率 7.5, QuDou 3) killed at `step`; then the files opened again and the
  // settings file read afresh, as the next start finds them.
  bool settingsSaveKilledAt(WorkParameterSaveStep step) {
    ResetConnections();  // a forked process must not inherit open files
    const pid_t saver = ganu::test::startChild([&] {
      openDatabases();
      saveWorkParametersWithSettings({{QStringLiteral("勞保費率"), QStringLiteral("7.5")}},
                                     {{QStringLiteral("Settings"), QStringLiteral("QuDou"), QStringLiteral("3")}},
                                     [step](WorkParameterSaveStep reached) {
                                       // SIGKILL cannot be caught, so no destructor or rollback
                                       // runs in the child and both stores stay exactly as they
                                       // were at that step.
                                       if (reached == step) raise(SIGKILL);
                                     });
    });
    int status = 0;
    // False when the child ended by itself, as it would if the save never reached the step.
    // Callers assert on it, so such a run cannot pass for a killed one.
    const bool killed = waitpid(saver, &status, 0) == saver && WIFSIGNALED(status);
    openDatabases();
    platform::currentSettings().sync();
    return killed;
  }
  StartupSteps steps;
};

TEST_F(StartupSequenceTest, RunsItsStepsInOrderWithTheProgressTexts) {
  RunStartupSequence(steps);
  const QString text = QStringLiteral("Orlune執行中，請稍後");
  const QChar dot(0x2027);
  // The jobs start only after the login window is closed, and the pop-ups come last, when no
  // progress window can cover them.
  EXPECT_EQ(rec.events, (QStringList{text + QString(2, dot), text + QString(3, dot), QStringLiteral("layout"),
                                     text + QString(4, dot), text + QString(5, dot), QStringLiteral("close login"),
                                     QStringLiteral("progress:紀錄本日期初庫存"),
                                     QStringLiteral("progress:重整維護及壓縮資料庫 ") + dataFolder(),
                                     QStringLiteral("bulletin"), QStringLiteral("cheques")}));
  // The purge leaves no event, so it is checked by its effect on the log.
  EXPECT_TRUE(purged());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(StartupSequenceTest, BulletinSwitchedOffShowsNoPopUp) {
  SaveSetting(QStringLiteral("Sys"), QStringLiteral("vPromulgate"), QStringLiteral("0"));
  RunStartupSequence(steps);
  EXPECT_FALSE(rec.events.contains(QStringLiteral("bulletin")));
  EXPECT_TRUE(rec.events.contains(QStringLiteral("cheques")));
}

TEST_F(StartupSequenceTest, AFailingJobEndsTheSequenceWithItsBox) {
  // The compaction check reads this table. The snapshot runs before it and is still recorded,
  // while the pop-ups and the purge are not reached.
  session.gConnSys->execute(QStringLiteral("DROP TABLE Rgm"));
  RunStartupSequence(steps);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("Orlune"));
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral(" no such table: Rgm")))
      << prompter->last().text.toStdString();
  EXPECT_TRUE(rec.events.contains(QStringLiteral("progress:紀錄本日期初庫存")));
  EXPECT_FALSE(rec.events.contains(QStringLiteral("bulletin")));
  EXPECT_FALSE(rec.events.contains(QStringLiteral("cheques")));
  EXPECT_FALSE(purged());
}

TEST_F(StartupSequenceTest, AFailedSnapshotLetsTheOtherJobsRun) {
  // Unlike the missing Rgm table, this failure is handled inside the snapshot job, so the sequence
  // goes on to its end.
  session.gConnSubTrade->execute(QStringLiteral("DROP TABLE 初庫單"));
  RunStartupSequence(steps);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QString());
  EXPECT_TRUE(rec.events.contains(QStringLiteral("cheques")));
  EXPECT_TRUE(purged());
}

// A save killed with its settings file written and Reg not yet committed was never told as done: the start takes
// the file's settings back before the parameters are read, and one killed once it was done keeps them.
TEST_F(StartupSequenceTest, ASettingsSaveCutShortByAKillIsSettledBeforeTheParametersAreRead) {
  const QString rate = readWorkParameter(QStringLiteral("勞保費率"));
  const QString decimals = GetSetting(QStringLiteral("Settings"), QStringLiteral("QuDou"));
  // If the stored rate were 7.5 already, a save taken back could not be told from one that was
  // kept.
  ASSERT_NE(rate, QStringLiteral("7.5"));
  ASSERT_TRUE(settingsSaveKilledAt(WorkParameterSaveStep::SettingsWritten));
  // The new value did reach the file, so finding the old one after the start is the work of the
  // sequence.
  ASSERT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("QuDou")), QStringLiteral("3"));
  RunStartupSequence(steps);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(readWorkParameter(QStringLiteral("勞保費率")), rate);
  EXPECT_EQ(GetSetting(QStringLiteral("Settings"), QStringLiteral("QuDou")), decimals);
  // The quantity format follows QuDou, and 3 decimals give "0.000". Any other format shows that
  // the parameters were read after the save was taken back, not before.
  EXPECT_NE(session.gQtyFmt, QStringLiteral("0.000"));

  // The same save killed after its last step is complete, so the next start keeps both values and
  // removes the journal.
  ASSERT_TRUE(settingsSaveKilledAt(WorkParameterSaveStep::Committed));
  RunStartupSequence(steps);
  EXPECT_EQ(readWorkParameter(QStringLiteral("勞保費率")), QStringLiteral("7.5"));
  EXPECT_EQ(session.gQtyFmt, QStringLiteral("0.000"));
  EXPECT_FALSE(QFile::exists(workParameterSaveJournal()));
}

// A cut-short save that cannot be settled (Reg refuses to take its rows back) is told, and the start goes on: the
// parameters are read from what both stores still hold and every later job runs; the journal stays for the next
// start, which takes the save back.
TEST_F(StartupSequenceTest, ASettingsSaveThatCannotBeSettledIsToldAndTheStartGoesOn) {
  const QString rate = readWorkParameter(QStringLiteral("勞保費率"));
  // Reg already holds the new rate at this step, so taking the save back means updating Reg, which
  // the trigger below refuses.
  ASSERT_TRUE(settingsSaveKilledAt(WorkParameterSaveStep::RegCommitted));
  session.gConnOther->executeScript(
      QStringLiteral("CREATE TRIGGER 不收 BEFORE UPDATE ON Reg BEGIN SELECT RAISE(ABORT, '磁碟故障'); END;"));
  RunStartupSequence(steps);
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_TRUE(prompter->last().text.contains(QStringLiteral("磁碟故障"))) << prompter->last().text.toStdString();
  // The file's setting was not taken back either, so the session works with the new 3 decimals for
  // this run.
  EXPECT_EQ(session.gQtyFmt, QStringLiteral("0.000"));
  EXPECT_TRUE(rec.events.contains(QStringLiteral("cheques")));
  EXPECT_TRUE(purged());
  EXPECT_TRUE(QFile::exists(workParameterSaveJournal()));

  // With the trigger gone, the same journal lets the next start restore the old rate and the old
  // decimals, and only then is it removed.
  session.gConnOther->executeScript(QStringLiteral("DROP TRIGGER 不收"));
  prompter->clear();
  RunStartupSequence(steps);
  EXPECT_TRUE(prompter->shown.empty());
  EXPECT_EQ(readWorkParameter(QStringLiteral("勞保費率")), rate);
  EXPECT_NE(session.gQtyFmt, QStringLiteral("0.000"));
  EXPECT_FALSE(QFile::exists(workParameterSaveJournal()));
}

}  // namespace
}  // namespace ganu::shell
