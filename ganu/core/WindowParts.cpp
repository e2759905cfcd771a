#include "ganu/core/WindowParts.h"

#include <QKeyEvent>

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

}  // namespace ganu
