/*
 * Tests the rights checks for windows and toolbar buttons against a signed-in user stored in the
 * company database. An item's rights are a string of digits whose first position is the right to
 * open the function; the rest are the button rights, which CheckFunctionRight returns and also
 * puts in gFuncRights. WindowRights keeps them per window, so that windows open side by side do
 * not use each other's. While gTrackUse is on, the checks also write usage rows, which the tests
 * read back from the log database.
 */
#include "ganu/core/Rights.h"
#include "platform/crypto/PasswordHash.h"
#include "tests/support/DataFolderFixture.h"

namespace ganu {
namespace {

using platform::Buttons;
using test::DataFolderTest;

// A signed-in user 王小明 (login id "wang", record P00001) whose rights rows the tests write.
class RightsTest : public DataFolderTest {
 protected:
  // The session gets the very hash stored in the table, as after a login. The check compares the
  // two texts, so hashing the same password again would not match.
  RightsTest() {
    openDatabases();
    hash_ = crypto::hashPassword(QStringLiteral("secret"), crypto::HashCost::Minimal);
    session.gConnCompany->execute(QStringLiteral("INSERT INTO 密碼表 (編號, 使用者編號, 使用者名稱, 密碼) "
                                                 "VALUES ('P00001', 'wang', '王小明', ?)"),
                                  {hash_});
    session.gUserId = QStringLiteral("wang");
    session.gUserPwdHash = hash_;
    session.gUserName = QStringLiteral("王小明");
  }

  // Replacing the row lets a test change an item's rights halfway through, as another workstation
  // could. A null QVariant stores NULL rights, which is not the same as having no row.
  void setRights(int item, const QVariant& rights) {
    session.gConnCompany->execute(
        QStringLiteral("INSERT OR REPLACE INTO 密碼表明細 (編號, 項次, 權限) VALUES ('P00001', ?, ?)"),
        {item, rights});
  }
  bool check(int showRefusal, int item, QString* buttons = nullptr) {
    return CheckFunctionRight(showRefusal, session.gUserId, session.gUserPwdHash, item, QStringLiteral("出貨單"),
                              buttons);
  }
  // The usage-log rows as "function/action".
  QStringList logRows() {
    QStringList rows;
    const db::Recordset rs =
        session.gConnLog->query(QStringLiteral("SELECT 使用者, 使用功能, 使用項目, 備註 FROM ALRec ORDER BY rowid"));
    // User and note are checked here for each row, so the callers compare just function and
    // action.
    for (const auto& row : rs.rows()) {
      EXPECT_EQ(row[0].toString(), QStringLiteral("王小明"));
      EXPECT_EQ(row[3].toString(), QString());
      rows << row[1].toString() + QLatin1Char('/') + row[2].toString();
    }
    return rows;
  }

