#pragma once
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <functional>

// A firm's data that the program writes into a place of its own choosing is readable by its owner only, as the
// data folder is: the data folder and what its preparation copies into it, a new company's folder, the
// workstation's scratch database, the backup's copies and folders, the mail work folder with its copies, archives
// and mail files. Any local account could read the firm's books otherwise. Every such folder and file is made
// through these routines. Files the user saves where the user chooses (a PDF, exported settings) keep the user's
// own permissions.

namespace platform {

inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// How firmly a place is made owner only. The program's own folders and files must be (a place that refuses is a
// failure). A drive the user chose for copies (a backup target: often a FAT stick or a network drive that keeps no
// permissions of its own) is restricted as far as it lets: only what cannot be made or written fails.
enum class Restriction { Required, WherePossible };

// Creates the folder with every parent it lacks, each folder it creates readable by its owner only, and makes the
// folder itself owner only also when it was there; parents that were there keep their permissions (the user's
// home, a mounted drive). False when it cannot.
bool makeOwnerOnlyFolder(const QString& path, Restriction restriction = Restriction::Required);
// Makes a file the program has written readable by its owner only. False when it cannot.
bool makeOwnerOnlyFile(const QString& path, Restriction restriction = Restriction::Required);
// Creates the file empty (or empties it), readable by its owner only from its first moment, for a writer that
// fills a file in place (SQLite, the zip archiver). False when it cannot.
bool createOwnerOnlyFile(const QString& path, Restriction restriction = Restriction::Required);
// Writes a whole file as platform::writeWholeFile does (a failure leaves what was at `path`), readable by its
// owner only from its first byte.
QFileDevice::FileError writeOwnerOnlyFile(const QString& path, const std::function<bool(QIODevice& file)>& write);

}  // namespace platform
