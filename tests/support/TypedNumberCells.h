#pragma once
// The forms a user types into a list's number cell, and the check that the cell reads each as every number cell
// reads it: digit groups and blanks are read, and a text that is no finite number gets the cell's rule: a figure in
// its place, the text kept and counted as that figure, or an answer and a refusal. None is ever stored as a figure
// it overflowed to.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "platform/grid/FlexGrid.h"
#include "platform/services/Prompter.h"
#include "platform/text/Numbers.h"
#include "tests/support/KeyInput.h"

namespace ganu::test {

struct TypedNumberForm {
  QString typed;
  std::optional<double> value;  // none: no number
};

// The texts that are no number come first and the numbers last, so that a cell typed through them all holds 12
// whatever its rule.
inline std::vector<TypedNumberForm> typedNumberForms() {
  return {{QStringLiteral("1e400"), std::nullopt}, {QStringLiteral("Infinity"), std::nullopt},
          {QStringLiteral("abc"), std::nullopt},   {QString(400, QLatin1Char('9')), std::nullopt},
          {QStringLiteral("12abc"), std::nullopt}, {QStringLiteral("1 200"), 1200},
          {QStringLiteral("1,200"), 1200},         {QStringLiteral(" 1 2"), 12}};
}

// Types every form into the cell (row, col) of `grid` at the keyboard: a number is stored as its value without a
// word; a text that is no number, under a refusing rule, is answered "字元輸入錯誤，請輸入數字!" and leaves the cell
// as it was; under a rule that stores a figure, the cell holds that figure, without a word; under one that keeps
// such a text, the cell keeps it as typed and counts it as that figure. The cell ends holding 12, the prompter
// cleared.
inline void typeNumberForms(grid::FlexGrid* grid, int row, int col, platform::ScriptedPrompter& prompter,
                            ::text::NonNumberRule rule = ::text::NonNumberRule::refused()) {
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
    } else if (rule.refuses()) {
      ASSERT_EQ(prompter.shown.size(), 1u);
      EXPECT_EQ(prompter.last().text, "字元輸入錯誤，請輸入數字!");
      EXPECT_EQ(grid->TextMatrix(row, col), before);
    } else {
      EXPECT_TRUE(prompter.shown.empty());
      if (rule.keepsText) {
        EXPECT_EQ(grid->TextMatrix(row, col), form.typed);
      }
      EXPECT_EQ(grid->ValueMatrix(row, col), *rule.storedAs);
    }
  }
  prompter.clear();
}

}  // namespace ganu::test
