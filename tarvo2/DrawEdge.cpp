// The edges of the bar's border styles, drawn as the window system draws its 3-D edges: an outer line on the
// rectangle's boundary and an inner line one pixel inside it, each light on the top and left and dark on the bottom
// and right (the bottom-right colour wins at the top-right and bottom-left corners). A lone inner line is drawn on the
// boundary.
#include <QPainter>
#include <QPalette>
#include <cmath>
#include <vector>

#include "tarvo2/Tarvo.h"

namespace tarvo2 {

namespace {

// Edge bits: raised and sunken outer lines, raised and sunken inner lines.
enum EdgeBits : int { RaisedOuter = 1, SunkenOuter = 2, RaisedInner = 4, SunkenInner = 8 };

struct EdgeLine {
  QPalette::ColorRole topLeft;
  QPalette::ColorRole bottomRight;
};

// The edge each border style draws; 0 for none.
int edgeOfStyle(quint8 style) {
  switch (style) {
    case BS_Sunken: return SunkenOuter;
    case BS_Raised: return RaisedInner;
    case BS_DarkBottomRight: return RaisedOuter;
    case BS_DarkTopLeft: return SunkenInner;
    case BS_DarkFrame3D: return RaisedOuter | SunkenInner;
    case BS_Frame3D: return SunkenOuter | RaisedInner;
    case BS_DeepSunken: return SunkenOuter | SunkenInner;
    case BS_DeepRaised: return RaisedOuter | RaisedInner;
    default: return 0;
  }
}

// The lines of an edge from the outside in, in the palette's light (highlight, midlight) and dark (dark, shadow)
// colours.
std::vector<EdgeLine> linesOfEdge(int edge) {
  std::vector<EdgeLine> lines;
  if (edge & RaisedOuter) lines.push_back({QPalette::Midlight, QPalette::Shadow});
  if (edge & SunkenOuter) lines.push_back({QPalette::Dark, QPalette::Light});
  if (edge & RaisedInner) lines.push_back({QPalette::Light, QPalette::Dark});
  if (edge & SunkenInner) lines.push_back({QPalette::Shadow, QPalette::Midlight});
  return lines;
}

// One line around the pixels x0..x1, y0..y1 (inclusive).
void drawEdgeLine(QPainter& painter, const QPalette& palette, const EdgeLine& line, int x0, int y0, int x1, int y1) {
  if (x1 < x0 || y1 < y0) return;
  const QColor topLeft = palette.color(line.topLeft);
  const QColor bottomRight = palette.color(line.bottomRight);
  const int width = x1 - x0 + 1;
  const int height = y1 - y0 + 1;
  painter.fillRect(x0, y0, width, 1, topLeft);
  painter.fillRect(x0, y0, 1, height, topLeft);
  painter.fillRect(x0, y1, width, 1, bottomRight);
  painter.fillRect(x1, y0, 1, height, bottomRight);
}

// Nearest whole pixel, halves to even.
int roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void DrawBorder(quint8 style, QPainter& painter, const QPalette& palette, float left, float top, float right,
                float bottom) {
  const int x0 = roundHalfEven(left);
  const int y0 = roundHalfEven(top);
  const int x1 = roundHalfEven(right) - 1;
  const int y1 = roundHalfEven(bottom) - 1;
  const std::vector<EdgeLine> lines = linesOfEdge(edgeOfStyle(style));
  for (int inset = 0; inset < static_cast<int>(lines.size()); ++inset) {
    drawEdgeLine(painter, palette, lines[inset], x0 + inset, y0 + inset, x1 - inset, y1 - inset);
  }
}

}  // namespace tarvo2
