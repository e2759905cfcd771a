#pragma once
// The catalogue of the options the settings window keeps in the per-user settings store: each key's section,
// default, form and range, and when a saved change takes effect. Every reader of one of these keys takes its
// default from here (readSetting), so a default is written once; the settings window, its payroll page and the
// settings import check and normalise values through the same entries.
#include <QString>
#include <optional>
#include <vector>

namespace ganu {

enum class SettingForm {
  Flag,        // "0" or "1"
  Choice,      // the index of an option, 0 to high
  Number,      // decimal digits as typed, within low..high
  Normalised,  // a number written as plain decimal text (leading zeros and anything after the number dropped)
  Decimal,     // a number with decimals (tax rates), within low..high
  List,        // entries joined by ",", each at most maxLength characters
  Text,        // any text of at most maxLength characters (0: no limit)
};

enum class TakesEffect { Now, Window, Start, Login, Exit, Shown };

struct SettingKey {
  QString section;
  QString key;
  QString defaultValue;
  SettingForm form = SettingForm::Text;
  double low = 0;
  double high = 0;     // for Choice the last index; a number with high <= low has no upper bound
  int maxLength = 0;   // Text and List entries; 0 for none
  TakesEffect effect = TakesEffect::Window;
};

// Every catalogued key, section by section in the settings window's order (Settings, Sys, ACC, PrintSet, then the
// two SaSet keys that no page shows).
const std::vector<SettingKey>& settingsCatalogue();
// The entry of a key (section and key matched without regard to case, as the store matches them); null for a key
// the catalogue does not hold.
const SettingKey* findSetting(const QString& section, const QString& key);
// The default of a catalogued key; the picture folder's default is the data folder's Pic folder and the data
// folder's the user's folder, as they are now. An empty text for a key the catalogue does not hold.
QString settingDefault(const QString& section, const QString& key);
// The stored value of a catalogued key, or its default.
QString readSetting(const QString& section, const QString& key);

// A value as the key's form accepts it, in its written form (a normalised number as plain digits, a flag as "0"
// or "1"); nothing when the value is not one the key can hold (a flag "2", a choice out of range, a number
// outside its range, a text or list entry beyond its length).
std::optional<QString> checkedSettingValue(const SettingKey& entry, const QString& value);

// A key that holds a secret (a password, a hash or proof of one, a token): never written to a settings file and
// never taken from one.
bool isSecretSetting(const QString& key);

}  // namespace ganu