  // Kept so that a test can put the original hash back; a newly made one would have another salt.
  QString hash_;
};

// The open right is cut off before the rest is handed on: 1101 grants opening and leaves 101. A
// refused check must leave both the output and gFuncRights empty.
TEST_F(RightsTest, RightsStringDecidesAndLeavesItsButtonRights) {
  struct Case {
    const char* what;
    QVariant stored;
    int showRefusal;
    bool granted;
    QString buttons;
    bool refusalShown;
  } cases[] = {
      {"all rights", QStringLiteral("1111111"), 1, true, "111111", false},
      {"open only", QStringLiteral("1000000"), 1, true, "000000", false},
      {"a short string keeps the positions it has", QStringLiteral("1101"), 1, true, "101", false},
      {"no open right", QStringLiteral("0111111"), 1, false, "", true},
      {"no open right, silent", QStringLiteral("0111111"), 0, false, "", false},
      {"empty rights", QStringLiteral(""), 1, false, "", true},
      {"null rights", QVariant(), 1, false, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter->clear();
    // Starting from a wrong value proves that a refused check clears the rights and does not just
    // leave them untouched.
    session.gFuncRights = QStringLiteral("stale");
    setRights(34, c.stored);
    QString buttons = QStringLiteral("stale");
    EXPECT_EQ(check(c.showRefusal, 34, &buttons), c.granted);
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_EQ(session.gFuncRights, c.buttons);
    if (c.refusalShown) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無此權限！"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
      EXPECT_EQ(prompter->last().buttons, Buttons::Ok);
    } else {
      EXPECT_TRUE(prompter->shown.empty());
    }
  }
}

TEST_F(RightsTest, EveryDecisionIsLoggedWhenTheUserIsTracked) {
  setRights(34, QStringLiteral("1111111"));
  setRights(35, QStringLiteral("0000000"));
  check(1, 34);
  EXPECT_TRUE(logRows().isEmpty());

  session.gTrackUse = true;
  EXPECT_TRUE(check(1, 34));
  EXPECT_FALSE(check(0, 35));
  // The refused check logs the same words as the granted one, so these rows record that the
  // function was asked for, not the outcome.
  EXPECT_EQ(logRows(), QStringList({"出貨單/執行", "出貨單/執行"}));
}

TEST_F(RightsTest, UserChangedSinceLoginIsRefusedAsInvalidPasswordEvenWhenSilent) {
  session.gTrackUse = true;
  setRights(34, QStringLiteral("1111111"));
  const auto expectInvalid = [&](const char* what, int item) {
    SCOPED_TRACE(what);
    prompter->clear();
    // Filled in first, so that the empty value expected below must come from the failed check.
    session.gFuncRights = QStringLiteral("111111");
    EXPECT_FALSE(check(0, item));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->last().text, QStringLiteral("密碼無效！"));
    EXPECT_EQ(prompter->last().title, QStringLiteral("訊息"));
    EXPECT_TRUE(session.gFuncRights.isEmpty());
  };

  // A missing row counts as an invalid login and is reported even when silent, whereas a row with
  // null rights gives the ordinary refusal.
  expectInvalid("no rights row for the item", 35);

  // The password changed on another workstation: a new hash (a new salt), even for the same password.
  session.gConnCompany->execute(QStringLiteral("UPDATE 密碼表 SET 密碼 = ? WHERE 編號 = 'P00001'"),
                                {crypto::hashPassword(QStringLiteral("secret"), crypto::HashCost::Minimal)});
  expectInvalid("password changed", 34);

  session.gConnCompany->execute(QStringLiteral("UPDATE 密碼表 SET 密碼 = ? WHERE 編號 = 'P00001'"), {hash_});
  // With the original hash back in place the user is valid again, which shows that nothing from
  // the failed checks is remembered.
  EXPECT_TRUE(check(0, 34));
  session.gConnCompany->execute(QStringLiteral("DELETE FROM 密碼表"));
  expectInvalid("user deleted", 34);

