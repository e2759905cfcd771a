/*
 * Drives a progress window that may be absent: the counters still run then, but no stop can be
 * raised. A stop request surfaces as RunStopped from checkStop, after window events have been
 * processed.
 */
#include "ganu/core/RunProgress.h"

#include <algorithm>

#include "ganu/core/Session.h"
#include "platform/services/Services.h"

namespace ganu {

// At least one step, so the percentage in step() never divides by zero.
RunProgress::RunProgress(const QString& caption, const QString& status, int steps)
    : window_(session().ui.openProgress()), steps_(std::max(1, steps)) {
  if (!window_) return;
  window_->setCaption(caption);
  window_->setStatus(status);
  window_->setItem(QString());
  window_->setPercent(QStringLiteral("0"));
  window_->setMaximum(steps_);
  window_->setValue(0);
  window_->offerStop();
  platform::services().processEvents();
}

RunProgress::~RunProgress() = default;

void RunProgress::checkStop() {
  platform::services().processEvents();
  if (window_ && window_->stopRequested()) throw RunStopped();
}

void RunProgress::step() {
  done_ = std::min(done_ + 1, steps_);
  if (window_) {
    window_->setValue(done_);
    window_->setPercent(QString::number(qRound(done_ * 100.0 / steps_)));
  }
  checkStop();
}

void RunProgress::tick() {
  if (++ticks_ % 4096 == 0) checkStop();
}

}  // namespace ganu
