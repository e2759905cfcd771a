#pragma once
#include <QString>
#include <QVariant>

// Free helpers the production program's windows share: process names, key filters, two-line grid cells, money
// texts and database values as text. They keep no state.

namespace polt {

// The eight production processes: 1 拆圖, 2 程式, 3 沖孔, 4 折床, 5 焊接, 6 塗裝, 7 組立, 8 出貨.
// "拆圖_1" ... "出貨_8"; the empty text for any other code.
QString WorkTypeTag(int code);
// "1.拆圖" ... "8.出貨"; the empty text for any other code.
QString WorkTypeLabel(int code);

// Key filters of number boxes: 0 lets the key through, 1 refuses it. Digits, Backspace (8), carriage return (13)
// and 0 pass; NotDecimalKey also lets "." through. Callers turn key codes of 256 and above into 0 first.
quint8 NotDigitKey(int keyAscii);
quint8 NotDecimalKey(int keyAscii);

// Two-line grid cells hold their lines separated by one carriage return (character 13).
// The text before the first carriage return; the whole text when it holds none.
QString GetFirstLine(const QString& text);
// The text after the first carriage return (further lines included); the whole text when it holds none.
QString GetSecondLine(const QString& text);

// The part after the first "$" (the whole text without one), with every "," removed: "NT$2,500" gives "2500".
QString CleanMoneyText(const QString& text);
// The text without its last three characters. Throws std::invalid_argument for a text shorter than three.
QString CutLast3(const QString& text);

// A database value as text: the empty text for null, numbers as the users see them (5.0 is "5").
QString NullToStr(const QVariant& value);
inline QString VarToStr(const QVariant& value) { return NullToStr(value); }

// The leading number of a setting's text as a whole number; a text without one reads as 0.
int settingNumber(const QString& text);

}  // namespace polt
