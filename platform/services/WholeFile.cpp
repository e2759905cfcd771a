/*
 * Runs open, write and commit as a chain in which the first failure stops the rest and leads to
 * cancelWriting(), so a partial file is never committed.
 */
#include "platform/services/WholeFile.h"

#include <QSaveFile>

namespace platform {

QFileDevice::FileError writeWholeFile(const QString& path, const std::function<bool(QIODevice& file)>& write) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && write(file) && file.commit()) return QFileDevice::NoError;
  const QFileDevice::FileError error = file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
  file.cancelWriting();
  return error;
}

}  // namespace platform
