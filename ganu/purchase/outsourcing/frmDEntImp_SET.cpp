#include "ganu/purchase/outsourcing/frmDEntImp_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::outsourcing {

namespace {

// Two option buttons side by side in `frame` at `top`, one group.
std::array<QRadioButton*, 2> optionPair(QDialog* dialog, QGroupBox* frame, QRect first, QRect second,
                                        const char* names[2], const char* captions[2]) {
  std::array<QRadioButton*, 2> pair{placeChild<QRadioButton>(frame, QString::fromUtf8(names[0]), first, QString::fromUtf8(captions[0])),
                                    placeChild<QRadioButton>(frame, QString::fromUtf8(names[1]), second, QString::fromUtf8(captions[1]))};
  auto* group = new QButtonGroup(dialog);
  for (QRadioButton* b : pair) group->addButton(b);
  return pair;
}

}  // namespace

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
  const char* unitNames[] = {"Op3_0", "Op3_1"};
  const char* unitCaptions[] = {"使用數值計算", "使用文字存入"};
  Op3 = optionPair(this, Frame3, inTwips(Frame3, 150, 1960, 1900, 300), inTwips(Frame3, 2100, 1960, 1900, 300), unitNames,
                   unitCaptions);
  placeProcessKindFrame(QRect(4540, 2040, 4300, 700));
  QGroupBox* deleting = frame("Frame4", "刪除附加功能", QRect(4540, 2860, 4300, 1000));
  Check8 = addFlag(deleting, QStringLiteral("Check8"), 300, "Trade", key("DelEwk"), "0",
                   QStringLiteral("同時刪除託工單之委入紀錄"));
  Check9 = addFlag(deleting, QStringLiteral("Check9"), 620, "Trade", key("DelEd"), "0",
                   QStringLiteral("同時刪除委外出貨單之委入紀錄"));
  placeButtons(4750, 9000, 5400);
  load();
}

void frmDEntImp_SET::loadOwn() {
  Op3[text::readNumber(get("Trade", key("SmUi3"), "0")) == 1 ? 1 : 0]->setChecked(true);
}

void frmDEntImp_SET::saveOwn() {
  put("Trade", key("SmUi3"), Op3[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace ganu::outsourcing
