#include "platform/settings/Settings.h"

#include <QDir>
#include <QSettings>
#include <stdexcept>

#include "platform/errors/NumberedError.h"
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

}  // namespace

SettingsStore& currentSettings() {
  const auto& store = services().settings;
  if (!store) throw std::logic_error("no settings store installed");
  return *store;
}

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

bool SettingsStore::save(const QString& section, const QString& key, const QString& value) {
  const QString k = storedKey(*settings_, section, key);
  remember(k);
  settings_->setValue(k, value);
  return write();
}

bool SettingsStore::remove(const QString& section, const QString& key) {
  if (key.isEmpty()) {
    if (section.isEmpty()) return true;  // never everything at once
    const QString group = storedSection(*settings_, section);
    settings_->beginGroup(group);
    const QStringList keys = settings_->allKeys();
    settings_->endGroup();
    for (const QString& k : keys) remember(group + QLatin1Char('/') + k);
    settings_->remove(group);
  } else {
    const QString k = storedKey(*settings_, section, key);
    remember(k);
    settings_->remove(k);
  }
  return write();
}

void SettingsStore::remember(const QString& fullKey) {
  unwritten_.push_back({fullKey, settings_->contains(fullKey), settings_->value(fullKey)});
}

void SettingsStore::takeBackUnwritten() {
  for (auto it = unwritten_.rbegin(); it != unwritten_.rend(); ++it) {
    if (it->held)
      settings_->setValue(it->key, it->value);
    else
      settings_->remove(it->key);
  }
  unwritten_.clear();
}

bool SettingsStore::write() {
  if (batches_ > 0) return true;
  // A failure stays on the object that met it (also one met while reading the file): a fresh one, sharing the
  // changes held in memory, reports this write by itself.
  if (settings_->status() != QSettings::NoError) settings_ = std::make_unique<QSettings>(path_, QSettings::IniFormat);
  settings_->sync();
  if (settings_->status() == QSettings::NoError) {
    unwritten_.clear();
    return true;
  }
  takeBackUnwritten();
  return false;
}

namespace {

QString notWrittenText(const SettingsStore& store) {
  return QStringLiteral("設定無法寫入設定檔，未儲存任何設定：") + store.path();
}

}  // namespace

SettingsSave::SettingsSave(SettingsStore& store) : store_(store) { ++store_.batches_; }

SettingsSave::SettingsSave() : SettingsSave(currentSettings()) {}

SettingsSave::~SettingsSave() {
  if (!open_) return;
  --store_.batches_;
  // An outer save still holds the changes: they are its to write or drop.
  if (store_.batches_ == 0) store_.takeBackUnwritten();
}

bool SettingsSave::write() {
  open_ = false;
  --store_.batches_;
  return store_.write();
}

bool SettingsSave::writeFile() {
  if (write()) return true;
  prompter().message(QStringLiteral("75 ") + notWrittenText(store_), QStringLiteral("錯誤"), Icon::Information,
                     Buttons::Ok);
  return false;
}

void SettingsSave::writeFileOrThrow() {
  if (!write()) throw NumberedError(75, notWrittenText(store_));
}

void saveSettingsTogether(SettingsStore& store, const std::function<void()>& changes) {
  SettingsSave held(store);
  changes();
  held.writeFileOrThrow();
}

bool saveSettingsTold(const std::function<void()>& changes) {
  SettingsSave held;
  changes();
  return held.writeFile();
}

bool saveSettingsTold(const std::function<void(const SettingsSave&)>& changes) {
  SettingsSave held;
  changes(held);
  return held.writeFile();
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
  return currentSettings().get(section, key, defaultValue);
}

bool SaveSetting(const QString& section, const QString& key, const QString& value) {
  return currentSettings().save(section, key, value);
}

bool DeleteSetting(const QString& section, const QString& key) { return currentSettings().remove(section, key); }

void RememberSetting(const QString& section, const QString& key, const QString& value) {
  currentSettings().save(section, key, value);
}

std::vector<std::pair<QString, QString>> GetAllSettings(const QString& section) {
  return currentSettings().all(section);
}

}  // namespace platform
