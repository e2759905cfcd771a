#pragma once
// Acting on a modal dialog once it shows, closing whichever shows during a step, and waiting for a click that a key
// sends a moment later.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace ganu::test {

// Runs `act` on the modal dialog of type D that opens next (looking for it until it shows, for at most two
// seconds), once it is active. When it does not show the test fails and any modal window open then is closed,
// so nothing hangs.
template <class D>
void onModal(std::function<void(D*)> act, int triesLeft = 200) {
  QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<D*>(modal);
    if (!dialog) {
      if (triesLeft > 0) return onModal<D>(std::move(act), triesLeft - 1);
      ADD_FAILURE() << "expected modal dialog " << D::staticMetaObject.className() << " is not shown";
      if (modal) modal->close();
      return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
    for (int i = 0; i < 100 && QApplication::activeWindow() != dialog; ++i) QTest::qWait(10);
    EXPECT_EQ(QApplication::activeWindow(), dialog);
    act(dialog);
  });
}

// Closes each modal window that shows while it lives, as its close button would (a dialog is rejected), for a step
// that may or may not open one: a command run whatever it does. The window the step shows or works in (`kept`) is
// left open even when it is modal itself: only what it opens is closed, whenever the timer comes round.
class ClosingModals {
 public:
  explicit ClosingModals(const QWidget* kept = nullptr) {
    QObject::connect(&timer_, &QTimer::timeout, [kept = QPointer<const QWidget>(kept)] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal && modal == kept) return;
      if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
      else if (modal)
        modal->close();
    });
    timer_.start(10);
  }

 private:
  QTimer timer_;
};

// Lets the event loop run until `done` holds (a button pressed by its letter clicks a moment later), for at
// most three seconds.
inline bool waitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 300 && !done(); ++i) QTest::qWait(10);
  return done();
}

}  // namespace ganu::test
