#pragma once

namespace ganu {

// Compacts the fourteen database files of the current company: closes the other windows (after asking) and every
// connection, rebuilds each file in place, reopens the connections and records the run in the schedule row of
// Rgm. Every failure is reported inside; a failed run leaves Rgm unchanged.
void CompactAllDatabases();

}  // namespace ganu
