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

// A failure because another workstation kept a file busy until the wait ran out, said in the one busy box: the
// house's busy text "資料庫正被其他電腦使用中，請稍後再試。" titled "資料庫使用中", never the machine's path of the file
// (true); false for any other failure. Every way the program reports a failure says a file held so, once.
bool reportBusyFailure(const std::exception& failure);
// Whether the failure is one of a file another workstation kept busy until the wait ran out.
bool isBusyFailure(const std::exception& failure);

// Shows "number<separator>description" in an information box with an OK button; the command-level box is
// "number description" titled "錯誤". A failure because a file was held is said in the busy box instead
// (reportBusyFailure).
void showError(const ErrorText& error, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"));
void showError(const std::exception& e, const QString& separator = QStringLiteral(" "),
               const QString& title = QStringLiteral("錯誤"));

}  // namespace ganu
