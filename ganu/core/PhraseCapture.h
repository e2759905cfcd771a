#pragma once
#include <QString>

// F6 in a text box or a grid cell stores the selected text as a reusable phrase, under the next code of the
// unclassified group: "未歸類" + a seven-digit serial, numbered within each phrase table.

namespace ganu {

// Stores the text in the phrase table of the other database (片語表: 編號, 片語) after the user confirms. An empty
// text shows the F6 hint instead. A database error is shown ("number description", titled "錯誤") and nothing
// is stored.
void SavePhraseFromSelection(const QString& text);

// The same for the two-language phrase table of the export database: an odd field index stores into 片語 (first
// language), an even one into 片語二 (second language); the other language stays without a value.
void SaveExportPhraseFromSelection(const QString& text, qint16 fieldIndex);

// The next unclassified code of a phrase table: one more than the greatest serial among the codes "未歸類" +
// seven or more digits, or "未歸類0000001". Codes of the group typed by hand in another form (such as "未歸類A")
// are passed over, so that they never make a capture repeat an existing code. Errors are raised.
QString NextUnclassifiedPhraseCode(bool exportTable);

}  // namespace ganu
