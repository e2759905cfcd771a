#pragma once

class QLineEdit;
class QString;

namespace platform {

// Puts a value of the program's into a box (a value read, a default, what a lookup found) and shows it from its
// first character: a text set into a box leaves its caret after the end, and a text wider than the box would show
// only its last characters, with no key in browsing to scroll back to its start. The box the user is in, open to
// typing, keeps its caret where the set text leaves it, so that a value the program puts in while the user types
// (a completion, a box rewritten as it is typed in) moves no caret of theirs; a box beside it takes its value
// without taking the focus. Entered later by a key or by the program, a box whose value shows whole takes the caret
// after its end, for the keys typed to go on from there as after any text set; a wider one keeps showing its start.
// The same text again is not set again: the box keeps its undo history.
void showValue(QLineEdit* box, const QString& value);

// Selects the whole text of a box entered to type over it. A text wider than the box is selected from its end to its
// start, the caret before its first character, so that the box goes on showing the start of the value; what is typed
// replaces the selection all the same.
void selectShowingStart(QLineEdit* box);

}  // namespace platform
