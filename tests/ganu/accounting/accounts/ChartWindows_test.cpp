// The chart window and the quick picker under the keyboard: a group chosen and an account added and saved, the
// group-number warning, a deleted row, the printed list, and both pickers' hand-back, also when they are closed
// without a pick.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ganu/accounting/accounts/frmAccFgClassSel.h"
#include "ganu/accounting/accounts/frmAccFgClassSet.h"
#include "platform/grid/FlexGrid.h"
#include "platform/settings/Settings.h"
#include "tests/ganu/accounting/accounts/AccountsFixture.h"
#include "tests/ganu/accounting/accounts/ChartPickerScript.h"
#include "tests/support/KeyInput.h"
#include "tests/support/LaidOut.h"
#include "tests/support/TypedNumberCells.h"

namespace ganu::accounts::test {
namespace {

using ganu::test::focused;
using ganu::test::pressKey;
using ganu::test::typeCell;
using ganu::test::typeText;
using platform::Answer;

class ChartWindowsTest : public AccountsTest {
 protected:
  template <class W>
  W* open(int userMode = 0) {
    auto* w = new W;
    if constexpr (std::is_same_v<W, frmAccFgClassSet>) w->sUserMode = userMode;
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    return w;
  }
  // The save refused with `text` titled `title`, the account grid's row `row` chosen and its column `col` still
  // holding `kept`, nothing stored.
  void expectAccountRowRefused(frmAccFgClassSet* w, const char* text, const char* title, int row, int col,
                               const char* kept) {
    const std::string before = chartState();
    EXPECT_FALSE(w->save());
    EXPECT_EQ(prompter->last().text, QString::fromUtf8(text));
    EXPECT_EQ(prompter->last().title, QString::fromUtf8(title));
    EXPECT_EQ(w->fa1->Row(), row);
    EXPECT_EQ(w->fa1->TextMatrix(row, col), QString::fromUtf8(kept));
    EXPECT_EQ(chartState(), before);
  }
  static QStringList column(const grid::FlexGrid* g, int col) {
    QStringList texts;
    for (int r = 1; r < g->Rows(); ++r) texts << g->TextMatrix(r, col);
    return texts;
  }
};

TEST_F(ChartWindowsTest, AGroupChosenAndAnAccountKeyedInAreSaved) {
  auto* w = open<frmAccFgClassSet>();
  EXPECT_TRUE(w->Opt[0]->isChecked());
  EXPECT_EQ(column(w->fa, 1), (QStringList{"11", "14", ""}));
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"1101", "1102", "110201", ""}));
  EXPECT_FALSE(w->Chk->isVisible());  // the editor offers no summary pick
  // Down in the group grid enters group 14: its accounts are shown.
  w->fa->setFocus();
  w->fa->select(1, 1);
  pressKey(w->fa, Qt::Key_Down);
  EXPECT_EQ(w->currentGroup(), "14");
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"1401", ""}));
  // A new account on the blank row: the row is numbered and a blank row follows.
  w->fa1->select(2, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("1402"));
  EXPECT_EQ(w->fa1->TextMatrix(2, 0), "2");
  EXPECT_EQ(w->fa1->Rows(), 4);
  w->fa1->select(2, frmAccFgClassSet::kName);
  typeCell(w->fa1, QStringLiteral("運輸設備"));
  w->fa1->select(2, frmAccFgClassSet::kOpening);
  typeCell(w->fa1, QStringLiteral("1,200"));
  w->Cmd_Save->setFocus();
  pressKey(w->Cmd_Save, Qt::Key_Space);
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  EXPECT_EQ(prompter->last().title, "存檔");
  EXPECT_TRUE(accounts().contains(QStringLiteral("1402 運輸設備  1200 0")));
  // Another class: its groups, and a class without groups shows no accounts.
  w->Opt[3]->click();
  EXPECT_EQ(column(w->fa, 1), (QStringList{"41", ""}));
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"4101", ""}));
  // Another cell of the shown group's row keeps the accounts being typed; another group's row shows its own.
  w->fa1->select(2, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("4102"));
  w->fa->select(1, 2);
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"4101", "4102", ""}));
  w->Opt[8]->click();
  EXPECT_EQ(w->fa->Rows(), 2);
  EXPECT_EQ(w->fa1->Rows(), 2);
  EXPECT_EQ(w->currentGroup(), "");
}

