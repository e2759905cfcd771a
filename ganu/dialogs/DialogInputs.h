#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

class QLineEdit;
class QWidget;

// Asking the shared input dialogs for one value: the date picker frmDate and the phrase picker frmPhrase, shown
// modally over the given parent. Every window that asks for a date or a phrase goes through these.

namespace ganu::dialogs {

// The date picker starting on a date number (0: today): the date confirmed, nothing when cancelled.
std::optional<qint32> askDate(QWidget* parent, qint32 start);

// The phrase picker: the phrase picked, "" when none was.
QString askPhrase(QWidget* parent);

// The date picker for a date box, over parent (null: the box's window); a text that is no date starts on today.
// The box takes the picked date when confirmed; true then.
bool datePickerInput(QLineEdit* dateBox, QWidget* parent = nullptr);

// F5 in a text box (QLineEdit, QPlainTextEdit or an editable QComboBox): the phrase picker over the box's window;
// a picked phrase is appended to the box's text.
void appendPhrase(QWidget* box);

}  // namespace ganu::dialogs
