#pragma once
#include <QFileDevice>
#include <QString>
#include <functional>

class QIODevice;

namespace platform {

// Writes a whole file: `write` fills a temporary file beside `path`, which replaces `path` only when every byte
// is written, so that a failure (disk full, no access, `write` giving false) leaves what was there. NoError on
// success, else the file's error (WriteError when `write` gave false without one of the file's own).
QFileDevice::FileError writeWholeFile(const QString& path, const std::function<bool(QIODevice& file)>& write);

}  // namespace platform