// An account's opening and current balance typed are read as every number cell reads them: a refused text is
// answered in the cell, and the save stores what the cell held.
TEST_F(ChartWindowsTest, TheBalancesAreReadAsEveryNumberCellReadsThem) {
  auto* w = open<frmAccFgClassSet>();
  for (int col : {frmAccFgClassSet::kOpening, frmAccFgClassSet::kCurrent}) {
    SCOPED_TRACE(col);
    ganu::test::typeNumberForms(w->fa1, 1, col, *prompter, ::text::NonNumberRule::keptAs(0));
  }
  EXPECT_TRUE(w->save());
  EXPECT_EQ(ganu::test::rowTexts(*session.gConnAcct,
                                 QStringLiteral("SELECT 期初結餘, 目前結餘 FROM 科目清單 WHERE 科目編號 = '1101'"), {},
                                 QLatin1Char(' ')),
            QStringList{QStringLiteral("12 12")});
  delete w;
}

TEST_F(ChartWindowsTest, AMalformedGroupNumberWarnsAndADeletedRowRenumbersTheRest) {
  auto* w = open<frmAccFgClassSet>();
  w->fa->select(3, 2);
  typeCell(w->fa, QStringLiteral("長期投資"));
  EXPECT_EQ(prompter->last().text, "中類編號需為 2 位數字！");
  EXPECT_EQ(prompter->last().title, "編號錯誤");
  EXPECT_EQ(w->fa->Rows(), 4);  // no new row after a row without a number
  w->fa->select(3, 1);
  typeCell(w->fa, QStringLiteral("15"));
  EXPECT_EQ(w->fa->Rows(), 5);

  w->fa1->setFocus();
  w->fa1->select(1, 1);
  pressKey(w->fa1, Qt::Key_Delete);
  EXPECT_EQ(column(w->fa1, 0), (QStringList{"1", "2", ""}));
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"1102", "110201", ""}));
  w->fa1->select(3, 1);
  pressKey(w->fa1, Qt::Key_Delete);  // the blank row stays
  EXPECT_EQ(w->fa1->Rows(), 4);
}

TEST_F(ChartWindowsTest, ANewClassKeepsEveryRowTypedOrNamesTheOneItRefuses) {
  auto* w = open<frmAccFgClassSet>();
  // The picture buttons carry no caption; each names its command in its tool tip.
  for (auto* b : {w->Cmd_Save, w->Cmd_Print, w->Cmd_Cancel}) EXPECT_FALSE(b->toolTip().isEmpty());
  w->Opt[1]->click();  // B: no group yet
  ASSERT_EQ(w->currentGroup(), "");
  w->fa->select(1, 2);
  typeCell(w->fa, QStringLiteral("流動負債"));
  w->fa->select(1, 1);
  typeCell(w->fa, QStringLiteral("21"));
  // A number the check warns about, on the last row: warned, and refused by the save, which names its row.
  w->fa->select(2, 1);
  typeCell(w->fa, QStringLiteral("2A"));
  EXPECT_EQ(prompter->last().text, "中類編號需為 2 位數字！");
  EXPECT_EQ(w->fa->Rows(), 3);
  w->fa1->setFocus();
  keyAccounts(w, {{"2101", "短期借款"}, {"2102", "應付票據"}});
  const std::string stored = chartState();
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, "第 2 列：中類編號需為 2 位數字！");
  EXPECT_EQ(prompter->last().title, "編號錯誤");
  EXPECT_EQ(w->fa->Row(), 2);
  EXPECT_EQ(chartState(), stored);
  w->fa->select(2, 1);
  typeCell(w->fa, QStringLiteral("22"));
  EXPECT_TRUE(w->save());
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  EXPECT_TRUE(groups().contains(QStringLiteral("B 21 流動負債")));
  EXPECT_TRUE(groups().contains(QStringLiteral("B 22 ")));
  EXPECT_TRUE(accounts().contains(QStringLiteral("2101 短期借款  0 0")));
  EXPECT_EQ(AccountsOfGroup(QStringLiteral("21")).size(), 2u);
  // The grids show what is stored, each with its blank row; a second save writes the same again.
  EXPECT_EQ(column(w->fa, 1), (QStringList{"21", "22", ""}));
  EXPECT_EQ(w->currentGroup(), "21");
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"2101", "2102", ""}));
  const std::string saved = chartState();
  EXPECT_TRUE(w->save());
  EXPECT_EQ(chartState(), saved);

  // A code the chart holds already: refused, naming the row, which is chosen.
  w->fa1->select(3, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("1101"));
  expectAccountRowRefused(w, "第 3 列：科目編號 1101 重複，請重新輸入！", "編號重複", 3, frmAccFgClassSet::kCode, "1101");
  EXPECT_EQ(chartState(), saved);
}

