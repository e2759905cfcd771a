#pragma once
// The forms a user types into a list's number cell, and the check that the cell reads each as every number cell
// reads it: digit groups and blanks are read, anything that is no finite number is answered and never stored.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Prompter.h"
#include "tests/support/KeyInput.h"

namespace ganu::test {

struct TypedNumberForm {
  QString typed;
  std::optional<double> value;  // none: refused
};

// The forms read come first and the refused ones last, so that a cell typed through them all holds 12.
inline std::vector<TypedNumberForm> typedNumberForms() {
  return {{QStringLiteral("1,200"), 1200},  {QStringLiteral(" 1 2"), 12},      {QStringLiteral("1e400"), std::nullopt},
          {QStringLiteral("Infinity"), std::nullopt}, {QStringLiteral("abc"), std::nullopt},
          {QString(400, QLatin1Char('9')), std::nullopt}};
}

// Types every form into the cell (row, col) of `grid` at the keyboard: a form read is stored as its value without
// a word; a refused one is answered "字元輸入錯誤，請輸入數字!" and leaves the cell as it was. The cell ends
// holding 12, the prompter cleared.
inline void typeNumberForms(grid::FlexGrid* grid, int row, int col, platform::ScriptedPrompter& prompter) {
  for (const TypedNumberForm& form : typedNumberForms()) {
    SCOPED_TRACE(form.typed.left(12).toStdString());
    prompter.clear();
    const QString before = grid->TextMatrix(row, col);
    grid->select(row, col);
    typeCell(grid, form.typed);
    if (grid->isEditing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (form.value) {
      EXPECT_TRUE(prompter.shown.empty());
      EXPECT_EQ(grid->ValueMatrix(row, col), *form.value);
    } else {
      ASSERT_EQ(prompter.shown.size(), 1u);
      EXPECT_EQ(prompter.last().text, "字元輸入錯誤，請輸入數字!");
      EXPECT_EQ(grid->TextMatrix(row, col), before);
    }
  }
  prompter.clear();
}

}  // namespace ganu::test
