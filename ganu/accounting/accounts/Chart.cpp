/*
 * Reads, searches and rewrites the chart of accounts in the accounting database. Class letters own
 * groups, and an account belongs to a group only by the first two characters of its code, with no
 * stored link between them. ReadChart takes a snapshot for editing; SaveChart later compares the
 * lists held in the edits with what is stored, deletes the edited parts, checks the typed rows and
 * inserts them. That order matters, since the duplicate checks query what the deletes left behind.
 * The lookups, the search and the print layout only read and share the same row mapping or the
 * short code and name list.
 */
#include "ganu/accounting/accounts/Chart.h"

#include <QSet>
#include <map>

#include "ganu/core/DocTables.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "ganu/core/UsageLog.h"
#include "platform/db/Error.h"
#include "platform/db/ReadTransaction.h"
#include "platform/text/CodeKey.h"

namespace ganu::accounts {

namespace {

// accountOf reads its fields by these names, so a column it uses has to be listed here too.
const QString kAccountColumns =
    QStringLiteral("科目編號, 科目名稱, 第二名稱, 常用摘要, 借貸別, 所屬科目, 期初結餘, 目前結餘, 約當現金, 備註");

Account accountOf(const db::Recordset& rs) {
  Account a;
  a.code = rs[QStringLiteral("科目編號")].toString();
  a.name = rs[QStringLiteral("科目名稱")].toString();
  a.secondName = rs[QStringLiteral("第二名稱")].toString();
  a.usualSummary = rs[QStringLiteral("常用摘要")].toString();
  a.side = rs[QStringLiteral("借貸別")].toString();
  a.superior = rs[QStringLiteral("所屬科目")].toString();
  a.opening = rs[QStringLiteral("期初結餘")].toDouble();
  a.current = rs[QStringLiteral("目前結餘")].toDouble();
  // Any true value counts as ticked: a number but 0, or a text such as "1", "-1" or "True".
  const QVariant cash = rs[QStringLiteral("約當現金")];
  // Trimming comes first, so a text of blanks or " 0 " reads as unticked, as do null and "False"
  // in any letter case.
  const QString cashText = cash.toString().trimmed();
  a.cashEquivalent = !cash.isNull() && !cashText.isEmpty() && cashText != QStringLiteral("0") &&
                     cashText.compare(QStringLiteral("false"), Qt::CaseInsensitive) != 0;
  a.note = rs[QStringLiteral("備註")].toString();
  return a;
}

// The condition and order are pasted into the SQL as they are, so each must start with a space and
// carry its values as ? marks filled from params. An empty condition reads the whole table.
std::vector<Account> accountsWhere(db::Connection& db, const QString& condition, const db::Params& params,
                                   const QString& order = QStringLiteral(" ORDER BY 科目編號")) {
  std::vector<Account> accounts;
  db::Recordset rs = db.query(QStringLiteral("SELECT ") + kAccountColumns + QStringLiteral(" FROM 科目清單") + condition +
                                  order,
                              params);
  for (; !rs.eof(); rs.moveNext()) accounts.push_back(accountOf(rs));
  return accounts;
}

// Group 11 takes in 1101 and 11A alike. SaveChart uses this one condition both to compare a
// group's accounts and to delete them, so the rows removed are the rows that were compared.
const QString kInGroup = QStringLiteral(" WHERE substr(科目編號, 1, 2) = ? COLLATE NOCASE");

// Groups come in rowid order, not sorted by number. SaveChart compares such lists position by
// position, so reading them in another order would look like a change by someone else.
std::vector<AccountGroup> groupsOf(db::Connection& db, const QString& groupsTable, QChar letter) {
  std::vector<AccountGroup> groups;
  db::Recordset rs = db.query(QStringLiteral("SELECT 中類編號, 中類名稱, 第二名稱 FROM ") + groupsTable +
                                  QStringLiteral(" WHERE 大類編號 = ? ORDER BY rowid"),
                              {QString(letter)});
  for (; !rs.eof(); rs.moveNext())
    groups.push_back({rs[QStringLiteral("中類編號")].toString(), rs[QStringLiteral("中類名稱")].toString(),
                      rs[QStringLiteral("第二名稱")].toString()});
  return groups;
}

}  // namespace

const std::vector<AccountClass>& AccountClasses() {
  static const std::vector<AccountClass> classes{
      {QLatin1Char('A'), QStringLiteral("A.資產")},       {QLatin1Char('B'), QStringLiteral("B.負債")},
      {QLatin1Char('C'), QStringLiteral("C.股東權益")},   {QLatin1Char('D'), QStringLiteral("D.營業收入")},
      {QLatin1Char('E'), QStringLiteral("E.營業成本")},   {QLatin1Char('F'), QStringLiteral("F.營業費用")},
      {QLatin1Char('G'), QStringLiteral("G.營業外收入")}, {QLatin1Char('H'), QStringLiteral("H.營業外費用")},
      {QLatin1Char('I'), QStringLiteral("I.所得稅")}};
  return classes;
}

std::vector<AccountGroup> GroupsOfClass(QChar letter) {
  return groupsOf(openConnection(&Session::gConnAcct), QStringLiteral("科目中類"), letter);
}

std::vector<Account> AccountsOfGroup(const QString& groupNumber) {
  return accountsWhere(openConnection(&Session::gConnAcct), kInGroup, {groupNumber});
}

// The size test runs first so that both indexes exist. isDigit also accepts digits of other
// scripts, such as the full-width "１１", and the limit of 128 shuts those out.
bool IsGroupNumber(const QString& text) {
  return text.size() == 2 && text[0].isDigit() && text[1].isDigit() && text[0].unicode() < 128 &&
         text[1].unicode() < 128;
}

ChartRead ReadChart(QChar letter, const QString& groupNumber) {
  db::Connection& db = openConnection(&Session::gConnAcct);
  // Both queries run while this read transaction is open, so the groups and the accounts come from
  // the same state of the file even if another workstation saves in between.
  db::ReadTransaction reading(db);
  ChartRead read;
  read.letter = letter;
  read.groups = groupsOf(db, QStringLiteral("科目中類"), letter);
  read.groupNumber = groupNumber;
  // With no group number the account list stays empty. Running the query anyway would match
  // accounts whose code is empty, as substr of an empty text is itself empty.
  if (!groupNumber.isEmpty()) read.accounts = accountsWhere(db, kInGroup, {groupNumber});
  return read;
}

namespace {

bool nothingTyped(const AccountGroup& g) { return g.number.isEmpty() && g.name.isEmpty() && g.secondName.isEmpty(); }
// A row counts as blank only while it equals a fresh Account. One with just a side filled in is
// therefore treated as typed, and refuseBadAccounts then refuses it for having no code.
bool nothingTyped(const Account& a) { return a == Account{}; }

// The index counts from 0 and the message from 1, so index 0 reads 第 1 列. Blank rows keep their
// place in the count. The text is joined on after arg has run, so a "%1" inside a typed code is
// left alone.
QString rowText(size_t i, const QString& what) { return QStringLiteral("第 %1 列：").arg(i + 1) + what; }

ChartRowRefused groupRowRefused(const ClassEdit& edit, size_t i, const QString& what, const QString& title) {
  return ChartRowRefused(ChartRowRefused::Grid::Groups, int(i) + 1, rowText(i, what), title, edit.letter);
}

ChartRowRefused accountRowRefused(const GroupEdit& edit, size_t i, const QString& what, const QString& title) {
  return ChartRowRefused(ChartRowRefused::Grid::Accounts, int(i) + 1, rowText(i, what), title, edit.letter, edit.number);
}

// A letter outside the fixed list is shown as itself, so a message can still name the class.
QString classCaption(QChar letter) {
  for (const AccountClass& c : AccountClasses())
    if (c.letter == letter) return c.caption;
  return QString(letter);
}

// The group grid's own check, and one number for one group of the whole chart: a group's accounts are those whose
// code begins with its number, so a number that is not two digits holds no account, and a number filed twice
// would show the same accounts twice. Run once the edited classes' stored groups are out of the way, so that what
// is left stored belongs to the other classes.
void refuseBadGroups(SaveRun& run, const QString& groupsTable, const std::vector<ClassEdit>& edits) {
  std::map<QString, QChar> typed;  // number -> the class it was typed under
  for (const ClassEdit& edit : edits) {
    for (size_t i = 0; i < edit.typed.size(); ++i) {
      const AccountGroup& g = edit.typed[i];
      if (nothingTyped(g)) continue;
      if (g.number.isEmpty()) throw groupRowRefused(edit, i, QStringLiteral("請輸入中類編號！"), QStringLiteral("編號錯誤"));
      if (!IsGroupNumber(g.number))
        throw groupRowRefused(edit, i, QStringLiteral("中類編號需為 2 位數字！"), QStringLiteral("編號錯誤"));
      // Stays null while nobody holds the number. Typed rows are looked up first, then the table.
      // With 11 typed twice under A, the second row finds A and is called a duplicate; typed under
      // A and then under B, the B row is told that A.資產 has it.
      QChar holder;
      if (auto t = typed.find(g.number); t != typed.end()) {
        holder = t->second;
      } else {
        const QString stored = run.scalar(QStringLiteral("SELECT 大類編號 FROM ") + groupsTable +
                                              QStringLiteral(" WHERE 中類編號 = ? LIMIT 1"),
                                          {g.number})
                                   .toString();
        if (!stored.isEmpty()) holder = stored.front();
      }
      if (holder == edit.letter)
        throw groupRowRefused(edit, i, QStringLiteral("中類編號 %1 重複，請重新輸入！").arg(g.number), QStringLiteral("編號重複"));
      if (!holder.isNull())
        throw groupRowRefused(edit, i, QStringLiteral("中類編號 %1 已屬 %2，請重新輸入！").arg(g.number, classCaption(holder)),
                              QStringLiteral("編號重複"));
      // Recorded only after the row has passed, and kept across edits, so a later class is checked
      // against the earlier ones before any of them is inserted.
      typed[g.number] = edit.letter;
    }
  }
}

// An account is found by its code: a row without one would belong to no group and be found by no code, yet the
// look-up by name would hand its empty code to a voucher line. The side is one of the side cell's list. A typed code
// that an earlier typed row, or a stored account left by the save, already holds is refused. Run once the edited
// groups' stored accounts are out of the way.
void refuseBadAccounts(SaveRun& run, const QString& accountsTable, const std::vector<GroupEdit>& edits) {
  QSet<QString> typed;
  for (const GroupEdit& edit : edits) {
    for (size_t i = 0; i < edit.typed.size(); ++i) {
      const Account& a = edit.typed[i];
      if (nothingTyped(a)) continue;
      if (a.code.isEmpty()) throw accountRowRefused(edit, i, QStringLiteral("請輸入科目編號！"), QStringLiteral("編號錯誤"));
      // An empty side is accepted here; PickOf later turns it into 借.
      if (!a.side.isEmpty() && a.side != QStringLiteral("借") && a.side != QStringLiteral("貸"))
        throw accountRowRefused(edit, i, QStringLiteral("借貸別需為「借」或「貸」！"), QStringLiteral("借貸別錯誤"));
      // Typed rows are compared with each other through codeKey, and with stored rows by NOCASE in
      // the query below. A change to what counts as the same code has to be made in both.
      const QString key = text::codeKey(a.code);
      // A null answer is taken to mean that no row matched, which is why the query selects the
      // constant 1 and not a column that could itself be null.
      const bool stored = !run.scalar(QStringLiteral("SELECT 1 FROM ") + accountsTable +
                                          QStringLiteral(" WHERE 科目編號 = ? COLLATE NOCASE LIMIT 1"),
                                      {a.code})
                               .isNull();
      if (typed.contains(key) || stored)
        throw accountRowRefused(edit, i, QStringLiteral("科目編號 %1 重複，請重新輸入！").arg(a.code),
                                QStringLiteral("編號重複"));
      typed.insert(key);
    }
  }
}

}  // namespace

// All checks and writes share one save run. The comparison with the read lists comes before the
// first delete, because afterwards there would be nothing left to compare. The later refusals are
// thrown after deletes have run, so it falls to inSaveRun to undo them.
void SaveChart(const ChartEdits& edits) {
  inSaveRun(&Session::gConnAcct, {}, [&](SaveRun& run) {
    const QString groupsTable = run.table(&Session::gConnAcct, QStringLiteral("科目中類"));
    const QString accountsTable = run.table(&Session::gConnAcct, QStringLiteral("科目清單"));
    // The window's run is on the accounting file itself, so its tables read under their plain names here.
    // Another workstation's save since the window read the chart: refused, nothing written.
    for (const ClassEdit& c : edits.classes)
      if (groupsOf(run.connection(), groupsTable, c.letter) != c.read)
        throw db::Error(db::ErrRowChanged, QStringLiteral("會計科目已被其他使用者變更"));
    // An edit with an empty group number has no stored accounts to compare or delete, but its
    // typed accounts are still checked and inserted below.
    for (const GroupEdit& g : edits.groups)
      if (!g.number.isEmpty() && accountsWhere(run.connection(), kInGroup, {g.number}) != g.read)
        throw db::Error(db::ErrRowChanged, QStringLiteral("會計科目已被其他使用者變更"));

    // All edited classes are cleared before any number is checked, so 12 can move from class A to
    // class B in one save. Only group rows go here; accounts change solely through edits.groups.
    for (const ClassEdit& c : edits.classes)
      run.execute(QStringLiteral("DELETE FROM ") + groupsTable + QStringLiteral(" WHERE 大類編號 = ?"), {QString(c.letter)});
    refuseBadGroups(run, groupsTable, edits.classes);
    for (const ClassEdit& c : edits.classes)
      for (const AccountGroup& g : c.typed) {
        if (nothingTyped(g)) continue;
        insertRow(run, groupsTable,
                  {{QStringLiteral("大類編號"), QString(c.letter)},
                   {QStringLiteral("中類編號"), g.number},
                   {QStringLiteral("中類名稱"), g.name},
                   {QStringLiteral("第二名稱"), g.secondName}});
      }
    // Every edited group's accounts make way for the typed ones before any is written, so that an account typed
    // under one group with another edited group's code is checked against what that group keeps.
    for (const GroupEdit& g : edits.groups)
      if (!g.number.isEmpty()) run.execute(QStringLiteral("DELETE FROM ") + accountsTable + kInGroup, {g.number});
    refuseBadAccounts(run, accountsTable, edits.groups);
    for (const GroupEdit& g : edits.groups)
      for (const Account& a : g.typed) {
        // Skipping blank rows is also how an account is removed: its stored row is already
        // deleted, and a row cleared completely is not written back.
        if (nothingTyped(a)) continue;
        insertRow(run, accountsTable,
                  {{QStringLiteral("科目編號"), a.code},
                   {QStringLiteral("科目名稱"), a.name},
                   {QStringLiteral("第二名稱"), a.secondName},
                   {QStringLiteral("常用摘要"), a.usualSummary},
                   {QStringLiteral("借貸別"), a.side},
                   {QStringLiteral("所屬科目"), a.superior},
                   {QStringLiteral("期初結餘"), a.opening},
                   {QStringLiteral("目前結餘"), a.current},
                   {QStringLiteral("約當現金"), a.cashEquivalent ? 1 : 0},
                   {QStringLiteral("備註"), a.note}});
      }
  });
  // Reached only once the save run has returned, so a save that ends in an exception leaves no
  // entry here.
  LogUserAction(QStringLiteral("會計科目"), QStringLiteral("存檔"));
}

std::vector<ChartEntry> ChartList() {
  std::vector<ChartEntry> entries;
  db::Recordset rs = openConnection(&Session::gConnAcct)
                         .query(QStringLiteral("SELECT 科目編號, 科目名稱 FROM 科目清單 ORDER BY 科目編號"));
  for (; !rs.eof(); rs.moveNext())
    entries.push_back({rs[QStringLiteral("科目編號")].toString(), rs[QStringLiteral("科目名稱")].toString()});
  return entries;
}

// Lays the list out in three code and name pairs per printed row, filled downwards and then
// across. With 7 entries there are 3 rows: entries 0 to 2 fill the first pair, 3 to 5 the second,
// and entry 6 starts the third.
std::vector<ChartPrintRow> ChartPrintRows(const std::vector<ChartEntry>& entries) {
  const int n = int(entries.size());
  if (n == 0) return {};
  // The added 1 keeps three times the row count above n, so k / rows never exceeds 2 and the index
  // into P stays within 0 to 5. The price is that an exact multiple leaves gaps: 6 entries make 3
  // rows with the third pair empty.
  const int rows = n / 3 + 1;
  std::vector<ChartPrintRow> out(size_t(std::min(rows, n)));
  for (int i = 0; i < int(out.size()); ++i) out[size_t(i)].SNu = i + 1;
  for (int k = 0; k < n; ++k) {
    const int pair = k / rows;
    const int row = k % rows;
    out[size_t(row)].P[pair * 2] = entries[size_t(k)].code;
    out[size_t(row)].P[pair * 2 + 1] = entries[size_t(k)].name;
  }
  return out;
}

// Matches by the start of the code, the name or both, and returns the whole chart when both are
// empty. Comparing with substr instead of LIKE means a typed % or _ stands for itself.
std::vector<Account> SearchAccounts(const QString& codeStart, const QString& nameStart) {
  QString condition;
  db::Params params;
  const auto add = [&](const QString& column, const QString& start) {
    if (start.isEmpty()) return;
    condition += condition.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
    condition += QStringLiteral("substr(") + column + QStringLiteral(", 1, ?) = ? COLLATE NOCASE");
    // The length goes in before the text, following the order of the two ? marks. A codeStart of
    // "11" adds 2 and then "11", which finds 1101.
    params.push_back(qint64(start.size()));
    params.push_back(start);
  };
  add(QStringLiteral("科目編號"), codeStart);
  add(QStringLiteral("科目名稱"), nameStart);
  return accountsWhere(openConnection(&Session::gConnAcct), condition, params);
}

// Looks for the full code and, unlike the search and the duplicate check, asks for no NOCASE. If
// several rows match, the one with the lowest rowid is returned.
std::optional<Account> AccountByCode(const QString& code) {
  if (code.isEmpty()) return std::nullopt;
  std::vector<Account> found = accountsWhere(openConnection(&Session::gConnAcct), QStringLiteral(" WHERE 科目編號 = ?"),
                                             {code}, QStringLiteral(" ORDER BY rowid LIMIT 1"));
  if (found.empty()) return std::nullopt;
  return found.front();
}

// Names are not checked for duplicates on saving, so the lowest rowid decides between equal ones.
// The second condition passes over accounts with an empty or null code, which a caller could not
// use.
std::optional<Account> AccountByName(const QString& name) {
  std::vector<Account> found = accountsWhere(openConnection(&Session::gConnAcct),
                                             QStringLiteral(" WHERE 科目名稱 = ? AND 科目編號 <> ''"), {name},
                                             QStringLiteral(" ORDER BY rowid LIMIT 1"));
  if (found.empty()) return std::nullopt;
  return found.front();
}

// An account without a side is picked as 借, and the summary is left empty unless withSummary asks
// for it.
AccountPick PickOf(const QString& code, const QString& name, const QString& side, const QString& summary,
                   bool withSummary) {
  return {code, name, side.isEmpty() ? QStringLiteral("借") : side, withSummary ? summary : QString()};
}

}  // namespace ganu::accounts
