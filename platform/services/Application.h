#pragma once
#include <QApplication>
#include <exception>
#include <functional>

namespace platform {

// The application object of both programs: every event is delivered inside a last net. A failure that a handler
// let out (another workstation holding a file past the busy wait, a failing disk) would end the program once it
// reached the event loop; here it is shown in the program's error box and the program goes on. A save caught in
// it has rolled back as the failure unwound through its run, so nothing of it is written.
class Application : public QApplication {
 public:
  // Shows a failure to the user as the program shows its errors.
  using ErrorBox = std::function<void(const std::exception& failure)>;

  Application(int& argc, char** argv, ErrorBox errorBox);

  bool notify(QObject* receiver, QEvent* event) override;

 private:
  ErrorBox errorBox_;
};

}  // namespace platform
