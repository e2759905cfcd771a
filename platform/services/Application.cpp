/*
 * Passes each event on to Qt's own delivery and turns a std::exception that comes out of it into a
 * call of errorBox_, reporting the event as not handled.
 */
#include "platform/services/Application.h"

#include <utility>

namespace platform {

Application::Application(int& argc, char** argv, ErrorBox errorBox)
    : QApplication(argc, argv), errorBox_(std::move(errorBox)) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    errorBox_(failure);
  }
  return false;
}

}  // namespace platform
