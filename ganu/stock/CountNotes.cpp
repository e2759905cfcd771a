/*
 * Reads and writes count notes in the database, for both the stock count and the defective-stock
 * note; a CountNoteKind supplies the tables and the product column that differ. CountList,
 * PostedCountMark and StoredCountLines supply what a note is listed from. WriteCountLines replaces
 * a note's lines and, when posting, adds their differences to the products, all inside the
 * caller's save run. Each posting takes the next 入帳序, and each line stores the highest one known
 * when it was listed as 列表序; comparing the two shows whether another note posted the same product
 * in between.
 */
#include "ganu/stock/CountNotes.h"

#include "ganu/core/DocTables.h"
#include "ganu/core/InputFilters.h"
#include "ganu/core/NamedRow.h"
#include "ganu/core/RuntimeError.h"
#include "ganu/core/SaveRun.h"
#include "ganu/core/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/settings/Settings.h"

namespace ganu::stock {

// The kind is a function static, so references to it stay valid for as long as windows can hold
// them.
const CountNoteKind& CountNoteKind::stockCount() {
  static const CountNoteKind kind{QStringLiteral("盤點單"), QStringLiteral("庫存"), 40, QStringLiteral("Stkv"),
                                  QStringLiteral("DStkvFind"), true};
  return kind;
}

const CountNoteKind& CountNoteKind::defective() {
  static const CountNoteKind kind{QStringLiteral("堪盤單"), QStringLiteral("不堪品量"), 39, QStringLiteral("DBad"),
                                  QStringLiteral("DDBadFind"), false};
  return kind;
}

QStringList CategoryList() {
  const QString list =
      platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("PRTSet7"), QStringLiteral("成品,半成品,零件,材料"));
  // Splitting an empty text would give a list with one empty category, so it is turned into an
  // empty list first.
  return list.isEmpty() ? QStringList() : list.split(QLatin1Char(','));
}

std::vector<bool> CategoryChoice() {
  const QString flags = platform::GetSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet"), QStringLiteral("1111"));
  const QStringList categories = CategoryList();
  std::vector<bool> chosen;
  // Flags belong to categories by position: with four categories, "1011" leaves out the second. A
  // category beyond the end of the flags counts as not chosen, so the result always has one entry
  // per category.
  for (int i = 0; i < categories.size(); ++i) chosen.push_back(i < flags.size() && flags.at(i) == QLatin1Char('1'));
  return chosen;
}

QStringList ChosenCategories() {
  const QStringList categories = CategoryList();
  const std::vector<bool> chosen = CategoryChoice();
  QStringList out;
  for (int i = 0; i < categories.size(); ++i)
    if (chosen[size_t(i)]) out << categories.at(i);
  return out;
}

void SaveCategoryChoice(platform::SettingsSave&, const std::vector<bool>& chosen) {
  QString flags;
  for (bool on : chosen) flags += on ? QLatin1Char('1') : QLatin1Char('0');
  platform::SaveSetting(QStringLiteral("Settings"), QStringLiteral("StkvSet"), flags);
}

// Lists the products that are not suspended, in code order. The category filter applies only to
// kinds that use categories, and an empty list of categories means no filter.
std::vector<ListedProduct> CountList(const CountNoteKind& kind, const QStringList& categories) {
  // A column name cannot be bound as a parameter, so it is quoted into the statement; the
  // categories are bound.
  QString sql = QStringLiteral("SELECT 編號, 名稱, ") + db::quoteId(kind.productColumn) +
                QStringLiteral(" FROM 產品 WHERE IFNULL(暫停使用, 0) = 0");
  db::Params params;
  if (kind.categories && !categories.isEmpty()) {
    sql += QStringLiteral(" AND 類別 IN (");
    for (int i = 0; i < categories.size(); ++i) {
      sql += i ? QStringLiteral(",?") : QStringLiteral("?");
      params.push_back(categories.at(i));
    }
    sql += QLatin1Char(')');
  }
  sql += QStringLiteral(" ORDER BY 編號");
  std::vector<ListedProduct> list;
  db::Statement st = openConnection(&Session::gConnMaster).prepare(sql);
  // Statement parameters are numbered from 1, the vector from 0.
  for (int i = 0; i < int(params.size()); ++i) st.bind(i + 1, params[size_t(i)]);
  while (st.step()) list.push_back({st.text(0), st.text(1), st.isNull(2) ? QVariant() : QVariant(st.real(2))});
  return list;
}

