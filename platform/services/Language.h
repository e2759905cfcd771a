#pragma once

class QCoreApplication;

namespace platform {

// Runs the program in Traditional Chinese as written in Taiwan, whatever the system's locale: the default locale
// becomes zh_TW (month and day names of calendars, dates) and Qt's own translation of its standard texts (OK,
// Cancel, Yes, No of message boxes and dialogs) is installed on `app`. Returns false when that translation is not
// installed on this computer (Debian's qt6-translations-l10n), in which case those texts stay in English.
bool useTaiwanChinese(QCoreApplication& app);

}  // namespace platform
