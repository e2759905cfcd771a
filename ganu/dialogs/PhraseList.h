#pragma once
#include <QString>
#include <QStringList>

class QListWidget;

// The phrase lists of the settings dialogs (job titles, industries, units, discount rates ...): a list of short
// phrases edited through an entry box with an add and a remove button, stored joined by "," (joinPhrases).

namespace ganu::dialogs {

// Adds the text as the list's last phrase unless it is empty; true when added.
bool addListPhrase(QListWidget* list, const QString& text);

// Removes the selected phrase and makes the one above it current (the first when it was the first). A list keeps
// its last phrase; with none selected the user is told "請先選擇要移除的項目!". True when a phrase was removed.
bool removeSelectedPhrase(QListWidget* list);

// The list's phrases in order.
QStringList listPhrases(const QListWidget* list);

}  // namespace ganu::dialogs
