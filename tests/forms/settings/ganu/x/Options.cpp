/*
 * Stores a tick as the text "1" or "0".
 */
#include "platform/settings/Settings.h"

void storeChoice(bool ticked) {
  platform::SaveSetting(QStringLiteral("Trade"), QStringLiteral("Choice"), ticked ? QStringLiteral("1") : QStringLiteral("0"));
}
