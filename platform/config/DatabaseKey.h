#pragma once
#include <QString>

#include "platform/crypto/PasswordHash.h"
#include "platform/db/Connection.h"

// The database password's salted hash, kept in the table DbKey (one column Hash) of the database file that
// guards a data folder (GanuA for the main program, Polt for the production program).

namespace platform {

// Writes the hash of `password` unless the file holds one, in the transaction that looks: of several
// workstations preparing one file, exactly one stores its hash. True when this call stored it.
bool storeDatabasePasswordHashIfNone(db::Connection& keyFile, const QString& password,
                                     crypto::HashCost cost = crypto::HashCost::Interactive);
// Stores the hash of the database password, replacing any earlier one.
void storeDatabasePasswordHash(db::Connection& keyFile, const QString& password,
                               crypto::HashCost cost = crypto::HashCost::Interactive);
// Throws db::Error(db::ErrBadPassword, "不是有效的密碼。") when the password does not verify against the hash
// that the file holds (or it holds none). The full check takes a deliberate fraction of a second; a success leaves
// a proof in the workstation's settings (databasePasswordProof), and a later check of the same file, hash and
// password that finds the proof there is not repeated.
void verifyDatabasePassword(db::Connection& keyFile, const QString& password);
// The kept proof that `password` verified against `hash` in the database file at `databasePath`: a keyed hash
// (HMAC-SHA256, keyed with the password) of the file's path and the hash string. It cannot be made without the
// password and tells nothing of it beyond what the hash string does; a changed hash, file or password gives
// another proof.
QString databasePasswordProof(const QString& databasePath, const QString& hash, const QString& password);

}  // namespace platform
