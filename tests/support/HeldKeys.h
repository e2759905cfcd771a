#pragma once
// Alt+S chosen in a modal pick and held on into the window that opened it, delivered as the windowing system
// delivers keys (through the window, with its shortcut check first).
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/ModalDialogs.h"

namespace ganu::test {

// A dialog that counts how often it is shown.
class CountingDialog : public QDialog {
 public:
  explicit CountingDialog(int* runs) : runs_(runs) {}
  int exec() override {
    ++*runs_;
    return Accepted;
  }

 private:
  int* runs_;
};

// `open` shows a modal pick; Alt+S is pressed in it and held while it closes. The key then goes on into `owner`:
// a repeat, and a repeat that comes as a fresh press (its release went to the pick's window), Alt still down.
inline void pickByHeldAltS(const std::function<void()>& open, QWidget* owner) {
  bool closed = false;
  onModal<QDialog>([&closed](QDialog* pick) {
    QTest::keyPress(pick->windowHandle(), Qt::Key_Alt);
    QTest::keyPress(pick->windowHandle(), Qt::Key_S, Qt::AltModifier);
    closed = waitUntil([pick] { return !pick->isVisible(); });
  });
  open();
  ASSERT_TRUE(closed);
  owner->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(owner));
  QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : owner;
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_S, Qt::AltModifier, QStringLiteral("s"), true);
  QApplication::sendEvent(focus, &repeat);
  QTest::keyPress(owner->windowHandle(), Qt::Key_S, Qt::AltModifier);
}

// The held S comes up, then Alt+S is pressed afresh in `owner`.
inline void releaseAndPressAltS(QWidget* owner) {
  QTest::keyRelease(owner->windowHandle(), Qt::Key_S, Qt::AltModifier);
  QTest::keyRelease(owner->windowHandle(), Qt::Key_Alt);
  QTest::keyClick(owner->windowHandle(), Qt::Key_S, Qt::AltModifier);
}

}  // namespace ganu::test
