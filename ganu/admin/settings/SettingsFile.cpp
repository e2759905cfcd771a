#include "ganu/admin/settings/SettingsFile.h"

#include "ganu/core/FileErrors.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp950.h"

namespace ganu::admin::settings {

namespace {

const QString kSeparator = QStringLiteral(" Stg=");
const QString kMarker = QStringLiteral("CopyRegUse");

// Keys whose values are SQL text or column lists (saved searches and field lists): a file could turn them into
// statements, so they are never taken from one.
bool holdsSql(const QString& section, const QString& key) {
  if (section.compare(QLatin1String("SQLStr"), Qt::CaseInsensitive) == 0) return key.compare(kMarker, Qt::CaseInsensitive) != 0;
  return section.compare(QLatin1String("Settings"), Qt::CaseInsensitive) == 0 &&
         (key.compare(QLatin1String("PrtSet22"), Qt::CaseInsensitive) == 0 ||
          key.compare(QLatin1String("PrtSet23"), Qt::CaseInsensitive) == 0);
}

QString knownSection(const QString& section) {
  for (const QString& s : settingsFileSections())
    if (s.compare(section, Qt::CaseInsensitive) == 0) return s;
  return {};
}

}  // namespace

const QStringList& settingsFileSections() {
  static const QStringList sections = {QStringLiteral("ACC"),    QStringLiteral("AccSet"),   QStringLiteral("Mark"),
                                       QStringLiteral("PrintSet"), QStringLiteral("SaSet"),  QStringLiteral("Settings"),
                                       QStringLiteral("SQLStr"), QStringLiteral("Sys"),      QStringLiteral("Trade")};
  return sections;
}

SettingsExport buildSettingsExport() {
  SettingsExport out;
  QString text;
  for (const QString& section : settingsFileSections()) {
    for (const auto& [key, value] : platform::GetAllSettings(section)) {
      // A value that the file's lines cannot hold whole (a line break, the separator itself) stays out, named.
      if (isSecretSetting(key) || value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')) ||
          value.contains(kSeparator) || key.contains(kSeparator)) {
        out.leftOut << section + QLatin1Char('/') + key;
        continue;
      }
      text += section + kSeparator + key + kSeparator + value + QStringLiteral("\r\n");
      ++out.count;
    }
  }
  text += QStringLiteral("\r\n");
  out.content = text.toUtf8();
  return out;
}

void writeSettingsFile(const QString& path, const QByteArray& content) {
  const std::optional<platform::ErrorText> failed =
      writeWholeFile(path, [&](QIODevice& file) { return file.write(content) == content.size(); });
  if (failed) throw db::Error(failed->number, failed->description);
}

SettingsFileError::SettingsFileError(int line, const QString& reason)
    : std::runtime_error(reason.toStdString()), line_(line), reason_(reason) {}

QString SettingsFileError::messageText() const {
  return QStringLiteral("第 %1 行：").arg(line_) + reason_;
}

SettingsImport planSettingsImport(const QByteArray& content) {
  SettingsImport plan;
  const QStringList lines = text::fromUtf8OrCp950(content).split(QStringLiteral("\r\n"));
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const int number = i + 1;
    if (line.isEmpty()) continue;
    const QStringList pieces = line.split(kSeparator);
    if (pieces.size() < 3 || pieces[0].isEmpty() || pieces[1].isEmpty())
      throw SettingsFileError(number, QStringLiteral("不是「區段 Stg=名稱 Stg=值」的設定行：") + line);
    const QString section = knownSection(pieces[0]);
    const QString& key = pieces[1];
    const QString& value = pieces[2];
    const QString name = pieces[0] + QLatin1Char('/') + key;
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
      throw SettingsFileError(number, QStringLiteral("設定值不可跨行：") + name);
    // The store would split such a name into sub-sections, out of reach of every reader and of the next export.
    if (pieces[0].contains(QLatin1Char('/')) || pieces[0].contains(QLatin1Char('\\')) || key.contains(QLatin1Char('/')) ||
        key.contains(QLatin1Char('\\')))
      throw SettingsFileError(number, QStringLiteral("區段及名稱不可含「/」或「\\」：") + name);
    // Section SaSet is the catalogue's alone: the payroll values it once held live in table Reg now, and an old
    // file's copies of them would be a second copy that nothing reads.
    const bool unknownPayrollKey = section == QLatin1String("SaSet") && !findSetting(section, key) &&
                                   key.compare(kMarker, Qt::CaseInsensitive) != 0;
    if (section.isEmpty() || isSecretSetting(key) || holdsSql(section, key) || unknownPayrollKey) {
      plan.skipped << name;
      continue;
    }
    QString written = value;
    if (const SettingKey* entry = findSetting(section, key)) {
      const std::optional<QString> checked = checkedSettingValue(*entry, value);
      if (!checked) throw SettingsFileError(number, name + QStringLiteral(" 的設定值不符：") + value);
      written = *checked;
    }
    plan.values.push_back({section, key, written});
  }
  return plan;
}

void applySettingsImport(const SettingsImport& plan) {
  platform::saveSettingsTogether(platform::currentSettings(), [&] {
    for (const SettingValue& v : plan.values) platform::SaveSetting(v.section, v.key, v.value);
  });
}

void deleteAllSettings() {
  platform::saveSettingsTogether(platform::currentSettings(), [] {
    for (const QString& section : settingsFileSections()) platform::DeleteSetting(section);
  });
}

}  // namespace ganu::admin::settings
