#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ganu {

// The progress window of long jobs, as the jobs drive it: caption, status text, percentage text, current item,
// and a bar with a maximum and a value.
class ProgressWindow {
 public:
  virtual ~ProgressWindow() = default;
  virtual void setCaption(const QString& text) = 0;
  virtual void setStatus(const QString& text) = 0;
  virtual void setPercent(const QString& text) = 0;
  virtual void setItem(const QString& text) = 0;
  virtual void setMaximum(int maximum) = 0;
  virtual void setValue(int value) = 0;
  // Offers the user a way to stop the job; stopRequested() then tells whether they used it. A window without
  // that way never reports a stop.
  virtual void offerStop() {}
  virtual bool stopRequested() const { return false; }
};

// An open window as the services see it: its caption and a way to close it (its own close handling runs; false
// when the window stays open). A window that asks before it closes (a record window while adding or editing) also
// has its question, asked before any window is closed (true: it may go, and closes later without asking again),
// and a way to give that answer back when the closing is given up.
struct OpenWindow {
  QString caption;
  std::function<bool()> close;
  std::function<bool()> askToClose = {};
  std::function<void()> keepOpen = {};
};

// What a window that asks before it closes offers the closing of every window (see OpenWindow).
class ClosingQuestion {
 public:
  virtual bool askToClose() = 0;
  virtual void keepOpen() = 0;

 protected:
  ~ClosingQuestion() = default;
};

// What the common services need of the windows above them. The main program registers the real ones; tests
// register scripted ones. The defaults do nothing and let the job go on.
struct UiHooks {
  // The loaded windows other than the main window, the backup window and the data-folder window.
  std::function<std::vector<OpenWindow>()> otherWindows = [] { return std::vector<OpenWindow>{}; };
  // Opens the progress window for a job; may return null (no window).
  std::function<std::unique_ptr<ProgressWindow>()> openProgress = [] { return nullptr; };
};

}  // namespace ganu
