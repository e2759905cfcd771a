#pragma once
#include <QString>
#include <QtGlobal>
#include <utility>

namespace platform {

// A file or folder as the disk knows it: its device and inode, the same through every path that reaches it (a link,
// a bind mount, a second mount of the same share). Zeros when nothing is there.
using FileIdentity = std::pair<quint64, quint64>;
FileIdentity fileIdentity(const QString& path);

}  // namespace platform
