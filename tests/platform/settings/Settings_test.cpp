/*
 * Checks a settings store that keeps texts by section and key in one ini file, and the free
 * functions and save scopes built over it. Single saves and removals go to the file at once, while
 * batched ones stay in memory until the end and are then written together or dropped. Most checks
 * look from two sides: through the store, and through the raw file or a second store opened on the
 * same path. Failures are provoked by putting a folder where the file belongs. The later tests
 * reach the store through the current services, where a scripted prompter records the boxes shown.
 */
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/errors/NumberedError.h"
#include "platform/services/Services.h"

namespace {

// Each test has a temporary folder of its own. The ini file isn't there until a test writes it or
// a store saves to it.
class SettingsStoreTest : public ::testing::Test {
 protected:
  QString iniPath() const { return dir.path() + QStringLiteral("/Ganu.ini"); }
  // Puts raw bytes in the file without going through a store. The QFile closes when the function
  // returns, so a store opened afterwards finds the whole text.
  void writeFile(const QByteArray& utf8) {
    QFile f(iniPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(utf8);
  }

  // Reads the file as it stands on disk, past anything a store holds in memory. A file that can't
  // be opened gives empty bytes.
  QByteArray fileText() const {
    QFile f(iniPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir dir;
};

TEST_F(SettingsStoreTest, TextsRoundTripThroughTheFile) {
  // The values hold what an ini file could take for its own syntax: commas, a leading @,
  // semicolons, quotes, an equals sign and outer spaces. Names with a space or Chinese characters
  // are tried too.
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Settings", "PRTNo2", "產品編號"},
      {"Settings", "PRTSet6", "支,個,組,只,打,箱,盒,pcs,台"},
      {"Sys", "PicDir", "/home/用戶/圖片/"},
      {"Sys", "Blank", ""},
      {"Sys", "At", "@Variant(abc)"},
      {"Sys", "Semi", "a;b #c"},
      {"Sys", "Quote", "say \"hi\"=ok"},
      {"Sys", "Spaces", "  padded  "},
      {"General", "Key", "一般"},
      {"列印", "欄位 名稱", "值"},
  };
  {
    // The inner block ends this store before another opens the file, so the values read below
    // can't come from its memory.
    platform::SettingsStore store(iniPath());
    for (const auto& c : cases) {
      store.save(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QString::fromUtf8(c.value));
    }
  }
  platform::SettingsStore reopened(iniPath());
  for (const auto& c : cases) {
    // DEFAULT is none of the stored values, so a lost key shows, even for Blank, whose stored text
    // is empty.
    EXPECT_EQ(reopened.get(QString::fromUtf8(c.section), QString::fromUtf8(c.key), QStringLiteral("DEFAULT")),
              QString::fromUtf8(c.value))
        << c.section << "/" << c.key;
  }
}

TEST_F(SettingsStoreTest, MissingKeyGivesTheDefaultButAStoredEmptyTextDoesNot) {
  platform::SettingsStore store(iniPath());
  store.save(QStringLiteral("Settings"), QStringLiteral("TradSmNote"), QString());
  // The stored empty text wins over the default; only a key that isn't there gives 帶料, as the next
  // read shows.
  EXPECT_EQ(store.get(QStringLiteral("Settings"), QStringLiteral("TradSmNote"), QStringLiteral("帶料")), QString());
  EXPECT_TRUE(store.contains(QStringLiteral("Settings"), QStringLiteral("TradSmNote")));
  EXPECT_EQ(store.get(QStringLiteral("Settings"), QStringLiteral("Missing"), QStringLiteral("帶料")),
            QStringLiteral("帶料"));
  EXPECT_FALSE(store.contains(QStringLiteral("Settings"), QStringLiteral("Missing")));
}

TEST_F(SettingsStoreTest, ReadsAHandEditedFile) {
  writeFile(
      "[Settings]\n"
      "PRTSet6=\xe6\x94\xaf, \xe5\x80\x8b,pcs\n"  // 支, 個,pcs: an unquoted comma makes a list
      "ComSet1=NT$,US$\n"
      "QuDou=2\n"
      "[Sys]\n"
      "PicDir=/srv/\xe5\x9c\x96/\n");
  platform::SettingsStore store(iniPath());
  // The list is joined again with bare commas, so the space typed after the first comma is gone:
  // "支, 個,pcs" reads as "支,個,pcs".
  EXPECT_EQ(store.get(QStringLiteral("Settings"), QStringLiteral("PRTSet6")), QStringLiteral("支,個,pcs"));
  EXPECT_EQ(store.get(QStringLiteral("Settings"), QStringLiteral("ComSet1")), QStringLiteral("NT$,US$"));
  EXPECT_EQ(store.get(QStringLiteral("Settings"), QStringLiteral("QuDou")), QStringLiteral("2"));
  EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("PicDir")), QStringLiteral("/srv/圖/"));
  const auto pairs = store.all(QStringLiteral("Settings"));
  ASSERT_EQ(pairs.size(), 3u);
  // Pairs come in order of key, not of the file: PRTSet6 is written first but stands second, after
  // ComSet1 and before QuDou.
  EXPECT_EQ(pairs[1], std::make_pair(QStringLiteral("PRTSet6"), QStringLiteral("支,個,pcs")));
}

TEST_F(SettingsStoreTest, NamesMatchWithoutRegardToCase) {
  platform::SettingsStore store(iniPath());
  store.save(QStringLiteral("Settings"), QStringLiteral("PrtSet5"), QStringLiteral("《"));
  EXPECT_EQ(store.get(QStringLiteral("settings"), QStringLiteral("PRTSET5")), QStringLiteral("《"));

  // Saving under another spelling replaces the value but keeps the names as first written, so
  // there is still one section, Settings, with one key, PrtSet5.
  store.save(QStringLiteral("SETTINGS"), QStringLiteral("PRTSet5"), QStringLiteral("〈"));
  EXPECT_EQ(store.sections(), QStringList{QStringLiteral("Settings")});
  const auto pairs = store.all(QStringLiteral("settings"));
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0], std::make_pair(QStringLiteral("PrtSet5"), QStringLiteral("〈")));

  store.remove(QStringLiteral("settings"), QStringLiteral("prtset5"));
  EXPECT_FALSE(store.contains(QStringLiteral("Settings"), QStringLiteral("PrtSet5")));
}

