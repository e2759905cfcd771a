/*
 * Turns a line's item text into its level colour and its figures into plain text.
 */
#include "ganu/production/manufacturing/LevelColours.h"

namespace ganu::production::manufacturing {

QColor levelColour(const QString& item) {
  static const QColor palette[] = {QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
                                   QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
                                   QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
                                   QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
  // A missing mark gives -1 + 1 = 0, which is black; a mark at the very start gives 1.
  const int p = int(item.indexOf(QChar(0x2514))) + 1;
  return p >= 1 && p <= 15 ? palette[p] : palette[0];
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 shows as 0.3.
QString plainNumber(double value) { return QString::number(value, 'g', 15); }

}  // namespace ganu::production::manufacturing
