#pragma once
#include <QString>

namespace polt {

// Rebuilds the production database at `path` in place (VACUUM). The rebuild is atomic: at every moment, a crash
// or a kill included, the file is either the old database or the compacted one; no file is deleted or renamed.
// Throws db::Error: kind Busy while another workstation is inside a transaction on the file, ErrBadPassword when
// the password does not verify.
void compactFile(const QString& path, const QString& password);

// The compaction command (start-up and the settings window): the file of setting PoltMDB, read afresh, with the
// wait window while it works; reports its outcome itself and keeps the start counter and the result in the
// settings (CompactMDB3, CompactMDB4, CompactMDB5). A file in use is refused and changes no setting.
void CompactDatabase();

}  // namespace polt
