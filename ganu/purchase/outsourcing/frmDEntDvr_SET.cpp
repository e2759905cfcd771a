/*
 * Builds the settings dialog of the outsourced delivery and moves its own options between the
 * check boxes and the stored settings. loadOwn and saveOwn use the same section and key for each
 * box, so a key changed in one has to be changed in the other. The shortage warning also follows
 * the stock mode through stockModeChosen.
 */
#include "ganu/purchase/outsourcing/frmDEntDvr_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

frmDEntDvr_SET::frmDEntDvr_SET(QWidget* parent)
    : DocumentSettingsDialog(QStringLiteral("EntDvr"), QStringLiteral("TradADStED"), parent) {
  setObjectName(QStringLiteral("frmDEntDvr_SET"));
  setWindowTitle(QStringLiteral("委外出貨設定"));
  placeCommonFrames();
  QGroupBox* other = frame("Frame5", "其他", QRect(120, 2040, 4300, 1750));
  const auto check = [&](const char* name, int top, const char* caption) {
    return placeChild<QCheckBox>(other, QString::fromUtf8(name), inTwips(other, 150, top, 4000, 300),
                                 QString::fromUtf8(caption));
  };
  Check1 = check("Check1", 300, "顯示簡圖");
  Check2 = check("Check2", 640, "單位由使用者輸入 (需重開表單)");
  Check3 = check("Check3", 980, "備註使用專用片語 (需重開表單)");
  Check5 = check("Check5", 1320, "明細輸入加工種類時，自動顯示加工單價");
  placeProcessKindFrame(QRect(4540, 2040, 4300, 700));
  QGroupBox* stock = placeStockFrame("Frame11_2", QRect(4540, 2860, 4300, 1750));
  Check7 = placeChild<QCheckBox>(stock, QStringLiteral("Check7"), inTwips(stock, 150, 1340, 4000, 300),
                                 QStringLiteral("出貨時數量及其組成件不足需提出警告"));
  placeButtons(4750, 9000, 5400);
  // Comes last in the constructor, because loadOwn sets check boxes that must exist by then.
  load();
}

void frmDEntDvr_SET::loadOwn() {
  const auto flag = [&](const char* section, const QString& k, const char* fallback) {
    // Only a value of 1 ticks the box; another number leaves it clear.
    return text::readNumber(get(section, k, fallback)) == 1;
  };
  Check1->setChecked(flag("Trade", key("ShowPic"), "0"));
  Check2->setChecked(flag("Trade", key("AUnit"), "0"));
  Check3->setChecked(flag("Trade", key("SmNt"), "0"));
  Check7->setChecked(flag("Sys", QStringLiteral("TradADMsgED"), "1"));
  Check5->setChecked(flag("Trade", key("LisPr"), "0"));
  stockModeChosen();
}

void frmDEntDvr_SET::saveOwn() {
  put("Trade", key("ShowPic"), flagText(Check1->isChecked()));
  put("Trade", key("AUnit"), flagText(Check2->isChecked()));
  put("Trade", key("SmNt"), flagText(Check3->isChecked()));
  put("Sys", QStringLiteral("TradADMsgED"), flagText(Check7->isChecked()));
  put("Trade", key("LisPr"), flagText(Check5->isChecked()));
}

void frmDEntDvr_SET::stockModeChosen() {
  // Check7 is null until the stock frame has been placed, so a call before that does nothing. With
  // the first stock mode chosen the box is disabled but keeps its tick, and saveOwn stores that
  // tick all the same.
  if (Check7) Check7->setEnabled(!Op4[0]->isChecked());
}

}  // namespace ganu::purchase::outsourcing
