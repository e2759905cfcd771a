#pragma once
#include <QString>

namespace ganu {

// Appends one row to the usage log (ALRec): the computer's date and time now, the user, the function, the action
// and the note, each stored exactly as given. Callers pass gUserName as the user and write only for users whose
// logging flag gTrackUse is on; this routine does not test the flag. A database error is shown as the number
// immediately followed by the description, titled "錯誤-G:WriteRec", and the caller goes on.
void WriteUsageLog(const QString& user, const QString& function, const QString& action, const QString& note);

// WriteUsageLog for the signed-in user with an empty note, when the user's logging flag is on.
void LogUserAction(const QString& function, const QString& action);

}  // namespace ganu
