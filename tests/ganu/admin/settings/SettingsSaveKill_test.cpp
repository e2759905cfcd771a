// The settings window's save over table Reg and the settings file, killed at each of its steps and at random
// moments, and met by faults that last: the next start (finishWorkParameterSave) finds both stores holding the same
// save, the new one only when the save was told as done.
#include <signal.h>
#include <sys/wait.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <chrono>
#include <random>
#include <thread>

#include "ganu/admin/settings/frmSET.h"
#include "ganu/core/Databases.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/SystemParameters.h"
#include "ganu/core/WorkParameterSave.h"
#include "ganu/core/WorkParameters.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/RecordFixture.h"

namespace ganu::admin::settings::savekilltest {
namespace {

using text::u;

class SettingsSaveKillTest : public ganu::test::RecordTest {
 protected:
  SettingsSaveKillTest() { LoadSystemParameters(); }

  // Runs `body` in a process of its own over the same files and settings file, and waits for it; true when the
  // process was killed (not ended by itself).
  bool killedIn(const std::function<void()>& body) {
    ResetConnections();  // a forked process must not inherit open files
    const pid_t child = ganu::test::startChild([&] {
      openDatabases();
      body();
    });
    int status = 0;
    const bool reaped = waitpid(child, &status, 0) == child;
    // The next start: the files opened again, the settings file read afresh.
    openDatabases();
    platform::currentSettings().sync();
    return reaped && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  static QString rate() { return readWorkParameter(u("勞保費率")); }
  static QString tax() { return platform::GetSetting(u("Settings"), u("Dtax")); }
  static void setBoth(const QString& value) {
    inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) { writeWorkParameter(run, u("勞保費率"), value); });
    platform::SaveSetting(u("Settings"), u("Dtax"), value);
  }
  // The next start in this process: the files opened again, the settings file read afresh, the save settled.
  void nextStart() {
    openDatabases();
    platform::currentSettings().sync();
    finishWorkParameterSave();
  }
  static QByteArray journalBytes() {
    QFile file(workParameterSaveJournal());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeJournalBytes(const QByteArray& bytes) {
    QFile file(workParameterSaveJournal());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
};

// Faults that last from one step of the save until the next start: the settings folder gone (a file stands in
// its place, so that neither the settings file nor the journal beside it can be written or removed), the journal
// alone stuck (a folder in its place), Reg's commit failing (the step throws), Reg refusing every later change.
// A save that throws was told as failed and is never stored; one that returns was told as done and stays.
TEST_F(SettingsSaveKillTest, ASaveToldAsFailedIsNeverStoredLaterWhateverKeepsFailingAfterIt) {
  using Step = WorkParameterSaveStep;
  const struct {
    const char* what;
    Step from;
    bool folderGone, journalStuck, commitFails, regRefuses;
    bool done;
  } cases[] = {
      {"the settings file cannot be written", Step::JournalWritten, true, false, false, false, false},
      {"Reg does not commit, the file is not taken back", Step::SettingsWritten, true, false, true, false, false},
      {"Reg does not commit, the journal is not removed", Step::SettingsWritten, false, true, true, false, false},
      {"the journal is not marked, the file not taken back", Step::RegCommitted, true, false, false, false, false},
      {"the journal is not marked, Reg not taken back", Step::RegCommitted, false, true, false, true, false},
      {"the marked journal is not removed", Step::Committed, true, false, false, false, true},
      {"the marked journal is stuck", Step::Committed, false, true, false, false, true},
  };
  const QString folder = QFileInfo(platform::currentSettings().path()).absolutePath();
  const QString journal = workParameterSaveJournal();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setBoth(u("110005"));
    QByteArray stuck;
    bool thrown = false;
    try {
      saveWorkParametersWithSettings({{u("勞保費率"), u("110006")}}, {{u("Settings"), u("Dtax"), u("110006")}},
                                     [&](Step reached) {
                                       if (reached != c.from) return;
                                       if (c.folderGone) {
                                         ASSERT_TRUE(QDir().rename(folder, folder + u(".away")));
                                         QFile(folder).open(QIODevice::WriteOnly);
                                       }
                                       if (c.journalStuck) {
                                         stuck = journalBytes();
                                         ASSERT_TRUE(QFile::remove(journal));
                                         ASSERT_TRUE(QDir().mkpath(journal + u("/x")));
                                       }
                                       if (c.regRefuses)
                                         session.gConnOther->executeScript(
                                             u("CREATE TRIGGER 不收 BEFORE UPDATE ON Reg BEGIN "
                                               "SELECT RAISE(ABORT, '磁碟故障'); END;"));
                                       if (c.commitFails) throw db::Error(71, u("磁碟未就緒"));
                                     });
    } catch (const std::exception& e) {
      thrown = true;
      if (c.from == Step::JournalWritten) {
        EXPECT_TRUE(platform::errorText(e).description.contains(u("未儲存任何設定"))) << e.what();
      }
    }
    EXPECT_EQ(thrown, !c.done);
    // The faults pass; the journal, where it stayed, is found as it was.
    if (c.folderGone) {
      ASSERT_TRUE(QFile::remove(folder));
      ASSERT_TRUE(QDir().rename(folder + u(".away"), folder));
    }
    if (c.journalStuck) {
      ASSERT_TRUE(QDir(journal).removeRecursively());
      writeJournalBytes(stuck);
    }
    if (c.regRefuses) session.gConnOther->executeScript(u("DROP TRIGGER 不收"));
    nextStart();
    const QString expected = c.done ? u("110006") : u("110005");
    EXPECT_EQ(rate(), expected);
    EXPECT_EQ(tax(), expected);
    EXPECT_FALSE(QFile::exists(journal));
  }
}

// A failed save whose journal stayed, and whose settings the file kept, is taken back before the next save of the
// session: that one, failing too, takes the file back to what it held before both.
TEST_F(SettingsSaveKillTest, ASaveAfterAFailedOneTakesThatOneBackFirst) {
  setBoth(u("110005"));
  const QString folder = QFileInfo(platform::currentSettings().path()).absolutePath();
  const auto failingSave = [&](const QString& value, bool folderGone) {
    EXPECT_THROW(saveWorkParametersWithSettings({{u("勞保費率"), value}}, {{u("Settings"), u("Dtax"), value}},
                                                [&](WorkParameterSaveStep reached) {
                                                  if (reached != WorkParameterSaveStep::SettingsWritten) return;
                                                  if (folderGone) {
                                                    ASSERT_TRUE(QDir().rename(folder, folder + u(".away")));
                                                    QFile(folder).open(QIODevice::WriteOnly);
                                                  }
                                                  throw db::Error(71, u("磁碟未就緒"));
                                                }),
                 db::Error);
  };
  failingSave(u("110006"), true);
  ASSERT_TRUE(QFile::remove(folder));
  ASSERT_TRUE(QDir().rename(folder + u(".away"), folder));
  platform::currentSettings().sync();
  ASSERT_EQ(tax(), u("110006"));  // kept by the file, its journal beside it
  failingSave(u("110007"), false);
  EXPECT_EQ(tax(), u("110005"));
  nextStart();
  EXPECT_EQ(rate(), u("110005"));
  EXPECT_EQ(tax(), u("110005"));
}

// A journal left by an earlier build carries no mark and lies beside the settings file under the one name that build
// gave it for every company; that build finished every journal it found, and so does this.
TEST_F(SettingsSaveKillTest, AJournalOfAnEarlierBuildIsFinished) {
  setBoth(u("6.5"));
  ASSERT_TRUE(killedIn([&] {
    saveWorkParametersWithSettings({{u("勞保費率"), u("7.5")}}, {{u("Settings"), u("Dtax"), u("7.5")}},
                                   [](WorkParameterSaveStep reached) {
                                     if (reached == WorkParameterSaveStep::JournalWritten) raise(SIGKILL);
                                   });
  }));
  // That build's journal: no mark, and no earlier values of the settings.
  QJsonObject earlier = QJsonDocument::fromJson(journalBytes()).object();
  ASSERT_TRUE(earlier.contains(u("committed")));
  earlier.remove(u("committed"));
  QJsonArray settings;
  for (const QJsonValue& v : earlier.value(u("settings")).toArray()) {
    QJsonObject setting = v.toObject();
    setting.remove(u("before"));
    settings.append(setting);
  }
  earlier.insert(u("settings"), settings);
  ASSERT_TRUE(QFile::remove(workParameterSaveJournal()));
  const QString earlierPath = platform::currentSettings().path() + u(".saving");
  QFile file(earlierPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(earlier).toJson());
  file.close();
  EXPECT_TRUE(finishWorkParameterSave());
  EXPECT_EQ(rate(), u("7.5"));
  EXPECT_EQ(tax(), u("7.5"));
  EXPECT_FALSE(QFile::exists(earlierPath));
}

// A save cut short after Reg committed, before its journal was marked: the next start finishes it only when its
// mark is the JSON true, or when it has none (an earlier build's); any other mark is a save never told as done.
TEST_F(SettingsSaveKillTest, OnlyAMarkOfTrueOrNoneFinishesASave) {
  const struct {
    const char* what;
    QJsonValue mark;  // undefined: no mark
    bool done;
  } cases[] = {
      {"true", QJsonValue(true), true},
      {"the text false", QJsonValue(u("false")), false},
      {"the text true", QJsonValue(u("true")), false},
      {"0", QJsonValue(0), false},
      {"1", QJsonValue(1), false},
      {"null", QJsonValue(), false},
      {"false", QJsonValue(false), false},
      {"none", QJsonValue(QJsonValue::Undefined), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setBoth(u("6.5"));
    ASSERT_TRUE(killedIn([&] {
      saveWorkParametersWithSettings({{u("勞保費率"), u("7.5")}}, {{u("Settings"), u("Dtax"), u("7.5")}},
                                     [](WorkParameterSaveStep reached) {
                                       if (reached == WorkParameterSaveStep::RegCommitted) raise(SIGKILL);
                                     });
    }));
    QJsonObject journal = QJsonDocument::fromJson(journalBytes()).object();
    ASSERT_TRUE(journal.contains(u("committed")));
    if (c.mark.isUndefined())
      journal.remove(u("committed"));
    else
      journal.insert(u("committed"), c.mark);
    writeJournalBytes(QJsonDocument(journal).toJson());
    EXPECT_TRUE(finishWorkParameterSave());
    const QString expected = c.done ? u("7.5") : u("6.5");
    EXPECT_EQ(rate(), expected);
    EXPECT_EQ(tax(), expected);
    EXPECT_FALSE(QFile::exists(workParameterSaveJournal()));
  }
}

// Two companies beside one settings file: a save of the second never overwrites the first one's journal of a save
// cut short, which the first company's next start takes back.
TEST_F(SettingsSaveKillTest, TwoCompaniesBesideOneSettingsFileKeepTheirOwnJournals) {
  platform::SaveSetting(u("Sys"), u("MdbMode"), u("0"));  // each company its own Reg
  addCompanyFolder(u("A0002"));
  setBoth(u("6.5"));
  ASSERT_TRUE(killedIn([&] {
    saveWorkParametersWithSettings({{u("勞保費率"), u("7.5")}}, {{u("Settings"), u("Dtax"), u("7.5")}},
                                   [](WorkParameterSaveStep reached) {
                                     if (reached == WorkParameterSaveStep::RegCommitted) raise(SIGKILL);
                                   });
  }));
  const QString first = workParameterSaveJournal();
  ASSERT_TRUE(QFile::exists(first));
  openDatabases(u("A0002"));
  EXPECT_FALSE(finishWorkParameterSave());  // the first company's journal waits for its own start
  saveWorkParametersWithSettings({{u("勞保費率"), u("8.5")}}, {{u("Sys"), u("DStock2"), u("9")}});
  EXPECT_NE(workParameterSaveJournal(), first);
  EXPECT_FALSE(QFile::exists(workParameterSaveJournal()));
  EXPECT_TRUE(QFile::exists(first));
  EXPECT_EQ(rate(), u("8.5"));
  openDatabases(u("A0001"));
  EXPECT_TRUE(finishWorkParameterSave());
  EXPECT_EQ(rate(), u("6.5"));
  EXPECT_EQ(tax(), u("6.5"));
  EXPECT_EQ(platform::GetSetting(u("Sys"), u("DStock2")), u("9"));
  EXPECT_FALSE(QFile::exists(first));
  openDatabases(u("A0002"));
  EXPECT_EQ(rate(), u("8.5"));
}

TEST_F(SettingsSaveKillTest, AKillAtEveryStepLeavesBothStoresHoldingOneSaveOnceTheNextStartSettlesIt) {
  using Step = WorkParameterSaveStep;
  const struct {
    Step step;
    const char* rateLeft;  // what the kill leaves, before the next start
    const char* taxLeft;
    const char* after;  // both, after it
  } cases[] = {
      {Step::RowsWritten, "110005", "110005", "110005"},      // nothing reached a store: neither
      {Step::JournalWritten, "110005", "110005", "110005"},   // never told as done: taken back
      {Step::SettingsWritten, "110005", "110006", "110005"},  // the file new, Reg old
      {Step::RegCommitted, "110006", "110006", "110005"},     // both new, the journal not yet marked
      {Step::Committed, "110006", "110006", "110006"},        // marked: the save is done
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.step));
    setBoth(u("110005"));
    ASSERT_TRUE(killedIn([&] {
      saveWorkParametersWithSettings({{u("勞保費率"), u("110006")}}, {{u("Settings"), u("Dtax"), u("110006")}},
                                     [&](Step reached) {
                                       if (reached == c.step) raise(SIGKILL);
                                     });
    }));
    EXPECT_EQ(rate(), u(c.rateLeft));
    EXPECT_EQ(tax(), u(c.taxLeft));
    EXPECT_EQ(finishWorkParameterSave(), c.step != Step::RowsWritten);
    EXPECT_EQ(rate(), u(c.after));
    EXPECT_EQ(tax(), u(c.after));
    EXPECT_FALSE(QFile::exists(workParameterSaveJournal()));
    EXPECT_FALSE(finishWorkParameterSave());  // once
  }
}

TEST_F(SettingsSaveKillTest, TheNextStartKeepsALaterRowOfAnotherWorkstationAndAJournalOfAnotherCompany) {
  setBoth(u("6.5"));
  ASSERT_TRUE(killedIn([&] {
    saveWorkParametersWithSettings({{u("勞保費率"), u("7.5")}, {u("健保費率"), u("5.17")}},
                                   {{u("Settings"), u("Dtax"), u("7.5")}}, [](WorkParameterSaveStep reached) {
                                     if (reached == WorkParameterSaveStep::RegCommitted) raise(SIGKILL);
                                   });
  }));
  // Another workstation saved 健保費率 meanwhile: its later value stays.
  inSaveRun(&Session::gConnOther, {}, [&](SaveRun& run) { writeWorkParameter(run, u("健保費率"), u("5.3")); });
  // Started on another company's files, the journal waits for the start that opens this one.
  const QString journal = workParameterSaveJournal();
  QFile file(journal);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray ours = file.readAll();
  file.close();
  const QString path = session.gConnOther->path();
  QByteArray other = ours;
  other.replace(path.toUtf8(), (path + QStringLiteral(".other")).toUtf8());
  ASSERT_NE(other, ours);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(other);
  file.close();
  EXPECT_FALSE(finishWorkParameterSave());
  EXPECT_TRUE(QFile::exists(journal));
  EXPECT_EQ(rate(), u("7.5"));

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(ours);
  file.close();
  EXPECT_TRUE(finishWorkParameterSave());  // never told as done: taken back
  EXPECT_EQ(rate(), u("6.5"));
  EXPECT_EQ(readWorkParameter(u("健保費率")), u("5.3"));
  EXPECT_EQ(tax(), u("6.5"));
}

TEST_F(SettingsSaveKillTest, TheWindowsSaveKilledAtRandomMomentsNeverLeavesTheTwoStoresApart) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  for (int round = 0; round < 25; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    ResetConnections();
    const pid_t saver = ganu::test::startChild([&] {
      close(started[0]);
      openDatabases();
      frmSET w;
      // Saves one after another until killed, each with a new value in both stores.
      for (int n = 110000 + round * 1000;; ++n) {
        w.Txt_Sa[0]->setText(QString::number(n));
        w.DouTxt2[2]->setText(QString::number(n));
        if (!w.save()) _exit(3);
        if (n == 110000 + round * 1000 && write(started[1], "s", 1) != 1) _exit(4);
      }
    });
    close(started[1]);
    char signal = 0;
    const bool saved = read(started[0], &signal, 1) == 1;
    close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    kill(saver, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(saver, &status, 0), saver);
    ASSERT_TRUE(saved) << "the saver ended before its first save";
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    openDatabases();
    platform::currentSettings().sync();
    finishWorkParameterSave();
    ASSERT_EQ(rate().toStdString(), tax().toStdString());
  }
}

}  // namespace
}  // namespace ganu::admin::settings::savekilltest
