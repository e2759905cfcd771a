#pragma once
#include <QFont>
#include <QString>
#include <QStringList>

namespace report {

// The one font mapping of the programs: the face names the layouts are designed with, to the faces installed
// here. 新細明體 (and the other Ming faces) -> "AR PL UMing TW", 標楷體 -> "AR PL UKai TW", Arial -> "Liberation
// Sans", Times New Roman -> "Liberation Serif", Courier New -> "Liberation Mono". The AR PL faces keep digits and
// every ideograph when the text of a PDF is copied or extracted. Any other name is returned as it is. A name
// starting with "@" ("@新細明體") is the sideways form of the face after it and maps to that face.
QString mapFont(const QString& faceName);
// The sideways (vertical-writing) form of a face: its characters are drawn turned a quarter clockwise.
bool isSidewaysFace(const QString& faceName);

// The faces that draw what the mapped face lacks, first to last: the CNS 11643 faces, which cover the ideographs of
// CJK Extension B (U+20000 on, common in Taiwanese names) that the Ming, Kai and Noto faces leave as empty boxes.
// A Kai design face falls back to the Kai face first, any other to the Sung face first.
QStringList fallbackFamilies(const QString& faceName);
// The mapped face followed by its fallbacks: the family list of every font the programs draw with.
QStringList fontFamilies(const QString& faceName);

// The font of the windows: the screen face at `points`, with the same fallbacks as print.
QFont screenFont(double points = 10);

// A font as a report or window designs it: face, size in points, style.
struct FontSpec {
  QString Name = QStringLiteral("新細明體");
  double Size = 9;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;

  bool operator==(const FontSpec&) const = default;
};

// The font for drawing in twips: the mapped face with a pixel size of points x 20.
QFont printFont(const FontSpec& spec);

// The width in twips that `text` takes on one line in the print font of `spec`.
int textWidth(const QString& text, const FontSpec& spec);

}  // namespace report