  EXPECT_EQ(logRows(), QStringList({"出貨單/執行"}));  // only the granted check in between
}

// Each button is tried with its own right alone, with all rights but its own, and with none.
// Buttons 6 to 10 share the query right, but only button 6 logs its use.
TEST_F(RightsTest, ToolbarButtonsFollowTheirPositionsAndLogOnlyFirstPrintAndSettings) {
  session.gTrackUse = true;
  struct Case {
    const char* key;
    QString word;  // empty: no right needed
    // Counted from 1 within the six button rights, after the open right has been removed; 0 marks
    // a button that needs no right.
    int position;
    bool logged;
  } cases[] = {
      {"mButton1", "新增", 1, false},  {"mButton2", "修改", 2, false}, {"mButton3", "刪除", 3, false},
      {"mButton6", "查詢", 4, true},   {"mButton7", "查詢", 4, false}, {"mButton8", "查詢", 4, false},
      {"mButton9", "查詢", 4, false},  {"mButton10", "查詢", 4, false}, {"mButton11", "列印", 5, true},
      {"mButton12", "設定", 6, true},  {"mButton4", "", 0, false},     {"mButton5", "", 0, false},
      {"mButton13", "", 0, false},     {"Other", "", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const QString key = QString::fromLatin1(c.key);
    // Only the button's own position granted, then only that position refused.
    QString only(6, QLatin1Char('0')), allBut(6, QLatin1Char('1'));
    if (c.position) {
      // Positions count from 1 and string indexes from 0, so position 4 is index 3.
      only[c.position - 1] = QLatin1Char('1');
      allBut[c.position - 1] = QLatin1Char('0');
    }
    prompter->clear();
    // Emptied before each check, so that the rows read afterwards come from that check alone.
    session.gConnLog->execute(QStringLiteral("DELETE FROM ALRec"));
    EXPECT_EQ(CheckButtonRight(only, key, QStringLiteral("客戶")), 1);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(logRows(), c.logged ? QStringList{QStringLiteral("客戶/") + c.word} : QStringList{});

    session.gConnLog->execute(QStringLiteral("DELETE FROM ALRec"));
    EXPECT_EQ(CheckButtonRight(allBut, key, QStringLiteral("客戶")), c.word.isEmpty() ? 1 : 0);
    if (!c.word.isEmpty()) {
      ASSERT_EQ(prompter->shown.size(), 1u);
      EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[") + c.word + QStringLiteral("]權限！"));
      EXPECT_EQ(prompter->last().title, QStringLiteral("權限不足"));
    }
    // A refused button writes no usage row, unlike a refused function check.
    EXPECT_TRUE(logRows().isEmpty());
    // Empty rights refuse every button that needs a right; the others stay allowed.
    prompter->clear();
    EXPECT_EQ(CheckButtonRight(QString(), key, QStringLiteral("客戶")), c.word.isEmpty() ? 1 : 0);
  }
}

// After the open right, 1101 leaves 101: new and delete are granted and edit is refused. Query
// needs position 4, which the string does not have, and a missing position counts as refused.
TEST_F(RightsTest, ShortStoredRightsRefuseThePositionsTheyLack) {
  setRights(34, QStringLiteral("1101"));
  WindowRights window(34, QStringLiteral("出貨單"));
  ASSERT_TRUE(window.open());
  EXPECT_EQ(window.checkButton(QStringLiteral("mButton1")), 1);
  EXPECT_EQ(window.checkButton(QStringLiteral("mButton2")), 0);
  EXPECT_EQ(window.checkButton(QStringLiteral("mButton3")), 1);
  EXPECT_EQ(window.checkButton(QStringLiteral("mButton6")), 0);
  EXPECT_EQ(prompter->last().text, QStringLiteral("使用者：王小明 無[查詢]權限！"));
}

TEST_F(RightsTest, EachWindowKeepsTheRightsOfItsOwnFunction) {
  setRights(2, QStringLiteral("1111111"));   // customers
  setRights(34, QStringLiteral("1000000"));  // delivery notes
  setRights(35, QStringLiteral("0111111"));  // delivery returns: no open right
  WindowRights customers(2, QStringLiteral("客戶"));
  WindowRights deliveries(34, QStringLiteral("出貨單"));
  WindowRights returns(35, QStringLiteral("銷退單"));

  ASSERT_TRUE(customers.open());
  ASSERT_TRUE(deliveries.open());
  // Opening the delivery notes left 000000 in the session, so a granted edit shows that the
  // customer window uses its own copy.
  EXPECT_EQ(customers.checkButton(QStringLiteral("mButton2")), 1);  // not the rights of the window opened last
  EXPECT_EQ(deliveries.checkButton(QStringLiteral("mButton2")), 0);

  EXPECT_FALSE(returns.open());
  EXPECT_EQ(customers.checkButton(QStringLiteral("mButton1")), 1);  // a refused check elsewhere changes nothing
  // A window whose opening was refused holds no rights, so its buttons are refused although the
  // stored string 0111111 grants them.
  EXPECT_EQ(returns.checkButton(QStringLiteral("mButton1")), 0);

  // Opening a function again reads its rights afresh, as changed on another workstation.
  setRights(2, QStringLiteral("1011111"));
  ASSERT_TRUE(customers.open());
  // The new string 1011111 leaves 011111 for the buttons, so position 1 is now refused, although
  // the same window allowed it before it was opened again.
  EXPECT_EQ(customers.checkButton(QStringLiteral("mButton1")), 0);
}

}  // namespace
}  // namespace ganu
