#pragma once
#include <QString>

#include "platform/services/OwnerOnly.h"

namespace db {

class Connection;

// Copies the database file at `sourcePath` into `targetPath` through SQLite's online backup: the copy holds the
// source as one committed state, also while other processes write to it (a plain file copy of a file being
// written can be torn). The source is read a few pages at a time; a write by another connection between two steps
// restarts the copy, so that what lands is always one committed state. The target is written under a temporary
// name beside it and renamed into place, so a failed copy never leaves a half-written target; a target that is the
// source itself (the same device and inode, reached by another path) is refused, never replaced. The copy is
// readable by its owner only (platform/services/OwnerOnly.h), as firmly as `restriction` asks. Throws Error naming
// the file that failed.
void backupFile(const QString& sourcePath, const QString& targetPath,
                platform::Restriction restriction = platform::Restriction::Required);
// Throws Error 14 "<target>：無法寫入" when `targetPath` is the file at `sourcePath` itself, by its own path or another
// (the same device and inode): a copy renamed over it would take the live file away. No target yet is no other file.
// Every copy that replaces its target asks this first, a database's or any other file's.
void requireTargetIsNotSource(const QString& sourcePath, const QString& targetPath);

}  // namespace db
