#pragma once

class QLineEdit;

namespace polt::shell {

// A user ID is at most two characters. A box that only cut a longer text short would turn a typed or pasted "ABC"
// into another user's "AB" without a word; this one refuses the change, keeps what the box held before and says
// why.
void refuseIdsLongerThanTwo(QLineEdit* box);

}  // namespace polt::shell
