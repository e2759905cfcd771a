#pragma once

namespace ganu {

// Closes every other open window before a job that needs the databases to itself (exit, re-login, compaction,
// backup, change of the data folder), after asking the user, then each window that asks before closing (an unsaved
// document). False when the user keeps them open at any of the questions: then no window is closed. False also
// when a window refuses to close.
bool CloseOtherForms();

}  // namespace ganu
