/*
 * Asks the file system directly, through POSIX calls, what a path or the entries of a folder are.
 * The kind of an entry comes from the listing where it is given; further lookups go by name
 * relative to the open folder.
 */
#include "platform/services/FileIdentity.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>
#include <algorithm>

namespace platform {

FileIdentity fileIdentity(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {0, 0};
  return {quint64(st.st_dev), quint64(st.st_ino)};
}

std::optional<std::vector<FolderEntry>> folderEntries(const QString& folder) {
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return std::nullopt;
  const int fd = ::dirfd(dir);
  std::vector<FolderEntry> entries;
  while (const dirent* e = ::readdir(dir)) {
    const char* name = e->d_name;
    // Skips the folder itself and its parent, but keeps other hidden names: in ".a" the second
    // character is neither the end nor a dot, and "..." fails at its third.
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    unsigned char type = e->d_type;
    struct stat st {};
    if (type == DT_UNKNOWN) {
      // Some file systems list names only.
      if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
      type = S_ISLNK(st.st_mode) ? DT_LNK : S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
    }
    FolderEntry entry;
    entry.name = QFile::decodeName(name);
    if (type == DT_REG) {
      entries.push_back(std::move(entry));
      continue;
    }
    if (type != DT_DIR && type != DT_LNK) continue;
    // Taken from the listed type, since the fstatat below follows the link and leaves only its
    // target's data in st.
    entry.link = type == DT_LNK;
    // Gone since it was listed, or a link that leads nowhere.
    if (::fstatat(fd, name, &st, 0) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      entry.folder = true;
      entry.identity = {quint64(st.st_dev), quint64(st.st_ino)};
    } else if (!S_ISREG(st.st_mode)) {
      continue;
    }
    entries.push_back(std::move(entry));
  }
  ::closedir(dir);
  // readdir promises no order. QString's < compares character codes, so "B" comes before "a".
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace platform
