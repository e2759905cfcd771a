/*
 * Places the frames and buttons first and calls load() last, so the controls exist when the stored
 * values are read.
 */
#include "ganu/purchase/orders/frmDBuy_SET.h"

namespace ganu::purchase::orders {

frmDBuy_SET::frmDBuy_SET(QWidget* parent) : DocumentSettingsDialog(QStringLiteral("Buy"), QString(), parent) {
  setObjectName(QStringLiteral("frmDBuy_SET"));
  setWindowTitle(QStringLiteral("採購單設定"));
  placeCommonFrames();
  placePictureFrame(QRect(120, 2040, 4300, 700), false);
  placeButtons(2100, 9000, 2800);
  load();
}

}  // namespace ganu::purchase::orders
