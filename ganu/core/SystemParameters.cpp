#include "ganu/core/SystemParameters.h"

#include <algorithm>

#include "ganu/core/Databases.h"
#include "ganu/core/Session.h"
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

double numberSetting(const char* section, const char* key, const char* defaultValue) {
  return text::readNumber(setting(section, key, QString::fromUtf8(defaultValue)));
}

// A comma-separated setting as a phrase list: every part followed by "|"; an empty text gives an empty list.
QString listSetting(const char* section, const char* key, const char* defaultValue) {
  const QString value = setting(section, key, QString::fromUtf8(defaultValue));
  if (value.isEmpty()) return {};
  QString list;
  for (const QString& part : value.split(QLatin1Char(','))) list += part + QLatin1Char('|');
  return list;
}

// The first two characters of a setting, padded with blanks to two.
QString suffixSetting(const char* section, const char* key, const char* defaultValue) {
  return setting(section, key, QString::fromUtf8(defaultValue)).left(2).leftJustified(2, QLatin1Char(' '));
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
  const auto ymDate = text::readWholeNumber(setting("Settings", "gYMDate", QStringLiteral("1")));
  if (!ymDate) throw ConversionError::typeMismatch();
  s.gYMDate = toByte(*ymDate);

  if (s.gYMDate == 0) {
    s.gDateMask = QStringLiteral("####/##/##");
    s.gDateBlank = QStringLiteral("____/__/__");
    // gROCYearFmt keeps its value: the Gregorian mode does not use it.
  } else {
    const double threeDigitYear = numberSetting("Sys", "gYMDateCts", "0");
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

  s.gQtyFmt = DecimalsFormat(byteSetting("Settings", "QuDou", "0"));
  s.gPriceFmt = DecimalsFormat(byteSetting("Settings", "PrDou", "0"));
  s.gAmtFmt = DecimalsFormat(byteSetting("Settings", "AmDou", "0"));
  s.gAcctFmt = DecimalsFormat(byteSetting("Settings", "AcDou", "0"));
  s.gTaxRateOut = numberSetting("Settings", "Dtax", "5") / 100;
  s.gTaxRateIn = numberSetting("Settings", "Itax", "5") / 100;
  s.gPrtNoLabel = setting("Settings", "PRTNo2", QStringLiteral("產品編號"));
  s.gPrtNaLabel = setting("Settings", "PRTNa2", QStringLiteral("產品名稱"));
  s.gSpecMark = setting("Settings", "PRTSet5", QStringLiteral("《"));
  s.gPrtLevel = byteSetting("Sys", "PrtLevel", "2");
  s.gADStock = byteSetting("Sys", "ADStock", "1");
  s.gCTmA = byteSetting("Sys", "CTmA", "0");
  s.gCUnit = byteSetting("Sys", "CUnit", "0");
  s.gUnitList = listSetting("Settings", "PRTSet6", "支,個,組,只,打,箱,盒,pcs,台");
  s.gTradNoteList = listSetting("Settings", "TradSmNote", "帶料,加工,無帶料");
  s.gTradNoteList2 = listSetting("Settings", "TradSmNote2", "1籃,1箱,1組");
  s.gLocalCurrency = setting("Settings", "ComSet1", QStringLiteral("NT$,US$")).section(QLatin1Char(','), 0, 0);
  s.gTLockCol = byteSetting("Sys", "TLockCol", "0");
  s.gTNewStock = byteSetting("Sys", "TNewStock", "0");
  s.gP2mSCnt = std::clamp(byteSetting("Sys", "P2mSCnt", "8"), 2, 14);

  // Date prefix of automatic document numbers, from today's date as it is now; not recomputed at midnight.
  const QDate today = platform::clock().today();
  QString prefix = setting("Sys", "AutoNumSet3", QStringLiteral("0")) == QLatin1String("0")
                       ? text::rocYearText(today, 3)
                       : QStringLiteral("%1").arg(today.year(), 4, 10, QLatin1Char('0'));
  if (setting("Sys", "AutoNumSet1", QStringLiteral("1")) == QLatin1String("1")) prefix += twoDigits(today.month());
  if (setting("Sys", "AutoNumSet2", QStringLiteral("1")) == QLatin1String("1")) prefix += twoDigits(today.day());
  s.gDocNoPrefix = prefix;
  s.gDocNoDigits = text::numberText(numberSetting("Sys", "AutoNumSet4", "3"));

  s.gDefTax = byteSetting("Sys", "DefTax", "0");
  s.gPicSufA = suffixSetting("Sys", "Pic_A", "_A");
  s.gPicSufB = suffixSetting("Sys", "Pic_B", "_B");
  // The picture folder is used as a prefix of picture file names, so its default ends with a separator. By
  // default it is the data folder's Pic, which every workstation of the data folder shares.
  s.gPicDir = setting("Sys", "PicDir", dataFolder() + QStringLiteral("Pic/"));
  s.gWks = byteSetting("Sys", "Wks", "0");
  s.gCmpLogo = setting("Settings", "CmpLogo", QString());
  s.gAutoCm = byteSetting("ACC", "AutoCm", "2");
  s.gTradStSpe = byteSetting("Sys", "TradStSpe", "0");
}

}  // namespace ganu
