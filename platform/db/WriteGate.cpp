#include "platform/db/WriteGate.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <mutex>
#include <vector>

#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace db {

namespace {

using Clock = std::chrono::steady_clock;

constexpr off_t kDoor = 0;
constexpr off_t kRoom = 1;

enum class Take { Taken, TimedOut, Unusable };

struct flock byteRange(short type, off_t byte) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  return range;
}

void onAlarm(int) {}

// The signal that ends a wait for a lock at its deadline: without SA_RESTART it makes the waiting fcntl return
// with EINTR. A real-time signal that nothing else of the program uses; 0 when something else handles it already,
// and this process then has no timed wait.
int alarmSignal() {
  static const int signal = [] {
    const int s = SIGRTMAX - 2;
    struct sigaction old {};
    if (sigaction(s, nullptr, &old) != 0) return 0;
    if ((old.sa_flags & SA_SIGINFO) || (old.sa_handler != SIG_DFL && old.sa_handler != onAlarm)) return 0;
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    return sigaction(s, &action, nullptr) == 0 ? s : 0;
  }();
  return signal;
}

timespec timespecOf(std::chrono::nanoseconds span) {
  return {static_cast<time_t>(span.count() / 1000000000), static_cast<long>(span.count() % 1000000000)};
}

// A timer that signals the calling thread at the deadline, and every few milliseconds after it, in case the first
// signal came just before the thread began to wait. The signal is let through to the thread while the alarm is set.
class Alarm {
 public:
  Alarm(int signal, std::chrono::nanoseconds in) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, &mask_);
    sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = signal;
    event.sigev_notify_thread_id = gettid();
    if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return;
    itimerspec when {};
    when.it_value = timespecOf(std::max(in, std::chrono::nanoseconds(std::chrono::microseconds(1))));
    when.it_interval = timespecOf(std::chrono::milliseconds(2));
    armed_ = timer_settime(timer_, 0, &when, nullptr) == 0;
    if (!armed_) timer_delete(timer_);
  }
  // The timer goes before the mask comes back, so that no signal of it is left pending for a later call.
  ~Alarm() {
    if (armed_) timer_delete(timer_);
    pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
  }
  Alarm(const Alarm&) = delete;
  Alarm& operator=(const Alarm&) = delete;
  bool armed() const { return armed_; }

 private:
  sigset_t mask_;
  timer_t timer_ {};
  bool armed_ = false;
};

// Takes the byte's write lock, sleeping in the kernel until it is free or the deadline has passed.
Take takeBy(int fd, off_t byte, Clock::time_point deadline) {
  struct flock range = byteRange(F_WRLCK, byte);
  if (fcntl(fd, F_OFD_SETLK, &range) == 0) return Take::Taken;
  if (errno != EAGAIN && errno != EACCES) return Take::Unusable;
  const Clock::time_point now = Clock::now();
  if (now >= deadline) return Take::TimedOut;
  const int signal = alarmSignal();
  if (!signal) return Take::Unusable;
  const Alarm alarm(signal, deadline - now);
  if (!alarm.armed()) return Take::Unusable;
  for (;;) {
    range = byteRange(F_WRLCK, byte);
    if (fcntl(fd, F_OFD_SETLKW, &range) == 0) return Take::Taken;
    if (errno != EINTR) return Take::Unusable;
    if (Clock::now() >= deadline) return Take::TimedOut;
  }
}

void give(int fd, off_t byte) {
  struct flock range = byteRange(F_UNLCK, byte);
  fcntl(fd, F_OFD_SETLK, &range);
}

}  // namespace

QString WriteGate::pathBeside(const QString& databasePath) { return databasePath + QStringLiteral("-gate"); }

WriteGate::WriteGate(const QString& databasePath) : pid_(getpid()) {
  // As open to others as the database file itself: every workstation that writes the file queues at its gate.
  struct stat st {};
  const mode_t mode = ::stat(QFile::encodeName(databasePath).constData(), &st) == 0 ? (st.st_mode & 0666) : 0600;
  // Never through a link (nothing is made or locked where it points), and without waiting at the opening of
  // something that is no file.
  fd_ = ::open(QFile::encodeName(pathBeside(databasePath)).constData(),
               O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
  struct stat gate {};
  if (fd_ >= 0 && (::fstat(fd_, &gate) != 0 || !S_ISREG(gate.st_mode))) {
    ::close(fd_);  // a FIFO, a device or a socket keeps no byte-range locks that other workstations see
    fd_ = -1;
  }
}

WriteGate::~WriteGate() {
  if (fd_ >= 0) ::close(fd_);  // gives back whatever it holds
}

// The gates are shared by the connections of the process, whichever thread uses them: the list of them is guarded
// here, and each gate guards its own count.
std::shared_ptr<WriteGate> WriteGate::of(const QString& databasePath) {
  static std::mutex guard;
  static std::vector<std::pair<QString, std::weak_ptr<WriteGate>>> gates;
  const QFileInfo info(databasePath);
  const QString file = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
  const std::lock_guard<std::mutex> lock(guard);
  gates.erase(std::remove_if(gates.begin(), gates.end(), [](const auto& g) { return g.second.expired(); }), gates.end());
  for (const auto& [path, weak] : gates) {
    std::shared_ptr<WriteGate> gate = weak.lock();
    if (path == file && gate && gate->pid_ == getpid()) return gate;
  }
  auto gate = std::make_shared<WriteGate>(databasePath);
  gates.emplace_back(file, gate);
  return gate;
}

bool WriteGate::enter(Clock::time_point deadline) {
  std::unique_lock<std::mutex> lock(guard_);
  // Another writer of this process taking the turn takes it for every writer of the process: wait for it, as long
  // as this writer's own deadline allows, and go in with it.
  while (taking_)
    if (turnTaken_.wait_until(lock, deadline) == std::cv_status::timeout && taking_) return false;
  if (fd_ < 0 || inside_ > 0) {
    ++inside_;
    return true;
  }
  taking_ = true;
  lock.unlock();
  const Take took = takeTurn(deadline) ? Take::Taken : (fd_ < 0 ? Take::Unusable : Take::TimedOut);
  lock.lock();
  taking_ = false;
  turnTaken_.notify_all();
  if (took == Take::TimedOut) return false;
  holding_ = took == Take::Taken;
  ++inside_;
  return true;
}

bool WriteGate::takeTurn(Clock::time_point deadline) {
  // fd_ is this writer's alone here: the others of the process wait while taking_ is set.
  const auto unusable = [this] {
    ::close(fd_);
    fd_ = -1;
    return false;
  };
  switch (takeBy(fd_, kDoor, deadline)) {
    case Take::TimedOut:
      return false;
    case Take::Unusable:
      return unusable();
    case Take::Taken:
      break;
  }
  const Take room = takeBy(fd_, kRoom, deadline);
  give(fd_, kDoor);
  if (room == Take::Unusable) return unusable();
  return room == Take::Taken;
}

void WriteGate::leave() noexcept {
  const std::lock_guard<std::mutex> lock(guard_);
  if (inside_ == 0 || --inside_ > 0 || !holding_) return;
  give(fd_, kRoom);
  holding_ = false;
}

bool WriteGate::inside() const {
  const std::lock_guard<std::mutex> lock(guard_);
  return inside_ > 0;
}

bool WriteGate::usable() const {
  const std::lock_guard<std::mutex> lock(guard_);
  return fd_ >= 0;
}

}  // namespace db
