#pragma once
// The settings window's one save over two stores: rows of table Reg (shared by every workstation) and values of
// the user's settings file. Both are stored or neither, also when the program is killed in the middle: the save
// first writes a journal beside the settings file naming every change, and removes it once both stores hold them.
// A journal found at the next start is a save that was cut short; the start finishes it.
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
// written, Reg committed. A caller may watch them (a test stops the process at each).
enum class WorkParameterSaveStep { RowsWritten, JournalWritten, SettingsWritten, Committed };

// Updates the Reg rows and saves the settings, both or neither. Throws the failure (a numbered error: Reg refusing
// its rows, the settings file or the journal that cannot be written); nothing of the save is then stored.
void saveWorkParametersWithSettings(const std::vector<WorkParameterChange>& rows,
                                    const std::vector<SettingChange>& settings,
                                    const std::function<void(WorkParameterSaveStep)>& reached = {});

// Finishes a save left half done by a kill, when its journal names the other-tables file the session has open:
// the settings are saved, and each Reg row that still holds what it held before that save gets its new value
// (a row changed since, by another workstation, keeps the later value). True when a save was finished. A journal
// of another company's file is kept for the start that opens it. Throws as the save does; the journal then stays.
bool finishWorkParameterSave();

// The journal of the current settings store (its file beside the settings file).
QString workParameterSaveJournal();

}  // namespace ganu