// A bookkeeper keys a new chart: several groups with their accounts, moving back and forth between groups and
// classes, and saves once. Every typed row is stored, or the one refused is named and nothing is lost.
TEST_F(ChartWindowsTest, MovingBetweenGroupsAndClassesKeepsEveryTypedRowForTheOneSave) {
  auto* w = open<frmAccFgClassSet>();
  const auto keyGroup = [&](int row, const char* number, const char* name) {
    w->fa->select(row, frmAccFgClassSet::kGroupNumber);
    typeCell(w->fa, QString::fromUtf8(number));
    w->fa->select(row, frmAccFgClassSet::kGroupName);  // entering the row shows its accounts
    typeCell(w->fa, QString::fromUtf8(name));
  };
  const auto keyAccount = [&](int row, const char* code, const char* name, const char* opening = nullptr) {
    w->fa1->select(row, frmAccFgClassSet::kCode);
    typeCell(w->fa1, QString::fromUtf8(code));
    w->fa1->select(row, frmAccFgClassSet::kName);
    typeCell(w->fa1, QString::fromUtf8(name));
    if (opening) {
      w->fa1->select(row, frmAccFgClassSet::kOpening);
      typeCell(w->fa1, QString::fromUtf8(opening));
    }
  };
  w->Opt[1]->click();  // B: no group yet
  keyGroup(1, "21", "流動負債");
  ASSERT_EQ(w->currentGroup(), "21");
  keyAccount(1, "2101", "短期借款", "10,000");
  keyAccount(2, "2102", "應付票據");
  keyAccount(3, "2103", "應付帳款", "150,000");
  keyAccount(4, "2104", "應付費用");
  keyAccount(5, "2105", "預收款項");
  keyAccount(6, "2106", "代收款項");
  keyGroup(2, "22", "長期負債");
  ASSERT_EQ(w->currentGroup(), "22");
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), QStringList{""});
  keyAccount(1, "2201", "長期借款");
  keyAccount(2, "2202", "應付公司債");
  // Back on group 21: its accounts as typed, not as stored.
  w->fa->select(1, frmAccFgClassSet::kGroupName);
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode),
            (QStringList{"2101", "2102", "2103", "2104", "2105", "2106", ""}));
  EXPECT_EQ(w->fa1->TextMatrix(3, frmAccFgClassSet::kOpening), "150,000");
  // Another class and an account typed there; back on class B its groups and the shown group's accounts return.
  w->Opt[0]->click();
  ASSERT_EQ(w->currentGroup(), "11");
  keyAccount(4, "1103", "零用金", "5,000");
  w->Opt[1]->click();
  EXPECT_EQ(column(w->fa, frmAccFgClassSet::kGroupNumber), (QStringList{"21", "22", ""}));
  EXPECT_EQ(w->fa1->Rows(), 8);
  // A last row with a name but no number: warned while typed, and the save names it and stores nothing.
  w->fa->select(3, frmAccFgClassSet::kGroupName);
  typeCell(w->fa, QStringLiteral("其他負債"));
  EXPECT_EQ(prompter->last().text, "中類編號需為 2 位數字！");
  const std::string before = chartState();
  w->Opt[0]->click();  // the refusal shows the row where it was typed
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, "第 3 列：請輸入中類編號！");
  EXPECT_EQ(prompter->last().title, "編號錯誤");
  EXPECT_EQ(w->currentClass(), 'B');
  EXPECT_TRUE(w->Opt[1]->isChecked());
  EXPECT_EQ(w->fa->Row(), 3);
  EXPECT_EQ(chartState(), before);
  w->fa->select(3, frmAccFgClassSet::kGroupNumber);
  typeCell(w->fa, QStringLiteral("23"));

  EXPECT_TRUE(w->save());
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  for (const char* g : {"B 21 流動負債", "B 22 長期負債", "B 23 其他負債", "A 11 流動資產", "A 14 固定資產"})
    EXPECT_TRUE(groups().contains(QString::fromUtf8(g))) << g;
  const QStringList stored = accounts();
  for (const char* a : {"2101 短期借款  10000 0", "2102 應付票據  0 0", "2103 應付帳款  150000 0", "2104 應付費用  0 0",
                        "2105 預收款項  0 0", "2106 代收款項  0 0", "2201 長期借款  0 0", "2202 應付公司債  0 0",
                        "1103 零用金  5000 0", "1101 現金 借 0 0", "1401 機器設備 借 0 0"})
    EXPECT_TRUE(stored.contains(QString::fromUtf8(a))) << a;
  EXPECT_EQ(stored.size(), 15);
  // Saved, nothing is kept over: another save writes the same again (class A's groups written anew).
  QStringList savedGroups = groups();
  w->Opt[0]->click();
  EXPECT_TRUE(w->save());
  QStringList again = groups();
  savedGroups.sort();
  again.sort();
  EXPECT_EQ(again, savedGroups);
  EXPECT_EQ(accounts(), stored);
}

