#pragma once

namespace ganu {

// Closes every other open window before a job that needs the databases to itself (exit, re-login, compaction,
// backup, change of the data folder), after asking the user. False when the user keeps them open.
bool CloseOtherForms();

}  // namespace ganu
