/*
 * Moves the default bank accounts between a BankDefaults value and the Trade section of the
 * settings; load and save name the same five keys separately, so a key renamed in one has to be
 * renamed in the other.
 */
#include "ganu/finance/banks/BankDefaults.h"

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::finance::banks {

namespace {

const QString kDefaultsSection = QStringLiteral("Trade");

QString stored(const char* key, const QString& fallback = {}) {
  return platform::GetSetting(kDefaultsSection, QString::fromLatin1(key), fallback);
}

}  // namespace

BankDefaults BankDefaults::load() {
  BankDefaults d;
  d.depositBank = stored("DefBk1");
  d.depositAccount = stored("DefBk2");
  d.chequeBank = stored("DefBk3");
  d.chequeAccount = stored("DefBk4");
  // The numeric value of the text: "1" and "-1" tick the box, "0" and a text without a number leave it empty.
  d.entered = text::readNumber(stored("DefBk5", QStringLiteral("1"))) != 0;
  return d;
}

bool BankDefaults::save() const {
  // Stands before the first SaveSetting and writes the file after the last, so that the five
  // values are stored together and the one result covers them all.
  platform::SettingsSave held;
  platform::SaveSetting(kDefaultsSection, QStringLiteral("DefBk1"), depositBank);
  platform::SaveSetting(kDefaultsSection, QStringLiteral("DefBk2"), depositAccount);
  platform::SaveSetting(kDefaultsSection, QStringLiteral("DefBk3"), chequeBank);
  platform::SaveSetting(kDefaultsSection, QStringLiteral("DefBk4"), chequeAccount);
  platform::SaveSetting(kDefaultsSection, QStringLiteral("DefBk5"), entered ? QStringLiteral("1") : QStringLiteral("0"));
  return held.writeFile();
}

}  // namespace ganu::finance::banks
