#pragma once
#include <QString>
#include <QStringList>

#include "platform/db/Snapshot.h"

// The two phrase libraries that the phrase pickers list and edit: 片語表 of the other database (編號, 片語) and
// its two-language copy in the export database (編號, 片語, 片語二). Every value travels as a bound parameter.

namespace ganu::dialogs {

enum class PhraseLibrary {
  Common,  // 片語表 of the other database
  Export,  // 片語表 of the export database, with the second-language column 片語二
};

// The library's open connection (a released one fails with db::Error).
db::Connection& phraseDb(PhraseLibrary library);
// The text columns after 編號: 片語, and 片語二 for the export library.
QStringList phraseTextColumns(PhraseLibrary library);

// The whole table as the database returns it, unordered: the list as a phrase window opens.
db::Snapshot openAllPhrases(PhraseLibrary library);

// The rows whose code holds filters[0] and whose texts hold filters[1] (and filters[2]) anywhere, ordered by code.
// The filter texts match literally (a quote, "%" or "_" is a plain character), without regard to the case of
// Latin letters. An empty filter leaves its column unfiltered, so that rows without a text in that column (a phrase
// captured in one language only) stay in the list while nothing is typed for it.
db::Snapshot openFilteredPhrases(PhraseLibrary library, const QStringList& filters);

// True when a row has the code (compared as the table compares codes: without regard to case).
bool phraseCodeExists(PhraseLibrary library, const QString& code);

// The add dialogs' check of a new phrase, with its messages: a code and a first text are required, and the code
// must be new. True when the phrase may be added. A database error is shown and refuses it.
bool checkNewPhrase(PhraseLibrary library, const QString& code, const QString& text);

// Deletes the rows with the code.
void deletePhrase(PhraseLibrary library, const QString& code);

}  // namespace ganu::dialogs
