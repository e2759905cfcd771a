// The bar's drag: mouse events sent to a bar in a container 500 pixels wide (15 twips per pixel at 96 dpi).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <memory>

#include "tarvo2/Tarvo.h"
#include "tarvo2/demo/DemoHost.h"

namespace {

using tarvo2::Tarvo;

// Sends one mouse event to the bar at a place in its own pixels.
void sendMouse(Tarvo& bar, QEvent::Type type, QPointF local, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, local, bar.mapToGlobal(local), button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&bar, &event);
}

void pressLeft(Tarvo& bar, QPointF local) {
  sendMouse(bar, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
}

void moveHolding(Tarvo& bar, QPointF local, Qt::MouseButtons held) {
  sendMouse(bar, QEvent::MouseMove, local, Qt::NoButton, held);
}

// A new bar 105 twips wide, as tall as its container, at the given place.
struct DraggedBar {
  explicit DraggedBar(int containerWidth = 500, int containerHeight = 300) {
    container.resize(containerWidth, containerHeight);
    bar = static_cast<Tarvo*>(tarvo2::createControl(QStringLiteral("Tarvo2.Tarvo"), &container));
    QObject::connect(bar, &Tarvo::MouseMove, [this](short&, short&, float&, float&) { ++mouseMoves; });
    QObject::connect(bar, &Tarvo::SplitterMove, [this](float& l, float& t, float& r, float& b) {
      edges.push_back({l, t, r, b});
    });
  }
  QWidget container;
  Tarvo* bar = nullptr;
  int mouseMoves = 0;
  std::vector<std::array<float, 4>> edges;
};

struct DragCase {
  const char* name;
  int splitStyle;
  float width, height, minMove;
  int containerWidth;
  QPointF press, move;  // pixels in the bar
  Qt::MouseButtons held;
  float left, top;      // where the bar ends, twips
  bool reportsMove;     // SplitterMove raised
};

// Every bar starts at Left 20, Top 20 (twips); one pixel is 15 twips, so a move of n pixels past the press point
// asks for Left 20 + 15 n.
const DragCase kDragCases[] = {
    {"to5StopsAtTheMargin", 1, 105, 4500, 12, 500, {0, 10}, {-1, 10}, Qt::LeftButton, 12, 20, true},
    {"to7400StopsAtTheFarMargin", 1, 105, 4500, 12, 500, {0, 10}, {492, 10}, Qt::LeftButton, 7383, 20, true},
    {"insideFollowsThePointer", 1, 105, 4500, 12, 500, {2, 10}, {102, 10}, Qt::LeftButton, 1520, 20, true},
    {"marginWrittenAtRunTimeApplies", 1, 105, 4500, 0, 500, {0, 10}, {-1, 10}, Qt::LeftButton, 5, 20, true},
    {"narrowContainerFarLimitWins", 1, 105, 4500, 12, 8, {0, 10}, {1, 10}, Qt::LeftButton, 3, 20, true},
    {"rightButtonMovesNothing", 1, 105, 4500, 12, 500, {0, 10}, {100, 10}, Qt::RightButton, 20, 20, false},
    {"bothButtonsMoveNothing", 1, 105, 4500, 12, 500, {0, 10}, {100, 10}, Qt::LeftButton | Qt::RightButton, 20,
     20, false},
    {"horizontalStopsAtTheBottomMargin", 2, 7500, 105, 12, 500, {10, 0}, {10, 400}, Qt::LeftButton, 20, 4383,
     true},
    {"horizontalIgnoresX", 2, 7500, 105, 12, 500, {10, 0}, {50, -1}, Qt::LeftButton, 20, 12, true},
    {"styleNoneStaysButReports", 0, 105, 4500, 12, 500, {0, 10}, {100, 10}, Qt::LeftButton, 20, 20, true},
    {"unknownStyleStaysButReports", 7, 105, 4500, 12, 500, {0, 10}, {100, 10}, Qt::LeftButton, 20, 20, true},
    {"bothWaysHasNoLimits", 3, 105, 105, 12, 500, {0, 0}, {-100, 600}, Qt::LeftButton, -1480, 9020, true},
};

class TarvoDrag : public ::testing::TestWithParam<DragCase> {};

TEST_P(TarvoDrag, EndsWhereTheCaseSays) {
  const DragCase& c = GetParam();
  DraggedBar f(c.containerWidth);
  Tarvo& bar = *f.bar;
  ASSERT_TRUE(bar.setSplitStyle(c.splitStyle));
  bar.setWidth(c.width);
  bar.setHeight(c.height);
  bar.Move(20, 20);
  bar.setMinMove(c.minMove);
  pressLeft(bar, c.press);
  moveHolding(bar, c.move, c.held);
  EXPECT_FLOAT_EQ(bar.Left(), c.left);
  EXPECT_FLOAT_EQ(bar.Top(), c.top);
  EXPECT_EQ(f.mouseMoves, 1);
  ASSERT_EQ(f.edges.size(), c.reportsMove ? 1u : 0u);
  if (c.reportsMove) {
    EXPECT_FLOAT_EQ(f.edges[0][0], c.left);
    EXPECT_FLOAT_EQ(f.edges[0][1], c.top);
    EXPECT_FLOAT_EQ(f.edges[0][2], c.left + c.width);
    EXPECT_FLOAT_EQ(f.edges[0][3], c.top + c.height);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TarvoDrag, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TarvoDragHandlers, ChangingXOrYInAHandlerChangesWhereTheBarGoes) {
  {  // MouseMove: a handler adding 150 twips to X moves the bar 150 twips further.
    DraggedBar f;
    f.bar->setWidth(105);
    f.bar->Move(1500, 0);
    QObject::connect(f.bar, &Tarvo::MouseMove, [](short&, short&, float& x, float&) { x += 150; });
    pressLeft(*f.bar, {0, 5});
    moveHolding(*f.bar, {10, 5}, Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.bar->Left(), 1500 + 150 + 150);
  }
  {  // MouseDown: a handler moving the grab point to the bar's corner.
    DraggedBar f;
    f.bar->setWidth(105);
    f.bar->Move(1500, 0);
    QObject::connect(f.bar, &Tarvo::MouseDown, [](short&, short&, float& x, float&) { x = 0; });
    pressLeft(*f.bar, {3, 5});
    EXPECT_FLOAT_EQ(f.bar->GrabX(), 0);
    moveHolding(*f.bar, {3, 5}, Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.bar->Left(), 1500 + 45);
  }
  {  // Horizontal bar: Y changed in MouseMove.
    DraggedBar f;
    ASSERT_TRUE(f.bar->setSplitStyle(2));
    f.bar->setHeight(105);
    f.bar->Move(0, 1500);
    QObject::connect(f.bar, &Tarvo::MouseMove, [](short&, short&, float&, float& y) { y = -300; });
    pressLeft(*f.bar, {5, 0});
    moveHolding(*f.bar, {5, 50}, Qt::LeftButton);
    EXPECT_FLOAT_EQ(f.bar->Top(), 1200);
  }
}

TEST(TarvoDragHandlers, WritingIntoSplitterMoveArgumentsDoesNotMoveTheBar) {
  DraggedBar f;
  f.bar->setWidth(105);
  f.bar->Move(1500, 0);
  QObject::connect(f.bar, &Tarvo::SplitterMove, [](float& l, float& t, float& r, float& b) { l = t = r = b = 0; });
  pressLeft(*f.bar, {0, 5});
  moveHolding(*f.bar, {10, 5}, Qt::LeftButton);
  EXPECT_FLOAT_EQ(f.bar->Left(), 1650);
}

// The mouse arguments: button and shift bits, the place in twips; a release raises MouseUp and, for the left button
// over the bar, Click; a double click raises DblClick without taking a new grab point.
TEST(TarvoDragHandlers, MouseEventsCarryButtonsShiftAndTwips) {
  DraggedBar f;
  f.bar->setWidth(105);
  f.bar->setHeight(1500);
  f.bar->Move(1500, 0);
  std::vector<std::string> raised;
  short downButton = 0, downShift = 0;
  float downX = 0, downY = 0;
  QObject::connect(f.bar, &Tarvo::MouseDown, [&](short& b, short& s, float& x, float& y) {
    raised.push_back("down");
    downButton = b, downShift = s, downX = x, downY = y;
  });
  QObject::connect(f.bar, &Tarvo::MouseUp, [&](short&, short&, float&, float&) { raised.push_back("up"); });
  QObject::connect(f.bar, &Tarvo::Click, [&] { raised.push_back("click"); });
  QObject::connect(f.bar, &Tarvo::DblClick, [&] { raised.push_back("dblclick"); });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 4), QPointF(2, 4), Qt::RightButton, Qt::RightButton,
                    Qt::ShiftModifier | Qt::ControlModifier);
  QCoreApplication::sendEvent(f.bar, &press);
  EXPECT_EQ(downButton, 2);
  EXPECT_EQ(downShift, 3);
  EXPECT_FLOAT_EQ(downX, 30);
  EXPECT_FLOAT_EQ(downY, 60);
  sendMouse(*f.bar, QEvent::MouseButtonRelease, {2, 4}, Qt::RightButton, Qt::NoButton);
  pressLeft(*f.bar, {1, 1});
  sendMouse(*f.bar, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
  sendMouse(*f.bar, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_FLOAT_EQ(f.bar->GrabX(), 15);
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "up", "down", "up", "click", "dblclick"}));
  EXPECT_FLOAT_EQ(f.bar->Left(), 1500);
}

