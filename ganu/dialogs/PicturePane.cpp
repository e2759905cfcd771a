/*
 * Keeps the natural and the zoomed size of a picture in twips and draws it by stretching a label.
 * A new picture or a zoom command works out the zoomed size from the natural one, then runs
 * layOut, which turns it into pixels, asks placePicture for the position and the bar ranges, and
 * places the label. Resizing runs layOut with the zoomed size unchanged, so a fitted picture is
 * not fitted again. Scrolling only shifts the label from the base position that layOut stored.
 */
#include "ganu/dialogs/PicturePane.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>

#include "ganu/dialogs/DialogSupport.h"
#include "ganu/dialogs/PictureView.h"
#include "platform/services/Services.h"

namespace ganu::dialogs {

namespace {
// The bars are 265 twips thick and the picture area stops 285 short of the right and bottom edges,
// which leaves a gap of 20 twips between them.
constexpr int kBarTwips = 265;
constexpr int kAreaMarginTwips = 285;
constexpr int kSmallestWindowTwips = 1600;
}  // namespace

PicturePane::PicturePane(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PicturePane"));
  PicBack = new QWidget(this);
  PicBack->setObjectName(QStringLiteral("PicBack"));
  PicBack->setAutoFillBackground(true);
  imgShow = new QLabel(PicBack);
  imgShow->setObjectName(QStringLiteral("imgShow"));
  // The label stretches its pixmap to its own geometry, so zooming only has to resize the label
  // and never rescales the pixmap held here.
  imgShow->setScaledContents(true);
  picOri = new QLabel(this);
  picOri->setObjectName(QStringLiteral("picOri"));
  picOri->hide();
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  // Both bars stay disabled until layOut finds an overflow along their axis.
  HScroll1->setEnabled(false);
  VScroll1->setEnabled(false);
  connect(HScroll1, &QScrollBar::valueChanged, this, &PicturePane::scrolled);
  connect(VScroll1, &QScrollBar::valueChanged, this, &PicturePane::scrolled);
  for (QWidget* w : {PicBack, static_cast<QWidget*>(imgShow), static_cast<QWidget*>(picOri)}) w->installEventFilter(this);
}

// A null image has width and height 0, so the sizes become 0 and the label is hidden. The natural
// size must be set before zoomPercent, which computes from it.
void PicturePane::setPicture(const QImage& picture) {
  natural_ = picture;
  picOri->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  imgShow->setPixmap(picOri->pixmap());
  imgShow->setVisible(!picture.isNull());
  naturalWidth_ = platform::pxToTwips(this, picture.width());
  naturalHeight_ = platform::pxToTwips(this, picture.height());
  zoomPercent(100);
}

// Percentages apply to the natural size, not to the current one: 50 after 150 gives half the
// natural size.
void PicturePane::zoomPercent(double percent) {
  const ZoomSize size = zoomTo(naturalWidth_, naturalHeight_, percent);
  width_ = size.width;
  height_ = size.height;
  HScroll1->setValue(0);
  VScroll1->setValue(0);
  layOut();
}

// Fits into PicBack as it is now, so its geometry must already be set. Without a picture the
// current state stays as it is.
void PicturePane::zoomFit() {
  if (natural_.isNull()) return;
  const ZoomSize size =
      fitInto(platform::pxToTwips(this, PicBack->width()), platform::pxToTwips(this, PicBack->height()), naturalWidth_, naturalHeight_);
  width_ = size.width;
  height_ = size.height;
  HScroll1->setValue(0);
  VScroll1->setValue(0);
  layOut();
}

// A refused answer returns before zoomPercent, so the picture keeps its zoom and its scroll
// position.
void PicturePane::zoomCustom() {
  const std::optional<QString> answer = platform::prompter().input(QStringLiteral("輸入圖片放大或縮小的倍率: "),
                                                                   QStringLiteral("自訂倍率"), QStringLiteral("100"));
  const std::optional<int> percent = customZoomPercent(answer);
  if (!percent) {
    QApplication::beep();
    platform::prompter().message(QStringLiteral("倍率必須介於 10 與 700 之間！"), QStringLiteral("顯示倍率"),
                                 platform::Icon::Information, platform::Buttons::Ok);
    return;
  }
  zoomPercent(*percent);
}

QMenu* PicturePane::addZoomMenu(QMenuBar* bar, const QString& caption) {
  QMenu* menu = bar->addMenu(caption);
  menu->setObjectName(QStringLiteral("nView"));
  // The actions belong to the menu, and the pane is the context of each connection, so a destroyed
  // pane is no longer called.
  auto item = [this, menu](const QString& text, const QString& name, auto action) {
    QAction* a = menu->addAction(text);
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, action);
  };
  item(QStringLiteral("適中"), QStringLiteral("good"), [this] { zoomFit(); });
  const int smaller[] = {25, 50, 75};
  for (int i = 0; i < 3; ++i)
    item(QStringLiteral("%1%").arg(smaller[i]), QStringLiteral("mZoomOut(%1)").arg(i),
         [this, p = smaller[i]] { zoomPercent(p); });
  item(QStringLiteral("原圖大小"), QStringLiteral("mNormal"), [this] { zoomPercent(100); });
  const int larger[] = {125, 150, 175};
  for (int i = 0; i < 3; ++i)
    item(QStringLiteral("%1%").arg(larger[i]), QStringLiteral("mZoomIn(%1)").arg(i),
         [this, p = larger[i]] { zoomPercent(p); });
  menu->addSeparator();
  item(QStringLiteral("自訂"), QStringLiteral("mCust"), [this] { zoomCustom(); });
  return menu;
}

