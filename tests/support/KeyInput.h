#pragma once
// Keyboard input for window tests: keys, typed texts (Chinese characters as the input method hands them over)
// and a grid cell typed and ended with a key.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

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
  if (auto* line = qobject_cast<QLineEdit*>(editor)) line->selectAll();
  typeText(editor, text);
  pressKey(editor, end);
}

}  // namespace ganu::test