// The bounds of a drag are the container's client rectangle at the press: a container widened during the drag
// keeps the old limit until the next press.
TEST(TarvoDragHandlers, BoundsAreTakenAtThePress) {
  DraggedBar f;
  f.bar->setWidth(105);
  f.bar->Move(20, 0);
  pressLeft(*f.bar, {0, 5});
  f.container.resize(800, 300);
  moveHolding(*f.bar, {600, 5}, Qt::LeftButton);
  EXPECT_FLOAT_EQ(f.bar->Left(), 7383);
  pressLeft(*f.bar, {0, 5});
  moveHolding(*f.bar, {300, 5}, Qt::LeftButton);
  EXPECT_FLOAT_EQ(f.bar->Left(), 12000 - 105 - 12);
}

// A host that closes the bar while the step yields to the event loop ends the step without touching the closed bar.
TEST(TarvoDragHandlers, ABarClosedDuringTheStepEndsIt) {
  DraggedBar f;
  f.bar->setWidth(105);
  QPointer<Tarvo> bar(f.bar);
  QObject::connect(f.bar, &Tarvo::MouseMove, [&](short&, short&, float&, float&) {
    QMetaObject::invokeMethod(&f.container, [&] { delete bar.data(); }, Qt::QueuedConnection);
  });
  pressLeft(*f.bar, {0, 5});
  moveHolding(*f.bar, {10, 5}, Qt::LeftButton);
  EXPECT_TRUE(bar.isNull());
  EXPECT_TRUE(f.edges.empty());
}

// The demo host re-lays its two lists in its SplitterMove handler.
TEST(TarvoDemoHost, DraggingTheBarResizesTheLists) {
  tarvo2::DemoHost host;
  Tarvo& bar = *host.bar();
  EXPECT_EQ(host.leftList()->width(), 200);
  EXPECT_EQ(bar.geometry(), QRect(200, 0, 7, 300));
  pressLeft(bar, {0, 5});
  moveHolding(bar, {-100, 5}, Qt::LeftButton);
  EXPECT_FLOAT_EQ(bar.Left(), 1500);
  EXPECT_EQ(host.leftList()->width(), 100);
  EXPECT_EQ(host.rightList()->x(), 107);
  EXPECT_EQ(host.rightList()->width(), 500 - 107);
}

}  // namespace