// A duplicate typed in a group that is not shown: the save names the row and shows that group.
TEST_F(ChartWindowsTest, ARefusedAccountInAGroupLeftEarlierIsShownWhereItWasTyped) {
  auto* w = open<frmAccFgClassSet>();
  ASSERT_EQ(w->currentGroup(), "11");
  w->fa1->select(4, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("1401"));  // group 14's
  w->fa->select(2, frmAccFgClassSet::kGroupName);
  ASSERT_EQ(w->currentGroup(), "14");
  const std::string before = chartState();
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, "第 4 列：科目編號 1401 重複，請重新輸入！");
  EXPECT_EQ(w->currentGroup(), "11");
  EXPECT_EQ(w->fa1->Row(), 4);
  EXPECT_EQ(w->fa1->TextMatrix(4, frmAccFgClassSet::kCode), "1401");
  EXPECT_EQ(chartState(), before);
}

// A duplicate typed in a group of another class: the save shows that class, its groups and that group's accounts,
// with its option ticked.
TEST_F(ChartWindowsTest, ARefusedAccountInAGroupOfAnotherClassShowsThatClass) {
  auto* w = open<frmAccFgClassSet>();
  ASSERT_EQ(w->currentGroup(), "11");
  w->fa1->select(4, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("1401"));  // group 14's
  w->Opt[3]->click();                        // D
  ASSERT_EQ(w->currentGroup(), "41");
  const std::string before = chartState();
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, "第 4 列：科目編號 1401 重複，請重新輸入！");
  EXPECT_EQ(w->currentClass(), 'A');
  EXPECT_TRUE(w->Opt[0]->isChecked());
  EXPECT_EQ(column(w->fa, frmAccFgClassSet::kGroupNumber), (QStringList{"11", "14", ""}));
  EXPECT_EQ(w->currentGroup(), "11");
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"1101", "1102", "110201", "1401", ""}));
  EXPECT_EQ(w->fa1->Row(), 4);
  EXPECT_EQ(chartState(), before);
  // Class D kept nothing typed: back there it shows as stored.
  w->Opt[3]->click();
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"4101", ""}));
}