TEST_F(SettingsStoreTest, RemovesKeysAndSectionsAndListsThem) {
  platform::SettingsStore store(iniPath());
  // Saved out of order on purpose: B before A and Sys before Frame, while the lists below come
  // back sorted.
  store.save(QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("2"));
  store.save(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1"));
  store.save(QStringLiteral("Frame"), QStringLiteral("X"), QStringLiteral("9"));
  EXPECT_EQ(store.sections(), (QStringList{QStringLiteral("Frame"), QStringLiteral("Sys")}));

  const std::vector<std::pair<QString, QString>> expected{{QStringLiteral("A"), QStringLiteral("1")},
                                                          {QStringLiteral("B"), QStringLiteral("2")}};
  EXPECT_EQ(store.all(QStringLiteral("Sys")), expected);
  EXPECT_TRUE(store.all(QStringLiteral("Absent")).empty());

  store.remove(QStringLiteral("Sys"), QStringLiteral("A"));
  EXPECT_FALSE(store.contains(QStringLiteral("Sys"), QStringLiteral("A")));
  EXPECT_TRUE(store.contains(QStringLiteral("Sys"), QStringLiteral("B")));

  store.remove(QString());  // an empty section names nothing
  EXPECT_TRUE(store.contains(QStringLiteral("Frame"), QStringLiteral("X")));

  // Without a key the whole section goes, here with B still in it.
  store.remove(QStringLiteral("Sys"));
  EXPECT_EQ(store.sections(), QStringList{QStringLiteral("Frame")});
  // Removals reach the file at once.
  EXPECT_EQ(platform::SettingsStore(iniPath()).sections(), QStringList{QStringLiteral("Frame")});
}

TEST_F(SettingsStoreTest, SavesReachTheFileAtOnce) {
  platform::SettingsStore writer(iniPath());
  writer.save(QStringLiteral("Sys"), QStringLiteral("DStock"), QStringLiteral("1"));
  // The writer is still alive here, so the value must have been written by save itself and not on
  // the store's destruction.
  EXPECT_EQ(platform::SettingsStore(iniPath()).get(QStringLiteral("Sys"), QStringLiteral("DStock")),
            QStringLiteral("1"));
}

TEST_F(SettingsStoreTest, AFileThatCannotBeWrittenIsReportedAndNothingIsKeptInMemory) {
  platform::SettingsStore store(iniPath());
  // This save must succeed first, as it makes the file that is then removed and replaced.
  ASSERT_TRUE(store.save(QStringLiteral("Sys"), QStringLiteral("DStock"), QStringLiteral("1")));
  // The file's place taken by a folder: no write can replace it, as on a full or read-only disk.
  ASSERT_TRUE(QFile::remove(iniPath()));
  ASSERT_TRUE(QDir().mkdir(iniPath()));
  EXPECT_FALSE(store.save(QStringLiteral("Sys"), QStringLiteral("CUnit"), QStringLiteral("1")));
  // A save that returned false leaves no trace: the store goes on answering with the default and
  // doesn't offer a value the file lacks.
  EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("CUnit"), QStringLiteral("none")), QStringLiteral("none"));
  EXPECT_FALSE(store.remove(QStringLiteral("Sys"), QStringLiteral("DStock")));

  try {
    // Inside the batch nothing is written yet, so the result of this save is not what tells of the
    // failure. The write at the end fails and throws.
    platform::saveSettingsTogether(store, [&] { store.save(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1")); });
    ADD_FAILURE() << "a batch that was not written reported success";
  } catch (const platform::NumberedError& e) {
    EXPECT_EQ(e.number(), 75);
    EXPECT_TRUE(e.description().contains(iniPath())) << e.what();
  }
  EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("none"));
  // Once the file can be written again, a save reaches it.
  ASSERT_TRUE(QDir().rmdir(iniPath()));
  EXPECT_TRUE(store.save(QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("2")));
  EXPECT_TRUE(fileText().contains("B=2"));
  // The value of the failed batch must not come along with the next write that succeeds.
  EXPECT_FALSE(fileText().contains("A=1"));
}

TEST_F(SettingsStoreTest, ChangesSavedTogetherReachTheFileOnceAtTheEndAndNotAtAllAfterAFailure) {
  platform::SettingsStore store(iniPath());
  store.save(QStringLiteral("Sys"), QStringLiteral("Old"), QStringLiteral("0"));
  // A type unrelated to std::exception shows that whatever the changes throw passes through the
  // batch unchanged.
  struct Stopped {};
  EXPECT_THROW(platform::saveSettingsTogether(store,
                                              [&] {
                                                store.save(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1"));
                                                store.remove(QStringLiteral("Sys"), QStringLiteral("Old"));
                                                // Held in memory: the store reads it, the file does not hold it yet.
                                                EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("A")), QStringLiteral("1"));
                                                // The file still has its state from before the
                                                // batch: Old is there and A is not, though the store
                                                // already answers with A.
                                                EXPECT_FALSE(fileText().contains("A=1"));
                                                EXPECT_TRUE(fileText().contains("Old=0"));
                                                throw Stopped{};
                                              }),
               Stopped);
  // Ended by a failure of the changes: dropped.
  EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("none")), QStringLiteral("none"));
  // Dropping the batch undoes removals as well as saves, so Old is back with its 0.
  EXPECT_EQ(store.get(QStringLiteral("Sys"), QStringLiteral("Old")), QStringLiteral("0"));
  // One batch may span several sections; both values have to arrive with the single write.
  platform::saveSettingsTogether(store, [&] {
    store.save(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1"));
    store.save(QStringLiteral("Trade"), QStringLiteral("B"), QStringLiteral("2"));
  });
  const platform::SettingsStore reader(iniPath());
  // Joining the two values checks both at once: "1" and "2" give "12", and a missing one would
  // change the text.
  EXPECT_EQ(reader.get(QStringLiteral("Sys"), QStringLiteral("A")) + reader.get(QStringLiteral("Trade"), QStringLiteral("B")),
            QStringLiteral("12"));
}

