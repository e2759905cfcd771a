#pragma once
#include <QChar>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

// The chart of accounts in the accounting file: account groups (科目中類), each filed under one of the nine fixed
// classes "A" to "I", and the accounts (科目清單). An account belongs to the group named by the first two
// characters of its code; there is no group column. Only the chart window writes these tables.

namespace ganu::accounts {

struct AccountClass {
  QChar letter;     // 大類編號
  QString caption;  // "A.資產"
};
// The nine classes in option order: option i stands for the letter with character code 65 + i.
const std::vector<AccountClass>& AccountClasses();

// A row of 科目中類 without its class letter.
struct AccountGroup {
  QString number;      // 中類編號
  QString name;        // 中類名稱
  QString secondName;  // 第二名稱
  bool operator==(const AccountGroup&) const = default;
};

// A row of 科目清單.
struct Account {
  QString code;          // 科目編號
  QString name;          // 科目名稱
  QString secondName;    // 第二名稱
  QString usualSummary;  // 常用摘要
  QString side;          // 借貸別: "借", "貸" or empty
  QString superior;      // 所屬科目
  double opening = 0;    // 期初結餘
  double current = 0;    // 目前結餘
  bool cashEquivalent = false;  // 約當現金
  QString note;          // 備註
  bool operator==(const Account&) const = default;
};

// The groups of a class, in stored order.
std::vector<AccountGroup> GroupsOfClass(QChar letter);
// The accounts of a group (first two characters of the code = the number), ordered by code.
std::vector<Account> AccountsOfGroup(const QString& groupNumber);

// A group number is exactly two digits.
bool IsGroupNumber(const QString& text);

// What the chart window read before the user's edits: the class's groups and the group's accounts as stored.
struct ChartRead {
  QChar letter;
  std::vector<AccountGroup> groups;
  QString groupNumber;  // "" when no group's accounts were loaded
  std::vector<Account> accounts;
};
ChartRead ReadChart(QChar letter, const QString& groupNumber);

// One class's groups as the window read them and as the user left them in the group grid.
struct ClassEdit {
  QChar letter;
  std::vector<AccountGroup> read;
  std::vector<AccountGroup> typed;  // in grid order, row 1 first
};
// One group's accounts as read and as typed, under the class shown while they were typed. An empty number stands
// for the accounts typed while no group's accounts were read (a class without groups yet): they are added as new
// accounts.
struct GroupEdit {
  QChar letter;
  QString number;
  std::vector<Account> read;
  std::vector<Account> typed;  // in grid order, row 1 first
};
// Everything a save writes: the user moves between classes and groups before one save, and every class and group
// typed in is written by it.
struct ChartEdits {
  std::vector<ClassEdit> classes;
  std::vector<GroupEdit> groups;
};

// A save refused for one typed row: `text` names the row (`row`, 1 for the first row of its grid), titled
// `title`. A group row belongs to the typed groups of class `letter`; an account row to the typed accounts of
// `group`, typed under class `letter`. Nothing of the save is written.
class ChartRowRefused : public std::runtime_error {
 public:
  enum class Grid { Groups, Accounts };
  ChartRowRefused(Grid grid, int row, QString text, QString title, QChar letter, QString group = {})
      : std::runtime_error("chart row refused"),
        grid(grid),
        row(row),
        text(std::move(text)),
        title(std::move(title)),
        letter(letter),
        group(std::move(group)) {}
  Grid grid;
  int row;
  QString text;
  QString title;
  QChar letter;
  QString group;
  bool groupRow() const { return grid == Grid::Groups; }
};

// The chart window's save, in one run on the accounting file: the groups of each class in `edits` are replaced by
// its typed groups, in grid order; the accounts of each group in `edits` are replaced by its typed accounts (those
// typed while no group was read are added). A row with nothing typed is no row. What the window read is checked
// again inside the run first: when another workstation saved one of these classes' groups or these groups'
// accounts since they were read, the run fails with the database layer's row-changed error and writes nothing, so
// a save never drops another workstation's change unseen. Then every typed row is checked as its grid's cells
// check it, and the first that fails refuses the save with ChartRowRefused naming the row, nothing written:
// - a group row without a number ("第 n 列：請輸入中類編號！") or with one that is not two digits ("第 n 列：中類編號需為
//   2 位數字！"), both titled "編號錯誤";
// - a group number typed twice, or held by a group of another class ("編號重複"): one number names one group of
//   the whole chart;
// - an account row without a code ("第 n 列：請輸入科目編號！", "編號錯誤"), or with a side other than "借", "貸" or
//   none ("借貸別錯誤");
// - an account code (letters without regard to case) that another typed row or a stored account left by the save
//   already holds ("第 n 列：科目編號 c 重複，請重新輸入！", "編號重複").
// A usage-log row "會計科目" / "存檔" is written for a logged user.
void SaveChart(const ChartEdits& edits);

// One account of the chart list: code and name, every class, in code order.
struct ChartEntry {
  QString code;
  QString name;
};
std::vector<ChartEntry> ChartList();

// One printed row of the chart list: three code/name pairs running down the whole list (P01/P02, P03/P04,
// P05/P06). With n accounts each pair takes n / 3 + 1 of them in turn; a list of fewer accounts fills the pairs
// it reaches. An empty chart prints no row.
struct ChartPrintRow {
  int SNu = 0;
  QString P[6];
};
std::vector<ChartPrintRow> ChartPrintRows(const std::vector<ChartEntry>& entries);

// --- Reading accounts for the pickers and the voucher lines ---------------------------------------------------

// The accounts whose code begins with `codeStart` and whose name begins with `nameStart` (an empty text: no
// condition), ordered by code. Both texts are bound values: quotes, "%" and "_" are plain characters.
std::vector<Account> SearchAccounts(const QString& codeStart, const QString& nameStart);
// The first account whose code (or name) equals the text; none when no account matches. A row without a code is
// no account to hand on (a chart stored by an earlier build may hold one).
std::optional<Account> AccountByCode(const QString& code);
std::optional<Account> AccountByName(const QString& name);

// What an account picker hands back: code (empty: nothing chosen), name, side ("借" for an account without one)
// and the usual summary when the user asked for it.
struct AccountPick {
  QString code;
  QString name;
  QString side;
  QString summary;
  bool chosen() const { return !code.isEmpty(); }
};
AccountPick PickOf(const QString& code, const QString& name, const QString& side, const QString& summary,
                   bool withSummary);

}  // namespace ganu::accounts