// Accounts typed in a class without groups belong to that class: another class without groups shows none of them,
// and each class's come back with it and are stored once. A duplicate among them shows their class again.
TEST_F(ChartWindowsTest, AccountsTypedInAClassWithoutGroupsStayWithThatClass) {
  auto* w = open<frmAccFgClassSet>();
  const auto keyAccount = [&](int row, const char* code, const char* name) {
    w->fa1->select(row, frmAccFgClassSet::kCode);
    typeCell(w->fa1, QString::fromUtf8(code));
    w->fa1->select(row, frmAccFgClassSet::kName);
    typeCell(w->fa1, QString::fromUtf8(name));
  };
  w->Opt[1]->click();  // B: no group
  ASSERT_EQ(w->currentGroup(), "");
  keyAccount(1, "2101", "短期借款");
  w->Opt[2]->click();  // C: no group either
  ASSERT_EQ(w->currentGroup(), "");
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), QStringList{""});
  keyAccount(1, "3101", "股本");
  keyAccount(2, "2101", "重複");
  w->Opt[1]->click();
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"2101", ""}));
  w->Opt[0]->click();
  const std::string before = chartState();
  EXPECT_FALSE(w->save());
  EXPECT_EQ(prompter->last().text, "第 2 列：科目編號 2101 重複，請重新輸入！");
  EXPECT_EQ(w->currentClass(), 'C');
  EXPECT_TRUE(w->Opt[2]->isChecked());
  EXPECT_EQ(column(w->fa1, frmAccFgClassSet::kCode), (QStringList{"3101", "2101", ""}));
  EXPECT_EQ(w->fa1->Row(), 2);
  EXPECT_EQ(chartState(), before);

  w->fa1->select(2, frmAccFgClassSet::kCode);
  typeCell(w->fa1, QStringLiteral("3102"));
  EXPECT_TRUE(w->save());
  EXPECT_EQ(prompter->last().text, "儲存完成!");
  const QStringList stored = accounts();
  for (const char* a : {"2101 短期借款  0 0", "3101 股本  0 0", "3102 重複  0 0"})
    EXPECT_EQ(stored.count(QString::fromUtf8(a)), 1) << a;
  EXPECT_EQ(stored.size(), 9);
}

