/*
 * Checks CloseOtherForms against made-up windows and queued answers. openThree puts three windows
 * behind session.ui.otherWindows, and their callbacks write into closed and keptOpen, while the
 * prompter hands out the queued answers and keeps each message shown. The expected order is one
 * question listing the windows, then the windows' own questions, and the closing last, so a Cancel
 * at either stage leaves every window open. Answers are used in the order they were queued, so
 * they must be queued before the call.
 */
#include "ganu/core/ClosingWindows.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

using platform::Answer;
using test::SessionTest;

class ClosingWindowsTest : public SessionTest {
 protected:
  // Three open document windows; the main, backup and data-folder windows are never among the others. The
  // windows named in `asking` ask their own question before they close, those in `refusing` refuse to close.
  void openThree(const QStringList& asking = {}, const QStringList& refusing = {}) {
    // The function outlives this call, so it takes copies of both lists. It builds the windows
    // anew each time it is asked, which means that a window recorded as closed is still listed in
    // a later call.
    session.ui.otherWindows = [this, asking, refusing] {
      std::vector<OpenWindow> windows;
      for (const QString& caption : {QStringLiteral("出貨單"), QStringLiteral("進貨單"), QStringLiteral("報價單")}) {
        OpenWindow w{caption, [this, caption, refusing] {
                       // Returning false stands for a window that stays open, and its caption is
                       // then left out of closed.
                       if (refusing.contains(caption)) return false;
                       closed << caption;
                       return true;
                     }};
        if (asking.contains(caption)) {
          w.askToClose = [this, caption] {
            return platform::prompter().message(caption + QStringLiteral("？"), caption, platform::Icon::Information,
                                                platform::Buttons::OkCancel) == Answer::Ok;
          };
          w.keepOpen = [this, caption] { keptOpen << caption; };
        }
        windows.push_back(std::move(w));
      }
      return windows;
    };
  }
  QStringList closed;
  QStringList keptOpen;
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
  // The exact list also shows that the cancelled first call added nothing and that closing follows
  // the listed order.
  EXPECT_EQ(closed, (QStringList{"出貨單", "進貨單", "報價單"}));
}

TEST_F(ClosingWindowsTest, ACancelAtAnyWindowsOwnQuestionClosesNoWindow) {
  openThree({QStringLiteral("出貨單"), QStringLiteral("報價單")});
  prompter->queue(Answer::Ok);      // close them all
  prompter->queue(Answer::Ok);      // 出貨單 may go
  prompter->queue(Answer::Cancel);  // 報價單 stays
  EXPECT_FALSE(CloseOtherForms());
  EXPECT_EQ(prompter->shown.size(), 3u);
  EXPECT_TRUE(closed.isEmpty());
  // Only 出貨單 had agreed to go, so only it is told that it stays open after all. 報價單 declined by
  // itself and 進貨單 was never asked.
  EXPECT_EQ(keptOpen, QStringList{QStringLiteral("出貨單")});

  // Every question answered OK: each window closes once, without a second question.
  prompter->clear();
  keptOpen.clear();
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::Ok);
  EXPECT_TRUE(CloseOtherForms());
  // Three messages are the list of windows and the two windows' own questions; 進貨單 has none.
  EXPECT_EQ(prompter->shown.size(), 3u);
  EXPECT_EQ(closed, (QStringList{"出貨單", "進貨單", "報價單"}));
}

TEST_F(ClosingWindowsTest, AWindowThatRefusesToCloseStopsTheJob) {
  openThree({QStringLiteral("報價單")}, {QStringLiteral("進貨單")});
  // The first OK answers the list, the second 報價單's own question. Closing then runs in list order:
  // 出貨單 closes, 進貨單 refuses, and 報價單 is not reached although it had agreed.
  prompter->queue(Answer::Ok);
  prompter->queue(Answer::Ok);
  EXPECT_FALSE(CloseOtherForms());
  EXPECT_EQ(closed, QStringList{QStringLiteral("出貨單")});
  EXPECT_EQ(keptOpen, QStringList{QStringLiteral("報價單")});  // asks again next time
}

}  // namespace
}  // namespace ganu
