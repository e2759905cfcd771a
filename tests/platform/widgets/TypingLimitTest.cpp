// A box's length limit holds for what the user types, pastes or commits through an input method, never for a text
// the program sets: that one is shown whole and only ever shortened by the user.
#include "platform/widgets/TypingLimit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QValidator>

namespace platform {
namespace {

class TypingLimitTest : public ::testing::Test {
 protected:
  TypingLimitTest() {
    limitTyping(&box, 8);
    box.show();
    box.setFocus();
  }
  void type(const QString& keys) { QTest::keyClicks(&box, keys); }
  void commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&box, &event);
  }
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
  }

  QLineEdit box;
};

TEST_F(TypingLimitTest, ATextSetLongerIsShownWholeAndTheUserOnlyShortensItWhileTypingStopsAtTheLimit) {
  const QString read = QStringLiteral("歐陽青青春春夏夏秋秋");  // ten characters in a box of eight
  box.setText(read);
  EXPECT_EQ(box.text(), read);
  EXPECT_TRUE(box.hasAcceptableInput());

  box.end(false);
  type(QStringLiteral("x"));
  commit(QStringLiteral("冬"));
  paste(QStringLiteral("冬"));
  EXPECT_EQ(box.text(), read);

  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClick(&box, Qt::Key_Backspace);
  type(QStringLiteral("12"));  // shortened to eight: no typing lengthens it past the limit again
  EXPECT_EQ(box.text(), QStringLiteral("歐陽青青春春夏夏"));

  // Undone, the edits bring back what was read; the box still takes Enter, and typing stays limited.
  QSignalSpy entered(&box, &QLineEdit::returnPressed);
  for (int i = 0; i < 3; ++i) QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(box.text(), read);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(entered.count(), 1);
  box.end(false);
  type(QStringLiteral("x"));
  EXPECT_EQ(box.text(), read);

  box.setSelection(8, 2);
  paste(QStringLiteral("xyz"));  // two characters replaced by three: the text keeps its length
  EXPECT_EQ(box.text(), QStringLiteral("歐陽青青春春夏夏xy"));

  // From an empty box, typing, a paste and a committed phrase each stop at the limit.
  box.clear();
  type(QStringLiteral("1234567890"));
  EXPECT_EQ(box.text(), QStringLiteral("12345678"));

  box.clear();
  paste(QStringLiteral("ABCDEFGHIJ"));
  EXPECT_EQ(box.text(), QStringLiteral("ABCDEFGH"));  // what fits, as a box's own maximum length takes it

  box.setText(QStringLiteral("王小明明明"));
  box.setCursorPosition(3);
  commit(QStringLiteral("台北市中正區"));  // a phrase the input method commits in one piece
  EXPECT_EQ(box.text(), QStringLiteral("王小明台北市明明"));
  EXPECT_EQ(box.cursorPosition(), 6);
  commit(QStringLiteral("路"));
  EXPECT_EQ(box.text(), QStringLiteral("王小明台北市明明"));

  box.setSelection(0, 3);
  type(QStringLiteral("xyzw"));  // over a selection: what it frees is room again
  EXPECT_EQ(box.text(), QStringLiteral("xyz台北市明明"));
}

TEST_F(TypingLimitTest, ALimitSetAgainReplacesTheOneBeforeAndNoneLiftsIt) {
  limitTyping(&box, 3);
  type(QStringLiteral("12345"));
  EXPECT_EQ(box.text(), QStringLiteral("123"));
  limitTyping(&box, 0);
  type(QStringLiteral("45"));
  EXPECT_EQ(box.text(), QStringLiteral("12345"));

  QLineEdit other;
  other.setValidator(new QIntValidator(&other));
  EXPECT_THROW(limitTyping(&other, 3), std::logic_error);
}

}  // namespace
}  // namespace platform
