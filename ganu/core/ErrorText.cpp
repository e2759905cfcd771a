/*
 * Turns failures into a number with a description and shows them in a message box. An exception
 * passes the busy check first and is reduced to number and text only when that check declines it;
 * file writes return their failure to the caller and show nothing.
 */
#include "ganu/core/ErrorText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include "platform/db/Error.h"
#include "platform/errors/NumberedError.h"
#include "platform/services/OwnerOnly.h"
#include "platform/services/Services.h"
#include "platform/services/WholeFile.h"

namespace ganu {

ErrorText errorText(const std::exception& e) {
  if (const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e))
    return {numbered->number(), numbered->description()};
  // A plain std::runtime_error("x") becomes {5, "x"}, its text read as UTF-8.
  return {5, QString::fromUtf8(e.what())};
}

namespace {

ErrorText fileErrorText(QFileDevice::FileError error, const QString& path) {
  // The folder is tested first because opening a file in a missing folder can also fail with
  // OpenError, which would otherwise read as 70.
  if (!QFileInfo(path).absoluteDir().exists()) return {76, QStringLiteral("找不到路徑")};
  if (error == QFileDevice::PermissionsError || error == QFileDevice::OpenError)
    return {70, QStringLiteral("沒有使用權限")};
  return {75, QStringLiteral("路徑/檔案存取錯誤")};
}

}  // namespace

ErrorText fileErrorText(const QFileDevice& file, const QString& path) { return fileErrorText(file.error(), path); }

// A result that holds a value means failure, the reverse of a bool success flag.
std::optional<ErrorText> writeWholeFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  const QFileDevice::FileError error = platform::writeWholeFile(path, write);
  if (error == QFileDevice::NoError) return std::nullopt;
  return fileErrorText(error, path);
}

std::optional<ErrorText> writeOwnerOnlyFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  const QFileDevice::FileError error = platform::writeOwnerOnlyFile(path, write);
  if (error == QFileDevice::NoError) return std::nullopt;
  return fileErrorText(error, path);
}

void showError(const ErrorText& error, const QString& separator, const QString& title) {
  platform::prompter().message(QString::number(error.number) + separator + error.description, title,
                               platform::Icon::Information, platform::Buttons::Ok);
}

// The kind decides, not the number: a db::Error carrying ErrFileInUse without the Busy kind is
// shown as an ordinary error.
bool isBusyFailure(const std::exception& failure) {
  const auto* error = dynamic_cast<const db::Error*>(&failure);
  return error && error->kind() == db::ErrorKind::Busy;
}

bool reportBusyFailure(const std::exception& failure) {
  if (!isBusyFailure(failure)) return false;
  // The house's text alone: a busy failure at a file's opening or attaching names the file by its path, which
  // tells the user nothing he can act on.
  platform::inform(db::busyText(), QStringLiteral("資料庫使用中"));
  return true;
}

void showError(const std::exception& e, const QString& separator, const QString& title) {
  // This must precede errorText, which drops the kind. When the busy box is shown, the caller's
  // separator and title go unused.
  if (reportBusyFailure(e)) return;
  showError(errorText(e), separator, title);
}

}  // namespace ganu
