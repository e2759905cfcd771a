#pragma once
#include <QString>

// Numbers of cheques and invoices as an input method may type them: the full-width letters, digits and signs
// (Ａ, ｂ, ２, －) are the same keys as their half-width forms, and the files compare numbers by those.

namespace text {

// `typed` with every full-width form of an ASCII character (U+FF01 to U+FF5E) as that character and the
// ideographic space (U+3000) as a blank; every other character is kept. A text without such forms is shared, not
// copied.
inline QString halfWidth(const QString& typed) {
  const auto isFullWidth = [](QChar c) { return (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E) || c.unicode() == 0x3000; };
  qsizetype i = 0;
  while (i < typed.size() && !isFullWidth(typed[i])) ++i;
  if (i == typed.size()) return typed;
  QString half = typed;
  for (; i < half.size(); ++i) {
    const char16_t u = half[i].unicode();
    if (u == 0x3000)
      half[i] = QLatin1Char(' ');
    else if (u >= 0xFF01 && u <= 0xFF5E)
      half[i] = QChar(char16_t(u - 0xFF01 + 0x21));
  }
  return half;
}

// A cheque's or an invoice's number as typed into a box or a cell: in half-width, without blanks around it.
inline QString typedCode(const QString& typed) { return halfWidth(typed).trimmed(); }

}  // namespace text
