/*
 * Edits one stored flag through a modal dialog. The constructor places the controls and loads the
 * flag into the tick box, and apply() writes the box's state back under the same section and key.
 * Until apply() runs, a changed tick lives in the dialog alone.
 */
#include "ganu/production/manufacturing/frmMksSET.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"

namespace ganu::production::manufacturing {

frmMksSET::frmMksSET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMksSET"));
  setWindowTitle(QStringLiteral("組拆管理設定"));
  setModal(true);
  // Measures are in twips, for the window and its controls alike; those of Check1 count from the
  // corner of Frame1, its parent.
  const auto at = [this](int l, int t, int w, int h) { return platform::twipsRect(this, l, t, w, h); };
  setFixedSize(at(0, 0, 4200, 2100).size());
  Frame1 = placeChild<QGroupBox>(this, QStringLiteral("Frame1"), at(120, 60, 3960, 1020), QStringLiteral("編號"));
  Check1 = placeChild<QCheckBox>(Frame1, QStringLiteral("Check1"), at(240, 420, 3500, 330),
                                 QStringLiteral("組拆入庫預設值"));
  // With no stored value the default "0" leaves the box clear. Text that is not a number also
  // reads as 0.
  Check1->setChecked(platform::GetSetting(QStringLiteral("Mark"), QStringLiteral("InStockDf"), QStringLiteral("0")).toInt() != 0);
  CmdKs = placeChild<QPushButton>(this, QStringLiteral("CmdKs"), at(1080, 1260, 960, 600), QStringLiteral("套用"));
  CmdCan = placeChild<QPushButton>(this, QStringLiteral("CmdCan"), at(2100, 1260, 960, 600), QStringLiteral("取消"));
  CmdOK = placeChild<QPushButton>(this, QStringLiteral("CmdOK"), at(3120, 1260, 960, 600), QStringLiteral("確定"));
  connect(CmdKs, &QPushButton::clicked, this, [this] { apply(); });
  connect(CmdCan, &QPushButton::clicked, this, [this] { reject(); });
  // A false result from apply() keeps the dialog open, with the tick as the user set it.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (apply()) accept();
  });
}

bool frmMksSET::apply() {
  platform::SettingsSave held;
  platform::SaveSetting(QStringLiteral("Mark"), QStringLiteral("InStockDf"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  return held.writeFile();
}

}  // namespace ganu::production::manufacturing
