#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>
#include <stdexcept>

#include "platform/services/Services.h"

namespace platform {

namespace {

// The name in `names` that equals `wanted`, or failing that equals it without regard to case (section and key
// names were never case-sensitive for the users of this store); `wanted` itself when none does.
QString matchName(const QStringList& names, const QString& wanted) {
  if (names.contains(wanted)) return wanted;
  for (const QString& name : names) {
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
  }
  return wanted;
}

// A stored value as text: a list (an unquoted comma in a hand-edited file) becomes its parts joined by commas.
QString valueText(const QVariant& value) {
  if (!value.isValid()) return {};
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
  return value.toString();
}

// The stored spelling of a section's name (see matchName).
QString storedSection(QSettings& s, const QString& section) {
  return matchName(s.childGroups(), section);
}

// The full QSettings key of section/key in its stored spelling; the given spelling when it is not stored.
QString storedKey(QSettings& s, const QString& section, const QString& key) {
  const QString exact = section.isEmpty() ? key : section + QLatin1Char('/') + key;
  if (s.contains(exact)) return exact;
  const QString group = section.isEmpty() ? section : storedSection(s, section);
  s.beginGroup(group);
  const QString name = matchName(s.childKeys(), key);
  s.endGroup();
  return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

SettingsStore& currentStore() {
  const auto& store = services().settings;
  if (!store) throw std::logic_error("no settings store installed");
  return *store;
}

}  // namespace

SettingsStore::SettingsStore(const QString& iniPath)
    : path_(iniPath), settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath(const QString& programTitle) {
  QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.config");
  return QDir::cleanPath(base + QStringLiteral("/Ganu/") + programTitle + QStringLiteral(".ini"));
}

QString SettingsStore::get(const QString& section, const QString& key, const QString& defaultValue) const {
  const QString k = storedKey(*settings_, section, key);
  if (!settings_->contains(k)) return defaultValue;
  return valueText(settings_->value(k));
}

void SettingsStore::save(const QString& section, const QString& key, const QString& value) {
  settings_->setValue(storedKey(*settings_, section, key), value);
  settings_->sync();
}

void SettingsStore::remove(const QString& section, const QString& key) {
  if (key.isEmpty()) {
    if (section.isEmpty()) return;  // never everything at once
    settings_->remove(storedSection(*settings_, section));
  } else {
    settings_->remove(storedKey(*settings_, section, key));
  }
  settings_->sync();
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
  return settings_->contains(storedKey(*settings_, section, key));
}

QStringList SettingsStore::sections() const { return settings_->childGroups(); }

std::vector<std::pair<QString, QString>> SettingsStore::all(const QString& section) const {
  std::vector<std::pair<QString, QString>> pairs;
  const QString group = storedSection(*settings_, section);
  if (group.isEmpty()) return pairs;
  settings_->beginGroup(group);
  const QStringList keys = settings_->childKeys();
  pairs.reserve(std::size_t(keys.size()));
  for (const QString& key : keys) pairs.emplace_back(key, valueText(settings_->value(key)));
  settings_->endGroup();
  return pairs;
}

void SettingsStore::sync() { settings_->sync(); }

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) {
  return currentStore().get(section, key, defaultValue);
}

void SaveSetting(const QString& section, const QString& key, const QString& value) {
  currentStore().save(section, key, value);
}

void DeleteSetting(const QString& section, const QString& key) { currentStore().remove(section, key); }

std::vector<std::pair<QString, QString>> GetAllSettings(const QString& section) {
  return currentStore().all(section);
}

}  // namespace platform