void PicturePane::setTip(const QString& tip) {
  for (QWidget* w : {PicBack, static_cast<QWidget*>(imgShow), static_cast<QWidget*>(picOri)}) w->setToolTip(tip);
}

void PicturePane::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The test uses the outer size of the whole window, frame included, not the size of this pane.
  // When it fails, the children keep their last geometry.
  const QWidget* window = this->window();
  if (window->isMinimized()) return;
  const QSize outer = window->frameGeometry().size();
  if (platform::pxToTwips(this, outer.width()) < kSmallestWindowTwips || platform::pxToTwips(this, outer.height()) < kSmallestWindowTwips)
    return;
  const int bar = platform::twipsToPx(this, kBarTwips);
  const int margin = platform::twipsToPx(this, kAreaMarginTwips);
  const int cw = width(), ch = height();
  // The bars leave the bottom right corner free, and the lower limit of 0 keeps a pane narrower
  // than a bar from getting negative sizes.
  VScroll1->setGeometry(cw - bar, 0, bar, std::max(0, ch - bar));
  HScroll1->setGeometry(0, ch - bar, std::max(0, cw - bar), bar);
  PicBack->setGeometry(0, 0, std::max(0, cw - margin), std::max(0, ch - margin));
  layOut();
}

// Needs width_, height_ and the geometry of PicBack to be up to date. It puts both bars back to 0,
// so each zoom or resize shows the picture from its top left corner again. An area 600 pixels wide
// and a picture of 900 give base 0 and range 300; a picture of 400 gives base 100 and range 0.
void PicturePane::layOut() {
  const int w = platform::twipsToPx(this, width_);
  const int h = platform::twipsToPx(this, height_);
  const PicturePlacement p = placePicture(PicBack->width(), PicBack->height(), w, h);
  baseLeft_ = p.left;
  baseTop_ = p.top;
  // Without the blockers, changing a range or value could call scrolled while the label still has
  // its old size.
  const QSignalBlocker blockH(HScroll1), blockV(VScroll1);
  HScroll1->setEnabled(p.horizontalBar);
  VScroll1->setEnabled(p.verticalBar);
  HScroll1->setRange(0, p.horizontalRange);
  VScroll1->setRange(0, p.verticalRange);
  HScroll1->setValue(0);
  VScroll1->setValue(0);
  for (auto [bar, range] : {std::pair{HScroll1, p.horizontalRange}, std::pair{VScroll1, p.verticalRange}}) {
    // A range of 300 gives steps of 3 and 30. The minimum of 1 covers ranges under 100, where the
    // division gives 0.
    bar->setSingleStep(std::max(1, range / 100));
    bar->setPageStep(std::max(1, range / 10));
  }
  imgShow->setGeometry(baseLeft_, baseTop_, w, h);
}

void PicturePane::scrolled() {
  // With base 0 and a bar at 120, the picture starts at -120 and PicBack clips the rest.
  imgShow->move(baseLeft_ - HScroll1->value(), baseTop_ - VScroll1->value());
}

bool PicturePane::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Q_EMIT clicked();
    // False lets the press go on to the widget it was meant for.
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

QMenuBar* PicturePane::fillWindow(QWidget* window) {
  auto* menuBar = new QMenuBar(window);
  // Keeps the menu inside the window on platforms that would otherwise show it in a global menu
  // bar.
  menuBar->setNativeMenuBar(false);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar);
  // Adding the pane to the layout also makes it a child of the window.
  layout->addWidget(this);
  return menuBar;
}

}  // namespace ganu::dialogs
