#pragma once
#include <QString>
#include <memory>

#include "platform/db/Connection.h"

// The production program's database as both programs of the suite reach it: the main program hands orders over
// to it and reads their progress, the production program keeps its jobs there. One place says where the file
// lies and how a new job number is drawn, so that the two programs never disagree.

namespace platform {

// The production program's settings file: "Polt.ini" beside the current program's settings file (both programs
// keep their settings in one folder).
QString productionSettingsPath();
// The production program's default database place: Polt.db in the per-user folder.
QString defaultProductionDatabasePath();
// The production database the production program uses: its setting Settings/PoltMDB, else the default place.
QString productionDatabasePath();
// The delivered production database beside the program, whose layout every production file is brought to.
QString deliveredProductionDatabasePath();

// Opens the production database at productionDatabasePath() without creating it, checks the installation's
// database password against the hash the file holds, and brings the file to the delivered layout. Throws db::Error
// when the file is missing or damaged, db::Error(db::ErrBadPassword, ...) when the password does not verify (or
// the production program never prepared the file), and db::LayoutNotBroughtUp when the file cannot be brought up.
std::unique_ptr<db::Connection> openProductionDatabase(const QString& password);

// The next job number: the highest number in the jobs, the work queue and the process records, plus one (1 for
// an empty database), so that a new job never inherits the process records of a deleted one. `schema` names the
// attached production file when the connection is another file's ("main" for the production file's own). Call it
// inside the write transaction that stores the job, so that no other workstation draws the same number.
qint32 nextJobNumber(db::Connection& connection, const QString& schema = QStringLiteral("main"));

}  // namespace platform
