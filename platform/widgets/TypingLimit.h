#pragma once

class QLineEdit;

namespace platform {

// A box's length limit, on what the user types and never on what the program puts in it: a text set into the box
// (a value read, a default) is shown and kept whole, however long, so that a save that typed nothing writes back
// what was read. An edit of the user's (a key, a paste, a drop, the text an input method commits) takes the text up
// to `length` characters; the characters it inserts past that are dropped, as a box's own maximum length drops
// them. A text already longer (one read in) the user may shorten by taking characters out of it; an edit that puts
// characters into it leaves it at most `length` characters long, or is refused when the text would stay longer
// with all of them dropped. Undoing an edit is no edit.
// Called again, the new length replaces the old one; 0 lifts the limit. The box holds no other validator.
void limitTyping(QLineEdit* box, int length);

}  // namespace platform
