// The chart of accounts: the save of a class's groups and a group's accounts, another workstation's save in
// between, the printed list's three column pairs, and the searches of the pickers.
#include "ganu/accounting/accounts/Chart.h"

#include "ganu/core/SaveRun.h"
#include "platform/db/Error.h"
#include "tests/ganu/accounting/accounts/AccountsFixture.h"

namespace ganu::accounts::test {
namespace {

// One class's groups and the one group read with it, as the window hands them to the save.
ChartEdits edited(const ChartRead& read, std::vector<AccountGroup> groups, std::vector<Account> accounts) {
  return {{{read.letter, read.groups, std::move(groups)}},
          {{read.letter, read.groupNumber, read.accounts, std::move(accounts)}}};
}

TEST_F(AccountsTest, SaveReplacesTheClassesGroupsAndTheShownGroupsAccountsOnly) {
  const ChartRead read = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  ASSERT_EQ(read.groups.size(), 2u);
  ASSERT_EQ(read.accounts.size(), 3u);
  Account typed;
  typed.code = QStringLiteral("1103");
  typed.name = QStringLiteral("零用金");
  typed.side = QStringLiteral("借");
  typed.opening = 1500;
  typed.cashEquivalent = true;
  session.gTrackUse = true;
  // Group 14 is dropped from the grid: its accounts stay, rewritten under nobody's hand.
  SaveChart(edited(read, {{QStringLiteral("11"), QStringLiteral("流動資產"), {}}, {QStringLiteral("12"), QStringLiteral("短期投資"), {}}},
            {read.accounts[0], typed}));
  EXPECT_EQ(groups(), (QStringList{"D 41 營業收入", "A 11 流動資產", "A 12 短期投資"}));
  EXPECT_EQ(accounts(), (QStringList{"1101 現金 借 0 0", "1103 零用金 借 1500 1", "1401 機器設備 借 0 0",
                                     "4101 銷貨收入 貸 0 0", "9901 雜項 借 0 0"}));
  EXPECT_EQ(logRows(), QStringList{QStringLiteral("會計科目/存檔")});
}

TEST_F(AccountsTest, AnotherWorkstationsSaveSinceTheReadRefusesTheSaveAndWritesNothing) {
  const ChartRead mine = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  secondComputer().run([&] {
    const ChartRead theirs = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
    std::vector<Account> accounts = theirs.accounts;
    accounts[1].name = QStringLiteral("第一銀行");
    SaveChart(edited(theirs, theirs.groups, accounts));
  });
  const std::string before = chartState();
  try {
    SaveChart(edited(mine, mine.groups, {}));
    FAIL() << "the save went through over the other workstation's change";
  } catch (const db::Error& e) {
    EXPECT_EQ(e.number(), db::ErrRowChanged);
  }
  EXPECT_EQ(chartState(), before);
  // Read again, the same save goes through.
  const ChartRead again = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  SaveChart(edited(again, again.groups, {}));
  EXPECT_EQ(accounts().size(), 3);
}

TEST_F(AccountsTest, AFailingWriteOfTheSaveLeavesTheChartAsItWas) {
  installWriteCounters({{&Session::gConnAcct, {QStringLiteral("科目中類"), QStringLiteral("科目清單")}}});
  const int writes = failEachWriteInTurn(
      &Session::gConnAcct,
      [&] {
        return runShowingErrors([&] {
          const ChartRead read = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
          SaveChart(edited(read, read.groups, read.accounts));
        });
      },
      [&] { return chartState(); }, QStringLiteral("錯誤"));
  EXPECT_EQ(writes, 1 + 2 + 2 + 3 + 3);  // groups out and in, accounts out and in
}

Account typedAccount(const char* code, const char* name) {
  Account a;
  a.code = QString::fromUtf8(code);
  a.name = QString::fromUtf8(name);
  a.side = QStringLiteral("借");
  return a;
}

TEST_F(AccountsTest, AClassWithoutGroupsStoresItsFirstGroupWithTheAccountsTypedUnderIt) {
  const ChartRead read = ReadChart(QLatin1Char('B'), QString());
  ASSERT_TRUE(read.groups.empty());
  SaveChart(edited(read, {{QStringLiteral("21"), QStringLiteral("流動負債"), {}}},
            {typedAccount("2101", "短期借款"), typedAccount("2102", "應付票據")}));
  EXPECT_EQ(groups(), (QStringList{"A 11 流動資產", "A 14 固定資產", "D 41 營業收入", "B 21 流動負債"}));
  EXPECT_EQ(AccountsOfGroup(QStringLiteral("21")).size(), 2u);
  EXPECT_EQ(accounts().size(), 8);
}

TEST_F(AccountsTest, AnAccountCodeHeldTwiceRefusesTheSaveNamingTheRowAndWritesNothing) {
  const struct {
    const char* group;  // the group read ("" none)
    std::vector<const char*> codes;
    int row;
    const char* text;
  } cases[] = {
      {"11", {"1101", "1102", "1101"}, 3, "第 3 列：科目編號 1101 重複，請重新輸入！"},      // typed twice
      {"11", {"1101", "1401"}, 2, "第 2 列：科目編號 1401 重複，請重新輸入！"},              // another group's
      {"", {"2101", "4101"}, 2, "第 2 列：科目編號 4101 重複，請重新輸入！"},                // no group read
      {"99", {"9901", "990a", "990A"}, 3, "第 3 列：科目編號 990A 重複，請重新輸入！"},      // letters as one
  };
  for (const auto& c : cases) {
    const std::string before = chartState();
    const ChartRead read = ReadChart(QLatin1Char('A'), QString::fromUtf8(c.group));
    std::vector<Account> typed;
    for (const char* code : c.codes) typed.push_back(typedAccount(code, "科目"));
    try {
      SaveChart(edited(read, {{QStringLiteral("11"), QStringLiteral("流動資產"), {}}}, typed));
      ADD_FAILURE() << "stored " << c.codes.back();
    } catch (const ChartRowRefused& refused) {
      EXPECT_EQ(refused.row, c.row);
      EXPECT_EQ(refused.text, QString::fromUtf8(c.text));
      EXPECT_EQ(refused.title, "編號重複");
    }
    EXPECT_EQ(chartState(), before) << c.codes.back();
  }
  // The shown group's own accounts typed again in another order are no duplicates.
  const ChartRead read = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  SaveChart(edited(read, read.groups, {read.accounts[2], read.accounts[0], read.accounts[1]}));
  EXPECT_EQ(accounts().size(), 6);
}

// Every rule a cell of the grids checks holds in the save too: a row that breaks one refuses the whole save, named.
TEST_F(AccountsTest, ARowBreakingACellsRuleRefusesTheSaveNamingTheRowAndWritesNothing) {
  Account noCode;
  noCode.name = QStringLiteral("預付費用");
  noCode.opening = 500;
  Account badSide = typedAccount("1103", "零用金");
  badSide.side = QStringLiteral("X");
  const AccountGroup g11{QStringLiteral("11"), QStringLiteral("流動資產"), {}};
  const AccountGroup g14{QStringLiteral("14"), QStringLiteral("固定資產"), {}};
  const struct {
    const char* name;
    std::vector<AccountGroup> groups;
    std::vector<Account> accounts;
    ChartRowRefused::Grid grid;
    int row;
    const char* text;
    const char* title;
  } cases[] = {
      {"one digit", {g11, g14, {QStringLiteral("1"), QStringLiteral("短期投資"), {}}}, {}, ChartRowRefused::Grid::Groups, 3,
       "第 3 列：中類編號需為 2 位數字！", "編號錯誤"},
      {"letters", {g11, {QStringLiteral("1A"), {}, {}}}, {}, ChartRowRefused::Grid::Groups, 2, "第 2 列：中類編號需為 2 位數字！",
       "編號錯誤"},
      {"typed twice", {g11, g14, g11}, {}, ChartRowRefused::Grid::Groups, 3, "第 3 列：中類編號 11 重複，請重新輸入！",
       "編號重複"},
      {"another class's", {g11, {QStringLiteral("41"), QStringLiteral("收入"), {}}}, {}, ChartRowRefused::Grid::Groups, 2,
       "第 2 列：中類編號 41 已屬 D.營業收入，請重新輸入！", "編號重複"},
      {"no code",
       {g11, g14},
       {typedAccount("1101", "現金"), typedAccount("1102", "銀行存款"), typedAccount("110201", "台銀"), noCode},
       ChartRowRefused::Grid::Accounts, 4, "第 4 列：請輸入科目編號！", "編號錯誤"},
      {"side", {g11, g14}, {badSide}, ChartRowRefused::Grid::Accounts, 1, "第 1 列：借貸別需為「借」或「貸」！", "借貸別錯誤"},
  };
  for (const auto& c : cases) {
    const std::string before = chartState();
    const ChartRead read = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
    try {
      SaveChart(edited(read, c.groups, c.accounts.empty() ? read.accounts : c.accounts));
      ADD_FAILURE() << c.name << ": stored";
    } catch (const ChartRowRefused& refused) {
      EXPECT_EQ(refused.grid, c.grid) << c.name;
      EXPECT_EQ(refused.row, c.row) << c.name;
      EXPECT_EQ(refused.text, QString::fromUtf8(c.text)) << c.name;
      EXPECT_EQ(refused.title, QString::fromUtf8(c.title)) << c.name;
      EXPECT_EQ(refused.letter, 'A') << c.name;
    }
    EXPECT_EQ(chartState(), before) << c.name;
  }
  // A group moved to another class in the same save is no duplicate; a row with nothing typed is no row.
  const ChartRead a = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  const ChartRead d = ReadChart(QLatin1Char('D'), QStringLiteral("41"));
  std::vector<Account> typed = a.accounts;
  typed.push_back(Account{});
  SaveChart({{{'A', a.groups, {g11, g14, {QStringLiteral("41"), QStringLiteral("收入"), {}}}}, {'D', d.groups, {}}},
             {{'A', QStringLiteral("11"), a.accounts, typed}}});
  EXPECT_EQ(groups(), (QStringList{"A 11 流動資產", "A 14 固定資產", "A 41 收入"}));
  EXPECT_EQ(accounts().size(), 6);
}

// A chart stored by an earlier build may hold an account without a code: the look-up by name passes it by.
TEST_F(AccountsTest, TheLookUpByNamePassesAnAccountWithoutACodeBy) {
  account("", "暫付款", "借");
  account("1199", "暫付款", "借");
  EXPECT_EQ(AccountByName(QStringLiteral("暫付款"))->code, "1199");
  EXPECT_FALSE(AccountByCode(QString()));
}

TEST_F(AccountsTest, OnlyTheAsciiLettersOfACodeAreOneWithoutRegardToCase) {
  // The file keeps a full-width Ａ apart from ａ, so the check lets both in; a and A are one code.
  const ChartRead read = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  std::vector<Account> typed = read.accounts;
  typed.push_back(typedAccount("11Ａ1", "全形大寫"));
  typed.push_back(typedAccount("11ａ1", "全形小寫"));
  SaveChart(edited(read, read.groups, typed));
  EXPECT_EQ(accounts().size(), 8);
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT count(*) FROM 科目清單 WHERE 科目編號 = '11ａ1'")).toInt(), 1);

  const ChartRead again = ReadChart(QLatin1Char('A'), QStringLiteral("11"));
  typed = again.accounts;
  typed.push_back(typedAccount("11b1", "科目"));
  typed.push_back(typedAccount("11B1", "科目"));
  try {
    SaveChart(edited(again, again.groups, typed));
    ADD_FAILURE() << "stored 11B1 beside 11b1";
  } catch (const ChartRowRefused& refused) {
    EXPECT_EQ(refused.text, QString::fromUtf8("第 %1 列：科目編號 11B1 重複，請重新輸入！").arg(typed.size()));
  }
}

TEST_F(AccountsTest, ThePrintedListRunsDownThreeColumnPairs) {
  const struct {
    int accounts;
    int rows;
    int inLastPair;
  } cases[] = {{10, 4, 2}, {11, 4, 3}, {12, 5, 2}, {3, 2, 0}, {1, 1, 0}, {0, 0, 0}};
  for (const auto& c : cases) {
    std::vector<ChartEntry> entries;
    for (int i = 1; i <= c.accounts; ++i) entries.push_back({QString::number(1000 + i), QStringLiteral("科目%1").arg(i)});
    const std::vector<ChartPrintRow> rows = ChartPrintRows(entries);
    ASSERT_EQ(int(rows.size()), c.rows) << c.accounts;
    int last = 0;
    for (const ChartPrintRow& r : rows) last += r.P[4].isEmpty() ? 0 : 1;
    EXPECT_EQ(last, c.inLastPair) << c.accounts;
    if (c.accounts == 10) {
      EXPECT_EQ(rows[0].P[0], "1001");
      EXPECT_EQ(rows[0].P[2], "1005");
      EXPECT_EQ(rows[1].P[4], "1010");
      EXPECT_EQ(rows[3].P[3], "科目8");
    }
    if (c.accounts == 3) {  // the pairs it reaches: two accounts, then one
      EXPECT_EQ(rows[1].P[0], "1002");
      EXPECT_EQ(rows[0].P[2], "1003");
    }
  }
}

TEST_F(AccountsTest, SearchesMatchTheBeginningsOfCodeAndNameAsPlainText) {
  const auto codes = [](const std::vector<Account>& found) {
    QStringList c;
    for (const Account& a : found) c << a.code;
    return c;
  };
  EXPECT_EQ(codes(SearchAccounts({}, {})).size(), 6);
  EXPECT_EQ(codes(SearchAccounts(QStringLiteral("11"), {})), (QStringList{"1101", "1102", "110201"}));
  EXPECT_EQ(codes(SearchAccounts(QStringLiteral("11"), QStringLiteral("銀"))), QStringList{"1102"});
  EXPECT_EQ(codes(SearchAccounts({}, QStringLiteral("銷"))), QStringList{"4101"});
  EXPECT_TRUE(SearchAccounts(QStringLiteral("1%"), {}).empty());
  EXPECT_TRUE(SearchAccounts(QStringLiteral("'"), {}).empty());
  EXPECT_EQ(AccountByName(QStringLiteral("台銀存款"))->code, "110201");
  EXPECT_FALSE(AccountByCode(QStringLiteral("12")));
  // An account without a side is handed back as a debit account; the summary only when asked for.
  EXPECT_EQ(PickOf(QStringLiteral("110201"), QStringLiteral("台銀存款"), {}, QStringLiteral("x"), false).side, "借");
  EXPECT_EQ(PickOf(QStringLiteral("1101"), QStringLiteral("現金"), QStringLiteral("借"), QStringLiteral("零用金"), true).summary,
            "零用金");
  for (const char* text : {"11", "01", "09", "99"}) EXPECT_TRUE(IsGroupNumber(QString::fromUtf8(text))) << text;
  for (const char* text : {"1", "111", "1A", "", "１１"}) EXPECT_FALSE(IsGroupNumber(QString::fromUtf8(text))) << text;
}

}  // namespace
}  // namespace ganu::accounts::test
