#include "platform/widgets/WindowOpening.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <exception>

#include "platform/db/Error.h"
#include "platform/errors/ErrorText.h"
#include "platform/services/Services.h"

namespace platform {

namespace {

constexpr const char* kOpeningFailed = "platformOpeningFailed";
constexpr const char* kOpeningRead = "platformOpeningRead";

// A dialog ends its exec() with Rejected, a window closes; later, so that whoever is opening it has returned first.
void endOpening(QWidget& window) {
  QMetaObject::invokeMethod(
      &window,
      [w = QPointer<QWidget>(&window)] {
        if (!w) return;
        if (auto* dialog = qobject_cast<QDialog*>(w.data()))
          dialog->reject();
        else
          w->close();
      },
      Qt::QueuedConnection);
}

// A window whose opening failed and that is shown afterwards all the same (a dialog run after a setter read its
// rows) ends as soon as it shows.
class EndAtShow : public QObject {
 public:
  explicit EndAtShow(QWidget& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) endOpening(window_);
    return false;
  }

 private:
  QWidget& window_;
};

// The box of a failed opening read shows over the normal pointer.
void busyCursorOff() {
  if (hasServices()) services().setBusyCursor(false);
}

void refuseOpening(QWidget& window) {
  if (openingFailed(window)) return;
  window.setProperty(kOpeningFailed, true);
  // Shown or not, it never comes on screen: an exec() or a show() that follows only runs its ending.
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.installEventFilter(new EndAtShow(window));
  endOpening(window);
}

// The one body of every opening read: `fail` says a failure of `read` and tells whether it keeps the window from
// opening.
bool readAtOpening(QWidget& window, const std::function<void()>& read,
                   const std::function<bool(const std::exception&)>& fail) {
  if (openingFailed(window)) return false;
  const bool outer = inOpeningRead(window);
  window.setProperty(kOpeningRead, true);
  try {
    read();
    window.setProperty(kOpeningRead, outer);
    return true;
  } catch (const std::exception& e) {
    window.setProperty(kOpeningRead, outer);
    busyCursorOff();
    if (fail(e)) refuseOpening(window);
  }
  return false;
}

}  // namespace

bool openingRead(QWidget& window, const std::function<void()>& read) {
  return openingRead(window, read, QStringLiteral(" "), QStringLiteral("錯誤"));
}

bool openingRead(QWidget& window, const std::function<void()>& read, const QString& separator, const QString& title) {
  return readAtOpening(window, read, [&](const std::exception& e) {
    showError(e, separator, title);
    return true;
  });
}

bool keepsFromOpening(const std::exception& failure) {
  if (isBusyFailure(failure)) return true;
  const auto* error = dynamic_cast<const db::Error*>(&failure);
  return error && error->kind() == db::ErrorKind::Corrupt;
}

bool openingRead(QWidget& window, const std::function<void()>& read,
                 const std::function<void(const std::exception&)>& say) {
  return readAtOpening(window, read, [&](const std::exception& e) {
    if (!reportBusyFailure(e)) say(e);
    return keepsFromOpening(e);
  });
}

bool readSayingFailures(const std::function<void()>& read, const std::function<void(const std::exception&)>& say,
                        const std::function<bool(const std::exception&)>& passedOn) {
  try {
    read();
    return true;
  } catch (const std::exception& e) {
    if (passedOn(e)) throw;
    say(e);
  }
  return false;
}

bool readSayingFailures(const QWidget& window, const std::function<void()>& read,
                        const std::function<void(const std::exception&)>& say,
                        bool (*leftToOpening)(const std::exception&)) {
  return readSayingFailures(read, say,
                            [&](const std::exception& e) { return inOpeningRead(window) && leftToOpening(e); });
}

bool openingFailed(const QWidget& window) { return window.property(kOpeningFailed).toBool(); }

bool inOpeningRead(const QWidget& window) { return window.property(kOpeningRead).toBool(); }

}  // namespace platform