// Yields the highest posting number given so far, or 0 when no note of this kind has been posted.
// Read it before the product figures it is to vouch for.
qint64 PostedCountMark(const CountNoteKind& kind) {
  return NzNum(openConnection(&Session::gConnSubTrade)
                   .scalar(QStringLiteral("SELECT IFNULL(MAX(入帳序), 0) FROM ") + db::quoteId(kind.table)));
}

std::vector<CountLine> StoredCountLines(const CountNoteKind& kind, const QString& number) {
  const db::Recordset rows = openConnection(&Session::gConnSubTrade)
                                 .query(QStringLiteral("SELECT 品號, 庫存量, 盤點量, 調整量, 調整備註, 列表序 FROM ") +
                                            db::quoteId(kind.lineTable()) + QStringLiteral(" WHERE 編號 = ? ORDER BY 品號"),
                                        {number});
  std::vector<CountLine> lines;
  // The three quantities stay variants, so that a null reaches the grid as an empty cell and not
  // as 0.
  for (const auto& r : rows.rows()) lines.push_back({NzStr(r[0]), r[1], r[2], r[3], NzStr(r[4]), qint64(NzNum(r[5]))});
  return lines;
}

namespace {

QString countedMeanwhileText(const CountNoteKind& kind, const std::vector<CountedMeanwhile::Product>& products) {
  QString text = QStringLiteral("下列產品在本單列出後已由其他") + kind.table + QStringLiteral("入帳，本單的調整量不能再入帳：");
  for (const CountedMeanwhile::Product& p : products)
    text += QStringLiteral("\r\n") + p.code + QStringLiteral("（") + kind.table + QStringLiteral(" ") + p.note + QStringLiteral("）");
  return text;
}

// Decides which entries count at all: storing, posting, the negative check and the search for
// other postings all use it. A product whose recorded quantity is already below 0 therefore does
// not block a note that leaves it unchanged.
bool countsDiffer(const CountEntry& e) { return !e.code.isEmpty() && e.difference != 0; }

}  // namespace

const char* const kNegativeCountMessage = "盤點量不得小於 0，請重新輸入！";

// The result points into the caller's vector and is null when no changed line counts below 0.
const CountEntry* FirstNegativeCount(const std::vector<CountEntry>& entries) {
  for (const CountEntry& e : entries)
    if (countsDiffer(e) && e.counted < 0) return &e;
  return nullptr;
}

// The base class is initialised first, while products is still intact; after the move only
// products_ holds the list, so message_ is built from that. This needs products_ to be declared
// before message_.
CountedMeanwhile::CountedMeanwhile(const CountNoteKind& kind, std::vector<Product> products)
    : RuntimeError(3197, countedMeanwhileText(kind, products)), products_(std::move(products)),
      message_(countedMeanwhileText(kind, products_)) {}

// Must run inside a save run that also covers the product file when post is true. The checks come
// before the first write, and a refusal is thrown so that nothing has been written here by then.
void WriteCountLines(SaveRun& run, const CountNoteKind& kind, const QString& number,
                     const std::vector<CountEntry>& entries, bool post) {
  if (const CountEntry* negative = FirstNegativeCount(entries))
    throw RuntimeError(5, negative->code + QStringLiteral(" ") + QString::fromUtf8(kNegativeCountMessage));
  const QString header = run.table(&Session::gConnSubTrade, kind.table);
  const QString lines = run.table(&Session::gConnSubTrade, kind.lineTable());
  if (post) {
    // Inside the run, under its write lock: no other count can post between this look and the posting.
    std::vector<CountedMeanwhile::Product> counted;
    for (const CountEntry& e : entries) {
      if (!countsDiffer(e)) continue;
      // Looks for the latest other posted note with this product and a posting number above the
      // line's mark. For a line listed at mark 7, a posting numbered 8 refuses it and one numbered
      // 7 does not. The note's own number is excluded.
      const db::Recordset other = run.query(
          QStringLiteral("SELECT h.編號 FROM ") + header + QStringLiteral(" h JOIN ") + lines +
              QStringLiteral(" l ON l.編號 = h.編號 WHERE h.入帳 <> 0 AND h.入帳序 > ? AND l.品號 = ? AND h.編號 <> ? "
                             "ORDER BY h.入帳序 DESC LIMIT 1"),
          {e.listedMark, e.code, number});
      if (!other.isEmpty()) counted.push_back({e.code, NzStr(other.value(0, 0))});
    }
    // All affected products are gathered before the throw, so the user sees them together and the
    // window can list them all again at once.
    if (!counted.empty()) throw CountedMeanwhile(kind, std::move(counted));
  }
  // The lines are replaced as a whole, so a line whose difference went back to 0 disappears from
  // the note.
  run.execute(QStringLiteral("DELETE FROM ") + lines + QStringLiteral(" WHERE 編號 = ?"), {number});
  const QString column = db::quoteId(kind.productColumn);
  const QString products = post ? run.table(&Session::gConnMaster, QStringLiteral("產品")) : QString();
  for (const CountEntry& e : entries) {
    if (!countsDiffer(e)) continue;
    insertRow(run, lines,
              {{QStringLiteral("編號"), number},
               {QStringLiteral("品號"), e.code},
               {QStringLiteral("庫存量"), e.listed},
               {QStringLiteral("盤點量"), e.counted},
               {QStringLiteral("調整量"), e.difference},
               {QStringLiteral("調整備註"), e.note},
               {QStringLiteral("列表序"), e.listedMark}});
    if (post)
      run.execute(QStringLiteral("UPDATE ") + products + QStringLiteral(" SET ") + column + QStringLiteral(" = IFNULL(") +
                      column + QStringLiteral(", 0) + ? WHERE 編號 = ?"),
                  {e.difference, e.code});
  }
  // The note takes the highest posting number plus one, so after 8 it gets 9, and lines listed
  // before that carry a smaller mark.
  if (post)
    run.execute(QStringLiteral("UPDATE ") + header + QStringLiteral(" SET 入帳序 = (SELECT IFNULL(MAX(入帳序), 0) + 1 FROM ") +
                    header + QStringLiteral(") WHERE 編號 = ?"),
                {number});
}

