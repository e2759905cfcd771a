#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

namespace platform {

// The per-user settings store of one program: sections and keys in an INI file named after the program's title.
// Texts are stored as UTF-8. Section and key names are matched without regard to case, as the users of this store
// always had them: a key saved as "PrtSet5" is read, replaced and removed as "PRTSet5" (the stored spelling is
// kept). Every save and removal is written to the file at once, unless a SettingsSave holds them. The file is
// always replaced whole (a temporary file renamed over it), so a failed or killed write leaves the previous file.
class SettingsStore {
 public:
  explicit SettingsStore(const QString& iniPath);
  ~SettingsStore();
  // The settings file of a program title under the user's config folder ($XDG_CONFIG_HOME/Ganu/<title>.ini).
  static QString defaultPath(const QString& programTitle);

  const QString& path() const { return path_; }
  // The stored text, or `defaultValue` when the key is missing. A value the file holds as a list (an unquoted
  // comma in a hand-edited file) reads back as the text it was, the parts joined by commas.
  QString get(const QString& section, const QString& key, const QString& defaultValue = {}) const;
  // False when the file could not be written (a full or read-only disk): the store then holds what the file holds,
  // without the value. Inside a batch the value is held and the batch's writing of the file tells.
  bool save(const QString& section, const QString& key, const QString& value);
  // Removes one key, or the whole section when `key` is empty (an empty section and key remove nothing). False
  // when the file could not be written, as for save.
  bool remove(const QString& section, const QString& key = {});
  bool contains(const QString& section, const QString& key) const;
  QStringList sections() const;
  // The keys of a section with their texts, in the store's order (by key name); nothing for an absent section.
  std::vector<std::pair<QString, QString>> all(const QString& section) const;
  void sync();

  // What a key held before a change of it, so that the changes the file never took can be taken back (QSettings
  // keeps them in memory, shared by every QSettings of the file, until a write succeeds).
  struct Before {
    QString key;
    bool held = false;
    QVariant value;
  };

 private:
  friend class SettingsSave;
  // Writes the file when no batch holds the writes; false on failure, with the unwritten changes taken back.
  bool write();
  void remember(const QString& fullKey);
  void takeBackUnwritten();
  QString path_;
  std::unique_ptr<QSettings> settings_;
  std::vector<Before> unwritten_;
  int batches_ = 0;
};

// A window's save of its settings: every save and removal of the store made while it lives is held back and
// reaches the file once, whole, at writeFile() (a kill or a failure leaves the file as it was before, never a mix).
// A failed write is told to the user in the settings window's box, "75 設定無法寫入設定檔，未儲存任何設定：<file>"
// titled "錯誤", and writeFile() gives false, so that the window shows no success text. Ended without writeFile() (the
// save returned early or threw), the held changes are dropped. A save made while another is held joins it, and
// the outer one writes.
//
//   platform::SettingsSave held;
//   platform::SaveSetting(...);
//   if (!held.writeFile()) return;
class SettingsSave {
 public:
  explicit SettingsSave(SettingsStore& store);
  SettingsSave();  // the current program's store
  ~SettingsSave();
  SettingsSave(const SettingsSave&) = delete;
  SettingsSave& operator=(const SettingsSave&) = delete;

  // Writes the held changes; false, after telling the user, when the file could not be written.
  bool writeFile();
  // Writes the held changes; throws platform::NumberedError (75) naming the file when it could not be written,
  // for a run that reports its failures itself.
  void writeFileOrThrow();

 private:
  bool write();
  SettingsStore& store_;
  bool open_ = true;
};

// Runs `changes` (saves and removals of `store`) as one SettingsSave: held back, then written once, whole. Throws
// as writeFileOrThrow does; the held values are then dropped, as they are when `changes` throws.
void saveSettingsTogether(SettingsStore& store, const std::function<void()>& changes);
// The current program's changes saved together and a failure told, as SettingsSave::writeFile does.
bool saveSettingsTold(const std::function<void()>& changes);
// The same for changes made by writers that take the save they run inside (a writer of another file than the one
// that holds the save names it so: it can only be called inside one).
bool saveSettingsTold(const std::function<void(const SettingsSave&)>& changes);

// The current program's settings (platform::services().settings).
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {});
// False when the settings file could not be written (see SettingsStore::save). A window's save of its settings
// makes these inside a SettingsSave, which writes them together and tells a failure.
bool SaveSetting(const QString& section, const QString& key, const QString& value);
bool DeleteSetting(const QString& section, const QString& key = {});
// A state a window remembers as a side effect of being used (a column width, its place on the screen, the last
// choice of an option, folder or filter, kept when it closes or as it changes), written at once. A file that
// cannot take it is not told: the user asked for no save, and a box at every close would be noise on a full
// disk; the state is then simply not remembered.
void RememberSetting(const QString& section, const QString& key, const QString& value);
// The current program's store.
SettingsStore& currentSettings();
std::vector<std::pair<QString, QString>> GetAllSettings(const QString& section);

}  // namespace platform
