#include "ganu/core/ErrorText.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/errors/NumberedError.h"
#include "platform/services/Services.h"

namespace ganu {

ErrorText errorText(const std::exception& e) {
  if (const auto* numbered = dynamic_cast<const platform::NumberedError*>(&e))
    return {numbered->number(), numbered->description()};
  return {5, QString::fromUtf8(e.what())};
}

ErrorText fileErrorText(const QFileDevice& file, const QString& path) {
  if (!QFileInfo(path).absoluteDir().exists()) return {76, QStringLiteral("找不到路徑")};
  if (file.error() == QFileDevice::PermissionsError || file.error() == QFileDevice::OpenError)
    return {70, QStringLiteral("沒有使用權限")};
  return {75, QStringLiteral("路徑/檔案存取錯誤")};
}

std::optional<ErrorText> writeWholeFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) return std::nullopt;
  const ErrorText failure = fileErrorText(file, path);
  file.cancelWriting();
  return failure;
}

void showError(const ErrorText& error, const QString& separator, const QString& title) {
  platform::prompter().message(QString::number(error.number) + separator + error.description, title,
                               platform::Icon::Information, platform::Buttons::Ok);
}

void showError(const std::exception& e, const QString& separator, const QString& title) {
  showError(errorText(e), separator, title);
}

}  // namespace ganu