TEST_F(SettingsStoreTest, DefaultPathFollowsTheConfigFolder) {
  const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
  // qgetenv gives empty bytes for an unset variable as for an empty one, so whether it was set has
  // to be kept apart.
  const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");

  qputenv("XDG_CONFIG_HOME", QByteArray("/tmp/cfg"));
  EXPECT_EQ(platform::SettingsStore::defaultPath(QStringLiteral("Ganu")), QStringLiteral("/tmp/cfg/Ganu/Ganu.ini"));
  qunsetenv("XDG_CONFIG_HOME");
  // Without the variable the path falls back to .config in the home folder. The name given changes
  // only the file: Polt.ini still lies in the folder Ganu.
  EXPECT_EQ(platform::SettingsStore::defaultPath(QStringLiteral("Polt")),
            QDir::homePath() + QStringLiteral("/.config/Ganu/Polt.ini"));

  // The environment belongs to the whole process, so the old value is put back for later tests. If
  // there was none, the unset above already restored that.
  if (wasSet) qputenv("XDG_CONFIG_HOME", saved);
}

TEST_F(SettingsStoreTest, StoreCreatesItsFolder) {
  // Neither config nor the Ganu folder below it exists yet, so the save has to make both levels.
  const QString nested = dir.path() + QStringLiteral("/config/Ganu/Ganu.ini");
  platform::SettingsStore store(nested);
  store.save(QStringLiteral("Sys"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_TRUE(QFile::exists(nested));
}

TEST_F(SettingsStoreTest, FreeFunctionsUseTheCurrentServicesStore) {
  platform::Services services;
  services.settings = std::make_shared<platform::SettingsStore>(iniPath());
  platform::ServicesScope scope(services);

  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("PrtLevel"), QStringLiteral("3"));
  // Read straight from the store object, which shows that the free function wrote to this store
  // and no other.
  EXPECT_EQ(services.settings->get(QStringLiteral("Sys"), QStringLiteral("PrtLevel")), QStringLiteral("3"));
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("PrtLevel"), QStringLiteral("2")),
            QStringLiteral("3"));
  EXPECT_EQ(platform::GetAllSettings(QStringLiteral("Sys")).size(), 1u);
  platform::DeleteSetting(QStringLiteral("Sys"), QStringLiteral("PrtLevel"));
  EXPECT_EQ(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("PrtLevel"), QStringLiteral("2")),
            QStringLiteral("2"));
}

