#pragma once
// The settings window's one save over two stores: rows of table Reg (shared by every workstation) and values of
// the user's settings file. Both are stored or neither, also when the program is killed in the middle or a store
// keeps failing: the save first writes a journal beside the settings file naming every change with what it
// replaces, marks it once Reg has committed (the save is then done), and removes it. A journal found at the next
// start is a save that was cut short: a marked one is finished, an unmarked one (a save never told as done) is
// taken back. Each company keeps its own journal, so that a save of one never overwrites another's cut-short save
// beside the same settings file.
#include <QString>
#include <functional>
#include <vector>

namespace ganu {

struct WorkParameterChange {
  QString name;   // 名稱 of the Reg row
  QString value;  // its new 數值
};

struct SettingChange {
  QString section;
  QString key;
  QString value;
};

// The points a save passes, in order: the rows written (uncommitted), the journal written, the settings file
// written, Reg committed, the journal marked (the save is done; only the journal's removal is left). A caller may
// watch them (a test stops the process at each, or up to RegCommitted makes the step fail by throwing).
enum class WorkParameterSaveStep { RowsWritten, JournalWritten, SettingsWritten, RegCommitted, Committed };

// Updates the Reg rows and saves the settings, both or neither. Throws the failure (a numbered error: Reg refusing
// its rows, the settings file or the journal that cannot be written); nothing of the save then stays stored: what
// reached a store is taken back at once or, when that fails too, by the next save or start. A journal left behind
// is settled before the save begins.
void saveWorkParametersWithSettings(const std::vector<WorkParameterChange>& rows,
                                    const std::vector<SettingChange>& settings,
                                    const std::function<void(WorkParameterSaveStep)>& reached = {});

// Settles a save left half done, when its journal names the other-tables file the session has open. A save that
// was done (its journal marked) is finished: the settings are saved, and each Reg row that still holds what it
// held before that save gets its new value. Any other is taken back: each Reg row and setting that still holds the
// save's value gets what it held before. A row changed since, by another workstation, keeps the later value. True
// when a save was settled. A journal of another company's file is kept for the start that opens it. The single
// journal an earlier build kept for every company is settled first, the same way. Throws as the save does; the
// journal then stays.
bool finishWorkParameterSave();

// The login company's journal beside the current settings store ("<settings file>.<company code>.saving").
QString workParameterSaveJournal();

}  // namespace ganu
