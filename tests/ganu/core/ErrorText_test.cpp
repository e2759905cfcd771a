/*
 * Runs callables that throw through runShowingErrors and compares the count, text and title of the
 * boxes that the fixture's prompter records. A last check calls platform::errorText directly on a
 * standard exception, with no box involved.
 */
#include "platform/errors/ErrorText.h"

#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/SystemParameters.h"
#include "platform/db/Error.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "tests/support/SessionFixture.h"

namespace ganu {
namespace {

using test::SessionTest;

// Every numbered error keeps its own number and text in the users' error box; a failed print included.
TEST_F(SessionTest, EveryNumberedErrorIsShownWithItsOwnNumberAndText) {
  struct Case {
    const char* what;
    std::function<void()> fail;
    QString shown;
  };
  // The expected text is the number, one blank and the description. The grid error is thrown
  // without a number and is shown as 381.
  const Case cases[] = {
      {"report", [] { throw report::Error(report::Error::kOutput, QStringLiteral("無法使用印表機 P1")); },
       QStringLiteral("482 無法使用印表機 P1")},
      {"database", [] { throw db::Error(db::ErrRowChanged, QStringLiteral("已變更")); },
       QStringLiteral("-2147217864 已變更")},
      {"run-time", [] { throw RuntimeError(9, QStringLiteral("陣列索引超出範圍")); },
       QStringLiteral("9 陣列索引超出範圍")},
      {"conversion", [] { throw ConversionError::typeMismatch(); }, QStringLiteral("13 型態不符合")},
      {"grid", [] { throw grid::GridError(QStringLiteral("列 5 超出範圍")); }, QStringLiteral("381 列 5 超出範圍")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The prompter collects boxes across cases, so without this the count of 1 would fail from the
    // second case on.
    prompter->clear();
    EXPECT_FALSE(runShowingErrors(c.fail));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, c.shown);
    EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
  }
  // A std::logic_error carries no number; it is reported as 5 with its what() text.
  const platform::ErrorText other = platform::errorText(std::logic_error("bad call"));
  EXPECT_EQ(other.number, 5);
  EXPECT_EQ(other.description, QStringLiteral("bad call"));
}

}  // namespace
}  // namespace ganu