TEST_F(SettingsStoreTest, FreeFunctionsWithoutAStoreFailLoudly) {
  platform::Services services;
  platform::ServicesScope scope(services);
  // With no store in the current services even a read throws, and doesn't quietly answer with a
  // default.
  EXPECT_THROW(platform::GetSetting(QStringLiteral("Sys"), QStringLiteral("X")), std::logic_error);
}

// A window's settings save, through the current services as the windows make it.
class SettingsSaveTest : public SettingsStoreTest {
 protected:
  // The members are built before this body runs, so scope already stands when the store and the
  // prompter are put in. The tests rely on the scope seeing these later changes to services.
  SettingsSaveTest() {
    services.settings = std::make_shared<platform::SettingsStore>(iniPath());
    services.prompter = prompter;
  }
  // Asks the store and not the file. "none" marks a key that isn't there.
  QString stored(const char* key) const {
    return services.settings->get(QStringLiteral("Sys"), QString::fromLatin1(key), QStringLiteral("none"));
  }
  // The file's place taken by a folder: no write can replace it, as on a full or read-only disk.
  void makeFileUnwritable() {
    // The file has to go first, since mkdir fails where a file already has the name.
    QFile::remove(iniPath());
    ASSERT_TRUE(QDir().mkdir(iniPath()));
  }
  std::shared_ptr<platform::ScriptedPrompter> prompter = std::make_shared<platform::ScriptedPrompter>();
  platform::Services services;
  // Declared after services so that it is built later and destroyed earlier; the scope never
  // outlives what it refers to.
  platform::ServicesScope scope{services};
};

