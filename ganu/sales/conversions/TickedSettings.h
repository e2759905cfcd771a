#pragma once
#include <QString>

#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

// The remembered boxes of the conversion and import dialogs: each is a key of section Trade holding "1" when
// ticked and "0" when not; any stored number but 0 reads as ticked.

namespace ganu::sales::conversions {

inline bool tickedSetting(const QString& key, const char* fallback) {
  return text::readNumber(platform::GetSetting(QStringLiteral("Trade"), key, QString::fromUtf8(fallback))) != 0;
}

inline void saveTicked(const QString& key, bool ticked) {
  platform::RememberSetting(QStringLiteral("Trade"), key, ticked ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace ganu::sales::conversions
