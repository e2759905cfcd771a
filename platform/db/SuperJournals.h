#pragma once
#include <QString>
#include <QStringList>

namespace db {

// A save that writes several files leaves, while it commits, a super-journal beside its main file
// ("GanuDv.db-mj1A2B3C9D4"), which each file's rollback journal names until the commit is done. A save killed at
// the wrong moment leaves that file behind. SQLite deletes it itself when it rolls back the last journal that
// names it; one that no journal names is never touched again and piles up.
//
// Removes from `folders` the super-journals that are older than `minAgeSeconds` and that no rollback journal
// names: neither a "-journal" file in `folders` nor one of the journals the super-journal lists (where it lies on
// this computer). A super-journal still named by a journal stays: it tells SQLite that the journal must be rolled
// back. A young one stays too, since another computer may be committing through it right now; so does every
// candidate while a journal cannot be read. Returns the paths removed. Never throws.
QStringList removeStaleSuperJournals(const QStringList& folders, int minAgeSeconds = 3600);

}  // namespace db
