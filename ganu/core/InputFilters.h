#pragma once
#include <QString>
#include <QVariant>

class QKeyEvent;
class QLineEdit;

// Keystroke filters of number boxes, null-safe reads of database values, and the tax of a document amount.

namespace ganu {

// Keystroke filter of a box that takes whole numbers: gives back the digits "0"-"9", Backspace (8), Enter (13)
// and 0; any other key shows "字元輸入錯誤，請輸入數字!" (titled "字元錯誤") and gives 0, which swallows it.
// A minus sign is refused too, so such a box takes non-negative numbers only.
int KeyDigitsOnly(int keyCode);

// Keystroke filter of a box that takes decimal numbers: as KeyDigitsOnly, and "." as well; a "." when the box's
// current text already holds one shows "小數點重覆!" (titled "字元錯誤") and gives 0. A selection is not looked at:
// a "." typed over a selected "." is refused as well.
int KeyDecimalOnly(int keyCode, const QString& currentText);

// KeyDecimalOnly for the money boxes of the document windows, which take the digit-group "," as well (a box
// reads "1,200" as 1200, as the line grid does).
int KeyGroupedDecimalOnly(int keyCode, const QString& currentText);

// The key rule of the serial-width box of the numbering settings (the digits of an automatic code): the key
// passes KeyDigitsOnly; then the box's text with the key's character appended (nothing for Backspace or a
// refused key) is read as a number, and the key goes in only when that number is above 3. Otherwise the key is
// dropped, and a box whose text is not above 3 shows "3". Returns whether the key goes in; `boxText` is what the
// box shows when it does not. A box holding "3" keeps it on Backspace; a refused key leaves "5" as it was.
bool SerialWidthKey(int keyCode, QString& boxText);
// SerialWidthKey applied to a key pressed in `box`: true when the key is dropped (the box then shows what the rule
// gives), false when it goes in or is no character key at all.
bool RefuseSerialWidthKey(QLineEdit& box, const QKeyEvent& key);

// A database value as text: "" for null, text as it is, numbers as the users see them (5.0 is "5").
QString NzStr(const QVariant& value);

// A database value as a number: 0 for null, numbers as they are, a text by its leading number (none gives 0).
double NzNum(const QVariant& value);

// The tax of a document amount at the purchase-side rate gTaxRateIn. Mode 0 (exempt) gives 0 and leaves the
// amount alone. Otherwise the amount is rounded to whole units, halves away from zero, and stored back; then
// mode 1 (included) gives amount - round(amount / (1 + rate)), and mode 2 or any other (added) gives
// round(amount x rate). Throws std::overflow_error when the tax does not fit a 32-bit integer (the rounded amount
// has been stored by then).
qint32 CalcTax(int mode, double& amount);

}  // namespace ganu
