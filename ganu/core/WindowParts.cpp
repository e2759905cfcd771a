#include "ganu/core/WindowParts.h"

#include <QPushButton>

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "platform/text/Numbers.h"

namespace ganu {

namespace {

// Watches the key presses that reach the window itself (those its controls did not take).
class EscapeCloser : public QObject {
 public:
  explicit EscapeCloser(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        window_->close();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void closeOnEscape(QWidget* window) { window->installEventFilter(new EscapeCloser(window)); }

std::array<QToolButton*, 2> placeUpDown(QWidget* parent, QLineEdit* box, double low, double high) {
  std::array<QToolButton*, 2> pair{};
  for (int i = 0; i < 2; ++i) {
    auto* b = new QToolButton(parent);
    b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    QObject::connect(b, &QToolButton::clicked, box, [box, i, low, high] { stepNumberBox(box, i == 0 ? 1 : -1, low, high); });
    pair[std::size_t(i)] = b;
  }
  return pair;
}

void stepNumberBox(QLineEdit* box, int step, double low, double high) {
  // The arrows step from the number the box starts with, read as a typed number (" 1 2" is 12); a text that starts
  // with no finite number counts as 0, so an arrow never writes "Infinity".
  const double value = text::readTypedLeadingNumber(box->text());
  if (step > 0 && value < high) box->setText(text::numberText(value + 1));
  if (step < 0 && value > low) box->setText(text::numberText(value - 1));
}

QPushButton* placePictureButton(QWidget* parent, const QString& name, const QRect& geometry,
                                QStyle::StandardPixmap picture, const QString& tip) {
  auto* button = placeChild<QPushButton>(parent, name, geometry);
  button->setIcon(parent->style()->standardIcon(picture));
  button->setToolTip(tip);
  return button;
}

}  // namespace ganu