TEST_F(SettingsSaveTest, ASaveReachesTheFileOnceAtItsCommitAndAnUncommittedOneStoresNothing) {
  {
    platform::SettingsSave held;
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1"));
    {
      // A save made inside another joins it: the outer one writes.
      platform::SettingsSave inner;
      platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("2"));
      // The inner save reports success though nothing is on disk yet; whether the values get there
      // is up to the outer one.
      EXPECT_TRUE(inner.writeFile());
    }
    // The inner save has ended by now, and still B is not in the file.
    EXPECT_FALSE(fileText().contains("B=2"));
    EXPECT_TRUE(held.writeFile());
  }
  EXPECT_TRUE(fileText().contains("A=1"));
  EXPECT_TRUE(fileText().contains("B=2"));
  {
    // Ended without a commit (a save that returned early): dropped, in the store as in the file.
    platform::SettingsSave held;
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("C"), QStringLiteral("3"));
    platform::DeleteSetting(QStringLiteral("Sys"), QStringLiteral("A"));
  }
  EXPECT_EQ(stored("C"), QStringLiteral("none"));
  // The deletion was dropped along with the new value, so A has the 1 committed before.
  EXPECT_EQ(stored("A"), QStringLiteral("1"));
  // Giving up a save is no failure: no box is shown for it.
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SettingsSaveTest, AFailedSaveIsToldOnceAndStoresNothing) {
  // Stored while the file can still be written, so there is an earlier value for the failed save
  // to fall back to.
  platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("0"));
  makeFileUnwritable();
  EXPECT_FALSE(platform::saveSettingsTold([] {
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("A"), QStringLiteral("1"));
    platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("2"));
    platform::DeleteSetting(QStringLiteral("Sys"), QStringLiteral("A"));
  }));
  // Three changes failed together but give one box, since the write is tried for the run as a
  // whole.
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text, QStringLiteral("75 設定無法寫入設定檔，未儲存任何設定：") + iniPath());
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::Ok);
  // The file's place is a folder by now, so this 0 comes from the store's memory, back at the
  // state before the failed run.
  EXPECT_EQ(stored("A"), QStringLiteral("0"));
  EXPECT_EQ(stored("B"), QStringLiteral("none"));
  // The same text as the thrown error of a run that reports its failures itself.
  try {
    // This variant throws and shows nothing itself, so the count below stays at one box.
    platform::saveSettingsTogether(*services.settings, [] { platform::SaveSetting(QStringLiteral("Sys"), QStringLiteral("B"), QStringLiteral("2")); });
    ADD_FAILURE() << "a save that was not written reported success";
  } catch (const platform::NumberedError& e) {
    // what() carries the text as UTF-8, number and path included, and must match the box word for
    // word.
    EXPECT_EQ(QString::fromUtf8(e.what()), prompter->last().text);
  }
  EXPECT_EQ(prompter->shown.size(), 1u);
}

}  // namespace
