/*
 * Asks how a new product's routing is to be filled and leaves the answer in InMkAsk, which the
 * caller reads after the dialog closes. The OK handler is the one place that writes it, just
 * before accepting.
 */
#include "ganu/master/product/frmPrtInMkAsk.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/services/Twips.h"
#include "ganu/core/WindowParts.h"
#include "ganu/master/product/Text.h"

namespace ganu::product {

frmPrtInMkAsk::frmPrtInMkAsk(QWidget* parent) : QDialog(parent) {
  setObjectName(u("frmPrtInMkAsk"));
  setWindowTitle(u("製程自動匯入"));
  const int dpi = logicalDpiX();
  resize(platform::twipsToPixels(4800, dpi), platform::twipsToPixels(2400, dpi));
  const auto at = [dpi](int l, int t, int w, int h) { return platform::twipsToPixels(QRect(l, t, w, h), dpi); };
  Frame1 = placeChild<QGroupBox>(this, u("Frame1"), at(120, 60, 4560, 1620));
  const char* const captions[] = {"不匯入製程", "新增產品時自動匯入固定製程", "新增產品時自動匯入全部製程"};
  // The buttons are children of Frame1, so their positions count from the frame's corner and Qt
  // keeps them exclusive among themselves. The third starts at 240 + 2 * 420 = 1080 and ends at
  // 1440, inside the frame's 1620.
  for (int i = 0; i < 3; ++i)
    Op1[size_t(i)] = placeChild<QRadioButton>(Frame1, QStringLiteral("Op1_%1").arg(i), at(240, 240 + 420 * i, 4200, 360),
                                              u(captions[i]));
  // With one option checked from the start, the loop in the OK handler finds an answer even if the
  // user just presses Enter.
  Op1[0]->setChecked(true);
  CmdOK = placePictureButton(this, u("CmdOK"), at(1800, 1800, 1200, 480), QStyle::SP_DialogOkButton, u("確定"));
  CmdOK->setDefault(true);
  connect(CmdOK, &QPushButton::clicked, this, [this] {
    for (int i = 0; i < 3; ++i)
      if (Op1[size_t(i)]->isChecked()) InMkAsk = i;
    accept();
  });
}

}  // namespace ganu::product
