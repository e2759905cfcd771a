/*
 * Builds the customer-order settings dialog and carries its own option, where a finished order is
 * handed over, between the Trade settings and two radio buttons. The constructor lays out the
 * frames and then calls load(); loadOwn and saveOwn translate between the stored "0" or "1" and
 * the checked button.
 */
#include "ganu/sales/orders/frmDCusOrder_SET.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include "ganu/core/WindowParts.h"
#include "platform/text/Numbers.h"

namespace ganu::sales::orders {

frmDCusOrder_SET::frmDCusOrder_SET(QWidget* parent)
    : DocumentSettingsDialog(QStringLiteral("Ord"), QStringLiteral("TradADStOd"), parent) {
  setObjectName(QStringLiteral("frmDCusOrder_SET"));
  setWindowTitle(QStringLiteral("訂貨單設定"));
  placeCommonFrames();
  placePictureFrame(QRect(120, 2040, 4300, 700), false);  // the picture option is kept as it is stored
  // Starts at the same corner as the picture frame, which is hidden here.
  QGroupBox* handOver = frame("Frame4", "轉製令單", QRect(120, 2040, 4300, 1100));
  Op2[0] = placeChild<QRadioButton>(handOver, QStringLiteral("Op20"), inTwips(handOver, 150, 300, 4000, 300),
                                    QStringLiteral("轉至生管[管製單]管理"));
  Op2[1] = placeChild<QRadioButton>(handOver, QStringLiteral("Op21"), inTwips(handOver, 150, 640, 4000, 300),
                                    QStringLiteral("自動轉至生管系統"));
  auto* handOverGroup = new QButtonGroup(this);
  handOverGroup->addButton(Op2[0]);
  handOverGroup->addButton(Op2[1]);
  placeStockFrame("Frame5", QRect(4540, 2040, 4300, 1400));
  placeButtons(3700, 9000, 4400);
  load();
}

void frmDCusOrder_SET::loadOwn() {
  // Any stored text except "0" selects the second button, so an unexpected value counts as the
  // automatic hand-over.
  Op2[get("Trade", key("ToMkg"), "0") == QStringLiteral("0") ? 0 : 1]->setChecked(true);
}

void frmDCusOrder_SET::saveOwn() {
  put("Trade", key("ToMkg"), Op2[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
}

}  // namespace ganu::sales::orders
