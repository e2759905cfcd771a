#pragma once
// The attendance and payroll parameters: one row per key in table Reg of the other-tables file, the value as
// text. The delivered file holds a row for every key; the program only reads and updates rows, never inserts or
// deletes them, so a key whose row is missing reads as its default and saving it changes nothing. The
// working-time window, the per-date dialog, the day rules, the payroll run, the bracket windows and the settings
// window's payroll page all go through here, so each default is written once.
#include <QString>
#include <optional>
#include <vector>

#include "platform/db/Connection.h"

namespace ganu {

class SaveRun;

struct WorkParameter {
  QString name;          // 名稱
  QString defaultValue;  // what a missing row or a Null 數值 reads as
};

// The 33 keys in the order of the delivered rows.
const std::vector<WorkParameter>& workParameters();
// The default of a key; an empty text for a name that is no key.
QString workParameterDefault(const QString& name);

// The 數值 of the first row with the key; nothing when the row is missing or holds Null.
std::optional<QString> readStoredWorkParameter(db::Connection& other, const QString& name);
// The stored value, or the key's default.
QString readWorkParameter(db::Connection& other, const QString& name);
// The same through the session's other-tables connection.
QString readWorkParameter(const QString& name);

// Updates the key's row inside the run (the other-tables file must be one of its files). A missing row stays
// missing: returns false then, without a message.
bool writeWorkParameter(SaveRun& run, const QString& name, const QString& value);

}  // namespace ganu
