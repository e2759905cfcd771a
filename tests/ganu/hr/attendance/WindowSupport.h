#pragma once
// Acting on a modal dialog once it shows.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace ganu::hr::test {

// Runs `act` on the modal dialog of type D that opens next (looked for during two seconds at most); when none
// shows, the test fails and any modal window then open is closed, so nothing hangs.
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
    act(dialog);
  });
}

}  // namespace ganu::hr::test
