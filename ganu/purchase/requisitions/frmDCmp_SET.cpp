#include "ganu/purchase/requisitions/frmDCmp_SET.h"

#include <QCheckBox>
#include <QGroupBox>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::requisitions {

frmDCmp_SET::frmDCmp_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("DCmp"), QString(), parent) {
  setObjectName(QStringLiteral("frmDCmp_SET"));
  setWindowTitle(QStringLiteral("請採單設定"));
  placeCommonFrames();
  QGroupBox* other = frame("Frame5", "其他", QRect(120, 2040, 8720, 1300));
  const auto check = [&](const char* name, int top, const char* caption) {
    return placeChild<QCheckBox>(other, QString::fromUtf8(name), inTwips(other, 150, top, 8300, 300),
                                 QString::fromUtf8(caption));
  };
  Check3 = check("Check3", 300, "廠商使用點選簡稱方式輸入 (需重開表單)");
  Check1 = check("Check1", 620, "顯示簡圖");
  Check2 = check("Check2", 940, "單位由使用者輸入 (需重開表單)");
  placeButtons(3500, 9000, 4200);
  load();
}

void frmDCmp_SET::loadOwn() {
  Check1->setChecked(text::readNumber(get("Trade", key("ShowPic"), "0")) == 1);
  Check2->setChecked(text::readNumber(get("Trade", key("AUnit"), "0")) == 1);
  Check3->setChecked(text::readNumber(get("Trade", key("FacNa"), "1")) == 1);
}

void frmDCmp_SET::saveOwn() {
  put("Trade", key("ShowPic"), flagText(Check1->isChecked()));
  put("Trade", key("AUnit"), flagText(Check2->isChecked()));
  put("Trade", key("FacNa"), flagText(Check3->isChecked()));
}

}  // namespace ganu::requisitions
