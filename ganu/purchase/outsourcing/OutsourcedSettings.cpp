/*
 * Fills one settings record for a window: each option is read as text with a default, turned into
 * an int, then kept as a size, tested as a flag or clamped to a mode.
 */
#include "ganu/purchase/outsourcing/OutsourcedSettings.h"

#include <algorithm>

#include "ganu/documents/SettingValues.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

namespace {

// The fallback is text too, so it passes through the same number reading and int clamping as a
// stored value.
int whole(const QString& section, const QString& key, const char* fallback) {
  return text::clampToInt<int>(text::readNumber(platform::GetSetting(section, key, QString::fromUtf8(fallback))));
}

}  // namespace

OutsourcedSettings LoadOutsourcedSettings(const QString& prefix) {
  const QString trade = QStringLiteral("Trade"), sys = QStringLiteral("Sys");
  // A QString, not the concatenation proxy, which would outlive the suffix it refers to.
  const auto key = [&](const char* suffix) -> QString { return prefix + QString::fromUtf8(suffix); };
  OutsourcedSettings s;
  // Flags tested with != 0 take 2 as on; those tested with == 1 take it as off.
  s.autoNumber = whole(trade, key("ANum"), "1") != 0;
  s.rowHeight = whole(trade, key("LHW"), "300");
  s.fontSize = whole(trade, key("LFontSize"), "12");
  s.showPictures = whole(trade, key("ShowPic"), "0") == 1;
  s.pickerKeys = whole(sys, QStringLiteral("AutoKeyF3"), "1") == 1;
  s.unitsTyped = whole(trade, key("AUnit"), "0") == 1;
  s.notePhrases = whole(trade, key("SmNt"), "0") == 1;
  s.processPrice = whole(trade, key("LisPr"), "0") == 1;
  // Used as the index of the three-entry stock-mode box, so 5 becomes 2 and -1 becomes 0.
  s.stockMode = std::clamp(whole(sys, QStringLiteral("TradADStED"), "0"), 0, 2);
  s.shortageMessage = std::clamp(whole(sys, QStringLiteral("TradADMsgED"), "1"), 0, 2);
  s.deliveredUnitShown = whole(trade, key("SmUi2"), "0") == 1;
  s.deliveredUnitText = whole(trade, key("SmUi3"), "0") != 0;
  s.unlinkWorkOrders = whole(trade, key("DelEwk"), "0") == 1;
  s.unlinkDeliveries = whole(trade, key("DelEd"), "0") == 1;
  // Takes no prefix, so both document kinds get the same share.
  s.fullShare = documents::completionShare();
  return s;
}

}  // namespace ganu::purchase::outsourcing
