/*
 * Writes whole files through the platform layer and translates a failure into the number and text
 * shown to users, as platform::ErrorText. Both writers share one translation, so equal failures
 * read alike.
 */
#include "ganu/core/FileErrors.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include "platform/services/OwnerOnly.h"
#include "platform/services/WholeFile.h"

namespace ganu {

namespace {

platform::ErrorText fileErrorText(QFileDevice::FileError error, const QString& path) {
  if (!QFileInfo(path).absoluteDir().exists()) return {76, QStringLiteral("找不到路徑")};
  if (error == QFileDevice::PermissionsError || error == QFileDevice::OpenError)
    return {70, QStringLiteral("沒有使用權限")};
  // Everything else ends here: a WriteError in an existing folder gives 75.
  return {75, QStringLiteral("路徑/檔案存取錯誤")};
}

}  // namespace

// Call this only after a failure, while the file still holds its error: NoError has no case of its
// own and would give 75, or 76 without the folder.
platform::ErrorText fileErrorText(const QFileDevice& file, const QString& path) {
  return fileErrorText(file.error(), path);
}

std::optional<platform::ErrorText> writeWholeFile(const QString& path,
                                                  const std::function<bool(QIODevice& file)>& write) {
  const QFileDevice::FileError error = platform::writeWholeFile(path, write);
  if (error == QFileDevice::NoError) return std::nullopt;
  return fileErrorText(error, path);
}

std::optional<platform::ErrorText> writeOwnerOnlyFile(const QString& path,
                                                      const std::function<bool(QIODevice& file)>& write) {
  const QFileDevice::FileError error = platform::writeOwnerOnlyFile(path, write);
  if (error == QFileDevice::NoError) return std::nullopt;
  return fileErrorText(error, path);
}

}  // namespace ganu
