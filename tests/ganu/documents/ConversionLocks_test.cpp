// The edit locks of a conversion: given back when it ends, in one run, so that a lasting fault of the locks' file
// shows its error once for the conversion however many documents it locked.
#include "ganu/documents/ConversionGuards.h"

#include "ganu/core/Session.h"
#include "tests/support/RecordFixture.h"

namespace ganu::documents {
namespace {

class ConversionLocksTest : public ganu::test::RecordTest {};

TEST_F(ConversionLocksTest, TheLocksGoWhenTheConversionEndsAndALastingFaultSaysSoOnce) {
  {
    ConversionLocks locks;
    ASSERT_TRUE(locks.take(31, QStringLiteral("Q1")));
    ASSERT_TRUE(locks.take(34, QStringLiteral("D1")));
    ASSERT_TRUE(locks.take(34, QString()));  // no number, no lock
  }
  EXPECT_TRUE(lockHolders(31, QStringLiteral("Q1")).isEmpty());
  EXPECT_TRUE(lockHolders(34, QStringLiteral("D1")).isEmpty());

  session.gConnOther->executeScript(
      QStringLiteral("CREATE TRIGGER 不放 BEFORE DELETE ON LgFun BEGIN SELECT RAISE(ABORT, '磁碟故障'); END;"));
  prompter->clear();
  {
    ConversionLocks locks;
    ASSERT_TRUE(locks.take(31, QStringLiteral("Q1")));
    ASSERT_TRUE(locks.take(34, QStringLiteral("D1")));
    ASSERT_TRUE(locks.take(34, QStringLiteral("D2")));
  }
  ASSERT_EQ(prompter->shown.size(), 1u);
  EXPECT_EQ(prompter->last().title, QStringLiteral("錯誤"));
}

}  // namespace
}  // namespace ganu::documents
