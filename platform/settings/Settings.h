#pragma once
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

class QSettings;

namespace platform {

// The per-user settings store of one program: sections and keys in an INI file named after the program's title.
// Texts are stored as UTF-8. Section and key names are matched without regard to case, as the users of this store
// always had them: a key saved as "PrtSet5" is read, replaced and removed as "PRTSet5" (the stored spelling is
// kept). Every save and removal is written to the file at once.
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
  void save(const QString& section, const QString& key, const QString& value);
  // Removes one key, or the whole section when `key` is empty (an empty section and key remove nothing).
  void remove(const QString& section, const QString& key = {});
  bool contains(const QString& section, const QString& key) const;
  QStringList sections() const;
  // The keys of a section with their texts, in the store's order (by key name); nothing for an absent section.
  std::vector<std::pair<QString, QString>> all(const QString& section) const;
  void sync();

 private:
  QString path_;
  std::unique_ptr<QSettings> settings_;
};

// The current program's settings (platform::services().settings).
QString GetSetting(const QString& section, const QString& key, const QString& defaultValue = {});
void SaveSetting(const QString& section, const QString& key, const QString& value);
void DeleteSetting(const QString& section, const QString& key = {});
std::vector<std::pair<QString, QString>> GetAllSettings(const QString& section);

}  // namespace platform
