/*
 * Builds a fixed table of settings once and answers lookups, defaults, reads and value checks from
 * it. A read works out the default first and hands it to the store, which returns it when nothing
 * is stored. Two folder keys have defaults computed at each call instead of taken from the table.
 * A check picks its rule by the entry's form, with numeric forms sharing one range test, and
 * returns the text to store or nothing.
 */
#include "ganu/core/SettingsCatalogue.h"

#include <cmath>

#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu {

namespace {

using F = SettingForm;
using E = TakesEffect;

// Low and high both left at 0 do not mean "only 0": as high is not above low, the range test then
// applies the lower bound alone.
SettingKey entry(const char* section, const char* key, const char* defaultValue, F form, double low = 0,
                 double high = 0, int maxLength = 0, E effect = E::Window) {
  // Decoding as UTF-8 turns the Chinese defaults into characters, the unit maxLength is compared
  // in: "產品編號" counts 4, not its 12 bytes.
  return SettingKey{QString::fromUtf8(section), QString::fromUtf8(key), QString::fromUtf8(defaultValue), form,
                    low, high, maxLength, effect};
}
SettingKey flag(const char* section, const char* key, const char* defaultValue, E effect) {
  return entry(section, key, defaultValue, F::Flag, 0, 1, 0, effect);
}
// `last` is the highest index allowed, not the number of options: AutoCm with 2 accepts 0, 1 and
// 2.
SettingKey choice(const char* section, const char* key, const char* defaultValue, int last, E effect) {
  return entry(section, key, defaultValue, F::Choice, 0, last, 0, effect);
}
SettingKey text(const char* section, const char* key, const char* defaultValue, int maxLength, E effect) {
  return entry(section, key, defaultValue, F::Text, 0, 0, maxLength, effect);
}
// The limit applies to each entry between commas, not to the whole text.
SettingKey list(const char* section, const char* key, const char* defaultValue, int maxLength, E effect) {
  return entry(section, key, defaultValue, F::List, 0, 0, maxLength, effect);
}

// The order of the rows is the order callers see. An empty default for PoltMDB or PicDir is never
// handed out by settingDefault, which computes those two itself.
std::vector<SettingKey> makeCatalogue() {
  return {
      // Settings
      choice("Settings", "gYMDate", "1", 1, E::Now),
      entry("Settings", "QuDou", "0", F::Number, 0, 5, 0, E::Now),
      entry("Settings", "PrDou", "0", F::Number, 0, 5, 0, E::Now),
      entry("Settings", "AmDou", "0", F::Number, 0, 5, 0, E::Now),
      entry("Settings", "AcDou", "0", F::Number, 0, 5, 0, E::Now),
      entry("Settings", "Dtax", "5", F::Decimal, -100, 100, 0, E::Now),
      entry("Settings", "Itax", "5", F::Decimal, -100, 100, 0, E::Now),
      text("Settings", "PRTNo2", "產品編號", 4, E::Now),
      text("Settings", "PRTNa2", "產品名稱", 4, E::Now),
      text("Settings", "CmpLogo", "", 0, E::Now),
      list("Settings", "ComSet1", "NT$,US$", 4, E::Now),
      list("Settings", "PayKn", "現金,支票,月結現金,月結支票", 10, E::Window),
      list("Settings", "TradPrHand", "出貨單,進貨單,報價單,銷退單,進退單,委出單,委入單,維修單,堪退單,訂單,採購單", 10,
           E::Window),
      list("Settings", "TradSmNote", "帶料,加工,無帶料", 10, E::Now),
      list("Settings", "TradSmNote2", "1籃,1箱,1組", 10, E::Now),
      text("Settings", "PoltMDB", "", 0, E::Shown),
      // Sys
      flag("Sys", "gYMDateCts", "0", E::Now),
      flag("Sys", "AutoKeyF3", "1", E::Window),
      flag("Sys", "ADStock", "1", E::Now),
      flag("Sys", "ADStkDvr", "1", E::Window),
      flag("Sys", "ADStkDRn", "1", E::Window),
      flag("Sys", "ADStkImp", "1", E::Window),
      flag("Sys", "ADStkIRn", "1", E::Window),
      flag("Sys", "ADStkDGPrt", "1", E::Window),
      flag("Sys", "ADStkInStk", "1", E::Window),
      flag("Sys", "CTmA", "0", E::Now),
      flag("Sys", "CUnit", "0", E::Now),
      flag("Sys", "AutoNumSet1", "1", E::Now),
      flag("Sys", "AutoNumSet2", "1", E::Now),
      choice("Sys", "AutoNumSet3", "0", 1, E::Now),
      entry("Sys", "AutoNumSet4", "3", F::Number, 3, 9, 0, E::Now),
      text("Sys", "Pic_A", "_A", 2, E::Now),
      text("Sys", "Pic_B", "_B", 2, E::Now),
      text("Sys", "PicDir", "", 0, E::Now),
      flag("Sys", "AutoRsPrMc", "0", E::Exit),
      text("Sys", "AutoRsPrMcNa", "", 0, E::Exit),
      flag("Sys", "vPromulgate", "1", E::Start),
      entry("Sys", "Promulgate", "5", F::Normalised, 1, 0, 0, E::Start),
      flag("Sys", "Wks", "0", E::Now),
      flag("Sys", "DStock", "1", E::Start),
      entry("Sys", "DStock2", "10", F::Normalised, 0, 99, 0, E::Start),
      entry("Sys", "TLockCol", "0", F::Normalised, 0, 5, 0, E::Now),
      flag("Sys", "TNewStock", "0", E::Now),
      entry("Sys", "P2mSCnt", "8", F::Normalised, 2, 14, 0, E::Now),
      flag("Sys", "MdbMode", "1", E::Login),
      flag("Sys", "AutoScreen", "0", E::Start),
      choice("Sys", "DefTax", "0", 2, E::Now),
      choice("Sys", "DateNoteType", "0", 1, E::Window),
      choice("Sys", "SetCmMdb1", "0", 1, E::Start),
      entry("Sys", "SetCmMdb2", "3", F::Normalised, 1, 99, 0, E::Start),
      entry("Sys", "SetCmMdb3", "30", F::Normalised, 1, 99, 0, E::Start),
      flag("Sys", "CusAEdit", "0", E::Window),
      flag("Sys", "FacAEdit", "0", E::Window),
      flag("Sys", "PrtAEdit", "0", E::Window),
      flag("Sys", "NspAEdit", "0", E::Window),
      flag("Sys", "BkAEdit", "0", E::Window),
      flag("Sys", "TradStSpe", "0", E::Now),
      entry("Sys", "UserRecSET1", "6", F::Decimal, 0, 0, 0, E::Start),
      choice("Sys", "FCkNew", "0", 2, E::Window),
      choice("Sys", "TradDIPrt", "0", 2, E::Window),
      // ACC
      text("ACC", "CashNum", "1101", 12, E::Window),
      choice("ACC", "AutoCm", "2", 2, E::Now),
      // PrintSet
      entry("PrintSet", "Prt881", "10", F::Normalised, 1, 99, 0, E::Window),
      entry("PrintSet", "Prt882", "10", F::Normalised, 1, 99, 0, E::Window),
      // SaSet: the payroll page keeps its values in table Reg; these two stay in the store.
      entry("SaSet", "WkTm8", "8", F::Decimal, 0, 24, 0, E::Window),
      text("SaSet", "CopyRegUse", "", 0, E::Shown),
  };
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Parses the value and tests it against the entry's bounds, both inclusive; `integral` also
// refuses fractions, so 2.5 fails for a Number but can pass for a Decimal.
std::optional<double> wholeNumberIn(const SettingKey& e, const QString& value, bool integral) {
  const std::optional<double> n = text::readWholeNumber(value);
  // Infinity equals its own floor and passes a test with no upper bound, and NaN fails no
  // comparison, so both must be turned away here.
  if (!n || !std::isfinite(*n)) return std::nullopt;
  if (integral && *n != std::floor(*n)) return std::nullopt;
  if (e.high > e.low && (*n < e.low || *n > e.high)) return std::nullopt;
  // No upper bound: Promulgate has low 1 and high 0, so 0 is refused and 500 accepted.
  if (e.high <= e.low && *n < e.low) return std::nullopt;
  return n;
}

}  // namespace

const std::vector<SettingKey>& settingsCatalogue() {
  // Built on the first call and never changed afterwards, so the pointers findSetting returns into
  // it stay valid while the program runs.
  static const std::vector<SettingKey> keys = makeCatalogue();
  return keys;
}

const SettingKey* findSetting(const QString& section, const QString& key) {
  for (const SettingKey& e : settingsCatalogue())
    if (same(e.section, section) && same(e.key, key)) return &e;
  return nullptr;
}

QString settingDefault(const QString& section, const QString& key) {
  // This case reads PoltMDB through readSetting, which comes back to this function for that key's
  // own default and ends there. The default of PoltMDB must therefore never depend on PicDir, or
  // the two would call each other without end.
  if (same(section, QStringLiteral("Sys")) && same(key, QStringLiteral("PicDir"))) {
    // The data folder's Pic, which every workstation of the data folder shares.
    QString folder = readSetting(QStringLiteral("Settings"), QStringLiteral("PoltMDB"));
    // Adds the separator only when it is lacking: "D:/data" and "D:/data/" both give
    // "D:/data/Pic/".
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("Pic/");
  }
  if (same(section, QStringLiteral("Settings")) && same(key, QStringLiteral("PoltMDB")))
    return platform::services().userFolder;
  const SettingKey* e = findSetting(section, key);
  return e ? e->defaultValue : QString();
}

QString readSetting(const QString& section, const QString& key) {
  // The default is computed on every call, even when a stored value exists, so reading PicDir also
  // reads PoltMDB.
  return platform::GetSetting(section, key, settingDefault(section, key));
}

std::optional<QString> checkedSettingValue(const SettingKey& e, const QString& value) {
  // Line breaks are refused for every form, before any rule of its own, so free text cannot hold
  // one either.
  if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) return std::nullopt;
  switch (e.form) {
    case F::Flag:
      // Compared as exact text, without parsing or trimming: "01" or " 1" is refused. The entry's
      // 0 to 1 range is not consulted.
      if (value == QLatin1String("0") || value == QLatin1String("1")) return value;
      return std::nullopt;
    case F::Choice:
    case F::Number:
    case F::Normalised: {
      const std::optional<double> n = wholeNumberIn(e, value, true);
      if (!n) return std::nullopt;
      // The text is rebuilt from the parsed number for all three forms, so a caller must store the
      // returned value rather than what was typed.
      return text::numberText(*n);
    }
    case F::Decimal:
      if (!wholeNumberIn(e, value, false)) return std::nullopt;
      // Unlike the whole-number forms, a decimal keeps its digits as typed and loses only the
      // surrounding spaces.
      return value.trimmed();
    case F::List:
      // One entry that is too long refuses the whole list: with ComSet1's limit of 4, "NT$,EURO"
      // passes and "NT$,EUROS" does not. Empty entries pass.
      if (e.maxLength > 0)
        for (const QString& part : value.split(QLatin1Char(',')))
          if (part.size() > e.maxLength) return std::nullopt;
      return value;
    case F::Text:
      // A text exactly at the limit is kept and a longer one is refused, not cut.
      if (e.maxLength > 0 && value.size() > e.maxLength) return std::nullopt;
      return value;
  }
  // Reached only by a form value outside the enumeration, which accepts nothing.
  return std::nullopt;
}

// Looks for the words anywhere in the key, in any case, and ignores the section. The match is
// deliberately broad in effect: "UserPwdHash" counts, and so would a harmless new key such as
// "Compass", which contains "pass".
bool isSecretSetting(const QString& key) {
  static const char* const kWords[] = {"pass", "pwd", "proof", "hash", "secret", "token", "credential"};
  for (const char* w : kWords)
    if (key.contains(QLatin1String(w), Qt::CaseInsensitive)) return true;
  return false;
}

}  // namespace ganu
