/*
 * Shows two voucher entry settings and stores them under AccSet. The constructor builds the
 * controls, fills them from the stored values and then connects the buttons. OK and Apply both go
 * through store(), which reads the controls directly, so no separate copy of the settings has to
 * be kept in step.
 */
#include "ganu/accounting/vouchers/frmAccCkKeySET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "platform/settings/Settings.h"
#include "platform/text/Numbers.h"

namespace ganu::vouchers {

frmAccCkKeySET::frmAccCkKeySET(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAccCkKeySET"));
  setWindowTitle(QStringLiteral("傳票登錄設定"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Positions are in twips, 1440 to the inch: at 96 dpi the width of 5400 becomes 360 pixels. A
  // child's position counts from its own parent, so Check1 and the Op buttons are placed within
  // their frames.
  const int dpi = logicalDpiX();
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  resize(platform::twipsToPixels(5400, dpi), platform::twipsToPixels(3300, dpi));
  Frame1[0] = placeChild<QGroupBox>(this, QStringLiteral("Frame1_0"), at(120, 60, 5160, 700), QStringLiteral("編號"));
  Check1 = placeChild<QCheckBox>(Frame1[0], QStringLiteral("Check1"), at(180, 300, 4800, 300),
                                 QStringLiteral("變更日期同時變更傳票編號"));
  Frame1[1] = placeChild<QGroupBox>(this, QStringLiteral("Frame1_1"), at(120, 840, 5160, 1100), QStringLiteral("會計科目輸入"));
  Op[0] = placeChild<QRadioButton>(Frame1[1], QStringLiteral("Op0"), at(180, 300, 4800, 300),
                                   QStringLiteral("使用整合性表單輸入(可編輯)"));
  Op[1] = placeChild<QRadioButton>(Frame1[1], QStringLiteral("Op1"), at(180, 660, 4800, 300),
                                   QStringLiteral("使用簡易型表單輸入(速度較快)"));
  // The group is exclusive: checking one button clears the other, which lets store() look at Op[0]
  // alone.
  auto* group = new QButtonGroup(this);
  group->addButton(Op[0], 0);
  group->addButton(Op[1], 1);
  CmdOK = placePictureButton(this, QStringLiteral("CmdOK"), at(1800, 2100, 1000, 600), QStyle::SP_DialogOkButton,
                             QStringLiteral("確定"));
  CmdKs = placePictureButton(this, QStringLiteral("CmdKs"), at(2900, 2100, 1000, 600), QStyle::SP_DialogApplyButton,
                             QStringLiteral("套用"));
  CmdCan = placePictureButton(this, QStringLiteral("CmdCan"), at(4000, 2100, 1000, 600), QStyle::SP_DialogCancelButton,
                              QStringLiteral("取消"));

  // A key not stored yet reads as "0", which gives an unticked box and Op[0].
  const auto number = [](const char* key) {
    return ::text::readNumber(platform::GetSetting(QStringLiteral("AccSet"), QString::fromUtf8(key), QStringLiteral("0")));
  };
  // Only 1 ticks the box; a stored 2 leaves it clear.
  Check1->setChecked(number("CkNum") == 1);
  // A stored value the dialog never writes shows as the quick picker, which is what the voucher window uses then.
  Op[number("CInputKg") == 0 ? 0 : 1]->setChecked(true);

  // The dialog stays open when store() returns false, so the choices are still there for another
  // try.
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    if (store()) accept();
  });
  connect(CmdKs, &QPushButton::clicked, this, [this] { store(); });
  // Closing this way does not take back what an earlier Apply stored.
  connect(CmdCan, &QPushButton::clicked, this, &QDialog::reject);
  closeOnEscape(this);
}

bool frmAccCkKeySET::store() {
  platform::SettingsSave held;
  platform::SaveSetting(QStringLiteral("AccSet"), QStringLiteral("CkNum"), Check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // A stored 2 selects Op[1] on opening, so the next store turns it into 1.
  platform::SaveSetting(QStringLiteral("AccSet"), QStringLiteral("CInputKg"), Op[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  return held.writeFile();
}

}  // namespace ganu::vouchers
