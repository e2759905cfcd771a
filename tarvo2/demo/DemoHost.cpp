/*
 * Converts between the bar's twips and the lists' pixels. The constructor, a window resize and
 * each splitter move all end in layOut, which reads the scale from bar_, so bar_ must be set
 * first.
 */
#include "tarvo2/demo/DemoHost.h"

#include <cmath>

namespace tarvo2 {

namespace {

constexpr int kHostWidth = 500;   // pixels
constexpr int kHostHeight = 300;  // pixels
constexpr float kBarLeft = 3000;  // twips
constexpr float kBarWidth = 105;  // twips

}  // namespace

DemoHost::DemoHost(const PropertyBag* layout, QWidget* parent)
    : QWidget(parent), left_(new QListWidget(this)), right_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("Tarvo2"));
  left_->addItems({QStringLiteral("左側清單")});
  right_->addItems({QStringLiteral("右側清單")});
  resize(kHostWidth, kHostHeight);
  bar_ = static_cast<Tarvo*>(createControl(QLatin1String(kTarvoName), this, layout));
  bar_->setWidth(kBarWidth);
  bar_->setHeight(static_cast<float>(kHostHeight * bar_->TwipsPerPixelY()));
  bar_->Move(kBarLeft, 0);
  connect(bar_, &Tarvo::SplitterMove, this,
          [this](float& lPoint, float&, float& rPoint, float&) { layOut(lPoint, rPoint); });
  layOut(bar_->Left(), bar_->Left() + bar_->Width());
}

void DemoHost::resizeEvent(QResizeEvent*) {
  // bar_ stays null until createControl has returned, so an earlier resize is skipped.
  if (!bar_) return;
  bar_->setHeight(static_cast<float>(height() * bar_->TwipsPerPixelY()));
  layOut(bar_->Left(), bar_->Left() + bar_->Width());
}

void DemoHost::layOut(float barLeft, float barRight) {
  const double twips = bar_->TwipsPerPixelX();
  // At 15 twips a pixel, edges 3000 and 3105 become pixels 200 and 207, leaving the right list 293
  // of 500 pixels.
  const int leftEdge = static_cast<int>(std::nearbyint(barLeft / twips));
  const int rightEdge = static_cast<int>(std::nearbyint(barRight / twips));
  // An edge beyond the window gives width 0, not a negative one.
  left_->setGeometry(0, 0, qMax(0, leftEdge), height());
  right_->setGeometry(rightEdge, 0, qMax(0, width() - rightEdge), height());
}

}  // namespace tarvo2
