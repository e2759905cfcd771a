#pragma once
#include <QString>

#include "platform/errors/NumberedError.h"

namespace ganu {

// A run-time error of a command, shown as "number description" by the command's error box.
class RuntimeError : public platform::NumberedError {
 public:
  RuntimeError(int number, const QString& description) : NumberedError(number, description) {}
};

}  // namespace ganu
