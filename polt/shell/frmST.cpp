#include "polt/shell/frmST.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/services/Twips.h"

namespace polt::shell {

namespace {

// One frame of the hourglass: sand above (first frame) or below (second).
QPixmap hourglass(int size, bool sandAbove) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const double m = size * 0.2, w = size - 2 * m;
  const QPolygonF glass({QPointF(m, m), QPointF(m + w, m), QPointF(m, m + w), QPointF(m + w, m + w)});
  p.setPen(QPen(Qt::darkGray, 2));
  p.drawPolyline(glass.data(), 4);
  p.setBrush(QColor(214, 170, 60));
  p.setPen(Qt::NoPen);
  const double mid = m + w / 2;
  if (sandAbove) {
    p.drawPolygon(QPolygonF({QPointF(m + w * 0.15, m + w * 0.1), QPointF(m + w * 0.85, m + w * 0.1), QPointF(mid, mid)}));
  } else {
    p.drawPolygon(QPolygonF({QPointF(mid, mid), QPointF(m + w * 0.9, m + w), QPointF(m + w * 0.1, m + w)}));
  }
  return picture;
}

class WaitAdapter : public WaitWindow {
 public:
  explicit WaitAdapter(frmST* window) : window_(window) {}
  ~WaitAdapter() override { delete window_; }
  void setMaximum(int maximum) override { window_->ProgressBar1->setMaximum(maximum); }
  void setValue(int value) override { window_->ProgressBar1->setValue(value); }

 private:
  frmST* window_;
};

}  // namespace

frmST::frmST(const QString& MsgStr, int DelyMode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmST"));
  setWindowTitle(QStringLiteral("等待..."));
  const int picture = platform::twipsToPx(this, 600);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(hourglass(picture, true));
  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setPixmap(hourglass(picture, false));
  Image2->hide();
  auto* pictures = new QVBoxLayout;
  pictures->addWidget(Image1);
  pictures->addWidget(Image2);

  Label1 = new QLabel(MsgStr, this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFrameShape(QFrame::Box);
  Label1->setMinimumWidth(platform::twipsToPx(this, 3495));
  Label1->setMinimumHeight(platform::twipsToPx(this, DelyMode == 0 ? 615 : 375));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setVisible(DelyMode != 0);
  auto* right = new QVBoxLayout;
  right->addWidget(Label1);
  right->addWidget(ProgressBar1);

  auto* layout = new QHBoxLayout(this);
  layout->addLayout(pictures);
  layout->addLayout(right);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Timer1 = new QTimer(this);
  Timer1->setInterval(500);
  connect(Timer1, &QTimer::timeout, this, &frmST::Timer1_Timer);
  Timer1->start();
}

void frmST::Timer1_Timer() {
  const bool first = Image1->isVisibleTo(this);
  Image1->setVisible(!first);
  Image2->setVisible(first);
}

std::unique_ptr<WaitWindow> openWaitWindow(const QString& message, int delyMode) {
  auto* window = new frmST(message, delyMode, QApplication::activeWindow());
  window->show();
  QApplication::processEvents();
  return std::make_unique<WaitAdapter>(window);
}

}  // namespace polt::shell
