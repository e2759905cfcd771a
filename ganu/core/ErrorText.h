#pragma once
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QFileDevice;
class QIODevice;

namespace ganu {

// The error number and description of a failure, as the users' messages show them: every numbered error (database,
// report, conversion, run-time, grid) keeps its own number; any other failure counts as an invalid call (5) with
// its message.
struct ErrorText {
  int number = 0;
  QString description;
};
ErrorText errorText(const std::exception& e);

// The error of a file that could not be written to `path`: 76 when its folder is missing, 70 when access is denied,
// 75 otherwise, with the texts the users have always seen.
ErrorText fileErrorText(const QFileDevice& file, const QString& path);

// Writes a whole file through platform::writeWholeFile (a failure leaves what was at `path`). Nothing on success,
// else the failure as fileErrorText gives it.
std::optional<ErrorText> writeWholeFile(const QString& path, const std::function<bool(QIODevice& file)>& write);
// The same for a file of the firm's data in a place the program chooses itself: readable by its owner only
// (platform::writeOwnerOnlyFile).
std::optional<ErrorText> writeOwnerOnlyFile(const QString& path, const std::function<bool(QIODevice& file)>& write);

// Shows "number<separator>description" in an information box with an OK button; the command-level box is
// "number description" titled "錯誤".
void showError(const ErrorText& error, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"));
void showError(const std::exception& e, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"));

}  // namespace ganu
