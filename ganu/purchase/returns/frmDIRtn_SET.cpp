/*
 * Builds the purchase-return settings on the shared settings dialog and moves three options of its
 * own between check boxes and stored values. loadOwn and saveOwn must use the same sections and
 * keys, or a saved choice would not come back at the next opening.
 */
#include "ganu/purchase/returns/frmDIRtn_SET.h"

#include <QCheckBox>
#include <QGroupBox>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::returns {

frmDIRtn_SET::frmDIRtn_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("IRtn"), QString(), parent) {
  setObjectName(QStringLiteral("frmDIRtn_SET"));
  setWindowTitle(QStringLiteral("進退單設定"));
  placeCommonFrames();
  QGroupBox* other = frame("Frame5", "其他", QRect(120, 2040, 4300, 1000));
  Check11 = placeChild<QCheckBox>(other, QStringLiteral("Check11"), inTwips(other, 150, 300, 4000, 300),
                                  QStringLiteral("品項輸入自動取得[進貨單]歷史交易單價"));
  Check1 = placeChild<QCheckBox>(other, QStringLiteral("Check1"), inTwips(other, 150, 620, 4000, 300),
                                 QStringLiteral("顯示簡圖"));
  QGroupBox* stock = frame("Frame3", "交易單據增減庫存", QRect(4540, 2040, 4300, 1000));
  Check9 = placeChild<QCheckBox>(stock, QStringLiteral("Check9"), inTwips(stock, 150, 300, 4000, 300),
                                 QStringLiteral("進退單與庫存關連預設值"));
  placeButtons(3200, 9000, 3900);
  // Comes last, because loadOwn ticks the boxes created above and would meet null pointers
  // earlier.
  load();
}

void frmDIRtn_SET::loadOwn() {
  // Only a stored value that reads as 1 ticks a box; 0 or 2 leaves it clear.
  const auto ticked = [](const QString& stored) { return text::readNumber(stored) == 1; };
  Check1->setChecked(ticked(get("Trade", key("ShowPic"), "0")));
  // The default is "1" here, so the stock option starts ticked while the other two start clear.
  Check9->setChecked(ticked(get("Sys", QStringLiteral("ADStkIRn"), "1")));
  Check11->setChecked(ticked(get("Trade", key("HsPr"), "0")));
}

void frmDIRtn_SET::saveOwn() {
  put("Trade", key("ShowPic"), flagText(Check1->isChecked()));
  put("Sys", QStringLiteral("ADStkIRn"), flagText(Check9->isChecked()));
  put("Trade", key("HsPr"), flagText(Check11->isChecked()));
}

}  // namespace ganu::purchase::returns
