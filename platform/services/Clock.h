#pragma once
#include <QDate>
#include <QDateTime>

namespace platform {

// Today and now, in local time. Document numbers, date prefixes, schedules and purges read it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual QDateTime now() const = 0;
  QDate today() const { return now().date(); }
};

class SystemClock : public Clock {
 public:
  QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock : public Clock {
 public:
  explicit FixedClock(QDateTime at) : at_(std::move(at)) {}
  QDateTime now() const override { return at_; }
  void set(QDateTime at) { at_ = std::move(at); }
  void advanceSecs(qint64 secs) { at_ = at_.addSecs(secs); }

 private:
  QDateTime at_;
};

}  // namespace platform
