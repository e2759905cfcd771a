#include "platform/services/OwnerOnly.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace platform {

bool makeOwnerOnlyFolder(const QString& path, Restriction restriction) {
  if (path.isEmpty()) return false;
  // The levels that are missing, from the deepest up to the first that is there.
  QStringList missing;
  QString level = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  while (!QFileInfo(level).exists()) {
    missing.prepend(level);
    const QString parent = QFileInfo(level).absolutePath();
    if (parent == level) break;
    level = parent;
  }
  for (const QString& folder : missing) {
    // Made owner only from its first moment; another workstation making it at the same moment is no failure (the
    // folder is then the other's, and keeps its mode).
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) == 0) {
      if (!QFile::setPermissions(folder, kOwnerOnlyFolder) && restriction == Restriction::Required) return false;
    } else if (!QFileInfo(folder).isDir()) {
      return false;
    }
  }
  return QFileInfo(path).isDir();
}

bool makeOwnerOnlyFile(const QString& path, Restriction restriction) {
  if (QFile::setPermissions(path, kOwnerOnlyFile)) return true;
  return restriction == Restriction::WherePossible && QFileInfo(path).isFile();
}

bool createOwnerOnlyFile(const QString& path, Restriction restriction) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  // A file that was there keeps its mode through open(): it is set here.
  const bool restricted = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 || restriction == Restriction::WherePossible;
  return ::close(fd) == 0 && restricted;
}

QFileDevice::FileError writeOwnerOnlyFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  QSaveFile file(path);
  // The temporary file that becomes the file is restricted before anything is written into it.
  if (file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerOnlyFile) && write(file) && file.commit())
    return QFileDevice::NoError;
  const QFileDevice::FileError error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
  file.cancelWriting();
  return error;
}

}  // namespace platform
