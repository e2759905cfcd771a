// The settings window's save over table Reg and the settings file, killed at each of its steps and at random
// moments: the next start (finishWorkParameterSave) finds both stores holding the same save.
#include <signal.h>
#include <sys/wait.h>

#include <QFile>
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
};

TEST_F(SettingsSaveKillTest, AKillAtEveryStepLeavesBothStoresHoldingOneSaveOnceTheNextStartFinishesIt) {
  using Step = WorkParameterSaveStep;
  const struct {
    Step step;
    const char* rateLeft;  // what the kill leaves, before the next start
    const char* taxLeft;
    const char* after;  // both, after it
  } cases[] = {
      {Step::RowsWritten, "110005", "110005", "110005"},     // nothing reached a store: neither
      {Step::JournalWritten, "110005", "110005", "110006"},  // the journal names the save: it is finished
      {Step::SettingsWritten, "110005", "110006", "110006"},  // the file new, Reg old
      {Step::Committed, "110006", "110006", "110006"},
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

TEST_F(SettingsSaveKillTest, TheFinishKeepsALaterRowOfAnotherWorkstationAndAJournalOfAnotherCompany) {
  setBoth(u("6.5"));
  ASSERT_TRUE(killedIn([&] {
    saveWorkParametersWithSettings({{u("勞保費率"), u("7.5")}, {u("健保費率"), u("5.17")}},
                                   {{u("Settings"), u("Dtax"), u("7.5")}}, [](WorkParameterSaveStep reached) {
                                     if (reached == WorkParameterSaveStep::JournalWritten) raise(SIGKILL);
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
  EXPECT_EQ(rate(), u("6.5"));

  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(ours);
  file.close();
  EXPECT_TRUE(finishWorkParameterSave());
  EXPECT_EQ(rate(), u("7.5"));
  EXPECT_EQ(readWorkParameter(u("健保費率")), u("5.3"));
  EXPECT_EQ(tax(), u("7.5"));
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
