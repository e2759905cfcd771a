/*
 * Loads and saves the payroll's setup tables: salary items, leave bands and the health and labour
 * insurance brackets. Loads query the other-tables connection and return plain rows. Saves all
 * pass through replaceTable, which empties the table and calls a writer for the new rows within
 * one save run, turning an exception into a returned error. The two bracket tables share their
 * code, driven by a column list chosen by kind.
 */
#include "ganu/hr/payroll/SetupTables.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorText.h"
#include "platform/text/Numbers.h"

namespace ganu::payroll {

namespace {

ConnectionMember other() { return &Session::gConnOther; }

// Replaces the whole table by the rows `write` inserts, in one run; the error when it fails.
template <class Write>
std::optional<TableSaveError> replaceTable(const QString& name, Write&& write) {
  // The delete and the inserts run inside the same inSaveRun call, so an exception from either
  // leaves through it before being caught here. Callers therefore get a value to test, empty on
  // success, and need no try block for standard exceptions.
  try {
    inSaveRun(other(), {}, [&](SaveRun& run) {
      const QString table = run.table(other(), name);
      run.execute(QStringLiteral("DELETE FROM ") + table);
      write(run, table);
    });
  } catch (const std::exception& e) {
    const platform::ErrorText error = platform::errorText(e);
    return TableSaveError{error.number, error.description};
  }
  return std::nullopt;
}

}  // namespace

// The query has no ORDER BY, so the order of the items is whatever the database returns.
std::vector<SalaryItem> loadSalaryItems() {
  std::vector<SalaryItem> items;
  const db::Recordset r =
      openConnection(other()).query(QStringLiteral("SELECT 代碼, 薪資科目, 類別, 計稅, 公式 FROM 薪資科目"));
  for (int i = 0; i < r.rowCount(); ++i)
    items.push_back({NzStr(r.value(i, 0)), NzStr(r.value(i, 1)), NzStr(r.value(i, 2)), NzNum(r.value(i, 3)) != 0,
                     NzStr(r.value(i, 4))});
  return items;
}

// The test is case-sensitive, and an empty code counts as bad. The result is an index into the
// list, starting at 0, not a grid row.
std::optional<size_t> firstBadItemCode(const std::vector<SalaryItem>& items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (!items[i].code.startsWith(u'A') && !items[i].code.startsWith(u'B')) return i;
  return std::nullopt;
}

// A code "A0123" is stored as "A01". The first letter is not checked here; that is the work of
// firstBadItemCode, which has to be called beforehand.
std::optional<TableSaveError> saveSalaryItems(const std::vector<SalaryItem>& items) {
  return replaceTable(QStringLiteral("薪資科目"), [&](SaveRun& run, const QString& table) {
    RowInserter rows(run, table);
    for (const SalaryItem& item : items)
      rows.insert({{QStringLiteral("代碼"), item.code.left(3)},
                   {QStringLiteral("薪資科目"), item.name},
                   {QStringLiteral("類別"), item.category},
                   {QStringLiteral("計稅"), item.taxable ? 1 : 0},
                   {QStringLiteral("公式"), item.formula}});
  });
}

std::vector<LeaveBand> loadLeaveBands() {
  std::vector<LeaveBand> bands;
  const db::Recordset r =
      openConnection(other()).query(QStringLiteral("SELECT 始年, 至年, 天數 FROM 特休假 ORDER BY 項次, rowid"));
  for (int i = 0; i < r.rowCount(); ++i) bands.push_back({NzNum(r.value(i, 0)), NzNum(r.value(i, 1)), NzNum(r.value(i, 2))});
  return bands;
}

// 項次 records the place in the list, starting at 1, because loadLeaveBands sorts by it. An empty
// list leaves the table empty.
std::optional<TableSaveError> saveLeaveBands(const std::vector<LeaveBand>& bands) {
  return replaceTable(QStringLiteral("特休假"), [&](SaveRun& run, const QString& table) {
    RowInserter rows(run, table);
    int position = 0;
    for (const LeaveBand& b : bands)
      rows.insert({{QStringLiteral("始年"), b.fromYear},
                   {QStringLiteral("至年"), b.toYear},
                   {QStringLiteral("天數"), b.days},
                   {QStringLiteral("項次"), ++position}});
  });
}

QString bracketTable(BracketKind kind) {
  return kind == BracketKind::Health ? QStringLiteral("健保對照表") : QStringLiteral("勞保對照表");
}

// Position 0 is the grade, and position c from 1 on belongs to values[c - 1] of a BracketRow;
// loading and saving both depend on this. The lists are static, so the returned reference stays
// valid after the call.
const std::vector<QString>& bracketColumns(BracketKind kind) {
  static const std::vector<QString> health{QStringLiteral("等級"),   QStringLiteral("月投保金額"), QStringLiteral("本人負擔"),
                                           QStringLiteral("１眷口"), QStringLiteral("２眷口"),     QStringLiteral("３眷口"),
                                           QStringLiteral("投保單位"), QStringLiteral("政府")};
  static const std::vector<QString> labour{QStringLiteral("等級"), QStringLiteral("月投保金額"), QStringLiteral("本人負擔"),
                                           QStringLiteral("投保單位"), QStringLiteral("政府")};
  return kind == BracketKind::Health ? health : labour;
}

// The select list is built from bracketColumns, so result column numbers equal positions in that
// list. Equal insured amounts fall back to rowid order.
std::vector<BracketRow> loadBracketRows(BracketKind kind) {
  const std::vector<QString>& columns = bracketColumns(kind);
  QStringList quoted;
  for (const QString& c : columns) quoted << db::quoteId(c);
  // Listed by insured amount, so that the grades read in order whatever order they were typed in.
  const db::Recordset r = openConnection(other()).query(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) +
                                                        QStringLiteral(" FROM ") + db::quoteId(bracketTable(kind)) +
                                                        QStringLiteral(" ORDER BY 月投保金額, rowid"));
  std::vector<BracketRow> rows;
  for (int i = 0; i < r.rowCount(); ++i) {
    BracketRow row;
    row.grade = NzStr(r.value(i, 0));
    // Starts at 1 because the grade is kept apart as text. A health row thus gets seven values and
    // a labour row four.
    for (size_t c = 1; c < columns.size(); ++c) row.values.push_back(NzNum(r.value(i, int(c))));
    rows.push_back(std::move(row));
  }
  return rows;
}

// The health grade is converted to a number under kBracketFigure, whose fallback of 0 gives a text
// that is no number a value to dereference.
std::optional<TableSaveError> saveBracketRows(BracketKind kind, const std::vector<BracketRow>& rows) {
  const std::vector<QString>& columns = bracketColumns(kind);
  return replaceTable(bracketTable(kind), [&](SaveRun& run, const QString& table) {
    RowInserter inserter(run, table);
    for (const BracketRow& row : rows) {
      NamedValues values;
      values.emplace_back(columns[0], kind == BracketKind::Health ? QVariant(*text::readTypedNumber(row.grade, kBracketFigure))
                                                                  : QVariant(row.grade));
      // A row with too few values is filled up with 0: a health row of five values gets 0 in its
      // last two columns. Values beyond the column count are ignored.
      for (size_t c = 1; c < columns.size(); ++c)
        values.emplace_back(columns[c], c - 1 < row.values.size() ? row.values[c - 1] : 0.0);
      inserter.insert(values);
    }
  });
}

}  // namespace ganu::payroll
