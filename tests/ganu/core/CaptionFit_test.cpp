// A caption that needs more room than its place widens its column; rows stay aligned.
#include "ganu/core/CaptionFit.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

namespace ganu {
namespace {

// The caption goes before the parent because Qt constructors take the parent last; with no further
// arguments the call is W(parent), as for a QLineEdit. The parent owns the new widget, so no test
// deletes one.
template <class W, class... Args>
W* at(QWidget* parent, const QRect& place, Args&&... args) {
  auto* w = new W(std::forward<Args>(args)..., parent);
  w->setGeometry(place);
  return w;
}

TEST(CaptionFitTest, ALongCaptionMovesItsWholeColumnAndGrowsWhatReachesAcross) {
  QWidget window;
  window.resize(400, 200);
  auto* left = at<QLabel>(&window, QRect(0, 10, 8, 20), QStringLiteral("甲"));  // too narrow, but left of the rest
  left->setMinimumWidth(0);
  auto* longLabel = at<QLabel>(&window, QRect(20, 10, 40, 20), QStringLiteral("使用者名稱："));
  auto* shortLabel = at<QLabel>(&window, QRect(20, 40, 40, 20), QStringLiteral("號："));
  auto* box1 = at<QLineEdit>(&window, QRect(60, 10, 100, 22));
  auto* box2 = at<QLineEdit>(&window, QRect(60, 40, 100, 22));
  // It starts at 0 and ends at 299, so it crosses the column edge at x 60. Such a widget has to
  // grow by the added width instead of moving.
  auto* across = at<QLineEdit>(&window, QRect(0, 80, 300, 22));
  const int needs = captionWidthNeeded(longLabel);
  // The needed width depends on the font in use. If the caption fitted into 40 pixels, nothing
  // would move and the checks below would prove nothing.
  ASSERT_GT(needs, 40);

  const int grown = fitCaptions(&window);

  EXPECT_GE(longLabel->width(), needs);
  EXPECT_GE(left->width(), captionWidthNeeded(left));
  EXPECT_EQ(grown, window.width() - 400);
  EXPECT_GT(grown, 0);
  EXPECT_EQ(box1->x(), box2->x());  // the boxes of both rows stay one column
  // QRect::right() is x + width - 1: a label at 20 with width 40 has right 59 and its box stood at
  // 60, touching it. The +1 asks for the same contact after the move.
  EXPECT_EQ(box1->x(), longLabel->geometry().right() + 1);
  EXPECT_EQ(shortLabel->x(), longLabel->x());
  EXPECT_EQ(across->width(), 300 + grown);
  EXPECT_EQ(box1->width(), 100);
}

TEST(CaptionFitTest, AnOptionInAFrameWidensTheFrameAndMovesTheNextFrame) {
  QWidget window;
  window.setFixedSize(300, 120);
  auto* first = at<QGroupBox>(&window, QRect(8, 8, 116, 80), QStringLiteral("價格權限"));
  auto* second = at<QGroupBox>(&window, QRect(128, 8, 116, 80), QStringLiteral("備註權限"));
  auto* option = at<QRadioButton>(first, QRect(8, 20, 84, 20), QStringLiteral("僅顯示，不可編輯"));

  fitCaptions(&window);

  EXPECT_GE(option->width(), option->sizeHint().width());
  EXPECT_GE(first->geometry().right(), option->geometry().right());
  // The first frame began as x 8, width 116, so its right was 8 + 116 - 1 = 123 and the difference
  // to 128 was 5.
  EXPECT_EQ(second->x() - first->geometry().right(), 128 - 123);  // the gap between the frames stays
  EXPECT_EQ(window.minimumWidth(), window.maximumWidth());       // a fixed size stays fixed, only larger
  EXPECT_GT(window.width(), 300);
}

TEST(CaptionFitTest, CaptionsThatFitMoveNothing) {
  QWidget window;
  window.resize(300, 100);
  auto* label = at<QLabel>(&window, QRect(10, 10, 120, 20), QStringLiteral("編號："));
  auto* box = at<QLineEdit>(&window, QRect(130, 10, 100, 22));
  EXPECT_EQ(fitCaptions(&window), 0);
  EXPECT_EQ(label->geometry(), QRect(10, 10, 120, 20));
  EXPECT_EQ(box->geometry(), QRect(130, 10, 100, 22));
}

}  // namespace
}  // namespace ganu
