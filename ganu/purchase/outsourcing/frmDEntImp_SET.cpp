/*
 * Builds the settings dialog for outsourced receipts on top of the shared document settings
 * dialog. The constructor places the common frames, then this document's own checks and option
 * pair, and finally loads the stored values. Each check hands its section, key and default to
 * addFlag, whereas the pair shares a single key that loadOwn and saveOwn translate by hand.
 */
#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::purchase::outsourcing {

frmDEntImp_SET::frmDEntImp_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("EntImp"), QString(), parent) {
  setObjectName(QStringLiteral("frmDEntImp_SET"));
  setWindowTitle(QStringLiteral("委外進貨設定"));
  placeCommonFrames();
  placePictureFrame(QRect(120, 2040, 4300, 2500), true);
  Frame3->setTitle(QStringLiteral("其他"));
  Frame3->setObjectName(QStringLiteral("Frame5"));
  Check2 = addFlag(Frame3, QStringLiteral("Check2"), 620, "Trade", key("AUnit"), "0",
                   QStringLiteral("單位由使用者輸入 (需重開表單)"));
  Check3 = addFlag(Frame3, QStringLiteral("Check3"), 940, "Trade", key("SmNt"), "0",
                   QStringLiteral("備註使用專用片語 (需重開表單)"));
  Check4 = addFlag(Frame3, QStringLiteral("Check4"), 1260, "Trade", key("SmUi2"), "0", QStringLiteral("使用已交量單位(交單位)"));
  Check5 = addFlag(Frame3, QStringLiteral("Check5"), 1580, "Trade", key("LisPr"), "0",
                   QStringLiteral("明細輸入加工種類時，自動顯示加工單價"));
  Op3[0] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op3_0"), inTwips(Frame3, 150, 1960, 1900, 300),
                                    QStringLiteral("使用數值計算"));
  Op3[1] = placeChild<QRadioButton>(Frame3, QStringLiteral("Op3_1"), inTwips(Frame3, 2100, 1960, 1900, 300),
                                    QStringLiteral("使用文字存入"));
  auto* units = new QButtonGroup(this);
  // The group is exclusive, so loadOwn need only check one button and saveOwn need only look at
  // Op3[0].
  for (QRadioButton* b : Op3) units->addButton(b);
  placeProcessKindFrame(QRect(4540, 2040, 4300, 700));
  QGroupBox* deleting = frame("Frame4", "刪除附加功能", QRect(4540, 2860, 4300, 1000));
  Check8 = addFlag(deleting, QStringLiteral("Check8"), 300, "Trade", key("DelEwk"), "0",
                   QStringLiteral("同時刪除託工單之委入紀錄"));
  Check9 = addFlag(deleting, QStringLiteral("Check9"), 620, "Trade", key("DelEd"), "0",
                   QStringLiteral("同時刪除委外出貨單之委入紀錄"));
  placeButtons(4750, 9000, 5400);
  // Loading comes last because loadOwn uses the Op3 pointers, which are null until the buttons
  // above are placed.
  load();
}

void frmDEntImp_SET::loadOwn() {
  // Only 1 selects the text option; a missing key or another number, say 2, selects the numeric
  // one, and the next save then stores 0.
  Op3[text::readNumber(get("Trade", key("SmUi3"), "0")) == 1 ? 1 : 0]->setChecked(true);
}

void frmDEntImp_SET::saveOwn() {
  put("Trade", key("SmUi3"), Op3[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace ganu::purchase::outsourcing
