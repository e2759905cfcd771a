#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// A file or folder as the disk knows it: its device and inode, the same through every path that reaches it (a link,
// a bind mount, a second mount of the same share). Zeros when nothing is there.
using FileIdentity = std::pair<quint64, quint64>;
FileIdentity fileIdentity(const QString& path);

// One file or folder that a folder lists, through a link too.
struct FolderEntry {
  QString name;
  bool folder = false;    // a folder, or a link to one; otherwise a file
  bool link = false;      // a link, followed
  FileIdentity identity;  // of the folder; zeros for a file
};
// The files and folders of `folder`, sorted by name; a link that leads nowhere, a device, a pipe or a socket is left
// out. A plain file is told by the listing alone; only a folder (for its identity), a link (for what it leads to) or
// an entry the disk lists without its kind is looked up on its own. Nothing when the folder cannot be opened.
std::optional<std::vector<FolderEntry>> folderEntries(const QString& folder);

}  // namespace platform
