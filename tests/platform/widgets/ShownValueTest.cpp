// A value the program puts into a box shows from its first character, and takes nothing from the user's typing: the
// box being typed in keeps its caret and the focus stays where it is; a box entered later takes the keys after a
// value that shows whole, as after any text set, and keeps showing the start of a wider one.
#include "platform/widgets/ShownValue.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace platform {
namespace {

class ShownValueTest : public ::testing::Test {
 protected:
  ShownValueTest() {
    auto* layout = new QVBoxLayout(&window);
    for (QLineEdit* box : {typed, beside}) {
      box->setFixedWidth(120);
      layout->addWidget(box);
    }
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  const QString wide = QStringLiteral("臺灣北部地區精密機械零件製造暨國際貿易股份有限公司附屬第一加工廠");
  QWidget window;
  QLineEdit* typed = new QLineEdit(&window);
  QLineEdit* beside = new QLineEdit(&window);
};

TEST_F(ShownValueTest, AValueShowsFromItsStartWithoutTakingTheFocusOrTheCaretOfTheBoxBeingTypedIn) {
  typed->setFocus();
  QTest::keyClicks(typed, QStringLiteral("A01"));
  showValue(beside, wide);  // what the code typed finds, put beside it
  EXPECT_EQ(QApplication::focusWidget(), typed);
  EXPECT_EQ(typed->cursorPosition(), 3);
  EXPECT_EQ(beside->text(), wide);
  EXPECT_EQ(beside->cursorPosition(), 0);

  // The box typed in, rewritten by the program as it is typed: the keys go on after its text.
  showValue(typed, QStringLiteral("A010"));
  QTest::keyClicks(typed, QStringLiteral("1"));
  EXPECT_EQ(typed->text(), QStringLiteral("A0101"));

  // Entered by the program (Enter walking the boxes), a value that shows whole takes the keys after it; a wider one
  // keeps its start in view.
  showValue(typed, QStringLiteral("0"));
  beside->setFocus();
  typed->setFocus();
  QTest::keyClicks(typed, QStringLiteral("1000"));
  EXPECT_EQ(typed->text(), QStringLiteral("01000"));
  showValue(typed, wide);
  EXPECT_EQ(typed->cursorPosition(), int(typed->text().size()));  // still typed in
  beside->setFocus();
  showValue(typed, wide);
  typed->setFocus();
  EXPECT_EQ(typed->cursorPosition(), 0);
}

}  // namespace
}  // namespace platform
