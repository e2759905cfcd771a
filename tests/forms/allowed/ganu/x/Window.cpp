#include "platform/services/Twips.h"
#include "platform/settings/Settings.h"
#include "platform/text/Literal.h"

// A key with a prefix is not a literal helper, a conversion at the widget's resolution is not a fixed one, and a
// writer that takes the caller's save writes inside it.
QString keyOf(const QString& prefix, const char* suffix) { return prefix + QString::fromUtf8(suffix); }
int boxWidth(const QWidget* w, int widthTwips) { return platform::twipsToPx(w, widthTwips); }
void storeChoice(const platform::SettingsSave&, bool ticked) {
  platform::SaveSetting(text::u("Trade"), text::u("Choice"), ticked ? text::u("1") : text::u("0"));
}
void rememberWidth(int width) { platform::RememberSetting(text::u("Trade"), text::u("Width"), QString::number(width)); }
