#include "platform/services/FileIdentity.h"

#include <sys/stat.h>

#include <QFile>

namespace platform {

FileIdentity fileIdentity(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
  return {quint64(st.st_dev), quint64(st.st_ino)};
}

}  // namespace platform
