/*
 * Loads and stores the company window's options as texts of one settings section, with the
 * defaults filled in on reading. Numbers stay as the typed text in the structure and become
 * integers in width() and shortNameChars(), which also set their lower bounds. Phrase lists pass
 * through splitPhrases and joinPhrases.
 */
#include "ganu/master/companies/CompanySettings.h"

#include "ganu/core/TextHelpers.h"

#include "ganu/master/staff/StaffSettings.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::companies {

namespace {

const QString kSection = QStringLiteral("Settings");

QString setting(const char* key, const QString& fallback) {
  return platform::GetSetting(kSection, QString::fromLatin1(key), fallback);
}

void store(const char* key, const QString& value) { platform::SaveSetting(kSection, QString::fromLatin1(key), value); }

QString yesNo(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QString defaultCompanyTitles() { return staff::defaultTitles(); }

QString defaultIndustries() { return QString::fromUtf8("代工,加工,車床,銑床,模具"); }

CompanySettings CompanySettings::load() {
  CompanySettings s;
  // A switch is on only for the number 1; any other stored number reads as off.
  s.generatedCodes = text::readNumber(setting("CompSet1", QStringLiteral("1"))) == 1;
  s.digits = setting("CompSet2", QStringLiteral("4"));
  s.prefix = setting("CompSet3", QStringLiteral("A"));
  s.shortNameLength = setting("CompSet4", QStringLiteral("2"));
  s.titles = splitPhrases(setting("CompSet6", defaultCompanyTitles()));
  s.industries = splitPhrases(setting("CompSet7", defaultIndustries()));
  s.helperInput = text::readNumber(setting("CompSet9", QStringLiteral("1"))) == 1;
  s.addressesFollow = text::readNumber(setting("Mail2", QStringLiteral("1"))) == 1;
  s.diallingCode = setting("CompSetNs", QStringLiteral("886"));
  return s;
}

bool CompanySettings::save() const {
  // Stands before the first store, and its writeFile() gives the result of the whole save.
  platform::SettingsSave held;
  store("CompSet1", yesNo(generatedCodes));
  store("CompSet2", digits.isEmpty() ? QStringLiteral("3") : digits);
  store("CompSet3", prefix);
  store("CompSet4", shortNameLength);
  store("CompSet6", joinPhrases(titles));
  store("CompSet7", joinPhrases(industries));
  store("CompSet9", yesNo(helperInput));
  store("Mail2", yesNo(addressesFollow));
  store("CompSetNs", diallingCode);
  return held.writeFile();
}

// The text "4" gives 4, while "0" is raised to 1.
int CompanySettings::width() const { return std::max(1, text::clampToInt<int>(text::readNumber(digits))); }

// A negative number gives 0, which proposes an empty short name.
int CompanySettings::shortNameChars() const {
  return std::max(0, text::clampToInt<int>(text::readNumber(shortNameLength)));
}

// Digits "4" with prefix "A" make 5 and fit; "5" with "A" make 6 and do not. An empty box with
// "AB" makes 3 + 2 and fits.
bool codeLengthFits(const QString& digits, const QString& prefix) {
  const double width = digits.isEmpty() ? 3 : text::readNumber(digits);
  return width + double(prefix.size()) <= 5;
}

}  // namespace ganu::companies
