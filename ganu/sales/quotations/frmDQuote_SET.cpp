/*
 * Lays out the quotation's own settings around the frames of the shared document settings dialog
 * and carries them between the widgets and the stored Trade keys. The constructor creates the
 * widgets and then loads; loadOwn and saveOwn are the two directions of the same four keys, Otr1
 * to Otr4. A change to one key's meaning or default therefore has to be made in both.
 */
#include "ganu/sales/quotations/frmDQuote_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"
#include "platform/widgets/ShownValue.h"

namespace ganu::sales::quotations {

// No stock mode: the quotation moves no stock.
frmDQuote_SET::frmDQuote_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("Qut"), QString(), parent) {
  setWindowTitle(QStringLiteral("報價單設定"));
  setObjectName(QStringLiteral("frmDQuote_SET"));
  placeCommonFrames();
  // The picture option and the validity a new quotation starts with.
  placePictureFrame(QRect(120, 2040, 4300, 1100), true);
  placeChild<QLabel>(Frame3, QString(), inTwips(Frame3, 150, 670, 1700, 300), QStringLiteral("有效期限預設："));
  Text3 = placeChild<QLineEdit>(Frame3, QStringLiteral("Text3"), inTwips(Frame3, 1850, 640, 2200, 330));
  QGroupBox* extra = frame("Frame4", "報價明細資料", QRect(4540, 2040, 4300, 1450));
  Check2 = placeChild<QCheckBox>(extra, QStringLiteral("Check2"), inTwips(extra, 150, 300, 4000, 300),
                                 QStringLiteral("顯示其他資料"));
  Op[kProcessTypes] = placeChild<QRadioButton>(extra, QStringLiteral("Op0"), inTwips(extra, 150, 640, 1800, 300),
                                   QStringLiteral("加工類型"));
  Op[kOwnNames] = placeChild<QRadioButton>(extra, QStringLiteral("Op1"), inTwips(extra, 150, 980, 1300, 300),
                                   QStringLiteral("自訂名稱"));
  Text2 = placeChild<QLineEdit>(extra, QStringLiteral("Text2"), inTwips(extra, 1500, 950, 2500, 330));
  auto* kind = new QButtonGroup(this);
  kind->addButton(Op[kProcessTypes]);
  kind->addButton(Op[kOwnNames]);
  placeButtons(3700, 9000, 4400);
  // Must stay last: loadOwn writes through Check2, Op, Text2 and Text3, which are null until
  // placed above. It also belongs in this constructor, as a virtual call made in the base
  // constructor would not reach loadOwn.
  load();
}

void frmDQuote_SET::loadOwn() {
  Check2->setChecked(text::readNumber(get("Trade", key("Otr1"), "0")) == 1);
  // Any number but 0 chooses the free-text column, while saveOwn writes only 0 or 1; a stored 5
  // becomes 1 at the next save.
  Op[text::readNumber(get("Trade", key("Otr2"), "0")) == 0 ? kProcessTypes : kOwnNames]->setChecked(true);
  platform::showValue(Text2, get("Trade", key("Otr3"), "其他"));
  platform::showValue(Text3, get("Trade", key("Otr4"), "30天"));
}

void frmDQuote_SET::saveOwn() {
  put("Trade", key("Otr1"), flagText(Check2->isChecked()));
  put("Trade", key("Otr2"), Op[kProcessTypes]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  put("Trade", key("Otr3"), Text2->text());
  put("Trade", key("Otr4"), Text3->text());
}

}  // namespace ganu::sales::quotations
