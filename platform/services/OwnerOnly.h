#pragma once
#include <QFileDevice>
#include <QIODevice>
#include <QString>
#include <functional>

// Folders and files readable by their owner only, made so from their first moment whatever the umask gives: for
// data that no other local account may read. A folder that was already there is not the maker's to restrict: it
// keeps its mode (a folder shared by a group, a user's home, a mounted drive); what is made inside it is owner
// only.

namespace platform {

inline constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// How firmly a place is made owner only. Required: a place that refuses is a failure. WherePossible: restricted as
// far as the drive lets (a FAT stick or a network drive keeps no permissions of its own); only what cannot be made
// or written fails.
enum class Restriction { Required, WherePossible };

// Creates the folder with every parent it lacks, each folder it creates readable by its owner only; a folder that
// was there, the folder itself or a parent, keeps its mode. False when the folder cannot be had (or, Required, a
// folder it made cannot be restricted).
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
