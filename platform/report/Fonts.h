#pragma once
#include <QFont>
#include <QString>

namespace report {

// The one font mapping of the programs: the face names the layouts are designed with, to the faces installed
// here. 新細明體 (and the other Ming faces) -> "AR PL UMing TW", 標楷體 -> "AR PL UKai TW", Arial -> "Liberation
// Sans", Times New Roman -> "Liberation Serif", Courier New -> "Liberation Mono". The AR PL faces keep digits and
// every ideograph when the text of a PDF is copied or extracted. Any other name is returned as it is.
QString mapFont(const QString& faceName);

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

}  // namespace report
