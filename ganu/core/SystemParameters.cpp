#include "ganu/core/SystemParameters.h"

#include <algorithm>

#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
#include "ganu/core/SettingsCatalogue.h"
#include "platform/services/Services.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"
#include "platform/text/RocDates.h"

namespace ganu {

ConversionError::ConversionError(int number, const QString& description)
    : NumberedError(number, description, QLatin1Char(',')) {}

QString ConversionError::messageText() const { return QString::number(number()) + QLatin1Char(',') + description(); }

ConversionError ConversionError::typeMismatch() { return ConversionError(13, QStringLiteral("型態不符合")); }

ConversionError ConversionError::overflow() { return ConversionError(6, QStringLiteral("溢位")); }

namespace {

QString setting(const char* section, const char* key, const QString& defaultValue) {
  return platform::GetSetting(QLatin1String(section), QLatin1String(key), defaultValue);
}

// A key of the settings catalogue, with the catalogue's default.
QString catalogued(const char* section, const char* key) {
  return readSetting(QLatin1String(section), QLatin1String(key));
}

// A number as a byte: rounded to a whole number, which must lie in 0 to 255.
int toByte(double value) {
  const double whole = text::roundHalfAway(value);
  if (!(whole >= 0 && whole <= 255)) throw ConversionError::overflow();
  return int(whole);
}

// The leading number of a setting (none reads 0) as a byte.
int byteSetting(const char* section, const char* key, const char* defaultValue) {
  return toByte(text::readNumber(setting(section, key, QString::fromUtf8(defaultValue))));
}
int byteSetting(const char* section, const char* key) { return toByte(text::readNumber(catalogued(section, key))); }

double numberSetting(const char* section, const char* key) { return text::readNumber(catalogued(section, key)); }

// A comma-separated text as a phrase list: every part followed by "|"; an empty text gives an empty list.
QString phraseList(const QString& value) {
  if (value.isEmpty()) return {};
  QString list;
  for (const QString& part : value.split(QLatin1Char(','))) list += part + QLatin1Char('|');
  return list;
}
QString listSetting(const char* section, const char* key, const char* defaultValue) {
  return phraseList(setting(section, key, QString::fromUtf8(defaultValue)));
}
QString listSetting(const char* section, const char* key) { return phraseList(catalogued(section, key)); }

// The first two characters of a setting, padded with blanks to two.
QString suffixSetting(const char* section, const char* key) {
  return catalogued(section, key).left(2).leftJustified(2, QLatin1Char(' '));
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

QString DecimalsFormat(int decimals) {
  if (decimals == 0) return QStringLiteral("0");
  if (decimals >= 1 && decimals <= 5) return QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
  return {};
}

void LoadSystemParameters() {
  Session& s = session();

  // Date mode: this text must be a number.
  const auto ymDate = text::readWholeNumber(catalogued("Settings", "gYMDate"));
  if (!ymDate) throw ConversionError::typeMismatch();
  s.gYMDate = toByte(*ymDate);

  if (s.gYMDate == 0) {
    s.gDateMask = QStringLiteral("####/##/##");
    s.gDateBlank = QStringLiteral("____/__/__");
    // gROCYearFmt keeps its value: the Gregorian mode does not use it.
  } else {
    const double threeDigitYear = numberSetting("Sys", "gYMDateCts");
    // From 2011 on the ROC year has three digits whatever the setting says.
    if (threeDigitYear == 1 || platform::clock().today().year() >= 2011) {
      s.gDateMask = QStringLiteral("###/##/##");
      s.gDateBlank = QStringLiteral("___/__/__");
      s.gROCYearFmt = QStringLiteral("000");
    } else {
      s.gDateMask = QStringLiteral("##/##/##");
      s.gDateBlank = QStringLiteral("__/__/__");
      s.gROCYearFmt = QStringLiteral("00");
    }
  }

  s.gQtyFmt = DecimalsFormat(byteSetting("Settings", "QuDou"));
  s.gPriceFmt = DecimalsFormat(byteSetting("Settings", "PrDou"));
  s.gAmtFmt = DecimalsFormat(byteSetting("Settings", "AmDou"));
  s.gAcctFmt = DecimalsFormat(byteSetting("Settings", "AcDou"));
  s.gTaxRateOut = numberSetting("Settings", "Dtax") / 100;
  s.gTaxRateIn = numberSetting("Settings", "Itax") / 100;
  s.gPrtNoLabel = catalogued("Settings", "PRTNo2");
  s.gPrtNaLabel = catalogued("Settings", "PRTNa2");
  s.gSpecMark = setting("Settings", "PRTSet5", QStringLiteral("《"));
  s.gPrtLevel = byteSetting("Sys", "PrtLevel", "2");
  s.gADStock = byteSetting("Sys", "ADStock");
  s.gCTmA = byteSetting("Sys", "CTmA");
  s.gCUnit = byteSetting("Sys", "CUnit");
  s.gUnitList = listSetting("Settings", "PRTSet6", "支,個,組,只,打,箱,盒,pcs,台");
  s.gTradNoteList = listSetting("Settings", "TradSmNote");
  s.gTradNoteList2 = listSetting("Settings", "TradSmNote2");
  s.gLocalCurrency = catalogued("Settings", "ComSet1").section(QLatin1Char(','), 0, 0);
  s.gTLockCol = byteSetting("Sys", "TLockCol");
  s.gTNewStock = byteSetting("Sys", "TNewStock");
  s.gP2mSCnt = std::clamp(byteSetting("Sys", "P2mSCnt"), 2, 14);

  // Date prefix of automatic document numbers, from today's date as it is now; not recomputed at midnight.
  const QDate today = platform::clock().today();
  QString prefix = catalogued("Sys", "AutoNumSet3") == QLatin1String("0")
                       ? text::rocYearText(today, 3)
                       : QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
  if (catalogued("Sys", "AutoNumSet1") == QLatin1String("1")) prefix += twoDigits(today.month());
  if (catalogued("Sys", "AutoNumSet2") == QLatin1String("1")) prefix += twoDigits(today.day());
  s.gDocNoPrefix = prefix;
  s.gDocNoDigits = text::numberText(numberSetting("Sys", "AutoNumSet4"));

  s.gDefTax = byteSetting("Sys", "DefTax");
  s.gPicSufA = suffixSetting("Sys", "Pic_A");
  s.gPicSufB = suffixSetting("Sys", "Pic_B");
  // The picture folder is used as a prefix of picture file names, so its default (the data folder's Pic, which
  // every workstation of the data folder shares) ends with a separator.
  s.gPicDir = catalogued("Sys", "PicDir");
  s.gWks = byteSetting("Sys", "Wks");
  s.gCmpLogo = catalogued("Settings", "CmpLogo");
  s.gAutoCm = byteSetting("ACC", "AutoCm");
  s.gTradStSpe = byteSetting("Sys", "TradStSpe");
}

}  // namespace ganu
