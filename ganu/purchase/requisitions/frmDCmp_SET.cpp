#include "ganu/purchase/requisitions/frmDCmp_SET.h"

#include <QCheckBox>
#include <QGroupBox>

#include "ganu/core/WindowParts.h"

namespace ganu::purchase::requisitions {

frmDCmp_SET::frmDCmp_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("DCmp"), QString(), parent) {
  setObjectName(QStringLiteral("frmDCmp_SET"));
  setWindowTitle(QStringLiteral("請採單設定"));
  placeCommonFrames();
  QGroupBox* other = frame("Frame5", "其他", QRect(120, 2040, 8720, 1300));
  // Each option is stored under Trade / DCmp<suffix> by the base's load and save; the boxes take the frame's width
  // for their long captions.
  const auto check = [&](const char* name, int top, const char* suffix, const char* fallback, const char* caption) {
    QCheckBox* box = addFlag(other, QString::fromUtf8(name), top, "Trade", key(suffix), fallback, QString::fromUtf8(caption));
    box->setGeometry(inTwips(other, 150, top, 8300, 300));
    return box;
  };
  Check3 = check("Check3", 300, "FacNa", "1", "廠商使用點選簡稱方式輸入 (需重開表單)");
  Check1 = check("Check1", 620, "ShowPic", "0", "顯示簡圖");
  Check2 = check("Check2", 940, "AUnit", "0", "單位由使用者輸入 (需重開表單)");
  placeButtons(3500, 9000, 4200);
  load();
}

}  // namespace ganu::purchase::requisitions
