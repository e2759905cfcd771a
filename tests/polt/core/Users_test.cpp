/*
 * Exercises login, password storage, the rule that one level-1 user must remain, the reading of
 * target and level texts, and the creation of the first level-1 user. Each test starts from
 * prepareDatabase(), seeds CUser with the fixture's addUser or with plain SQL, and then runs the
 * functions under test on a connection from open(). Results are checked by return value and by
 * reading CUser again, so a call that reports success but stores the wrong thing still fails.
 * HashCost::Minimal goes to every call that takes a cost.
 */
#include "platform/crypto/PasswordHash.h"
#include "polt/core/Users.h"
#include "tests/polt/support/PoltFixture.h"

namespace polt {
namespace {

class UsersTest : public test::PoltTest {
 protected:
  void SetUp() override { prepareDatabase(); }
  // Reads the raw Password2 column instead of asking checkLogin, so a test can tell a hash from
  // clear text.
  QString stored(const QString& id) {
    return open()->scalar(QStringLiteral("SELECT Password2 FROM CUser WHERE ID = ?"), {id}).toString();
  }
};

// What a login gives for each kind of user: the level for the right password, 0 for everything else.
TEST_F(UsersTest, LoginByPowerLevel) {
  addUser(QStringLiteral("A1"), QStringLiteral("生管甲"), QStringLiteral("pw1"), 1);
  addUser(QStringLiteral("B2"), QStringLiteral("廠務乙"), QStringLiteral("pw2"), 2);
  addUser(QStringLiteral("C3"), QStringLiteral("操作丙"), QString(), 0);
  addUser(QStringLiteral("D4"), QStringLiteral("操作丁"), QStringLiteral("pw4"), 0);
  addUser(QStringLiteral("E5"), QStringLiteral("其他"), QStringLiteral("pw5"), 3);
  // Plain SQL leaves this password as clear text. The case below gives the matching pw6, so its 0
  // comes from Power 300 and not from a wrong password.
  open()->execute(QStringLiteral("INSERT INTO CUser (ID, Password2, Power) VALUES ('F6', 'pw6', 300)"));
  struct Case {
    const char* id;
    const char* password;
    int level;
  };
  // D4 gives the right password and still gets 0, because 0 is also its level: a caller cannot
  // tell a level-0 user from a failed login by the result.
  const Case cases[] = {
      {"A1", "pw1", 1}, {"a1", "pw1", 1},  // IDs are compared without regard to case, as every code is
      {"A1", "PW1", 0}, {"A1", "pw", 0},  {"B2", "pw2", 2}, {"C3", "x", 0}, {"D4", "pw4", 0},
      {"E5", "pw5", 3},  // no button of the panel opens for it, but the login itself succeeds
      {"F6", "pw6", 0},  // not a power level at all
      {"ZZ", "pw1", 0},
  };
  auto c = open();
  for (const Case& k : cases)
    EXPECT_EQ(checkLogin(*c, QString::fromUtf8(k.id), QString::fromUtf8(k.password), crypto::HashCost::Minimal),
              k.level)
        << k.id << "/" << k.password;
}

TEST_F(UsersTest, PasswordsAreStoredAsHashesAndAnOldClearTextIsReplacedAtItsLogin) {
  addUser(QStringLiteral("A1"), QStringLiteral("甲"), QStringLiteral("secret"), 1);
  EXPECT_TRUE(isPasswordHash(stored(QStringLiteral("A1"))));
  EXPECT_FALSE(stored(QStringLiteral("A1")).contains(QStringLiteral("secret")));

  open()->execute(QStringLiteral("INSERT INTO CUser (ID, Name, Password2, Power) VALUES ('O1', '舊', 'Abc', 1)"));
  auto c = open();
  // A wrong password, here one that differs only in case, must leave the old clear text untouched;
  // only the successful login below may replace it.
  EXPECT_EQ(checkLogin(*c, QStringLiteral("O1"), QStringLiteral("abc"), crypto::HashCost::Minimal), 0);
  EXPECT_EQ(stored(QStringLiteral("O1")), QStringLiteral("Abc"));
  EXPECT_EQ(checkLogin(*c, QStringLiteral("O1"), QStringLiteral("Abc"), crypto::HashCost::Minimal), 1);
  const QString hash = stored(QStringLiteral("O1"));
  EXPECT_TRUE(isPasswordHash(hash));
  EXPECT_TRUE(crypto::verifyPassword(hash, QStringLiteral("Abc")));
  // The second login is checked against the new hash, which shows that the replacement did not
  // lock the user out.
  EXPECT_EQ(checkLogin(*c, QStringLiteral("O1"), QStringLiteral("Abc"), crypto::HashCost::Minimal), 1);
}

TEST_F(UsersTest, TheLastProductionControlUserKeepsTheLevel) {
  addUser(QStringLiteral("A1"), QStringLiteral("甲"), QStringLiteral("pw"), 1);
  addUser(QStringLiteral("C3"), QStringLiteral("丙"), QString(), 0);
  auto c = open();
  EXPECT_THROW(deleteUser(*c, QStringLiteral("A1")), LastControllerError);
  // Lowering the level is refused like a deletion, for both other levels tried.
  for (int level : {0, 2}) {
    EXPECT_THROW(updateUser(*c, {QStringLiteral("A1"), QStringLiteral("甲"), QStringLiteral("x"), level,
                                 QStringLiteral("0")},
                            crypto::HashCost::Minimal),
                 LastControllerError)
        << level;
  }
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT Power FROM CUser WHERE ID = 'A1'")).toInt(), 1);
  // The refused updates carried the password x. That pw still logs in shows that they wrote
  // neither the level nor the password.
  EXPECT_EQ(checkLogin(*c, QStringLiteral("A1"), QStringLiteral("pw"), crypto::HashCost::Minimal), 1);

  // With a second one, either may go.
  addUser(QStringLiteral("B2"), QStringLiteral("乙"), QStringLiteral("pw"), 1);
  // B2 also has level 1 now, so A1 may drop to 0. Its empty password is stored as empty, not
  // hashed. That leaves B2 as the last one, and the next deletion is refused.
  updateUser(*c, {QStringLiteral("A1"), QStringLiteral("甲"), QString(), 0, QStringLiteral("0")},
             crypto::HashCost::Minimal);
  EXPECT_EQ(stored(QStringLiteral("A1")), QString());
  EXPECT_THROW(deleteUser(*c, QStringLiteral("B2")), LastControllerError);
  deleteUser(*c, QStringLiteral("C3"));
  EXPECT_EQ(c->scalar(QStringLiteral("SELECT count(*) FROM CUser")).toInt(), 2);
}

TEST_F(UsersTest, TargetsAndPowerTexts) {
  EXPECT_EQ(targetValue(QStringLiteral("1,500")), 1500);
  EXPECT_EQ(targetValue(QStringLiteral(" 1 500 ")), 1500);  // blanks are skipped, as in every number box
  EXPECT_EQ(targetValue(QStringLiteral("0")), 0);
  EXPECT_THROW(targetValue(QStringLiteral("12abc")), db::Error);
  // The target is a 32-bit whole number: a text beyond it is refused as an overflow, never stored at the limit.
  const std::pair<const char*, int> refused[] = {
      {"1e400", 6}, {"3000000000", 6}, {"-3000000000", 6}, {"abc", 13}, {"1,5x", 13}, {"1,5", 13}};
  for (const auto& [text, number] : refused) {
    try {
      targetValue(QString::fromUtf8(text));
      // Reached only if targetValue did not throw. EXPECT_THROW would not show the error number,
      // hence the try block.
      ADD_FAILURE() << text;
    } catch (const db::Error& e) {
      EXPECT_EQ(e.number(), number) << text;
    }
  }
  EXPECT_EQ(targetValue(QStringLiteral("2,147,483,647")), 2147483647);
  EXPECT_EQ(targetText(1500), QStringLiteral("1,500"));
  EXPECT_EQ(targetText(0), QStringLiteral("0"));
  EXPECT_EQ(powerText(QVariant(1)), QStringLiteral("生管"));
  EXPECT_EQ(powerText(QVariant(7)), QString());
  EXPECT_EQ(powerText(QVariant()), QString());
  EXPECT_EQ(powerOfText(QStringLiteral("操作")), 0);
  EXPECT_EQ(powerOfText(QString()), 2);

  auto c = open();
  // The qualified name is needed because the fixture's own addUser hides the function of the
  // namespace.
  EXPECT_THROW(polt::addUser(*c, {QStringLiteral("X1"), QStringLiteral("x"), QString(), 0, QStringLiteral("1,5x")},
                       crypto::HashCost::Minimal),
               db::Error);
  c->execute(QStringLiteral("INSERT INTO CUser (ID, Name, Amount) VALUES ('N1', NULL, NULL)"));
  const std::vector<UserRow> users = loadUsers(*c);
  // A count of one also shows that the refused X1 left no row behind.
  ASSERT_EQ(users.size(), 1u);
  EXPECT_EQ(users[0].name, QString());
  EXPECT_EQ(users[0].amount, 0);
}

TEST_F(UsersTest, TheFirstControllerIsMadeOnlyWhileThereIsNone) {
  addUser(QStringLiteral("C3"), QStringLiteral("丙"), QString(), 0);
  auto c = open();
  EXPECT_TRUE(lacksProductionControl(*c));
  // Three refusals while there is still no level-1 user: an ID already in use, the ID ABC, and an
  // empty password. None may create a user, or the valid call after them would be refused too.
  EXPECT_FALSE(addFirstController(*c, QStringLiteral("C3"), QStringLiteral("pw"), crypto::HashCost::Minimal));
  EXPECT_FALSE(addFirstController(*c, QStringLiteral("ABC"), QStringLiteral("pw"), crypto::HashCost::Minimal));
  EXPECT_FALSE(addFirstController(*c, QStringLiteral("A1"), QString(), crypto::HashCost::Minimal));
  EXPECT_TRUE(addFirstController(*c, QStringLiteral("A1"), QStringLiteral("pw"), crypto::HashCost::Minimal));
  EXPECT_FALSE(lacksProductionControl(*c));
  EXPECT_EQ(checkLogin(*c, QStringLiteral("A1"), QStringLiteral("pw"), crypto::HashCost::Minimal), 1);
  // These arguments have the same form as the accepted ones; only the existence of A1 makes the
  // call fail.
  EXPECT_FALSE(addFirstController(*c, QStringLiteral("B2"), QStringLiteral("pw"), crypto::HashCost::Minimal));
}

}  // namespace
}  // namespace polt
