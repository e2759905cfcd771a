#pragma once
// Header only: the support library sits below the record windows.
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace ganu::test {

// The document windows a test opens: each shown and active (after `prepare` has set it up), all of them deleted
// when the list is closed or ends, before the test's files go.
template <class Window>
class OpenedWindows {
 public:
  OpenedWindows() = default;
  OpenedWindows(const OpenedWindows&) = delete;
  OpenedWindows& operator=(const OpenedWindows&) = delete;
  ~OpenedWindows() { close(); }

  Window* open(const std::function<void(Window&)>& prepare = {}) { return adopt(new Window, prepare); }
  // A window the test made itself (its constructor takes arguments), shown and kept as open() does.
  Window* adopt(Window* w, const std::function<void(Window&)>& prepare = {}) {
    windows_.push_back(w);
    if (prepare) prepare(*w);
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  void close() {
    for (Window* w : windows_) delete w;
    windows_.clear();
  }

 private:
  std::vector<Window*> windows_;
};

}  // namespace ganu::test
