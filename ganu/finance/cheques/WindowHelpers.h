#pragma once
// Small helpers the cheque windows share: a UTF-8 literal as text, a rectangle in twips at 15 twips a pixel, and
// the colour of a cashed cheque's row.
#include <QColor>
#include <QRect>
#include <QString>

namespace ganu::finance::cheques::ui {

inline QString u(const char* s) { return QString::fromUtf8(s); }
inline QRect tw(int x, int y, int w, int h) { return QRect(x / 15, y / 15, w / 15, h / 15); }
inline QColor cashedColour() { return QColor(168, 0, 168); }

}  // namespace ganu::finance::cheques::ui