// Saves header and lines in one run, with the product file included because posting changes it. An
// existing note is looked up again inside the run, since it may have been deleted or posted after
// the caller read it.
void SaveCountNote(const CountNoteKind& kind, bool adding, const QString& storedNumber, const CountHeader& header,
                   const std::vector<CountEntry>& entries) {
  inSaveRun(&Session::gConnSubTrade, {&Session::gConnMaster}, [&](SaveRun& run) {
    const QString table = run.table(&Session::gConnSubTrade, kind.table);
    const NamedValues values = {{QStringLiteral("編號"), header.number},   {QStringLiteral("日期"), qlonglong(header.date)},
                                {QStringLiteral("製單員"), header.maker},   {QStringLiteral("盤點員"), header.counter},
                                {QStringLiteral("備註"), header.note},      {QStringLiteral("入帳"), header.posted ? 1 : 0}};
    bool wasPosted = false;
    if (adding) {
      insertRow(run, table, values);
    } else {
      const db::Recordset stored =
          run.query(QStringLiteral("SELECT 入帳 FROM ") + table + QStringLiteral(" WHERE 編號 = ?"), {storedNumber});
      if (stored.isEmpty()) throw db::Error(db::ErrRowChanged, QStringLiteral("資料列已被其他使用者刪除"), db::ErrorKind::RowDeleted);
      wasPosted = NzNum(stored.value(0, 0)) != 0;
      // Saving a posted note again could add its differences to the products a second time.
      if (wasPosted) throw RuntimeError(3197, kind.table + QStringLiteral(" ") + storedNumber + QStringLiteral(" 已入帳"));
      QString assignments;
      db::Params update;
      for (const auto& [column, value] : values) {
        if (!assignments.isEmpty()) assignments += QStringLiteral(", ");
        assignments += column + QStringLiteral(" = ?");
        update.push_back(value);
      }
      // The stored number is bound last, for the WHERE clause, because the SET part may itself
      // change the number.
      update.push_back(storedNumber);
      run.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + assignments + QStringLiteral(" WHERE 編號 = ?"),
                  update);
      // After a change of number the old lines would be left without a header. WriteCountLines
      // clears only the lines under the new number, so those under the old one are deleted here.
      if (storedNumber != header.number)
        run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnSubTrade, kind.lineTable()) +
                        QStringLiteral(" WHERE 編號 = ?"),
                    {storedNumber});
    }
    WriteCountLines(run, kind, header.number, entries, header.posted && !wasPosted);
  });
}

// Removes the lines and then the header in one run, so neither is left without the other. The
// product quantities are not changed, which is why the run names no further file.
void DeleteCountNote(const CountNoteKind& kind, const QString& number) {
  inSaveRun(&Session::gConnSubTrade, {}, [&](SaveRun& run) {
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnSubTrade, kind.lineTable()) +
                    QStringLiteral(" WHERE 編號 = ?"),
                {number});
    run.execute(QStringLiteral("DELETE FROM ") + run.table(&Session::gConnSubTrade, kind.table) +
                    QStringLiteral(" WHERE 編號 = ?"),
                {number});
  });
}

}  // namespace ganu::stock
