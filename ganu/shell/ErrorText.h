#pragma once
#include <QString>
#include <exception>

namespace ganu::shell {

// The error number and description of a failure, as the users' messages show them.
struct ErrorText {
  int number;
  QString description;
};
ErrorText errorText(const std::exception& e);

// Shows "number<separator>description" in an information box with the title.
void showError(const std::exception& e, const QString& separator, const QString& title);

}  // namespace ganu::shell
