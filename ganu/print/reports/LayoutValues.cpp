/*
 * Turns stored setting texts into layout numbers and lists, and throws as soon as a value leaves
 * 16 bits or a list lacks the item asked for, so that callers need no checks of their own.
 */
#include "ganu/print/reports/LayoutValues.h"

#include <cmath>

#include "ganu/core/RuntimeError.h"
#include "ganu/core/SystemParameters.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::print::reports {

QString layoutSetting(const QString& key, const QString& defaultValue) {
  return platform::GetSetting(QStringLiteral("Settings"), key, defaultValue);
}

int roundTo16(double value) {
  // NaN compares false with both limits below, so it has to be caught here.
  if (!std::isfinite(value)) throw ConversionError::overflow();
  const double rounded = std::nearbyint(value);  // the default rounding mode: a half to the even neighbour
  if (rounded < -32768.0 || rounded > 32767.0) throw ConversionError::overflow();
  return int(rounded);
}

int wholeNumber(const QString& text) { return roundTo16(text::readNumber(text)); }

int checked16(long long value) {
  if (value < -32768 || value > 32767) throw ConversionError::overflow();
  return int(value);
}

SettingList::SettingList(QString key, const QString& text) : key_(std::move(key)) {
  // Splitting an empty text would give one empty item instead of none. A trailing comma does add
  // an empty last item: "1,1," has size 3.
  if (!text.isEmpty()) items_ = text.split(QLatin1Char(','));
}

const QString& SettingList::item(int k) const {
  if (k < 1 || k > items_.size())
    throw RuntimeError(9, QStringLiteral("陣列索引超出範圍：設定 %1 少於 %2 項，請重新儲存列印樣式設定").arg(key_).arg(k));
  return items_.at(k - 1);
}

SettingList settingList(const QString& key, const QString& defaultValue) {
  return SettingList(key, layoutSetting(key, defaultValue));
}

}  // namespace ganu::print::reports