TEST_F(ChartWindowsTest, ThePrintedListNamesTheCompanyAndEveryAccount) {
  auto* w = open<frmAccFgClassSet>();
  QStringList printed;
  w->showPrintout = [&](report::Report& r, QWidget*) {
    for (const report::Page& page : report::laidOut(r).pages)
      for (const report::Item& item : page.items) printed << item.text;
  };
  w->Cmd_Print->click();
  for (const char* text : {"甲公司", "會計科目列表", "1101", "現金", "9901", "雜項"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text;
}

TEST_F(ChartWindowsTest, TheChartAsPickerHandsBackTheChosenAccountAndNothingWhenClosed) {
  session.gPickBuf[3] = QStringLiteral("old");
  auto* w = new frmAccFgClassSet;
  w->sUserMode = 1;
  w->AcClassNu = QStringLiteral("9901");  // an earlier pick
  w->show();
  EXPECT_TRUE(w->AcClassNu.isEmpty());
  EXPECT_TRUE(w->Chk->isVisible());
  w->Chk->setChecked(true);
  w->fa1->setFocus();
  w->fa1->select(3, 1);
  pressKey(w->fa1, Qt::Key_Return);
  EXPECT_EQ(w->AcClassNu, "110201");
  EXPECT_EQ(w->AcClassNa, "台銀存款");
  EXPECT_EQ(session.gPickBuf[3], "借");  // no side of its own
  EXPECT_EQ(w->picked().code, "110201");
  EXPECT_EQ(w->sUserMode, 0);
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"), {}), "1");

  // Opened again and closed by its close box: no pick, although the last one is still in the members.
  auto* again = new frmAccFgClassSet;
  again->sUserMode = 1;
  again->AcClassNu = QStringLiteral("110201");
  again->show();
  again->close();
  EXPECT_TRUE(again->AcClassNu.isEmpty());
  EXPECT_FALSE(again->picked().chosen());
}

// The picker hands on only what the chart stores: rows typed there are offered to the one save first.
TEST_F(ChartWindowsTest, ThePickerHandsOnOnlyStoredAccountsAndOffersTypedRowsToTheSave) {
  auto* w = open<frmAccFgClassSet>(1);
  // A stored account typed over, the save declined: the account as stored is picked.
  w->fa1->select(2, frmAccFgClassSet::kName);
  typeCell(w->fa1, QStringLiteral("銀行"));
  const std::string before = chartState();
  prompter->queue(Answer::No);
  w->fa1->select(2, frmAccFgClassSet::kCode);
  w->select();
  EXPECT_EQ(prompter->last().text, "會計科目已變更，請問是否存檔？");
  EXPECT_EQ(prompter->last().buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(w->picked().code, "1102");
  EXPECT_EQ(w->picked().name, "銀行存款");
  EXPECT_EQ(chartState(), before);

  // 取消 goes back to the grids; 是 with a row the save refuses keeps the window open, nothing picked or stored.
  auto* again = open<frmAccFgClassSet>(1);
  again->fa1->select(4, frmAccFgClassSet::kName);
  typeCell(again->fa1, QStringLiteral("零用金"));
  prompter->queue(Answer::Cancel);
  again->select();
  EXPECT_TRUE(again->isVisible());
  prompter->queue(Answer::Yes);
  again->select();
  EXPECT_EQ(prompter->last().text, "第 4 列：請輸入科目編號！");
  EXPECT_TRUE(again->isVisible());
  EXPECT_FALSE(again->picked().chosen());
  EXPECT_EQ(chartState(), before);
  again->close();
}

// The grid shows balances rounded to the accounting format: a balance stored with more decimals than it shows is
// no change when nobody touched it, so the picker asks nothing, and a save of the group keeps it as stored.
TEST_F(ChartWindowsTest, ABalanceShownRoundedIsNeitherAChangeNorStoredRounded) {
  session.gConnAcct->execute(QStringLiteral("UPDATE 科目清單 SET 期初結餘 = 1000.5, 目前結餘 = 20.25 WHERE 科目編號 = '1102'"));
  auto* w = open<frmAccFgClassSet>(1);
  ASSERT_EQ(w->fa1->TextMatrix(2, frmAccFgClassSet::kOpening), "1,001");
  w->fa1->select(2, frmAccFgClassSet::kCode);
  w->select();
  EXPECT_TRUE(prompter->shown.empty()) << prompter->last().text.toStdString();
  EXPECT_EQ(w->picked().code, "1102");

  auto* editor = open<frmAccFgClassSet>();
  editor->fa1->select(1, frmAccFgClassSet::kName);
  typeCell(editor->fa1, QStringLiteral("庫存現金"));
  EXPECT_TRUE(editor->save());
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT 期初結餘 || ' ' || 目前結餘 FROM 科目清單 WHERE 科目編號 = '1102'"))
                .toString(),
            QStringLiteral("1000.5 20.25"));
  // A balance typed over is stored as typed.
  editor->fa1->select(2, frmAccFgClassSet::kOpening);
  typeCell(editor->fa1, QStringLiteral("1,001"));
  EXPECT_TRUE(editor->save());
  EXPECT_EQ(session.gConnAcct->scalar(QStringLiteral("SELECT 期初結餘 FROM 科目清單 WHERE 科目編號 = '1102'")).toDouble(), 1001);
  editor->close();
}

// An account with a name and an opening balance but no code is refused by the save, named, and not stored.
TEST_F(ChartWindowsTest, AnAccountWithoutACodeIsRefusedAtSaveNamingItsRow) {
  auto* w = open<frmAccFgClassSet>();
  w->fa1->select(4, frmAccFgClassSet::kName);
  typeCell(w->fa1, QStringLiteral("預付費用"));
  w->fa1->select(4, frmAccFgClassSet::kOpening);
  typeCell(w->fa1, QStringLiteral("500"));
  expectAccountRowRefused(w, "第 4 列：請輸入科目編號！", "編號錯誤", 4, frmAccFgClassSet::kName, "預付費用");
}

TEST_F(ChartWindowsTest, ShownModallyByAnotherWindowTheChartIsAPickerToo) {
  setRights(QStringLiteral("P00001"), 122, QStringLiteral("1000000"));
  frmAccFgClassSet picker;  // sUserMode 0, as the bank accounts and the books open it
  picker.AcClassNu = QStringLiteral("9901");
  bool sawSelect = false;
  bool couldSave = true;
  QTimer::singleShot(0, [&] {
    sawSelect = picker.Cmd_Sel->isVisible();
    couldSave = picker.Cmd_Save->isEnabled();
    picker.fa1->select(2, frmAccFgClassSet::kCode);
    picker.Cmd_Sel->click();
  });
  picker.exec();
  EXPECT_TRUE(sawSelect);
  EXPECT_FALSE(couldSave);
  EXPECT_EQ(picker.AcClassNu, "1102");
  EXPECT_EQ(picker.AcClassNa, "銀行存款");
}

TEST_F(ChartWindowsTest, ThePickerEditsNothingWithoutTheChartsEditRight) {
  setRights(QStringLiteral("P00001"), 122, QStringLiteral("1100000"));
  auto* w = open<frmAccFgClassSet>(1);
  EXPECT_FALSE(w->mayEdit());
  EXPECT_FALSE(w->Cmd_Save->isEnabled());
  w->fa1->setFocus();
  w->fa1->select(1, frmAccFgClassSet::kName);
  EXPECT_FALSE(w->fa1->EditCell());
  EXPECT_FALSE(w->save());
  // The editor opened from the main window edits (its opening right was checked there).
  auto* editor = open<frmAccFgClassSet>(0);
  EXPECT_TRUE(editor->mayEdit());
}

TEST_F(ChartWindowsTest, TheQuickPickerFindsWhileTypingAndPicksByKeyboard) {
  session.gPickBuf[1] = QStringLiteral("stale");
  auto* w = open<frmAccFgClassSel>();
  EXPECT_TRUE(session.gPickBuf[1].isEmpty());
  EXPECT_EQ(w->fa->Rows(), 7);
  w->TxtCode->setFocus();
  typeText(w->TxtCode, QStringLiteral("11"));
  EXPECT_EQ(column(w->fa, 1), (QStringList{"1101", "1102", "110201"}));
  pressKey(w->TxtCode, Qt::Key_Down);
  EXPECT_EQ(focused(), w->fa);
  pressKey(w->fa, Qt::Key_Space);
  EXPECT_TRUE(w->Chk->isChecked());
  pressKey(w->fa, Qt::Key_Return);
  EXPECT_EQ(session.gPickBuf[1], "1101");
  EXPECT_EQ(session.gPickBuf[2], "現金");
  EXPECT_EQ(session.gPickBuf[3], "借");
  EXPECT_EQ(session.gPickBuf[4], "零用金");
  EXPECT_EQ(platform::GetSetting(QStringLiteral("AccSet"), QStringLiteral("SelNote"), {}), "1");

  // Closed without a pick: slot 1 is empty, whatever was picked before.
  auto* again = open<frmAccFgClassSel>();
  again->TxtName->setFocus();
  typeText(again->TxtName, QStringLiteral("x"));
  EXPECT_EQ(again->fa->Rows(), 1);
  pressKey(again->fa, Qt::Key_Return);  // nothing to pick: stays open
  EXPECT_TRUE(again->isVisible());
  again->close();
  EXPECT_TRUE(session.gPickBuf[1].isEmpty());
  EXPECT_FALSE(again->picked().chosen());
}

}  // namespace
}  // namespace ganu::accounts::test
