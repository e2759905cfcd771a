#pragma once
#include <QString>
#include <memory>

#include "platform/db/Connection.h"

namespace ganu {

// Named only: the members of the session are read where they are used, so a new member rebuilds those files.
struct Session;

// The session's connection member of a database, as the numbering and the save-time checks name them.
using ConnectionMember = std::unique_ptr<db::Connection> Session::*;

// Which database holds a numbered table (a document header, a register, a master with the key 編號), by the
// table's name, compared exactly. One table serves both the automatic document numbering and the check whether
// a number exists; tables it does not list lie in the trade-document database.
ConnectionMember docTableConnection(const QString& table);

// The open connection of a session member; a released connection fails with db::Error, as a closed connection
// does, instead of being dereferenced.
db::Connection& openConnection(ConnectionMember member);

// docTableConnection, opened.
db::Connection& docTableDb(const QString& table);

}  // namespace ganu
