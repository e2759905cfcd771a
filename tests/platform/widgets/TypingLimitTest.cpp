// A box's length limit holds for what the user types, pastes or commits through an input method, never for a text
// the program sets: that one is shown whole, and an edit of the user's leaves it no longer than the limit unless the
// edit only shortens it.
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
  paste(QStringLiteral("xyz"));  // two characters replaced by three: none of the three fit, the two are gone
  EXPECT_EQ(box.text(), QStringLiteral("歐陽青青春春夏夏"));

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

// An edit of a text set longer than the box: one that only takes characters out is taken; one that puts characters
// in leaves the text no longer than the box, its characters past the length dropped, or is refused when the text
// would stay longer with all of them dropped.
TEST_F(TypingLimitTest, AnEditOfATextSetLongerLeavesItNoLongerThanTheLimitUnlessItOnlyShortensIt) {
  const QString read = QStringLiteral("臺灣北部地區精密機械零件製造");  // fourteen characters in a box of eight
  const QString pasted = QString(300, QLatin1Char('P'));
  enum Edit { Type, Paste, Commit, Key };
  const struct {
    const char* what;
    int from, selected;  // the selection the edit is made over (none: the caret at `from`)
    Edit edit;
    QString text;
    Qt::Key key;
    QString left;
  } cases[] = {
      {"all selected, a long paste", 0, 14, Paste, pasted, {}, pasted.left(8)},
      {"all selected, a phrase committed", 0, 14, Commit, QStringLiteral("台北市中正區重慶南路一段"), {},
       QStringLiteral("台北市中正區重慶")},
      {"all selected, a key", 0, 14, Type, QStringLiteral("x"), {}, QStringLiteral("x")},
      {"ten selected, a paste", 0, 10, Paste, QStringLiteral("ABCDEFGH"), {}, QStringLiteral("ABCD零件製造")},
      {"two selected, a paste", 12, 2, Paste, QStringLiteral("xyz"), {}, read},
      {"five selected, a key", 3, 5, Type, QStringLiteral("x"), {}, read},
      {"a key at the end", 14, 0, Type, QStringLiteral("x"), {}, read},
      {"a phrase committed at the start", 0, 0, Commit, QStringLiteral("新"), {}, read},
      {"three selected, deleted", 4, 3, Key, {}, Qt::Key_Delete, QStringLiteral("臺灣北部密機械零件製造")},
      {"one backspaced", 14, 0, Key, {}, Qt::Key_Backspace, read.left(13)},
      {"all selected, deleted", 0, 14, Key, {}, Qt::Key_Delete, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.setText(read);
    if (c.selected > 0)
      box.setSelection(c.from, c.selected);
    else
      box.setCursorPosition(c.from);
    switch (c.edit) {
      case Type: type(c.text); break;
      case Paste: paste(c.text); break;
      case Commit: commit(c.text); break;
      case Key: QTest::keyClick(&box, c.key); break;
    }
    EXPECT_EQ(box.text(), c.left);
  }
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
