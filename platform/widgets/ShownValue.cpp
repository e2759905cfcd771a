#include "platform/widgets/ShownValue.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QStyle>

namespace platform {

namespace {

// Whether the user is in the box with the keyboard, able to type: the focus of its window on it (an inactive
// window's box keeps its focus for the user's return), and the box open.
bool typedIn(const QLineEdit* box) { return !box->isReadOnly() && box->window()->focusWidget() == box; }

// Whether the whole text shows in the box, with the frame and the margins about it.
bool fits(const QLineEdit* box) {
  const int frame = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
  const QMargins margins = box->textMargins();
  const int kSideMargin = 2;  // the box's own space between its frame and its text, either side
  const int room = box->width() - 2 * (frame + kSideMargin) - margins.left() - margins.right();
  return box->fontMetrics().horizontalAdvance(box->text()) < room;
}

// The caret of a box the program put a value into, before the value's first character until it moves. Entered by a
// key or by the program (Enter walking the boxes, a window opening on it), a box whose text shows whole takes the
// caret after its end again, where the keys typed go on from as they did before a value was shown from its start;
// one whose text is wider than it keeps showing its start. A click puts the caret where it is clicked.
class CaretAtStart final : public QObject {
 public:
  static CaretAtStart& of(QLineEdit* box) {
    QObject* held = box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
    return held ? *static_cast<CaretAtStart*>(held) : *new CaretAtStart(box);
  }

  void put() {
    box_->setCursorPosition(0);
    atStart_ = true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && atStart_ && enteredToType(static_cast<QFocusEvent*>(event)->reason()) &&
        fits(box_))
      box_->end(false);
    return QObject::eventFilter(watched, event);
  }

 private:
  // The name it is found by among the box's children (it declares no type of its own to find it by).
  static inline const QString kName = QStringLiteral("platform::CaretAtStart");

  explicit CaretAtStart(QLineEdit* box) : QObject(box), box_(box) {
    setObjectName(kName);
    box->installEventFilter(this);
    connect(box, &QLineEdit::cursorPositionChanged, this, [this] { atStart_ = false; });
  }

  static bool enteredToType(Qt::FocusReason reason) {
    return reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason;
  }

  QLineEdit* box_;
  bool atStart_ = false;
};

}  // namespace

void showValue(QLineEdit* box, const QString& value) {
  if (box->text() != value) box->setText(value);
  if (!typedIn(box)) CaretAtStart::of(box).put();
}

void selectShowingStart(QLineEdit* box) {
  if (fits(box))
    box->selectAll();
  else
    box->setSelection(int(box->text().size()), -int(box->text().size()));
}

}  // namespace platform
