/*
 * Reads and writes the options through the settings service and turns stored photo names into
 * paths. load() and save() must agree on each key and its text form: flags are "1" or "0", and the
 * titles are one joined text.
 */
#include "ganu/master/staff/StaffSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ganu/core/DataFolder.h"
#include "ganu/core/Session.h"
#include "ganu/core/TextHelpers.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::staff {

namespace {

const QString kSection = QStringLiteral("Settings");

QString setting(const char* key, const QString& fallback) {
  return platform::GetSetting(kSection, QString::fromLatin1(key), fallback);
}

}  // namespace

QString defaultTitles() { return QStringLiteral("會計,出納,採購,主任,經理,總經理,董事長"); }



StaffSettings StaffSettings::load() {
  StaffSettings s;
  // A stored number other than 1 switches the flag off; a missing key takes the default given
  // here.
  s.generatedCodes = text::readNumber(setting("StufSet1", QStringLiteral("1"))) == 1;
  s.digits = setting("StufSet2", QStringLiteral("5"));
  s.prefix = setting("StufSet3", QStringLiteral("S"));
  s.titles = splitPhrases(setting("StufSet6", defaultTitles()));
  s.helperInput = text::readNumber(setting("StufSet9", QStringLiteral("1"))) == 1;
  return s;
}

bool StaffSettings::save() const {
  // held is created before the first SaveSetting, and writeFile() ends the group and tells whether
  // the file was written.
  platform::SettingsSave held;
  platform::SaveSetting(kSection, QStringLiteral("StufSet1"), generatedCodes ? QStringLiteral("1") : QStringLiteral("0"));
  platform::SaveSetting(kSection, QStringLiteral("StufSet2"), digits.isEmpty() ? QStringLiteral("3") : digits);
  platform::SaveSetting(kSection, QStringLiteral("StufSet3"), prefix);
  platform::SaveSetting(kSection, QStringLiteral("StufSet6"), joinPhrases(titles));
  platform::SaveSetting(kSection, QStringLiteral("StufSet9"), helperInput ? QStringLiteral("1") : QStringLiteral("0"));
  return held.writeFile();
}

int StaffSettings::width() const { return std::max(1, text::clampToInt<int>(text::readNumber(digits))); }

QString photoFile(const QString& stored) {
  if (stored.isEmpty()) return {};
  // Backslashes become slashes first, so that QFileInfo splits Windows paths on other platforms
  // too: "C:\old\a.jpg" leaves "a.jpg".
  const QString name = QFileInfo(QString(stored).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
  if (!isPlainName(name)) return {};
  // The folder and the name are joined without a separator, so gPicDir must already end in one.
  return session().gPicDir + name;
}

}  // namespace ganu::staff
