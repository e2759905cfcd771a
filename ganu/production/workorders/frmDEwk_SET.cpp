/*
 * Lays out the work-order settings dialog on top of the shared settings base and adds one option
 * of its own, a pair of radio buttons. The checkboxes are handed to addFlag() with their key and
 * default, whereas the pair is read and written by loadOwn() and saveOwn().
 */
#include "ganu/production/workorders/frmDEwk_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::production::workorders {

frmDEwk_SET::frmDEwk_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("Ewk"), QString(), parent) {
  setObjectName(QStringLiteral("frmDEwk_SET"));
  setWindowTitle(QStringLiteral("託工單設定"));
  placeCommonFrames();
  placeProcessKindFrame(QRect(4540, 2040, 4300, 700));
  placePictureFrame(QRect(120, 2040, 4300, 2500), true);
  Frame3->setObjectName(QStringLiteral("Frame5"));
  Check2 = addFlag(Frame3, QStringLiteral("Check2"), 640, "Trade", key("AUnit"), "0", QStringLiteral("單位由使用者輸入"));
  // This key is given in full, while the neighbouring flags build theirs with key().
  Check3 = addFlag(Frame3, QStringLiteral("Check3"), 980, "Trade", QStringLiteral("DefEwkToEi"), "0", QStringLiteral("委外預設值"));
  Check4 = addFlag(Frame3, QStringLiteral("Check4"), 1320, "Trade", key("SmUi2"), "0", QStringLiteral("使用已交量單位"));
  Check5 = addFlag(Frame3, QStringLiteral("Check5"), 1660, "Trade", key("LisPr"), "0",
                   QStringLiteral("明細輸入加工種類時，自動顯示加工單價"));
  const char* units[] = {"使用數值計算", "使用文字存入"};
  auto* unitGroup = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    Op3[size_t(i)] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op3_%1").arg(i),
                                              inTwips(Frame3, 150 + 2000 * i, 2000, 1900, 300), QString::fromUtf8(units[i]));
    unitGroup->addButton(Op3[size_t(i)], i);
  }
  placeButtons(4750, 9000, 5400);
  // Has to follow the loop above, since loadOwn() uses the Op3 buttons, which are null until then.
  load();
}

// Only a stored 1 selects the text option; a missing entry or another number falls back to the
// numeric one.
void frmDEwk_SET::loadOwn() {
  Op3[text::readNumber(get("Trade", key("SmUi3"), "0")) == 1 ? 1 : 0]->setChecked(true);
}

void frmDEwk_SET::saveOwn() {
  put("Trade", key("SmUi3"), Op3[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace ganu::production::workorders
