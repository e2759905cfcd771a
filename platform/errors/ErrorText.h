#pragma once
#include <QString>
#include <exception>

#include "platform/services/Prompter.h"

namespace platform {

// The error number and description of a failure, as the users' messages show them: every numbered error (database,
// report, conversion, run-time, grid) keeps its own number; any other failure counts as an invalid call (5) with
// its message.
struct ErrorText {
  int number = 0;
  QString description;
};
ErrorText errorText(const std::exception& e);

// A failure because another workstation kept a file busy until the wait ran out, said in the one busy box: the
// house's busy text "資料庫正被其他電腦使用中，請稍後再試。" titled "資料庫使用中", never the machine's path of the file
// (true); false for any other failure. Every way a program reports a failure says a file held so, once.
bool reportBusyFailure(const std::exception& failure);
// Whether the failure is one of a file another workstation kept busy until the wait ran out.
bool isBusyFailure(const std::exception& failure);

// The one error box: "number<separator>description" titled `title`, with `icon` (information unless a window's
// rules give another) and an OK button; the command-level box is "number description" titled "錯誤". A failure
// because a file was held is said in the busy box instead (reportBusyFailure).
void showError(const ErrorText& error, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"), Icon icon = Icon::Information);
void showError(const std::exception& e, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"), Icon icon = Icon::Information);
// The box of a failure's description alone, without its number, under an empty title, with `icon` and an OK button,
// as the windows whose rules say a failure so show it; a file held is said in the busy box instead.
void showDescription(const std::exception& e, Icon icon = Icon::Information);

}  // namespace platform
