#include "ganu/shell/MainLayout.h"

#include <cmath>

#include "ganu/shell/CommandMap.h"

namespace ganu::shell {

namespace {

int scaled(int twips, double f) { return int(std::lround(twips * f)); }

QRect scaled(const QRect& r, double f) {
  return QRect(scaled(r.left(), f), scaled(r.top(), f), scaled(r.width(), f), scaled(r.height(), f));
}

// Button columns of the artwork: panels with more than eleven commands set seven closer rows per column, the
// others six; the products and production panels have one middle column.
struct ColumnPlan {
  int rowsPerColumn;
  int firstTop;
  int rowStep;
  int height;
};

constexpr int kButtonWidth = 3495;
constexpr int kLeftColumn = 2400;
constexpr int kRightColumn = 6480;
constexpr int kMiddleColumn = 4260;
const QRect kExitRect(8340, 6720, 1620, 960);

}  // namespace

QRect hotSpotDesignRect(int panel, int button) {
  const int count = panelButtonCount(panel);
  if (button < 1 || button > count) return {};
  if (button == count) return kExitRect;
  const int commands = count - 1;
  const ColumnPlan plan = commands > 11 ? ColumnPlan{7, 1080, 800, 700} : ColumnPlan{6, 1680, 880, 735};
  const int index = button - 1;
  if (panel == 2 || panel == 5)
    return QRect(kMiddleColumn, plan.firstTop + plan.rowStep * index, kButtonWidth, plan.height);
  const bool left = index < plan.rowsPerColumn;
  const int row = left ? index : index - plan.rowsPerColumn;
  return QRect(left ? kLeftColumn : kRightColumn, plan.firstTop + plan.rowStep * row, kButtonWidth, plan.height);
}

MainLayout layOutMainWindow(double f) {
  MainLayout layout;
  for (int i = 0; i < kPanelCount; ++i) {
    // Only the first panel takes the factor in its width; the pictures of all nine are the same size.
    const int width = i == 0 ? scaled(kPanelWidthTwips, f) : kPanelWidthTwips;
    layout.panels.emplace_back(0, 0, width, scaled(kPanelHeightTwips, f));
    std::vector<QRect> spots;
    for (int b = 1; b <= panelButtonCount(i + 1); ++b) spots.push_back(scaled(hotSpotDesignRect(i + 1, b), f));
    layout.hotSpots.push_back(std::move(spots));
  }
  const int w = scaled(kSelectorWidthTwips, f);
  const int h = scaled(kSelectorHeightTwips, f);
  for (int i = 0; i < kSelectorCount; ++i) {
    const bool left = i < 5;
    const int top = 360 + 1440 * (left ? i : i - 5);
    const int x = left ? 240 : layout.panels[0].width() - w - 240;
    layout.selectors.emplace_back(x, top, w, h);
  }
  return layout;
}

}  // namespace ganu::shell
