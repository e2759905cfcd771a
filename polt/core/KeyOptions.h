#pragma once
#include "platform/db/Connection.h"

namespace polt {

// The option kept in the database (table KeyPro, one row): whether the shop floor may keep several jobs paused.
// A null value reads as false; a table without its row throws db::Error.
bool readMultiPause(db::Connection& connection);
// Writes the option into the row, or adds the row when the table has lost it.
void writeMultiPause(db::Connection& connection, bool allowed);

}  // namespace polt
