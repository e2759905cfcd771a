#pragma once
#include <QString>
#include <optional>

#include "platform/text/Numbers.h"

class QLineEdit;

namespace platform {

// The one check of a number typed into a number box or a grid cell, for the windows of both programs: the text is
// read by the one number reader (text::readTypedNumber: "1,500" is 1500, blanks anywhere skipped, empty is 0); a
// text that is no finite number ("abc", "12abc", "1e400") shows "字元輸入錯誤，請輸入數字!" titled "字元錯誤" and
// gives no value.
std::optional<double> acceptTypedNumber(const QString& typed);
// The same for a box, which takes the focus, its text selected, when it is refused.
std::optional<double> acceptTypedNumber(QLineEdit* box);
// The same, the value also from `low` to `high`: a finite value beyond them shows "數值超出範圍，請重新輸入!" titled
// "字元錯誤" and gives no value, so that nothing stores a figure its reader would cut to a limit.
std::optional<double> acceptTypedNumberWithin(const QString& typed, double low, double high);
// The same under the box's own rule for a text that is no number: where the rule stores a figure in its place, that
// figure is taken without a word; only a rule that refuses answers the text as above.
std::optional<double> acceptTypedNumber(const QString& typed, text::NonNumberRule rule);
// The same for a grid cell's edited text, which a number passed replaces as numbers are written ("1,200" becomes
// "1200", an empty text "0"); false when it is refused. A cell whose rule keeps the text that is no number takes it
// as typed (it counts as the rule's figure where it is read by the same rule).
bool acceptTypedNumberCell(QString& text, text::NonNumberRule rule);

}  // namespace platform
