#pragma once
#include <QString>
#include <memory>
#include <stdexcept>

#include "ganu/core/UiHooks.h"

namespace ganu {

// The user stopped a run with the progress window's stop button.
class RunStopped : public std::runtime_error {
 public:
  RunStopped() : std::runtime_error("stopped") {}
};

// The progress window of one run, when the program has one: a caption, a sentence naming the job, a bar of
// `steps` steps and a stop button. step() advances the bar, lets window events run and throws RunStopped once
// the user pressed stop; tick() does the same every few thousand calls, for runs that walk many rows.
class RunProgress {
 public:
  RunProgress(const QString& caption, const QString& status, int steps);
  ~RunProgress();
  RunProgress(const RunProgress&) = delete;
  RunProgress& operator=(const RunProgress&) = delete;

  void step();
  void tick();
  void checkStop();

 private:
  std::unique_ptr<ProgressWindow> window_;
  int steps_ = 1;
  int done_ = 0;
  int ticks_ = 0;
};

// Steps a run through its progress window when it has one.
inline void stepRun(RunProgress* progress) {
  if (progress) progress->step();
}
inline void tickRun(RunProgress* progress) {
  if (progress) progress->tick();
}

}  // namespace ganu
