#pragma once
// Keyboard input for window tests: keys, typed texts (Chinese characters as the input method hands them over),
// a grid cell typed and ended with a key, and a user keying a whole document in with the keyboard alone.
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

#include "platform/grid/FlexGrid.h"

namespace ganu::test {

inline void pressKey(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); }

inline QWidget* focused() { return QApplication::focusWidget(); }

inline void typeText(QWidget* w, const QString& text) {
  for (QChar c : text) {
    if (c.unicode() < 128) QTest::keyClick(w, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Opens the editor of the grid's current cell, replaces its text and ends the edit with `end`.
inline void typeCell(grid::FlexGrid* grid, const QString& text, Qt::Key end = Qt::Key_Return) {
  grid->setFocus();
  ASSERT_TRUE(grid->EditCell());
  QWidget* editor = focused();
  ASSERT_NE(editor, nullptr);
  if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
  typeText(editor, text);
  pressKey(editor, end);
}

// A user at the keyboard: every key goes to the widget that has the focus, as the window leaves it; nothing is
// clicked, selected or focused by the test.
class Keyboard {
 public:
  explicit Keyboard(const grid::FlexGrid* lines) : lines_(lines) {}

  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = focused();
    ASSERT_NE(target, nullptr) << "no control has the focus";
    QTest::keyClick(target, key, modifiers);
  }
  static void enter(int times = 1) {
    for (int i = 0; i < times; ++i) press(Qt::Key_Return);
  }
  // Types `text` key by key: the first key on a grid cell opens its editor, the rest go there. A run of Chinese
  // characters arrives as the input method commits it, in one piece, and only in a control that takes input
  // methods (a list that only lets the user choose never receives it).
  static void type(const QString& text) {
    for (qsizetype i = 0; i < text.size();) {
      QWidget* target = focused();
      ASSERT_NE(target, nullptr) << "no control has the focus";
      if (text.at(i).unicode() < 128) {
        QTest::keyClick(target, text.at(i).toLatin1());
        ++i;
        continue;
      }
      qsizetype end = i;
      while (end < text.size() && text.at(end).unicode() >= 128) ++end;
      if (target->testAttribute(Qt::WA_InputMethodEnabled)) {
        // The composition is shown first (a grid opens its cell's editor on it), then committed.
        const QString word = text.mid(i, end - i);
        QInputMethodEvent composing(word, {});
        QApplication::sendEvent(target, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(word);
        QApplication::sendEvent(focused(), &commit);
      }
      i = end;
    }
  }
  // The lines' current cell as "row,col".
  QString cell() const { return QStringLiteral("%1,%2").arg(lines_->Row()).arg(lines_->Col()); }

 private:
  const grid::FlexGrid* lines_;
};

// One stop of the Enter walk through a line: the column the cursor must be on, the text typed there (none: Enter
// only), and whether the window keeps the cursor on the cell after that edit (a price it fills in for the user
// to see), so that a second Enter walks on.
struct LineStop {
  int col;
  QString text = {};
  bool stays = false;
};

// Keys one line in from its code cell, which the cursor is on: the code and Enter (the product lookup), then
// Enter at every stop, typing where a stop has a text. Afterwards the cursor is on the next line's code cell.
inline void keyLine(Keyboard& keys, const QString& code, const std::vector<LineStop>& stops, int row) {
  SCOPED_TRACE(code.toStdString());
  ASSERT_EQ(keys.cell(), QStringLiteral("%1,1").arg(row));
  keys.type(code);
  keys.enter();
  for (const LineStop& stop : stops) {
    ASSERT_EQ(keys.cell(), QStringLiteral("%1,%2").arg(row).arg(stop.col));
    if (!stop.text.isEmpty()) keys.type(stop.text);
    keys.enter();
    if (stop.stays) {
      ASSERT_EQ(keys.cell(), QStringLiteral("%1,%2").arg(row).arg(stop.col));
      keys.enter();
    }
  }
  EXPECT_EQ(keys.cell(), QStringLiteral("%1,1").arg(row + 1));
}

}  // namespace ganu::test
