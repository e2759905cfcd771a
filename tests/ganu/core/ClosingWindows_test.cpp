#include "ganu/core/ClosingWindows.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

using platform::Answer;
using test::SessionTest;

class ClosingWindowsTest : public SessionTest {
 protected:
  // Three open document windows; the main, backup and data-folder windows are never among the others.
  void openThree() {
    session.ui.otherWindows = [this] {
      std::vector<OpenWindow> windows;
      for (const QString& caption : {QStringLiteral("出貨單"), QStringLiteral("進貨單"), QStringLiteral("報價單")})
        windows.push_back({caption, [this, caption] { closed << caption; }});
      return windows;
    };
  }
  QStringList closed;
};

TEST_F(ClosingWindowsTest, NoOtherWindowClosesWithoutAsking) {
  EXPECT_TRUE(CloseOtherForms());
  EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(ClosingWindowsTest, OpenWindowsAreListedOnePerLineAndClosedOnlyOnOk) {
  openThree();
  prompter->queue(Answer::Cancel);
  EXPECT_FALSE(CloseOtherForms());
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().text,
            QStringLiteral("系統偵測到上有：\n出貨單\n進貨單\n報價單\n表單尚在使用中，確定強制關閉以備執行本功能？"));
  EXPECT_EQ(prompter->last().title, QStringLiteral("執行本功能需關閉全部表單"));
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::OkCancel);
  EXPECT_TRUE(closed.isEmpty());

  prompter->queue(Answer::Ok);
  EXPECT_TRUE(CloseOtherForms());
  EXPECT_EQ(closed, (QStringList{"出貨單", "進貨單", "報價單"}));
}

}  // namespace
}  // namespace ganu
